/*
 * Shows one meeting against the periods, or against the blocking columns in the blocked task, and
 * lets the user allocate it or mark times as unavailable. Row 1 of the grid carries the meeting's
 * own state, "U" for unavailable and "A" for allocated, and the edits read that text to decide
 * what a command does. Each edit changes the meeting and the cell together and marks the project
 * as changed. A click on a teacher's cell looks up the meeting among the teacher's blocks in the
 * analysis tables and reports the clash there.
 */
#include "timetable/screens/tp_meeting_allocations_unit.h"

#include <QScopeGuard>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TPMeetingAllocationsUnit {
namespace {

bool BlockedTask() { return Project && Project->fTaskTD == TPBlockedMeetingAllocations; }

// The period (or blocking column) of the cursor column.
TPeriodTD* CursorPeriod(TAdvStringGrid* asg) { return PeriodTDObj(asg->Col() - asg->FixedCols() + 1); }

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

}  // namespace

void FormatDisplay(bool Blocking) {
  if (GetHeader()) lblSelected1(ltMeetingTD);
  // The later steps work on the analysis tables, so a failed set-up ends the display here, with
  // just the header label renewed.
  if (!AnalysisTablesSetUp(Blocking, false)) return;
  AllocationsSetup(Blocking);
  GetScaledPeriods(Blocking);
  if (Blocking) SetThickLinesForBlocks();
  MainList();
}

// Toggles the cursor column between available and unavailable, with the "U" in row 1 as the
// switch. AllocateMeeting calls it too, and relies on that "U" still standing in the cell so that
// the mark is taken off.
void MakeUnAvailable() {
  TAdvStringGrid* asg = GetAsg();
  TMeetingTD* meeting = TheMeetingTDObj();
  if (!asg || !meeting || asg->Col() < asg->FixedCols()) return;
  TPeriodTD* period = CursorPeriod(asg);
  if (!period) return;
  const int col = asg->Col();
  if (asg->Cells(col, 1) == "U") {
    if (TPeriodUnavailableTD* record = PeriodUnavailableObjFromListAndPeriod(&meeting->_ListPeriodsUnavailable, period))
      meeting->_ListPeriodsUnavailable.Remove(record);
    asg->SetCells(col, 1, QString());
    // With the meeting's own mark gone, the cell stays red if a row below still holds U, X or B:
    // rows reading blank, X, blank give red, and all blank gives the window colour. The scan
    // starts at row 2 because row 1 was just emptied.
    bool busy = false;
    for (int row = 2; row < asg->RowCount(); ++row) {
      const QString code = asg->Cells(col, row).trimmed();
      busy = busy || code == "U" || code == "X" || code == "B";
    }
    asg->SetColors(col, 1, busy ? clRed : clWindow);
  } else {
    meeting->ListPeriodsUnavailableAdd(period, QString());
    asg->SetCells(col, 1, "U");
  }
  Changed();
}

// Allocates the meeting to the cursor column, moves it there after a question, or takes it off
// when it already stands there.
void AllocateMeeting() {
  TAdvStringGrid* asg = GetAsg();
  TMeetingTD* meeting = TheMeetingTDObj();
  if (!asg || !meeting || asg->Col() < asg->FixedCols()) return;
  const bool blocked = BlockedTask();
  const int col = asg->Col();
  if (asg->Cells(col, 1) == "U") {
    if (blocked) {
      // A blocking column is turned into its period for the message; a column outside the table is
      // used as it is.
      const int scaled = col >= 0 && col < int(ScalePeriod.size()) ? ScalePeriod[std::size_t(col)] : col;
      ShowInfo("The meeting is unavailable at this time. Unavailable times are edited in the Construct Timetable [5] "
               "Meeting Allocations display where you can remove the unavailability on " +
               TPeriodTD::DayAndPeriodNameListFormatOf(PeriodTDObj(scaled)) + ".");
      return;
    }
    if (!ShowQuestion("The meeting is unavailable at this time. Do you wish to make the period available for this "
                      "meeting?"))
      return;
    // Agreeing removes the unavailability and the allocation then goes on in the same command,
    // while declining has left everything untouched.
    MakeUnAvailable();
  }
  TPeriodTD* period = CursorPeriod(asg);
  if (!period) return;
  // The blocking column and the period are held apart in the meeting, so each task reads and sets
  // its own.
  TPeriodTD* held = blocked ? meeting->fColPeriod : meeting->GetPeriod();
  const auto set = [&](TPeriodTD* APeriod) {
    if (blocked) {
      meeting->SetColPeriod(APeriod);
    } else {
      meeting->SetPeriod(APeriod);
      // The manual mark is set for a real period only; taking the allocation off, or working on
      // blocking columns, doesn't touch it here.
      if (APeriod) meeting->fManualAllocation = true;
    }
  };
  if (held == period) {
    asg->SetCells(col, 1, QString());
    set(nullptr);
    Changed();
  } else if (held) {
    if (ShowQuestion(blocked ? "The meeting has been allocated at another Column. Do you wish to change the column "
                               "allocated to this column?"
                             : "The meeting has been allocated at another period. Do you wish to change the period "
                               "allocated to this period?")) {
      // Reverses the sum in CursorPeriod to find the old cell: with 2 fixed columns, order number
      // 4 stands in column 5.
      asg->SetCells(held->GetOrderNo() + asg->FixedCols() - 1, 1, QString());
      set(period);
      asg->SetCells(col, 1, "A");
      Changed();
    }
  } else {
    set(period);
    asg->SetCells(col, 1, "A");
    Changed();
  }
  // Runs after a declined move too, so the tables and the grid are rebuilt from what the meeting
  // now holds.
  AllocationsSetup(blocked);
  MainListColRow();
}

void MeetingsUnavailable() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Col() < 1 || asg->Row() < 1) return;
  {
    // The inner block ends the guard before the relisting below, which must run under the meeting
    // allocations task and not that of the second form.
    const auto back = qScopeGuard([] { Project->fTaskTD = TPMeetingAllocations; });
    NameListUnit::OpenSecondFormOnTask(TPMeetingsUnavailable);
  }
  MainListColRow();
}

void sgClick() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int row = asg->Row(), col = asg->Col();
  TTeacherTD* teacher = nullptr;
  if (TeacherList())
    teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(asg->Cells(0, row), GetNameFormat(lfTeacherTD)));
  // The clicked teacher becomes the current one before the checks that follow, so this happens
  // even when the side panel is switched off.
  if (teacher) SetTheNumber(teacher->GetOrderNo(), lnTeacherTD);
  if (row < asg->FixedRows() || col < 1 || !RegCore || !RegCore->fSuppListShow) return;
  const QString text = asg->Cells(col, row).trimmed();
  // The letter picks the kind of clash passed to the report: X gives 1, U gives 2 and B gives 3. A
  // cell with other text has nothing to report and hides the panel.
  const int code = text == "X" ? 1 : text == "U" ? 2 : text == "B" ? 3 : 0;
  if (code == 0) {
    SupplistVisibleFalse();
    return;
  }
  TMeetingTD* meeting = TheMeetingTDObj();
  if (!teacher || !meeting) return;
  const int t = teacher->GetOrderNo();
  // Meetings are numbered after the groups in the tables: with 40 groups, the meeting with order
  // number 3 is row 43.
  const int meetingRow = NoGroupsTD() + meeting->GetOrderNo();
  // The report wants the position of the meeting among the teacher's blocks, so they are searched
  // for its row. A teacher without this meeting gets no report.
  for (int b = 1, n = FindBlcksForRCRmOrTchr(teacherA, t); b <= n; ++b)
    if (FindGrpfromRCRmOrTchr(teacherA, t, b) == meetingRow) {
      slNotesClear();
      ReportClash(teacherA, PeriodTDObj(col), b, code, BlockedTask());  // shows the notes
      return;
    }
}

}  // namespace TPMeetingAllocationsUnit

void InstallMeetingAllocationsUnit() {
  using namespace TPMeetingAllocationsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPMeetingAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& ACall) { FormatDisplay(ACall.flag); });
  BindTaskRoutine<TUnitRoutineTD>("TPMeetingAllocationsUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  // Allocation is bound twice, as a routine of the grid and as a button; the display routine above
  // passes its flag on as the choice of blocking.
  BindTaskRoutine<TUnitRoutineTD>("TPMeetingAllocationsUnit.AllocateMeeting", [](const TUnitCallTD&) { AllocateMeeting(); });
  BindTaskRoutine<TButtonRoutine>("AllocateMeeting", [](int) { AllocateMeeting(); });
  BindTaskRoutine<TButtonRoutine>("TPMeetingAllocationsUnit.MakeUnAvailable", [](int) { MakeUnAvailable(); });
  BindTaskRoutine<TButtonRoutine>("MeetingsUnavailable", [](int) { MeetingsUnavailable(); });
}
