/*
 * Installs a progress that records its calls, drives it through Progress(), then uninstalls it and
 * checks that later calls no longer reach it.
 */
#include "core/progress.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each call adds one line of text, so a single list comparison checks the calls, their arguments
// and their order.
class TRecordedProgress : public TProgress {
public:
  void PBarSetUp(const QString& AHeading, const QString& ASubHeading, int ASteps) override {
    calls << "set up " + AHeading + " / " + ASubHeading + " / " + QString::number(ASteps);
  }
  void PBarPosUp() override { calls << "step"; }
  void PBarPosition(int APosition) override { calls << "position " + QString::number(APosition); }
  void PBarCaption(const QString& ACaption) override { calls << "caption " + ACaption; }
  void Close() override { calls << "close"; }
  QStringList calls;
};

// Puts back what the test found installed.
class ProgressTest : public testing::Test {
protected:
  void TearDown() override { InstallProgress(fBefore); }
  // Taken before the test body runs. With none installed this is the silent progress, and
  // installing that again behaves the same as none.
  TProgress* fBefore = &Progress();
};

TEST_F(ProgressTest, TheInstalledProgressIsDrivenAndNoneLeavesOneThatDoesNothing) {
  TRecordedProgress recorded;
  InstallProgress(&recorded);
  ASSERT_EQ(&Progress(), &recorded);
  Progress().PBarSetUp("Saving", "Please wait...", 24);
  Progress().PBarPosUp();
  Progress().PBarPosition(7);
  Progress().PBarCaption("Saving ... 3 left");
  Progress().Close();
  EXPECT_EQ(recorded.calls, (QStringList{"set up Saving / Please wait... / 24", "step", "position 7",
                                         "caption Saving ... 3 left", "close"}));

  InstallProgress(nullptr);
  EXPECT_NE(&Progress(), &recorded);
  Progress().PBarSetUp("Reading", "", 3);  // goes nowhere
  Progress().PBarPosUp();
  Progress().PBarCaption("Reading ... 1 left");
  Progress().Close();
  // Still the five calls from before; the four made since went to the silent one.
  EXPECT_EQ(recorded.calls.size(), 5);
}

}  // namespace
