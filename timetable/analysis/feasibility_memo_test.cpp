#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include "timetable/analysis/feasibility_choice.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/feasibility_test_school.h"

namespace {

// 7A and 8A leave free choices and T1 a forced allocation, so a pass writes each kind of output.
class FeasibilityMemo : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    MakeCycle(5, 2);
    Block("7A", 1, 2, "T1", "R1");
    fSecond = Block("7A", 2, 2, "T2", "R2");
    fThird = Block("8A", 1, 3, "T1", "R2");
    Prepare();
  }
  void TearDown() override {
    CheckFeasibilityMemo = false;
    TFeasibilityTest::TearDown();
  }
  struct TOutputs {
    DegreesOfFeasibility result;
    int lastCount, lastIneligCount, moreThanCount, noInfeasibilities;
    std::uint8_t feasibilityValue;
    std::vector<AllocRecord> last, moreThan;
    bool operator==(const TOutputs&) const = default;
  };
  static TOutputs Pass(int mode) {
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    const DegreesOfFeasibility result = Run(mode);
    const auto take = [](const TAllocRecord& list, int n) {
      if (n <= 0) return std::vector<AllocRecord>();
      return std::vector<AllocRecord>(list.begin() + 1, list.begin() + 1 + n);
    };
    return {result, TheCells.LastCount, TheCells.LastIneligCount, TheCells.MoreThan1DegFreeCount, TheCells.NoInfeasibilities, FeasibilityValue,
            take(TheCells.LastAllocate, std::max(TheCells.LastCount, TheCells.LastIneligCount)),
            take(TheCells.MoreThan1DegFreeAllocate, TheCells.MoreThan1DegFreeCount)};
  }
  // What an earlier pass left behind, so that a remembered answer must put back every output itself.
  static void Scribble() {
    for (AllocRecord& r : TheCells.LastAllocate) r = {putA, 99, 99, 99};
    TheCells.MoreThan1DegFreeAllocate.assign(TheCells.MoreThan1DegFreeAllocate.size(), {putA, 99, 99, 99});
    TheCells.LastCount = TheCells.LastIneligCount = 7;
    TheCells.MoreThan1DegFreeCount = 3;
  }
  // The state one pass hands the next (the blocks it marked, the resource it named), as a first pass
  // leaves it; every case starts from it.
  void Settle(int mode) {
    ResetResults();
    Pass(mode);
    fBlocks = setBlcks;
    fSpread = TheCells.PeriodSpreadCheck;
    fType = TheLAType;
  }
  void Start() {
    ResetResults();
    setBlcks = fBlocks;
    TheCells.PeriodSpreadCheck = fSpread;
    TheLAType = fType;
  }
  TClassGroupTD* fSecond = nullptr;
  TClassGroupTD* fThird = nullptr;
  TBlockSet fBlocks;
  Array1DInteger fSpread;
  AllocateType fType = teacherA;
};

TEST_F(FeasibilityMemo, ARepeatedPositionGivesTheRememberedOutputsAndAnyChangedInputRunsThePassAgain) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  const int g = G(fSecond), h = G(fThird);
  Place(fThird, 1);
  Close(fSecond, {10});
  ASSERT_EQ(At(TheCells.PossibleAA, h, 1), 2);
  ASSERT_EQ(At(TheCells.PossibleAA, g, 10), 3);
  static Array2DInteger keptMatches;
  const struct {
    const char* change;
    std::function<void()> apply, undo;
    bool remembered;
  } cases[] = {
      {"nothing", [] {}, [] {}, true},
      {"a cell allocated in the open step", [h] { At(TheCells.PossibleAA, h, 1) = 4; }, [h] { At(TheCells.PossibleAA, h, 1) = 2; }, true},
      {"a cell closed in the open step", [g] { At(TheCells.PossibleAA, g, 10) = 5; }, [g] { At(TheCells.PossibleAA, g, 10) = 3; }, true},
      {"an open cell closed", [g] { At(TheCells.PossibleAA, g, 3) = 3; }, [g] { At(TheCells.PossibleAA, g, 3) = 1; }, false},
      // The cells' shape is part of the position, whatever the pass reads of it.
      {"a cell past a row's end", [g] { TheCells.PossibleAA.at(std::size_t(g)).push_back(0); },
       [g] { TheCells.PossibleAA.at(std::size_t(g)).pop_back(); }, false},
      {"a row past the last", [] { TheCells.PossibleAA.push_back(TheCells.PossibleAA.back()); }, [] { TheCells.PossibleAA.pop_back(); }, false},
      {"a group's periods left", [h] { ++At(TheCells.PeriodsRemForGrp, h); }, [h] { --At(TheCells.PeriodsRemForGrp, h); }, false},
      {"a teacher's periods to place", [] { ++At(TheCells.TLotAct, 1); }, [] { --At(TheCells.TLotAct, 1); }, false},
      {"a room's periods taken", [] { ++At(TheCells.RResourcePeriod, 2, 4); }, [] { --At(TheCells.RResourcePeriod, 2, 4); }, false},
      {"the doubles left", [] { ++TheCells.SumDoublesLeft; }, [] { --TheCells.SumDoublesLeft; }, false},
      {"the trial stage", [] { AutoTrial = 3; }, [] { AutoTrial = 0; }, false},
      {"the top roll class alone", [] { OnlyTopRC = true; }, [] { OnlyTopRC = false; }, false},
      {"the blocks marked", [] { setBlcks.Include(1); }, [] { setBlcks.Clear(); }, false},
      {"an infeasibility noted before", [] { FeasibilityValue = 2; }, [] { FeasibilityValue = 0; }, false},
      // The pass reads the least matches with the top roll class, not the most.
      {"the most matches with the top roll class",
       [] {
         keptMatches = TheSchool.MaxMatch;
         TheSchool.MaxMatch = Array2DIntegerSetLength({}, 2, NoGroupsTD());
         At(TheSchool.MaxMatch, 1, 1) = 1;
       },
       [] { TheSchool.MaxMatch = keptMatches; }, true},
      {"the least matches with the top roll class",
       [] {
         keptMatches = TheSchool.MinMatch;
         TheSchool.MinMatch = Array2DIntegerSetLength({}, 2, NoGroupsTD());
         At(TheSchool.MinMatch, 0, 0) = 1;
       },
       [] { TheSchool.MinMatch = keptMatches; }, false},
      // Without a match counted in its first cell the pass reads none of them.
      {"least matches the pass does not read",
       [] {
         keptMatches = TheSchool.MinMatch;
         TheSchool.MinMatch = Array2DIntegerSetLength({}, 2, NoGroupsTD());
         At(TheSchool.MinMatch, 1, 1) = 1;
       },
       [] { TheSchool.MinMatch = keptMatches; }, true},
  };
  for (int mode : {0, 1}) {
    Settle(mode);
    TFeasibilityMemo memo;
    Start();
    const TOutputs first = Pass(mode);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.change) + ", mode " + std::to_string(mode));
      Start();
      Scribble();
      c.apply();
      const int hits = FeasibilityMemoStatistics().hits;
      const TOutputs again = Pass(mode);
      EXPECT_EQ(FeasibilityMemoStatistics().hits - hits, c.remembered ? 1 : 0);
      c.undo();
      if (c.remembered) EXPECT_TRUE(again == first);
    }
  }
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
}

// Past its size the memo lets its oldest position go and keeps the next one in the storage that one had:
// the newest position, with a cell of its own, is remembered as itself and the one let go is not.
TEST_F(FeasibilityMemo, APositionKeptWhereAnOlderOneWasLetGoIsRememberedAsItself) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  const int g = G(fSecond);
  constexpr int kPositions = 66;  // more than the memo keeps, so that the last ones reuse storage
  // Position k: period 1's load raised by k; the last one also has one of 7A's open cells closed.
  const int load = At(TheSchool.PeriodLoad, 1);
  auto position = [g, load](int k) {
    At(TheSchool.PeriodLoad, 1) = load + k;
    At(TheCells.PossibleAA, g, 3) = k == kPositions - 1 ? 3 : 1;
  };
  Settle(0);
  position(kPositions - 1);
  Start();
  const TOutputs alone = Pass(0);
  TFeasibilityMemo memo;
  for (int k = 0; k < kPositions; ++k) {
    position(k);
    Start();
    Pass(0);
  }
  ASSERT_EQ(FeasibilityMemoStatistics().hits, 0);
  const struct {
    int position;
    int hits;
  } cases[] = {{kPositions - 1, 1}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    position(c.position);
    Start();
    Scribble();
    const int hits = FeasibilityMemoStatistics().hits;
    const TOutputs again = Pass(0);
    EXPECT_EQ(FeasibilityMemoStatistics().hits - hits, c.hits);
    if (c.hits == 1) EXPECT_TRUE(again == alone);
  }
  position(0);
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
}

// Along placements and take-backs, a pass through the memo gives what a pass without it gives, and each
// resource's kept analysis holds the rows of its own blocks (T2, R1 and 8A have one, T1, R2 and 7A two).
TEST_F(FeasibilityMemo, KeptAnalysesFollowPlacementsAndTakeBacksWithRowsForTheirOwnBlocks) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  struct TState {
    Array2DByte cells;
    Array1DInteger left, teachers, rooms, rollClasses, teachersMax, roomsMax, rollClassesMax;
    Array2DInteger teacherPeriods, roomPeriods, rollClassPeriods;
    Array1DInteger loads;
  };
  auto save = [] {
    return TState{TheCells.PossibleAA, TheCells.PeriodsRemForGrp, TheCells.TLotAct, TheCells.RLotAct, TheCells.RCLotAct, TheCells.TLotMax, TheCells.RLotMax, TheCells.RCLotMax,
                  TheCells.TResourcePeriod, TheCells.RResourcePeriod, TheCells.RCResourcePeriod, TheSchool.PeriodLoad};
  };
  auto restore = [](const TState& s) {
    TheCells.PossibleAA = s.cells;
    TheCells.PeriodsRemForGrp = s.left;
    TheCells.TLotAct = s.teachers, TheCells.RLotAct = s.rooms, TheCells.RCLotAct = s.rollClasses;
    TheCells.TLotMax = s.teachersMax, TheCells.RLotMax = s.roomsMax, TheCells.RCLotMax = s.rollClassesMax;
    TheCells.TResourcePeriod = s.teacherPeriods, TheCells.RResourcePeriod = s.roomPeriods, TheCells.RCResourcePeriod = s.rollClassPeriods;
    TheSchool.PeriodLoad = s.loads;
  };
  std::vector<TState> taken;
  auto place = [&](TClassGroupTD* cg, int p) {
    return [&, cg, p] {
      taken.push_back(save());
      Place(cg, p);
    };
  };
  // A change no resource reads: the pass runs again, its resources are remembered.
  auto raiseLoad = [&] {
    taken.push_back(save());
    ++At(TheSchool.PeriodLoad, 1);
  };
  auto takeBack = [&] {
    restore(taken.back());
    taken.pop_back();
  };
  const std::function<void()> steps[] = {place(fThird, 1), place(fSecond, 4), raiseLoad, takeBack, takeBack,
                                         place(fSecond, 6), takeBack, takeBack, place(fSecond, 9), raiseLoad,
                                         place(fThird, 3), takeBack, takeBack, takeBack};
  const TState start = save();
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    restore(start);
    Settle(mode);
    std::vector<TOutputs> fresh;
    for (const auto& step : steps) {
      step();
      Start();
      fresh.push_back(Pass(mode));
    }
    ASSERT_TRUE(taken.empty());
    restore(start);
    TFeasibilityMemo memo;
    for (std::size_t k = 0; k < std::size(steps); ++k) {
      SCOPED_TRACE(k);
      steps[k]();
      Start();
      Scribble();
      EXPECT_TRUE(Pass(mode) == fresh[k]);
      for (AllocateType kind : {RClassDayA, RoomDayA, TeacherDayA}) {
        const int n = IsRollClassKind(kind) ? RollClassTDList->Count() : IsRoomKind(kind) ? RoomTDList->Count() : TeacherTDList->Count();
        for (int no = 1; no <= n; ++no)
          if (const auto* kept = RememberedResources(std::uint8_t(mode), kind, no); kept && !kept->empty())
            EXPECT_EQ(kept->back().twoD.at(0).Rows(), std::size_t(FindBlcksForRCRmOrTchr(kind, no)) + 2)
                << int(kind) << " " << no;
      }
    }
    EXPECT_GT(FeasibilityMemoStatistics().resourceHits, 0);
  }
}

TEST_F(FeasibilityMemo, OnlyHeldMemosAndTheEngineModesRemember) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  SizeLastChanceTables();
  const struct {
    const char* name;
    bool held;
    int mode;
    int hits;
  } cases[] = {{"no memo", false, 0, 0}, {"held, mode 0", true, 0, 1}, {"held, mode 2", true, 2, 0}, {"held, mode 3", true, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Settle(c.mode);
    std::optional<TFeasibilityMemo> memo;
    if (c.held) memo.emplace();
    const int before = FeasibilityMemoStatistics().hits;
    for (int k = 0; k < 2; ++k) {
      Start();
      Pass(c.mode);
    }
    EXPECT_EQ(FeasibilityMemoStatistics().hits - before, c.hits);
  }
}

// A run takes its holds one after the other, each starting its counts afresh: the totals keep the counts
// of every hold since they were reset, the one held included.
TEST_F(FeasibilityMemo, TheTotalsKeepTheCountsOfEveryHoldInTurn) {
  Settle(0);
  ResetFeasibilityMemoTotals();
  for (int hold = 1; hold <= 2; ++hold) {
    SCOPED_TRACE(hold);
    TFeasibilityMemo memo;
    for (int k = 0; k < 2; ++k) {
      Start();
      Pass(0);
    }
    EXPECT_EQ(FeasibilityMemoStatistics().hits, 1);
    EXPECT_EQ(FeasibilityMemoTotals().hits, hold);
    EXPECT_EQ(FeasibilityMemoTotals().misses, hold);
  }
  EXPECT_EQ(FeasibilityMemoTotals().hits, 2);
  ResetFeasibilityMemoTotals();
  EXPECT_EQ(FeasibilityMemoTotals().hits, 0);
}

// Checked, a remembered pass runs again: a rule that read an input the memo does not compare would show
// as a difference.
TEST_F(FeasibilityMemo, ACheckedMemoRunsThePassAgainAndCountsNoDifference) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  CheckFeasibilityMemo = true;
  Settle(0);
  TFeasibilityMemo memo;
  Start();
  const TOutputs first = Pass(0);
  Start();
  Scribble();
  EXPECT_TRUE(Pass(0) == first);
  EXPECT_EQ(FeasibilityMemoStatistics().hits, 1);
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
  // Behind the memo's back, a table it takes as fixed for the run (R2's blocks in the other order): another
  // answer, which the check reports.
  const int r2 = R("R2")->GetOrderNo();
  std::swap(At(TheSchool.GroupNoFromRm, r2, 1), At(TheSchool.GroupNoFromRm, r2, 2));
  Start();
  const TOutputs differing = Pass(0);
  std::swap(At(TheSchool.GroupNoFromRm, r2, 1), At(TheSchool.GroupNoFromRm, r2, 2));
  EXPECT_FALSE(differing == first);
  EXPECT_EQ(FeasibilityMemoStatistics().hits, 2);
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 1);
}

// A table a hold takes as fixed, changed behind its back: without a memo the change is seen; held, the
// table as first read; held and checked, the change, counted once.
struct THold {
  const char* name;
  bool held, checked, followsTable;
  int mismatches;
};
void ForEachHold(const std::function<void(const THold&)>& ACase) {
  const THold cases[] = {{"no memo", false, false, true, 0},
                         {"held", true, false, false, 0},
                         {"held and checked", true, true, true, 1}};
  for (const THold& c : cases) {
    SCOPED_TRACE(c.name);
    CheckFeasibilityMemo = c.checked;
    std::optional<TFeasibilityMemo> memo;
    if (c.held) memo.emplace();
    const int mismatches = FeasibilityMemoStatistics().mismatches;
    ACase(c);
    EXPECT_EQ(FeasibilityMemoStatistics().mismatches - mismatches, c.mismatches);
  }
}

// The rows apart from a group (no clash with it) are remembered for a hold, which takes the clash table as
// fixed: changed behind its back, only the checked mode sees the change, and counts it.
TEST_F(FeasibilityMemo, TheRowsApartFromAGroupAreFoundOnceAHold) {
  const int g = 1, x = 3, rows = NoGroupsTD() + NoMeetingsTD();
  ASSERT_GE(rows, x);
  const std::size_t W = std::size_t(rows) / 64 + 1;
  auto apartFromTable = [&] {
    std::vector<std::uint64_t> bits(W, 0);
    for (int h = 1; h <= rows; ++h)
      if (At(ArrayGroupClash, g, h) == xdoesNotClash) bits[std::size_t(h) / 64] |= std::uint64_t(1) << (h % 64);
    return bits;
  };
  ForEachHold([&](const THold& c) {
    std::vector<std::uint64_t> scratch;
    const std::vector<std::uint64_t> before = apartFromTable();
    const std::uint64_t* first = ApartRows(g, W, scratch);
    EXPECT_EQ(std::vector<std::uint64_t>(first, first + W), before);
    const int kind = At(ArrayGroupClash, g, x);
    At(ArrayGroupClash, g, x) = kind == xdoesNotClash ? xDoesClash : xdoesNotClash;
    const std::vector<std::uint64_t> changed = apartFromTable();
    const std::uint64_t* second = ApartRows(g, W, scratch);
    EXPECT_EQ(std::vector<std::uint64_t>(second, second + W), c.followsTable ? changed : before);
    At(ArrayGroupClash, g, x) = kind;
  });
}

// A group's room usage records are found once a hold and read again by every pass in it; without a memo, and
// in the checked mode (where a kept record that differs counts), each pass finds them in the table.
TEST_F(FeasibilityMemo, AGroupsRoomRecordsAreFoundOnceAHold) {
  const int g = 1;
  const Array1DInteger limits = TheSchool.RURRoomLimit;
  const Array2DInteger groups = TheSchool.RURGroups;
  TheSchool.RURRoomLimit.assign(3, 0);
  TheSchool.RURRoomLimit[1] = 1;
  TheSchool.RURGroups = Array2DIntegerSetLength({}, 1, NoGroupsTD());
  using TRecords = std::vector<std::pair<int, int>>;
  auto records = [&] { return TFeasibilityPass(0, NoPeriodsHalfWay()).RoomRecordsOf(g); };
  ForEachHold([&](const THold& c) {
    At(TheSchool.RURGroups, 1, g) = 2;
    EXPECT_EQ(records(), (TRecords{{1, 2}}));
    At(TheSchool.RURGroups, 1, g) = 0;
    const TRecords kept{{1, 2}};
    EXPECT_EQ(records(), c.followsTable ? TRecords() : kept);
  });
  TheSchool.RURRoomLimit = limits;
  TheSchool.RURGroups = groups;
}

// A group's cells in the forms the key and the rules read follow its cells from pass to pass, kept
// across them or not.
TEST_F(FeasibilityMemo, AGroupsCellFormsFollowItsCellsFromPassToPass) {
  const int g = 1, p = 2;
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "no memo");
    std::optional<TFeasibilityMemo> memo;
    if (held) memo.emplace();
    auto forms = [&] {
      TFeasibilityPass pass(0, NoPeriodsHalfWay());
      const int* packed = pass.PackedCellsOf(g);
      const std::uint64_t* open = pass.OpenPeriodsOf(g);
      const std::uint64_t* allocated = pass.CellFormsOf(g).allocated;
      return std::tuple{(packed[p / 16] >> (2 * (p % 16))) & 3, (open[p / 64] >> (p % 64)) & 1,
                        (allocated[p / 64] >> (p % 64)) & 1};
    };
    const std::uint8_t code = At(TheCells.PossibleAA, g, p);
    const struct {
      std::uint8_t code;
      int packed;
      std::uint64_t open, allocated;
    } cells[] = {{1, 1, 1, 0}, {2, 2, 0, 1}, {3, 0, 0, 0}, {6, 2, 0, 1}, {1, 1, 1, 0}};
    for (const auto& c : cells) {
      At(TheCells.PossibleAA, g, p) = c.code;
      EXPECT_EQ(forms(), std::tuple(c.packed, c.open, c.allocated)) << int(c.code);
    }
    At(TheCells.PossibleAA, g, p) = code;
  }
}

// A group's cell forms at every period over cycles around the sixteen-cell steps and the 64-period words,
// kept across passes or not: open for code 1, allocated for 2, 4 and 6, neither for any other code, and
// nothing at period 0 or past the last period whatever the codes there.
class FeasibilityCellForms : public TFeasibilityTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FeasibilityCellForms, EveryPeriodTakesTheFormOfItsCode) {
  const auto [days, periods] = GetParam();
  MakeCycle(days, periods);
  TClassGroupTD* cg = Block("7A", 1, 2, "T1", "R1");
  Prepare();
  const int g = G(cg), P = days * periods;
  ASSERT_EQ(NoPeriodsTD(), P);
  std::vector<std::uint8_t>& cells = TheCells.PossibleAA.at(std::size_t(g));
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "no memo");
    std::optional<TFeasibilityMemo> memo;
    if (held) memo.emplace();
    for (const int shift : {0, 3, 7}) {
      SCOPED_TRACE(shift);
      for (std::size_t p = 0; p < cells.size(); ++p)
        cells[p] = std::uint8_t(p == 0 || int(p) > P ? 1 : (int(p) + shift) % 10);
      TFeasibilityPass pass(0, NoPeriodsHalfWay());
      const TGroupCellForms forms = pass.CellFormsOf(g);
      for (int p = 0; p < (P / 64 + 1) * 64; ++p) {
        const int code = p == 0 || p > P ? -1 : (p + shift) % 10;
        const int kind = code == 1 ? 1 : code == 2 || code == 4 || code == 6 ? 2 : 0;
        if (p / 16 <= P / 16) EXPECT_EQ((forms.packed[p / 16] >> (2 * (p % 16))) & 3, kind) << p;
        EXPECT_EQ((forms.open[p / 64] >> (p % 64)) & 1, std::uint64_t(kind == 1)) << p;
        EXPECT_EQ((forms.allocated[p / 64] >> (p % 64)) & 1, std::uint64_t(kind == 2)) << p;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cycles, FeasibilityCellForms,
                         testing::Values(std::pair{5, 6}, std::pair{5, 7}, std::pair{2, 40}));

// Within a pass, a resource whose inputs are as at its last analysis gives that analysis again; the pass
// comes out as it does with no memo held. The period loads, read by a teachers' rule that is off here,
// change the position for the whole pass and no resource's inputs.
// Under either generation's rules.
TEST_F(FeasibilityMemo, AResourceWhoseInputsAreUnchangedGivesItsRememberedAnalysis) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  SizeLastChanceTables();
  const int h = G(fThird);
  int open = 1;
  while (At(TheCells.PossibleAA, h, open) != 1) ++open;
  const struct {
    const char* change;
    std::function<void()> apply, undo;
    bool allRemembered;
  } cases[] = {
      {"the period loads", [] { ++At(TheSchool.PeriodLoad, 1); }, [] { --At(TheSchool.PeriodLoad, 1); }, true},
      {"an open cell of 8A closed", [h, open] { At(TheCells.PossibleAA, h, open) = 3; }, [h, open] { At(TheCells.PossibleAA, h, open) = 1; },
       false},
      {"8A's periods left", [h] { ++At(TheCells.PeriodsRemForGrp, h); }, [h] { --At(TheCells.PeriodsRemForGrp, h); }, false},
  };
  for (const auto& [secondGeneration, mode] :
       {std::pair(true, 0), std::pair(true, 1), std::pair(false, 0), std::pair(false, 1)}) {
    NinePointOneTD = secondGeneration;
    Settle(mode);
    std::vector<TOutputs> alone;
    for (const auto& c : cases) {
      Start();
      c.apply();
      alone.push_back(Pass(mode));
      c.undo();
    }
    TFeasibilityMemo memo;
    Start();
    const TOutputs first = Pass(mode);
    const TFeasibilityMemoStatistics kept = FeasibilityMemoStatistics();
    ASSERT_EQ(kept.resourceHits, 0);
    ASSERT_GT(kept.resourceMisses, 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      const auto& c = cases[k];
      SCOPED_TRACE(std::string(c.change) + ", mode " + std::to_string(mode) +
                   (secondGeneration ? ", second generation" : ", first generation"));
      Start();
      Scribble();
      c.apply();
      const TFeasibilityMemoStatistics before = FeasibilityMemoStatistics();
      const TOutputs again = Pass(mode);
      const int hits = FeasibilityMemoStatistics().resourceHits - before.resourceHits;
      const int misses = FeasibilityMemoStatistics().resourceMisses - before.resourceMisses;
      c.undo();
      EXPECT_EQ(FeasibilityMemoStatistics().hits, before.hits);
      EXPECT_TRUE(again == alone[k]);
      if (c.allRemembered) {
        EXPECT_TRUE(again == first);
        EXPECT_EQ(std::pair(hits, misses), std::pair(kept.resourceMisses, 0));
      } else {
        // 8A itself, its room R2 and its teacher T1 read the change.
        EXPECT_GE(misses, 3);
      }
    }
  }
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
}

// A resource is remembered where the records table has no storage yet (as after the tables are freed):
// the pass comes out as it does with a sized table.
TEST_F(FeasibilityMemo, AResourceIsRememberedWhereTheRecordsTableHasNoStorage) {
  SizeLastChanceTables();
  NinePointOneTD = false;
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  Settle(0);
  Start();
  const TOutputs sized = Pass(0);
  TAllocRecord().swap(TheCells.LastAllocate);
  TFeasibilityMemo memo;
  Start();
  EXPECT_TRUE(Pass(0) == sized);
  EXPECT_GT(FeasibilityMemoStatistics().resourceMisses, 0);
}

// Resources are remembered in the engine's modes, by the first generation outside blocking mode.
TEST_F(FeasibilityMemo, ResourcesAreRememberedInTheEngineModesOutsideBlocking) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  SizeLastChanceTables();
  const struct {
    const char* name;
    bool secondGeneration, blocking;
    int mode;
    bool remembers;
  } cases[] = {{"second generation, mode 1", true, false, 1, true},
               {"first generation, mode 1", false, false, 1, true},
               {"first generation blocking, mode 1", false, true, 1, false},
               {"second generation, mode 2", true, false, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NinePointOneTD = c.secondGeneration;
    AutoBlock = c.blocking;
    Settle(c.mode);
    TFeasibilityMemo memo;
    for (int load = 0; load < 2; ++load) {
      Start();
      At(TheSchool.PeriodLoad, 1) += load;
      Pass(c.mode);
      At(TheSchool.PeriodLoad, 1) -= load;
    }
    AutoBlock = false;
    EXPECT_EQ(FeasibilityMemoStatistics().resourceHits > 0, c.remembers);
  }
}

// Checked, a remembered resource is analysed again: a table the memo takes as fixed (8A's most periods a
// day), changed behind its back, shows as a difference.
TEST_F(FeasibilityMemo, ACheckedMemoAnalysesARememberedResourceAgain) {
  TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
  NinePointOneTD = true;
  CheckFeasibilityMemo = true;
  Settle(1);
  TFeasibilityMemo memo;
  Start();
  Pass(1);
  ++At(TheSchool.PeriodLoad, 1);
  Start();
  Pass(1);
  EXPECT_GT(FeasibilityMemoStatistics().resourceHits, 0);
  EXPECT_EQ(FeasibilityMemoStatistics().mismatches, 0);
  const int h = G(fThird);
  const int most = At(TheSchool.MaxSinglePrdsPerDayForGrp, h);
  At(TheSchool.MaxSinglePrdsPerDayForGrp, h) = most + 1;
  ++At(TheSchool.PeriodLoad, 1);
  Start();
  Pass(1);
  At(TheSchool.MaxSinglePrdsPerDayForGrp, h) = most;
  EXPECT_GT(FeasibilityMemoStatistics().mismatches, 0);
}

// Checked, a carried state read under a number is compared with the content the number was given for.
TEST(FeasibilityMemoCarried, AStateReadUnderANumberGivenForOtherContentIsADifference) {
  const std::vector<int> noted{3, 0, 1, 2}, other{3, 0, 2, 1};
  const struct {
    const char* name;
    bool checked;
    const std::vector<int>* read;
    int mismatches;
  } cases[] = {{"checked, as noted", true, &noted, 0},
               {"checked, other content", true, &other, 1},
               {"not checked", false, &other, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CheckFeasibilityMemo = c.checked;
    TFeasibilityMemo memo;
    const std::uint64_t id = NewCarriedId();
    NoteCarriedContent(id, noted);
    CheckCarriedContent(id, *c.read);
    EXPECT_EQ(FeasibilityMemoStatistics().mismatches, c.mismatches);
    CheckFeasibilityMemo = false;
  }
}

// The arrays a resource may read as the one before left them are known by one number: a block's day
// counts, which every reader sets up first, are not among them; the set's counts are.
TEST(FeasibilityMemoCarried, AStateIsKnownByTheArraysAResourceReadsBeforeSettingThemUp) {
  const struct {
    const char* name;
    Array1DInteger TFeasibilityPass::* changed;
    bool sameNumber;
  } cases[] = {{"a block's day counts", &TFeasibilityPass::CountBlockDay, true},
               {"the set's column counts", &TFeasibilityPass::SetBlckCol, false},
               {"the set's day counts", &TFeasibilityPass::SetBlckDay, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFeasibilityMemo memo;
    TFeasibilityPass pass(0, 0);
    pass.TheType = TeacherDayA;
    pass.CountBlockDay = pass.SetBlckCol = pass.SetBlckDay = Array1DInteger(4, 0);
    pass.KnowCarriedState(1);
    const std::uint64_t first = pass.fCarriedId;
    ++(pass.*c.changed)[1];
    pass.KnowCarriedState(1);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(pass.fCarriedId == first, c.sameNumber);
  }
}

// An entry keeping the same rows for every two-dimensional array, and two cells for every other.
Array2DInteger KeptMatrix() { return {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}; }
TRememberedResource EntryKeeping(const Array2DInteger& AKept) {
  TRememberedResource entry;
  entry.twoD.assign(32, AKept);
  entry.oneD.assign(32, Array1DInteger{5, 6});
  return entry;
}

// A working array's rows, as an Array2DInteger.
Array2DInteger RowsOf(const TRowBlock& ABlock) {
  Array2DInteger rows;
  for (const auto row : ABlock) rows.emplace_back(row.begin(), row.end());
  return rows;
}

// A remembered analysis's arrays taken over in part, then the rest: the rows taken keep what was written
// to them since, the others come from the entry, and rows laid out otherwise are taken whole.
TEST(FeasibilityMemoGiven, RowsTakenOverInPartKeepTheirWritesAndTheRestFollowFromTheEntry) {
  TFeasibilityPass pass(0, 0);
  const Array2DInteger kept = KeptMatrix();
  const TRememberedResource entry = EntryKeeping(kept);
  pass.Mtrx = TRowBlock(4, 3);
  pass.MustAllocateDay = TRowBlock(2, 3);
  pass.CountCol = {0, 0};
  pass.LeaveGivenArrays(entry);
  const std::uint32_t bits = pass.GivenBit(pass.Mtrx) | pass.GivenBit(pass.MustAllocateDay) | pass.GivenBit(pass.CountCol);
  pass.TakeGivenRows(bits, 1);
  EXPECT_EQ(RowsOf(pass.Mtrx), (Array2DInteger{{1, 2, 3}, {4, 5, 6}, {0, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(RowsOf(pass.MustAllocateDay), kept);
  EXPECT_EQ(pass.CountCol, (Array1DInteger{5, 6}));
  EXPECT_TRUE(pass.fGivenPending & pass.GivenBit(pass.Mtrx));
  EXPECT_FALSE(pass.fGivenPending & (pass.GivenBit(pass.MustAllocateDay) | pass.GivenBit(pass.CountCol)));
  pass.Mtrx[1][0] = 77;
  pass.TakeGivenRows(pass.GivenBit(pass.Mtrx), 2);
  EXPECT_EQ(RowsOf(pass.Mtrx), (Array2DInteger{{1, 2, 3}, {77, 5, 6}, {7, 8, 9}, {0, 0, 0}}));
  pass.Mtrx[2][0] = 78;
  pass.TakeGivenArrays();
  EXPECT_EQ(RowsOf(pass.Mtrx), (Array2DInteger{{1, 2, 3}, {77, 5, 6}, {78, 8, 9}, {10, 11, 12}}));
  EXPECT_EQ(pass.fGivenPending, 0u);
  // Left again, nothing is taken over yet.
  pass.LeaveGivenArrays(entry);
  pass.TakeGivenArrays(pass.GivenBit(pass.Mtrx));
  EXPECT_EQ(RowsOf(pass.Mtrx), kept);
}

// The free choice's reading in place: rows taken over (and written since) are read live, the rest from
// the entry, and nothing from the entry once the array is taken over whole or while none is left.
TEST(FeasibilityMemoGiven, RowsReadInPlaceAreTheRowsATakeOverWouldGive) {
  TFeasibilityPass pass(0, 0);
  const Array2DInteger kept = KeptMatrix();
  const TRememberedResource entry = EntryKeeping(kept);
  pass.Mtrx = TRowBlock(4, 3);
  auto read = [&] {
    const TChoiceRows rows = pass.GivenRowsFrom(pass.Mtrx);
    Array2DInteger seen(4, Array1DInteger(3));
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) seen[std::size_t(r)][std::size_t(c)] = rows(pass.Mtrx, r, c);
    return seen;
  };
  EXPECT_EQ(read(), (Array2DInteger{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
  pass.LeaveGivenArrays(entry);
  EXPECT_EQ(read(), kept);
  pass.TakeGivenRows(pass.GivenBit(pass.Mtrx), 1);
  pass.Mtrx[1][0] = 77;
  EXPECT_EQ(read(), (Array2DInteger{{1, 2, 3}, {77, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
  pass.TakeGivenArrays();
  pass.Mtrx[3][2] = 79;
  EXPECT_EQ(read(), (Array2DInteger{{1, 2, 3}, {77, 5, 6}, {7, 8, 9}, {10, 11, 79}}));
}

// Before the next resource's rules run, the arrays they read before setting them up come from the entry;
// the others stand live as they were, the entry keeping none of them pending.
TEST(FeasibilityMemoGiven, TheNextAnalysisTakesOverOnlyTheArraysItReadsBeforeSettingThemUp) {
  const Array2DInteger kept = KeptMatrix(), live = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
  const TRememberedResource entry = EntryKeeping(kept);
  const struct {
    const char* name;
    TRowBlock TFeasibilityPass::* twoD;
    Array1DInteger TFeasibilityPass::* oneD;
    bool fromEntry;
  } cases[] = {{"the matrix", &TFeasibilityPass::Mtrx, nullptr, false},
               {"the must-allocates", &TFeasibilityPass::MustAllocateDay, nullptr, false},
               {"the minimum counts", &TFeasibilityPass::PeriodCountMin, nullptr, false},
               {"the long cycle counts", &TFeasibilityPass::BlckNoCountLongCycle, nullptr, true},
               {"the colours' periods", &TFeasibilityPass::ColourPeriod, nullptr, true},
               {"the column counts", nullptr, &TFeasibilityPass::CountCol, false},
               {"the set's column counts", nullptr, &TFeasibilityPass::SetBlckCol, true},
               {"the set's day counts", nullptr, &TFeasibilityPass::SetBlckDay, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFeasibilityPass pass(0, 0);
    if (c.twoD) pass.*c.twoD = TRowBlock(live);
    if (c.oneD) pass.*c.oneD = {0, 3};
    pass.LeaveGivenArrays(entry);
    // Part of it taken over already.
    if (c.twoD) pass.TakeGivenRows(pass.GivenBit(pass.*c.twoD), 0);
    pass.TakeCarriedArrays();
    if (c.twoD) EXPECT_EQ(RowsOf(pass.*c.twoD), c.fromEntry ? kept : (Array2DInteger{{1, 2, 3}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}}));
    if (c.oneD) EXPECT_EQ(pass.*c.oneD, c.fromEntry ? (Array1DInteger{5, 6}) : (Array1DInteger{0, 3}));
    EXPECT_EQ(pass.fGivenPending, 0u);
  }
}

// An analysis that read none of the carried state, given over another state than it found, leaves the
// carried arrays of the kinds it did not set up as they stand and gives those it set up from the entry;
// the state left is known again by its content, not by the number the entry left.
TEST(FeasibilityMemoGiven, AnAnalysisThatReadNoCarriedStateLeavesTheKindsItDidNotSetUpAsFound) {
  const Array2DInteger kept = KeptMatrix(), live = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}};
  const Array1DInteger keptCounts = {5, 6}, liveCounts = {0, 3};
  const struct {
    const char* name;
    std::uint8_t setUp;
    bool countsFromEntry, longCycleFromEntry;
  } cases[] = {{"nothing set up", 0, false, false},
               {"the set's counts set up", TFeasibilityPass::kCarriedCounts, true, false},
               {"the long-cycle tables set up", TFeasibilityPass::kCarriedLongCycle, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFeasibilityMemo memo;
    TFeasibilityPass pass(0, 0);
    pass.TheType = TeacherDayA;
    pass.TheNo = 1;
    pass.BlckNoCountLongCycle = pass.ColourBlockTotals = pass.ColourPeriod = TRowBlock(live);
    pass.SetBlckCol = pass.SetBlckDay = liveCounts;
    TRememberedResource entry = EntryKeeping(kept);
    entry.anyCarried = true;
    entry.carriedSetUp = c.setUp;
    entry.carriedOut = NewCarriedId();
    pass.LeaveGivenArrays(entry);
    pass.fCarriedId = entry.carriedOut;
    pass.LeaveCarriedAsFound(entry);
    const std::uint64_t left = pass.fCarriedId;
    pass.TakeGivenArrays();
    for (auto member : {&TFeasibilityPass::BlckNoCountLongCycle, &TFeasibilityPass::ColourBlockTotals,
                        &TFeasibilityPass::ColourPeriod})
      EXPECT_EQ(RowsOf(pass.*member), c.longCycleFromEntry ? kept : live);
    for (auto member : {&TFeasibilityPass::SetBlckCol, &TFeasibilityPass::SetBlckDay})
      EXPECT_EQ(pass.*member, c.countsFromEntry ? keptCounts : liveCounts);
    EXPECT_NE(left, entry.carriedOut);
    pass.KnowCarriedState(1);
    EXPECT_EQ(pass.fCarriedId, left);
  }
}

// A kept row comes back whole at every length the copy splits differently, into a row of its length
// as into one of another.
TEST(FeasibilityMemoGiven, AKeptRowIsCopiedWholeAtAnyLength) {
  for (int n = 0; n <= 19; ++n) {
    Array1DInteger row(static_cast<std::size_t>(n));
    std::iota(row.begin(), row.end(), 100);
    const TKeptRows kept(Array2DInteger{{7}, row});
    for (std::size_t size : {std::size_t(n), std::size_t(n) + 3}) {
      Array1DInteger to(size, -1);
      kept.CopyRow(1, to);
      EXPECT_EQ(to, row) << n << " into " << size;
    }
  }
}

// A block traded into an entry is kept as a copy of it would be, whatever the block held past its shape
// or the entry held before; the working array keeps its shape with room for every number.
TEST(FeasibilityMemoGiven, ABlockTradedIntoAnEntryIsKeptAsACopyWouldBe) {
  const struct {
    const char* name;
    std::size_t rows, columns;  // the shape before the one kept
    Array2DInteger before;  // what the entry held
  } cases[] = {{"same shape, empty entry", 4, 3, {}},
               {"fewer rows, entry of more numbers", 6, 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}},
               {"more columns, entry of fewer numbers", 4, 5, {{9}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRowBlock live(c.rows, c.columns);
    live.Fill(-7);
    live.Reshape(4, 3);
    for (std::size_t r = 0; r < 4; ++r)
      for (std::size_t k = 0; k < 3; ++k) live[r][k] = int(10 * r + k);
    const TKeptRows copy = [&] {
      TKeptRows kept;
      kept.Take(live);
      return kept;
    }();
    TKeptRows traded(c.before);
    traded.TakeBlock(live);
    EXPECT_TRUE(traded == copy);
    ASSERT_EQ(traded.Rows(), 4u);
    for (std::size_t r = 0; r < 4; ++r)
      EXPECT_EQ(std::vector<int>(traded[r].begin(), traded[r].end()), std::vector<int>(copy[r].begin(), copy[r].end()));
    EXPECT_EQ(live.size(), 4u);
    EXPECT_EQ(live.Columns(), 3u);
    live.Fill(1);
    EXPECT_EQ(std::count(live.Cells(), live.Cells() + 12, 1), 12);
    // A number past the shape does not make two keepings differ.
    TKeptRows longer = copy;
    longer.cells.push_back(99);
    EXPECT_TRUE(longer == copy);
    longer.cells[0] = 98;
    EXPECT_FALSE(longer == copy);
  }
}

// T1 teaches 7A and 8A in every period of the cycle. 7A holds period 1, its code written as reCoup writes
// it, the counts left to the next recount, and 8A is closed there; 9A, of another teacher and room, stands
// beside both. T1 is full and taken at period 1 with none of its groups open there, so 9A loses period 1
// to it; 8A's room and roll class, full too, are taken only where 8A is open, and take nothing from 9A.
class FeasibilityLostPeriods : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    MakeCycle(1, 3);
    fHeld = Block("7A", 1, 1, "T1", "R1");
    TClassGroupTD* other = Block("8A", 1, 2, "T1", "R2");
    fBeside = Block("9A", 1, 1, "T2", "R3");
    Prepare();
    At(TheCells.PossibleAA, G(fHeld), 1) = 2;
    Close(other, {1});
  }
  TClassGroupTD* fHeld = nullptr;
  TClassGroupTD* fBeside = nullptr;
};

// Found afresh or kept across the passes of a hold, the summary of a group beside a full resource names
// the periods at which the resource is taken and none of its groups is open.
TEST_F(FeasibilityLostPeriods, AGroupBesideAFullResourceLosesWhereItIsTakenAndNoneOfItsGroupsIsOpen) {
  const int t1 = T("T1")->GetOrderNo();
  ASSERT_EQ(At(TheCells.PossibleAA, G(fBeside), 1), 1);
  ASSERT_EQ(At(TheCells.TLotAct, t1), At(TheCells.TLotMax, t1)) << "T1 is full";
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "no memo");
    std::optional<TFeasibilityMemo> memo;
    if (held) memo.emplace();
    for (int pass = 1; pass <= 2; ++pass) {
      TFeasibilityPass frame(0, NoPeriodsHalfWay());
      frame.FindFullResources();
      const std::vector<int> lost{frame.FullId(teacherA, t1), 1, 1};
      EXPECT_EQ(frame.LostSummaryOf(G(fBeside)), lost) << "pass " << pass;
    }
  }
}

// A change of a full resource's open sets is logged at the periods whose set differs, and apart at those
// whose set became empty or stopped being empty (what a group beside all its groups reads); a resource
// that was not full before is logged as changed everywhere.
TEST_F(FeasibilityLostPeriods, AFullResourcesChangeIsLoggedWhereItsOpenSetsChangedAndWhereTheyEmptied) {
  const std::size_t P = std::size_t(NoPeriodsTD());
  ASSERT_EQ(P, 3u);
  TFeasibilityPass frame(0, NoPeriodsHalfWay());
  TFeasibilityPass::TFullResource now;
  now.Words = 1;
  // Periods 0 to P + 1, a bit a group: period 1 gains a second group, 2 is as it was, 3 loses its only one.
  now.OpenSets = {0, 0b11, 0b01, 0b00, 0};
  const std::vector<std::uint64_t> before{0, 0b01, 0b01, 0b10, 0};
  TKeptLost kept;
  kept.pass = 4;
  frame.LogFullChange(kept, 7, &before, &now);
  frame.LogFullChange(kept, 9, nullptr, &now);
  const std::vector<std::pair<std::uint64_t, int>> changes{{4, 7}, {4, 9}};
  EXPECT_EQ(kept.changes, changes);
  EXPECT_EQ(kept.changedPeriods, (std::vector<std::uint64_t>{0b1010, ~std::uint64_t(0)}));
  EXPECT_EQ(kept.emptiedPeriods, (std::vector<std::uint64_t>{0b1000, ~std::uint64_t(0)}));
}

}  // namespace

// A group's lost-period summary keeps its number while it stays, gets it back when it returns, and a
// summary that differs never shares one.
TEST(FeasibilityMemoLost, ASummarysNumberFollowsItsContent) {
  TKeptLost kept;
  TKeptGroupLost group;
  auto number = [&](std::vector<int> summary) {
    group.summary = std::move(summary);
    TFeasibilityPass::NumberLostSummary(kept, group);
    return group.Number();
  };
  const std::uint64_t a = number({1, 2, 5, 6});
  EXPECT_NE(a, 0u);
  EXPECT_EQ(number({1, 2, 5, 6}), a);
  const std::uint64_t b = number({1, 1, 5});
  EXPECT_NE(b, a);
  EXPECT_EQ(number({1, 2, 5, 6}), a);
  EXPECT_EQ(number({1, 1, 5}), b);
  // Others push it out of those kept: it comes back under a number of its own.
  std::set<std::uint64_t> seen{a, b};
  for (int k = 0; k < 5; ++k) seen.insert(number({k + 10, 1, 3}));
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.count(number({1, 2, 5, 6})), 0u);
}

// In the first generation a free choice after a remembered analysis, from a choice state met before, gives
// the records, counts and rank that choice left; checked, it is made again and compared.
TEST_F(FeasibilityMemo, ARememberedFreeChoiceLeavesWhatTheChoiceLeft) {
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "checked" : "unchecked");
    TheCells.LastAllocate.assign(std::size_t(NoGroupsTD() * NoPeriodsTD() + 2), {});
    CheckFeasibilityMemo = checked;
    Settle(0);
    // A load the resources' rules do not read: the pass runs again, its resources remembered.
    ++At(TheSchool.PeriodLoad, 1);
    Start();
    const TOutputs fresh = Pass(0);
    --At(TheSchool.PeriodLoad, 1);
    ResetFeasibilityMemoTotals();
    {
      TFeasibilityMemo memo;
      Start();
      Pass(0);
      ++At(TheSchool.PeriodLoad, 1);
      Start();
      Scribble();
      EXPECT_TRUE(Pass(0) == fresh);
      --At(TheSchool.PeriodLoad, 1);
    }
    const TFeasibilityMemoStatistics totals = FeasibilityMemoTotals();
    EXPECT_GT(totals.choiceHits, 0);
    EXPECT_EQ(totals.mismatches, 0);
  }
}
