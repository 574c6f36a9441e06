/*
 * Links other student files to the project and colours the tabbed comparison of them with the
 * current one. Linking and removing go through StudentFileSOList, then refit the shared comparison
 * tables to the number of files, clear the read flags and redraw. Selecting a file marks it in the
 * Status column and remembers its row. BrushColor chooses a colour rule by the open tab, and the
 * rules work from the text in the grid alone, comparing cells with other cells.
 * SIStudentNamesUnit::CompareFiles opens the form and, once it closes, frees the tables and
 * returns to the names task.
 */
#include "options/screens/si_students_compare_files_unit.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/compare_lists_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace SIStudentsCompareFilesUnit {

namespace {

// Keeps the list's order, so row n of the first tab is entry n - 1 here; removing and selecting
// rely on that. The pointers still belong to StudentFileSOList and must not be used after their
// file is deleted. A null list gives an empty result.
QList<TStudentFileSO*> CompareFiles() {
  QList<TStudentFileSO*> files;
  for (int i = 0; StudentFileSOList && i < StudentFileSOList->Count(); ++i)
    if (StudentFileSOList->File(i)->fTypeOf == QLatin1String("S")) files << StudentFileSOList->File(i);
  return files;
}
int NoCompareFiles() { return int(CompareFiles().size()); }

// Makes two spellings of one path compare equal, such as a relative path and its absolute form, or
// one with a .. step in it.
QString SamePathForm(const QString& APath) { return QDir::cleanPath(QFileInfo(APath).absoluteFilePath()); }

void Changed() {
  if (StudentFileSOList) StudentFileSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// The tables follow the number of linked files; a new number starts them afresh.
void TablesFitFiles() {
  if (comparefileNumberSO != NoCompareFiles()) {
    // The new count is stored before the tables are created, the same order as in
    // SIStudentNamesUnit::CompareFiles.
    comparefileNumberSO = NoCompareFiles();
    FreeObjectsCompareSO();
  }
  // Also covers the first use, when the count may agree but no tables exist yet.
  if (!isObjectDictionaryDefinedSO) CreateObjectsCompareSO();
}

void ClearReadFlags() { std::fill(isReadFileArraySO.begin(), isReadFileArraySO.end(), false); }

// Row 0 holds the headings, so callers that refuse rows below 1 also cover the case of no grid.
int CursorRow() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Row() : 0;
}

// Blank or non-numeric text counts as 0, so a blank cell beside a reference of 5 is coloured as
// below it.
int Number(const QString& AText) {
  bool ok = false;
  const int n = AText.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Green below the reference, purple above, white when equal.
TColor AgainstReference(int AValue, int AReference) {
  return AValue < AReference ? clGreen : AValue > AReference ? clPurple : clWhite;
}

// The first row (from AFirstRow) whose column 1 holds the text exactly; -1 for none.
int RowOfName(TAdvStringGrid* sg, const QString& AText, int AFirstRow) {
  for (int row = AFirstRow; row < sg->RowCount(); ++row)
    if (sg->Cells(1, row) == AText) return row;
  return -1;
}

// A row outside the data holds nothing, so a pair with its partner row missing is coloured as
// different throughout.
bool InPreferenceCells(TAdvStringGrid* sg, int ARow, const QString& AText) {
  if (ARow < 1 || ARow >= sg->RowCount()) return false;
  for (int col = 4; col < sg->ColCount(); ++col)
    if (sg->Cells(col, ARow) == AText) return true;
  return false;
}

// Rows come in pairs, Current above Selected. A preference keeps its colour if the partner row has
// it in any column from 4 on, so a changed order alone is not marked. Otherwise it turns blue in
// the current file's row and maroon in the selected file's.
TColor PairRows(TAdvStringGrid* sg, const QString& st, int ACol, int ARow, TColor AColor) {
  if (ACol < 4) return AColor;
  const QString file = sg->Cells(3, ARow).trimmed();
  if (file == QLatin1String("Current")) return InPreferenceCells(sg, ARow + 1, st) ? AColor : clBlue;
  if (file == QLatin1String("Selected")) return InPreferenceCells(sg, ARow - 1, st) ? AColor : clMaroon;
  return AColor;
}

// From column 4 on, each file has three columns matching reference columns 1 to 3 of the same row.
// Columns 4 and 7 are compared with column 1, 5 and 8 with column 2, and 6 and 9 with column 3.
TColor SuccessRates(TAdvStringGrid* sg, const QString& st, int ACol, int ARow, TColor AColor) {
  if (ACol < 4) return AColor;
  // The third figure ends in a character that is not part of the number. With it left on, 85%
  // would fail to convert and count as 0. The minimum keeps an empty cell from being cut below
  // zero length.
  const auto withoutLast = [](const QString& AText) { return AText.trimmed().chopped(std::min<qsizetype>(1, AText.trimmed().size())); };
  switch (ACol % 3) {
    case 1: return AgainstReference(Number(st), Number(sg->Cells(1, ARow)));
    case 2: return AgainstReference(Number(st), Number(sg->Cells(2, ARow)));
    default: return AgainstReference(Number(withoutLast(st)), Number(withoutLast(sg->Cells(3, ARow))));
  }
}

// From column 3 on, odd columns hold names and the even column after each holds its number. The
// same name may stand in a different row for each file, so a number is compared with the row where
// column 1 has its name.
TColor NumberOfClasses(TAdvStringGrid* sg, const QString& st, int ACol, int ARow, TColor AColor) {
  if (ACol < 3) return AColor;
  if (ACol % 2 == 1) {
    if (RowOfName(sg, st, 1) >= 0) return clBtnFace;
    return st.trimmed().isEmpty() ? AColor : clMaroon;
  }
  // The last row is compared in place, without looking up a name.
  if (ARow == sg->RowCount() - 1) return AgainstReference(Number(st), Number(sg->Cells(2, ARow)));
  const QString name = sg->Cells(ACol - 1, ARow);
  // For a number in column 4 the name is in column 3. If column 1 has that name in row 7, the
  // number is compared with column 2 of row 7.
  const int at = name.isEmpty() ? -1 : RowOfName(sg, name, 1);
  if (at < 0) return name.trimmed().isEmpty() ? clWhite : clMaroon;
  return AgainstReference(Number(st), Number(sg->Cells(2, at)));
}

// Both sides are trimmed here, unlike in RowOfName, so spaces around a name do not make it count
// as missing.
TColor Names(TAdvStringGrid* sg, const QString& st, int ACol, TColor AColor) {
  if (ACol < 2) return AColor;
  if (st.trimmed().isEmpty()) return clWhite;
  for (int row = 1; row < sg->RowCount(); ++row)
    if (sg->Cells(1, row).trimmed() == st.trimmed()) return clWhite;
  return clMaroon;
}

// Data starts at row 2, and each file has three columns from 4 on: a name and two numbers. Column
// 5 looks up the name in column 4 and is compared with reference column 2; column 6 uses the same
// name and reference column 3.
TColor Tallies(TAdvStringGrid* sg, const QString& st, int ACol, int ARow, TColor AColor) {
  if (ARow < 2 || ACol < 4) return AColor;
  const auto reference = [&](int ANameCol, int ARefCol) {
    const QString name = sg->Cells(ANameCol, ARow);
    const int at = name.isEmpty() ? -1 : RowOfName(sg, name, 2);
    if (at < 0) return sg->Cells(ACol - 1, ARow).trimmed().isEmpty() ? clWhite : clMaroon;
    return AgainstReference(Number(st), Number(sg->Cells(ARefCol, at)));
  };
  switch (ACol % 3) {
    case 1:
      if (RowOfName(sg, st, 2) >= 0) return clBtnFace;
      return st.trimmed().isEmpty() ? AColor : clMaroon;
    case 0: return reference(ACol - 2, 3);
    default: return reference(ACol - 1, 2);
  }
}

}  // namespace

bool StudentCompareFilePresent() {
  const QString path = StudentFileSOList ? StudentFileSOList->GetStudentCompareFile() : QString();
  return !path.isEmpty() && QFileInfo::exists(path);
}

void ButtonsEnabled() {
  // The three buttons act on the list of files in the first tab, so the later tabs leave their
  // state alone.
  if (SecondFormTabIndex() > 0) return;
  const bool files = NoCompareFiles() > 0;
  sbButtonEnabled(QStringLiteral("Link"), true);
  sbButtonEnabled(QStringLiteral("Remove"), files);
  sbButtonEnabled(QStringLiteral("Select"), files);
}

void LinkStudentCompareFile() {
  if (!StudentFileSOList) return;
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(SO9), QStringLiteral("Link Student File"), QString(),
                                               RegCore ? RegCore->GetDefaultFolder() : QString());
  // An empty path means that no file was chosen, and nothing changes.
  if (path.isEmpty()) return;
  if (Project && !Project->GetFileSO().isEmpty() && SamePathForm(Project->GetFileSO()) == SamePathForm(path)) {
    ShowInfo("You have selected the current file, " + QFileInfo(path).fileName() +
             ". Use this item to select student files other than the current file.");
    return;
  }
  if (!path.endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive)) {
    ShowInfo(QStringLiteral("The file must be in Version 9 format."));
    return;
  }
  // AddFile refuses a file that is linked already, so the change flags and tables are touched only
  // after a real addition.
  if (!StudentFileSOList->AddFile(QStringLiteral("S"), path, QString())) {
    ShowInfo(QStringLiteral("This file is already linked."));
    return;
  }
  Changed();
  TablesFitFiles();
  ClearReadFlags();
  // The redraw comes last, so that it works with the tables for the new number of files.
  MainListColRow();
}

// Removes the file at the cursor's row after a question. With row 3 remembered as selected,
// removing row 1 makes it 2, removing row 3 makes it -1, and removing row 4 leaves it at 3.
void RemoveStudentCompareFile() {
  const int row = CursorRow();
  const QList<TStudentFileSO*> files = CompareFiles();
  if (row < 1 || row > files.size()) return;
  if (!ShowQuestion("Remove link to file number " + QString::number(row))) return;
  StudentFileSOList->DeleteStudentCompareFile(files[row - 1]->fFileName);
  Changed();
  // The remembered row follows its file; a removed selection is no selection.
  if (RegS && RegS->fCompareFileSelected >= row) RegS->fCompareFileSelected = RegS->fCompareFileSelected == row ? -1 : RegS->fCompareFileSelected - 1;
  TablesFitFiles();
  // Every flag is cleared, not just one, because the files after the removed one have moved up a
  // place.
  ClearReadFlags();
  MainListColRow();
}

void SelectStudentCompareFile() {
  const QList<TStudentFileSO*> files = CompareFiles();
  if (files.isEmpty()) {
    ShowInfo(QStringLiteral("The selected file is not present (see Status column)."));
    return;
  }
  TAdvStringGrid* asg = GetAsg();
  const int row = CursorRow();
  if (!asg || row < 1 || row > files.size()) return;
  // Rewrites the whole Status column first, which wipes the mark of an earlier selection before
  // the new row gets its own.
  for (int k = 1; k <= files.size() && k < asg->RowCount(); ++k) {
    files[k - 1]->fFileExists = 2;
    asg->SetCells(2, k, files[k - 1]->GetFileExists() ? QStringLiteral("Present") : QStringLiteral("Not Present"));
  }
  TStudentFileSO* file = files[row - 1];
  const bool present = file->GetFileExists();
  if (present) asg->SetCells(2, row, QStringLiteral("Selected"));
  StudentFileSOList->SelectedStudentCompareFile(file->fFileName);
  // A file that is not present keeps its Not Present status, and the remembered row stays as it
  // was.
  if (!present) return asg->Repaint();
  if (RegS) RegS->fCompareFileSelected = row;
  TablesFitFiles();
  asg->Repaint();
}

void sgClick(int, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  switch (SecondFormTabIndex()) {
    case 0: ButtonsEnabled(); break;
    case 2: {
      // The pair's first row names the student.
      const int current = asg->Cells(3, ARow).trimmed() == QLatin1String("Selected") ? ARow - 1 : ARow;
      if (current >= 1 && StudentSOList)
        if (const TStudentSO* student = StudentSOList->ObjectFromNameFull(asg->Cells(1, current).trimmed()))
          SetTheNumber(student->GetOrderNo(), lnStudentSO);
      break;
    }
    case 4:
    case 5:
      // These tabs use the grid row itself as the student number, where the pair tab goes through
      // the student's order number.
      if (ARow >= 1) SetTheNumber(ARow, lnStudentSO);
      break;
    default: break;
  }
  asg->Repaint();
}

void sgDblClick(int ACol, int) {
  // Only the first tab lists files, so a double click in any other tab does nothing.
  if (SecondFormTabIndex() == 0 && (ACol == 1 || ACol == 2)) SelectStudentCompareFile();
}

TColor BrushColor(TAdvStringGrid* sg, const QString& st, int ACol, TColor AColor, int ARow) {
  // The heading row keeps its given colour, so the rules below can count on a row of at least 1.
  if (!sg || ARow < 1) return AColor;
  switch (SecondFormTabIndex()) {
    case 0: {
      const QString text = st.trimmed();
      if (text == QLatin1String("Not Present")) return clRed;
      if (text == QLatin1String("Selected") || text == QLatin1String("Current and Selected")) return clYellow;
      return AColor;
    }
    case 1:
    case 2: return PairRows(sg, st, ACol, ARow, AColor);
    case 3: {
      if (ACol < 1 || st.trimmed().isEmpty()) return AColor;
      // Column 1 is the reference, and its own cells always find themselves, so only names in
      // later columns can turn maroon.
      return RowOfName(sg, st, 1) >= 0 ? AColor : clMaroon;
    }
    case 4: return SuccessRates(sg, st, ACol, ARow, AColor);
    case 5: return NumberOfClasses(sg, st, ACol, ARow, AColor);
    case 6:
    case 7: return Names(sg, st, ACol, AColor);
    case 8: return Tallies(sg, st, ACol, ARow, AColor);
    default: return AColor;
  }
}

}  // namespace SIStudentsCompareFilesUnit

namespace SIStudentNamesUnit {

void CompareFiles() {
  if (!Project) return;
  const TTaskSO task = Project->fTaskSO;
  const bool editMode = GetAsgEditMode();
  // Runs on every way out, after the second form has closed. The task is put back before
  // FormatDisplay redraws the names, and the edit mode is set again after that redraw.
  const auto after = qScopeGuard([task, editMode] {
    FreeObjectsCompareSO();
    CloseXmlCompareFile();
    Project->fTaskSO = task;
    FindTreeBranch();
    FormatDisplay();
    SetAsgEditMode(editMode);
  });
  Project->fTaskSO = SIStudentsCompareFiles;
  if (!isObjectDictionaryDefinedSO) {
    // The qualified name is needed: inside this namespace, plain CompareFiles is the function
    // being defined. The count is set before the tables are created.
    comparefileNumberSO = SIStudentsCompareFilesUnit::CompareFiles().size();
    CreateObjectsCompareSO();
  }
  OpenSecondForm();
}

}  // namespace SIStudentNamesUnit

void InstallStudentsCompareFilesUnit() {
  namespace u = SIStudentsCompareFilesUnit;
  BindUnitSO("SIStudentsCompareFilesUnit", {nullptr, u::ButtonsEnabled, nullptr, nullptr, nullptr});
  BindTaskRoutine<void(int, int)>("SIStudentsCompareFilesUnit.sgClick", u::sgClick);
  BindTaskRoutine<void(int, int)>("SIStudentsCompareFilesUnit.sgDblClick", u::sgDblClick);
  // The binding passes column, row, text and colour, while BrushColor takes text, column, colour
  // and row, so the lambda puts them in order.
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "SIStudentsCompareFilesUnit.BrushColor",
      [](TAdvStringGrid* sg, int c, int r, const QString& st, TColor colour) { return u::BrushColor(sg, st, c, colour, r); });
  BindButtonAction("LinkStudentCompareFile", u::LinkStudentCompareFile);
  BindButtonAction("RemoveStudentCompareFile", u::RemoveStudentCompareFile);
  BindButtonAction("SelectStudentCompareFile", u::SelectStudentCompareFile);
  BindButtonAction("SIStudentNamesUnit.CompareFiles", SIStudentNamesUnit::CompareFiles);
  // The second form gets these two through its slots, so it can call them without including this
  // unit.
  TSecondFormSlots& second = SecondFormSlots();
  second.StudentCompareFilePresent = u::StudentCompareFilePresent;
  second.StudentsCompareButtonsEnabled = u::ButtonsEnabled;
}
