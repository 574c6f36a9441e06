#pragma once
// The grid's cell storage, shared by the grid's own source files only: one store per column, each
// property vector created when a cell of the column first needs it.
#include <QImage>
#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/grid/adv_string_grid.h"

struct TAdvStringGrid::TCellLook {
  TColor brush = clDefault;
  TColor fontColor = clDefault;
  TFontStyles style = 0;
  qint8 hAlign = -1;  // -1: the grid's default
  qint8 vAlign = -1;
};

struct TAdvStringGrid::TCellExtra {
  QString comment;
  bool hasComment = false;
  TBalloon balloon;
  bool hasBalloon = false;
  std::unique_ptr<QImage> picture;
  bool hasCheckBox = false;
  bool checkState = false;
  bool checkReadOnly = false;
  bool hasRadio = false;
  bool radioHorizontal = false;
  QStringList radioItems;
  int radioIndex = -1;
  bool Empty() const { return !hasComment && !hasBalloon && !picture && !hasCheckBox && !hasRadio; }
};

// What the last sizing of a column measured, for the cells that hold text: a rebuilt list that writes the
// same texts in the same fonts is sized without measuring them again. Kept for one metrics and line rule.
struct TAdvStringGrid::TWidthMemo {
  struct TFontKey {
    QString name;  // the font's family
    int size = 0;
    TFontStyles style = 0;
  };
  struct TMeasured {
    QString text;
    int row = 0;
    int font = 0;   // in fonts
    int width = 0;  // of the text's lines, without check box, radio items or picture
    int lines = 1;  // as the sizing's line rule counts them
  };
  const TGridTextMetrics* metrics = nullptr;
  bool multiLine = false;
  std::vector<TFontKey> fonts;
  std::vector<TMeasured> cells;  // in row order
};

struct TAdvStringGrid::TColumnStore {
  TWidthMemo sized;
  std::vector<QString> texts;
  // One bit for each row whose text is not empty, while filledKnown: a change that moves texts in bulk
  // drops it, and the next reader finds it again from the texts.
  std::vector<std::uint64_t> filled;
  bool filledKnown = true;
  void TextWritten(int row) {
    if (!filledKnown) return;
    const size_t word = size_t(row) / 64;
    const std::uint64_t bit = std::uint64_t(1) << (row % 64);
    if (texts[size_t(row)].isEmpty()) {
      if (word < filled.size()) filled[word] &= ~bit;
      return;
    }
    if (filled.size() <= word) filled.resize(std::max(word + 1, (texts.size() + 63) / 64), 0);
    filled[word] |= bit;
  }
  void TextsMoved() {
    filledKnown = false;
    filled.clear();
  }
  void KnowFilled() {
    if (filledKnown) return;
    filled.assign((texts.size() + 63) / 64, 0);
    for (size_t row = 0; row < texts.size(); ++row)
      if (!texts[row].isEmpty()) filled[row / 64] |= std::uint64_t(1) << (row % 64);
    filledKnown = true;
  }
  bool HoldsText() {
    KnowFilled();
    return std::any_of(filled.begin(), filled.end(), [](std::uint64_t bits) { return bits != 0; });
  }
  size_t FilledCount() {
    KnowFilled();
    size_t count = 0;
    for (const std::uint64_t bits : filled) count += size_t(std::popcount(bits));
    return count;
  }
  // Each row from first, below end, whose text is not empty, in order.
  template <class F>
  void ForEachFilled(int first, int end, F&& f) {
    KnowFilled();
    end = std::min(end, int(filled.size() * 64));
    for (int word = std::max(0, first) / 64; word * 64 < end; ++word) {
      std::uint64_t bits = filled[size_t(word)];
      if (word * 64 < first) bits &= ~std::uint64_t(0) << (first % 64);
      for (; bits; bits &= bits - 1) {
        const int row = word * 64 + std::countr_zero(bits);
        if (row >= end) return;
        f(row);
      }
    }
  }
  std::vector<TCellLook> looks;
  std::vector<void*> objects;
  std::vector<std::unique_ptr<TCellExtra>> extras;
  int width = 64;
  bool hidden = false;
};

namespace GridStore {

// Makes room for n default elements at index at, when anything is stored from there on.
template <class T>
void InsertAt(std::vector<T>& v, int at, int n) {
  if (n <= 0 || int(v.size()) <= at) return;
  v.resize(v.size() + size_t(n));
  std::rotate(v.begin() + at, v.end() - n, v.end());
}

template <class T>
void EraseAt(std::vector<T>& v, int at, int n) {
  if (n <= 0 || int(v.size()) <= at) return;
  v.erase(v.begin() + at, v.begin() + std::min(int(v.size()), at + n));
}

// order[i] is the old place (counted from first) of the element that goes to first + i.
template <class T>
void Permute(std::vector<T>& v, int first, const std::vector<int>& order) {
  const int n = int(order.size());
  if (int(v.size()) <= first) return;
  if (int(v.size()) < first + n) v.resize(size_t(first + n));
  std::vector<T> moved;
  moved.reserve(size_t(n));
  for (int i = 0; i < n; ++i) moved.push_back(std::move(v[size_t(first + order[size_t(i)])]));
  for (int i = 0; i < n; ++i) v[size_t(first + i)] = std::move(moved[size_t(i)]);
}

// Empties the vector and gives its space back.
template <class T>
void Release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

// Resets the elements from first to last (both included) that are stored.
template <class T>
void ResetRange(std::vector<T>& v, int first, int last) {
  const int end = std::min(int(v.size()) - 1, last);
  for (int i = std::max(0, first); i <= end; ++i) v[size_t(i)] = T();
}

}  // namespace GridStore
