#include "timetable/screens/tp_auto_allocate_unit.h"

#include <gtest/gtest.h>

#include <QColor>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/analysis_setup.h"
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

}  // namespace
