/*
 * Implements the list behaviour shared by combo boxes and the in-memory list. The helpers work
 * through the TItemList interface alone, so they serve widgets as well. A sorted list finds the
 * place of each new entry by binary search, ignoring case, while an unsorted one appends.
 */
#include "viewers/version81/ui/item_list.h"

#include <algorithm>

namespace corvelle {
bool SortsBeforeCaseless(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

// Needs a list already in caseless order. For "bravo" in Alpha, charlie, delta the range shrinks
// from 0..3 to 0..1 and then 1..1, giving 1. Equal text moves low up, so a duplicate goes after
// its equals.
int SortedInsertIndex(const TItemList& list, const QString& text) {
  int low = 0;
  int high = list.Count();
  while (low < high) {
    const int middle = (low + high) / 2;
    if (SortsBeforeCaseless(text, list.Item(middle)))
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

QString TItemList::Text() const {
  const int index = ItemIndex();
  return index >= 0 && index < Count() ? Item(index) : QString();
}

QString TStringItemList::Item(int index) const {
  return index >= 0 && index < Count() ? fItems.at(index) : QString();
}

void TStringItemList::Clear() {
  fItems.clear();
  fIndex = -1;
}

int TStringItemList::Add(const QString& text) {
  if (!fSorted) {
    fItems.append(text);
    return Count() - 1;
  }
  const int index = SortedInsertIndex(*this, text);
  fItems.insert(index, text);
  return index;
}

void TStringItemList::SetSorted(bool sorted) {
  fSorted = sorted;
  // Add relies on this order for its search. Entries that differ only in case keep their relative
  // order.
  if (sorted) std::stable_sort(fItems.begin(), fItems.end(), SortsBeforeCaseless);
}

int IndexOfComboText(const TItemList& combo, const QString& text) {
  for (int i = 0; i < combo.Count(); ++i)
    if (combo.Item(i) == text) return i;
  return -1;
}

int IndexOfComboPrefix(const TItemList& combo, const QString& text) {
  for (int i = 0; i < combo.Count(); ++i)
    if (combo.Item(i).startsWith(text, Qt::CaseInsensitive)) return i;
  return -1;
}

void AddToCombo(TItemList& combo, const QString& text) { combo.Add(text); }

void AddToComboOnce(TItemList& combo, const QString& text) {
  if (!text.isEmpty() && IndexOfComboText(combo, text) < 0) combo.Add(text);
}

void SetDropDownCount(TItemList& combo) {
  // An empty list still gets one line.
  if (!combo.IsSimpleStyle()) combo.SetDropDownCount(std::clamp(combo.Count(), 1, 20));
}

QStringList CopyComboItems(const TItemList& combo) {
  QStringList items;
  for (int i = 0; i < combo.Count(); ++i) items.append(combo.Item(i));
  return items;
}

}  // namespace corvelle
