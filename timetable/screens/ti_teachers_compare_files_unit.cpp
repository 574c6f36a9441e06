/*
 * Manages the list of timetable files linked for comparing teachers, and colours the grids that
 * show the comparison. The second form's tab index decides what a click, a double click or a cell
 * colour means; the button routines belong to tab 0. They find their file from the grid cursor,
 * change TeacherFileTDList, mark the project as changed and redraw the list. The comparison arrays
 * have to keep pace with that list, so linking, selecting and removing a file each check or
 * rebuild them. The install routine at the end registers everything by name.
 */
#include "timetable/screens/ti_teachers_compare_files_unit.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/version8/compare_arrays_td.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace TITeachersCompareFilesUnit {

namespace {

constexpr TColor kMaroon = 128;

// A missing list counts as zero files, which lets the callers do without a null test of their own.
int FileCount() { return TeacherFileTDList ? TeacherFileTDList->Count() : 0; }

// Row 0 holds the headings, so row r stands for item r - 1: with three files, row 3 gives item 2
// and row 4 gives null. The range test also guards the list pointer, because the count is 0 when
// there is no list.
TTeacherFileTD* FileOfCursor() {
  const TAdvStringGrid* asg = GetAsg();
  const int row = asg ? asg->Row() : 0;
  return row >= 1 && row <= FileCount() ? TeacherFileTDList->Item(row - 1) : nullptr;
}

// Rebuilds the arrays only when they are undefined or too few, for example two arrays for three
// files. Surplus arrays are left alone.
void ArraysFitFiles() {
  if (!isObjectArrayDefinedTD || arrayCount < FileCount()) CreateObjectsCompareTD();
}

// The header hands out a pointer to its label pointer, so both levels are tested. BrushColor asks
// this to avoid setting the same legend again for each cell it paints.
bool LegendShown(int AIndex) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  return slot && *slot;
}

}  // namespace

void ButtonsEnabled() {
  if (SecondFormTabIndex() > 0) return;
  const bool files = FileCount() > 0;
  NameListUnit::EnableButtons({{"Remove", files}, {"Select", files}, {"Weight", files}});
}

// Returning AColor means the cell keeps its colour, as heading rows do. Painting has a side effect
// here: the first differing cell found on a comparison tab also puts up the legend that explains
// its colour.
TColor BrushColor(TAdvStringGrid* sg, int ACol, int ARow, const QString& st, TColor AColor) {
  if (!sg || ARow < 1) return AColor;
  const QString text = st.trimmed();
  switch (SecondFormTabIndex()) {
    case 0:
      if (text == QLatin1String("Not Present")) return clRed;
      if (text == QLatin1String("Selected") || text == QLatin1String("Current and Selected")) return clYellow;
      return AColor;
    case 3: {
      if (ACol < 2) return AColor;
      if (text.isEmpty()) return clWhite;
      // The text is looked for in column 1 of all rows, not just its own, so a differing row order
      // does not count as a difference.
      for (int row = 1; row < sg->RowCount(); ++row)
        if (sg->Cells(1, row).trimmed() == text) return AColor;
      if (!LegendShown(2)) UnitLegendTD(2, true, QStringLiteral("Allocation difference in selected file"), kMaroon, clWhite);
      return kMaroon;
    }
    case 4:
    case 5:
      // Column 3 of the same row is the reference. Columns 0 to 3 and the last one are left out:
      // in a grid of eight columns, only 4 to 6 are compared.
      if (ACol < 4 || ACol >= sg->ColCount() - 1 || text == sg->Cells(3, ARow).trimmed()) return AColor;
      if (!LegendShown(1)) UnitLegendTD(1, true, QStringLiteral("Allocation difference"), clRed, clWhite);
      return clRed;
    default: return AColor;
  }
}

void sgClick() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  switch (SecondFormTabIndex()) {
    case 0: ButtonsEnabled(); break;
    // Two grid rows share a number on this tab: rows 2 and 3 both give 2.
    case 2: SetTheNumber(asg->Row() / 2 + 1, lnTeacherTD); break;
    case 4:
    case 5:
      // The teacher is looked up by the code in column 0. A row without a known code leaves the
      // current number as it was.
      if (const TBaseName* teacher = TeacherList() ? TeacherList()->ObjectFromCode(asg->Cells(0, asg->Row()).trimmed()) : nullptr)
        SetTheNumber(teacher->GetOrderNo(), lnTeacherTD);
      break;
    default: break;
  }
  asg->Repaint();
}

void sgDblClick() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || SecondFormTabIndex() > 0) return;
  if (asg->Col() == 2 || asg->Col() == 3) SelectTeacherCompareFile();
  if (asg->Col() == 4) EditWeight();
}

namespace {

// Gives paths one spelling before they are compared: absolute, with "." and ".." parts and doubled
// separators resolved.
QString SamePathForm(const QString& APath) { return QDir::cleanPath(QFileInfo(APath).absoluteFilePath()); }

void ClearReadFlags() { std::fill(isReadFileArrayTD.begin(), isReadFileArrayTD.end(), false); }

}  // namespace

void LinkTeacherCompareFile() {
  if (!TeacherFileTDList) return;
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(TD9), QStringLiteral("Link Timetable File"),
                                               QString(), RegCore ? RegCore->GetDefaultFolder() : QString());
  if (path.isEmpty()) return;
  const QString chosen = SamePathForm(path);
  if (Project && !Project->GetFileTD().isEmpty() && SamePathForm(Project->GetFileTD()) == chosen) {
    ShowInfo(QStringLiteral("You cannot link the current file. It is automatically included in the comparison."));
    return;
  }
  for (const TTeacherFileTD* file : TeacherFileTDList->Records())
    if (SamePathForm(file->fFileName) == chosen) {
      ShowInfo(QStringLiteral("The file is linked already."));
      return;
    }
  if (!path.endsWith(QLatin1String(".tdf9"), Qt::CaseInsensitive)) {
    ShowInfo(QStringLiteral("The file must be in Version 9 format."));
  } else {
    // FileCount() is evaluated before Add runs, so with two files linked the new one is passed 3.
    TeacherFileTDList->Add(new TTeacherFileTD(path, QString(), QString(), 10, FileCount() + 1));
    SetTheNumberFromFileExists();
    ArraysFitFiles();
    if (Project) Project->SetDataHasChanged();
  }
  // A file refused for its format also gets here; the earlier returns leave the flags untouched.
  ClearReadFlags();
  MainListColRow();
}

void RemoveTeacherCompareFile() {
  TTeacherFileTD* file = FileOfCursor();
  if (file && ShowQuestion("Remove link to file number " + QString::number(GetAsg()->Row()))) {
    // The arrays are dropped while the list still holds the file and are created again once it has
    // gone.
    FreeObjectsCompareTD();
    TeacherFileTDList->DeleteAndFree(file);
    CreateObjectsCompareTD();
    SetTheNumberFromFileExists();
    if (Project) Project->SetDataHasChanged();
  }
  // Renumbering and redrawing also happen when the question is answered with no.
  if (TeacherFileTDList) TeacherFileTDList->OrderNoUpdate();
  MainListColRow();
}

void SelectTeacherCompareFile() {
  TTeacherFileTD* file = FileOfCursor();
  if (!file) return;
  if (!file->GetFileOrProxyPresent()) {
    ShowInfo(QStringLiteral("The selected file is not present (see Status column)."));
    return;
  }
  SetTheNumber(file->GetOrderNo(), lnTeacherFileTD);
  MainListColRow();
  ArraysFitFiles();
}

void EditWeight() {
  TTeacherFileTD* file = FileOfCursor();
  if (!file || !InputInteger(QStringLiteral("Weight"), QStringLiteral("Enter weight"), file->fWeight, 10000, 0)) return;
  // InputInteger leaves its answer in this global, so it is read before anything else can ask for
  // input.
  file->SetWeight(GlobalInteger);
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
}

}  // namespace TITeachersCompareFilesUnit

void InstallTeachersCompareFilesUnit() {
  using namespace TITeachersCompareFilesUnit;
  // This unit supplies only button states; the slots for display, legends and cell edits stay
  // empty.
  NameListUnit::BindUnit("TITeachersCompareFilesUnit", nullptr, ButtonsEnabled, nullptr,
                         std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TITeachersCompareFilesUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  BindTaskRoutine<TUnitRoutineTD>("TITeachersCompareFilesUnit.sgDblClick", [](const TUnitCallTD&) { sgDblClick(); });
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "TITeachersCompareFilesUnit.BrushColor",
      [](TAdvStringGrid* sg, int c, int r, const QString& st, TColor colour) { return BrushColor(sg, c, r, st, colour); });
  BindTaskRoutine<TButtonRoutine>("LinkTeacherCompareFile", [](int) { LinkTeacherCompareFile(); });
  BindTaskRoutine<TButtonRoutine>("RemoveTeacherCompareFile", [](int) { RemoveTeacherCompareFile(); });
  BindTaskRoutine<TButtonRoutine>("SelectTeacherCompareFile", [](int) { SelectTeacherCompareFile(); });
  BindTaskRoutine<TButtonRoutine>("EditWeight", [](int) { EditWeight(); });
}
