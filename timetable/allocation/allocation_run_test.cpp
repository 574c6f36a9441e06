// A press of Auto Allocate in each mode, on planted schools, judged by the checker written apart from the
// engines: one message a press, the result's own; the periods left the same in the caption, the message,
// the result and the cells; a stop at the limit or on Cancel within a second, keeping a state that breaks
// no rule; and the three phases never called complete while a cell they placed breaks a rule.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "core/frame_hooks.h"
#include "core/progress.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_outcome.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_trial.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lookahead/engine_write_back.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/auto_allocate_progress.h"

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
  void PBarSetUp(const QString& h, const QString& t, int) override {
    subHeadings << t;
    Caption(h, true);
  }
  void PBarSetUpCancel(const QString& h, const QString& t, int, bool) override {
    subHeadings << t;
    Caption(h, true);
  }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void PBarCaption(const QString& c) override { Caption(c, shown); }
  void PBarDrawNow() override { drawn = captions.isEmpty() ? QString() : captions.last(); }
  bool Responsecancel() override {
    if (!pressed && fPress()) {
      pressed = true;
      pressedAt.start();
    }
    return pressed;
  }
  void Close() override { shown = false; }
  void Caption(const QString& c, bool AShown) {
    captions << c;
    shown = AShown;
    if (shown) seen << c;
  }
  // The count of the last caption, or of the one before it (the last the run showed before its close).
  int LastCount(int AFromEnd = 0) const {
    if (AFromEnd >= captions.size()) return -1;
    const QRegularExpressionMatch m =
        QRegularExpression("\\.\\.\\. (\\d+) group periods").match(captions[captions.size() - 1 - AFromEnd]);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  // The fewest periods left a caption seen counts (-1 when none counts them).
  int Least() const {
    int least = -1;
    for (const QString& caption : seen) {
      const QRegularExpressionMatch m = QRegularExpression("\\.\\.\\. (\\d+) group periods").match(caption);
      if (m.hasMatch() && (least < 0 || m.captured(1).toInt() < least)) least = m.captured(1).toInt();
    }
    return least;
  }
  // The first caption seen that counts more periods left than one before it, with that least; empty
  // when the count never goes up.
  QString Rise() const {
    int least = -1;
    for (const QString& caption : seen) {
      const QRegularExpressionMatch m = QRegularExpression("\\.\\.\\. (\\d+) group periods").match(caption);
      if (!m.hasMatch()) continue;
      const int n = m.captured(1).toInt();
      if (least >= 0 && n > least) return caption + "after " + QString::number(least);
      if (least < 0 || n < least) least = n;
    }
    return {};
  }
  QStringList captions;
  QStringList subHeadings;  // in the order the form was set up with them
  QStringList seen;  // those shown on the form
  QString drawn;     // the caption the form was last drawn with at once
  bool shown = false;
  bool pressed = false;
  QElapsedTimer pressedAt;

private:
  std::function<bool()> fPress;
};

class AllocationRunTest : public TAllocationPressTest {
public:
  void SetUp() override {
    TAllocationPressTest::SetUp();
    KeepMessages(fMessages);
  }
  void TearDown() override {
    InstallProgress(nullptr);
    TCancelPoll::SetInterval(std::chrono::milliseconds(100));
    fSettings.patiences = {};
    FirstGeneration::AutoClear();
    Responder().Reset();
    TAllocationPressTest::TearDown();
  }
  // The engine prepared, and the three phases' forcing of what that leaves within ASeconds (AAtLeast of
  // it beyond the rules), into AResult (its startLeft what the preparation left), written back to the model.
  void ForceWhatThePreparationLeaves(AllocationRun::TRunResult& AResult, double ASeconds = 20, int AAtLeast = 0) {
    Prepare(false);
    AResult.startLeft = AResult.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
    ASSERT_TRUE(SecondGeneration::ForceWhatIsLeft(false, TRunStop(ASeconds), AResult, AAtLeast));
    WriteEngineResultBack();
  }
  // A limit for the walk over complete timetables on the planted school of AShape, which ends once it
  // reaches a timetable: 240 s, and on a loaded machine as many times the first generation's first search
  // there as on an idle one, so that the walk keeps its share of the time. The school is built afresh.
  double WalkLimit(const school_builder::TSchoolShape& AShape) { return WalkLimitAfter(FirstSearchSeconds(AShape)); }
  static double WalkLimitAfter(double AFirstSearchSeconds) { return std::max(240.0, 2700 * AFirstSearchSeconds); }
  // One press, with only its own messages kept.
  AllocationRun::TRunResult Press(TMode AMode) {
    fMessages.clear();
    return TAllocationPressTest::Press(AMode, fSettings);
  }
  // The limit and patiences the presses of a test have: no limit unless it gives one.
  AllocationRun::TRunSettings fSettings{0};
  // The patiences under which a first-generation run's searches again stop soon and its fill stalls after
  // ten fills in a row without a better state.
  static AllocationRun::TPatiences FillStallsSoon() {
    AllocationRun::TPatiences patiences;
    patiences.searchAgainWork = 2000;
    patiences.searchAgainBeforeTheFill = 20;
    patiences.searchAgainGivesWay = 50;
    patiences.startOverGivesWay = 50;
    patiences.fillBeforeStartingOver = 10;
    return patiences;
  }
  // A first-generation run within ASeconds whose searches again stop soon and whose fill stalls after ten
  // fills in a row without a better state (a few seconds of a sanitized build sharing its core): a press of
  // the button, or (AWalk false) the engine's run alone, which walks over no timetables after its fill. Its
  // result (none where it closed none).
  std::optional<AllocationRun::TRunResult> PressWhereTheFillStalls(double ASeconds, bool AWalk = true) {
    const AllocationRun::TRunSettings settings = fSettings;
    fSettings.patiences = FillStallsSoon();
    fSettings.seconds = ASeconds;
    std::optional<AllocationRun::TRunResult> result;
    if (AWalk) {
      result = Press(TMode::FirstGeneration);
    } else {
      fMessages.clear();
      NinePointOneTD = false;
      EXPECT_TRUE(AnalysisTablesSetUp(false, false));
      AllocationsSetup();
      FirstGeneration::AutoPrepare(false);
      const AllocationRun::TRunProgress progress;
      const AllocationRun::TRunBudget budget(fSettings, TMode::FirstGeneration);
      if (std::optional<AllocationRun::TRunEnd> end = FirstGeneration::TEngine(false).Run(budget)) {
        AllocationRun::Close(*end, budget.Press());
        result = std::move(end->result);
      }
    }
    fSettings = settings;
    return result;
  }
  // The planted school of AShape with its timetable kept.
  static void MakePlantedKept(school_builder::TSchoolShape AShape) {
    AShape.keepAllocations = true;
    school_builder::MakePlantedSchool(AShape);
  }
  // One press in AMode with a limit of ALimit seconds; the seconds it took, and its result.
  std::pair<double, AllocationRun::TRunResult> TimedPress(TMode AMode, double ALimit) {
    fSettings.seconds = ALimit;
    QElapsedTimer clock;
    clock.start();
    const AllocationRun::TRunResult result = Press(AMode);
    fSettings.seconds = 0;
    return {clock.elapsed() / 1000.0, result};
  }
  // The planted school of AShape with groups (three periods or more, no doubles, one teacher; the first
  // ACount of them) each shut out of every period but its planted ones less the last, the allocations
  // cleared (AKeep: only those last ones): no timetable gives them their last period. The first group
  // (null when there is none) and the periods open to it.
  static std::pair<TGroupTD*, QList<TPeriodTD*>> PlantedWithAGroupShutOut(school_builder::TSchoolShape AShape,
                                                                          int ACount = 1, bool AKeep = false) {
    AShape.keepAllocations = true;
    school_builder::MakePlantedSchool(AShape);
    std::pair<TGroupTD*, QList<TPeriodTD*>> first{nullptr, {}};
    for (TGroupTD* group : GroupTDList->Records()) {
      if (ACount == 0) break;
      if (!group->ClassGroup() || group->ClassGroup()->GetPeriods() < 3 || group->ClassGroup()->GetDoubles() != 0 ||
          group->GetListTeachers().size() != 1)
        continue;
      --ACount;
      QList<TPeriodTD*> open;
      for (int i = 0; i + 1 < group->_ListPeriodsAllocated.Count(); ++i) open << group->_ListPeriodsAllocated.Items(i)->fPeriod;
      for (TPeriodTD* period : PeriodList()->Records())
        if (!open.contains(period)) group->ListPeriodsUnavailableAdd(period, "Unavailable");
      if (AKeep) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(group->_ListPeriodsAllocated.Count() - 1));
      if (!first.first) first = {group, open};
    }
    if (!AKeep) school_builder::ClearAllocations();
    return first;
  }
  // The planted school of AShape, its allocations cleared (AKeep: kept), with five meetings in a ring (each of a teacher
  // and the next, the fifth of the last and the first), open only at two periods: the two hold at most
  // four of them. No two of them share more than a teacher, and no three clash with each other, so no rule
  // shows the fifth lost: every search goes on, and none completes the school. The two periods are those
  // where the most teachers are free in the planted timetable, the five teachers first those free at both.
  static void PlantedWithARingOfMeetings(school_builder::TSchoolShape AShape, bool AKeep = false) {
    AShape.keepAllocations = true;
    school_builder::MakePlantedSchool(AShape);
    std::map<TTeacherTD*, std::set<TPeriodTD*>> busy;
    for (TGroupTD* group : GroupTDList->Records())
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i)
        for (TTeacherTD* teacher : group->GetListTeachers()) busy[teacher].insert(group->_ListPeriodsAllocated.Items(i)->fPeriod);
    QList<TPeriodTD*> periods;
    for (TPeriodTD* period : PeriodList()->Records()) periods << period;
    QList<TTeacherTD*> ring;
    std::pair<TPeriodTD*, TPeriodTD*> at;
    for (int a = 0; a < periods.size(); ++a)
      for (int b = a + 1; b < periods.size(); ++b) {
        QList<TTeacherTD*> free;
        for (TTeacherTD* teacher : TeacherList()->Records())
          if (!busy[teacher].count(periods[a]) && !busy[teacher].count(periods[b])) free << teacher;
        if (free.size() <= ring.size()) continue;
        ring = free;
        at = {periods[a], periods[b]};
      }
    for (TTeacherTD* teacher : TeacherList()->Records())
      if (ring.size() < 5 && !ring.contains(teacher)) ring << teacher;
    ASSERT_GE(ring.size(), 5);
    for (int k = 0; k < 5; ++k) {
      const QString code = "RING" + QString::number(k + 1);
      auto* meeting = new TMeetingTD(code, code, "", 100, MeetingTDList->Count() + 1);
      MeetingTDList->Add(meeting);
      meeting->AddTeacher(ring[k]);
      meeting->AddTeacher(ring[(k + 1) % 5]);
      for (TPeriodTD* period : periods)
        if (period != at.first && period != at.second) meeting->ListPeriodsUnavailableAdd(period, "Unavailable");
    }
    if (!AKeep) school_builder::ClearAllocations();
  }
  // Without the checks of every primitive, pass and recoding (the fixture's set-up turns them on): they
  // make the forcing's placing again of every cell, and the close's advice, take several preparations'
  // time, which a run does not. The school of the tests below, its ring of meetings planted afresh.
  void RestartWithoutTheChecks() {
    Restart();
    SecondGeneration::CheckCounts = false;
    CheckFeasibilityMemo = false;
    SecondGeneration::CheckRecodingMemo = false;
    PlantedWithARingOfMeetings({10, 8, 36, 10, 90, 60, 0, 2, 4, 0, 0, 0}, true);
  }

  // The slower of two preparations of the 9.1 engine on that school, in seconds: a load that comes and goes
  // on the machine moves the shares less.
  double SlowPreparationSeconds() {
    QElapsedTimer clock;
    double prepared = 0;
    for (int k = 0; k < 2; ++k) {
      RestartWithoutTheChecks();
      clock.restart();
      Prepare(false);
      prepared = std::max(prepared, clock.elapsed() / 1000.0);
      EXPECT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 5);
    }
    return prepared;
  }
  // A press in AMode within ASeconds under AProgress, which throws AError (AThrown once it has): it ends
  // with one message, saying the run stopped on that internal error with the best allocations found
  // kept, and with the result's count the timetable's. The result.
  AllocationRun::TRunResult PressEndingOnAnError(TMode AMode, double ASeconds, TRecordingProgress& AProgress,
                                                 const bool& AThrown, const QString& AError) {
    // The faults come at a poll for Cancel: every poll asks.
    TCancelPoll::SetInterval(std::chrono::milliseconds(0));
    InstallProgress(&AProgress);
    fSettings.seconds = ASeconds;
    const AllocationRun::TRunResult pressed = Press(AMode);
    fSettings.seconds = 0;
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_TRUE(AThrown);
    EXPECT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
    EXPECT_EQ(r.end, TEnd::Failed);
    EXPECT_TRUE(fMessages.value(0).startsWith("Auto Allocate stopped on an internal error (" + AError +
                                              "); the best allocations found are kept."))
        << fMessages.value(0).toStdString();
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    return r;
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
      const AllocationRun::TRunResult pressed = Press(m.mode);
      {
        const AllocationRun::TRunResult& r = pressed;
        ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
        const QString& text = fMessages.first();
        EXPECT_EQ(text, r.message);
        const int left = allocation_checking::PeriodsLeft();
        EXPECT_EQ(r.periodsLeft, left) << text.toStdString();
        ASSERT_FALSE(progress.captions.isEmpty());
        EXPECT_EQ(progress.LastCount(), left) << progress.captions.last().toStdString();
        EXPECT_EQ(progress.Rise().toStdString(), "") << "the caption keeps to the best state" << progress.seen.join("|").toStdString();
        EXPECT_EQ(text.contains(AllocationRun::PeriodsLeftText(left)), left > 0) << text.toStdString();
        EXPECT_EQ(text.contains("complete: every"), left == 0 && r.forcedCells == 0) << text.toStdString();
        EXPECT_EQ(text.contains("It was not possible to make any additional allocations"), left > 0 && left >= r.startLeft)
            << text.toStdString();
        forcedResults += r.forcedCells > 0;
        if (r.forcedCells == 0)
          EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "") << text.toStdString();
      }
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
      fSettings.seconds = cancel ? 600 : 0.05;
      QElapsedTimer clock;
      clock.start();
      const AllocationRun::TRunResult pressed = Press(m.mode);
      const double seconds = clock.elapsed() / 1000.0;
      fSettings.seconds = 0;
      InstallProgress(nullptr);
      const AllocationRun::TRunResult& r = pressed;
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
        // The fill after the stop counted down as it went: the close only repeats the count. (A preparation
        // the limit stopped, as on a loaded machine, leaves no fill and no count before the close.)
        if (m.mode != TMode::ThreePhases && r.periodsLeft < r.startLeft)
          EXPECT_EQ(progress.LastCount(1), r.periodsLeft) << progress.captions.join("|").toStdString();
      }
      if (r.forcedCells == 0) EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
      EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
      Restart();
    }
}

}  // namespace

namespace {

// A press runs its engine on a thread of its own, which writes the cells of the states it keeps into the
// form's grid (the screen's display installed), while the grid's paint runs on the screen's thread, the
// engine waiting for it; Cancel stops the run within a second.
TEST_F(AllocationRunTest, APressRunsOffTheScreensThreadAndCancelOnTheScreenStopsIt) {
  const std::thread::id screen = std::this_thread::get_id();
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3});
    TAdvStringGrid grid;
    grid.SetRowCount(RollClassTDList->Count() + 1);
    grid.SetColCount(NoPeriodsTD() + 1);
    grid.BeginUpdate();
    std::set<std::thread::id> writers, painters;
    std::atomic<bool> written{false}, painted{false};
    const auto getAsg = std::exchange(FrameHooks().GetAsg, [&] {
      writers.insert(std::this_thread::get_id());
      written = true;
      return &grid;
    });
    const auto repaint = std::exchange(FrameHooks().RepaintAsgNow, [&] {
      painters.insert(std::this_thread::get_id());
      painted = true;
    });
    // Cancel once the engine has written a cell and the screen has painted the grid, however long the
    // preparation takes on a busy machine; after 20 s without either, Cancel anyway and let the checks fail.
    QElapsedTimer sincePress;
    sincePress.start();
    int polls = 0;
    TRecordingProgress progress([&] { return (written && painted && ++polls > 2) || sincePress.elapsed() > 20000; });
    InstallProgress(&progress);
    TPAutoAllocateUnit::TAutoAllocateProgress display;
    AllocationRun::InstallRunProgress(&display);
    fSettings.seconds = 600;
    const AllocationRun::TRunResult pressed = Press(m.mode);
    fSettings.seconds = 0;
    AllocationRun::InstallRunProgress(nullptr);
    InstallProgress(nullptr);
    FrameHooks().GetAsg = getAsg;
    FrameHooks().RepaintAsgNow = repaint;
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_EQ(painters, std::set<std::thread::id>{screen});
    EXPECT_TRUE(writers.size() == 1 && !writers.count(screen)) << "the engine writes the grid from its own thread";
    ASSERT_TRUE(progress.pressed || r.periodsLeft == 0);
    if (progress.pressed && r.periodsLeft > 0) {
      EXPECT_EQ(r.end, TEnd::Cancelled) << r.message.toStdString();
      EXPECT_LT(progress.pressedAt.elapsed(), 1000) << "ended within a second of Cancel";
    }
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    Restart();
  }
}

// A teacher no timetable can give all its periods: the run names it, and places everything else the
// rules allow, whichever engine runs it.
TEST_F(AllocationRunTest, AResourceNoTimetableCanPlaceIsNamedAndTheRestPlaced) {
  for (const TModeCase& m : kModes) {
    if (m.mode == TMode::ThreePhases) continue;  // it breaks a constraint to place them all
    SCOPED_TRACE(m.name);
    TeacherShortOfPeriods();
    const AllocationRun::TRunResult pressed = Press(m.mode);
    const AllocationRun::TRunResult& r = pressed;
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
// group and still completes every other row, the group taking all the periods open to it; the caption
// counts the period set aside as left.
TEST_F(AllocationRunTest, AnImpossibleGroupIsSetAsideAndTheRestCompleted) {
  for (const TModeCase& m : kModes) {
    if (m.mode == TMode::ThreePhases) continue;  // it breaks a constraint to place them all
    SCOPED_TRACE(m.name);
    const auto [shut, open] = PlantedWithAGroupShutOut({5, 6, 8, 6, 20, 12, 0, 1, 2, 2, 0, 0});
    ASSERT_NE(shut, nullptr);
    // The searches again too. The 9.1 search again is seeded, so the work it needs is the same each time; the
    // limit leaves room for a slow machine (a sanitizer build under load has taken 80 s) and is not reached
    // when the rest is completed (about 9 s here).
    fSettings.seconds = 90;
    TRecordingProgress progress;
    InstallProgress(&progress);
    const AllocationRun::TRunResult pressed = Press(m.mode);
    InstallProgress(nullptr);
    fSettings.seconds = 0;
    const AllocationRun::TRunResult& r = pressed;
    // The period set aside counts as left all along: the caption never shows fewer than the result.
    EXPECT_EQ(progress.Rise().toStdString(), "");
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

// One press of Auto Allocate in three phases runs every phase: first what the one run does, then, only
// for what that leaves, the phases that break constraints. A school the one run completes is completed
// with nothing forced; a school some periods of which no timetable can place gets exactly those cells
// forced, one a period, holding no resource twice, counted in the message with the rules they break, and
// is not called complete. Judged by the checker written apart from the engines.
TEST_F(AllocationRunTest, ThreePhasesInOnePressForceOnlyWhatTheOneRunLeaves) {
  struct TCase {
    const char* name;
    int shut;  // groups shut out of one of the periods they need
  };
  for (const TCase& c : {TCase{"a school the one run completes", 0}, TCase{"one period no timetable places", 1},
                         TCase{"ten periods of ten groups no timetable places", 10}}) {
    SCOPED_TRACE(c.name);
    // Ten groups shut out: a larger school, its planted timetable kept but for their last periods, so
    // that the one run leaves exactly those.
    const school_builder::TSchoolShape shape = c.shut > 1 ? school_builder::TSchoolShape{5, 8, 16, 8, 40, 24, 4, 2, 2, 2, 10, 4}
                                                          : school_builder::TSchoolShape{5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2};
    if (c.shut > 0) ASSERT_NE(PlantedWithAGroupShutOut(shape, c.shut, c.shut > 1).first, nullptr);
    else school_builder::MakePlantedSchool(shape);
    // The one run's search again within three quarters of the limit; the seeded search needs far less.
    fSettings.seconds = 45;
    const AllocationRun::TRunResult pressed = Press(TMode::ThreePhases);
    fSettings.seconds = 0;
    const AllocationRun::TRunResult& r = pressed;
    ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
    EXPECT_EQ(fMessages.first(), r.message);
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
    EXPECT_EQ(r.periodsLeft, 0);
    // Every cell written into the timetable.
    int written = 0, cells = 0;
    for (TGroupTD* group : GroupTDList->Records()) {
      written += group->_ListPeriodsAllocated.Count();
      for (int p = 1; p <= PeriodTDList->Count(); ++p) cells += allocation_checking::Allocated(group->GetOrderNo(), p);
    }
    EXPECT_EQ(written, cells);
    const QStringList faults = allocation_checking::Violations();
    // The periods shut out are as few cells as any forcing can place them in: forced in that many, holding
    // nothing twice, cell by cell, no phases run after that for fewer.
    EXPECT_EQ(SecondGeneration::LastTrialReport().phaseRuns, 0) << r.forcedHeldTwice;
    if (c.shut == 0) {
      EXPECT_EQ(faults.join("\n").toStdString(), "");
      EXPECT_EQ(r.forcedCells, 0);
      EXPECT_EQ(r.end, TEnd::Complete);
      EXPECT_EQ(r.message, "Auto Allocate is complete: every group and meeting period is allocated.");
    } else if (c.shut > 1) {
      EXPECT_EQ(r.forcedCells, c.shut) << r.message.toStdString();
      EXPECT_EQ(r.forcedHeldTwice, 0) << r.message.toStdString();
      EXPECT_FALSE(faults.join("\n").contains("twice")) << faults.join("\n").toStdString();
      EXPECT_EQ(r.end, TEnd::AgainstRules);
    } else {
      // One cell, in a period its group may not have, which may break the group's spread as well: every
      // fault is that group's, and the message names each rule.
      ASSERT_FALSE(faults.isEmpty());
      const QString group = faults.first().section(' ', 0, 1);
      for (const QString& fault : faults) EXPECT_TRUE(fault.startsWith(group + " ")) << faults.join("\n").toStdString();
      EXPECT_EQ(r.forcedCells, 1);
      EXPECT_EQ(r.end, TEnd::AgainstRules);
      EXPECT_FALSE(r.message.contains("complete")) << r.message.toStdString();
      EXPECT_TRUE(r.message.startsWith("Every group and meeting period is allocated, but not within the rules: 1 cell "
                                       "was placed against a rule: "))
          << r.message.toStdString();
      const struct {
        const char* fault;
        const char* rule;
      } kRules[] = {{"unavailable", "1 against unavailability"}, {"daily share", "1 against the spread"},
                    {"twice", "1 against clashes"}};
      for (const auto& k : kRules)
        EXPECT_EQ(r.message.contains(k.rule), faults.join("\n").contains(k.fault))
            << r.message.toStdString() << "\n" << faults.join("\n").toStdString();
    }
    Restart();
  }
}

// Rows that no timetable can complete, set aside by no more than what no timetable can hold, in a cycle
// of five days of four periods (most with one roll class, where T1 and T2 teach only): the rest is completed
// and the row named; a row that only looks tight keeps every period it can have.
class AllocationRunSetAsideTest : public AllocationRunTest {
public:
  // 7A: A with APeriods periods (ADoubles of them in doubles) and B with 20 - APeriods less AFree.
  TGroupTD* TwoBlocks(int APeriods, int ADoubles, int AFree) {
    MakeCycle(5, 4);
    TClassGroupTD* a = Block("7A", 1, APeriods, "T1", "R1");
    a->fDoubles = ADoubles;
    Block("7A", 2, 20 - APeriods - AFree, "T2", "R2");
    MakeGroups();
    return a->fGroup;
  }
  // R1 is open 20 periods and 7A A (10) and 8A A (A8APeriods) need them; 7A B (2 periods) clashes with
  // both (its roll class, T2). With 10, R1 is full: wherever 7A B goes R1 loses a period. With 9, R1 has
  // one to spare, but the three rows, which clash with each other, need 21. 7A B, the row judged.
  TGroupTD* BesideRoomR1(int A8APeriods) {
    MakeCycle(5, 4);
    Block("7A", 1, 10, "T1", "R1");
    TClassGroupTD* b = Block("7A", 2, 2, "T2", "R2");
    Block("8A", 1, A8APeriods, "T2", "R1");
    MakeGroups();
    return b->fGroup;
  }
  // Five days of two periods. 7A A and 7B A (4 periods each) are taught by T1 and T2 together; T1 also
  // teaches 8A A, T2 9A A (2 periods each, ADoubles8A and ADoubles9A of them in doubles). Both teachers
  // need every period, so 8A A and 9A A take the same two. 9A A, the row judged.
  TGroupTD* TwoFullTeachers(int ADoubles8A, int ADoubles9A) {
    MakeCycle(5, 2);
    TClassGroupTD* b = FullTeachers({"T1", "T2"}, {"7A", "7B", "8A", "9A"}, ADoubles8A, ADoubles9A);
    MakeGroups();
    return b->fGroup;
  }
  // The blocks of TwoFullTeachers for teachers ATeachers and roll classes ARollClasses (7A, 7B, 8A, 9A
  // there); the last block.
  TClassGroupTD* FullTeachers(const std::array<QString, 2>& ATeachers, const std::array<QString, 4>& ARollClasses,
                              int ADoubles8A, int ADoubles9A) {
    for (const QString& rc : {ARollClasses[0], ARollClasses[1]}) {
      TClassGroupTD* both = Block(rc, 1, 4, ATeachers[0], rc + "-1");
      Class(both, ClassName(rc + "-1b"), T(ATeachers[1]), R(rc + "-2"));
    }
    Block(ARollClasses[2], 1, 2, ATeachers[0], "R" + ARollClasses[2])->fDoubles = ADoubles8A;
    TClassGroupTD* b = Block(ARollClasses[3], 1, 2, ATeachers[1], "R" + ARollClasses[3]);
    b->fDoubles = ADoubles9A;
    return b;
  }
  // Blocks of two classes each, 7A, 8A, 9A, ... (block 1, a teacher and a room of their own for each class),
  // with the periods given, and a room usage record LAB of ARooms rooms for all their classes: each block
  // needs two of its rooms. Beside them, where AOutside, 6A A, four periods, outside the record. The first
  // block.
  TGroupTD* TwoClassBlocksInALab(int ARooms, std::initializer_list<int> APeriods, bool AOutside = true) {
    MakeCycle(5, 4);
    if (AOutside) Block("6A", 1, 4, "T", "R");
    std::vector<TClassGroupTD*> blocks;
    for (int periods : APeriods) {
      const QString rc = QString::number(7 + int(blocks.size())) + "A", n = QString::number(2 * blocks.size());
      TClassGroupTD* cg = Block(rc, 1, periods, "T" + n, "R" + n);
      Class(cg, ClassName(rc + "-1b"), T("T" + n + "b"), R("R" + n + "b"));
      blocks.push_back(cg);
    }
    MakeGroups();
    auto* lab = new TRURTD("LAB", "LAB", "", 1);
    for (TClassGroupTD* cg : blocks)
      for (TClassTD* c : cg->fGroup->GetListClasses()) lab->AddClassName(c->GetClassName());
    for (int r = 1; r <= ARooms; ++r) lab->AddRoom(R("LAB" + QString::number(r)));
    RURTDList->Add(lab);
    return blocks.front()->fGroup;
  }
  // 7A A, 7B A and 7C A, three periods each taught by T1 alone, open on the first three of five days of four
  // periods, on the third day only in its first ADayThreeOpen periods: one a day, each needs the third day.
  void ThreeRowsOneTeacher(int ADayThreeOpen) {
    MakeCycle(5, 4);
    for (const char* rc : {"7A", "7B", "7C"}) Block(rc, 1, 3, "T1", "");
    MakeGroups();
    for (TGroupTD* group : GroupTDList->Records())
      for (int d = 3; d <= 5; ++d)
        for (int p = d == 3 ? ADayThreeOpen + 1 : 1; p <= 4; ++p)
          group->ListPeriodsUnavailableAdd(Period(d, p), "Unavailable");
  }
  // The result of a press of AMode under a limit of 30 seconds.
  AllocationRun::TRunResult PressWithinHalfAMinute(TMode AMode) {
    fSettings.seconds = 30;
    const AllocationRun::TRunResult pressed = Press(AMode);
    fSettings.seconds = 0;
    return pressed;
  }
  // The periods the set aside of a first-generation preparation takes off the rows, and why.
  static int SetAsideOnPreparation(QString* AWhy = nullptr) {
    int periods = 0;
    OnTheSetAsideOfAPreparation([&](const AllocationRun::TSetAside& ASetAside) {
      periods = ASetAside.Periods();
      if (AWhy) *AWhy = ASetAside.Why();
    });
    return periods;
  }
};

struct TSetAsideCase {
  const char* name;
  int periods, doubles, free;  // of block A, and the cells of 7A no block needs
  int closedDays;              // the last days block A is unavailable on
  int setAside;                // the periods no timetable can place
  const char* why;
  // Another school instead, periods those of the row it gives.
  TGroupTD* (*school)(AllocationRunSetAsideTest&) = nullptr;
  int noDoubleEnd = 0;  // a period of each day on which no double may end
  bool press = true;    // each mode run on it too
};
const TSetAsideCase kSetAsideCases[] = {
    // Six doubles in five days: a day holds one double, as the days a group needs are counted, so one double
    // (two periods) is too many; B fits beside the rest.
    {"more doubles than days", 12, 6, 2, 0, 2,
     "7A A cannot be scheduled with its doubles: it has 6 doubles to allocate and only 5 of the days open to it can "
     "hold one (one double a day)."},
    // The same where no double may end on the third period of a day, so that two doubles a day would stand
    // apart: still one a day.
    {"more doubles than days, two apart on a day", 12, 6, 2, 0, 2,
     "7A A cannot be scheduled with its doubles: it has 6 doubles to allocate and only 5 of the days open to it can "
     "hold one (one double a day).",
     nullptr, 3, false},
    // Three doubles and a single on the two days open: a distribution of fewer doubles than days holds a day
    // to two periods, one double, so the days hold two doubles (four periods) of the seven.
    {"doubles a day too many for its distribution", 7, 3, 8, 3, 3,
     "7A A cannot be scheduled with its doubles: it has 3 doubles to allocate and only 2 of the days open to it can "
     "hold one (one double a day)."},
    // Five periods one a day, on the four days open: one is too many.
    {"a day too few", 5, 0, 0, 1, 1,
     "7A A cannot be scheduled with its spread: it has 5 periods to allocate and its spread allows only 4 on the 4 "
     "days open to it."},
    // Twelve periods with a double: three days of three and two of two, a distribution the daily limit test
    // does not hold it to (it leaves three a day alone).
    {"more a day than its distribution says", 12, 1, 0, 0, 0, ""},
    // Five doubles in five days, each day's double pair open: tight, and possible.
    {"as many doubles as days", 10, 5, 0, 0, 0, ""},
    // Three doubles and three singles in five days: four days of two and one of one, all of it possible.
    {"doubles and singles that share two-period days", 9, 3, 1, 0, 0, ""},
    // Six periods, four days of one and one of two, on the four days open: five fit. The sixth, on an open
    // day, makes a second day of two beside the day left empty, against the spread though no day holds more
    // than two.
    {"a second day of two", 6, 0, 2, 1, 1,
     "7A A cannot be scheduled with its spread: it has 6 periods to allocate and its spread allows only 5 on the 4 "
     "days open to it."},
    // Six periods, four days of one and one of two, on the two days open: three fit, one day of two. The
    // three left to place keep that day of two (one a day would hold only two).
    {"a day of two on the two days open", 6, 0, 2, 3, 3,
     "7A A cannot be scheduled with its spread: it has 6 periods to allocate and its spread allows only 3 on the 2 "
     "days open to it."},
    // Every period open to 7A B is one a full room needs for rows that clash with it.
    {"kept out by a full room", 2, 0, 0, 0, 2,
     "7A B cannot be scheduled: it has 2 periods to allocate and only 0 periods open to it leave Room R1 a period for "
     "its own groups and meetings, which need every period open to them and clash with it.",
     [](AllocationRunSetAsideTest& t) { return t.BesideRoomR1(10); }},
    // R1 has a period to spare, but not for a row that clashes with each of its rows.
    {"beside a room with a period to spare", 2, 0, 0, 0, 1,
     "7A B cannot be scheduled beside Room R1: it clashes with each of its groups and meetings, and together they "
     "need 21 periods and only 20 periods are open to them.",
     [](AllocationRunSetAsideTest& t) { return t.BesideRoomR1(9); }},
    // 8A A's double needs a day of two; 9A A, one a day, may not take its periods.
    {"two rows that must share periods, a double and one a day", 2, 0, 0, 0, 1,
     "8A A and 9A A cannot both be scheduled: Teacher T1 and Teacher T2 need every period open to them, the same "
     "periods, and have the same groups and meetings but these two, which must then take the same periods; their "
     "spreads and doubles do not allow that.",
     [](AllocationRunSetAsideTest& t) { return t.TwoFullTeachers(1, 0); }},
    {"two rows that must share periods, each one a day", 2, 0, 0, 0, 0, "",
     [](AllocationRunSetAsideTest& t) { return t.TwoFullTeachers(0, 0); }},
    {"two rows that must share periods, each a double", 2, 0, 0, 0, 0, "",
     [](AllocationRunSetAsideTest& t) { return t.TwoFullTeachers(1, 1); }},
    // One period, on no day open: the sentence counts one period.
    {"one period and none open", 1, 0, 0, 5, 1,
     "7A A cannot be scheduled: it has 1 period to allocate and only 0 periods open to it."},
    // 7A A's two classes need both rooms of a record of one: no period holds it, whatever is open.
    {"more rooms of a room usage record than it has", 4, 0, 0, 0, 4,
     "7A A cannot be scheduled: it needs 2 rooms of Room Usage Record LAB, which has 1.",
     [](AllocationRunSetAsideTest& t) { return t.TwoClassBlocksInALab(1, {4}); }},
    // The same with nothing else to place: no search, and the row named.
    {"more rooms of a room usage record than it has, and nothing else", 4, 0, 0, 0, 4,
     "7A A cannot be scheduled: it needs 2 rooms of Room Usage Record LAB, which has 1.",
     [](AllocationRunSetAsideTest& t) { return t.TwoClassBlocksInALab(1, {4}, false); }},
    // Of a record of three rooms no two blocks of two classes fit together: their 21 periods take 21 of
    // the 20. With 20 they fit, one block at a time.
    {"blocks of a room usage record that need a period each", 8, 0, 0, 0, 1,
     "Room Usage Record LAB cannot be scheduled: its groups that need more than half of its 3 rooms need 21 periods "
     "and only 20 periods are open to them.",
     [](AllocationRunSetAsideTest& t) { return t.TwoClassBlocksInALab(3, {8, 8, 5}); }},
    {"blocks of a room usage record that fill every period", 8, 0, 0, 0, 0, "",
     [](AllocationRunSetAsideTest& t) { return t.TwoClassBlocksInALab(3, {8, 8, 4}); }},
};

TEST_F(AllocationRunSetAsideTest, WhatNoTimetableCanHoldIsSetAsideAndNoMore) {
  for (const TSetAsideCase& c : kSetAsideCases) {
    SCOPED_TRACE(c.name);
    if (!c.school) TwoBlocks(c.periods, c.doubles, c.free);
    TGroupTD* a = c.school ? c.school(*this) : GroupTDList->Item(0);
    for (int d = 5 - c.closedDays + 1; d <= 5; ++d)
      for (int p = 1; p <= 4; ++p) a->ListPeriodsUnavailableAdd(Period(d, p), "Unavailable");
    if (c.noDoubleEnd > 0)
      for (int d = 1; d <= 5; ++d) Period(d, c.noDoubleEnd)->SetDoubles(false);
    EXPECT_EQ(SetAsideOnPreparation(), c.setAside);
    EXPECT_EQ(At(TheSchool.PeriodsForGrp, a->GetOrderNo()), c.periods) << "put back";
    for (const TModeCase& m : kModes) {
      if (!c.press) break;
      SCOPED_TRACE(m.name);
      TRecordingProgress progress;
      InstallProgress(&progress);
      fSettings.seconds = 30;
      const AllocationRun::TRunResult pressed = Press(m.mode);
      fSettings.seconds = 0;
      InstallProgress(nullptr);
      const AllocationRun::TRunResult& r = pressed;
      if (m.mode == TMode::ThreePhases) {
        // It places every period, forcing no more than is set aside, counts each cell that breaks a rule as
        // forced, and says why they had to be.
        EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
        EXPECT_LE(r.forcedCells, c.setAside) << r.message.toStdString();
        const QString faults = allocation_checking::Violations().join("\n");
        EXPECT_EQ(r.forcedCells > 0, !faults.isEmpty()) << r.message.toStdString() << "\n" << faults.toStdString();
        if (r.forcedCells > 0) EXPECT_TRUE(r.message.contains(c.why)) << r.message.toStdString();
        school_builder::ClearAllocations();
        continue;
      }
      EXPECT_EQ(allocation_checking::PeriodsLeft(), c.setAside) << r.message.toStdString();
      EXPECT_EQ(r.periodsLeft, c.setAside);
      EXPECT_EQ(a->_ListPeriodsAllocated.Count(), c.periods - c.setAside) << r.message.toStdString();
      if (c.setAside > 0) EXPECT_TRUE(r.message.contains(c.why)) << r.message.toStdString();
      EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
      // The caption counted the rows set aside too: it never showed fewer periods left than the result.
      for (const QString& caption : progress.captions) {
        const QRegularExpressionMatch n = QRegularExpression("\\.\\.\\. (\\d+) group periods").match(caption);
        if (n.hasMatch()) EXPECT_GE(n.captured(1).toInt(), r.periodsLeft) << caption.toStdString();
      }
      school_builder::ClearAllocations();
    }
    Restart();
  }
}

// Rows of one teacher, one a day, that each need a day on which the teacher has fewer periods open to
// them than there are rows: no row and no resource is short on its own, yet as many periods as the day
// lacks cannot be placed. Those are set aside and named, and the run places the rest; where the day has
// a period for each row, nothing is.
TEST_F(AllocationRunSetAsideTest, RowsThatTheirSpreadsKeepOffATeachersFullDayAreSetAside) {
  const struct {
    const char* name;
    int dayThreeOpen, setAside;
  } kCases[] = {{"a period of the third day for each row", 3, 0}, {"one period of the third day", 1, 2}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ThreeRowsOneTeacher(c.dayThreeOpen);
    const QString why = "Teacher T1 cannot be scheduled: its groups and meetings need 9 periods and their spreads let "
                        "them hold only 7 of the periods open to them.";
    QString found;
    EXPECT_EQ(SetAsideOnPreparation(&found), c.setAside);
    EXPECT_EQ(found.toStdString(), c.setAside > 0 ? why.toStdString() : "");
    for (const TModeCase& m : kModes) {
      SCOPED_TRACE(m.name);
      const AllocationRun::TRunResult& r = PressWithinHalfAMinute(m.mode);
      const QString faults = allocation_checking::Violations().join("\n");
      if (m.mode == TMode::ThreePhases) {
        EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
        EXPECT_LE(r.forcedCells, c.setAside) << r.message.toStdString();
        EXPECT_EQ(r.forcedCells > 0, !faults.isEmpty()) << faults.toStdString();
      } else {
        EXPECT_EQ(allocation_checking::PeriodsLeft(), c.setAside) << r.message.toStdString();
        EXPECT_EQ(r.periodsLeft, c.setAside);
        EXPECT_EQ(r.end, c.setAside > 0 ? TEnd::Stopped : TEnd::Complete) << r.message.toStdString();
        EXPECT_EQ(r.message.contains(why), c.setAside > 0) << r.message.toStdString();
        EXPECT_EQ(faults.toStdString(), "");
      }
      school_builder::ClearAllocations();
    }
    Restart();
  }
}

// Two pairs of TwoFullTeachers' kind, apart from each other, each a period no timetable places: every
// mode that leaves them names both pairs, each once, however many times the rules find it; the three
// phases, which force them, say why.
TEST_F(AllocationRunSetAsideTest, EveryImpossiblePairIsNamedInEveryMode) {
  const auto pair = [](const char* a, const char* b, const char* t1, const char* t2) {
    return QString("%1 A and %2 A cannot both be scheduled: Teacher %3 and Teacher %4 need every period open to them, "
                   "the same periods, and have the same groups and meetings but these two, which must then take the "
                   "same periods; their spreads and doubles do not allow that.")
        .arg(a, b, t1, t2);
  };
  const QString pairs[] = {pair("8A", "9A", "T1", "T2"), pair("10A", "11A", "T3", "T4")};
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    MakeCycle(5, 2);
    FullTeachers({"T1", "T2"}, {"7A", "7B", "8A", "9A"}, 1, 0);
    FullTeachers({"T3", "T4"}, {"7C", "7D", "10A", "11A"}, 1, 0);
    MakeGroups();
    const AllocationRun::TRunResult& r = PressWithinHalfAMinute(m.mode);
    EXPECT_EQ(allocation_checking::PeriodsLeft(), m.mode == TMode::ThreePhases ? 0 : 2) << r.message.toStdString();
    for (const QString& named : pairs) EXPECT_EQ(r.message.count(named), 1) << r.message.toStdString();
    Restart();
  }
}

// T1 teaches three rows of two periods in a cycle of two: the four periods too many are set aside from two
// rows, T1 found short again after the first, and named once, as first found.
TEST_F(AllocationRunSetAsideTest, AResourceFoundShortAgainIsNamedOnce) {
  MakeCycle(1, 2);
  for (const char* rc : {"7A", "8A", "9A"}) Block(rc, 1, 2, "T1", "R" + QString(rc));
  MakeGroups();
  const QString why = "Teacher T1 cannot be scheduled: its groups and meetings need 6 periods and only 2 periods are "
                      "open to them.";
  QString found;
  EXPECT_EQ(SetAsideOnPreparation(&found), 4);
  EXPECT_EQ(found.toStdString(), why.toStdString());
  for (const TModeCase& m : kModes) {
    if (m.mode == TMode::ThreePhases) continue;  // it forces them
    SCOPED_TRACE(m.name);
    const AllocationRun::TRunResult pressed = Press(m.mode);
    const QString& message = pressed.message;
    EXPECT_EQ(message.count("Teacher T1 cannot be scheduled"), 1) << message.toStdString();
    EXPECT_TRUE(message.contains(why)) << message.toStdString();
    school_builder::ClearAllocations();
  }
}

// Two groups or resources set aside, whose names read like a sentence (" cannot " and a colon in them):
// each is named once in every mode, the second as well as the first.
TEST_F(AllocationRunSetAsideTest, FindingsWhoseNamesSayCannotAreEachNamed) {
  const QString pairWords = "%1 A and %2 A cannot both be scheduled: Teacher %3 and Teacher %4 need every period "
                            "open to them, the same periods, and have the same groups and meetings but these two, which "
                            "must then take the same periods; their spreads and doubles do not allow that.";
  const QString shortWords = "Teacher %1 cannot be scheduled: its groups and meetings need 6 periods and only 2 "
                             "periods are open to them.";
  const struct {
    const char* name;
    int days, periods;  // of the cycle
    void (*blocks)(AllocationRunSetAsideTest&);
    int setAside;
    QStringList named;
  } kCases[] = {
      // In a cycle of two periods, each teacher teaches three rows of two.
      {"two teachers short", 1, 2,
       [](AllocationRunSetAsideTest& t) {
         for (const char* rc : {"7A", "8A", "9A"}) t.Block(rc, 1, 2, "T cannot go: 1", "R" + QString(rc));
         for (const char* rc : {"10A", "11A", "12A"}) t.Block(rc, 1, 2, "T cannot go: 2", "R" + QString(rc));
       },
       8, {shortWords.arg("T cannot go: 1"), shortWords.arg("T cannot go: 2")}},
      // Two pairs of TwoFullTeachers' kind, a period each.
      {"two pairs that must share periods", 5, 2,
       [](AllocationRunSetAsideTest& t) {
         t.FullTeachers({"T1", "T2"}, {"7A", "7B", "8 cannot go: A", "9A"}, 1, 0);
         t.FullTeachers({"T3", "T4"}, {"7C", "7D", "8 cannot go: B", "11A"}, 1, 0);
       },
       2, {pairWords.arg("8 cannot go: A", "9A", "T1", "T2"), pairWords.arg("8 cannot go: B", "11A", "T3", "T4")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    MakeCycle(c.days, c.periods);
    c.blocks(*this);
    MakeGroups();
    QString why;
    EXPECT_EQ(SetAsideOnPreparation(&why), c.setAside);
    for (const QString& named : c.named) EXPECT_EQ(why.count(named), 1) << why.toStdString();
    for (const TModeCase& m : kModes) {
      SCOPED_TRACE(m.name);
      const AllocationRun::TRunResult& r = PressWithinHalfAMinute(m.mode);
      EXPECT_EQ(allocation_checking::PeriodsLeft(), m.mode == TMode::ThreePhases ? 0 : c.setAside)
          << r.message.toStdString();
      for (const QString& named : c.named) EXPECT_EQ(r.message.count(named), 1) << r.message.toStdString();
      school_builder::ClearAllocations();
    }
    Restart();
  }
}

// Every row set aside is named, also one whose sentence is the end of another's (17A A's and 7A A's).
TEST_F(AllocationRunSetAsideTest, EachRowSetAsideIsNamedInTheMessage) {
  MakeCycle(5, 4);
  QList<TClassGroupTD*> shut;
  for (const char* rc : {"17A", "7A"}) {
    shut << Block(rc, 1, 5, "T" + QString(rc), "");
    Block(rc, 2, 15, "U" + QString(rc), "");
  }
  MakeGroups();
  for (TClassGroupTD* cg : shut)
    for (int p = 1; p <= 4; ++p) cg->fGroup->ListPeriodsUnavailableAdd(Period(5, p), "Unavailable");
  QString why;
  EXPECT_EQ(SetAsideOnPreparation(&why), 2);
  const QString sentence = "7A A cannot be scheduled with its spread: it has 5 periods to allocate and its spread allows "
                           "only 4 on the 4 days open to it.";
  EXPECT_EQ(why.count(sentence), 2) << why.toStdString();
  const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
  const QString message = pressed.message;
  EXPECT_EQ(message.count(sentence), 2) << message.toStdString();
}

// A preparation the limit cuts short ends the run within the limit, with the timetable as it was and a
// message that says so.
TEST_F(AllocationRunTest, AStopDuringThePreparationEndsTheRunWithinItsLimit) {
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    // Many allocations to take over, so that the preparation takes longer than the limit; half the groups
    // left to place.
    MakePlantedKept({10, 8, 36, 10, 90, 60, 0, 2, 4, 0, 0, 0});
    for (int g = 0; g < GroupTDList->Count(); g += 2) {
      TGroupTD* group = GroupTDList->Item(g);
      for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i)
        group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(i));
    }
    NinePointOneTD = m.mode != TMode::FirstGeneration;
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    int before = 0;
    for (TGroupTD* group : GroupTDList->Records())
      before += group->ClassGroup()->GetPeriods() - group->_ListPeriodsAllocated.Count();
    fMessages.clear();
    fSettings.seconds = 0.05;
    QElapsedTimer clock;
    clock.start();
    const AllocationRun::TRunResult pressed = AllocationRun::Run(m.mode, false, fSettings);
    const double seconds = clock.elapsed() / 1000.0;
    fSettings.seconds = 0;
    if (m.mode == TMode::FirstGeneration) FirstGeneration::AutoClear();
    WriteEngineResultBack();
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_LT(seconds, 0.05 + 1.0) << "ended within a second of its limit";
    ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
    EXPECT_EQ(r.end, TEnd::TimeLimit) << r.message.toStdString();
    EXPECT_LE(allocation_checking::PeriodsLeft(), before);
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

// Planted schools (a complete timetable exists) on which the first-generation search ends on a state it
// finds infeasible ("... cannot be scheduled with an acceptable spread"): what the state's infeasibility
// says is not true of the school, so the run goes on until the timetable is complete, and says so. On the
// first its search again, given little work, gives way early; on the second the first search stops with
// most periods left, and the search again, given no bound of work, completes it before any fill. The
// search again gives way once it stalls past half the limit, which comes sooner in its work the less of
// the processor the run gets: the limit is a multiple of the time the first search takes here, so that it
// comes after the same work on any machine (the runs end once complete).
TEST_F(AllocationRunTest, AClaimAboutAStateDoesNotEndTheRun) {
  const struct {
    school_builder::TSchoolShape shape;
    int work;
    double firstSearches;  // the limit, in times the first search takes
    bool bySearchAgain;
  } cases[] = {{{5, 6, 6, 6, 12, 10, 0, 1, 2, 0, 0, 0}, 300, 60, false}, {{5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0}, 0, 120, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape.rollClasses);
    const double limit = c.firstSearches * FirstSearchSeconds(c.shape);
    fSettings.patiences.searchAgainWork = c.work;
    fSettings.seconds = limit;
    const AllocationRun::TRunResult pressed = Press(TMode::FirstGeneration);
    fSettings.seconds = 0;
    fSettings.patiences = AllocationRun::TPatiences();
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_GT(FirstGeneration::RunCounters().Retries, 0) << "the first search stopped short";
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0) << r.message.toStdString();
    EXPECT_EQ(r.end, TEnd::Complete);
    EXPECT_EQ(r.message.toStdString(), "Auto Allocate is complete: every group and meeting period is allocated.");
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    if (c.bySearchAgain) EXPECT_EQ(FirstGeneration::RunCounters().Refills, 0) << "completed by the search again";
    Restart();
  }
}

}  // namespace

namespace {

// All that is left after the preparation no timetable can place (the rest as planted): the 9.1 one run
// sets it aside, has nothing to search, and ends saying what is left and why, not that nothing is.
TEST_F(AllocationRunTest, TheOneRunEndsTrueWhenAllThatIsLeftIsSetAside) {
  ASSERT_NE(PlantedWithAGroupShutOut({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2}, 2, true).first, nullptr);
  fSettings.seconds = 20;
  const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
  fSettings.seconds = 0;
  const AllocationRun::TRunResult& r = pressed;
  ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
  EXPECT_EQ(fMessages.first(), r.message);
  EXPECT_EQ(r.periodsLeft, 2);
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 2);
  EXPECT_EQ(r.end, TEnd::Stopped) << r.message.toStdString();
  EXPECT_TRUE(r.message.contains("2 periods of groups and meetings are left")) << r.message.toStdString();
  // Each group set aside is named, with why.
  for (TGroupTD* group : GroupTDList->Records())
    if (group->_ListPeriodsAllocated.Count() < group->ClassGroup()->GetPeriods())
      EXPECT_TRUE(r.message.contains(AllocationRowName(group->GetOrderNo()) + " cannot be scheduled: it has"))
          << r.message.toStdString();
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// A planted school with free periods in each roll class, kept whole and locked but for one group, which
// needs one period more than its own: the free periods of its roll class are those where its teacher
// teaches another group, with allocations the run may not move, so no timetable gives it that period,
// though its roll class and its teacher have the periods. Every mode names the group as one no timetable
// can place and ends at once, every other period placed and nothing else against the rules.
TEST_F(AllocationRunTest, ACellALockedAllocationClosesIsClosedInEveryMode) {
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    MakePlantedKept({5, 6, 6, 5, 10, 10, 0, 0, 0, 2, 0, 0});
    // Each teacher's and roll class's periods in the planted timetable.
    std::map<const void*, std::set<TPeriodTD*>> busy;
    for (TGroupTD* group : GroupTDList->Records())
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
        TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->fPeriod;
        for (TTeacherTD* teacher : group->GetListTeachers()) busy[teacher].insert(period);
        for (TRollClassTD* rc : group->GetListRollClasses()) busy[rc].insert(period);
      }
    TGroupTD* short_ = nullptr;
    for (TGroupTD* group : GroupTDList->Records()) {
      if (short_ || group->GetListTeachers().size() != 1 || group->GetListRollClasses().size() != 1) continue;
      const std::set<TPeriodTD*>& teaches = busy[group->GetListTeachers().first()];
      const std::set<TPeriodTD*>& taken = busy[group->GetListRollClasses().first()];
      bool shut = true;
      for (TPeriodTD* period : PeriodList()->Records())
        if (!taken.count(period) && !teaches.count(period)) shut = false;
      if (shut) short_ = group;
    }
    ASSERT_NE(short_, nullptr) << "no group whose roll class's free periods its teacher teaches";
    for (TGroupTD* group : GroupTDList->Records())
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) group->_ListPeriodsAllocated.Items(i)->fManual = group != short_;
    while (short_->_ListPeriodsAllocated.Count() > 0) short_->DeletePeriodAllocation(short_->_ListPeriodsAllocated.Items(0));
    short_->ClassGroup()->SetPeriods(short_->ClassGroup()->GetPeriods() + 1);
    constexpr double kLimit = 20;
    const auto [seconds, pressed] = TimedPress(m.mode, kLimit);
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_LT(seconds, kLimit / 4) << r.message.toStdString();
    EXPECT_TRUE(r.impossible.startsWith(AllocationRowName(short_->GetOrderNo()) + " cannot be scheduled"))
        << r.message.toStdString();
    if (m.mode == TMode::ThreePhases) {
      EXPECT_EQ(r.forcedCells, 1) << r.message.toStdString();
    } else {
      EXPECT_EQ(r.end, TEnd::Stopped) << r.message.toStdString();
      EXPECT_EQ(r.periodsLeft, 1);
      EXPECT_EQ(allocation_checking::PeriodsLeft(), 1);
      EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    }
    Restart();
  }
}

// The three phases still at work when the limit comes (they would need several times the limit to move
// the cells they force): the passes, the moves and the judging after them share the limit, so that the
// call ends within it, and says what it came to.
TEST_F(AllocationRunTest, ThreePhasesStillForcingAtTheLimitEndWithinIt) {
  ASSERT_NE(PlantedWithAGroupShutOut({5, 8, 16, 8, 40, 24, 4, 2, 2, 2, 10, 4}, 10).first, nullptr);
  Prepare(false);
  constexpr double kLimit = 2;
  fSettings.seconds = kLimit;
  const AllocationRun::TRunResult r = AllocationRun::Run(TMode::ThreePhases, false, fSettings);
  fSettings.seconds = 0;
  ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
  EXPECT_LT(r.seconds, kLimit + 1.0) << "ended within a second of its limit";
  WriteEngineResultBack();
  EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
  if (r.periodsLeft > 0) EXPECT_EQ(r.end, TEnd::TimeLimit) << r.message.toStdString();
  EXPECT_FALSE(r.message.contains("complete")) << r.message.toStdString();
}

// The forcing of what the one run leaves, on a planted school kept but for a ring of meetings no
// timetable holds: four of them take the two periods open to them, and the fifth a period it may not have,
// a cell the preparation closes without a reason of the recoding's. That cell is counted against the
// rule, with the rule named, and the run is not called complete.
TEST_F(AllocationRunTest, AMeetingForcedIntoAPeriodItMayNotHaveIsCountedAgainstTheRule) {
  PlantedWithARingOfMeetings({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0}, true);
  AllocationRun::TRunResult r;
  ForceWhatThePreparationLeaves(r);
  ASSERT_EQ(r.startLeft, 5);
  EXPECT_EQ(r.periodsLeft, 0);
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_GE(r.forcedCells, 1);
  EXPECT_NE(r.end, TEnd::Complete);
  const QStringList faults = allocation_checking::Violations();
  ASSERT_FALSE(faults.isEmpty());
  for (const QString& fault : faults) {
    EXPECT_TRUE(fault.startsWith("RING") || fault.startsWith("a resource twice")) << fault.toStdString();
    if (fault.contains(" unavailable at ")) EXPECT_TRUE(r.forcedRules.contains("unavailability")) << r.forcedRules.toStdString();
  }
}

// The forcing of every period, from none placed, on a planted school whose roll classes and teachers are
// held every period, with doubles: forced on their own where they break the least, and the phases after
// them, leave a cell against the rules; the walk over complete timetables from the best of those comes to
// a timetable, nothing forced, that the checker written apart from the engines finds sound.
TEST_F(AllocationRunTest, ForcingAnExactlyFullSchoolEndsInATimetable) {
  // The walk ends once it reaches a timetable (about a second in a release build, twenty under the
  // sanitizers); the limit leaves room for a slower machine.
  const double limit = WalkLimit({5, 6, 6, 6, 6, 6, 0, 3, 3, 0, 0, 0});
  AllocationRun::TRunResult r;
  ForceWhatThePreparationLeaves(r, limit);
  ASSERT_GT(r.startLeft, 0);
  EXPECT_EQ(r.periodsLeft, 0);
  EXPECT_EQ(r.forcedCells, 0) << r.message.toStdString() << r.advice.toStdString();
  EXPECT_EQ(r.end, TEnd::Complete);
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// The same school with a meeting unavailable at every period: no timetable places it, and the forcing
// forces that one cell alone, the walk placing everything else within the rules round it, whether or not
// it is told that one period is beyond the rules. The phases from the start, which would take the walk's
// time, are not run: at most the phases from the one run's cells.
TEST_F(AllocationRunTest, ForcingAnExactlyFullSchoolWithAPeriodBeyondTheRulesForcesThatOneCell) {
  const double limit = WalkLimit({5, 6, 6, 6, 6, 6, 0, 3, 3, 0, 0, 0});
  Restart();
  for (const int atLeast : {1, 0}) {
    SCOPED_TRACE(atLeast);
    school_builder::MakePlantedSchool({5, 6, 6, 6, 6, 6, 0, 3, 3, 0, 0, 0});
    auto* meeting = new TMeetingTD("BEYOND", "BEYOND", "", 100, MeetingTDList->Count() + 1);
    MeetingTDList->Add(meeting);
    meeting->AddTeacher(static_cast<TTeacherTD*>(TeacherList()->Items(0)));
    for (TPeriodTD* period : PeriodList()->Records()) meeting->ListPeriodsUnavailableAdd(period, "Unavailable");
    AllocationRun::TRunResult r;
    ForceWhatThePreparationLeaves(r, limit, atLeast);
    ASSERT_GT(r.startLeft, 0);
    EXPECT_EQ(r.periodsLeft, 0);
    EXPECT_EQ(r.forcedCells, 1) << r.message.toStdString() << r.advice.toStdString();
    EXPECT_LE(SecondGeneration::LastTrialReport().phaseRuns, 1);
    const QStringList faults = allocation_checking::Violations();
    EXPECT_FALSE(faults.isEmpty());
    for (const QString& fault : faults) EXPECT_TRUE(fault.contains("BEYOND")) << fault.toStdString();
    Restart();
  }
}

// The one run's walk where its fill leaves periods, from the prepared cells of the same school: each
// period forced where it breaks the least, then the walk, comes to a timetable the take-back keeps whole.
// With a meeting no period is open to, the walk ends where only that is broken, short of its stop; with a
// ring of meetings no timetable holds, it walks until its stop, and the result says it stopped at its
// limit (one that leaves the walk time after its preparation on this machine). Without a timetable the
// cells stay as they were.
TEST_F(AllocationRunTest, TheWalkAfterTheOneRunKeepsOnlyATimetable) {
  const school_builder::TSchoolShape shape{5, 6, 6, 6, 6, 6, 0, 3, 3, 0, 0, 0};
  const double first = FirstSearchSeconds(shape), walk = WalkLimitAfter(first), ring = std::max(3.0, 30 * first);
  Restart();
  const struct {
    const char* name;
    SecondGeneration::TWalked walked;
    double limit;
  } cases[] = {{"exactly full", SecondGeneration::TWalked::Timetable, walk},
               {"with a meeting beyond the rules", SecondGeneration::TWalked::Short, walk},
               {"with a ring of meetings", SecondGeneration::TWalked::ToItsStop, ring}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.walked == SecondGeneration::TWalked::ToItsStop) {
      PlantedWithARingOfMeetings(shape);
    } else {
      school_builder::MakePlantedSchool(shape);
    }
    if (c.walked == SecondGeneration::TWalked::Short) {
      auto* meeting = new TMeetingTD("BEYOND", "BEYOND", "", 100, MeetingTDList->Count() + 1);
      MeetingTDList->Add(meeting);
      meeting->AddTeacher(static_cast<TTeacherTD*>(TeacherList()->Items(0)));
      for (TPeriodTD* period : PeriodList()->Records()) meeting->ListPeriodsUnavailableAdd(period, "Unavailable");
    }
    Prepare(false);
    const Array2DByte prepared = TheCells.PossibleAA;
    AllocationRun::TRunResult r;
    r.startLeft = r.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
    ASSERT_GT(r.startLeft, 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(SecondGeneration::WalkWhatIsLeft(false, TRunStop(c.limit), r), c.walked);
    if (c.walked == SecondGeneration::TWalked::Timetable) {
      EXPECT_EQ(r.periodsLeft, 0);
      EXPECT_EQ(r.forcedCells, 0);
      EXPECT_EQ(r.end, TEnd::Complete);
      WriteEngineResultBack();
      EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
      EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    } else {
      EXPECT_EQ(r.periodsLeft, r.startLeft);
      EXPECT_TRUE(TheCells.PossibleAA == prepared);
      EXPECT_EQ(r.end, c.walked == SecondGeneration::TWalked::ToItsStop ? TEnd::TimeLimit : TEnd::Stopped);
      if (c.walked == SecondGeneration::TWalked::Short) EXPECT_LT(clock.elapsed() / 1000.0, c.limit / 2);
    }
    Restart();
  }
}

// A press of the 9.1 one run and of the three phases on a planted school whose every period is needed, where
// the 9.1 engine's search goes round without placing anything until its stop, and the fill and the walk
// over complete timetables complete it: the search gives way once it goes round, the fill once it stalls,
// and the run ends complete long before the limit would have let the forcing begin (the last sixth of
// it). The three phases walk as the one run does, without forcing; the
// first generation's searches there, before the one run's, give way once they stall, bound by no count
// of work here. They show a message of their own now and then, answered here. The patiences are a tenth
// of a press's, so that a sanitized build's press takes no more than minutes: the hand-overs are the
// same, sooner.
TEST_F(AllocationRunTest, TheStepsHandOverOnceTheyStopGaining) {
  const AllocationRun::TPatiences patiences;
  const int stuckAsks = SecondGeneration::StuckAsks;
  const auto restore = qScopeGuard([&] { SecondGeneration::StuckAsks = stuckAsks; });
  fSettings.patiences.searchAgainWork = 0;
  fSettings.patiences.search = patiences.search / 10;
  fSettings.patiences.fillBeforeTheWalk = patiences.fillBeforeTheWalk / 10;
  SecondGeneration::StuckAsks = stuckAsks / 10;
  for (const TModeCase& m : {kModes[1], kModes[2]}) {
    SCOPED_TRACE(m.name);
    school_builder::MakePlantedSchool({5, 6, 10, 10, 10, 10, 0, 5, 3, 0, 0, 0});
    for (int k = 0; k < 100; ++k) KeepMessages(fMessages);
    constexpr double kLimit = 1200;
    const auto [seconds, pressed] = TimedPress(m.mode, kLimit);
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
    EXPECT_EQ(r.forcedCells, 0);
    EXPECT_EQ(SecondGeneration::LastTrialReport().phaseRuns, 0) << "nothing is forced";
    EXPECT_LT(seconds, kLimit / 2) << r.message.toStdString();
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

// The same planted school with no give-way for a search that goes round: the 9.1 engine's main loop, whose
// analysis forced a move the recoding left open beside a clashing allocation, asked again for ever with
// nothing changed until the limit. It now closes such a cell, and the one run ends complete long before.
TEST_F(AllocationRunTest, TheOneRunsSearchDoesNotGoRoundWithNothingChanged) {
  const int stuckAsks = SecondGeneration::StuckAsks;
  const auto restore = qScopeGuard([&] { SecondGeneration::StuckAsks = stuckAsks; });
  SecondGeneration::StuckAsks = std::numeric_limits<int>::max();
  school_builder::MakePlantedSchool({5, 6, 10, 10, 10, 10, 0, 5, 3, 0, 0, 0});
  constexpr double kLimit = 1200;
  const auto [seconds, pressed] = TimedPress(kModes[1].mode, kLimit);
  const AllocationRun::TRunResult& r = pressed;
  EXPECT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
  EXPECT_LT(seconds, kLimit / 4) << r.message.toStdString();
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// Three phases where the run's preparation of the 9.1 engine takes a thirty-second of the limit, on a
// planted school kept but for a ring of meetings no timetable holds (so that every search takes the time
// it is given): the forcing, which prepares the engine again, still has the time in its quarter of the
// limit to force what the searches leave, and the run ends within its limit with every period placed. The
// limit is a multiple of the preparation's time here, so that the steps come out the same on any machine.
TEST_F(AllocationRunTest, ThreePhasesForceWhatIsLeftWithinTheLimitWhereThePreparationIsSlow) {
  const double limit = 32 * SlowPreparationSeconds();
  RestartWithoutTheChecks();
  fSettings.seconds = limit;
  QElapsedTimer clock;
  clock.restart();
  const AllocationRun::TRunResult pressed = Press(TMode::ThreePhases);
  const double seconds = clock.elapsed() / 1000.0;
  fSettings.seconds = 0;
  const AllocationRun::TRunResult& r = pressed;
  ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
  EXPECT_LT(seconds, limit + 1.0) << "ended within a second of its limit of " << limit << " s";
  EXPECT_EQ(r.periodsLeft, 0) << r.message.toStdString();
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_GE(r.forcedCells, 1);
  EXPECT_NE(r.end, TEnd::Complete);
  for (const QString& fault : allocation_checking::Violations())
    EXPECT_TRUE(fault.startsWith("RING") || fault.startsWith("a resource twice")) << fault.toStdString();
}

// The other modes on the same school search until their limit, and the close prepares the engine again for
// its advice on the cells kept: the steps leave it room after their end, so that the press still ends
// within its limit, its advice given. Without that room the close ends a preparation or more past it; a
// load that comes and goes on the machine moves it by less than half of one.
TEST_F(AllocationRunTest, ThePressClosesWithinItsLimitWhereThePreparationIsSlow) {
  const double prepared = SlowPreparationSeconds(), limit = 32 * prepared;
  for (const TMode mode : {TMode::OneRun, TMode::FirstGeneration}) {
    SCOPED_TRACE(int(mode));
    RestartWithoutTheChecks();
    fSettings.seconds = limit;
    const AllocationRun::TRunResult r = Press(mode);
    fSettings.seconds = 0;
    EXPECT_GT(r.periodsLeft, 0);
    EXPECT_EQ(r.end, TEnd::TimeLimit) << r.message.toStdString();
    EXPECT_LE(r.seconds, limit + prepared / 2) << r.message.toStdString();
    EXPECT_FALSE(r.advice.isEmpty()) << r.message.toStdString();
  }
}

// The progress form, counting the refills of the search by filling after the 9.1 engine's run (the fill
// the one run tries first, within that run, not counted; the first generation's searches from the start
// work with that engine's own analysis) between its polls for Cancel, every poll asking.
class TFillAfterTheRun : public TRecordingProgress {
public:
  bool Responsecancel() override {
    if (TAnalysisRun::Running() && !SecondGeneration::TEngineRun::Running() && NinePointOneTD) {
      if (fFirst < 0) fFirst = FirstGeneration::RunCounters().Refills;
      refills = FirstGeneration::RunCounters().Refills - fFirst;
    }
    return TRecordingProgress::Responsecancel();
  }
  int refills = 0;

private:
  int fFirst = -1;
};

// A planted school that no search completes, though no rule shows it (a ring of meetings), so that every
// search takes the time it is given: the run leaves the search by filling, which goes on from states the
// analysis finds infeasible, its share of the limit (the 9.1 modes what their searches leave once they
// have reported their states in all, here a few; the first generation's searches again give way once they
// stall past a few attempts). With no share the searches take the time to their end and the fill makes no refill at
// all. The shares are of the limit, but what comes before them (the first generation's first search, the
// 9.1 preparation) has none: given too little of the processor, it takes the whole limit. So the limit is
// a multiple of the time the first generation's first search takes here. How far the fill gets in its
// share still depends on the machine, so only that it ran is asked, and that what it left keeps to the
// rules.
TEST_F(AllocationRunTest, TheSearchByFillingHasItsShareOfTheTime) {
  const struct {
    TModeCase mode;
    double firstSearches;  // the limit, in times the first search takes
  } cases[] = {{kModes[0], 11}, {kModes[1], 10}, {kModes[2], 80}};
  const school_builder::TSchoolShape shape{5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0};
  for (const auto& c : cases) {
    const TModeCase& m = c.mode;
    SCOPED_TRACE(m.name);
    const double limit = c.firstSearches * FirstSearchSeconds(shape);
    Restart();
    PlantedWithARingOfMeetings(shape);
    // The searches again without a bound of work: only the time and their attempts end them.
    fSettings.patiences.searchAgainWork = 0;
    fSettings.patiences.searchInAll = 5;
    fSettings.patiences.searchAgainGivesWay = 5;
    fSettings.patiences.fromTheStartGivesWay = 5;
    fSettings.seconds = limit;
    const int refills = FirstGeneration::RunCounters().Refills;
    TFillAfterTheRun progress;
    InstallProgress(&progress);
    TCancelPoll::SetInterval(std::chrono::milliseconds(0));
    const AllocationRun::TRunResult pressed = Press(m.mode);
    TCancelPoll::SetInterval(std::chrono::milliseconds(100));
    InstallProgress(nullptr);
    fSettings.seconds = 0;
    fSettings.patiences = AllocationRun::TPatiences();
    const AllocationRun::TRunResult& r = pressed;
    if (m.mode == TMode::FirstGeneration) EXPECT_GT(FirstGeneration::RunCounters().Refills, refills) << r.message.toStdString();
    else EXPECT_GT(progress.refills, 0) << r.message.toStdString();
    // The form says when the search again has given way to the fill, and in the one run what each step
    // after it does (the three phases' forcing follows).
    if (m.mode != TMode::FirstGeneration) {
      const QStringList& said = progress.subHeadings;
      const auto again = std::find_if(said.rbegin(), said.rend(), [](const QString& t) { return t.contains("searching again"); });
      ASSERT_NE(again, said.rend()) << said.join(" | ").toStdString();
      EXPECT_TRUE(std::find(said.rbegin(), again, "Please Wait... filling what the rules let in") != again)
          << said.join(" | ").toStdString();
      if (m.mode == TMode::OneRun)
        EXPECT_TRUE(std::all_of(said.rbegin(), again, [](const QString& t) {
          return t == "Please Wait... filling what the rules let in" ||
                 t == "Please Wait... walking over complete timetables from the best state";
        })) << said.join(" | ").toStdString();
    }
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    // What the three phases force once the fill's share is over breaks a rule by design.
    if (r.forcedCells == 0) {
      EXPECT_GT(r.periodsLeft, 0) << "no timetable holds the ring: " << r.message.toStdString();
      EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    }
    Restart();
  }
}

// The closing advice of a 9.1 press on a planted school no timetable completes (a ring of meetings), where
// the fill after the search places more: the row it names as furthest from its periods, with the periods
// it still needs and those open to it, is so in the cells the run keeps, not in the state the search
// ended in.
TEST_F(AllocationRunTest, TheAdviceCountsThePeriodsTheKeptCellsLeave) {
  PlantedWithARingOfMeetings({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  const AllocationRun::TRunResult r = Press(TMode::OneRun);
  ASSERT_GT(r.periodsLeft, 0) << r.message.toStdString();
  ASSERT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
  // Each row's periods left and open in the kept cells, as "NAME (left, open)", and the fewest to spare.
  const auto counted = [](const QString& AName, int ALeft, int AOpen) {
    return (AName + " (" + QString::number(ALeft) + ", " + QString::number(AOpen) + ")").toStdString();
  };
  std::map<QString, std::string> rows;
  int least = std::numeric_limits<int>::max();
  for (int g = 1; g <= AllocationRows(); ++g) {
    const int left = AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, g);
    int open = 0;
    for (int p = 1; p <= NoPeriodsTD(); ++p) open += At(TheCells.PossibleAA, g, p) == 1;
    rows[AllocationRowName(g)] = counted(AllocationRowName(g), left, open);
    if (left > 0) least = std::min(least, open - left);
  }
  const QRegularExpression counts("^(?:Of what is left, )?(.+?)(?: has the fewest periods to spare: it)? still needs "
                                  "(\\d+) periods? and (?:(no) period is|(?:only )?(\\d+) (?:is|are)) open to it");
  std::string named;
  for (const QString& sentence : r.advice.split(". "))
    if (const QRegularExpressionMatch c = counts.match(sentence); c.hasMatch()) {
      const int left = c.captured(2).toInt(), open = c.captured(3) == "no" ? 0 : c.captured(4).toInt();
      named = counted(c.captured(1), left, open);
      EXPECT_EQ(named, rows[c.captured(1)]) << r.advice.toStdString();
      EXPECT_EQ(open - left, least) << r.advice.toStdString();
    }
  EXPECT_NE(named, "") << r.advice.toStdString();
}

// A first-generation run whose search by filling stalls with periods left: a press walks over complete
// timetables from its best state for the rest of its limit, the engine's run alone starts over from the
// first search's state. Either keeps the best state it found: never more left than its first start, what
// it keeps breaks no rule, and a run that went on to its limit says so.
TEST_F(AllocationRunTest, AStalledFillWalksOrStartsOverAndKeepsTheBestState) {
  for (const bool walk : {true, false}) {
    SCOPED_TRACE(walk ? "a press" : "the engine's run alone");
    Restart();
    // No timetable holds the ring, so the fill stalls short of complete however fast the build.
    PlantedWithARingOfMeetings({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
    // A limit a sanitized build on a loaded machine still makes the fill's ten fills without better in.
    const std::optional<AllocationRun::TRunResult> run = PressWhereTheFillStalls(20, walk);
    ASSERT_TRUE(run);
    const AllocationRun::TRunResult& r = *run;
    const FirstGeneration::TRunCounters& counts = FirstGeneration::RunCounters();
    ASSERT_GT(counts.FirstStartLeft, 0) << "the first start completes the school";
    const std::string figures = r.message.toStdString() + " (fills " + std::to_string(counts.Refills) + ", better " +
                                std::to_string(counts.RefillsBetter) + ")";
    EXPECT_EQ(counts.Walks, walk ? 1 : 0) << figures;
    if (!walk) EXPECT_GT(counts.StartOvers, 0) << figures;
    EXPECT_LE(r.periodsLeft, counts.FirstStartLeft);
    EXPECT_EQ(r.end, TEnd::TimeLimit) << r.message.toStdString();
    EXPECT_TRUE(r.message.startsWith("Auto Allocate stopped at its time limit of 20 seconds"))
        << r.message.toStdString();
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
  }
}

// A walk that comes to a "timetable" by holding each row with periods left in a period it may not have
// (a ring meeting outside its two open periods), where nothing it clashes with is held, is not kept: the
// run ends at its limit with the best state its own fill found, which breaks no rule.
TEST_F(AllocationRunTest, AWalksTimetableInAPeriodThePreparationClosedIsNotKept) {
  PlantedWithARingOfMeetings({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  const AllocationRun::TPatiences patiences = FillStallsSoon();
  int held = 0;
  const FirstGeneration::TWalk intoClosedPeriods = [&held](const TRunStop&, AllocationRun::TRunResult& AResult) {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    const auto heldAt = [](int g, int c) { return FirstGeneration::HeldIn(TheCells.PossibleAA, g, c) || At(TheCells.PossibleAA, g, c) == 6; };
    for (int g = 1; g <= rows; ++g)
      for (int c = 1; c <= P && AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, g) > 0; ++c) {
        if (At(TheCells.PossibleAA, g, c) == 1 || heldAt(g, c)) continue;
        bool free = true;
        for (int h = 1; h <= rows && free; ++h) free = h == g || !heldAt(h, c) || !BrokenAllocations::RowsClash(g, h);
        if (!free) continue;
        At(TheCells.PossibleAA, g, c) = 6;
        ++held;
      }
    AResult.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
    return AResult.periodsLeft == 0;
  };
  fMessages.clear();
  NinePointOneTD = false;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AllocationsSetup();
  FirstGeneration::AutoPrepare(false);
  const AllocationRun::TRunBudget budget(TRunStop(20), TMode::FirstGeneration, patiences);
  std::optional<AllocationRun::TRunEnd> run = FirstGeneration::TEngine(false).Run(budget, nullptr, intoClosedPeriods);
  ASSERT_TRUE(run);
  AllocationRun::Close(*run, budget.Press());
  const AllocationRun::TRunResult& r = run->result;
  ASSERT_EQ(FirstGeneration::RunCounters().Walks, 1) << r.message.toStdString();
  ASSERT_GT(held, 0);
  EXPECT_GT(r.periodsLeft, 0) << r.message.toStdString();
  EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// The information that a group whose classes have no teachers or rooms is left short is the run's, and
// true of the cells it keeps: shown once, after the closing message, where those cells leave only such
// groups short, and not at all on a planted school every group of which has a teacher, in any mode (the
// first generation's searches end thousands of times in a run, and each end once showed it), also where
// the limit stops the run short. With as many teachers as roll classes, the planted school leaves some
// groups without one: the seventh teacher gives each group one.
TEST_F(AllocationRunTest, TheNoteOfAGroupWithoutTeachersOrRoomsIsTheKeptResults) {
  const QString note =
      "There is at least one group, whose classes have no rooms or teachers, that has not had all of its periods "
      "allocated.";
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    Restart();
    for (int k = 0; k < 8; ++k) KeepMessages(fMessages);
    school_builder::MakePlantedSchool({5, 6, 6, 6, 7, 7, 0, 3, 3, 0, 0, 0});
    for (TGroupTD* group : GroupTDList->Records())
      ASSERT_FALSE(group->GetListTeachers().isEmpty()) << group->RollClassCodeAndBlock().toStdString();
    fSettings.seconds = 5;
    Press(m.mode);
    fSettings.seconds = 0;
    EXPECT_EQ(fMessages.count(note), 0) << fMessages.join(" | ").toStdString();
  }
  // Two groups whose classes have no teacher or room, unavailable at every period: where the cells a
  // press keeps leave only such groups short, it says so once, after its closing message, also where the
  // screen holds that message until it has written the result back. With six teachers, and no room for
  // every fifth block, the planted school has more such groups, which a press stopped at its limit may
  // leave short beside them.
  const auto bare = [](TGroupTD* AGroup) {
    const QList<TClassTD*>& classes = AGroup->GetListClasses();
    return AGroup->GetListTeachers().isEmpty() &&
           std::none_of(classes.begin(), classes.end(), [](const TClassTD* c) { return c->GetTeacher() || c->GetRoom(); });
  };
  const auto withoutTeacherOrRoom = [&bare](TGroupTD* AGroup) {
    for (TClassTD* c : AGroup->GetListClasses()) {
      c->SetTeacher(nullptr);
      c->SetRoom(nullptr);
    }
    ASSERT_TRUE(bare(AGroup));
    for (TPeriodTD* period : PeriodList()->Records()) AGroup->ListPeriodsUnavailableAdd(period, "Unavailable");
  };
  for (const bool held : {false, true})
    for (const TModeCase& m : kModes) {
      SCOPED_TRACE(std::string(m.name) + (held ? ", held" : ""));
      Restart();
      KeepMessages(fMessages);
      school_builder::MakePlantedSchool({5, 6, 6, 6, 6, 6, 0, 3, 3, 0, 0, 0});
      withoutTeacherOrRoom(GroupTDList->Item(0));
      withoutTeacherOrRoom(GroupTDList->Item(GroupTDList->Count() - 1));
      fSettings.seconds = 5;
      {
        std::optional<AllocationRun::THeldMessage> holding;
        if (held) holding.emplace();
        Press(m.mode);
        if (held) {
          EXPECT_TRUE(fMessages.isEmpty()) << fMessages.join(" | ").toStdString();
          holding->Show();
        }
      }
      fSettings.seconds = 0;
      // The three phases may force its cells against the rules; a run that leaves a group with a teacher
      // or a room, or a meeting, short as well does not say it.
      int bareLeft = 0, othersLeft = 0;
      for (int g = 1, G = GroupTDList->Count(), rows = G + MeetingTDList->Count(); g <= rows; ++g)
        (g <= G && bare(GroupTDList->Item(g - 1)) ? bareLeft : othersLeft) += AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, g);
      const bool isShort = bareLeft > 0 && othersLeft == 0;
      ASSERT_EQ(fMessages.size(), isShort ? 2 : 1) << fMessages.join(" | ").toStdString();
      EXPECT_TRUE(fMessages[0].startsWith("Auto Allocate") || fMessages[0].startsWith("Every group"))
          << fMessages[0].toStdString();
      if (isShort) EXPECT_EQ(fMessages[1], note);
    }
  // With a ring of meetings no timetable holds as well, the cells kept leave more than that group short.
  Restart();
  KeepMessages(fMessages);
  PlantedWithARingOfMeetings({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  withoutTeacherOrRoom(GroupTDList->Item(0));
  fSettings.seconds = 2;
  Press(TMode::FirstGeneration);
  fSettings.seconds = 0;
  ASSERT_GT(AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, 1), 0);
  EXPECT_EQ(fMessages.count(note), 0) << fMessages.join(" | ").toStdString();
}

// A first-generation press on a planted school whose roll classes, teachers and rooms are held every
// period, most of its blocks in doubles: its fill stalls short of complete (and its start overs do not
// complete it), and the walk over complete timetables from its best state comes to a timetable that the
// checker written apart from the engines finds sound.
TEST_F(AllocationRunTest, AStalledFillEndsInTheWalkToATimetable) {
  school_builder::MakePlantedSchool({5, 6, 8, 8, 8, 8, 0, 6, 3, 0, 0, 0});
  // The walk ends once it reaches a timetable; the limit leaves room for a slower machine.
  const std::optional<AllocationRun::TRunResult> run = PressWhereTheFillStalls(240);
  ASSERT_TRUE(run);
  const AllocationRun::TRunResult& r = *run;
  ASSERT_GT(FirstGeneration::RunCounters().FirstStartLeft, 0) << "the first start completes the school";
  EXPECT_EQ(r.periodsLeft, 0) << r.message.toStdString();
  EXPECT_EQ(r.end, TEnd::Complete);
  EXPECT_EQ(r.forcedCells, 0);
  ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
  EXPECT_EQ(fMessages[0].toStdString(), "Auto Allocate is complete: every group and meeting period is allocated.");
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

}  // namespace

namespace {

// The fill that ends a run, beside the cells the 9.1 engine's preparation left, with every row named as one
// no timetable completes: counted as shown lost, what is left ends its search at once, once filled; with
// none of it shown lost (the set-aside was more than the rules hold to), it searches on and places more.
TEST_F(AllocationRunTest, TheFillSearchesOnWhileWhatIsLeftIsNotWhatTheRulesShowLost) {
  school_builder::MakePlantedSchool({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  Prepare(false);
  const Array2DByte prepared = TheCells.PossibleAA;
  std::vector<int> every;
  for (int g = 1; g <= AllocationRows(); ++g) every.push_back(g);
  FirstGeneration::FillCells(false, TRunStop(60), &every, false);
  const int filled = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  ASSERT_GT(filled, 0) << "the fill alone completes the school";
  TheCells.PossibleAA = prepared;
  FirstGeneration::FillCells(false, TRunStop(60), &every, false, 0);
  EXPECT_LT(AllocationRun::PeriodsLeft(TheCells.PossibleAA), filled);
}

// The first generation's searches from the start, beside the cells the 9.1 engine's preparation left (no
// period placed): on a planted school whose search again completes it, given no bound of work, they
// leave fewer periods, so their cells are kept, within the rules, and the 9.1 engine's analysis is as it
// was; beside cells that leave none, and with the time up, the cells stay as they are.
TEST_F(AllocationRunTest, TheFirstGenerationSearchesBesideAnotherEnginesCellsKeepOnlyFewerLeft) {
  school_builder::MakePlantedSchool({5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0});
  Prepare(false);
  const Array2DByte prepared = TheCells.PossibleAA;
  ASSERT_GT(AllocationRun::PeriodsLeft(prepared), 0);
  TRunStop up(0.001);
  while (!up.Now()) {
  }
  EXPECT_FALSE(FirstGeneration::SearchFromTheStart(false, up, fSettings.patiences));
  EXPECT_EQ(TheCells.PossibleAA, prepared);
  fSettings.patiences.searchAgainWork = 0;
  // The stop is only a guard: alone the search completes in a few seconds, on a loaded machine in many.
  const bool better = FirstGeneration::SearchFromTheStart(false, TRunStop(180), fSettings.patiences);
  fSettings.patiences.searchAgainWork = AllocationRun::TPatiences().searchAgainWork;
  EXPECT_TRUE(better);
  EXPECT_TRUE(NinePointOneTD);
  EXPECT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 0);
  const Array2DByte complete = TheCells.PossibleAA;
  EXPECT_FALSE(FirstGeneration::SearchFromTheStart(false, TRunStop(20), fSettings.patiences));
  EXPECT_EQ(TheCells.PossibleAA, complete);
  WriteEngineResultBack();
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

}  // namespace

namespace {

// The progress form, throwing the first time the first generation's searches poll it for Cancel outside
// the 9.1 engine's run (not in the fill that run tries), with AAfterTheOneRun once that run has polled it:
// a fault from within them.
class TFaultyProgress : public TRecordingProgress {
public:
  explicit TFaultyProgress(bool AAfterTheOneRun = false) : fAfterTheOneRun(AAfterTheOneRun) {}
  bool Responsecancel() override {
    if (SecondGeneration::TEngineRun::Running()) fOneRunMoved = true;
    if (!thrown && TAnalysisRun::Running() && !SecondGeneration::TEngineRun::Running() && (!fAfterTheOneRun || fOneRunMoved)) {
      thrown = true;
      throw std::runtime_error("a fault in the search");
    }
    return TRecordingProgress::Responsecancel();
  }
  bool thrown = false;

private:
  const bool fAfterTheOneRun;
  bool fOneRunMoved = false;
};

// An internal error in the first generation's fill or searches from the start, beside the 9.1 engine's
// cells: the step puts back the cells it began from and passes the error on, and the run ends on it
// with the best state found before, saying so. On a planted school with a ring of meetings no search
// completes, so the 9.1 engine's searches leave periods for the step however fast the machine runs.
TEST_F(AllocationRunTest, AnInternalErrorBesideAnotherEnginesCellsEndsTheRunWithTheBestState) {
  static const std::vector<int> none;
  const struct {
    const char* name;
    std::function<bool()> step;
    TMode mode;  // the mode whose run takes the step first
  } cases[] = {
      {"the fill", [] { return FirstGeneration::FillCells(false, TRunStop(20), &none, true); }, TMode::OneRun},
      {"the searches from the start", [] { return FirstGeneration::SearchFromTheStart(false, TRunStop(20), {}); },
       TMode::ThreePhases},
  };
  const school_builder::TSchoolShape shape{5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The step comes once the one run's search is over, and the three phases' searches from the start
    // before it need the time the first generation's first search takes here: the limit is a multiple of it.
    const double seconds = std::max(4.0, 4 * FirstSearchSeconds(shape));
    Restart();
    PlantedWithARingOfMeetings(shape);
    {
      Prepare(false);
      const Array2DByte prepared = TheCells.PossibleAA;
      TFaultyProgress progress;
      InstallProgress(&progress);
      TCancelPoll::SetInterval(std::chrono::milliseconds(0));
      try {
        c.step();
        ADD_FAILURE() << "the error is passed on";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "a fault in the search");
      }
      EXPECT_TRUE(progress.thrown);
      EXPECT_EQ(TheCells.PossibleAA, prepared);
      InstallProgress(nullptr);
    }
    Restart();
    PlantedWithARingOfMeetings(shape);
    // The three phases' searches from the start come only before the one run's: the fault after it comes
    // in the fill that follows it, as in the one run.
    TFaultyProgress progress(true);
    // The searches from the start and their fill, the fill the one run tries and its search again give
    // way after a few attempts, however slow the machine: the step comes well before the searches' end.
    fSettings.patiences.fromTheStartGivesWay = 5;
    fSettings.patiences.fillBeforeStartingOver = 20;
    fSettings.patiences.fillBeforeTheSearchAgain = 5;
    fSettings.patiences.search = 2;
    fSettings.patiences.searchInAll = 2;
    const AllocationRun::TRunResult& r =
        PressEndingOnAnError(c.mode, seconds, progress, progress.thrown, "a fault in the search");
    fSettings.patiences = {};
    EXPECT_LT(r.periodsLeft, r.startLeft) << "what the 9.1 engine placed is kept";
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

// The first generation's searches from the start under a stop that stalls: once so many of their
// searches again in a row have found no better state they give way, long before the attempts after which
// the search by filling would follow. On a large planted school with a ring of meetings, which no search
// completes however fast it runs; what they keep breaks no rule.
TEST_F(AllocationRunTest, TheFirstGenerationSearchesGiveWayOnceTheyStall) {
  constexpr double kSeconds = 240;
  PlantedWithARingOfMeetings({5, 8, 16, 8, 40, 24, 4, 2, 2, 2, 10, 4});
  Prepare(false);
  const int preparedLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  fSettings.patiences.searchAgainWork = 0;
  const int retries = FirstGeneration::RunCounters().Retries;
  const TRunStop stalling = TRunStop(kSeconds).Stalling(20);
  QElapsedTimer timer;
  timer.start();
  FirstGeneration::SearchFromTheStart(false, stalling, fSettings.patiences);
  const double seconds = timer.elapsed() / 1000.0;
  fSettings.patiences.searchAgainWork = AllocationRun::TPatiences().searchAgainWork;
  EXPECT_LT(seconds, kSeconds / 2);
  EXPECT_GE(stalling.SinceLeast(), 20);
  EXPECT_GE(FirstGeneration::RunCounters().Retries - retries, 20);
  EXPECT_GT(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 0);
  EXPECT_LT(AllocationRun::PeriodsLeft(TheCells.PossibleAA), preparedLeft);
  WriteEngineResultBack();
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// Halfway through their attempts in all, the search by filling goes on from the search again's best
// state until it stalls. On the large planted school, which the search again does not complete, the fill
// completes it (its planted timetable is one), and the searches end there, before their limit, keeping to
// the rules: the three phases then have nothing to force.
TEST_F(AllocationRunTest, TheFirstGenerationSearchesFillHalfwayThrough) {
  const school_builder::TSchoolShape shape{5, 8, 16, 8, 40, 24, 4, 2, 2, 2, 10, 4};
  // The stop is 24 s where the first search takes under 5, and grows with it on a loaded machine.
  const double kSeconds = std::max(24.0, 5 * FirstSearchSeconds(shape));
  Prepare(false);
  fSettings.patiences.searchAgainWork = 0;
  // The fill follows the search again's first attempts, however slow they are.
  fSettings.patiences.fromTheStartGivesWay = 2;
  QElapsedTimer timer;
  timer.start();
  const bool better = FirstGeneration::SearchFromTheStart(false, TRunStop(kSeconds), fSettings.patiences);
  const double seconds = timer.elapsed() / 1000.0;
  fSettings.patiences = {};
  EXPECT_TRUE(better);
  EXPECT_EQ(AllocationRun::PeriodsLeft(TheCells.PossibleAA), 0);
  EXPECT_LT(seconds, kSeconds);
  WriteEngineResultBack();
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// The progress form of a press, throwing at the first poll for Cancel with no periods left in the cells
// that comes after the three phases' forcing's set-up number ASetUp for an engine's search (the forcing's
// first is 1); APreparing: at the first poll after it of a 9.1 preparation (neither engine's run held)
// instead.
class TFaultWhileForcing : public TRecordingProgress {
public:
  TFaultWhileForcing(int ASetUp, bool APreparing) : fSetUp(ASetUp), fPreparing(APreparing) {}
  void PBarSetUpCancel(const QString& h, const QString& t, int n, bool c) override {
    TRecordingProgress::PBarSetUpCancel(h, t, n, c);
    fSetUps += t == "Please Wait..." && AllocationRun::Forcing();
  }
  bool Responsecancel() override {
    // The forcing's own first look at its stop comes before any of its steps.
    if (AllocationRun::Forcing() && !std::exchange(fForcing, true)) return TRecordingProgress::Responsecancel();
    if (!thrown && AllocationRun::Forcing() && fSetUps >= fSetUp &&
        (fPreparing ? !SecondGeneration::TEngineRun::Running() && !TAnalysisRun::Running()
                    : SecondGeneration::TEngineRun::Running() && AllocationRun::PeriodsLeft(TheCells.PossibleAA) == 0)) {
      thrown = true;
      throw std::runtime_error("a fault in the forcing");
    }
    return TRecordingProgress::Responsecancel();
  }
  bool thrown = false;

private:
  const int fSetUp;
  const bool fPreparing;
  int fSetUps = 0;
  bool fForcing = false;
};

// An internal error while the three phases force what the one run leaves, on a planted school kept but for
// a ring of meetings no timetable holds, which no rule shows lost (so that the phases run after the forcing
// of each period left): the run ends on it with the best state before the step it stopped, nothing of that
// step kept, saying so. Stopped while forcing each period left (in it, once the forced cell is placed, or
// in the engine's preparation for it), the one run's cells are kept; stopped in the phases after that (or
// in their preparation), the cells that forcing came to.
TEST_F(AllocationRunTest, AnInternalErrorWhileForcingEndsTheRunWithTheBestStateBeforeIt) {
  const struct {
    const char* name;
    int setUp;       // the search of the forcing the fault comes after: 1 the forcing of each period
                     // left, 2 the phases after it (0: none)
    bool preparing;  // in the preparation that follows it, else in the search
    int left;        // the periods the best state before it leaves
    int forced;      // and the cells it placed against a rule
    int firstSearches;  // the limit, in the first search's time here
  } cases[] = {{"forcing each period left", 1, false, 2, 0, 14},
               {"the phases after it", 2, false, 0, 2, 42},
               {"preparing the forcing of each period left", 0, true, 2, 0, 14},
               {"preparing the phases after it", 1, true, 0, 2, 42}};
  // The phases after the forcing of each period left run only where the time left allows twice what that
  // forcing took, and with nothing set aside the forcing has a twelfth of the limit: the limit is a multiple
  // of what the first search takes here (4 s and 12 s on an idle machine), so that a loaded machine reaches
  // them too.
  const school_builder::TSchoolShape shape{5, 6, 8, 6, 12, 10, 0, 1, 2, 0, 0, 0};
  const double first = FirstSearchSeconds(shape);
  Restart();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double seconds = std::max(4.0 * c.firstSearches / 14, c.firstSearches * first);
    PlantedWithARingOfMeetings(shape, true);
    TFaultWhileForcing progress(c.setUp, c.preparing);
    const AllocationRun::TRunResult& r =
        PressEndingOnAnError(TMode::ThreePhases, seconds, progress, progress.thrown, "a fault in the forcing");
    EXPECT_EQ(r.periodsLeft, c.left);
    EXPECT_EQ(r.forcedCells, c.forced);
    const QStringList faults = allocation_checking::Violations();
    EXPECT_EQ(faults.isEmpty(), c.forced == 0) << faults.join("\n").toStdString();
    const QString against = c.forced == 1 ? "1 cell was placed" : QString("%1 cells were placed").arg(c.forced);
    EXPECT_EQ(fMessages.value(0).contains(against + " against a rule"), c.forced > 0) << fMessages.value(0).toStdString();
    Restart();
  }
}

// The progress form of a press, throwing at the first poll for Cancel of a 9.1 preparation made while rows are
// set aside (the preparation of the one run for the rest of the school), or with ASearch of the one
// run's search for the rest.
class TFaultPreparingForTheRest : public TRecordingProgress {
public:
  explicit TFaultPreparingForTheRest(bool ASearch = false) : fSearch(ASearch) {}
  bool Responsecancel() override {
    if (!thrown && AllocationRun::TSetAside::Current() && SecondGeneration::TEngineRun::Running() == fSearch &&
        !TAnalysisRun::Running()) {
      thrown = true;
      throw std::runtime_error(fSearch ? "a fault in the search" : "a fault in the preparation");
    }
    return TRecordingProgress::Responsecancel();
  }
  bool thrown = false;

private:
  const bool fSearch;
};

// An internal error in the 9.1 preparation for the rest of a school whose group no timetable completes
// is set aside, or in the search after it: the run ends on it with the state the fill came to before
// it, counted with the group's periods, saying so and naming the group.
TEST_F(AllocationRunTest, AnInternalErrorPreparingForTheRestEndsTheRunWithTheFilledState) {
  for (const TModeCase& m : kModes)
    for (const bool search : {false, true}) {
    if (m.mode == TMode::FirstGeneration) continue;  // its own engine prepares for the rest
    SCOPED_TRACE(testing::Message() << m.name << (search ? ", in the search" : ", in the preparation"));
    TGroupTD* const shut = PlantedWithAGroupShutOut({5, 6, 8, 6, 20, 12, 0, 1, 2, 2, 0, 0}).first;
    ASSERT_NE(shut, nullptr);
    TFaultPreparingForTheRest progress(search);
    const AllocationRun::TRunResult& r = PressEndingOnAnError(
        m.mode, 20, progress, progress.thrown, search ? "a fault in the search" : "a fault in the preparation");
    EXPECT_LT(r.periodsLeft, r.startLeft) << "what the fill placed is kept";
    EXPECT_TRUE(r.message.contains(QString("%1 cannot be scheduled").arg(AllocationRowName(shut->GetOrderNo()))))
        << r.message.toStdString();
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

}  // namespace

namespace {

// The progress form of a press, throwing at the first poll for Cancel of the press's first 9.1 preparation.
class TFaultInTheFirstPreparation : public TRecordingProgress {
public:
  bool Responsecancel() override {
    if (!thrown && !SecondGeneration::TEngineRun::Running() && !TAnalysisRun::Running()) {
      thrown = true;
      throw std::runtime_error("a fault in the preparation");
    }
    return TRecordingProgress::Responsecancel();
  }
  bool thrown = false;
};

// A press on a school with nothing left to place, and then a 9.1 press whose first preparation meets an
// internal error: each run's result is its own, true of the cells, and its one message is the result's.
TEST_F(AllocationRunTest, APressWithNothingToPlaceOrAnErrorInItsPreparationLeavesItsOwnResult) {
  for (const TModeCase& m : kModes) {
    SCOPED_TRACE(m.name);
    school_builder::TSchoolShape complete{5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0};
    complete.keepAllocations = true;
    school_builder::MakePlantedSchool(complete);
    const AllocationRun::TRunResult pressed = Press(m.mode);
    ASSERT_EQ(fMessages, QStringList{"There are no groups or meetings with periods left to allocate."});
    EXPECT_EQ(pressed.message, fMessages.first());
    EXPECT_EQ(pressed.end, TEnd::Complete);
    EXPECT_EQ(pressed.periodsLeft, 0);
    Restart();
    if (m.mode == TMode::FirstGeneration) continue;  // its own preparation's faults are tested apart
    school_builder::MakePlantedSchool({5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0});
    TFaultInTheFirstPreparation progress;
    InstallProgress(&progress);
    TCancelPoll::SetInterval(std::chrono::milliseconds(0));
    const AllocationRun::TRunResult faulted = Press(m.mode);
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = faulted;
    EXPECT_TRUE(progress.thrown);
    ASSERT_EQ(fMessages.size(), 1) << fMessages.join(" | ").toStdString();
    EXPECT_EQ(fMessages.first(), r.message);
    EXPECT_EQ(r.message, "Auto Allocate stopped on an internal error (a fault in the preparation); the allocations are "
                         "as they were before it started.");
    EXPECT_EQ(r.end, TEnd::Failed);
    EXPECT_GT(r.periodsLeft, 0);
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    Restart();
  }
}

}  // namespace

namespace {

// A school the first generation's search again stalls on short of complete, and its fill completes.
const school_builder::TSchoolShape kStalledSearchAgain{5, 6, 8, 8, 8, 8, 0, 6, 3, 0, 0, 0};

// Planted schools on which the 9.1 engine's designed search stops short and its search again then makes
// attempts before it completes them, while the fill of what the rules let in completes them from the
// designed search's state.
const school_builder::TSchoolShape kDesignedStopsShort[] = {
    {4, 5, 4, 4, 9, 6, 0, 1, 1, 1, 0, 1},
    {5, 5, 6, 5, 12, 8, 0, 1, 1, 1, 0, 1},
};

// The one run tries that fill first and searches again not at all.
TEST_F(AllocationRunTest, TheOneRunTriesTheFillBeforeSearchingAgain) {
  for (const school_builder::TSchoolShape& shape : kDesignedStopsShort) {
    SCOPED_TRACE(shape.rollClasses);
    school_builder::MakePlantedSchool(shape);
    Prepare(false);
    SecondGeneration::State().Statistics = {};
    AllocationRun::TRunResult alone;
    // The stop is only a guard, so that a loaded machine leaves the search again its time: the search
    // again completes these schools.
    ASSERT_TRUE(SecondGeneration::TEngine(false).Search(TRunStop(180), alone));
    EXPECT_GT(SecondGeneration::State().Statistics.searchAgainAttempts, 0) << "the designed search stops short here";
    Restart();
    school_builder::MakePlantedSchool(shape);
    SecondGeneration::State().Statistics = {};
    // The fill's try goes on until it completes, not giving way on its pace; the press ends there.
    fSettings.seconds = 600;
    fSettings.patiences.fillBeforeTheSearchAgain = 1000;
    fSettings.patiences.fillPaceStates = 0;
    const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
    fSettings.patiences = {};
    fSettings.seconds = 0;
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_EQ(SecondGeneration::State().Statistics.searchAgainAttempts, 0);
    EXPECT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

// Given a bound on its work, the search again gives way once the passes from its start have analysed so
// many teachers, rooms and roll classes: here within its first attempt, where without the bound it goes on
// until it completes the school.
TEST_F(AllocationRunTest, TheOneRunsSearchAgainGivesWayOnItsWork) {
  int attempts[2] = {}, left[2] = {};
  for (const int resources : {0, 1}) {
    school_builder::MakePlantedSchool(kDesignedStopsShort[0]);
    Prepare(false);
    SecondGeneration::State().Statistics = {};
    AllocationRun::TRunResult result;
    ASSERT_TRUE(SecondGeneration::TEngine(false).Search(TRunStop(180), result, {}, {0, resources}));
    attempts[resources] = SecondGeneration::State().Statistics.searchAgainAttempts;
    left[resources] = result.periodsLeft;
    Restart();
  }
  EXPECT_GT(attempts[0], 1);
  EXPECT_EQ(left[0], 0);
  EXPECT_EQ(attempts[1], 1);
  EXPECT_GT(left[1], 0);
}

// Three phases on those schools, which the first generation completes from the start at once: its searches
// go first, and the one run, which would search again, never searches. Nothing is forced.
TEST_F(AllocationRunTest, ThreePhasesCompleteWithTheFirstGenerationFirstWhereItCompletesTheSchool) {
  for (const school_builder::TSchoolShape& shape : kDesignedStopsShort) {
    SCOPED_TRACE(shape.rollClasses);
    school_builder::MakePlantedSchool(shape);
    SecondGeneration::State().Statistics = {};
    // The first generation's searches complete these schools long before they would stall: the limit is a
    // guard for a loaded machine.
    fSettings.seconds = 600;
    const AllocationRun::TRunResult pressed = Press(TMode::ThreePhases);
    fSettings.seconds = 0;
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_EQ(SecondGeneration::State().Statistics.candidatesTried, 0);
    EXPECT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
    EXPECT_EQ(r.forcedCells, 0);
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

// On the first of those schools the fill, tried with its own patience, soon stops gaining: it gives way
// before its patience runs out, and the search again completes the school.
TEST_F(AllocationRunTest, TheFillThatStopsGainingGivesWayToTheSearchAgain) {
  school_builder::MakePlantedSchool(kDesignedStopsShort[0]);
  SecondGeneration::State().Statistics = {};
  const int refills = FirstGeneration::RunCounters().Refills;
  fSettings.seconds = 600;
  const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
  fSettings.seconds = 0;
  const AllocationRun::TRunResult& r = pressed;
  EXPECT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
  EXPECT_GT(SecondGeneration::State().Statistics.searchAgainAttempts, 0);
  EXPECT_LT(FirstGeneration::RunCounters().Refills - refills, 30) << "the fill waited out its patience";
  EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
  EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
}

// The progress form of a machine that answers slowly: each move of its bar takes AMilliseconds.
class TSlowProgress : public TRecordingProgress {
public:
  explicit TSlowProgress(int AMilliseconds) : fMilliseconds(AMilliseconds) {}
  void PBarPosition(int) override { std::this_thread::sleep_for(std::chrono::milliseconds(fMilliseconds)); }

private:
  int fMilliseconds;
};

// The model's allocations: per group, the order numbers of its periods.
std::vector<std::vector<int>> GroupPeriods() {
  std::vector<std::vector<int>> periods;
  for (TGroupTD* group : GroupTDList->Records()) {
    std::vector<int>& row = periods.emplace_back();
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i)
      row.push_back(group->_ListPeriodsAllocated.Items(i)->fPeriod->GetOrderNo());
    std::sort(row.begin(), row.end());
  }
  return periods;
}

// A press that ends well before its limit comes to the same timetable however slowly the machine runs:
// how long the fill is tried for after the designed search is counted in what it finds, not in seconds.
// On the first of those schools the fill completes only after many tries, and the search again
// completes it otherwise.
TEST_F(AllocationRunTest, APressThatEndsBeforeItsLimitPlacesTheSameCellsOnASlowMachine) {
  // Without the checks of every pass and recoding, which take most of the time here.
  SecondGeneration::CheckCounts = false;
  CheckFeasibilityMemo = false;
  SecondGeneration::CheckRecodingMemo = false;
  std::vector<std::vector<int>> placed[2];
  for (int slow : {0, 1}) {
    SCOPED_TRACE(slow);
    school_builder::MakePlantedSchool(kDesignedStopsShort[0]);
    TSlowProgress progress(slow * 3);
    InstallProgress(&progress);
    fSettings.seconds = 600;
    const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
    fSettings.seconds = 0;
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = pressed;
    ASSERT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
    placed[slow] = GroupPeriods();
    Restart();
  }
  EXPECT_EQ(placed[0], placed[1]);
}

// A first-generation press whose search again stops gaining gives way to the fill at the same attempt
// however slowly the machine runs, counted in its attempts rather than in the time it has left: with no
// bound of work on it, it ends well before its limit with the same timetable on a slow machine.
TEST_F(AllocationRunTest, AFirstGenerationPressHandsOverAtTheSameStateOnASlowMachine) {
  const auto restore = qScopeGuard([] { InstallProgress(nullptr); });
  // 240 s, and on a loaded machine as many times the first search here as on an idle one.
  const double limit = std::max(240.0, 750 * FirstSearchSeconds(kStalledSearchAgain));
  std::vector<std::vector<int>> placed[2];
  int retries[2] = {0, 0};
  for (int slow : {0, 1}) {
    SCOPED_TRACE(slow);
    Restart();
    school_builder::MakePlantedSchool(kStalledSearchAgain);
    TSlowProgress progress(slow * 3);
    InstallProgress(&progress);
    fSettings.patiences.searchAgainWork = 0;
    fSettings.seconds = limit;
    QElapsedTimer clock;
    clock.start();
    const AllocationRun::TRunResult pressed = Press(TMode::FirstGeneration);
    const double seconds = clock.elapsed() / 1000.0;
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = pressed;
    const FirstGeneration::TRunCounters& counts = FirstGeneration::RunCounters();
    retries[slow] = counts.Retries;
    ASSERT_GT(counts.Retries - counts.RetriesBetter, fSettings.patiences.searchAgainBeforeTheFill / 2)
        << "the search again did not stall";
    ASSERT_EQ(r.end, TEnd::Complete) << r.message.toStdString();
    EXPECT_LT(seconds, limit / 2) << "the search again waited for its share of the time";
    EXPECT_EQ(allocation_checking::PeriodsLeft(), 0);
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    placed[slow] = GroupPeriods();
  }
  EXPECT_EQ(retries[0], retries[1]);
  EXPECT_EQ(placed[0], placed[1]);
}

// The progress form of a press, Cancel pressed once the 9.1 search again sets its bar up.
class TCancelInTheSearchAgain : public TRecordingProgress {
public:
  TCancelInTheSearchAgain() : TRecordingProgress([this] { return searchingAgain; }) {}
  void PBarSetUpCancel(const QString& h, const QString& t, int n, bool c) override {
    TRecordingProgress::PBarSetUpCancel(h, t, n, c);
    searchingAgain = searchingAgain || t.startsWith("Please Wait... searching again");
  }
  bool searchingAgain = false;
};

// The fill tried from the designed search's state, giving way at its first state that leaves no fewer, is
// cut short there with fewer periods left, but some: Cancel pressed as the search again begins keeps no
// more periods left than the caption has shown, with the count true of the cells.
TEST_F(AllocationRunTest, ACancelInTheSearchAgainKeepsTheFewestTheCaptionShowed) {
  for (const school_builder::TSchoolShape& shape : kDesignedStopsShort) {
    SCOPED_TRACE(shape.rollClasses);
    school_builder::MakePlantedSchool(shape);
    TCancelInTheSearchAgain progress;
    InstallProgress(&progress);
    fSettings.patiences.fillBeforeTheSearchAgain = 1;
    fSettings.patiences.fillPaceStates = 0;
    fSettings.seconds = 600;
    const AllocationRun::TRunResult pressed = Press(TMode::OneRun);
    fSettings.patiences = {};
    fSettings.seconds = 0;
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = pressed;
    EXPECT_LE(r.periodsLeft, progress.Least()) << r.message.toStdString();
    EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
    if (progress.pressed) EXPECT_EQ(r.end, TEnd::Cancelled) << r.message.toStdString();
    EXPECT_EQ(allocation_checking::Violations().join("\n").toStdString(), "");
    Restart();
  }
}

}  // namespace

namespace {

// The progress form of a press, throwing the first time the first generation's preparation asks whether
// Cancel was pressed, before the run shows a caption.
class TFaultPreparingTheFirstGeneration : public TRecordingProgress {
public:
  bool Responsecancel() override {
    if (!thrown && captions.isEmpty() && TAnalysisRun::Running()) {
      thrown = true;
      throw std::runtime_error("a fault in the preparation");
    }
    return TRecordingProgress::Responsecancel();
  }
  bool thrown = false;
};

// An internal error in the first generation's preparation ends the run on it, as in the 9.1 modes: its one
// message, the result's, and the allocations as they were.
TEST_F(AllocationRunTest, AnInternalErrorInTheFirstGenerationsPreparationEndsTheRunWithItsResult) {
  school_builder::MakePlantedSchool({5, 6, 6, 6, 14, 10, 0, 1, 2, 2, 0, 0});
  TFaultPreparingTheFirstGeneration progress;
  InstallProgress(&progress);
  fSettings.seconds = 20;
  const AllocationRun::TRunResult pressed = Press(TMode::FirstGeneration);
  fSettings.seconds = 0;
  InstallProgress(nullptr);
  const AllocationRun::TRunResult& r = pressed;
  EXPECT_TRUE(progress.thrown);
  EXPECT_EQ(fMessages, QStringList{r.message});
  EXPECT_EQ(r.message, "Auto Allocate stopped on an internal error (a fault in the preparation); the allocations are "
                       "as they were before it started.");
  EXPECT_EQ(r.end, TEnd::Failed);
  EXPECT_GT(r.periodsLeft, 0);
  EXPECT_EQ(r.startLeft, r.periodsLeft);
  EXPECT_EQ(r.periodsLeft, allocation_checking::PeriodsLeft());
}

// A press of the 9.1 engine shows its progress from its first search and moves its bar by one count from
// there to its close, whichever engine's step is under way: every set-up has the school's periods for its
// maximum (meetings one period each), and every move puts the bar at the periods placed in the best state
// the caption counts, never back, also where a search starts again from the prepared cells. The schools
// have meetings of two teachers: one the first generation completes before the one run starts, and one
// with a group no timetable completes, set aside while the one run searches (after the first generation's
// search from the start, which leaves it, has its cells put back) and forced after in the three phases.
TEST_F(AllocationRunTest, TheBarCountsThePeriodsPlacedInTheBestStateFromStartToClose) {
  class TBar : public TProgress {
  public:
    void PBarSetUp(const QString&, const QString&, int n) override { maxima.insert(n); }
    void PBarSetUpCancel(const QString&, const QString&, int n, bool) override { maxima.insert(n); }
    void PBarPosUp() override {}
    void PBarPosition(int p) override {
      ++moves;
      const int placed = periods - AllocationRun::ShownLeft(AllocationRun::PeriodsLeft(TheCells.PossibleAA));
      const int least = AllocationRun::KeptLeast();
      const int best = least >= 0 ? periods - least : placed;
      if (wrong.empty() && p < last) wrong = "back to " + std::to_string(p) + " from " + std::to_string(last);
      if (wrong.empty() && p != best) wrong = "at " + std::to_string(p) + " with " + std::to_string(best) + " in the best state";
      behind = behind || placed < last;
      last = std::max(last, p);
    }
    void Close() override {}
    int periods = 0, moves = 0, last = -1;
    bool behind = false;  // the cells stood at fewer placed than the bar had shown
    std::set<int> maxima;
    std::string wrong;  // the first move off the count
  };
  const struct {
    const char* name;
    TMode mode;
    bool shut;
    bool startsAgain;  // a search starts from fewer cells than the best state holds
  } cases[] = {{"three phases, the first generation completes it", TMode::ThreePhases, false, false},
               {"three phases, a group no timetable completes", TMode::ThreePhases, true, true},
               {"one run, a group no timetable completes", TMode::OneRun, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const school_builder::TSchoolShape shape{5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 6, 2};
    if (c.shut) ASSERT_NE(PlantedWithAGroupShutOut(shape).first, nullptr);
    else school_builder::MakePlantedSchool(shape);
    ASSERT_GT(MeetingTDList->Count(), 0);
    TBar bar;
    bar.periods = MeetingTDList->Count();
    for (TGroupTD* group : GroupTDList->Records()) bar.periods += group->ClassGroup()->GetPeriods();
    InstallProgress(&bar);
    fSettings.seconds = 45;
    const AllocationRun::TRunResult pressed = Press(c.mode);
    fSettings.seconds = 0;
    InstallProgress(nullptr);
    const AllocationRun::TRunResult& r = pressed;
    if (c.mode == TMode::ThreePhases) {
      ASSERT_EQ(r.periodsLeft, 0) << r.message.toStdString();
      EXPECT_EQ(r.forcedCells > 0, c.shut);
    }
    EXPECT_EQ(bar.maxima, std::set<int>{bar.periods});
    EXPECT_GT(bar.moves, 0);
    EXPECT_EQ(bar.wrong, "");
    if (c.startsAgain) EXPECT_TRUE(bar.behind);
    EXPECT_EQ(bar.last, bar.periods - r.periodsLeft);
    Restart();
  }
}

}  // namespace

