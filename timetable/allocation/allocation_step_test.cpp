#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/day_double_rules.h"
#include "timetable/allocation/existing_allocations.h"
#include "timetable/allocation/put_back.h"
#include "testing/timetable_school_builder.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace FirstGeneration;
using AllocationStep = TFeasibilityTest;

int CellOf(int g, int p) { return TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p)); }

TEST_F(AllocationStep, ATakeAndItsGiveBackLeaveEveryCounterAsItWas) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  TClassGroupTD* c = Block("8A", 1, 2, "T1", "R3");
  Prepare();
  State().AddClass = true;
  const auto tp = TheCells.TResourcePeriod, rp = TheCells.RResourcePeriod, rcp = TheCells.RCResourcePeriod;
  const auto tact = TheCells.TLotAct, tmax = TheCells.TLotMax, ract = TheCells.RLotAct, rcact = TheCells.RCLotAct, rcmax = TheCells.RCLotMax, pr = TheCells.PeriodsRemForGrp;
  const int sum = State().SumPeriodsLeft;
  autoAllocate(autoA, 0, 2, G(a));
  EXPECT_EQ(CellOf(G(a), 2), 4);
  EXPECT_EQ(CellOf(G(b), 2), 5) << "same roll class";
  EXPECT_EQ(CellOf(G(c), 2), 5) << "same teacher";
  EXPECT_EQ(State().SumPeriodsLeft, sum - 1);
  EXPECT_EQ(TheCells.TLotAct.at(std::size_t(T("T1")->GetOrderNo())), tact.at(std::size_t(T("T1")->GetOrderNo())) - 1);
  EXPECT_EQ(findClashingGroup(G(c), 2), G(a));
  EXPECT_EQ(findClashingGroup(G(c), 3), 0);
  RemoveAllocations();
  for (int g : {G(a), G(b), G(c)})
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(CellOf(g, p), 1) << g << " " << p;
  EXPECT_EQ(TheCells.TResourcePeriod, tp);
  EXPECT_EQ(TheCells.RResourcePeriod, rp);
  EXPECT_EQ(TheCells.RCResourcePeriod, rcp);
  EXPECT_EQ(TheCells.TLotAct, tact);
  EXPECT_EQ(TheCells.TLotMax, tmax);
  EXPECT_EQ(TheCells.RLotAct, ract);
  EXPECT_EQ(TheCells.RCLotAct, rcact);
  EXPECT_EQ(TheCells.RCLotMax, rcmax);
  EXPECT_EQ(TheCells.PeriodsRemForGrp, pr);
  EXPECT_EQ(State().SumPeriodsLeft, sum);
  EXPECT_EQ(State().CurrentlyAllocated, 0);

  autoAllocate(autoA, 0, 2, G(a));
  ConfirmAllocations();
  EXPECT_EQ(CellOf(G(a), 2), 2);
  EXPECT_EQ(CellOf(G(b), 2), 3);
  FeasibilityValue = 1;
  autoAllocate(autoA, 0, 4, G(a));
  EXPECT_EQ(CellOf(G(a), 4), 1) << "nothing is placed while the position is not feasible";
}

TEST_F(AllocationStep, AMeetingTakesOnePeriodAndAGroupItsLastPeriodClosesItsRow) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TMeetingTD* staff = Meeting("STAFF", {"T1", "T2"});
  Prepare();
  State().AddClass = true;
  autoAllocate(autoA, 0, 3, G(staff));
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(CellOf(G(staff), p), p == 3 ? 4 : 5);
  EXPECT_EQ(CellOf(G(a), 3), 5);
  autoAllocate(autoA, 0, 5, G(a));
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(CellOf(G(a), p), p == 5 ? 4 : 5);
}

TEST_F(AllocationStep, TwoSinglesKeepOffNeighbouringDaysAroundTheCycle) {
  MakeCycle(5, 2);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  Prepare();
  MiscTD->SetSuccessive2Periods(true);
  State().AddClass = true;
  autoAllocate(autoA, 0, 1, G(a));  // day 1
  for (int p = 1; p <= 10; ++p) {
    const int day = (p + 1) / 2;
    const bool closed = day == 2 || day == 5 || p == 2;
    if (p != 1) EXPECT_EQ(CellOf(G(a), p), closed ? 5 : 1) << p;
  }
}

struct TRuleBCase {
  int placedDay, newDay;
  std::vector<int> closedDays;
};

TEST_F(AllocationStep, ThreeSinglesKeepOffThreeSuccessiveDays) {
  // Five days of two periods; the first single already on one day, the second placed on another.
  const std::vector<TRuleBCase> cases = {
      {3, 2, {4, 1}},  // m = d + 1: the day before d and d + 2
      {4, 2, {3}},     // m = d + 2: the day between
      {2, 5, {1}},     // d = D, m = 2: day 3 - m
      {4, 1, {5}},     // d = 1, m = D - 1: day D (the first day mirrors the last)
      {5, 1, {4}},     // d = 1, m = D: day D - 1
  };
  for (const TRuleBCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.placedDay << " then " << c.newDay);
    TModelTest::TearDown();
    TModelTest::SetUp();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
    MakeCycle(5, 2);
    TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
    Prepare();
    MiscTD->SetSuccessive3Periods(true);
    State().AddClass = true;
    autoAllocate(autoA, 0, 2 * c.placedDay - 1, G(a));
    std::vector<int> open;
    for (int p = 1; p <= 10; ++p) TheCells.PossibleAA.at(std::size_t(G(a))).at(std::size_t(p)) = CellOf(G(a), p) == 4 ? 2 : 1;
    autoAllocate(autoA, 0, 2 * c.newDay - 1, G(a));
    for (int d = 1; d <= 5; ++d) {
      if (d == c.placedDay || d == c.newDay) continue;
      const bool closed = std::find(c.closedDays.begin(), c.closedDays.end(), d) != c.closedDays.end();
      EXPECT_EQ(CellOf(G(a), 2 * d - 1), closed ? 5 : 1) << "day " << d;
    }
    FreeAnalysisTables();
  }
}

// Once its doubles are placed, a group with singles left takes back its closed cells, but not one where a
// row it clashes with is placed (whether confirmed or placed in this batch). On two days of n periods:
// its double fills the first day; a row that shares its teacher, one of its roll class and one with
// nothing in common are placed in the second day's last three periods, which with n = 500 lie beyond
// the periods the rule keeps on its stack.
TEST_F(AllocationStep, AGroupWhoseDoublesArePlacedReopensTheCellsNoPlacedRowClashesWith) {
  for (const int n : {4, 500}) {
    SCOPED_TRACE(n);
    MakeCycle(2, n);
    const int P = 2 * n;
    TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
    TClassGroupTD* b = Block("8A", 1, 1, "T1", "R2");  // a's teacher
    TClassGroupTD* c = Block("9A", 1, 1, "T2", "R3");  // nothing in common with a
    TClassGroupTD* d = Block("7A", 2, 1, "T3", "R4");  // a's roll class
    Prepare();
    DoublesWithinDays();
    State().AddClass = true;
    autoAllocate(autoA, 0, P - 2, G(b));
    autoAllocate(autoA, 0, P, G(c));
    ConfirmAllocations();
    autoAllocate(autoA, 0, P - 1, G(d));
    const std::size_t ga = std::size_t(G(a));
    for (std::size_t p = 1; p <= std::size_t(P); ++p) TheCells.PossibleAA.at(ga).at(p) = p <= 2 ? 2 : 3;
    TheCells.PeriodsRemForGrp.at(ga) = 2;
    TheSchool.DoublesForGrp.at(ga) = 1;
    TheCells.DoublesRemForGrp.at(ga) = 0;
    DayAndDoubleRules(2, G(a));
    // The first day is full for a: its other periods stay closed all the same.
    for (int p = 3; p <= P; ++p) EXPECT_EQ(CellOf(G(a), p), p > n && p != P - 2 && p != P - 1 ? 1 : 3) << p;
    Restart();
  }
}

TEST_F(AllocationStep, TheAdviceListsThePeriodsAShortResourceCannotUse) {
  MakeCycle(1, 6);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  TClassGroupTD* b = Block("8A", 1, 3, "T1", "R2");
  Block("9A", 1, 1, "T2", "R3");
  Prepare();
  // T1 must still teach 6 periods but is open at 5: period 2 is taken by another teacher's group
  // sharing nothing, so T1 is simply free and unused there; period 4 holds T1's own group.
  State().AddClass = false;
  autoAllocate(autoA, 0, 4, G(a));
  Close(a, {2});
  Close(b, {2});
  TheCells.TLotAct.at(std::size_t(T("T1")->GetOrderNo())) = 7;
  TheCells.nonAllocate = TAllocRecord(3);
  TheCells.nonAllocate[1] = Rec(teacherA, T("T1")->GetOrderNo(), 0, 0);
  const QString expected =
      "It was not possible to make any additional allocations. Classes taken by the Teacher T1 cannot be scheduled "
      "with an acceptable spread. Look at the period(s):- " + Period(1, 2)->DayAndPeriodNameListFormat();
  EXPECT_EQ(SuggestionsText(true), expected) << "the busy period 4 is passed over, the free period 2 listed";
  TheCells.nonAllocate[1] = Rec(lastSpread, 37, NoGroupsTD() + 2, 0);
  EXPECT_EQ(SuggestionsText(false), "Meeting 2 cannot be scheduled.");
  TheCells.nonAllocate[1] = Rec(Lastdouble, 11, G(a), 4);
  EXPECT_EQ(SuggestionsText(false), GroupTDList->Item(0)->RollClassCodeAndBlock() + " could lose a double.");
  TheCells.nonAllocate[1] = Rec(TeacherDayA, T("T2")->GetOrderNo(), 0, 3);
  EXPECT_EQ(SuggestionsText(false), "Classes taken by Teacher T2 cannot fill the allocations required on Day 1 and get their spread.");
}

// The reasons for closed cells, and the spread working array they leave, are the same with the memo held
// as without it, and so are a placement's daily limits; the reasons are the same again while the state is
// held unchanged: taken again with the same cells, after the run widens a group's daily limits, and after
// a group's double count changes (each between two holds).
TEST_F(AllocationStep, TheReasonsForAClosedCellAndAPlacementsDailyLimitsAreTheSameWithTheMemoOrTheStateHeld) {
  MakeCycle(5, 4);
  for (int d = 1; d <= 5; ++d) Period(d, 2)->SetDoubles(true), Period(d, 4)->SetDoubles(true);
  std::vector<TClassGroupTD*> blocks = {Block("7A", 1, 4, "T1", "R1"), Block("7A", 2, 3, "T2", "R2"),
                                        Block("7B", 1, 5, "T1", "R3"), Block("7B", 2, 2, "T3", "R1"),
                                        Block("8A", 1, 4, "T3", "R2"), Block("8A", 2, 3, "T2", "R3")};
  blocks[0]->fDoubles = 1;
  blocks[2]->fDoubles = 2;
  Prepare();
  const int P = NoPeriodsTD();
  std::mt19937 random(7);
  for (TClassGroupTD* cg : blocks)
    for (int p = 1; p <= P; ++p) TheCells.PossibleAA.at(std::size_t(G(cg))).at(std::size_t(p)) = std::uint8_t("1112345"[random() % 7] - '0');
  struct TAnswer {
    int reasons;
    Array1DInteger spread;
    bool operator==(const TAnswer&) const = default;
  };
  const Array1DInteger spreadBefore = TheCells.PeriodSpreadCheck;
  const auto answers = [&] {
    TheCells.PeriodSpreadCheck = spreadBefore;
    std::vector<TAnswer> all;
    for (TClassGroupTD* cg : blocks)
      for (int p = 1; p <= P; ++p)
        for (int old : {0, 1, 6, 11}) all.push_back({canReplace(G(cg), p, 0, old), TheCells.PeriodSpreadCheck});
    // The daily limits a placement's closings test, on the spread array its row's cells give.
    for (TClassGroupTD* cg : blocks) {
      for (int p = 1; p <= P; ++p) {
        const int code = CellOf(G(cg), p);
        TheCells.PeriodSpreadCheck.at(std::size_t(p)) = code == 1 ? 1 : code == 2 || code == 4 ? 2 : 0;
      }
      DailyLimitsOnClosing(G(cg));
      all.push_back({-1, TheCells.PeriodSpreadCheck});
    }
    return all;
  };
  const int a = G(blocks[0]), c = G(blocks[2]);
  const std::vector<std::function<void()>> changes = {
      [] {},
      [a] {  // every day may hold two of the group's periods
        Array1DInteger& row = TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(a));
        std::fill(row.begin(), row.end(), 0);
        row.at(0) = row.at(2) = 2;
        row.at(1) = 3;
      },
      [c] { TheSchool.DoublesForGrp.at(std::size_t(c)) = 1; },
  };
  const Array2DInteger limitsBefore = TheSchool.GroupMaxPeriodsPerDay;
  const Array1DInteger doublesBefore = TheSchool.DoublesForGrp;
  std::vector<std::vector<TAnswer>> direct;
  for (const auto& change : changes) {
    change();
    direct.push_back(answers());
    ASSERT_GT(std::count_if(direct.back().begin(), direct.back().end(), [](const TAnswer& x) { return x.reasons > 0; }), 0);
  }
  TheSchool.GroupMaxPeriodsPerDay = limitsBefore;
  TheSchool.DoublesForGrp = doublesBefore;
  const TFeasibilityMemo memo;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    EXPECT_TRUE(answers() == direct[i]);
    EXPECT_TRUE(answers() == direct[i]) << "taken again";
    const TUnchangedState unchanged;
    EXPECT_TRUE(answers() == direct[i]) << "with the state held";
    EXPECT_TRUE(answers() == direct[i]) << "taken again with the state held";
  }
}

// The spread working array a row's cell codes give, for every code and for rows of any length (whole
// blocks of periods and the rest, with codes above 7 among them or not); entry 0 and those past P stay.
TEST(SpreadFromCodes, EachCodeGivesItsEntryAndACodeAbove7LeavesItsOwn) {
  const auto expected = [](unsigned c, int kept) { return c == 2 || c == 4 || c == 6 ? 2 : c == 1 ? 1 : c <= 7 ? 0 : kept; };
  std::mt19937 random(11);
  for (int P : {0, 1, 15, 16, 17, 31, 32, 40, 64}) {
    for (bool high : {false, true}) {
      SCOPED_TRACE(testing::Message() << "P " << P << (high ? " with codes above 7" : ""));
      std::vector<std::uint8_t> code(std::size_t(P) + 2);
      std::vector<int> spread(std::size_t(P) + 2);
      for (std::size_t p = 0; p < code.size(); ++p) {
        code[p] = std::uint8_t(high ? random() % 256 : random() % 8);
        spread[p] = 100 + int(p);
      }
      if (high && P >= 16) code[5] = 200;  // one in a whole block
      std::vector<int> want = spread;
      for (int p = 1; p <= P; ++p) want[std::size_t(p)] = expected(code[std::size_t(p)], spread[std::size_t(p)]);
      SpreadFromCodes(code.data(), spread.data(), P);
      EXPECT_EQ(spread, want);
    }
  }
  std::vector<std::uint8_t> all(257);
  for (int c = 0; c < 256; ++c) all[std::size_t(c) + 1] = std::uint8_t(c);
  std::vector<int> spread(257, -1);
  SpreadFromCodes(all.data(), spread.data(), 256);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(spread[std::size_t(c) + 1], expected(unsigned(c), -1)) << "code " << c;
}

class ClashingRowsSchool : public TModelTest {
public:
  void TearDown() override {
    FreeAnalysisTables();
    TModelTest::TearDown();
  }
};

// The rows a placement closes and a closed cell's first reason come from the clash table's row, past the
// first 64 rows and for meetings, with the memo held or not; the table reads alike both ways round. The
// clashing group found at a cell is the one placed row other than the group that clashes with it, and the
// count of such rows besides one left out stops at two. With the placements held, the rows placed in a
// period asked for often are read as bits, and answer alike.
TEST_F(ClashingRowsSchool, TheRowsThatClashAreTheTablesAndAPlacedOneIsFound) {
  school_builder::TSchoolShape shape{5, 6, 10, 8, 14, 8, 2, 1, 2, 2, 3, 1, false};
  shape.meetings = 12;
  school_builder::MakePlantedSchool(shape);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  ASSERT_GT(NoGroupsTD(), 64);
  ASSERT_GT(NoMeetingsTD(), 0);
  const auto clashes = [](int g, int k) { return At(ArrayGroupClash, g, k) != xdoesNotClash; };
  // Every seventh row placed at period 1, every fifth at period 2.
  TheCells.PossibleAA = Array2DByteSetLength({}, rows, P);
  for (int k = 1; k <= rows; ++k) {
    for (int p = 1; p <= P; ++p) TheCells.PossibleAA[std::size_t(k)][std::size_t(p)] = 1;
    if (k % 7 == 0) TheCells.PossibleAA[std::size_t(k)][1] = 2;
    if (k % 5 == 0) TheCells.PossibleAA[std::size_t(k)][2] = 4;
  }
  for (const int held : {0, 1, 2}) {
    SCOPED_TRACE(held == 0 ? "no memo" : held == 1 ? "memo held" : "memo and placements held");
    std::optional<TFeasibilityMemo> memo;
    if (held >= 1) memo.emplace();
    std::optional<FirstGeneration::TPlacementsUnchanged> placements;
    if (held == 2) placements.emplace();
    for (int g = 1; g <= rows; ++g) {
      const std::uint64_t* bits = FirstGeneration::ClashingRows(g);
      for (int k = 1; k <= rows; ++k) {
        ASSERT_EQ(((bits[k / 64] >> (k % 64)) & 1) != 0, clashes(g, k)) << g << " " << k;
        ASSERT_EQ(At(ArrayGroupClash, g, k), At(ArrayGroupClash, k, g)) << g << " " << k;
      }
      for (int p : {1, 2, 3}) {
        std::vector<int> placed;  // clashing with g there, g among them
        for (int k = 1; k <= rows; ++k)
          if (const int code = TheCells.PossibleAA[std::size_t(k)][std::size_t(p)]; (code == 2 || code == 4) && clashes(g, k))
            placed.push_back(k);
        std::vector<int> others;
        std::copy_if(placed.begin(), placed.end(), std::back_inserter(others), [g](int k) { return k != g; });
        EXPECT_EQ(FirstGeneration::findClashingGroup(g, p), others.size() == 1 ? others.front() : 0) << g << " " << p;
        for (int except : {0, g, placed.empty() ? 0 : placed.front()}) {
          const bool other = std::any_of(placed.begin(), placed.end(), [&](int k) { return k != except; });
          EXPECT_EQ(FirstGeneration::ClashesWithPlaced(g, p, except), other) << g << " " << p << " " << except;
          std::vector<int> rest;  // placed there and clashing, neither g nor except
          std::copy_if(others.begin(), others.end(), std::back_inserter(rest), [&](int k) { return k != except; });
          int last = -1;
          EXPECT_EQ(FirstGeneration::PlacedClashingRows(g, p, except, last), std::min<int>(2, int(rest.size())))
              << g << " " << p << " " << except;
          if (rest.size() <= 1) EXPECT_EQ(last, rest.empty() ? 0 : rest.front()) << g << " " << p << " " << except;
        }
      }
    }
  }
}

}  // namespace
