#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/period_td.h"

namespace {

// 7A's blocks a and b share colour 2 (so they go on different days); block c has no colour.
class SingleColour : public TFeasibilityTest {
public:
  void Make(int days, int perDay, int aPeriods, int bPeriods, int cPeriods) {
    MakeCycle(days, perDay);
    a = Block("7A", 1, aPeriods, "T1", "R1");
    b = Block("7A", 2, bPeriods, "T2", "R2");
    if (cPeriods > 0) c = Block("7A", 3, cPeriods, "T3", "R3");
    a->SetColourNo(2);
    b->SetColourNo(2);
  }
  std::unique_ptr<TFeasibilityPass> Frame() {
    SizeLastChanceTables();
    return RollClassFrame("7A", 2);
  }
  static QString Named(TClassGroupTD* cg) {
    return GroupTDList->Item(G(cg) - 1)->RollClassCodeAndBlockAndMRCGorClass();
  }
  static QString Lead(const QString& group) { return "Eligible periods for " + group + " need to be made ineligible on "; }
  static std::vector<int> OpenPeriods(const TFeasibilityPass& f, int block) {
    std::vector<int> open;
    for (int p = 1; p <= NoPeriodsTD(); ++p)
      if (f.Mtrx.at(std::size_t(block)).at(std::size_t(p)) == 1) open.push_back(p);
    return open;
  }
  TClassGroupTD *a = nullptr, *b = nullptr, *c = nullptr;
};

// Two days of two periods, every column needed. At period 1 only the two single-period colour blocks
// are open: one of them takes it, the other cannot go on day 1 at all, so period 2 is left to c.
TEST_F(SingleColour, AColumnOnlyOneColourCanFillClosesTheColoursOtherPeriodsThatDay) {
  Make(2, 2, 1, 1, 2);
  Prepare();
  Close(c, {1});
  auto f = Frame();
  ASSERT_EQ(f->LotActNo, f->CountNoX) << "the roll class is tight";
  EXPECT_TRUE(f->detectOneAvailableColour(f->TheNo, f->LotMaxNo, f->LotActNo));
  EXPECT_EQ(OpenPeriods(*f, 1), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(OpenPeriods(*f, 2), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(OpenPeriods(*f, 3), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(f->CountCol.at(2), 1);
  EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(2), Lead(GetGrpOrMtng(G(a))) + DayTDList->Item(0)->NameListFormat() +
                                               " as only groups with this colour can be allocated on " +
                                               listDayPeriodOrColumn(1, 0, false));
}

TEST_F(SingleColour, AColumnThatAnUncolouredBlockCanTakeIsLeftAlone) {
  Make(2, 2, 1, 1, 2);
  Prepare();
  auto f = Frame();
  EXPECT_FALSE(f->detectOneAvailableColour(f->TheNo, f->LotMaxNo, f->LotActNo));
  for (int block = 1; block <= 3; ++block) EXPECT_EQ(OpenPeriods(*f, block), (std::vector<int>{1, 2, 3, 4})) << block;
}

// a is a double (periods 1-2 or 3-4), so the first rule does not see a single; at period 1 only the
// colour blocks are open, so one of them goes there and b cannot have period 2 of that day.
TEST_F(SingleColour, AColumnOneColourMustFillClosesTheOtherMembersOnThatDay) {
  Make(2, 2, 2, 1, 1);
  a->fDoubles = 1;
  Prepare();
  for (int p : {2, 4}) TheSchool.DoublePeriod.at(std::size_t(p)) = true;
  Close(c, {1});
  auto f = Frame();
  ASSERT_GT(f->CountDouble.at(1).at(1), 0);
  EXPECT_TRUE(f->detectOneAvailableColour(f->TheNo, f->LotMaxNo, f->LotActNo));
  EXPECT_EQ(OpenPeriods(*f, 1), (std::vector<int>{1, 2, 3, 4})) << "the first block keeps its cells";
  EXPECT_EQ(OpenPeriods(*f, 2), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(TheCells.LastChanceMessage.at(2).at(2), Lead(Named(b)) + listDayPeriodOrColumn(2, 0, false) +
                                               " as a (same colour) group  will need to be allocated on this day " +
                                               Period(1, 1)->DayAndPeriodNameListFormat());
}

// a is placed at period 1; b's possible double at periods 2-3 of that day is closed, both cells.
TEST_F(SingleColour, APossibleDoubleOnADayTheColourAlreadyHasIsClosed) {
  Make(2, 3, 1, 2, 0);
  b->fDoubles = 1;
  Prepare();
  for (int p : {2, 3, 5, 6}) TheSchool.DoublePeriod.at(std::size_t(p)) = true;
  Place(a, 1);
  auto f = Frame();
  ASSERT_GT(f->CountDouble.at(2).at(1), 0);
  EXPECT_TRUE(f->detectOneAvailableColour(f->TheNo, f->LotMaxNo, f->LotActNo));
  EXPECT_EQ(OpenPeriods(*f, 2), (std::vector<int>{4, 5, 6}));
  const QString text = Lead(Named(b)) + listDayPeriodOrColumn(3, 0, false) + " as the (same colour) group " + Named(a) +
                       " has already been allocated on this day.";
  for (int p : {2, 3}) EXPECT_EQ(TheCells.LastChanceMessage.at(2).at(std::size_t(p)), text) << p;
}

// a is placed on day 1: the colour's distribution (one period a day for each of its two single-period
// groups) leaves b no room on that day. Through the whole pass in the last-chance mode; c has one
// period, so the roll class keeps a column to spare and no other rule forces a move.
TEST_F(SingleColour, AColourAtItsDailyLimitLosesTheRestOfThatDay) {
  Make(2, 2, 1, 1, 1);
  Prepare();
  Place(a, 1);
  SizeLastChanceTables();
  TheCells.LastCount = 0;
  TFeasibilityPass pass(2, NoPeriodsHalfWay());
  EXPECT_NE(pass.Run(), NotFeasible);
  EXPECT_EQ(pass.Restarts[0], 1) << "the roll class's rules ran again once after the cell was closed";
  EXPECT_EQ(pass.Restarts[1] + pass.Restarts[2], 0);
  ASSERT_EQ(TheLAType, RClassDayA);
  EXPECT_EQ(TheCells.LastChanceIndex.at(2).at(2), 0);
  EXPECT_EQ(TheCells.LastChanceMessage.at(2).at(2),
            Lead(Named(b)) + listDayPeriodOrColumn(2, 0, false) +
                " as the (same colour) group  has reached its allocation limit for this day.");
}

// The same position: its one restart is counted against the single-colour rule, and the counts by rule
// add up to the counts by kind.
TEST_F(SingleColour, TheRestartIsCountedAgainstTheRuleThatClosedTheCell) {
  Make(2, 2, 1, 1, 1);
  Prepare();
  Place(a, 1);
  SizeLastChanceTables();
  TheCells.LastCount = 0;
  TFeasibilityPass pass(2, NoPeriodsHalfWay());
  EXPECT_NE(pass.Run(), NotFeasible);
  EXPECT_EQ(pass.RuleRestartCount("detectOneAvailableColour"), 1);
  int byRule = 0;
  for (const auto& [rule, count] : pass.RuleRestarts) byRule += count;
  EXPECT_EQ(byRule, pass.Restarts[0] + pass.Restarts[1] + pass.Restarts[2]);
  EXPECT_EQ(byRule, 1) << "no other rule restarted the sequence";
  EXPECT_EQ(pass.RuleRestartCount("TeacherTimesOff"), 0);
}

TEST_F(SingleColour, WithoutColourGroupsNothingHappens) {
  Make(2, 2, 1, 1, 2);
  for (TClassGroupTD* cg : {a, b}) cg->SetColourNo(0);
  Prepare();
  Close(c, {1});
  Place(a, 3);
  auto f = Frame();
  ASSERT_EQ(TheSchool.NoColorGroups, 0);
  EXPECT_FALSE(f->detectOneAvailableColour(f->TheNo, f->LotMaxNo, f->LotActNo));
}

}  // namespace
