#include "daily/lists/di_timetable_days_unit.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/frame_hooks.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/information_lists_do.h"
#include "testing/scripted_responder.h"

namespace {

class DailyTimetableDays : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    Task(DITimetableDays);
    CalDO->GetListDateAndDays();
    ListDITimetableDays(Grid());
  }
  void TearDown() override {
    FrameHooks().DODayData = [](const QString&, QString*) { return false; };
    TDailyListsTest::TearDown();
  }
  void At(int col, int row) {
    Grid()->SetCol(col);
    Grid()->SetRow(row);
  }
};

TEST_F(DailyTimetableDays, ClosingAndReopeningADateMovesTheLaterDays) {
  TDayTD* before = CalDO->DayFromDate(Date(4));
  At(3, 1);  // Wednesday 3 February
  DITimetableDaysUnit::ClosureDay();
  EXPECT_TRUE(CalDO->IfClosureDate(Date(3)));
  EXPECT_NE(CalDO->DayFromDate(Date(4)), before);  // continuous: the days move one open date on
  At(3, 1);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_FALSE(CalDO->IfClosureDate(Date(3)));
  EXPECT_EQ(CalDO->DayFromDate(Date(4)), before);
}

TEST_F(DailyTimetableDays, FirstAndLastDateAndWeekCannotClose) {
  struct {
    int col, row;
    void (*action)();
    const char* message;
  } cases[] = {
      {1, 1, DITimetableDaysUnit::ClosureDay, kDONoCloseFirstDate},
      {1, 1, DITimetableDaysUnit::ClosureWeek, kDONoCloseFirstWeek},
      {5, 2, DITimetableDaysUnit::ClosureWeek, kDONoCloseLastWeek},
  };
  CalDO->SetEndDate(Date(12));
  ListDITimetableDays(Grid());
  for (const auto& c : cases) {
    At(c.col, c.row);
    Responder().Reset();
    Responder().Answer(mrOk);
    c.action();
    EXPECT_EQ(Responder().LastText(), c.message);
  }
  At(5, 2);  // Friday 12 February, the end date
  Responder().Answer(mrOk);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_EQ(Responder().LastText(), kDONoCloseLastDate);
  EXPECT_TRUE(CalDO->ListClosureDates().isEmpty());
}

TEST_F(DailyTimetableDays, AClosureThatMovesStoredDaysAsksFirstNamingTheDates) {
  FrameHooks().DODayData = [](const QString&, QString*) { return true; };  // every date holds data
  At(3, 1);
  Responder().Answer(mrNo);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_FALSE(CalDO->IfClosureDate(Date(3)));  // No changes nothing
  EXPECT_TRUE(Responder().LastText().startsWith(
      "Dazer Ovurududo changes may have already been stored in one or more dates you have chosen to change."));
  EXPECT_TRUE(Responder().LastText().contains(FormattedDateFromDate(Date(4))));
  Responder().Answer(mrYes);
  DITimetableDaysUnit::ClosureDay();
  EXPECT_TRUE(CalDO->IfClosureDate(Date(3)));
}

TEST_F(DailyTimetableDays, ClosingAWeekAndReopeningIt) {
  CalDO->SetEndDate(Date(19));
  ListDITimetableDays(Grid());
  At(2, 2);  // Tuesday 9 February
  DITimetableDaysUnit::ClosureWeek();
  for (int d = 8; d <= 12; ++d) EXPECT_TRUE(CalDO->IfClosureDate(Date(d))) << d;
  At(4, 2);
  DITimetableDaysUnit::ClosureWeek();
  EXPECT_TRUE(CalDO->ListClosureDates().isEmpty());
}

TEST_F(DailyTimetableDays, TickingACycleStartDateAndItsLegend) {
  const auto legend = [](int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot ? (*slot)->text() : QString();
  };
  Task(DICycleStartDates);
  CalDO->AddClosureDate(Date(9));
  ListDITimetableDays(Grid());
  DICycleStartDatesUnit::CheckBoxClick(1, 2, true);  // Monday 8 February
  EXPECT_TRUE(CalDO->IfCycleStartDate(Date(8)));
  EXPECT_EQ(legend(7), " Cycle start date ");
  DICycleStartDatesUnit::CheckBoxClick(2, 2, true);  // a closure date ignores clicks
  EXPECT_FALSE(CalDO->IfCycleStartDate(Date(9)));
  DICycleStartDatesUnit::CheckBoxClick(1, 2, false);
  EXPECT_FALSE(CalDO->IfCycleStartDate(Date(8)));
  EXPECT_EQ(legend(7), QString());
  EXPECT_EQ(legend(5), " School closed ");
}

}  // namespace
