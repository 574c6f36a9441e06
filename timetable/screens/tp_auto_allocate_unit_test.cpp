#include "timetable/screens/tp_auto_allocate_unit.h"

#include <gtest/gtest.h>

#include <QColor>
#include <chrono>

#include "core/progress.h"
#include "platform/screen_hand_over.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_press_fixture_test.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

using TAutoAllocateLook = TModelTest;

// A cell's letter names a block of its row's roll class: the block's group colours; an empty cell is
// white; a letter of no block, a row below the roll classes or the fixed column keep the colour given.
TEST_F(TAutoAllocateLook, CellsTakeTheColoursOfTheBlockTheirLetterNames) {
  MakeCycle(1, 2);
  TRollClassTD* rc = RollClass("7A");
  TClassGroupTD* a = ClassGroup(rc, 1, 1);
  a->SetColourNo(5);
  Class(a, ClassName("A"), Teacher("T1"));
  MakeGroups();
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const TColor given = 12345, brush = QColorToColor(a->Colour(true)), font = QColorToColor(a->Colour(false));
  using namespace TPAutoAllocateUnit;
  const struct {
    const char* text;
    int col, row;
    TColor brush, font;
  } cases[] = {
      {"A", 1, 1, brush, font},
      {"", 1, 1, 0xFFFFFF, given},
      {" ", 2, 1, 0xFFFFFF, given},
      {"B", 1, 1, given, given},
      {"A", 1, 2, given, given},
      {"A", 0, 1, brush, given},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.col) + "," + std::to_string(c.row));
    EXPECT_EQ(BrushColor(nullptr, c.text, c.col, c.row, given), c.brush);
    EXPECT_EQ(FontColor(nullptr, c.text, c.col, c.row, given), c.font);
  }
  FreeAnalysisTables();
}

using TAutoAllocatePress = TAllocationPressTest;

// The progress of a press: at the first poll for Cancel, the screen's thread presses Start again, as a
// user can once the progress form is closed; each run sets the progress up once.
class TPressAgainProgress : public TProgress {
public:
  void PBarSetUp(const QString&, const QString&, int) override {}
  void PBarSetUpCancel(const QString&, const QString&, int, bool) override { ++setUps; }
  void PBarPosUp() override {}
  void PBarPosition(int) override {}
  bool Responsecancel() override {
    if (!pressedAgain) {
      pressedAgain = true;
      Platform::OnTheScreen([] { TPAutoAllocateUnit::AutoAllocations(); });
    }
    return false;
  }
  void Close() override {}
  int setUps = 0;
  bool pressedAgain = false;
};

// Start pressed again while a run is under way starts no second run on the state the first is working
// on: one progress set up, one message, and the run ends on a result of its own, complete.
TEST_F(TAutoAllocatePress, StartPressedDuringARunStartsNoSecondRun) {
  const struct {
    const char* name;
    bool ninePointOne;
  } engines[] = {{"first generation", false}, {"9.1", true}};
  TCancelPoll::SetInterval(std::chrono::milliseconds(0));
  for (const auto& e : engines) {
    SCOPED_TRACE(e.name);
    school_builder::MakePlantedSchool({5, 6, 8, 6, 20, 12, 2, 2, 2, 4, 4, 3});
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    AllocationsSetup();
    NinePointOneTD = e.ninePointOne;
    TPressAgainProgress progress;
    InstallProgress(&progress);
    QStringList messages;
    KeepMessages(messages);
    const std::optional<AllocationRun::TRunResult> run = TPAutoAllocateUnit::AutoAllocations();
    InstallProgress(nullptr);
    if (!e.ninePointOne) FirstGeneration::AutoClear();
    EXPECT_TRUE(progress.pressedAgain);
    EXPECT_EQ(progress.setUps, 1);
    ASSERT_TRUE(run);
    const AllocationRun::TRunResult& r = *run;
    EXPECT_EQ(r.end, AllocationRun::TEnd::Complete) << r.message.toStdString();
    EXPECT_EQ(messages.join(" | ").toStdString(), r.message.toStdString());
    Responder().Reset();
    Restart();
  }
  TCancelPoll::SetInterval(std::chrono::milliseconds(100));
}

}  // namespace
