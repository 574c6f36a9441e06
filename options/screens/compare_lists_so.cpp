/*
 * Sets the open student file beside one linked student file and fills a grid for each comparison
 * tab. The position of the chosen file among the linked ones, counted from 1, is the index into
 * the shared tables that hold the second side. CompareTablesReady has to succeed before those
 * tables are used; it reads the file on first need and later calls reuse the result. The file list
 * on tab 0 clears the read marks, so the next comparison reads from disk again. Several views
 * write the current side before that check, so that side stays in the grid when the second file
 * cannot be used.
 */
#include "options/screens/compare_lists_so.h"
#include "options/screens/student_sublists_so.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMap>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/student_tt.h"
#include "core/text_utils.h"
#include "files/version8/compare_tables_so.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace {

constexpr int kMinimumWidth = 30;

// The order of this list gives each linked file its number, and the compare tables and read marks
// are indexed by that number. Filtering or ordering the files differently here would pair a file
// with another one's tables.
QList<TStudentFileSO*> LinkedCompareFiles() {
  QList<TStudentFileSO*> files;
  for (int i = 0; StudentFileSOList && i < StudentFileSOList->Count(); ++i)
    if (StudentFileSOList->File(i)->fTypeOf == QLatin1String("S")) files << StudentFileSOList->File(i);
  return files;
}

QString SelectedPath() { return StudentFileSOList ? StudentFileSOList->GetStudentCompareFile() : QString(); }
QString WithoutFolder(const QString& APath) { return QFileInfo(APath).fileName(); }
// Looked up anew on each call because the selection can change between calls; 0 means that no
// linked file is marked for comparison.
int Index() { return SelectedCompareFileNumber(); }

bool Sorted(bool TRegS::*AFlag) { return RegS && RegS->*AFlag; }

// Copies the pointers in the list's present order, so any sorting of StudentSOList has to come
// before this call. The students still belong to that list.
QList<TStudentSO*> Students() {
  QList<TStudentSO*> students;
  for (int i = 0; StudentSOList && i < StudentSOList->Count(); ++i) students << StudentSOList->Student(i);
  return students;
}

// Students are matched between the files by their three names, not by code. A changed name makes
// the student look absent from the second file, and two students with identical names look up the
// same entry.
QString KeyOf(const TStudentSO* AStudent) {
  return StudentCompareKey(AStudent->GetFirstName(), AStudent->GetMiddleName(), AStudent->GetFamilyName());
}

bool CaselessLess(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; }

bool ContainsCaseless(const QStringList& AList, const QString& AText) {
  return AList.contains(AText, Qt::CaseInsensitive);
}

// The included sub-grid options in list order, or gathered by list name (the later of equal names
// standing for both) and sorted by plain text.
QList<TOptionSbSO*> IncludedOptionSbs(bool ASorted) {
  QList<TOptionSbSO*> options;
  QMap<QString, TOptionSbSO*> byName;
  for (int i = 0; OptionSbSOList && i < OptionSbSOList->Count(); ++i) {
    TOptionSbSO* option = OptionSbSOList->OptionSb(i);
    if (!option->GetIncluded()) continue;
    options << option;
    // The map orders by its key and keeps one entry per key, so two options shown as Art give one
    // entry when sorted but two when unsorted. Its text order respects case: Music comes before
    // art.
    byName[option->NameListFormat()] = option;
  }
  return ASorted ? byName.values() : options;
}

// The second side's option keys ("code,name") shown by the open file's option format: in table order,
// or sorted by that text.
QStringList SecondOptions(const TCompareCounts& ATable, bool ASorted) {
  QStringList names;
  for (const QString& key : ATable.keys()) names << getNameListFormat(key);
  if (ASorted) std::sort(names.begin(), names.end());
  return names;
}
// Sorts by the shown text but returns the raw keys, because the callers still need them to look up
// the counts. Keys with the same shown text keep their table order.
QStringList SecondKeys(const TCompareCounts& ATable, bool ASorted) {
  QStringList keys = ATable.keys();
  if (ASorted)
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& a, const QString& b) { return getNameListFormat(a) < getNameListFormat(b); });
  return keys;
}

void SizeColumns(TAdvStringGrid* asg) {
  sgSizeColumnsMinimum(asg, kMinimumWidth);
}

// Rows 1 to ARows numbered in column 0.
void NumberRows(TAdvStringGrid* asg, int AFirstRow, int ARows) {
  for (int k = 1; k <= ARows; ++k) asg->SetCells(0, AFirstRow + k - 1, QString::number(k));
}

// --- preferences and classes, two rows per student

// The frame of tabs 1 and 2; false when the tables cannot be used (the grid is left as it was).
bool StudentPairsFrame(TAdvStringGrid* asg, int& AMaxPrefs) {
  // Tested before sgClear, as a failure must leave the previous contents standing.
  if (!CompareTablesReady()) return false;
  sgClear(asg);
  AMaxPrefs = MaxNoPreferences(true);
  QStringList headings{"No", "Student", "Code", "File"};
  // Preference k goes into column k + 3, after the four descriptive columns 0 to 3. HeadingColumn,
  // PreferenceCells and WriteSelectedItems rely on preferences starting at column 4.
  for (int k = 1; k <= AMaxPrefs; ++k) headings << "Pref " + QString::number(k);
  sgGridHeadings(headings, asg);
  asg->SetColCount(AMaxPrefs + 4);
  return true;
}

// The compared file's items of a student: three per preference.
QStringList SecondItems(const QHash<int, TCompareItems>& ATables, const TStudentSO* AStudent) {
  // A missing table or an unknown student both give an empty list, which leaves the student's
  // Selected row without preferences.
  return ATables.value(Index()).value(KeyOf(AStudent));
}

void WriteSelectedItems(TAdvStringGrid* asg, int ARow, const QStringList& AItems, bool AClasses) {
  // Each preference takes three items: an id, then the two halves of the text to format. Items 0
  // to 2 go to column 4 and items 3 to 5 to column 5; an incomplete group at the end is ignored.
  for (int k = 0; k + 2 < AItems.size(); k += 3) {
    const int col = 4 + k / 3;
    sgColCountCheck(asg, col);
    // The second file can hold more preferences than the open one. A column beyond the frame is
    // added with its heading, so column 7 becomes Pref 4.
    if (asg->Cells(col, 0).isEmpty()) asg->SetCells(col, 0, "Pref " + QString::number(col - 3));
    const QString& id = AItems[k];
    const QString pair = AItems[k + 1] + ',' + AItems[k + 2];
    asg->SetCells(col, ARow, AClasses ? (id.isEmpty() ? QString() : getClassNameListFormat(pair)) : getNameListFormat(pair));
  }
}

int HeadingColumn(TAdvStringGrid* asg, const QString& AHeading) {
  for (int col = 4; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == AHeading) return col;
  return -1;
}

bool BuildStudentPairs(TAdvStringGrid* asg, bool AClasses) {
  int maxPrefs = 0;
  if (!StudentPairsFrame(asg, maxPrefs)) return false;
  // Reorders the shared student list itself, not a copy, and has to happen before Students takes
  // its snapshot below.
  if (AClasses && StudentSOList) StudentSOList->SortOnOrderNo();
  int r = 0;
  for (TStudentSO* student : Students()) {
    if (!student->GetIncluded()) continue;
    ++r;
    // Student r takes rows 2r - 1 and 2r: the first student rows 1 and 2, the second rows 3 and 4.
    // CompareRows and the short list depend on this pairing.
    const int current = 2 * r - 1;
    const int selected = current + 1;
    asg->SetRowCount(selected + 1);
    asg->SetCells(0, current, QString::number(r));
    asg->SetCells(1, current, student->NameFull());
    asg->SetCells(2, current, student->GetCode());
    asg->SetCells(3, current, QStringLiteral("Current"));
    int col = 4;
    // Options are placed by position, and a preference without an option still uses up its column.
    // Classes are placed by the preference's own number, so gaps before them stay blank.
    for (const TPreferenceSO* p : student->ListPreferencesSO()) {
      if (!AClasses) {
        if (p->fOptionSb) asg->SetCells(col, current, p->fOptionSb->NameListFormatAndUnits());
        ++col;
      } else if (p->GetClassSO()) {
        const int at = HeadingColumn(asg, "Pref " + QString::number(p->fOrderNo));
        if (at >= 0) asg->SetCells(at, current, p->GetClassSO()->NameListFormat());
      }
    }
    asg->SetCells(3, selected, QStringLiteral("Selected"));
    WriteSelectedItems(asg, selected, SecondItems(AClasses ? StdnClassesListForComparing : StdnOptionsListForComparing, student),
                       AClasses);
  }
  sgFormatListing(asg, 2 * r, 4, 1);
  return true;
}

QStringList PreferenceCells(TAdvStringGrid* asg, int ARow) {
  QStringList cells;
  for (int col = 4; col < asg->ColCount(); ++col) cells << asg->Cells(col, ARow);
  return cells;
}

// --- side-by-side names and options

// Two columns of names beside each other from row 1; the longer decides the rows.
void SideBySide(TAdvStringGrid* asg, const QStringList& ACurrent, const QStringList& ASecond, const QString& ASecondHeading) {
  sgClear(asg);
  sgGridHeadings({"No", "Current file", ASecondHeading}, asg);
  const int rows = int(std::max(ACurrent.size(), ASecond.size()));
  asg->SetRowCount(rows + 1);
  asg->SetColCount(3);
  for (int k = 0; k < rows; ++k) {
    // Reading past the end of a list gives an empty string, so the shorter column is padded with
    // blanks.
    asg->SetCells(1, k + 1, ACurrent.value(k));
    asg->SetCells(2, k + 1, ASecond.value(k));
  }
  NumberRows(asg, 1, rows);
  sgFixedColsRowsColor(asg, 2, 1);
  SizeColumns(asg);
  ShowDiffrencesInCurrentList(asg);
}

// What each side holds that the other lacks (without regard to case), each in its column's order.
void Missing(const QStringList& ACurrent, const QStringList& ASecond, QStringList& AOnlyCurrent, QStringList& AOnlySecond) {
  // Only presence counts, not how often a text occurs. Current Ann, Bob against second ann, Cid
  // leaves Bob for the first list and Cid for the second; blank texts are left out of both.
  for (const QString& text : ACurrent)
    if (!text.trimmed().isEmpty() && !ContainsCaseless(ASecond, text)) AOnlyCurrent << text;
  for (const QString& text : ASecond)
    if (!text.trimmed().isEmpty() && !ContainsCaseless(ACurrent, text)) AOnlySecond << text;
}

// Without the second file the current side stands, unformatted; false.
bool CurrentSideOnly(TAdvStringGrid* asg, const QStringList& ACurrent) {
  sgClear(asg);
  sgGridHeadings({"No", "Current file", WithoutFolder(SelectedPath())}, asg);
  asg->SetRowCount(int(ACurrent.size()) + 1);
  // The list fills the whole column from row 0, so it has to carry the heading again in front of
  // the names.
  asg->SetCols(1, QStringList{"Current file"} + ACurrent);
  return false;
}

// The current side and the second side of tab 6; false when the tables cannot be used.
bool StudentNameSides(TAdvStringGrid* asg, QStringList& ACurrent, QStringList& ASecond) {
  const bool sorted = Sorted(&TRegS::fSIStudentsCompareStudentNames);
  // The order-number sort comes first because the stable sort below keeps equal names in the order
  // it finds them. Names differing only in case thus stay in order-number sequence.
  if (sorted && StudentSOList) StudentSOList->SortOnOrderNo();
  for (TStudentSO* student : Students()) ACurrent << student->NameFull();
  if (sorted) std::stable_sort(ACurrent.begin(), ACurrent.end(), CaselessLess);
  // The second side is still untouched here; false tells NamesView that the grid is already filled
  // and that it should stop.
  if (!CompareTablesReady()) return CurrentSideOnly(asg, ACurrent);
  for (const QStringList& parts : StudentsForComparing.value(Index()))
    ASecond << StudentNameFromNames(parts.value(0), parts.value(1), parts.value(2), parts.value(3));
  if (sorted) std::stable_sort(ASecond.begin(), ASecond.end(), CaselessLess);
  return true;
}

bool OptionNameSides(TAdvStringGrid* asg, QStringList& ACurrent, QStringList& ASecond) {
  const bool sorted = Sorted(&TRegS::fSIStudentsCompareOptions);
  // Sorted names are the keys of a map over the row options, so equal names appear once; unsorted
  // names come from the sub-grid options and may repeat.
  if (sorted) {
    QMap<QString, TOptionRwSO*> byName;
    for (int i = 0; OptionRwSOList && i < OptionRwSOList->Count(); ++i)
      if (OptionRwSOList->Option(i)->GetIncluded()) byName[OptionRwSOList->Option(i)->NameListFormat()] = OptionRwSOList->Option(i);
    ACurrent = byName.keys();
  } else {
    for (TOptionSbSO* option : IncludedOptionSbs(false)) ACurrent << option->NameListFormat();
  }
  if (!CompareTablesReady()) return CurrentSideOnly(asg, ACurrent);
  // The tally table serves as the list of the second file's options: its keys are the options, and
  // the counts are not needed here.
  ASecond = SecondOptions(StdnTalliesIncludeForComparing.value(Index()), sorted);
  return true;
}

// Tabs 6 and 7: both sides, or only what each side lacks of the other. Options without a difference (and
// students, on the missing ones' list) give their message instead.
void NamesView(TAdvStringGrid* asg, bool AOptions, bool AMissingOnly) {
  if (!asg) return;
  const TBaseNameList* list = AOptions ? static_cast<const TBaseNameList*>(OptionSbSOList) : StudentSOList;
  // In add mode an empty list passes this test, so the second file's names can still be shown
  // beside an empty current column.
  if ((!list || list->Count() == 0) && !GetAsgAddMode())
    return sgNilData(asg, AOptions ? QStringLiteral("No options have been entered.") : QStringLiteral("No students have been entered."));
  QStringList current, second;
  // On false the side methods have already put the current names into the grid, so nothing may be
  // drawn over them.
  if (!(AOptions ? OptionNameSides(asg, current, second) : StudentNameSides(asg, current, second))) return;
  QStringList onlyCurrent, onlySecond;
  Missing(current, second, onlyCurrent, onlySecond);
  if (onlyCurrent.isEmpty() && onlySecond.isEmpty() && (AOptions || AMissingOnly))
    return sgNilData(asg, AOptions ? QStringLiteral("There are no option differences")
                                   : QStringLiteral("The students are the same in the files."));
  // The missing ones are shown as two independent columns, so names in the same row have nothing
  // to do with each other.
  if (AMissingOnly)
    SideBySide(asg, onlyCurrent, onlySecond, WithoutFolder(SelectedPath()));
  else
    SideBySide(asg, current, second, WithoutFolder(SelectedPath()));
}

}  // namespace

// Counts from 1 so that 0 can mean no selection; if several files are marked, the first one
// counts.
int SelectedCompareFileNumber() {
  const QList<TStudentFileSO*> files = LinkedCompareFiles();
  for (int k = 0; k < files.size(); ++k)
    if (files[k]->fFileCompare) return k + 1;
  return 0;
}

bool CompareTablesReady() {
  const QString path = SelectedPath();
  // Tested on every call, even when the tables were read before, so a file that has since
  // disappeared gives the message instead of old data.
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    ShowError("The file " + path + " does not exist.");
    return false;
  }
  const int files = int(LinkedCompareFiles().size());
  // The tables are set up again when they do not exist yet or the number of linked files has
  // changed. The read marks need one slot more than there are files because numbering starts at 1:
  // three files need four slots.
  if (!isObjectDictionaryDefinedSO || comparefileNumberSO != files || isReadFileArraySO.size() != files + 1) {
    comparefileNumberSO = files;
    CreateObjectsCompareSO();
  }
  const int index = Index();
  // A file already read is not read again until ListSIStudentsFileCompare clears its mark, so
  // changes on disk show only after that.
  if (isReadFileArraySO.value(index)) return true;
  return ReadDataCompareSO(path, true, index, MaxNoPreferences(true));
}

// ---- tab 0

void ListSIStudentsFileCompare(TAdvStringGrid* asg) {
  if (!asg) return;
  const QList<TStudentFileSO*> files = LinkedCompareFiles();
  if (files.isEmpty()) return sgNilData(asg, QStringLiteral("No other student files have been linked to the current file  "));
  sgClear(asg);
  sgGridHeadings({"No", "Linked Files", "File Status"}, asg);
  asg->SetRowCount(int(files.size()) + 1);
  // The selection is the model's (by path); the remembered row only stands in when nothing is selected.
  int selected = SelectedCompareFileNumber();
  const int remembered = RegS ? RegS->fCompareFileSelected : -1;
  // The remembered row may come from a longer list of files, so it is checked against the present
  // number before it is used as an index.
  if (selected == 0 && remembered >= 1 && remembered <= files.size()) {
    TStudentFileSO* file = files[remembered - 1];
    file->fFileExists = 2;
    if (file->GetFileExists()) {
      // Selects through the model, so that SelectedPath and SelectedCompareFileNumber follow the
      // remembered row too, not just the status text below.
      StudentFileSOList->SelectedStudentCompareFile(file->fFileName);
      selected = remembered;
    }
  }
  for (int k = 1; k <= files.size(); ++k) {
    TStudentFileSO* file = files[k - 1];
    file->fFileExists = 2;  // tested again: a file may have gone since
    asg->SetCells(0, k, QString::number(k));
    asg->SetCells(1, k, file->fFileName);
    const bool present = file->GetFileExists();
    asg->SetCells(2, k, !present ? QStringLiteral("Not Present") : k == selected ? QStringLiteral("Selected") : QStringLiteral("Present"));
    if (present && k == selected && RegS) RegS->fCompareFileSelected = k;
    // Clears the read mark so that the next CompareTablesReady fetches the data again. The size is
    // checked because the marks may not exist yet or may belong to a shorter list.
    if (k < isReadFileArraySO.size()) isReadFileArraySO[k] = false;
  }
  sgFormatListing(asg, int(files.size()), 1, 1);
}

// ---- tabs 1 and 2

void ListSICompareStudentOptions(TAdvStringGrid* asg) {
  if (asg) BuildStudentPairs(asg, false);
}

void ListSICompareStudentClasses(TAdvStringGrid* asg) {
  if (asg) BuildStudentPairs(asg, true);
}

// Compares the two rows as sets of texts: Art, Music against Music, Art is no difference. A blank
// cell counts as a text of its own, so Art and a blank against Art, Music is one. Without a second
// row below ARow the result is false.
bool CompareRows(TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow + 1 >= asg->RowCount()) return false;
  const QStringList current = PreferenceCells(asg, ARow);
  const QStringList selected = PreferenceCells(asg, ARow + 1);
  for (const QString& text : current)
    if (!selected.contains(text)) return true;
  for (const QString& text : selected)
    if (!current.contains(text)) return true;
  return false;
}

void ListSICompareStudentOptionsAndClassesShortList(TAdvStringGrid* asg) {
  if (!asg) return;
  // The same routine serves both pair tabs; tab 2 means classes, any other tab options. The
  // complete pair list is built first and then cut down to the pairs wanted.
  const bool classes = SecondFormTabIndex() == 2;
  if (!BuildStudentPairs(asg, classes)) return;
  THeaderF* header = GetHeader();
  // Without the header's box the index falls back to 1, which lists the differences.
  const int index = header && header->cb1 ? header->cb1->currentIndex() : 1;
  QList<QStringList> taken;
  for (int row = 1; row + 1 < asg->RowCount(); row += 2) {
    bool take = false;
    if (index == 2) {
      const QStringList current = PreferenceCells(asg, row);
      const QStringList selected = PreferenceCells(asg, row + 1);
      // Takes a student whose current preference cells are all filled while the Selected row is
      // entirely blank, as it is for a student not found in the second file.
      take = std::all_of(current.begin(), current.end(), [](const QString& t) { return !t.isEmpty(); }) &&
             std::all_of(selected.begin(), selected.end(), [](const QString& t) { return t.isEmpty(); });
    } else {
      take = CompareRows(asg, row);
    }
    // Both rows are taken together so the pairs stay intact. They are collected as copies, since
    // the writing below reuses the same grid rows from row 1.
    if (take) taken << asg->Rows(row) << asg->Rows(row + 1);
  }
  if (taken.isEmpty())
    return sgNilData(asg, index == 2 ? QStringLiteral("All selected students are in the selected file")
                                     : QStringLiteral("There are no selected students with allocation differences"));
  for (int k = 0; k < taken.size(); ++k) asg->SetRows(k + 1, taken[k]);
  // The rows taken are never more than those present, so this cuts off the leftover pairs below
  // them.
  asg->SetRowCount(int(taken.size()) + 1);
  sgFormatListing(asg, int(taken.size()), 4, 1);
}

// ---- tab 3

void ListSICompareOptionsAssignedtoStudents(TAdvStringGrid* asg) {
  if (!asg || !StudentSOList || StudentSOList->Count() == 0) return;
  sgClear(asg);
  sgGridHeadings({" No ", "Current File", WithoutFolder(SelectedPath())}, asg);
  asg->SetColCount(3);
  int rowsCurrent = 0, rowsSecond = 0;
  TStudentSO* student = TheStudentSOObj();
  if (student && student->GetIncluded()) {
    for (const TPreferenceSO* p : student->ListPreferencesSO()) {
      // The current side lists an option only if the student has a class in it; the second side
      // below skips items with an empty id.
      if (!p->GetClassSO() || !p->fOptionSb) continue;
      ++rowsCurrent;
      sgRowCountCheck(asg, rowsCurrent);
      asg->SetCells(0, rowsCurrent, QString::number(rowsCurrent));
      asg->SetCells(1, rowsCurrent, p->fOptionSb->NameListFormat());
    }
    if (!CompareTablesReady()) return;
    const QStringList items = SecondItems(StdnOptionsListForComparing, student);
    for (int k = 0; k + 2 < items.size(); k += 3) {
      if (items[k].isEmpty()) continue;
      ++rowsSecond;
      sgRowCountCheck(asg, rowsSecond);
      asg->SetCells(0, rowsSecond, QString::number(rowsSecond));
      asg->SetCells(2, rowsSecond, getNameListFormat(items[k + 1] + ',' + items[k + 2]));
    }
  }
  // Each side counts its own rows from 1, and the longer one decides the height. With no student,
  // an excluded one or nothing on either side, both counts stay 0 and the message appears.
  const int rows = std::max(rowsCurrent, rowsSecond);
  if (rows == 0) return sgNilData(asg, QStringLiteral("No options were assigned to this student"));
  asg->SetRowCount(rows + 1);
  sgFixedColsRowsColor(asg, 2, 1);
  SizeColumns(asg);
  ShowDiffrencesInCurrentList(asg);
}

// ---- tab 4

void AddCompareSuccessRate(TAdvStringGrid* asg) {
  if (!asg || asg->RowCount() < 6 || !CompareTablesReady()) return;
  // Six rows are the least that works: the heading, one preference and four summary rows. With 10
  // rows m is 5, preferences fill rows 1 to 5 and the summary rows 6 to 9.
  const int m = asg->RowCount() - 5;  // preference rows, then the four summary rows
  sgColCountCheck(asg, 6);
  asg->SetCells(4, 0, QStringLiteral("Assigned"));
  asg->SetCells(5, 0, QStringLiteral("Not Assigned"));
  asg->SetCells(6, 0, QStringLiteral("Success %"));
  const TComparePreferenceCounts assigned = StdnSuccessRateAssignForComparing.value(Index());
  const TComparePreferenceCounts notAssigned = StdnSuccessRateNotAssignForComparing.value(Index());
  // Adds to what the cell already holds, with a blank read as 0. Running the additions twice on
  // the same grid would count everything twice.
  const auto add = [asg](int ACol, int ARow, int AValue) {
    asg->SetCells(ACol, ARow, QString::number(asg->Cells(ACol, ARow).trimmed().toInt() + AValue));
  };
  for (int q = 1; q <= m; ++q) {
    bool isNumber = false;
    const int prefNo = asg->Cells(0, q).trimmed().toInt(&isNumber);
    if (!isNumber) continue;
    if (assigned.contains(prefNo)) {
      const int a = assigned.value(prefNo);
      // An assigned count goes to its own row, to the assigned total in row m + 1 and to the
      // overall total in row m + 3. Unassigned counts join that same overall total in column 4.
      add(4, q, a);
      add(4, m + 1, a);
      add(4, m + 3, a);
    }
    if (notAssigned.contains(prefNo)) {
      const int u = notAssigned.value(prefNo);
      add(5, q, u);
      add(4, m + 3, u);
    }
  }
  for (int q = 1; q <= m; ++q) {
    const int a = asg->Cells(4, q).trimmed().toInt();
    const int u = asg->Cells(5, q).trimmed().toInt();
    // Whole-number division cuts the decimals: 2 assigned and 1 not give 20000 / 3 = 6666, then
    // 66%. The 64-bit type keeps the multiplication from overflowing, and no assigned student
    // gives 0% without dividing.
    asg->SetCells(6, q, a != 0 && a + u != 0 ? QString::number((qint64(a) * 10000 / (a + u)) / 100) + '%' : QStringLiteral("0%"));
  }
  SizeColumns(asg);
}

void ListSPCompareSuccessRate(TAdvStringGrid* asg) {
  if (!asg) return;
  const TModuleLists* lists = ModuleLists(SO);
  // The base report is found by name in the module's table of routines. If the table or the name
  // is not there, the grid stays as it was.
  const TGridListRoutine successRate = lists && lists->SortGridRoutine ? lists->SortGridRoutine(QStringLiteral("ListSPSuccessRate")) : nullptr;
  if (!successRate) return;
  successRate(asg);
  AddCompareSuccessRate(asg);
}

// ---- tab 5

void ListSPCompareNumberOfClasses(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool sorted = Sorted(&TRegS::fSIStudentsCompareNumberofClassesforeachOption);
  sgClear(asg);
  sgGridHeadings({"No", "Option ", "Current File [Classes]", "Option ", WithoutFolder(SelectedPath()) + " [Classes] "}, asg);
  const QList<TOptionSbSO*> options = IncludedOptionSbs(sorted);
  asg->SetRowCount(int(options.size()) + 1);
  for (int k = 0; k < options.size(); ++k) {
    asg->SetCells(0, k + 1, QString::number(sorted ? k + 1 : options[k]->GetOrderNo()));
    asg->SetCells(1, k + 1, options[k]->NameListFormat());
    asg->SetCells(2, k + 1, QString::number(options[k]->GetNoLessons()));
  }
  // When the second file cannot be used, the current side stays without the total row and the
  // formatting.
  if (!CompareTablesReady()) return;
  const TCompareCounts table = StdnCompareNumberOfClassesForComparing.value(Index());
  const QStringList keys = SecondKeys(table, sorted);
  sgRowCountCheck(asg, int(keys.size()));
  for (int k = 0; k < keys.size(); ++k) {
    asg->SetCells(0, k + 1, QString::number(k + 1));
    asg->SetCells(3, k + 1, getNameListFormat(keys[k]));
    asg->SetCells(4, k + 1, QString::number(table.value(keys[k])));
  }
  // The total row lies below the longer side: 5 options against 7 give row 8. The two sides are
  // separate lists, so a row can show a different option on each.
  const int total = int(std::max(options.size(), keys.size())) + 1;
  asg->SetRowCount(total + 1);
  asg->SetCells(1, total, QStringLiteral("Total Classes"));
  asg->SetCells(3, total, QString());
  // The sum stops at the row above, so the total never includes its own cell.
  asg->SetCells(2, total, QString::number(sgSumColumn(asg, 2, 1, total - 1)));
  asg->SetCells(4, total, QString::number(sgSumColumn(asg, 4, 1, total - 1)));
  sgFormatListing(asg, total, 2, 1);
  ShowDiffrencesInCurrentList(asg);
}

// ---- tab 6

void ListSICompareStudentNames(TAdvStringGrid* asg) { NamesView(asg, false, false); }
void ListSICompareStudentNamesShowMissingStudents(TAdvStringGrid* asg) { NamesView(asg, false, true); }

// ---- tab 7

void ListSICopmareOptionDetails(TAdvStringGrid* asg) { NamesView(asg, true, false); }
void ListSICopmareOptionDetailsShowMissingStudents(TAdvStringGrid* asg) { NamesView(asg, true, true); }

// ---- tab 8

void ListSICompareTallies(TAdvStringGrid* asg) {
  if (!asg) return;
  const bool sorted = Sorted(&TRegS::fSIStudentsCompareTallies);
  sgClear(asg);
  asg->SetColCount(7);
  asg->SetRowCount(3);
  const QString secondName = WithoutFolder(SelectedPath());
  asg->SetCells(1, 0, QStringLiteral("Current File"));
  asg->SetCells(4, 0, secondName);
  asg->MergeCells(1, 0, 3, 1);
  asg->MergeCells(4, 0, 3, 1);
  asg->SetRows(1, {"No", "Option", "Exc", "Inc", "Option", "Exc", "Inc"});
  const QList<TOptionSbSO*> options = IncludedOptionSbs(sorted);
  // Two heading rows push the options down to row 2, so the last of n options stands in row n + 1,
  // the row asked for here.
  sgRowCountCheck(asg, int(options.size()) + 1);
  for (int k = 0; k < options.size(); ++k) {
    const int row = k + 2;
    asg->SetCells(0, row, QString::number(options[k]->GetOrderNo()));
    asg->SetCells(1, row, options[k]->NameListFormat());
    asg->SetCells(2, row, QString::number(options[k]->NoNominations(false, true)));
    asg->SetCells(3, row, QString::number(options[k]->NoNominations(true, true)));
  }
  if (!CompareTablesReady()) return;
  const TCompareCounts include = StdnTalliesIncludeForComparing.value(Index());
  const TCompareCounts exclude = StdnTalliesExcludeForComparing.value(Index());
  // The rows follow the inclusive table; an option found only in the other table gets no row.
  const QStringList keys = SecondKeys(include, sorted);
  sgRowCountCheck(asg, int(keys.size()) + 1);
  for (int k = 0; k < keys.size(); ++k) {
    const int row = k + 2;
    asg->SetCells(0, row, QString::number(k + 1));
    asg->SetCells(4, row, getNameListFormat(keys[k]));
    // The second table holds the number to take off, not the finished figure: 12 inclusive with 3
    // to exclude shows Exc 9 and Inc 12. A key missing there takes off 0.
    asg->SetCells(5, row, QString::number(include.value(keys[k]) - exclude.value(keys[k])));
    asg->SetCells(6, row, QString::number(include.value(keys[k])));
  }
  // The longer side plus the two heading rows gives the height: 5 options against 7 make 9 rows.
  asg->SetRowCount(int(std::max(options.size(), keys.size())) + 2);
  sgFixedColsRowsColor(asg, 1, 2);
  SizeColumns(asg);
  ShowDiffrencesInCurrentList(asg);
}
