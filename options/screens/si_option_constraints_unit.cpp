/*
 * Edits the constraints on options: groups of options with a number, lines per option, and minimum
 * and maximum times per sub-grid. The current task decides which of these applies, and the helpers
 * read it afresh at each call. Grid positions lead back to the data: a column gives a group, while
 * the number in a row's first cell gives an option. An edit stores its values, marks the data as
 * changed and then refreshes the grid, in that order. Menus, buttons and the grid reach the
 * routines through the names bound at the end.
 */
#include "options/screens/si_option_constraints_unit.h"

#include <QLineEdit>
#include <QStringList>
#include <algorithm>

#include "core/input_boxes.h"
#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "options/engines/sub_grid_consistency_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/screens/option_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SIOptionConstraintsUnit {

namespace {

// Without a project the task is NilS, so the three task tests below are false and the routines
// that depend on them do nothing.
TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }
TOCList* Groups() { return OCListObjectFromTask(Task()); }
bool JoinsTask() { return Task() == SIOCJoins || Task() == SIOCExclusiveJoins; }
bool LinesTask() { return Task() == SIOCLineJoins || Task() == SIOCLineRestrictions; }
bool SubGridTask() { return Task() == SIOCSubGridConstraints; }
int FileSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }
int RowSubGrids(const TOptionSbSO* AOption) { return TOptionRwSO::NoSubGridsOf(TOptionSbSO::OptionRwOf(AOption)); }

void Changed() {
  if (Project) Project->SetDataHasChanged(true);
}

void OptionsChanged() {
  if (OptionSbSOList) OptionSbSOList->SetChanged(true);
  Changed();
}

// Row 0 is the heading. The option comes from the number written in the first cell, not from the
// row's position, so it stays right in whatever order the rows stand. A cell that holds no number
// gives null.
TOptionSbSO* RowOption(TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, ARow).trimmed().toInt(&ok);
  return ok ? OptionSbObj(number) : nullptr;
}

// The group of a grid column: column g shows group g.
TOC* ColumnGroup(int ACol) {
  TOCList* groups = Groups();
  return groups && ACol >= 1 && ACol <= groups->Count() ? groups->Group(ACol - 1) : nullptr;
}

int CursorCol() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Col() : 0;
}

// Names that match no option are dropped, and an option named twice is taken once, so the result
// can be shorter than ANames.
QList<TOptionSbSO*> OptionsOfNames(const QStringList& ANames, int AFormat) {
  QList<TOptionSbSO*> options;
  if (!OptionSbSOList) return options;
  for (const QString& name : ANames)
    if (auto* option = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromNameFormat(name, AFormat)))
      AddDistinct(options, option);
  return options;
}

// The group's options from the selection dialog, starting with those named; false after Cancel or when
// none was chosen.
bool ChooseOptions(QStringList& ANames, QList<TOptionSbSO*>& AOptions) {
  if (!SelectSLFromListType(ANames, ltOptionSbSO) || ANames.isEmpty()) return false;
  // OK alone is not enough: if none of the names leads to an option the result is empty, and the
  // caller is told to stop.
  AOptions = OptionsOfNames(ANames, NameFormatIncExc());
  return !AOptions.isEmpty();
}

// Replaces the whole membership. The members are kept by order number, so the order in which they
// were picked does not show.
void FillGroup(TOC* AGroup, const QList<TOptionSbSO*>& AOptions) {
  AGroup->ListOptionSbs().Clear();
  for (TOptionSbSO* option : AOptions) AGroup->ListOptionSbs().Add(option);
  std::stable_sort(AGroup->ListOptionSbs().Raw().begin(), AGroup->ListOptionSbs().Raw().end(),
                   [](const TOptionSbSO* a, const TOptionSbSO* b) { return a->GetOrderNo() < b->GetOrderNo(); });
}

void ClearNoteBox() {
  if (THeaderF* header = GetHeader(); header && header->lblEd1) header->lblEd1->clear();
}

// The question after "How many of the " (or "On how many of the ") and n.
QString QuestionTail(TTaskSO ATask) {
  // Each text starts with a space because it follows a number directly, as in "How many of the 5
  // options must students nominate?".
  switch (ATask) {
    case SIOCNotNominated: return " options must students not nominate?";
    case SIOCNominated: return " options must students nominate?";
    case SIOCMoreThan: return " options must students allocations be more than?";
    case SIOCLessThan: return " options must students allocations be less than?";
    case SIOCEqual: return " options must students allocations be equal to?";
    case SIOCResources: return " classes can be held at one time?";
    case SIOCJoins: return " grid lines do you want the options to be joined?";
    case SIOCExclusiveJoins: return "  grid lines do you want the options to be exclusively joined?";
    default: return QString();
  }
}

// An option counts as edited as long as it holds at least one sub-grid entry of its own; the undo
// routines empty that list.
bool AnyEditedValues() {
  for (const TOptionSbSO* option : RecordsAs<TOptionSbSO>(OptionSbSOList))
    if (option->ListSubGridContraints().Count() > 0) return true;
  return false;
}

// The row's minimum and maximum cells and their remarks, after one of them was edited.
void RefreshSubGridRow(TAdvStringGrid* asg, int ARow, const TOptionSbSO* AOption) {
  for (int k = 1; k <= FileSubGrids(); ++k)
    for (const bool isMax : {false, true}) {
      // Columns go in pairs from 4 on: sub-grid 1 has its minimum in 4 and maximum in 5, sub-grid
      // 2 has them in 6 and 7. EditApplySubGridConstraints reverses this sum, so the two must
      // change together.
      const int col = 4 + 2 * (k - 1) + (isMax ? 1 : 0);
      if (col >= asg->ColCount()) continue;
      asg->SetCells(col, ARow, QString::number(isMax ? AOption->MaxTimesOn(k) : AOption->MinTimesOn(k)));
      const QString remark = SubGridMaxMinRemark(AOption, k, isMax);
      // The old remark has to be taken off when the values agree again, or it would stay on the
      // cell.
      if (remark.isEmpty())
        asg->RemoveComment(col, ARow);
      else
        asg->AddComment(col, ARow, remark);
    }
}

// The chosen lines' numbers, ascending.
QList<int> LineNumbers(const QStringList& ANames) {
  QList<int> lines;
  for (const QString& name : ANames) {
    bool ok = false;
    const int number = name.trimmed().toInt(&ok);
    // Drops texts that are not numbers, values below 1 and repeats: "3", "1", "3", "x" gives 1, 3.
    if (ok && number > 0 && !lines.contains(number)) lines << number;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Any task but line restrictions falls to the joins, so callers test LinesTask first.
void SetLines(TOptionSbSO* AOption, const QList<int>& ALines) {
  if (Task() == SIOCLineRestrictions)
    AOption->SetListLineRestrictions(ALines);
  else
    AOption->SetListLineJoins(ALines);
}

}  // namespace

void FormatDisplay() {
  switch (Task()) {
    case SIOCNotNominated:
    case SIOCNominated:
    case SIOCMoreThan:
    case SIOCEqual: lblSelected1(ltStudentSO); break;
    case SIOCLineJoins:
    case SIOCLineRestrictions:
    case SIOCSubGridConstraints: lblSelected1(ltOptionSbSO); break;
    default: break;
  }
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (SubGridTask()) {
    // While a column is open for quick editing, both undo buttons are off. The single undo also
    // needs the cursor on an option that has edited values.
    const bool quick = GetAsgQuickEditCol() > 0;
    sbButtonActive("QuickEdit", quick);
    const TOptionSbSO* option = RowOption(asg, asg->Row());
    sbButtonEnabled("UndoEdit",
                    !quick && asg->ColCount() > 3 && option && option->ListSubGridContraints().Count() > 0);
    sbButtonEnabled("UndoAllEdits", !quick);
    return;
  }
  // Column 0 holds no group, so a grid of one column has nothing to edit or delete.
  const bool some = asg->ColCount() > 1;
  for (const char* name : {"Edit", "Delete", "DeleteAll"}) sbButtonEnabled(name, some);
  sbButtonEnabled("Add", true);
  sbButtonEnabled("EditAll", true);
}

void SetColourLegends() {
  if (SubGridTask()) UnitLegendTD(1, AnyEditedValues(), "Edit", clYellow, clBlack);
}

void sgClick(int ACol, int) {
  // The single undo depends on the row under the cursor, so a click in this task has to set the
  // buttons again. In the other tasks a click shows the group's note.
  if (SubGridTask()) return ButtonsEnabled();
  THeaderF* header = GetHeader();
  const TOC* group = ColumnGroup(ACol);
  if (group && header && header->lblEd1) header->lblEd1->setText(group->GetNote());
}

bool EditApplyNote(int ACol, int ARow, const QString& Value) {
  // Only row 1 holds notes; an edit in another row, or in a column without a group, is refused.
  TOC* group = ARow == 1 ? ColumnGroup(ACol) : nullptr;
  if (!group) return false;
  group->SetNote(Value);
  Changed();
  return true;
}

bool EditApplySubGridConstraints(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  TOptionSbSO* option = RowOption(asg, ARow);
  bool ok = false;
  const int value = Value.trimmed().toInt(&ok);
  // Refuses text that is not a number, negative values and the columns left of the first pair,
  // before anything is stored.
  if (!option || !ok || value < 0 || ACol < 4) return false;
  // Integer division maps both columns of a pair to one sub-grid: 4 and 5 give 1, 6 and 7 give 2.
  // Even columns are minimums, odd ones maximums.
  const int subGrid = (ACol - 2) / 2;
  if (subGrid > FileSubGrids()) return false;
  if (ACol % 2 == 0)
    option->SetMinTimesOn(subGrid, value);
  else
    option->SetMaxTimesOn(subGrid, value);
  OptionsChanged();
  // Redoes the row's pairs rather than the edited cell alone, so values and remarks on both sides
  // of a pair match what the option now holds.
  RefreshSubGridRow(asg, ARow, option);
  SetColourLegends();
  ButtonsEnabled();
  AsgRefresh();
  return true;
}

bool CheckOnClose() { return SubGridMaxMinConsistencyTest(true, false); }

// Returns the number to store, or -1 when the question is cancelled; callers must test for a
// negative result because 0 is a valid answer for the "more than" task.
int InputConstraintNumber(const QList<TOptionSbSO*>& AOptions, const TOC* AGroup) {
  const TTaskSO task = Task();
  int top = int(AOptions.size());
  if (JoinsTask()) {
    top = MiscSO ? MiscSO->GridNoLinesProposed() : 0;
  } else if (task == SIOCResources) {
    // An option with fewer lines than lessons counts lessons - lines + 1, any other counts 1. With
    // 2 lines for 5 lessons an option adds 4; with 3 lines for 3 lessons it adds 1, so these two
    // make the top 5.
    top = 0;
    for (const TOptionSbSO* option : AOptions)
      top += option->GetNoLines() < option->GetNoLessons() ? option->GetNoLessons() - option->GetNoLines() + 1 : 1;
  }
  const int low = task == SIOCMoreThan ? 0 : 1;
  // With no range to choose from, the lowest value is taken without asking. A single nominated
  // option, for example, gives 1.
  if (top <= low) return low;
  const int current = AGroup ? AGroup->GetConstraint() : 1;
  const QString prompt = QString(JoinsTask() ? "On how many of the " : "How many of the ") + QString::number(top) +
                         QuestionTail(task);
  if (!InputInteger("Specify Number", prompt, current == 0 ? 1 : current, top, low)) return -1;
  // InputInteger returns only whether it was accepted; the number itself is left in GlobalInteger
  // and is read at once.
  return GlobalInteger;
}

// True means the group may be made or changed. It matters only for the two join tasks in a file
// with several sub-grids; otherwise the answer is true without a look at the options.
bool SubgridCheck(const QList<TOptionSbSO*>& AOptions, bool AEdit) {
  if (!JoinsTask() || FileSubGrids() <= 1) return true;
  int subGrid = 0;
  bool differ = false;
  for (const TOptionSbSO* option : AOptions) {
    // Options whose row has a single sub-grid are left out of the comparison. Sub-grids 1, 1 and
    // one such option agree; 1 and 2 differ.
    if (RowSubGrids(option) <= 1) continue;
    if (subGrid == 0)
      subGrid = option->GetSubGridNo();
    else if (option->GetSubGridNo() != subGrid)
      differ = true;
  }
  if (!differ) return true;
  const TOCList* groups = Groups();
  // The message names the group under the cursor when editing, or the number the new group would
  // get: with 3 groups present, 4.
  const int number = AEdit ? CursorCol() : (groups ? groups->Count() : 0) + 1;
  const bool exclusive = Task() == SIOCExclusiveJoins;
  ShowInfo(QString(exclusive ? "Exclusive Join " : "Join ") + QString::number(number) +
           " has at least 2 options on different sub-grids.  The " + (exclusive ? "exclusive join" : "join") +
           " will not be " + (AEdit ? "changed." : "created."));
  return false;
}

void AddGroup() {
  TOCList* groups = Groups();
  if (!groups) return;
  QStringList names;
  QList<TOptionSbSO*> options;
  if (!ChooseOptions(names, options) || !SubgridCheck(options, false)) return;
  // All questions come before the group is made, so a cancel at any point leaves the list
  // untouched.
  const int number = InputConstraintNumber(options, nullptr);
  if (number < 0) return;
  const int next = groups->Count() + 1;
  auto* group = new TOC(next, number, next, QString(), QString(), TOCType(OCTypeFromTask(Task())));
  groups->Add(group);
  FillGroup(group, options);
  groups->SetChanged(true);
  Changed();
  MainListColRow();
  // The box may still show the note of the group clicked last, while the new one starts with an
  // empty note.
  ClearNoteBox();
  SetAsgEditMode(true);
}

void EditGroup() {
  TOC* group = ColumnGroup(CursorCol());
  if (!group) return;
  const int format = GetListNameFormatValueFromListType(ltOptionSbSO);
  QStringList names;
  for (const TOptionSbSO* option : group->ListOptionSbs()) names << option->NameFormat(format);
  QList<TOptionSbSO*> options;
  if (!ChooseOptions(names, options) || !SubgridCheck(options, true)) return;
  // Passing the group makes the question offer its present constraint. Its members are replaced
  // only after this answer, so a cancel here keeps the old ones.
  const int number = InputConstraintNumber(options, group);
  if (number < 0) return;
  FillGroup(group, options);
  group->SetConstraint(number);
  Changed();
  MainListColRow();
}

void DeleteGroup() {
  TOCList* groups = Groups();
  const int col = CursorCol();
  // ColumnGroup gives null when there is no group list, so groups is not null past this line.
  if (!ColumnGroup(col) || !ShowQuestion("Delete Group " + QString::number(col) + "?")) return;
  groups->DeleteIndex(col - 1);
  for (int k = 0; k < groups->Count(); ++k) {
    // Names and codes follow the position. After group 2 of 4 is deleted, the former 3 and 4
    // become 2 and 3 and match their columns again.
    groups->Group(k)->SetName(QString::number(k + 1));
    groups->Group(k)->SetCode(QString::number(k + 1));
  }
  groups->SetChanged(true);
  Changed();
  MainListColRow();
}

void DeleteAllGroups() {
  TOCList* groups = Groups();
  if (!groups || CursorCol() < 1 || !ShowQuestion("Delete all groups?")) return;
  // Goes from the end so that each deletion leaves the remaining indices valid.
  for (int k = groups->Count() - 1; k >= 0; --k) groups->DeleteIndex(k);
  groups->SetChanged(true);
  Changed();
  MainList();
}

void EditLinesSubGrids(int, int ARow) {
  if (!LinesTask()) return;
  TAdvStringGrid* asg = GetAsg();
  TOptionSbSO* option = RowOption(asg, ARow);
  if (!option) return;
  // Makes this option the current one before the dialog opens.
  SetTheNumber(option->GetOrderNo(), lnOptionSbSO);
  QStringList names;
  const QList<int>& held = Task() == SIOCLineJoins ? option->ListLineJoins() : option->ListLineRestrictions();
  for (int line : held) names << QString::number(line);
  // Only a cancel stops here. An empty selection is accepted and leaves the option with no lines.
  if (!SelectSLFromListType(names, ltLinesSubGridOCSO)) return;
  SetLines(option, LineNumbers(names));
  OptionsChanged();
  // The cell is written from what the option now holds, not from the dialog's names, so it shows
  // the cleaned, sorted lines. Only this row changes, so the list is not rebuilt.
  asg->SetCells(2, ARow, Task() == SIOCLineJoins ? option->ListLineJoinsStr() : option->ListLineRestrictionsStr());
  asg->AutoSizeCol(2);
}

void EditLinesSubGridsMultiOptions() {
  if (!LinesTask()) return;
  QList<TOptionSbSO*> options;
  int chosen = 0;
  if (!PickOptionsSbSO(options, &chosen) || chosen == 0 || options.isEmpty()) return;
  // Starts with no lines chosen, as the options may hold different ones. The lines picked replace
  // those of each option; they are not added to them.
  QStringList names;
  if (SelectSLFromListType(names, ltLineIntegerSO)) {
    const QList<int> lines = LineNumbers(names);
    for (TOptionSbSO* option : options) SetLines(option, lines);
    OptionsChanged();
  }
  // Runs even if the line dialog was cancelled.
  MainListColRow();
}

void UndoSubGridConstraintEdit() {
  TAdvStringGrid* asg = GetAsg();
  TOptionSbSO* option = asg ? RowOption(asg, asg->Row()) : nullptr;
  // Nothing to undo means the data is not marked as changed.
  if (!option || option->ListSubGridContraints().Count() == 0) return;
  // Drops the option's edited values for all its sub-grids at once, not just for the column under
  // the cursor.
  option->ListSubGridContraints().Clear();
  OptionsChanged();
  MainListColRow();
  ButtonsEnabled();
}

void UndoAllSubGridConstraintEdit() {
  if (!AnyEditedValues()) return;
  for (TOptionSbSO* option : RecordsAs<TOptionSbSO>(OptionSbSOList)) option->ListSubGridContraints().Clear();
  OptionsChanged();
  MainList();
  ButtonsEnabled();
}

}  // namespace SIOptionConstraintsUnit

// Has to run before a task or button uses these names. Each template argument gives the signature
// under which the routine is bound, so a changed parameter or result must be changed here too.
void InstallOptionConstraintsUnit() {
  namespace u = SIOptionConstraintsUnit;
  BindTaskRoutine<void()>("SIOptionConstraintsUnit.FormatDisplay", u::FormatDisplay);
  BindTaskRoutine<void()>("SIOptionConstraintsUnit.SetColourLegends", u::SetColourLegends);
  BindTaskRoutine<void()>("SIOptionConstraintsUnit.ButtonsEnabled", u::ButtonsEnabled);
  BindTaskRoutine<bool()>("SIOptionConstraintsUnit.CheckOnClose", u::CheckOnClose);
  BindTaskRoutine<bool(int, int, const QString&)>("SIOptionConstraintsUnit.EditApply", u::EditApplyNote);
  BindTaskRoutine<bool(int, int, const QString&)>("SIOptionConstraintsUnit.EditApplySubGrid",
                                                  u::EditApplySubGridConstraints);
  // This binding returns nothing, so the lambda drops the bool; a refused value simply leaves the
  // option as it was.
  BindTaskRoutine<void(int, int, const QString&)>(
      "SIOptionConstraintsUnit.QuickEditApply",
      [](int ACol, int ARow, const QString& Value) { u::EditApplySubGridConstraints(ACol, ARow, Value); });
  BindTaskRoutine<void(int, int)>("SIOptionConstraintsUnit.sgClick", u::sgClick);
  BindTaskRoutine<void(int, int)>("SIOptionConstraintsUnit.EditLines", u::EditLinesSubGrids);
  BindTaskRoutine<QString(int, int)>("SIOptionConstraintsUnit.MinMaxText", SubGridMaxMinConsistencyARowACol);
  const auto button = [](const char* AName, void (*ARoutine)()) { BindButtonAction(AName, ARoutine); };
  button("AddGroup", u::AddGroup);
  button("SIOptionConstraintsUnit.DeleteGroup", u::DeleteGroup);
  button("SIOptionConstraintsUnit.EditGroup", u::EditGroup);
  button("DeleteAllGroups", u::DeleteAllGroups);
  // A button passes no cell, so the cursor's column and row are used, while the grid's own
  // "EditLines" routine receives them as arguments.
  button("EditLinesSubGrids", [] {
    const TAdvStringGrid* asg = GetAsg();
    if (asg) u::EditLinesSubGrids(asg->Col(), asg->Row());
  });
  button("EditLinesSubGridsMultiOptions", u::EditLinesSubGridsMultiOptions);
  button("UndoSubGridConstraintEdit", u::UndoSubGridConstraintEdit);
  button("UndoAllSubGridConstraintEdit", u::UndoAllSubGridConstraintEdit);
}
