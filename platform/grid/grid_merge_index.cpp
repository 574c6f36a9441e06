/*
 * Keeps a copy of each merged block in the list of every column it covers, so a lookup reads one
 * column and halves its list. Rebuild fills the lists from scratch, while Add, Remove and
 * ShiftRows change them in place. All of them must keep each list sorted by top and free of
 * overlaps, since the searches rely on both.
 */
#include "platform/grid/grid_merge_index.h"

#include <algorithm>

namespace {

bool TopBefore(const TGridRect& a, const TGridRect& b) { return a.top < b.top; }

// The first of a column's blocks that reaches row or below it.
std::vector<TGridRect>::const_iterator FirstReaching(const std::vector<TGridRect>& column, int row) {
  // Halving by bottom works on a list sorted by top because blocks that don't overlap have their
  // bottoms in the same order.
  return std::partition_point(column.begin(), column.end(), [row](const TGridRect& b) { return b.bottom < row; });
}

}  // namespace

void ShiftGridBlocks(std::vector<TGridRect>& blocks, int line, int delta, TGridRectSide low, TGridRectSide high) {
  const int lastRemoved = line - delta - 1;
  std::erase_if(blocks, [&](TGridRect& block) {
    const bool cut = delta > 0 ? block.*low < line && block.*high >= line
                               : block.*low <= lastRemoved && block.*high >= line;
    if (cut) return true;
    if (delta > 0 ? block.*low >= line : block.*low > lastRemoved) {
      block.*low += delta;
      block.*high += delta;
    }
    return false;
  });
}

void TGridMergeIndex::Clear() {
  for (std::vector<TGridRect>& column : fColumns) column.clear();
}

void TGridMergeIndex::Rebuild(const std::vector<TGridRect>& blocks) {
  Clear();
  for (const TGridRect& block : blocks) {
    if (int(fColumns.size()) <= block.right) fColumns.resize(size_t(block.right) + 1);
    for (int col = block.left; col <= block.right; ++col) fColumns[size_t(col)].push_back(block);
  }
  for (std::vector<TGridRect>& column : fColumns)
    if (!std::is_sorted(column.begin(), column.end(), TopBefore)) std::sort(column.begin(), column.end(), TopBefore);
}

void TGridMergeIndex::Add(const TGridRect& block) {
  if (block.IsEmpty() || block.left < 0) return;
  if (int(fColumns.size()) <= block.right) fColumns.resize(size_t(block.right) + 1);
  for (int col = block.left; col <= block.right; ++col) {
    std::vector<TGridRect>& column = fColumns[size_t(col)];
    if (column.empty() || column.back().top < block.top) column.push_back(block);  // a list fills downwards
    else column.insert(std::upper_bound(column.begin(), column.end(), block, TopBefore), block);
  }
}

void TGridMergeIndex::Remove(const TGridRect& block) {
  for (int col = std::max(0, block.left); col <= block.right && col < int(fColumns.size()); ++col) {
    std::vector<TGridRect>& column = fColumns[size_t(col)];
    // At most one block in a column can have this top, so one comparison settles it; a block not
    // held changes nothing.
    const auto at = std::lower_bound(column.begin(), column.end(), block, TopBefore);
    if (at != column.end() && *at == block) column.erase(at);
  }
}

// Every copy of a block meets the same rule, so the columns stay in agreement. Column changes are
// not covered, as they would also alter which lists a block belongs to.
void TGridMergeIndex::ShiftRows(int row, int delta) {
  for (std::vector<TGridRect>& column : fColumns)
    ShiftGridBlocks(column, row, delta, &TGridRect::top, &TGridRect::bottom);
}

const TGridRect* TGridMergeIndex::At(int col, int row) const {
  if (col < 0 || col >= int(fColumns.size())) return nullptr;
  const std::vector<TGridRect>& column = fColumns[size_t(col)];
  const auto at = FirstReaching(column, row);
  // The block found may start below the row: with blocks on rows 2..4 and 8..9, row 6 finds the
  // second, whose top 8 rules it out. The pointer leads into the column's list, so a later change
  // to the index can invalidate it.
  return at != column.end() && at->top <= row ? &*at : nullptr;
}

std::vector<TGridRect> TGridMergeIndex::Over(const TGridRect& cells) const {
  std::vector<TGridRect> found;
  const int first = std::max(0, cells.left);
  for (int col = first; col <= cells.right && col < int(fColumns.size()); ++col) {
    const std::vector<TGridRect>& column = fColumns[size_t(col)];
    // For cells in columns 2..4, a block over columns 1..3 is met in columns 2 and 3 but taken
    // only in 2.
    for (auto at = FirstReaching(column, cells.top); at != column.end() && at->top <= cells.bottom; ++at)
      if (std::max(at->left, first) == col) found.push_back(*at);  // once, where it enters cells
  }
  return found;
}
