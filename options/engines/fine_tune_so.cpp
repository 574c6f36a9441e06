/*
 * Improves a finished grid by trying single-class moves between lines and measuring each by a
 * trial assignment of students. Run loops over passes: SetUpPass works out how many students each
 * option can take on each line, TrialAssignment places students within those limits, and the total
 * placed decides whether the last move is confirmed or reverted before TestForLineImprovement
 * makes the next one. The passes share the engine's grid and conflict arrays through e, so a move
 * here changes the real grid. SearchType is borrowed during the search and put back when Run ends.
 * Allocate must come before everything else, because the other methods index arrays that it sizes.
 */
#include "options/engines/fine_tune_so.h"

#include <QtGlobal>
#include <cmath>

#include "core/progress.h"
#include "options/engines/engine_common_so.h"
#include "options/model/indices_so.h"
#include "options/model/lines_used_so.h"
#include "options/model/reg_s.h"

using namespace EngineSO;

namespace {

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return int(std::nearbyint(v)); }
// A missing list counts as one with no groups, so callers can loop without a null test.
QList<TOC*> Groups(TOCList* list) { return list ? RecordsAs<TOC>(list) : QList<TOC*>(); }

}  // namespace

void TConflictSO::optimiseAssign() {
  TFineTuneSO tune(*this);
  tune.Run();
  FineTunePasses = tune.LoopCount;
  FineTuneMoves = tune.Moves;
  FineTuneSatisfied = tune.Satisfied();
}

// Line and preference numbers are stored in quint8 cells of the status table, hence the cap of 255
// on nL and maxNo. nL takes the largest of the four line counts, so loops up to nL may pass the
// last line record and test NoLineRecords before using a line object.
TFineTuneSO::TFineTuneSO(TConflictSO& AEngine) : e(AEngine) {
  nO = NoOptions();
  nL = qMin(255, qMax(qMax(NoLineRecords(), Proposed()), qMax(e.MaxNoLines(), TLineSOList::NoLines())));
  nS = NoStudents();
  maxNo = qMin(255, MaxNoPreferences(true));
  nR = OCResourceList ? OCResourceList->Count() : 0;
  nJ = OCJoinList ? OCJoinList->Count() : 0;
  S = FileSubGrids();
}

// ---- places and joins

void TFineTuneSO::CheckJoins() {
  // A fresh array also clears element [0][0], the flag by which JoinsInOtherLine asks for this
  // rebuild.
  KeepForJoin = Array2DIntegerSetLength({}, nO, nL);
  Array2DIntegerInitialise(KeepForJoin);
  const QList<TClassSO*> classes = Classes();
  for (const TOC* g : Groups(OCJoinList))
    for (int L = 1; L <= nL; ++L) {
      int count = 0;
      for (const TClassSO* c : classes)
        if (LineNoOf(c) == L && LessonOf(c) == 1 && g->ListOptionSbs().Contains(c->OptionSb())) ++count;
      if (count == g->ListOptionSbs().Count())
        for (int i = 0; i < g->ListOptionSbs().Count(); ++i)
          if (const int o = NoOf(g->ListOptionSbs().Items(i)); o >= 1 && o <= nO) At(KeepForJoin, o, L) = g->GetOrderNo();
    }
}

void TFineTuneSO::getLinePlacements() {
  // -1 means the option has no class on the line, which differs from a class with capacity 0.
  // SetUpAssigning opens every line whose value is 0 or more, so the two must not be merged.
  for (auto& row : LinePlacedMax) std::fill(row.begin(), row.end(), -1);
  for (int L = 1; L <= nL; ++L) {
    At(LinePlacedMax, 0, L) = 0;
    if (TLineSO* line = LineSOObj(L); line && L <= NoLineRecords())
      for (const TClassSO* c : line->GetListClasses()) {
        // Only the first lesson counts, so a class with several lessons adds its capacity once per
        // line here.
        if (LessonOf(c) != 1) continue;
        const int o = OptionNoOf(c);
        if (o < 1 || o > nO) continue;
        const int cap = qMin(c->GetClassSizeMax(), At(e.NoNominationsInc, o));
        int& m = At(LinePlacedMax, o, L);
        // Leaves the -1 marker behind before adding, otherwise the first class of 20 would give
        // 19.
        if (m < 0) m = 0;
        const TOptionSbSO* sub = Opt(o);
        // When an option has more lessons than lines and all of them are already placed, the
        // capacity is multiplied by the lessons on this line: 3 lessons with a cap of 20 give 60.
        // Otherwise the extra lessons are shared out further down.
        if (sub->GetNoLines() < sub->GetNoLessons() && At(e.AlreadyPlaced, o, 0) == sub->GetNoLessons())
          m += cap * At(e.AlreadyPlaced, o, L);
        else
          m += cap;
        // Column 0 keeps the capacity of one class, which BetterDivisions uses as the unit it
        // shifts between lines.
        At(LinePlacedMax, o, 0) = cap;
        for (int G : ResourcesOf[std::size_t(o)]) At(ResourceAssign, G, L) += 1;
      }
    for (int o = 1; o <= nO; ++o) At(LinePlacedCount, o, L) = At(LinePlacedMax, o, L) == -1 ? -1 : 0;
  }
  if (ninePointOneSO)
    for (int o = 1; o <= nO; ++o) {
      const TOptionSbSO* sub = Opt(o);
      const TOptionRwSO* row = sub->GetOptionRw();
      const int g = sub->GetSubGridNo();
      // Options of one row are numbered consecutively over the sub-grids, so o - g + 1 is the
      // row's option in the first sub-grid.
      const int f = o - g + 1;
      if (g <= 1 || !row || !row->GetCorrespondingLines() || !row->GetSameStudents() || f < 1) continue;
      if (At(e.AlreadyPlaced, o, 0) != 0 || At(e.AlreadyPlaced, f, 0) < 1 || sub->GetNoLines() >= sub->GetNoLessons())
        continue;
      for (int L = Nos(g - 1) + 1; L <= Nos(g) && L <= nL; ++L) {
        const int Lf = L - Nos(g - 1);
        At(e.AlreadyPlaced, o, L) = At(e.AlreadyPlaced, f, Lf);
        At(LinePlacedMax, o, L) = At(LinePlacedMax, f, Lf);
      }
      At(e.AlreadyPlaced, o, 0) = At(e.AlreadyPlaced, f, 0);
      At(LinePlacedMax, o, 0) = At(LinePlacedMax, f, 0);
    }
  for (int o = 1; o <= nO; ++o) {
    const TOptionSbSO* sub = Opt(o);
    const int lines = sub->GetNoLines(), lessons = sub->GetNoLessons();
    if (lines <= 0 || lines >= lessons) continue;
    // Lessons beyond one per line are handed to the lines in ascending order. With 5 lessons on 2
    // lines, extra is 3 and the first line may take min(3, 4 / 2 + 1) = 3 of them, so a capacity
    // of 20 there becomes 4 * 20 = 80 and nothing is left for the second line.
    int extra = lessons - lines;
    for (int L = 1; L <= nL; ++L) {
      int& m = At(LinePlacedMax, o, L);
      if (m < 1 || (lines == 1 && m > nS)) continue;
      int d = qMin(extra, (lessons - 1) / lines + 1);
      for (int G : ResourcesOf[std::size_t(o)]) {
        // Each resource lowers d to what its constraint still allows on this line; d below 1
        // leaves the extra lessons for a later line.
        const int C = OCResourceList->Group(G - 1)->GetConstraint();
        if (At(ResourceAssign, G, L) + d > C) d = C - At(ResourceAssign, G, L);
      }
      if (d < 1) continue;
      // With all lessons placed, the capacity was already multiplied above, so only the resource
      // use and the remaining extra are updated.
      if (At(e.AlreadyPlaced, o, 0) != lessons) m = (d + 1) * m;
      for (int G : ResourcesOf[std::size_t(o)]) At(ResourceAssign, G, L) += d;
      extra -= d;
    }
  }
  // Row 0 holds the total per line. It is summed last because the sharing above still changes the
  // cells, and the -1 markers are left out of it.
  for (int o = 1; o <= nO; ++o)
    for (int L = 1; L <= nL; ++L)
      if (At(LinePlacedMax, o, L) >= 1) At(LinePlacedMax, 0, L) += At(LinePlacedMax, o, L);
}

// Tells whether one more class of the option fits on the line: a resource with constraint 2 and
// two classes already there gives false.
bool TFineTuneSO::ResourceLimitOk(int o, int L) const {
  for (int G : ResourcesOf[std::size_t(o)]) {
    const TOC* g = OCResourceList->Group(G - 1);
    int count = 0;
    if (TLineSO* line = LineSOObj(L); line && L <= NoLineRecords())
      for (const TClassSO* c : line->GetListClasses())
        if (g->ListOptionSbs().Contains(c->OptionSb())) ++count;
    if (count >= g->GetConstraint()) return false;
  }
  return true;
}

void TFineTuneSO::BetterDivisions() {
  for (int o = 1; o <= nO; ++o) {
    const TOptionSbSO* sub = Opt(o);
    if (sub->GetNoLines() <= 1 || sub->GetNoLines() >= sub->GetNoLessons() || At(e.AlreadyPlaced, o, 0) != 0) continue;
    const TOptionRwSO* row = sub->GetOptionRw();
    const int g = sub->GetSubGridNo();
    if (row && row->GetNoSubGrids() > 1 && row->GetCorrespondingLines() && g > 1) {
      // In a row with corresponding lines, a later sub-grid follows the option before it, line for
      // line, instead of choosing its own division. Ascending o matters here, since option o - 1
      // must have its final values first.
      const int p = o - 1;
      for (int L = Nos(g - 1) + 1; L <= Nos(g) && L <= nL; ++L) {
        const int P = L - (Nos(g - 1) - Nos(g - 2));
        if (P < 0 || P > nL) continue;
        int& m = At(LinePlacedMax, o, L);
        if (m != At(LinePlacedMax, p, P) && At(LinePlacedMax, o, 0) > 0) {
          At(LinePlacedMax, 0, L) += At(LinePlacedMax, p, P) - m;
          m = At(LinePlacedMax, p, P);
        }
      }
      continue;
    }
    // L2 becomes the line most over its capacity where the resources allow another class, and L1
    // the line with the most room among those holding more than one class.
    int L2 = 0, L1 = 0;
    for (int L = 1; L <= nL; ++L) {
      const int m = At(LinePlacedMax, o, L), c = At(LinePlacedCount, o, L);
      if (m > 0 && c > m && (L2 == 0 || c - m > At(LinePlacedCount, o, L2) - At(LinePlacedMax, o, L2)) &&
          ResourceLimitOk(o, L))
        L2 = L;
    }
    for (int L = 1; L <= nL; ++L) {
      const int m = At(LinePlacedMax, o, L), c = At(LinePlacedCount, o, L);
      if (m > At(LinePlacedMax, o, 0) && m > c &&
          (L1 == 0 || m - c > At(LinePlacedMax, o, L1) - At(LinePlacedCount, o, L1)))
        L1 = L;
    }
    if (L1 == 0 || L2 == 0 || L1 == L2) continue;
    const int cap = At(LinePlacedMax, o, 0);
    const int excess = At(LinePlacedCount, o, L2) - At(LinePlacedMax, o, L2);
    // Overflow counts the students left without a place after the shift. With cap 20, L1 at 25 of
    // 40 and L2 at 28 of 20, the excess is 8 and taking a class from L1 leaves 5 over; 8 > 5, so
    // L1 becomes 20 and L2 becomes 40. Both line totals in row 0 follow.
    int overflow = qMax(0, cap - (At(LinePlacedMax, o, L1) - At(LinePlacedCount, o, L1)));
    if (cap < excess) overflow += excess - cap;
    if (excess > overflow) {
      At(LinePlacedMax, o, L1) -= cap;
      At(LinePlacedMax, 0, L1) -= cap;
      At(LinePlacedMax, o, L2) += cap;
      At(LinePlacedMax, 0, L2) += cap;
    }
  }
}

// Makes the current pass the one that later passes are measured against.
void TFineTuneSO::LinePlacedConfirm() {
  LinePlacedCountBkup = LinePlacedCount;
  LinePlacedMaxBkup = LinePlacedMax;
}

// Undoes the last move on the grid and restores the counts and capacities that belong to the grid
// before it. Both halves are needed, since the next search reads the capacities along with the
// grid.
void TFineTuneSO::LinePlacedRevert() {
  const TOptionSbSO* sub = Opt(OptnSbChNoX);
  if (sub && S > 1 && RowCorresponding(sub)) {
    for (const TOptionSbSO* s : RecordsAs<TOptionSbSO>(OptionSbSOList))
      if (s->GetOptionRw() == sub->GetOptionRw()) {
        // For a corresponding row the two remembered lines are relative to the sub-grid, so each
        // sub-grid adds its own base.
        const int base = Nos(s->GetSubGridNo() - 1);
        e.DeleteClassFromGrid(NoOf(s), 1, base + LnChInNoX);
        e.AddClassOntoGrid(NoOf(s), base + LnChOutNoX);
      }
  } else if (sub) {
    e.DeleteClassFromGrid(OptnSbChNoX, 1, LnChInNoX);
    e.AddClassOntoGrid(OptnSbChNoX, LnChOutNoX);
  }
  LinePlacedCount = LinePlacedCountBkup;
  LinePlacedMax = LinePlacedMaxBkup;
  ++Reverts;
}

// ---- trial assignment

void TFineTuneSO::SetUpAssigning() {
  std::fill(PrefCounts.begin(), PrefCounts.end(), 0);
  std::fill(LineCounts.begin(), LineCounts.end(), 0);
  for (auto& set : LineSets) set.reset();
  for (auto& set : PrefSets) set.reset();
  std::fill(AssignStatusNo.begin(), AssignStatusNo.end(), quint8(0));
  for (int s = 1; s <= nS; ++s) {
    const TStudentSO* student = StudentSOObj(s);
    int p = 0, units = 0;
    for (int i = 0; i < student->ListPreferencesSO().Count() && p < maxNo; ++i) {
      const TOptionSbSO* o = student->ListPreferencesSO().Items(i)->fOptionSb;
      ++p;
      SP(s, p) = NoOf(o);
      units += TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(o));
      // The preference that reaches the student's units is still included, and the rest are left
      // out of the trial. With 5 units and preferences of 2 units each, three are taken.
      if (units >= student->GetNoUnits()) break;
    }
    PC(s, 0) = p;
    if (units <= 0) continue;
    for (int q = 1; q <= p; ++q) {
      const int o = SP(s, q);
      if (o < 1 || o > nO || Opt(o)->GetNoLines() < 1) continue;
      for (int L = 1; L <= nL; ++L)
        if (At(LinePlacedMax, o, L) >= 0) {
          // The line's set of preferences and the preference's set of lines mirror each other, and
          // their counts must match the bits. Every change of an open cell has to touch all four,
          // as InEligibleOption does.
          LS(s, L).set(std::size_t(q));
          PS(s, q).set(std::size_t(L));
          ++LC(s, L);
          ++PC(s, q);
          St(s, q, L) = 1;
        }
    }
  }
  for (int L = 1; L <= nL && L <= NoLineRecords(); ++L)
    for (const TClassSO* c : LineSOObj(L)->GetListClasses()) {
      if (!c->GetLocked()) continue;
      const int o = OptionNoOf(c);
      for (int s = 1; s <= nS; ++s) {
        const TStudentSO* student = StudentSOObj(s);
        if (!student->GetLock() || !student->PreferenceSOObjFromClassSO(c)) continue;
        int p = 0;
        for (int q = 1; q <= maxNo && q <= student->ListPreferencesSO().Count(); ++q)
          if (NoOf(student->ListPreferencesSO().Items(q - 1)->fOptionSb) == o) {
            p = q;
            break;
          }
        // Locked students in locked classes are placed before the trial with status 2. The trial
        // takes back only status 4, so these places stay.
        if (p > 0) AssignOption(s, p, L, o, 2);
      }
    }
}

// Status 1 is an open cell, 2 a locked place and 4 a trial place. The cells ruled out by a place
// get its status plus 1, so 3 stays closed for good while 5 can be reopened by UnAssignOption.
// Cell [p][0] holds the line of a preference and [0][L] the preference on a line.
void TFineTuneSO::AssignOption(int s, int p, int L, int o, int status) {
  At(LinePlacedCount, o, L) += 1;
  St(s, p, L) = quint8(status);
  St(s, p, 0) = quint8(L);
  St(s, 0, L) = quint8(p);
  for (int q = 1; q <= PC(s, 0); ++q)
    if (q != p && LS(s, L).test(std::size_t(q)) && PS(s, q).test(std::size_t(L))) InEligibleOption(s, q, L, status + 1);
  // A locked place may belong to a preference beyond those counted in PC(s, 0), which has no open
  // lines to close.
  if (p <= PC(s, 0))
    for (int M = 1; M <= nL; ++M)
      if (M != L && LS(s, M).test(std::size_t(p)) && PS(s, p).test(std::size_t(M))) InEligibleOption(s, p, M, status + 1);
  // Zero counts keep the placed line and preference out of the later searches, although their own
  // bits stay set.
  LC(s, L) = 0;
  PC(s, p) = 0;
}

void TFineTuneSO::InEligibleOption(int s, int p, int L, int status) {
  // Acting on open cells alone keeps a second call from lowering the counts twice.
  if (St(s, p, L) != 1) return;
  St(s, p, L) = quint8(status);
  PS(s, p).reset(std::size_t(L));
  LS(s, L).reset(std::size_t(p));
  --LC(s, L);
  --PC(s, p);
}

void TFineTuneSO::UnAssignOption(int s, int p, int L, int o) {
  At(LinePlacedCount, o, L) -= 1;
  St(s, p, L) = 1;
  St(s, p, 0) = 0;
  St(s, 0, L) = 0;
  // The cell itself is open again, so both counts restart at 1 and both sets hold that one bit
  // before the loops add the others.
  PC(s, p) = 1;
  LC(s, L) = 1;
  LS(s, L).reset();
  LS(s, L).set(std::size_t(p));
  PS(s, p).reset();
  PS(s, p).set(std::size_t(L));
  for (int q = 1; q <= PC(s, 0); ++q)
    if (St(s, q, 0) == 0 && St(s, q, L) == 5) {
      LS(s, L).set(std::size_t(q));
      PS(s, q).set(std::size_t(L));
      ++PC(s, q);
      ++LC(s, L);
      St(s, q, L) = 1;
    }
  if (p <= PC(s, 0))
    for (int M = 1; M <= nL; ++M)
      if (St(s, 0, M) == 0 && St(s, p, M) == 5) {
        LS(s, M).set(std::size_t(p));
        PS(s, p).set(std::size_t(M));
        ++PC(s, p);
        ++LC(s, M);
        St(s, p, M) = 1;
      }
}

void TFineTuneSO::PairChoice(int s, int A, int B, int L1, int L2) {
  int Y = L1;
  if (Spare(s, A, L1) < Spare(s, A, L2)) Y = L2;
  int X = A;
  if (Spare(s, A, Y) < Spare(s, B, Y)) X = B;
  const int other = Y == L1 ? L2 : L1;
  if (Spare(s, X, other) > Spare(s, X, Y)) Y = other;
  InEligibleOption(s, X, Y, 5);
}

// Returns true when nothing more can be placed for the student, and false after placing one
// preference, so that Assigning looks again for forced places.
bool TFineTuneSO::UnitCheck(int s) {
  bool all = true;
  for (int p = 1; p <= PC(s, 0); ++p) all = all && St(s, p, 0) != 0;
  if (all) return true;
  int p = 0;
  // Takes the preference with the fewest open lines first, since it is the easiest to block. Its
  // line is then the one wanted by the fewest preferences, and Spare settles ties.
  for (int q = 1; q <= PC(s, 0); ++q)
    if (PC(s, q) > 0 && (p == 0 || PC(s, q) < PC(s, p))) p = q;
  if (p == 0 || SP(s, p) <= 0) return true;
  const int o = SP(s, p);
  int best = 0;
  for (int L = 1; L <= nL; ++L) {
    if (LC(s, L) <= 0 || At(LinePlacedMax, o, L) <= 0 || St(s, p, L) != 1) continue;
    if (best == 0 || LC(s, L) < LC(s, best) || (LC(s, L) == LC(s, best) && Spare(s, p, L) > Spare(s, p, best)))
      best = L;
  }
  if (best == 0) return true;
  AssignOption(s, p, best, o, 4);
  return false;
}

// Works from the most forced choice to the least: a line with one candidate, a preference with one
// line, two lines or two preferences sharing the same pair, and then UnitCheck. Each action starts
// again from the top, because a place may force another one.
void TFineTuneSO::Assigning(int s) {
  const int P = PC(s, 0);
  for (;;) {
    bool acted = false;
    for (int L = 1; L <= nL && !acted; ++L)
      if (LC(s, L) == 1)
        for (int p = 1; p <= P; ++p)
          if (LS(s, L).test(std::size_t(p)) && St(s, p, L) == 1) {
            AssignOption(s, p, L, SP(s, p), 4);
            acted = true;
            break;
          }
    if (acted) continue;
    for (int p = 1; p <= P && !acted; ++p)
      if (PC(s, p) == 1)
        for (int L = 1; L <= nL; ++L)
          if (PS(s, p).test(std::size_t(L)) && St(s, p, L) == 1) {
            AssignOption(s, p, L, SP(s, p), 4);
            acted = true;
            break;
          }
    if (acted) continue;
    for (int L = 1; L < nL && !acted; ++L) {
      if (LC(s, L) != 2) continue;
      for (int L2 = L + 1; L2 <= nL && !acted; ++L2) {
        if (LC(s, L2) != 2 || LS(s, L2) != LS(s, L)) continue;
        int Pp = 0, Q = 0;
        for (int q = 1; q <= P; ++q)
          if (LS(s, L).test(std::size_t(q))) {
            if (Pp == 0) Pp = q;
            else if (Q == 0) Q = q;
          }
        if (Pp > 0 && Q > 0 && Pp < Q) {
          const int before = LC(s, L) + LC(s, L2);
          PairChoice(s, Pp, Q, L, L2);
          // PairChoice does nothing if its cell is no longer open. Acted is therefore taken from
          // the change in the counts; setting it regardless could repeat the loop without end.
          acted = LC(s, L) + LC(s, L2) != before;
        }
      }
    }
    if (acted) continue;
    for (int A = 1; A < P && !acted; ++A) {
      if (PC(s, A) != 2) continue;
      for (int B = A + 1; B <= P && !acted; ++B) {
        if (PC(s, B) != 2 || PS(s, B) != PS(s, A)) continue;
        int L1 = 0, L2 = 0;
        for (int L = 1; L <= nL; ++L)
          if (PS(s, A).test(std::size_t(L))) {
            if (L1 == 0) L1 = L;
            else if (L2 == 0) L2 = L;
          }
        if (L1 > 0 && L2 > 0 && L1 < L2) {
          const int before = PC(s, A) + PC(s, B);
          PairChoice(s, A, B, L1, L2);
          acted = PC(s, A) + PC(s, B) != before;
        }
      }
    }
    if (acted) continue;
    if (UnitCheck(s)) return;
  }
}

bool TFineTuneSO::ALineUnder(int o) const {
  for (int L = 1; L <= nL; ++L)
    if (At(LinePlacedMax, o, L) >= 1 && At(LinePlacedCount, o, L) < At(LinePlacedMax, o, L)) return true;
  return false;
}

int TFineTuneSO::Status4Count(int s) {
  int n = 0;
  for (int p = 1; p <= maxNo; ++p)
    if (const int L = St(s, p, 0); L > 0 && St(s, p, L) == 4) ++n;
  return n;
}

// The student's cells lie next to each other in each table, so a few block copies are enough.
// LinePlacedCount is shared by all students and is saved whole; between saving and restoring, only
// this student may be changed.
void TFineTuneSO::SaveStudent(int s) {
  const std::size_t rowP = std::size_t(maxNo + 2), rowL = std::size_t(nL + 2);
  std::copy_n(AssignStatusNo.begin() + std::ptrdiff_t(std::size_t(s) * rowP * rowL), rowP * rowL, StatusBkup.begin());
  std::copy_n(PrefSets.begin() + std::ptrdiff_t(std::size_t(s) * rowP), rowP, PrefSetBkup.begin());
  std::copy_n(PrefCounts.begin() + std::ptrdiff_t(std::size_t(s) * rowP), rowP, PrefCountBkup.begin());
  std::copy_n(LineSets.begin() + std::ptrdiff_t(std::size_t(s) * rowL), rowL, LineSetBkup.begin());
  std::copy_n(LineCounts.begin() + std::ptrdiff_t(std::size_t(s) * rowL), rowL, LineCountBkup.begin());
  LinePlacedCount2 = LinePlacedCount;
}

void TFineTuneSO::RestoreStudent(int s) {
  const std::size_t rowP = std::size_t(maxNo + 2), rowL = std::size_t(nL + 2);
  std::copy_n(StatusBkup.begin(), rowP * rowL, AssignStatusNo.begin() + std::ptrdiff_t(std::size_t(s) * rowP * rowL));
  std::copy_n(PrefSetBkup.begin(), rowP, PrefSets.begin() + std::ptrdiff_t(std::size_t(s) * rowP));
  std::copy_n(PrefCountBkup.begin(), rowP, PrefCounts.begin() + std::ptrdiff_t(std::size_t(s) * rowP));
  std::copy_n(LineSetBkup.begin(), rowL, LineSets.begin() + std::ptrdiff_t(std::size_t(s) * rowL));
  std::copy_n(LineCountBkup.begin(), rowL, LineCounts.begin() + std::ptrdiff_t(std::size_t(s) * rowL));
  LinePlacedCount = LinePlacedCount2;
}

void TFineTuneSO::OptimiseAssigning(bool limits) {
  if (limits)
    for (int o = 1; o <= nO; ++o) {
      const TOptionSbSO* sub = Opt(o);
      const int lessons = sub->GetNoLessons();
      if (sub->GetNoLines() >= lessons) continue;
      const int size = qMin(TOptionRwSO::MaxClassSizeOf(sub->GetOptionRw()), At(e.NoNominationsInc, o));
      if (size < 1) continue;
      // Counts how many classes the capacities allow. With size 20, lines of 60 and 40 make 5
      // slots; for 4 lessons one slot must go.
      int slotCount = 0;
      for (int L = 1; L <= nL; ++L)
        if (At(LinePlacedMax, o, L) >= size) slotCount += At(LinePlacedMax, o, L) / size;
      for (int L = 1; L <= nL; ++L) {
        int& m = At(LinePlacedMax, o, L);
        const int c = At(LinePlacedCount, o, L);
        if (lessons < slotCount && m / size > 1 && m >= c + size) {
          // Removes unused classes first. With 60 places, 15 taken and one slot too many, min(45 /
          // 20, 1) = 1 class goes and 40 remain.
          const int i = qMin((m - c) / size, slotCount - lessons);
          slotCount -= i;
          m -= size * i;
          At(LinePlacedMax, 0, L) -= size * i;
        }
      }
      // Slots still over the number of lessons are taken one per line and pass from lines holding
      // more than one class, even where students then exceed the capacity; UnAssignExcesses
      // settles those later. The rising i ends the loop when nothing more can be taken.
      for (int i = 1;; ++i) {
        for (int L = 1; L <= nL; ++L) {
          int& m = At(LinePlacedMax, o, L);
          if (lessons < slotCount && m / size > 1 && m < At(LinePlacedCount, o, L) + (2 - i) * size) {
            slotCount -= 1;
            m -= size;
            At(LinePlacedMax, 0, L) -= size;
          }
        }
        if (i >= slotCount || lessons >= slotCount) break;
      }
    }
  for (const TClassSO* c : Classes()) {
    const int o = OptionNoOf(c), L = LineNoOf(c);
    if (o < 1 || o > nO || L < 1 || L > nL || Opt(o)->GetNoLines() < 2) continue;
    // Moving students helps only if another line of the same option still has room.
    if (At(LinePlacedCount, o, L) <= At(LinePlacedMax, o, L) || !ALineUnder(o)) continue;
    for (int s = 1; s <= nS && At(LinePlacedCount, o, L) > At(LinePlacedMax, o, L); ++s)
      for (int p = 1; p <= PC(s, 0); ++p) {
        if (SP(s, p) != o || St(s, p, 0) != L) continue;
        SaveStudent(s);
        const int before = Status4Count(s);
        for (int q = 1; q <= maxNo; ++q)
          if (const int M = St(s, q, 0); M > 0 && St(s, q, M) == 4) UnAssignOption(s, q, M, SP(s, q));
        // Must follow the unassigning above: that loop turns the cell back to open, and only an
        // open cell can be closed.
        InEligibleOption(s, p, L, 5);
        for (const TClassSO* d : Classes()) {
          const int o2 = OptionNoOf(d), M = LineNoOf(d);
          if (o2 < 1 || o2 > nO || M < 1 || M > nL) continue;
          // Keeps the retry from pushing the student into other overfull lines. The saved counts
          // are used because the current ones already lack this student's places; a line the
          // student held before stays allowed.
          if (At(LinePlacedMax, o2, M) >= At(LinePlacedCount2, o2, M)) continue;
          for (int q = 1; q <= PC(s, 0); ++q)
            if (SP(s, q) == o2) {
              const int savedLine = StatusBkup[std::size_t(q) * std::size_t(nL + 2)];
              if (savedLine != M && St(s, q, M) == 1) InEligibleOption(s, q, M, 5);
              break;
            }
        }
        Assigning(s);
        // A retry that places fewer preferences is undone completely. An equal number is accepted,
        // since it still relieves the overfull line.
        if (Status4Count(s) < before) {
          RestoreStudent(s);
          continue;
        }
        break;
      }
  }
  if (limits) return;
  for (int s = 1; s <= nS; ++s) {
    if (NoPrefsExc[std::size_t(s)] < nL) continue;
    int assigned = 0;
    for (int p = 1; p <= PC(s, 0); ++p)
      if (St(s, p, 0) != 0) ++assigned;
    if (assigned >= nL || NoPrefsExc[std::size_t(s)] >= NoPrefsInc[std::size_t(s)] ||
        PC(s, 0) >= NoPrefsInc[std::size_t(s)] || PC(s, 0) >= maxNo)
      continue;
    // Offers one further preference to a student with a free line. Raising PC(s, 0) also adds it
    // to the target that Run compares with the number placed.
    const int p = PC(s, 0) + 1;
    const int o = NoOf(StudentSOObj(s)->ListPreferencesSO().Items(p - 1)->fOptionSb);
    SP(s, p) = o;
    PC(s, 0) = p;
    bool any = false;
    if (o >= 1 && o <= nO && Opt(o)->GetNoLines() >= 1)
      for (int L = 1; L <= nL; ++L)
        if (At(LinePlacedMax, o, L) >= 0 && St(s, 0, L) == 0) {
          LS(s, L).set(std::size_t(p));
          PS(s, p).set(std::size_t(L));
          ++LC(s, L);
          ++PC(s, p);
          St(s, p, L) = 1;
          any = true;
        }
    if (any) Assigning(s);
  }
}

void TFineTuneSO::UnAssignExcesses() {
  OptimiseAssigning(false);
  for (const TClassSO* c : Classes()) {
    const int o = OptionNoOf(c), L = LineNoOf(c);
    if (o < 1 || o > nO || L < 1 || L > nL) continue;
    auto over = [&] { return At(LinePlacedCount, o, L) > At(LinePlacedMax, o, L); };
    // Takes students off from the last preference to the first, so lower choices give way before
    // higher ones, and stops as soon as the line fits. Places with status 2 are passed over.
    for (int p = maxNo; p >= 1 && over(); --p) {
      // The direction through the students changes with the preference number: 1, 4, 6 and 8 start
      // at the first student, and 2, 3, 5 and 7 at the last. The removals therefore do not all
      // fall on one end of the list.
      const bool ascending = p == 1 || p == 4 || (p >= 6 && p % 2 == 0);
      for (int i = 0; i < nS && over(); ++i) {
        const int s = ascending ? i + 1 : nS - i;
        if (SP(s, p) == o && St(s, p, L) == 4) UnAssignOption(s, p, L, o);
      }
    }
  }
  for (int o = 0; o <= nO; ++o) At(LinePlacedCount, o, 0) = 0;
  for (int L = 0; L <= nL; ++L) At(LinePlacedCount, 0, L) = 0;
  for (int o = 1; o <= nO; ++o)
    for (int L = 1; L <= nL; ++L)
      if (const int v = At(LinePlacedCount, o, L); v >= 1) {
        At(LinePlacedCount, 0, 0) += v;
        At(LinePlacedCount, o, 0) += v;
        At(LinePlacedCount, 0, L) += v;
      }
}

// ---- the move search

bool TFineTuneSO::CorrClear(int In, int o) const {
  const int g = Opt(o)->GetSubGridNo();
  const int N = qMax(TLineSOList::NoLines(), Proposed());
  // Turns the line into its position within the first sub-grid, so that adding each sub-grid's
  // base gives the matching line there.
  if (g > 1) In -= Nos(g - 1);
  for (int k = 1; k <= S; ++k) {
    const int L = In + Nos(k - 1);
    if (L > N) continue;
    const int c = Code(o - g + k, L);
    if (c != 0 && c != 23) return false;
  }
  return true;
}

int TFineTuneSO::CorrConfCount(int In, int Out, int r, int o) const {
  auto V = [&](int L) {
    if (L < 0 || L > nL) return 0;
    return r == 1 ? (L < int(e.NoConflictsInLine.size()) ? At(e.NoConflictsInLine, L) : 0) : At(LinePlacedMax, 0, L);
  };
  const TOptionSbSO* sub = Opt(o);
  if (S > 1 && RowCorresponding(sub)) {
    const int g = sub->GetSubGridNo();
    if (g > 1) {
      In -= Nos(g - 1);
      Out -= Nos(g - 1);
    }
    int gain = 0;
    for (int k = 1; k <= RowSubGrids(sub); ++k) {
      const int out = V(Out + Nos(k - 1)), in = V(In + Nos(k - 1));
      if (out < in) {
        // For r = 2 one sub-grid that gets worse cancels the whole gain, while for r = 1 it is
        // just not counted. Out values 5 and 3 against In values 2 and 4 give 3 for r = 1 and 0
        // for r = 2.
        if (r == 2) return 0;
        continue;
      }
      gain += out - in;
    }
    return gain;
  }
  return V(Out) - V(In);
}

// A joined option may leave its line only for one where the other options of that join are marked
// with the same join. The flag in [0][0] then makes the next SetUpPass rebuild the joins; if the
// move is not chosen in the end, the rebuild is merely extra work.
bool TFineTuneSO::JoinsInOtherLine(int o, int In, int Out) {
  const int j = At(KeepForJoin, o, Out);
  for (int p = 1; p <= nO; ++p)
    if (p != o && At(KeepForJoin, p, Out) == j && At(KeepForJoin, p, In) != j) return false;
  At(KeepForJoin, 0, 0) = 1;
  return true;
}

// The limit matters only when a class enters another sub-grid and its row has a single sub-grid;
// then the lines already placed in the target must be below MaxTimesOn.
bool TFineTuneSO::subGridLimitNotReached(int o, int gIn, int gOut) const {
  const TOptionSbSO* sub = Opt(o);
  if (S < 2 || RowSubGrids(sub) > 1 || gIn == gOut) return true;
  int n = 0;
  for (int L = Nos(gIn - 1) + 1; L <= Nos(gIn); ++L)
    if (PlacedCode(Code(o, L))) ++n;
  if (Nos(gIn) <= Nos(gIn - 1)) return sub->MaxTimesOn(gIn) > 0;
  return n < sub->MaxTimesOn(gIn);
}

void TFineTuneSO::MoveClass(int o, int from, int to) {
  e.DeleteClassFromGrid(o, 1, from);
  e.AddClassOntoGrid(o, to);
}

// Returns true when no move is left to try, and false after making one that the next pass must
// measure.
bool TFineTuneSO::TestForLineImprovement() {
  SearchType = 2;
  for (int o = 1; o <= nO; ++o)
    if (At(e.canBeMoved, o)) {
      At(e.OldConflictTimes, o) = e.FindNoConflictsInLineFromOptnSbNo(o, false);
      At(e.OldConflictNumbers, o) = At(e.NoConflictsOptnSbNo, o);
    }
  // Priority 1 applies if any movable option has a negative conflict number, 2 if one has more
  // than one conflict time, and 3 means there is nothing to improve. The search widens from 1 to 2
  // only if the first finds no move.
  int priority = 3;
  for (int o = 1; o <= nO; ++o) {
    if (!At(e.canBeMoved, o)) continue;
    if (At(e.OldConflictNumbers, o) < 0) priority = 1;
    else if (At(e.OldConflictTimes, o) > 1 && priority > 2) priority = 2;
  }
  if (priority == 3) return true;
  int heldO = 0, heldOut = 0, heldIn = 0, heldGain = 0;
  for (int r = priority; r <= 2 && heldO == 0; ++r)
    for (int o = 1; o <= nO; ++o) {
      if (!At(e.canBeMoved, o)) continue;
      if (r == 1 ? At(e.OldConflictNumbers, o) >= 0 : At(e.OldConflictTimes, o) < 2) continue;
      TSet targets;
      for (int L = 1; L <= nL && L <= e.MaxNoLines(); ++L)
        if (const int c = Code(o, L); c == 0 || c == 3 || c == 23) targets.set(std::size_t(L));
      for (int Out = 1; Out <= nL; ++Out) {
        if (!PlacedCode(Code(o, Out)) || !At(UnLocked, o, Out)) continue;
        SearchType = 5;
        GetLineNo = quint8(Out);
        GetOptnSbNo = o;
        e.ConflictsCountForOptnSbNo(Opt(o), Out);
        auto conflicts = [&](int L) {
          return L < int(e.NoConflictsInLine.size()) ? At(e.NoConflictsInLine, L) : 0;
        };
        for (int In = 1; In <= nL; ++In) {
          if (In == Out || !targets.test(std::size_t(In))) continue;
          // At priority 1 the target line must have fewer conflicts; at priority 2 the conflicts
          // must be equal and the total capacity on the target line smaller.
          const bool a = r == 1 ? conflicts(In) < conflicts(Out)
                                : conflicts(In) == conflicts(Out) && At(LinePlacedMax, 0, In) < At(LinePlacedMax, 0, Out);
          if (!a) continue;
          if (LineChanged[std::size_t(o) * (nL + 2) + In].test(std::size_t(Out))) continue;
          if (S > 1 && RowCorresponding(Opt(o)) && !CorrClear(In, o)) continue;
          // The first acceptable move is held whatever its gain. Later ones must exceed it, so the
          // earliest wins a tie.
          if (heldO != 0 && CorrConfCount(In, Out, r, o) <= heldGain) continue;
          if (!At(UnLocked, o, In) || !At(UnLocked, o, Out)) continue;
          if (At(KeepForJoin, o, Out) != 0 && !JoinsInOtherLine(o, In, Out)) continue;
          if (!subGridLimitNotReached(o, FindSubGridNoFromLine(In), FindSubGridNoFromLine(Out))) continue;
          heldO = o;
          heldOut = Out;
          heldIn = In;
          // Stored at once, because NoConflictsInLine is counted again for the next line and the
          // gain could not be worked out afterwards.
          heldGain = CorrConfCount(In, Out, r, o);
        }
      }
    }
  if (heldO == 0) return true;
  OptnSbChNo = heldO;
  LnChInNo = heldIn;
  LnChOutNo = heldOut;
  // Each move is made at most once in a run, even if it is reverted. Without this the search could
  // pick the same rejected move in every pass.
  LineChanged[std::size_t(heldO) * (nL + 2) + heldIn].set(std::size_t(heldOut));
  const TOptionSbSO* sub = Opt(heldO);
  if (S > 1 && RowCorresponding(sub)) {
    const int base0 = Nos(sub->GetSubGridNo() - 1);
    const int In = heldIn - base0, Out = heldOut - base0;
    OptnSbChNoX = heldO;
    LnChInNoX = In;
    LnChOutNoX = Out;
    // A corresponding row moves in all its sub-grids together to keep the lines matched. The
    // positions are remembered relative to the sub-grid, as LinePlacedRevert expects.
    for (const TOptionSbSO* s : RecordsAs<TOptionSbSO>(OptionSbSOList))
      if (s->GetOptionRw() == sub->GetOptionRw()) {
        const int base = Nos(s->GetSubGridNo() - 1), k = NoOf(s);
        if (base + In <= nL && base + Out <= nL && At(UnLocked, k, base + In) && At(UnLocked, k, base + Out))
          MoveClass(k, base + Out, base + In);
      }
  } else {
    OptnSbChNoX = heldO;
    LnChInNoX = heldIn;
    LnChOutNoX = heldOut;
    MoveClass(heldO, heldOut, heldIn);
  }
  ++Moves;
  e.SetPossibleValuesForAllOptnSb();
  return false;
}

// ---- the passes

void TFineTuneSO::SetUpPass() {
  if (At(KeepForJoin, 0, 0) > 0) CheckJoins();
  Array2DIntegerInitialise(LinePlacedMax);
  Array2DIntegerInitialise(LinePlacedCount);
  Array2DIntegerInitialise(ResourceAssign);
  getLinePlacements();
}

// The order matters: trimming the capacities needs the counts of a first assignment,
// BetterDivisions needs the lines that are then over or under, and the excesses can be removed
// only against the final capacities.
void TFineTuneSO::TrialAssignment() {
  SetUpAssigning();
  for (int s = 1; s <= nS; ++s) Assigning(s);
  OptimiseAssigning(true);
  BetterDivisions();
  UnAssignExcesses();
}

void TFineTuneSO::Run() {
  SearchTypeBkup = SearchType;
  Allocate();
  const QString caption = "Fine Tuning Grid  ...  " + e.ProgressBarString();
  EngineProgressSO().SetCaption(caption);
  // The options withdrawn here stay unmovable in the engine after the run.
  if (At(e.CompulsoryNoSplitOptions, 0) > 3)
    for (int o = 1; o <= nO; ++o)
      if (At(e.canBeMoved, o) && At(e.CompulsoryNoSplitOptions, o) > 0) At(e.canBeMoved, o) = false;
  for (const TClassSO* c : Classes()) {
    if (!c->GetLocked()) continue;
    auto lock = [&](const TClassSO* k) {
      const int o = OptionNoOf(k), L = LineNoOf(k);
      if (o >= 1 && o <= nO && L >= 1 && L <= nL) At(UnLocked, o, L) = false;
    };
    lock(c);
    // Classes tied to a locked one are held as well. A cell that is not UnLocked can neither give
    // up nor receive a class in the search.
    if (const TSameClassSO* same = c->GetSameClass())
      for (const TClassSO* k : same->_ListClasses) lock(k);
  }
  LoopCount = 0;
  while (!EngineProgressSO().Responsecancel() && LoopCount < 13) {
    ++LoopCount;
    SetUpPass();
    TrialAssignment();
    // Only a lower total undoes the move; an equal one is kept, which lets the search pass over
    // level ground. The first pass has zeros to beat and is therefore confirmed.
    if (At(LinePlacedCountBkup, 0, 0) > At(LinePlacedCount, 0, 0)) LinePlacedRevert();
    else LinePlacedConfirm();
    noUnts = 0;
    for (int s = 1; s <= nS; ++s) noUnts += PC(s, 0);
    if (At(LinePlacedCount, 0, 0) == noUnts) okX = true;
    else if (LoopCount < 13) okX = TestForLineImprovement();
    // Fine tuning fills a tenth of TotalLessons on the bar after the classes: with 200 lessons,
    // pass 6 adds 20 * 6 / 13 = 9.23, rounded to 9.
    Progress().PBarPosition(RoundHalfEven(e.TotalLessons * 0.1 * (LoopCount / 13.0)) + ClassSOList->Count());
    EngineProgressSO().ProcessMessages();
    if (okX || LoopCount >= 13) break;
  }
  e.maxOptionLine = LinePlacedMax;
  EngineProgressSO().SetCaption("Fine Tuning Grid  ...  " + e.ProgressBarString());
  SearchType = SearchTypeBkup;
}

void TFineTuneSO::Allocate() {
  LinePlacedMax = Array2DIntegerSetLength({}, nO, nL);
  LinePlacedCount = Array2DIntegerSetLength({}, nO, nL);
  LinePlacedMaxBkup = Array2DIntegerSetLength({}, nO, nL);
  LinePlacedCountBkup = Array2DIntegerSetLength({}, nO, nL);
  LinePlacedCount2 = Array2DIntegerSetLength({}, nO, nL);
  ResourceAssign = Array2DIntegerSetLength({}, nR, nL);
  UnLocked = Array2DBooleanSetLength({}, nO, nL);
  Array2DBooleanInitialise(UnLocked, true);
  // One set of left lines for each option and entered line. It is cleared here and not per pass,
  // so it remembers the moves of the whole run.
  LineChanged.assign(std::size_t(nO + 2) * (nL + 2), TSet());
  ResourcesOf.assign(std::size_t(nO + 2), {});
  for (int G = 1; G <= nR; ++G) {
    const TOC* g = OCResourceList->Group(G - 1);
    for (int i = 0; i < g->ListOptionSbs().Count(); ++i)
      if (const int o = NoOf(g->ListOptionSbs().Items(i)); o >= 1 && o <= nO) ResourcesOf[std::size_t(o)] << G;
  }
  // KeepForJoin must exist before the first SetUpPass, which reads its flag.
  CheckJoins();
  // Two extra cells per dimension leave room for index 0, which holds totals and links. With 8
  // preferences and 6 lines a student has 10 * 8 = 80 status cells, so student 3 starts at 240;
  // SaveStudent and RestoreStudent rely on this layout.
  const std::size_t rowP = std::size_t(maxNo + 2), rowL = std::size_t(nL + 2), students = std::size_t(nS + 2);
  StudentPref.assign(students * rowP, 0);
  PrefCounts.assign(students * rowP, 0);
  LineCounts.assign(students * rowL, 0);
  PrefSets.assign(students * rowP, TSet());
  LineSets.assign(students * rowL, TSet());
  AssignStatusNo.assign(students * rowP * rowL, 0);
  StatusBkup.assign(rowP * rowL, 0);
  PrefSetBkup.assign(rowP, TSet());
  LineSetBkup.assign(rowL, TSet());
  PrefCountBkup.assign(rowP, 0);
  LineCountBkup.assign(rowL, 0);
  NoPrefsExc.assign(students, 0);
  NoPrefsInc.assign(students, 0);
  for (int s = 1; s <= nS; ++s) {
    NoPrefsExc[std::size_t(s)] = StudentSOObj(s)->NoPreferences(false);
    NoPrefsInc[std::size_t(s)] = StudentSOObj(s)->NoPreferences(true);
  }
}
