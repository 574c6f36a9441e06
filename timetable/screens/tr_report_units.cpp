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

enum class TSelector { None, Item, DaysOrLabel };

// The header of one task: the item selector, selection labels 1 to 3 and the students' warning.
struct TReportHeader {
  TTaskTD task;
  TSelector selector;
  TListType item;
  TListType labels[3];
  bool studentWarning;
};

constexpr TListType Nil = ltNil;

// clang-format off
constexpr TReportHeader kHeaders[] = {
  {TRIndividualRollClassTimetables, TSelector::Item, ltRollClassTD, {ltRollClassTD, Nil, Nil}, false},
  {TRTeacherTimetables, TSelector::Item, ltDayTD, {Nil, ltTeacherTD, Nil}, false},
  {TRUnscheduledTeachers, TSelector::Item, ltDayTD, {Nil, ltTeacherTD, Nil}, false},
  {TRIndividualTeacherTimetables, TSelector::Item, ltTeacherTD, {ltTeacherTD, Nil, Nil}, false},
  {TRUnscheduledTeachersAllDays, TSelector::None, Nil, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherOnOffList, TSelector::None, Nil, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherPeriods, TSelector::None, Nil, {ltTeacherTD, Nil, Nil}, false},
  {TRTeacherLoads, TSelector::None, Nil, {ltTeacherTD, Nil, Nil}, false},
  {TRTeachersAtMeetings, TSelector::None, Nil, {Nil, Nil, Nil}, false},
  {TRMeetingsTimetable, TSelector::None, Nil, {ltMeetingTD, Nil, Nil}, false},
  {TRRoomTimetables, TSelector::Item, ltDayTD, {Nil, ltRoomTD, Nil}, false},
  {TRUnscheduledRooms, TSelector::Item, ltDayTD, {Nil, ltRoomTD, Nil}, false},
  {TRIndividualRoomTimetables, TSelector::Item, ltRoomTD, {ltRoomTD, Nil, Nil}, false},
  {TRUnscheduledRoomsAllDays, TSelector::None, Nil, {ltRoomTD, Nil, Nil}, false},
  {TRRoomOnOffList, TSelector::None, Nil, {ltRoomTD, Nil, Nil}, false},
  {TRClassTimetables, TSelector::Item, ltDayTD, {ltClassNameTD, Nil, Nil}, false},
  {TRIndividualClassTimetables, TSelector::Item, ltClassNameTD, {ltClassNameTD, Nil, Nil}, false},
  {TRClassFrequencyLists, TSelector::None, Nil, {ltRollClassTD, ltClassNameTD, Nil}, false},
  {TRClassesMoreOneTeacher, TSelector::None, Nil, {Nil, Nil, Nil}, false},
  {TRClassesMoreOneRoom, TSelector::None, Nil, {Nil, Nil, Nil}, false},
  {TRStudentTimetables, TSelector::Item, ltStudentTD, {ltStudentTD, Nil, Nil}, true},
  {TRStudentClassesAllocations, TSelector::None, Nil, {ltStudentTD, Nil, Nil}, true},
  {TRTeacherClassLists, TSelector::Item, ltTeacherTD, {ltTeacherTD, ltStudentTD, Nil}, true},
  {TRRoomClassLists, TSelector::Item, ltRoomTD, {ltRoomTD, ltStudentTD, Nil}, true},
  {TRRollClassClassLists, TSelector::Item, ltRollClassTD, {ltRollClassTD, ltStudentTD, Nil}, true},
  {TRAllClassLists, TSelector::Item, ltClassNameTD, {ltClassNameTD, ltStudentTD, Nil}, true},
  {TRYardDutyTimetable, TSelector::DaysOrLabel, ltDayTD, {ltYardDutyAreaTD, Nil, Nil}, false},
  {TPCheckTimetable, TSelector::None, Nil, {Nil, Nil, Nil}, false},
  {TPTighteningsByRooms, TSelector::None, Nil, {Nil, Nil, Nil}, false},
};
// clang-format on

// The units of these tasks, as the display routes name them.
constexpr const char* kUnits[] = {
    "TRRollClassTimetablesUnit", "TRTeacherTimetablesUnit", "TRRoomTimetablesUnit", "TRClassTimetablesUnit",
    "TRStudentTimetablesUnit",   "TRClassListsUnit",        "TRYardDutyTimetableUnit", "TPCheckTimetableUnit",
    "TPTighteningsByRoomsUnit"};

const TReportHeader* HeaderOf(TTaskTD ATask) {
  for (const TReportHeader& header : kHeaders)
    if (header.task == ATask) return &header;
  return nullptr;
}

}  // namespace

namespace TRReportUnits {

QString StudentWarning() {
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
    switch (report->selector) {
      case TSelector::None: break;
      case TSelector::Item: ShowSelectItem(report->item, true); break;
      case TSelector::DaysOrLabel:
        if (RegT && RegT->fAllDaysOnPageTTYD)
          header->lblSelectedItemCreate();
        else
          ShowSelectItem(report->item, true);
        break;
    }
    QLabel* (*const labels[])(TListType) = {lblSelected1, lblSelected2, lblSelected3};
    for (int k = 0; k < 3; ++k)
      if (report->labels[k] != ltNil) labels[k](report->labels[k]);
    if (report->studentWarning) {
      const QString warning = StudentWarning();
      if (!warning.isEmpty()) ShowStudentWarning(warning);
    }
  }
  MainList();
}

}  // namespace TRReportUnits

namespace TRYardDutyTimetableUnit {

void SetColourLegends() {
  UnitLegendTD(1, IfACellStarts(QStringLiteral("*")), QStringLiteral("Teacher unavailable to take yard duty area"),
               TColor(255), clWhite);
}

}  // namespace TRYardDutyTimetableUnit

void InstallReportUnits() {
  for (const char* unit : kUnits)
    BindTaskRoutine<TUnitRoutineTD>(QString::fromLatin1(unit) + ".FormatDisplay",
                                    [](const TUnitCallTD&) { TRReportUnits::FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TRYardDutyTimetableUnit.SetColourLegends",
                                  [](const TUnitCallTD&) { TRYardDutyTimetableUnit::SetColourLegends(); });
}
