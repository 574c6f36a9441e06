/*
 * Checks the block set at the points where its storage of 64-bit words could show through: word
 * edges, sets grown to different sizes, and reuse after clearing. Sets are built by including
 * blocks one by one.
 */
#include "core/block_set.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

TBlockSet Of(std::initializer_list<int> blocks) {
  TBlockSet s;
  for (int b : blocks) s.Include(b);
  return s;
}

TEST(BlockSet, HoldsBlocksOnEitherSideOfAWordEdge) {
  // 63 is the last bit of word 0 and 64 the first of word 1; the repeated 63 must not be counted
  // twice.
  TBlockSet s = Of({0, 63, 64, 200, 63});
  EXPECT_EQ(s.Count(), 4);
  for (int b : {0, 63, 64, 200}) EXPECT_TRUE(s.Contains(b)) << b;
  for (int b : {-1, 1, 62, 65, 199, 201, 1000}) EXPECT_FALSE(s.Contains(b)) << b;
  s.Include(-5);
  s.Exclude(64);
  s.Exclude(65);
  // Block 5000 lies in word 78, past the end, so nothing is removed and the count stays.
  s.Exclude(5000);
  EXPECT_EQ(s.Count(), 3);
  EXPECT_FALSE(s.Contains(64));
  EXPECT_TRUE(s.Contains(63));
}

TEST(BlockSet, EqualityIgnoresHowFarEachSetGrew) {
  struct TCase {
    TBlockSet a, b;
    bool equal;
  };
  // Block 300 needs five words, which remain after it is excluded.
  TBlockSet grown = Of({3, 300});
  grown.Exclude(300);
  TBlockSet cleared = Of({1, 2, 500});
  cleared.Clear();
  const TCase cases[] = {
      {Of({3}), grown, true},
      {Of({1, 70}), Of({70, 1}), true},
      {Of({}), cleared, true},
      {Of({1, 70}), Of({1, 71}), false},
      {Of({1}), Of({1, 130}), false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(BlockSet, ClearedSetEmptiesAndTakesNewBlocks) {
  TBlockSet s = Of({5, 90});
  s.Clear();
  EXPECT_TRUE(s.Empty());
  EXPECT_FALSE(s.Contains(5));
  EXPECT_FALSE(s.Contains(90));
  s.Include(90);
  s.Include(7);
  EXPECT_EQ(s.Count(), 2);
  EXPECT_TRUE(s == Of({7, 90}));
  std::vector<int> visited;
  Of({200, 64, 0, 63, 130}).ForEach([&visited](int b) { visited.push_back(b); });
  EXPECT_EQ(visited, (std::vector<int>{0, 63, 64, 130, 200}));
}

}  // namespace
