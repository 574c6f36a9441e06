// The progress of a press shows one count, of the best state the run keeps: a state reported that leaves
// no fewer is not shown, nor one reported where the run keeps none (a walk), and the grid is handed the
// cells of the state counted, not those the search has moved on to.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "timetable/allocation/run_progress.h"

namespace {

using AllocationRun::TShownState;

class TRecordingDisplay : public AllocationRun::IRunProgress {
public:
  void Begin(const QString& ASubHeading, const TShownState& AState) override {
    headings.push_back(ASubHeading);
    Record(AState);
  }
  void Show(const TShownState& AState) override { Record(AState); }
  void End(const TShownState& AState) override {
    Record(AState);
    ended = true;
  }
  bool DrawsTheCells() const override { return draws; }
  void Record(const TShownState& AState) {
    counts.push_back(AState.left);
    if (AState.cells) cells.push_back(*AState.cells);
  }
  bool draws = false;
  bool ended = false;
  std::vector<int> counts;
  std::vector<Array2DByte> cells;
  std::vector<QString> headings;
};

class RunProgress : public ::testing::Test {
protected:
  void SetUp() override { fCells = TheCells.PossibleAA; }
  void TearDown() override {
    AllocationRun::InstallRunProgress(nullptr);
    TheCells.PossibleAA = fCells;
  }

private:
  Array2DByte fCells;
};

// What the engines report in a press, in turn (-1: a walk's state, which the run does not keep, -2: the
// step's heading), and the counts the display is handed, ending on the result's.
TEST_F(RunProgress, ShowsOnlyFallingCountsOfKeptStatesAndEndsOnTheResult) {
  struct TCase {
    const char* name;
    std::vector<int> reported;
    int result;
  };
  const TCase cases[] = {
      {"a count that rises is not shown", {40, 45, 38}, 38},
      {"a walk's states are not shown", {40, -1, 38}, 38},
      {"the heading shows the best state kept", {40, 35, -2}, 35},
      {"the result ends it where the close placed more", {40}, 36},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingDisplay display;
    AllocationRun::InstallRunProgress(&display);
    {
      AllocationRun::TRunProgress press;
      int walkLeft = 0;
      for (int left : c.reported) {
        if (left == -2) {
          AllocationRun::Step("Please Wait...");
        } else if (left == -1) {
          const AllocationRun::TNotKept walking;
          AllocationRun::Kept(walkLeft = 2);
        } else {
          AllocationRun::Kept(left);
        }
        AllocationRun::ShowNowAndThen();
      }
      EXPECT_NE(AllocationRun::KeptLeast(), walkLeft);
      press.End(c.result);
    }
    ASSERT_FALSE(display.counts.empty());
    EXPECT_TRUE(display.ended);
    EXPECT_EQ(display.counts.front(), c.reported.front()) << "the first state is shown at once";
    EXPECT_EQ(display.counts.back(), c.result);
    for (std::size_t i = 1; i + 1 < display.counts.size(); ++i)
      EXPECT_LT(display.counts[i], display.counts[i - 1]) << "count " << i;
    for (std::size_t i = 0; i + 1 < display.counts.size(); ++i)
      EXPECT_NE(display.counts[i], 2) << "a walk's count shown";
    EXPECT_EQ(AllocationRun::KeptLeast(), -1) << "no press under way";
  }
}

// The grid is drawn from the cells of the state counted, kept aside when it was reported: the search's
// cells have moved on by the time the state is shown.
TEST_F(RunProgress, TheGridIsHandedTheKeptStatesCellsNotTheSearchs) {
  TRecordingDisplay display;
  display.draws = true;
  AllocationRun::InstallRunProgress(&display);
  const Array2DByte kept = {{0, 0, 0}, {0, 2, 1}}, scratch = {{0, 0, 0}, {0, 1, 1}};
  {
    AllocationRun::TRunProgress press;
    TheCells.PossibleAA = {{0, 0, 0}, {0, 1, 1}};
    AllocationRun::Kept(2);
    TheCells.PossibleAA = kept;
    AllocationRun::Kept(1);
    TheCells.PossibleAA = scratch;
    AllocationRun::Kept(3);  // more left: the search lifted its cell to try again
    AllocationRun::Step("Please Wait...");
    ASSERT_EQ(display.cells.size(), display.counts.size());
    EXPECT_EQ(display.counts.back(), 1);
    EXPECT_EQ(display.cells.back(), kept);
    TheCells.PossibleAA = kept;
    press.End(1);
  }
  EXPECT_EQ(display.cells.back(), kept);
  EXPECT_EQ(display.headings, std::vector<QString>{"Please Wait..."});
}

}  // namespace
