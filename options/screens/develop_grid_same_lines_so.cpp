/*
 * Runs the develop grid's same selections, the tying of a newly added class to corresponding
 * lines, the tagging of lines into rings and the moving of a line. A selection lives in
 * SameClassOn and ASameClassList, shared with SPDevelopGridUnit: SameClass opens it, SameClassAdd
 * toggles classes in it, and SameClassExit records it in SameClassSOList and closes it.
 * AddSameClass works without a selection and ties existing classes before it creates new ones.
 * Changes to the data are reported through ChangedFile.
 */
#include "options/screens/develop_grid_same_lines_so.h"

#include <QLabel>
#include <memory>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/sp_develop_grid_unit.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace DevelopGridSameLinesSO {

namespace {

using SPDevelopGridUnit::ASameClassList;
using SPDevelopGridUnit::SameClassOn;

void ChangedFile() {
  if (Project) Project->SetDataHasChanged();
}

// The prompt is the label held in the header's lbl2. Turning it off also clears the pointer, so a
// second call deletes null, which does nothing.
void ShowSamePrompt(bool AOn) {
  THeaderF* header = GetHeader();
  if (!header) return;
  if (!AOn) {
    delete header->lbl2;
    header->lbl2 = nullptr;
    return;
  }
  QLabel* label = header->lbl2Create(
      "Same active. Click other classes to have same students. Click Same button to end selections");
  if (label) label->setStyleSheet("color: " + ColorToQColor(clRedContrast).name());
}

// Flag, picks and prompt go together, as SameClass reads the flag to choose between starting and
// ending. Cells that read "Same" are not restored here; the callers list the grid again.
void EndSelection() {
  SameClassOn = false;
  ASameClassList.clear();
  ShowSamePrompt(false);
}

// Read as the order number of a sub-grid's last line, so sub-grid n starts one past the bound of n
// - 1. Without the table every bound is 0.
int SubGridBound(int ASubGrid) { return SubGridLinesNOS ? SubGridLinesNOS->value(ASubGrid) : 0; }

// The class of the option as entered on a corresponding line that already stands in a same set.
TSameClassSO* GetSameClassFromClassOption(const TOptionRwSO* AOption, const QList<TLineSO*>& ALines) {
  for (TLineSO* line : ALines)
    for (TClassSO* c : line->GetListClasses())
      if (c->OptionRw() == AOption && c->GetSameClass()) return c->GetSameClass();
  return nullptr;
}

// Every class of the option as entered on the corresponding lines that is in no same set joins ASet.
bool SetSameClassFromClassOption(TSameClassSO* ASet, const TOptionRwSO* AOption, const QList<TLineSO*>& ALines) {
  bool joined = false;
  for (TLineSO* line : ALines)
    for (TClassSO* c : line->GetListClasses())
      if (c->OptionRw() == AOption && !c->GetSameClass()) {
        ASet->AddClass(c);
        joined = true;
      }
  return joined;
}

// On every corresponding line without a class of the option, a class of the option's first group on
// that line's sub-grid, of the same maximum size, in the class's same set when it has one.
bool CreateCorrespondingLineClasses(TClassSO* AClass, const QList<TLineSO*>& ALines) {
  const TOptionRwSO* option = AClass->OptionRw();
  bool added = false;
  for (TLineSO* line : ALines) {
    TOptionGrSO* group = OptionGrObjectFromOptnRwSubGridAndNoLessonNo(option, line->GetSubGridNo(), 1);
    // A line that already holds a class of the group is passed over, so a second run adds nothing
    // there.
    if (!group || ClassSOObjectFromOptionGrAndLine(group, line)) continue;
    TClassSO* created = ClassSOList->AddClass(group, line, AClass->GetClassSizeMax());
    if (!created) continue;
    added = true;
    if (TSameClassSO* set = AClass->GetSameClass()) set->AddClass(created);
  }
  return added;
}

}  // namespace

void SameClass() {
  if (SameClassOn) return SameClassExit();
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  SameClassOn = true;
  ShowSamePrompt(true);
  SPDevelopGridUnit::ButtonsEnabled();
  ASameClassList.clear();
  // The class under the cursor becomes the first pick. With no class there SameClassAdd returns at
  // once, and the selection stays open and empty.
  SameClassAdd(ClassSOObjectFromColAndRow(asg->Col(), asg->Row()));
}

void SameClassAdd(TClassSO* AClass) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AClass || !SameClassSOList) return;
  const int col = asg->Col(), row = asg->Row();
  // A class that is already tied cannot be picked. Yes unties it and drops the whole selection; no
  // leaves both as they were.
  if (AClass->GetSameClass()) {
    if (!ShowQuestion("This class has been tied to other classes using Same. Do you want to delete the Same "
                      "record from this collection of tied Classes?"))
      return;
    SameClassSOList->RemoveClass(AClass);
    ChangedFile();
    MainListColRow();
    EndSelection();
    SPDevelopGridUnit::ButtonsEnabled();
    return;
  }
  // removeOne is true only when the class was picked before, so a second click takes it out and
  // puts its own text back over "Same".
  if (ASameClassList.removeOne(AClass)) {
    asg->SetCells(col, row, ' ' + AClass->GridDevelopValue());
    return;
  }
  for (const TClassSO* picked : ASameClassList)
    if (picked->GetLine() == AClass->GetLine()) {
      ShowInfo("Students cannot take more than one class in the same line.");
      return;
    }
  ASameClassList.append(AClass);
  asg->SetCells(col, row, "Same");
  AsgRefresh();
}

void SameClassExit() {
  // One class alone has nothing to be tied to, so the question needs at least two picks.
  if (ASameClassList.size() > 1 && SameClassSOList && ShowQuestion("Record selected same classes?")) {
    SameClassSOList->AddClassList(ASameClassList);
    ChangedFile();
  }
  EndSelection();
  SPDevelopGridUnit::QuickListClasses(false);
  SPDevelopGridUnit::ButtonsEnabled();
}

bool AddSameClass(TClassSO* AClass) {
  const TOptionRwSO* option = AClass ? AClass->OptionRw() : nullptr;
  const TOptionSbSO* sub = AClass ? AClass->OptionSb() : nullptr;
  TLineSO* line = AClass ? AClass->GetLine() : nullptr;
  if (!option || !sub || !line || !ClassSOList || !SameClassSOList) return false;
  if (option->GetNoSubGrids() <= 1 || !option->GetCorrespondingLines() || AClass->LessonNo() > 1) return false;
  const int subGrid = sub->GetSubGridNo();
  const int subGrids = MiscSO ? MiscSO->GetNoSubGrids() : 1;
  if (subGrid > subGrids) return false;
  const int position = line->GetOrderNo() - SubGridBound(subGrid - 1);
  // The next sub-grid must be long enough to have that place: with 4 lines there, a class in place
  // 5 is refused. The last sub-grid has no next one and skips the test.
  if (subGrid < subGrids && SubGridBound(subGrid + 1) - SubGridBound(subGrid) < position) return false;
  const std::unique_ptr<QList<TLineSO*>> corresponding(ListCorrespondingLines(line));
  if (!corresponding || corresponding->isEmpty()) return false;

  bool tied = false;
  if (option->GetSameStudents() && !AClass->GetSameClass()) {
    // A set found on a corresponding line is joined, so the option does not get a second one;
    // otherwise a new set starts with this class and gathers the untied ones.
    if (TSameClassSO* set = GetSameClassFromClassOption(option, *corresponding)) {
      set->AddClass(AClass);
      tied = true;
    } else {
      auto* created = new TSameClassSO(AClass, QString());
      SameClassSOList->Add(created);
      tied = SetSameClassFromClassOption(created, option, *corresponding);
    }
  }
  // Must follow the tying, because each class created here joins whatever set AClass is in by now.
  const bool added = CreateCorrespondingLineClasses(AClass, *corresponding);
  if (tied || added) ChangedFile();
  return tied || added;
}

// ---- tagged lines -----------------------------------------------------------------------------------

void TagLines(TLineSO* ALine, const QList<TLineSO*>& APicked) {
  if (APicked.isEmpty()) return;
  // A ring of one line would tag the line to itself, whichever line it is.
  if (APicked.size() == 1) {
    ShowInfo("You cannot tag a line to itself.");
    return;
  }
  // All picks are checked before any tag changes, so a refusal leaves every line as it was. A tag
  // pointing to another picked line is allowed, and that ring is rebuilt.
  for (const TLineSO* line : APicked)
    if (line->GetLineTag() && !APicked.contains(line->GetLineTag())) {
      ShowInfo("Line " + line->NameListFormat() + " is in another set of tagged lines.");
      return;
    }
  for (TLineSO* line : APicked) line->SetLineTag(nullptr);
  // Each line points to the next pick and the last one back to the first: three picks give 0 to 1,
  // 1 to 2 and 2 to 0.
  for (int k = 0; k < APicked.size(); ++k) APicked[k]->SetLineTag(APicked[(k + 1) % APicked.size()]);
  ChangedFile();
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int col = asg->Col();
  ASubListNamesGrLn(asg, 4);
  SPDevelopGridUnit::QuickListClasses(false);
  asg->SetCol(col);
  (void)ALine;
}

void TagLine() {
  TAdvStringGrid* asg = GetAsg();
  TLineSO* line = asg ? LineSOObjectFromCol(asg->Col()) : nullptr;
  if (!line) return;
  if (line->GetLineTag()) {
    if (!ShowQuestion("Delete this set of tagged lines?")) return;
    for (TLineSO* tagged : ListLinesTaggedFromLine(line)) tagged->SetLineTag(nullptr);
    MainListColRow();
    ChangedFile();
    return;
  }
  QStringList names;
  if (!SelectSLFromListType(names, ltLineTagSO) || names.isEmpty()) return;
  TagLines(line, ListLinesTaggedFromSL(names, NameFormatIncExc()));
}

void TagLevel() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int col = asg->Col(), row = asg->Row();
  TClassSO* aClass = ClassSOObjectFromColAndRow(col, row);
  TLineSO* line = TClassSO::LineOf(aClass);
  if (!line || !line->GetLineTag()) return;
  // The entered number comes back in GlobalInteger, which is read only after the dialog returns
  // true.
  if (!InputInteger("Tag Level", "Tag Level number", aClass->GetTagLevel(), int(line->GetListClasses().size()), 0))
    return;
  aClass->SetTagLevel(GlobalInteger);
  ChangedFile();
  SPDevelopGridUnit::QuickListClass(aClass, col, row);
}

void LineMove(bool ALeft) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !LineSOList) return;
  // Columns are turned into list indexes below, which only agree while no line is left out of the
  // display.
  for (int k = 0; k < LineSOList->Count(); ++k)
    if (!TBaseName::IncludedOf(LineSOList->Line(k))) {
      ShowInfo("Include all lines in Lines Selected before moving lines.");
      return;
    }
  const int col = asg->Col(), fixed = asg->FixedCols();
  if (ALeft ? col <= fixed : col >= asg->ColCount() - 2) return;
  const int i = col - fixed;
  const int other = ALeft ? i - 1 : i + 1;
  if (i >= LineSOList->Count() || other >= LineSOList->Count()) return;
  SwapLines(i, other);
  ChangedFile();
  // Line numbers count from 1 while i counts from 0: index 3 moved left lands on index 2, number
  // 3; moved right on index 4, number 5.
  SetTheNumber(ALeft ? i : i + 2, lnLineSO);
  asg->SetCol(ALeft ? col - 1 : col + 1);
  MainListColRow();
}

}  // namespace DevelopGridSameLinesSO
