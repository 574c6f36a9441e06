/*
 * Serves a group of report and view tasks with one pair of routines, FormatDisplay and sgClick,
 * which choose their behaviour by the project's current task. FormatDisplay sets up the header
 * from the kHeaders table and a few extras, then draws the main list. sgClick turns the clicked
 * row into a current number or class, which global state carries to the supplementary list pane.
 * InstallReportUnitsDO binds the same pair under each unit name, so the name called makes no
 * difference to the result.
 */
#include "daily/lists/dr_report_units.h"

#include "core/project.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reg_d.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

// None and Item both lead to no action in SetUpHeader; Item records that the task has a picker,
// which is shown elsewhere on entry.
enum class TPicker { None, Item, Hidden, FileData, TimetableData };

// The header of one task: its item picker (the pane of the task's own kind is shown on entry), the
// selection label's kind and its own extras.
struct TReportHeader {
  TTaskDO task;
  TPicker picker;
  // The value ltNil means that the task gets no selection label.
  TListType label;
};

// clang-format off
constexpr TReportHeader kHeaders[] = {
  {DRStudentsAtActivities, TPicker::Item, ltNil},
  {DRActivityClassLists, TPicker::Item, ltNil},
  {DRUnscheduledTeachers, TPicker::Hidden, ltNil},
  {DRTeacherSummary, TPicker::Hidden, ltNil},
  {DRTeacherTimetables, TPicker::Item, ltTeacherDO},
  {DREmergencyTeacherTimetables, TPicker::Item, ltEmergencyTeacherDO},
  {DRRoomTimetables, TPicker::Item, ltRoomDO},
  {DRStudentTimetables, TPicker::Item, ltStudentDO},
  {DRMasterTimetables, TPicker::None, ltRollClassDO},
  {DIStudentList, TPicker::None, ltStudentDO},
  {DIViewFileData, TPicker::FileData, ltNil},
  {DIViewTimetableData, TPicker::TimetableData, ltNil},
};
// clang-format on

// The units of these tasks, as the display routes name them.
constexpr const char* kUnits[] = {"DRLessonReportsUnit",  "DRCalendarActivitiesReportsUnit", "DRTeacherReportsUnit",
                                  "DRRoomReportsUnit",    "DRStudentReportsUnit",            "DRMasterTimetablesUnit",
                                  "DRFileStatisticsUnit", "DPGaugeTeacherReplacementsUnit",  "DIStudentListUnit",
                                  "DIViewFileDataUnit"};

TTaskDO Task() { return Project ? Project->GetTaskDO() : NilD; }

// Null for a task without a table row, which is normal: such a task simply gets no picker or label
// from the table.
const TReportHeader* HeaderOf(TTaskDO ATask) {
  for (const TReportHeader& header : kHeaders)
    if (header.task == ATask) return &header;
  return nullptr;
}

void HidePicker() {
  if (TSelectItemF* pane = GetSelect()) pane->hide();
}

// The table is applied first and the switch then adds what it cannot express. The teacher summary
// uses both: its picker is hidden and its legend label is made.
void SetUpHeader(THeaderF* header, TTaskDO ATask) {
  if (const TReportHeader* report = HeaderOf(ATask)) {
    switch (report->picker) {
      case TPicker::None: break;
      case TPicker::Item: break;  // the pane of the task's kind is shown on entry
      case TPicker::Hidden: HidePicker(); break;
      case TPicker::FileData: ShowSelectItemFileDataView(); break;
      case TPicker::TimetableData: ShowSelectItemTimetableDataView(); break;
    }
    if (report->label != ltNil) lblSelected1(report->label);
  }
  switch (ATask) {
    case DRTeacherSummary: header->lbllegendCreate(); break;
    // StudentLessonChangesClick leaves the last chosen class in this shared pointer, so the
    // student timetables clear it before they are listed.
    case DRStudentTimetables: TheClassDOObj = nullptr; break;
    case DIViewFileData: header->lbl1Create(QString::fromLatin1(kDOFileDataExportLabel)); break;
    case DIViewTimetableData: header->lbl1Create(QString::fromLatin1(kDOTimetableDataExportLabel)); break;
    default: break;
  }
}

// Empty cells and text give 0, which the callers read as "no number here".
int NumberIn(const TAdvStringGrid* asg, int ACol, int ARow) {
  bool ok = false;
  const int number = asg->Cells(ACol, ARow).trimmed().toInt(&ok);
  return ok ? number : 0;
}

void MoveSuppListTo(int ARow) {
  TAdvStringGrid* supp = GetSuppListAsg();
  // A row outside the pane is ignored, so callers may pass a computed row without checking it.
  if (!supp || ARow < 1 || ARow >= supp->RowCount()) return;
  supp->SetRow(ARow);
  if (supp->ColCount() > 2) supp->SetCol(2);
}

// The clicked emergency teacher or daily teacher by the number in column 0, then the pane at its session.
void TeacherSummaryClick(TAdvStringGrid* asg, int ACol, int ARow) {
  const int number = NumberIn(asg, 0, ARow);
  // The same number means a different person depending on the kind shown: index 1 selects
  // emergency teachers, any other value daily teachers. A row without a number keeps the current
  // teacher.
  if (number > 0)
    SetTheNumber(number, RegD()->fDRShowTeacherTypeIndex == 1 ? lnEmergencyTeacherDO : lnTeacherDO);
  // The pane is brought up to date for the chosen teacher first, because the move is checked
  // against its row count.
  SuppList();
  // Sessions start at column 2 of the summary and at row 1 of the pane, so column 4 goes to row 3.
  // Columns 0 and 1 give -1 and 0, which are ignored.
  MoveSuppListTo(ACol - 1);
}

// A count of students: the row's period and class become the pane's; any other cell hides the pane.
void StudentLessonChangesClick(TAdvStringGrid* asg, int ACol, int ARow) {
  bool whole = false;
  const int count = asg->Cells(ACol, ARow).trimmed().toInt(&whole);
  TPeriodTD* period = nullptr;
  if (whole && count > 0) {
    QString code = asg->Cells(0, ARow);
    // The period cell carries its load after the code: "P1 (1.00)" is cut to "P1". A cell without
    // " (" is used whole.
    if (const int load = int(code.indexOf(QLatin1String(" ("))); load >= 0) code.truncate(load);
    period = PeriodObjFromDayAndPeriodCode(CalDO ? CalDO->ActiveDay() : nullptr, code.trimmed());
  }
  // Reached for a zero, for text and for a code that matches no period of the active day.
  if (!period) {
    if (TSuppListF* pane = GetSuppList()) pane->hide();
    return;
  }
  // The period and the class both have to be set before SuppList, which shows the pane for them.
  // The class is looked up within that period.
  SetTheNumber(period->GetOrderNo(), lnPeriodDO);
  TheClassDOObj = ClassObjFromRollClassCodeClassNameCodeAndPeriod(asg->Cells(1, ARow), asg->Cells(2, ARow), period);
  SuppList();
}

// The daily teacher numbered in column 0 of the row, or of the nearest row above with a number.
void UncountedRepsClick(TAdvStringGrid* asg, int ARow) {
  // A teacher's further rows leave column 0 blank, so the search goes upwards. With "2" in row 1
  // and blanks in rows 2 and 3, a click on row 3 selects teacher 2. If no number is found, the
  // current teacher stays.
  for (int row = ARow; row >= 1; --row)
    if (const int number = NumberIn(asg, 0, row); number > 0) return SetTheNumber(number, lnTeacherDO);
}

}  // namespace

namespace DRReportUnits {

void FormatDisplay() {
  // A missing header skips the set-up but not the list.
  if (THeaderF* header = GetHeader()) SetUpHeader(header, Task());
  MainList();
}

void sgClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  // Clicks on the headings or outside the grid stop here, so the handlers can read cells of the
  // row without checking it.
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return;
  switch (Task()) {
    case DRStudentActivitiesReport: SuppList(); break;
    case DRTeacherSummary: TeacherSummaryClick(asg, ACol, ARow); break;
    case DRStudentLessonChanges: StudentLessonChangesClick(asg, ACol, ARow); break;
    case DRTeacherUnCountedRepsCycle: UncountedRepsClick(asg, ARow); break;
    default: break;
  }
}

}  // namespace DRReportUnits

void InstallReportUnitsDO() {
  // Each name is declared before it is bound, and all the units share the same two functions.
  for (const char* unit : kUnits) {
    const QString name = QString::fromLatin1(unit);
    DeclareTaskRoutine<void()>(name + ".FormatDisplay");
    BindTaskRoutine<void()>(name + ".FormatDisplay", [] { DRReportUnits::FormatDisplay(); });
    DeclareTaskRoutine<void(int, int)>(name + ".sgClick");
    BindTaskRoutine<void(int, int)>(name + ".sgClick", [](int ACol, int ARow) { DRReportUnits::sgClick(ACol, ARow); });
  }
}
