#include "timetable/lists/rur_allocations_grid_td.h"

#include <gtest/gtest.h>

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/class_td.h"
#include "timetable/model/rur_td.h"

namespace {

// The record ENG (class name ENG: 8A's e1 in R1 and 8B's f1) with R1 and R2.
class RURAllocationsGrid : public TProcessingListsTest {
protected:
  void SetUp() override {
    TProcessingListsTest::SetUp();
    RURTDList->Item(0)->AddRoom(fR[1]);
    SetTheNumber(1, lnRURTD);
  }
  static TClassTD* C(TClassGroupTD* cg) { return cg->ListClasses().First(); }
};

TEST_F(RURAllocationsGrid, ClassesRoomsAndCountsOfTheRecord) {
  fR[0]->SetSeats(25);
  C(e1)->fNoStudents = 30;
  C(f1)->SetRoom(nullptr);
  fR[1]->ListPeriodsUnavailableAdd(Period(1, 2), "");
  Allocate(e1, 1, 1);
  Allocate(e1, 1, 2);
  Allocate(f1, 1, 1);
  Allocate(e2, 1, 3);  // R2, outside the record's classes
  SetUpForCodes();
  ListTPRURAllocations(&grid, false);
  const int p11 = 5, p13 = 7, r1 = 35, r2 = 36;
  ASSERT_EQ(grid.ColCount(), 37);
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Rows(0).mid(0, 5), QStringList({"Group (Row)", "Class", "Teacher", "P", "D"}));
  EXPECT_EQ(grid.Comment(3, 0), "Periods remaining to be allocated");
  EXPECT_EQ(grid.Cells(r1, 0), fR[0]->NameListFormat());
  EXPECT_EQ(grid.Rows(1).mid(0, 4), QStringList({"8A A (1)", C(e1)->GetClassName()->NameListFormat(),
                                                 fT[1]->NameListFormat(), "0"}));
  EXPECT_EQ(grid.Cells(0, 2), "8B A (1)");
  EXPECT_EQ(grid.Cells(3, 2), "1");
  EXPECT_EQ(grid.Colors(p11, 1), clSilver);
  EXPECT_EQ(grid.Colors(p13, 1), clDefault);
  // the class with a room: "A" in its room's column, with the deficit
  EXPECT_EQ(grid.Cells(r1, 1), "A");
  EXPECT_EQ(grid.Colors(r1, 1), clYellow);
  EXPECT_EQ(grid.Comment(r1, 1), "Seat deficit: 5");
  EXPECT_EQ(grid.FontStyles(r1, 1), fsBold);
  EXPECT_EQ(grid.Cells(r2, 1), "");
  // the class without: periods in which each room is taken
  EXPECT_EQ(grid.Cells(r1, 2), "1");
  EXPECT_EQ(grid.Cells(r2, 2), "0");
  EXPECT_EQ(grid.Colors(r2, 2), clMoneyGreen);
  // the room rows
  EXPECT_EQ(grid.Rows(3).mid(0, 2), QStringList({fR[0]->NameListFormat(), "Seats: 25"}));
  EXPECT_EQ(grid.Rows(3).mid(p11, 3), QStringList({"X", "X", ""}));
  EXPECT_EQ(grid.Rows(4).mid(p11, 3), QStringList({"", "U", "X"}));
  EXPECT_EQ(grid.FixedCols(), 5);

  ListTPRURAllocations(&grid, true);
  EXPECT_EQ(grid.ColCount(), 35);  // no room columns
  EXPECT_EQ(grid.Cells(0, 4), fR[1]->NameListFormat());
}

}  // namespace
