#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/frame_hooks.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_one_teacher.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/auto_allocate_progress.h"

namespace {

using namespace SecondGeneration;

using SecondGenerationSteps = TSecondGenerationTest;

// A group of no teachers weighs 1, a meeting of no teachers nothing, a group of two teachers 2 in the
// multi-class sums too.
TEST_F(SecondGenerationSteps, TheWeightedSumsCountTeachersWithAGroupAtLeastOne) {
  MakeCycle(2, 3);
  Block("7A", 1, 3, "", "R1");
  TClassGroupTD* shared = Block("7A", 2, 2, "T1", "R2");
  shared->fDoubles = 1;
  shared->AddClass(T("T2"), nullptr, "", 1, 0, nullptr, ClassName("extra"));
  Meeting("EMPTY", {});
  Meeting("PAIR", {"T1", "T3"});
  Start();
  EXPECT_EQ(State().SumPeriodsLeft, 3 * 1 + 2 * 2 + 0 + 2);
  EXPECT_EQ(TheCells.SumDoublesLeft, 2);
  EXPECT_EQ(State().MCGPeriodsLeft, 4);
  EXPECT_EQ(State().MCGDoublesLeft, 2);
  EXPECT_EQ(State().sumPeriodsOrig, State().SumPeriodsLeft);
  EXPECT_TRUE(meetingsLeft());
  // Placing the teacherless meeting changes nothing of the sums.
  const int before = State().SumPeriodsLeft;
  AllocateGroup(autoA, 0, 1, G(MeetingTDList->Item(0)));
  EXPECT_EQ(State().SumPeriodsLeft, before);
  EXPECT_EQ(Code(G(MeetingTDList->Item(0)), 1), 4);
  ConfirmAllocations();
  EXPECT_EQ(Code(G(MeetingTDList->Item(0)), 1), 2);
  EXPECT_TRUE(meetingsLeft());
  AllocateGroup(autoA, 0, 2, G(MeetingTDList->Item(1)));
  EXPECT_FALSE(meetingsLeft());
  EXPECT_EQ(State().Statistics.countMismatches, 0);
}

// The double test looks at the neighbours of the day only: a period with its neighbour allocated on a
// double pair takes a double once, and never across the end of a day.
TEST_F(SecondGenerationSteps, ADoubleIsCountedOnceAndNeverAcrossTwoDays) {
  MakeCycle(2, 3);
  for (TPeriodTD* p : PeriodList()->Records()) p->SetDoubles(true);
  TClassGroupTD* cg = Block("7A", 1, 5, "T1", "R1");
  cg->fDoubles = 1;
  Start();
  const int g = G(cg);
  AllocateGroup(autoA, 0, 3, g);  // the last of day 1
  AllocateGroup(autoA, 0, 4, g);  // the first of day 2: no double with period 3
  EXPECT_EQ(At(TheCells.DoublesRemForGrp, g), 1);
  AllocateGroup(autoA, 0, 2, g);  // before period 3, already allocated: a double
  EXPECT_EQ(At(TheCells.DoublesRemForGrp, g), 0);
  EXPECT_EQ(TheCells.SumDoublesLeft, 0);
  AllocateGroup(autoA, 0, 1, g);  // a second double, none left to count
  EXPECT_EQ(At(TheCells.DoublesRemForGrp, g), 0);
  EXPECT_EQ(At(TheCells.PeriodsRemForGrp, g), 1);
  // Taking back a cell that completes a double gives a double back while fewer than the group's are
  // left, whether or not that cell took one.
  DeAllocateGroup(g, 1);
  EXPECT_EQ(At(TheCells.DoublesRemForGrp, g), 1);
  DeAllocateGroup(g, 2);
  EXPECT_EQ(At(TheCells.DoublesRemForGrp, g), 1);
  EXPECT_EQ(State().SumPeriodsLeft, 3);
  EXPECT_EQ(State().Statistics.countMismatches, 0);
}

// A step that allocates and holds is undone in reverse, the held cell reopened; cells made before the
// run (6) deallocate like any other; the counts follow the cells throughout.
TEST_F(SecondGenerationSteps, UndoingAStepRestoresItsCellsAndTheCounts) {
  MakeCycle(1, 4);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  Start();
  const Array2DInteger teachers = TheCells.TResourcePeriod;
  const Array1DInteger need = TheCells.TLotAct, open = TheCells.RCLotMax;
  AllocateGroup(autoA, 0, 1, G(a));
  HoldInEligible(1, G(b));
  EXPECT_EQ(State().CurrentlyAllocated, 2);
  EXPECT_EQ(Code(G(b), 1), 5);
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), 1), 5);
  // As the engine does, the step is recounted before it is undone.
  CalculateResourcePeriodsAndAllotments();
  removeTheAllocations();
  EXPECT_EQ(State().CurrentlyAllocated, 0);
  EXPECT_EQ(Code(G(a), 1), 1);
  EXPECT_EQ(Code(G(b), 1), 1);
  EXPECT_EQ(TheCells.TResourcePeriod, teachers);
  EXPECT_EQ(TheCells.TLotAct, need);
  EXPECT_EQ(TheCells.RCLotMax, open);
  // An allocation made before the run.
  AllocateGroup(autoA, 24, 2, G(a));
  UpDatePossibleAAValues(6, 0);
  State().CurrentlyAllocated = 0;
  EXPECT_EQ(Code(G(a), 2), 6);
  EXPECT_EQ(AllocationOnDay(1, G(a)), 1);
  DeAllocateGroup(G(a), 2);
  EXPECT_EQ(Code(G(a), 2), 1);
  EXPECT_EQ(At(TheCells.PeriodsRemForGrp, G(a)), 2);
  EXPECT_EQ(TheCells.TResourcePeriod, teachers);
  EXPECT_EQ(State().Statistics.countMismatches, 0);
  // A request that does not fit the cell, or one made while an infeasibility is recorded, is ignored.
  DeAllocateGroup(G(a), 2);
  FeasibilityValue = 2;
  AllocateGroup(autoA, 0, 3, G(a));
  EXPECT_EQ(Code(G(a), 3), 1);
  EXPECT_EQ(State().CurrentlyAllocated, 0);
}

// A roll class complete, then not, then complete again takes the next free rank.
TEST_F(SecondGenerationSteps, ARollClassCompleteAgainTakesTheNextRank) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* b = Block("8A", 1, 1, "T2", "");
  Start();
  AllocateGroup(autoA, 0, 1, G(a));
  ConfirmAllocations();
  EXPECT_EQ(At(State().fullRCOrder, 1), 1);
  AllocateGroup(autoA, 0, 2, G(b));
  ConfirmAllocations();
  EXPECT_EQ(At(State().fullRCOrder, 2), 2);
  DeAllocateGroup(G(a), 1);
  adjustFullRC();
  EXPECT_EQ(At(State().fullRCOrder, 1), 0);
  EXPECT_EQ(At(State().fullRCOrder, 2), 1);
  EXPECT_EQ(At(State().fullRCOrder, 0), 1);
  AllocateGroup(autoA, 0, 1, G(a));
  ConfirmAllocations();
  EXPECT_EQ(At(State().fullRCOrder, 1), 2);
  EXPECT_EQ(EligPerOnDay(1, G(a)), 2);
}

// A tight roll class whose last two groups at a period share a teacher holds the teacher's other rows
// (a meeting too) out of it, but only while the teacher has other rows there; asked to choose, the test
// names the group of fewest periods left.
TEST_F(SecondGenerationSteps, TheOneTeacherTestHoldsTheSharedTeachersOtherRows) {
  MakeCycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T1", "R2");
  TClassGroupTD* other = Block("8A", 1, 1, "T1", "R3");
  TMeetingTD* staff = Meeting("STAFF", {"T1"});
  Start();
  // 7A needs both its open periods: tight; T1 has four rows open at each period.
  ASSERT_EQ(At(TheCells.RCLotAct, 1), At(TheCells.RCLotMax, 1));
  OneTeacherInMoreThanOneGroupV91(false);
  for (int p : {1, 2}) {
    EXPECT_EQ(At(TheCells.PossibleMA, G(other), p), 5);
    EXPECT_EQ(At(TheCells.PossibleMA, G(staff), p), 5);
    EXPECT_EQ(At(TheCells.PossibleMA, G(a), p), 1);
    EXPECT_EQ(At(TheCells.PossibleMA, G(b), p), 1);
  }
  OneTeacherInMoreThanOneGroupV91(true);
  EXPECT_EQ(State().AllGrpNo, G(a));
  EXPECT_EQ(State().AllPrdNo, 1);
  EXPECT_EQ(State().AllRCNo, 1);
  // With a closed at both periods nothing is recorded: the last call's periods do not linger.
  for (int p : {1, 2}) {
    At(TheCells.PossibleMA, G(other), p) = At(TheCells.PossibleMA, G(staff), p) = 1;
    At(TheCells.PossibleAA, G(a), p) = 3;
  }
  CalculateResourcePeriodsAndAllotments();
  OneTeacherInMoreThanOneGroupV91(false);
  for (int p : {1, 2}) {
    EXPECT_EQ(At(TheCells.PossibleMA, G(other), p), 1);
    EXPECT_EQ(At(TheCells.PossibleMA, G(staff), p), 1);
  }
  // Without other rows of T1 the period is not recorded.
  Restart();
  MakeCycle(1, 2);
  a = Block("7A", 1, 1, "T1", "R1");
  b = Block("7A", 2, 1, "T1", "R2");
  Start();
  OneTeacherInMoreThanOneGroupV91(false);
  EXPECT_EQ(At(TheCells.PossibleMA, G(a), 1), 1);
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), 1), 1);
}

// A tight teacher whose last two rows at a period are groups of one roll class holds that roll class's
// third group out of it, and only when the roll class has more than two groups open there.
TEST_F(SecondGenerationSteps, ATightTeachersTwoGroupsOfOneRollClassHoldItsThirdGroup) {
  MakeCycle(1, 2);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "");
  TClassGroupTD* b = Block("7A", 2, 1, "T1", "");
  TClassGroupTD* c = Block("7A", 3, 1, "T2", "");
  Start();
  ASSERT_EQ(At(TheCells.TLotAct, 1), At(TheCells.TLotMax, 1));
  OneTeacherInMoreThanOneGroupV91(false);
  EXPECT_EQ(At(TheCells.PossibleMA, G(c), 1), 5);
  EXPECT_EQ(At(TheCells.PossibleMA, G(c), 2), 5);
  EXPECT_EQ(At(TheCells.PossibleMA, G(a), 1), 1);
  // With the third group closed at period 2 the roll class has two groups open there: nothing held.
  At(TheCells.PossibleMA, G(c), 1) = At(TheCells.PossibleMA, G(c), 2) = 1;
  At(TheCells.PossibleAA, G(c), 2) = 3;
  CalculateResourcePeriodsAndAllotments();
  OneTeacherInMoreThanOneGroupV91(false);
  EXPECT_EQ(At(TheCells.PossibleMA, G(c), 1), 5);
  EXPECT_EQ(At(TheCells.PossibleMA, G(c), 2), 1);
  EXPECT_EQ(At(TheCells.PossibleMA, G(b), 2), 1);
}

// Under its memo a recount works in only the rows that changed and comes out as a full one, whether the
// cells changed through the primitives or behind them; a block list changed under the memo is caught.
TEST_F(SecondGenerationSteps, ARecountThroughItsMemoComesOutAsAFullOne) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R1");
  TClassGroupTD* c = Block("8A", 1, 2, "T1", "R2");
  Meeting("STAFF", {"T1", "T2"});
  Start();
  TRecountMemo memo;
  CalculateResourcePeriodsAndAllotments();
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"a primitive's step", [&] { AllocateGroup(autoA, 0, 1, G(a)); }},
      {"an open cell closed behind the counts", [&] { At(TheCells.PossibleAA, G(b), 2) = 3; }},
      {"R2's only group closed at a period", [&] { At(TheCells.PossibleAA, G(c), 3) = 3; }},
      {"the two opened again", [&] { At(TheCells.PossibleAA, G(b), 2) = At(TheCells.PossibleAA, G(c), 3) = 1; }},
      {"a meeting's cell closed", [&] { At(TheCells.PossibleAA, G(MeetingTDList->Item(0)), 4) = 0; }},
      {"periods left changed", [&] { At(TheCells.PeriodsRemForGrp, G(c)) -= 1; }},
      {"the step undone", [&] { DeAllocateGroup(G(a), 1); }},
  };
  for (const auto& step : changes) {
    step.change();
    CalculateResourcePeriodsAndAllotments();
    EXPECT_TRUE(CountsAgreeWithFullRecount()) << step.what;
  }
  EXPECT_EQ(State().Statistics.countMismatches, 0);
  const int kept = At(TheSchool.GroupNoFromTchr, 1, 1);
  At(TheSchool.GroupNoFromTchr, 1, 1) = G(b);
  CalculateResourcePeriodsAndAllotments();
  EXPECT_EQ(State().Statistics.countMismatches, 1);
  EXPECT_TRUE(CountsAgreeWithFullRecount()) << "a difference found puts the full recount's figures in";
  At(TheSchool.GroupNoFromTchr, 1, 1) = kept;
}

// The display cells from the codes: an allocated cell 2, both cells of an allocated double 3 (a run of
// doubles chains), a held cell 5 kept unless allocated, a closed code 0, and 3 and 5 closed too for "most".
TEST_F(SecondGenerationSteps, TheDisplayCellsComeFromTheCodes) {
  MakeCycle(1, 6);
  TClassGroupTD* a = Block("7A", 1, 6, "T1", "R1");
  Start();
  for (int p = 1; p <= 6; ++p) TheSchool.DoublePeriod.at(std::size_t(p)) = p % 2 == 0;  // doubles end at 2, 4 and 6
  struct TCase {
    std::array<int, 6> codes, before;
    bool most;
    std::array<int, 6> cells;
  };
  const TCase cases[] = {
      {{2, 2, 0, 1, 3, 5}, {0, 0, 0, 0, 0, 0}, false, {3, 3, 0, 1, 1, 1}},
      {{2, 2, 0, 1, 3, 5}, {0, 0, 0, 0, 0, 0}, true, {3, 3, 0, 1, 0, 0}},
      {{4, 6, 2, 2, 2, 1}, {0, 0, 0, 0, 0, 0}, false, {3, 3, 3, 3, 2, 1}},
      {{1, 0, 2, 1, 1, 2}, {5, 5, 5, 0, 2, 5}, true, {5, 5, 2, 1, 1, 2}},
      {{1, 2, 2, 0, 2, 6}, {0, 0, 0, 0, 0, 0}, false, {1, 2, 2, 0, 3, 3}},
  };
  const int g = G(a);
  for (const TCase& c : cases) {
    for (int p = 1; p <= 6; ++p) {
      At(TheCells.PossibleAA, g, p) = std::uint8_t(c.codes[std::size_t(p - 1)]);
      At(TheCells.PossibleMA, g, p) = std::uint8_t(c.before[std::size_t(p - 1)]);
    }
    getPossibleMAFromPossibleAA(c.most);
    for (int p = 1; p <= 6; ++p)
      EXPECT_EQ(At(TheCells.PossibleMA, g, p), c.cells[std::size_t(p - 1)]) << "period " << p << ", codes " << c.codes[0]
                                                                    << c.codes[1] << c.codes[2] << c.codes[3]
                                                                    << c.codes[4] << c.codes[5];
  }
}

// On rows long enough to be made sixteen periods at a time, the display cells are still those of the
// rules above, cell by cell in period order: across the chunks' edges, in the last periods and for any
// mix of codes, cells and double periods.
TEST_F(SecondGenerationSteps, LongRowsTakeTheirDisplayCellsFromTheCodesPeriodByPeriod) {
  MakeCycle(2, 19);
  TClassGroupTD* a = Block("7A", 1, 6, "T1", "R1");
  Start();
  const int g = G(a), P = NoPeriodsTD();
  ASSERT_EQ(P, 38);
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 16) % std::uint32_t(n));
  };
  const int cellValues[] = {0, 1, 2, 3, 5};
  for (int round = 0; round < 40; ++round) {
    const bool most = round % 2 == 1;
    for (int p = 1; p <= P; ++p) {
      TheSchool.DoublePeriod.at(std::size_t(p)) = next(3) > 0;
      At(TheCells.PossibleAA, g, p) = std::uint8_t(round < 4 ? (round < 2 ? 2 : 1) : next(7));
      At(TheCells.PossibleMA, g, p) = std::uint8_t(cellValues[next(5)]);
    }
    Array1DByte expected = At(TheCells.PossibleMA, g);
    const Array1DByte& codes = At(TheCells.PossibleAA, g);
    auto allocated = [](int code) { return code == 2 || code == 4 || code == 6; };
    for (int p = 1; p <= P; ++p) {
      if (allocated(codes[std::size_t(p)])) {
        const bool joins = p > 1 && TheSchool.DoublePeriod[std::size_t(p)] && allocated(codes[std::size_t(p - 1)]);
        expected[std::size_t(p)] = 2;
        if (joins) expected[std::size_t(p)] = expected[std::size_t(p - 1)] = 3;
      } else if (expected[std::size_t(p)] != 5) {
        const int code = codes[std::size_t(p)];
        expected[std::size_t(p)] = code == 0 || (most && (code == 3 || code == 5)) ? 0 : 1;
      }
    }
    getPossibleMAFromPossibleAA(most);
    EXPECT_EQ(At(TheCells.PossibleMA, g), expected) << "round " << round;
  }
}

// The reopening through its memo comes out as a full one after each change to a row's codes, its cells
// or the double periods, the memo's answers taken unchecked.
TEST_F(SecondGenerationSteps, AReopeningThroughItsMemoComesOutAsAFullOne) {
  MakeCycle(1, 6);
  TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
  TClassGroupTD* b = Block("8A", 1, 2, "T2", "R2");
  Start();
  CheckRecodingMemo = false;
  const int P = NoPeriodsTD();
  for (int p = 1; p <= P; ++p) {
    At(TheCells.PossibleAA, G(a), p) = std::uint8_t(p == 2 ? 2 : p == 6 ? 5 : 1);
    At(TheCells.PossibleAA, G(b), p) = std::uint8_t(p == 4 ? 0 : 1);
  }
  const Array2DByte startCodes = TheCells.PossibleAA, startCells = TheCells.PossibleMA;
  const Array1DBoolean startDoubles = TheSchool.DoublePeriod;
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"a code allocated beside another", [&] { At(TheCells.PossibleAA, G(a), 3) = 4; }},
      {"the double periods", [&] { TheSchool.DoublePeriod.at(3) = !TheSchool.DoublePeriod.at(3); }},
      {"a cell held behind the codes", [&] { At(TheCells.PossibleMA, G(b), 5) = 5; }},
      {"a held cell let go", [&] { At(TheCells.PossibleMA, G(b), 5) = 0; }},
      {"a code closed", [&] { At(TheCells.PossibleAA, G(b), 1) = 0; }},
      {"a code closed to be reopened", [&] { At(TheCells.PossibleAA, G(b), 2) = 3; }},
      {"nothing after it", [] {}},
      {"an allocation taken away", [&] { At(TheCells.PossibleAA, G(a), 2) = At(TheCells.PossibleAA, G(a), 3) = 1; }},
  };
  for (const bool reopenClosed : {false, true}) {
    TheCells.PossibleAA = startCodes;
    TheCells.PossibleMA = startCells;
    TheSchool.DoublePeriod = startDoubles;
    TRecodingMemo memo;
    for (const auto& step : changes) {
      step.change();
      const Array2DByte codes = TheCells.PossibleAA, cells = TheCells.PossibleMA;
      getPossibleMAFromPossibleAA(false);
      if (reopenClosed)
        for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g)
          for (int p = 1; p <= P; ++p)
            if (std::uint8_t& c = At(TheCells.PossibleAA, g, p); c == 3 || c == 5) c = 1;
      const Array2DByte fullCodes = std::exchange(TheCells.PossibleAA, codes), fullCells = std::exchange(TheCells.PossibleMA, cells);
      ReopenCells(reopenClosed);
      EXPECT_EQ(TheCells.PossibleMA, fullCells) << step.what << (reopenClosed ? ", closed codes reopened" : "");
      EXPECT_EQ(TheCells.PossibleAA, fullCodes) << step.what << (reopenClosed ? ", closed codes reopened" : "");
      // The next step starts from the codes as they were, so that an unchanged row meets its memo.
      TheCells.PossibleAA = codes;
    }
  }
}

// What a recoding that reopens every cell leaves in the symbols is the same whatever they held before it.
TEST_F(SecondGenerationSteps, ARecodingLeavesTheSameSymbolsWhateverTheyHeldBefore) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 3, "T1", "R1");
  Block("7A", 2, 2, "T2", "R1");
  Block("8A", 1, 2, "T1", "R2");
  Meeting("STAFF", {"T1", "T2"});
  Start();
  AllocateGroup(autoA, 0, 1, G(a));
  const Array2DByte codes = TheCells.PossibleAA, cells = TheCells.PossibleMA;
  for (const bool locked : {true, false}) {
    Array2DInteger symbols[2];
    for (const int before : {0, 7}) {
      TheCells.PossibleAA = codes;
      TheCells.PossibleMA = cells;
      for (Array1DInteger& row : State().possibleAASymbol) std::fill(row.begin(), row.end(), before);
      TryNewCoding(false, locked);
      symbols[before ? 1 : 0] = State().possibleAASymbol;
    }
    EXPECT_EQ(symbols[1], symbols[0]) << (locked ? "locked" : "not locked");
  }
}

// In a cycle of 10 days a group of 4 singles may hold 2 in a half: the periods given break the limit
// where they are in a half that would then hold more, counted with those already there; a half already
// over is held to no more. The check table and the halfway period are left as they were.
TEST_F(SecondGenerationSteps, APlacementBreaksTheHalfCycleLimitOnlyWhereItsHalfWouldHoldTooMany) {
  MakeCycle(10, 2);
  TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
  Block("7A", 2, 4, "T2", "R2");
  Start();
  const int g = G(a);
  const Array2DByte open = TheCells.PossibleAA;
  const struct {
    const char* name;
    std::vector<int> placed;
    std::initializer_list<int> periods;
    bool breaks;
  } cases[] = {
      {"filling the first half", {1}, {3}, false},
      {"one beyond it", {1, 3}, {5}, true},
      {"into the other half", {1, 3}, {11}, false},
      {"a double into a half with one", {1}, {3, 4}, true},
      {"a double into an empty half", {}, {11, 12}, false},
      {"the lighter half of one already over", {1, 3, 5}, {11}, false},
      {"the fuller half of one already over", {1, 3, 5}, {7}, true},
  };
  Halfway = 3;
  TheCells.PeriodSpreadCheck.assign(std::size_t(NoPeriodsTD() + 2), 1);
  const Array1DInteger spread = TheCells.PeriodSpreadCheck;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheCells.PossibleAA = open;
    for (const int p : c.placed) At(TheCells.PossibleAA, g, p) = 4;
    EXPECT_EQ(BreaksHalfCycle(g, c.periods), c.breaks);
    EXPECT_EQ(TheCells.PeriodSpreadCheck, spread);
    EXPECT_EQ(Halfway, 3);
  }
}

// A cycle of fewer than 10 days has no half-cycle limit.
TEST_F(SecondGenerationSteps, AShortCycleHasNoHalfCycleLimit) {
  MakeCycle(5, 4);
  TClassGroupTD* a = Block("7A", 1, 4, "T1", "R1");
  Start();
  for (const int p : {1, 2, 5}) At(TheCells.PossibleAA, G(a), p) = 4;
  EXPECT_FALSE(BreaksHalfCycle(G(a), {6}));
}

// During a run a step's cell stays out of the form's grid, which draws the states the run keeps; a grid of
// another shape (blocking's pattern), which is not drawn so, has the step's cell written into it, and is
// painted at once for a press's first and then at most once a second. So in both engines.
TEST_F(SecondGenerationSteps, AStepsCellReachesOnlyAGridTheKeptStatesAreNotDrawnInto) {
  struct TEngine {
    const char* name;
    std::function<void(TSecondGenerationTest&)> prepare;
    std::function<void(int g, int p)> place;
    std::function<void(int g, int p)> takeBack;
  };
  const TEngine engines[] = {
      {"9.1", [](TSecondGenerationTest& t) { t.Start(); }, [](int g, int p) { AllocateGroup(autoA, 0, p, g); },
       [](int g, int p) { DeAllocateGroup(g, p); }},
      {"first generation",
       [](TSecondGenerationTest& t) {
         NinePointOneTD = false;
         t.TFeasibilityTest::Prepare();
       },
       [](int g, int p) { FirstGeneration::autoAllocate(autoA, 0, p, g); },
       [](int, int) { FirstGeneration::RemoveAllocations(); }},
  };
  const struct {
    const char* name;
    int extraColumns;
    bool drawn;
  } grids[] = {{"the form's grid", 0, true}, {"a grid of another shape", 1, false}};
  for (const TEngine& engine : engines)
    for (const auto& c : grids) {
      SCOPED_TRACE(std::string(engine.name) + ", " + c.name);
      MakeCycle(1, 4);
      TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
      engine.prepare(*this);
      const int row = a->GetRollClass()->GetOrderNo();
      TAdvStringGrid grid;
      grid.SetRowCount(RollClassTDList->Count() + 1);
      grid.SetColCount(NoPeriodsTD() + 1 + c.extraColumns);
      int paints = 0;
      const auto getAsg = std::exchange(FrameHooks().GetAsg, [&grid] { return &grid; });
      const auto repaint = std::exchange(FrameHooks().RepaintAsgNow, [&paints] { ++paints; });
      TPAutoAllocateUnit::TAutoAllocateProgress display;
      AllocationRun::InstallRunProgress(&display);
      {
        const AllocationRun::TRunProgress press;
        State().AddClass = FirstGeneration::State().AddClass = true;
        EXPECT_EQ(display.DrawsTheCells(), c.drawn);
        engine.place(G(a), 2);
        EXPECT_EQ(paints, c.drawn ? 0 : 1);
        EXPECT_EQ(grid.Cells(2, row).trimmed(), c.drawn ? "" : a->Block());
        engine.takeBack(G(a), 2);
        engine.place(G(a), 3);
        EXPECT_EQ(paints, c.drawn ? 0 : 1);
        EXPECT_EQ(grid.Cells(2, row).trimmed(), "");
        EXPECT_EQ(grid.Cells(3, row).trimmed(), c.drawn ? "" : a->Block());
        State().AddClass = FirstGeneration::State().AddClass = false;
      }
      AllocationRun::InstallRunProgress(nullptr);
      FrameHooks().GetAsg = getAsg;
      FrameHooks().RepaintAsgNow = repaint;
      FirstGeneration::AutoClear();
      SecondGeneration::AutoClearV91();
      State().CurrentlyAllocated = 0;
      Restart();
    }
}

}  // namespace
