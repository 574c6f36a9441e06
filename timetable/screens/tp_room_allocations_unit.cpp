/*
 * Shows one room's allocations by period for either the processing or the blocking stage and
 * handles its buttons and clicks. FormatDisplay sets the stage in a shared flag that the other
 * routines read, so it has to run first. The list buttons open another task and, on return,
 * prepare the analysis again and refresh the grid.
 */
#include "timetable/screens/tp_room_allocations_unit.h"

#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/screens/allocation_units_common_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TPRoomAllocationsUnit {

bool Blocking = false;

namespace {

using namespace AllocationUnitsTD;

// The task to come back to from a list, so that the user returns to the same stage.
TTaskTD OwnTask() { return Blocking ? TPBlockedRoomAllocations : TPRoomAllocations; }

// If the analysis cannot be prepared, the grid is left as it stands.
void Refresh(bool ASelector) {
  if (ASelector && GetHeader()) ShowSelectItem(ltRoomTD, true);
  if (PrepareAllocationAnalysis(Blocking)) MainListColRow();
}

// Column 0 and row 0 do not count as a selection.
bool CellSelected() {
  const TAdvStringGrid* asg = GetAsg();
  return asg && asg->Col() > 0 && asg->Row() > 0;
}

}  // namespace

void FormatDisplay(bool blocked) {
  Blocking = blocked;
  if (!PrepareAllocationAnalysis(Blocking)) return;
  if (Blocking) SetThickLinesForBlocks();
  MainList();
}

void MakeUnAvailable() {
  TAdvStringGrid* asg = GetAsg();
  TRoomTD* room = TheRoomTDObj();
  if (Blocking || !asg || !room) return;
  TPeriodTD* period = PeriodOfColumn(asg, asg->Col());
  if (!period) return;
  // The U shown in row 1 decides the direction, not the model, so the grid must be up to date. The
  // refresh at the end redraws it, which lets the next press switch back.
  if (asg->Cells(asg->Col(), 1) != QLatin1String("U"))
    room->ListPeriodsUnavailableAdd(period, QString());
  else if (TPeriodUnavailableTD* record = room->PeriodUnavailableObjFromPeriod(period))
    room->_ListPeriodsUnavailable.Remove(record);
  if (Project) Project->SetDataHasChanged();
  Refresh(false);
}

void RoomsUnavailable() {
  if (!CellSelected()) return;
  // Returns to the processing display whatever the stage, unlike the other two lists.
  ShowTaskThenReturn(TPRoomsUnavailable, TPRoomAllocations, lnRoomTD);
  Refresh(false);
}

void UnscheduledRooms() {
  if (!CellSelected()) return;
  ShowTaskThenReturn(TPUnscheduledRooms, OwnTask(), lnRoomTD);
  Refresh(false);
}

void RoomsOnOffList() {
  if (!CellSelected()) return;
  ShowTaskThenReturn(Blocking ? TPBlockedRoomsOnOff : TPRoomsOnOff, OwnTask(), lnRoomTD);
  // This list also has the room selector rebuilt, not just the grid.
  Refresh(true);
}

void sgClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  const TRoomTD* room = TheRoomTDObj();
  if (!asg || !room) return;
  if (ARow < 2) {
    SupplistVisibleFalse();
    return;
  }
  // The current numbers are set from the clicked cell even when no details are shown; the block is
  // looked up after that.
  SetTheNumberTD();
  const int block = BlockOfClass(roomA, room->GetOrderNo(), TheClassTDObj);
  if (ACol < asg->FixedCols() || !RegCore || !RegCore->fSuppListShow) return;
  ShowCellDetails(roomA, room->GetOrderNo(), block, ACol, ARow, Blocking);
}

}  // namespace TPRoomAllocationsUnit

// Callers find these routines by name, so the strings must match exactly. The button number passed
// in is ignored.
void InstallRoomAllocationsUnit() {
  using namespace TPRoomAllocationsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPRoomAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& ACall) { FormatDisplay(ACall.flag); });
  BindTaskRoutine<TUnitRoutineTD>("TPRoomAllocationsUnit.sgClick",
                                  [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  BindTaskRoutine<TButtonRoutine>("TPRoomAllocationsUnit.MakeUnAvailable", [](int) { MakeUnAvailable(); });
  BindTaskRoutine<TButtonRoutine>("RoomsUnavailable", [](int) { RoomsUnavailable(); });
  BindTaskRoutine<TButtonRoutine>("UnscheduledRooms", [](int) { UnscheduledRooms(); });
  BindTaskRoutine<TButtonRoutine>("RoomsOnOffList", [](int) { RoomsOnOffList(); });
}
