/*
 * Checks the array routines through their typed wrappers, mostly the integer ones. The cases pin
 * down the spare elements, which values survive a change of size, and the answers for empty and
 * negative input. Zeroing is compared with sizing an empty array, so the two have to agree on
 * shape as well as content.
 */
#include "core/array_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(Arrays, SizedWithASpareElementAtEachEnd) {
  Array1DInteger numbers = Array1DIntegerSetLength({}, 5);
  ASSERT_EQ(numbers.size(), 7u);
  EXPECT_EQ(numbers[6], 0);
  for (int i = 0; i < 7; ++i) numbers[i] = i + 10;
  // The same dimension again must leave the values alone, so index 6 still holds 6 + 10.
  numbers = Array1DIntegerSetLength(numbers, 5);
  EXPECT_EQ(numbers[6], 16);
  numbers = Array1DIntegerSetLength(numbers, 3);
  // Dim 3 keeps indices 0 to 4, and the former ordinary element 14 is now the spare one.
  EXPECT_EQ(numbers, (Array1DInteger{10, 11, 12, 13, 14}));
  EXPECT_EQ(Array1DStringSetLength({}, 1), (Array1DString{"", "", ""}));
  // Even dimension 0 has its two spare elements.
  EXPECT_EQ(Array1DBooleanSetLength({}, 0), (Array1DBoolean{false, false}));
  EXPECT_TRUE(Array1DSetOfByteSetLength({}, 2)[3].none());
}

TEST(Arrays, TwoDimensionsBringEveryRowToLength) {
  Array2DInteger grid = Array2DIntegerSetLength({}, 4, 6);
  ASSERT_EQ(grid.size(), 6u);
  for (const Array1DInteger& row : grid) EXPECT_EQ(row.size(), 8u);
  grid[2][3] = 7;
  grid[4].resize(2);  // only row 1 is looked at: this array counts as sized
  grid = Array2DIntegerSetLength(grid, 4, 6);
  EXPECT_EQ(grid[4].size(), 2u);
  // Row 1 has 8 columns and 11 are wanted, so the shortcut does not apply and the cut-down row 4
  // is brought to length with the others.
  grid = Array2DIntegerSetLength(grid, 5, 9);
  EXPECT_EQ(grid.size(), 7u);
  for (const Array1DInteger& row : grid) EXPECT_EQ(row.size(), 11u);
  EXPECT_EQ(grid[2][3], 7);
  grid = Array2DIntegerInitialise(grid);
  EXPECT_EQ(grid[2][3], 0);
  Array2DBoolean flags = Array2DBooleanInitialise(Array2DBooleanSetLength({}, 1, 1), true);
  EXPECT_TRUE(flags[2][2]);
  EXPECT_TRUE(Array2DStringInitialise({}).empty());
}

// Zeroed where it lies, an array is what SetLength of an empty one makes, whatever it held and however
// long its rows were.
TEST(Arrays, ZeroedTwoDimensionsAreAsFreshOnes) {
  Array2DInteger filled = Array2DIntegerSetLength({}, 4, 6);
  // Filled with 9 so that a cell missed by the zeroing shows up.
  for (Array1DInteger& row : filled) std::fill(row.begin(), row.end(), 9);
  Array2DInteger uneven = filled;
  uneven[3].resize(2);  // a row of another length than row 1
  // The last case asks for -2 by -2, which leaves no rows at all.
  const struct {
    const char* name;
    Array2DInteger before;
    int rows, columns;
  } cases[] = {{"empty", {}, 4, 6},     {"same size", filled, 4, 6}, {"smaller", filled, 2, 3},
               {"larger", filled, 7, 9}, {"uneven rows", uneven, 4, 6}, {"to none", filled, -2, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Array2DInteger numbers = c.before;
    Array2DIntegerZero(numbers, c.rows, c.columns);
    EXPECT_EQ(numbers, Array2DIntegerSetLength({}, c.rows, c.columns));
    // The byte array copies the shape of the integer one, uneven rows included, so both types face
    // the same cases.
    Array2DByte bytes(c.before.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i].assign(c.before[i].size(), 9);
    Array2DByteZero(bytes, c.rows, c.columns);
    EXPECT_EQ(bytes, Array2DByteSetLength({}, c.rows, c.columns));
  }
}

TEST(Arrays, HighestAndLowestMissingValues) {
  EXPECT_EQ(Array1DIntegerLowestValueMissing({0, 1, 2, 4}), 3);
  EXPECT_EQ(Array1DIntegerLowestValueMissing({1, 2, 3}), 4);
  // The highest value is 0 here, so the search loop never runs and the answer is 0 + 1.
  EXPECT_EQ(Array1DIntegerLowestValueMissing({-5, 0}), 1);
  EXPECT_EQ(Array1DIntegerLowestValueMissing({}), 1);
  EXPECT_EQ(Array1DIntegerHighestValue({-3, -1}), 0);
  EXPECT_EQ(Array1DIntegerHighestValue({4, 9, 2}), 9);
}

}  // namespace
