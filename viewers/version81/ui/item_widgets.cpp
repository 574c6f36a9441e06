/*
 * Puts list entries in order for the list controls and runs the combo box made of an edit line
 * above a list. The list widget holds the entries and the current row, while the edit line holds
 * its own text. Choosing an entry, by click, arrow key or SetItemIndex, writes it into the edit
 * line; typing works the other way and only moves the current row. Key presses and the pointer's
 * entry into the list come through one event filter.
 */
#include "viewers/version81/ui/item_widgets.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace corvelle {

QStringList SortedCopy(const TItemList& list) {
  QStringList items = CopyComboItems(list);
  std::stable_sort(items.begin(), items.end(), SortsBeforeCaseless);
  return items;
}

// List box.

QList<int> TListBox::SelectedIndexes() const {
  QList<int> rows;
  for (int i = 0; i < count(); ++i)
    if (item(i)->isSelected()) rows.append(i);
  return rows;
}

// Simple combo.

TSimpleCombo::TSimpleCombo(QWidget* parent)
    : QWidget(parent), fEdit(new QLineEdit(this)), fList(new QListWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(fEdit);
  layout->addWidget(fList, 1);
  // The list takes no focus, so after a click the keys still go to the edit line, where the event
  // filter sees them.
  fList->setFocusPolicy(Qt::NoFocus);
  fEdit->installEventFilter(this);
  fList->viewport()->installEventFilter(this);
  connect(fList, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) {
    fList->setCurrentItem(entry);
    fEdit->setText(entry->text());
    emit Clicked();
  });
  connect(fList, &QListWidget::itemDoubleClicked, this, [this] { emit DoubleClicked(); });
  // textEdited fires for the user's typing only, so setText calls start no search. Without a match
  // the former row stays current.
  connect(fEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int found = IndexOfComboPrefix(*this, text);
    if (found >= 0) {
      const QSignalBlocker quiet(fList);
      fList->setCurrentRow(found);
      fList->scrollToItem(fList->item(found));
    }
  });
}

int TSimpleCombo::Count() const { return fList->count(); }

QString TSimpleCombo::Item(int index) const {
  const QListWidgetItem* entry = fList->item(index);
  return entry ? entry->text() : QString();
}

void TSimpleCombo::Clear() {
  fList->clear();
  fEdit->clear();
}

int TSimpleCombo::Add(const QString& text) {
  const int index = fSorted ? SortedInsertIndex(*this, text) : Count();
  fList->insertItem(index, text);
  return index;
}

// Refilling drops the current row but leaves the edit line's text; turning sorting off keeps the
// present order.
void TSimpleCombo::SetSorted(bool sorted) {
  fSorted = sorted;
  if (!sorted) return;
  const QStringList items = SortedCopy(*this);
  fList->clear();
  fList->addItems(items);
}

int TSimpleCombo::ItemIndex() const { return fList->currentRow(); }

void TSimpleCombo::SetItemIndex(int index) {
  const bool inside = index >= 0 && index < Count();
  fList->setCurrentRow(inside ? index : -1);
  fEdit->setText(inside ? Item(index) : QString());
  if (inside) fList->scrollToItem(fList->item(index));
}

QString TSimpleCombo::EditText() const { return fEdit->text(); }
void TSimpleCombo::SetEditText(const QString& text) { fEdit->setText(text); }

int TSimpleCombo::ItemHeight() const { return std::max(1, fList->fontMetrics().height()); }

bool TSimpleCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == fEdit && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool handled = false;
    // The slot must run directly, since its answer in handled is read on return.
    emit KeyPressed(key, handled);
    if (handled) return true;
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && Count() > 0) {
      // With three entries, Down from no row (-1) gives 0, Up gives -2, clamped to 0, and Down on
      // row 2 stays there. The Count() test keeps the clamp's upper bound from falling below 0.
      const int row = std::clamp(ItemIndex() + (key == Qt::Key_Down ? 1 : -1), 0, Count() - 1);
      SetItemIndex(row);
      return true;
    }
  }
  if (watched == fList->viewport() && event->type() == QEvent::Enter) fEdit->setFocus();
  return QWidget::eventFilter(watched, event);
}

}  // namespace corvelle
