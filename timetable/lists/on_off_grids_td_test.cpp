#include "timetable/lists/on_off_grids_td.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/methods_clash_codes_td.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/reg_t.h"

namespace {

// The analysis school's nine groups are all selected.
class OnOffGrids : public TProcessingListsTest {};

TEST_F(OnOffGrids, TeachersBesideTheSelectedGroupsWithTheirCollisions) {
  Allocate(a2, 1, 1);  // T1
  MeetingTDList->Item(0)->SetPeriod(Period(1, 1));  // T1 and T2 meet there too
  ListTPTeachersOnOff(&grid);
  EXPECT_EQ(grid.Rows(0).mid(0, 5), QStringList({"No", "Group/Teacher", "AL", "PL", "C"}));
  EXPECT_EQ(grid.Comment(4, 0), "Clashes with selected groups");
  EXPECT_EQ(grid.FixedCols(), 5);
  EXPECT_EQ(grid.FixedRows(), 10);
  ASSERT_EQ(grid.RowCount(), 15);
  EXPECT_EQ(grid.Cells(0, 2), "2 ");
  EXPECT_EQ(grid.Cells(1, 2), a2->fGroup->GetName());
  EXPECT_EQ(grid.Cells(5, 2), "A");
  EXPECT_EQ(grid.Cells(0, 10), "1");
  EXPECT_EQ(grid.Cells(2, 10), DecimalWrite(fT[0]->LoadInfo()));
  EXPECT_EQ(grid.Cells(5, 10), "B");  // a meeting on top of a class
  EXPECT_EQ(grid.Cells(5, 10), TeacherPeriodHasClashCode(fT[0], Period(1, 1), false));
  EXPECT_EQ(grid.Cells(4, 10), "0,1,0,0,0,0,0,0,0");
  EXPECT_EQ(grid.Cells(5, 11), "M");
  EXPECT_EQ(grid.Cells(4, 12), "0,0,0,0,0,0,0,0,0");
}

TEST_F(OnOffGrids, WithoutSelectedGroupsThereAreNoGroupRowsOrCounts) {
  RegT->fShowSelectedGroups = false;
  Allocate(a2, 1, 1);
  ListTPTeachersOnOff(&grid);
  EXPECT_EQ(grid.Cells(1, 0), "Teacher");
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Cells(4, 1), "");
  EXPECT_EQ(grid.Cells(5, 1), Period(1, 1)->GetCode());
}

TEST_F(OnOffGrids, AnUnavailableFreeRoomShowsUAndDoesNotCollide) {
  fR[1]->ListPeriodsUnavailableAdd(Period(1, 3), "");
  Allocate(e1, 1, 3);  // R1
  ListTPRoomsOnOff(&grid);
  EXPECT_EQ(grid.Rows(0).mid(0, 3), QStringList({"No", "Group/Room", "C"}));
  EXPECT_EQ(grid.FixedCols(), 3);
  const int col = Column(1, 3) + 2;
  EXPECT_EQ(grid.Cells(col, 6), "A");
  EXPECT_EQ(grid.Cells(col, 10), Period(1, 3)->GetCode());
  EXPECT_EQ(grid.Cells(col, 11), "U");
  EXPECT_EQ(grid.Cells(2, 10), "0,0,0,0,0,1,0,0,0");
  EXPECT_EQ(grid.Cells(2, 11), "0,0,0,0,0,0,0,0,0");
}

TEST_F(OnOffGrids, CompressedGridsHaveOneCharacterPerPeriodOfTheDay) {
  Allocate(a2, 1, 2);
  fT[0]->ListPeriodsUnavailableAdd(Period(1, 3), "", true);
  ListTPTeachersOnOffCompress(&grid);
  EXPECT_EQ(grid.ColCount(), 15);
  EXPECT_EQ(grid.Cells(5, 0), DayList()->Item(0)->NameListFormat());
  EXPECT_EQ(grid.Cells(5, 2), "-A-");
  const QString code = TeacherPeriodHasClashCode(fT[0], Period(1, 2), false);
  EXPECT_EQ(grid.Cells(5, 10), "-" + (code.size() == 1 ? code : QString("2")) + "N");
  EXPECT_EQ(grid.Cells(5, 10).size(), 3);
  EXPECT_EQ(grid.Cells(4, 10), "0,1,0,0,0,0,0,0,0");
  EXPECT_EQ(grid.Cells(6, 10), "---");
}

// The block clash codes in the block columns, the same with the period look-ups indexed; and the allocation
// codes left behind are those of the last teacher's set-up, as after setting up every teacher in turn.
TEST_F(OnOffGrids, BlockedTeachersShowTheirBlockColumnsAndLeaveTheLastTeachersCodes) {
  a2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, "");  // T1
  b2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, "");  // T1 again: two classes
  a3->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 3), true, "");  // T2
  ASSERT_TRUE(AnalysisTablesSetUp(true, false));
  AllocationsSetup(true);
  TheCells.AllocationCode.clear();
  ListTPBlockedTeachersOnOff(&grid);
  ASSERT_EQ(grid.RowCount(), 15);
  EXPECT_EQ(grid.Cells(6, 10), "X");  // T1: a2 and b2 share no teacher
  EXPECT_EQ(grid.Cells(7, 11), "3");  // T2: the last digit of the column's order number
  EXPECT_EQ(grid.Cells(6, 11), "");
  const Array2DInteger left = TheCells.AllocationCode;
  const int last = fT.last()->GetOrderNo();
  TheCells.AllocationCode.clear();
  ASSERT_TRUE(AllocationGridsTD::SetUpCodes(teacherA, last, FindBlcksForRCRmOrTchr(teacherA, last), true));
  ASSERT_FALSE(TheCells.AllocationCode.empty());
  EXPECT_EQ(left, TheCells.AllocationCode);

  QList<QStringList> walked;
  for (int row = 0; row < grid.RowCount(); ++row) walked << grid.Rows(row);
  TPeriodLookupScope lookups;
  ListTPBlockedTeachersOnOff(&grid);
  for (int row = 0; row < grid.RowCount(); ++row) EXPECT_EQ(grid.Rows(row), walked.value(row)) << row;
}

// Shown before any blocking set-up (no tables), each blocked list fills the same grid as after one, and
// sets up no allocation codes.
TEST_F(OnOffGrids, BlockedListsBeforeTheBlockingSetUpShowTheSameGrid) {
  a2->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 2), true, "");  // T1, R1
  e1->fGroup->ListBlockPeriodsAllocatedAdd(Period(1, 3), true, "");  // T2, R1
  fR[0]->ListPeriodsUnavailableAdd(Period(1, 1), "");
  const auto rows = [this] {
    QList<QStringList> all;
    for (int row = 0; row < grid.RowCount(); ++row) all << grid.Rows(row);
    return all;
  };
  for (void (*list)(TAdvStringGrid*) : {ListTPBlockedTeachersOnOff, ListTPBlockedRoomsOnOff}) {
    FreeAnalysisTables();
    TheCells.AllocationCode.clear();
    list(&grid);
    EXPECT_TRUE(TheCells.AllocationCode.empty());
    const QList<QStringList> before = rows();
    ASSERT_GT(before.size(), 10);
    ASSERT_TRUE(AnalysisTablesSetUp(true, false));
    AllocationsSetup(true);
    list(&grid);
    EXPECT_EQ(rows(), before);
  }
  FreeAnalysisTables();
}

}  // namespace
