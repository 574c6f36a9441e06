/*
 * Builds the header's task buttons and keeps the switch of the supplementary list in step with its
 * menu entry and label. SetTaskButtons puts a task's texts into one shared set through
 * SetButtonSet, and CreateButtonRow reads that set, so it must be stored first.
 * RebuildHeaderButtons makes the whole round: free the old buttons, collapse the rows, ask for a
 * set, create, and open the rows that got buttons.
 */
#include "viewers/version81/ui/header_buttons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/viewer_icons.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

struct TButtonSet {
  QStringList captions, names, hints, pictures;
};

// One set is shared by all callers and stays until the next SetButtonSet replaces it as a whole.
TButtonSet& ButtonSet() {
  static TButtonSet set;
  return set;
}

QHBoxLayout* RowLayout(QWidget* row) { return static_cast<QHBoxLayout*>(row->layout()); }

}  // namespace

void SetButtonSet(const QStringList& captions, const QStringList& names, const QStringList& hints,
                  const QStringList& pictures) {
  ButtonSet() = {captions, names, hints, pictures};
}

QList<QToolButton*> CreateButtonRow() {
  QList<QToolButton*> buttons;
  if (!AHeaderF) return buttons;
  const TButtonSet& set = ButtonSet();
  const int n = int(set.captions.size());
  for (int i = 0; i < n; ++i) {
    auto* button = new QToolButton(AHeaderF);
    button->setText(set.captions.at(i));
    // The captions decide the number of buttons. The other lists may be shorter: value gives an
    // empty string past their end, and at is called only after that test.
    button->setToolTip(set.hints.value(i));
    if (!set.names.value(i).isEmpty()) button->setObjectName(set.names.at(i));
    if (!set.pictures.value(i).isEmpty()) button->setIcon(Glyph(set.pictures.at(i)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    // The tag counts from the end of the set: of six buttons the last has tag 0 and the first tag
    // 5. TaskButtonClick numbers its actions the same way.
    button->setProperty("tag", (n - 1) - i);
    // The ampersand only marks the shortcut letter and is not drawn, so it is left out of the
    // measured width.
    button->setFixedWidth(AHeaderF->fontMetrics().horizontalAdvance(QString(set.captions.at(i)).remove(u'&')) + 29);
    button->setFixedHeight(26);
    QObject::connect(button, &QToolButton::clicked, AHeaderF, [button] { AHeaderF->ButtonClicked(button); });
    buttons.append(button);
  }
  // The rows take the set from its last button to its first; what does not fit on the first row goes to the
  // second.
  int split = -1;
  int total = 0;
  // With five buttons of 100 and a row of 350, the total passes the row at index 1: buttons 4, 3
  // and 2 stay on the first row, 1 and 0 go to the second.
  for (int j = n - 1; j >= 0; --j) {
    total += buttons.at(j)->width();
    if (total > AHeaderF->tb1->width()) {
      split = j;
      break;
    }
  }
  for (int j = n - 1; j >= 0; --j) {
    QWidget* row = j <= split ? AHeaderF->tb2 : AHeaderF->tb1;
    buttons.at(j)->setParent(row);
    // Goes in before the layout's last item, which stays at the end, so the set's last button
    // comes out leftmost.
    RowLayout(row)->insertWidget(RowLayout(row)->count() - 1, buttons.at(j));
    // Changing the parent hides a widget, so it has to be shown again.
    buttons.at(j)->show();
  }
  AHeaderF->tb2->setVisible(split >= 0);
  return buttons;
}

void FreeButtons(QList<QToolButton*>& buttons) {
  for (QToolButton*& button : buttons) {
    QToolButton* gone = button;
    // The entry is cleared before the delete, so the list does not hold a dangling pointer
    // meanwhile; IndexOfButton skips null entries.
    button = nullptr;
    delete gone;
  }
  buttons.clear();
}

int IndexOfButton(const QList<QToolButton*>& buttons, const QString& name) {
  for (int i = 0; i < buttons.size(); ++i)
    if (buttons.at(i) && buttons.at(i)->objectName() == name) return i;
  return -1;
}

void EnableButton(const QList<QToolButton*>& buttons, const QString& name, bool enabled) {
  const int index = IndexOfButton(buttons, name);
  if (index >= 0) buttons.at(index)->setEnabled(enabled);
}

void CreateModuleButtons() {
  if (AHeaderF) AHeaderF->ModuleButtons = CreateButtonRow();
}

void EnableButtonByName(const QString& name, bool enabled) {
  if (AHeaderF) EnableButton(AHeaderF->ModuleButtons, name, enabled);
}

void FreeModuleButtons() {
  if (AHeaderF) FreeButtons(AHeaderF->ModuleButtons);
}

bool ModuleHasButtons() { return AHeaderF && !AHeaderF->ModuleButtons.isEmpty(); }

void RebuildHeaderButtons() {
  if (!AHeaderF) return;
  FreeModuleButtons();
  AHeaderF->tb1->setFixedHeight(1);
  AHeaderF->tb2->setFixedHeight(1);
  AHeaderF->tb2->hide();
  if (SetTaskButtons()) {
    CreateModuleButtons();
    AHeaderF->tb1->setFixedHeight(RowLayout(AHeaderF->tb1)->count() > 1 ? 30 : 1);
    // isVisibleTo ignores whether the header itself is on screen, so the second row gets its
    // height even while the header is hidden.
    if (AHeaderF->tb2->isVisibleTo(AHeaderF)) AHeaderF->tb2->setFixedHeight(30);
  }
}

bool ShowSuppList(bool show) {
  // The wish is stored even when nothing can be shown now; the pane opens only with a project that
  // has a file name or is in the QV module.
  if (Reg) Reg->SuppListShow = show;
  const bool active = Prjct && (!Prjct->FileName().isEmpty() || Prjct->Module() == TModule::QV);
  const auto& setVisible = DisplayConnections().SetSuppListVisible;
  if (setVisible) setVisible(show && active);
  SetSuppListMenu();
  return ConnectedSuppListVisible();
}

void SetSuppListMenu() {
  const bool on = Reg && Reg->SuppListShow;
  if (AHomePageQVF) {
    // Without the blocker, setting the check mark here would send the action's signals as if the
    // user had switched it.
    const QSignalBlocker quiet(AHomePageQVF->mmSuppListShow);
    AHomePageQVF->mmSuppListShow->setChecked(on);
  }
  ShowSuppListOff(on);
}

void SetSuppListCaption(const QString& text) {
  const auto& caption = DisplayConnections().SetSuppListCaption;
  if (caption) caption(text);
}

}  // namespace corvelle
