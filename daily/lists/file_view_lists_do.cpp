/*
 * Fills a grid with displays about the daily file: one raw table picked by name, counts of its
 * lists, uncounted replacements per person, and published timetables. The raw table is read from
 * the file through the compare file routines, while the other displays use lists already in
 * memory. Those write their rows from row 1 under the headings and format the listing once the
 * cells are in. The published timetables are then sorted inside the grid, so their colours have to
 * move with the rows.
 */
#include "daily/lists/file_view_lists_do.h"

#include <QDateTime>
#include <QLocale>
#include <memory>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/timetable_reference_list.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "exchange/publish/published_names.h"
#include "files/version8/compare_file.h"
#include "files/version8/second_file_do_tables.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "platform/colors.h"
#include "output/email/email_data_to_support_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/system_info.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

namespace {

// Pairs a table's display name with its reader. The reader hands over ownership of the data set,
// and the unique_ptr frees it.
struct TFileTable {
  const char* name;
  std::unique_ptr<TClientDataSet> (*read)();
};

// The names are matched letter for letter with the text of the select form, so a name that differs
// there lists nothing.
const TFileTable kTables[] = {
    {"Timetable Days", ReadDOTimetableDays},
    {"Teacher Absence Reasons", ReadDOTeacherAbsenceReasons},
    {"Cancel Reasons", ReadDOLessonCancelReasons},
    {"Room Availability Reasons", ReadDORoomAvailabilityReasons},
    {"Unsupervised Classes", ReadDOUnsupervisedClasses},
    {"Teacher Details", ReadDOTeacherDetails},
    {"Emergency Teachers", ReadDOEmergencyTeachers},
    {"Teacher Absences", ReadDOTeacherAbsences},
    {"Lesson Cancellations", ReadDOLessonCancellations},
    {"Teacher Activities", ReadDOTeacherActivities},
    {"Student Activities", ReadDOStudentActivities},
    {"Recorded Dates", ReadDODates},
    {"Teacher Period Replacements", ReadDOTeacherPeriodReplacements},
    {"Teacher Yard Duty Session Replacements", ReadDOTeacherYardDutyReplacements},
    {"Room Period Replacements", ReadDORoomPeriodReplacements},
};

// A list that has not been created counts as 0.
template <class TList>
int CountOf(const TList* AList) {
  return AList ? AList->Count() : 0;
}

// The cast is not checked: pass only entries that derive from TTeacherTT.
QString TeacherName(const TBaseName* ATeacher) {
  if (RegCore && RegCore->fNameCodeFixedCol2) return ATeacher->NameFormat(2);
  return static_cast<const TTeacherTT*>(ATeacher)->NameListFormat();
}

}  // namespace

void ListFileViewDO(TAdvStringGrid* asg) {
  TSelectItemF* select = GetSelect();
  const QString name = select ? select->Text() : QString();
  const TFileTable* table = nullptr;
  for (const TFileTable& entry : kTables)
    if (name == QLatin1String(entry.name)) table = &entry;
  const QString file = Project ? Project->GetFileDO() : QString();
  // Declared outside the try block, so it lives on through the error handler and ends on every way
  // out of the function.
  TCompareFileGuard guard;
  try {
    // The tables come from the open file's document; the second file is opened as designed.
    OpenXmlCompareFile(file, true);
    // Tested after the open, so a file that cannot be read is reported even when no table name
    // matched or there is no grid to fill.
    if (!table || !asg) return;
    const std::unique_ptr<TClientDataSet> data = table->read();
    ListCDS(asg, data.get());
  } catch (const EXMLError& error) {
    ShowError("The table " + name + " of " + file + " cannot be read: " + error.Message());
    if (asg) sgNilData(asg, QStringLiteral("No data"));
  }
}

void ListFileStatistics(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  sgGridHeadings({QStringLiteral("Item"), QStringLiteral("No")}, asg);
  int eligible = 0, teachers = 0;
  if (TTeacherTDList* list = TeacherList())
    for (int i = 0; i < list->Count(); ++i) {
      // A teacher without a daily record still adds to the total and so falls among the
      // ineligible. With 40 teachers of whom 31 are eligible, the last row shows 40 - 31 = 9.
      ++teachers;
      if (const TTeacherDO* teacher = AsTeacherDO(list->Item(i)); teacher && teacher->fEligible) ++eligible;
    }
  const std::pair<const char*, int> rows[] = {
      {"Absence Reasons", CountOf(AbsenceReasonDOList)},
      {"Cancellation Reasons", CountOf(CancelReasonDOList)},
      {"Room Availability Reasons", CountOf(RoomAvailabilityReasonDOList)},
      {"Emergency Teachers", CountOf(EmergencyTeacherDOList)},
      {"Teachers eligible to take extras (excludes Emergency Teachers)", eligible},
      {"Teachers ineligible to take extras (excludes Emergency Teachers)", teachers - eligible},
  };
  // The 6 is the number of entries in rows; this call and sgFormatListing below must both change
  // when an item is added.
  sgRowCount(asg, 6);
  int row = 1;
  for (const auto& [item, count] : rows) {
    asg->SetCells(0, row, QString::fromLatin1(item));
    asg->SetCells(1, row, QString::number(count));
    ++row;
  }
  sgFormatListing(asg, 6, 1, 1);
}

void ListTeacherUnCountedRepsCycle(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // The pointers are borrowed from the two lists. Timetable teachers come first, then emergency
  // teachers, and the rows keep that order.
  QList<const TBaseName*> people;
  if (TTeacherTDList* list = TeacherList())
    for (int i = 0; i < list->Count(); ++i) people << list->Item(i);
  if (EmergencyTeacherDOList)
    for (int i = 0; i < EmergencyTeacherDOList->Count(); ++i) people << EmergencyTeacherDOList->Item(i);
  if (people.isEmpty()) {
    sgNilData(asg, QStringLiteral("There are no teachers available for replacements."));
    return;
  }
  sgGridHeadings({QStringLiteral("No"), QStringLiteral("Teacher"),
                  QStringLiteral("Uncounted allocated for the cycle (includes in lieu's)"),
                  QStringLiteral("Total uncounted allocated in file (includes in lieu's)")},
                 asg);
  sgRowCount(asg, int(people.size()));
  const TTeacherStatistics* statistics = TeacherStatistics();
  int row = 1;
  for (const TBaseName* person : people) {
    // The first column shows the person's own order number, not the row number; a negative one is
    // written as 0.
    const int order = person->GetOrderNo();
    asg->SetCells(0, row, QString::number(order > 0 ? order : 0));
    asg->SetCells(1, row, TeacherName(person));
    const QString code = person->GetCode();
    // Statistics are looked up by code. A person without an entry gets 0 in both columns instead
    // of being left out.
    const bool known = statistics && statistics->Teacher(code);
    asg->SetCells(2, row, DecimalWrite(known ? statistics->GetTeacherUncountReplacementCycle(code) : 0));
    asg->SetCells(3, row, DecimalWrite(known ? statistics->GetTeacherUncountReplacementTotal(code) : 0));
    ++row;
  }
  sgFormatListing(asg, int(people.size()), 2, 1);
}

void ListDRPublishTimetables(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  QStringList headings = {"No", "Published File Name", "Start Date", "Publish Date", "StartDateOrder",
                          "PublishDateOrder"};
  // The blank heading reserves column 6 for the check boxes; it gets its title at the end.
  if (GlobalActiveEmail) headings << QString();
  sgGridHeadings(headings, asg);
  // Entries of an earlier listing are cleared first, since slots 2 to 4 are added below only when
  // a row needs them.
  for (int slot = 1; slot <= 4; ++slot) LookTD::LegendRemove(slot);
  LookTD::Legend(1, QStringLiteral("Current Published Timetable"), clMoneyGreen, clBlack);
  const TTimetableReferenceList& references = TimetableReferenceList();
  const TTimetableReference* current = CalDO ? references.GetTimetableOnDate(CalDO->GetActiveDate()) : nullptr;
  // Without a timetable for the active date there is nothing to compare with, so the listing stops
  // at the headings and one legend entry.
  if (!current) return;
  const QDate start0 = TTITimetablePublishValidationForm::BuildDate(current->fStartTime).date();
  const QDateTime publish0 = TTITimetablePublishValidationForm::BuildDate(current->fPublishDate);
  struct TShade {
    TColor colour;
    const char* legend;
  };
  const TShade shades[] = {{clMoneyGreen, "Current Published Timetable"},
                           {clWhite, "Published Timetable with Current Start Date"},
                           {TColor(0xFFEAFF), "Past Published Timetable"},
                           {clSkyBlue, "Future Published Timetable"}};
  QStringList keys = references.fsortedList;
  // Each key leads to a whole set, so a repeated key would list that set's timetables twice.
  keys.removeDuplicates();
  int row = 0;
  for (const QString& key : keys) {
    const TTimetableReferenceSet* set = references.Set(key);
    if (!set) continue;
    for (const TTimetableReference* reference : set->Items()) {
      ++row;
      sgRowCountCheck(asg, row);
      const QDate start = TTITimetablePublishValidationForm::BuildDate(reference->fStartTime).date();
      const QDateTime publish = TTITimetablePublishValidationForm::BuildDate(reference->fPublishDate);
      asg->SetCells(1, row, reference->ShortName());
      asg->SetCells(2, row, start.toString(Platform::ShortDateFormat()));
      asg->SetCells(3, row, QLocale().toString(publish, QLocale::ShortFormat));
      // Columns 4 and 5 carry the raw stamps, or the path, for the sort below. The readable dates
      // in columns 2 and 3 follow the local format, and their text need not sort by date.
      asg->SetCells(4, row, reference->fStartTime);
      asg->SetCells(5, row, GlobalActiveEmail ? reference->fFilePath : reference->fPublishDate);
      // Starts are compared by day, publish stamps by day and time. The same start day with
      // another publish time gives 1, a start one week before the current one gives 2, and one
      // week after gives 3.
      const int shade = start == start0 ? (publish == publish0 ? 0 : 1) : start < start0 ? 2 : 3;
      for (int col = 1; col <= 3; ++col) asg->SetColors(col, row, shades[shade].colour);
      // Shade n uses legend slot n + 1, so past timetables (2) take slot 3. Shade 0 is skipped
      // because slot 1 was set before the loop.
      if (shade > 0) LookTD::Legend(shade + 1, QString::fromLatin1(shades[shade].legend), shades[shade].colour, clBlack);
    }
  }
  if (row == 0) return;
  sgFormatListing(asg, row, 1, 1);
  // By start stamp, then publish stamp (or path).
  QList<QStringList> rows;
  // The grid is rewritten in place, so its cells are copied out first; moving rows directly would
  // overwrite some that are still to be moved.
  for (int r = 1; r <= row; ++r) {
    QStringList cells;
    for (int c = 0; c < asg->ColCount(); ++c) cells << asg->Cells(c, r);
    rows << cells;
  }
  QList<int> order;
  for (int r = 0; r < row; ++r) order << r;
  // Sorts row indexes, not rows: an order of 2, 0, 1 puts the third listed row first. Rows equal
  // in both columns keep their listed order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (rows[a][4] != rows[b][4]) return rows[a][4] < rows[b][4];
    return rows[a][5] < rows[b][5];
  });
  // Colours are saved before they are set again and follow their row by the same index.
  QList<QList<TColor>> colours;
  for (int r = 1; r <= row; ++r) colours << QList<TColor>{asg->Colors(1, r), asg->Colors(2, r), asg->Colors(3, r)};
  for (int r = 0; r < row; ++r) {
    const int from = order[r];
    for (int c = 0; c < asg->ColCount(); ++c) asg->SetCells(c, r + 1, rows[from][c]);
    for (int col = 1; col <= 3; ++col) asg->SetColors(col, r + 1, colours[from][col - 1]);
    // Written after the copy, because the number belongs to the sorted position and not to the row
    // that moved there.
    asg->SetCells(0, r + 1, QString::number(r + 1));
  }
  // A width of 0 hides the two sort columns while their cells, the path included, stay with the
  // row.
  asg->SetColWidths(4, 0);
  asg->SetColWidths(5, 0);
  if (!GlobalActiveEmail) return;
  // The send-data-to-support dialog picks its files here: the current timetable comes checked, and the
  // others can be chosen only when the issue goes beyond the selected date.
  asg->SetCells(6, 0, QStringLiteral("Files Selected"));
  const bool moreThanSelectedDay = EmailDataMoreThanSelectedDay();
  for (int r = 1; r <= row; ++r)
    if (asg->Colors(1, r) == clMoneyGreen)
      asg->AddCheckBox(6, r, true);
    else if (moreThanSelectedDay)
      asg->AddCheckBox(6, r, false);
  asg->AutoSizeCol(6);
}
