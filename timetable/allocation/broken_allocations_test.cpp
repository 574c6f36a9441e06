// The end-of-run take-back of both engines on small schools whose cells break the rules they hold to:
// a teacher held twice, a day of a group beyond its spread, a lone half of a double, more rooms of a
// room usage record than it has, a half of a long cycle beyond its share, a double too many, each
// checked by the checker written apart from the engines. Both engines must take back the same
// allocations and keep those placed before the run. And the 9.1 cell code of a full room usage record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"

namespace {

// 5 days of 6 periods, a double may end at periods 2 to 6 of a day.
//   A: 6 periods with one double (a single a day besides), teacher T1.
//   B: 3 periods, teacher T2.    C: 2 periods, teacher T1.    D: 4 periods, two doubles, teacher T4.
//   STAFF: a meeting of T2 and T3.
struct TSchool {
  int A, B, C, D, staff;
};

// The school on either engine's fixture.
template <class TBase>
class TBrokenAllocations : public TBase {
protected:
  TSchool MakeSchool() {
    this->MakeCycle(5, 6);
    for (int d = 1; d <= 5; ++d)
      for (int p = 1; p <= 6; ++p) this->Period(d, p)->SetDoubles(p > 1);
    TClassGroupTD* a = this->Block("R1", 1, 6, "T1", "M1");
    a->fDoubles = 1;
    TClassGroupTD* b = this->Block("R1", 2, 3, "T2", "M2");
    TClassGroupTD* c = this->Block("R2", 1, 2, "T1", "M3");
    TClassGroupTD* d = this->Block("R3", 1, 4, "T4", "M4");
    d->fDoubles = 2;
    TMeetingTD* staff = this->Meeting("STAFF", {"T2", "T3"});
    this->MakeGroups();
    return {this->G(a), this->G(b), this->G(c), this->G(d), this->G(staff)};
  }
};

int Pd(int day, int period) { return (day - 1) * 6 + period; }

// B's fixed allocation first; then what the run made: A on day 1 twice (no double) and a double on
// day 2, C with A's teacher in A's period, STAFF with B's teacher in B's fixed period, D's double on
// day 1 and half a double on day 2.
template <class F>
void Plant(const TSchool& s, F place, Array2DByte& before) {
  place(s.B, Pd(1, 1));
  before = TheCells.PossibleAA;
  for (int p : {Pd(1, 2), Pd(1, 4), Pd(2, 2), Pd(2, 3), Pd(3, 2), Pd(4, 2)}) place(s.A, p);
  place(s.C, Pd(3, 2));
  place(s.staff, Pd(1, 1));
  for (int p : {Pd(1, 5), Pd(1, 6), Pd(2, 5)}) place(s.D, p);
}

void ExpectTakenBack(const TSchool& s, int taken) {
  EXPECT_EQ(allocation_checking::Violations(), QStringList());
  EXPECT_TRUE(allocation_checking::Allocated(s.B, Pd(1, 1))) << "the allocation placed before the run stays";
  // One of A's two periods of day 1 (the later), C, STAFF and D's half double.
  EXPECT_EQ(taken, 4);
  EXPECT_TRUE(allocation_checking::Allocated(s.A, Pd(1, 2)));
  EXPECT_FALSE(allocation_checking::Allocated(s.A, Pd(1, 4)));
  EXPECT_TRUE(allocation_checking::Allocated(s.A, Pd(3, 2))) << "the earlier row keeps the teacher";
  EXPECT_FALSE(allocation_checking::Allocated(s.C, Pd(3, 2)));
  EXPECT_FALSE(allocation_checking::Allocated(s.staff, Pd(1, 1)));
  EXPECT_FALSE(allocation_checking::Allocated(s.D, Pd(2, 5)));
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), 1 + 5 + 2);
}

using BrokenAllocationsFirstGeneration = TBrokenAllocations<TFeasibilityTest>;

TEST_F(BrokenAllocationsFirstGeneration, TheRunsAllocationsThatBreakARuleAreTakenBack) {
  const TSchool s = MakeSchool();
  ASSERT_TRUE(engine_testing::PrepareEngineRun());
  Array2DByte before;
  Plant(s, [](int g, int p) { At(TheCells.PossibleAA, g, p) = 2; }, before);
  ASSERT_EQ(allocation_checking::Violations().size(), 4) << allocation_checking::Violations().join(" | ").toStdString();
  ExpectTakenBack(s, FirstGeneration::TakeBackBrokenRules(before));
}

using BrokenAllocationsSecondGeneration = TBrokenAllocations<TSecondGenerationTest>;

// Row g placed at p by the second-generation engine, its cell opened first where it was not.
void PlaceByTheEngine(int g, int p) {
  if (At(TheCells.PossibleAA, g, p) != 1) {
    At(TheCells.PossibleAA, g, p) = 1;
    SecondGeneration::CellHeld();
  }
  FeasibilityValue = 0;
  SecondGeneration::AllocateGroup(putA, 24, p, g);
}

TEST_F(BrokenAllocationsSecondGeneration, TheRunsAllocationsThatBreakARuleAreTakenBack) {
  const TSchool s = MakeSchool();
  Start();
  Array2DByte before;
  Plant(s, PlaceByTheEngine, before);
  ASSERT_EQ(allocation_checking::Violations().size(), 4) << allocation_checking::Violations().join(" | ").toStdString();
  ExpectTakenBack(s, SecondGeneration::TakeBackBrokenRules(before, nullptr));
}

// Worked out on a byte copy of the cells (over more columns than a sweep of sixteen takes), the
// take-back names the cells the take-back itself then takes.
TEST_F(BrokenAllocationsSecondGeneration, TheTakeBackWorkedOutOnACopyNamesWhatItTakes) {
  const TSchool s = MakeSchool();
  Start();
  Array2DByte before;
  Plant(s, PlaceByTheEngine, before);
  const Array2DByte cells = TheCells.PossibleAA;
  const std::vector<SecondGeneration::TTaken> would = SecondGeneration::WouldTakeBack(
      [&before](int g, int p) { return !SchoolFacts::Held(At(before, g, p)); }, nullptr);
  EXPECT_EQ(TheCells.PossibleAA, cells) << "the copy is worked on, not the cells";
  ASSERT_EQ(SecondGeneration::TakeBackBrokenRules(before, nullptr), int(would.size()));
  for (const SecondGeneration::TTaken& t : would)
    EXPECT_TRUE(SchoolFacts::Held(At(cells, t.g, t.p)) && !SchoolFacts::Held(At(TheCells.PossibleAA, t.g, t.p)))
        << "row " << t.g << " at " << t.p;
}

// Schools of the room usage, half-cycle and doubles rules, each with what the run placed and what the
// take-back must leave: the run's own allocations of the row last in order, or the last in the day (of
// the last day holding a double too many), go first.
struct TRuleCase {
  const char* name;
  int days, periodsPerDay;
  int aPeriods, bPeriods;  // A in 7A with T1, B in 8A with T2
  bool lab;                // A's and B's classes share a room usage record of one room
  int aDoubles;            // a double may end at the second period of a day and later
  std::vector<std::pair<char, int>> before, run, left;
};

const std::vector<TRuleCase> kRuleCases = {
    {"two groups in the one room of their record", 2, 3, 3, 3, true, 0, {}, {{'A', 1}, {'B', 1}, {'B', 2}},
     {{'A', 1}, {'B', 2}}},
    {"the room taken before the run", 2, 3, 3, 3, true, 0, {{'B', 1}}, {{'A', 1}, {'A', 4}}, {{'B', 1}, {'A', 4}}},
    {"three of four periods in the first half of ten days", 10, 1, 4, 1, false, 0, {},
     {{'A', 1}, {'A', 2}, {'A', 3}, {'A', 7}}, {{'A', 1}, {'A', 2}, {'A', 7}}},
    {"two of two in the second half, one placed before", 10, 1, 2, 1, false, 0, {{'A', 9}}, {{'A', 6}}, {{'A', 9}}},
    // Five days of three periods: a double of the run's on each of two days, one double needed.
    {"two doubles of the run, one needed", 5, 3, 4, 1, false, 1, {}, {{'A', 1}, {'A', 2}, {'A', 4}, {'A', 5}},
     {{'A', 1}, {'A', 2}, {'A', 4}}},
    {"a double placed before the run beyond the one needed", 5, 3, 4, 1, false, 1, {{'A', 4}, {'A', 5}},
     {{'A', 1}, {'A', 2}}, {{'A', 4}, {'A', 5}, {'A', 1}}},
    {"one day holding two singles", 5, 3, 4, 1, false, 0, {}, {{'A', 1}, {'A', 2}}, {{'A', 1}}},
    // Two doubles and three singles: the run completes the half of day 1 and puts a single beside day
    // 5's, a third double.
    {"a single beside one placed before, a third double", 5, 3, 7, 1, false, 2, {{'A', 2}, {'A', 4}, {'A', 5}, {'A', 13}},
     {{'A', 1}, {'A', 7}, {'A', 14}}, {{'A', 2}, {'A', 4}, {'A', 5}, {'A', 13}, {'A', 1}, {'A', 7}}},
    // Seven periods, one double, two a day at most: six placed, a day of three the double and a single
    // beside it.
    {"a double with a single beside it", 5, 3, 7, 1, false, 1, {}, {{'A', 1}, {'A', 2}, {'A', 3}, {'A', 4}, {'A', 7}, {'A', 10}},
     {{'A', 1}, {'A', 2}, {'A', 4}, {'A', 7}, {'A', 10}}},
    // Eleven periods, one double, placed in full: the double only beside a single, the other days two
    // apart. The single beside it goes, and the day holds the double alone.
    {"a double only beside a single", 5, 3, 11, 1, false, 1, {},
     {{'A', 1}, {'A', 2}, {'A', 3}, {'A', 4}, {'A', 6}, {'A', 7}, {'A', 9}, {'A', 10}, {'A', 12}, {'A', 13}, {'A', 15}},
     {{'A', 1}, {'A', 2}, {'A', 4}, {'A', 6}, {'A', 7}, {'A', 9}, {'A', 10}, {'A', 12}, {'A', 13}, {'A', 15}}},
};

// A room usage record of one room for the classes of two blocks.
void OneRoomLab(TClassGroupTD* a, TClassGroupTD* b, TRoomTD* room) {
  auto* rur = new TRURTD("LAB", "LAB", "", 1);
  for (TClassGroupTD* cg : {a, b}) rur->AddClassName(cg->fGroup->GetListClasses().first()->GetClassName());
  rur->AddRoom(room);
  RURTDList->Add(rur);
}

template <class TBase>
class TRuleCases : public TBase {
protected:
  // Two days of three periods; 7A (T1, R1) and 8A (T2, R2), three periods each, share the one-room lab.
  std::pair<TClassGroupTD*, TClassGroupTD*> TwoBlocksOneLab() {
    this->MakeCycle(2, 3);
    TClassGroupTD* a = this->Block("7A", 1, 3, "T1", "R1");
    TClassGroupTD* b = this->Block("8A", 1, 3, "T2", "R2");
    this->MakeGroups();
    OneRoomLab(a, b, this->R("R9"));
    return {a, b};
  }
  std::map<char, int> MakeSchool(const TRuleCase& ACase) {
    this->MakeCycle(ACase.days, ACase.periodsPerDay);
    for (int d = 1; d <= ACase.days && ACase.aDoubles > 0; ++d)
      for (int p = 2; p <= ACase.periodsPerDay; ++p) this->Period(d, p)->SetDoubles(true);
    TClassGroupTD* a = this->Block("7A", 1, ACase.aPeriods, "T1", "R1");
    a->fDoubles = ACase.aDoubles;
    TClassGroupTD* b = this->Block("8A", 1, ACase.bPeriods, "T2", "R2");
    this->MakeGroups();
    if (ACase.lab) OneRoomLab(a, b, this->R("R9"));
    return {{'A', this->G(a)}, {'B', this->G(b)}};
  }
  template <class S, class F, class T>
  void Check(S AStart, F APlace, T ATakeBack) {
    for (const TRuleCase& c : kRuleCases) {
      SCOPED_TRACE(c.name);
      const std::map<char, int> row = MakeSchool(c);
      AStart();
      for (auto [g, p] : c.before) APlace(row.at(g), p);
      const Array2DByte before = TheCells.PossibleAA;
      for (auto [g, p] : c.run) APlace(row.at(g), p);
      EXPECT_EQ(allocation_checking::Violations().size(), 1) << allocation_checking::Violations().join(" | ").toStdString();
      const int taken = ATakeBack(before);
      EXPECT_EQ(allocation_checking::Violations(), QStringList());
      EXPECT_EQ(taken, int(c.before.size() + c.run.size() - c.left.size()));
      for (auto [g, p] : c.left) EXPECT_TRUE(allocation_checking::Allocated(row.at(g), p)) << g << " at " << p;
      EXPECT_EQ(allocation_checking::PeriodsPlaced(), int(c.left.size()));
      this->Restart();
    }
  }
};

using RuleCasesFirstGeneration = TRuleCases<TFeasibilityTest>;

TEST_F(RuleCasesFirstGeneration, TheRunsAllocationsBeyondARoomUsageRecordAHalfCycleShareOrTheDoublesAreTakenBack) {
  Check([] { ASSERT_TRUE(engine_testing::PrepareEngineRun()); }, [](int g, int p) { At(TheCells.PossibleAA, g, p) = 2; },
        [](const Array2DByte& before) { return FirstGeneration::TakeBackBrokenRules(before); });
}

using RuleCasesSecondGeneration = TRuleCases<TSecondGenerationTest>;

TEST_F(RuleCasesSecondGeneration, TheRunsAllocationsBeyondARoomUsageRecordAHalfCycleShareOrTheDoublesAreTakenBack) {
  Check([this] { Start(); },
        [](int g, int p) {
          FeasibilityValue = 0;
          SecondGeneration::AllocateGroup(putA, 24, p, g);
        },
        [](const Array2DByte& before) { return SecondGeneration::TakeBackBrokenRules(before, nullptr); });
}

// Under the 9.1 rules a period whose room usage record has no room left, taken by another roll class's
// group, is closed to A by the room usage code, so that no step or repair takes it for one the rules
// allow; a period with the room free is not.
TEST_F(RuleCasesSecondGeneration, APeriodWhoseRoomUsageRecordIsFullCarriesTheRoomUsageCode) {
  const auto [a, b] = TwoBlocksOneLab();
  Prepare(false);
  SecondGeneration::AllocateGroup(autoA, 0, 1, G(b));
  SecondGeneration::ConfirmAllocations();
  SecondGeneration::TryNewCoding(false, true);
  ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 1, RC("7A")->GetOrderNo(), false, true));
  EXPECT_NE(At(TheCells.AllocationCode, 1, 1) & acRUR, 0) << At(TheCells.AllocationCode, 1, 1);
  EXPECT_EQ(At(TheCells.AllocationCode, 1, 2) & acRUR, 0) << At(TheCells.AllocationCode, 1, 2);
}

// The room pools both the take-back and the walk read: a record of one room whose classes two groups
// hold, each needing a room of it; a record of two rooms no group needs is none.
TEST_F(RuleCasesSecondGeneration, TheRoomPoolsAreTheRoomUsageRecordsGroupsNeed) {
  const auto [a, b] = TwoBlocksOneLab();
  auto* unneeded = new TRURTD("GYM", "GYM", "", 2);
  unneeded->AddRoom(R("R7"));
  unneeded->AddRoom(R("R8"));
  RURTDList->Add(unneeded);
  Prepare(false);
  const std::vector<BrokenAllocations::TRoomPool> pools = BrokenAllocations::RoomPools();
  ASSERT_EQ(pools.size(), 1u);
  EXPECT_EQ(pools[0].rooms, 1);
  EXPECT_EQ(pools[0].groups, (std::vector<std::pair<int, int>>{{G(a), 1}, {G(b), 1}}));
}


// One day of eleven periods. A (T1, R1) first and the meeting STAFF (T1) last, rows far apart; X with
// teacher T4 and Y with room R4, a teacher and a room of the same order number, share nothing. B and C
// share nothing but the clash table has them clash; B and X the table says will not clash.
// Each case places cells straight into the take-back's own cells, all the run's but those kept, and
// names the cells it takes back, in the order taken.
struct TClashCase {
  const char* name;
  std::vector<std::pair<char, int>> placed, kept, taken;
};

const std::vector<TClashCase> kClashCases = {
    {"a meeting and a group sharing a teacher in the last period", {{'A', 11}, {'M', 11}}, {}, {{'M', 11}}},
    {"the same at the end of the first eight periods", {{'A', 8}, {'M', 8}, {'B', 8}}, {}, {{'M', 8}}},
    {"the same beyond the eighth, with the other rows between", {{'A', 9}, {'B', 9}, {'X', 9}, {'M', 9}}, {}, {{'M', 9}}},
    {"the meeting kept, the group gives way", {{'A', 4}, {'M', 4}}, {{'M', 4}}, {{'A', 4}}},
    {"a teacher and a room of one number", {{'X', 5}, {'Y', 5}, {'X', 10}, {'Y', 10}}, {}, {}},
    {"the teacher in different periods", {{'A', 1}, {'M', 2}, {'A', 10}, {'M', 11}}, {}, {}},
    {"each period in turn", {{'M', 3}, {'A', 3}, {'A', 7}, {'M', 7}, {'M', 11}, {'A', 11}}, {}, {{'M', 3}, {'M', 7}, {'M', 11}}},
    {"two rows the clash table has clash", {{'B', 6}, {'X', 6}, {'C', 6}}, {}, {{'C', 6}}},
    {"two rows the clash table says will not clash", {{'B', 2}, {'X', 2}}, {}, {}},
};

using BrokenAllocationsClashes = TFeasibilityTest;

TEST_F(BrokenAllocationsClashes, TheLaterRowHoldingAResourceTwiceInAPeriodGivesWay) {
  MakeCycle(1, 11);
  const std::map<char, TClassGroupTD*> blocks = {{'A', Block("7A", 1, 3, "T1", "R1")},
                                                 {'B', Block("7B", 1, 3, "T2", "R2")},
                                                 {'C', Block("7C", 1, 3, "T3", "R3")},
                                                 {'X', Block("8X", 1, 3, "T4", "")},
                                                 {'Y', Block("8Y", 1, 3, "", "R4")}};
  TMeetingTD* staff = Meeting("STAFF", {"T1"});
  Prepare();
  std::map<char, int> row = {{'M', G(staff)}};
  for (auto [name, cg] : blocks) row[name] = G(cg);
  ASSERT_EQ(T("T4")->GetOrderNo(), R("R4")->GetOrderNo());
  for (auto [a, b, kind] : {std::tuple{'B', 'C', xDoesClash}, std::tuple{'B', 'X', xwillNotClash}}) {
    ArrayGroupClash.Set(row.at(a), row.at(b), kind);
    ArrayGroupClash.Set(row.at(b), row.at(a), kind);
  }
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  // Held, a feasibility memo keeps the rows apart from each row, which the take-back reads then.
  for (bool memoHeld : {false, true})
    for (bool byTable : {true, false})
      for (const TClashCase& c : kClashCases) {
        SCOPED_TRACE(std::string(c.name) + (byTable ? ", by the table" : ", by the calls") + (memoHeld ? ", memo held" : ""));
        std::optional<TFeasibilityMemo> memo;
        if (memoHeld) memo.emplace();
        const std::size_t W = std::size_t(P) + 1;
        std::vector<std::uint8_t> held(std::size_t(rows + 1) * W, 0);
        for (auto [g, p] : c.placed) held[std::size_t(row.at(g)) * W + std::size_t(p)] = 1;
        std::vector<std::pair<int, int>> kept, taken, expected;
        for (auto [g, p] : c.kept) kept.push_back({row.at(g), p});
        for (auto [g, p] : c.taken) expected.push_back({row.at(g), p});
        BrokenAllocations::TCells cells;
        cells.placed = [&](int g, int p) { return held[std::size_t(g) * W + std::size_t(p)] != 0; };
        if (byTable) {
          cells.table = held.data();
          cells.width = W;
        }
        cells.mayTake = [&](int g, int p) { return std::find(kept.begin(), kept.end(), std::make_pair(g, p)) == kept.end(); };
        cells.takeBack = [&](int g, int p) {
          held[std::size_t(g) * W + std::size_t(p)] = 0;
          taken.push_back({g, p});
        };
        cells.period = [](int p) { return p; };
        const BrokenAllocations::TTakenBack kinds = BrokenAllocations::TakeBack(cells);
        EXPECT_EQ(taken, expected);
        EXPECT_EQ(kinds.clashes, int(expected.size()));
        EXPECT_EQ(kinds.Total(), int(expected.size()));
      }
}

// What each row holds is kept while a feasibility memo is held and found again for the next hold: a
// class given another row's teacher between two holds makes the two rows clash in the second.
TEST_F(BrokenAllocationsClashes, WhatTheRowsHoldIsFoundAgainForEachHold) {
  MakeCycle(1, 4);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7B", 1, 2, "T2", "R2");
  Prepare();
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  const std::size_t W = std::size_t(P) + 1;
  auto takenBack = [&] {
    std::vector<std::uint8_t> held(std::size_t(rows + 1) * W, 0);
    for (TClassGroupTD* cg : {a, b}) held[std::size_t(G(cg)) * W + 2] = 1;
    std::vector<std::pair<int, int>> taken;
    BrokenAllocations::TCells cells;
    cells.placed = [&](int g, int p) { return held[std::size_t(g) * W + std::size_t(p)] != 0; };
    cells.table = held.data();
    cells.width = W;
    cells.mayTake = [](int, int) { return true; };
    cells.takeBack = [&](int g, int p) {
      held[std::size_t(g) * W + std::size_t(p)] = 0;
      taken.push_back({g, p});
    };
    cells.period = [](int p) { return p; };
    BrokenAllocations::TakeBack(cells);
    return taken;
  };
  {
    const TFeasibilityMemo memo;
    EXPECT_TRUE(takenBack().empty());
    EXPECT_TRUE(takenBack().empty());
  }
  b->GetListClasses()->First()->SetTeacher(T("T1"));
  const TFeasibilityMemo memo;
  EXPECT_EQ(takenBack(), (std::vector<std::pair<int, int>>{{G(b), 2}}));
}

}  // namespace
