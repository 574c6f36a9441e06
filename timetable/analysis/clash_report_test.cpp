/*
 * Reports one cell with a clash and a load mismatch together, where the notes must reach the memo,
 * then with the mismatch alone under the four tasks that must open no memo. The fixture swaps the
 * memo hook for one that records what it is shown. The two blocks, for 7A and 8A, share T1 and
 * differ in R1 and R2.
 */
#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/feasibility_test_school.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/period_td.h"

namespace {

class ClashReport : public TFeasibilityTest {
public:
  void SetUp() override {
    TFeasibilityTest::SetUp();
    fSaved = FrameHooks().SuppListShowMemo;
    FrameHooks().SuppListShowMemo = [this](QStringList* sl) {
      fShown << *sl;
      ++fMemos;
      // Emptying the list once copied keeps the first report's text from passing for that of a
      // later one.
      sl->clear();
    };
  }
  void TearDown() override {
    // The hook's lambda holds this fixture, so it must not stay in place after the test.
    FrameHooks().SuppListShowMemo = fSaved;
    TFeasibilityTest::TearDown();
  }
  std::function<void(QStringList*)> fSaved;
  QStringList fShown;
  int fMemos = 0;
};

TEST_F(ClashReport, AClashAndALoadMismatchGetTheirSections) {
  MakeCycle(1, 4);
  Period(1, 4)->SetLoad(50);
  Block("7A", 1, 2, "T1", "R1");
  TClassGroupTD* other = Block("8A", 1, 2, "T1", "R2");
  MakeGroups();
  other->fGroup->AllocatePeriod(Period(1, 4), true);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AllocationsSetup();
  SetTheNumber(RC("7A")->GetOrderNo(), lnRollClassTD);
  Project->fTaskTD = TPRollClassAllocations;
  // Code 129 gives both sections; 128 alone, in the loop below, still gives the load one.
  ReportClash(rClassA, Period(1, 4), 1, 1 | 128, false);
  ASSERT_EQ(fMemos, 1);
  ASSERT_GE(fShown.size(), 5);
  EXPECT_EQ(fShown[0], "Clash Information");
  EXPECT_EQ(fShown[1], "");
  EXPECT_EQ(fShown[2], other->fGroup->RollClassCodeAndBlockAndMRCGorClass());
  EXPECT_TRUE(fShown.contains("Incorrect Load"));
  const QString load = GroupTDList->Item(0)->RollClassCodeAndBlockAndMRCGorClass() + " Load: 1.00 Period Load: 0.50";
  EXPECT_EQ(fShown.last(), load);
  EXPECT_EQ(fShown.indexOf("Incorrect Load") + 1, fShown.indexOf(load));
  EXPECT_EQ(TheGroupTDObj, GroupTDList->Item(0));

  for (TTaskTD task : {TPRollClassClashesVertical, TPRollClassClashesVerticalPre, TPRollClassClashesHorizontalPre,
                       TPRollClassClashesHorizontal}) {
    Project->fTaskTD = task;
    ReportClash(rClassA, Period(1, 4), 1, 128, false);
    EXPECT_EQ(fMemos, 1) << "no memo for the roll-class clash tasks";
    EXPECT_TRUE(slNotes->contains("Incorrect Load")) << "the caller reads slNotes";
  }
}

}  // namespace
