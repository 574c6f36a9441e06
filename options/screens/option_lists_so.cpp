/*
 * Fills string grids with lists built from the global option and student lists. The two Included
 * functions narrow those lists to the items marked as included, and the builders turn the result
 * into headings and cells, then finish with shared formatting or column-sizing helpers. Nothing is
 * cached, so a builder has to run again after the data changes. Current-student lists take their
 * student from TheStudentSOObj(), and those that name the student on screen do so through the
 * shared header form. Reserve nominations count in the nominating, tally and matrix lists
 * according to a setting in RegS, which reads as off when RegS is null.
 */
#include "options/screens/option_lists_so.h"

#include <QLabel>
#include <QSet>
#include <QStringList>

#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "options/model/indices_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/conflict_matrix_so.h"
#include "options/screens/si_tallies_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/list_methods_students.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

QString YesNo(bool AValue) { return AValue ? QStringLiteral("Yes") : QStringLiteral("No"); }
QString Number(int AValue) { return QString::number(AValue); }

bool IncludeReserves() { return RegS && RegS->GetIncludeReservePreferences(); }
bool SeparateNameColumns() { return RegS && RegS->fStudentNamesSeparateColumns; }

// APrefNo counts from 1 while the stored list counts from 0, so preference 1 is item 0. The range
// is not checked here: callers stay within 1 to Count(). A null result means a gap, that is, a
// preference number with no option behind it, and callers must test for it.
const TOptionSbSO* PreferenceOption(const TStudentSO* AStudent, int APrefNo) {
  const TPreferenceSO* preference = AStudent->ListPreferencesSO().Items(APrefNo - 1);
  return preference ? preference->fOptionSb : nullptr;
}

// Units are read from the TOptionRwSO behind the sub-grid option, not from the sub-grid option
// itself.
int OptionUnits(const TOptionSbSO* AOption) { return TOptionRwSO::NoUnitsOf(TOptionSbSO::OptionRwOf(AOption)); }

// On the main grid label 1 of the header names the current student.
// Where the selected-item label already names the student, label 1 does not say it a second time.
void StudentLabel(TAdvStringGrid* asg, TStudentSO* AStudent) {
  // The header belongs to the main display, so filling another grid must leave its labels alone.
  if (asg != GetAsg() || !AStudent) return;
  THeaderF* header = GetHeader();
  if (!header) return;
  // The check goes by the label's text, so it depends on the exact prefix "Student: ". Label 1 is
  // hidden rather than left alone, otherwise it could go on showing a previously listed student.
  if (header->lblSelectedItem && header->lblSelectedItem->text().startsWith(QLatin1String("Student: "))) {
    if (header->lbl1) header->lbl1->hide();
    return;
  }
  header->lbl1Create(AStudent->LabelStr());
}

}  // namespace

// The result is a new list of pointers to the objects held by OptionSbSOList; callers may reorder
// it but must not delete its items. It is empty when the global list does not exist.
QList<TOptionSbSO*> IncludedOptionsSbSO() {
  QList<TOptionSbSO*> options;
  if (OptionSbSOList)
    for (int k = 0; k < OptionSbSOList->Count(); ++k)
      if (TOptionSbSO* option = OptionSbSOList->OptionSb(k); option->GetIncluded()) options << option;
  return options;
}

QList<TStudentSO*> IncludedStudentsSO() {
  QList<TStudentSO*> students;
  if (StudentSOList)
    for (int k = 0; k < StudentSOList->Count(); ++k)
      if (TStudentSO* student = StudentSOList->Student(k); student->GetIncluded()) students << student;
  return students;
}

// Names that match no option are skipped, so AOptions can gain fewer entries than AChosen reports.
// AOptions is appended to and not cleared first. When the function returns false, neither argument
// has been touched.
bool PickOptionsSbSO(QList<TOptionSbSO*>& AOptions, int* AChosen) {
  QStringList chosen;
  if (!OptionSbSOList || !SelectSLFromListType(chosen, ltOptionSbSO)) return false;
  if (AChosen) *AChosen = int(chosen.size());
  // The lookup uses NameFormatIncExc(), so the chosen strings have to be in that same name format
  // to be found.
  for (const QString& name : chosen)
    if (TBaseName* item = OptionSbSOList->ObjectFromNameFormat(name, NameFormatIncExc()))
      AOptions << static_cast<TOptionSbSO*>(item);
  return true;
}

QList<TStudentSO*> StudentsNominatingSO(const TOptionSbSO* AOption, bool AReserves) {
  QList<TStudentSO*> students;
  if (!OptionSbStudentListSO) return students;
  // StudentList hands over a heap-allocated list that this function must free. It is copied first,
  // and the delete releases just the list, not the students it points to.
  if (QList<TStudentSO*>* list = OptionSbStudentListSO->StudentList(AOption, AReserves, false)) {
    students = *list;
    delete list;
  }
  return students;
}

void ListSIOptionDetails(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const int count = OptionRwSOList ? OptionRwSOList->Count() : 0;
  // In add mode an empty list still gets its headings and a row count of 1, because the message
  // would otherwise replace the columns in which a new option is entered.
  if (count == 0 && !GetAsgAddMode()) return sgNilData(asg, "No options have been entered.");
  const bool subGrids = MiscSO && MiscSO->GetNoSubGrids() > 1;
  const QString spare = MiscSO ? MiscSO->OptionSpareField().trimmed() : QString();
  // Headings and row cells are built in the same order under the same conditions (subGrids,
  // spare). A column added to one must be added to the other at the same place, or the values end
  // up under the wrong headings.
  QStringList headings = {"No", "Name", "Code ", "BOS Code"};
  if (subGrids) headings << "Sub-Grids";
  headings << "Units" << "Gender" << "Max Class";
  if (subGrids) headings << "Corresponding Lines" << "Same Students";
  if (!spare.isEmpty()) headings << MiscSO->OptionSpareField();
  sgGridHeadings(headings, asg);
  // The position is looked up because the Sub-Grids column shifts it: Max Class is column 6
  // without that column and 7 with it.
  const int maxClass = int(headings.indexOf("Max Class"));
  asg->AddComment(maxClass, 0, "Enter 0 to set no maximum class size");
  // Fixed positions work here since both columns exist just when subGrids is true: Sub-Grids is 4,
  // Units 5, Gender 6, Max Class 7, and these two follow as 8 and 9.
  if (subGrids) {
    asg->AddComment(8, 0, "Assign option to corresponding lines on each sub-grid");
    asg->AddComment(9, 0, "Assign same students to classes on corresponding lines on each sub-grid");
  }
  asg->SetRowCount(count + 1);
  for (int k = 0; k < count; ++k) {
    const TOptionRwSO* option = OptionRwSOList->Option(k);
    const int row = k + 1;
    // Order numbers of zero or below are shown as 0.
    QStringList cells = {option->GetOrderNo() > 0 ? Number(option->GetOrderNo()) : QStringLiteral("0"),
                         option->GetName(), option->GetCode(), option->GetBOSCode()};
    // subGrids describes the whole grid, many describes this one option. An option on a single
    // sub-grid gets blank cells for both flags, which keeps the later columns aligned.
    const bool many = option->GetNoSubGrids() > 1;
    if (subGrids) cells << Number(option->GetNoSubGrids());
    // A maximum of 0 means no limit and reads "Nil Max". While SortActive is set the plain number
    // is written instead, so the column holds nothing but numbers.
    cells << Number(option->GetNoUnits()) << option->GenderStr()
          << (option->GetMaxClassSize() > 0 || SortActive ? Number(option->GetMaxClassSize())
                                                          : QStringLiteral("Nil Max"));
    if (subGrids)
      cells << (many ? YesNo(option->GetCorrespondingLines()) : QString())
            << (many ? YesNo(option->GetSameStudents()) : QString());
    if (!spare.isEmpty()) cells << option->GetSpareField();
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
  }
  sgFormatListing(asg, count, 1, 1);
}

// The columns are No, then n name columns, then Assign, Nom and the preferences. With a single
// name column n is 1, so Assign is column 2, Nom is 3 and Pref 1 is 4.
void ListSIStudentPreferencesSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const bool separate = SeparateNameColumns();
  asg->SetCells(0, 0, "No");
  const int n = StudentNamesColHeadings(asg, separate);
  // The longest preference list decides how many preference columns there are.
  const int most = StudentSOList ? StudentSOList->MaxNoPreferences(false) : 0;
  asg->SetColCount(n + 3 + most);
  asg->SetCells(n + 1, 0, "Assign");
  asg->SetCells(n + 2, 0, "Nom");
  asg->AddComment(n + 1, 0, "Number of units to assign to student");
  asg->AddComment(n + 2, 0, "Number of units nominated by student");
  const QList<TStudentSO*> students = IncludedStudentsSO();
  asg->SetRowCount(int(students.size()) + 1);
  for (int k = 0; k < students.size(); ++k) {
    TStudentSO* student = students[k];
    const int row = k + 1;
    asg->SetCells(0, row, student->OrderNoStr());
    StudentNames(asg, student, row, separate);
    asg->SetCells(n + 1, row, Number(student->GetNoUnits()));
    asg->SetCells(n + 2, row, Number(student->GetNoUnitsNominated()));
    // Here p counts from 0, so it is added straight to the first preference column. A gap leaves
    // its cell blank and does not pull later preferences to the left, so the column still tells
    // the preference number.
    const auto& preferences = student->ListPreferencesSO();
    for (int p = 0; p < preferences.Count(); ++p)
      if (const TOptionSbSO* option = preferences.Items(p)->fOptionSb)
        asg->SetCells(n + 3 + p, row, option->NameListFormatAndUnits());
  }
  sgNosFirstRow(asg, n + 3, "Pref");
  // The number and the name columns are fixed, n + 1 in total.
  sgFixedColsRowsColor(asg, n + 1, 1);
  sgAutoSizeColumns(asg);
}

// The included options are listed whether nominated or not, since a blank Pref No cell is where a
// nomination can be added. Without a current student the options still appear, with that column
// blank.
void ListSIPreferencesMouse1(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TStudentSO* student = TheStudentSOObj();
  sgGridHeadings({"No", "Pref No", "Option Name", "Option Code", "Units"}, asg);
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  asg->SetRowCount(int(options.size()) + 1);
  for (int k = 0; k < options.size(); ++k) {
    const TOptionSbSO* option = options[k];
    const int row = k + 1;
    // A result of 0 stands for not nominated and is shown as a blank cell.
    const int prefNo = student ? student->PrefNoFromOptionSb(option) : 0;
    asg->SetCells(0, row, Number(option->GetOrderNo()));
    asg->SetCells(1, row, prefNo > 0 ? Number(prefNo) : QString());
    asg->SetCells(2, row, option->GetName());
    asg->SetCells(3, row, option->GetCode());
    asg->SetCells(4, row, Number(OptionUnits(option)));
  }
  sgFormatListing(asg, int(options.size()), 1, 1);
  StudentLabel(asg, student);
}

// Holds the same option and preference numbers as the single-column list, laid out in three panels
// of three columns that fill from left to right and then downwards.
void ListSIPreferencesMouse3(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TStudentSO* student = TheStudentSOObj();
  sgGridHeadings({"No", "Option", "Pref No", "No", "Option", "Pref No", "No", "Option", "Pref No"}, asg);
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  // Rounds up, so a partly filled last row is kept: 7 options give (7 + 2) / 3 = 3 rows.
  const int rows = (int(options.size()) + 2) / 3;
  asg->SetRowCount(rows + 1);
  for (int k = 0; k < options.size(); ++k) {
    const TOptionSbSO* option = options[k];
    // For k = 4, the fifth option, the row is 4 / 3 + 1 = 2 and the column is 3 * 1 = 3, the start
    // of the middle panel.
    const int row = k / 3 + 1;
    const int col = 3 * (k % 3);
    const int prefNo = student ? student->PrefNoFromOptionSb(option) : 0;
    asg->SetCells(col, row, Number(option->GetOrderNo()));
    asg->SetCells(col + 1, row, option->GridName());
    asg->SetCells(col + 2, row, prefNo > 0 ? Number(prefNo) : QString());
  }
  sgFormatListing(asg, rows, 0, 1);
  StudentLabel(asg, student);
}

void ListSIPreferencesKeyboard(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  TStudentSO* student = TheStudentSOObj();
  sgGridHeadings({"Pref No", "Option No", "Option Name", "Option Code", "Units"}, asg);
  const int count = student ? student->ListPreferencesSO().Count() : 0;
  // One row for the headings, one for each preference and a last one left open for the next entry.
  // A student with no preferences, or no current student, still gets the entry row.
  asg->SetRowCount(count + 2);
  for (int p = 1; p <= count; ++p) {
    // Reserves are judged by position here: with 2 units assigned, preference 3 is marked "3 R".
    // The loop does not run without a student, because count is then 0.
    asg->SetCells(0, p, Number(p) + (p > student->GetNoUnits() ? QStringLiteral(" R") : QString()));
    // A gap keeps its row and number with the other cells blank, so row p always stands for
    // preference p.
    if (const TOptionSbSO* option = PreferenceOption(student, p)) {
      asg->SetCells(1, p, Number(option->GetOrderNo()));
      asg->SetCells(2, p, option->GetName());
      asg->SetCells(3, p, option->GetCode());
      asg->SetCells(4, p, Number(OptionUnits(option)));
    }
  }
  // The entry row already carries the number the next preference would get.
  asg->SetCells(0, count + 1, Number(count + 1));
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
  StudentLabel(asg, student);
}

void ListSIStudentsNominatingOptions(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  sgColCount(asg, int(options.size()));
  asg->SetCells(0, 0, "No");
  QHash<QString, int> columns;
  // Runs backwards because insert replaces an existing key: if two options share a list name, the
  // leftmost column is stored last and receives the students.
  for (int k = int(options.size()) - 1; k >= 0; --k) {
    asg->SetCells(k + 1, 0, options[k]->NameListFormat());
    columns.insert(options[k]->NameListFormat(), k + 1);
  }
  // Counts the names written so far in each column. It is indexed by grid column, so element 0
  // goes unused.
  QList<int> filled(int(options.size()) + 1, 0);
  int rows = 0;
  const bool reserves = IncludeReserves();
  for (TStudentSO* student : IncludedStudentsSO()) {
    const auto& preferences = student->ListPreferencesSO();
    for (int p = 1; p <= preferences.Count(); ++p) {
      const TOptionSbSO* option = PreferenceOption(student, p);
      if (!option) continue;
      const bool reserve = student->IfPrefNoAReservePref(p);
      if (reserve && !reserves) continue;
      const int col = columns.value(option->NameListFormat(), -1);
      // The student nominates an option that is not included, so there is no column for it.
      if (col < 0) continue;
      // Each column fills from the top on its own, so names in one row have nothing to do with
      // each other. The grid grows when a column becomes longer than the longest so far.
      const int row = ++filled[col];
      if (row > rows) {
        rows = row;
        sgRowCountCheck(asg, row);
      }
      // A trailing space is the mark of a reserve nomination. The name is trimmed first so that
      // stray spaces in it cannot be taken for the mark, and code that compares these cells has to
      // allow for it.
      asg->SetCells(col, row, student->NameFull().trimmed() + (reserve ? QStringLiteral(" ") : QString()));
    }
  }
  // Sets the final height to the longest column plus the headings; with no nominations just the
  // heading row remains.
  asg->SetRowCount(rows + 1);
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

// The first nine columns stay in place and Inc, when present, comes tenth, so the fixed comment
// positions hold in both layouts. The preference columns begin after them, at column 9 without
// reserves and 10 with them.
void ListSITallies(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const bool reserves = IncludeReserves();
  QStringList headings = {reserves ? "No" : "No.", "Option", "Units", "Max Class", "Teachers", "Classes",
                          "Lines",     "Auto Create", "Exc"};
  if (reserves) headings << "Inc";
  const int first = int(headings.size());
  // The heading count and the cells written per row both rely on this number, so the same reserves
  // setting must be used throughout.
  const int prefs = MaxNoPreferences(reserves);
  sgGridHeadings(headings, asg);
  asg->SetColCount(first + prefs);
  sgNosFirstRow(asg, first, "Pref");
  asg->AddComment(3, 0, "Enter 0 to set no maximum class size");
  asg->AddComment(4, 0, "Number of teachers required for options (administrative value only - does not affect grid lines)");
  asg->AddComment(5, 0, "Number of classes to be placed on grid");
  asg->AddComment(6, 0, "Number of lines on grid option to be placed on");
  asg->AddComment(7, 0, "Place option when using Auto Create and Test All on the [11A] Develop Grid screen");
  asg->AddComment(8, 0, "Number of students nominating option excluding reserve preferences");
  if (reserves) asg->AddComment(9, 0, "Number of students nominating option including reserve preferences");
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  asg->SetRowCount(int(options.size()) + 1);
  for (int k = 0; k < options.size(); ++k) {
    TOptionSbSO* option = options[k];
    const int row = k + 1;
    const int max = TOptionRwSO::MaxClassSizeOf(option->GetOptionRw());
    // These cells must follow the order of the headings. Auto Create is blank for an option with
    // no lines, because there is nothing to place.
    QStringList cells = {Number(option->GetOrderNo()), option->GridName(), Number(OptionUnits(option)),
                         max > 0 ? Number(max) : QStringLiteral("Nil Max"), Number(option->GetNoTeachers()),
                         Number(option->GetNoLessons()), Number(option->GetNoLines()),
                         option->GetNoLines() > 0 ? YesNo(option->GetAutoCreate()) : QString(),
                         Number(option->NoNominations(false, false))};
    if (reserves) cells << Number(option->NoNominations(true, false));
    for (int p = 1; p <= prefs; ++p) cells << Number(option->NoNominationsPrefNo(p, reserves));
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
  }
  sgFormatListing(asg, int(options.size()), 3, 1);
  // The staffing label lies outside the grid and is refreshed here so that it keeps up with the
  // figures just listed.
  SITalliesUnit::ClassesToBeStaffedLabel();
}

// Option k sits in row k + 1 and column k + 2. The diagonal holds an option's own number of
// nominations, and the other cells hold the number of students who nominate both options.
void ListSIConflictMatrix(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!OptionSbSOList || OptionSbSOList->Count() == 0) return;
  const QList<TOptionSbSO*> options = IncludedOptionsSbSO();
  const int m = int(options.size());
  sgGridHeadings({"No", "Option"}, asg);
  asg->SetRowCount(m + 1);
  asg->SetColCount(m + 2);
  // Cells start at "0" because the later steps write just the diagonal and the pairs that share a
  // student.
  for (int r = 1; r <= m; ++r)
    for (int c = 2; c < m + 2; ++c) asg->SetCells(c, r, "0");
  // Filtering with an empty filter is a case of its own: extra options are chosen but no student
  // matches them. The matrix then has to stay at zero rather than fall back to the unfiltered
  // counts.
  const bool filtering = ConflictsExtraOptionsList && ConflictsExtraOptionsList->Count() > 0;
  QSet<const TStudentSO*> filter;
  if (filtering)
    for (const TStudentSO* student : GetStudentConflictsList()) filter.insert(student);
  const bool reserves = IncludeReserves();
  // Each option's included nominating students, narrowed to the filter.
  QList<QList<TStudentSO*>> lists;
  for (const TOptionSbSO* option : options) {
    QList<TStudentSO*> students = StudentsNominatingSO(option, reserves);
    // Narrowing the lists here covers both the diagonal and the pair counts below.
    if (filtering) students.removeIf([&filter](const TStudentSO* s) { return !filter.contains(s); });
    lists << students;
  }
  for (int k = 0; k < m; ++k) {
    const int row = k + 1;
    asg->SetCells(0, row, Number(options[k]->GetOrderNo()));
    asg->SetCells(row + 1, 0, Number(options[k]->GetOrderNo()));
    asg->SetCells(1, row, options[k]->GridName());
    // Without a filter the option's own tally is used. With one, that tally would include students
    // outside the filter, so the narrowed list is counted instead.
    if (!filtering)
      asg->SetCells(row + 1, row, Number(options[k]->NoNominations(reserves, false)));
    else if (!filter.isEmpty())
      asg->SetCells(row + 1, row, Number(int(lists[k].size())));
  }
  if (!filtering || !filter.isEmpty())
    for (int a = 0; a < m; ++a) {
      if (lists[a].isEmpty()) continue;
      // A set makes the membership test quick, as it runs for every student of each later option.
      const QSet<const TStudentSO*> inA(lists[a].cbegin(), lists[a].cend());
      // A pair is counted once and written to both halves. For a = 0 and b = 1 with three shared
      // students, "3" goes to column 3, row 1 and to column 2, row 2.
      for (int b = a + 1; b < m; ++b) {
        int both = 0;
        for (const TStudentSO* student : lists[b]) both += inA.contains(student) ? 1 : 0;
        if (both <= 0) continue;
        asg->SetCells(b + 2, a + 1, Number(both));
        asg->SetCells(a + 2, b + 1, Number(both));
      }
    }
  sgFormatListing(asg, m, 2, 1);
}

void ListSIStudentsPrefList(TAdvStringGrid* asg) {
  if (!asg) return;
  TStudentSO* student = TheStudentSOObj();
  // Returns before the grid is cleared, so without a current student the previous contents stay.
  if (!student) return;
  sgClear(asg);
  const auto& preferences = student->ListPreferencesSO();
  if (preferences.Count() == 0) return sgNilData(asg, "The student has no preference nominations.");
  if (!StudentSOList || StudentSOList->IsEmpty()) return;
  sgGridHeadings({"No", "Preferences", "Units"}, asg);
  // Replaces the plain heading with one giving assigned and nominated units, such as "Preferences
  // (Units 2, Nom: 5)".
  asg->SetCells(1, 0, "Preferences (Units " + Number(student->GetNoUnits()) + ", Nom: " +
                          Number(student->GetNoUnitsNominated()) + ")");
  const bool full = RegCore && RegCore->fNameCodeFixedCol2;
  asg->SetRowCount(preferences.Count() + 1);
  for (int p = 1; p <= preferences.Count(); ++p) {
    // The two marks are independent: " R" is a reserve and " *" a preference that exceeds the
    // assigned units. With 2 units, a third preference of 3 units reads "3 R *", while a first
    // preference of 3 units reads "1 *".
    QString number = Number(p) + (student->IfPrefNoAReservePref(p) ? QStringLiteral(" R") : QString());
    if (student->IfPrefNoExceedsUnits(p)) number += QStringLiteral(" *");
    asg->SetCells(0, p, number);
    if (const TOptionSbSO* option = PreferenceOption(student, p)) {
      asg->SetCells(1, p, full ? option->NameFormatFull() : option->NameListFormat());
      asg->SetCells(2, p, Number(OptionUnits(option)));
    }
  }
  // Reached when the student's single preference is a gap: the list is not empty, yet its one row
  // has no option name.
  if (asg->RowCount() == 2 && asg->Cells(1, 1).isEmpty()) asg->SetCells(1, 1, "The student has nominated no preferences.");
  sgSizeColumns(false, asg, 10);
}

void ListSIOptionNames(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  // The message depends on the options themselves, but the rows come from their sub-grid options,
  // included or not.
  if (!OptionRwSOList || OptionRwSOList->Count() == 0) return sgNilData(asg, "No options have been entered.");
  sgGridHeadings({"No", "Option"}, asg);
  const int count = OptionSbSOList ? OptionSbSOList->Count() : 0;
  asg->SetRowCount(count + 1);
  for (int k = 0; k < count; ++k) {
    const TOptionSbSO* option = OptionSbSOList->OptionSb(k);
    asg->SetCells(0, k + 1, Number(option->GetOrderNo()));
    asg->SetCells(1, k + 1, option->NameListFormat());
  }
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
}
