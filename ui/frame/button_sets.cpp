/*
 * Finds the button set of a task in a constant table, builds its buttons and runs their actions by
 * slot name. Building and clicking both look the set up again with the current supplementary tab,
 * so a tag is only meaningful for the set of that tab. Slots have to be declared from the tables
 * before BindTaskRoutine accepts a routine for them.
 */
#include "ui/frame/button_sets.h"

#include "core/messages.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/second_form.h"

namespace {

// The range test comes before the shift: -1, for no tab, has no bit and fits only a set made for
// any tab.
bool OnTab(quint32 ATabs, int ATab) {
  return ATabs == kAnyTab || (ATab >= 0 && ATab < 32 && (ATabs & TabBit(ATab)));
}

}  // namespace

const TTaskButtons* FindTaskButtons(const TButtonTable& ATable, int ATask, int ATab) {
  for (int i = 0; i < ATable.Count; ++i)
    if (ATable.Sets[i].Task == ATask && OnTab(ATable.Sets[i].Tabs, ATab)) return &ATable.Sets[i];
  return nullptr;
}

bool MakeTaskButtons(const TButtonTable& ATable, int ATask) {
  const TTaskButtons* set = FindTaskButtons(ATable, ATask, SecondFormTabIndex());
  if (!set) return false;
  QStringList captions, names, hints, glyphs;
  // The four lists run in step, and a row's position becomes the button's tag.
  for (int i = 0; i < set->Count; ++i) {
    captions << QString::fromUtf8(set->Rows[i].Caption);
    names << QString::fromUtf8(set->Rows[i].Name);
    hints << QString::fromUtf8(set->Rows[i].Hint);
    glyphs << QString::fromUtf8(set->Rows[i].Glyph);
  }
  sbDetails(captions, names, hints, glyphs);
  return true;
}

void ClickTaskButton(const TButtonTable& ATable, int ATask, int ATag) {
  const TTaskButtons* set = FindTaskButtons(ATable, ATask, SecondFormTabIndex());
  // The tag is the row's index, so one left from a longer set is dropped here.
  if (!set || ATag < 0 || ATag >= set->Count) return;
  // A button whose action is not built yet says so rather than doing nothing.
  if (!CallTaskRoutine<TButtonRoutine>(QString::fromUtf8(set->Rows[ATag].Action), ATag))
    ShowInfo(QString::fromUtf8(set->Rows[ATag].Caption).remove('&') + " is not available yet.");
}

void DeclareButtonActions(const TButtonTable& ATable) {
  for (int s = 0; s < ATable.Count; ++s)
    for (int r = 0; r < ATable.Sets[s].Count; ++r)
      if (const char* action = ATable.Sets[s].Rows[r].Action; *action)
        DeclareTaskRoutine<TButtonRoutine>(QString::fromUtf8(action));
}

void BindGridButtonActions() {
  BindTaskRoutine<TButtonRoutine>("ClipBoardCut(true)", [](int) { ClipBoardCut(true); });
  BindTaskRoutine<TButtonRoutine>("ClipBoardPaste", [](int) { ClipBoardPaste(); });
  for (const bool sameCol : {true, false})
    BindTaskRoutine<TButtonRoutine>(sameCol ? "SetQuickEditCol(true)" : "SetQuickEditCol(false)", [sameCol](int) {
      // The column is read at the click, not at the binding, so it is the cursor's column of that
      // moment.
      if (TAdvStringGrid* asg = GetAsg()) SetQuickEditCol(asg->Col(), sameCol);
    });
  BindTaskRoutine<TButtonRoutine>("DeleteRecord(true)", [](int) { DeleteRecord(true); });
}
