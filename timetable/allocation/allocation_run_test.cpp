// A press of Auto Allocate in each mode, on planted schools, judged by the checker written apart from the
// engines: one message a press, the result's own; the periods left the same in the caption, the message,
// the result and the cells; a stop at the limit or on Cancel within a second, keeping a state that breaks
// no rule; and the three phases never called complete while a cell they placed breaks a rule.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <functional>

#include "core/progress.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/second_generation_fixture_test.h"
#include "timetable/allocation/second_generation_trial.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"

namespace {

using AllocationRun::TEnd;
using AllocationRun::TMode;

struct TModeCase {
  const char* name;
  TMode mode;
};
const TModeCase kModes[] = {{"first generation", TMode::FirstGeneration},
                            {"9.1 one run", TMode::OneRun},
                            {"9.1 three phases", TMode::ThreePhases}};

// The progress form: its captions kept, Cancel pressed once APress says so.
class TRecordingProgress : public TProgress {
public:
  explicit TRecordingProgress(std::function<bool()> APress = [] { return false; }) : fPress(std::move(APress)) {}
  void PBarSetUp(const QString& h, const QString&, int) override { captions << h; }
  void PBarSetUpCancel(const QString& h, const QString&, int, bool) override { captions << h; }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void PBarCaption(const QString& c) override { captions << c; }
  bool Responsecancel() override {
    if (!pressed && fPress()) {
      pressed = true;
      pressedAt.start();
    }
    return pressed;
  }
  void Close() override {}
  int LastCount() const {
    const QRegularExpressionMatch m = QRegularExpression("\\.\\.\\. (\\d+) group periods").match(captions.last());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  QStringList captions;
  bool pressed = false;
  QElapsedTimer pressedAt;

private:
  std::function<bool()> fPress;
};

class AllocationRunTest : public TSecondGenerationTest {
public:
  void SetUp() override {
    TSecondGenerationTest::SetUp();
    KeepMessages(fMessages);
  }
  void TearDown() override {
    InstallProgress(nullptr);
    FirstGeneration::AutoClear();
    Responder().Reset();
    TSecondGenerationTest::TearDown();
  }
  // One press of the button in AMode, the displays' set-up first; the result written back.
  void Press(TMode AMode) {
    NinePointOneTD = AMode != TMode::FirstGeneration;
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    fMessages.clear();
    AllocationRun::Run(AMode, false);
    if (AMode == TMode::FirstGeneration) FirstGeneration::AutoClear();
    WriteEngineResultBack();
  }
  // Presses until the run is over: once, or for the three phases until the last phase ran.
  void RunToTheEnd(TMode AMode, const std::function<void()>& AAfterEach) {
    for (int call = 0; call < 6; ++call) {
      Press(AMode);
      AAfterEach();
      if (AMode != TMode::ThreePhases || SecondGeneration::LastTrialReport().phase >= 3 ||
          AllocationRun::LastResult().end != TEnd::PhaseDone)
        break;
    }
  }
  // T1 has six periods to teach in a cycle of four.
  void TeacherShortOfPeriods() {
    MakeCycle(1, 4);
    Block("7A", 1, 3, "T1", "R1");
    Block("7A", 2, 1, "T2", "R2");
    Block("8A", 1, 3, "T1", "R3");
    Block("8A", 2, 1, "T3", "R4");
    MakeGroups();
  }
  QStringList fMessages;
};

// Schools whose runs end every way: complete, stopped short, MRCGs (rows that count for more than one
// teacher), and one that no timetable completes, where the three phases break constraints.
struct TSchoolCase {
  const char* name;
  std::function<void(TFeasibilityTest&)> build;
};
const TSchoolCase kSchools[] = {
    {"planted", [](TFeasibilityTest&) { school_builder::MakePlantedSchool({5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0}); }},
    {"planted, MRCGs", [](TFeasibilityTest&) { school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 3, 2, 2, 4, 6, 0}); }},
    {"planted, meetings", [](TFeasibilityTest&) { school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3}); }},
    {"a teacher short of periods", [](TFeasibilityTest& t) { static_cast<AllocationRunTest&>(t).TeacherShortOfPeriods(); }},
};

// Every press ends with one message, the result's, that says what is true of the cells: the periods left
// (the caption's last count and the timetable's), complete only when nothing is left and nothing was
// placed against a rule, and "no additional allocations" only when none was made.
TEST_F(AllocationRunTest, OneTrueMessageAndOneCountInEveryMode) {
  int forcedResults = 0;
  for (const TModeCase& m : kModes)
    for (const TSchoolCase& school : kSchools) {
      SCOPED_TRACE(testing::Message() << m.name << ", " << school.name);
      school.build(*this);
      TRecordingProgress progress;
      InstallProgress(&progress);
      RunToTheEnd(m.mode, [&] {
        const AllocationRun::TRunResult& r = AllocationRun::LastResult();
        ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
        const QString& text = fMessages.first();
        EXPECT_EQ(text, r.message);
        const int left = allocation_checking::PeriodsLeft();
        EXPECT_EQ(r.periodsLeft, left) << text.toStdString();
        ASSERT_FALSE(progress.captions.isEmpty());
        EXPECT_EQ(progress.LastCount(), left) << progress.captions.last().toStdString();
        EXPECT_EQ(text.contains(AllocationRun::PeriodsLeftText(left)), left > 0) << text.toStdString();
        EXPECT_EQ(text.contains("complete: every"), left == 0 && r.forcedCells == 0) << text.toStdString();
        EXPECT_EQ(text.contains("It was not possible to make any additional allocations"), left > 0 && left >= r.startLeft)
            << text.toStdString();
        forcedResults += r.forcedCells > 0;
        if (r.forcedCells == 0)
          EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "") << text.toStdString();
      });
      InstallProgress(nullptr);
      Restart();
    }
  EXPECT_GT(forcedResults, 0) << "some three-phase result holds forced cells";
}

// The run stops at its limit, or within a second of Cancel, whatever it is doing; it keeps the best state
// it reached, which breaks no rule, and says why it stopped.
TEST_F(AllocationRunTest, StopsAtItsLimitAndOnCancelKeepingTheBestState) {
  for (const TModeCase& m : kModes)
    for (const bool cancel : {false, true}) {
      SCOPED_TRACE(testing::Message() << m.name << (cancel ? ", Cancel" : ", time limit"));
      school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3});
      int polls = 0;
      TRecordingProgress progress([&] { return cancel && ++polls > 2; });
      InstallProgress(&progress);
      AllocationRun::RunSeconds = cancel ? 600 : 0.05;
      QElapsedTimer clock;
      clock.start();
      Press(m.mode);
      const double seconds = clock.elapsed() / 1000.0;
      AllocationRun::RunSeconds = 0;
      InstallProgress(nullptr);
      const AllocationRun::TRunResult& r = AllocationRun::LastResult();
      ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
      if (r.periodsLeft > 0) {
        EXPECT_EQ(r.end, cancel ? TEnd::Cancelled : TEnd::TimeLimit) << r.message.toStdString();
        EXPECT_TRUE(r.message.startsWith(cancel ? "Auto Allocate was cancelled; the best allocations found are kept."
                                                : "Auto Allocate stopped at its time limit of "))
            << r.message.toStdString();
      }
      if (cancel) {
        ASSERT_TRUE(progress.pressed || r.periodsLeft == 0);
        if (progress.pressed) EXPECT_LT(progress.pressedAt.elapsed(), 1000) << "ended within a second of Cancel";
      } else {
        EXPECT_LT(seconds, 0.05 + 1.0) << "ended within a second of its limit";
      }
      if (r.forcedCells == 0) EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
      EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
      Restart();
    }
}

}  // namespace

namespace {

// A teacher no timetable can give all its periods: the run names it, and places everything else the
// rules allow, whichever engine runs it.
TEST_F(AllocationRunTest, AResourceNoTimetableCanPlaceIsNamedAndTheRestPlaced) {
  for (const TModeCase& m : kModes) {
    if (m.mode == TMode::ThreePhases) continue;  // it breaks a constraint to place them all
    SCOPED_TRACE(m.name);
    TeacherShortOfPeriods();
    Press(m.mode);
    const AllocationRun::TRunResult& r = AllocationRun::LastResult();
    EXPECT_EQ(r.periodsLeft, 2) << r.message.toStdString();
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 2);
    EXPECT_TRUE(r.message.contains("Teacher T1 cannot be scheduled: its groups and meetings need 6 periods and only 4 "
                                   "periods are open to them."))
        << r.message.toStdString();
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

}  // namespace

namespace {

// A planted school with one group shut out of all but one fewer periods than it has: the run names the
// group and still completes every other row, the group taking all the periods open to it.
TEST_F(AllocationRunTest, AnImpossibleGroupIsSetAsideAndTheRestCompleted) {
  for (const TModeCase& m : kModes) {
    if (m.mode == TMode::ThreePhases) continue;  // it breaks a constraint to place them all
    SCOPED_TRACE(m.name);
    school_builder::TSchoolShape shape{5, 6, 8, 6, 20, 12, 0, 1, 2, 2, 0, 0};
    shape.keepAllocations = true;
    school_builder::MakePlantedSchool(shape);
    TGroupTD* shut = nullptr;
    for (TGroupTD* group : GroupTDList->Records())
      if (!shut && group->ClassGroup() && group->ClassGroup()->GetPeriods() >= 3 && group->ClassGroup()->GetDoubles() == 0 &&
          group->GetListTeachers().size() == 1)
        shut = group;
    ASSERT_NE(shut, nullptr);
    // Open: its planted periods but the last.
    QList<TPeriodTD*> open;
    for (int i = 0; i + 1 < shut->_ListPeriodsAllocated.Count(); ++i) open << shut->_ListPeriodsAllocated.Items(i)->fPeriod;
    for (TPeriodTD* period : PeriodList()->Records())
      if (!open.contains(period)) shut->ListPeriodsUnavailableAdd(period, "Unavailable");
    school_builder::ClearAllocations();
    // The searches again too. The 9.1 search again is seeded, so the work it needs is the same each time; the
    // limit leaves room for a slow machine and is not reached when the rest is completed (about 9 s here).
    AllocationRun::RunSeconds = 45;
    Press(m.mode);
    AllocationRun::RunSeconds = 0;
    const AllocationRun::TRunResult& r = AllocationRun::LastResult();
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 1) << r.message.toStdString();
    EXPECT_EQ(r.periodsLeft, 1);
    EXPECT_EQ(shut->_ListPeriodsAllocated.Count(), open.size()) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QString("%1 cannot be scheduled: it has %2 periods to allocate and only %3 periods open")
                                       .arg(AllocationRowName(shut->GetOrderNo()))
                                       .arg(open.size() + 1)
                                       .arg(open.size())))
        << r.message.toStdString();
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

}  // namespace

namespace {

// A planted school (a complete timetable exists) on which the first-generation search ends on a state it
// finds infeasible ("... cannot be scheduled with an acceptable spread") and its search again, given little
// work, gives way early: what the state's infeasibility says is not true of the school, so the run goes on
// until the timetable is complete, and says so.
TEST_F(AllocationRunTest, AClaimAboutAStateDoesNotEndTheRun) {
  school_builder::MakePlantedSchool({5, 6, 6, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  FirstGeneration::RetryWork = 300;
  AllocationRun::RunSeconds = 60;
  Press(TMode::FirstGeneration);
  AllocationRun::RunSeconds = 0;
  FirstGeneration::RetryWork = 60000;
  const AllocationRun::TRunResult& r = AllocationRun::LastResult();
  EXPECT_GT(FirstGeneration::RunCounters().Retries, 0) << "the first search stopped short";
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
  EXPECT_EQ(r.end, TEnd::Complete);
  EXPECT_EQ(r.message.toStdString(), "Auto Allocate is complete: every group and meeting period is allocated.");
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

}  // namespace
