#include <gtest/gtest.h>

#include <random>

#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/existing_allocations.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace FirstGeneration;

class EngineRun : public TFeasibilityTest {
public:
  void TearDown() override {
    AutoClear();
    TFeasibilityTest::TearDown();
  }
  // Days of six periods: no double starts a day, and the last period of each day counts half.
  void Cycle(int days) {
    MakeCycle(days, 6);
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= 6; ++p) {
        Period(d, p)->SetDoubles(p > 1);
        Period(d, p)->SetLoad(p == 6 ? 50 : 100);
      }
  }
  // Runs the engine over the prepared model, answering every message; returns the messages shown.
  QStringList RunEngine(bool locked = false) {
    MakeGroups();
    EXPECT_TRUE(AnalysisTablesSetUp(AutoBlock, false));
    AutoPrepare(locked);
    for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
    // The designed search alone: no limit.
    const TRunStop stop(0);
    if (std::optional<AllocationRun::TRunEnd> end = TEngine(locked).Run(AllocationRun::TRunBudget(stop)))
      AllocationRun::Close(*end, stop);
    const QStringList texts = Responder().Texts();
    Responder().Reset();
    return texts;
  }
  // A new empty school for the next seed.
  void NextSchool() {
    AutoClear();
    FreeAnalysisTables();
    TModelTest::TearDown();
    TModelTest::SetUp();
    fTeachers.clear();
    fRooms.clear();
    fRollClasses.clear();
  }
  int Code(TClassGroupTD* cg, int column) { return TheCells.PossibleAA.at(std::size_t(G(cg))).at(std::size_t(column)); }
  int Column(int day, int period) { return Period(day, period)->GetOrderNo(); }

  // A school made from a seed: roll classes of singles, doubles-only blocks and a half-load block, over
  // a few shared teachers and rooms, a meeting, and a teacher and a group with unavailable periods.
  void Generate(unsigned seed, int rollClasses) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    Cycle(5);
    const int teachers = rollClasses + 2, rooms = rollClasses + 1;
    for (int rc = 1; rc <= rollClasses; ++rc) {
      const QString code = "R" + QString::number(rc);
      int block = 0;
      auto teacher = [&] { return "T" + QString::number(1 + pick(teachers)); };
      auto room = [&] { return "M" + QString::number(1 + pick(rooms)); };
      Block(code, ++block, 4, teacher(), room())->fDoubles = 2;
      Block(code, ++block, 3 + pick(3), teacher(), room());
      Block(code, ++block, 2 + pick(2), teacher(), room());
      TClassGroupTD* half = Block(code, ++block, 1 + pick(2), teacher(), "");
      half->fLoad = 50;
      if (pick(2) == 0) Block(code, ++block, 2, teacher(), room())->fDoubles = 1;
    }
    Meeting("STAFF", {"T1", "T2"});
    T("T3")->ListPeriodsUnavailableAdd(Period(1 + pick(5), 1 + pick(5)), "", false);
    T("T3")->ListPeriodsUnavailableAdd(Period(1 + pick(5), 1 + pick(5)), "", true);
  }
};

TEST_F(EngineRun, GeneratedSchoolsGetOnlyValidAllocations) {
  // Each school is run with repairs and again without; both must give only valid allocations.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
    for (bool repairs : {true, false}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << (repairs ? "" : ", no repairs"));
      Generate(seed, 3);
      MakeGroups();
      GroupTDList->Item(1)->ListPeriodsUnavailableAdd(Period(2, 2), "");
      RepairsOn = repairs;
      RunEngine();
      RepairsOn = true;
      const QStringList faults = allocation_checking::Violations();
      EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
      // Nothing is forced at the start, so every run places through free choices.
      EXPECT_GT(allocation_checking::PeriodsPlaced(), 0);
      int periods = 0;
      for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g) periods += TheSchool.PeriodsForGrp.at(std::size_t(g));
      if (State().SumPeriodsLeft == 0) EXPECT_EQ(allocation_checking::PeriodsPlaced(), periods) << "a run that ends is complete";
      if (!repairs) EXPECT_EQ(RepairCounters.Repaired, 0);
      std::cout << "seed " << seed << (repairs ? ", repairs on: " : ", repairs off: ")
                << allocation_checking::PeriodsPlaced() << " periods placed, " << State().SumPeriodsLeft
                << " teacher-periods left, " << RunCounters().Passes << " passes, " << RepairCounters.Repaired
                << " repairs" << std::endl;
      NextSchool();
    }
}

// Nothing is forced anywhere: every placement comes from a free choice of the pass, and the same school
// is filled the same way again.
TEST_F(EngineRun, ASchoolWithNothingForcedIsFilledThroughFreeChoices) {
  MakeCycle(5, 2);
  Block("7A", 1, 4, "T1", "R1");
  Block("7A", 2, 3, "T2", "R2");
  Block("8A", 1, 3, "T1", "R3");
  Block("8A", 2, 4, "T3", "R2");
  RunEngine();
  const QStringList faults = allocation_checking::Violations();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), 14) << "every period of both roll classes";
  EXPECT_GT(RunCounters().ChoiceRounds, 0);
  const Array2DByte first = TheCells.PossibleAA;
  AutoClear();
  FreeAnalysisTables();
  RunEngine();
  EXPECT_EQ(TheCells.PossibleAA, first);
}

// Every placement is a forced move the pass records.
TEST_F(EngineRun, ASchoolWhoseEveryPlacementIsForcedIsFilledTheSameWayTwice) {
  Cycle(1);
  // Each teacher is free at one period only, each room at another.
  for (int b = 1; b <= 5; ++b) {
    const QString t = "T" + QString::number(b);
    Block("7A", b, 1, t, "R" + QString::number(b));
    for (int p = 1; p <= 5; ++p)
      if (p != b) T(t)->ListPeriodsUnavailableAdd(Period(1, p), "", false);
  }
  RunEngine();
  const QStringList faults = allocation_checking::Violations();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), 5) << "7A fills its five periods";
  // The forced moves that finish the run stay in its last round (4), which the caller writes as allocations.
  for (int b = 1; b <= 5; ++b) {
    const int code = TheCells.PossibleAA.at(std::size_t(b)).at(std::size_t(b));
    EXPECT_TRUE(code == 2 || code == 4) << b << ": " << code;
  }
  const Array2DByte first = TheCells.PossibleAA;
  AutoClear();
  FreeAnalysisTables();
  RunEngine();
  EXPECT_EQ(TheCells.PossibleAA, first) << "the same file gives the same result";
}

TEST_F(EngineRun, ManualAllocationsSurviveAndLockedTakesOverEveryAllocationFirst) {
  Cycle(2);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  MakeGroups();
  a->fGroup->AllocatePeriod(Period(1, 2), true);
  b->fGroup->AllocatePeriod(Period(1, 3), false);
  T("T2")->ListPeriodsUnavailableAdd(Period(1, 3), "", false);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AutoPrepare(false);
  EXPECT_EQ(Code(a, Column(1, 2)), 2) << "manual";
  EXPECT_EQ(Code(b, Column(1, 3)), 2) << "an automatic allocation is put even where the teacher is away";
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(b))), 1);
  EXPECT_EQ(Code(a, Column(1, 6)), 0) << "the half-load period closed for good";
  AutoPrepare(true);
  EXPECT_EQ(Code(b, Column(1, 3)), 2);
  EXPECT_EQ(State().SumPeriodsLeft, 2) << "a second preparation builds the same state";
}

TEST_F(EngineRun, ADoublesOnlyGroupLosesTheCellsThatCannotPairAndUnavailabilityCloses) {
  MakeCycle(2, 4);
  for (int d = 1; d <= 2; ++d)
    for (int p = 1; p <= 4; ++p) Period(d, p)->SetDoubles(p == 2 || p == 4);  // pairs 1-2 and 3-4
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  a->fDoubles = 1;
  TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
  MakeGroups();
  Period(2, 1)->SetDoubles(false);
  Period(2, 2)->SetDoubles(false);  // day 2 pairs only 3-4
  T("T2")->ListPeriodsUnavailableAdd(Period(1, 4), "", false);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AutoPrepare(false);
  EXPECT_EQ(Code(a, Column(2, 1)), 3) << "no double can take it";
  EXPECT_EQ(Code(a, Column(2, 2)), 3);
  EXPECT_EQ(Code(a, Column(1, 1)), 1) << "a double can start here";
  EXPECT_EQ(Code(a, Column(1, 2)), 1);
  EXPECT_EQ(Code(b, Column(1, 4)), 0) << "teacher away";
}

TEST_F(EngineRun, BlockingStopsOnceTheMultiTeacherGroupsAreDone) {
  Cycle(2);
  TClassGroupTD* shared = Block("7A", 1, 2, "T1", "R1");
  Class(shared, ClassName("7A-1b"), T("T2"), R("R2"));
  Block("7A", 2, 3, "T3", "R3");
  AutoBlock = true;
  EXPECT_TRUE(RunEngine().isEmpty());
  EXPECT_EQ(State().MCGPeriodsLeft, 0);
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(shared))), 0);
  EXPECT_GT(State().SumPeriodsLeft, 0) << "the single-teacher group waits for the roll-class grid";
}

// A group of two teachers that no period is open to is set aside at the start, and the blocking run that
// places the rest says why it left that group, as the other modes do.
TEST_F(EngineRun, BlockingNamesTheGroupItSetAside) {
  Cycle(2);
  TClassGroupTD* shared = Block("7A", 1, 2, "T1", "R1");
  Class(shared, ClassName("7A-1b"), T("T2"), R("R2"));
  TClassGroupTD* other = Block("7A", 2, 2, "T3", "R3");
  Class(other, ClassName("7A-2b"), T("T4"), R("R4"));
  Block("7A", 3, 3, "T5", "R5");
  for (TPeriodTD* period : PeriodList()->Records()) T("T2")->ListPeriodsUnavailableAdd(period, "", false);
  MakeGroups();
  // As the blocking screen sets the run up.
  AutoBlock = true;
  ASSERT_TRUE(AnalysisTablesSetUp(true, false));
  AllocationsSetup(true);
  for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
  AllocationRun::Run(AllocationRun::TMode::Blocking, false, AllocationRun::TRunSettings{0});
  const QStringList shown = Responder().Texts();
  Responder().Reset();
  ASSERT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown[0].contains(AllocationRowName(G(shared)) + " cannot be scheduled")) << shown[0].toStdString();
  EXPECT_EQ(TheCells.PeriodsRemForGrp.at(std::size_t(G(other))), 0) << "the other group of two teachers is placed";
}

// A reordered pattern: a block allocation's period names its column, and the column stands for the
// period its index gives, as on the block display.
TEST_F(EngineRun, ABlockAllocationOfAReorderedPatternStaysInItsColumn) {
  Cycle(2);
  TClassGroupTD* shared = Block("7A", 1, 2, "T1", "R1");
  Class(shared, ClassName("7A-1b"), T("T2"), R("R2"));
  MakeGroups();
  // Columns 1, 2, 3 stand for periods 2, 3, 1.
  Period(1, 1)->SetPeriodIndex(2);
  Period(1, 2)->SetPeriodIndex(3);
  Period(1, 3)->SetPeriodIndex(1);
  shared->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, QString());
  AutoBlock = true;
  ASSERT_TRUE(AnalysisTablesSetUp(true, false));
  AutoPrepare(false);
  EXPECT_EQ(Code(shared, Column(1, 2)), 2);
  EXPECT_EQ(ColumnPeriod(Column(1, 2)), 3);
}

TEST_F(EngineRun, TheEndMessages) {
  Cycle(1);
  Block("7A", 1, 2, "T1", "R1");
  MakeGroups();
  GroupTDList->Item(0)->AllocatePeriod(Period(1, 1), true);
  GroupTDList->Item(0)->AllocatePeriod(Period(1, 2), true);
  EXPECT_EQ(RunEngine(), QStringList{"There are no groups or meetings with periods left to allocate."});
}

TEST_F(EngineRun, ATeacherShortOfPeriodsGetsTheAdviceWithThePeriodsToLookAt) {
  Cycle(1);
  Block("7A", 1, 3, "T1", "R1");
  Block("8A", 1, 3, "T1", "R2");
  // Six periods to teach, five full-load periods open: the search places none, the five that fit are
  // placed once it has stopped, and the advice is of the cells they leave.
  const QStringList shown = RunEngine();
  QString periods;
  for (int p : {1, 2, 3, 6}) periods += " " + Period(1, p)->DayAndPeriodNameListFormat();
  EXPECT_EQ(shown.join("|").toStdString(),
            QString{"Auto Allocate found no further allocation it could make. 1 period of a group or meeting is left to "
                    "allocate. Teacher T1 cannot be scheduled: its groups and meetings need 6 periods and only 5 periods "
                    "are open to them. With the allocations made so far: Classes taken by the Roll Class 8A cannot be "
                    "scheduled with an acceptable spread. "
                    "Look at the period(s):-" +
                    periods + "."}
                .toStdString());
  EXPECT_TRUE(allocation_checking::Violations().isEmpty());
  EXPECT_NE(FeasibilityValue, 0);
  EXPECT_TRUE(PendingEngineRoutines().isEmpty());
}


// A generated school one of whose free choices leaves the partial allocation infeasible: the repair
// mends it and the run still places every period.
TEST_F(EngineRun, AnInfeasibilityAfterAFreeChoiceIsRepairedAndTheRunCompletes) {
  Generate(3, 3);
  MakeGroups();
  GroupTDList->Item(1)->ListPeriodsUnavailableAdd(Period(2, 2), "");
  const QStringList shown = RunEngine();
  const QStringList faults = allocation_checking::Violations();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_GE(RepairCounters.Calls, 1) << "a pass turned infeasible";
  EXPECT_GE(RepairCounters.Repaired, 1) << "the run went on through a repair, not a silent stop";
  EXPECT_EQ(RepairCounters.LoopGuardStops, 0);
  EXPECT_EQ(State().SumPeriodsLeft, 0);
  int periods = 0;
  for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g) periods += TheSchool.PeriodsForGrp.at(std::size_t(g));
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), periods);
  EXPECT_EQ(shown, QStringList{"Auto Allocate is complete: every group and meeting period is allocated."});
}

// Repairs, step-backs and the loop guard take the same course each time: the cells and the advice repeat.
TEST_F(EngineRun, RunsWithRepairsAreRepeatedExactly) {
  for (unsigned seed : {3u, 27u}) {
    SCOPED_TRACE(seed);
    Generate(seed, 3);
    MakeGroups();
    GroupTDList->Item(1)->ListPeriodsUnavailableAdd(Period(2, 2), "");
    const QStringList shown = RunEngine();
    const Array2DByte first = TheCells.PossibleAA;
    const TRepairCounters repairs = RepairCounters;
    const int left = State().SumPeriodsLeft;
    EXPECT_GE(repairs.Repaired, 1);
    if (seed == 27u) EXPECT_FALSE(shown.isEmpty()) << "this school ends with advice";
    AutoClear();
    FreeAnalysisTables();
    EXPECT_EQ(RunEngine(), shown);
    EXPECT_EQ(TheCells.PossibleAA, first);
    EXPECT_EQ(State().SumPeriodsLeft, left);
    EXPECT_EQ(RepairCounters.Calls, repairs.Calls);
    EXPECT_EQ(RepairCounters.Repaired, repairs.Repaired);
    EXPECT_EQ(RepairCounters.LoopGuardStops, repairs.LoopGuardStops);
    const QStringList faults = allocation_checking::Violations();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    NextSchool();
  }
}

// Schools whose last free choice placed one half of a double of a doubles-only group and left the
// position infeasible, with no repair for it: the run ends with advice and that round is taken back, so
// only confirmed allocations are left and no lone half of a double.
TEST_F(EngineRun, ARunEndingInfeasibleLeavesOnlyItsConfirmedRounds) {
  for (unsigned seed : {16u, 19u}) {
    SCOPED_TRACE(seed);
    Generate(seed, 3);
    MakeGroups();
    GroupTDList->Item(1)->ListPeriodsUnavailableAdd(Period(2, 2), "");
    const QStringList shown = RunEngine();
    EXPECT_EQ(shown.size(), 1) << "the advice";
    EXPECT_EQ(FeasibilityValue, 3);
    EXPECT_GT(State().SumPeriodsLeft, 0);
    const QStringList faults = allocation_checking::Violations();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g)
      for (int p = 1; p <= NoPeriodsTD(); ++p) {
        const int code = TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p));
        EXPECT_TRUE(code != 4 && code != 5) << g << " " << p << ": " << code;
      }
    EXPECT_EQ(State().CurrentlyAllocated, 0);
    NextSchool();
  }
}

}  // namespace
