#include <gtest/gtest.h>

#include <algorithm>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/misc_td.h"

namespace {

// One period a day: ten days in two halves of five (or nine days). 7A's block 1 has five periods and
// block 2 the rest of the roll class's cycle, so the roll class fills every period.
class LongCycle : public TFeasibilityTest {
public:
  void Make(int days) {
    MakeCycle(days, 1);
    a = Block("7A", 1, 5, "T1", "R1");
    b = Block("7A", 2, days - 5, "T2", "R2");
  }
  void Position(std::initializer_list<int> placed, std::initializer_list<int> closed = {}) {
    Prepare();
    for (int p : placed) Place(a, p);
    Close(a, closed);
  }
  std::unique_ptr<TFeasibilityPass> Frame(int mode) {
    auto f = RollClassFrame("7A", mode);
    ResetResults();
    TheCells.LastCount = 0;
    return f;
  }
  // Block 1's half-cycle counts: what is placed, open and can still be taken in each half, and the most
  // and fewest periods of each half for a five-period group (three a half, one more without spread
  // optimisation, each half taking what the other cannot).
  // The other block's counts are cleared, so that only block 1 is tested.
  void Counts(TFeasibilityPass& f, bool optimise) const {
    for (std::size_t b = 2; b < f.BlckNoCountLongCycle.size(); ++b)
      std::fill(f.BlckNoCountLongCycle.at(b).begin(), f.BlckNoCountLongCycle.at(b).end(), 0);
    const auto L = f.BlckNoCountLongCycle.at(1);
    std::fill(L.begin(), L.end(), 0);
    const int half = NoDaysTD() / 2;
    for (int p = 1; p <= NoPeriodsTD(); ++p) {
      const int second = p > half ? 1 : 0;
      if (TFeasibilityPass::Placed(G(a), p)) ++L.at(std::size_t(1 + second));
      if (f.Mtrx.at(1).at(std::size_t(p)) == 1) {
        ++L.at(std::size_t(13 + second));
        ++L.at(std::size_t(17 + second));
      }
    }
    const int share = 3 + (optimise ? 0 : 1);
    L.at(5) = std::min(share, 5 - L.at(2));
    L.at(6) = std::min(share, 5 - L.at(1));
    L.at(9) = 5 - L.at(6);
    L.at(10) = 5 - L.at(5);
  }
  static std::vector<int> OpenPeriods(const TFeasibilityPass& f) {
    std::vector<int> open;
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      if (f.Mtrx.at(1).at(std::size_t(p)) == 1) open.push_back(p);
    return open;
  }
  TClassGroupTD* a = nullptr;
  TClassGroupTD* b = nullptr;
};

TEST_F(LongCycle, AHalfAtItsMostLosesItsOtherDays) {
  struct TCase {
    const char* what;
    std::initializer_list<int> placed;
    bool optimise;
    bool closes;
    std::vector<int> openAfter;
  };
  const TCase cases[] = {
      {"spread optimised: three in the first half are its most", {1, 2, 3}, true, true, {6, 7, 8, 9, 10}},
      {"not optimised: a fourth may still go in the first half", {1, 2, 3}, false, false, {4, 5, 6, 7, 8, 9, 10}},
      {"not optimised: four in the first half are its most", {1, 2, 3, 4}, false, true, {6, 7, 8, 9, 10}},
      {"spread optimised: three in the second half are its most", {6, 7, 8}, true, true, {1, 2, 3, 4, 5}},
  };
  Make(10);
  for (const TCase& c : cases) {
    MiscTD->SetOptimiseSpread(c.optimise);
    Position(c.placed);
    auto f = Frame(1);
    ASSERT_TRUE(f->EvenHalf) << c.what;
    Counts(*f, c.optimise);
    EXPECT_EQ(f->TestingLongCycleData(f->TheNo, 2), c.closes) << c.what;
    EXPECT_EQ(OpenPeriods(*f), c.openAfter) << c.what;
    for (int mode : {0, 1, 4}) EXPECT_FALSE(f->TestingLongCycleData(f->TheNo, mode)) << c.what << " mode " << mode;
  }
}

// With the pass's own counts, block 2 has only days 4 and 5 left in the first half, which must take two
// of its five periods: its first such day is forced, and block 1 loses that period.
TEST_F(LongCycle, TheOtherBlockIsForcedIntoTheHalfItMustFill) {
  Make(10);
  MiscTD->SetOptimiseSpread(true);
  Position({1, 2, 3});
  auto f = Frame(1);
  ASSERT_TRUE(f->EvenHalf);
  EXPECT_TRUE(f->TestingLongCycleData(f->TheNo, 0));
  EXPECT_GT(f->Mtrx.at(2).at(4), 1);
  EXPECT_EQ(OpenPeriods(*f), (std::vector<int>{5, 6, 7, 8, 9, 10}));
}

TEST_F(LongCycle, ANineDayCycleHasNoHalves) {
  Make(9);
  MiscTD->SetOptimiseSpread(false);
  Position({1, 2, 3, 4});
  auto f = Frame(1);
  EXPECT_FALSE(f->EvenHalf);
  Counts(*f, false);
  for (int mode : {0, 1, 2, 4}) EXPECT_FALSE(f->TestingLongCycleData(f->TheNo, mode)) << mode;
  EXPECT_EQ(OpenPeriods(*f), (std::vector<int>{5, 6, 7, 8, 9}));
}

// The second half may take only two more, so the first must take three; two are placed there and one
// place is left: it is forced.
TEST_F(LongCycle, AHalfThatNeedsEveryPlaceItHasIsForcedThere) {
  Make(10);
  Position({1, 2}, {3, 4});
  auto f = Frame(0);
  Counts(*f, true);
  f->BlckNoCountLongCycle.at(1).at(6) = 2;
  f->BlckNoCountLongCycle.at(1).at(9) = 3;
  EXPECT_TRUE(f->TestingLongCycleData(f->TheNo, 0));
  EXPECT_EQ(f->Mtrx.at(1).at(5), 6);
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(lastSpread, 36, G(a), 5));
}

// As above, with no place left in the first half.
TEST_F(LongCycle, AHalfThatCannotReachItsFewestFailsTheEndTest) {
  Make(10);
  Position({1, 2}, {3, 4, 5});
  auto f = Frame(1);
  Counts(*f, true);
  f->BlckNoCountLongCycle.at(1).at(6) = 2;
  f->BlckNoCountLongCycle.at(1).at(9) = 3;
  EXPECT_TRUE(f->TestingLongCycleData(f->TheNo, 4));
  EXPECT_EQ(TheCells.NoInfeasibilities, 0) << "the analysis loop's test writes no note";
  EXPECT_TRUE(f->TestingLongCycleData(f->TheNo, 1));
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, 38, G(a), 0));
  EXPECT_FALSE(f->TestingLongCycleData(f->TheNo, 3)) << "no such variant";
}

// Under the 9.1 rules a group with nothing placed needs at least its smallest half size (half its
// periods, less one without spread optimisation) in the half that may take fewer.
TEST_F(LongCycle, UnderTheNewRulesTheSmallerHalfMustHoldTheSmallestHalfSize) {
  struct TCase {
    const char* what;
    bool optimise;
    int most1, most2;
    int note;  // the note's number, 0 for none
  };
  const TCase cases[] = {
      {"optimised: a second half of at most one is below two", true, 4, 1, 40},
      {"optimised: a second half of at most two is enough", true, 3, 2, 0},
      {"not optimised: a first half of at most one is enough", false, 1, 4, 0},
      {"not optimised: a first half of none is below one", false, 0, 5, 38},
  };
  Make(10);
  NinePointOneTD = true;
  for (const TCase& c : cases) {
    MiscTD->SetOptimiseSpread(c.optimise);
    Position({});
    auto f = Frame(1);
    Counts(*f, c.optimise);
    auto L = f->BlckNoCountLongCycle.at(1);
    L.at(5) = c.most1;
    L.at(6) = c.most2;
    L.at(9) = 5 - c.most2;
    L.at(10) = 5 - c.most1;
    EXPECT_EQ(f->TestingLongCycleData(f->TheNo, 1), c.note != 0) << c.what;
    ASSERT_EQ(TheCells.NoInfeasibilities, c.note != 0 ? 1 : 0) << c.what;
    if (c.note != 0) EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, c.note, G(a), 0)) << c.what;
  }
}

// The same rule in the analysis loop: the smaller second half must take at least one and has one open
// place left.
TEST_F(LongCycle, UnderTheNewRulesTheSmallerHalfTakesItsOnlyPlace) {
  Make(10);
  NinePointOneTD = true;
  Position({}, {7, 8, 9, 10});
  auto f = Frame(0);
  Counts(*f, true);
  auto L = f->BlckNoCountLongCycle.at(1);
  L.at(5) = 4;
  L.at(6) = 2;
  L.at(9) = 3;
  L.at(10) = 1;
  EXPECT_TRUE(f->TestingLongCycleData(f->TheNo, 0));
  EXPECT_EQ(f->Mtrx.at(1).at(6), 8);
  ASSERT_EQ(TheCells.LastCount, 1);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(RClassDayA, f->TheNo, G(a), 6));
}

// Whole passes in mode 0 with the pass's own half-cycle counts. 7A must fill every period.
class LongCyclePass : public LongCycle {
public:
  std::unique_ptr<TFeasibilityPass> RunPass(int days, bool optimise, std::initializer_list<int> placed,
                                            std::initializer_list<int> closed) {
    Make(days);
    MiscTD->SetOptimiseSpread(optimise);
    Position(placed, closed);
    TheCells.LastCount = 0;
    auto pass = std::make_unique<TFeasibilityPass>(0, NoPeriodsHalfWay());
    answer = pass->Run();
    return pass;
  }
  std::vector<AllocRecord> Forced() const {
    std::vector<AllocRecord> forced;
    for (int i = 1; i <= TheCells.LastCount; ++i) forced.push_back(TheCells.LastAllocate.at(std::size_t(i)));
    return forced;
  }
  DegreesOfFeasibility answer = MoreThanNoDegrees;
};

// Block 1 has one place left in the first half and may take at most three in the second (spread
// optimised): its five periods cannot be met, which only the half-cycle limits show.
TEST_F(LongCyclePass, AFirstHalfBelowItsFewestMakesTheRollClassNotFeasible) {
  auto pass = RunPass(10, true, {}, {2, 3, 4, 5});
  ASSERT_TRUE(pass->EvenHalf);
  EXPECT_EQ(answer, NotFeasible);
  EXPECT_EQ(FeasibilityValue, 2);
  ASSERT_EQ(TheCells.NoInfeasibilities, 1);
  EXPECT_EQ(TheCells.nonAllocate.at(1), Rec(lastSpread, 38, G(a), 0));
  EXPECT_EQ(TheCells.LastCount, 0);
}

// In nine days there are no halves: the same closures leave block 1 exactly its five places, and both
// blocks are forced into them.
TEST_F(LongCyclePass, WithoutHalvesTheSameClosuresOnlyForceMoves) {
  auto pass = RunPass(9, true, {}, {2, 3, 4, 5});
  EXPECT_FALSE(pass->EvenHalf);
  EXPECT_EQ(answer, NoDegrees);
  EXPECT_EQ(TheCells.NoInfeasibilities, 0);
  EXPECT_EQ(pass->RuleRestartCount("TestingLongCycleData(2)") + pass->RuleRestartCount("TestingLongCycleData(0)"), 0);
  const int A = G(a), B = G(b);
  EXPECT_EQ(Forced(), (std::vector<AllocRecord>{Rec(rClassA, 1, A, 1), Rec(rClassA, 1, B, 2), Rec(rClassA, 1, B, 3),
                                                Rec(rClassA, 1, B, 4), Rec(rClassA, 1, B, 5), Rec(rClassA, 1, A, 6),
                                                Rec(rClassA, 1, A, 7), Rec(rClassA, 1, A, 8), Rec(rClassA, 1, A, 9)}));
}

// Three placed in the first half are its most with spread optimised: the long-cycle rule closes block
// 1's other first-half days, and block 2 is then forced into them.
TEST_F(LongCyclePass, AFullFirstHalfClosesItsOtherDaysAndForcesTheOtherBlock) {
  auto pass = RunPass(10, true, {1, 2, 3}, {});
  ASSERT_TRUE(pass->EvenHalf);
  EXPECT_EQ(answer, NoDegrees);
  EXPECT_EQ(TheCells.NoInfeasibilities, 0);
  EXPECT_EQ(pass->RuleRestartCount("TestingLongCycleData(2)"), 1);
  EXPECT_EQ(OpenPeriods(*pass), (std::vector<int>{6, 7, 8, 9, 10}));
  EXPECT_EQ(Forced(), (std::vector<AllocRecord>{Rec(rClassA, 1, G(b), 4), Rec(rClassA, 1, G(b), 5)}));
}

}  // namespace
