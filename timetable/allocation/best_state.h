#pragma once
// A state a run or one of its searches keeps while it goes on: the cells, and the periods they leave as
// the keeper counts them.
#include <optional>
#include <utility>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"

namespace AllocationRun {

struct TBestState {
  Array2DByte cells;
  int left = 0;
  SchoolFacts::TScore Score() const { return {left}; }
};

// Whether a state of AScore is better than ABest: where ABest holds none, or AScore is lower.
inline bool Betters(const std::optional<TBestState>& ABest, const SchoolFacts::TScore& AScore) {
  return !ABest || AScore < ABest->Score();
}

// ACells, leaving ALeft periods, become ABest where it holds none or leaves more: true then.
inline bool KeepIfFewer(std::optional<TBestState>& ABest, const Array2DByte& ACells, int ALeft) {
  if (!Betters(ABest, {ALeft})) return false;
  ABest = TBestState{ACells, ALeft};
  return true;
}

}  // namespace AllocationRun
