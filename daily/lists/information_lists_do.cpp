/*
 * Fills a grid with the daily information displays: file parameters, calendar, look-up lists,
 * teachers, students and reminder notes. Several listings share one path: ClearedFor clears the
 * grid or shows a message and stops, RecordsOf gathers pointers, and WriteListing writes headings
 * and cells and formats the result. The calendar grids place their cells by weekday or timetable
 * day instead and tag them with dates. What appears also depends on global state, such as the
 * current task, the add mode, the stored settings and the two variables defined here.
 */
#include "daily/lists/information_lists_do.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/lists/di_teacher_details_unit.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

// The activity whose dates are checked on the activity dates task; while it is null, the boxes
// there are drawn unchecked.
TCalendarActivityDO* ActivityDatesActivity = nullptr;
// While true, the cycle start boxes are drawn unchecked, whatever the calendar holds.
bool NewFileWizardShown = false;

namespace {

// Day value 0 stands for no date and gives an empty text.
QString ShortDate(int ADate) {
  return ADate ? DateFromDateValue(ADate).toString(Platform::ShortDateFormat()) : QString();
}

// Clears the grid; false after showing the message when there is nothing to list outside add mode.
bool ClearedFor(TAdvStringGrid* asg, bool AEmpty, const QString& AMessage) {
  if (!asg) return false;
  // In add mode an empty list still gets a cleared grid and true, so the caller goes on to write
  // headings and must cope with a null or empty list.
  if (AEmpty && !GetAsgAddMode()) {
    sgNilData(asg, AMessage);
    return false;
  }
  sgClear(asg);
  return true;
}

// Writes the headings and one row per record from row 1, each cell from its column's writer, then
// formats the listing; returns the rows written.
template <class T>
int WriteListing(TAdvStringGrid* asg, const QStringList& AHeadings, const QList<T*>& ARecords,
                 const std::function<QString(T*, int)>& ACell, int AFixedCols) {
  sgGridHeadings(AHeadings, asg);
  // One row more than the records, for the headings.
  asg->SetRowCount(int(ARecords.size()) + 1);
  int row = 0;
  // ACell is called row by row, from column 0 up, once for each cell. Writers that number the rows
  // with ++number in column 0 depend on this.
  for (T* record : ARecords) {
    ++row;
    for (int col = 0; col < int(AHeadings.size()); ++col) asg->SetCells(col, row, ACell(record, col));
  }
  sgFormatListing(asg, row, AFixedCols, 1);
  return row;
}

// Gathers borrowed pointers; a null list gives an empty result. The cast is not checked, so T must
// be a type the entries really have.
template <class T, class TList>
QList<T*> RecordsOf(const TList* AList) {
  QList<T*> records;
  if (AList)
    for (int k = 0; k < AList->Count(); ++k) records << static_cast<T*>(AList->Items(k));
  return records;
}

// Measures the widest text of the column, the heading included.
int ColumnContentWidth(TAdvStringGrid* asg, int ACol) {
  int width = 0;
  for (int row = 0; row < asg->RowCount(); ++row) width = std::max(width, asg->CellTextWidth(ACol, row));
  return width;
}

QString Counted(bool AValue) { return AValue ? QStringLiteral("Yes") : QStringLiteral("No"); }

void SetBold(TAdvStringGrid* asg, int ACol, int ARow) { asg->SetFontStyles(ACol, ARow, TFontStyles(fsBold)); }

}  // namespace

// Gives the grid row, counted from 1, of the week that holds a date. A file starting on a
// Wednesday with value 1000 has its first Sunday at 997. The Sunday after the start, 1004, gives
// (1004 - 997) / 7 + 1 = week 2, which is row 2, or row 3 with two rows per week.
int CalendarRowOfDate(int ADate, int AStartDate, bool ATwoRowsPerWeek) {
  // Weeks run Sunday to Saturday, like the columns. Counting the days between the weeks' Sundays keeps
  // every week on a row of its own across a year end, whatever the number of weeks of the year.
  const int sunday = ADate - (DayOfWeekFromValue(ADate) - 1);
  const int startSunday = AStartDate - (DayOfWeekFromValue(AStartDate) - 1);
  const int week = (sunday - startSunday) / 7 + 1;
  return ATwoRowsPerWeek ? 2 * week - 1 : week;
}

// ---- parameters -------------------------------------------------------------------------------------

void ListDIParameters(TAdvStringGrid* asg) {
  if (!asg || !CalDO) return;
  // A new file shows the calendar part alone, 12 rows; otherwise seven rows for the date and the
  // emergency teacher fields come first.
  const bool newFile = Project && Project->GetTaskDO() == DINewParameters;
  sgClear(asg);
  // Only the grid that GetAsg returns switches edit mode on, so listing into another grid leaves
  // the mode alone.
  if (newFile && asg == GetAsg()) SetAsgEditMode(true);
  sgGridHeadings({"Parameters", "Value"}, asg);
  int row = 0;
  // Captures row by reference, so after each call row is the line just written. The bold, check
  // box and radio calls below use it to reach that line.
  auto UpdateValues = [asg, &row](const QString& ALabel, const QString& AValue) {
    ++row;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, ALabel);
    asg->SetCells(1, row, AValue);
  };
  if (!newFile) {
    const TMiscDO* misc = MiscDO;
    UpdateValues("Date format", FormattedDateFromDate(CalDO->GetActiveDate()));
    UpdateValues("Spare Field Titles (leave blank if not required)", QString());
    SetBold(asg, 0, row);
    UpdateValues("Emergency Teachers Spare Field 1", misc ? misc->fEmergencyTeacherSpareField1 : QString());
    UpdateValues("Emergency Teachers Spare Field 2", misc ? misc->fEmergencyTeacherSpareField2 : QString());
    UpdateValues("Emergency Teachers Spare Field 3", misc ? misc->fEmergencyTeacherSpareField3 : QString());
    UpdateValues("Emergency Teacher Title on Bulletin", misc ? misc->fEmergencyTeacherName : QString());
    UpdateValues("Calendar Parameters", QString());
    SetBold(asg, 0, row);
  }
  UpdateValues("Start date for file", ShortDate(CalDO->StartDate()));
  UpdateValues("Start timetable day", TBaseName::NameOf(CalDO->StartTimetableday()));
  UpdateValues("End date for file", ShortDate(CalDO->EndDate()));
  for (int day = 1; day <= 7; ++day) {
    const QString name = TCalendarDO::DayStrFromIndex(day);
    UpdateValues(name + " status", "Use " + name + "s");
    // The box shares the value cell with its text, such as "Use Mondays" for a day named Monday,
    // and is checked when the calendar uses that day.
    asg->AddCheckBox(1, row, CalDO->IfDayUsed(day));
  }
  const TDayTDList* days = DayList();
  UpdateValues("Linked timetable", QString::number(days ? days->Count() : 0) + " day cycle");
  UpdateValues("Timetable type", QString());
  asg->AddRadio(1, row, false, {"Each cycle starts on same calendar day", "Continuous"}, CalDO->ContinuousIndex());
  // The two radio choices need a double height. Row 10 is a plain row in both layouts, where this
  // row is 12 or 19, so listing again does not double a height that was doubled before.
  asg->SetRowHeights(row, 2 * asg->RowHeights(std::min(10, row)));
  sgFixedColsRowsColor(asg, 1, 1);
  // The widths are measured last, when all the texts are in their cells.
  asg->SetColWidths(0, ColumnContentWidth(asg, 0) + 10);
  asg->SetColWidths(1, ColumnContentWidth(asg, 1) + 30);
}

// ---- the calendar grids ------------------------------------------------------------------------------

void ListDITimetableDays(TAdvStringGrid* asg) {
  if (!asg || !CalDO) return;
  sgClear(asg);
  const TTaskDO task = Project ? Project->GetTaskDO() : NilD;
  const bool twoRows = RegD()->fDITimetableDaysShow;
  // Place 0 is unused, and a value of 0 means that the weekday has no column. With Monday to
  // Friday in use, Monday (2) gets column 1 and Friday (6) column 5, while Sunday and Saturday
  // stay 0 and their dates are skipped.
  QList<int> columnOfDay(8, 0);
  QStringList headings = {"No"};
  for (int day = 1; day <= 7; ++day)
    if (CalDO->IfDayUsed(day)) {
      columnOfDay[day] = int(headings.size());
      headings << TCalendarDO::DayStrFromIndex(day);
    }
  sgGridHeadings(headings, asg);
  const int start = CalDO->StartDate();
  const int current = CalDO->GetTheDate();
  // A start value of 0 ends the loop at once and leaves just the headings.
  for (int date = start; date <= CalDO->EndDate() && start > 0; ++date) {
    const int col = columnOfDay[DayOfWeekFromValue(date)];
    if (col == 0) continue;
    const int row = CalendarRowOfDate(date, start, twoRows);
    // With two rows per week the row below the date is needed as well: week 2 uses rows 3 and 4.
    sgRowCountCheck(asg, twoRows ? row + 1 : row);
    // The number shown is the week, so it is worked out with one row per week even when the dates
    // stand on every second row.
    asg->SetCells(0, row, QString::number(CalendarRowOfDate(date, start, false)));
    asg->SetCells(col, row, FormattedDateFromDate(date));
    SetCellDate(asg, col, row, date);
    const bool bold = date == current;
    if (bold) SetBold(asg, col, row);
    // Closure dates get no box, so this grid offers no way to check them as a cycle start or an
    // activity date.
    if ((task == DICycleStartDates || task == DPActivityDates) && !CalDO->IfClosureDate(date)) {
      bool checked = false;
      if (task == DICycleStartDates)
        checked = !NewFileWizardShown && CalDO->IfCycleStartDate(date);
      else if (ActivityDatesActivity)
        checked = ActivityDatesActivity->GetDatesList().contains(date);
      asg->AddCheckBox(col, row, checked);
    }
    if (twoRows) {
      asg->SetCells(col, row + 1, TDayTD::NameListFormatOf(CalDO->DayFromDate(date)));
      // The day row carries the same date as the row above it, so both cells of a day lead to one
      // date.
      SetCellDate(asg, col, row + 1, date);
      if (bold) SetBold(asg, col, row + 1);
    }
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}

void ListDITimetableDaysSummary(TAdvStringGrid* asg) {
  if (!asg || !CalDO) return;
  // The footer is hidden while the grid is rebuilt; sgFooter runs at the end, once the totals row
  // is in place.
  asg->SetFloatingFooterVisible(false);
  sgClear(asg);
  const TDayTDList* days = DayList();
  // Columns are the order numbers of the timetable days, so the highest number fixes the width.
  // Days without a positive number get no column.
  int lastCol = 0;
  if (days)
    for (int k = 0; k < days->Count(); ++k) lastCol = std::max(lastCol, days->Item(k)->GetOrderNo());
  sgColCountCheck(asg, lastCol);
  asg->SetCells(0, 0, QStringLiteral("No"));
  if (days)
    for (int k = 0; k < days->Count(); ++k) {
      const TDayTD* day = days->Item(k);
      if (day->GetOrderNo() > 0) asg->SetCells(day->GetOrderNo(), 0, day->NameListFormat());
    }
  QList<int> count(lastCol + 1, 0);
  for (int date = CalDO->StartDate(); date <= CalDO->EndDate() && date > 0; ++date) {
    // Unused weekdays and closure dates are passed over, so they do not add to the totals.
    if (!CalDO->IfDayUsed(DayOfWeekFromValue(date)) || CalDO->IfClosureDate(date)) continue;
    const TDayTD* day = CalDO->DayFromDate(date);
    // Keeps the index inside count, which has lastCol + 1 places; place 0 is never raised.
    if (!day || day->GetOrderNo() <= 0 || day->GetOrderNo() > lastCol) continue;
    const int col = day->GetOrderNo();
    // The count is also the row to write to: the third date of a timetable day goes to row 3 and
    // leaves its total at 3.
    const int row = ++count[col];
    sgRowCountCheck(asg, row);
    asg->SetCells(col, row, FormattedDateFromDate(date));
    SetCellDate(asg, col, row, date);
  }
  // Place 0 exists even without days, so there is a maximum to take. With totals of 3 and 2 the
  // totals row is 4, just below the longest column.
  const int last = *std::max_element(count.begin(), count.end()) + 1;
  sgRowCountCheck(asg, last);
  asg->SetCells(0, last, QStringLiteral("Timetable Days"));
  for (int col = 1; col <= lastCol; ++col) asg->SetCells(col, last, QString::number(count[col]));
  sgFixedColsRowsColor(asg, 1, 1);
  for (int row = 1; row < last; ++row) asg->SetCells(0, row, QString::number(row));
  sgAutoSizeColumns(asg);
  sgFooter(asg);
}

// ---- look-up lists -----------------------------------------------------------------------------------

void ListDIUnSupervisedClasses(TAdvStringGrid* asg) {
  const TUnsupervisedClassDOList* classes = UnsupervisedClassList();
  if (!ClearedFor(asg, !classes || classes->IsEmpty(), "No Unsupervised Classes have been entered.")) return;
  QList<QStringList> pairs;
  if (classes)
    for (const TClassTD* cls : *classes) {
      const TClassGroupTD* group = cls ? cls->GetClassGroup() : nullptr;
      const QStringList pair = {TBaseName::CodeOf(group ? group->GetRollClass() : nullptr),
                                cls && cls->GetClassName() ? cls->GetClassName()->NameListFormat() : QString()};
      // Several entries can give the same roll class and class name. Only the first is kept, so
      // the numbers follow the pairs shown and not the entries stored.
      if (!pairs.contains(pair)) pairs << pair;
    }
  // Addresses are taken only once pairs is complete, since a growing QList may move its entries.
  // pairs must stay unchanged until WriteListing has returned.
  QList<QStringList*> rows;
  for (QStringList& pair : pairs) rows << &pair;
  int number = 0;
  WriteListing<QStringList>(asg, {"No", "Roll Class", "Class"}, rows, [&number](QStringList* pair, int col) {
    if (col == 0) return QString::number(++number);
    return pair->value(col - 1);
  }, 1);
}

namespace {

// Shared by the three reason lists. ACount adds the fourth heading and is passed as true only for
// absence reasons, the one type with a value for that column.
template <class T, class TList>
void ListReasons(TAdvStringGrid* asg, const TList* AList, bool ACount) {
  if (!ClearedFor(asg, !AList || AList->IsEmpty(), "No reasons have been entered.")) return;
  QStringList headings = {"No", "Code", "Reason"};
  if (ACount) headings << "Count";
  int number = 0;
  WriteListing<T>(asg, headings, RecordsOf<T>(AList), [&number](T* reason, int col) {
    switch (col) {
      case 0: return QString::number(++number);
      case 1: return reason->GetCode();
      case 2: return reason->GetName();
      default:
        // Decided at compile time, so the call to GetCounted is not compiled for the other reason
        // types.
        if constexpr (std::is_same_v<T, TAbsenceReasonDO>) return Counted(TAbsenceReasonDO::GetCounted(reason));
        return QString();
    }
  }, 1);
}

}  // namespace

void ListDIAbsenceReasons(TAdvStringGrid* asg) {
  ListReasons<TAbsenceReasonDO>(asg, AbsenceReasonList(), true);
}

void ListDICancellationReasons(TAdvStringGrid* asg) {
  ListReasons<TCancelReasonDO>(asg, CancelReasonList(), false);
}

void ListDIRoomAvailabiltyReasons(TAdvStringGrid* asg) {
  ListReasons<TRoomAvailabilityReasonDO>(asg, RoomAvailabilityReasonList(), false);
}

// ---- teachers -------------------------------------------------------------------------------------

void ListDITeacherDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  QStringList headings = {"No",       "Full Name",   "Family Name",   "First Name", "Code",   "Proposed Load",
                          "Actual Load", "Difference", "Eligible",   "Priority", "Uncounted",
                          "Cycle Limit", "Overall Limit", "Phone",   "Mobile", "Other Phone", "Email"};
  const TMiscTD* misc = GetMiscTD();
  const QStringList titles = misc ? QStringList{misc->fTeacherSpareField1, misc->fTeacherSpareField2,
                                                misc->fTeacherSpareField3}
                                  : QStringList{};
  // Each titled spare field gets a column under its title.
  auto AddFieldHeading = [&headings](const QString& ATitle) {
    // A title of blanks counts as no title, here and where the values are looked up, so the two
    // tests must stay alike.
    if (!ATitle.trimmed().isEmpty()) headings << ATitle;
  };
  for (const QString& title : titles) AddFieldHeading(title);
  // Entries for which AsTeacherDO gives nothing are left out, so this list can be shorter than the
  // teacher list.
  QList<TTeacherDO*> teachers;
  if (TTeacherTDList* list = TeacherList())
    for (TTeacherTD* teacher : list->Records())
      if (TTeacherDO* teacherDO = AsTeacherDO(teacher)) teachers << teacherDO;
  // The sort form's grid gets one fixed column; other grids get eight, up to and including
  // Difference.
  const bool sortGrid = SortF && asg == SortF->asgSort;
  WriteListing<TTeacherDO>(asg, headings, teachers, [&titles, &headings](TTeacherDO* t, int col) -> QString {
    switch (col) {
      case 0: return t->OrderNoStr();
      case 1: return t->GetName();
      case 2: return t->GetFamilyName();
      case 3: return t->GetFirstName();
      case 4: return t->GetCode();
      case 5: return DecimalWrite(t->GetLoadProposed());
      case 6: return DecimalWrite(t->GetFinalLoad());
      case 7: return DecimalWrite(t->GetFinalLoad() - t->GetLoadProposed());
      case 8: return Counted(t->fEligible);
      case 9: return QString::number(t->fPriority);
      case 10: return DecimalWrite(t->fUnCounted);
      case 11: return t->CycleLimitStr();
      case 12: return t->OverallLimitStr();
      case 13: return t->fPhone;
      case 14: return t->fMobilePhone;
      case 15: return t->fOtherPhone;
      case 16: return t->GetEmail();
      default: {
        const QString values[] = {t->GetSpareField1(), t->GetSpareField2(), t->GetSpareField3()};
        // Untitled spare fields have no column, so a column's position does not tell its field and
        // the title is matched instead. With only the second field titled, column 17 carries that
        // title, k reaches 1 and values[1] is shown.
        for (int k = 0; k < titles.size(); ++k)
          if (!titles[k].trimmed().isEmpty() && titles[k] == headings.value(col)) return values[k];
        return QString();
      }
    }
  }, sortGrid ? 1 : 8);
  // The numbers are positions in the headings above, as are the cases of the cell writer. A column
  // put in before them means renumbering both.
  static const std::pair<int, const char*> kComments[] = {
      {6, "Final load (includes all assignments in Duzivaruz Aduvirerada)."},
      {7, "Difference between the Actual Load and the Proposed Load. Negative values are underload."},
      {8, "Eligible to take replacements"},
      {9, "Default value 100 for full time teachers"},
      {10, "Uncounted replacements that can be allocated in a cycle before counted replacements are allocated."},
      {11, "Maximum counted replacements per cycle. Type NA or na to remove."},
      {12, "Maximum counted replacements for this file. Type NA or na to remove."},
  };
  for (const auto& [col, comment] : kComments) asg->AddComment(col, 0, QString::fromLatin1(comment));
}

void ListDIPreviousTeacherDetails(TAdvStringGrid* asg) {
  TPreviousTeacherDOList* previous = PreviousTeacherList();
  // On the screen itself the legend and the buttons follow the list.
  const bool screen = asg && asg == MainAsg() && Project && Project->GetTaskDO() == DIPreviousTeacherDetails;
  const TEmergencyTeacherDOList* emergency = EmergencyTeacherList();
  // Done before the check for an empty list, so that an empty list also sets the legend, with any
  // still false.
  if (screen) {
    bool any = false;
    if (previous && emergency)
      for (const TBaseName* t : *previous) any = any || emergency->IsEmergencyTeacher(t->GetCode());
    DIPreviousTeachersUnit::SetColourLegend(any);
  }
  if (!ClearedFor(asg, !previous || previous->IsEmpty(), "No previous teachers are recorded.")) {
    // The early return updates the buttons too, or they would keep the state of an earlier
    // listing.
    if (screen) DIPreviousTeachersUnit::ButtonsEnabled();
    return;
  }
  const bool nameAndCode = RegCore && RegCore->fNameCodeFixedCol2;
  WriteListing<TTeacherDO>(
      asg,
      {"No", "Teacher", "Proposed Load", "Actual Load", "Eligible", "Priority", "Uncounted", "Cycle Limit",
       "Overall Limit", "Phone", "Mobile", "Other Phone", "Email", "IsEmerg", "Guid"},
      RecordsOf<TTeacherDO>(previous), [nameAndCode, emergency](TTeacherDO* t, int col) -> QString {
        switch (col) {
          case 0: return t->OrderNoStr();
          case 1: return nameAndCode ? t->NameFormat(2) : t->NameListFormat();
          case 2: return DecimalWrite(t->GetLoadProposed());
          // The load here is the sum of class and meeting loads, while the teacher details listing
          // takes GetFinalLoad.
          case 3: return DecimalWrite(t->GetClassLoad() + t->GetMeetingLoad());
          case 4: return Counted(t->fEligible);
          case 5: return QString::number(t->fPriority);
          case 6: return DecimalWrite(t->fUnCounted);
          case 7: return t->CycleLimitStr();
          case 8: return t->OverallLimitStr();
          case 9: return t->fPhone;
          case 10: return t->fMobilePhone;
          case 11: return t->fOtherPhone;
          case 12: return t->GetEmail();
          case 13: return emergency && emergency->IsEmergencyTeacher(t->GetCode()) ? "-1" : "0";
          case 14: return t->GetGuid();
          default: return QString();
        }
      },
      2);
  // The emergency flag and the Guid are hidden by a width of 0 but can still be read from the
  // cells of the row.
  asg->SetColWidths(13, 0);
  asg->SetColWidths(14, 0);
  if (screen) DIPreviousTeachersUnit::ButtonsEnabled();
}

namespace {

// The optional columns of the emergency teachers, in the order of the display-fields setting.
const char* const kEmergencyFields[] = {"Title",  "First Name", "Middle Name", "Family Name", "Code",  "Priority",
                                        "Address", "Suburb",    "Post Code",   "State",       "Phone", "Mobile",
                                        "Other Phone", "Notes", "Email",       "Spare1",      "Spare2", "Spare3"};

}  // namespace

void ListDIEmergencyTeacherDetails(TAdvStringGrid* asg) {
  TEmergencyTeacherDOList* teachers = EmergencyTeacherList();
  if (!ClearedFor(asg, !teachers || teachers->IsEmpty(), "No emergency teachers have been entered.")) return;
  const TMiscDO* misc = GetMiscDO();
  const QString spareTitles[] = {misc ? misc->fEmergencyTeacherSpareField1 : QString(),
                                 misc ? misc->fEmergencyTeacherSpareField2 : QString(),
                                 misc ? misc->fEmergencyTeacherSpareField3 : QString()};
  // Each character switches the entry of kEmergencyFields at the same place. The cut to 18 keeps k
  // inside that table and inside the three spare titles; a shorter text leaves the later columns
  // out.
  const QString shown = RegD()->fShowDisplayFields.left(18);
  QStringList headings = {"No", "Full Name"};
  for (int k = 0; k < shown.size(); ++k) {
    if (shown[k] != QLatin1Char('1')) continue;
    QString heading = QString::fromLatin1(kEmergencyFields[k]);
    // Places 15 to 17 are the spare fields; a title from the file's settings replaces the built-in
    // heading.
    if (k >= 15 && !spareTitles[k - 15].isEmpty()) heading = spareTitles[k - 15];
    headings << heading;
  }
  sgGridHeadings(headings, asg);
  asg->SetRowCount(teachers->Count() + 1);
  for (int k = 0; k < teachers->Count(); ++k) {
    const TEmergencyTeacherDO* t = teachers->Item(k);
    const int row = k + 1;
    // A value goes under the column headed by its heading, when that column is shown.
    auto CellWrite = [asg, row, &headings](const QString& AHeading, const QString& AValue) {
      // indexOf gives -1 for a field that is not shown, and columns 0 and 1 are written directly
      // below, so one test keeps out both cases. With a setting that begins 1001, Title is in
      // column 2 and Family Name in column 3.
      const int col = int(headings.indexOf(AHeading));
      if (col >= 2) asg->SetCells(col, row, AValue);
    };
    asg->SetCells(0, row, t->OrderNoStr());
    asg->SetCells(1, row, t->GetName());
    CellWrite("Title", t->GetSalutation());
    CellWrite("First Name", t->GetFirstName());
    CellWrite("Middle Name", t->GetMiddleName());
    CellWrite("Family Name", t->GetFamilyName());
    CellWrite("Code", t->GetCode());
    CellWrite("Priority", QString::number(t->fPriority));
    CellWrite("Address", t->fAddress);
    CellWrite("Suburb", t->fSuburb);
    CellWrite("Post Code", t->fPostcode);
    CellWrite("State", t->fState);
    CellWrite("Phone", t->fPhone);
    CellWrite("Mobile", t->fMobilePhone);
    CellWrite("Other Phone", t->fOtherPhone);
    CellWrite("Notes", t->fNotes);
    CellWrite("Email", t->GetEmail());
    const QString spares[] = {t->GetSpareField1(), t->GetSpareField2(), t->GetSpareField3()};
    // The length is tested before the character is read, since a short setting has no character at
    // that place.
    for (int s = 0; s < 3; ++s)
      if (!spareTitles[s].isEmpty() && 15 + s < shown.size() && shown[15 + s] == QLatin1Char('1')) CellWrite(spareTitles[s], spares[s]);
  }
  sgFormatListing(asg, teachers->Count(), 2, 1);
}

// ---- students and reminders --------------------------------------------------------------------------

void ListDIStudentList(TAdvStringGrid* asg) {
  TStudentTDList* students = StudentList();
  // With no students the grid is left as it was, without a message.
  if (!asg || !students || students->IsEmpty()) return;
  auto* list = new QList<TStudentTT*>;
  for (TStudentTD* student : students->Records())
    if (student->GetIncluded()) list->append(student);
  ListStudentList(asg, list, RegD()->fStudentNamesSeparateColumns, true);
}

// Picks notes by the display setting: 0 for all, 1 for the active date, 2 for the active date and
// later. With active date 100 and notes on 99, 100 and 105, these give three, one and two notes.
// Another value gives none. The notes keep their list order.
QList<TReminderNoteDO*> ShownReminderNotes() {
  QList<TReminderNoteDO*> shown;
  if (!ReminderNoteDOList) return shown;
  const int active = CalDO ? CalDO->GetActiveDate() : 0;
  const int shownIndex = RegD()->fDisplayIndexReminderNotes;
  for (TReminderNoteDO* note : RecordsOf<TReminderNoteDO>(ReminderNoteDOList))
    if (shownIndex == 0 || (shownIndex == 1 && note->fDate == active) || (shownIndex == 2 && note->fDate >= active))
      shown << note;
  return shown;
}

void ListDIReminderNotes(TAdvStringGrid* asg) {
  if (!asg) return;
  const TReminderNoteDOList* notes = ReminderNoteDOList;
  const bool none = !notes || notes->IsEmpty();
  if (!ClearedFor(asg, none, "No reminder notes have been entered.")) return;
  const QList<TReminderNoteDO*> shown = ShownReminderNotes();
  // Having no stored notes was dealt with above; this is the case where the display setting
  // filters out the ones there are, and it gets its own message.
  if (shown.isEmpty() && !GetAsgAddMode())
    return sgNilData(asg, "No reminder notes have been entered for the selected date or later");
  int number = 0;
  WriteListing<TReminderNoteDO>(asg, {"No", "Date", "Reminder Note"}, shown, [&number](TReminderNoteDO* note, int col) {
    switch (col) {
      case 0: return QString::number(++number);
      case 1: return ShortDate(note->fDate);
      default: return note->fNotice;
    }
  }, 1);
  // Row r shows shown[r - 1], because WriteListing starts at row 1. The dates must come from the
  // same list that was written.
  for (int row = 1; row <= shown.size(); ++row) SetCellDate(asg, 1, row, shown[row - 1]->fDate);
  sgAutoSizeColumns(asg);
  // The minimum comes after the automatic sizing, which could otherwise make the date column
  // narrower again.
  sgSizeColumnMinimum(asg, 1, 100);
}
