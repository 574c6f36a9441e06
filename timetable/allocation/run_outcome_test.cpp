// The first-generation engine on small generated schools of the shapes real schools have and the planted
// ones lack (colour groups, unavailable days, fixed allocations), each run checked by a checker written
// apart from the engine: the engine's rules read its own cells, every run ends with one message that is
// true of the school, and no result breaks a rule.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>
#include <random>

#include "core/progress.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/infeasibility_repair.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace FirstGeneration;

class EngineOutcome : public TFeasibilityTest {
public:
  void TearDown() override {
    AutoClear();
    InstallProgress(nullptr);
    TCancelPoll::SetInterval(std::chrono::milliseconds(100));
    TFeasibilityTest::TearDown();
  }
  void Cycle(int days) {
    MakeCycle(days, 6);
    for (int d = 1; d <= days; ++d)
      for (int p = 1; p <= 6; ++p) Period(d, p)->SetDoubles(p > 1);
  }
  // The engine run as the program runs it, without the displays' copy: the preparation builds the
  // analysis tables it needs. Returns the messages shown.
  QStringList RunEngine() {
    MakeGroups();
    for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
    AutoPrepare(false);
    const AllocationRun::TRunProgress progress;
    const AllocationRun::TRunBudget budget(fSettings, AllocationRun::TMode::FirstGeneration);
    if (std::optional<AllocationRun::TRunEnd> end = TEngine(false).Run(budget)) AllocationRun::Close(*end, budget.Press());
    const QStringList texts = Responder().Texts();
    Responder().Reset();
    return texts;
  }
  // The limit and patiences of the runs: the designed search alone, unless a case asks for more.
  AllocationRun::TRunSettings fSettings{0};
  int PeriodsToPlace() {
    int periods = 0;
    for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g) periods += TheSchool.PeriodsForGrp.at(std::size_t(g));
    return periods;
  }
  static QString LeftText(int left) {
    return QString::number(left) + (left == 1 ? " period of a group or meeting is left to allocate."
                                              : " periods of groups and meetings are left to allocate.");
  }
  void UnavailableDay(TTeacherTD* t, int day) {
    for (int p = 1; p <= 6; ++p) t->ListPeriodsUnavailableAdd(Period(day, p), "", false);
  }

  // Roll classes of a colour pair with doubles, singles and a doubles-only block; a teacher away for a
  // day; a fixed allocation; a meeting.
  void Generate(unsigned seed, int rollClasses) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    Cycle(5);
    const int teachers = rollClasses + 3, rooms = rollClasses + 2;
    auto teacher = [&] { return "T" + QString::number(1 + pick(teachers)); };
    auto room = [&] { return "M" + QString::number(1 + pick(rooms)); };
    for (int rc = 1; rc <= rollClasses; ++rc) {
      const QString code = "R" + QString::number(rc);
      TClassGroupTD* a = Block(code, 1, 4 + pick(2), teacher(), room());
      TClassGroupTD* b = Block(code, 2, 3 + pick(2), teacher(), room());
      a->fDoubles = 1;
      b->fDoubles = pick(2);
      a->fColourNo = b->fColourNo = 5;
      Block(code, 3, 4, teacher(), room())->fDoubles = 2;
      Block(code, 4, 2 + pick(3), teacher(), room());
    }
    Meeting("STAFF", {"T1", "T2"});
    UnavailableDay(T("T" + QString::number(1 + pick(teachers))), 1 + pick(5));
  }
};

TEST_F(EngineOutcome, GeneratedSchoolsEndWithOneTrueMessageAndKeepTheRules) {
  struct TCase {
    unsigned seed;
    int rollClasses;
    bool fixed;  // one allocation placed by hand first
  };
  const TCase cases[] = {{1, 2, false}, {2, 3, false}, {3, 3, true}, {4, 4, false}, {5, 4, true}, {6, 5, false},
                         {7, 5, true},  {8, 6, false}, {9, 6, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.rollClasses << " roll classes"
                                    << (c.fixed ? ", a fixed allocation" : ""));
    Restart();
    Generate(c.seed, c.rollClasses);
    MakeGroups();
    TGroupTD* fixedGroup = GroupTDList->Item(0);
    if (c.fixed) fixedGroup->AllocatePeriod(Period(2, 3), true);
    const QStringList shown = RunEngine();
    ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_FALSE(shown[0].contains("internal error")) << shown[0].toStdString();
    const QStringList faults = allocation_checking::Violations();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    const int placed = allocation_checking::PeriodsPlaced(), periods = PeriodsToPlace();
    if (placed == periods) {
      EXPECT_EQ(shown[0], "Auto Allocate is complete: every group and meeting period is allocated.");
    } else {
      EXPECT_TRUE(shown[0].contains(LeftText(periods - placed))) << shown[0].toStdString();
    }
    if (c.fixed) EXPECT_EQ(TheCells.PossibleAA.at(1).at(std::size_t(Period(2, 3)->GetOrderNo())), 2) << "the fixed allocation";
  }
}

// Schools the rules make impossible: the message names the group that cannot be placed and why, whether
// the run stopped on an infeasibility or found nothing more to do.
TEST_F(EngineOutcome, AnImpossibleGroupIsNamedWithItsReason) {
  // 7A block 1: three periods, a spread of one a day, its teacher away on three of five days.
  Cycle(5);
  Block("7A", 1, 3, "T1", "R1");
  Block("7A", 2, 4, "T2", "R2");
  for (int d : {1, 2, 3}) UnavailableDay(T("T1"), d);
  QStringList shown = RunEngine();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(GroupTDList->Item(0)->RollClassCodeAndBlock() +
                                " cannot be scheduled with its spread: it has 3 periods to allocate and its spread "
                                "allows only 2 on the 2 days open to it."))
      << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains(LeftText(7 - allocation_checking::PeriodsPlaced()))) << shown[0].toStdString();
  EXPECT_TRUE(allocation_checking::Violations().isEmpty());

  Restart();
  // Eight periods for a teacher who teaches on one day of six periods only.
  Cycle(2);
  Block("8A", 1, 8, "T1", "R1");
  UnavailableDay(T("T1"), 1);
  shown = RunEngine();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(GroupTDList->Item(0)->RollClassCodeAndBlock() +
                                " cannot be scheduled: it has 8 periods to allocate and only 6 periods open to it."))
      << shown[0].toStdString();
}

// A generated school where the designed search stops short: searching again from its best state leaves
// fewer periods, and never more, within the same rules.
TEST_F(EngineOutcome, SearchingAgainFromTheBestStateNeverLeavesMore) {
  int better = 0;
  for (unsigned seed : {11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
    SCOPED_TRACE(seed);
    Restart();
    Generate(seed, 6);
    RunEngine();
    const int designed = allocation_checking::PeriodsPlaced();
    AutoClear();
    FreeAnalysisTables();
    fSettings.seconds = 30;
    fSettings.patiences.searchAgainAttempts = 40;
    const QStringList shown = RunEngine();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(allocation_checking::Violations().isEmpty()) << allocation_checking::Violations().join("\n").toStdString();
    EXPECT_GE(allocation_checking::PeriodsPlaced(), designed);
    better += allocation_checking::PeriodsPlaced() > designed;
    // A run that ends before its limit gives the same result every time.
    const Array2DByte first = TheCells.PossibleAA;
    AutoClear();
    FreeAnalysisTables();
    EXPECT_EQ(RunEngine(), shown);
    EXPECT_EQ(TheCells.PossibleAA, first);
    fSettings = {0};
  }
  EXPECT_GT(better, 0) << "some school is completed further";
}

// A group whose classes have neither a teacher nor a room has its periods placed as well, although the
// main loop counts only the teachers' periods.
TEST_F(EngineOutcome, AGroupWithoutTeacherOrRoomIsPlacedToo) {
  Cycle(5);
  for (const QString rc : {"7A", "7B"}) {
    Block(rc, 1, 2, rc == "7A" ? "T1" : "T2", rc == "7A" ? "R1" : "R2");
    Block(rc, 2, 3, "", "");  // reading, with no teacher and no room
  }
  const QStringList shown = RunEngine();
  EXPECT_EQ(shown.join(" | ").toStdString(), "Auto Allocate is complete: every group and meeting period is allocated.");
  EXPECT_EQ(allocation_checking::PeriodsPlaced(), PeriodsToPlace());
  EXPECT_TRUE(allocation_checking::Violations().isEmpty()) << allocation_checking::Violations().join("\n").toStdString();
}

// The progress of a run: Cancel offered and polled, pressed once ACancel says so; the caption counts
// the periods left.
class TCancelledProgress : public TProgress {
public:
  explicit TCancelledProgress(std::function<bool()> ACancel) : fCancel(std::move(ACancel)) {}
  void PBarSetUp(const QString&, const QString&, int) override { ++setUps; }
  void PBarSetUpCancel(const QString& h, const QString&, int, bool) override {
    ++cancelSetUps;
    captions << h;
  }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void PBarCaption(const QString& c) override { captions << c; }
  bool Responsecancel() override {
    ++polls;
    if (!pressed) pressed = fCancel();
    else ++pollsAfter;
    return pressed;
  }
  void Close() override { ++closes; }
  QStringList captions;
  int setUps = 0, cancelSetUps = 0, polls = 0, pollsAfter = 0, closes = 0;
  bool pressed = false;

private:
  std::function<bool()> fCancel;
};

// Cancel pressed during the first search or during a search again: the run stops there and keeps its
// best state, which breaks no rule, and says so.
TEST_F(EngineOutcome, CancelStopsTheRunAndKeepsTheBestState) {
  for (const bool inFirstSearch : {true, false}) {
    SCOPED_TRACE(inFirstSearch ? "cancelled in the first search" : "cancelled in a search again");
    Restart();
    Generate(12, 6);
    RunEngine();
    const int designed = allocation_checking::PeriodsPlaced();
    ASSERT_LT(designed, PeriodsToPlace()) << "the first search stops short";
    AutoClear();
    FreeAnalysisTables();
    TCancelledProgress progress([inFirstSearch] { return inFirstSearch || RunCounters().Retries > 0; });
    InstallProgress(&progress);
    fSettings.seconds = 30;
    const QStringList shown = RunEngine();
    InstallProgress(nullptr);
    fSettings.seconds = 0;
    EXPECT_EQ(progress.cancelSetUps, 1);
    EXPECT_EQ(progress.setUps, 0);
    EXPECT_GE(progress.closes, 1);
    EXPECT_EQ(progress.pollsAfter, 0) << "no poll after Cancel";
    ASSERT_FALSE(progress.captions.isEmpty());
    EXPECT_EQ(progress.captions.first(),
              "Automatic Allocate ... " + QString::number(PeriodsToPlace()) + " group periods left to allocate ");
    const int placed = allocation_checking::PeriodsPlaced();
    EXPECT_TRUE(allocation_checking::Violations().isEmpty()) << allocation_checking::Violations().join("\n").toStdString();
    ASSERT_EQ(shown.size(), 1);
    if (placed < PeriodsToPlace()) {
      EXPECT_TRUE(progress.pressed);
      EXPECT_TRUE(shown[0].startsWith("Auto Allocate was cancelled; the best allocations found are kept. " +
                                      LeftText(PeriodsToPlace() - placed)))
          << shown[0].toStdString();
    }
    if (inFirstSearch) {
      EXPECT_EQ(RunCounters().Retries, 0) << "no search again after Cancel";
    } else {
      EXPECT_GE(RunCounters().Retries, 1);
      EXPECT_GE(placed, designed) << "the search again keeps the best state";
      if (placed < PeriodsToPlace())
        EXPECT_TRUE(progress.captions.last().startsWith(
            "Automatic Allocate ... " + QString::number(PeriodsToPlace() - placed) + " group periods"));
    }
  }
}

// The first search stopped halfway, by the time limit or by Cancel: no feasibility pass and no repair
// runs after the stop, the round it cut is taken back, the allocations confirmed before it are kept and
// break no rule, there is no search again, and the message says why the run stopped.
TEST_F(EngineOutcome, TheFirstSearchStopsAtTheLimitOrOnCancelKeepingWhatItPlaced) {
  Generate(12, 10);
  QElapsedTimer clock;
  clock.start();
  RunEngine();
  const qint64 designedMs = clock.elapsed();
  const int designedPasses = RunCounters().Passes;
  ASSERT_GT(designedPasses, 20) << "a first search long enough to stop halfway";
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "Cancel" : "time limit");
    AutoClear();
    FreeAnalysisTables();
    int passesAtPress = -1, repairsAtPress = -1;
    std::vector<std::pair<int, int>> confirmedAtPress;
    TCancelledProgress progress([&] {
      if (!cancel || RunCounters().Passes < designedPasses / 3) return false;
      passesAtPress = RunCounters().Passes;
      repairsAtPress = RepairCounters.Calls;
      for (int g = 1; g <= NoGroupsTD() + NoMeetingsTD(); ++g)
        for (int p = 1; p <= NoPeriodsTD(); ++p)
          if (TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p)) == 2) confirmedAtPress.emplace_back(g, p);
      return true;
    });
    InstallProgress(&progress);
    // Cancel asked at every poll: pressed at the pass it is meant for, however fast the passes go.
    TCancelPoll::SetInterval(std::chrono::milliseconds(0));
    fSettings.seconds = cancel ? 600 : std::max(0.001, designedMs / 4000.0);
    clock.restart();
    const QStringList shown = RunEngine();
    const qint64 ms = clock.elapsed();
    InstallProgress(nullptr);
    const double limit = fSettings.seconds;
    fSettings.seconds = 0;
    EXPECT_EQ(RunCounters().Retries, 0);
    EXPECT_TRUE(allocation_checking::Violations().isEmpty()) << allocation_checking::Violations().join("\n").toStdString();
    // The periods the searches left are placed once they stopped, where the rules allow: all of them,
    // or the message says why the run stopped.
    const int left = PeriodsToPlace() - allocation_checking::PeriodsPlaced();
    ASSERT_EQ(shown.size(), 1);
    if (left == 0) EXPECT_EQ(shown[0], "Auto Allocate is complete: every group and meeting period is allocated.");
    if (cancel) {
      ASSERT_TRUE(progress.pressed);
      EXPECT_EQ(RunCounters().Passes, passesAtPress) << "no pass after Cancel";
      EXPECT_EQ(RepairCounters.Calls, repairsAtPress) << "no repair after Cancel";
      ASSERT_FALSE(confirmedAtPress.empty());
      for (const auto& [g, p] : confirmedAtPress)
        EXPECT_TRUE(allocation_checking::Allocated(g, p)) << "confirmed before Cancel, kept: " << g << " " << p;
      if (left > 0)
        EXPECT_TRUE(shown[0].startsWith("Auto Allocate was cancelled; the best allocations found are kept. " + LeftText(left)))
            << shown[0].toStdString();
    } else {
      EXPECT_LT(RunCounters().Passes, designedPasses);
      EXPECT_LT(ms, designedMs * 3 / 4) << "stopped near its limit of " << limit << " s";
      if (left > 0)
        EXPECT_TRUE(shown[0].startsWith(QString("Auto Allocate stopped at its time limit of %1 seconds; the best "
                                                "allocations found are kept. ")
                                            .arg(int(limit + 0.5)) +
                                        LeftText(left)))
            << shown[0].toStdString();
    }
  }
}

}  // namespace
