/*
 * Sizes, clears and searches the one- and two-dimensional arrays that the tables index from 1. The
 * typed public functions are thin wrappers that move their argument into one of a few templates,
 * which hold the actual rules. Resizing keeps the values that still fit, while zeroing and
 * initialising overwrite them. The searches at the end treat the array as a plain collection of
 * numbers, in which position has no meaning.
 */
#include "core/array_utils.h"

#include <algorithm>
#include <set>

Array1DString GlobalArray1DString;
Array1DString GlobalArray1DString2;

namespace {

template <class T>
std::vector<T> Sized(std::vector<T> a, int Dim) {
  // Dim 5 gives 7 elements, Dim 0 gives 2, and Dim -2 or less gives none. Without the clamp a
  // negative length would turn into a huge size_t.
  const std::size_t length = std::size_t(std::max(Dim + 2, 0));
  // Growing keeps the old spare end element as an ordinary one: from Dim 3 to 5, index 4 retains
  // its value and only 5 and 6 are new.
  if (a.size() != length) a.resize(length, T());
  return a;
}

template <class T>
std::vector<std::vector<T>> Sized2D(std::vector<std::vector<T>> a, int Dim1, int Dim2) {
  // The shortcut below needs a row 1, so a Dim1 under 0, which leaves at most one row, always goes
  // on to the resizing.
  const std::size_t rows = std::size_t(std::max(Dim1 + 2, 0));
  const std::size_t columns = std::size_t(std::max(Dim2 + 2, 0));
  // Only row 1 is looked at to tell whether the array already has its size.
  if (a.size() == rows && rows > 1 && a[1].size() == columns) return a;
  // Added rows arrive empty, so the loop after this has to give them their columns too.
  a.resize(rows);
  for (std::vector<T>& row : a) row.resize(columns, T());
  return a;
}

template <class T>
void Zeroed2D(std::vector<std::vector<T>>& a, int Dim1, int Dim2) {
  a.resize(std::size_t(std::max(Dim1 + 2, 0)));
  // assign overwrites every cell, where resize would keep old values, and it reuses a row's
  // storage when that is large enough.
  for (std::vector<T>& row : a) row.assign(std::size_t(std::max(Dim2 + 2, 0)), T());
}

// The size stays as it is, so an empty array comes back empty.
template <class T>
std::vector<T> Filled(std::vector<T> a, const T& value) {
  std::fill(a.begin(), a.end(), value);
  return a;
}

template <class T>
std::vector<std::vector<T>> Filled2D(std::vector<std::vector<T>> a, const T& value) {
  for (std::vector<T>& row : a) std::fill(row.begin(), row.end(), value);
  return a;
}

}  // namespace

// Taken by value: a caller passing a named array keeps its own unchanged and must use the returned
// one.
Array1DBoolean Array1DBooleanSetLength(Array1DBoolean a, int Dim) { return Sized(std::move(a), Dim); }
Array1DByte Array1DByteSetLength(Array1DByte a, int Dim) { return Sized(std::move(a), Dim); }
Array1DSetOfByte Array1DSetOfByteSetLength(Array1DSetOfByte a, int Dim) { return Sized(std::move(a), Dim); }
Array1DInteger Array1DIntegerSetLength(Array1DInteger a, int Dim) { return Sized(std::move(a), Dim); }
Array1DString Array1DStringSetLength(Array1DString a, int Dim) { return Sized(std::move(a), Dim); }
Array2DBoolean Array2DBooleanSetLength(Array2DBoolean a, int Dim1, int Dim2) { return Sized2D(std::move(a), Dim1, Dim2); }
Array2DByte Array2DByteSetLength(Array2DByte a, int Dim1, int Dim2) { return Sized2D(std::move(a), Dim1, Dim2); }
Array2DSetOfByte Array2DSetOfByteSetLength(Array2DSetOfByte a, int Dim1, int Dim2) {
  return Sized2D(std::move(a), Dim1, Dim2);
}
Array2DInteger Array2DIntegerSetLength(Array2DInteger a, int Dim1, int Dim2) { return Sized2D(std::move(a), Dim1, Dim2); }
Array2DString Array2DStringSetLength(Array2DString a, int Dim1, int Dim2) { return Sized2D(std::move(a), Dim1, Dim2); }
void Array2DByteZero(Array2DByte& a, int Dim1, int Dim2) { Zeroed2D(a, Dim1, Dim2); }
void Array2DIntegerZero(Array2DInteger& a, int Dim1, int Dim2) { Zeroed2D(a, Dim1, Dim2); }

Array1DBoolean Array1DBooleanInitialise(Array1DBoolean a, bool value) { return Filled(std::move(a), value); }
Array2DBoolean Array2DBooleanInitialise(Array2DBoolean a, bool value) { return Filled2D(std::move(a), value); }
Array1DByte Array1DByteInitialise(Array1DByte a) { return Filled(std::move(a), std::uint8_t(0)); }
Array2DByte Array2DByteInitialise(Array2DByte a) { return Filled2D(std::move(a), std::uint8_t(0)); }
Array1DInteger Array1DIntegerInitialise(Array1DInteger a) { return Filled(std::move(a), std::int32_t(0)); }
Array2DInteger Array2DIntegerInitialise(Array2DInteger a) { return Filled2D(std::move(a), std::int32_t(0)); }
Array1DString Array1DStringInitialise(Array1DString a) { return Filled(std::move(a), QString()); }
Array2DString Array2DStringInitialise(Array2DString a) { return Filled2D(std::move(a), QString()); }

int Array1DIntegerHighestValue(const Array1DInteger& a) {
  // Starting from 0 makes an empty or all-negative array answer 0.
  int highest = 0;
  for (int value : a) highest = std::max(highest, value);
  return highest;
}

int Array1DIntegerLowestValueMissing(const Array1DInteger& a) {
  const int highest = Array1DIntegerHighestValue(a);
  // Duplicates collapse in the set, and zero or negative elements are never asked for: {2, 2, 5}
  // has highest 5 and answers 1.
  const std::set<int> present(a.begin(), a.end());
  for (int n = 1; n <= highest; ++n)
    if (!present.count(n)) return n;
  return highest + 1;
}
