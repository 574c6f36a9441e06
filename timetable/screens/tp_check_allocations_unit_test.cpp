/*
 * Takes the allocation legend through showing, key presses, hiding and showing again, and asserts
 * that the same window object comes back with a caption chosen from the current task. The fixture
 * supplies the global Project that carries this task.
 */
#include "timetable/screens/tp_check_allocations_unit.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>

#include "core/project.h"

namespace {

class AllocationLegend : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
  }
  void TearDown() override {
    FreeRollClassAllocationsLegend();
    delete Project;
    Project = nullptr;
  }
};

TEST_F(AllocationLegend, OneWindowWhoseCaptionFollowsTheTaskWhenShown) {
  Project->fTaskTD = TPBlockRollClassAllocations;
  TTPRollClassAllocationsLegendF* legend = ShowRollClassAllocationsLegend();
  ASSERT_NE(legend, nullptr);
  EXPECT_FALSE(legend->isModal());
  EXPECT_EQ(legend->windowTitle(), "Block Roll Class Allocation Legend");
  // An ordinary key leaves the window open, while key 27 hides it without destroying it, so the
  // pointer stays usable below.
  legend->FormKeyPress('a');
  EXPECT_TRUE(legend->isVisible());
  legend->FormKeyPress(27);
  EXPECT_FALSE(legend->isVisible());
  Project->fTaskTD = TPRollClassAllocations;
  EXPECT_EQ(ShowRollClassAllocationsLegend(), legend);
  EXPECT_TRUE(legend->isVisible());
  EXPECT_EQ(legend->windowTitle(), "Roll Class Allocation Legend");
  // The boxes and their texts as written, trailing blanks kept.
  EXPECT_EQ(legend->gbAllocation->title(), "Allocation");
  EXPECT_EQ(legend->gbLookahead->title(), "From Lookahead Test");
  QStringList codes;
  for (const QLabel* label : legend->gbCodes->findChildren<QLabel*>()) codes << label->text();
  // findChildren also searches nested widgets, so a label placed anywhere inside gbCodes changes
  // this count.
  EXPECT_EQ(codes.size(), 14);
  EXPECT_TRUE(codes.contains("A: Clash free allocated card "));
  EXPECT_TRUE(codes.contains("Y: Both unavailable and group unavailable "));
}

}  // namespace
