// The search again's loop on a fake engine whose attempts leave the counts a script gives: it keeps the
// best state, never a worse one or an equal one found later, goes on from the latest state that left no
// more, gives way after its patience, and ends on the stop, on a cut-short attempt and on a complete state.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "timetable/allocation/search_again.h"

namespace {

using AllocationRun::TGoOnFrom;

struct TFakeState {
  int left = 0;
  int id = 0;  // which attempt made it (0: the start)
};

// Each attempt leaves the next count of the script; past its end, or at a count of -1, it is cut short.
struct TScripted : AllocationRun::TSearchAgainUse<TFakeState> {
  std::vector<int> script;
  std::vector<bool> searched;  // whether each attempt searched (past its end, it did)
  std::vector<int> kept;       // the best each attempt kept itself (-1, or past its end: none)
  std::vector<int> from;       // the state each attempt went on from
  std::vector<bool> better;    // whether each attempt's state became the best
  std::vector<unsigned> draws;  // each attempt's first draw

  std::optional<TFakeState> Attempt(const TFakeState& AFrom, std::mt19937& ARandom, int AAttempt, int) {
    if (std::size_t(AAttempt) >= script.size() || script[std::size_t(AAttempt)] < 0) return std::nullopt;
    from.push_back(AFrom.id);
    draws.push_back(ARandom());
    return TFakeState{script[std::size_t(AAttempt)], AAttempt + 1};
  }
  bool Searched(const TFakeState& AOutcome) const {
    const std::size_t i = std::size_t(AOutcome.id - 1);
    return i >= searched.size() || searched[i];
  }
  // A best kept by the attempt is known by its id: 100 more than the attempt's.
  std::optional<TFakeState> Kept(const TFakeState& AOutcome) const {
    const std::size_t i = std::size_t(AOutcome.id - 1);
    if (i >= kept.size() || kept[i] < 0) return std::nullopt;
    return TFakeState{kept[i], AOutcome.id + 100};
  }
  void Tried(const TFakeState&, bool ABetter) { better.push_back(ABetter); }
};

TEST(SearchAgain, KeepsTheBestAndGivesWayAfterItsPatience) {
  struct TCase {
    const char* name;
    std::vector<int> script;
    int patience;
    int attempts;
    int bestLeft, bestId;
    std::vector<int> from;
  };
  const TCase cases[] = {
      {"no attempt leaves fewer: the start is kept, and the patience ends it", {12, 10, 11, 9}, 3, 3, 10, 0, {0, 0, 2}},
      {"a better state starts the patience again", {11, 8, 9, 7, 9, 9}, 2, 6, 7, 4, {0, 0, 2, 2, 4, 4}},
      {"an equal state found later is not kept, but gone on from", {8, 8, 12}, 0, 3, 8, 1, {0, 1, 2}},
      {"a complete state ends it", {9, 0, 5}, 0, 2, 0, 2, {0, 1}},
      {"a cut-short attempt ends it, what it did not kept", {9, 7, -1, 1}, 0, 2, 7, 2, {0, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TScripted use;
    use.script = c.script;
    TFakeState best{10, 0};
    EXPECT_EQ(AllocationRun::SearchAgain(best, TRunStop(600), 0, c.patience, use), c.attempts);
    EXPECT_EQ(best.left, c.bestLeft);
    EXPECT_EQ(best.id, c.bestId);
    EXPECT_EQ(use.from, c.from);
    // Never a worse state: each best is below every count before it.
    int least = 10;
    for (std::size_t i = 0; i < use.better.size(); ++i) {
      EXPECT_EQ(use.better[i], c.script[i] < least) << "attempt " << i;
      least = std::min(least, c.script[i]);
    }
  }
}

// An attempt back at the best without a search counts as one that left no fewer, goes to no stop and is
// not tried, and the next goes on from the best. A best the use keeps itself is the best, better where it
// leaves fewer than the one before it, whatever the attempt's state left; the attempt's state is gone on
// from as any.
TEST(SearchAgain, TakesAnAttemptThatDidNotSearchOrKeptItsOwnBest) {
  struct TCase {
    const char* name;
    std::vector<int> script;
    std::vector<bool> searched;
    std::vector<int> kept;
    int patience;
    int attempts, reports;
    std::vector<bool> better;
    int bestLeft, bestId;
    std::vector<int> from;
  };
  const TCase cases[] = {
      {"back at the best: the next goes on from it", {10, 99, 5}, {true, false}, {}, 0, 3, 2, {false, true}, 5, 3,
       {0, 1, 0}},
      {"back at the best: it uses up the patience", {11, 99, 5}, {true, false}, {}, 2, 2, 1, {false}, 10, 0, {0, 0}},
      {"a best kept on the way: the best, though the state leaves more", {12, 9, 8}, {}, {7, -1, 6}, 0, 3, 3,
       {true, false, true}, 6, 103, {0, 0, 2}},
      {"a best kept whatever the best was: the best, not a better one", {12, 12}, {}, {12}, 2, 2, 2, {false, false},
       12, 101, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TScripted use;
    use.script = c.script;
    use.searched = c.searched;
    use.kept = c.kept;
    TFakeState best{10, 0};
    const TRunStop counting = TRunStop(600).Counting();
    EXPECT_EQ(AllocationRun::SearchAgain(best, counting, 0, c.patience, use), c.attempts);
    EXPECT_EQ(counting.Reports(), c.reports);
    EXPECT_EQ(use.better, c.better);
    EXPECT_EQ(best.left, c.bestLeft);
    EXPECT_EQ(best.id, c.bestId);
    EXPECT_EQ(use.from, c.from);
  }
}

// Every attempt's count goes to the stop, a stalling stop ends the loop, and Cancel or a state that leaves
// nothing means no attempt at all.
TEST(SearchAgain, EndsOnTheStopAndReportsEachCountToIt) {
  TScripted use;
  use.script = {9, 9, 9, 9, 9, 9};
  TFakeState best{10, 0};
  const TRunStop stalling = TRunStop(600).Stalling(3);
  EXPECT_EQ(AllocationRun::SearchAgain(best, stalling, 0, 0, use), 4);
  EXPECT_EQ(stalling.Reports(), 4);
  EXPECT_EQ(stalling.Least(), 9);
  EXPECT_EQ(best.left, 9);

  TRunStop cancelled(600);
  cancelled.Cancel();
  TScripted none;
  none.script = {1};
  TFakeState kept{10, 0};
  EXPECT_EQ(AllocationRun::SearchAgain(kept, cancelled, 0, 0, none), 0);
  TFakeState complete{0, 0};
  EXPECT_EQ(AllocationRun::SearchAgain(complete, TRunStop(600), 0, 0, none), 0);
  EXPECT_EQ(kept.left, 10);
}

// The draws come from one generator seeded kSearchSeed plus the offset, in the attempts' order; the use's
// own end and its choice of the state to go on from are asked after each attempt.
TEST(SearchAgain, DrawsFromTheSeedAndAsksTheUse) {
  struct TFromTheBest : TScripted {
    int goOnUntil = 3;
    bool GoOn(const TFakeState&) const { return int(from.size()) < goOnUntil; }
    TGoOnFrom NextFrom(const TFakeState&, const TFakeState&, const TFakeState&, int) const { return TGoOnFrom::Best; }
  } use;
  use.script = {8, 12, 11, 5};
  TFakeState best{10, 0};
  EXPECT_EQ(AllocationRun::SearchAgain(best, TRunStop(600), 7, 0, use), 3);
  EXPECT_EQ(use.from, (std::vector<int>{0, 1, 1}));
  std::mt19937 seeded(AllocationRun::kSearchSeed + 7);
  const unsigned first = seeded(), second = seeded(), third = seeded();
  EXPECT_EQ(use.draws, (std::vector<unsigned>{first, second, third}));
  EXPECT_EQ(best.id, 1);
}

}  // namespace
