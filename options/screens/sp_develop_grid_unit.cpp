/*
 * Runs the grid-development screen, where a row stands for an option group, a column past the
 * fixed ones stands for a line, and a filled cell normally shows the class where they cross.
 * InstallDevelopGridUnit binds the handlers by name, and the frame and other units reach them
 * through those names. A handler turns the cursor cell into a group and a line, changes the class,
 * line or group lists, and then patches the affected cells or rebuilds the grid. ButtonsEnabled
 * derives the button states from the cursor cell, so it has to run after the cursor or the lists
 * change. The legend window and the hooks that let the grid-creation engine reach this screen are
 * set up here too.
 */
#include "options/screens/sp_develop_grid_unit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/list_controls.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/engines/conflict_so.h"
#include "options/engines/create_run_so.h"
#include "options/engines/engine_hooks_so.h"
#include "options/model/class_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/auto_assign_launcher_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/conflict_matrix_so.h"
#include "options/screens/develop_grid_same_lines_so.h"
#include "options/screens/develop_grid_tests_so.h"
#include "options/screens/sp_grid_edit_course_unit.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/progress_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SPDevelopGridUnit {

// While this is true, Flags returns all false, so most grid buttons go grey, and a click on a
// class goes to SameClassPick instead of the conflict display. FormatDisplay resets it together
// with the list below.
bool SameClassOn = false;
QList<TClassSO*> ASameClassList;
bool TestActive = false;
bool TestAllActive = false;

namespace {

constexpr TColor cTeal = 0x808000;  // RGB 008080

TAdvStringGrid* Grid() { return GetAsg(); }

// Blank or non-numeric text counts as 0, which callers read as "no option group": "12" gives 12,
// while "12a" or a heading gives 0.
int Number(TAdvStringGrid* asg, int ACol, int ARow) {
  bool ok = false;
  const int value = strTrim(asg->Cells(ACol, ARow)).toInt(&ok);
  return ok ? value : 0;
}

// The group is found from the order number written in column 0, not from the row's position, so a
// row index must never be used as a group number.
TOptionGrSO* RowGroup(TAdvStringGrid* asg, int ARow) { return asg ? OptionGrObj(Number(asg, 0, ARow)) : nullptr; }

// A group without an option gives false, so a row that can't be resolved is not treated as lacking
// nominations.
bool NoNominations(const TOptionGrSO* AGroup) {
  const TOptionSbSO* option = TOptionGrSO::OptionSbOf(AGroup);
  return option && option->NoNominations(true, true) == 0;
}

int NoLines() { return LineSOList ? LineSOList->Count() : 0; }
int NoGroups() { return OptionGrSOList ? OptionGrSOList->Count() : 0; }
bool AnyClass() { return ClassSOList && ClassSOList->Count() > 0; }

// The last character of a cell that forbids the line to the option.
bool ForbiddingMarker(const QString& AText) {
  // The match is case-sensitive: a cell ending in "J" forbids the line, while one ending in "j"
  // does not. "X" is not in the set because BrushColor handles it separately.
  return !AText.isEmpty() && QStringLiteral("EJLMNRSZ").contains(AText.back());
}

QString Label(TTaskSO ATask) { return BranchLabelFromTaskSO(ATask); }

void Rebuild() { MainListColRow(); }

struct TEnabling {
  bool A = false, B = false, C = false, D = false, E = false;
};

// Works out the conditions that the buttons share. A needs the standard display and a numbered
// row, and the other four build on A, so the heading and any row without a number switch them all
// off.
TEnabling Flags(TAdvStringGrid* asg) {
  TEnabling f;
  if (SameClassOn || !asg) return f;
  const int col = asg->Col(), row = asg->Row();
  TOptionGrSO* group = RowGroup(asg, row);
  f.A = StandardDisplay && Number(asg, 0, row) > 0;
  // B asks for text in the cell, not for a real class, which is why handlers such as DeleteClass
  // and LockClass look the class up again and return when there is none.
  f.B = f.A && !strTrim(asg->Cells(col, row)).isEmpty() && AnyClass();
  f.C = f.A && AnyClass();
  f.D = f.A && NoClassesToBeInserted() > 0;
  f.E = f.A && TOptionGrSO::LessonNoOf(group) == 1;
  return f;
}

}  // namespace

// Picks a cell's background from its text and, in the grid area, from the class behind it. The
// tests run in order of priority and the first match wins; an empty cell keeps the colour passed
// in.
TColor BrushColor(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!asg) return AColour;
  const int display = RegS ? RegS->fGridDevelopDisplay : 0;
  if (display == 15 || display == 16) return asg->FixedColor();
  const QString text = strTrim(AText);
  if (text.isEmpty()) return AColour;
  const bool noNominations = ARow >= 1 && NoNominations(RowGroup(asg, ARow));
  if (ACol == 2 && ARow >= 1) {
    // A minus sign means that more has been placed than the option needs: 2 lines required with 3
    // on the grid is written by QuickListLinesCol as "-1" and shown red. A plain "2" is still to
    // be placed and turns teal, while "0" keeps the given colour.
    if (text.contains('-')) return clRed;
    if (noNominations) return clSilver;
    if (!text.startsWith('0') && !text.startsWith(QLatin1String("N/A"), Qt::CaseInsensitive)) return cTeal;
    return AColour;
  }
  // The last row holds the totals and is left out of the class and marker colours.
  if (ACol >= asg->FixedCols() && ARow >= 1 && ARow < asg->RowCount() - 1) {
    if (text == QLatin1String("Same")) return clMaroon;
    // The class lookup has to come before the marker test, since a class text that happens to end
    // in a letter such as "E" or "S" would otherwise turn red.
    if (ClassSOObjectFromColAndRow(ACol, ARow)) return clYellow;
    if (noNominations) return clSilver;
    if (text == QLatin1String("X")) return clWindow;
    if (ForbiddingMarker(text)) return clRed;
    return clMoneyGreen;
  }
  return AColour;
}

// Redraws the screen from scratch and puts the working state back to its start. The header text is
// skipped while printing. Clearing ASameClassList drops the pointers but does not delete the
// classes, which belong to the class list.
void FormatDisplay() {
  ConflictList = GetStudentConflictsList();
  if (THeaderF* header = GetHeader(); header && MiscSO && !GlobalActivePrint) {
    lblSelected1(ltOptionSbSO);
    header->lbl1Create(QString::number(MiscSO->GridNoLinesProposed()) + " line(s) and " +
                       QString::number(MiscSO->GetNoSubGrids()) + " sub-grid(s) specified in " + Label(SIParameters));
    lblLegend();
  }
  MainList();
  GetLineNo = 0;
  MaxClassSizeAllowance = 0;
  SameClassOn = false;
  ASameClassList.clear();
}

void ButtonsEnabled() {
  // This must come first, because Flags and the move buttons read StandardDisplay.
  SetStandardDisplay();
  TAdvStringGrid* asg = Grid();
  if (!asg) return;
  const TEnabling f = Flags(asg);
  const int col = asg->Col();
  // The class is looked up only when B holds, so aClass is null during a same-class selection and
  // the SameClass button goes grey with the others.
  const TClassSO* aClass = f.B ? ClassSOObjectFromColAndRow(col, asg->Row()) : nullptr;
  const TLineSO* line = LineSOObjectFromCol(col);
  const int lineNo = line ? line->GetOrderNo() : 0;
  // Looks at the whole option list, not just the current row: a single option with two or more
  // lines is enough to disable ExamCreate.
  const bool oneLineOptions = std::none_of(OptionSbSOList->begin(), OptionSbSOList->end(), [](const TBaseName* b) {
    return static_cast<const TOptionSbSO*>(b)->GetNoLines() > 1;
  });
  const bool moves = StandardDisplay && !SameClassOn;
  const struct {
    const char* name;
    bool enabled;
  } buttons[] = {
      {"AutoCreate", f.D},
      {"ExamCreate", f.D && oneLineOptions},
      {"AutoAssign", f.C},
      {"Test", f.E},
      {"TestAll", f.D},
      {"Conflicts", f.C},
      {"AddClass", f.A && col - asg->FixedCols() <= NoLines()},
      {"DeleteClass", f.B},
      {"EditClass", f.B},
      {"MaxClassSize", f.A},
      {"DivideClass", f.B},
      {"SameClass", StandardDisplay && aClass && Number(asg, 0, asg->Row()) <= NoGroups() && NoLines() > 1},
      {"LockClass", f.B},
      {"TagLine", f.A && NoLines() > 1},
      {"TagClass", f.B && TLineSO::LineTagOf(TClassSO::LineOf(aClass))},
      {"LineLeft", moves && col > asg->FixedCols() && lineNo > 1},
      {"LineRight", moves && col < asg->ColCount() - 1 && lineNo >= 1 && lineNo < NoLines()},
      {"DeleteGrid", f.C},
      {"RefreshClassCodes", f.C},
      {"Import", true},
  };
  for (const auto& button : buttons) sbButtonEnabled(QString::fromLatin1(button.name), button.enabled);
  // The strip's switches and its lines label go grey with the option-group buttons.
  if (THeaderF* header = GetHeader())
    for (QWidget* control : {static_cast<QWidget*>(header->chk1), static_cast<QWidget*>(header->chk2),
                             static_cast<QWidget*>(header->lbl1)})
      if (control) control->setEnabled(f.A);
}

// Warns about students whose classes come from different tag levels. It returns nothing, so it
// informs the user and does not hold up the close.
void OnClose() {
  if (!IfStudentsHaveTaggedClassesFromDifferentLevels()) return;
  ShowInfo("Students have been assigned to classes on these tagged lines. When tag levels are edited students may "
           "need to be reassigned to classes to reflect the new tag levels. Students with classes assigned from "
           "different tag levels will have incomplete timetables.  A list of these students can be found in " +
           Label(SPCheckGrid) + ".\r\n\r\nNote:-   This file can be saved from all screens except " +
           Label(SPAssignToStudent) + " when a student is in classes with different tag levels.");
}

// While a same-class selection is on, the click picks the class; otherwise it shows the class's
// conflicts, but only when column 3 is headed "Conflicts". The buttons are refreshed even for an
// empty cell, since they depend on where the cursor is.
void sgClick(int ACol, int ARow) {
  TAdvStringGrid* asg = Grid();
  if (!asg) return;
  if (!strTrim(asg->Cells(ACol, ARow)).isEmpty()) {
    if (TClassSO* aClass = ClassSOObjectFromColAndRowSetNo(ACol, ARow)) {
      if (SameClassOn)
        CallTaskRoutine<void(TClassSO*)>(QStringLiteral("SPDevelopGridUnit.SameClassPick"), aClass);
      else if (strTrim(asg->Cells(3, 0)) == QLatin1String("Conflicts"))
        CallTaskRoutine<void(TClassSO*)>(QStringLiteral("SPDevelopGridUnit.ShowClassConflicts"), aClass);
    }
  }
  ButtonsEnabled();
}

// ---- quick redraws -----------------------------------------------------------------------------------

void GridTotals(TAdvStringGrid* asg) {
  if (!asg || !RegS) return;
  const int totalsRow = asg->RowCount() - 1;
  for (int k = 1; k + 3 < asg->ColCount() - 1; ++k)
    if (TLineSO* line = LineSOObj(k)) asg->SetCells(k + 3, totalsRow, line->TotalsStr(RegS->fGridDevelopDisplay));
}

// Rewrites column 2, the lines and classes still to be placed for the option, and then the totals.
// Rows of divided classes (lesson 2 and up) are skipped because the count is shown on the option's
// first row, and nothing is written when column 2 is headed "Miss".
void QuickListLinesCol(TClassSO* AClass, int ARow) {
  TAdvStringGrid* asg = Grid();
  TOptionSbSO* option = AClass ? AClass->OptionSb() : nullptr;
  if (!asg || !option || AClass->LessonNo() != 1 || strTrim(asg->Cells(2, 0)) == QLatin1String("Miss")) return;
  // The counts have to be reset before they are read, as the class lists may have changed since
  // they were last worked out.
  option->ResetGridCounts();
  const int lines = option->GetNoLines() - option->GetNoLinesOnGrid();
  const int classes = option->GetNoLessons() - option->GetNoClassesOnGrid();
  // One number is enough when lessons equal lines: 3 of each with 1 placed shows "2". With 2 lines
  // and 4 lessons, one line and one class placed shows "1, 3".
  asg->SetCells(2, ARow,
                option->GetNoLessons() == option->GetNoLines()
                    ? QString::number(lines)
                    : QString::number(lines) + ", " + QString::number(classes));
  GridTotals(asg);
}

// Redraws a single placed class without rebuilding the grid, then refreshes the buttons and ends
// any test display. ACol and ARow must be the cell of AClass, as they are not checked against it.
void QuickListClass(TClassSO* AClass, int ACol, int ARow) {
  TAdvStringGrid* asg = Grid();
  if (!asg || !AClass) return;
  // Patching works only when the column already has a heading and there are at least as many line
  // columns as lines. A newly created line can fail either test, and the whole grid is then
  // rebuilt.
  if (!strTrim(asg->Cells(ACol, 0)).isEmpty() && asg->ColCount() - asg->FixedCols() >= NoLines()) {
    if (TLineSO* line = AClass->GetLine(); line && RegS)
      asg->SetCells(ACol, asg->RowCount() - 1, line->TotalsStr(RegS->fGridDevelopDisplay));
    asg->SetCells(ACol, ARow, ' ' + AClass->GridDevelopValue());
    QuickListLinesCol(AClass, ARow);
    if (RegS && RegS->fShowRedTriangleDetails) AsgAddComment(ACol, ARow, AClass->BalloonStr());
    asg->AutoSizeCol(ACol, 10);
  } else {
    Rebuild();
  }
  ButtonsEnabled();
  TestActive = TestAllActive = false;
}

// Rewrites the cells of the classes now in the list, finding the row by group number and the
// column by heading text. It never blanks a cell, so the text of a deleted class would stay;
// deletions therefore go through Rebuild.
void QuickListClasses(bool ATotals) {
  TAdvStringGrid* asg = Grid();
  if (!asg || !ClassSOList) return;
  const int col = asg->Col(), row = asg->Row();
  for (int k = 0; k < ClassSOList->Count(); ++k) {
    TClassSO* aClass = ClassSOList->Class(k);
    TOptionGrSO* group = aClass->GetOptionGr();
    // Classes without a group or a line, and those whose option is not included, have no cell to
    // write and are passed over.
    if (!group || !TOptionSbSO::IncludedOf(group->GetOptionSb()) || !aClass->GetLine()) continue;
    int r = -1, c = -1;
    for (int i = 1; i < asg->RowCount() - 1 && r < 0; ++i)
      if (Number(asg, 0, i) == group->GetOrderNo()) r = i;
    const QString heading = aClass->GetLine()->NameAndTaggedLine();
    for (int j = asg->FixedCols(); j < asg->ColCount() && c < 0; ++j)
      if (strTrim(asg->Cells(j, 0)) == strTrim(heading)) c = j;
    if (r < 0 || c < 0) continue;
    asg->SetCells(c, r, ' ' + aClass->GridDevelopValue());
    if (RegS && RegS->fShowRedTriangleDetails) AsgAddComment(c, r, aClass->BalloonStr());
  }
  if (ATotals) GridTotals(asg);
  asg->SetCol(col);
  asg->SetRow(row);
  sgAutoSizeColumns(asg);
}

// ---- the buttons -------------------------------------------------------------------------------------

void AddClass() {
  TAdvStringGrid* asg = Grid();
  if (!asg) return;
  const int col = asg->Col(), row = asg->Row();
  TOptionGrSO* group = RowGroup(asg, row);
  if (!group) return;
  if (NoNominations(group)) {
    ShowInfo("The option, " + group->GetOptionSb()->GetName() +
             ", cannot be placed on the grid because no student has nominated it.");
    return;
  }
  TLineSO* line = LineSOObjectFromCol(col);
  // A column with no line behind it gets a new line, which is how the grid grows to the right.
  if (!line) line = CreateNextLine();
  if (!line) return;
  if (!IfDividedClassInSameLineAParentClass(group, line)) {
    ShowInfo("A divided class must be placed in the same line(s) as its parent class, and these divided classes "
             "must be in consecutive places.");
    return;
  }
  bool rebuild = false;
  TClassSO* placed = nullptr;
  {
    // The engine lives only inside this block, so it is gone before the grid is redrawn. The
    // possible values must be set for all options before a single option is tested against the
    // line.
    TConflictSOScope engine;
    engine->SetPossibleValuesForAllOptnSb();
    if (!engine->FindIfPossibleForOptnSb(group->GetOptionSb(), line->GetOrderNo())) {
      ButtonsEnabled();
      return;
    }
    const int size = EnterMaximimumClassSize(group, line, MaxClassSizeAllowance, 0);
    // A negative size means that no size was accepted, so the lists stay as they are.
    if (size < 0) {
      ButtonsEnabled();
      return;
    }
    placed = ClassSOObjectFromOptionGrAndLine(group, line);
    if (placed) {
      placed->SetClassSizeMax(size);
      // A new maximum below the present size takes the class away from all its students instead of
      // choosing who stays: 20 against 25 students clears them, while 25 or more leaves them
      // alone.
      if (size < placed->GetClassSizeActual() && StudentSOList) StudentSOList->DeleteClassAll(placed);
    } else {
      placed = ClassSOList->AddClass(group, line, size);
    }
    if (placed) {
      asg->SetColors(col, row, clWindow);
      using TAddSame = bool(TClassSO*);
      // The routine is fetched by name and may be null, hence the test before the call. A true
      // result asks for a full rebuild, as does a class put in the last column; otherwise patching
      // the cells is enough.
      const auto addSame = TaskRoutine<TAddSame>(QStringLiteral("SPDevelopGridUnit.AddSameClass"));
      rebuild = (addSame && addSame(placed)) || col == asg->ColCount() - 1;
    }
  }
  if (placed) {
    if (rebuild) {
      Rebuild();
    } else {
      QuickListClass(placed, col, row);
      QuickListClasses(true);
    }
  }
  ButtonsEnabled();
}

void DeleteClass() {
  TAdvStringGrid* asg = Grid();
  if (!asg || !ClassSOList) return;
  TClassSO* aClass = ClassSOObjectFromOptionGrAndLine(RowGroup(asg, asg->Row()), LineSOObjectFromCol(asg->Col()));
  if (!aClass) return;
  // Divided classes must be removed from the last one upwards. If the next class in order is of
  // lesson 2 or higher, this one still has a divided class after it and is refused: with lesson 1
  // at number 7 and lesson 2 at number 8, class 8 has to go first.
  const TClassSO* next = ClassSOObj(aClass->GetOrderNo() + 1);
  if (next && TOptionGrSO::LessonNoOf(next->GetOptionGr()) >= 2) {
    ShowInfo("This is a divided class. Remove the last divided class (below) before deleting this class.");
    return;
  }
  ClassSOList->DeleteClass(aClass);
  Rebuild();
}

// Adds a further class for the same option on the same line, one row below the option's last
// group. Each divided class needs an option group of its own, so a group is added when the next
// one does not belong to the option.
void DivideClass() {
  TAdvStringGrid* asg = Grid();
  if (!asg || !OptionGrSOList) return;
  const int col = asg->Col();
  int row = asg->Row();
  TLineSO* line = LineSOObjectFromCol(col);
  TOptionGrSO* group = RowGroup(asg, row);
  if (!group || !line || !ClassSOObjectFromOptionGrAndLine(group, line)) {
    ShowInfo("You cannot divide a class until after it has been placed on the grid.");
    return;
  }
  TOptionGrSO* last = OptionGrSOList->OptnGrObjLastFromOptnSb(group->GetOptionSb());
  // When the cursor is on an earlier row of the option, the work moves to its last row. An empty
  // cell there means the last divided class is on another line, and AddClass has to fill the gap
  // first.
  if (last && last != group) {
    for (int r = 1; r < asg->RowCount() - 1; ++r)
      if (Number(asg, 0, r) == last->GetOrderNo()) row = r;
    if (strTrim(asg->Cells(col, row)).isEmpty()) {
      ShowInfo("This option has a divided class on another line. Use Add Class to place a class on the row below "
               "this class.");
      return;
    }
    asg->SetRow(row);
  }
  if (!last) last = group;
  const int size = EnterMaximimumClassSize(last, line, MaxClassSizeAllowance, 1);
  if (size < 0) return ButtonsEnabled();
  TOptionGrSO* following = OptionGrObj(last->GetOrderNo() + 1);
  TOptionGrSO* target = following && following->GetOptionSb() == last->GetOptionSb()
                            ? following
                            : OptionGrSOList->AddOption(last->GetOptionSb());
  if (target && ClassSOList->AddClass(target, line, size)) {
    // Groups and classes are both sorted after the insertion and before the redraw, because rows
    // are found by order number. The number of target is read only afterwards, once its place is
    // settled.
    OptionGrSOList->SortUpdate();
    ClassSOList->SortUpdate();
    MainListColRow();
    asg->SetRow(std::min(row + 1, asg->RowCount() - 1));
    SetTheNumber(target->GetOrderNo(), lnOptionGrSO);
  }
  ButtonsEnabled();
}

// Flips the lock and redraws just this cell, as neither the totals nor the counts in column 2 are
// written again.
void LockClass() {
  TAdvStringGrid* asg = Grid();
  if (!asg) return;
  const int col = asg->Col(), row = asg->Row();
  TClassSO* aClass = ClassSOObjectFromColAndRow(col, row);
  if (!aClass) return;
  aClass->SetLock(!aClass->GetLocked());
  asg->SetCells(col, row, ' ' + aClass->GridDevelopValue());
  if (RegS && RegS->fShowRedTriangleDetails) AsgAddComment(col, row, aClass->BalloonStr());
  asg->AutoSizeCol(col, 10);
}

// Sets one maximum for all classes of the picked options. Their largest present size is both the
// lowest value accepted and the default: sizes of 18, 24 and 21 give 24. Taking the larger of that
// and the student count keeps the upper limit from falling below the lower one.
void SetMaxClassSize(const QList<int>& AOptionSbNumbers) {
  if (AOptionSbNumbers.isEmpty() || !ClassSOList) return;
  const auto picked = [&](const TClassSO* c) {
    const TOptionSbSO* option = c->OptionSb();
    return option && AOptionSbNumbers.contains(option->GetOrderNo());
  };
  int largest = 0;
  for (int k = 0; k < ClassSOList->Count(); ++k)
    if (TClassSO* c = ClassSOList->Class(k); picked(c)) largest = std::max(largest, c->GetClassSizeActual());
  largest = std::clamp(largest, 0, 255);
  const int students = StudentSOList ? StudentSOList->Count() : 0;
  if (!InputInteger("Maximum Class Size (Global)", "Maximum Class size", largest, std::max(students, largest), largest))
    return;
  for (int k = 0; k < ClassSOList->Count(); ++k)
    if (TClassSO* c = ClassSOList->Class(k); picked(c)) c->SetClassSizeMax(GlobalInteger);
  QuickListClasses(true);
}

// Removes the classes on the given lines, then the divided groups left without a class. An empty
// list does nothing.
void DeleteGridLines(const QList<int>& ALineNumbers) {
  if (ALineNumbers.isEmpty() || !ClassSOList || !OptionGrSOList) return;
  QList<int> lines = ALineNumbers;
  std::sort(lines.begin(), lines.end());
  int withClasses = 0;
  for (int k = 1; k <= NoLines(); ++k)
    if (NoClassesInLine(LineSOObj(k)) > 0) ++withClasses;
  {
    // Deleting only some lines moves every emptied line to the end with its name and code cleared.
    std::optional<TLineAdjustToEndScope> toEnd;
    // The scope is opened only if fewer lines are picked than hold classes, for example 2 of 4;
    // picking all 4 leaves the lines where they are. It must stay open until the deletions below
    // are done.
    if (lines.size() < withClasses) toEnd.emplace();
    // The lines are gathered as pointers before anything is deleted, since emptied lines may move
    // and their numbers would then point at other lines.
    QList<TLineSO*> picked;
    for (int number : lines)
      if (TLineSO* line = LineSOObj(number)) picked.append(line);
    // Counting down keeps the remaining indexes valid while items are removed.
    for (int k = ClassSOList->Count() - 1; k >= 0; --k)
      if (TClassSO* c = ClassSOList->Class(k); c && picked.contains(c->GetLine())) ClassSOList->DeleteClass(c);
    for (int k = OptionGrSOList->Count() - 1; k >= 0; --k) {
      TOptionGrSO* group = OptionGrSOList->OptionGr(k);
      // The first group of an option is kept even without a class, so the option still has its row
      // and can be placed again.
      if (group->GetLessonNo() < 2) continue;
      bool hasClass = false;
      for (int j = 0; j < ClassSOList->Count() && !hasClass; ++j) hasClass = ClassSOList->Class(j)->GetOptionGr() == group;
      if (!hasClass) DeleteOptionGrObj(group);
    }
  }
  Rebuild();
}

// The order numbers of the items the user picks from a list kind; empty after Cancel.
QList<int> PickNumbers(TListType AListType, const TBaseNameList* AList) {
  // The chosen names are turned back into items with the name format of the include/exclude
  // dialog, and a name that matches nothing is dropped. Both callers treat an empty result as
  // nothing to do, which covers Cancel.
  QStringList chosen;
  QList<int> numbers;
  if (!AList || !SelectSLFromListType(chosen, AListType)) return numbers;
  for (const QString& name : chosen)
    if (const TBaseName* item = AList->ObjectFromNameFormat(name, NameFormatIncExc())) numbers.append(item->GetOrderNo());
  return numbers;
}

void MaxClassSize() { SetMaxClassSize(PickNumbers(ltOptionSbSO, OptionSbSOList)); }
void DeleteGrid() { DeleteGridLines(PickNumbers(ltLinesOnGrid, LineSOList)); }

void EditClass() {
  TAdvStringGrid* asg = Grid();
  TClassSO* aClass = asg ? ClassSOObjectFromColAndRow(asg->Col(), asg->Row()) : nullptr;
  if (!aClass) return;
  SPGridEditCourseUnit::InitialiseEditCourse(aClass);
  Rebuild();  // edits stored before a move to another class stay after Cancel
}

void RefreshClassCodes() {
  if (!ClassSOList) return;
  if (!ShowQuestion("Do you want to refresh all class codes using Option Codes in " + Label(SIOptionDetails) +
                    " and Class Code Details in " + Label(SIParameters) + "?"))
    return;
  ClassSOList->SuffixRefresh();
  // New class codes leave the totals unchanged, so only the class cells are rewritten.
  QuickListClasses(false);
}

}  // namespace SPDevelopGridUnit

// ---- the legend window ------------------------------------------------------------------------------

namespace {

// Made on first use; freed by FreeDevelopGridLegend, never among the static objects after the application.
TSPGridDevelopLegendF* DevelopGridLegend = nullptr;

struct TLegendItem {
  const char* text;
  TColor colour;
};

// Returns a label without a parent; the layout it is added to hands it to its widget, which then
// frees it.
QWidget* Sample(TColor AColour, const QString& AText = QString()) {
  auto* frame = new QLabel(AText);
  frame->setFixedSize(28, 16);
  frame->setAlignment(Qt::AlignCenter);
  frame->setFrameShape(QFrame::Box);
  frame->setStyleSheet("background-color: " + ColorToQColor(AColour).name());
  return frame;
}

// Items take rows 0, 1 and so on in the order given. The constructor below relies on this
// numbering and on the layout being a QGridLayout.
QGroupBox* Group(const char* ATitle, std::initializer_list<TLegendItem> AItems) {
  auto* box = new QGroupBox(QString::fromLatin1(ATitle));
  auto* grid = new QGridLayout(box);
  int row = 0;
  for (const TLegendItem& item : AItems) {
    grid->addWidget(Sample(item.colour), row, 0);
    grid->addWidget(new QLabel(QString::fromLatin1(item.text)), row, 1);
    ++row;
  }
  return box;
}

}  // namespace

TSPGridDevelopLegendF::TSPGridDevelopLegendF(QWidget* AParent) : QDialog(AParent) {
  setObjectName("SPGridDevelopLegendF");
  setWindowTitle("Develop Grid Legend");
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  constexpr TColor teal = 0x808000;
  left->addWidget(Group("Lines Column", {{"Classes to be placed on grid", teal},
                                         {"Excess classes/lines for option", clRed}}));
  left->addWidget(Group("Conflicts Column", {{"Options can be moved to reduce the number of conflicts ", teal}}));
  // The two items here fill rows 0 and 1, so the class-size samples are added by hand at rows 2
  // and 3. A further item in this list would need those rows moved down.
  QGroupBox* grid = Group("Grid", {{"Class placed on grid", clYellow}, {"Option with no student nominations", clSilver}});
  auto* sizes = static_cast<QGridLayout*>(grid->layout());
  auto* notFull = static_cast<QLabel*>(Sample(clYellow, "25"));
  auto* full = static_cast<QLabel*>(Sample(clYellow, "25"));
  // The text colour is appended to the existing style, because setting it alone would lose the
  // yellow background.
  full->setStyleSheet(full->styleSheet() + "; color: red");
  sizes->addWidget(notFull, 2, 0);
  sizes->addWidget(new QLabel("Class not at maximum size"), 2, 1);
  sizes->addWidget(full, 3, 0);
  sizes->addWidget(new QLabel("Class at maximum size"), 3, 1);
  left->addWidget(grid);
  left->addWidget(Group("Test and Test All", {{"Class can be placed here (recommended)", clLime},
                                              {"Class can be placed here (number represents student conflicts)",
                                               clMoneyGreen},
                                              {"Class cannot be placed on this line", clRed}}));
  right->addWidget(Group("Option must be placed on line due to",
                         {{"h: Joins", clMoneyGreen}, {"g: Line Joins", clMoneyGreen},
                          {"c: All others are ineligible or taken", clMoneyGreen}}));
  right->addWidget(Group("Option may need to be placed on line due to",
                         {{"e: Exclusive Joins", clMoneyGreen},
                          {"j: Joins", clMoneyGreen},
                          {"p: Multiple lines required for minimum conflicts", clMoneyGreen},
                          {"s: Corresponding line requirement of option on other sub-grid", clMoneyGreen}}));
  // Apart from X, these capitals are the same letters that ForbiddingMarker tests, so the two must
  // be changed together.
  right->addWidget(Group("Option cannot be placed on line due to",
                         {{"E: Exclusive Joins on another line", clRed},
                          {"J: Joins on another line", clRed},
                          {"L: Line Joins on another line", clRed},
                          {"M: Maximum number of lines on this sub-grid has been reached", clRed},
                          {"N: Exclusive Joins", clRed},
                          {"R: Resources", clRed},
                          {"S: Corresponding line requirement of option on other sub-grid", clRed},
                          {"X: Wrong sub-grid", clWindow},
                          {"Z: Line restriction", clRed}}));
  right->addStretch();
}

namespace {

// The engine can call its hooks while another task is on screen, when GetAsg may return a grid
// that is not this one; the hooks that touch the grid check this first.
bool DevelopGridShown() { return Project && Project->GetTaskSO() == SPDevelopGrid && GetAsg(); }

// The engines' progress on the progress form: its Cancel button, its caption and the application's messages
// between passes.
class TFormEngineProgress final : public TEngineProgressSO {
public:
  // The leading :: reaches the global flag; without it the name would mean this method itself.
  bool Responsecancel() override { return ::Responsecancel; }
  void ProcessMessages() override {
    // Handling events between passes lets a click on Cancel get through during a long run. The
    // test allows for a run without an application object.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  }
  void SetCaption(const QString& ACaption) override { PBarF()->PBarCaption(ACaption); }
  void SetUpWithCancel(const QString& ACancelCaption, const QString& AHeading, const QString& ASubHeading,
                       int ASteps) override {
    stringCancel = ACancelCaption;
    showCancelButton = true;
    PBarF()->PBarSetUpCancelResponse(AHeading, ASubHeading, true, ASteps);
  }
};

// What the grid-creation run reaches of the screens: task changes, the check memos, the develop grid's
// redraw, buttons and cursor, and the progress form.
void InstallEngineHooks() {
  // Static because the engine is given its address and goes on using it after this function
  // returns.
  static TFormEngineProgress progress;
  InstallEngineProgressSO(&progress);
  TEngineHooksSO& hooks = EngineHooksSO();
  hooks.TaskChange = [](TTaskSO ATask) { TaskChangeSO(ATask); };
  hooks.ShowMemo = [](const QStringList& ALines) {
    if (QPlainTextEdit* memo = GetMemo()) MemoFillWithSL(memo, ALines);
  };
  hooks.RedrawDevelopGrid = [] {
    if (DevelopGridShown()) SPDevelopGridUnit::FormatDisplay();
  };
  hooks.ButtonsEnabled = [] {
    if (DevelopGridShown()) SPDevelopGridUnit::ButtonsEnabled();
  };
  hooks.MoveGridCursor = [](int ARow, int ACol, int AMinCols) {
    if (!DevelopGridShown()) return;
    TAdvStringGrid* asg = GetAsg();
    // The grid is widened first so that the target column exists before the cursor is moved to it.
    if (asg->ColCount() < AMinCols) asg->SetColCount(AMinCols);
    asg->SetRow(ARow);
    asg->SetCol(ACol);
  };
  hooks.RowOfOptionGr = [](int AOptionGrNo) {
    TAdvStringGrid* asg = DevelopGridShown() ? GetAsg() : nullptr;
    // The heading and the totals row are left out of the search. The result is 0, the heading row,
    // when the group has no row or the grid is not shown.
    for (int r = 1; asg && r < asg->RowCount() - 1; ++r)
      if (strTrim(asg->Cells(0, r)) == QString::number(AOptionGrNo)) return r;
    return 0;
  };
}

}  // namespace

TSPGridDevelopLegendF* ShowDevelopGridLegend() {
  if (!DevelopGridLegend) {
    DevelopGridLegend = new TSPGridDevelopLegendF;
    // The window has no parent to free it, so it is deleted when the application is about to quit,
    // while Qt is still running.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { FreeDevelopGridLegend(); });
  }
  DevelopGridLegend->show();
  DevelopGridLegend->raise();
  return DevelopGridLegend;
}

// The pointer is cleared before the window is deleted, so a second call does nothing and a later
// show makes a new window.
void FreeDevelopGridLegend() { delete std::exchange(DevelopGridLegend, nullptr); }

void InstallDevelopGridUnit() {
  using namespace SPDevelopGridUnit;
  // These three names are declared with their signatures first, as handlers above call or fetch
  // them by name; their targets are bound further down.
  DeclareTaskRoutine<void(TClassSO*)>(QStringLiteral("SPDevelopGridUnit.SameClassPick"));
  DeclareTaskRoutine<void(TClassSO*)>(QStringLiteral("SPDevelopGridUnit.ShowClassConflicts"));
  DeclareTaskRoutine<bool(TClassSO*)>(QStringLiteral("SPDevelopGridUnit.AddSameClass"));
  BindTaskRoutine<void()>("SPDevelopGridUnit.FormatDisplay", SPDevelopGridUnit::FormatDisplay);
  BindTaskRoutine<void()>("SPDevelopGridUnit.ButtonsEnabled", SPDevelopGridUnit::ButtonsEnabled);
  BindTaskRoutine<void()>("SPDevelopGridUnit.OnClose", OnClose);
  BindTaskRoutine<void(int, int)>("SPDevelopGridUnit.sgClick", sgClick);
  BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>("SPDevelopGridUnit.BrushColor",
                                                                             SPDevelopGridUnit::BrushColor);
  // The parameter is a plain function pointer, so the lambdas passed to it below cannot capture
  // anything.
  const auto button = [](const char* AName, void (*ARoutine)()) { BindButtonAction(AName, ARoutine); };
  button("CreateAuto(true)", [] { CreateAuto(1); });
  button("CreateExam", [] { CreateExam(); });
  button("SPDevelopGridUnit.AddClass", AddClass);
  button("SPDevelopGridUnit.DeleteClass", DeleteClass);
  button("DivideClass", DivideClass);
  button("LockClass", LockClass);
  button("RefreshClassCodes", RefreshClassCodes);
  button("SPDevelopGridUnit.MaxClassSize", MaxClassSize);
  button("DeleteGrid", DeleteGrid);
  button("AutoAssign", AutoAssignLauncherSO::AutoAssign);
  button("Test", DevelopGridTestsSO::Test);
  button("SPDevelopGridUnit.TestAll", DevelopGridTestsSO::TestAll);
  button("Conflicts", DevelopGridTestsSO::Conflicts);
  BindTaskRoutine<void(TClassSO*)>("SPDevelopGridUnit.ShowClassConflicts", DevelopGridTestsSO::DisplayConflicts);
  namespace same = DevelopGridSameLinesSO;
  BindTaskRoutine<void(TClassSO*)>("SPDevelopGridUnit.SameClassPick", same::SameClassAdd);
  BindTaskRoutine<bool(TClassSO*)>("SPDevelopGridUnit.AddSameClass", same::AddSameClass);
  // Leaves the selection only if one is active, so the routine can be called at any time.
  BindTaskRoutine<void()>("SPDevelopGridUnit.EndSame", [] {
    if (SameClassOn) same::SameClassExit();
  });
  button("EditClass", EditClass);
  button("SPDevelopGridUnit.SameClass", same::SameClass);
  button("TagLine", same::TagLine);
  button("TagLevel", same::TagLevel);
  button("LineMove(true)", [] { DevelopGridSameLinesSO::LineMove(true); });
  button("LineMove(false)", [] { DevelopGridSameLinesSO::LineMove(false); });
  HeaderUnitRoutines.ShowDevelopGridLegend = [] { ShowDevelopGridLegend(); };
  InstallEngineHooks();
}
