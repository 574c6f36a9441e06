// An adjacent-allocation rule judged on the engines' cells as Check Allocations judges it, and a press in
// each mode on a school with such a rule: complete only where the result keeps it, else named.
#include <gtest/gtest.h>

#include <vector>

#include "testing/timetable_school_builder.h"
#include "timetable/allocation/adjacent_rules.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_result.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/group_list_td.h"

namespace {

using AllocationRun::TEnd;
using AllocationRun::TMode;

// Five days of six periods, two roll classes of six blocks of five singles; every period but a day's first
// closes a double.
const school_builder::TSchoolShape kShape{5, 6, 2, 6, 12, 10};

class AdjacentRulesTest : public TAllocationPressTest {
public:
  void SetUp() override {
    TAllocationPressTest::SetUp();
    KeepMessages(fMessages);
  }
  void TearDown() override {
    FirstGeneration::AutoClear();
    Responder().Reset();
    TAllocationPressTest::TearDown();
  }
  // The rule "Pair" over the first two groups: one double and one plain run of two, not to be exceeded
  // unless ACanExceed.
  static TAdjacentAllocationTD* AddPair(bool ACanExceed = false) {
    auto* rule = new TAdjacentAllocationTD("Pair", "", "", 1, 0, 0, 1, 0, 0, 0, 0, ACanExceed);
    AdjacentAllocationTDList->Add(rule);
    rule->_ListGroups.Add(GroupTDList->Item(0));
    rule->_ListGroups.Add(GroupTDList->Item(1));
    return rule;
  }
  static QString PairName() {
    return "Adjacent Groups (Pair) No 1 (" + GroupTDList->Item(0)->NameFormatFull() + ", " +
           GroupTDList->Item(1)->NameFormatFull() + ")";
  }
  // The cells with every group and meeting placed nowhere but the first two groups at the periods given.
  static Array2DByte Cells(const std::vector<int>& AFirst, const std::vector<int>& ASecond) {
    Array2DByte cells = Array2DByteSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
    for (int p : AFirst) cells.at(1).at(std::size_t(p)) = 2;
    for (int p : ASecond) cells.at(2).at(std::size_t(p)) = 6;
    return cells;
  }
  // The lines of Check Allocations' adjacent section on the model's allocations.
  static QStringList CheckedAdjacency() {
    EXPECT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    QStringList sl;
    CheckEntriesReport(sl, false);
    const int at = int(sl.indexOf("ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET"));
    QStringList lines;
    for (int i = at + 2; at >= 0 && i < sl.size() && !sl[i].isEmpty(); ++i) lines << sl[i];
    return lines;
  }
  AllocationRun::TRunResult Press(TMode AMode) {
    fMessages.clear();
    return TAllocationPressTest::Press(AMode);
  }
  QStringList fMessages;
};

TEST_F(AdjacentRulesTest, TheCellsAreJudgedAsCheckAllocationsJudgesTheRule) {
  school_builder::MakePlantedSchool(kShape);
  struct TCase {
    const char* name;
    bool canExceed;
    std::vector<int> first, second;
    QString counts;  // what NotKept says after the rule's name; empty: kept
  };
  const TCase cases[] = {
      {"a plain run, then a double", false, {1, 7, 15, 21, 27}, {2, 8, 17, 23, 29}, ""},
      {"nothing side by side", false, {1, 7, 13, 19, 25}, {3, 9, 15, 21, 27},
       "1 instance(s) of a 2 period sequence is needed, but 0 are there; 1 double(s) is needed, but 0 are there"},
      {"a group's own double is not an adjacency", false, {1, 2, 13, 19, 25}, {4, 9, 15, 21, 27},
       "1 instance(s) of a 2 period sequence is needed, but 0 are there; 1 double(s) is needed, but 0 are there"},
      {"too many runs of two", false, {1, 7, 13, 21, 27}, {2, 8, 14, 23, 29},
       "1 instance(s) of a 2 period sequence is needed, but 2 are there"},
      {"a run of three where none may be", false, {1, 3, 13, 21, 27}, {2, 8, 9, 23, 29},
       "0 instance(s) of a 3 period sequence are needed, but 1 is there; 1 instance(s) of a 2 period sequence is "
       "needed, but 0 are there; 1 double(s) is needed, but 0 are there"},
      {"too many runs of two, as the rule may exceed", true, {1, 7, 13, 21, 27}, {2, 8, 14, 23, 29}, ""},
      {"a run over the end of a day is none", false, {6, 13, 16, 21, 27}, {3, 7, 14, 23, 29},
       "1 double(s) is needed, but 0 are there"},
      {"a group not placed in full is not judged", false, {1, 7, 13, 19}, {3, 9, 15, 21, 27}, ""},
  };
  TAdjacentAllocationTD* rule = AddPair();
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    rule->SetCanExceed(c.canExceed);
    ASSERT_EQ(At(TheSchool.PeriodsForGrp, 1), 5);
    EXPECT_EQ(AdjacentRules::NotKept(Cells(c.first, c.second)),
              c.counts.isEmpty() ? QString() : PairName() + " is not kept: " + c.counts + ".");
  }
}

// Every period placed on cells that break the rule: not complete, the rule named after the three phases'
// opening words; kept, or with periods left, or on the blocking pattern's columns, the result stays.
TEST_F(AdjacentRulesTest, OnlyAResultWithEveryPeriodPlacedOnCellsThatBreakTheRuleIsRenamed) {
  school_builder::MakePlantedSchool(kShape);
  AddPair();
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const Array2DByte broken = Cells({1, 7, 13, 19, 25}, {3, 9, 15, 21, 27});
  const Array2DByte kept = Cells({1, 7, 15, 21, 27}, {2, 8, 17, 23, 29});
  struct TCase {
    const char* name;
    const Array2DByte* cells;
    TEnd end;
    int left, forced;
    bool blocking;
    TEnd after;
  };
  const TCase cases[] = {
      {"complete, broken", &broken, TEnd::Complete, 0, 0, false, TEnd::AgainstRules},
      {"forced, broken", &broken, TEnd::AgainstRules, 0, 2, false, TEnd::AgainstRules},
      {"complete, kept", &kept, TEnd::Complete, 0, 0, false, TEnd::Complete},
      {"periods left", &broken, TEnd::TimeLimit, 3, 0, false, TEnd::TimeLimit},
      {"blocking", &broken, TEnd::Complete, 0, 0, true, TEnd::Complete},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TheCells.PossibleAA = *c.cells;
    AutoBlock = c.blocking;
    AllocationRun::TRunResult r;
    r.end = c.end;
    r.startLeft = 30;
    r.periodsLeft = c.left;
    r.forcedCells = c.forced;
    AdjacentRules::NameWhatTheCellsBreak(r);
    AutoBlock = false;
    EXPECT_EQ(r.end, c.after);
    const QString message = AllocationRun::ClosingMessage(r);
    const QString named = PairName() + " is not kept: ";
    EXPECT_EQ(message.contains(named), c.after == TEnd::AgainstRules) << message.toStdString();
    if (c.forced == 0 && c.after == TEnd::AgainstRules)
      EXPECT_TRUE(message.startsWith("Every group and meeting period is allocated, but not within the rules: " + named))
          << message.toStdString();
    if (c.forced > 0)
      EXPECT_TRUE(message.contains("2 cells were placed against a rule. " + named)) << message.toStdString();
  }
}

// A press in each mode: where Check Allocations finds the rule kept the run says complete, where it finds
// it broken the run names it and is not complete; without the rule every mode completes as before.
TEST_F(AdjacentRulesTest, EveryModeKeepsTheRuleOrNamesIt) {
  const TMode modes[] = {TMode::FirstGeneration, TMode::OneRun, TMode::ThreePhases};
  int named = 0;
  for (bool withRule : {true, false})
    for (TMode mode : modes) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << (withRule ? ", with the rule" : ", without it"));
      school_builder::MakePlantedSchool(kShape);
      if (withRule) AddPair();
      const QString name = withRule ? PairName() : QString();
      const AllocationRun::TRunResult r = Press(mode);
      ASSERT_EQ(fMessages.size(), 1);
      ASSERT_EQ(r.periodsLeft, 0) << r.message.toStdString();
      ASSERT_EQ(r.forcedCells, 0) << r.message.toStdString();
      const QStringList checked = CheckedAdjacency();
      const bool kept = !withRule || checked == QStringList{"      Nil"};
      EXPECT_EQ(r.end, kept ? TEnd::Complete : TEnd::AgainstRules) << checked.join("\n").toStdString();
      if (kept) {
        EXPECT_EQ(r.message, "Auto Allocate is complete: every group and meeting period is allocated.");
      } else {
        ++named;
        EXPECT_TRUE(r.message.startsWith("Every group and meeting period is allocated, but not within the rules: " +
                                         name + " is not kept: "))
            << r.message.toStdString();
        // The counts the message gives are the check's.
        for (const QString& line : checked)
          if (line.contains("needed, but"))
            EXPECT_TRUE(r.message.contains(line.trimmed().chopped(1))) << line.toStdString();
      }
      Restart();
    }
  EXPECT_GT(named, 0) << "some mode's result breaks the rule, so that the naming is seen";
}

}  // namespace
