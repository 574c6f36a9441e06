#include "daily/lists/cell_look_rules_do.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/room_status_fixture_test.h"
#include "timetable/model/class_group_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class DailyCellLooks : public TDailyListsTest {
protected:
  TColor Brush(int col, int row) { return BrushColorDO(Grid(), col, row, Grid()->Cells(col, row), clNone); }
  QString LegendText(int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot ? (*slot)->text() : QString();
  }
};

TEST_F(DailyCellLooks, CalendarDatesAgainstTodayAndTheActiveDate) {
  Task(DICycleStartDates);
  CalDO->SetActiveDate(Date(2));
  CalDO->AddClosureDate(Date(4));
  CalDO->AddRemoveCycleStartDate(true, Date(2));
  ListDITimetableDays(Grid());
  // Columns 1 to 5 are Monday to Friday; row 1 is 1-5 February, row 2 is 8-12 February.
  EXPECT_EQ(Brush(1, 1), LookDO::cLilac);    // before the active date
  EXPECT_EQ(Brush(2, 1), clMoneyGreen);      // the active date stays green, cycle start or not
  EXPECT_EQ(Brush(3, 1), clWindow);          // today
  EXPECT_EQ(Brush(4, 1), clRed);             // a closure
  EXPECT_EQ(Brush(5, 1), clSkyBlue);         // in future
  EXPECT_EQ(Brush(0, 1), clNone);            // the week column is not coloured
  EXPECT_EQ(LegendText(1), "Completed");
  EXPECT_EQ(LegendText(2), "Today");
  EXPECT_EQ(LegendText(3), "Selected date");
  EXPECT_EQ(LegendText(4), "In future");
}

TEST_F(DailyCellLooks, CycleStartAndDayEditColours) {
  Task(DICycleStartDates);
  CalDO->AddRemoveCycleStartDate(true, Date(8));
  CalDO->AddRemoveCycleStartDate(true, Date(9));
  CalDO->AddDateAndDayEdit(Date(9), DayList()->Item(0), 1);
  ListDITimetableDays(Grid());
  EXPECT_EQ(Brush(1, 2), clAqua);
  EXPECT_EQ(Brush(2, 2), clYellow);  // an edit keeps its yellow with one row per week
  EXPECT_EQ(FontColorDO(Grid(), 2, 2, Grid()->Cells(2, 2), clYellow), clAqua);
  RegD()->fDITimetableDaysShow = true;
  ListDITimetableDays(Grid());
  EXPECT_EQ(Brush(2, 3), clAqua);    // the date row
  EXPECT_EQ(Brush(2, 4), clYellow);  // the day-name row
  EXPECT_TRUE(DrawColDO(Grid(), 2));
  EXPECT_TRUE(DrawRowDO(Grid(), 2));
  EXPECT_FALSE(DrawRowDO(Grid(), 1));
}

TEST_F(DailyCellLooks, ReasonCodesEmptyAndDuplicated) {
  Task(DILessonCancellationReasons);
  TAdvStringGrid* g = Grid();
  g->SetColCount(3);
  g->SetRowCount(5);
  const QStringList codes = {"", "EX", "*ex ", "", "ST"};
  for (int row = 1; row <= 4; ++row) g->SetCells(1, row, codes[row]);
  g->SetCells(2, 1, "Exam");
  g->SetCells(2, 2, "Exam");
  EXPECT_EQ(Brush(1, 1), clRed);
  EXPECT_EQ(Brush(1, 2), clRed);
  EXPECT_EQ(Brush(1, 3), clMoneyGreen);  // an empty code is no duplicate
  EXPECT_EQ(Brush(1, 4), clInfoBk);
  EXPECT_EQ(Brush(2, 1), clRed);
  EXPECT_EQ(Brush(2, 3), clMoneyGreen);
  EXPECT_EQ(LegendText(1), "Duplicate names/codes");
}

TEST_F(DailyCellLooks, TeacherDifferenceAndSummaryColumns) {
  Task(DITeacherDetails);
  TAdvStringGrid* g = Grid();
  g->SetColCount(17);
  g->SetRowCount(4);
  g->SetCells(7, 1, "-1.50");
  g->SetCells(7, 2, "2.00");
  g->SetCells(7, 3, "0.00");
  EXPECT_EQ(Brush(7, 1), clMoneyGreen);
  EXPECT_EQ(Brush(7, 2), LookDO::cRose);
  EXPECT_EQ(Brush(7, 3), g->FixedColor());
  EXPECT_EQ(Brush(9, 1), clInfoBk);
  EXPECT_EQ(Brush(2, 1), g->FixedColor());

  Task(DRTeacherSummary);
  g->SetCells(1, 0, "Name");
  g->SetCells(2, 0, "Code");
  g->SetCells(3, 0, "Total");
  g->SetCells(4, 0, "UR");
  g->SetCells(5, 0, "Reps");
  for (int col = 1; col <= 5; ++col) g->SetCells(col, 1, "1.00");
  EXPECT_EQ(Brush(1, 1), clNone);
  EXPECT_EQ(Brush(2, 1), clNone);  // column 2 only for emergency teachers
  EXPECT_EQ(Brush(3, 1), clNone);
  EXPECT_EQ(Brush(4, 1), clMoneyGreen);
  EXPECT_EQ(Brush(5, 1), LookDO::cRose);
  RegD()->fDRShowTeacherTypeIndex = 1;
  EXPECT_EQ(Brush(2, 1), LookDO::cRose);
}

TEST_F(DailyCellLooks, BoldSectionHeadingsOfTheCalendarParameters) {
  Task(DICalendarParameters);
  Grid()->SetColCount(2);
  Grid()->SetRowCount(20);
  EXPECT_TRUE(FontBoldDO(Grid(), 0, 2));
  EXPECT_TRUE(FontBoldDO(Grid(), 1, 7));
  EXPECT_FALSE(FontBoldDO(Grid(), 0, 3));
  EXPECT_FALSE(FontBoldDO(Grid(), 0, 25));  // outside the grid
}

// The room-status day of the model tests with the main grid form and the header strip.
class DailyRoomLooks : public RoomStatuses {
protected:
  void SetUp() override {
    RoomStatuses::SetUp();
    fForms = new TGridFormsForTests;
    HeaderF = new THeaderF;
    CalDO->fClock = [] { return Date(3); };
    ClassGroupList()->ClassRowUpdate();
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    delete fForms;
    RoomStatuses::TearDown();
  }
  TAdvStringGrid* Grid() const { return GetAsg(); }
  TColor Brush(int col, int row) { return BrushColorDO(Grid(), col, row, Grid()->Cells(col, row), clWindow); }
  void Fill(const QList<QStringList>& rows) {
    Grid()->SetRowCount(int(rows.size()));
    Grid()->SetColCount(int(rows.first().size()));
    for (int row = 0; row < rows.size(); ++row)
      for (int col = 0; col < rows[row].size(); ++col) Grid()->SetCells(col, row, rows[row][col]);
  }
  TGridFormsForTests* fForms = nullptr;
};

TEST_F(DailyRoomLooks, RoomAvailabilityBySessionStatus) {
  Project->fTaskDO = DPRoomAvailability;
  list->AddRoomAvailability(P(1), rooms[1], closed, false);
  Fill({{"No", "Room", "P1", "P2", "P3"}, {"1", "R1", "", "", ""}, {"2", "R2", "", "", ""},
        {"3", "R3", "", "", ""}, {"", "", "", "", ""}});
  EXPECT_EQ(Brush(2, 2), clRed);      // made unusable
  EXPECT_EQ(Brush(3, 3), clBtnFace);  // unavailable in the timetable
  EXPECT_EQ(Brush(2, 1), clWindow);
  EXPECT_EQ(Brush(2, 4), clWindow);   // no room in the row
  Grid()->SetColCount(8);
  EXPECT_EQ(Brush(7, 2), clWindow);   // beyond the day's sessions
  EXPECT_EQ(BrushColorRoomAvailabilityDO(P(1), nullptr, Grid(), "", clWindow, 1, 2), clWindow);
}

TEST_F(DailyRoomLooks, LessonGridsCancelledClashAndFixedCells) {
  Project->fTaskDO = DPCancelLessons;
  // Rows 1 and 2 are the class rows of 7A and 7B; period 1 takes columns 1-3, period 2 columns 4-6.
  Fill({{"", "P1", "", "", "P2", "", ""},
        {"7A", "MA", "R1", "AL", "MA", "R1", "AL"},
        {"7B", "AR", "R1  *", "AL", "", "", ""}});
  EXPECT_EQ(Brush(2, 1), clRed);  // R1 twice at period 1
  EXPECT_EQ(Brush(2, 2), clRed);
  EXPECT_EQ(Brush(3, 1), clRed);  // AL twice in the teacher column
  EXPECT_EQ(Brush(4, 2), Grid()->FixedColor());
  EXPECT_EQ(Brush(5, 1), clWindow);
  EXPECT_TRUE(FontBoldDO(Grid(), 2, 2));
  EXPECT_FALSE(FontBoldDO(Grid(), 2, 1));
  Project->fTaskDO = DPEditRooms;
  EXPECT_EQ(Brush(3, 1), clWindow);  // teachers are not tested for clashes on room edits
  EXPECT_EQ(Brush(2, 1), clRed);

  Project->fTaskDO = DPCancelLessons;
  ClassCancellationList()->Add(new TClassCancellationDO(art, PeriodList()->Item(0), nullptr, "g1"));
  EXPECT_EQ(Brush(1, 2), clYellow);  // cancelled
  EXPECT_EQ(Brush(2, 1), clWindow);  // a cancelled class clashes with nothing
  EXPECT_EQ(Brush(3, 1), clWindow);
}

TEST_F(DailyRoomLooks, ActivityListsByActiveDateAndCompletion) {
  auto* today = new TRoomActivityDO("Fair", "FA", nullptr, false, 1, "a1");
  auto* active = new TRoomActivityDO("Exam", "EX", nullptr, false, 2, "a2");
  auto* past = new TRoomActivityDO("Old", "OL", nullptr, false, 3, "a3");
  OnDay(today, RoomActivityList(), 3, {}, {1});
  OnDay(active, RoomActivityList(), 1, {}, {1});
  RoomActivityList()->Add(past);
  Project->fTaskDO = DPRoomActivities;
  Fill({{"No", "Code", "Name", "Dates"}, {"1", "FA", "Fair", "x"}, {"2", "EX", "Exam", "x"}, {"3", "OL", "Old", "x"}});
  EXPECT_EQ(Brush(3, 1), clWindow);  // today
  EXPECT_EQ(Brush(3, 2), clMoneyGreen);
  EXPECT_EQ(Brush(3, 3), LookDO::cLilac);  // no dates: completed
  EXPECT_EQ(Brush(2, 1), clWindow);        // columns before 3 keep the default
}

}  // namespace
