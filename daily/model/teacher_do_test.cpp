/*
 * Checks the daily teacher records: limits and loads, dated adjustments, lookup by position and
 * the timetable status of the active day. The fixture builds a cycle of two days with three
 * periods, adds two teachers to the module's list and publishes its own calendar through the
 * global CalDO. The status test depends on its order of calls: duties, unavailabilities and
 * meetings first, then the session list, the active date, the day's session lists and last the
 * statuses.
 */
#include "daily/model/teacher_do.h"

#include <gtest/gtest.h>

#include "daily/model/daily_model_fixture_test.h"

#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/calendar_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// 1 February 2027 is a Monday and 21 February a Sunday, so the fixture's calendar spans three
// whole weeks.
TDate D(int month, int day) { return DateValueFromDate(QDate(2027, month, day)); }

// The daily module with two days of three periods and two daily teachers.
class DailyTeachers : public TDailyModelTest {
protected:
  void SetUp() override {
    TDailyModelTest::SetUp();
    // The days and periods must exist before the calendar is set up, because its start day is
    // taken from DayList below.
    MakeCycle(2, 3);
    ann = Teacher("AL");
    bo = Teacher("BO");
    cal.SetStartDate(D(2, 1));
    cal.SetEndDate(D(2, 21));
    cal.SetStartTimetableday(DayList()->Item(0));
    CalDO = &cal;
  }
  void TearDown() override {
    // The calendar is a member of the fixture, so the global must drop it before the object goes.
    // The day's session lists are freed here too, so that no test leaves its lists to the next.
    CalDO = nullptr;
    FreePeriodYardDutySessionDAYLists();
    TDailyModelTest::TearDown();
  }
  TTeacherDO* Teacher(const QString& code) {
    // The Count() + 1 argument numbers the teachers as they are added, 1 for ann and 2 for bo.
    auto* teacher = new TTeacherDO(code, "Ann", "", code, "", "", "", "", "", "", 0, 0, -1, 0, 0, 0,
                                   TeacherList()->Count() + 1, false, false);
    TeacherList()->AddTeacher(teacher);
    return teacher;
  }
  // Day and number count from 1 in one flat list, three periods to a day: Period(2, 2) is index (2
  // - 1) * 3 + 2 - 1 = 4.
  static TPeriodTD* Period(int day, int no) { return PeriodList()->Item((day - 1) * 3 + no - 1); }

  TCalendarDO cal;
  TTeacherDO* ann = nullptr;
  TTeacherDO* bo = nullptr;
};

TEST_F(DailyTeachers, LimitsLoadsAndAdjustments) {
  EXPECT_EQ(ann->fPriority, 100);
  EXPECT_TRUE(ann->fEligible);
  // The raw -5 stays in the field; the getter turns it into -1, which stands for no limit and
  // prints as NA.
  ann->fCycleLimit = -5;
  EXPECT_EQ(ann->GetCycleLimit(), -1);
  EXPECT_EQ(ann->CycleLimitStr(), "NA");
  // Limits are held in hundredths, so 250 prints as 2.50.
  ann->fOverallLimit = 250;
  EXPECT_EQ(ann->OverallLimitStr(), "2.50");
  // Here 80 is the priority, 300 the cycle limit and -7 the overall limit, which again reads as
  // -1; the closing false ends the eligibility.
  ann->PermanentTeacherItems("1", "2", "3", 80, 0, 50, 300, -7, false);
  EXPECT_EQ(ann->fMobilePhone, "2");
  EXPECT_EQ(ann->fPriority, 80);
  EXPECT_EQ(ann->CycleLimitStr(), "3.00");
  EXPECT_EQ(ann->GetOverallLimit(), -1);
  EXPECT_FALSE(ann->fEligible);

  // -1 marks a final load not yet worked out. The raw field has to be tested first, as the getter
  // fills it.
  EXPECT_EQ(ann->fFinalLoad, -1);
  EXPECT_EQ(ann->GetFinalLoad(), ann->LoadFinal());  // worked out and kept
  EXPECT_NE(ann->fFinalLoad, -1);
  ann->SetFinalLoad(300);
  EXPECT_EQ(ann->GetFinalLoad(), 300);
  EXPECT_EQ(TTeacherDO::GetFinalLoad(nullptr), 0);

  ann->_ListAdjustmentsDO.Add(new TAdjustmentsDO(D(2, 2), 25, 10, "first", ""));
  ann->_ListAdjustmentsDO.Add(new TAdjustmentsDO(D(2, 2), 50, 20, "second", ""));
  ann->_ListAdjustmentsDO.Add(new TAdjustmentsDO(D(2, 16), 100, 0, "next cycle", ""));
  EXPECT_EQ(ann->Adjustment(D(2, 2))->fNote, "second");  // the later of one date
  EXPECT_EQ(ann->Adjustment(D(2, 3)), nullptr);
  EXPECT_EQ(TAdjustmentsDO::CountedOf(nullptr), 0);
  // With cycles starting on 1 and 15 February, the active date of 4 February lies in the first
  // one.
  cal.AddRemoveCycleStartDate(true, D(2, 1));
  cal.AddRemoveCycleStartDate(true, D(2, 15));
  cal.SetActiveDate(D(2, 4));
  // Both entries of 2 February count, 25 + 50 = 75, although the lookup by date gives just one of
  // them.
  EXPECT_EQ(ann->TotalUncountedThisCycle(), 75);  // the adjustment of the next cycle left out
  EXPECT_EQ(bo->TotalUncountedThisCycle(), 0);

  auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  auto* gate = new TYardDutyAreaTD("Gate", "GT", "", 1, 2);
  YardDutyAreaList()->Add(oval);
  YardDutyAreaList()->Add(gate);
  ann->_ListUnavailableYardDutyAreas.Add(oval);
  EXPECT_TRUE(ann->UnavailableAtYardDutyArea(oval));
  EXPECT_FALSE(ann->UnavailableAtYardDutyArea(gate));
  EXPECT_FALSE(bo->UnavailableAtYardDutyArea(oval));
}

TEST_F(DailyTeachers, ListsAndTheCurrentTeacher) {
  // Positions count from 1, so 0 and 3 both lie outside a list of two and give null.
  EXPECT_EQ(TeacherDOObj(1), ann);
  EXPECT_EQ(TeacherDOObj(2), bo);
  EXPECT_EQ(TeacherDOObj(0), nullptr);
  EXPECT_EQ(TeacherDOObj(3), nullptr);
  EXPECT_EQ(AsTeacherDO(nullptr), nullptr);

  TPreviousTeacherDOList previous;
  auto* gone = new TTeacherDO("Gone", "Jo", "", "JG", "", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 1, false, false);
  previous.AddTeacher(gone);
  EXPECT_EQ(previous.TeacherFromCode("JG"), gone);
  // Removing must not free the teacher, since the same object is added again below.
  previous.RemoveTeacher(gone);
  EXPECT_EQ(previous.TeacherFromCode("JG"), nullptr);
  EXPECT_EQ(previous.Count(), 0);
  previous.AddTeacher(gone);  // freed with the list
  Project->SetModule(TD);
  EXPECT_EQ(TheTeacherDOObj(), nullptr);
}

TEST_F(DailyTeachers, TimetableStatusOfTheActiveDay) {
  auto* area = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(area);
  // One area has a duty on each day, ann's on day 1 and bo's on day 2, so only the choice of day
  // can keep bo's out of the results.
  auto* lunch = new TYardDutySessionTD(Period(1, 2), false, 1, 1, "", "", "Lunch");
  auto* otherDay = new TYardDutySessionTD(Period(2, 2), false, 1, 2, "", "", "Lunch");
  YardDutySessionList()->Add(lunch);
  YardDutySessionList()->Add(otherDay);
  auto* duty = new TYardDutyTD(lunch, area, 30, "");
  auto* duty2 = new TYardDutyTD(otherDay, area, 30, "");
  duty->fTeacher = ann;
  duty2->fTeacher = bo;
  YardDutyList()->Add(duty);
  YardDutyList()->Add(duty2);
  // The flag comes back as fNotAtSchool: ann is away from school, while bo is unavailable but
  // present.
  ann->ListPeriodsUnavailableAdd(Period(1, 1), "Course", true);
  bo->ListPeriodsUnavailableAdd(Period(1, 1), "Office", false);
  auto* meeting = new TMeetingTD("Staff", "ST", "", 100, 1);
  MeetingList()->Add(meeting);
  meeting->SetPeriod(Period(1, 3));
  meeting->AddTeacher(bo);
  CreatePeriodYardDutySessionList();
  // The calendar ties its start date to the first timetable day, so this date must give day 1; the
  // assertion stops the test if it does not.
  cal.SetActiveDate(D(2, 1));  // day 1
  ASSERT_EQ(cal.ActiveDay(), DayList()->Item(0));
  CreatePeriodYardDutySessionDODAYList();
  TeacherStatusDOTDSET();

  TPeriodYardDutySessionTD* p1 = PeriodYardDutyObjFromPeriodObjInDAYList(Period(1, 1));
  TPeriodYardDutySessionTD* p3 = PeriodYardDutyObjFromPeriodObjInDAYList(Period(1, 3));
  TPeriodYardDutySessionTD* lunchToday = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
  ASSERT_TRUE(p1 && p3 && lunchToday);
  EXPECT_TRUE(TTeacherStatusDOTD::PeriodUnavailable(ann->TeacherStatusDOTD(p1))->fNotAtSchool);
  EXPECT_FALSE(TTeacherStatusDOTD::PeriodUnavailable(bo->TeacherStatusDOTD(p1))->fNotAtSchool);
  EXPECT_EQ(TTeacherStatusDOTD::YardDuty(ann->TeacherStatusDOTD(lunchToday)), duty);
  EXPECT_EQ(bo->TeacherStatusDOTD(lunchToday), nullptr);  // bo's duty lies on the other day
  EXPECT_EQ(TTeacherStatusDOTD::Meeting(bo->TeacherStatusDOTD(p3)), meeting);
  EXPECT_EQ(ann->TeacherStatusDOTD(p3), nullptr);  // nothing timetabled there
  // Her unavailability in period 1 and her lunch duty make two; a session with nothing in it adds
  // no entry.
  EXPECT_EQ(ann->_ListTeacherStatusDOTD.Count(), 2);
  EXPECT_EQ(TTeacherStatusDOTD::ClassTD(nullptr), nullptr);

  TeacherStatusDOTDSET();  // rebuilt, not added to
  EXPECT_EQ(ann->_ListTeacherStatusDOTD.Count(), 2);
}

}  // namespace
