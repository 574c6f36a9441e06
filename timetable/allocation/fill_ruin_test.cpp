// The ejection chain of the search by filling, on small schools whose filled state leaves a row short with
// every period open to it held by a row in its way: the chain puts it there and moves the rows in the way on,
// as deep as it may, and the state built again from its cells holds all of them and breaks no rule (the
// checker written apart from the engines).
#include <gtest/gtest.h>

#include <random>

#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/fill_ruin.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"

namespace {

class FillRuinTest : public TFeasibilityTest {
public:
  void TearDown() override {
    FirstGeneration::AutoClear();
    TFeasibilityTest::TearDown();
  }
  struct TAt {
    TClassGroupTD* block;
    int column;
  };
  // The state the first-generation preparation builds, then AHeld placed as the fill places; the cells
  // after the preparation in fPrepared, the state in fKeep. False when one of them did not go in.
  bool Build(const std::vector<TAt>& AHeld) {
    if (!AnalysisTablesSetUp(false, false)) return false;
    AllocationsSetup();
    FirstGeneration::AutoPrepare(false);
    fPrepared = TheCells.PossibleAA;
    bool all = true;
    for (const TAt& at : AHeld) {
      if (FirstGeneration::Cell(G(at.block), at.column) != 1) all = false;
      else FirstGeneration::autoAllocate(putA, 24, at.column, G(at.block));
    }
    fKeep = TheCells.PossibleAA;
    return all;
  }
  // Every cell ACells holds placed again on a fresh preparation.
  bool BuildFrom(const Array2DByte& ACells) {
    std::vector<TAt> held;
    for (TClassGroupTD* b : fBlocks)
      for (int c = 1; c <= NoPeriodsTD(); ++c)
        if (FirstGeneration::HeldIn(ACells, G(b), c)) held.push_back({b, c});
    return Build(held);
  }
  // The chain from the state built, into fKeep.
  bool Chain(int ADepth, bool AEject) {
    fTabu.clear();
    fFirst.clear();
    std::mt19937 random(7);
    return FirstGeneration::EjectionChain(fPrepared, fKeep, {}, fTabu, ADepth, AEject, TRunStop(), random, fFirst);
  }
  TClassGroupTD* Add(const QString& rollClass, int periods, const QString& teacher, const QString& room,
                     std::initializer_list<int> unavailable = {}) {
    TClassGroupTD* b = Block(rollClass, 1, periods, teacher, room);
    fBlocks << b;
    fUnavailable << std::vector<int>(unavailable);
    return b;
  }
  void MakeGroupsWithUnavailability() {
    MakeGroups();
    for (int i = 0; i < fBlocks.size(); ++i)
      for (int c : fUnavailable[i]) fBlocks[i]->fGroup->ListPeriodsUnavailableAdd(PeriodList()->Item(c - 1), "Unavailable");
  }
  // The columns ACells holds for a block.
  static std::vector<int> HeldBy(const Array2DByte& ACells, TClassGroupTD* ABlock) {
    std::vector<int> columns;
    for (int c = 1; c <= NoPeriodsTD(); ++c)
      if (FirstGeneration::HeldIn(ACells, G(ABlock), c)) columns.push_back(c);
    return columns;
  }
  Array2DByte fPrepared, fKeep;
  std::vector<int> fTabu, fFirst;
  QList<TClassGroupTD*> fBlocks;
  QList<std::vector<int>> fUnavailable;
};

// Three days of one period. 7A can only have the first, which 8A holds (one teacher); 8A may have the
// second, which 9A holds (one room); 9A may have the third. Only a chain two moves deep completes it.
TEST_F(FillRuinTest, AChainMovesTheRowsInTheWayAsDeepAsItMay) {
  MakeCycle(3, 1);
  TClassGroupTD* s = Add("7A", 1, "T1", "R1", {2, 3});
  TClassGroupTD* h1 = Add("8A", 1, "T1", "R2", {3});
  TClassGroupTD* h2 = Add("9A", 1, "T2", "R2", {1});
  MakeGroupsWithUnavailability();
  struct TCase {
    const char* name;
    int depth;
    bool eject;
    bool found;
    std::vector<int> s, h1, h2;  // the columns each holds after the chain
  };
  const TCase cases[] = {
      {"two moves deep", 2, false, true, {1}, {2}, {3}},
      {"one move deep finds none", 1, false, false, {}, {1}, {2}},
      {"one move deep, the row in the way left for the fill", 1, true, true, {1}, {}, {2}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(Build({{h1, 1}, {h2, 2}}));
    EXPECT_EQ(Chain(k.depth, k.eject), k.found);
    EXPECT_EQ(HeldBy(fKeep, s), k.s);
    EXPECT_EQ(HeldBy(fKeep, h1), k.h1);
    EXPECT_EQ(HeldBy(fKeep, h2), k.h2);
    if (k.found) {
      EXPECT_EQ(fFirst.front(), G(s)) << "the row that lacked a period fills first";
      ASSERT_TRUE(BuildFrom(fKeep)) << "every cell of the chain goes in";
      EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    }
    FirstGeneration::AutoClear();
  }
}

// The chain that lifts nothing, then the one that may lift, over one state: as the two made one after
// the other from the same draws, where the first finds a chain (two deep) and where only the second does.
TEST_F(FillRuinTest, EitherChainOverOneStateIsTheTwoInTurn) {
  MakeCycle(3, 1);
  Add("7A", 1, "T1", "R1", {2, 3});
  TClassGroupTD* h1 = Add("8A", 1, "T1", "R2", {3});
  TClassGroupTD* h2 = Add("9A", 1, "T2", "R2", {1});
  MakeGroupsWithUnavailability();
  for (const int depth : {1, 2}) {
    SCOPED_TRACE(depth);
    ASSERT_TRUE(Build({{h1, 1}, {h2, 2}}));
    const Array2DByte built = fKeep;
    std::vector<int> tabu, first;
    std::mt19937 random(7);
    const bool inTurn = FirstGeneration::EjectionChain(fPrepared, fKeep, {}, tabu, depth, false, TRunStop(), random, first) ||
                        FirstGeneration::EjectionChain(fPrepared, fKeep, {}, tabu, depth, true, TRunStop(), random, first);
    const Array2DByte keptInTurn = fKeep;
    fKeep = built;
    std::vector<int> tabuOne, firstOne;
    std::mt19937 randomOne(7);
    EXPECT_TRUE(FirstGeneration::EjectionChainOrEject(fPrepared, fKeep, {}, tabuOne, depth, TRunStop(), randomOne, firstOne));
    EXPECT_TRUE(inTurn);
    EXPECT_EQ(fKeep, keptInTurn);
    EXPECT_EQ(firstOne, first);
    EXPECT_EQ(tabuOne, tabu);
    EXPECT_EQ(randomOne(), random()) << "as many draws";
    FirstGeneration::AutoClear();
  }
}

// The state of the first chain built again: 10A (one teacher with 9A) may only have the third period,
// where the first chain moved 9A; the second chain finds 9A in its way there and moves it back to the
// second, and 8A, in its way there and kept out of the first by 7A, is left for the fill.
TEST_F(FillRuinTest, TheNextChainSeesWhereTheLastLeftTheRows) {
  MakeCycle(3, 1);
  TClassGroupTD* s = Add("7A", 1, "T1", "R1", {2, 3});
  TClassGroupTD* h1 = Add("8A", 1, "T1", "R2", {3});
  TClassGroupTD* h2 = Add("9A", 1, "T2", "R2", {1});
  TClassGroupTD* u = Add("10A", 1, "T2", "R3", {1, 2});
  MakeGroupsWithUnavailability();
  ASSERT_TRUE(Build({{h1, 1}, {h2, 2}}));
  ASSERT_TRUE(Chain(2, false));
  EXPECT_EQ(HeldBy(fKeep, h2), std::vector<int>{3});
  ASSERT_TRUE(BuildFrom(fKeep));
  ASSERT_TRUE(Chain(2, true));
  for (const auto& [block, columns] : {std::pair{s, std::vector<int>{1}}, {h1, {}}, {h2, {2}}, {u, {3}}})
    EXPECT_EQ(HeldBy(fKeep, block), columns) << block->fGroup->GetOrderNo();
  ASSERT_TRUE(BuildFrom(fKeep));
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// Two days of one period. 7A may only have the first, which 8A holds (one teacher); 8A may have the
// second, where 9A is (one room); 9A may go to the first, which 8A leaves and 7A takes (no clash).
TEST_F(FillRuinTest, ARowMovedOnMayTakeThePeriodTheFirstLeft) {
  MakeCycle(2, 1);
  TClassGroupTD* s = Add("7A", 1, "T1", "R1", {2});
  TClassGroupTD* h1 = Add("8A", 1, "T1", "R2");
  TClassGroupTD* h2 = Add("9A", 1, "T2", "R2");
  MakeGroupsWithUnavailability();
  ASSERT_TRUE(Build({{h1, 1}, {h2, 2}}));
  ASSERT_TRUE(Chain(2, false));
  for (const auto& [block, column] : {std::pair{s, 1}, {h1, 2}, {h2, 1}})
    EXPECT_EQ(HeldBy(fKeep, block), std::vector<int>{column}) << block->fGroup->GetOrderNo();
  ASSERT_TRUE(BuildFrom(fKeep));
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// A double: 7A lacks its double and the only pair open to it is 8A's double (one teacher); 8A's double
// moves to the other day whole.
TEST_F(FillRuinTest, ADoubleInTheWayMovesWhole) {
  MakeCycle(2, 2);
  TClassGroupTD* s = Add("7A", 2, "T1", "R1", {3, 4});
  TClassGroupTD* h = Add("8A", 2, "T1", "R2");
  s->SetDoubles(1);
  h->SetDoubles(1);
  MakeGroupsWithUnavailability();
  ASSERT_TRUE(Build({{h, 1}, {h, 2}}));
  ASSERT_TRUE(Chain(2, false));
  EXPECT_EQ(HeldBy(fKeep, s), (std::vector<int>{1, 2}));
  EXPECT_EQ(HeldBy(fKeep, h), (std::vector<int>{3, 4}));
  EXPECT_EQ(fTabu, (std::vector<int>{G(s), G(h)})) << "the rows the chain moved are not moved again at once";
  ASSERT_TRUE(BuildFrom(fKeep));
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// One day of two periods, each row one period of its own room. 7A may only have the first, where 8A-1
// (one teacher) is; the rows of the two periods are in each other's way in a line (8A-1 and 8A-2 one roll
// class, 8A-2 and 9A-1 one teacher, and so on to 10A-1), so a chain three moves deep cannot get through:
// the two periods' contents exchanged as far as they clash let 7A in.
TEST_F(FillRuinTest, AnExchangeOfTwoPeriodsLetsTheRowIn) {
  MakeCycle(1, 2);
  const auto add = [this](const QString& rollClass, int block, const QString& teacher, const QString& room,
                          std::initializer_list<int> unavailable = {}) {
    fBlocks << Block(rollClass, block, 1, teacher, room);
    fUnavailable << std::vector<int>(unavailable);
    return fBlocks.last();
  };
  TClassGroupTD* s = add("7A", 1, "T1", "R1", {2});
  TClassGroupTD* a = add("8A", 1, "T1", "R2");
  TClassGroupTD* b = add("8A", 2, "T2", "R3");
  TClassGroupTD* c = add("9A", 1, "T2", "R4");
  TClassGroupTD* d = add("9A", 2, "T3", "R5");
  TClassGroupTD* e = add("10A", 1, "T3", "R6");
  MakeGroupsWithUnavailability();
  ASSERT_TRUE(Build({{a, 1}, {b, 2}, {c, 1}, {d, 2}, {e, 1}}));
  ASSERT_TRUE(Chain(3, false));
  for (const auto& [block, column] : {std::pair{s, 1}, {a, 2}, {b, 1}, {c, 2}, {d, 1}, {e, 2}})
    EXPECT_EQ(HeldBy(fKeep, block), std::vector<int>{column}) << block->fGroup->GetOrderNo();
  ASSERT_TRUE(BuildFrom(fKeep));
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// Two days of two periods: 7A holds the first period of the second day and may not have the first day;
// the second period of the second day, where 8A is in its way, its spread (one a day) keeps it out of as
// well: no chain is made.
TEST_F(FillRuinTest, NoChainWhereTheRowsOwnSpreadKeepsItOut) {
  MakeCycle(2, 2);
  TClassGroupTD* s = Add("7A", 2, "T1", "R1", {1, 2});
  TClassGroupTD* h = Add("8A", 1, "T1", "R2", {1, 2, 3});
  MakeGroupsWithUnavailability();
  ASSERT_TRUE(Build({{s, 3}, {h, 4}}));
  EXPECT_FALSE(Chain(3, true));
  EXPECT_EQ(fKeep, TheCells.PossibleAA);
  EXPECT_TRUE(fTabu.empty());
}

}  // namespace
