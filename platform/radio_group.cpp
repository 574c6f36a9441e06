/*
 * Shows one radio button per item and keeps each button's id equal to its item's index, so the
 * group's checked id is the chosen index. A user's click is passed on as Click; a choice set from
 * code is not.
 */
#include "platform/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
  fButtons = new QButtonGroup(this);
  fButtons->setExclusive(true);
  fLayout = new QVBoxLayout(this);
  connect(fButtons, &QButtonGroup::idClicked, this, [this](int) { emit Click(); });
}

void TRadioGroup::SetItems(const QStringList& items) {
  for (QAbstractButton* button : fButtons->buttons()) {
    fButtons->removeButton(button);
    delete button;
  }
  fItems = items;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items.at(i), this);
    fButtons->addButton(button, i);
    fLayout->addWidget(button);
  }
}

int TRadioGroup::ItemIndex() const { return fButtons->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = fButtons->button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for that
  // one step.
  if (QAbstractButton* checked = fButtons->checkedButton()) {
    fButtons->setExclusive(false);
    checked->setChecked(false);
    fButtons->setExclusive(true);
  }
}
