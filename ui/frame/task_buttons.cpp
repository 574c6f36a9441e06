/*
 * Builds the header's task buttons and passes their clicks to the current module. CreateButtons
 * empties the list in use and calls the module's GetButtonDetails callback; sbDetails makes one
 * button for each caption, with its index as the tag. A click returns that tag through the header,
 * and sbButtonClick forwards it to the module's own handler. Two lists exist, one for the main
 * header and one for any other, and sbList picks by the current header.
 */
#include "ui/frame/task_buttons.h"

#include <QFontMetrics>
#include <QLayout>

#include <utility>

#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/program_glyphs.h"
#include "core/project.h"
#include "ui/dialogs/data_absent.h"
#include "ui/grid/a_string_grid_form_unit.h"

TsbList* sbSOList = nullptr;
TsbList* sb2List = nullptr;
TButtonModule ButtonsSO, ButtonsTD, ButtonsDO;

// The header must not be null: its tool bar or button panel becomes the parent, depending on the
// module.
Tsb::Tsb(THeaderF* AHeader, const QString& ACaption, const QString& AName, const QString& AHint,
         const QString& ABmp, int ATag)
    : QToolButton(ProjectModule() == QV ? AHeader->ToolBarTopRight : AHeader->pnlFlwButtons), fTag(ATag) {
  setText(ACaption);
  setObjectName(AName);
  setToolTip(AHint);
  if (!ABmp.isEmpty()) {
    setIcon(ProgramGlyph(ABmp));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }
  setAutoRaise(false);
  QString plain = ACaption;
  // The ampersand marks the shortcut key and is not drawn, so "&Save" is measured as "Save"; a
  // text 40 pixels wide gives a button 69 wide.
  plain.remove('&');
  setFixedSize(AHeader->fontMetrics().horizontalAdvance(plain) + 29, ProjectModule() == QV ? 25 : 23);
  // With the header as context object, the connection ends when the header is destroyed.
  connect(this, &QToolButton::clicked, AHeader, [AHeader, ATag] { AHeader->ButtonClicked(ATag); });
  if (parentWidget() && parentWidget()->layout()) parentWidget()->layout()->addWidget(this);
  show();
}

// A button may also be deleted by its Qt parent, so it takes itself off both lists to leave no
// dangling pointer.
Tsb::~Tsb() {
  if (sbSOList) sbSOList->Remove(this);
  if (sb2List) sb2List->Remove(this);
}

void TsbList::Clear() {
  // The list is emptied before the buttons die, because each destructor calls Remove, which would
  // otherwise alter the list while it is being walked.
  const QList<Tsb*> buttons = std::exchange(fButtons, {});
  qDeleteAll(buttons);
}

Tsb* TsbList::Find(const QString& AName) const {
  for (Tsb* button : fButtons)
    if (button->objectName() == AName) return button;
  return nullptr;
}

void CreateSbLists() {
  if (!sbSOList) sbSOList = new TsbList;
  if (!sb2List) sb2List = new TsbList;
}

void FreeSbLists() {
  // Each list is forgotten before it frees its buttons, which would otherwise leave it again.
  delete std::exchange(sbSOList, nullptr);
  delete std::exchange(sb2List, nullptr);
}

TsbList& sbList() {
  // Stands in when there is no header, so callers can search or clear the result without a null
  // test.
  static TsbList none;
  CreateSbLists();
  if (!GetHeader()) return none;
  return GetHeader() == HeaderF ? *sbSOList : *sb2List;
}

void sbDetails(const QStringList& ButtonCaptions, const QStringList& ButtonNames, const QStringList& ButtonHint,
               const QStringList& ButtonBmp) {
  TsbList& list = sbList();
  list.Clear();
  THeaderF* header = GetHeader();
  if (!header) return;
  // The captions set the number of buttons; value(i) gives an empty string where another list is
  // shorter.
  for (int i = 0; i < ButtonCaptions.size(); ++i)
    list.Add(new Tsb(header, ButtonCaptions[i], ButtonNames.value(i), ButtonHint.value(i), ButtonBmp.value(i), i));
}

bool GetButtonDetailsSO() { return ButtonsSO.GetButtonDetails && ButtonsSO.GetButtonDetails(); }
bool GetButtonDetailsTD() { return ButtonsTD.GetButtonDetails && ButtonsTD.GetButtonDetails(); }
bool GetButtonDetailsDO() { return ButtonsDO.GetButtonDetails && ButtonsDO.GetButtonDetails(); }

void CreateButtons() {
  // Clearing comes first, so a module whose data is absent, or one not handled below, ends up
  // without the previous task's buttons.
  sbList().Clear();
  switch (ProjectModule()) {
    case SO: if (!IfDataAbsentSO()) GetButtonDetailsSO(); break;
    case TD: if (!IfDataAbsentTD()) GetButtonDetailsTD(); break;
    case DOM: if (!IfDataAbsentDO()) GetButtonDetailsDO(); break;
    default: break;
  }
  // A task without buttons leaves no empty strip above its grid.
  if (THeaderF* header = GetHeader(); header && sbList().isEmpty()) header->FitButtonStrip();
}

void sbButtonClick(int ATag) {
  // What is being typed in a cell counts before the button acts.
  if (TAdvStringGrid* asg = GetAsg(); asg && asg->IsEditing()) asg->EndInplaceEdit();
  const TButtonModule* module = nullptr;
  switch (ProjectModule()) {
    case SO: module = &ButtonsSO; break;
    case TD: module = &ButtonsTD; break;
    case DOM: module = &ButtonsDO; break;
    default: break;
  }
  // A module that installed no handler ignores the click.
  if (module && module->sbButtonClick) module->sbButtonClick(ATag);
}

void sbButtonEnabled(const QString& AName, bool AEnabled) {
  if (Tsb* button = sbList().Find(AName)) button->setEnabled(AEnabled);
}

bool ifsbButtonEnabled(const QString& AName) {
  const Tsb* button = sbList().Find(AName);
  // An unknown name answers false, just as a disabled button does.
  return button && button->isEnabled();
}

bool ifsbButtonName(const QString& AName) { return sbList().Find(AName) != nullptr; }

void sbButtonActive(const QString& AName, bool AActive) {
  if (Tsb* button = sbList().Find(AName))
    button->setStyleSheet(AActive ? QStringLiteral("color: rgb(156, 0, 0)") : QStringLiteral("color: black"));
}

void sbListShowHide(bool AShowHide) {
  TsbList& list = sbList();
  for (int i = 0; i < list.Count(); ++i) list.Items(i)->setVisible(AShowHide);
}

int sbListHeight(int AHeight, int aWidth) {
  TsbList& list = sbList();
  if (list.isEmpty()) return 0;
  const Tsb* last = list.Items(list.Count() - 1);
  // The last button tells whether the strip has wrapped, so the layout must have placed it
  // already. With AHeight 25 and aWidth 300, a last button at x 310, or at y 13 (over 25 / 2 =
  // 12), gives 50; at x 100 and y 0 the result is the button's own height.
  return last->x() > aWidth || last->y() > AHeight / 2 ? 2 * AHeight : last->height();
}
