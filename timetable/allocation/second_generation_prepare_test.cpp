#include <gtest/gtest.h>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_meetings.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"

namespace {

using namespace SecondGeneration;

class SecondGenerationPrepare : public TSecondGenerationTest {
public:
  int Planted(const school_builder::TPlantedSchool& planted, int g) {
    TClassGroupTD* first = GroupTDList->Item(g - 1)->GetListClassGroups().first();
    return int(planted.classGroupPeriods[std::size_t(ClassGroupList()->IndexOf(first))].size());
  }
};

// Every allocation of a complete timetable is entered: locked they stay as made before the run (6), and
// none may be freed by the repair; unlocked they are entered again after the first recoding.
TEST_F(SecondGenerationPrepare, APlantedTimetableIsEnteredWholeLockedOrNot) {
  school_builder::TSchoolShape shape{5, 6, 6, 6, 16, 10, 1, 1, 2, 0, 3, 1, true};
  for (bool locked : {true, false}) {
    SCOPED_TRACE(locked ? "locked" : "unlocked");
    const school_builder::TPlantedSchool planted = school_builder::MakePlantedSchool(shape);
    Prepare(locked);
    EXPECT_EQ(State().SumPeriodsLeft, 0);
    EXPECT_EQ(State().CurrentlyAllocated, 0);
    const int G = NoGroupsTD();
    for (int g = 1; g <= G; ++g) {
      int placed = 0;
      for (int p = 1; p <= NoPeriodsTD(); ++p) {
        if (!SchoolFacts::Held(Code(g, p))) continue;
        ++placed;
        EXPECT_EQ(Code(g, p), locked ? 6 : 2) << g << " at " << p;
        EXPECT_FALSE(At(State().UnLocked, g, p)) << "every roll class is complete";
      }
      EXPECT_EQ(placed, Planted(planted, g));
    }
    EXPECT_EQ(At(State().fullRCOrder, 0), shape.rollClasses);
    EXPECT_FALSE(State().best) << "a preparation keeps no best state";
    EXPECT_EQ(State().Statistics.countMismatches, 0);
    Restart();
  }
}

// A cleared school: nothing placed, every period left, unavailable periods and periods of another load
// closed, and the counts those of a recount.
TEST_F(SecondGenerationPrepare, AClearedSchoolIsOpenButWhereItsRowsMayNotGo) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* half = Block("7A", 2, 1, "T2", "");
  half->fLoad = 50;
  Period(2, 3)->SetLoad(50);
  T("T1")->ListPeriodsUnavailableAdd(Period(1, 2), "", false);
  TMeetingTD* staff = Meeting("STAFF", {"T1", "T2"});
  staff->SetPeriod(Period(1, 2));  // unavailable to T1: not placed
  MakeGroups();
  Prepare(false);
  EXPECT_EQ(State().SumPeriodsLeft, State().sumPeriodsOrig);
  EXPECT_EQ(State().SumPeriodsLeft, 2 + 1 + 2);
  EXPECT_EQ(Code(G(a), Period(1, 2)->GetOrderNo()), 3);
  EXPECT_EQ(Code(G(staff), Period(1, 2)->GetOrderNo()), 3);
  EXPECT_EQ(Code(G(a), Period(2, 3)->GetOrderNo()), 3) << "a period of half load";
  EXPECT_EQ(Code(G(half), Period(2, 3)->GetOrderNo()), 1);
  EXPECT_EQ(Code(G(half), Period(1, 1)->GetOrderNo()), 3);
  EXPECT_EQ(Code(G(a), Period(1, 1)->GetOrderNo()), 1);
  EXPECT_TRUE(CountsAgreeWithRecount());
  EXPECT_EQ(At(State().fullRCOrder, 0), 0);
}

// A manual allocation is entered before the unavailability, so it stays where the teacher is now away;
// unlocked, a non-manual one there is reopened and entered after the first recoding all the same.
TEST_F(SecondGenerationPrepare, AManualAllocationStaysInAPeriodNowUnavailable) {
  MakeCycle(1, 4);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  MakeGroups();
  a->fGroup->AllocatePeriod(Period(1, 1), true);
  a->fGroup->AllocatePeriod(Period(1, 2), false);
  T("T1")->ListPeriodsUnavailableAdd(Period(1, 1), "", false);
  T("T1")->ListPeriodsUnavailableAdd(Period(1, 2), "", false);
  Prepare(false);
  EXPECT_EQ(Code(G(a), 1), 6);
  EXPECT_TRUE(SchoolFacts::Held(Code(G(a), 2))) << "reopened and entered after the first recoding";
  EXPECT_EQ(State().SumPeriodsLeft, 0);
}

// After an allocation the recoding closes the period to the teacher's other groups and to the roll
// class's other blocks; a fresh recoding after the step is undone opens them again.
TEST_F(SecondGenerationPrepare, TheRecodingClosesWhatAnAllocationExcludesAndReopensItAfterwards) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  TClassGroupTD* c = Block("8A", 1, 1, "T1", "R3");
  MakeGroups();
  Prepare(false);
  const AllocationRun::TRunProgress press;
  ShowTheBestFrom(TheCells.PossibleAA);
  AllocateGroup(autoA, 0, 1, G(a));
  TryNewCoding(false, true);
  EXPECT_EQ(Code(G(b), 1), 3);
  EXPECT_EQ(Code(G(c), 1), 3);
  EXPECT_EQ(Code(G(a), 2), 3) << "a has no period left";
  EXPECT_EQ(Code(G(c), 2), 1);
  EXPECT_EQ(At(TheCells.PossibleMA, G(a), 1), 2);
  removeTheAllocations();
  TryNewCoding(false, true);
  EXPECT_EQ(Code(G(b), 1), 1);
  EXPECT_EQ(Code(G(c), 1), 1);
  EXPECT_EQ(Code(G(a), 2), 1);
  EXPECT_EQ(State().Statistics.countMismatches, 0);
  EXPECT_EQ(AllocationRun::KeptLeast(), 2) << "the progress keeps to the fewest periods left the run reached";
  ForgetTheShownBest();
}

// The close keeps no state leaving more periods than the progress showed: the search's best state, kept by
// its own count (by teachers), leaves more periods than a state the progress showed, which is put back.
TEST_F(SecondGenerationPrepare, TheCloseKeepsNoStateLeavingMoreThanTheProgressShowed) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  Class(a, ClassName("7A-1b"), T("T3"), R("R3"));
  Class(a, ClassName("7A-1c"), T("T5"), R("R5"));
  TClassGroupTD* b = Block("8A", 1, 1, "T2", "R2");
  TClassGroupTD* c = Block("9A", 1, 1, "T4", "R4");
  MakeGroups();
  Prepare(false);
  const AllocationRun::TRunProgress press;
  ShowTheBestFrom(TheCells.PossibleAA);
  AllocateGroup(autoA, 0, 1, G(b));
  AllocateGroup(autoA, 0, 1, G(c));
  TryNewCoding(false, true);
  ASSERT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 1);
  EXPECT_EQ(AllocationRun::KeptLeast(), 1);
  removeTheAllocations();
  AllocateGroup(autoA, 0, 1, G(a));
  TryNewCoding(false, true);
  // The search's count finds this state the better one (2 against 3) and keeps it as its best.
  ASSERT_EQ(State().SumPeriodsLeft, 2);
  Repair::KeepAsBest();
  EXPECT_FALSE(BackToTheBest());
  ASSERT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 2);
  EXPECT_TRUE(BackToTheShownBest());
  TryNewCoding(false, true);
  EXPECT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 1);
  EXPECT_EQ(AllocationRun::KeptLeast(), 1);
  EXPECT_FALSE(BackToTheShownBest());
  EXPECT_EQ(State().Statistics.countMismatches, 0);
  ForgetTheShownBest();
}

// The progress counts a state as the close keeps it: a cell of the run that holds a teacher twice is taken
// back, unless the run keeps it (a forced cell), and the close puts back the shown state with what it
// kept then, so that the result never leaves more than the progress showed.
TEST_F(SecondGenerationPrepare, TheProgressCountsAStateAsTheCloseKeepsIt) {
  for (bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "the clash kept as forced" : "the clash taken back");
    MakeCycle(1, 3);
    TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
    TClassGroupTD* b = Block("8A", 1, 1, "T1", "R2");
    TClassGroupTD* c = Block("9A", 1, 2, "T2", "R3");
    MakeGroups();
    Prepare(false);
    const AllocationRun::TRunProgress press;
    const Array2DByte start = TheCells.PossibleAA;
    Array2DBoolean keep = Array2DBooleanSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
    ShowTheBestFrom(start, forced ? &keep : nullptr);
    ShowTheBest();
    EXPECT_EQ(AllocationRun::KeptLeast(), 4);
    // T1 twice at 1.
    for (auto [g, p] : {std::pair{G(a), 1}, {G(b), 1}, {G(c), 1}, {G(c), 2}}) AllocateGroup(autoA, 0, p, g);
    At(keep, G(a), 1) = At(keep, G(b), 1) = forced;
    TryNewCoding(false, true);
    ASSERT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 0);
    const int shown = forced ? 0 : 1;
    EXPECT_EQ(AllocationRun::KeptLeast(), shown);
    // The run goes on to a worse state, its forced cells gone.
    removeTheAllocations();
    keep = Array2DBooleanSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
    AllocateGroup(autoA, 0, 1, G(a));
    TryNewCoding(false, true);
    EXPECT_EQ(AllocationRun::KeptLeast(), shown);
    // The close.
    EXPECT_TRUE(BackToTheShownBest());
    TryNewCoding(false, true);
    EXPECT_EQ(At(keep, G(b), 1), forced);
    if (TakeBackBrokenRules(start, forced ? &keep : nullptr) > 0) TryNewCoding(false, true);
    EXPECT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), shown);
    EXPECT_FALSE(BackToTheShownBest());
    ForgetTheShownBest();
    Restart();
  }
}

// A meeting fixed in a period keeps it through every recoding and closes that period to the rows that
// share its teachers: another meeting and a group of the same teacher.
TEST_F(SecondGenerationPrepare, AFixedMeetingClosesItsPeriodToTheRowsOfItsTeachers) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  TMeetingTD* fixed = Meeting("STAFF", {"T1", "T2"});
  fixed->SetPeriod(Period(1, 2));
  fixed->fManualAllocation = true;
  TMeetingTD* other = Meeting("HEADS", {"T2"});
  MakeGroups();
  Prepare(false);
  for (int recoding = 0; recoding < 2; ++recoding) {
    TryNewCoding(false, true);
    EXPECT_TRUE(SchoolFacts::Held(Code(G(fixed), 2)));
    EXPECT_EQ(At(TheCells.PossibleMA, G(fixed), 2), 2);
    EXPECT_EQ(Code(G(other), 2), 3) << "the meeting's teacher is in the fixed meeting";
    EXPECT_EQ(Code(G(a), 2), 3) << "the group's teacher is in the fixed meeting";
    EXPECT_EQ(Code(G(other), 1), 1);
    EXPECT_EQ(Code(G(a), 1), 1);
  }
}

// The tear-down after a preparation with no run releases the working arrays and leaves the cells; a
// second one changes nothing.
TEST_F(SecondGenerationPrepare, TheTearDownReleasesTheWorkingArraysAndKeepsTheCells) {
  MakeCycle(1, 3);
  TClassGroupTD* a = Block("7A", 1, 1, "T1", "R1");
  MakeGroups();
  a->fGroup->AllocatePeriod(Period(1, 2), true);
  Prepare(true);
  const Array2DByte cells = TheCells.PossibleAA;
  for (int twice = 0; twice < 2; ++twice) {
    AutoClearV91();
    EXPECT_EQ(TheCells.PossibleAA, cells);
    EXPECT_EQ(Code(G(a), 2), 6);
    EXPECT_FALSE(TheCells.PossibleMA.empty());
    EXPECT_TRUE(TheCells.TResourcePeriod.empty() && TheCells.RCLotMax.empty() && State().Allocate.empty() &&
                State().fullRCOrder.empty());
    EXPECT_TRUE(State().possibleAASymbol.empty() && State().school.GroupNumberClash.empty() &&
                State().RC2DCrash.empty());
    EXPECT_FALSE(State().UnLocked.empty()) << "kept until the next preparation";
  }
}

// Meetings go to periods free of meetings while there are any; one whose only open period holds a
// meeting still goes there; one with no open period stays unplaced.
TEST_F(SecondGenerationPrepare, MeetingsSpreadOverThePeriodsAndOneWithNoOpenPeriodStaysUnplaced) {
  MakeCycle(1, 3);
  Block("7A", 1, 1, "T3", "R1");
  TMeetingTD* first = Meeting("M1", {"T1"});
  TMeetingTD* second = Meeting("M2", {"T2"});
  TMeetingTD* third = Meeting("M3", {"T4"});
  TMeetingTD* none = Meeting("M4", {"T5"});
  for (int p : {2, 3}) T("T4")->ListPeriodsUnavailableAdd(Period(1, p), "", false);
  for (int p : {1, 2, 3}) T("T5")->ListPeriodsUnavailableAdd(Period(1, p), "", false);
  MakeGroups();
  Prepare(false);
  autoAllocateMeetings();
  EXPECT_EQ(Code(G(first), 1), 4);
  EXPECT_EQ(Code(G(second), 2), 4);
  EXPECT_EQ(Code(G(third), 1), 4) << "its only open period, though it holds a meeting";
  for (int p = 1; p <= 3; ++p) EXPECT_FALSE(SchoolFacts::Held(Code(G(none), p)));
  EXPECT_EQ(At(TheCells.PeriodsRemForGrp, G(none)), 1);
  EXPECT_EQ(State().Statistics.countMismatches, 0);
}

// A meeting fixed by hand closes its period to the meetings listed after it that share its teacher, so
// a run places them elsewhere and holds no teacher twice.
TEST_F(SecondGenerationPrepare, AFixedMeetingClosesItsPeriodToTheMeetingsAfterIt) {
  MakeCycle(1, 3);
  Block("7A", 1, 2, "T2", "R1");
  TMeetingTD* fixed = Meeting("M1", {"T1"});
  fixed->SetPeriod(Period(1, 1));
  fixed->fManualAllocation = true;
  TMeetingTD* later = Meeting("M2", {"T1", "T2"});
  MakeGroups();
  Prepare(false);
  EXPECT_EQ(Code(G(fixed), 1), 6);
  EXPECT_EQ(Code(G(later), 1), 3) << "its teacher is at the fixed meeting";
  AcceptMessages(1);
  Press(AllocationRun::TMode::OneRun);
  EXPECT_EQ(State().SumPeriodsLeft, 0);
  EXPECT_EQ(State().Statistics.clashesTakenBack, 0);
  WriteEngineResultBack();
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

}  // namespace
