/*
 * Tests the emergency teacher list and the availability rules against a small calendar in which
 * both the daily and the QV module have their objects. The fixture builds the cycle, the dates and
 * three session entries, two of them equal but separate objects, so that a comparison by pointer
 * would show up as a failure. One test covers the code index, ownership on removal and the choice
 * of list by module; the other covers availability from the teacher's list and from activities of
 * the active date.
 */
#include "daily/model/emergency_teacher_do.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/objects_do.h"
#include "daily/model/reg_d.h"
#include "timetable/model/period_yard_duty_session_td.h"

namespace {

// Only the code and order number vary. The caller owns the teacher until a list takes it.
TEmergencyTeacherDO* Relief(const QString& code, int orderNo) {
  return new TEmergencyTeacherDO("Relief", "Kay", "", code, "", "", "", "", "", "", "", "", "", "", "", 100, orderNo);
}

class EmergencyTeachers : public TDailyModelTest {
protected:
  void SetUp() override {
    TDailyModelTest::SetUp();
    CreateDailyObjects(DOM);
    CreateDailyObjects(QV);
    // The cycle must exist before the calendar is set up, since the start day is taken from
    // DayList and the sessions below from PeriodList.
    MakeCycle(5, 2);
    CalDO->SetStartDate(DateValueFromDate(QDate(2027, 2, 1)));
    CalDO->SetEndDate(DateValueFromDate(QDate(2027, 2, 7)));
    CalDO->SetStartTimetableday(DayList()->Item(0));
    CalDO->SetActiveDate(DateValueFromDate(QDate(2027, 2, 1)));
    // Equal entries that are not the same objects, as the day timeline and the file's records are.
    p1 = new TPeriodYardDutySessionTD(PeriodList()->Item(0), nullptr);
    p1Again = new TPeriodYardDutySessionTD(PeriodList()->Item(0), nullptr);
    p2 = new TPeriodYardDutySessionTD(PeriodList()->Item(1), nullptr);
  }
  void TearDown() override {
    // The daily objects go first, as their records may still point to the sessions deleted below.
    FreeDailyObjects(QV);
    FreeDailyObjects(DOM);
    delete p1;
    delete p1Again;
    delete p2;
    FreeRegD();
    TDailyModelTest::TearDown();
  }
  TPeriodYardDutySessionTD* p1 = nullptr;
  TPeriodYardDutySessionTD* p1Again = nullptr;
  TPeriodYardDutySessionTD* p2 = nullptr;
};

TEST_F(EmergencyTeachers, ListKeepsOneTeacherPerCodeAndDoesNotFreeOnRemoval) {
  TEmergencyTeacherDOList& list = *EmergencyTeacherDOList;
  TEmergencyTeacherDO* kay = Relief("KR", 1);
  TEmergencyTeacherDO* twin = Relief("KR", 2);
  EXPECT_FALSE(list.IsEmergencyTeacher("KR"));
  EXPECT_TRUE(list.AddEmergencyTeacher(kay));
  // The refused twin remains the test's own, which lets it be inserted by row next.
  EXPECT_FALSE(list.AddEmergencyTeacher(twin));
  EXPECT_EQ(list.Count(), 1);
  list.InsertEmergencyTeacher(0, twin);  // inserted all the same
  EXPECT_EQ(list.Item(0), twin);
  EXPECT_EQ(list.fCodeList.value("KR"), kay);

  twin->fSpareField2 = "x";
  EXPECT_FALSE(list.IfSpareField(1));
  EXPECT_TRUE(list.IfSpareField(2));
  // Field 4 does not exist, so the answer is false whatever the teachers hold.
  EXPECT_FALSE(list.IfSpareField(4));

  list.RemoveEmergencyTeacher(twin);
  EXPECT_FALSE(list.IsEmergencyTeacher("KR"));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Item(0), kay);
  EXPECT_EQ(twin->GetCode(), "KR");  // still alive: the caller keeps it
  delete twin;

  EXPECT_EQ(EmergencyTeacherDOObj(1), kay);
  EXPECT_EQ(EmergencyTeacherDOObj(2), nullptr);
  EXPECT_EQ(EmergencyTeacherList(), EmergencyTeacherDOList);
  Project->SetModule(QV);
  EXPECT_EQ(EmergencyTeacherList(), EmergencyTeacherQVList);
  // The numbered lookup stays with the daily module's list even while QV is current.
  EXPECT_EQ(EmergencyTeacherDOObj(1), kay);
  Project->SetModule(DOM);
}

TEST_F(EmergencyTeachers, AvailabilityFromTheListAndFromActivitiesOfTheActiveDate) {
  TEmergencyTeacherDO* kay = Relief("KR", 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(kay);
  EXPECT_FALSE(kay->IsAvailable(p1));
  kay->_ListPeriodYardDutySessionAvailable.append(p1);
  kay->_ListPeriodYardDutySessionUnavailable.append(p1);  // in both lists: the available one decides
  // p1Again is a different object from the listed p1, so this passes only if sessions are compared
  // with EqualTo.
  EXPECT_TRUE(kay->IsAvailable(p1Again));
  EXPECT_FALSE(kay->IsAvailable(p2));

  // An activity of the active date at period 2 makes the teacher available there; a copy of the teacher
  // with the same code counts as the teacher.
  auto* activity = new TEmergencyTeacherActivityDO("Cover", "CV", "", "", true, 1);
  EmergencyTeacherActivityDOList->Add(activity);
  auto* day = new TDayActivityDO(CalDO->GetActiveDate(), activity);
  activity->_ListDayActivity.Add(day);
  // Shares only the code KR with kay, which shows that the activity lookup goes by code.
  TEmergencyTeacherDO sameCode("Other", "", "", "KR", "", "", "", "", "", "", "", "", "", "", "", 0, 9);
  day->_ListEmergencyTeachers = {&sameCode};
  day->_ListPeriodYardDutySessions = {p2};
  EXPECT_TRUE(kay->IsAvailable(p2));
  activity->fAvailable = false;
  EXPECT_FALSE(kay->IsAvailable(p2));

  // The activity is of another date once the active date moves.
  activity->fAvailable = true;
  // The flag is true again, so only the change of date can make the next check false.
  CalDO->SetActiveDate(DateValueFromDate(QDate(2027, 2, 2)));
  EXPECT_FALSE(kay->IsAvailable(p2));
}

}  // namespace
