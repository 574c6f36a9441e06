/*
 * Shows the current teacher's allocations for the processing or the blocking stage and acts on the
 * selected cell. Actions that may change the data end in Refresh, which prepares the analysis
 * again before the list is redrawn, so that the grid follows the change. Blocking holds the stage
 * from FormatDisplay onwards and decides which related task opens and whether unavailability can
 * be switched here. A click first sets the current meeting or class and then shows the details of
 * the cell.
 */
#include "timetable/screens/tp_teacher_allocations_unit.h"

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/allocation_units_common_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TPTeacherAllocationsUnit {

bool Blocking = false;
int FirstRow = 1;

namespace {

using namespace AllocationUnitsTD;

TTaskTD OwnTask() { return Blocking ? TPBlockedTeacherAllocations : TPTeacherAllocations; }

// The list is redrawn only if the analysis could be prepared; the supplementary list, when asked
// for, is refreshed in either case.
void Refresh(bool ASelector, bool ASuppList) {
  if (ASelector && GetHeader()) ShowSelectItem(ltTeacherTD, true);
  if (PrepareAllocationAnalysis(Blocking)) MainListColRow();
  if (ASuppList) SuppList();
}

// The related list opens on a selected cell right of column 0 and below row 0.
bool CellSelected() {
  const TAdvStringGrid* asg = GetAsg();
  return asg && asg->Col() > 0 && asg->Row() > 0;
}

// If two meetings show the same text, the first in the list is returned. No match gives null, and
// sgClick then leaves the current meeting number as it was.
TMeetingTD* MeetingNamed(const QString& AText) {
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records())
      if (AllocationGridsTD::NameColumn(meeting) == AText) return meeting;
  return nullptr;
}

}  // namespace

void FormatDisplay(bool blocked) {
  Blocking = blocked;
  // Blocking keeps the new stage even if this fails, while FirstRow and the list stay as they
  // were.
  if (!PrepareAllocationAnalysis(Blocking)) return;
  FirstRow = 1;
  if (Blocking) SetThickLinesForBlocks();
  MainList();
}

void MakeUnAvailable(bool NotAtSchool) {
  TAdvStringGrid* asg = GetAsg();
  TTeacherTD* teacher = TheTeacherTDObj();
  if (Blocking || !asg || !teacher) return;
  TPeriodTD* period = PeriodOfColumn(asg, asg->Col());
  if (!period) return;
  const QString code = asg->Cells(asg->Col(), 1);
  // The code in row 1 decides, whatever NotAtSchool says: asking for not at school on a U period
  // clears the record and does not turn it into N. A second call then adds the new kind.
  if (code != QLatin1String("U") && code != QLatin1String("N")) {
    teacher->ListPeriodsUnavailableAdd(period, QString(), NotAtSchool);
  } else if (TPeriodUnavailableTD* record = teacher->PeriodUnavailableObjFromPeriod(period)) {
    teacher->GetListPeriodsUnavailable()->Remove(record);
  }
  if (Project) Project->SetDataHasChanged();
  Refresh(false, false);
}

void TeachersUnavailable() {
  if (!CellSelected()) return;
  ShowTaskThenReturn(TPTeachersUnavailable, TPTeacherAllocations, lnTeacherTD);
  // The other task may have changed the teacher or the periods, so the selector, the analysis and
  // the supplementary list are all brought up to date.
  Refresh(true, true);
}

void UnscheduledTeachers() {
  if (!CellSelected()) return;
  ShowTaskThenReturn(Blocking ? TPUnscheduledTeachersPre : TPUnscheduledTeachers, OwnTask(), lnTeacherTD);
  lblSelectedItemCaption(ltTeacherTD);
  Refresh(true, false);
}

void TeachersOnOffList() {
  if (!CellSelected()) return;
  ShowTaskThenReturn(Blocking ? TPBlockedTeachersOnOff : TPTeachersOnOff, OwnTask(), lnTeacherTD);
  lblSelectedItemCaption(ltTeacherTD);
  Refresh(true, false);
}

void sgClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  const TTeacherTD* teacher = TheTeacherTDObj();
  if (!asg || !teacher) return;
  // Rows 0 and 1 hold no class or meeting; row 1 carries the availability codes that
  // MakeUnAvailable reads.
  if (ARow < 2) {
    SupplistVisibleFalse();
    return;
  }
  int block = 0;
  if (asg->Cells(0, ARow) == QLatin1String("Meeting")) {
    if (const TMeetingTD* meeting = MeetingNamed(asg->Cells(1, ARow))) SetTheNumber(meeting->GetOrderNo(), lnMeetingTD);
    // A meeting's block follows from its place in the grid: with FirstRow at 1, row 3 is block 2.
    block = ARow - FirstRow;
  } else {
    // Comes before BlockOfClass so that TheClassTDObj stands for the clicked class when the block
    // is looked up.
    SetTheNumberTD();
    block = BlockOfClass(teacherA, teacher->GetOrderNo(), TheClassTDObj);
  }
  // Tested only now, so that the current meeting or class follows the click even on a fixed column
  // or with the details switched off.
  if (ACol < asg->FixedCols() || !RegCore || !RegCore->fSuppListShow) return;
  ShowCellDetails(teacherA, teacher->GetOrderNo(), block, ACol, ARow, Blocking);
}

}  // namespace TPTeacherAllocationsUnit

void InstallTeacherAllocationsUnit() {
  using namespace TPTeacherAllocationsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPTeacherAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& ACall) { FormatDisplay(ACall.flag); });
  BindTaskRoutine<TUnitRoutineTD>("TPTeacherAllocationsUnit.sgClick",
                                  [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  BindTaskRoutine<void(bool)>("TPTeacherAllocationsUnit.MakeUnAvailable", [](bool ANot) { MakeUnAvailable(ANot); });
  // A button hands over no availability kind, so each kind has its own name with the argument
  // fixed in the binding.
  BindTaskRoutine<TButtonRoutine>("TPTeacherAllocationsUnit.MakeUnAvailable(true)", [](int) { MakeUnAvailable(true); });
  BindTaskRoutine<TButtonRoutine>("TPTeacherAllocationsUnit.MakeUnAvailable(false)",
                                  [](int) { MakeUnAvailable(false); });
  BindTaskRoutine<TButtonRoutine>("TeachersUnavailable", [](int) { TeachersUnavailable(); });
  BindTaskRoutine<TButtonRoutine>("UnscheduledTeachers", [](int) { UnscheduledTeachers(); });
  BindTaskRoutine<TButtonRoutine>("TeachersOnOffList", [](int) { TeachersOnOffList(); });
}
