// The sample daily file's bulletin: its document's name from the active day and date.
#include <QLocale>

#include "daily/model/calendar_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "output/print/bulletins.h"
#include "timetable/model/day_td.h"

namespace {

class TSampleBulletinTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::Australia));
    TSampleDailyTest::SetUp();
  }
  void TearDown() override {
    TSampleDailyTest::TearDown();
    QLocale::setDefault(QLocale::c());
  }
};

TEST_F(TSampleBulletinTest, TheDocumentNameComesFromTheActiveDayAndDateAndStaysInItsFolder) {
  ASSERT_TRUE(CalDO && CalDO->ActiveDay());
  TDayTD* day = CalDO->ActiveDay();
  const QString date = QLocale().toString(QDate(2026, 1, 5), QLocale::ShortFormat).replace('/', '_');
  struct Case {
    QString dayName, name;
  };
  const Case cases[] = {
      {day->GetName(), "Bulletin " + day->GetName() + " " + date},
      {"Mon:day", "Bulletin Monday " + date},
      {"../Tue\\sday", "Bulletin _Tuesday " + date},
      {"A/B", "Bulletin A_B " + date},
  };
  for (const Case& c : cases) {
    day->SetName(c.dayName);
    EXPECT_EQ(BulletinFileName(), c.name) << c.dayName.toStdString();
  }
  EXPECT_EQ(cases[0].name, "Bulletin Monday 5_1_26");
}

}  // namespace
