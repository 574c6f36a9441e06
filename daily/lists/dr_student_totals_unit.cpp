/*
 * Manages the linked student files of the daily module and lists three reports of students'
 * activity periods. The file actions are handed to LinkedDailyFiles, with "S" as the kind of file.
 * The reports read their totals from the shared TStudentActivityTotalsList, which the function
 * given to ViewReports loads from the used files, so they show what was loaded last.
 * InstallStudentTotalsUnit binds the display, edit and button routines to their names.
 */
#include "daily/lists/dr_student_totals_unit.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "daily/lists/linked_daily_files.h"
#include "daily/lists/student_totals_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace DRStudentTotalsUnit {

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

// A missing file list counts as no files.
void ButtonsEnabled() { LinkedDailyFiles::ButtonsEnabled(FileUsedDOList ? FileUsedDOList->StudentFileCount() : 0); }

void EditApply(int ACol, int ARow, const QString& AValue) { LinkedDailyFiles::EditApply(ACol, ARow, AValue); }

QString RetrieveLinkFile() { return LinkedDailyFiles::RetrieveLinkFile(); }
// The same "S" is passed by ListDRStudentTotals, so a file linked here is of the kind listed
// there.
void LinkFile() { LinkedDailyFiles::LinkFile(QStringLiteral("S")); }
void RemoveFile() { LinkedDailyFiles::RemoveFile(); }
void EditFile() { LinkedDailyFiles::EditFile(); }

// The open file itself may be linked: its state as last saved is read, with no question asked.
void ViewReports() {
  // Loading is handed over as a function and not done here. It fills the shared list that the
  // three reports read.
  LinkedDailyFiles::ViewReports(DRStudentTotalsReports, DRStudentCalendarActivityDetails,
                                [] { TStudentActivityTotalsList::List()->LoadData(FileUsedDOList); });
}

}  // namespace DRStudentTotalsUnit

namespace {

// The name columns of the student reports: separate columns unless full names are forced; their number.
int StudentNameHeadings(TAdvStringGrid* asg, bool& ASeparate) {
  // The full-name setting wins over the wish for separate columns. The returned number of name
  // columns matters to the callers, which place their remaining columns after it.
  ASeparate = !(RegCore && RegCore->fNameCodeFixedCol2) && RegD()->fStudentNamesSeparateColumns;
  sgColCountCheck(asg, 2);
  if (!ASeparate) {
    asg->SetCells(1, 0, QStringLiteral("Student"));
    return 1;
  }
  return StudentNamesColHeadings(asg, true);
}

// Turns a numeric date value into text in the platform's short date format.
QString ShortDateText(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }

}  // namespace

void ListDRStudentTotals(TAdvStringGrid* asg) { LinkedDailyFiles::ListLinkedFiles(asg, QStringLiteral("S"), true); }

void ListDRStudentTotalsReportRollClassTotals(TAdvStringGrid* asg) {
  if (!asg) return;
  const TStudentActivityTotalsList* totals = TStudentActivityTotalsList::List();
  sgClear(asg);
  sgGridHeadings({"No", "Roll Class", "No. of Periods"}, asg);
  int row = 0, sum = 0;
  if (const TRollClassTDList* rolls = RollClassList())
    for (const TRollClassTD* roll : rolls->Records()) {
      // A roll class that is not included adds neither a row nor anything to the total.
      if (!roll->GetIncluded()) continue;
      const int total = totals->GetRollClassPeriodTotals(roll->GetCode());
      // The sum is kept as a whole number and formatted only when written, so the formatting of
      // single rows cannot affect it.
      sum += total;
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, roll->OrderNoStr());
      asg->SetCells(1, row, roll->GetName());
      asg->SetCells(2, row, DecimalWrite(total));
    }
  // The total row is written even when no roll class was listed, so this report has no "no data"
  // case.
  sgRowCountCheck(asg, ++row);
  asg->SetCells(1, row, QStringLiteral("Total"));
  asg->SetCells(2, row, DecimalWrite(sum));
  sgFormatListing(asg, row, 2, 1);
}

void ListDRStudentTotalsReportStudentTotals(TAdvStringGrid* asg) {
  if (!asg) return;
  const TStudentActivityTotalsList* totals = TStudentActivityTotalsList::List();
  sgClear(asg);
  asg->SetCells(0, 0, QStringLiteral("No"));
  bool separate = false;
  // The later columns are placed relative to this number. With one name column the roll class goes
  // to column 2 and the periods to column 3; each further name column moves both one to the right.
  const int names = StudentNameHeadings(asg, separate);
  sgColCountCheck(asg, names + 2);
  asg->SetCells(names + 1, 0, QStringLiteral("Roll Class"));
  asg->SetCells(names + 2, 0, separate ? QStringLiteral("Period Load") : QStringLiteral("Activities Periods"));
  int row = 0;
  if (TStudentTDList* students = StudentList())
    for (TStudentTD* student : students->Records()) {
      const int total = totals->GetStudentPeriodTotals(student->GetCode());
      // Students without activity periods are left out, and the first column shows the student's
      // own order number, so the numbers listed may have gaps.
      if (total < 1) continue;
      sgRowCountCheck(asg, ++row);
      asg->SetCells(0, row, student->OrderNoStr());
      StudentNames(asg, student, row, separate);
      asg->SetCells(names + 1, row, TStudentSet::NameOf(student->GetRollClassSet()));
      asg->SetCells(names + 2, row, DecimalWrite(total));
    }
  // Whether there is anything to show is known only after the loop, so the headings are already in
  // place when the notice is given.
  if (row == 0) return sgNilData(asg, QString::fromLatin1(kDONoStudentsInActivities));
  // The number column, the name columns and the two columns after them: four in all with a single
  // name column.
  asg->SetColCount(names + 3);
  sgFormatListing(asg, row, names + 1, 1);
}

void ListDRStudentTotalsReportStudentActivityDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  const TStudentActivityTotalsList* totals = TStudentActivityTotalsList::List();
  // Holds one report line. The student belongs to the student list, while the item is owned here:
  // the raw pointers returned by GetStudentActivityDetails are wrapped at once and freed with the
  // rows.
  struct TRow {
    TStudentTD* student;
    std::unique_ptr<TStudentSummaryItem> item;
  };
  std::vector<TRow> rows;
  if (TStudentTDList* students = StudentList())
    for (TStudentTD* student : students->Records())
      for (TStudentSummaryItem* item : totals->GetStudentActivityDetails(student->GetCode()))
        rows.push_back({student, std::unique_ptr<TStudentSummaryItem>(item)});
  sgClear(asg);
  if (rows.empty()) return sgNilData(asg, QString::fromLatin1(kDONoStudentsInActivities));
  // Orders the lines by student number. The sort is stable, so each student's activities stay in
  // the order in which the totals list gave them.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TRow& a, const TRow& b) { return a.student->GetOrderNo() < b.student->GetOrderNo(); });
  asg->SetCells(0, 0, QStringLiteral("No"));
  bool separate = false;
  const int names = StudentNameHeadings(asg, separate);
  sgColCountCheck(asg, names + 4);
  const char* const headings[] = {"Activity", "Date", "Period Load", "Activity Periods"};
  // These four headings take columns names + 1 to names + 4 and have to keep the order in which
  // the cells are written below.
  for (int k = 0; k < 4; ++k) asg->SetCells(names + 1 + k, 0, QString::fromLatin1(headings[k]));
  int row = 0;
  for (const TRow& r : rows) {
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, r.student->OrderNoStr());
    StudentNames(asg, r.student, row, separate);
    asg->SetCells(names + 1, row, r.item->fActivityCode);
    asg->SetCells(names + 2, row, ShortDateText(r.item->fDate));
    asg->SetCells(names + 3, row, DecimalWrite(r.item->fPeriodsLoad));
    asg->SetCells(names + 4, row, r.item->PeriodList());
  }
  // One number column, the name columns and four detail columns.
  asg->SetColCount(names + 5);
  sgFormatListing(asg, row, names + 1, 1);
}

void InstallStudentTotalsUnit() {
  using namespace DRStudentTotalsUnit;
  // The prefix is part of each registered name, so it has to match the names by which the routines
  // and buttons are called.
  const QString unit = QStringLiteral("DRStudentTotalsUnit.");
  DeclareTaskRoutine<void()>(unit + "FormatDisplay");
  DeclareTaskRoutine<void()>(unit + "ButtonsEnabled");
  DeclareTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply");
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply", [](int ACol, int ARow, const QString& AValue) {
    // EditApply returns nothing, so the bound routine supplies the answer itself and reports true
    // for any edit.
    EditApply(ACol, ARow, AValue);
    return true;
  });
  // The buttons are bound as plain actions without arguments, unlike the task routines above,
  // which are declared with a signature first.
  BindButtonAction(unit + "LinkFile", [] { LinkFile(); });
  BindButtonAction(unit + "RemoveFile", [] { RemoveFile(); });
  BindButtonAction(unit + "EditFile", [] { EditFile(); });
  BindButtonAction(unit + "ViewReports", [] { ViewReports(); });
}
