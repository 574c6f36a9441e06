#include <gtest/gtest.h>

#include <stdexcept>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"

namespace {

// Five days of two periods, and 7A needs all ten.
class SpreadCheck : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    MakeCycle(5, fPeriodsPerDay);
  }
  std::unique_ptr<TFeasibilityPass> Frame() {
    SizeLastChanceTables();
    auto frame = RollClassFrame("7A", 2);
    EXPECT_EQ(frame->LotActNo, frame->CountNoX) << "the roll class is tight";
    frame->ReCountItUp();
    return frame;
  }
  static int Cell(const TFeasibilityPass& f, int b, int p) { return f.Mtrx.at(std::size_t(b)).at(std::size_t(p)); }
  static QString Note(int b, int p) { return TheCells.LastChanceMessage.at(std::size_t(b)).at(std::size_t(p)); }

protected:
  int fPeriodsPerDay = 2;
};

// Five days of three periods, each but the first of a day closing a double with the one before.
class SpreadCheckThreeADay : public SpreadCheck {
public:
  SpreadCheckThreeADay() { fPeriodsPerDay = 3; }
};

// Block 1 takes one period a day and on Monday can only take period 1: it needs that period, so block 2
// loses it, and every day's limits are one period each.
TEST_F(SpreadCheck, APeriodABlockNeedsToFillItsDayIsClosedToTheOthers) {
  TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 5, "T2", "R2");
  Prepare();
  Close(a, {2});
  auto frame = Frame();
  EXPECT_TRUE(frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX));
  for (int d = 1; d <= 5; ++d)
    for (int blk : {1, 2}) {
      EXPECT_EQ(frame->PeriodCountMin.at(std::size_t(blk)).at(std::size_t(d)), 1) << blk << " " << d;
      EXPECT_EQ(frame->PeriodCountMax.at(std::size_t(blk)).at(std::size_t(d)), 1) << blk << " " << d;
    }
  EXPECT_EQ(frame->PeriodCountMin.at(0).at(0), 10) << "the totals follow every change";
  EXPECT_EQ(Cell(*frame, 2, 1), 0);
  EXPECT_EQ(frame->CountCol.at(1), 1);
  EXPECT_EQ(Cell(*frame, 2, 2), 1);
  EXPECT_EQ(TheCells.LastChanceIndex.at(2).at(1), 0);
  EXPECT_EQ(Note(2, 1), "The Group " + GetGrpOrMtng(G(b)) + " had to be made ineligible on " +
                            Period(1, 1)->DayAndPeriodNameListFormat() + " as the group " + GetGrpOrMtng(G(a)) +
                            " needed to be allocated at that time.");
  // Nothing is left to rule out once the cell is gone.
  frame->CountItUp(frame->TheNo, frame->LotActNo);
  frame->ReCountItUp();
  EXPECT_FALSE(frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX));
}

// Block 1 needs one period every day, so a double of block 3 would take a day block 1 needs; the first
// such day is closed to block 3. Block 2 can go either way and keeps its cells.
TEST_F(SpreadCheck, ADoubleThatWouldTakeADayOthersNeedIsRuledOutThere) {
  for (int d = 1; d <= 5; ++d) Period(d, 2)->SetDoubles(true);
  TClassGroupTD* a = Block("7A", 1, 5, "T1", "R1");
  Block("7A", 2, 3, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 2, "T3", "R3");
  c->fDoubles = 1;
  Prepare();
  auto frame = Frame();
  ASSERT_EQ(frame->CountDouble.at(3).at(1), 2);
  EXPECT_TRUE(frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX));
  for (int p : {1, 2}) {
    EXPECT_EQ(Cell(*frame, 3, p), 0) << p;
    EXPECT_EQ(Note(3, p), "The Groups " + GetGrpOrMtng(G(a)) +
                              " need to be allocated on all of the days that they have eligible periods. So " +
                              GetGrpOrMtng(G(c)) + " needs to be made ineligible on " +
                              Period(1, p)->DayAndPeriodNameListFormat());
  }
  for (int p = 3; p <= 10; ++p) EXPECT_EQ(Cell(*frame, 3, p), 1) << "one day per call: " << p;
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(Cell(*frame, 2, p), 1) << p;
}

// Block 1 needs one period every day. Block 2 has placed its single on Friday and has only its double
// left, and no half double to complete: a double on a day of two usable periods would leave block 1
// none, so the first such day is closed to it. Block 3 could still take a single there and keeps it.
TEST_F(SpreadCheck, ADayWithOnePeriodOverTheMinimumsIsClosedToABlockLeftWithDoubles) {
  for (int d = 1; d <= 5; ++d) Period(d, 2)->SetDoubles(true);
  Block("7A", 1, 5, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 3, "T2", "R2");
  b->fDoubles = 1;
  TClassGroupTD* c = Block("7A", 3, 2, "T3", "R3");
  Prepare();
  Close(b, {10});
  Close(c, {10});
  Place(b, 9);
  auto frame = Frame();
  EXPECT_TRUE(frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX));
  for (int p : {1, 2}) {
    EXPECT_EQ(Cell(*frame, 2, p), 0) << p;
    EXPECT_EQ(Note(2, p), "The Group " + GetGrpOrMtng(G(b)) + " had to be made ineligible on " +
                              Period(1, p)->DayAndPeriodNameListFormat() +
                              " as other Groups needed to be allocated on this day.");
    EXPECT_EQ(Cell(*frame, 3, p), 1) << p;
  }
  for (int p = 3; p <= 8; ++p) EXPECT_EQ(Cell(*frame, 2, p), 1) << "one day per call: " << p;
}

// Block 1 has placed the first half of a double on Monday's period 1. On that day it can take the
// other half, one period; a whole new double of periods 2 and 3 would give it three.
TEST_F(SpreadCheckThreeADay, ADayHoldingHalfADoubleTakesOnePeriodOfTheBlock) {
  TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
  a->fDoubles = 1;
  Block("7A", 2, 5, "T2", "R2");
  Block("7A", 3, 3, "T3", "R3");
  Block("7A", 4, 3, "T4", "R4");
  Prepare();
  DoublesWithinDays();
  Place(a, 1);
  auto frame = Frame();
  EXPECT_EQ(frame->CountHalfDouble.at(1).at(1), 1);
  EXPECT_EQ(frame->CountDouble.at(1).at(1), 0) << "no whole double on a day that holds half of one";
  EXPECT_GT(frame->CountDouble.at(1).at(2), 0) << "whole doubles on the other days";
  frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX);
  EXPECT_EQ(frame->PeriodCountMax.at(1).at(1), 1);
}

// Block 2 (a double and a single) has half of its double placed on Monday and the other half
// registered: what is left is one single, so a day with one period over the minimums stays open to it.
TEST_F(SpreadCheck, ARegisteredHalfDoubleLeavesTheBlockSingles) {
  for (int d = 1; d <= 5; ++d) Period(d, 2)->SetDoubles(true);
  Block("7A", 1, 5, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 3, "T2", "R2");
  b->fDoubles = 1;
  Block("7A", 3, 2, "T3", "R3");
  Prepare();
  Place(b, 1);
  auto frame = Frame();
  frame->registerMustAllocate(frame->TheNo, 3, 2, 2, G(b), 1);
  frame->CountItUp(frame->TheNo, frame->LotActNo);
  ASSERT_EQ(frame->CountHalfDouble.at(2).at(1), 0) << "the registered half leaves no half double to complete";
  EXPECT_FALSE(frame->DoublesRightForGrp(G(b), 2));
}

TEST_F(SpreadCheck, GroupsAreListedWithCommasAndAFinalAnd) {
  for (int blk = 1; blk <= 3; ++blk) Block("7A", blk, 1, "T" + QString::number(blk), "");
  Prepare();
  auto frame = RollClassFrame("7A", 1);
  auto name = [&](int blk) { return GetGrpOrMtng(frame->GroupOf(blk)); };
  struct TCase {
    std::vector<int> blocks;
    QString text;
  };
  for (const TCase& c : {TCase{{}, ""}, TCase{{2}, name(2)}, TCase{{1, 3}, name(1) + " and " + name(3)},
                         TCase{{3, 1, 2}, name(1) + ", " + name(2) + " and " + name(3)}}) {
    TBlockSet set;
    for (int blk : c.blocks) set.Include(blk);
    EXPECT_EQ(frame->ListTheGroups(frame->TheNo, set), c.text);
  }
}

// The rows are read through pointers once the tables' shapes are checked: a table short of a block's
// row or a day's column is refused, never read past its end.
TEST_F(SpreadCheck, ATableShortOfTheBlocksOrDaysIsRefused) {
  Block("7A", 1, 5, "T1", "R1");
  Block("7A", 2, 5, "T2", "R2");
  Prepare();
  struct TShort {
    TRowBlock TFeasibilityPass::* table;
    std::size_t rows, columns;  // less than the 2 blocks + 2 by 5 days + 2 they hold, or 10 periods + 2
  };
  for (const TShort& c : {TShort{&TFeasibilityPass::Allocated, 2, 7}, TShort{&TFeasibilityPass::CountDouble, 4, 5},
                          TShort{&TFeasibilityPass::MustAllocateDay, 2, 7}, TShort{&TFeasibilityPass::Mtrx, 4, 10},
                          TShort{&TFeasibilityPass::Mtrx, 2, 12}}) {
    auto frame = Frame();
    ((*frame).*c.table).Reshape(c.rows, c.columns);
    EXPECT_THROW(frame->CheckSpreadCombinations(frame->TheNo, frame->LotActNo, frame->CountNoX), std::out_of_range)
        << c.rows << " by " << c.columns;
  }
}

}  // namespace
