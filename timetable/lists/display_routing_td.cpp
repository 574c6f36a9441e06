/*
 * Turns the timetable module's display events into calls of the routine that belongs to the
 * current task. InstallTimetableDisplay hooks the event functions in; an event then looks up the
 * task in kUnitRoutes, tests the conditions of the route, builds a slot name such as
 * "TIDayNamesUnit.FormatDisplay" and calls the routine through that name. Some tasks are handled
 * by rules in the event functions instead, and a list whose unit has no bound routine falls back
 * to MainList. The events share no state of their own beyond RequirementSheetsTD: they read the
 * task from Project and work on the current grid.
 */
#include "timetable/lists/display_routing_td.h"

#include <QSet>

#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "timetable/lists/display_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/student_data_check_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

// Holds the two functions the double-click rules need, theFileNo and FindReqHeadingNumber; until
// both are set, a double-click on the requirements does nothing.
TRequirementSheetsTD RequirementSheetsTD;

namespace {

// One unit routine a display event calls, with the conditions under which it is called.
struct TRoute {
  // A null routine means the row has no route for that event. In the number fields below, -1
  // switches a condition off, so 0 is a real column, row or tab.
  const char* routine = nullptr;
  bool blocked = false;      // passes the task's "blocked" flag
  int shift = 0;             // the column and row are passed less this
  int colAbove = -1;         // only when the column is above this
  int rowAbove = -1;         // only when the row is above this
  int col = -1, row = -1;    // only on this cell
  int tab = -1;              // only on this tab of the second form
  bool currentCol = false;   // colAbove is tested on the grid's current column
  bool outsideUnit = false;  // the routine belongs to no unit
};

// The units of a range of tasks. A task may have several rows; for each event the first row whose
// route for it is set and whose conditions hold is used. A route without a unit names its routine.
struct TUnitRouteTD {
  // Both ends belong to the range, which relies on the order of TTaskTD: a task inserted between
  // TRMasterTimetables and TRRURTimetables would be sent to TRMasterTimetablesUnit as well.
  TTaskTD first, last;
  const char* unit;
  // The rows of kUnitRoutes fill these by position, so changing the order here would move routines
  // to other events without a compile error.
  TRoute format, buttons, legends, click, dblClick;
};

// N has no routine, so the searches pass over it. F and FBlocked name the same routine and differ
// only in whether the call can carry the blocked flag.
constexpr TRoute N{};
constexpr TRoute F{"FormatDisplay"};
constexpr TRoute FBlocked{"FormatDisplay", true};
constexpr TRoute B{"ButtonsEnabled"};
constexpr TRoute Lg{"SetColourLegends"};
constexpr TRoute C{"sgClick"};
constexpr TRoute D{"sgDblClick"};
// Without a limit the route accepts any column. The limit itself is excluded:
// Named("EditFaculties", 2) answers a double-click from column 3 onwards.
constexpr TRoute Named(const char* ARoutine, int AColAbove = -1) {
  TRoute route{ARoutine};
  route.colAbove = AColAbove;
  return route;
}
// Lets one event of a task lead to different routines. For TIAutoStaff a double-click calls
// EditTeacherinClass on tab 0 and, through a second row of the table, EditTeacherInYardDuty on tab
// 1.
constexpr TRoute OnTab(const char* ARoutine, int ATab) {
  TRoute route{ARoutine};
  route.tab = ATab;
  return route;
}

// clang-format off
constexpr TUnitRouteTD kUnitRoutes[] = {
  {TIViewFileData, TIViewTimetableData, "TIViewFileDataUnit", F, N, N, N, N},
  {TIParametersGeneral, TIParametersGeneral, "TIParametersGeneralUnit", F, N, N, N, N},
  {TIDayNames, TIDayNames, "TIDayNamesUnit", F, B, Lg, N, N},
  {TIPeriodDetails, TIPeriodDetails, "TIPeriodDetailsUnit", F, B, Lg, C, N},
  {TIAllocationPeriodConstraints, TIAllocationPeriodConstraints, "TIAllocationConstraintsUnit", F, N, N, N,
   Named("SelectTeachers")},
  {TIAllocationSpreadConstraints, TIAllocationSpreadConstraints, "TIAllocationConstraintsUnit", F, N, N, N, N},
  {TIYearLevelCodes, TIYearLevelCodes, "TIYearLevelCodesUnit", F, B, Lg, N, N},
  {TIRollClassNames, TIRollClassNames, "TIRollClassNamesUnit", F, B, Lg, N, N},
  {TIFacultyNames, TIFacultyNames, "TIFacultyNamesUnit", F, B, Lg, C, N},
  {TIFacultyList, TIFacultyList, "TIFacultyListUnit", F, N, N, N, N},
  {TIFacultyGroups, TIFacultyGroups, "TIFacultyGroupNamesUnit", F, B, Lg, N, Named("EditFaculties", 2)},
  {TIFacultyGroupList, TIFacultyGroupList, "TIFacultyGroupListUnit", F, N, N, C, N},
  {TITeacherNames, TITeacherNames, "TITeacherNamesUnit", F, B, Lg, N, N},
  {TITeachersCompareFiles, TITeachersCompareFiles, "TITeachersCompareFilesUnit", N, B, N, C, D},
  {TIMeetings, TIMeetings, "TIMeetingsUnit", F, B, Lg, N, Named("EditTeachers", 3)},
  {TIUnscheduledDuties, TIUnscheduledDuties, "TIUnscheduledDutiesUnit", F, B, Lg, N, N},
  {TITeacherFaculties, TITeacherFaculties, "TITeacherFacultiesUnit", F, B, Named("SetColourlegend"), N,
   Named("EditLoadLimitMax")},
  {TITeacherFacultyGroups, TITeacherFacultyGroups, "TITeacherFacultyGroupsUnit", F, N, N, N, N},
  {TIRoomNames, TIRoomNames, "TIRoomNamesUnit", F, B, Lg, N, N},
  {TIRoomList, TIRoomList, "TIRoomListUnit", F, N, N, N, N},
  {TIStudentFiles, TIStudentFiles, "TIStudentFilesUnit", F, B, N, N, N},
  {TIStudentList, TIStudentList, "TIStudentFilesUnit", F, N, Lg, N, N},
  {TIStudentDataCheck, TIStudentDataCheck, "TIStudentFilesUnit", F, N, N, N, N},
  {TIClassInformation, TIClassInformation, "TIClassInformationUnit", F, B, Lg, C, N},
  {TIAutoStaff, TIAutoStaff, "AutoStaffUnit", N, N, OnTab("TIClassInformationUnit.SetColoursAutoStaffing", 0), C,
   OnTab("EditTeacherinClass", 0)},
  {TIAutoStaff, TIAutoStaff, "AutoStaffUnit", N, N, N, N, OnTab("EditTeacherInYardDuty", 1)},
  {TIClassDetails, TIClassDetails, "TIClassDetailsUnit", F, N, N, C, N},
  {TIClassNames, TIClassNames, "TIClassNamesUnit", F, B, Lg, C, N},
  {TIMRCGs, TIMRCGs, "TIMRCGsUnit", F, B, N, N, Named("EditGroup", 2)},
  {TIBands, TIBands, "TIBandsUnit", F, B, N, N, N},
  {TIRURs, TIRURs, "TIRURsUnit", F, B, Lg, N, Named("EditRUR", 2)},
  {TISameTeacher, TISameTeacher, "TISameTeacherUnit", F, B, N, N,
   [] { TRoute route = Named("EditSameTeacher", 2); route.currentCol = true; return route; }()},
  {TIAdjacentAllocations, TIAdjacentAllocations, "TIAdjacentAllocationsUnit", F, B, Lg, N,
   Named("EditAdjacentAllocation", 11)},
  {TIFacultyTags, TIFacultyTags, "TIFacultyTagsUnit", F, N, N, N, N},
  {TITeachersInFaculties, TITeachersInFaculties, "TITeachersInFacultiesUnit", F, N, N, N,
   Named("SelectTeachersByFaculty")},
  {TIClassesInFaculty, TIClassesInFaculty, "TIClassesInFacultyUnit", F, B, N, N, Named("SelectClasses")},
  {TITeacherFacultyLoads, TITeacherFacultyLoads, "TITeacherFacultyLoadsUnit", F, N, N, N, N},
  {TITeacherLoadsOutsideFaculty, TITeacherLoadsOutsideFaculty, "TITeacherLoadsOutsideFacultyUnit", F, N, N, N, N},
  {TIClassesWithoutTeachers, TIClassesWithoutTeachers, "TIClassesWithoutTeachersUnit", F, N, N, N, N},
  {TIClassesMoreOneTeacher, TIClassesMoreOneTeacher, "TIClassesMoreOneTeacherUnit", F, N, N, N, N},
  {TICompositeClasses, TICompositeClasses, "TICompositeClassesUnit", F, N, N, N, N},
  {TIRoomsByFaculty, TIRoomsByFaculty, "TIRoomsByFacultyUnit", F, N, N, N, N},
  {TIClassesToStudents, TIClassesToStudents, "TIClassesToStudentsUnit", F, B, N, N, N},
  {TIStudentsToClasses, TIStudentsToClasses, "TIStudentsToClassesUnit", F, B, Lg, N, Named("PasteIt")},
  {TIStudentsToBands, TIStudentsToBands, "TIStudentsToBandsUnit", F, B, N, N, Named("PasteIt")},
  {TIStudentsInCommon, TIStudentsInCommon, "TIStudentsInCommonUnit", F, N, N, N, N},
  {TIStudentClassesSummary, TIStudentClassesSummary, "TIStudentClassesSummaryUnit", F, N, N, N, N},
  {TIYardDutyAreaNames, TIYardDutyAreaNames, "TIYardDutyAreaNamesUnit", F, B, Lg, N, N},
  {TIYardDutySessionsAndLoads, TIYardDutySessionsAndLoads, "TIYardDutySessionsAndLoadsUnit", F, B, N, C, N},
  {TIYardDutySessionNames, TIYardDutySessionNames, "TIYardDutySessionNamesUnit", F, B, Lg, N, N},
  {TIRequirements, TIRequirements, "TIRequirementsUnit", F, B, N, N, N},
  {TPTighteningsByRooms, TPTighteningsByRooms, "TPTighteningsByRoomsUnit", F, N, N, N, N},
  {TPClashMatrix, TPClashMatrix, "TPClashMatrixUnit", F, N, N, N,
   [] { TRoute route{"StarComb"}; route.col = 3; route.row = 3; route.outsideUnit = true; return route; }()},
  {TPMatchingMatrix, TPMatchingMatrix, "TPMatchingMatrixUnit", F, N, N, C, Named("AsgDblClickDisplayTD")},
  {TPMatch3rdRC, TPMatch3rdRC, nullptr, N, N, N,
   [] {
     TRoute route{"ThirdRollClassClashInfo"};
     // A click on column 5, row 4 is passed on as 3 and 2. The two limits below go with the shift:
     // the first cell accepted is column 3, row 3, so the routine receives 1 or more for both.
     route.shift = 2;
     route.colAbove = 2;
     route.rowAbove = 2;
     return route;
   }(),
   N},
  {TPBlockRollClassAllocations, TPBlockRollClassAllocations, "TPBlockRollClassAllocationsUnit", F, B, N, C, D},
  {TPBlockedRoomsOnOff, TPBlockedRoomsOnOff, "TPEditTimetableOnOffUnit", N, N, N, Named("ONOFFSuppList"), N},
  {TPBlockedTeachersOnOff, TPBlockedTeachersOnOff, "TPEditTimetableOnOffUnit", N, N, N, Named("ONOFFSuppList"), N},
  {TPTeachersOnOff, TPTeachersOnOff, "TPEditTimetableOnOffUnit", N, N, N, Named("ONOFFSuppList"), N},
  {TPRoomsOnOff, TPRoomsOnOff, "TPEditTimetableOnOffUnit", N, N, N, Named("ONOFFSuppList"), N},
  {TPEditTeacherOnOff, TPEditTeacherOnOff, "TPEditTimetableOnOffUnit", N, B, N, Named("ONOFFSuppList"),
   Named("AssignTeacher")},
  {TPEditRoomOnOff, TPEditRoomOnOff, "TPEditTimetableOnOffUnit", N, B, N, Named("ONOFFSuppList"), Named("AssignRoom")},
  {TPBlockedTeacherAllocations, TPBlockedTeacherAllocations, "TPTeacherAllocationsUnit", FBlocked, N, N, C, N},
  {TPTeacherAllocations, TPTeacherAllocations, "TPTeacherAllocationsUnit", FBlocked, N, N, C, Named("MakeUnAvailable")},
  {TPBlockedRoomAllocations, TPBlockedRoomAllocations, "TPRoomAllocationsUnit", FBlocked, N, N, C, N},
  {TPRoomAllocations, TPRoomAllocations, "TPRoomAllocationsUnit", FBlocked, N, N, C, Named("MakeUnAvailable")},
  {TPBlockedMeetingAllocations, TPBlockedMeetingAllocations, "TPMeetingAllocationsUnit", FBlocked, N, N, C,
   Named("AllocateMeeting")},
  {TPMeetingAllocations, TPMeetingAllocations, "TPMeetingAllocationsUnit", FBlocked, N, N, C, Named("AllocateMeeting")},
  {TPBlockedRURAllocations, TPBlockedRURAllocations, "TPRURAllocationsUnit", FBlocked, N, N, C, N},
  {TPRURAllocations, TPRURAllocations, "TPRURAllocationsUnit", FBlocked, B, N, C, Named("AllocateRoomOnOff")},
  {TPBlockedRURNumbers, TPBlockedRURNumbers, "TPRURNumbersUnit", FBlocked, N, N, N, N},
  {TPRURNumbers, TPRURNumbers, "TPRURNumbersUnit", FBlocked, N, N, N, N},
  {TPCheckBlockedAllocations, TPCheckBlockedAllocations, "TPCheckAllocationsUnit", FBlocked, N, N, N, N},
  {TPCheckAllocations, TPCheckAllocations, "TPCheckAllocationsUnit", FBlocked, N, N, N, N},
  {TPRollClassAllocations, TPRollClassAllocations, "TPRollClassAllocationsUnit", F, B, N, C, D},
  {TPGroupsUnavailable, TPGroupsUnavailable, "TPGroupsUnavailableUnit", F, B, N, N, N},
  {TPTeachersUnavailable, TPTeachersUnavailable, "TPTeachersUnavailableUnit", N, B, N, N, N},
  {TPRoomsUnavailable, TPRoomsUnavailable, "TPRoomsUnavailableUnit", N, B, N, N, N},
  {TPMeetingsUnavailable, TPMeetingsUnavailable, "TPMeetingUnavailableUnit", N, B, N, N, N},
  {TPAutoStaff, TPAutoStaff, "AutoStaffUnit", N, N, N, C, OnTab("EditTeacherinClass", 0)},
  {TPAutoStaff, TPAutoStaffYD, "AutoStaffUnit", N, N, N, N, OnTab("EditTeacherInYardDuty", 1)},
  {TPAutoStaffYD, TPAutoStaffYD, "AutoStaffUnit", N, N, N, N, OnTab("EditTeacherinClass", 0)},
  {TPEditTimetable, TPEditTimetable, "TPEditTimetableUnit", F, B, N, C, Named("EditCell")},
  {TPAllocateYardDuties, TPAllocateYardDuties, "TPYardDutyAllocationsUnit", F, B, N, C, D},
  {TPYardDutyAreasTeachersUnavailable, TPYardDutyAreasTeachersUnavailable, "TPYardDutyAreasTeachersUnavailableUnit",
   N, B, N, N, Named("Unavailable")},
  {TPCheckTimetable, TPCheckTimetable, "TPCheckTimetableUnit", F, N, N, N, N},
  {TRMasterTimetables, TRRURTimetables, "TRMasterTimetablesUnit", F, N, N, N, N},
  {TRIndividualRollClassTimetables, TRIndividualRollClassTimetables, "TRRollClassTimetablesUnit", F, N, N, N, N},
  {TRTeacherTimetables, TRMeetingsTimetable, "TRTeacherTimetablesUnit", F, N, N, N, N},
  {TRRoomTimetables, TRRoomOnOffList, "TRRoomTimetablesUnit", F, N, N, N, N},
  {TRClassTimetables, TRClassesMoreOneRoom, "TRClassTimetablesUnit", F, N, N, N, N},
  {TRStudentTimetables, TRStudentClassesAllocations, "TRStudentTimetablesUnit", F, N, N, N, N},
  {TRTeacherClassLists, TRAllClassLists, "TRClassListsUnit", F, N, N, N, N},
  {TRYardDutyTimetable, TRYardDutyTimetable, "TRYardDutyTimetableUnit", F, N, Lg, N, N},
  {TRFileStatistics, TRTotalLoadStatistics, "TRTimetableStatisticsUnit", F, N, N, N, N},
  {TRTeacherStatistics, TRRollClassStatistics, "TRTimetableStatisticsUnit", F, N, Lg, C, N},
  {TRPublishHistory, TRPublishHistory, "TRPublishHistoryUnit", F, B, N, N, N},
};
// clang-format on

// The requirement routines the double-click rules call, and the display settings dialog.
const char* const kRequirementSlots[] = {
    "TIRequirementsUnit.ChangeFromConstraintReport", "TIRequirementsUnit.EditTheConstraintReportResult",
    "TIRequirementsUnit.checkDisplayBeforeLeaving", "TIRequirementsUnit.ChangeToConstraintReport",
    "TIRequirementsUnit.getDetails"};
constexpr const char* kDisplaySettingsSlot = "TDisplaySettingsTDF.ShowModal";

using TRouteOf = TRoute TUnitRouteTD::*;

// A routine is normally prefixed with its unit. It stands alone when the row has no unit or the
// route is marked outsideUnit, as "StarComb" is, and a name that already contains a dot keeps its
// own unit: "TIClassInformationUnit.SetColoursAutoStaffing" is not placed under AutoStaffUnit.
QString SlotName(const TUnitRouteTD& AUnit, const TRoute& ARoute) {
  const QString routine = QString::fromLatin1(ARoute.routine);
  if (!AUnit.unit || ARoute.outsideUnit || routine.contains('.')) return routine;
  return QString::fromLatin1(AUnit.unit) + '.' + routine;
}

// With no project the task is NilT, so the lookups need no null check of their own.
TTaskTD CurrentTask() { return Project ? Project->GetTaskTD() : NilT; }

// The conditions add up, and one that fails rules the route out. The col and row fields work as a
// pair, so a route that sets col must set row too.
bool Holds(const TRoute& ARoute, int ACol, int ARow) {
  if (ARoute.tab >= 0 && SecondFormTabIndex() != ARoute.tab) return false;
  if (ARoute.col >= 0 && (ACol != ARoute.col || ARow != ARoute.row)) return false;
  int col = ACol;
  // Only the column limit looks at the grid's current column; the other tests keep the cell the
  // event passed. Without a grid the column becomes -1, which fails any limit.
  if (ARoute.currentCol) {
    TAdvStringGrid* asg = GetAsg();
    col = asg ? asg->Col() : -1;
  }
  if (ARoute.colAbove >= 0 && col <= ARoute.colAbove) return false;
  return ARoute.rowAbove < 0 || ARow > ARoute.rowAbove;
}

// The route of the current task for an event; null when the task has none.
const TUnitRouteTD* FindRoute(TRouteOf AEvent, int ACol = 0, int ARow = 0) {
  // The cell defaults to 0, 0, which suits the format, button and legend events because none of
  // their routes tests a column or row.
  const TTaskTD task = CurrentTask();
  for (const TUnitRouteTD& unit : kUnitRoutes)
    if (task >= unit.first && task <= unit.last && (unit.*AEvent).routine && Holds(unit.*AEvent, ACol, ARow))
      return &unit;
  return nullptr;
}

// Leaves the conditions out, unlike FindRoute. A click needs the difference: on column 1 of
// TPMatch3rdRC the task has a route that does not hold, so nothing happens, whereas a task with no
// click route at all gets SuppList.
bool TaskHasRoute(TRouteOf AEvent) {
  const TTaskTD task = CurrentTask();
  for (const TUnitRouteTD& unit : kUnitRoutes)
    if (task >= unit.first && task <= unit.last && (unit.*AEvent).routine) return true;
  return false;
}

// Calls the routine of the current task for the event; false when the task has no route for it.
bool Route(TRouteOf AEvent, int ACol = 0, int ARow = 0) {
  const TUnitRouteTD* unit = FindRoute(AEvent, ACol, ARow);
  if (!unit) return false;
  const TRoute& route = unit->*AEvent;
  TUnitCallTD call;
  call.col = ACol - route.shift;
  call.row = ARow - route.shift;
  // TPTeacherAllocations and TPBlockedTeacherAllocations share one FormatDisplay, which can tell
  // them apart by this flag. For routes not marked blocked it is false, whatever the task.
  call.flag = route.blocked && IsBlockedTaskTD(CurrentTask());
  call.asg = GetAsg();
  CallTaskUnitTD(SlotName(*unit, route), call);
  // True means that a route was found; the result of the call itself is not passed on.
  return true;
}

// Display routines that the edit rules or a button also call, declared with what those pass; the
// display hands them that much of its call.
enum class TTakes { Call, Nothing, Flag, Tag };
// The name must equal what SlotName builds, letter case included. A routine that does not match an
// entry is declared and called with the whole TUnitCallTD.
struct TSharedRoutine {
  const char* name;
  TTakes takes;
};
constexpr TSharedRoutine kSharedRoutines[] = {
    {"TIAllocationConstraintsUnit.SelectTeachers", TTakes::Tag},
    {"TIMRCGsUnit.EditGroup", TTakes::Tag},
    {"TPEditTimetableOnOffUnit.AssignTeacher", TTakes::Tag},
    {"TPEditTimetableOnOffUnit.AssignRoom", TTakes::Tag},
    {"TPEditTimetableUnit.EditCell", TTakes::Tag},
    {"TPRoomAllocationsUnit.MakeUnAvailable", TTakes::Tag},
    {"TIStudentsToClassesUnit.PasteIt", TTakes::Nothing},
    {"TIStudentsToBandsUnit.PasteIt", TTakes::Nothing},
    {"TIRequirementsUnit.checkDisplayBeforeLeaving", TTakes::Nothing},
    {"TPTeacherAllocationsUnit.MakeUnAvailable", TTakes::Flag},
};

TTakes Takes(const QString& ASlot) {
  for (const TSharedRoutine& shared : kSharedRoutines)
    if (ASlot == QLatin1String(shared.name)) return shared.takes;
  return TTakes::Call;
}

// Serves the requirement routines that go by the row; the column and the flag keep the defaults of
// TUnitCallTD.
void CallRow(const char* ASlot, int ARow) {
  TUnitCallTD call;
  call.row = ARow;
  call.asg = GetAsg();
  CallTaskUnitTD(QString::fromLatin1(ASlot), call);
}

// The double-click rules of the requirement sheets.
void RequirementsDblClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !RequirementSheetsTD.theFileNo || !RequirementSheetsTD.FindReqHeadingNumber) return;
  const int sheet = RequirementSheetsTD.theFileNo();
  // Sheets are told apart by number, and the number is looked up from the heading text at each
  // double-click, so these texts must match the headings of the sheets.
  const bool constraintReport = sheet == RequirementSheetsTD.FindReqHeadingNumber("Constraint Report");
  const int lastCol = asg->ColCount() - 1;
  // The rules for the last columns go by the grid's current cell. The cell passed in with the
  // event is used only for getDetails.
  const int row = asg->Row();
  const int col = asg->Col();
  const QString lastCell = asg->Cells(lastCol, row).trimmed();
  if (constraintReport) {
    // The last column decides what a row of the constraint report allows. With 10 columns lastCol
    // is 9: a double-click on column 9 acts only if that cell has text, and one on column 6 only
    // if column 9 is empty and the text in column 3 does not start with "[".
    if (col == lastCol && !lastCell.isEmpty()) return CallRow("TIRequirementsUnit.ChangeFromConstraintReport", row);
    if (col == lastCol - 3 && lastCell.isEmpty() && !asg->Cells(3, row).trimmed().startsWith('['))
      return CallRow("TIRequirementsUnit.EditTheConstraintReportResult", row);
  } else if (col == lastCol) {
    // On the other sheets an empty last cell only brings up SuppList, and a filled one leads to
    // the constraint report.
    if (lastCell.isEmpty()) return SuppList();
    // The check has to run before the change to the constraint report. The row was read earlier,
    // so the second call gets the row that was double-clicked even if the check moves the
    // selection.
    CallTaskUnitTD("TIRequirementsUnit.checkDisplayBeforeLeaving");
    return CallRow("TIRequirementsUnit.ChangeToConstraintReport", row);
  }
  // The last column has already returned by now, so on the "Students" sheet the details open from
  // the remaining columns.
  if (sheet == RequirementSheetsTD.FindReqHeadingNumber("Students")) {
    TUnitCallTD call;
    call.col = ACol;
    call.row = ARow;
    call.asg = asg;
    CallTaskUnitTD("TIRequirementsUnit.getDetails", call);
  }
}

// The day named in column 1 of the grid's current row becomes the current day.
void CheckTimetableClick() {
  TAdvStringGrid* asg = GetAsg();
  TDayTDList* days = DayList();
  if (!asg || !days) return;
  // The day is found by its displayed text, so the name format used here must be the one the list
  // was written with. Text that matches no day leaves the current day as it was.
  const TBaseName* day = days->ObjectFromNameFormat(asg->Cells(1, asg->Row()), GetNameFormat(lfDayTD));
  if (day) SetTheNumber(day->GetOrderNo(), lnDayTD);
}

// The period flag each check-box view of the period details sets, and how far the period number
// lies beyond the column.
struct TPeriodFlagView {
  // Added to the column to get the period number: column 1 stands for period 2 in the site move
  // and doubles views, period 3 in the triples view and period 4 in the quadruples view.
  int offset;
  void (TPeriodTD::*set)(bool);
};
const TPeriodFlagView* PeriodFlagView(int AView) {
  static const TPeriodFlagView kViews[] = {{1, &TPeriodTD::SetSiteMove},
                                           {1, &TPeriodTD::SetDoubles},
                                           {2, &TPeriodTD::SetTriples},
                                           {3, &TPeriodTD::SetQuadruples}};
  // Views 3 to 6 map to entries 0 to 3, so view 5 gives SetTriples. Other views have no flag to
  // set and yield null, which the caller must check.
  return AView >= 3 && AView <= 6 ? &kViews[AView - 3] : nullptr;
}

}  // namespace

// The arguments are cut down to what the routine is declared with. A double-click in
// TPTeacherAllocations, for instance, reaches MakeUnAvailable with just the flag, which is false
// because that route is not marked blocked.
bool CallTaskUnitTD(const QString& ASlot, const TUnitCallTD& ACall) {
  switch (Takes(ASlot)) {
    case TTakes::Nothing: return CallTaskRoutine<void()>(ASlot);
    case TTakes::Flag: return CallTaskRoutine<void(bool)>(ASlot, ACall.flag);
    case TTakes::Tag: return CallTaskRoutine<TButtonRoutine>(ASlot, -1);  // not from a button
    case TTakes::Call: break;
  }
  return CallTaskRoutine<TUnitRoutineTD>(ASlot, ACall);
}

// Collects the slot names from the route table, the tasks' list routines, the requirement rules
// and the settings dialog. The set removes repeats, such as ONOFFSuppList, which several tasks
// share.
QStringList TaskUnitSlotNamesTD() {
  QSet<QString> names;
  for (const TUnitRouteTD& unit : kUnitRoutes)
    for (TRouteOf event : {&TUnitRouteTD::format, &TUnitRouteTD::buttons, &TUnitRouteTD::legends,
                           &TUnitRouteTD::click, &TUnitRouteTD::dblClick})
      if ((unit.*event).routine) names.insert(SlotName(unit, unit.*event));
  // Walks the tasks by number, so a task placed after TRPublishHistory in TTaskTD would be left
  // out. List routines without a dot belong to no unit and are skipped.
  for (int task = NilT; task <= TRPublishHistory; ++task)
    for (const QString& routine : TaskListRoutinesTD(TTaskTD(task)))
      if (routine.contains('.')) names.insert(routine);
  for (const char* slot : kRequirementSlots) names.insert(QString::fromLatin1(slot));
  names.insert(QString::fromLatin1(kDisplaySettingsSlot));
  // A QSet has no fixed order; sorting gives the same list on each run.
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted;
}

// Takes its names from the routes, so a routine added to the table is declared without further
// work here. If it expects something other than a TUnitCallTD, it also needs an entry in
// kSharedRoutines, because a slot must be called with the signature it was declared with.
void DeclareDisplayRoutinesTD() {
  for (const QString& slot : TaskUnitSlotNamesTD()) {
    switch (Takes(slot)) {
      case TTakes::Nothing: DeclareTaskRoutine<void()>(slot); break;
      case TTakes::Flag: DeclareTaskRoutine<void(bool)>(slot); break;
      case TTakes::Tag: DeclareTaskRoutine<TButtonRoutine>(slot); break;
      case TTakes::Call: DeclareTaskRoutine<TUnitRoutineTD>(slot); break;
    }
  }
}

// ---- the display events --------------------------------------------------------------------------

void FormatDisplayTD() {
  if (!MiscTD || !Project) return;
  // With the data absent the grid shows the message in place of a list, and edit mode is not
  // switched on.
  if (IfDataAbsentTD()) {
    if (TAdvStringGrid* asg = GetAsg()) sgNilData(asg, DataAbsentMessageTD());
    return;
  }
  const TTaskTD task = CurrentTask();
  // Comes before the formatting, so that the routine called below works with the updated student
  // files.
  if (IfStudentTimetableTask() || task == TIStudentDataCheck) ReadTD::UpdateStudentFilesShowingNotes();
  const TUnitRouteTD* unit = FindRoute(&TUnitRouteTD::format);
  // A route alone is not enough: its slot must also have a routine bound to it. Otherwise the task
  // is treated like one without a format route and shown by MainList if it has a list.
  if (unit && TaskRoutineBound(SlotName(*unit, unit->format)))
    Route(&TUnitRouteTD::format);
  else if (task == TIGroupsSameColour || TaskHasListTD(task))
    MainList();  // no unit of its own yet: the list is shown as it stands
  TAdvStringGrid* asg = GetAsg();
  // Tested after the formatting, which sets the number of rows. A grid with nothing but a heading
  // row does not enter edit mode.
  if (CanEditTaskTD() && asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

void SetColourLegendsTD() {
  if (MiscTD) Route(&TUnitRouteTD::legends);
}

void sbButtonsEnabledTD() {
  if (!MiscTD || IfDataAbsentTD()) return;
  // This task has no button route in the table; its edit button simply follows the grid's edit
  // mode.
  if (CurrentTask() == TIParametersGeneral)
    sbButtonActive(QStringLiteral("EditDisplay"), GetAsgEditMode());
  else
    Route(&TUnitRouteTD::buttons);
}

void AsgClickDisplayTD(int ACol, int ARow) {
  if (!MiscTD) return;
  switch (CurrentTask()) {
    case TIRURs:
      // Rows 1 and 2 select record 1, rows 3 and 4 record 2. Row 0 is the heading and changes
      // nothing.
      if (ARow >= 1) SetTheNumber((ARow + 1) / 2, lnRURTD);  // each record takes two rows
      return;
    case TPCheckTimetable: return CheckTimetableClick();
    // A single click is ignored here, and must not reach the SuppList fallback below; the
    // requirement sheets react to double-clicks.
    case TIRequirements: return;
    default: break;
  }
  if (!TaskHasRoute(&TUnitRouteTD::click))
    SuppList();
  else
    Route(&TUnitRouteTD::click, ACol, ARow);
}

void AsgDblClickDisplayTD(int ACol, int ARow) {
  if (!MiscTD || IfDataAbsentTD()) return;
  // The requirements have no double-click route in the table, because their choice depends on the
  // sheet and the cell contents.
  if (CurrentTask() == TIRequirements) return RequirementsDblClick(ACol, ARow);
  Route(&TUnitRouteTD::dblClick, ACol, ARow);
}

void AsgChkBoxClickTD(int ACol, int ARow, bool AState) {
  if (!MiscTD || IfDataAbsentTD()) return;
  switch (CurrentTask()) {
    case TIPeriodDetails: {
      THeaderF* header = GetHeader();
      if (!header || !header->rg1) return;
      // The row is the day number and the column plus the offset the period number. A box ticked
      // at row 2, column 1 in the triples view sets the flag of day 2, period 3; if no such period
      // exists, nothing is set.
      if (const TPeriodFlagView* view = PeriodFlagView(header->rg1->ItemIndex()))
        if (TPeriodTD* period = PeriodObjFromDayNoAndPeriodNo(ARow, ACol + view->offset)) (period->*view->set)(AState);
      // Runs whether or not a flag was set.
      MainListColRow();
      return;
    }
    case TIAdjacentAllocations:
      // The grid row serves directly as the number of the rule; a row without one is ignored.
      if (TAdjacentAllocationTD* rule = AdjacentAllocationTDObj(ARow)) rule->SetCanExceed(AState);
      return;
    default: return;
  }
}

// Moving to a cell with an arrow key acts like a click on it, but only for the tasks named here.
// Having a click route is not what counts: TIFacultyList has none and gets SuppList, while
// TIPeriodDetails has one and is left out. False tells the caller that the key was not handled.
bool ArrowKeyResponseTD() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg ||
      !In(CurrentTask(),
          {TIFacultyList, TIFacultyGroupList, TIClassInformation, TIClassDetails, TITeacherFacultyLoads,
           TPMatchingMatrix, TPMatch3rdRC, TPBlockRollClassAllocations, TPBlockedRoomsOnOff,
           TPBlockedTeacherAllocations, TPBlockedTeachersOnOff, TPBlockedRoomAllocations, TPBlockedMeetingAllocations,
           TPBlockedRURAllocations, TPRollClassAllocations, TPTeacherAllocations, TPTeachersOnOff, TPRoomAllocations,
           TPRoomsOnOff, TPMeetingAllocations, TPRURAllocations, TPEditTimetable, TPEditTeacherOnOff,
           TPEditRoomOnOff}))
    return false;
  AsgClickDisplayTD(asg->Col(), asg->Row());
  return true;
}

void DisplaySettingsTD() { CallTaskUnitTD(QString::fromLatin1(kDisplaySettingsSlot)); }

// The two ranges depend on the order of TTaskTD, so a task inserted inside one becomes editable
// without being named here. Besides the editing rule of the grid, FormatDisplayTD uses this answer
// to decide on edit mode.
bool CanEditTaskTD() {
  const TTaskTD task = CurrentTask();
  return (task >= TIParametersGeneral && task <= TIFacultyGroups) ||
         (task >= TIYardDutyAreaNames && task <= TIRequirements) ||
         In(task, {TITeacherNames, TITeacherList, TIMeetings, TIUnscheduledDuties, TIRoomNames, TIClassInformation,
                   TIClassNames, TIMRCGs, TIBands, TIRURs, TIAdjacentAllocations, TPGroupsUnavailable,
                   TPTeachersUnavailable, TPRoomsUnavailable, TPMeetingsUnavailable, TRPublishHistory});
}

void InstallTimetableDisplay() {
  DisplayTD.FormatDisplay = FormatDisplayTD;
  DisplayTD.sbButtonsEnabled = sbButtonsEnabledTD;
  DisplayTD.SetColourLegends = SetColourLegendsTD;
  DisplayTD.DisplaySettings = DisplaySettingsTD;
  DisplayTD.AsgClickDisplay = AsgClickDisplayTD;
  // A reference, so the assignments below change the rules held for the TD module and not a local
  // copy. Single clicks are hooked through DisplayTD above, but double-clicks, check boxes and
  // arrow keys through these rules.
  TGridModuleRules& rules = GridRules(TD);
  rules.CanEditTask = CanEditTaskTD;
  rules.AsgChkClick = AsgChkBoxClickTD;
  rules.ArrowKeyResponse = ArrowKeyResponseTD;
  rules.AsgDblClickDisplay = AsgDblClickDisplayTD;
}
