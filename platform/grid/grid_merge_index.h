#pragma once
// The merged blocks of a grid found by the cells they cover. Blocks never overlap, so the blocks over one
// column follow one another down it: each column keeps its blocks by top row, and a cell's block is found
// by halving that column's list.
#include <vector>

#include "platform/grid/grid_types.h"

using TGridRectSide = int TGridRect::*;

// delta lines added at line (delta > 0) or removed from it (delta < 0) along the side pair low..high: blocks
// past the change move, blocks the change cuts through are dropped. The blocks keep their order.
void ShiftGridBlocks(std::vector<TGridRect>& blocks, int line, int delta, TGridRectSide low, TGridRectSide high);

class TGridMergeIndex {
public:
  void Clear();
  void Rebuild(const std::vector<TGridRect>& blocks);
  void Add(const TGridRect& block);
  void Remove(const TGridRect& block);
  void ShiftRows(int row, int delta);  // as ShiftGridBlocks does to the grid's blocks

  const TGridRect* At(int col, int row) const;  // the block holding the cell; null when none
  // The blocks that share a cell with cells, each once, by their first column in cells and then down it.
  std::vector<TGridRect> Over(const TGridRect& cells) const;

private:
  std::vector<std::vector<TGridRect>> fColumns;
};
