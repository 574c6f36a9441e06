// The Auto Allocate form during a press: the caption counts the state the run keeps, and the form's grid
// draws that state's cells, whatever the search's cells are by then; a grid of another shape (blocking's
// pattern) takes each cell a step places or takes back instead.
#include "timetable/screens/auto_allocate_progress.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/frame_hooks.h"
#include "core/progress.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

using TPAutoAllocateUnit::TAutoAllocateProgress;

class TCaptions : public TProgress {
public:
  void PBarSetUp(const QString& h, const QString&, int) override { captions << h; }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  void PBarCaption(const QString& c) override { captions << c; }
  void PBarDrawNow() override { drawn = captions.isEmpty() ? QString() : captions.last(); }
  void Close() override {}
  QStringList captions;
  QString drawn;
};

class AutoAllocateProgress : public TAllocationPressTest {
protected:
  void TearDown() override {
    InstallProgress(nullptr);
    AutoTrial = 0;
    FirstGeneration::AutoClear();
    TAllocationPressTest::TearDown();
  }
};

// The state kept holds a multi class group in two periods and a single class group in one; the search has
// then lifted them and placed the single class group elsewhere. The caption (its multi class groups'
// periods in the three phases' second phase) and the grid show the state kept, drawn together.
TEST_F(AutoAllocateProgress, TheCaptionAndTheGridShowTheStateKeptNotTheSearchs) {
  struct TGridCase {
    const char* name;
    int extraColumns;
    bool drawn;
    bool multiPhase;
  };
  const TGridCase cases[] = {{"the form's grid", 0, true, false},
                             {"the form's grid, in the multi class phase", 0, true, true},
                             {"a grid of another shape", 1, false, false}};
  for (const TGridCase& c : cases) {
    SCOPED_TRACE(c.name);
    school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 3, 2, 2, 4, 6, 0});
    NinePointOneTD = false;
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    FirstGeneration::AutoPrepare(false);
    TGroupTD *multi = nullptr, *single = nullptr;
    for (TGroupTD* group : GroupTDList->Records()) {
      if (!multi && group->GetListClassGroups().size() > 1) multi = group;
      else if (!single && group->GetListClassGroups().size() == 1) single = group;
    }
    ASSERT_TRUE(multi && single);
    const int R = RollClassTDList->Count(), P = NoPeriodsTD();
    ASSERT_GE(P, 4);
    TAdvStringGrid grid;
    grid.SetRowCount(R + 1);
    grid.SetColCount(P + 1 + c.extraColumns);
    const int stale = single->GetListClassGroups().first()->GetRollClass()->GetOrderNo();
    grid.SetCells(4, stale, "Q");
    grid.SetCells(1, 1, "Q");
    std::map<std::pair<int, int>, QString> held;
    for (const auto& [group, column] : {std::pair{multi, 2}, std::pair{single, 3}})
      for (TClassGroupTD* cg : group->GetListClassGroups()) held[{column, cg->GetRollClass()->GetOrderNo()}] = cg->Block();
    const auto getAsg = std::exchange(FrameHooks().GetAsg, [&grid] { return &grid; });
    int paints = 0;
    const auto repaint = std::exchange(FrameHooks().RepaintAsgNow, [&paints] { ++paints; });
    TCaptions captions;
    InstallProgress(&captions);
    TAutoAllocateProgress display;
    AllocationRun::InstallRunProgress(&display);
    AutoTrial = c.multiPhase ? 2 : 0;
    int left = 0, multiLeft = 0;
    {
      AllocationRun::TRunProgress press;
      At(TheCells.PossibleAA, multi->GetOrderNo(), 2) = 4;
      At(TheCells.PossibleAA, single->GetOrderNo(), 3) = 2;
      At(TheCells.PossibleAA, single->GetOrderNo(), 4) = 5;  // closed, not held
      left = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
      for (int g = 1; g <= NoGroupsTD(); ++g)
        if (SecondGeneration::MultiClassGroup(g)) multiLeft += AllocationRun::RowPeriodsLeft(TheCells.PossibleAA, g);
      AllocationRun::Kept(left);
      // The search moves on.
      At(TheCells.PossibleAA, multi->GetOrderNo(), 2) = 1;
      At(TheCells.PossibleAA, single->GetOrderNo(), 3) = 1;
      At(TheCells.PossibleAA, single->GetOrderNo(), 1) = 2;
      AllocationRun::Kept(left + 1);
      AllocationRun::Step("Please Wait...");
    }
    AllocationRun::InstallRunProgress(nullptr);
    InstallProgress(nullptr);
    FrameHooks().GetAsg = getAsg;
    FrameHooks().RepaintAsgNow = repaint;
    QString want = "Automatic Allocate ... " + QString::number(left) + " group periods ";
    if (c.multiPhase) want += "(" + QString::number(multiLeft) + " are multi class group periods) ";
    want += "left to allocate ";
    ASSERT_FALSE(captions.captions.isEmpty());
    for (const QString& caption : captions.captions) EXPECT_EQ(caption.toStdString(), want.toStdString());
    // On the screen with the grid's paint, not after the form's next step.
    EXPECT_EQ(captions.drawn.toStdString(), want.toStdString());
    EXPECT_EQ(paints > 0, c.drawn);
    for (int row = 1; row <= R; ++row)
      for (int col = 1; col <= P; ++col) {
        const QString before = (col == 4 && row == stale) || (col == 1 && row == 1) ? "Q" : "";
        const QString expected = c.drawn ? held.count({col, row}) ? held[{col, row}] : "" : before;
        EXPECT_EQ(grid.Cells(col, row).trimmed(), expected) << "column " << col << ", row " << row;
      }
    Restart();
  }
}

}  // namespace
