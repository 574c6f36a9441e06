// The lookahead's scan of every roll class, room and teacher: each resource's remaining groups against
// the periods of the cycle, with the counting test, the teachers' times off, runs of three and four,
// the degrees of freedom and the matrix search.
#include <QSet>
#include <algorithm>

#include "core/messages.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_parts.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace lookahead_parts {

namespace {

TLookaheadRunState& S() { return LookaheadRun; }
TLookaheadMatrix& X() { return TheLookahead.LookaheadMatrix; }
int& Cap(int r, int c) { return At(TheLookahead.LookaheadMatrix.maximum, r, c); }
int& RowReq(int r) { return At(TheLookahead.LookaheadMatrix.rowPeriods, r); }
int& ColReq(int c) { return At(TheLookahead.LookaheadMatrix.colPeriods, c); }
// The free-periods column sits just after the blocks; it exists only when S().slack is set, so
// callers test that before they index it.
int SlackCol() { return S().blocks + 1; }

bool MeetingPlaced(int m) {
  // During a pre run a meeting counts as placed by its fColPeriod, otherwise by its fPeriod; a
  // number without a meeting counts as not placed.
  const TMeetingTD* meeting = MeetingTDObj(m);
  return meeting && (S().pre ? meeting->fColPeriod : meeting->fPeriod);
}

// What a block still has to place: its group's remaining periods, or 1 for a meeting not yet placed.
int ColumnRequirement(int g) {
  const int G = NoGroupsTD();
  // Numbers above the group count stand for meetings, so with 10 groups number 12 is meeting 2.
  if (g > G) return MeetingPlaced(g - G) ? 0 : 1;
  return g >= 1 ? At(TheCells.PeriodsRemForGrp, g) : 0;
}

int ResourceTotal() {
  switch (S().TheType) {
    case teacherA: return Entry(TheSchool.TchrPeriods, S().theNo);
    case roomA: return Entry(TheSchool.RmPeriods, S().theNo);
    default: return Entry(TheSchool.RCPeriods, S().theNo);
  }
}

void SumAvailabilities() {
  TLookaheadMatrix& x = X();
  for (int r = 1; r <= x.rowtotal; ++r) At(x.rowAvailable, r) = 0;
  for (int c = 1; c <= x.colTotal; ++c) At(x.colAvailable, c) = 0;
  for (int r = 1; r <= x.rowtotal; ++r)
    for (int c = 1; c <= x.colTotal; ++c) {
      At(x.rowAvailable, r) += Cap(r, c);
      At(x.colAvailable, c) += Cap(r, c);
    }
}

// Takes row k out of the matrix by closing its cells and dropping its requirement. The
// availability sums are left as they were, so SumAvailabilities has to run again before they are
// read.
void REDUCE(int k) {
  for (int c = 1; c <= X().colTotal; ++c) Cap(k, c) = 0;
  RowReq(k) = 0;
}

// The period of row k goes to the resource's free periods.
void IT(int k) {
  // A row that was already reduced has its free-periods cell closed, so a second call for the same
  // period changes nothing and the column is charged once per row. Row numbers outside the matrix
  // are ignored too.
  if (!S().slack || k < 1 || k > X().rowtotal || Cap(k, SlackCol()) <= 0) return;
  REDUCE(k);
  --ColReq(SlackCol());
}

bool noPartAlloc(int per) {
  for (int b = 1; b <= S().blocks; ++b)
    if (LA(BlockGroup(b), per) >= 2) return false;
  return true;
}

// The resource matrix of the resource being scanned (rows: periods; columns: blocks and free periods).
void BuildResourceMatrix() {
  TLookaheadRunState& s = S();
  TLookaheadMatrix& x = X();
  const int P = NoPeriodsTD();
  s.blocks = FindBlcksForRCRmOrTchr(s.TheType, s.theNo);
  // With 6 periods in the cycle and 4 to take, a free-periods column with requirement 2 is added,
  // which makes the column requirements add up to the rows. A resource that fills the cycle gets
  // no such column.
  s.slack = s.takePeriods < P;
  x.rowtotal = P;
  x.colTotal = s.blocks + (s.slack ? 1 : 0);
  x.Size(P, x.colTotal);
  for (int r = 1; r <= P; ++r) RowReq(r) = 1;
  for (int b = 1; b <= s.blocks; ++b) ColReq(b) = ColumnRequirement(BlockGroup(b));
  if (s.slack) ColReq(SlackCol()) = P - s.takePeriods;
  for (int r = 1; r <= P; ++r)
    for (int c = 1; c <= x.colTotal; ++c) Cap(r, c) = ColReq(c) != 0 ? 1 : 0;
  for (int r = 1; r <= P; ++r) {
    int held = 0;
    for (int b = 1; b <= s.blocks; ++b) {
      const int code = LA(BlockGroup(b), r);
      if (code == 0) Cap(r, b) = 0;
      if (code == 2) ++held;
    }
    // A period already held leaves the matrix, because the blocks' requirements count only what
    // remains; keeping the row would ask for that lesson twice. Two blocks held in one period use
    // one row for two lessons, and doubleUp records the surplus: three held together add 2.
    if (held > 0) REDUCE(r);
    if (held > 1) s.doubleUp += held - 1;
  }
  SumAvailabilities();
}

void GiveMessage(const QString& AText, int AType, int ANo) {
  // The kind being scanned is overwritten with 5 here, so a caller that needs it, for nogood or
  // for the message type, must read it before this call.
  S().theTypeNo = 5;
  LookaheadTestMessage(AText, AType, ANo, 0, 0);
}

// The checks of a teacher with free periods; true when one gave a message (the scan ends).
bool TeacherChecks() {
  TLookaheadRunState& s = S();
  TTeacherTD* teacher = TeacherTDObj(s.theNo);
  if (!teacher) return false;
  const QString name = teacher->NameListFormat();
  const int P = NoPeriodsTD(), D = NoDaysTD();
  // Indexed by period number of the cycle, while Cap, LA and RowReq go by matrix row; RowOfPeriod
  // converts between the two.
  std::vector<bool> off(std::size_t(P + 2), false);
  int U = 0;
  for (const TPeriodUnavailableTD* u : teacher->_ListPeriodsUnavailable)
    if (const int k = TBaseName::OrderNoOf(u->fPeriod); k >= 1 && k <= P) {
      off[std::size_t(k)] = true;
      ++U;
    }
  // Periods no group can use against the periods the teacher has free.
  int p = 0, e = 0;
  for (int k = 1; k <= P; ++k) {
    const int r = RowOfPeriod(k);
    int a = 0;
    bool open = false;
    for (int b = 1; b <= s.blocks; ++b) {
      if (LA(BlockGroup(b), r) == 2) ++a;
      open = open || Cap(r, b) > 0;
    }
    if (!open && a == 0 && !off[std::size_t(k)]) ++p;
    if (off[std::size_t(k)])
      e += a;
    else if (a > 1)
      e += a - 1;
  }
  // With 6 periods, 4 to take, U = 2, p = 1 and e = 0, the test is 3 > 2 and the shortfall is 1. A
  // lesson held at one of the unavailable periods would make e = 1, and 3 > 3 no longer fails.
  if (U + p > (P - s.takePeriods) + e) {
    s.Result = false;
    TheMatching.QVal = 1;
    TheMatching.OVal = s.theNo;
    GiveMessage("You cannot continue allocating. " + name + " has a short fall of " +
                    QString::number(U + p - (P - s.takePeriods + e)) +
                    " periods available to take the remaining allocations." + "There are " + QString::number(U) +
                    " unavailable periods and " + QString::number(p) + " periods have no eligible group that can be allocated.",
                1, s.theNo);
    return true;
  }
  // In this mode the counting test above is the only one made; no row is handed to the free
  // periods below.
  if (NinePointOneTD) return false;
  const int days = std::max(D, 20);
  std::vector<int> offOnDay(std::size_t(days + 2), 0), heldOnDay(std::size_t(days + 2), 0);
  const auto dayOf = [](int k) { return Entry(TheSchool.PeriodDay, k); };
  for (int k = 1; k <= P; ++k) {
    const int d = dayOf(k);
    if (d < 1 || d > days) continue;
    // Unavailable periods use up the teacher's free periods first. Lessons held at such a period
    // are not counted in heldOnDay, which covers the remaining periods only.
    if (off[std::size_t(k)]) {
      ++offOnDay[std::size_t(d)];
      IT(RowOfPeriod(k));
    } else if (!noPartAlloc(RowOfPeriod(k))) {
      ++heldOnDay[std::size_t(d)];
    }
  }
  // PeriodsOnDay holds running totals: with three days of 2 periods, day 2 has 4 - 2 = 2 periods,
  // numbered 3 to 4.
  const auto periodsOfDay = [](int d) { return Entry(TheSchool.PeriodsOnDay, d) - Entry(TheSchool.PeriodsOnDay, d - 1); };
  std::vector<bool> wholly(std::size_t(days + 2), false);
  // A day without periods is not counted as wholly off, though 0 >= 0 would otherwise make it so.
  for (int d = 1; d <= D; ++d) wholly[std::size_t(d)] = periodsOfDay(d) > 0 && offOnDay[std::size_t(d)] >= periodsOfDay(d);
  if (const int n = teacher->fDaysUnavailable; n > 0) {
    int whole = 0, empty = 0;
    for (int d = 1; d <= D; ++d) {
      if (wholly[std::size_t(d)])
        ++whole;
      else if (heldOnDay[std::size_t(d)] == 0)
        ++empty;
    }
    // Days off can come from days already wholly unavailable or from days with nothing held.
    // Asking for 3 in a cycle of 3 days with a lesson held on day 1 gives 3 > 0 + 2, which is
    // refused.
    if (n > whole + empty) {
      s.Result = false;
      GiveMessage("The " + QString::number(n) + " day(s) off that " + name + " requires cannot be scheduled.", 1, s.theNo);
      return true;
    }
    if (whole < n && n < whole + empty) {
      s.PartTimer = true;
      int taken = 0;
      // Where there are more empty days than needed, the earliest are taken: with no day wholly
      // off, three empty and n = 1, the periods of day 1 go to the free periods.
      for (int d = 1; d <= D && whole + taken < n; ++d) {
        if (wholly[std::size_t(d)] || heldOnDay[std::size_t(d)] != 0) continue;
        for (int k = Entry(TheSchool.PeriodsOnDay, d - 1) + 1; k <= Entry(TheSchool.PeriodsOnDay, d); ++k) IT(RowOfPeriod(k));
        ++taken;
      }
    }
  }
  if (const int n = teacher->fPeriodsUnavailable; n > 0) {
    // Periods off count only where the period's load reaches PeriodLoadMostUsedNo; less loaded
    // periods neither satisfy the request nor block the scan below.
    const auto loaded = [](int k) { return Entry(TheSchool.PeriodLoad, k) >= TheSchool.PeriodLoadMostUsedNo; };
    for (int d = 1; d <= D; ++d)
      if (!wholly[std::size_t(d)]) offOnDay[std::size_t(d)] = 0;
    int u = 0;
    for (int k = 1; k <= P; ++k) {
      const int d = dayOf(k);
      // Periods of a wholly unavailable day are left out, since such days are dealt with by the
      // check on days off.
      if (!off[std::size_t(k)] || d < 1 || d > days || wholly[std::size_t(d)] || !loaded(k)) continue;
      ++u;
      ++offOnDay[std::size_t(d)];
    }
    if (n > u) {
      s.PartTimer = true;
      int need = n - u;
      // A period can be off when its row still needs a group or nothing of the teacher is there.
      const auto scan = [&](int from, int to, int step) {
        // Walks one way through a day, up or down by step, and ends after the period given as to
        // or as soon as need is met.
        for (int k = from; need > 0 && k != to + step; k += step) {
          if (off[std::size_t(k)]) continue;
          const int r = RowOfPeriod(k);
          // A row handed over by IT has requirement 0 but holds no lesson, so noPartAlloc is what
          // still lets it count. A row with a held lesson fails both parts.
          const bool canBeOff = RowReq(r) > 0 || noPartAlloc(r);
          if (!loaded(k)) continue;
          if (!canBeOff) return true;  // stopped short
          --need;
        }
        return false;
      };
      for (int d = 1; d <= D && need > 0; ++d) {
        if (wholly[std::size_t(d)]) continue;
        const int first = Entry(TheSchool.PeriodsOnDay, d - 1) + 1, last = Entry(TheSchool.PeriodsOnDay, d);
        if (first > last) continue;
        // Periods off are sought at the ends of a day. With a lesson held at period 3 of 4, the
        // first pass counts 1 and 2 and stops, and the second counts 4 and stops at the same
        // lesson. The way back is walked only after such a stop, so a period is not counted twice.
        if (scan(first, last, 1)) scan(last, first, -1);
      }
      if (need > 0) {
        s.Result = false;
        GiveMessage("The " + QString::number(n) + " period(s) off that " + name + " requires cannot be scheduled.", 1, s.theNo);
        return true;
      }
    }
  }
  return false;
}

// Runs of three (ALength 3) or four that the resource's groups can still form; true when too few (a
// message was given).
bool RunsShort(int ALength) {
  TLookaheadRunState& s = S();
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  int wanted = 0;
  std::vector<int> left(std::size_t(s.blocks + 2), 0);
  for (int b = 1; b <= s.blocks; ++b) {
    const int g = BlockGroup(b);
    // Meetings have no group object here, so their blocks keep 0 runs to place and are passed
    // over.
    TGroupTD* group = g >= 1 && g <= G ? GroupTDObj(g) : nullptr;
    if (!group) continue;
    left[std::size_t(b)] = std::max(0, ALength == 3 ? group->GetTriplesRemaining() : group->GetQuadruplesRemaining());
    wanted += left[std::size_t(b)];
  }
  if (wanted <= 0) return false;
  int found = 0;
  // p is the last row of a possible run. The loop ends once enough runs are found, as the exact
  // number beyond that makes no difference.
  for (int p = ALength - 1; p <= P && found < wanted; ++p) {
    const TPeriodTD* period = PeriodTDObj(Entry(ScalePeriod, p) > 0 ? Entry(ScalePeriod, p) : p);
    // The flag on a period tells whether a run may end there, so a run is looked up by its last
    // period and not its first.
    if (!period || !(ALength == 3 ? period->GetTriples() : period->GetQuadruples())) continue;
    bool hit = false;
    for (int b = 1; b <= s.blocks && !hit; ++b) {
      if (left[std::size_t(b)] <= 0) continue;
      const int g = BlockGroup(b);
      bool fits = true, someOpen = false;
      for (int q = p - ALength + 1; q <= p && fits; ++q) {
        // Row 0 is neither held nor open, which rules out a run reaching back before the first
        // row. At least one period must be open, because a run held throughout is no longer among
        // those remaining.
        const bool held = q >= 1 && LA(g, q) == 2, open = q >= 1 && Cap(q, b) >= 1;
        fits = held || open;
        someOpen = someOpen || open;
      }
      hit = fits && someOpen;
    }
    // One end serves one run, whichever block it fits. The extra step makes the next end tried two
    // rows later: after a run ending at row 3 comes row 5.
    if (hit) {
      ++found;
      ++p;
    }
  }
  if (found >= wanted) return false;
  // The sentence is built from theTypeNo, so this has to come before GiveMessage changes it; QVal
  // keeps the kind for the same reason.
  nogood(s.theNo);
  TheMatching.QVal = s.theTypeNo;
  TheMatching.OVal = s.theNo;
  GiveMessage(s.stx2 + s.strn + (ALength == 3 ? "get their triples." : "get their quadruples."), TheMatching.QVal, TheMatching.OVal);
  return true;
}

void DegreesOfFreedom() {
  TLookaheadRunState& s = S();
  TLookaheadMatrix& x = X();
  for (int b = 1; b <= s.blocks && TheMatching.degfreedom > 0; ++b) {
    // The margin of a block is its open periods less those it needs: 6 open and 2 needed give 4.
    // The sums read here are those COUNTCON has just made.
    const int need = ColReq(b), have = At(x.colAvailable, b);
    if (need > 0 && need <= have) REPLCE(have - need, 0, BlockGroup(b));
  }
  if (TheMatching.degfreedom <= 0) return;
  const int slackNeed = s.slack ? ColReq(SlackCol()) : 0;
  for (int j = 1; j <= x.rowtotal && TheMatching.degfreedom > 0; ++j) {
    const int need = RowReq(j), have = At(x.rowAvailable, j);
    if (need <= 0 || need > have) continue;
    if (!s.slack)
      REPLCE(have - need, j, 0);
    else if (need > 1 || Cap(j, SlackCol()) <= 0)
      REPLCE(have - need + slackNeed, j, 0);
  }
}

// Scans one resource; true when the scan ends with a message.
bool ScanResource() {
  TLookaheadRunState& s = S();
  BuildResourceMatrix();
  const int P = NoPeriodsTD();
  if (s.slack && s.TheType != rClassA) {
    int rows = 0, cols = 0;
    for (int r = 1; r <= P; ++r) rows += RowReq(r);
    for (int b = 1; b <= s.blocks; ++b) cols += ColReq(b);
    // Doubled lessons leave more rows than the columns ask for. With 6 periods, 4 to take and two
    // lessons held in one period, 5 rows face 2 + 2, so the free-periods requirement rises to 3.
    // This must precede the times off, which lower rows and column together.
    if (ColReq(SlackCol()) + cols < rows) ColReq(SlackCol()) = rows - cols;
  }
  if (s.canCheckSpread && s.slack) {
    if (s.TheType == teacherA) {
      if (TeacherChecks()) return true;
    } else if (s.TheType == roomA && !NinePointOneTD) {
      if (TRoomTD* room = RoomTDObj(s.theNo))
        for (const TPeriodUnavailableTD* u : room->_ListPeriodsUnavailable) IT(RowOfPeriod(TBaseName::OrderNoOf(u->fPeriod)));
    }
  }
  TLookaheadMatrix& x = X();
  // The copy is taken after the times off have been applied and before COUNTCON, which may set row
  // requirements to 0.
  TheMatching.RowPeriod = Array1DIntegerSetLength({}, P);
  TheMatching.ColPeriod = Array1DIntegerSetLength({}, x.colTotal);
  TheMatch = Array2DIntegerSetLength({}, P, x.colTotal);
  for (int r = 1; r <= P; ++r) At(TheMatching.RowPeriod, r) = RowReq(r);
  for (int c = 1; c <= x.colTotal; ++c) At(TheMatching.ColPeriod, c) = ColReq(c);
  for (int r = 1; r <= P; ++r)
    for (int c = 1; c <= x.colTotal; ++c) At(TheMatch, r, c) = Cap(r, c);
  // True means that counting alone rules the resource out. The runs, the degrees of freedom and
  // the matrix search are then skipped, and the mark in oneOrder, not the return value, stops the
  // caller's loop.
  const bool pr = COUNTCON();
  if (!s.pre && !pr && (RunsShort(3) || RunsShort(4))) return true;
  if (!pr) DegreesOfFreedom();
  if (pr)
    At(TheLookahead.oneOrder, s.theNo) = true;
  else
    LookaheadTestUnit::testing(5, s.theNo, 2);
  return false;
}

struct TKind {
  int typeNo;
  AllocateType type;
  int count;
  // Points at the school's own table of periods per resource, indexed by resource number; nothing
  // is copied.
  const Array1DInteger* periods;
};

}  // namespace

// Looks for a contradiction by counting alone and returns true when it finds one. As a side effect
// it refreshes the availability sums and clears the requirement of rows that nothing can fill, so
// later steps work on the reduced rows.
bool COUNTCON() {
  TLookaheadRunState& s = S();
  TLookaheadMatrix& x = X();
  const int P = NoPeriodsTD();
  SumAvailabilities();
  x.aCol = 0;
  for (int c = 1; c <= x.colTotal; ++c) x.aCol += ColReq(c);
  // A block needing 3 periods with 2 open cells cannot be placed, whatever the other blocks do.
  for (int c = 1; c <= x.colTotal; ++c)
    if (At(x.colAvailable, c) < ColReq(c)) return true;
  x.aRow = 0;
  int unusable = 0;
  const int total = ResourceTotal();
  for (int r = 1; r <= P; ++r) {
    // An unreduced row with an open free-periods cell has something available, so this is met by
    // resources without that column. Their total already fills the cycle: 6 of 6 periods with one
    // unusable row gives 7 > 6, unless a doubled lesson makes up for it.
    if (At(x.rowAvailable, r) < RowReq(r)) {
      RowReq(r) = 0;
      ++unusable;
    }
    x.aRow += RowReq(r);
    if (total + unusable - s.doubleUp > P) return true;
  }
  return false;
}

void nogood(int l) {
  TLookaheadRunState& s = S();
  // The text stops after "cannot " so that the caller can add its own ending. For other kinds strn
  // keeps what it held.
  switch (s.theTypeNo) {
    case 1: {
      const TTeacherTD* t = TeacherTDObj(l);
      s.strn = "Groups taken by Teacher " + (t ? t->NameListFormat() : QString()) + " cannot ";
      break;
    }
    case 2: s.strn = "Groups taken in Room " + TRoomTD::NameListFormatOf(RoomTDObj(l)) + " cannot "; break;
    case 3: s.strn = "Groups from Roll Class " + TBaseName::CodeOf(RollClassTDObj(l)) + " cannot "; break;
    default: break;
  }
}

void REPLCE(int S, int P, int G) {
  // Only a strictly smaller margin replaces the one recorded, so on a tie the first found stays.
  // The parameter S hides the function S() here, which is why LookaheadRun is named directly.
  if (S >= TheMatching.degfreedom) return;
  TheMatching.degfreedom = S;
  TheMatching.QVal = LookaheadRun.theTypeNo;
  TheMatching.OVal = LookaheadRun.theNo;
  TheMatching.PVal = P;
  TheMatching.GVal = G;
}

void LookingAhead() {
  TLookaheadRunState& s = S();
  const int P = NoPeriodsTD(), G = NoGroupsTD();
  s.theTypeNo = 5;
  TheLookahead.RefreshNeed = false;
  bool allComplete = true, wholeCycle = false, firstComplete = false;
  for (TRollClassTD* rc : RollClassTDList->Records()) {
    const int r = rc->GetOrderNo(), blocks = FindBlcksForRCRmOrTchr(rClassA, r);
    int placed = 0;
    for (int b = 1; b <= blocks; ++b) {
      const int g = FindGrpfromRCRmOrTchr(rClassA, r, b);
      // Periods placed are the group's total less what remains; meetings among the blocks are left
      // out.
      if (g >= 1 && g <= G) placed += At(TheSchool.PeriodsForGrp, g) - At(TheCells.PeriodsRemForGrp, g);
    }
    const int periods = Entry(TheSchool.RCPeriods, r);
    // A roll class with no periods to take counts as complete, but it cannot satisfy wholeCycle
    // unless its periods equal the cycle.
    const bool complete = placed == periods;
    allComplete = allComplete && complete;
    wholeCycle = wholeCycle || (complete && periods == P);
    if (r == 1) firstComplete = complete;
  }
  if (!wholeCycle && !s.unlisted && LookaheadUnused) {
    ShowInfo(QString("A better report can be obtained when a complete roll class has been allocated to all periods in "
                     "the cycle") +
             (firstComplete ? "" : ", preferably the first Roll Class") + ".");
    LookaheadUnused = false;
  }
  // With every roll class complete there is nothing to scan: the first unplaced meeting is
  // reported, and the room test runs only when all are placed.
  if (allComplete) {
    for (TMeetingTD* meeting : MeetingTDList->Records())
      if (!MeetingPlaced(meeting->GetOrderNo())) {
        LookaheadTestMessage("All periods for all roll classes have been entered, but meeting " + meeting->GetName() +
                                 " has not been allocated yet",
                             8, meeting->GetOrderNo(), 0, 0);
        return;
      }
    TheLookahead.RefreshNeed = true;
    ShowInfo("All periods have been entered for each Roll Class.");
    roomtest();
    return;
  }
  s.theTypeNo = 4;
  s.doubleUp = 0;
  // A block that needs something has a margin of at most P - 1, so the first one looked at
  // replaces this starting value.
  TheMatching.degfreedom = P + 1;
  s.spreadString.clear();
  TheMatching.QVal = TheMatching.PVal = TheMatching.GVal = TheMatching.OVal = 0;
  const TKind kinds[] = {{3, rClassA, RollClassTDList->Count(), &TheSchool.RCPeriods},
                         {2, roomA, RoomTDList ? RoomTDList->Count() : 0, &TheSchool.RmPeriods},
                         {1, teacherA, TeacherTDList ? TeacherTDList->Count() : 0, &TheSchool.TchrPeriods}};
  for (const TKind& kind : kinds) {
    if (kind.count < 1) continue;
    s.theTypeNo = kind.typeNo;
    s.TheType = kind.type;
    // Sized afresh for each kind. A kind without members is skipped before this, so theNo and
    // oneOrder still belong together after the loop.
    TheLookahead.oneOrder = Array1DBooleanSetLength({}, kind.count);
    s.theNo = 0;
    bool stop = false;
    for (int n = 1; n <= kind.count && !stop; ++n) {
      s.theNo = n;
      s.PartTimer = false;
      s.doubleUp = 0;
      At(TheLookahead.oneOrder, n) = false;
      s.takePeriods = Entry(*kind.periods, n);
      bool left = false;
      for (int b = 1, blocks = FindBlcksForRCRmOrTchr(s.TheType, n); b <= blocks && !left; ++b)
        left = ColumnRequirement(BlockGroup(b)) > 0;
      // A true result means a message has been given, and the function leaves without touching
      // TestColour. Resources with nothing left to place are not scanned.
      if (s.takePeriods > 0 && left && ScanResource()) return;
      stop = At(TheLookahead.oneOrder, n);
    }
    if (stop) break;
  }
  TheMatching.TestColour =
      s.theNo >= 1 && s.theNo < int(TheLookahead.oneOrder.size()) && TheLookahead.oneOrder[std::size_t(s.theNo)];
}

void roomtest() {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  // Rooms in use at each period, gathered over all groups first, since a group's free rooms depend
  // on everyone placed beside it.
  std::vector<QSet<const TRoomTD*>> used(std::size_t(P + 2));
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDObj(g);
    if (!group) continue;
    for (int p = 1; p <= P; ++p)
      if (LA(g, p) == 2)
        for (TClassTD* c : group->GetListClasses())
          if (c->GetRoom()) used[std::size_t(p)].insert(c->GetRoom());
  }
  int best = -1;
  TGroupTD* tightest = nullptr;
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDObj(g);
    if (!group) continue;
    // A group without classes counts as roomless, as does one where a single class lacks a room.
    bool roomless = group->GetListClasses().isEmpty();
    for (TClassTD* c : group->GetListClasses()) roomless = roomless || !c->GetRoom();
    if (!roomless) continue;
    int free = 0;
    for (TRoomTD* room : RoomTDList->Records()) {
      bool everywhere = true;
      // Only the group's own periods matter. If R1 is used at period 1 and the group sits at
      // period 2, R1 is free for it.
      for (int p = 1; p <= P && everywhere; ++p)
        if (LA(g, p) == 2 && used[std::size_t(p)].contains(room)) everywhere = false;
      free += everywhere;
    }
    // The fewest free rooms wins, and the earlier group stays on a tie. When every group has its
    // rooms, no message is given.
    if (!tightest || free < best) {
      tightest = group;
      best = free;
    }
  }
  if (!tightest) return;
  TheMatching.QVal = 5;
  TheMatching.OVal = tightest->GetOrderNo();
  LookaheadTestMessage("The groups are all allocated. " + tightest->RollClassCodeAndBlock() + " has " +
                           QString::number(best) + " unscheduled rooms for all of its allocated periods",
                       5, TheMatching.OVal, 0, 0);
}

}  // namespace lookahead_parts
