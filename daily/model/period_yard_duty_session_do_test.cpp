/*
 * Checks the day timeline and its look-ups against a small timetable built afresh for each test.
 * The fixture lays out two days of periods, hangs two yard-duty sessions on the first day, builds
 * the module's whole timeline and makes day 1 the calendar's active day. The day timeline itself
 * is left unbuilt, so a test that needs it calls CreatePeriodYardDutySessionDODAYList first.
 * Expected entries are named by their place in Today(), which on day 1 runs: session before period
 * 1, periods 1 to 3, session after period 3, period 4.
 */
#include "daily/model/period_yard_duty_session_do.h"

#include <gtest/gtest.h>

#include "daily/model/daily_model_fixture_test.h"

#include "core/project.h"
#include "daily/model/calendar_do.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Two days of four periods; on day 1 a duty before period 1 and one after period 3.
class DayTimeline : public TDailyModelTest {
protected:
  // The order matters: the sessions need the periods MakeCycle creates, and the timeline is built
  // after both sessions are in their list so that it includes them. CalDO points at a member of
  // the fixture, not at a heap object.
  void SetUp() override {
    TDailyModelTest::SetUp();
    MakeCycle(2, 4);
    area = new TYardDutyAreaTD("Oval", "O", "", 1, 1);
    YardDutyAreaList()->Add(area);
    teacher = new TTeacherTD("Lee", "Ann", false, false, 1, 0, 0, 0, 0, "", "", "", "", "", "", "AL", "");
    TeacherList()->AddTeacher(teacher);
    before = Duty(Period(1, 1), true, "Morning");
    after = Duty(Period(1, 3), false, "Lunch");
    CreatePeriodYardDutySessionList();
    cal.SetActiveDay(DayList()->Item(0));
    CalDO = &cal;
  }
  // CalDO is cleared because the calendar it points to dies with the fixture. The day timelines go
  // before the base fixture's clean-up, since they only refer to entries of the module's timeline.
  void TearDown() override {
    CalDO = nullptr;
    FreePeriodYardDutySessionDAYLists();
    TDailyModelTest::TearDown();
  }
  // Both sessions get session number 1, so period and side alone tell them apart. The order number
  // is taken from the list's count before the add, which gives 1 and then 2.
  TYardDutySessionTD* Duty(TPeriodTD* period, bool precedes, const QString& name) {
    auto* session = new TYardDutySessionTD(period, precedes, 1, YardDutySessionList()->Count() + 1, "", "", name);
    YardDutySessionList()->Add(session);
    auto* duty = new TYardDutyTD(session, area, 30, "");
    YardDutyList()->Add(duty);
    duty->fTeacher = teacher;
    return session;
  }
  // Period numbers start again on each day, so the day's order number is needed as well. A period
  // without a day is passed over.
  static TPeriodTD* Period(int day, int no) {
    for (TPeriodTD* period : PeriodList()->Records())
      if (period->GetDay() && period->GetDay()->GetOrderNo() == day && period->GetPeriodNo() == no) return period;
    return nullptr;
  }
  // Needs a built day timeline for the current module, as the pointer is used without a check.
  QList<TPeriodYardDutySessionTD*> Today() const { return PeriodYardDutySessionDAYList()->ItemList(); }

  TCalendarDO cal;
  TYardDutyAreaTD* area = nullptr;
  TTeacherTD* teacher = nullptr;
  TYardDutySessionTD* before = nullptr;
  TYardDutySessionTD* after = nullptr;
};

TEST_F(DayTimeline, TheActiveDaysEntriesAndTheirLookUps) {
  EXPECT_EQ(PeriodYardDutySessionDAYList(), nullptr);
  CreatePeriodYardDutySessionDODAYList();
  ASSERT_EQ(Today().size(), 6);
  EXPECT_EQ(Today().first()->fYardDutySession, before);
  EXPECT_EQ(Today().at(4)->fYardDutySession, after);
  for (const TPeriodYardDutySessionTD* entry : Today()) EXPECT_EQ(entry->Day(), DayList()->Item(0));

  // The ordinal counts periods and skips sessions: 1 is the entry at index 1, and 4 is the entry
  // at index 5, past both sessions. Below 1 or above 4 there is nothing to find.
  TPeriodYardDutySessionTD* first = PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fYardDutySession, nullptr);  // the session before it is not counted
  EXPECT_EQ(first->fPeriod, Period(1, 1));
  EXPECT_EQ(PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(4)->fPeriod, Period(1, 4));
  EXPECT_EQ(PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(5), nullptr);
  EXPECT_EQ(PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(0), nullptr);
  EXPECT_EQ(PeriodObjFromPeriodNoInDAYList(3), Period(1, 3));
  EXPECT_EQ(PeriodYardDutyObjFromPeriodObjInDAYList(Period(1, 2)), Today().at(2));
  // The period exists, but on day 2, so the day timeline has no entry for it.
  EXPECT_EQ(PeriodYardDutyObjFromPeriodObjInDAYList(Period(2, 2)), nullptr);
  EXPECT_EQ(PeriodYardDutyObjFromYardDutySessionObjInDAYList(after), Today().at(4));
  // Order numbers are 1-based: index 4 gives 5. An entry of day 2 is absent from the six of today
  // and gives 6 + 1 = 7.
  EXPECT_EQ(OrderNoFromPeriodYardDutyObjInDayList(Today().at(4)), 5);
  EXPECT_EQ(OrderNoFromPeriodYardDutyObjInDayList(PeriodYardDutySessionFromPeriod(Period(2, 1))), 7);
  EXPECT_EQ(PeriodYardDutyObjFromPeriodObjFromAColInDAYList(1), Today().at(1));  // no grid: no fixed columns
  EXPECT_EQ(PeriodYardDutyObjFromPeriodObjFromAColInDAYList(6), nullptr);

  const int p1 = Period(1, 1)->GetOrderNo();
  // Session number 0 asks for the period's own entry, even though the "before" side is passed with
  // it.
  TPeriodYardDutySessionTD* period = PeriodYardDutySessionObjFromPeriodOrderNoSessionNumberAndPrecedes(p1, 0, true);
  ASSERT_TRUE(period);
  EXPECT_EQ(period->fYardDutySession, nullptr);
  EXPECT_EQ(PeriodYardDutySessionObjFromPeriodOrderNoSessionNumberAndPrecedes(p1, 1, true)->fYardDutySession, before);
  // Period 1 has a session before it but none after it, so the other side finds nothing.
  EXPECT_EQ(PeriodYardDutySessionObjFromPeriodOrderNoSessionNumberAndPrecedes(p1, 1, false), nullptr);
  EXPECT_EQ(PeriodYardDutySessionFromYardDutySession(after)->fYardDutySession, after);
  // Day 2 has no sessions, so its entries are just its four periods.
  EXPECT_EQ(PeriodYardDutySessionListFromADay(DayList()->Item(1)).size(), 4);
  EXPECT_EQ(PeriodListFromToday().size(), 4);
  EXPECT_TRUE(IfCurrentDay(DayList()->Item(0)));
  EXPECT_FALSE(IfCurrentDay(DayList()->Item(1)));
}

// No day timeline is built in this test, so the look-ups have to find the duty without the caller
// preparing one.
TEST_F(DayTimeline, YardDutiesOfTodayFromStoredCodes) {
  const QString period3 = Period(1, 3)->GetCode();
  // The second duty added in SetUp, the one after period 3.
  TYardDutyTD* lunch = YardDutyList()->Items(1);
  EXPECT_EQ(YardDutyFromCodesTeacherSessionName("AL", "Lunch", period3, 1, false), lunch);
  EXPECT_EQ(YardDutyFromCodesTeacherSessionName("al", "Lunch", period3, 1, false), nullptr);  // codes keep their case
  EXPECT_EQ(YardDutyFromCodesTeacherSessionName("AL", "Lunch", period3, 1, true), nullptr);
  EXPECT_EQ(YardDutyFromNoTeacherSessionName("AL", Period(1, 3)->GetOrderNo(), 1, false), lunch);

  // The stored name no longer matches: found through the second walk, on the active day only.
  EXPECT_EQ(YardDutyList()->GetYardDutyFromCodesTeacherSessionNameToday("AL", "Lunch", period3, 1, false), lunch);
  EXPECT_EQ(YardDutyList()->GetYardDutyFromCodesTeacherSessionNameToday("AL", "Renamed", period3, 1, false), lunch);
  EXPECT_EQ(YardDutyList()->GetYardDutyFromCodesTeacherSessionNameToday("XX", "Renamed", period3, 1, false), nullptr);
  // The same stored values stop matching once day 2 is active, because the duty lies on day 1.
  cal.SetActiveDay(DayList()->Item(1));
  EXPECT_EQ(YardDutyList()->GetYardDutyFromCodesTeacherSessionNameToday("AL", "Lunch", period3, 1, false), nullptr);
  EXPECT_EQ(YardDutyFromCodesTeacherSessionName("AL", "Lunch", period3, 1, false), nullptr);
}

TEST_F(DayTimeline, DescriptionsOfSetsOfEntries) {
  CreatePeriodYardDutySessionDODAYList();
  const QList<TPeriodYardDutySessionTD*> day = Today();
  // The expected texts come from the entries themselves, so the cases hold whatever name format is
  // in force.
  auto text = [&](int i) { return day.at(i)->NameListFormat(); };
  QList<TPeriodYardDutySessionTD*> periods = {day[5], day[3], day[2], day[1]};  // unsorted
  EXPECT_EQ(PeriodYardDutyListDescription(periods, 1), "All Day");
  // The same four periods are not the whole day when sessions count too. Indexes 1, 2 and 3 form a
  // run of three and are joined; 5 stands alone because the session at 4 is missing.
  EXPECT_EQ(PeriodYardDutyListDescription(periods, 0), text(1) + "-" + text(3) + ", " + text(5));
  EXPECT_EQ(periods, (QList<TPeriodYardDutySessionTD*>{day[1], day[2], day[3], day[5]}));  // left sorted
  QList<TPeriodYardDutySessionTD*> all = day;
  EXPECT_EQ(PeriodYardDutyListDescription(all, 0), "All Day");
  struct Case {
    QList<int> entries;
    QString expected;
  };
  // The numbers are indexes into the day. In the last case 0, 1, 2 is long enough to be joined,
  // while 4, 5 is a run of two and stays listed singly.
  const Case cases[] = {
      {{}, ""},
      {{2}, text(2)},
      {{2, 3}, text(2) + ", " + text(3)},
      {{1, 2, 3}, text(1) + "-" + text(3)},
      {{0, 2, 3, 5}, text(0) + ", " + text(2) + ", " + text(3) + ", " + text(5)},
      {{0, 1, 2, 4, 5}, text(0) + "-" + text(2) + ", " + text(4) + ", " + text(5)},
  };
  for (const Case& c : cases) {
    QList<TPeriodYardDutySessionTD*> list;
    for (int i : c.entries) list.append(day[i]);
    // The message prints the number of entries, which differs from case to case and so tells which
    // one failed.
    EXPECT_EQ(PeriodYardDutyListDescription(list, 0), c.expected) << c.entries.size();
  }
}

TEST_F(DayTimeline, TheViewerHasItsOwnDayTimeline) {
  CreatePeriodYardDutySessionDODAYList();
  TPeriodYardDutySessionDODAYList* daily = PeriodYardDutySessionDODAYList;
  Project->SetModule(QV);
  // Nothing has been built for the viewer, and the daily module's timeline must not show through.
  // The look-up after it has to cope with the missing list.
  EXPECT_EQ(PeriodYardDutySessionDAYList(), nullptr);
  EXPECT_EQ(PeriodOnlyPeriodYardDutySessionFromPeriodOrderNoToday(1), nullptr);
  Project->SetModule(DOM);
  EXPECT_EQ(PeriodYardDutySessionDAYList(), daily);
  CreatePeriodYardDutySessionDODAYList();  // the replaced one is freed (the sanitizer would tell)
  EXPECT_EQ(PeriodYardDutySessionDAYList()->Count(), 6);
}

}  // namespace
