#include "ui/frame/button_sets.h"

#include <QMap>
#include <QSet>

#include "daily/lists/button_sets_do.h"
#include "options/screens/button_sets_so.h"
#include "timetable/screens/button_sets_td.h"
#include "ui/frame/task_buttons.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/second_form.h"

namespace {

QMap<QString, TButtonAction>& Actions() {
  static QMap<QString, TButtonAction> actions;
  return actions;
}

const QSet<QString>& SlotSet() {
  static const QSet<QString> known = [] {
    QSet<QString> all;
    for (const TButtonTable* table : {&ButtonTableSO(), &ButtonTableTD(), &ButtonTableDO()})
      for (int s = 0; s < table->Count; ++s)
        for (int r = 0; r < table->Sets[s].Count; ++r)
          if (*table->Sets[s].Rows[r].Action) all.insert(QString::fromUtf8(table->Sets[s].Rows[r].Action));
    return all;
  }();
  return known;
}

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
  if (!set || ATag < 0 || ATag >= set->Count) return;
  const auto action = Actions().constFind(QString::fromUtf8(set->Rows[ATag].Action));
  if (action != Actions().constEnd() && *action) (*action)(ATag);
}

bool BindButtonAction(const QString& ASlot, TButtonAction AAction) {
  if (!SlotSet().contains(ASlot)) return false;
  Actions().insert(ASlot, std::move(AAction));
  return true;
}

void UnbindButtonAction(const QString& ASlot) { Actions().remove(ASlot); }

bool ButtonActionBound(const QString& ASlot) {
  const auto action = Actions().constFind(ASlot);
  return action != Actions().constEnd() && *action;
}

QStringList ButtonActionSlots() {
  QStringList names(SlotSet().begin(), SlotSet().end());
  names.sort();
  return names;
}

QStringList PendingButtonActions() {
  QStringList pending;
  for (const QString& slot : ButtonActionSlots())
    if (!ButtonActionBound(slot)) pending << slot;
  return pending;
}

void InstallButtonSets() {
  ButtonsSO = {ButtonDetailsSO, sbButtonClickSO};
  ButtonsTD = {ButtonDetailsTD, sbButtonClickTD};
  ButtonsDO = {ButtonDetailsDO, sbButtonClickDO};
  // The grid's own routines: clipboard, quick edit on the cursor column, deleting the cursor row's record.
  BindButtonAction("ClipBoardCut(true)", [](int) { ClipBoardCut(true); });
  BindButtonAction("ClipBoardPaste", [](int) { ClipBoardPaste(); });
  for (const bool sameCol : {true, false})
    BindButtonAction(sameCol ? "SetQuickEditCol(true)" : "SetQuickEditCol(false)", [sameCol](int) {
      if (TAdvStringGrid* asg = GetAsg()) SetQuickEditCol(asg->Col(), sameCol);
    });
  BindButtonAction("DeleteRecord(true)", [](int) { DeleteRecord(true); });
}
