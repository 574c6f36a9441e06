/*
 * Routes the grid and display events of the daily module to the code of whichever task is current.
 * Most handlers switch on CurrentTask and either settle the matter here or look a unit routine up
 * by a "Unit.Routine" name, falling back to a default when the lookup yields nothing. Edited text
 * passes through separate stages: whether a cell may be edited, its combo choices, default text,
 * validation and then the apply routine. The handlers share the state held by Project, CalDO and
 * the grid from GetAsg. InstallDailyDisplay has to run first, since it declares the routines and
 * fills the hook tables that lead here.
 */
#include "daily/lists/display_routing_do.h"

#include <QDate>
#include <QLocale>
#include <QSet>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/lists/list_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/model/day_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_do.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/cell_entry_checks.h"
#include "ui/grid/list_methods.h"

namespace {

// Without a project the task is NilD, which no switch in these handlers names, so each falls to
// its default case instead of touching a project that is not there.
TTaskDO CurrentTask() { return Project ? Project->GetTaskDO() : NilD; }

// The unit that owns a task's display; null for a task without one.
const char* UnitOf(TTaskDO ATask) {
  // Related tasks share a unit: the four activity tasks from DPTeacherActivities to
  // DPRoomActivities all give DPCalendarActivitiesUnit. The strings are half of the lookup key
  // that Slot builds, so they must match the names spelled out in DeclareDisplayRoutinesDO
  // character for character.
  switch (ATask) {
    case DIViewFileData:
    case DIViewTimetableData: return "DIViewFileDataUnit";
    case DISelectDate: return "DISelectDateUnit";
    case DINewParameters:
    case DICalendarParameters: return "DICalendarParametersUnit";
    case DITimetableDays: return "DITimetableDaysUnit";
    case DICycleStartDates: return "DICycleStartDatesUnit";
    case DIUnsupervisedClasses: return "DIUnsupervisedClassesUnit";
    case DITeacherAbsenceReasons: return "DIAbsenceReasonsUnit";
    case DILessonCancellationReasons: return "DICancellationReasonsUnit";
    case DIRoomAvailabilityReasons: return "DIRoomAvailabilityReasonsUnit";
    case DITeacherDetails: return "DITeacherDetailsUnit";
    case DIEmergencyTeacherDetails: return "DIEmergencyTeacherDetailsUnit";
    case DIPreviousTeacherDetails: return "DIPreviousTeachersUnit";
    case DIStudentList: return "DIStudentListUnit";
    case DIReminderNotes: return "DIReminderNotesUnit";
    case DPTeachersAbsent: return "DPTeachersAbsentUnit";
    case DPTeacherActivities:
    case DPEmergencyTeacherActivities:
    case DPStudentActivities:
    case DPRoomActivities: return "DPCalendarActivitiesUnit";
    case DPAdjustTeacherLoads: return "DPAdjustTeacherLoadsUnit";
    case DPStudentActivityOrganise: return "DPStudentActivityOrganiseUnit";
    case DPStudentsAtActivity: return "DPStudentsAtActivityUnit";
    case DPRoomAvailability: return "DPRoomAvailabilityUnit";
    case DPCancelLessons: return "DPCancelLessonsUnit";
    case DPCancelYardDuties: return "DPCancelYardDutiesUnit";
    case DPAllocateTeacherReplacements: return "DPAllocateTeacherReplacementsUnit";
    case DPEmergencyTeacherAvailability: return "DPEmergencyTeacherAvailabilityUnit";
    case DPGaugeTeacherRequirements: return "DPGaugeTeacherReplacementsUnit";
    case DPReassignRooms: return "DPReassignRoomsUnit";
    case DPEditRooms: return "DPEditRoomsUnit";
    case DPLinkTeacherRooms: return "DPLinkTeachersAndRoomsUnit";
    case DPStudentAttendanceChanges: return "DPStudentAttendanceChangesUnit";
    case DRTeacherLessons:
    case DRCheckLessonReplacements:
    case DRLessonCancellations: return "DRLessonReportsUnit";
    case DRTeacherActivitiesReport:
    case DREmergencyTeacherActivitiesReport:
    case DRStudentActivitiesReport:
    case DRStudentsAtActivities:
    case DRActivityClassLists:
    case DRRoomActivitiesReport: return "DRCalendarActivitiesReportsUnit";
    case DRAbsentTeachers:
    case DRReplacementTeachers:
    case DRTeacherChanges:
    case DRUnscheduledTeachers:
    case DRTeacherSummary:
    case DRTeacherTimetables:
    case DREmergencyTeacherTimetables: return "DRTeacherReportsUnit";
    case DRTeacherTotalsFiles: return "DRTeacherTotalsUnit";
    case DRRoomChanges:
    case DRUnscheduledRooms:
    case DRRoomTimetables: return "DRRoomReportsUnit";
    case DRStudentLessonChanges:
    case DRStudentTimetables: return "DRStudentReportsUnit";
    case DRStudentCalendarActivityDetails: return "DRStudentTotalsUnit";
    case DRMasterTimetables: return "DRMasterTimetablesUnit";
    case DRBulletinPreview:
    case DRBulletinMessage: return "DRBulletinsUnit";
    case DRFileStatistics:
    case DRTeacherUnCountedRepsCycle: return "DRFileStatisticsUnit";
    default: return nullptr;
  }
}

// Joins unit and routine into the lookup key: DITeacherDetails with "EditApply" gives
// "DITeacherDetailsUnit.EditApply". A task without a unit gives an empty string, which EditApplyDO
// also uses as its sign that there is nothing to apply.
QString Slot(TTaskDO ATask, const char* ARoutine) {
  const char* unit = UnitOf(ATask);
  return unit ? QString::fromLatin1(unit) + '.' + QString::fromLatin1(ARoutine) : QString();
}

// The tasks whose unit formats the display; the list dispatcher fills the others' grids directly.
bool UnitFormats(TTaskDO ATask) {
  switch (ATask) {
    case DISelectDate:
    case DINewParameters:
    case DITimetableDaysSummary:
    case DPLinkTeacherRooms: return false;
    default: return UnitOf(ATask) != nullptr;
  }
}

using TVoid = void();
using TCheck = bool();
using TEdit = bool(int ACol, int ARow, const QString& Value);
using TQuick = void(int ACol, int ARow, const QString& Value);
using TCell = void(int ACol, int ARow);
using TCheckBox = void(int ACol, int ARow, bool AState);
using TFlag = void(bool);
using TIndex = void(int);
using TDrop = bool(int ACol);
using TCodeCheck = bool(const QString& ACode);
using TDialog = int();

// The result matters to FormatDisplayDO, which goes on to the plain list when it is false; the
// other callers ignore it.
bool Run(const QString& ASlot) { return CallTaskRoutine<TVoid>(ASlot); }
bool RunCell(const QString& ASlot, int ACol, int ARow) { return CallTaskRoutine<TCell>(ASlot, ACol, ARow); }

// One task stands for each unit here, because the routine name depends on the unit alone:
// DPTeacherActivities also covers the other three tasks of DPCalendarActivitiesUnit. A second task
// of the same unit would declare the same name again. DISelectDate and DPLinkTeacherRooms have
// units but are left out, as UnitFormats turns them down.
constexpr TTaskDO kFormatTasks[] = {
    DIViewFileData, DICalendarParameters, DITimetableDays, DICycleStartDates, DIUnsupervisedClasses,
    DITeacherAbsenceReasons, DILessonCancellationReasons, DIRoomAvailabilityReasons, DITeacherDetails,
    DIEmergencyTeacherDetails, DIPreviousTeacherDetails, DIStudentList, DIReminderNotes, DPTeachersAbsent,
    DPTeacherActivities, DPAdjustTeacherLoads, DPStudentActivityOrganise, DPStudentsAtActivity, DPRoomAvailability,
    DPCancelLessons, DPCancelYardDuties, DPAllocateTeacherReplacements, DPEmergencyTeacherAvailability,
    DPGaugeTeacherRequirements, DPReassignRooms, DPEditRooms, DPStudentAttendanceChanges, DRLessonCancellations,
    DRTeacherActivitiesReport, DRAbsentTeachers, DRTeacherTotalsFiles, DRRoomChanges, DRStudentLessonChanges,
    DRStudentCalendarActivityDetails, DRMasterTimetables, DRBulletinPreview, DRFileStatistics};
// Serves twice: DeclareDisplayRoutinesDO declares ButtonsEnabled from it, and sbButtonsEnabledDO
// runs that routine just for tasks found in it. Adding a task here therefore changes both.
constexpr TTaskDO kButtonTasks[] = {
    DISelectDate, DITimetableDays, DIUnsupervisedClasses, DITeacherAbsenceReasons, DILessonCancellationReasons,
    DIRoomAvailabilityReasons,
    DITeacherDetails, DIEmergencyTeacherDetails, DIPreviousTeacherDetails, DIReminderNotes, DPTeachersAbsent,
    DPTeacherActivities, DPAdjustTeacherLoads, DPStudentActivityOrganise, DPStudentsAtActivity, DPRoomAvailability,
    DPCancelLessons, DPEditRooms, DPLinkTeacherRooms, DRTeacherTotalsFiles};
// Read by DeclareDisplayRoutinesDO and by EditApplyDO, so a task added here is both declared and
// dispatched. DINewParameters and DICalendarParameters stay out because they share one unit but
// need two different routines, EditApplyNew and EditApply, which are named separately.
constexpr TTaskDO kEditTasks[] = {DITimetableDays,         DITeacherAbsenceReasons, DILessonCancellationReasons,
                                  DIRoomAvailabilityReasons, DITeacherDetails,     DIEmergencyTeacherDetails,
                                  DIReminderNotes,         DPAdjustTeacherLoads,   DRTeacherTotalsFiles,
                                  DRStudentCalendarActivityDetails, DRBulletinMessage};

// Every unit routine the events call, with its signature.
void DeclareDisplayRoutinesDO() {
  // The signature given to a name here is the one the handlers ask for when they look it up, for
  // example TEdit for EditApply. Change the two places together.
  for (TTaskDO task : kFormatTasks) DeclareTaskRoutine<TVoid>(Slot(task, "FormatDisplay"));
  for (TTaskDO task : kButtonTasks) DeclareTaskRoutine<TVoid>(Slot(task, "ButtonsEnabled"));
  for (TTaskDO task : kEditTasks) DeclareTaskRoutine<TEdit>(Slot(task, "EditApply"));
  DeclareTaskRoutine<TEdit>(QStringLiteral("DICalendarParametersUnit.EditApply"));
  DeclareTaskRoutine<TEdit>(QStringLiteral("DICalendarParametersUnit.EditApplyNew"));
  DeclareTaskRoutine<TVoid>(QStringLiteral("DICalendarParametersUnit.SetColourLegends"));
  DeclareTaskRoutine<TCheck>(QStringLiteral("DICalendarParametersUnit.CheckOnClose"));
  DeclareTaskRoutine<TCheckBox>(QStringLiteral("DICycleStartDatesUnit.CheckBoxClick"));
  DeclareTaskRoutine<TCheckBox>(QStringLiteral("DPActivityDatesUnit.CheckBoxClick"));
  DeclareTaskRoutine<bool(const QString&, int)>(QStringLiteral("DITimetableDaysUnit.ValidateCurrentDate"));
  DeclareTaskRoutine<bool(bool, int)>(QStringLiteral("DISelectDateUnit.ResetDateData"));
  DeclareTaskRoutine<int()>(QStringLiteral("DISelectDateUnit.PickReminderDate"));
  DeclareTaskRoutine<TCodeCheck>(QStringLiteral("DIEmergencyTeacherDetailsUnit.ValidateEmergencyTeacherCode"));
  DeclareTaskRoutine<TQuick>(QStringLiteral("DPStudentsAtActivityUnit.QuickEditApply"));
  DeclareTaskRoutine<TDrop>(QStringLiteral("DPStudentsAtActivityUnit.AllowDrop"));
  for (const char* name : {"DPStudentsAtActivityUnit.ClipBoardPaste", "DPLinkTeachersAndRoomsUnit.ClipBoardPaste",
                           "DPAllocateTeacherReplacementsUnit.OnClose", "DRBulletinsUnit.OnClose",
                           "DPCalendarActivitiesUnit.EditActivity", "DPCancelYardDutiesUnit.CancelYardDuty",
                           "DPEmergencyTeacherAvailabilityUnit.CancelForPeriod", "TDPReplacementsF.Hide"})
    DeclareTaskRoutine<TVoid>(QString::fromLatin1(name));
  for (const char* name : {"DISelectDateUnit.dblClick", "DITimetableDaysUnit.sgDblClick",
                           "DIReminderNotesUnit.EditReminderNote", "DPRoomAvailabilityUnit.sgDoubleClick",
                           "DPCancelLessonsUnit.sgDblClick", "DPEditRoomsUnit.sgDblClick", "DPTeachersAbsentUnit.sgClick",
                           "DPAdjustTeacherLoadsUnit.sgClick", "DPRoomAvailabilityUnit.sgClick",
                           "DPEmergencyTeacherAvailabilityUnit.sgClick", "DRCalendarActivitiesReportsUnit.sgClick",
                           "DRTeacherReportsUnit.sgClick", "DRStudentReportsUnit.sgClick", "DRFileStatisticsUnit.sgClick"})
    DeclareTaskRoutine<TCell>(QString::fromLatin1(name));
  DeclareTaskRoutine<TIndex>(QStringLiteral("DPTeachersAbsentUnit.AbsentForPeriod"));
  DeclareTaskRoutine<TFlag>(QStringLiteral("DPAllocateTeacherReplacementsUnit.sgDbClickTop"));
  DeclareTaskRoutine<TFlag>(QStringLiteral("DPEditRoomsUnit.EditRoom"));
  DeclareTaskRoutine<TDialog>(QStringLiteral("TDisplaySettingsDOF.ShowModal"));
}

bool DataAbsent() { return IfDataAbsentDO(); }

// A date cell of a calendar grid: any row with one row per week, the odd rows with two.
bool CalendarDateRow(int ARow) { return !RegD()->fDITimetableDaysShow || ARow % 2 == 1; }

// Text that is not a date becomes 0, so callers can test for "no date" without a separate flag.
// FileDatesValid relies on this to let half-filled rows through.
int DateFromShortText(const QString& AValue) {
  QDate date;
  return TryStrToDate(AValue.trimmed(), date) ? DateValueFromDate(date) : 0;
}
QString ShortDateText(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

// Hundredths written with exactly two decimals; false for a value that is not a number.
bool TwoDecimals(const QString& AValue, QString& AResult) {
  bool ok = false;
  const double value = QLocale::c().toDouble(AValue.trimmed(), &ok);
  if (!ok) return false;
  // The int conversion cuts towards zero, so half a unit is added with the sign of the value to
  // round to the nearest hundredth. 2.346 becomes 234.6, then 235.1, then 235; -1.239 becomes
  // -123.9, then -124.4, then -124. On failure AResult is left as the caller set it, which
  // SetDefaultValueDO depends on.
  AResult = DecimalWrite(int(value * 100 + (value < 0 ? -0.5 : 0.5)));
  return true;
}

// Returns false so that a check can show its message and fail in a single return statement.
bool Refused(const QString& AMessage) {
  ShowInfo(AMessage);
  return false;
}

// End date of the file: after the start date and at most 365 days on.
bool EndDateValid(const QString& AValue) {
  // With a start date of S, S itself is refused, S + 1 to S + 365 pass and S + 366 is refused.
  // Without CalDO the start counts as 0, and unreadable text, which also converts to 0, still
  // fails the first test.
  const int end = DateFromShortText(AValue);
  const int start = CalDO ? CalDO->StartDate() : 0;
  if (end <= start) return Refused(kDOEndBeforeStart);
  if (end - start > 365) return Refused(kDOEndTooLate);
  return true;
}

bool NewParametersValid(int ARow, const QString& AValue) {
  if (!CalDO) return true;
  bool valid = true;
  if (ARow == 1) {
    const int start = DateFromShortText(AValue);
    // The published date is tested before the end date, so a start that breaks both rules brings
    // up one message. kNoStartDate means there is no published timetable to respect, and then just
    // the end date limits the start. A start equal to the published date is accepted.
    const int published = TimetableReferenceList().GetFirstStartDate();
    if (published != kNoStartDate && start < published)
      valid = Refused(kDOStartBeforePublished + ShortDateText(published));
    else if (start >= CalDO->EndDate())
      valid = Refused(kDOStartAfterEnd);
  } else if (ARow == 3) {
    valid = EndDateValid(AValue);
  }
  // The failure is also recorded on CalDO, beyond the return value. A valid entry leaves the flag
  // alone, so passing this check does not clear an earlier failure.
  if (!valid) CalDO->fEditValid = false;
  return valid;
}

bool SpareTitleValid(int AField, const QString& AValue) {
  // An empty title amounts to deleting the spare field, which is why it takes the longer path: it
  // is refused while emergency teachers still hold data in that field. Any other title needs just
  // the character check.
  if (!AValue.isEmpty()) return CharCheck(AValue, ch15);
  const TEmergencyTeacherDOList* teachers = EmergencyTeacherList();
  if (!teachers || !teachers->IfSpareField(AField)) return true;
  const QString field = QString::number(AField);
  return Refused("There are emergency teachers with data entered in Emergency Teacher Spare Field " + field + " in " +
                 BranchLabelFromTaskDO(DIEmergencyTeacherDetails) + ". Remove the data from the Spare Field " + field +
                 " column before deleting the field.");
}

bool CalendarParametersValid(int ACol, int ARow, const QString& AValue) {
  if (ACol != 1) return true;
  // Rows 3 to 5 hold the titles of spare fields 1 to 3, so row 4 is checked as field 2. Moving
  // these rows means changing CanEditDO too, which opens the same rows for editing.
  if (ARow >= 3 && ARow <= 5) return SpareTitleValid(ARow - 2, AValue);
  if (ARow == 6) return CharCheck(AValue, ch80);
  if (ARow == 10) return EndDateValid(AValue);
  return true;
}

bool LimitValid(const QString& AValue) {
  // "NA" has to be accepted ahead of the numeric checks because SetDefaultValueDO writes it into
  // these columns in place of text that is not a number. Case and surrounding spaces do not
  // matter.
  if (AValue.trimmed().compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0) return true;
  return CharCheck(AValue, ch2DecPos) && FloatCheck(AValue, 0, 72000000);
}

// Columns are addressed by number, and the same numbers appear in SetDefaultValueDO and
// CreateComboBoxDO, so a moved column has to be changed in each of them. Columns without a case
// accept whatever is entered.
bool TeacherDetailsValid(int ACol, const QString& AValue) {
  switch (ACol) {
    case 6: return !AValue.isEmpty();
    case 9: return NumberCheck(AValue, 0, 720000);
    case 10: return CharCheck(AValue, ch2DecPos) && FloatCheck(AValue, 0, 72000000);
    case 11:
    case 12: return LimitValid(AValue);
    case 13:
    case 14:
    case 15: return CharCheck(AValue, ch80);
    default: return true;
  }
}

// The rule is picked by the column heading in row 0, not by the column number, so it follows a
// column that moves. The match is exact: a reworded heading no longer finds its rule and drops to
// the general ch80 check at the end.
bool EmergencyTeacherValid(const QString& AHeading, const QString& AValue) {
  if (AHeading == QLatin1String("Title") || AHeading == QLatin1String("Post Code")) return CharCheck(AValue, ch15);
  if (AHeading == QLatin1String("Family Name")) return CharCheck(AValue, ch80m);
  if (AHeading == QLatin1String("Code")) {
    if (!CharCheck(AValue, ch15m)) return false;
    // The unit's own check of the code runs after the character check has passed. When the routine
    // is not available, the character check alone decides.
    const auto check = TaskRoutine<TCodeCheck>(QStringLiteral("DIEmergencyTeacherDetailsUnit.ValidateEmergencyTeacherCode"));
    return !check || check(AValue);
  }
  if (AHeading == QLatin1String("Priority")) return NumberCheck(AValue, 0, 2500);
  if (AHeading == QLatin1String("Address") || AHeading == QLatin1String("Notes") || AHeading == QLatin1String("Email"))
    return CharCheck(AValue, ch255);
  return CharCheck(AValue, ch80);
}

// From date and to date of a linked-file row: the from date not after the to date.
bool FileDatesValid(TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue) {
  if (!asg || (ACol != 2 && ACol != 3)) return true;
  const int value = DateFromShortText(AValue);
  const int other = DateFromShortText(asg->Cells(ACol == 2 ? 3 : 2, ARow));
  // Both dates must be readable before they can be compared, so a from date can be entered while
  // the to date is still blank. Equal dates pass, giving a range of one day. Unlike the checks
  // that use Refused, this one fails without showing a message of its own.
  if (!value || !other) return true;
  return ACol == 2 ? value <= other : value >= other;
}

}  // namespace

// ---- formatting ------------------------------------------------------------------------------------

void FormatDisplayDO() {
  if (!Project || !CalDO) return;
  TAdvStringGrid* asg = GetAsg();
  // Absent data is dealt with before the task is looked at: the replacements window is hidden and
  // the grid, if there is one, shows the reason instead of a list.
  if (DataAbsent()) {
    Run(QStringLiteral("TDPReplacementsF.Hide"));
    if (asg) sgNilData(asg, DataAbsentMessageDO());
    return;
  }
  const TTaskDO task = CurrentTask();
  // The order sets the precedence. A memo task never reaches the grid branches. Otherwise the
  // unit's own formatting is tried first, and because the call is part of the condition, a routine
  // that could not run lets control pass to the list and finally to the default grid.
  if (Project->FindIfTaskUsesMemo()) {
    TheListMemo(GetMemo());
  } else if (UnitFormats(task) && Run(Slot(task, "FormatDisplay"))) {
    // the unit set the display up
  } else if (TaskHasListDO(task)) {
    MainList();  // the list as it stands: the unit is not installed, or the task has none
  } else if (asg) {
    DefaultListAsg(asg);
  }
  // The grid is fetched again because the branches above may have changed the display. Edit mode
  // needs more than one row, so a grid with a heading row alone is not opened for editing.
  asg = GetAsg();
  if (CanEditTaskDO() && asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

// Decides for the task as a whole whether FormatDisplayDO switches the grid to edit mode.
// CanEditDO then decides for the single cell, so a new editable task usually needs an entry here
// and a rule there.
bool CanEditTaskDO() {
  switch (CurrentTask()) {
    case DINewParameters:
    case DICalendarParameters:
    case DITimetableDays:
    case DICycleStartDates:
    case DITeacherAbsenceReasons:
    case DILessonCancellationReasons:
    case DIRoomAvailabilityReasons:
    case DITeacherDetails:
    case DIEmergencyTeacherDetails:
    case DIReminderNotes:
    case DPAdjustTeacherLoads:
    case DPActivityDates:
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails:
    case DRBulletinMessage:
    case DRPublishedTimetables: return true;
    default: return false;
  }
}

bool CanEditDO(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg) return false;
  switch (CurrentTask()) {
    // Rows 1 to 12 take in more than typed text: AsgChkBoxClickDO handles rows 4 to 10 as day
    // check boxes and AsgRadioClickDO handles row 12.
    case DINewParameters: return ACol == 1 && ARow >= 1 && ARow <= 12;
    case DICalendarParameters: return ACol == 1 && (ARow == 1 || (ARow >= 3 && ARow <= 6) || ARow == 10);
    case DITimetableDays:
      // With two rows per week the dates sit in the odd rows, so the editable timetable days are
      // rows 2, 4, 6 and so on. An empty cell is not editable. With one row per week nothing is.
      return RegD()->fDITimetableDaysShow && ARow >= 2 && ARow % 2 == 0 && !asg->Cells(ACol, ARow).isEmpty();
    case DICycleStartDates:
    case DPActivityDates: {
      // The empty cell and the non-date row are ruled out before CellDate is asked for a date. A
      // result of 0 means no date, and closure dates cannot be edited.
      if (asg->Cells(ACol, ARow).isEmpty() || !CalendarDateRow(ARow)) return false;
      const int date = CellDate(asg, ACol, ARow);
      return date && CalDO && !CalDO->IfClosureDate(date);
    }
    case DITeacherDetails: return ACol >= asg->FixedCols() && ACol <= 15;
    case DIReminderNotes: return ACol == 2;
    case DPAdjustTeacherLoads: return ACol == 2 || ACol == 5;
    case DPReassignRooms: return ACol == 7;
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails: return ACol == 2 || ACol == 3;
    case DRBulletinMessage: return ACol >= 1;
    case DRPublishedTimetables: return ACol == 6 && GlobalActiveEmail;
    default: return true;
  }
}

// Fills the other columns of a row with starting values when its key column is handled: "No" in
// column 3 for an absence reason, 100 and 0 in columns 7 and 10 for an emergency teacher.
void PrepareAutoInsertDO(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  switch (CurrentTask()) {
    case DITeacherAbsenceReasons:
      if (ACol == 1) asg->SetCells(3, ARow, QStringLiteral("No"));
      break;
    case DIEmergencyTeacherDetails:
      if (ACol == 2) {
        asg->SetCells(7, ARow, QStringLiteral("100"));
        asg->SetCells(10, ARow, QStringLiteral("0"));
      }
      break;
    default: break;
  }
}

void SetDefaultValueDO(int ACol, int, const QString& AValue, QString& AResult, bool AFlag) {
  // Starting from the typed text means a failed conversion in column 10 leaves that text in place
  // for CellValidateDO to judge.
  AResult = AValue;
  switch (CurrentTask()) {
    case DITeacherDetails:
      if (ACol == 6 && !AFlag) AResult = QStringLiteral("0.0");
      if (ACol == 10) TwoDecimals(AValue, AResult);
      // "7.5" becomes "7.50", while "abc" or an empty entry becomes "NA", a value that LimitValid
      // accepts.
      if ((ACol == 11 || ACol == 12) && !TwoDecimals(AValue, AResult)) AResult = QStringLiteral("NA");
      break;
    case DPAdjustTeacherLoads:
      if (ACol == 2) TwoDecimals(AValue, AResult);
      break;
    default: break;
  }
}

bool CellValidateDO(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  switch (CurrentTask()) {
    case DINewParameters: return NewParametersValid(ARow, AValue);
    case DICalendarParameters: return CalendarParametersValid(ACol, ARow, AValue);
    case DITimetableDays: {
      const auto confirm =
          TaskRoutine<bool(const QString&, int)>(QStringLiteral("DITimetableDaysUnit.ValidateCurrentDate"));
      // The cell stands for a date worked out from its column and row. If there is no date, or the
      // unit's routine is not available, the entry is accepted without confirmation.
      const int date = asg && CalDO ? CalDO->DateFromDayAndWeekGrid(asg, ACol, ARow) : 0;
      return !confirm || !date || confirm(AValue, date);
    }
    case DICycleStartDates: return CharCheck(AValue, ch15m);
    case DITeacherAbsenceReasons:
    case DILessonCancellationReasons:
    case DIRoomAvailabilityReasons:
      if (ACol == 1) return CharCheck(AValue, ch15m);
      if (ACol == 2) return CharCheck(AValue, ch80m);
      return true;
    case DITeacherDetails: return TeacherDetailsValid(ACol, AValue);
    case DIEmergencyTeacherDetails: return !asg || EmergencyTeacherValid(asg->Cells(ACol, 0), AValue);
    case DIReminderNotes:
      if (ACol == 1) return CharCheck(AValue, ch15m);
      if (ACol == 2) return CharCheck(AValue, ch255m);
      return true;
    case DPAdjustTeacherLoads:
      if (ACol == 2 || ACol == 3) return FloatCheck(AValue, 0, 999900);
      if (ACol == 5) return CharCheck(AValue, ch255);
      return true;
    case DRTeacherTotalsFiles:
    case DRStudentCalendarActivityDetails: return FileDatesValid(asg, ACol, ARow, AValue);
    default: return true;
  }
}

// Guards one cell, the start date at column 1, row 1 of DINewParameters; elsewhere it lets the
// step go ahead. It reads the text from the grid, since no value is passed in, and a start equal
// to the first published date passes. A failure is silent here; NewParametersValid shows the
// message for the same rule.
bool AddApplyDO(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (CurrentTask() != DINewParameters || !asg || asg->Col() != 1 || ARow != 1) return true;
  const int published = TimetableReferenceList().GetFirstStartDate();
  return published == kNoStartDate || DateFromShortText(asg->Cells(1, 1)) >= published;
}

// The result tells whether the task has an apply routine, not whether the value was taken: it is
// true even if the routine is not available or itself returns false. Tasks with no entry in
// kEditTasks and no case of their own give false.
bool EditApplyDO(int ACol, int ARow, const QString& AValue) {
  const TTaskDO task = CurrentTask();
  QString slot;
  switch (task) {
    case DINewParameters: slot = QStringLiteral("DICalendarParametersUnit.EditApplyNew"); break;
    case DICalendarParameters: slot = QStringLiteral("DICalendarParametersUnit.EditApply"); break;
    default:
      for (TTaskDO edit : kEditTasks)
        if (edit == task) slot = Slot(task, "EditApply");
  }
  if (slot.isEmpty()) return false;
  if (const auto apply = TaskRoutine<TEdit>(slot)) apply(ACol, ARow, AValue);
  return true;
}

void QuickEditApplyDO(int ACol, int ARow, const QString& AValue) {
  const TTaskDO task = CurrentTask();
  TAdvStringGrid* asg = GetAsg();
  if (task == DPStudentsAtActivity) {
    // This task's routine receives the text already in the grid, not AValue, and the early return
    // leaves the cell as the routine left it.
    CallTaskRoutine<TQuick>(QStringLiteral("DPStudentsAtActivityUnit.QuickEditApply"), ACol, ARow,
                            asg ? asg->Cells(ACol, ARow) : QString());
    return;
  }
  // For these tasks the value goes to the unit first and into the grid afterwards, so the cell
  // ends up showing AValue even if the apply routine wrote something else there. Other tasks just
  // get the cell text.
  if (task == DITeacherDetails || task == DIEmergencyTeacherDetails || task == DPAdjustTeacherLoads)
    if (const auto apply = TaskRoutine<TEdit>(Slot(task, "EditApply"))) apply(ACol, ARow, AValue);
  if (asg) asg->SetCells(ACol, ARow, AValue);
}

// ---- check boxes, radio buttons and clicks ---------------------------------------------------------------

void AsgChkBoxClickDO(int ACol, int ARow, bool AState) {
  if (DataAbsent() || !CalDO) return;
  switch (CurrentTask()) {
    case DINewParameters:
      // Rows 4 to 10 stand for days 1 to 7: row 4 switches day 1 and row 10 day 7.
      if (ARow >= 4 && ARow <= 10) CalDO->SetDayUsed(ARow - 3, AState);
      break;
    case DICycleStartDates:
      CallTaskRoutine<TCheckBox>(QStringLiteral("DICycleStartDatesUnit.CheckBoxClick"), ACol, ARow, AState);
      break;
    case DPActivityDates:
      CallTaskRoutine<TCheckBox>(QStringLiteral("DPActivityDatesUnit.CheckBoxClick"), ACol, ARow, AState);
      if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
      break;
    default: break;
  }
}

void AsgRadioClickDO(int, int ARow, int AIndex) {
  const TTaskDO task = CurrentTask();
  // The mode choice sits in row 12 for both parameter tasks, so a radio click in another row is
  // ignored.
  if ((task != DINewParameters && task != DICalendarParameters) || ARow != 12 || !CalDO) return;
  if (AIndex == 1) return CalDO->SetContinuous(true);
  const TDayTDList* days = DayList();
  const int used = CalDO->NodaysUsed();
  // With no weekday in use there is no divisor: the same-day mode is refused like any other.
  if (days && used > 0 && days->Count() % used == 0) return CalDO->SetContinuous(false);
  ShowInfo(kDOSameDayMultiple);
  CalDO->SetContinuous(true);
}

void AsgClickDisplayDO(int ACol, int ARow) {
  if (DataAbsent()) return;
  const TTaskDO task = CurrentTask();
  switch (task) {
    case DISelectDate: Run(QStringLiteral("DISelectDateUnit.ButtonsEnabled")); break;
    case DPTeachersAbsent:
    // These tasks use the uniform name sgClick, so Slot can build the key. A task added to this
    // group needs its unit's sgClick declared as a TCell in DeclareDisplayRoutinesDO.
    case DPAdjustTeacherLoads:
    case DPRoomAvailability:
    case DPEmergencyTeacherAvailability:
    case DRStudentActivitiesReport:
    case DRTeacherSummary:
    case DRStudentLessonChanges:
    case DRTeacherUnCountedRepsCycle: RunCell(Slot(task, "sgClick"), ACol, ARow); break;
    case DPGaugeTeacherRequirements: SuppList(); break;
    default: break;
  }
}

// Routine names and signatures differ from unit to unit here, so they are spelled out instead of
// built by Slot. Some receive the clicked cell; others, such as EditActivity and CancelYardDuty,
// are called without it. DPTeachersAbsent passes 0 whichever cell was clicked.
void AsgDblClickDisplayDO(int ACol, int ARow) {
  if (DataAbsent()) return;
  switch (CurrentTask()) {
    case DISelectDate: RunCell(QStringLiteral("DISelectDateUnit.dblClick"), ACol, ARow); break;
    case DITimetableDays: RunCell(QStringLiteral("DITimetableDaysUnit.sgDblClick"), ACol, ARow); break;
    case DIReminderNotes: RunCell(QStringLiteral("DIReminderNotesUnit.EditReminderNote"), ACol, ARow); break;
    case DPTeachersAbsent: CallTaskRoutine<TIndex>(QStringLiteral("DPTeachersAbsentUnit.AbsentForPeriod"), 0); break;
    case DPTeacherActivities:
    case DPEmergencyTeacherActivities:
    case DPStudentActivities:
    case DPRoomActivities: Run(QStringLiteral("DPCalendarActivitiesUnit.EditActivity")); break;
    case DPRoomAvailability: RunCell(QStringLiteral("DPRoomAvailabilityUnit.sgDoubleClick"), ACol, ARow); break;
    case DPCancelLessons: RunCell(QStringLiteral("DPCancelLessonsUnit.sgDblClick"), ACol, ARow); break;
    case DPCancelYardDuties: Run(QStringLiteral("DPCancelYardDutiesUnit.CancelYardDuty")); break;
    case DPAllocateTeacherReplacements:
      CallTaskRoutine<TFlag>(QStringLiteral("DPAllocateTeacherReplacementsUnit.sgDbClickTop"), true);
      break;
    case DPEmergencyTeacherAvailability: Run(QStringLiteral("DPEmergencyTeacherAvailabilityUnit.CancelForPeriod")); break;
    case DPEditRooms: RunCell(QStringLiteral("DPEditRoomsUnit.sgDblClick"), ACol, ARow); break;
    default: break;
  }
}

void ClipBoardPasteDO() {
  if (CurrentTask() == DPStudentsAtActivity) Run(QStringLiteral("DPStudentsAtActivityUnit.ClipBoardPaste"));
  if (CurrentTask() == DPLinkTeacherRooms) Run(QStringLiteral("DPLinkTeachersAndRoomsUnit.ClipBoardPaste"));
}

void DeleteKeyDO() {
  if (CurrentTask() == DPEditRooms) CallTaskRoutine<TFlag>(QStringLiteral("DPEditRoomsUnit.EditRoom"), true);
}

// For DPLinkTeacherRooms the first two columns and the first two rows can be clicked: column 5,
// row 1 is allowed, column 2, row 2 is not. AllowDropDO applies the same limits to drops.
bool CanClickCellDO(int ACol, int ARow) { return CurrentTask() != DPLinkTeacherRooms || ACol <= 1 || ARow <= 1; }

bool AllowDropDO(int ACol, int ARow) {
  switch (CurrentTask()) {
    case DPStudentsAtActivity: {
      const auto allow = TaskRoutine<TDrop>(QStringLiteral("DPStudentsAtActivityUnit.AllowDrop"));
      return !allow || allow(ACol);
    }
    case DPLinkTeacherRooms: return ACol <= 1 || ARow <= 1;
    default: return true;
  }
}

void CreateComboBoxDO(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CalDO) return;
  // Clearing first keeps the choices of the previously edited cell from showing up in a cell that
  // has none of its own.
  asg->ClearComboString();
  const TDayTDList* days = DayList();
  switch (CurrentTask()) {
    case DINewParameters:
      if (ACol == 1 && ARow == 2 && days)
        for (int k = 0; k < days->Count(); ++k) asg->AddComboString(days->Item(k)->GetName());
      break;
    case DICalendarParameters:
      if (ACol == 1 && ARow == 1) {
        const QDate active = DateFromDateValue(CalDO->GetActiveDate());
        // The first two choices use English day and month names whatever the system language is,
        // while the last two follow the platform's own date formats. Each shows the active date,
        // so the user picks a format by its look.
        const QLocale english(QLocale::English);
        asg->AddComboString(english.toString(active, QStringLiteral("ddd d MMM")));
        asg->AddComboString(english.toString(active, QStringLiteral("ddd d MMM yy")));
        asg->AddComboString(active.toString(Platform::ShortDateFormat()));
        asg->AddComboString(active.toString(Platform::LongDateFormat()));
      }
      break;
    case DITimetableDays:
      if (days)
        for (int k = 0; k < days->Count(); ++k) asg->AddComboString(days->Item(k)->NameListFormat());
      break;
    case DITeacherAbsenceReasons:
    case DRBulletinMessage:
      if (ACol == 3 || ACol == 4) asg->SetComboItems({"Yes", "No"});
      break;
    case DITeacherDetails:
      if (ACol == 8) asg->SetComboItems({"Yes", "No"});
      break;
    case DIEmergencyTeacherDetails:
      if (ACol == 2) {
        // The list opens with an empty entry so that a title can be left blank. That entry also
        // absorbs teachers without a salutation, and the contains test keeps each salutation to
        // one appearance, in the order of the teacher list.
        QStringList items = {QString()};
        if (const TTeacherTDList* teachers = TeacherList())
          for (const TTeacherTD* teacher : teachers->Records())
            if (!items.contains(teacher->GetSalutation())) items << teacher->GetSalutation();
        asg->SetComboItems(items);
      }
      break;
    case DIReminderNotes:
      if (ACol == 1) {
        // Offers dates from the one GetTheDate returns onwards, that date included, and leaves out
        // closure dates.
        const int from = CalDO->GetTheDate();
        for (const TDateAndDayDO* entry : CalDO->GetListDateAndDays())
          if (entry->fDate >= from && !CalDO->IfClosureDate(entry->fDate))
            asg->AddComboString(FormattedDateFromDate(entry->fDate));
      }
      break;
    default: break;
  }
}

void sbButtonsEnabledDO() {
  if (DataAbsent()) return;
  const TTaskDO task = CurrentTask();
  for (TTaskDO buttons : kButtonTasks)
    if (buttons == task) Run(Slot(task, "ButtonsEnabled"));
}

// True lets the close go ahead. A close is held back by the calendar parameter check or by
// duplicate codes in a list; with data absent there is nothing to check.
bool CheckOnCloseDO() {
  if (DataAbsent()) return true;
  switch (CurrentTask()) {
    case DICalendarParameters: {
      const auto check = TaskRoutine<TCheck>(QStringLiteral("DICalendarParametersUnit.CheckOnClose"));
      return !check || check();
    }
    case DITeacherAbsenceReasons:
    case DILessonCancellationReasons:
    case DIRoomAvailabilityReasons:
    case DIEmergencyTeacherDetails: {
      const TBaseNameList* list = BaseListTask();
      // A missing or empty list cannot hold duplicates, so it passes before the duplicate search
      // is made. With duplicates the message is shown and the close is refused, leaving the user
      // on the list to correct the codes.
      if (!list || list->IsEmpty() || !list->IfDuplicateCodes()) return true;
      ShowInfo(kDODuplicateCodes);
      return false;
    }
    case DPAllocateTeacherReplacements:
    // DPReassignRooms deliberately names the replacement unit's OnClose, not one of its own, so a
    // change to that routine affects both tasks. It returns nothing and cannot stop the close.
    case DPReassignRooms: Run(QStringLiteral("DPAllocateTeacherReplacementsUnit.OnClose")); return true;
    case DRBulletinMessage: Run(QStringLiteral("DRBulletinsUnit.OnClose")); return true;
    default: return true;
  }
}

void SetColourLegendsDO() {
  if (CurrentTask() == DICalendarParameters) Run(QStringLiteral("DICalendarParametersUnit.SetColourLegends"));
}

int DisplaySettingsDO() {
  const auto show = TaskRoutine<TDialog>(QStringLiteral("TDisplaySettingsDOF.ShowModal"));
  // Without the dialog routine the result is 0, as if the dialog had been shown and returned 0.
  return show ? show() : 0;
}

void InstallDailyDisplay() {
  // Declaring comes before the hooks are set, so an event arriving through them finds the routine
  // names known.
  DeclareDisplayRoutinesDO();
  DisplayDO.FormatDisplay = FormatDisplayDO;
  DisplayDO.sbButtonsEnabled = sbButtonsEnabledDO;
  DisplayDO.SetColourLegends = SetColourLegendsDO;
  DisplayDO.DisplaySettings = [] { DisplaySettingsDO(); };
  DisplayDO.AsgClickDisplay = AsgClickDisplayDO;
  DisplayDO.CheckOnClose = CheckOnCloseDO;
  // This is a reference to the rules kept for DOM, so the assignments below change that entry
  // itself. CheckOnCloseDO is placed both here and in DisplayDO, so either route to closing
  // applies the same checks.
  TGridModuleRules& rules = GridRules(DOM);
  rules.CheckOnClose = CheckOnCloseDO;
  rules.CanEditTask = CanEditTaskDO;
  rules.CanEdit = CanEditDO;
  rules.CanClickCell = [](TAdvStringGrid*, int ACol, int ARow) { return CanClickCellDO(ACol, ARow); };
  rules.CreateComboBox = CreateComboBoxDO;
  rules.PrepareAutoInsert = PrepareAutoInsertDO;
  // The hook passes the flag by reference but the handler takes it by value, so the caller's flag
  // is never changed from here. In the same way the lambdas for CellValidate and EditApply hand
  // the text on as const, so these handlers cannot alter what was typed.
  rules.SetDefaultValue = [](int ACol, int ARow, const QString& AValue, QString& AResult, bool& AFlag) {
    SetDefaultValueDO(ACol, ARow, AValue, AResult, AFlag);
  };
  rules.AsgChkClick = AsgChkBoxClickDO;
  rules.AsgRadioClick = AsgRadioClickDO;
  rules.AllowDrop = AllowDropDO;
  rules.DeleteKey = DeleteKeyDO;
  rules.CellValidate = [](int ACol, int ARow, QString& AValue) { return CellValidateDO(ACol, ARow, AValue); };
  rules.EditApply = [](int ACol, int ARow, QString& AValue) { return EditApplyDO(ACol, ARow, AValue); };
  rules.AddApply = AddApplyDO;
  rules.QuickEditApply = QuickEditApplyDO;
  rules.ClipBoardPaste = ClipBoardPasteDO;
  rules.AsgDblClickDisplay = AsgDblClickDisplayDO;
  InstallDailyCellLookRules();
}
