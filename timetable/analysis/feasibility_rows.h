#pragma once
// A two-dimensional working array of the feasibility pass in one block: rows of equal length, row r's
// numbers from r times the length. It reads as an Array2DInteger does (At, a row's data, size and
// elements) and keeps its block from shape to shape, so its rows lie together wherever the heap has room.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/array_utils.h"

// One row of a TRowBlock, in place.
template <class T> class TBlockRow {
public:
  using value_type = std::remove_const_t<T>;
  using iterator = T*;
  using const_iterator = const T*;
  TBlockRow(T* AData, std::size_t ASize) : fData(AData), fSize(ASize) {}
  T* data() const { return fData; }
  std::size_t size() const { return fSize; }
  bool empty() const { return fSize == 0; }
  T* begin() const { return fData; }
  T* end() const { return fData + fSize; }
  T& operator[](std::size_t i) const { return fData[i]; }
  T& at(std::size_t i) const {
    if (i >= fSize) throw std::out_of_range("TBlockRow::at");
    return fData[i];
  }
  friend bool operator==(const TBlockRow& ARow, const std::vector<value_type>& AValues) {
    return std::equal(ARow.begin(), ARow.end(), AValues.begin(), AValues.end());
  }

private:
  T* fData;
  std::size_t fSize;
};

class TRowBlock {
public:
  using Row = TBlockRow<int>;
  using ConstRow = TBlockRow<const int>;

  TRowBlock() = default;
  TRowBlock(std::size_t ARows, std::size_t AColumns) { Reshape(ARows, AColumns); }
  // As an Array2DInteger of equal rows (an empty one has no columns).
  explicit TRowBlock(const Array2DInteger& AFrom);

  std::size_t size() const { return fRows; }
  bool empty() const { return fRows == 0; }
  std::size_t Columns() const { return fColumns; }
  Row operator[](std::size_t r) { return {fCells.data() + r * fColumns, fColumns}; }
  ConstRow operator[](std::size_t r) const { return {fCells.data() + r * fColumns, fColumns}; }
  Row at(std::size_t r) {
    Check(r);
    return (*this)[r];
  }
  ConstRow at(std::size_t r) const {
    Check(r);
    return (*this)[r];
  }
  const int* Cells() const { return fCells.data(); }
  int* Cells() { return fCells.data(); }
  // Number c of row r, both checked.
  int& CellAt(std::size_t r, std::size_t c) {
    if (r >= fRows || c >= fColumns) throw std::out_of_range("TRowBlock::at");
    return fCells[r * fColumns + c];
  }
  const int& CellAt(std::size_t r, std::size_t c) const {
    if (r >= fRows || c >= fColumns) throw std::out_of_range("TRowBlock::at");
    return fCells[r * fColumns + c];
  }

  template <class T, class B> class TRows {
  public:
    TRows(B* ABlock, std::size_t ARow) : fBlock(ABlock), fRow(ARow) {}
    TBlockRow<T> operator*() const { return (*fBlock)[fRow]; }
    TRows& operator++() {
      ++fRow;
      return *this;
    }
    bool operator==(const TRows& AOther) const { return fRow == AOther.fRow; }

  private:
    B* fBlock;
    std::size_t fRow;
  };
  TRows<int, TRowBlock> begin() { return {this, 0}; }
  TRows<int, TRowBlock> end() { return {this, fRows}; }
  TRows<const int, const TRowBlock> begin() const { return {this, 0}; }
  TRows<const int, const TRowBlock> end() const { return {this, fRows}; }

  // ARows rows of AColumns numbers: the rows and numbers kept keep their values, the others are 0.
  void Reshape(std::size_t ARows, std::size_t AColumns);
  // Every number AValue.
  void Fill(int AValue) { std::fill(fCells.begin(), fCells.begin() + std::ptrdiff_t(fRows * fColumns), AValue); }
  void Zero() { Fill(0); }
  // As Reshape, every number 0.
  void ZeroShape(std::size_t ARows, std::size_t AColumns);
  // ARows rows of AColumns numbers, any values: for a caller that writes every number before it is read.
  void BareShape(std::size_t ARows, std::size_t AColumns);
  // Trades blocks with ACells, keeping the shape: ACells gets the numbers (and any beyond), this block any values.
  void SwapCells(std::vector<int>& ACells) {
    fCells.swap(ACells);
    if (fCells.size() < fRows * fColumns) fCells.resize(fRows * fColumns);
  }
  bool operator==(const TRowBlock& AOther) const;

private:
  void Check(std::size_t r) const {
    if (r >= fRows) throw std::out_of_range("TRowBlock::at");
  }
  // The block holds at least fRows * fColumns numbers; those beyond are not read.
  std::vector<int> fCells;
  std::size_t fRows = 0, fColumns = 0;
};

// As At on an Array2DInteger, with one check: small enough to be inlined where the rules read cells.
inline int& At(TRowBlock& a, int i, int j) { return a.CellAt(std::size_t(i), std::size_t(j)); }
inline const int& At(const TRowBlock& a, int i, int j) { return a.CellAt(std::size_t(i), std::size_t(j)); }

inline TRowBlock::TRowBlock(const Array2DInteger& AFrom) {
  Reshape(AFrom.size(), AFrom.empty() ? 0 : AFrom.front().size());
  for (std::size_t r = 0; r < AFrom.size(); ++r) {
    if (AFrom[r].size() != fColumns) throw std::invalid_argument("TRowBlock: rows of unequal length");
    std::copy(AFrom[r].begin(), AFrom[r].end(), (*this)[r].begin());
  }
}

inline void TRowBlock::Reshape(std::size_t ARows, std::size_t AColumns) {
  if (AColumns == fColumns) {
    // Rows added after the last are zeroed; the block's numbers beyond it may hold old values.
    const std::size_t kept = std::min(ARows, fRows) * fColumns, now = ARows * AColumns;
    if (fCells.size() < now) fCells.resize(now);
    std::fill(fCells.begin() + std::ptrdiff_t(kept), fCells.begin() + std::ptrdiff_t(now), 0);
  } else {
    std::vector<int> cells(ARows * AColumns, 0);
    const std::size_t rows = std::min(ARows, fRows), columns = std::min(AColumns, fColumns);
    for (std::size_t r = 0; r < rows; ++r)
      std::copy_n(fCells.data() + r * fColumns, columns, cells.data() + r * AColumns);
    if (fCells.size() >= cells.size()) {
      std::copy(cells.begin(), cells.end(), fCells.begin());
    } else {
      fCells = std::move(cells);
    }
  }
  fRows = ARows;
  fColumns = AColumns;
}

inline void TRowBlock::ZeroShape(std::size_t ARows, std::size_t AColumns) {
  BareShape(ARows, AColumns);
  Zero();
}

inline void TRowBlock::BareShape(std::size_t ARows, std::size_t AColumns) {
  fRows = ARows;
  fColumns = AColumns;
  if (fCells.size() < ARows * AColumns) fCells.resize(ARows * AColumns);
}

inline bool TRowBlock::operator==(const TRowBlock& AOther) const {
  return fRows == AOther.fRows && fColumns == AOther.fColumns &&
         std::equal(fCells.begin(), fCells.begin() + std::ptrdiff_t(fRows * fColumns), AOther.fCells.begin());
}

// The array routines for a TRowBlock, as they leave an Array2DInteger (a braced empty argument still
// means an Array2DInteger).
template <std::same_as<TRowBlock> A> A Array2DIntegerSetLength(A a, int Dim1, int Dim2) {
  a.Reshape(std::size_t(std::max(Dim1 + 2, 0)), std::size_t(std::max(Dim2 + 2, 0)));
  return a;
}
template <std::same_as<TRowBlock> A> A Array2DIntegerInitialise(A a) {
  a.Zero();
  return a;
}
