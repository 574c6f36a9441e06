/*
 * Shows the list of a report task under a header chosen from one table. On display, the current
 * project's task is looked up in kHeaders; a row found there sets up to three selection labels
 * and, for the student tasks, a warning, and the list is then filled whether or not there was a
 * row. Nine unit names are bound to that one routine, so which report appears depends on the task
 * at the moment of the call. The yard-duty timetable also has a routine for its colour legend.
 */
#include "timetable/screens/tr_report_units.h"

#include "core/grid_utils.h"
#include "core/project.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/screens/ti_student_files_unit.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace {

// The header of one task: selection labels 1 to 3 and the students' warning (the pane of the task's own
// kind is shown on entry).
struct TReportHeader {
  TTaskTD task;
  // The index is the label's place: {Nil, ltTeacherTD, Nil} sets label 2 to teachers and makes no
  // call for labels 1 and 3.
  TListType labels[3];
  bool studentWarning;
};

constexpr TListType Nil = ltNil;

// clang-format off
constexpr TReportHeader kHeaders[] = {
  {TRIndividualRollClassTimetables, {ltRollClassTD, Nil, Nil}, false},
  {TRTeacherTimetables, {Nil, ltTeacherTD, Nil}, false},
  {TRUnscheduledTeachers, {Nil, ltTeacherTD, Nil}, false},
  {TRIndividualTeacherTimetables, {ltTeacherTD, Nil, Nil}, false},
  {TRUnscheduledTeachersAllDays, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherOnOffList, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherPeriods, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherLoads, {ltTeacherTD, Nil, Nil}, false},
  {TRTeachersAtMeetings, {Nil, Nil, Nil}, false},
  {TRMeetingsTimetable, {ltMeetingTD, Nil, Nil}, false},
  {TRRoomTimetables, {Nil, ltRoomTD, Nil}, false},
  {TRUnscheduledRooms, {Nil, ltRoomTD, Nil}, false},
  {TRIndividualRoomTimetables, {ltRoomTD, Nil, Nil}, false},
  {TRUnscheduledRoomsAllDays, {ltRoomTD, Nil, Nil}, false},
  {TRRoomOnOffList, {ltRoomTD, Nil, Nil}, false},
  {TRClassTimetables, {ltClassNameTD, Nil, Nil}, false},
  {TRIndividualClassTimetables, {ltClassNameTD, Nil, Nil}, false},
  {TRClassFrequencyLists, {ltRollClassTD, ltClassNameTD, Nil}, false},
  {TRClassesMoreOneTeacher, {Nil, Nil, Nil}, false},
  {TRClassesMoreOneRoom, {Nil, Nil, Nil}, false},
  {TRStudentTimetables, {ltStudentTD, Nil, Nil}, true},
  {TRStudentClassesAllocations, {ltStudentTD, Nil, Nil}, true},
  {TRTeacherClassLists, {ltTeacherTD, ltStudentTD, Nil}, true},
  {TRRoomClassLists, {ltRoomTD, ltStudentTD, Nil}, true},
  {TRRollClassClassLists, {ltRollClassTD, ltStudentTD, Nil}, true},
  {TRAllClassLists, {ltClassNameTD, ltStudentTD, Nil}, true},
  {TRYardDutyTimetable, {ltYardDutyAreaTD, Nil, Nil}, false},
  {TPCheckTimetable, {Nil, Nil, Nil}, false},
  {TPTighteningsByRooms, {Nil, Nil, Nil}, false},
};
// clang-format on

// The units of these tasks, as the display routes name them.
constexpr const char* kUnits[] = {
    "TRRollClassTimetablesUnit", "TRTeacherTimetablesUnit", "TRRoomTimetablesUnit", "TRClassTimetablesUnit",
    "TRStudentTimetablesUnit",   "TRClassListsUnit",        "TRYardDutyTimetableUnit", "TPCheckTimetableUnit",
    "TPTighteningsByRoomsUnit"};

// Null when the table has no row for the task; FormatDisplay then leaves the header alone.
const TReportHeader* HeaderOf(TTaskTD ATask) {
  for (const TReportHeader& header : kHeaders)
    if (header.task == ATask) return &header;
  return nullptr;
}

}  // namespace

namespace TRReportUnits {

QString StudentWarning() {
  // An absent file takes precedence: with a check alert active as well, only this warning is
  // returned.
  if (StudentFileTDList && StudentFileTDList->FileAbsent()) return StudentFilesAbsentWarning();
  if (StudentCheckAlertActiveTD)
    return "Refer to task " + BranchLabelFromTaskTD(TIStudentDataCheck) +
           " for important information on student data that requires attention.";
  return {};
}

void FormatDisplay() {
  const TReportHeader* report = HeaderOf(Project ? Project->fTaskTD : NilT);
  THeaderF* header = GetHeader();
  if (report && header) {
    QLabel* (*const labels[])(TListType) = {lblSelected1, lblSelected2, lblSelected3};
    // Nil slots are skipped, not cleared, so those labels keep the state they had on entry.
    for (int k = 0; k < 3; ++k)
      if (report->labels[k] != ltNil) labels[k](report->labels[k]);
    if (report->studentWarning) {
      const QString warning = StudentWarning();
      if (!warning.isEmpty()) ShowStudentWarning(warning);
    }
  }
  // Stands outside the test, so a task with no row, or a call with no header, still gets its list.
  MainList();
}

}  // namespace TRReportUnits

namespace TRYardDutyTimetableUnit {

// The condition is worked out from the cells as they are at the call, so the grid has to be filled
// first.
void SetColourLegends() {
  UnitLegendTD(1, IfACellStarts(QStringLiteral("*")), QStringLiteral("Teacher unavailable to take yard duty area"),
               TColor(255), clWhite);
}

}  // namespace TRYardDutyTimetableUnit

void InstallReportUnits() {
  // The lambda captures nothing, so the name is only the key: "TRClassListsUnit" becomes
  // "TRClassListsUnit.FormatDisplay" and reaches the same function as the others. A further report
  // needs its unit here, and a row in kHeaders if it sets labels or the warning.
  for (const char* unit : kUnits)
    BindTaskRoutine<TUnitRoutineTD>(QString::fromLatin1(unit) + ".FormatDisplay",
                                    [](const TUnitCallTD&) { TRReportUnits::FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TRYardDutyTimetableUnit.SetColourLegends",
                                  [](const TUnitCallTD&) { TRYardDutyTimetableUnit::SetColourLegends(); });
}
