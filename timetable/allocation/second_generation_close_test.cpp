#include <gtest/gtest.h>

#include <stdexcept>

#include "core/progress.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/allocation/second_generation_trial.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace SecondGeneration;

// The shapes automatic allocation meets in real schools, on a planted school (so that one complete
// timetable exists before the additions below, which may take it away).
struct TShapeCase {
  const char* name;
  school_builder::TSchoolShape shape;
  bool colours;     // blocks 2 and 3 of every roll class share a colour
  int awayDays;     // teachers away for a whole day on which they teach nothing
  int fixedEvery;   // every n-th planted allocation kept as placed by hand (0: none)
  bool phases;      // the three-phase mode, call after call
};

class SecondGenerationClose : public TAllocationPressTest {
public:
  void SetUp() override {
    TAllocationPressTest::SetUp();
    KeepMessages(fMessages);
  }
  void TearDown() override {
    Responder().Reset();
    TAllocationPressTest::TearDown();
  }

  // 7A and 8A taught by one teacher, a period of 7A placed by hand, and the 9.1 engine prepared on them.
  void PrepareTwoRollClassesOfOneTeacher() {
    MakeCycle(2, 3);
    TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
    Block("8A", 1, 3, "T1", "R3");
    MakeGroups();
    a->fGroup->AllocatePeriod(Period(1, 1), true);
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    AutoPrepareV91(false);
  }

  // The planted school with the case's additions; the allocations kept by hand are listed.
  void Build(const TShapeCase& c) {
    school_builder::TSchoolShape shape = c.shape;
    shape.keepAllocations = true;
    school_builder::MakePlantedSchool(shape);
    for (int t = 0; t < c.awayDays && t < TeacherTDList->Count(); ++t) AwayOnAFreeDay(TeacherTDList->Item(t));
    int n = 0;
    for (TGroupTD* group : GroupTDList->Records())
      for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i) {
        TPeriodAllocatedTD* a = group->_ListPeriodsAllocated.Items(i);
        if (c.fixedEvery > 0 && n++ % c.fixedEvery == 0) {
          a->fManual = true;
          fFixed.push_back({group->GetOrderNo(), a->fPeriod->GetOrderNo()});
        } else {
          group->DeletePeriodAllocation(a);
        }
      }
    if (c.colours)
      for (TClassGroupTD* cg : ClassGroupList()->Records())
        if (cg->GetBlockNo() == 2 || cg->GetBlockNo() == 3) cg->SetColourNo(3);
  }
  // A whole day away for teacher t, on the first day none of its groups is planted on.
  static void AwayOnAFreeDay(TTeacherTD* t) {
    for (TDayTD* day : DayTDList->Records()) {
      bool free = true;
      for (TGroupTD* group : GroupTDList->Records()) {
        bool teaches = false;
        for (TClassTD* c : group->GetListClasses()) teaches = teaches || c->GetTeacher() == t;
        for (int i = 0; teaches && i < group->_ListPeriodsAllocated.Count(); ++i)
          free = free && group->_ListPeriodsAllocated.Items(i)->fPeriod->GetDay() != day;
      }
      if (!free) continue;
      for (TPeriodTD* period : PeriodTDList->Records())
        if (period->GetDay() == day) t->ListPeriodsUnavailableAdd(period, "Away", false);
      return;
    }
  }
  // One run, or the phases in turn, each result written into the timetable as the display does.
  void RunCase(const TShapeCase& c) {
    for (int call = 0; call < (c.phases ? 6 : 1); ++call) {
      fMessages.clear();
      Prepare(false);
      const int start = State().SumPeriodsLeft;
      if (c.phases) PhasesAlone();
      else RunAlone();
      ASSERT_EQ(fMessages.size(), 1) << "one closing message a call: " << fMessages.join(" | ").toStdString();
      const QString& text = fMessages.first();
      const int left = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
      // The trial report belongs to the three-phase calls; a run in one forces nothing.
      const TTrialReport report = c.phases ? LastTrialReport() : TTrialReport{};
      if (left == 0 && report.MltNo + report.SnglNo == 0) {
        EXPECT_TRUE(text.contains("complete")) << text.toStdString();
      } else if (left == 0) {
        EXPECT_FALSE(text.contains("complete")) << text.toStdString();
        EXPECT_TRUE(text.contains("placed against a rule")) << text.toStdString();
      } else {
        EXPECT_TRUE(text.contains(AllocationRun::PeriodsLeftText(left))) << text.toStdString();
      }
      EXPECT_LE(State().SumPeriodsLeft, start) << "never worse than the start";
      EXPECT_EQ(State().Statistics.clashesTakenBack, 0) << "the engine itself holds no resource twice";
      EXPECT_EQ(State().Statistics.countMismatches, 0);
      fForced += report.MltNo + report.SnglNo;
      fHeldTwice += report.heldTwice;
      if (!c.phases)
        EXPECT_TRUE(!State().best || State().SumPeriodsLeft <= State().best->left) << "the best state is kept";
      WriteEngineResultBack();
      if (!c.phases || report.phase >= 3) break;
    }
  }

  QStringList fMessages;
  std::vector<std::pair<int, int>> fFixed;
  int fForced = 0, fHeldTwice = 0;
};

// Every run on the shapes that stop engines on real schools ends with one message that is true of the
// result, breaks no rule (the three-phase mode: no more than the cells and resources it reports), keeps
// the allocations placed by hand and is never worse than its best state.
TEST_F(SecondGenerationClose, EveryShapeEndsWithATrueMessageAndNoBrokenRule) {
  const TShapeCase cases[] = {
      {"colour groups", {5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0}, true, 0, 0, false},
      {"teachers away a day", {5, 6, 6, 6, 12, 10, 0, 1, 2, 2, 0, 0}, false, 4, 0, false},
      {"allocations fixed by hand", {5, 6, 6, 6, 14, 10, 0, 1, 2, 0, 2, 0}, false, 0, 5, false},
      {"MRCGs across roll classes", {5, 6, 8, 6, 20, 12, 3, 2, 2, 4, 6, 0}, false, 0, 0, false},
      {"meetings", {5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 4}, false, 0, 0, false},
      {"all of them", {5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3}, true, 3, 7, false},
      {"all of them in three phases", {5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3}, true, 3, 7, true},
      {"colour groups in three phases", {5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0}, true, 0, 0, true},
  };
  for (const TShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    fFixed.clear();
    fForced = fHeldTwice = 0;
    Build(c);
    RunCase(c);
    const QStringList faults = allocation_checking::Violations();
    if (c.phases) {
      int twice = 0, others = 0;
      for (const QString& f : faults) (f.contains("twice") ? twice : others) += 1;
      EXPECT_LE(twice, fHeldTwice) << faults.join("\n").toStdString();
      EXPECT_LE(others, fForced) << faults.join("\n").toStdString();
    } else {
      EXPECT_EQ(faults.join("\n").toStdString(), "");
    }
    for (auto [g, p] : fFixed) {
      bool kept = false;
      for (TPeriodAllocatedTD* a : GroupTDList->Item(g - 1)->_ListPeriodsAllocated)
        kept = kept || a->fPeriod->GetOrderNo() == p;
      EXPECT_TRUE(kept) << "a fixed allocation stays";
    }
    Restart();
  }
}

// An internal error in a run or in its preparation is a message; the allocations are as they were and
// writing the result back changes nothing.
TEST_F(SecondGenerationClose, AnInternalErrorLeavesTheAllocationsAsTheyWere) {
  for (bool inPreparation : {false, true}) {
    SCOPED_TRACE(inPreparation ? "preparation" : "run");
    MakeCycle(2, 3);
    TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
    Block("7A", 2, 2, "T2", "R2");
    Block("8A", 1, 3, "T1", "R3");
    MakeGroups();
    a->fGroup->AllocatePeriod(Period(1, 1), true);
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    const Array1DBoolean doubles = TheSchool.DoublePeriod;
    if (inPreparation) TheSchool.DoublePeriod.resize(1);  // too small for the data: the first look at it throws
    fMessages.clear();
    AutoPrepareV91(false);
    const Array2DByte cells = TheCells.PossibleAA, display = TheCells.PossibleMA;
    if (!inPreparation) TheSchool.DoublePeriod.resize(1);
    RunAlone();
    PhasesAlone();
    TheSchool.DoublePeriod = doubles;
    EXPECT_EQ(TheCells.PossibleAA, cells);
    EXPECT_EQ(TheCells.PossibleMA, display);
    ASSERT_EQ(fMessages.size(), inPreparation ? 1 : 2) << fMessages.join(" | ").toStdString();
    EXPECT_TRUE(fMessages.first().contains("internal error")) << fMessages.first().toStdString();
    WriteEngineResultBack();
    ASSERT_EQ(a->fGroup->_ListPeriodsAllocated.Count(), 1);
    EXPECT_EQ(a->fGroup->_ListPeriodsAllocated.Items(0)->fPeriod, Period(1, 1));
    EXPECT_EQ(NoGroupsTD() > 1 ? GroupTDList->Item(1)->_ListPeriodsAllocated.Count() : 0, 0);
    Restart();
  }
}

// An internal error that leaves the rows' counts too short to count the periods left again is still a
// message, with the cells as they were; nothing escapes the guard.
TEST_F(SecondGenerationClose, AnInternalErrorThatLeavesTheTablesShortIsAMessage) {
  ASSERT_NO_FATAL_FAILURE(PrepareTwoRollClassesOfOneTeacher());
  const Array2DByte cells = TheCells.PossibleAA;
  const Array1DInteger left = TheCells.PeriodsRemForGrp;
  fMessages.clear();
  bool ran = true;
  AllocationRun::TRunResult failed;
  EXPECT_NO_THROW(ran = RunGuarded(
                      [] {
                        TheCells.PeriodsRemForGrp.resize(1);
                        throw std::out_of_range("too short");
                      },
                      failed));
  TheCells.PeriodsRemForGrp = left;
  EXPECT_FALSE(ran);
  EXPECT_EQ(TheCells.PossibleAA, cells);
  EXPECT_EQ(failed.end, AllocationRun::TEnd::Failed);
  AllocationRun::Close(failed, TRunStop());
  ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
  EXPECT_TRUE(fMessages.first().contains("internal error")) << fMessages.first().toStdString();
}

// An internal error while the close makes the advice again on the cells kept leaves them as they were and
// says so where the advice would stand: a run's result is not made silently short of its advice.
TEST_F(SecondGenerationClose, AnInternalErrorMakingTheAdviceAgainIsSaid) {
  ASSERT_NO_FATAL_FAILURE(PrepareTwoRollClassesOfOneTeacher());
  const Array2DByte cells = TheCells.PossibleAA, display = TheCells.PossibleMA;
  AllocationRun::TRunResult result;
  result.startLeft = result.periodsLeft = AllocationRun::PeriodsLeft(cells);
  ASSERT_GT(result.periodsLeft, 0);
  result.advice = "advice on other cells";
  const Array1DBoolean doubles = TheSchool.DoublePeriod;
  TheSchool.DoublePeriod.resize(1);  // too small for the data: the first look at it throws
  EXPECT_NO_THROW(AdviseOnTheCells(result, false));
  TheSchool.DoublePeriod = doubles;
  EXPECT_EQ(TheCells.PossibleAA, cells);
  EXPECT_EQ(TheCells.PossibleMA, display);
  EXPECT_TRUE(result.advice.startsWith("No advice could be made on the allocations kept: an internal error ("))
      << result.advice.toStdString();
  // Without the fault, the advice made again is the engine's own.
  AdviseOnTheCells(result, false);
  EXPECT_FALSE(result.advice.contains("internal error")) << result.advice.toStdString();
  EXPECT_EQ(TheCells.PossibleAA, cells);
}

// A cell closed by a clash, or by another block of the roll class, where the group's spread also
// forbids it carries the spread bit, so that no repair that clears the clash forces the group there.
TEST_F(SecondGenerationClose, AClashedCellTheSpreadForbidsCarriesTheSpreadBit) {
  MakeCycle(2, 3);
  TClassGroupTD* a = Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* b = Block("7A", 2, 1, "T2", "R2");
  TClassGroupTD* c = Block("8A", 1, 1, "T1", "R3");
  MakeGroups();
  Prepare(false);
  AllocateGroup(autoA, 0, 1, G(a));
  AllocateGroup(autoA, 0, 2, G(c));
  AllocateGroup(autoA, 0, 3, G(b));
  ConfirmAllocations();
  TryNewCoding(false, true);
  const int clash = At(State().possibleAASymbol, G(a), 2);
  ASSERT_NE(clash & (acClash | acOneTeacher), 0) << clash;
  EXPECT_NE(clash & acDailyLimit, 0) << "the teacher's clash: " << clash;
  EXPECT_NE(At(State().possibleAASymbol, G(a), 3) & acDailyLimit, 0)
      << "the roll class's other block: " << At(State().possibleAASymbol, G(a), 3);
  for (int p : {4, 5, 6})
    EXPECT_EQ(At(State().possibleAASymbol, G(a), p) & acDailyLimit, 0) << "the other day is open to it";
}

// Where the designed search stops with periods left, searching again from its best state within the
// time given places more, keeps every rule and never ends worse than the designed search. The search
// again makes its attempts until the limit, and the designed search before it has the same limit: how
// many it makes in the time depends on how much of the processor the run gets, so the limit is a
// multiple of the time the first generation's first search takes here.
TEST_F(SecondGenerationClose, SearchingAgainFromTheBestStatePlacesMore) {
  const school_builder::TSchoolShape shape{4, 5, 4, 4, 9, 6, 0, 1, 1, 1, 0, 1};
  const double limit = 40 * FirstSearchSeconds(shape);
  Prepare(false);
  Press(AllocationRun::TMode::OneRun);
  const int designed = State().SumPeriodsLeft;
  ASSERT_GT(designed, 0) << "the designed search alone stops short here";
  Prepare(false);
  fMessages.clear();
  Press(AllocationRun::TMode::OneRun, {limit});
  EXPECT_GT(State().Statistics.searchAgainAttempts, 0);
  EXPECT_LT(State().SumPeriodsLeft, designed);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
  EXPECT_EQ(State().Statistics.clashesTakenBack, 0);
  ASSERT_EQ(fMessages.size(), 1);
  EXPECT_TRUE(State().SumPeriodsLeft == 0 ? fMessages.first().contains("complete")
                                          : fMessages.first().contains(AllocationRun::PeriodsLeftText(
                                                AllocationRun::PeriodsLeft(TheCells.PossibleAA))))
      << fMessages.first().toStdString();
}

// A meeting left while the state stays infeasible is placed by the three phases too: 7A needs 22
// periods of 20, so that the analysis finds every state infeasible and no break can place its blocks
// (every period of 7A is taken), and the constraint breaks go on to the meeting. What they leave is
// forced where it breaks the least, and the message says so.
TEST_F(SecondGenerationClose, AThreePhaseCallPlacesAMeetingBesideARowNoBreakCanPlace) {
  MakeCycle(5, 4);
  Block("7A", 1, 10, "T1", "R1");
  Block("7A", 2, 12, "T2", "R2");
  Block("8A", 1, 18, "T3", "R3");
  TMeetingTD* meeting = Meeting("M1", {"T3", "T4"});
  MakeGroups();
  Prepare(false);
  fMessages.clear();
  Press(AllocationRun::TMode::ThreePhases);
  ASSERT_EQ(fMessages.size(), 1);
  EXPECT_EQ(AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, G(meeting)), 0) << fMessages.first().toStdString();
  const int left = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  EXPECT_TRUE(left == 0 ? fMessages.first().contains("Every group and meeting period is allocated, but not within the rules: 2 cells")
                        : fMessages.first().contains(AllocationRun::PeriodsLeftText(left)))
      << fMessages.first().toStdString();
}

// A run, and a call of the three-phase mode, ends at the run's time limit, saying so and what is left,
// with nothing it placed breaking a rule.
// The progress form of a run, with its Cancel pressed from the start.
class TPressedCancel : public TProgress {
public:
  void PBarSetUp(const QString&, const QString&, int) override {}
  void PBarSetUpCancel(const QString&, const QString&, int, bool) override { ++cancelSetUps; }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  bool Responsecancel() override { return true; }
  void Close() override {}
  int cancelSetUps = 0;
};

// A run or three-phase call cut short by its time limit or by Cancel says which, with the periods left,
// and keeps a state that breaks no rule.
void ExpectTheCallStopsShort(bool phases, bool cancelled, const QStringList& AMessages) {
  school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2});
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AllocationsSetup();
  AutoPrepareV91(false);
  TPressedCancel progress;
  if (cancelled) InstallProgress(&progress);
  const double seconds = cancelled ? 30 : 1e-6;
  if (phases) TSecondGenerationTest::PhasesAlone(seconds);
  else TSecondGenerationTest::RunAlone(seconds);
  InstallProgress(nullptr);
  ASSERT_GT(State().SumPeriodsLeft, 0);
  ASSERT_EQ(AMessages.size(), 1);
  const QString reason = cancelled ? "Auto Allocate was cancelled; the best allocations found are kept" : "time limit";
  EXPECT_TRUE(AMessages.first().contains(reason)) << AMessages.first().toStdString();
  EXPECT_TRUE(AMessages.first().contains(AllocationRun::PeriodsLeftText(AllocationRun::PeriodsLeft(TheCells.PossibleAA))))
      << AMessages.first().toStdString();
  if (cancelled) EXPECT_GE(progress.cancelSetUps, 1) << "the progress form offers Cancel";
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

TEST_F(SecondGenerationClose, AThreePhaseCallEndsAtItsTimeLimitSayingSo) { ExpectTheCallStopsShort(true, false, fMessages); }
TEST_F(SecondGenerationClose, ARunEndsAtItsTimeLimitSayingSo) { ExpectTheCallStopsShort(false, false, fMessages); }
TEST_F(SecondGenerationClose, CancelStopsAThreePhaseCallSayingSo) { ExpectTheCallStopsShort(true, true, fMessages); }
TEST_F(SecondGenerationClose, CancelStopsARunSayingSo) { ExpectTheCallStopsShort(false, true, fMessages); }

}  // namespace
