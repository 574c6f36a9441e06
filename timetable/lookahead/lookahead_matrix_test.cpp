/*
 * Feeds small matrices to the greedy search and judges both its verdict and the placement it
 * leaves behind. A plain matrix lists row needs, column needs and capacities from index 0; Build
 * turns it into the working matrix, whose lines count from 1. Search keeps one copy as built and
 * lets SearchMatrix change the other, so that WitnessFault can hold the placement against the
 * original needs. Tests that adjust the matrix between building and searching call SearchMatrix
 * themselves. Feasible verdicts are held strictly, while wrongly infeasible ones on random
 * matrices are counted and printed.
 */
#include "timetable/lookahead/lookahead_matrix.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "timetable/lookahead/matrix_check_for_tests.h"

namespace {

using matrix_check::Build;
using matrix_check::TPlainMatrix;

struct TRun {
  TLookaheadMatrix built, after;
  bool infeasible = false;
};

// The search consumes the matrix it works on, so the needs and capacities must be copied before
// the call. An infeasible end has no complete placement to check, hence the witness test for
// feasible ends alone.
TRun Search(const TPlainMatrix& m, int mode = 1, int cycle = 40) {
  TRun run;
  run.built = Build(m, cycle);
  run.after = run.built;
  run.infeasible = SearchMatrix(run.after, mode);
  if (!run.infeasible) EXPECT_EQ(matrix_check::WitnessFault(run.built, run.after), "");
  return run;
}

TEST(MatrixSearch, SmallCasesGiveTheirVerdicts) {
  struct TCase {
    const char* name;
    TPlainMatrix m;
    bool infeasible;
  };
  // Each entry gives row needs, column needs, then capacities by row. In the third, row 1 needs 3
  // but its cells hold 1 + 1 = 2, so no placement exists; in the transportation table both sides
  // total 9.
  const TCase cases[] = {
      {"nothing to place", {{0, 0}, {0, 0}, {{1, 1}, {1, 1}}}, false},
      {"a permutation", {{1, 1, 1}, {1, 1, 1}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}}, false},
      {"a row needing more than its cells", {{3, 1}, {2, 2}, {{1, 1}, {2, 2}}}, true},
      {"a column with no cell", {{1, 1}, {2, 0}, {{1, 0}, {0, 0}}}, true},
      {"a transportation table", {{3, 2, 4}, {5, 4}, {{2, 2}, {1, 2}, {3, 2}}}, false},
      {"one cell carries the line", {{4}, {4}, {{4}}}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRun run = Search(c.m);
    EXPECT_EQ(run.infeasible, c.infeasible);
  }
}

// The rows ask for nothing while the columns still ask for 3 + 2 = 5. The search must end feasible
// before its first pass, so open column needs alone do not make a matrix infeasible.
TEST(MatrixSearch, ZeroTotalsNeedNoPass) {
  TPlainMatrix m{{0, 0}, {3, 2}, {{2, 2}, {2, 2}}};
  const TRun run = Search(m);
  EXPECT_FALSE(run.infeasible);
  EXPECT_EQ(run.after.passes, 0);
}

TEST(MatrixSearch, ACellAboveItsLinesSlackIsCommittedAtOnce) {
  // Row 2 has no slack: its one cell is committed first, then row 1 takes 2 in column 1.
  TPlainMatrix m{{3, 1}, {3, 1}, {{3, 1}, {1, 0}}};
  TRun run;
  run.built = Build(m, 40);
  run.after = run.built;
  EXPECT_FALSE(SearchMatrix(run.after, 1));
  // No other placement meets the needs: row 2 can use column 1 alone and column 2 can use row 1
  // alone, which leaves 3 - 1 = 2 for the first cell. The exact values therefore do not depend on
  // how the search breaks ties.
  EXPECT_EQ(run.after.currentAlloc[1][1], 2);
  EXPECT_EQ(run.after.currentAlloc[2][1], 1);
  EXPECT_EQ(run.after.currentAlloc[1][2], 1);
}

// Works on the global TheLookahead and leaves its matrix and flags changed, so a test that uses
// them must set up its own. The flag tables are assigned first because testing writes into
// existing slots; size 4 makes index 3 valid.
TEST(MatrixSearch, TheVerdictGoesToItsSlot) {
  TheLookahead.LookaheadMatrix = Build({{3, 1}, {2, 2}, {{1, 1}, {2, 2}}}, 40);
  TheLookahead.order.assign(4, Array1DBoolean(4, false));
  LookaheadTestUnit::testing(1, 2, 3);
  EXPECT_TRUE(TheLookahead.order[2][3]);
  TheLookahead.LookaheadMatrix = Build({{1}, {1}, {{1}}}, 40);
  LookaheadTestUnit::testing(1, 2, 3);
  EXPECT_TRUE(TheLookahead.order[2][3]) << "a feasible end leaves the flag";
  // A need of 2 against a capacity of 1 is infeasible. In mode 5 the verdict goes to oneOrder
  // under the test number, and the last argument picks no slot.
  TheLookahead.LookaheadMatrix = Build({{2}, {2}, {{1}}}, 40);
  TheLookahead.oneOrder.assign(6, false);
  LookaheadTestUnit::testing(5, 4, 0);
  EXPECT_TRUE(TheLookahead.oneOrder[4]);
  EXPECT_FALSE(TheLookahead.order[0][0]);
}

TEST(MatrixSearch, RowsTiedOnSlackGoToTheOneCrossingTheTighterColumns) {
  // Rows 2 and 3 both have slack 1; row 3 crosses column 2 (slack 1), row 2 only columns of slack 2,
  // so row 3 takes the first step.
  TLookaheadMatrix x = Build({{2, 1, 3}, {3, 1, 2}, {{2, 1, 2}, {2, 0, 1}, {2, 1, 1}}}, 40);
  const TLookaheadMatrix built = x;
  ASSERT_FALSE(SearchMatrix(x, 1));
  EXPECT_EQ(matrix_check::WitnessFault(built, x), "");
  // These values pin the tie-break, not just feasibility: 1 1 0 / 0 0 1 / 2 0 1 would meet the
  // same needs. Cells are capped by their lines' needs, so row 2 offers 1 + 1 for 1 and row 3
  // offers 2 + 1 + 1 for 3, both with slack 1.
  const std::vector<std::vector<int>> placed{{1, 0, 1}, {1, 0, 0}, {1, 1, 1}};
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(x.currentAlloc[std::size_t(r)][std::size_t(c)], placed[std::size_t(r - 1)][std::size_t(c - 1)])
          << r << "," << c;
}

TEST(MatrixSearch, ARowLoweredBelowItsCellsAfterTheBuildPlacesNoMoreThanItsPeriods) {
  // A builder may lower a line's periods after setting its cells (a block shared with the matched pair):
  // the search places within the lowered periods, though the row's cells stand above them.
  struct TCase {
    TPlainMatrix m;
    int row, lowerBy;
  };
  const TCase cases[] = {
      {{{3, 1, 2}, {2, 3, 3}, {{0, 3, 1}, {2, 1, 1}, {3, 3, 2}}}, 2, 1},
      {{{1, 3, 3}, {2, 3, 2}, {{1, 2, 2}, {1, 3, 3}, {3, 1, 0}}}, 3, 2},
      {{{3, 1, 0}, {2, 2, 1}, {{3, 1, 1}, {2, 1, 2}, {2, 1, 0}}}, 2, 1},
      {{{1, 2, 3}, {2, 2, 2}, {{1, 1, 1}, {2, 2, 2}, {2, 1, 3}}}, 2, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.row);
    TLookaheadMatrix x = Build(c.m, 40);
    // The row's need and the open row total must fall together, or the search would look for
    // periods that no row has. Cells and column needs stay as built: in the second case row 3
    // drops from 3 to 1 while its first cell still holds 2.
    x.rowPeriods[std::size_t(c.row)] -= c.lowerBy;
    x.aRow -= c.lowerBy;
    const TLookaheadMatrix built = x;
    ASSERT_FALSE(SearchMatrix(x, 1));
    EXPECT_EQ(matrix_check::WitnessFault(built, x), "");
  }
}

// Placing 2 at row 1, column 2 fills both lines, so row 2 must put its 2 in column 1. theMinMatch2
// is indexed column first, whereas origMaximum is indexed row first, so [2][1] and [1][2] in the
// checks name the same cell.
TEST(MatrixSearch, LastChanceModePrePlacesItsCellAndRecordsThePlacement) {
  TLookaheadMatrix x = Build({{2, 2}, {2, 2}, {{2, 2}, {2, 2}}}, 40);
  x.ZA = 2;
  x.XA = 1;
  x.YA = 2;
  EXPECT_FALSE(SearchMatrix(x, 6));
  EXPECT_EQ(x.theMinMatch2[2][1], 2);
  EXPECT_EQ(x.theMinMatch2[1][2], 2);
  EXPECT_EQ(x.theMinMatch2[1][1], 0);
  EXPECT_EQ(x.origMaximum[1][2], 0) << "the snapshot is taken after the pre-placement";
}

// With planted set, every need is a sum over one placement within the capacities, so the matrix is
// feasible by construction. Otherwise the needs are drawn freely and may be impossible, but each
// row period is dealt to some column, which keeps both totals equal.
TPlainMatrix Random(std::mt19937& rng, int R, int C, int capMax, bool planted) {
  TPlainMatrix m;
  m.caps.assign(std::size_t(R), std::vector<int>(std::size_t(C)));
  m.rows.assign(std::size_t(R), 0);
  m.cols.assign(std::size_t(C), 0);
  std::uniform_int_distribution<int> cap(0, capMax);
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) m.caps[std::size_t(r)][std::size_t(c)] = cap(rng);
  if (planted) {  // requirements from a placement within the capacities
    for (int r = 0; r < R; ++r)
      for (int c = 0; c < C; ++c) {
        const int v = std::uniform_int_distribution<int>(0, m.caps[std::size_t(r)][std::size_t(c)])(rng);
        m.rows[std::size_t(r)] += v;
        m.cols[std::size_t(c)] += v;
      }
  } else {
    std::uniform_int_distribution<int> need(0, capMax + 1);
    for (int& v : m.rows) v = need(rng);
    int total = 0;
    for (int v : m.rows) total += v;
    for (int k = 0; k < total; ++k) ++m.cols[std::size_t(std::uniform_int_distribution<int>(0, C - 1)(rng))];
  }
  return m;
}

// Even rounds are planted and odd ones free, so both verdicts come up. Matrices stay within 4 by 4
// with capacities up to 3 to keep the exhaustive check affordable. The fixed seed lets a failure
// be repeated with the same standard library.
TEST(MatrixSearch, RandomSmallMatricesAgainstTheExhaustiveSearch) {
  std::mt19937 rng(20261217);
  int runs = 0, contradicted = 0, wrongFeasible = 0;
  for (int k = 0; k < 3000; ++k) {
    const int R = 1 + int(rng() % 4), C = 1 + int(rng() % 4);
    const TPlainMatrix m = Random(rng, R, C, 3, k % 2 == 0);
    const TRun run = Search(m);
    const bool feasible = matrix_check::BruteForceFeasible(m);
    ++runs;
    if (run.infeasible && feasible) ++contradicted;
    if (!run.infeasible && !feasible) ++wrongFeasible;
  }
  // A feasible verdict is proved by its witness; an infeasible one is the search's heuristic verdict.
  EXPECT_EQ(wrongFeasible, 0);
  std::cout << "[ report ] " << contradicted << " of " << runs << " small matrices called infeasible that have a placement\n";
  RecordProperty("falseInfeasible", contradicted);
}

TEST(MatrixSearch, PlantedLargerMatricesLeaveValidWitnesses) {
  std::mt19937 rng(85);
  int infeasible = 0, runs = 0;
  for (int k = 0; k < 200; ++k) {
    const int R = 5 + int(rng() % 20), C = 5 + int(rng() % 30);
    const TRun run = Search(Random(rng, R, C, 2, true), 1, 40);
    ++runs;
    infeasible += run.infeasible;
    // Allows one pass for each period the rows need and one more; a search that kept going round
    // without placing anything would break this bound. Every matrix here has a placement, so the
    // infeasible count printed below consists of heuristic misses.
    EXPECT_LE(run.after.passes, run.built.aRow + 1);
  }
  std::cout << "[ report ] " << infeasible << " of " << runs << " planted matrices called infeasible\n";
}

}  // namespace

TEST(MatrixSize, EveryTableHoldsWhatEachCallAsks) {
  // Sizes growing one way then the other: a call within the largest rows and columns asked so far can
  // still need rows added by an earlier call lengthened.
  struct TStep {
    int rows, cols;
  };
  // After 8 x 2 and 2 x 8 the largest counts asked for are 8 and 8, yet a row made by the first
  // call may still have 4 elements where 8 x 8 needs 10. Comparing with the largest counts alone
  // would miss that.
  const std::vector<std::vector<TStep>> sequences = {
      {{8, 2}, {2, 8}, {8, 8}},
      {{2, 8}, {8, 2}, {8, 8}},
      {{3, 3}, {6, 1}, {1, 6}, {5, 5}, {2, 2}},
      {{4, 4}, {4, 4}, {0, 0}, {4, 4}},
  };
  for (std::size_t s = 0; s < sequences.size(); ++s) {
    SCOPED_TRACE(s);
    TLookaheadMatrix x;
    for (const TStep& step : sequences[s]) {
      SCOPED_TRACE(testing::Message() << step.rows << " x " << step.cols);
      x.Size(step.rows, step.cols);
      const std::size_t R = std::size_t(step.rows + 2), C = std::size_t(step.cols + 2);
      for (const Array1DInteger* line : {&x.rowPeriods, &x.rowAvailable}) EXPECT_GE(line->size(), R);
      for (const Array1DInteger* line : {&x.colPeriods, &x.colAvailable}) EXPECT_GE(line->size(), C);
      for (const Array2DInteger* table : {&x.maximum, &x.origMaximum, &x.currentAlloc}) {
        // Stops the test here if rows are missing, since the loop below indexes every one of them.
        ASSERT_GE(table->size(), R);
        for (std::size_t r = 0; r < R; ++r) EXPECT_GE((*table)[r].size(), C) << "row " << r;
      }
      ASSERT_GE(x.theMinMatch2.size(), C);
      for (std::size_t c = 0; c < C; ++c) EXPECT_GE(x.theMinMatch2[c].size(), R) << "column " << c;
    }
  }
}
