/*
 * Narrows the cells still open to a group, given a column and the group, and tests whether a
 * double can go on a pair of closed cells. DayAndDoubleRules chooses among RuleA to RuleF by the
 * settings, the group's counts and its colour; they work straight on the shared cell table, so a
 * later rule sees what an earlier one closed. Code 1 is an open cell, 3 and 5 closed ones that
 * canReplace can be asked about. Days, columns and groups count from 1, and ColumnDouble(q) speaks
 * of the pair q - 1 and q.
 */
#include "timetable/allocation/day_double_rules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

void CloseIfOpen(int p, int g) {
  if (Cell(g, p) == 1) Noteligible(p, g);
}
// A day outside 1 .. NoDaysTD() is passed over without a word; RuleB counts on this, handing in 0
// for "none" and days beyond either end.
void CloseDay(int d, int g) {
  if (d < 1 || d > NoDaysTD() || EligPerOnDay(d, g) == 0) return;
  for (int q : DayColumns(d)) CloseIfOpen(q, g);
}
// Teachers are matched by order number, not by pointer; t must not be null, while a class without
// its own teacher is skipped.
bool HasOwnClassOf(int g, const TTeacherTD* t) {
  for (TClassTD* c : GroupNo(g)->GetListClasses())
    if (OwnTeacher(c) && OwnTeacher(c)->GetOrderNo() == t->GetOrderNo()) return true;
  return false;
}
// Closes q for every open group with a class of the teacher.
void CloseForTeacher(int q, const TTeacherTD* t) {
  for (int g = 1; g <= NoGroupsTD(); ++g)
    if (Cell(g, q) == 1 && HasOwnClassOf(g, t)) Noteligible(q, g);
}

// The week is taken as a ring: of five days, a period on day 1 closes days 5 and 2.
void RuleA(int d, int g) {
  const int D = NoDaysTD();
  CloseDay(d == 1 ? D : d - 1, g);
  CloseDay(d == D ? 1 : d + 1, g);
}

// For a group of three periods with one left. The day m of the first placed period off day d,
// together with d, decides which days close, so that the last period does not make a run with
// them. When all placed periods stand on d, m stays 0 and nothing closes.
void RuleB(int d, int g) {
  const int D = NoDaysTD(), P = NoPeriodsTD();
  int m = 0;
  for (int q = 1; q <= P && m == 0; ++q)
    if (ColumnDay(q) != d && Placed(g, q)) m = ColumnDay(q);
  if (m == 0) return;
  int X = 0, C = 0;
  // Of five days, d = 2 and m = 3 close days 1 and 4; d = 2 and m = 4 close day 3 between them; d
  // = 4 and m = 5 close day 3, X = 6 being no day. The branches after the first four take pairs
  // that meet round the end of the week: d = 5 and m = 1 close day 2.
  if (m == d + 1) {
    C = d == 1 ? D : d - 1;
    X = d + 2;
  } else if (m == d + 2) {
    X = d + 1;
  } else if (m == d - 1) {
    C = d == D ? 1 : d + 1;
    X = d - 2;
  } else if (m == d - 2) {
    X = d - 1;
  } else if (d == D && m < 3) {
    C = 3 - m;
  } else if (d == D - 1 && m == 1) {
    C = D;
  } else if (d == 2 && m == D) {
    C = 1;
  } else if (d == 1 && m == D - 1) {
    C = D;  // the mirror of the last day's case
  } else if (d == 1 && m == D) {
    C = D - 1;
  }
  CloseDay(X, g);
  CloseDay(C, g);
}

// Works per teacher of the group's classes but closes cells of every group that has a class of
// that teacher, not of g alone.
void RuleC(int p, int d, int g) {
  TGroupTD* Grp = GroupNo(g);
  const QList<TClassTD*>& classes = Grp->GetListClasses();
  const int P = NoPeriodsTD();
  const int CP = MiscTD->fConsecutivePeriods, PTO = MiscTD->fPeriodsTeacherOff;
  const TDayColumns cols = DayColumns(d);
  const int L = int(cols.size());
  Array2DBoolean nam2 = Array2DBooleanSetLength({}, int(classes.size()), P);
  setUpTeacherDayLoad(Grp, p, d, nam2);
  int r = 0;
  for (TClassTD* c : classes) {
    // Counted before the skip below, so that r stays the class's row in nam2 even when a class
    // before it is passed over.
    ++r;
    TTeacherTD* t = OwnTeacher(c);
    if (!t || At(TheSchool.RemainMaxTeachDay, t->GetOrderNo(), 0) < 0) continue;
    const int tn = t->GetOrderNo();
    // Slides a window of CP columns over the day. With six columns and CP = 4 it begins at 1, 2
    // and 3; where three of its four are marked in nam2, one more would fill it, and column F is
    // closed to the teacher's groups. E, k and F count within the day from 1, hence the - 1 on
    // cols.
    if (ConsecutivePeriodsRuleOn() && L >= CP)
      for (int E = 1; E <= L - CP + 1; ++E) {
        int count = 0, F = 0;
        for (int k = E; k <= E + CP - 1; ++k) {
          const int q = cols[std::size_t(k - 1)];
          if (At(nam2, r, q)) ++count;
          if (F == 0 && At(TheCells.TResourcePeriod, tn, q) > 0) F = k;
        }
        if (F > 0 && count == CP - 1) CloseForTeacher(cols[std::size_t(F - 1)], t);
      }
    if (PTO > 0) {
      // Here F counts the teacher's unmarked columns of the day, leaving out those whose load is
      // below PeriodLoadMostUsedNo.
      int F = 0;
      for (int q : cols)
        if (ColumnLoad(q) >= TheSchool.PeriodLoadMostUsedNo && !At(nam2, r, q)) ++F;
      if (F > 0 && F <= PTO) {
        // No more than PTO such columns are left, so another period would cut into them.
        for (int q : cols)
          if (At(TheCells.TResourcePeriod, tn, q) > 0) CloseForTeacher(q, t);
      } else if (F == PTO + 1) {
        // One column to spare: with PTO = 2 and F = 3 a single leaves two, a double only one. So
        // just groups whose periods are all in doubles are closed, at the first pair where the
        // teacher's count is above 0 in both columns.
        for (int k = 2; k <= L; ++k) {
          const int q = cols[std::size_t(k - 1)], q0 = cols[std::size_t(k - 2)];
          if (!ColumnDouble(q) || At(TheCells.TResourcePeriod, tn, q0) <= 0 || At(TheCells.TResourcePeriod, tn, q) <= 0) continue;
          for (int o = 1; o <= NoGroupsTD(); ++o)
            if (At(TheSchool.PeriodsForGrp, o) == 2 * At(TheSchool.DoublesForGrp, o) && Cell(o, q0) == 1 && Cell(o, q) == 1 &&
                HasOwnClassOf(o, t)) {
              Noteligible(q0, o);
              CloseIfOpen(q, o);
            }
          break;
        }
      }
    }
  }
}

bool PartnerPlaced(int g, int q, std::initializer_list<int> codes) {
  const int P = NoPeriodsTD();
  return (ColumnDouble(q) && In(Cell(g, q - 1), codes)) || (q < P && ColumnDouble(q + 1) && In(Cell(g, q + 1), codes));
}

// Acts only while doubles remain. With PR = 4 and DR = 2 all that is left is doubles, so an open
// cell without a usable partner is closed; with PR = 5 and DR = 2 a single is still to come and
// nothing closes.
void RuleD(int p, int g) {
  const int P = NoPeriodsTD();
  const int PR = At(TheCells.PeriodsRemForGrp, g), DR = At(TheCells.DoublesRemForGrp, g);
  if (PR == 2 * DR) {
    bool half = false;
    for (int q = 1; q <= P && !half; ++q)
      if (Cell(g, q) == 1) {
        if (ColumnDouble(q) && Placed(g, q - 1)) half = true;
        else if (q < P && ColumnDouble(q + 1) && Placed(g, q + 1)) half = true;
      }
    // An open cell beside a placed one may be the other half of a double already begun, so
    // everything stays as it is.
    if (half) return;
    for (int q = 1; q <= P; ++q) {
      if (Cell(g, q) != 1) continue;
      const bool keep = (ColumnDouble(q) && In(Cell(g, q - 1), {1, 2, 4})) ||
                        (q < P && ColumnDouble(q + 1) && In(Cell(g, q + 1), {1, 2, 4}));
      if (!keep) Noteligible(q, g);
    }
  } else if (PR == 1 && DR == 1) {
    const bool open = (ColumnDouble(p) && Cell(g, p - 1) == 1) || (p < P && ColumnDouble(p + 1) && Cell(g, p + 1) == 1);
    // With no open partner beside p, closing the rest would take away the cells the last period
    // could still use.
    if (!open) return;
    for (int q = 1; q <= P; ++q)
      if (Cell(g, q) == 1 && (q < p - 1 || q > p + 1) && !PartnerPlaced(g, q, {2, 4, 6})) Noteligible(q, g);
  }
}

// For a group whose doubles are all placed but not its singles: asks again about each closed cell,
// and one that nothing holds any more is set to 5 and handed to PNOT.
void RuleE(int g) {
  const int P = NoPeriodsTD();
  // A cell a placed row clashes with stays closed; the last closed cell is tested whole all the same, for
  // the spread and band working arrays it leaves as the test of each cell would.
  int last = P;
  while (last >= 1 && !In(Cell(g, last), {3, 5})) --last;
  // The periods where a row that clashes with g is placed, found at the first cell that asks: the loop
  // places nothing, and g's own closed cells hold none of its placements. Each call has its own, on the
  // stack up to kInline periods.
  constexpr std::size_t kInline = 256;
  std::uint8_t inlineBlocked[kInline];
  std::vector<std::uint8_t> moreBlocked;
  std::uint8_t* blocked = inlineBlocked;
  bool found = false;
  const auto clashes = [g, P, &found, &blocked, &moreBlocked](int q) {
    if (!found) {
      found = true;
      // Entry 0 is unused, so 255 periods still fit the stack array and 256 go to the vector.
      // Neither is filled before the first call.
      const std::size_t n = std::size_t(P) + 1;
      if (n > kInline) {
        moreBlocked.resize(n);
        blocked = moreBlocked.data();
      }
      std::fill(blocked, blocked + n, std::uint8_t(0));
      std::uint8_t* __restrict to = blocked;
      EachClashingRow(g, NoGroupsTD() + NoMeetingsTD(), [P, to](int k) {
        const Array1DByte& row = At(TheCells.PossibleAA, k);
        (void)At(row, P);  // out of range, as cell by cell
        const std::uint8_t* __restrict code = row.data();
        for (int p = 1; p <= P; ++p) to[p] |= std::uint8_t(SchoolFacts::HeldNotTakenOver(code[p]));
      });
    }
    return blocked[q] != 0;
  };
  for (int q = 1; q <= P; ++q)
    if (In(Cell(g, q), {3, 5}) &&
        (q == last ? canReplace(g, q, 0, 0) == 0 : !clashes(q) && canReplaceClashFree(g, q, 0, 0) == 0)) {
      SetCell(g, q, 5);
      PNOT(q, g);
    }
}

// Members of colour c lie in ColorGroupNum from ColorGroup[c - 1] + 1 to ColorGroup[c]: with ends
// 3 and 5, colour 2 has entries 4 and 5. Only odd marks above 1 close, those being raised from 1.
void CloseMarked(int c) {
  const int P = NoPeriodsTD();
  for (int j = At(TheSchool.ColorGroup, c - 1) + 1; j <= At(TheSchool.ColorGroup, c); ++j) {
    const int member = At(TheSchool.ColorGroupNum, j);
    if (At(TheCells.PeriodsRemForGrp, member) <= 0) continue;
    for (int q = 1; q <= P; ++q)
      if (Cell(member, q) == 1 && In(At(TheCells.PeriodSpreadCheck, q), {3, 5, 7})) Noteligible(q, member);
  }
}

void RuleF(int g) {
  const int P = NoPeriodsTD();
  const int mrcgs = MRCGTDList ? MRCGTDList->Count() : 0;
  // A group numbered within the MRCG count goes through all colours, any other through its own.
  const int first = g > mrcgs ? At(TheSchool.GroupColorNo, g) : 1, last = g > mrcgs ? At(TheSchool.GroupColorNo, g) : TheSchool.NoColorGroups;
  for (int c = first; c <= last; ++c) {
    bool open = false;
    for (int j = At(TheSchool.ColorGroup, c - 1) + 1; j <= At(TheSchool.ColorGroup, c); ++j) open = open || At(TheCells.PeriodsRemForGrp, At(TheSchool.ColorGroupNum, j)) > 0;
    if (!open) continue;
    for (int q = 1; q <= P; ++q) At(TheCells.PeriodSpreadCheck, q) = 0;
    for (int j = At(TheSchool.ColorGroup, c - 1) + 1; j <= At(TheSchool.ColorGroup, c); ++j)
      for (int q = 1; q <= P; ++q) {
        // A placement outranks an open cell whatever the order of members: 2 is never lowered to
        // 1.
        const int code = Cell(At(TheSchool.ColorGroupNum, j), q);
        if (code == 1 && At(TheCells.PeriodSpreadCheck, q) != 2) At(TheCells.PeriodSpreadCheck, q) = 1;
        else if (In(code, {2, 4, 6})) At(TheCells.PeriodSpreadCheck, q) = 2;
      }
    DailyLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
    CloseMarked(c);
    // Takes the marks back to 1 or 2 before the cycle's test: 3, 5 and 7 become 1, while 4, 6 and
    // 8 become 2. Without it the day's marks would be carried into the second closing.
    for (int q = 1; q <= P; ++q) {
      int& v = At(TheCells.PeriodSpreadCheck, q);
      if (v > 6) v -= 6;
      else if (v > 4) v -= 4;
      else if (v > 2) v -= 2;
    }
    CycleLimitReach(0, c, TheSchool.ColorMaxPeriodsPerDay);
    CloseMarked(c);
  }
}

}  // namespace

void DayAndDoubleRules(int PrdNo, int GrpNo) {
  if (GrpNo > NoGroupsTD()) return;
  const int d = ColumnDay(PrdNo);
  const int PR = At(TheCells.PeriodsRemForGrp, GrpNo);
  const bool plain = At(TheSchool.GroupColorNo, GrpNo) == 0 && At(TheSchool.DoublesForGrp, GrpNo) == 0;
  if (MiscTD) {
    if (MiscTD->fSuccessive2Periods && plain && At(TheSchool.PeriodsForGrp, GrpNo) == 2 && PR == 1) RuleA(d, GrpNo);
    if (MiscTD->fSuccessive3Periods && plain && At(TheSchool.PeriodsForGrp, GrpNo) == 3 && PR == 1) RuleB(d, GrpNo);
    if ((ConsecutivePeriodsRuleOn() && int(DayColumns(d).size()) >= MiscTD->fConsecutivePeriods) ||
        MiscTD->fPeriodsTeacherOff > 0)
      RuleC(PrdNo, d, GrpNo);
  }
  if (At(TheCells.PeriodsRemForGrp, GrpNo) > 0) RuleD(PrdNo, GrpNo);
  // Never runs on the same counts as a working RuleD, which needs a double still to place.
  if (At(TheCells.PeriodsRemForGrp, GrpNo) > 0 && At(TheSchool.DoublesForGrp, GrpNo) > 0 && At(TheCells.DoublesRemForGrp, GrpNo) == 0) RuleE(GrpNo);
  if (At(TheSchool.GroupColorNo, GrpNo) > 0 && DoesOptimumSpreadApply(GrpNo)) RuleF(GrpNo);
}

// PrdNo is the second column of the pair. Each half is asked about with the other, if closed, set
// open for the moment, so that the partner's closing does not speak against it; both codes are put
// back, since the table is shared. A half coded neither 3 nor 5 is not asked and passes.
bool canPutDoubleIn(int GrpNo, int PrdNo) {
  int Val1 = 0, Val2 = 0;
  const int before = Cell(GrpNo, PrdNo - 1);
  if (In(before, {3, 5})) SetCell(GrpNo, PrdNo - 1, 1);
  if (In(Cell(GrpNo, PrdNo), {3, 5})) Val1 = canReplace(GrpNo, PrdNo, 0, 0);
  SetCell(GrpNo, PrdNo - 1, before);
  const int at = Cell(GrpNo, PrdNo);
  if (In(at, {3, 5})) SetCell(GrpNo, PrdNo, 1);
  if (In(Cell(GrpNo, PrdNo - 1), {3, 5})) Val2 = canReplace(GrpNo, PrdNo - 1, 0, 0);
  SetCell(GrpNo, PrdNo, at);
  // The answer 4096 passes only when both halves give it: 4096 beside 0 on two closed cells is
  // refused.
  return ((Cell(GrpNo, PrdNo) == 1 || Val1 == 0) && (Cell(GrpNo, PrdNo - 1) == 1 || Val2 == 0)) ||
         (Val1 == 4096 && Val2 == 4096);
}

// Gives 0 when the double goes in as things stand, the number of the one group in the way of both
// halves if it has doubles itself, and -1 otherwise. Unlike canPutDoubleIn, it asks about each
// half with the other left as it is.
int PuttingDoubleIn(int GrpNo, int PrdNo) {
  const int Val1 = In(Cell(GrpNo, PrdNo), {3, 5}) ? canReplace(GrpNo, PrdNo, 0, 0) : 0;
  const int Val2 = In(Cell(GrpNo, PrdNo - 1), {3, 5}) ? canReplace(GrpNo, PrdNo - 1, 0, 0) : 0;
  if (((Cell(GrpNo, PrdNo) == 1 || Val1 == 0) && (Cell(GrpNo, PrdNo - 1) == 1 || Val2 == 0)) ||
      (Val1 == 4096 && Val2 == 4096))
    return 0;
  if (!(Val1 == 4097 && Val2 == 4097)) return -1;
  const int g1 = findClashingGroup(GrpNo, PrdNo - 1), g2 = findClashingGroup(GrpNo, PrdNo);
  return g1 > 0 && g1 == g2 && At(TheSchool.DoublesForGrp, g1) > 0 ? g1 : -1;
}

// Gives the second column of the first pair found, from day 1 on and leaving out PrdNo's own day,
// or 0 if there is none. Both cells must be closed ones; a pair with an open half is passed over.
int FindAnotherPeriodForDouble(int GrpNo, int PrdNo) {
  const int own = ColumnDay(PrdNo), D = NoDaysTD();
  for (int d = 1; d <= D; ++d) {
    if (d == own) continue;
    for (int q : DayColumns(d))
      if (q > 1 && ColumnDouble(q) && In(Cell(GrpNo, q), {3, 5}) && In(Cell(GrpNo, q - 1), {3, 5}) &&
          canPutDoubleIn(GrpNo, q))
        return q;
  }
  return 0;
}

}  // namespace FirstGeneration
