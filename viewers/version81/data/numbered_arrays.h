#pragma once
// Numbered arrays: entry 0 unused, entries 1..n the items, entry n+1 a spare, so n items take n+2
// entries. Every data class of the viewer keeps its records this way, with a record count and a
// current item number read and written through the rules below.
#include <QList>
#include <QString>

namespace corvelle {

using Array1DString = QList<QString>;
using Array1DInteger = QList<int>;
using Array1DBoolean = QList<bool>;

// n+2 entries, the existing ones kept; nothing done when the array has them already.
template <class T>
QList<T>& SetLengthArray1D(QList<T>& array, int n) {
  if (n < 0) n = 0;
  if (array.size() != n + 2) array.resize(n + 2);
  return array;
}
inline Array1DString& SetLengthArray1DString(Array1DString& a, int n) { return SetLengthArray1D(a, n); }
inline Array1DBoolean& SetLengthArray1DBoolean(Array1DBoolean& a, int n) { return SetLengthArray1D(a, n); }
inline Array1DInteger& SetLengthArray1DInteger(Array1DInteger& a, int n) { return SetLengthArray1D(a, n); }

Array1DString& ClearArray1DString(Array1DString& array);
Array1DBoolean& FillArray1DBoolean(Array1DBoolean& array, bool value);
Array1DInteger& ClearArray1DInteger(Array1DInteger& array);
Array1DBoolean& SwapArray1DBoolean(Array1DBoolean& array, int i, int j);
int CountTrueArray1DBoolean(const Array1DBoolean& array);   // entries 1..highest-1
Array1DString& InsertArray1DString(Array1DString& array, int index);
QString GetArray1DString(const Array1DString& array, int index);  // empty beyond the array

// The entry, or a blank one outside the array: record 0 and missing records read as empty.
template <class T>
T EntryOf(const QList<T>& array, int index) {
  return index >= 0 && index < array.size() ? array.at(index) : T();
}
template <class T>
bool HasEntry(const QList<T>& array, int index) {
  return index >= 0 && index < array.size();
}

// Current item rules.
int LimitTheNumber(int stored, int count);
int AcceptTheNumber(int requested, int current, int count);
int FindFirstIncluded(int start, int end, const Array1DBoolean& included);
QString SelectedItemsLabel(int selected, int total, const QString& kindWord);
QString TenthsToStr(int tenths);

}  // namespace corvelle
