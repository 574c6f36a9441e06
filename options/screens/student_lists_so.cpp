/*
 * Fills a grid with the module's parameters, its students, or counts of students by set, reading
 * the global model objects (MiscSO, RegS, StudentSOList and the set lists). The builders share one
 * path: clear the grid, write the headings, size the rows, write each value as text, then colour
 * and size the columns last, when the cells are known. Where students or sets are missing, several
 * put a message in place of the table. The assignment and gender lists also need the header form's
 * radio group to exist before the call, and the sets summary takes its set type from
 * GlobalInteger.
 */
#include "options/screens/student_lists_so.h"

#include <QHash>
#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/reg_core.h"
#include "core/student_set.h"
#include "core/text_utils.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/lists/list_methods_students.h"
#include "ui/frame/header_form.h"

namespace {

QString YesNo(bool AValue) { return AValue ? QStringLiteral("Yes") : QStringLiteral("No"); }

// Trimmed, so a title of blanks counts as no title in the isEmpty tests below. ASpare runs from 1
// to 3.
QString SpareTitle(int ASpare) { return strTrim(TMiscSO::StudentSpareFieldOf(MiscSO, ASpare)); }

// A student with no set of the type gives an empty name, which the lists below treat as
// unassigned.
QString SetName(const TStudentTT* AStudent, TSetType AType) { return TStudentSet::NameOf(AStudent->SetFromSetType(AType)); }

// The "Locked" columns answer whether the student may be auto assigned into locked classes, which is
// so while the student's lock flag is clear.
QString AutoAssignIntoLockedClasses(const TStudentSO* AStudent) { return YesNo(!AStudent->GetLock()); }

// Adds to the width each column has at the time, so it has to follow the auto-sizing, not come
// before it.
void AddWidth(TAdvStringGrid* asg, int APixels) {
  for (int col = 0; col < asg->ColCount(); ++col) asg->SetColWidths(col, asg->ColWidths(col) + APixels);
}

// The first column headed by the text, compared as the grid's search by heading does; -1 for none.
int HeadingColumn(const TAdvStringGrid* asg, const QString& AHeading) {
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0).compare(AHeading, Qt::CaseInsensitive) == 0) return col;
  return -1;
}

}  // namespace

// A missing grid or model returns before the clear, so whatever the grid showed stays.
void ListSIParameters(TAdvStringGrid* asg) {
  if (!asg || !MiscSO) return;
  sgClear(asg);
  sgGridHeadings({"Parameter", "Value"}, asg);
  TMiscSO& misc = *MiscSO;
  const int subGrids = misc.GetNoSubGrids();
  // Rows 0 to 16 are fixed; each sub-grid but the last adds one for its boundary. Three sub-grids
  // give 3 + 16 = 19 rows, one gives 17.
  asg->SetRowCount(subGrids <= 1 ? 17 : subGrids + 16);
  // A row passed without a value is a section heading and gets an empty second cell.
  const auto row = [asg](int ARow, const QString& AName, const QString& AValue = QString()) {
    asg->SetCells(0, ARow, AName);
    asg->SetCells(1, ARow, AValue);
  };
  // An index outside the texts shows an empty cell instead of reading beyond the list.
  const auto choice = [](int AValue, const QStringList& ATexts) {
    return AValue >= 0 && AValue < ATexts.size() ? ATexts[AValue] : QString();
  };
  row(1, "Spare Field Titles (leave blank if not required)");
  row(2, "Student Spare Field 1", misc.StudentSpareField1());
  row(3, "Student Spare Field 2", misc.StudentSpareField2());
  row(4, "Student Spare Field 3", misc.StudentSpareField3());
  row(5, "Option Spare Field", misc.OptionSpareField());
  row(6, "Class Code Details");
  row(7, "Add line character to class code on grid", YesNo(misc.GridAddLineChar()));
  row(8, "Add an additional suffix to",
      choice(misc.GridSuffixAdd(), {"No classes", "Classes on sub-grid more than once", "All classes"}));
  row(9, "Type of additional suffix",
      choice(misc.GridSuffixType(),
             {"Upper case (alphabetical)", "Lower case (alphabetical)", "Numbers 1,2,3 etc", "Numbers 01,02,03 etc"}));
  row(10, "Restart suffix on each line",
      misc.GridAddLineChar() ? YesNo(misc.RestartSuffixOnEachLine()) : QStringLiteral("Not applicable"));
  asg->AddComment(1, 10, "Applicable only if \"Add line character to class code on grid\" is Yes");
  row(11, "Grid Parameters");
  row(12, "Default number of units to assign to most students", QString::number(misc.StudentDefaultUnits()));
  row(13, "Number of lines proposed for grid (1 - " + QString::number(60) + ")",
      QString::number(misc.GridNoLinesProposed()));
  row(14, "Sub-Grids");
  row(15, "Add sub-grid number to class code on grid",
      subGrids <= 1 ? QStringLiteral("Not Applicable") : YesNo(misc.GridAddSubGridNo()));
  row(16, "Number of sub-grids (1 - 9)", QString::number(subGrids));
  // The last sub-grid gets no row. Three sub-grids over 12 lines list 4 and 8, in rows 17 and 18.
  // A boundary that is not in the list shows as 0.
  for (int k = 1; k < subGrids; ++k)
    row(16 + k, "Last line: Sub-Grid " + QString::number(k),
        QString::number(SubGridLinesNOS ? SubGridLinesNOS->value(k, 0) : 0));
  sgFixedColsRowsColor(asg, 1, 1);
  sgAutoSizeColumns(asg);
  AddWidth(asg, 70);
}

// Works in two stages: the flag string decides which headings appear, then each value finds its
// column by heading text. The texts in kFields and kValues therefore have to agree, since a value
// whose heading is not found is dropped and its column stays blank.
void ListSIStudentNames(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!StudentSOList || StudentSOList->IsEmpty()) return sgNilData(asg, "No students have been entered.");
  static const char* const kFields[] = {"Family Name", "First Name", "Preferred Name", "Middle Name", "Code",
                                        "BOS Code",    "Gender",     "Units",          "Roll Class",  "Year Level",
                                        "House",       "Home Group", "Web Choices",    "Locked",      "Email"};
  // One character per optional column: positions 0 to 14 follow kFields and 15 to 17 are the spare
  // fields. Without RegS the fifteen named fields show and the spare fields do not.
  const QString flags = RegS ? RegS->GetShowDisplayFields() : QStringLiteral("111111111111111000");
  QStringList headings = {"No", "Full Name"};
  QStringList spareHeadings;
  for (int k = 0; k < 3; ++k) {
    // An untitled spare field still needs a heading in case its flag is on, such as Spare2 for the
    // second; no values are written under it.
    const QString title = SpareTitle(k + 1);
    spareHeadings << (title.isEmpty() ? "Spare" + QString::number(k + 1) : title);
  }
  // Both limits matter: a short string switches the remaining fields off, and characters past the
  // eighteenth would index outside the headings.
  for (int k = 0; k < flags.size() && k < 18; ++k)
    if (flags.at(k) == '1') headings << (k < 15 ? QString::fromLatin1(kFields[k]) : spareHeadings[k - 15]);
  sgGridHeadings(headings, asg);
  if (const int locked = HeadingColumn(asg, "Locked"); locked >= 0)
    asg->AddComment(locked, 0, "Allow students to be auto assigned into locked classes");
  // Each heading's column, found once; a value under a heading the list does not show is dropped.
  QHash<QString, int> columns;
  // Runs from right to left because insert replaces an earlier entry: of two equal headings the
  // leftmost is kept, the same one HeadingColumn finds.
  for (int col = asg->ColCount() - 1; col >= 0; --col) columns.insert(asg->Cells(col, 0).toLower(), col);
  const auto columnOf = [&columns](const QString& AHeading) { return columns.value(AHeading.toLower(), -1); };
  using TValue = QString (*)(const TStudentSO*);
  // The lambdas capture nothing, so each converts to a plain function pointer, and the static
  // table is built once for all calls.
  static const struct {
    const char* heading;
    TValue value;
  } kValues[] = {
      {"No", [](const TStudentSO* s) { return s->OrderNoStr(); }},
      {"Full Name", [](const TStudentSO* s) { return s->GetName(); }},
      {"Family Name", [](const TStudentSO* s) { return s->GetFamilyName(); }},
      {"First Name", [](const TStudentSO* s) { return s->GetFirstName(); }},
      {"Preferred Name", [](const TStudentSO* s) { return s->GetPreferredName(); }},
      {"Middle Name", [](const TStudentSO* s) { return s->GetMiddleName(); }},
      {"Code", [](const TStudentSO* s) { return s->GetCode(); }},
      {"BOS Code", [](const TStudentSO* s) { return s->GetBOSCode(); }},
      {"Gender", [](const TStudentSO* s) { return s->GenderStr(); }},
      {"Units", [](const TStudentSO* s) { return QString::number(s->GetNoUnits()); }},
      {"Roll Class", [](const TStudentSO* s) { return SetName(s, stRollClass); }},
      {"Year Level", [](const TStudentSO* s) { return SetName(s, stYearLevel); }},
      {"House", [](const TStudentSO* s) { return SetName(s, stHouse); }},
      {"Home Group", [](const TStudentSO* s) { return SetName(s, stHomeGroup); }},
      {"Web Choices", [](const TStudentSO* s) { return SetName(s, stWebChoices); }},
      {"Locked", [](const TStudentSO* s) { return AutoAssignIntoLockedClasses(s); }},
      {"Email", [](const TStudentSO* s) { return s->GetEmail(); }},
  };
  // The values written, in this order (a spare titled like a field writes over it): column and value.
  QList<std::pair<int, TValue>> fields;
  // Columns are looked up here once per build, so the loop over the students only writes cells.
  for (const auto& v : kValues)
    if (const int col = columnOf(QString::fromLatin1(v.heading)); col >= 0) fields.append({col, v.value});
  static const TSetType kSpare[] = {stSpareField1, stSpareField2, stSpareField3};
  QList<std::pair<int, TSetType>> spares;
  for (int s = 0; s < 3; ++s)
    if (!SpareTitle(s + 1).isEmpty())
      if (const int col = columnOf(spareHeadings[s]); col >= 0) spares.append({col, kSpare[s]});
  // Counted beforehand so that the grid gets its final size before any cell is written. The loop
  // below applies the same test, and row ends equal to this count; with nobody included only the
  // headings remain.
  int included = 0;
  for (int k = 0; k < StudentSOList->Count(); ++k) included += StudentSOList->Student(k)->GetIncluded() ? 1 : 0;
  asg->SetRowCount(included + 1);
  int row = 0;
  for (int k = 0; k < StudentSOList->Count(); ++k) {
    const TStudentSO* student = StudentSOList->Student(k);
    if (!student->GetIncluded()) continue;
    ++row;
    for (const auto& [col, value] : fields) asg->SetCells(col, row, value(student));
    // Written after the fields on purpose: with the Email column off and a spare field titled
    // Email, both lists point at the same column, and the spare value has to be the one that
    // stays.
    for (const auto& [col, type] : spares) asg->SetCells(col, row, SetName(student, type));
  }
  sgFormatListing(asg, row, 2, 1);
}

// Takes in students whether included or not, unlike the names list. It starts with all 23 columns
// and removes the untitled spare ones at the end.
void ListSIStudentSort(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!StudentSOList || StudentSOList->IsEmpty()) return sgNilData(asg, "No student names have been entered.");
  sgGridHeadings({"No", "Student Name", "Family Name", "First Name", "Preferred Name", "Middle Name", "Code ",
                  "BOS Code", "Gender ", "Units ", "Roll Class", "Year Level ", "House ", "Home Group ", "Web Choices",
                  "Locked", "Email", "", "", "", "Code Length", "Options", "Preferences"},
                 asg);
  const int count = StudentSOList->Count();
  asg->SetRowCount(count + 1);
  for (int k = 0; k < count; ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    const int row = k + 1;
    // The position in this list is the column number, so it must keep the order of the headings:
    // the spare fields at 17 to 19, the code length at 20.
    const QStringList cells = {s->OrderNoStr(), s->GetName(), s->GetFamilyName(), s->GetFirstName(),
                               s->GetPreferredName(), s->GetMiddleName(), s->GetCode(), s->GetBOSCode(),
                               s->GenderStr(), QString::number(s->GetNoUnits()), SetName(s, stRollClass),
                               SetName(s, stYearLevel), SetName(s, stHouse), SetName(s, stHomeGroup),
                               SetName(s, stWebChoices), AutoAssignIntoLockedClasses(s), s->GetEmail(),
                               SetName(s, stSpareField1), SetName(s, stSpareField2), SetName(s, stSpareField3),
                               QString::number(s->GetCode().size()), QString::number(s->NoPreferences(false)),
                               QString::number(s->NoPreferences(true))};
    for (int col = 0; col < cells.size(); ++col) asg->SetCells(col, row, cells[col]);
  }
  // Goes from the right because removing a column shifts those after it. With only the second
  // title set, column 19 goes, 18 gets its title, then 17 goes and the titled column moves to 17.
  for (int spare = 3; spare >= 1; --spare) {
    const int col = 16 + spare;
    if (SpareTitle(spare).isEmpty())
      asg->RemoveCols(col, 1);
    else
      asg->SetCells(col, 0, SpareTitle(spare));
  }
  sgFormatListing(asg, count, 2, 1);
}

// Needs the header's radio group; without it the grid is left untouched, not cleared. The sets and
// their type both come from the current task, so the task has to be set before the call.
void ListSIAssignStudentsToSets(TAdvStringGrid* asg) {
  THeaderF* header = GetHeader();
  if (!asg || !header || !header->rg1) return;
  sgClear(asg);
  TStudentSetList* sets = StudentSetListFromTask();
  const TSetType type = SetTypeFromTask();
  if (!sets || sets->Count() == 0) return sgNilData(asg, "No students have been assigned to a set of this type");
  asg->SetColCount(sets->Count() + 2);
  asg->SetFixedRows(1);
  asg->SetCells(0, 0, "No ");
  asg->SetCells(1, 0, "Unassigned");
  for (int k = 0; k < sets->Count(); ++k) asg->SetCells(k + 2, 0, sets->Items(k)->GetName());
  // Each column fills downwards independently of the others, so the names in one row have nothing
  // to do with each other. The row count is checked before the write because any column may become
  // the longest.
  const auto place = [asg](int ACol, const QString& AText) {
    const int row = sgRowLastCellValue(asg, ACol);
    sgRowCountCheckClear(asg, row);
    asg->SetCells(ACol, row, AText);
  };
  if (StudentSOList)
    for (int s = 0; s < StudentSOList->Count(); ++s) {
      TStudentSO* student = StudentSOList->Student(s);
      if (!student->GetIncluded()) continue;
      const QString name = SetName(student, type);
      // Column 1 is for students without a set; the sets start at column 2, hence k + 2 below.
      if (name.isEmpty()) {
        place(1, student->NameFull());
        continue;
      }
      // Sets that share a name each list the student.
      for (int k = 0; k < sets->Count(); ++k)
        if (sets->Items(k)->GetName() == name) place(k + 2, student->NameFull());
    }
  sgFixedColsRowsColor(asg, 1, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

// Builds its rows from the sets the students actually have, not from a set list, so a set without
// students has no row. Students with no set share one row with an empty name. The grid itself
// holds the counts while they are made.
void ListSISetsSummary(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  const TSetType type = SetTypeFromNumber(GlobalInteger);
  sgGridHeadings({"No", SetLabel(type), "Students", "Females", "Males", "Gender Not Specified"}, asg);
  int rows = 0;
  if (StudentSOList)
    for (int s = 0; s < StudentSOList->Count(); ++s) {
      const TStudentSO* student = StudentSOList->Student(s);
      const QString name = SetName(student, type);
      int row = 0;
      // Column 1 is the key and is compared without regard to case, so Blue and blue share the row
      // of whichever came first.
      for (int r = 1; r <= rows && !row; ++r)
        if (asg->Cells(1, r).compare(name, Qt::CaseInsensitive) == 0) row = r;
      if (!row) {
        row = ++rows;
        sgRowCountCheck(asg, row);
        asg->SetCells(1, row, name);
        // The counts are read back from the cells with toInt and raised by one, so each new row
        // starts with zeros.
        for (int col = 2; col <= 5; ++col) asg->SetCells(col, row, "0");
      }
      const QString gender = student->GetGender();
      // Any text other than F or M, an empty one included, counts as not specified.
      const int genderCol = gender == "F" ? 3 : gender == "M" ? 4 : 5;
      for (int col : {2, genderCol}) asg->SetCells(col, row, QString::number(asg->Cells(col, row).toInt() + 1));
    }
  // Fits the grid to the rows found; without students that is the heading row alone.
  asg->SetRowCount(rows + 1);
  sgFixedColsRowsColor(asg, 2, 1);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
}

// Every set in the columns takes four cells: females, males, not specified and their total. Two
// heading rows come first, then a row per row set, then Unassigned and Total. The whole student
// list is read again for each pair of sets.
void ListSIGenderBalance(TAdvStringGrid* asg) {
  THeaderF* header = GetHeader();
  if (!asg) return;
  sgClear(asg);
  // Rows by roll class or year level, columns by house or home group.
  const int pair = header && header->rg1 ? header->rg1->ItemIndex() : -1;
  // No selection, or one past the four pairs, leaves the grid cleared and empty.
  if (pair < 0 || pair > 3) return;
  // Pairs 0 and 1 use roll classes and 2 and 3 year levels; even numbers cross them with houses
  // and odd ones with home groups. Pair 2 is year level by house.
  const TSetType rowType = pair < 2 ? stRollClass : stYearLevel;
  const TSetType colType = pair % 2 == 0 ? stHouse : stHomeGroup;
  const TStudentSetList* rowSets = SetList(rowType);
  const TStudentSetList* colSets = SetList(colType);
  if (!rowSets || rowSets->Count() == 0) return sgNilData(asg, "Nil students have been assigned to a " + SetLabel(rowType));
  if (!colSets || colSets->Count() == 0) return sgNilData(asg, "Nil students have been assigned to a " + SetLabel(colType));
  const int r = rowSets->Count();
  const int c = colSets->Count();
  // Column 0 plus four per set plus four for All: two houses give 13. A single set is already the
  // whole, so it needs no further group and 5 columns are enough.
  asg->SetColCount(c > 1 ? 4 * c + 5 : 5);
  asg->SetRowCount(r + 4);
  const int last = asg->ColCount() - 1;
  for (int j = 0; j < c; ++j) asg->SetCells(4 * j + 4, 0, colSets->Items(j)->GetName());
  // With one set the last column is 4, so this replaces the set's name written just before.
  asg->SetCells(last, 0, "All");
  static const char* const kGenders[] = {"Total", "Females", "Males", "Not Specified"};
  // Column 1 gives Females and column 4 gives 4 % 4 = 0, Total, so each group of four ends with
  // its total.
  for (int k = 1; k <= last; ++k) asg->SetCells(k, 1, kGenders[k % 4]);
  asg->SetCells(0, 0, SetLabel(rowType) + " / " + SetLabel(colType));
  for (int i = 0; i < r; ++i) asg->SetCells(0, i + 2, rowSets->Items(i)->GetName());
  asg->SetCells(0, r + 2, "Unassigned");
  asg->SetCells(0, r + 3, "Total ");
  const auto genderIndex = [](const TStudentSO* s) { return s->GetGender() == "F" ? 0 : s->GetGender() == "M" ? 1 : 2; };
  for (int i = 0; i < r; ++i) {
    int all[3] = {0, 0, 0};
    for (int j = 0; j < c; ++j) {
      int counts[3] = {0, 0, 0};
      int unassigned[3] = {0, 0, 0};
      const QString colName = colSets->Items(j)->GetName();
      const QString rowName = rowSets->Items(i)->GetName();
      if (StudentSOList)
        for (int s = 0; s < StudentSOList->Count(); ++s) {
          const TStudentSO* student = StudentSOList->Student(s);
          if (SetName(student, colType) != colName) continue;
          const QString own = SetName(student, rowType);
          // An empty own name means the student has the column's set but no row set.
          if (own.isEmpty())
            ++unassigned[genderIndex(student)];
          else if (own == rowName)
            ++counts[genderIndex(student)];
        }
      const auto put = [asg, j](int ARow, const int (&ACounts)[3]) {
        for (int g = 0; g < 3; ++g) asg->SetCells(4 * j + 1 + g, ARow, QString::number(ACounts[g]));
        asg->SetCells(4 * j + 4, ARow, QString::number(ACounts[0] + ACounts[1] + ACounts[2]));
      };
      put(i + 2, counts);
      // The unassigned counts depend on the column only and come out the same for each i, so they
      // are written once, with the last row set.
      if (i == r - 1) put(r + 2, unassigned);
      for (int g = 0; g < 3; ++g) all[g] += counts[g];
    }
    // The overall group takes the last four columns: with two sets these are 9 to 11 for the
    // genders and 12 for the sum.
    if (c > 1) {
      for (int g = 0; g < 3; ++g) asg->SetCells(last - 3 + g, i + 2, QString::number(all[g]));
      asg->SetCells(last, i + 2, QString::number(all[0] + all[1] + all[2]));
    }
  }
  // Sums from row 2 to the Unassigned row r + 2, so students without a row set count in a column's
  // total.
  for (int col = 1; col <= last; ++col) asg->SetCells(col, r + 3, QString::number(sgSumColumn(asg, col, 2, r + 2)));
  sgFixedColsRowsColor(asg, 1, 2);
  sgAutoSizeColumns(asg);
}
