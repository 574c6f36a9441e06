/*
 * Checks the yard duty grids on a day with one session that holds a placed and an open duty. The
 * fixture creates the areas and duties, makes day 1 current and keeps a pointer to the session for
 * the tests. The test of open duties first fills the main grid, since the session is found from
 * that grid's current column.
 */
#include "timetable/lists/yard_duty_allocation_lists_td.h"

#include <gtest/gtest.h>

#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Day 1: a session after period 1 with the Oval (T1) and the Gate (open) duties.
class YardDutyAllocationLists : public TProcessingListsTest {
protected:
  void SetUp() override {
    TProcessingListsTest::SetUp();
    oval = Area("Oval", "OV");
    gate = Area("Gate", "GA");
    // Both duties fall in the session after period 1 of day 1, so the day has one session column
    // and one duty left to place.
    AddYardDuty(oval, 1, 1, 50, 1, false, "", "", "T1", "");
    AddYardDuty(gate, 1, 1, 25, 1, false, "", "", "", "");
    // Makes day 1 the current day, on which the grid depends while it does not show all days.
    SetTheNumber(1, lnDayTD);
    for (const TPeriodYardDutySessionTD* slot : *PeriodYardDutySessionList())
      if (slot->fYardDutySession) session = slot->fYardDutySession;
  }
  TYardDutyAreaTD* Area(const QString& name, const QString& code) {
    // Areas are numbered from 1 in the order they are added, and the grid of closed areas derives
    // its columns from these numbers: Oval goes to column 2, Gate to column 3.
    auto* area = new TYardDutyAreaTD(name, code, "", 1, YardDutyAreaTDList->Count() + 1);
    YardDutyAreaTDList->Add(area);
    return area;
  }
  static void Optional(bool on) {
    RegT->fTPYardDutyShowHideYDLoadColumn = RegT->fTPYardDutyShowHideNoYDColumn = on;
    RegT->fTPYardDutyShowHideMaxYDLoadColumn = RegT->fTPYardDutyShowHideYDRemainingColumn = on;
  }
  TYardDutyAreaTD *oval = nullptr, *gate = nullptr;
  TYardDutySessionTD* session = nullptr;
};

TEST_F(YardDutyAllocationLists, TeachersAgainstTheSlotsOfTheDay) {
  ASSERT_NE(session, nullptr);
  struct Case {
    bool optional;
    int F;
    QStringList headings;
  } cases[] = {
      {false, 3, {"No", "Teacher", "Load"}},
      {true, 7, {"No", "Teacher", "Load", "YD Load", "No YD", "Max YD Load", "YD Remaining"}},
  };
  Allocate(a2, 1, 1);  // T1 teaches in period 1
  // The second teacher is unavailable for the session but still at school, so the cell shows U.
  fT[1]->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(session, false));
  // The slot columns must hold the same content in both cases, only moved by F. The case with
  // optional columns comes last because the checks after the loop read the grid it leaves behind.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.F);
    Optional(k.optional);
    ListTPAllocateYardDuties(&grid);
    const int F = k.F;
    EXPECT_EQ(grid.FixedCols(), F);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.Rows(0).mid(0, F), k.headings);
    EXPECT_EQ(grid.Comment(2, 0), "Actual load");
    EXPECT_EQ(grid.Cells(F, 0), DayList()->Item(0)->NameListFormat());
    EXPECT_EQ(grid.ColCount(), F + 4);  // three periods and the session
    EXPECT_EQ(grid.Cells(0, 1), "Duties to Allocate >");
    // period 1, the session, period 2
    EXPECT_EQ(grid.Rows(1).mid(F, 3), QStringList({"", "1", ""}));
    EXPECT_EQ(grid.Rows(2).mid(F, 3), QStringList({Period(1, 1)->GetCode(), oval->NameListFormat(), ""}));
    EXPECT_EQ(grid.Cells(F + 1, 3), "U ");
    // Two heading rows and five teachers.
    EXPECT_EQ(grid.RowCount(), 7);
  }
  // The optional values of the teacher with the duty: over his maximum of nothing.
  EXPECT_EQ(grid.Rows(2).mid(3, 4), QStringList({"0.50", "1", "0.00", "-0.50"}));
  EXPECT_EQ(grid.Comment(6, 0), "Yard duty load remaining ");
}

TEST_F(YardDutyAllocationLists, OpenDutiesOfTheSessionUnderTheCurrentColumn) {
  // Must exist before GetAsg() is used, as the main grid is reached through the forms.
  TGridFormsForTests forms;
  Optional(false);
  ListTPAllocateYardDuties(GetAsg());
  TAdvStringGrid supp;
  struct Case {
    int col;
    QStringList row1;
  } cases[] = {
      {4, {"1", "GA", "Gate"}},               // the session
      {3, {"No yard duties remain to be allocated"}},  // a period
  };
  for (const Case& k : cases) {
    GetAsg()->SetCol(k.col);
    ListTPYardDutiesNotAllocated(&supp);
    // The message leaves a grid of one row, so it is read from row 0; a real list has its first
    // duty in row 1.
    EXPECT_EQ(supp.Rows(supp.RowCount() == 1 ? 0 : 1).mid(0, k.row1.size()), k.row1) << k.col;
  }
}

TEST_F(YardDutyAllocationLists, AreasATeacherMayNotBeGiven) {
  fT[2]->_ListUnavailableYardDutyAreas.Add(gate);
  ListTPYardDutyAreasTeachersUnavailable(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher", oval->NameListFormat(), gate->NameListFormat()}));
  // The third teacher stands in row 3, because this grid has a single heading row. The empty cell
  // shows that the Oval stays open to him.
  EXPECT_EQ(grid.Rows(3), QStringList({"3", fT[2]->NameListFormat(), "", "U"}));
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.FixedCols(), 2);
}

}  // namespace
