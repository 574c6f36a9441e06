#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"

namespace {

class Resolution : public TFeasibilityTest {
public:
  std::unique_ptr<TFeasibilityPass> Frame(int mode, std::initializer_list<int> set) { return SetFrame("7A", mode, set); }
};

// One day of three periods and three single blocks: block 1 can use period 1 only, block 2 periods 1
// and 2. The spread check first closes the cells that no arrangement of the full roll class uses, so
// each column is left with one block, registered for it column by column. The pass records the three
// forced moves for the engine.
TEST_F(Resolution, EachColumnThatOnlyOneBlockOfAFullSetCanUseIsRegisteredForIt) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
  Prepare();
  CloseAllBut(a, {1});
  CloseAllBut(b, {1, 2});
  ResetResults();
  TheCells.LastCount = 0;
  EXPECT_EQ(Run(0), NoDegrees);
  const int rc = RC("7A")->GetOrderNo();
  ASSERT_EQ(TheCells.LastCount, 3);
  EXPECT_EQ(TheCells.LastAllocate.at(1), Rec(rClassA, rc, G(a), 1));
  EXPECT_EQ(TheCells.LastAllocate.at(2), Rec(rClassA, rc, G(b), 2));
  EXPECT_EQ(TheCells.LastAllocate.at(3), Rec(rClassA, rc, G(c), 3));

  Prepare();
  CloseAllBut(a, {1});
  CloseAllBut(b, {1, 2});
  auto f = Frame(1, {1, 2});
  ASSERT_TRUE(f->resolveVertically(f->TheNo)) << "two set blocks at period 1, block 2 alone at period 2";
  EXPECT_EQ(f->Mtrx.at(2).at(2), 2);
  EXPECT_EQ(f->Mtrx.at(1).at(1), 1);
  f = Frame(1, {});
  EXPECT_FALSE(f->resolveVertically(f->TheNo)) << "no set";
}

// Three days of three periods; block 1 has one double and nothing else, half of it placed at the last
// period of day 1. On day 3 period 8 is closed.
TEST_F(Resolution, ADoublesOnlyBlockClosesCellsThatCannotPairAndCompletesAPlacedHalf) {
  MakeCycle(3, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  a->fDoubles = 1;
  Prepare();
  DoublesWithinDays();
  Place(a, 3);
  Close(a, {8});
  SizeLastChanceTables();
  auto f = Frame(2, {});
  ASSERT_TRUE(f->resolveHorizontally(f->TheNo));
  EXPECT_EQ(f->Mtrx.at(1).at(2), 3) << "the half at the day's last period is completed to the left";
  EXPECT_EQ(f->Mtrx.at(1).at(7), 0) << "the first period of day 3 cannot pair with its closed neighbour";
  EXPECT_EQ(f->Mtrx.at(1).at(9), 0) << "nor the last";
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(7), 1) << "closed without an explanation";
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(2), 2);
}

// Two days of three periods; block 1 has three periods, one double among them. Day 1 has one open cell;
// day 2 three, so a double there can take two ways and is not settled.
TEST_F(Resolution, TheOnlyCellOfADayThatMustTakeASingleIsRegisteredForTheSpread) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  a->fDoubles = 1;
  Prepare();
  DoublesWithinDays();
  Close(a, {2, 3});
  auto f = Frame(1, {});
  ASSERT_TRUE(f->resolveHorizontally(f->TheNo));
  EXPECT_EQ(f->Mtrx.at(1).at(1), 7);
  EXPECT_EQ(f->MustAllocateDay.at(1).at(0), 1);
}

// Three days of three periods; block 1 has two doubles and a single. Placed: day 1 period 1 and day 2
// period 2, whose double the registered day 2 period 1 completes. One double is left, and day 1 (the
// half at period 2) and day 3 (periods 1 and 2) can each take it: neither is settled.
TEST_F(Resolution, ADoubleARegisteredCellCompletesIsNoLongerLeftToPlace) {
  MakeCycle(3, 3);
  TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
  a->fDoubles = 2;
  Prepare();
  DoublesWithinDays();
  Place(a, 1);
  Place(a, 5);
  Close(a, {3, 6, 9});
  auto f = Frame(1, {});
  f->registerMustAllocate(f->TheNo, 2, 1, 4, G(a), 2);
  f->CountItUp(f->TheNo, f->LotActNo);
  f->resolveHorizontally(f->TheNo);
  EXPECT_EQ(f->Mtrx.at(1).at(2), 1) << "the half on day 1 is not forced";
  for (int p : {7, 8}) EXPECT_EQ(f->Mtrx.at(1).at(std::size_t(p)), 1) << p;
}

// One day of two periods: block 1 needs its one double and block 2 a single, and they are the only
// blocks open there.
TEST_F(Resolution, TheDoubleGoesToTheBlockThatNeedsOneOnlyWhileDoublesAreLeftToPlace) {
  struct TCase {
    const char* what;
    bool ninePointOne;
    int secondGenerationLeft;
    bool registered;
  };
  const TCase cases[] = {
      {"first generation, a double left", false, 0, true},
      {"second generation, a double left", true, 1, true},
      {"second generation, none left", true, 0, false},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    MakeCycle(2, 2);
    TClassGroupTD* t = Block("7A", 1, 2, "T1", "R1");
    TClassGroupTD* s = Block("7A", 2, 1, "T2", "R2");
    t->fDoubles = 1;
    Prepare();
    DoublesWithinDays();
    CloseAllBut(t, {1, 2});
    CloseAllBut(s, {1, 2});
    NinePointOneTD = k.ninePointOne;
    TheCells.SumDoublesLeft = k.secondGenerationLeft;
    auto f = Frame(1, {1, 2});
    EXPECT_EQ(f->doubleAllocateNotSingle(f->TheNo, 0, 0), k.registered);
    EXPECT_EQ(f->Mtrx.at(1).at(1), k.registered ? 4 : 1);
    EXPECT_EQ(f->Mtrx.at(1).at(2), k.registered ? 4 : 1);
    NinePointOneTD = false;
    TheCells.SumDoublesLeft = 0;
  }
}

// Two days of two periods: block 1 has one open cell on day 1, block 2 both cells of it.
TEST_F(Resolution, ADayWhoseOnlyAllowanceIsOneSingleTakesItsOpenCell) {
  MakeCycle(2, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  Prepare();
  CloseAllBut(a, {1});
  CloseAllBut(b, {1, 2});
  auto f = Frame(1, {1, 2});
  ASSERT_TRUE(f->takeMoments(f->TheNo));
  EXPECT_EQ(f->Mtrx.at(1).at(1), 8);
}

TEST_F(Resolution, ABlockWhosePeriodsAreAccountedForLosesItsOpenCells) {
  MakeCycle(3, 2);
  Block("7A", 1, 2, "T1", "R1");
  Prepare();
  SizeLastChanceTables();
  auto f = Frame(2, {});
  EXPECT_FALSE(f->deleteRemainingEligiblePeriods(f->TheNo)) << "nothing registered";
  // Its least periods on days 1 and 2 make up what it needs: day 3 goes.
  At(f->PeriodCountMin, 0, 0) = 2;
  At(f->PeriodCountMin, 1, 0) = 2;
  At(f->PeriodCountMin, 1, 1) = At(f->PeriodCountMin, 1, 2) = 1;
  ASSERT_TRUE(f->deleteRemainingEligiblePeriods(f->TheNo));
  EXPECT_EQ(f->MtrxEligPerOnDay(1, 1), 2);
  EXPECT_EQ(f->MtrxEligPerOnDay(1, 3), 0);
  EXPECT_TRUE(TheCells.LastChanceMessage.at(1).at(5).endsWith(" due to all periods having been allocated."));
  // Its must-allocates cover it: every open cell goes.
  At(f->PeriodCountMin, 0, 0) = 0;
  At(f->MustAllocateDay, 1, 0) = 2;
  ASSERT_TRUE(f->deleteRemainingEligiblePeriods(f->TheNo));
  EXPECT_EQ(f->MtrxEligPerOnDay(1, 1) + f->MtrxEligPerOnDay(1, 2), 0);
}

}  // namespace
