/*
 * Checks the activity queries, the cached list of today's day activities and the model flags
 * against a small school day. The fixture supplies two teachers, an absence reason and builders
 * for a training and a trip, and each test then changes one thing at a time and asks again. Where
 * a test moves the active date, the later checks in it run on the new date.
 */
#include "daily/model/activity_queries_do.h"

#include <gtest/gtest.h>

#include "core/model_facts.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_replacement_do.h"

namespace {

// The training has AL in period 2 and the trip has BO in period 1, so a wrong teacher or a wrong
// period shows up as a different answer.
class ActivitiesToday : public TDailyDayTest {
protected:
  // The base class has to be set up first, since the teachers are taken from what it prepares.
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    Build();
    course = new TAbsenceReasonDO("Course", "CO", "", false, 1);
    AbsenceReasonDOList->Add(course);
  }
  // Puts the activity in its list and then gives it one day for each date, all with the same
  // teachers and periods.
  template <class T>
  T* Dated(T* activity, TBaseNameList* list, QList<int> dates, QList<TTeacherDO*> teachers, QList<int> periods) {
    list->Add(activity);
    for (int date : dates) OnDay(activity, list, date, teachers, periods);
    return activity;
  }
  TTeacherActivityDO* Training(QList<int> dates, TAbsenceReasonDO* reason = nullptr) {
    return Dated(new TTeacherActivityDO("Training", "TR", reason, 1, ""), TeacherActivityDOList, dates, {al}, {2});
  }
  // Runs on day 1 only, which lets a test make it disappear by moving the active date to day 2.
  TStudentActivityDO* Trip(TAbsenceReasonDO* reason) {
    return Dated(new TStudentActivityDO("Trip", "TRIP", reason, nullptr, nullptr, true, false, false, false, false, 1, ""),
                 StudentActivityDOList, {1}, {bo}, {1});
  }
  TTeacherDO* al = nullptr;
  TTeacherDO* bo = nullptr;
  TAbsenceReasonDO* course = nullptr;
};

TEST_F(ActivitiesToday, PresenceOfTeachersAndOfThoseReplacingPlaceholders) {
  TTeacherActivityDO* training = Training({1, 2, 3});
  EXPECT_TRUE(training->IfTeacherAtActivityAtPeriodYardDutySession(al, P(2), false, false));
  EXPECT_FALSE(training->IfTeacherAtActivityAtPeriodYardDutySession(al, P(2), true, false));
  EXPECT_FALSE(training->IfTeacherAtActivityAtPeriodYardDutySession(al, P(1), false, false));
  EXPECT_TRUE(training->IfTeacherAtActivityOnDate(al, Date(9)));  // answers for the active date
  EXPECT_EQ(training->ListTeachersInActivity(), QList<TTeacherDO*>{al});

  TDayActivityDO* today = training->DayActivityObjFromDate(Date(1));
  // Asking for one extra teacher creates the placeholder "Add Tchr 1", whose code the replacement
  // below refers to.
  today->SetAddTeachers(1);
  const QString placeholder = today->_ListAdditionalTeachers.First()->GetCode();
  // The replacement names the right placeholder and period but the activity code ELSE, so BO must
  // not count as present until the code becomes TR.
  auto* other = new TTeacherReplacementDO(nullptr, nullptr, P(2), nullptr, bo, "ELSE", "", "", placeholder, 0, 0, 0, 0, false);
  TeacherReplacementDOList->Add(other);
  EXPECT_FALSE(training->IfTeacherAtActivityAtPeriodYardDutySession(bo, P(2), false, false));  // another activity's
  other->fActivityCode = "TR";
  EXPECT_TRUE(training->IfTeacherAtActivityAtPeriodYardDutySession(bo, P(2), false, false));
  EXPECT_FALSE(training->IfTeacherAtActivityAtPeriodYardDutySession(bo, P(2), false, true));
  EXPECT_TRUE(training->IsTeacherNeedingReplacementToday(placeholder, P(2)));
  EXPECT_EQ(ActivityFromPeriodAndActiveDate(bo, P(2), false), training);
  // The same lookup with replacements ignored finds nothing, because BO is there only in place of
  // the placeholder.
  EXPECT_EQ(ActivityFromPeriodAndActiveDate(bo, P(2), true), nullptr);
}

TEST_F(ActivitiesToday, TheCacheHoldsTodaysDaysOfAllButRoomActivities) {
  TTeacherActivityDO* training = Training({1, 2});
  auto* closed = Dated(new TRoomActivityDO("Closed", "CL", nullptr, false, 1, ""), RoomActivityDOList, {1}, {}, {1});
  TDayActivityListForToday* cache = DayActivityListForToday();
  // The training has two days but only the one on the active date is held, and the room activity's
  // day is left out although it is on that date.
  EXPECT_EQ(cache->Count(), 1);
  const QString guid = training->DayActivityObjFromDate(Date(1))->GetGuid();
  // The activity's GUID, its code and its name must all lead to the same day activity.
  for (const QString& id : {training->GetGuid(), QString("TR"), QString("Training")})
    EXPECT_EQ(cache->DayActivityGuidByCalendarActivityID(id), guid);
  EXPECT_EQ(cache->DayActivityGuidByCalendarActivityID(closed->GetCode()), "");
  EXPECT_EQ(cache->DayActivityGuidByTeacherAndPeriodYardDutySession(al, P(2)), guid);

  // The date moves first and the cache is cleared after it, so the next call collects the days of
  // day 2.
  CalDO->SetActiveDate(Date(2));
  ClearActivityAndTeacherChangeStatus();
  EXPECT_EQ(DayActivityListForToday()->DayActivityGuidByCalendarActivityID("TR"),
            training->DayActivityObjFromDate(Date(2))->GetGuid());
}

TEST_F(ActivitiesToday, WhoIsAwayAtAnActivityAndWhetherItStillRuns) {
  Training({1});
  TStudentActivityDO* trip = Trip(nullptr);
  EXPECT_TRUE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(al, P(2)));
  EXPECT_TRUE(IfTeacherAtCalendarActivityPeriodYardDutySessionToday(bo, P(1)));
  EXPECT_FALSE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(bo, P(1)));  // no reason
  // Only the reason changes, which shows that it alone turns presence at a student activity into
  // absence.
  trip->fAbsenceReason = course;
  EXPECT_TRUE(IfTeacherAbsentAtCalendarActivityPeriodYardDutySessionToday(bo, P(1)));
  EXPECT_EQ(TeacherAbsenceReasonObjFromPeriodAndActivitiesActiveDate(bo, P(1)), course);
  EXPECT_EQ(CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday("", bo, P(1)), trip);
  EXPECT_EQ(CalendarActivityObjFromTeacherAndPeriodYardDutySessionToday("TR", bo, P(1)), nullptr);
  // TRIP is not among the teacher activities, so this passes only if the search goes on to the
  // student list.
  EXPECT_EQ(TeacherActivityObjFromCode("TRIP"), trip);
  EXPECT_TRUE(IfTeachersAbsentThisDay());
  EXPECT_TRUE(IfTeacherOrStudentActivityThisDay());

  EXPECT_TRUE(IsReplaceableActivityFromCode("TRIP", P(1)));
  EXPECT_FALSE(IsReplaceableActivityFromCode("TRIP", P(2)));  // runs today, not then
  // The trip has no day on day 2, so the same code and period now give false.
  CalDO->SetActiveDate(Date(2));
  EXPECT_FALSE(IsReplaceableActivityFromCode("TRIP", P(1)));

  Project->fTaskDO = DPStudentActivities;
  EXPECT_EQ(CalendarActivityObjFromOrderNo(1), trip);
  // This task has no activity list, so even a valid position gives null.
  Project->fTaskDO = DPTeachersAbsent;
  EXPECT_EQ(CalendarActivityObjFromOrderNo(1), nullptr);
  // The active date is still day 2, yet the trip's day 1 is returned: this query covers all dates.
  EXPECT_EQ(DayActivityListFromTeacher(bo), QList<TDayActivityDO*>{trip->_ListDayActivity.First()});
}

TEST_F(ActivitiesToday, TheShellsDayFlagsAnswerFromTheModel) {
  const TModelFacts& f = ModelFacts;
  // The flags are read before anything is added, so that each later true can be put down to the
  // step just before it.
  EXPECT_FALSE(TModelFacts::Flag(f.fTeachersAbsentThisDay));
  EXPECT_FALSE(TModelFacts::Flag(f.fStudentActivityOnActiveDate));
  EXPECT_FALSE(TModelFacts::Flag(f.fEmergencyReplacementsTaken));
  EXPECT_EQ(TModelFacts::Count(f.fClassCancellationsDO), 0);

  al->AddAbsenceStatus(course, P(3), 100, 0);
  EXPECT_TRUE(TModelFacts::Flag(f.fTeachersAbsentThisDay));
  TStudentActivityDO* trip = Trip(course);
  EXPECT_TRUE(TModelFacts::Flag(f.fStudentActivityOnActiveDate));
  EXPECT_TRUE(TModelFacts::Flag(f.fTeacherOrStudentActivityThisDay));
  // A trip with a reason cancels no lessons; the flag turns true after fCancelLessons and a roll
  // class are set.
  EXPECT_FALSE(TModelFacts::Flag(f.fLessonsCancelledToday));
  trip->fCancelLessons = true;
  trip->_ListRollClasses = {RollClass("7A")};
  EXPECT_TRUE(TModelFacts::Flag(f.fLessonsCancelledToday));
  ClassCancellationDOList->Add(new TClassCancellationDO(nullptr, PeriodList()->Item(0), nullptr, ""));
  EXPECT_EQ(TModelFacts::Count(f.fClassCancellationsDO), 1);
  auto* kay = new TEmergencyTeacherDO("Relief", "Kay", "", "KR", "", "", "", "", "", "", "", "", "", "", "", 1, 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(kay);
  // The flag needs a replacement whose replacing teacher is an emergency teacher, so one is
  // created and put in for AL in period 3.
  TeacherReplacementDOList->Add(
      new TTeacherReplacementDO(nullptr, nullptr, P(3), al, kay, "", "", "", "", 0, 0, 0, 0, false));
  EXPECT_TRUE(TModelFacts::Flag(f.fEmergencyReplacementsTaken));
}

}  // namespace
