#include <gtest/gtest.h>

#include "timetable/analysis/feasibility_frame.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace {

class CommonDoubles : public TFeasibilityTest {
public:
  std::unique_ptr<TFeasibilityPass> Frame(int mode, std::initializer_list<int> set) { return SetFrame("7A", mode, set); }
  // A frame over a teacher, as the pass leaves it after prepareData and CountItUp.
  std::unique_ptr<TFeasibilityPass> TeacherFrame(const QString& teacher) {
    auto f = std::make_unique<TFeasibilityPass>(std::uint8_t(1), NoPeriodsHalfWay());
    f->TheType = TeacherDayA;
    f->initialiseData(MoreThanNoDegrees);
    f->TheNo = T(teacher)->GetOrderNo();
    f->LotActNo = TheCells.TLotAct.at(std::size_t(f->TheNo));
    f->LotMaxNo = TheCells.TLotMax.at(std::size_t(f->TheNo));
    f->TimesThru = 1;
    f->prepareData();
    f->MustAllocateDay = Array2DIntegerInitialise(std::move(f->MustAllocateDay));
    f->CountItUp(f->TheNo, f->LotActNo);
    return f;
  }
  QString Name(TClassGroupTD* cg) const { return GetGrpOrMtng(G(cg)); }
  static QString Words(int p) { return listDayPeriodOrColumn(p, 0, false); }
};

TEST_F(CommonDoubles, TheGroupsOfASetAreListedWithAnAndBeforeTheLast) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
  Prepare();
  auto f = Frame(1, {});
  auto set = [](std::initializer_list<int> blocks) {
    TBlockSet s;
    for (int x : blocks) s.Include(x);
    return s;
  };
  EXPECT_EQ(f->ListTheGroups(f->TheNo, set({})), "");
  EXPECT_EQ(f->ListTheGroups(f->TheNo, set({2})), Name(b));
  EXPECT_EQ(f->ListTheGroups(f->TheNo, set({1, 3})), Name(a) + " and " + Name(c));
  EXPECT_EQ(f->ListTheGroups(f->TheNo, set({1, 2, 3})), Name(a) + ", " + Name(b) + " and " + Name(c));
}

// Two days of three periods. Blocks 1 and 2 each need one double and can end it only at period 3 and at
// period 6; blocks 3 and 4 have singles open everywhere.
TEST_F(CommonDoubles, PeriodsWhereTheOnlyDoublesCanEndAreTakenFromTheOtherBlocks) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  TClassGroupTD* c = Block("7A", 3, 1, "T3", "R3");
  Block("7A", 4, 1, "T4", "R4");
  a->fDoubles = b->fDoubles = 1;
  Prepare();
  DoublesWithinDays();
  CloseAllBut(a, {2, 3});
  CloseAllBut(b, {5, 6});
  SizeLastChanceTables();
  auto f = Frame(2, {1, 2});
  ASSERT_TRUE(f->DetectCommonDoubles(f->TheNo, true));
  EXPECT_EQ(f->Mtrx.at(3).at(3), 0);
  EXPECT_EQ(f->Mtrx.at(4).at(3), 0);
  EXPECT_EQ(f->Mtrx.at(3).at(6), 1) << "the scan stops after the first period";
  EXPECT_EQ(f->Mtrx.at(1).at(3), 1) << "a set block with a double there keeps it";
  EXPECT_EQ(TheCells.LastChanceMessage.at(3).at(3), "The Groups " + Name(a) + " and " + Name(b) +
                                               " need all of their eligible periods where doubles can be allocated. So " +
                                               Name(c) + " needs to be made ineligible on " + Words(3));
  ASSERT_TRUE(f->DetectCommonDoubles(f->TheNo, true));
  EXPECT_EQ(f->Mtrx.at(3).at(6), 0);
  EXPECT_FALSE(f->DetectCommonDoubles(f->TheNo, true));

  // No doubles left to place, by the count of the engine that runs.
  struct TCase {
    const char* what;
    bool ninePointOne;
    int secondGenerationLeft;
    bool acts;
  };
  const TCase cases[] = {
      {"first generation with doubles left", false, 0, true},
      {"second generation with doubles left", true, 2, true},
      {"second generation with none left", true, 0, false},
  };
  for (const TCase& k : cases) {
    NinePointOneTD = k.ninePointOne;
    TheCells.SumDoublesLeft = k.secondGenerationLeft;
    auto g = Frame(1, {1, 2});
    EXPECT_EQ(g->DetectCommonDoubles(g->TheNo, true), k.acts) << k.what;
  }
  NinePointOneTD = false;
  TheCells.SumDoublesLeft = 2;
  TheCells.DoublesRemForGrp.at(std::size_t(G(a))) = TheCells.DoublesRemForGrp.at(std::size_t(G(b))) = 0;
  auto g = Frame(1, {1, 2});
  EXPECT_FALSE(g->DetectCommonDoubles(g->TheNo, true)) << "first generation with none left, whatever the 9.1 count";
  TheCells.SumDoublesLeft = 0;
}

// A day of four periods: block 1 needs one double and is open at periods 2, 3 and 4 only, so the
// middle period is in every double it can form; block 2 takes the day's other column.
TEST_F(CommonDoubles, ThreeCellsOfTwoOverlappingDoublesForceTheMiddlePeriod) {
  struct TCase {
    const char* what;
    std::initializer_list<int> open;
    bool common;
    int forced;
  };
  const TCase cases[] = {
      {"three open cells", {2, 3, 4}, true, 3},
      {"four open cells", {1, 2, 3, 4}, true, 0},
      {"no period both ends and starts a double", {2, 3, 4}, false, 0},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    MakeCycle(2, 4);
    TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
    TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
    a->fDoubles = 1;
    Prepare();
    DoublesWithinDays();
    CloseAllBut(a, k.open);
    CloseAllBut(b, {2});
    auto f = Frame(1, {1});
    f->CommonDoubles = k.common;
    EXPECT_EQ(f->DetectCommonDoubles(f->TheNo, false), k.forced != 0);
    if (k.forced != 0) EXPECT_EQ(f->Mtrx.at(1).at(std::size_t(k.forced)), 3);
  }
}

// One day of five periods: blocks 1 and 2 need one single each and are the only ones open at periods 2
// and 4; block 1 is also open at period 1 and block 2 at period 5.
TEST_F(CommonDoubles, TwoSinglesAloneAtTwoPeriodsLoseTheirOtherPeriodsOfTheDay) {
  MakeCycle(1, 5);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  Prepare();
  CloseAllBut(a, {1, 2, 4});
  CloseAllBut(b, {2, 4, 5});
  SizeLastChanceTables();
  auto f = Frame(2, {1, 2});
  ASSERT_TRUE(f->detect2Groups2Singles(f->TheNo));
  EXPECT_EQ(f->Mtrx.at(1), (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(f->Mtrx.at(2), (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(TheCells.LastChanceMessage.at(2).at(5), "Eligible periods for " + Name(b) + " need to be made ineligible on " +
                                               DayTDList->Item(0)->NameListFormat() +
                                               " as this group has to be allocated on " + Words(2) + " or " + Words(4));
  EXPECT_FALSE(f->detect2Groups2Singles(f->TheNo));
}

// Block 1 needs a single and block 2 a double; both are the only blocks open at periods 1 and 2.
TEST_F(CommonDoubles, ASinglesBlockGivesWayToADoublesBlockAtTheTwoPeriodsOfADouble) {
  MakeCycle(2, 2);
  TClassGroupTD* s = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* t = Block("7A", 2, 2, "T2", "R2");
  t->fDoubles = 1;
  Prepare();
  DoublesWithinDays();
  CloseAllBut(t, {1, 2});
  SizeLastChanceTables();
  auto f = Frame(2, {1, 2});
  ASSERT_TRUE(f->detectdoubleSingleConflict(f->TheNo, 0, 0));
  EXPECT_EQ(f->Mtrx.at(1).at(1), 0);
  EXPECT_EQ(f->Mtrx.at(1).at(2), 0);
  EXPECT_EQ(f->Mtrx.at(1).at(3), 1);
  EXPECT_EQ(TheCells.LastChanceIndex.at(1).at(1), 1) << "the earlier period has no entry";
  EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(2), "Eligible periods for " + Name(s) + " need to be made ineligible on " + Words(2) +
                                               " and " + Words(1) + " as this group requires singles and " + Name(t) +
                                               " requires doubles.");
}

// Four days of three periods; block 1 has six periods in two doubles. Both doubles are registered
// (days 1 and 3) and period 5 holds a single allocation: period 6 would make a third double.
TEST_F(CommonDoubles, UnderTheNinePointOneRulesNoFurtherDoubleFormsOnceTheDoublesAreInPlace) {
  for (bool ninePointOne : {true, false}) {
    SCOPED_TRACE(ninePointOne);
    Restart();
    MakeCycle(4, 3);
    TClassGroupTD* a = Block("7A", 1, 6, "T1", "R1");
    a->fDoubles = 2;
    Prepare();
    DoublesWithinDays();
    NinePointOneTD = ninePointOne;
    Place(a, 5);
    Close(a, {4});
    auto f = Frame(1, {});
    f->registerMustAllocate(f->TheNo, 4, 1, 2, G(a), 1);
    f->registerMustAllocate(f->TheNo, 4, 1, 8, G(a), 3);
    ASSERT_EQ(f->MtrxDoubles(1, G(a)), 2);
    EXPECT_EQ(f->detectdoubleSingleConflict(f->TheNo, 0, 0), ninePointOne);
    EXPECT_EQ(f->Mtrx.at(1).at(6), ninePointOne ? 0 : 1);
    NinePointOneTD = false;
  }
}

// Two days of three periods; block 1 has its one double still to place. On day 1 it is open at periods
// 1 and 3 only, where no double can include either; day 2 is open throughout.
TEST_F(CommonDoubles, AGroupWhoseRemainingPeriodsAreADoubleLosesThePeriodsWhereOnlyASingleFits) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  a->fDoubles = 1;
  Prepare();
  DoublesWithinDays();
  Close(a, {2});
  SizeLastChanceTables();
  auto f = Frame(2, {});
  ASSERT_TRUE(f->detectdoubleSingleConflict(f->TheNo, 0, 0));
  EXPECT_EQ(f->Mtrx.at(1), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 0}));
  EXPECT_EQ(TheCells.LastChanceMessage.at(1).at(3), "Eligible periods for " + Name(a) + " need to be made ineligible on " +
                                               Words(3) +
                                               " as this group requires its remaining allocations to be doubles and "
                                               "only a single could be allocated then.");
}

// T1 teaches two singles that can both go only at periods 1 and 2 of the one day.
TEST_F(CommonDoubles, TwoSingleClassGroupsOfATeacherFromTwoRollClassesTakeTheirSharedPeriodsInTurn) {
  struct TCase {
    const char* what;
    const char* secondRollClass;
    bool acts;
  };
  const TCase cases[] = {{"7A and 8A", "8A", true}, {"both of 7A", "7A", false}};
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    MakeCycle(1, 3);
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
    TClassGroupTD* b = Block(k.secondRollClass, k.acts ? 1 : 2, 1, "T1", "R2");
    Prepare();
    CloseAllBut(a, {1, 2});
    CloseAllBut(b, {1, 2});
    auto f = TeacherFrame("T1");
    ASSERT_EQ(f->TwoSingleClassGroupsSameTeacherOrRoomDifferentRC(f->TheNo), k.acts);
    EXPECT_EQ(f->Mtrx.at(1).at(1), k.acts ? 11 : 1);
    EXPECT_EQ(f->Mtrx.at(2).at(2), k.acts ? 11 : 1);
    auto r = RollClassFrame("7A", 1);
    EXPECT_FALSE(r->TwoSingleClassGroupsSameTeacherOrRoomDifferentRC(r->TheNo)) << "a roll-class pass";
  }
}

// A group of seven periods in a five-day cycle without doubles has an even share of two a day, and
// two of its days may hold two.
TEST_F(CommonDoubles, AGroupWithMorePeriodsThanDaysKeepsToItsEvenShare) {
  struct TCase {
    const char* what;
    std::initializer_list<int> placed;
    std::vector<int> openDays;
  };
  const TCase cases[] = {
      {"day 1 holds two: it loses its open cell, the day holding one keeps its cells", {1, 2, 4}, {2, 3, 4, 5}},
      {"days 1 and 3 hold two: day 2, holding one, goes too", {1, 2, 4, 7, 8}, {4, 5}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.what);
    Restart();
    MakeCycle(5, 3);
    TClassGroupTD* a = Block("7A", 1, 7, "T1", "R1");
    Prepare();
    MiscTD->fMaxDaySpread = true;
    for (int p : k.placed) Place(a, p);
    // The matrix as prepared, before the recount applies its own day spread.
    auto f = Frame(1, {});
    f->prepareData();
    EXPECT_FALSE(f->LargePeriodGroup(f->TheNo, 0, 0)) << "only the acting variant changes anything";
    ASSERT_TRUE(f->LargePeriodGroup(f->TheNo, 0, 2));
    std::vector<int> open;
    for (int d = 1; d <= 5; ++d)
      if (f->MtrxEligPerOnDay(1, d) > 0) open.push_back(d);
    EXPECT_EQ(open, k.openDays);
    MiscTD->fMaxDaySpread = false;
    auto off = Frame(1, {});
    off->prepareData();
    EXPECT_FALSE(off->LargePeriodGroup(off->TheNo, 0, 2)) << "the option is off";
  }
}

}  // namespace
