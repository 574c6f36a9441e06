/*
 * Lists a combo box's item texts and sorts them when asked, keeping the setting as a dynamic
 * property of the box; items added later stay unsorted until it is set again.
 */
#include "platform/combo_box.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <algorithm>

namespace {

constexpr char SortedProperty[] = "Sorted";

}  // namespace

QStringList ComboItemTexts(const QComboBox* cb) {
  QStringList items;
  if (cb)
    for (int i = 0; i < cb->count(); ++i) items.append(cb->itemText(i));
  return items;
}

bool ComboSorted(const QComboBox* cb) { return cb && cb->property(SortedProperty).toBool(); }

void SetComboSorted(QComboBox* cb, bool sorted) {
  if (!cb) return;
  cb->setProperty(SortedProperty, sorted);
  if (!sorted) return;
  QStringList items = ComboItemTexts(cb);
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(items.begin(), items.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  const QString selected = cb->currentText();
  // Refilling would otherwise signal passing selection changes; the earlier blocking state is
  // restored afterwards.
  const bool blocked = cb->blockSignals(true);
  cb->clear();
  cb->addItems(items);
  cb->setCurrentIndex(cb->findText(selected));
  cb->blockSignals(blocked);
}
