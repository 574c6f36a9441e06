/*
 * Checks the listing against small timetables built in memory: the fixture makes roll classes,
 * class groups and classes, and each test allocates blocks to periods, fills the grid and compares
 * its text and layout. MakeGroups has to run before Block, because Block reaches the allocation
 * list through the class group's fGroup. The unique-columns option sits in the shared RegT, so the
 * test that turns it on also turns it off.
 */
#include "timetable/lists/block_timetable_view_td.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"

namespace {

// One day of four periods; 7A's block 1 holds three classes, 8A's block 1 one.
class BlockTimetableView : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    MakeCycle(1, 4);
    t1 = Teacher("T1");
    r1 = Room("R1");
    r7a = RollClass("7A");
    r8a = RollClass("8A");
    a1 = ClassGroup(r7a, 1, 2);
    for (const char* code : {"EN1", "EN2", "EN3"}) Class(a1, ClassName(code), t1, r1);
    e1 = ClassGroup(r8a, 1, 2);
    Class(e1, ClassName("MA1"), t1, r1);
    MakeGroups();
  }
  void Block(TClassGroupTD* cg, int period) { cg->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, period), true, ""); }
  TTeacherTD* t1 = nullptr;
  TRoomTD* r1 = nullptr;
  TRollClassTD *r7a = nullptr, *r8a = nullptr;
  TClassGroupTD *a1 = nullptr, *e1 = nullptr;
  TAdvStringGrid grid;
};

TEST_F(BlockTimetableView, EachRollClassTakesTheRowsItsFullestPeriodNeeds) {
  Block(a1, 1);
  Block(e1, 1);
  Block(e1, 3);
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"", "1", "2", "3", "4"}));
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  // One heading row, three rows for 7A and one for 8A.
  ASSERT_EQ(grid.RowCount(), 5);
  // The third class of 7A's block stays in 7A's rows; 8A's own row holds only its class.
  EXPECT_EQ(grid.Cols(0), QStringList({"", "7A", "", "", "8A"}));
  EXPECT_EQ(grid.Cols(1), QStringList({"1", "EN1 R1 T1", "EN2 R1 T1", "EN3 R1 T1", "MA1 R1 T1"}));
  EXPECT_EQ(grid.Cells(3, 4), "MA1 R1 T1");
  EXPECT_EQ(grid.Cells(3, 1), "");
  EXPECT_FALSE(grid.MultiLineCells());
}

TEST_F(BlockTimetableView, UniqueColumnsDropEmptyAndRepeatedPeriods) {
  Block(a1, 1);
  Block(a1, 3);
  // Columns are compared over all rows below the heading, so 8A must repeat in period 3 too for
  // that column to go.
  Block(e1, 1);
  Block(e1, 3);
  RegT->fTPBlockRollClassAllocationsTimetableViewUniqueColumns = true;
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"", "1"}));
  EXPECT_EQ(grid.Cells(1, 4), "MA1 R1 T1");
  RegT->fTPBlockRollClassAllocationsTimetableViewUniqueColumns = false;
  // Filling the same grid again brings back the label column and all four periods.
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_EQ(grid.ColCount(), 5);
}

TEST_F(BlockTimetableView, ASecondEntryInACellSwitchesToMultiLine) {
  TClassGroupTD* a2 = ClassGroup(r7a, 2, 2);
  Class(a2, ClassName("SC1"), t1, r1);
  // The new class group needs its fGroup before Block can use it.
  MakeGroups();
  Block(a1, 2);
  Block(a2, 2);
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_TRUE(grid.MultiLineCells());
  // Item counts from zero, so 4 is SC1, after EN1, EN2, EN3 and MA1.
  const QString multi = ClassNameList()->Item(4)->NameListFormat() + "\r" + r1->NameListFormat() + "\r" +
                        t1->NameListFormat();
  EXPECT_EQ(grid.Cells(2, 1), "EN1 R1 T1\r" + multi);
  // Row 4 is 8A's line, which has no entries here.
  EXPECT_GT(grid.RowHeights(1), grid.RowHeights(4));
}

TEST_F(BlockTimetableView, ExcludedRollClassesPeriodsAndFacultiesAreLeftOut) {
  TFacultyTD* english = Faculty("English", "EN");
  ClassNameList()->Item(1)->SetFaculty(english);  // EN2
  Faculty("Maths", "MA");
  Block(a1, 1);
  Block(e1, 2);
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_EQ(grid.Cells(1, 2), "EN2 R1 T1");  // every faculty included: nothing filtered
  english->fIncluded = false;
  r8a->fIncluded = false;
  // Item(3) is period 4, the last column.
  PeriodList()->Item(3)->fIncluded = false;
  ListTPBlockRollClassAllocationsTimetableView(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"", "1", "2", "3"}));
  EXPECT_EQ(grid.Cols(0), QStringList({"", "7A", ""}));
  // Without EN2, 7A needs two rows, and EN3 moves up into the second.
  EXPECT_EQ(grid.Cols(1), QStringList({"1", "EN1 R1 T1", "EN3 R1 T1"}));
}

}  // namespace
