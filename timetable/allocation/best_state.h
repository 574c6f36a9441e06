#pragma once
// A state a run or one of its searches keeps while it goes on: the cells, and the periods they leave as
// the keeper counts them.
#include <optional>
#include <utility>

#include "timetable/analysis/analysis_state.h"

namespace AllocationRun {

struct TBestState {
  Array2DByte cells;
  int left = 0;
};

// ACells, leaving ALeft periods, become ABest where it holds none or leaves more: true then.
inline bool KeepIfFewer(std::optional<TBestState>& ABest, const Array2DByte& ACells, int ALeft) {
  if (ABest && ABest->left <= ALeft) return false;
  ABest = TBestState{ACells, ALeft};
  return true;
}

}  // namespace AllocationRun
