#include "viewers/version9/home_page_labels_qv.h"

#include <gtest/gtest.h>

#include "platform/system_info.h"

namespace {

TEST(HomePageLabelsQV, DateAndDayAfterLoading) {
  const QDate today(2026, 3, 9);
  const QString date = today.toString(Platform::ShortDateFormat());
  struct Case {
    QDate active;
    const char* day;
    QString dateHeading, dayHeading, caption;
    bool notToday;
  };
  const Case cases[] = {
      {today, "Day 2", date, "Day 2", "Timetable Date: " + date + "   Timetable Day: Day 2", false},
      {today.addDays(-3), "Day 9", today.addDays(-3).toString(Platform::ShortDateFormat()), "Day 9",
       "Timetable Date: " + today.addDays(-3).toString(Platform::ShortDateFormat()) + "   Timetable Day: Day 9 (Not Today)", true},
      {QDate(), "", "Timetable Cycle Data Only", "No data has been published from the Dazer Ovurududo",
       "Timetable Cycle Data Only   No data has been published from the Dazer Ovurududo", false},
  };
  for (const Case& c : cases) {
    const TDateAndDayLabelsQV labels = DateAndDayLabelsQV(c.active, today, c.day);
    EXPECT_EQ(labels.dateHeading, c.dateHeading);
    EXPECT_EQ(labels.dayHeading, c.dayHeading);
    EXPECT_EQ(labels.timetableDateAndDay, c.caption);
    EXPECT_EQ(labels.notUpdatedTodayShown, c.notToday);
  }
}

}  // namespace
