/*
 * Runs one lookahead from start to finish and turns its findings into a message and a move for the
 * displays. LookAhead resets the shared LookaheadRun, prepares the analysis arrays, fills the
 * eligibility table and starts the scan; if the scan gave no message, the final assessment
 * follows. The table helpers and LookaheadTestMessage read the stage and the silent flag from that
 * same state, so they depend on the run in progress. The screens are reached through installed
 * hooks, with a plain message box as the fallback for messages.
 */
#include "timetable/lookahead/lookahead_run.h"

#include <QScopeGuard>
#include <stdexcept>

#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_parts.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/free_objects_hooks_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

TLookaheadRunState LookaheadRun;

namespace {

TLookaheadDisplayHooks DisplayHooks;

// The advice tables belong to the timetable they were made for: released with its objects, so that a
// timetable opened next (with other periods) never meets them.
void ReleaseLookaheadTables() {
  TheCells.LastChanceIndex.clear();
  TheCells.LastChanceMessage.clear();
  TheCells.possibleLA.clear();
  TheMatching.TestColour = false;
}
// Registers the release during static initialisation; the comma expression drops the call's own
// result and leaves true for the constant. LookAhead mentions the constant so that it counts as
// used.
const bool kReleasedWithTheObjects = (AddFreeObjectsTDHook(&ReleaseLookaheadTables), true);

}  // namespace

void SetLookaheadDisplayHooks(TLookaheadDisplayHooks AHooks) { DisplayHooks = std::move(AHooks); }

namespace lookahead_parts {

// An index outside the table reads as 0, "cannot go there", so a group number from a block lookup
// can be passed straight in without a range test.
int LA(int g, int p) {
  if (g < 0 || g >= int(TheCells.possibleLA.size())) return 0;
  const Array1DByte& row = TheCells.possibleLA[std::size_t(g)];
  return p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
}

// The calls that close a period write just after LA has read 1 there, which proves that the entry
// exists.
void SetLA(int g, int p, int ACode) { At(TheCells.possibleLA, g, p) = std::uint8_t(ACode); }

int BlockGroup(int b) { return FindGrpfromRCRmOrTchr(LookaheadRun.TheType, LookaheadRun.theNo, b); }

// A period with no entry, or an entry of 0, keeps its own number: if period 5 maps to 0, the
// result is 5. A number outside the cycle also comes back unchanged, so callers must check the
// range of the result.
int RowOfPeriod(int APeriodNo) {
  const int r = APeriodNo >= 0 && APeriodNo < int(ReverseScalePeriod.size()) ? ReverseScalePeriod[std::size_t(APeriodNo)] : 0;
  return r > 0 ? r : APeriodNo;
}

// Rows 1 to G are groups and the next M are meetings: with 40 groups, meeting 3 is row 43. The
// order of steps matters. Allocated periods get their 2 first, and the closing steps then turn
// only a 1 into 0, so an allocation is never erased.
void SettingUpPossibleLA() {
  TLookaheadRunState& s = LookaheadRun;
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  s.Result = true;
  // Left on here for the scan that follows; the scope guard in LookAhead puts the former value
  // back.
  AutoBlock = true;
  s.halfWay = NoPeriodsHalfWay();
  s.canCheckSpread = !s.pre || IfPeriodsIndexedForBlocks();
  TheCells.possibleLA = Array2DByteSetLength({}, G + M, P);
  // A silent run takes the engine's table as it stands, so PossibleAA must cover the same rows and
  // periods. The message texts stay empty, as no message is given.
  if (s.unlisted) {
    for (int g = 1; g <= G + M; ++g)
      for (int p = 1; p <= P; ++p) SetLA(g, p, At(TheCells.PossibleAA, g, p));
    return;
  }
  for (int g = 1; g <= G + M; ++g) {
    const int code = At(TheCells.PeriodsRemForGrp, g) > 0 ? 1 : 0;
    for (int p = 1; p <= P; ++p) SetLA(g, p, code);
  }
  for (TGroupTD* group : GroupTDList->Records()) {
    // The blocking list is held through a pointer that may be empty, in which case the group
    // simply has no allocated periods to mark.
    const TPeriodAllocatedTDList* list = s.pre ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
    if (!list) continue;
    for (const TPeriodAllocatedTD* a : *list)
      if (const int p = TBaseName::OrderNoOf(a->fPeriod); p >= 1 && p <= P) SetLA(group->GetOrderNo(), p, 2);
  }
  // stx3 first lends its words to the other two texts and then receives its own, so these four
  // lines must keep their order. stx1 becomes "You can continue allocating. The tightest ".
  s.stx3 = " continue allocating";
  s.stx1 = "You can" + s.stx3 + ". The tightest ";
  s.stx2 = "You may" + s.stx3 + ", but ";
  s.stx3 = "You cannot continue allocating. ";
  // Unavailability names a period of the cycle, which must be mapped to a column of the table
  // before it is closed.
  const auto closeAt = [&](int row, const TPeriodTD* APeriod) {
    const int p = RowOfPeriod(TBaseName::OrderNoOf(APeriod));
    if (p >= 1 && p <= P && LA(row, p) == 1) SetLA(row, p, 0);
  };
  for (TMeetingTD* meeting : MeetingTDList->Records()) {
    const int row = G + meeting->GetOrderNo();
    const int at = TBaseName::OrderNoOf(s.pre ? meeting->fColPeriod : meeting->fPeriod);
    // A placed meeting is closed at every other period, because it has just one place; an unplaced
    // one starts open everywhere.
    for (int p = 1; p <= P; ++p) SetLA(row, p, at >= 1 && at <= P ? 0 : 1);
    if (at >= 1 && at <= P) SetLA(row, at, 2);
    for (const TPeriodUnavailableTD* u : meeting->_ListPeriodsUnavailable) closeAt(row, u->fPeriod);
    for (TTeacherTD* t : meeting->_ListTeachers)
      if (t)
        for (const TPeriodUnavailableTD* u : t->_ListPeriodsUnavailable) closeAt(row, u->fPeriod);
  }
  // Needs a second loop, since clashes are read from the 2s of other meetings and those are
  // complete only after the first. A placed meeting closes its period for clashing rows; an
  // unplaced one loses each period where a clashing row is already allocated, and one such row is
  // enough.
  for (TMeetingTD* meeting : MeetingTDList->Records()) {
    const int row = G + meeting->GetOrderNo();
    const int at = TBaseName::OrderNoOf(s.pre ? meeting->fColPeriod : meeting->fPeriod);
    if (at >= 1 && at <= P) {
      for (int g = 1; g <= G + M; ++g)
        if (g != row && LA(g, at) == 1 && BrokenAllocations::RowsClash(g, row)) SetLA(g, at, 0);
    } else {
      for (int p = 1; p <= P; ++p) {
        if (LA(row, p) != 1) continue;
        for (int g = 1; g <= G + M; ++g)
          if (g != row && LA(g, p) == 2 && BrokenAllocations::RowsClash(g, row)) {
            SetLA(row, p, 0);
            break;
          }
      }
    }
  }
  for (TRollClassTD* rc : RollClassTDList->Records()) {
    const int r = rc->GetOrderNo(), blocks = FindBlcksForRCRmOrTchr(rClassA, r);
    if (blocks < 1) continue;
    // The codes are made for this roll class and indexed by block, so they must be read before the
    // next class is set up. If the setup answers false they are ignored and only the clash between
    // blocks counts.
    const bool coded = NinePointOneTD ? SetUpAllocationDisplay(rClassA, 1, blocks, r, s.pre, false)
                                      : SetUpAllocationDisplayOld(rClassA, 1, blocks, r, s.pre);
    for (int j = 1; j <= blocks; ++j) {
      const int g = FindGrpfromRCRmOrTchr(rClassA, r, j);
      for (int p = 1; p <= P; ++p) {
        if (LA(g, p) != 1) continue;
        if (coded && TableEntry(TheCells.AllocationCode, j, p) > 0) {
          SetLA(g, p, 0);
          continue;
        }
        // A roll class can be in one block at a time: if block 3's group is allocated at period 5,
        // block 1's group loses period 5. A group shared by several classes stays closed once one
        // of them has closed it.
        for (int k = 1; k <= blocks; ++k)
          if (k != j && LA(FindGrpfromRCRmOrTchr(rClassA, r, k), p) == 2) {
            SetLA(g, p, 0);
            break;
          }
      }
    }
  }
}

}  // namespace lookahead_parts

void LookaheadTestMessage(const QString& st, int ItemType, int ItemNo, int PrdNoAll, int GrpNo) {
  const TLookaheadRunState& s = LookaheadRun;
  if (s.unlisted) return;
  TLookaheadMove m;
  m.message = st;
  m.itemType = ItemType;
  m.itemNo = ItemNo;
  m.period = PrdNoAll;
  m.group = GrpNo;
  m.blocking = s.pre;
  // Taken before the item is handled, because the comparison below decides whether the display has
  // to change.
  const TTaskTD current = Project ? Project->fTaskTD : NilT;
  m.task = current;
  // Makes the item current, which the cursor step below relies on when it reads the current roll
  // class, and picks the display that belongs to the stage.
  const auto item = [&](TListNumber AKind, TTaskTD ABlocked, TTaskTD AOtherwise) {
    SetTheNumber(ItemNo, AKind);
    m.task = s.pre ? ABlocked : AOtherwise;
    if (Project) Project->fTaskTDTemp = m.task;
  };
  switch (ItemType) {
    case 1: item(lnTeacherTD, TPBlockedTeacherAllocations, TPTeacherAllocations); break;
    case 2: item(lnRoomTD, TPBlockedRoomAllocations, TPRoomAllocations); break;
    case 3: item(lnRollClassTD, TPBlockRollClassAllocations, TPRollClassAllocations); break;
    case 4: item(lnRURTD, TPBlockedRURAllocations, TPRURAllocations); break;
    case 8: item(lnMeetingTD, TPBlockedMeetingAllocations, TPMeetingAllocations); break;
    case 5:
      m.general = true;
      m.task = s.pre ? TPBlockedRoomsOnOff : TPRoomsOnOff;
      break;
    // Other types leave the task as it is, so no change of display is asked for.
    default: break;
  }
  if (PrdNoAll > 0) {
    SetTheNumber(PrdNoAll, lnPeriodTD);
    // The day follows the period, so the two current numbers cannot disagree.
    if (const TPeriodTD* period = PeriodTDObj(PrdNoAll)) SetTheNumber(TBaseName::OrderNoOf(period->GetDay()), lnDayTD);
  }
  if (!m.general) {
    m.changeTask = m.task != current;
    if (!m.changeTask) {
      m.itemInStep = ItemType != 0 && ItemNo != 0;
      if (current == TPRollClassAllocations || current == TPBlockRollClassAllocations) {
        m.moveCursor = true;
        m.cursorRow = WorkLine;
        m.cursorPeriod = PrdNoAll;
        if (TGroupTD* group = GrpNo > 0 ? GroupTDObj(GrpNo) : nullptr) {
          const int rc = GetTheNumber(lnRollClassTD);
          TClassGroupTD* shown = group->ClassGroup();
          // A group may belong to several roll classes with a different block in each, so the one
          // for the current class is preferred and the group's own class group is the fallback.
          // With the work line at 4 and block 3, the cursor goes to row 7.
          for (TClassGroupTD* cg : group->GetListClassGroups())
            if (TBaseName::OrderNoOf(cg->GetRollClass()) == rc) shown = cg;
          if (shown) m.cursorRow += shown->GetBlockNo();
        }
      }
    }
  }
  if (DisplayHooks.MoveToItem)
    DisplayHooks.MoveToItem(m);
  else
    ShowInfo(st);
}

bool LookAhead(bool pre, bool unlisted) {
  using namespace lookahead_parts;
  (void)kReleasedWithTheObjects;
  TLookaheadRunState& s = LookaheadRun;
  // A fresh state drops the texts, counts and verdict of the previous run; the two flags must be
  // set after it.
  s = TLookaheadRunState();
  s.pre = pre;
  s.unlisted = unlisted;
  // The scan works in the engines' blocking mode; an engine run after it must not find it on.
  const auto autoBlock = qScopeGuard([was = AutoBlock] { AutoBlock = was; });
  // With nothing to scan there is no reason to stop allocating, so the answer is true.
  if (!GroupTDList || !MeetingTDList || !RollClassTDList || NoPeriodsTD() < 1) return true;
  try {
    SetNoPrdsForRCRmOrTchrInArrays();
    GetScaledPeriods(pre && IfPeriodsIndexedForBlocks());
    theTest(5, nullptr, nullptr);
    AutoTrial = 0;
    SettingUpPossibleLA();
    LookingAhead();
    TheLookahead.lookAheadValue = 0;
    // 5 means the scan has already given a message, so the assessment is skipped and the outcome
    // is 1. Otherwise the value starts from 0 before the assessment runs.
    if (s.theTypeNo < 5) {
      finalAssessment();
    } else {
      TheLookahead.lookAheadValue = 1;
      if (TheLookahead.RefreshNeed && !unlisted && DisplayHooks.RefreshList) DisplayHooks.RefreshList();
    }
  } catch (const std::out_of_range&) {
    // The error is shown in a silent run too, and false here means the question could not be
    // answered. AutoBlock is restored on this path as well.
    ShowError("The lookahead could not be run: the timetable is larger than the analysis tables were set up "
              "for, or they were not set up");
    return false;
  }
  return s.Result;
}
