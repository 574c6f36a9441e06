/*
 * Fills, counts, shifts and searches the numbered arrays and keeps a current item number in step
 * with the item count. Functions that change an array hand the same one back, so calls can be
 * chained.
 */
#include "viewers/version81/data/numbered_arrays.h"

#include <cstdlib>

namespace corvelle {

Array1DString& ClearArray1DString(Array1DString& array) {
  for (QString& entry : array) entry.clear();
  return array;
}

Array1DBoolean& FillArray1DBoolean(Array1DBoolean& array, bool value) {
  array.fill(value);
  return array;
}

Array1DInteger& ClearArray1DInteger(Array1DInteger& array) {
  array.fill(0);
  return array;
}

Array1DBoolean& SwapArray1DBoolean(Array1DBoolean& array, int i, int j) {
  if (HasEntry(array, i) && HasEntry(array, j)) array.swapItemsAt(i, j);
  return array;
}

int CountTrueArray1DBoolean(const Array1DBoolean& array) {
  int count = 0;
  // Stops before the last entry, because the spare must not be counted even when a fill has set
  // it.
  for (qsizetype i = 1; i < array.size() - 1; ++i)
    if (array.at(i)) ++count;
  return count;
}

Array1DString& InsertArray1DString(Array1DString& array, int index) {
  if (array.isEmpty() || index <= 0 || index >= array.size()) return array;
  // Works from the top down so that no entry is overwritten before it is copied. The length stays
  // the same, so the last entry drops out.
  for (qsizetype i = array.size() - 1; i > index; --i) array[i] = array[i - 1];
  array[index].clear();
  return array;
}

QString GetArray1DString(const Array1DString& array, int index) { return EntryOf(array, index); }

int LimitTheNumber(int stored, int count) {
  if (count <= 0) return 0;
  if (stored < 1) return 1;
  return stored > count ? count : stored;
}

// A request out of range keeps the current number, and 1 is the last resort: with 4 items, a
// request of 5 gives 3 when the current number is 3, but 1 when it is 9.
int AcceptTheNumber(int requested, int current, int count) {
  int result = requested >= 1 && requested <= count ? requested : current;
  if (result < 1 || result > count) result = 1;
  return result;
}

// Searches forward only, from start to end, and gives 0 when nothing from there on is included.
int FindFirstIncluded(int start, int end, const Array1DBoolean& included) {
  if (end <= 0) return start;
  if (start > 0 && EntryOf(included, start)) return start;
  for (int i = start < 0 ? 1 : start + 1; i <= end; ++i)
    if (EntryOf(included, i)) return i;
  return 0;
}

QString SelectedItemsLabel(int selected, int total, const QString& kindWord) {
  if (selected < total)
    return kindWord + " selected: " + QString::number(selected) + " of " + QString::number(total) + ' ' + kindWord;
  return kindWord + " selected: All " + QString::number(total) + ' ' + kindWord;
}

QString TenthsToStr(int tenths) {
  // The sign is written apart because -5 / 10 is 0 and would lose it: -5 gives -0.5. The wider
  // type also holds the magnitude of the lowest int.
  const long long magnitude = std::llabs(static_cast<long long>(tenths));
  return (tenths < 0 ? "-" : "") + QString::number(magnitude / 10) + '.' + QString::number(magnitude % 10);
}

}  // namespace corvelle
