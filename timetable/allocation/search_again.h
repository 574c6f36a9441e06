#pragma once
// The search again from a kept best state, one loop for every use of it: each attempt loosens the state it
// goes on from, with draws from one generator seeded from kSearchSeed, and searches from there. The count
// of each attempt that searched goes to the stop, which may give way on it, and a state that leaves fewer
// periods than the best becomes the best; one that leaves as many or more never does, unless the use keeps
// the best itself. The loop ends once the best leaves nothing, the stop comes, the use says so, an attempt
// is cut short, or after the patience's attempts in a row that left no fewer.
//
// A use gives what differs: what it loosens and what it searches with (Attempt), and it may hide the rest
// of TSearchAgainUse: its own ends besides the patience and the stop (GoOn), whether an attempt searched
// (Searched), the best it keeps itself (Kept), which state the next attempt goes on from (NextFrom), and
// what it counts and shows after each attempt (Tried).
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
  // After each attempt, first: false where it went back to the best without a search. It then counts as
  // one that left no fewer, its count goes to no stop, the next attempt goes on from the best, and none of
  // the rest is asked.
  bool Searched(const TState& /*AOutcome*/) { return true; }
  // After each attempt that searched, next: the best state now, where the use keeps the best itself (a
  // search that keeps a best of its own on the way, or a state taken as the best whatever the best was);
  // none where the attempt's state becomes the best only where it leaves fewer.
  std::optional<TState> Kept(const TState& /*AOutcome*/) { return std::nullopt; }
  // After each attempt, before its state is kept (AUnchanged is as it will be after): from the latest state
  // that left no more than the one before it.
  TGoOnFrom NextFrom(const TState& AOutcome, const TState& ACurrent, const TState& /*ABest*/, int /*AUnchanged*/) {
    return AOutcome.left <= ACurrent.left ? TGoOnFrom::Outcome : TGoOnFrom::Current;
  }
  // After each attempt that searched, once the best is kept: ABetter when the best leaves fewer than before.
  void Tried(const TState& /*ABest*/, bool /*ABetter*/) {}
};

// Searches again from ABest as AUse gives it, drawing from kSearchSeed + ASeed, until ABest leaves nothing,
// AStop comes, AUse.GoOn says no, an attempt is cut short, or APatience attempts in a row (0: no bound)
// left no fewer. ABest ends as the best state kept. Answers how many attempts were made.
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
    if (!AUse.Searched(*outcome)) {
      ++unchanged;
      current = ABest;
      continue;
    }
    AStop.Reached(outcome->left);
    std::optional<TState> kept = AUse.Kept(*outcome);
    const bool better = (kept ? kept->left : outcome->left) < ABest.left;
    unchanged = better ? 0 : unchanged + 1;
    const TGoOnFrom from = AUse.NextFrom(*outcome, current, ABest, unchanged);
    const bool isBest = !kept && better;
    if (from == TGoOnFrom::Outcome) {
      if (isBest) current = *outcome;
      else current = std::move(*outcome);
    }
    if (kept) ABest = std::move(*kept);
    else if (better) ABest = std::move(*outcome);
    if (from == TGoOnFrom::Best) current = ABest;
    AUse.Tried(ABest, better);
  }
  return attempt;
}

}  // namespace AllocationRun
