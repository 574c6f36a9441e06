#pragma once
// The search again from a kept best state, one loop for every use of it: each attempt loosens the state it
// goes on from, with draws from one generator seeded from kSearchSeed, and searches from there. Each
// attempt's count goes to the stop, which may give way on it, and a state that leaves fewer periods than the
// best becomes the best; one that leaves as many or more never does. The loop ends once the best leaves
// nothing, the stop comes, the use says so, an attempt is cut short, or after the patience's attempts in a
// row that left no fewer.
//
// A use gives what differs: what it loosens and what it searches with (Attempt), and it may hide the rest
// of TSearchAgainUse: its own ends besides the patience and the stop (GoOn), which state the next attempt
// goes on from (NextFrom), and what it counts and shows after each attempt (Tried).
#include <optional>
#include <random>
#include <utility>

#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_stop.h"

namespace AllocationRun {

// The state the next attempt goes on from: the one it went on from, the attempt's, or the best.
enum class TGoOnFrom { Current, Outcome, Best };

// What a use gives besides Attempt, each as it is unless the use hides it. TState has the periods it leaves
// as `left`.
//   std::optional<TState> Attempt(const TState& AFrom, std::mt19937& ARandom, int AAttempt, int AUnchanged):
//     AFrom loosened and searched from (AAttempt counts from 0; AUnchanged, the attempts in a row before
//     it that left no fewer than the best); none where it was cut short, which ends the search again.
template <class TState>
struct TSearchAgainUse {
  // Asked before each attempt, after the best and the patience, before the stop.
  bool GoOn(const TState& /*ABest*/) { return true; }
  // After each attempt, before its state is kept (AUnchanged is as it will be after): from the latest state
  // that left no more than the one before it.
  TGoOnFrom NextFrom(const TState& AOutcome, const TState& ACurrent, const TState& /*ABest*/, int /*AUnchanged*/) {
    return AOutcome.left <= ACurrent.left ? TGoOnFrom::Outcome : TGoOnFrom::Current;
  }
  // After each attempt, once the best is kept: ABetter when the attempt's state became the best.
  void Tried(const TState& /*ABest*/, bool /*ABetter*/) {}
};

// Searches again from ABest as AUse gives it, drawing from kSearchSeed + ASeed, until ABest leaves nothing,
// AStop comes, AUse.GoOn says no, an attempt is cut short, or APatience attempts in a row (0: no bound)
// left no fewer. ABest ends as the best state of all. Answers how many attempts were made.
template <class TState, class TUse>
int SearchAgain(TState& ABest, const TRunStop& AStop, unsigned ASeed, int APatience, TUse& AUse) {
  std::mt19937 random(kSearchSeed + ASeed);
  TState current = ABest;
  int attempt = 0;
  for (int unchanged = 0;
       ABest.left > 0 && (APatience <= 0 || unchanged < APatience) && AUse.GoOn(ABest) && !AStop.Now();) {
    std::optional<TState> outcome = AUse.Attempt(current, random, attempt, unchanged);
    if (!outcome) break;
    ++attempt;
    AStop.Reached(outcome->left);
    const bool better = outcome->left < ABest.left;
    unchanged = better ? 0 : unchanged + 1;
    const TGoOnFrom from = AUse.NextFrom(*outcome, current, ABest, unchanged);
    if (from == TGoOnFrom::Outcome) {
      if (better) current = *outcome;
      else current = std::move(*outcome);
    }
    if (better) ABest = std::move(*outcome);
    if (from == TGoOnFrom::Best) current = ABest;
    AUse.Tried(ABest, better);
  }
  return attempt;
}

}  // namespace AllocationRun
