// The lookahead's final assessment: the cells whose opening would rescue an infeasible resource, the
// narrower tests, the next allocation the feasibility pass finds forced or impossible, and the advice on
// the tightest part of the timetable.
#include "core/messages.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/top_roll_class_bounds.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_parts.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace lookahead_parts {

namespace {

TLookaheadRunState& S() { return LookaheadRun; }

// In pre mode the number is a column and is printed bare; otherwise it is a period and gets its
// day and period name.
QString PeriodText(int p) {
  return S().pre ? QString::number(p) : TPeriodTD::DayAndPeriodNameListFormatOf(PeriodTDObj(p));
}
QString DayName(int d) { return TBaseName::NameOf(DayTDObj(d)); }
QString TeacherName(int t) {
  const TTeacherTD* teacher = TeacherTDObj(t);
  return teacher ? teacher->NameListFormat() : QString();
}
QString RoomName(int r) { return TRoomTD::NameListFormatOf(RoomTDObj(r)); }
// Answers an empty string for 0 and for meeting rows above the last group, so callers may pass a
// row number unchecked.
QString GroupCode(int g) {
  TGroupTD* group = g >= 1 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr;
  return group ? group->RollClassCodeAndBlock() : QString();
}
int RollClassOf(int g) {
  TGroupTD* group = g >= 1 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr;
  TClassGroupTD* cg = group ? group->ClassGroup() : nullptr;
  return cg ? TBaseName::OrderNoOf(cg->GetRollClass()) : 0;
}
// The numbering shared with TheMatching.QVal: 1 teacher, 2 room, 3 for everything else, which
// takes in the roll class kinds.
int KindNo(AllocateType t) { return IsTeacherKind(t) ? 1 : IsRoomKind(t) ? 2 : 3; }

// The item of a spread or double step: the group's roll class and block, or for a teacher's or room's
// step the roll class and block of its first class with that teacher or room.
QString StepCode(int g, int AQVal) {
  const int mrcgs = MRCGTDList ? MRCGTDList->Count() : 0;
  TGroupTD* group = g >= 1 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr;
  // A roll class step, or a group numbered beyond the MRCG list, goes by the group's own code. The
  // search below compares with TheLANo, so it names the right class only while that still holds
  // the teacher or room of the step.
  if (!group || AQVal == 3 || g > mrcgs) return GroupCode(g);
  for (TClassTD* c : group->GetListClasses()) {
    const bool mine = AQVal == 1 ? TBaseName::OrderNoOf(c->GetTeacher()) == TheLANo
                                 : TBaseName::OrderNoOf(c->GetRoom()) == TheLANo;
    if (mine && c->GetClassGroup())
      return TBaseName::CodeOf(c->GetClassGroup()->GetRollClass()) + "  " + c->GetClassGroup()->Block();
  }
  return GroupCode(g);
}

QString MeetingNote(int m) {
  const int row = NoGroupsTD() + m;
  int n = 0;
  // Meetings follow the groups in PossibleAA, and a cell of 1 is an eligible period that isn't
  // allocated. With no such period the note is left out, as it would explain nothing.
  for (int p = 1; p <= NoPeriodsTD(); ++p) n += At(TheCells.PossibleAA, row, p) == 1;
  if (n <= 0) return {};
  return " There's " + QString::number(n) +
         " eligible period(s), but allocating the meeting on any of these periods will cause issues elsewhere.";
}

// The first forced step about the lookahead's focus, else the first step.
const AllocRecord& FindLastChanceIndex() {
  // Steps are stored from entry 1, so the loop starts there and is bounded by both the count and
  // the table size.
  for (int i = 1; i <= TheCells.LastCount && i < int(TheCells.LastAllocate.size()); ++i) {
    const AllocRecord& r = TheCells.LastAllocate[std::size_t(i)];
    const AllocateType t = r.AllocType;
    if (IsTeacherKind(TheLAType) && IsTeacherKind(t) && r.AllocNumber == TheLANo) return r;
    if (IsRoomKind(TheLAType) && IsRoomKind(t) && r.AllocNumber == TheLANo) return r;
    if (IsRollClassKind(TheLAType)) {
      if (IsRollClassKind(t) && r.AllocNumber == TheLANo) return r;
      // Spread and double steps name a group instead of a roll class, so the match goes through
      // the group's class groups. Meeting rows lie above the last group and are excluded before
      // GroupTDObj is called.
      if ((t == lastSpread || t == Lastdouble) && r.AllocGroup >= 1 && r.AllocGroup <= NoGroupsTD()) {
        TGroupTD* group = GroupTDObj(r.AllocGroup);
        for (TClassGroupTD* cg : group->GetListClassGroups())
          if (TBaseName::OrderNoOf(cg->GetRollClass()) == TheLANo) return r;
      }
    }
  }
  // The reference points into LastAllocate, so it must be used before that table is cleared. Entry
  // 1 is a real step only when LastCount is above 0, which newAllocationClear checks before
  // calling.
  return TheCells.LastAllocate.at(1);
}

// Fills three tables for each resource: lessons still to place, periods with at least one eligible
// item, and eligible items per period. Take a teacher with a group that has 3 periods left and is
// eligible on 2 and 5, plus an unplaced meeting eligible on 5. That gives 4 lessons, 2 usable
// periods, and per-period counts of 1 and 2.
void CountResources() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  const auto count = [&](AllocateType t, int n, Array1DInteger& act, Array1DInteger& most, Array2DInteger& per) {
    act = Array1DIntegerSetLength({}, n);
    most = Array1DIntegerSetLength({}, n);
    per = Array2DIntegerSetLength({}, n, P);
    for (int k = 1; k <= n; ++k) {
      const int blocks = FindBlcksForRCRmOrTchr(t, k);
      for (int b = 1; b <= blocks; ++b) {
        const int g = FindGrpfromRCRmOrTchr(t, k, b);
        if (g < 1 || g > G + M) continue;
        if (g > G) {
          // A meeting needs a single period, so it adds 1 until one of its cells is 2 and nothing
          // after that.
          bool placed = false;
          for (int p = 1; p <= P; ++p) placed = placed || At(TheCells.PossibleAA, g, p) == 2;
          At(act, k) += placed ? 0 : 1;
        } else {
          At(act, k) += At(TheCells.PeriodsRemForGrp, g);
        }
        for (int p = 1; p <= P; ++p) At(per, k, p) += At(TheCells.PossibleAA, g, p) == 1;
      }
      // Counts periods, not items, so it has to wait until all blocks have been added to the
      // per-period row.
      for (int p = 1; p <= P; ++p) At(most, k) += At(per, k, p) > 0;
    }
  };
  count(rClassA, RollClassTDList->Count(), TheCells.RCLotAct, TheCells.RCLotMax, TheCells.RCResourcePeriod);
  count(roomA, RoomTDList ? RoomTDList->Count() : 0, TheCells.RLotAct, TheCells.RLotMax, TheCells.RResourcePeriod);
  count(teacherA, TeacherTDList ? TeacherTDList->Count() : 0, TheCells.TLotAct, TheCells.TLotMax, TheCells.TResourcePeriod);
}

// The message of a forced step (QVal 0: none).
QString ForcedStepMessage(const AllocRecord& r) {
  const int G = NoGroupsTD();
  // Besides building the text, this sets OVal, PVal, GVal and QVal in TheMatching, which the
  // caller hands on with the message. A record must therefore be turned into text before those
  // values are read.
  TheMatching.OVal = r.AllocNumber;
  TheMatching.PVal = r.AllocPeriod;
  TheMatching.GVal = r.AllocGroup;
  const QString t = " needs to be allocated on " + (S().pre ? "Column " + QString::number(TheMatching.PVal) : PeriodText(TheMatching.PVal));
  const bool meeting = TheMatching.GVal > G;
  const TMeetingTD* m = meeting ? MeetingTDObj(TheMatching.GVal - G) : nullptr;
  const QString item = meeting ? TBaseName::NameOf(m) : GroupCode(TheMatching.GVal);
  switch (r.AllocType) {
    case teacherA:
      TheMatching.QVal = 1;
      return item + t + " so that classes taken by the teacher " + TeacherName(TheMatching.OVal) + " can be scheduled.";
    case roomA:
      TheMatching.QVal = 2;
      return item + t + " so that classes taken in the room " + RoomName(TheMatching.OVal) + " can be scheduled.";
    case rClassA:
      TheMatching.QVal = 3;
      return item + t + " so that groups taken by the Roll Class " + TBaseName::CodeOf(RollClassTDObj(TheMatching.OVal)) +
             " can be scheduled.";
    case RClassDayA:
      TheMatching.QVal = 3;
      return item + t + " so that groups taken by the Roll Class " + TBaseName::CodeOf(RollClassTDObj(TheMatching.OVal)) +
             " can be scheduled on the day.";
    case TeacherDayA:
      TheMatching.QVal = 1;
      return item + t + " so that classes taken by the teacher " + TeacherName(TheMatching.OVal) + " can be scheduled on the day.";
    case RoomDayA:
      TheMatching.QVal = 2;
      return item + t + " so that classes taken in the room " + RoomName(TheMatching.OVal) + " can be scheduled on the day.";
    case lastSpread:
      if (meeting) {
        // QVal 8 marks a meeting, and OVal becomes its own number while GVal keeps the row: with
        // 40 groups, row 43 is meeting 3.
        TheMatching.QVal = 8;
        TheMatching.OVal = TheMatching.GVal - G;
        return item + t;
      }
      // For spread and double steps AllocNumber isn't a resource number; it is used below to
      // choose the wording. The resource therefore comes from the lookahead's focus, TheLAType and
      // TheLANo.
      TheMatching.QVal = KindNo(TheLAType);
      TheMatching.OVal = TheLANo;
      return StepCode(TheMatching.GVal, TheMatching.QVal) + t +
             (r.AllocNumber == 37 ? " to get its spread." : " to have an even spread through the two halves of the cycle.");
    case Lastdouble:
      TheMatching.QVal = KindNo(TheLAType);
      TheMatching.OVal = TheLANo;
      return StepCode(TheMatching.GVal, TheMatching.QVal) + t + " to get its double(s).";
    default:
      // A kind without a text leaves QVal at 0, and the caller then shows no message and doesn't
      // count the step.
      TheMatching.QVal = 0;
      return {};
  }
}

// The message of the first infeasibility (QVal 0: none).
QString InfeasibleMessage(const AllocRecord& r) {
  const int G = NoGroupsTD(), D = NoDaysTD();
  TheMatching.OVal = r.AllocNumber;
  TheMatching.GVal = r.AllocGroup;
  TheMatching.PVal = r.AllocPeriod;
  const AllocateType t = r.AllocType;
  // For a day kind with group 0, the period is compared with the first period of each day. If
  // PeriodsOnDay starts 0, 6, 12, period 7 matches day 2, since 6 + 1 = 7. With no match the day
  // stays 0 and the day advice at the end is left out.
  int day = 0;
  if ((t == RClassDayA || t == TeacherDayA || t == RoomDayA) && TheMatching.GVal == 0)
    for (int d = 1; d <= D && day == 0; ++d)
      if (Entry(TheSchool.PeriodsOnDay, d - 1) + 1 == TheMatching.PVal) day = d;
  if (S().pre && day == 0) TheMatching.PVal = Entry(TheSchool.ReversePeriodIndex, TheMatching.PVal);
  const QString spreadCause = " This is caused by the spread restrictions of groups with the same colour.";
  QString text;
  TheMatching.QVal = 0;
  if (IsTeacherKind(t)) {
    TheMatching.QVal = 1;
    const QString name = TeacherName(TheMatching.OVal);
    // For teacher, room and roll class kinds AllocGroup selects the wording instead of naming a
    // group: 1 blames spread restrictions on a day and, for teachers, 40 blames the number of days
    // unavailable.
    if (TheMatching.GVal == 1) {
      text = "Groups taken by the Teacher " + name + " cannot be scheduled on " + DayName(TheMatching.PVal) + "." + spreadCause;
    } else if (TheMatching.GVal == 40) {
      const TTeacherTD* teacher = TeacherTDObj(TheMatching.OVal);
      text = "The teacher " + name + " cannot be unavailable for " + QString::number(teacher ? teacher->fDaysUnavailable : 0) +
             " days, as an allocation needed to be made on " +
             (S().pre ? "day number " + QString::number(TheMatching.PVal) : DayName(TheMatching.PVal));
    } else {
      text = "Classes taken by the teacher " + name + " cannot be scheduled ";
    }
  } else if (IsRoomKind(t)) {
    TheMatching.QVal = 2;
    if (TheMatching.GVal == 1)
      text = "Groups taken in the room " + TBaseName::CodeOf(RoomTDObj(TheMatching.OVal)) + " cannot be scheduled on " + DayName(TheMatching.PVal) +
             "." + spreadCause;
    else
      text = "Classes taken in the room " + RoomName(TheMatching.OVal) + " cannot be scheduled ";
  } else if (IsRollClassKind(t)) {
    TheMatching.QVal = 3;
    const QString code = TBaseName::CodeOf(RollClassTDObj(TheMatching.OVal));
    if (TheMatching.GVal == 1) {
      text = "Groups taken by the Roll Class " + code + " cannot be scheduled on " + DayName(TheMatching.PVal) + "." + spreadCause;
    } else {
      text = "Groups taken by the Roll Class " + code + " cannot be scheduled.";
      // The hint at a column or day appears only when no day was found above; otherwise the
      // closing advice already names the day.
      if (day == 0 && TheMatching.PVal >= 1)
        text += S().pre ? " Look at Column " + QString::number(TheMatching.PVal)
                        : " Look at " + TBaseName::NameOf(PeriodTDObj(TheMatching.PVal) ? PeriodTDObj(TheMatching.PVal)->GetDay() : nullptr) + ".";
    }
  } else if (t == lastSpread || t == Lastdouble) {
    const bool meeting = TheMatching.GVal > G;
    if (t == lastSpread && meeting) {
      TheMatching.QVal = 8;
      TheMatching.OVal = TheMatching.GVal - G;
      const TMeetingTD* m = MeetingTDObj(TheMatching.OVal);
      text = "Meeting number " + QString::number(TheMatching.OVal) + " (" + TBaseName::NameOf(m) + ") cannot be allocated." + MeetingNote(TheMatching.OVal);
    } else if (t == lastSpread && r.AllocNumber == 36) {
      TheMatching.QVal = 3;
      TheMatching.OVal = RollClassOf(TheMatching.GVal);
      int v = 0;
      const int blocks = FindBlcksForRCRmOrTchr(rClassA, TheMatching.OVal);
      for (int b = 1; b <= blocks; ++b) {
        const int g = FindGrpfromRCRmOrTchr(rClassA, TheMatching.OVal, b);
        const int doubles = Entry(TheSchool.DoublesForGrp, g);
        // Counts groups made up entirely of doubles whose number is odd, which can't be split
        // equally between two halves. A group with 6 periods and 3 doubles counts; 4 periods with
        // 2 doubles doesn't, and neither does 5 with 2, which has a single left over.
        if (Entry(TheSchool.PeriodsForGrp, g) == 2 * doubles && doubles % 2 == 1) ++v;
      }
      const TRollClassTD* rc = RollClassTDObj(TheMatching.OVal);
      text = "Groups from the Roll Class " + (rc ? rc->NameFormatFull() : QString()) +
             " cannot get the required spread. There are " + QString::number(v) +
             " group(s) needing an odd number of doubles (and no singles) when all of the remaining groups have an "
             "even number of periods that need to be spread equally throughout the two halves of the cycle.";
    } else {
      TheMatching.QVal = KindNo(TheLAType);
      TheMatching.OVal = TheLANo;
      const QString code = StepCode(TheMatching.GVal, TheMatching.QVal);
      if (t == Lastdouble)
        text = code + " cannot get its doubles.";
      else if (r.AllocNumber == 37)
        text = code + " cannot get its spread.";
      else if (r.AllocNumber == 33)
        text = code + " cannot get its spread, due to having 3 periods that cannot be allocated on consecutive days.";
      else
        text = code + " cannot be spread evenly through the two halves of the cycle.";
    }
  }
  if (TheMatching.QVal != 0 && day > 0) {
    text += " Look at the allocation eligibility and spread requirements on " + DayName(day) + ".";
    if (S().pre)
      text += " (This may be easier to do after going to the Roll Class Allocation display and clicking the \"Get "
              "Blocking\" button.)";
  }
  return text;
}

// The cells of the saved matrix whose opening alone would make the resource feasible: marked 2.
bool MarkRescuingCells() {
  // Tries each closed cell whose row and column both still have periods to place. It overwrites
  // the lookahead matrix and the resource's oneOrder flag, so the caller can't rely on the matrix
  // contents afterwards.
  TLookaheadRunState& s = S();
  TLookaheadMatrix& x = TheLookahead.LookaheadMatrix;
  const int P = NoPeriodsTD(), C = int(TheMatching.ColPeriod.size()) - 2;
  bool marked = false;
  for (int r = P; r >= 1; --r) {
    if (Entry(TheMatching.RowPeriod, r) <= 0) continue;
    for (int c = C; c >= 1; --c) {
      if (Entry(TheMatching.ColPeriod, c) <= 0 || TableEntry(TheMatch, r, c) != 0) continue;
      // The trial matrix is filled again for every candidate, so no trial depends on what the test
      // before it left behind.
      x.rowtotal = P;
      x.colTotal = C;
      for (int i = 1; i <= P; ++i) At(x.rowPeriods, i) = Entry(TheMatching.RowPeriod, i);
      for (int j = 1; j <= C; ++j) At(x.colPeriods, j) = Entry(TheMatching.ColPeriod, j);
      // The remainder keeps 1 as open and turns both 0 and an earlier mark of 2 into closed. Each
      // trial thus opens exactly one extra cell, and rescues found before don't add up.
      for (int i = 1; i <= P; ++i)
        for (int j = 1; j <= C; ++j) At(x.maximum, i, j) = TableEntry(TheMatch, i, j) % 2;
      At(x.maximum, r, c) = 1;
      // The flag is cleared before the test and read after it: still false means the opened cell
      // was enough. When COUNTCON answers true the test is skipped and the cell counts as no
      // rescue.
      At(TheLookahead.oneOrder, s.theNo) = false;
      if (!COUNTCON()) LookaheadTestUnit::testing(5, s.theNo, 2);
      else At(TheLookahead.oneOrder, s.theNo) = true;
      if (!At(TheLookahead.oneOrder, s.theNo)) {
        At(TheMatch, r, c) = 2;
        TheLookahead.lookAheadValue = 2;
        marked = true;
      }
    }
  }
  // The trials have overwritten the flag. It was true on entry, as finalAssessment calls this only
  // for an infeasible resource, so it is set back.
  At(TheLookahead.oneOrder, s.theNo) = true;
  return marked;
}

}  // namespace

bool newAllocationClear() {
  TLookaheadRunState& s = S();
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  // Rebuilt from the lookahead's cells, one row per group and then one per meeting. CountResources
  // reads this table, so the copy has to be finished before it is called.
  TheCells.PossibleAA = Array2DByteSetLength({}, G + M, P);
  for (int g = 1; g <= G + M; ++g)
    for (int p = 1; p <= P; ++p)
      At(TheCells.PossibleAA, g, p) = std::uint8_t(LA(g, s.pre ? Entry(ThePeriodIndex, p) : p));
  FeasibilityValue = 0;
  CountResources();
  MaximumSinglePeriodsPerDayForGroups();
  TheCells.LastCount = 0;
  // Leaves room for one step per row and period, counted from entry 1; even with no rows at all,
  // entry 1 exists.
  TheCells.LastAllocate = TAllocRecord(std::size_t((G + M) * P + 2));
  TheCells.NoInfeasibilities = 0;
  TheCells.nonAllocate.clear();
  TheLANo = 0;
  TheCells.LastChanceIndex = Array2DIntegerSetLength({}, TheSchool.BlockDimension, P);
  TheCells.LastChanceMessage = Array2DStringSetLength({}, TheSchool.BlockDimension, P);
  ClearLastChance();
  OnlyTopRC = false;
  if (Entry(TheCells.RCLotAct, 1) > 0) {
    // PrepareForTopRCAllocations runs with OVal set to 1, the top roll class. The old value is put
    // back because OVal also names the resource in the closing advice. The condition reads
    // RCLotAct, which CountResources has just filled.
    const int saved = TheMatching.OVal;
    TheMatching.OVal = 1;
    PrepareForTopRCAllocations();
    TheMatching.OVal = saved;
  }
  const DegreesOfFeasibility f = AllocationFeasibility(s.pre ? 3 : 2, NoPeriodsHalfWay());
  bool clear = true;
  // With no freedom left, a recorded step is forced and is reported as the next allocation to
  // make. Only an outright infeasible result goes on to the second branch, which also needs a
  // recorded infeasibility in entry 1.
  if (f == NoDegrees && TheCells.LastCount > 0) {
    const QString text = ForcedStepMessage(FindLastChanceIndex());
    if (TheMatching.QVal != 0) {
      LookaheadTestMessage(text, TheMatching.QVal, TheMatching.OVal, TheMatching.PVal, TheMatching.GVal);
      clear = false;
    }
  } else if (f == NotFeasible && TheMatching.degfreedom >= 0 && TheCells.NoInfeasibilities >= 1 && TheCells.nonAllocate.size() > 1) {
    const QString text = InfeasibleMessage(TheCells.nonAllocate[1]);
    if (TheMatching.QVal != 0) {
      LookaheadTestMessage("You cannot continue allocating. " + text, TheMatching.QVal, TheMatching.OVal, TheMatching.PVal, TheMatching.GVal);
      clear = false;
    }
  }
  // Cleared last, since the record chosen by FindLastChanceIndex is a reference into this table.
  TheCells.LastAllocate.clear();
  return clear;
}

// Ends in one of three ways: an infeasible resource is reported with its rescuing cells, one of
// the narrower tests fails and stops the assessment, or the text about room usage or the tightest
// part is shown. TestColour is switched off on each of these paths.
void finalAssessment() {
  TLookaheadRunState& s = S();
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  ClearLastChance();
  if (s.theNo >= 1 && s.theNo < int(TheLookahead.oneOrder.size()) && TheLookahead.oneOrder[std::size_t(s.theNo)]) {
    s.Result = false;
    TheMatching.QVal = s.theTypeNo;
    TheMatching.OVal = s.theNo;
    nogood(s.theNo);
    s.strn = s.stx3 + s.strn + "be scheduled.";
    TheLookahead.lookAheadValue = 3;
    // With a part-timer the search for rescuing cells is skipped altogether, so nothing is marked
    // and the text speaks of the teacher instead.
    const bool marked = !s.PartTimer && MarkRescuingCells();
    s.strn = (s.PartTimer ? "There is some difficulty with a part-time teacher. "
                          : marked ? "Remove any highlighted problem. " : "Remove at least two problems. ") +
             s.strn;
    // The matrix has its columns in the order of the roll class's blocks, while the result is
    // wanted under each class group's block number. TheMatch is copied first because it is
    // overwritten in place: moving column 2 to block number 3 would otherwise destroy column 3
    // before its own turn.
    if (s.TheType == rClassA) {
      const int C = int(TheMatching.ColPeriod.size()) - 2;
      for (int r = 1; r <= P; ++r)
        for (int c = 1; c <= C; ++c) At(TheLookahead.LookaheadMatrix.maximum, r, c) = TableEntry(TheMatch, r, c);
      const int blocks = FindBlcksForRCRmOrTchr(rClassA, s.theNo);
      for (int b = 1; b <= blocks && b <= C; ++b) {
        TGroupTD* group = GroupTDObj(FindGrpfromRCRmOrTchr(rClassA, s.theNo, b));
        if (!group) continue;
        for (TClassTD* c : group->GetListClasses()) {
          TClassGroupTD* cg = c->GetClassGroup();
          // Only a class in row 1 or below, belonging to this roll class, decides the block
          // number; the break then ends the search, so each column is moved at most once.
          if (c->GetRow() > 1 || !cg || TBaseName::OrderNoOf(cg->GetRollClass()) != s.theNo) continue;
          for (int r = 1; r <= P; ++r)
            if (cg->GetBlockNo() <= C)
              At(TheMatch, r, cg->GetBlockNo()) = At(TheLookahead.LookaheadMatrix.maximum, r, b);
          break;
        }
      }
    }
    LookaheadTestMessage(s.strn, TheMatching.QVal, TheMatching.OVal, TheMatching.PVal, TheMatching.GVal);
    TheMatching.TestColour = false;
    return;
  }
  const auto done = [] { TheMatching.TestColour = false; };
  if (!NinePointOneTD && !s.pre && !individualDouble()) return done();
  // The tests run from left to right and stop at the first problem. Note the differing sense:
  // srleft answers true for a problem, the other two answer false.
  if (!NinePointOneTD && (!RURsHaveEnufPrds() || !MeetingClear() || srleft())) return done();
  // The feasibility pass is left out in pre mode when the spread can't be checked, and whenever
  // the run is unlisted.
  if (!((s.pre && !s.canCheckSpread) || s.unlisted) && !newAllocationClear()) return done();
  s.strn.clear();
  const int rurs = RURTDList ? RURTDList->Count() : 0;
  for (int g = 1; g <= G && s.strn.isEmpty() && rurs > 0; ++g) {
    const int periods = Entry(TheSchool.PeriodsForGrp, g);
    if (Entry(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    for (int r = 1; r <= rurs && s.strn.isEmpty(); ++r) {
      const int need = TableEntry(TheSchool.RURGroups, r, g);
      if (need <= 0) continue;
      // Starts from the lessons already placed and adds each eligible period with enough rooms
      // left. A group of 5 with 3 remaining starts at 2; if only two periods fit it reaches 4,
      // below 5, and is reported. With a limit of 4 rooms, 3 in use and 2 needed, a period doesn't
      // fit. The first shortage fills strn, which ends both loops and keeps the advice below from
      // replacing it.
      int a = periods - Entry(TheCells.PeriodsRemForGrp, g);
      for (int p = 1; p <= P && a < periods; ++p)
        if (LA(g, p) == 1 && Entry(TheSchool.RURRoomLimit, r) >= need + TableEntry(TheCells.RURPeriods, r, p)) ++a;
      if (a >= periods) continue;
      const TRURTD* rur = RURTDList->Item(r - 1);
      s.strn = s.stx2 + GroupCode(g) + " requires too many rooms from Room Usage Record " + QString::number(r) +
               (rur && !rur->GetName().isEmpty() ? " (" + rur->GetName() + ")" : QString());
      TheMatching.QVal = 4;
      TheMatching.OVal = r;
      TheMatching.GVal = g;
      TheMatching.PVal = 0;
    }
  }
  if (s.strn.isEmpty()) {
    // Below 1 the tightest part is a teacher, room or roll class on one period, above G it is a
    // meeting, and in between it is a single group.
    if (TheMatching.GVal < 1) {
      QString item;
      AllocateType kind = rClassA;
      switch (TheMatching.QVal) {
        case 1: item = "teacher " + TeacherName(TheMatching.OVal); kind = teacherA; break;
        case 2: item = "room " + RoomName(TheMatching.OVal); kind = roomA; break;
        case 3: item = "roll class " + TBaseName::CodeOf(RollClassTDObj(TheMatching.OVal)); break;
        default: break;
      }
      // No freedom means one group is left for the place, so the first eligible one is looked up
      // and passed along in GVal.
      if (TheMatching.GVal == 0 && TheMatching.degfreedom == 0) {
        const int blocks = FindBlcksForRCRmOrTchr(kind, TheMatching.OVal);
        for (int b = 1; b <= blocks && TheMatching.GVal == 0; ++b)
          if (const int g = FindGrpfromRCRmOrTchr(kind, TheMatching.OVal, b); LA(g, TheMatching.PVal) == 1) TheMatching.GVal = g;
      }
      s.strn = s.stx1 + "part is the " + QString::number(TheMatching.degfreedom + 1) + " group(s) from the " + item +
               " that can be allocated on " + (s.pre ? " column " + QString::number(TheMatching.PVal) : PeriodText(TheMatching.PVal));
    } else if (TheMatching.GVal > G) {
      const int m = TheMatching.GVal - G;
      s.strn = s.stx1 + "meeting " + QString::number(m) + " has " + QString::number(TheMatching.degfreedom + 1) + " available place(s)";
      TheMatching.QVal = 8;
      TheMatching.OVal = m;
    } else {
      // Places are the lessons left plus the degrees of freedom. With 5 periods, 3 of them
      // remaining and 1 degree of freedom, a is 2 and the text says 4 places for 3 lessons.
      const int periods = Entry(TheSchool.PeriodsForGrp, TheMatching.GVal), a = periods - Entry(TheCells.PeriodsRemForGrp, TheMatching.GVal);
      s.strn = s.stx1 + "group " + GroupCode(TheMatching.GVal) + " has " + QString::number(periods + TheMatching.degfreedom - a) + " place(s) for " +
               QString::number(periods - a) + " lesson(s).";
      if (TheMatching.QVal == 3) TheMatching.OVal = RollClassOf(TheMatching.GVal);
      // One lesson with one place left leaves a single possible period, so the first eligible one
      // is filled in for the message.
      if (TheMatching.PVal == 0 && TheMatching.degfreedom == 0 && periods - a == 1)
        for (int p = 1; p <= P && TheMatching.PVal == 0; ++p)
          if (LA(TheMatching.GVal, p) == 1) TheMatching.PVal = p;
    }
  }
  LookaheadTestMessage(s.strn, TheMatching.QVal, TheMatching.OVal, TheMatching.PVal, TheMatching.GVal);
  done();
}

}  // namespace lookahead_parts
