#include "daily/model/teacher_statistics_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"

namespace {

// AL teaches 7A at period 1 of the active day.
class TeacherStatisticsStore : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    r7a = RollClass("7A");
    Lesson(r7a, "MA", al, {1});
    Build();
  }
  // A student activity of the active date at period 1 that cancels 7A's lessons.
  TStudentActivityDO* Excursion() {
    auto* trip = new TStudentActivityDO("Trip", "TR", nullptr, nullptr, nullptr, false, false, false, true, false, 1, "");
    OnDay(trip, StudentActivityDOList, 1, {}, {1});
    trip->_ListRollClasses = {r7a};
    return trip;
  }
  static const TDateAndDayDO* Entry(int day) { return CalDO->DateAndDayDOObjFromDate(Date(day)); }
  TTeacherDO* al = nullptr;
  TRollClassTD* r7a = nullptr;
};

TEST_F(TeacherStatisticsStore, CountOfANewReplacementTakesTheCreditFirstThenTheAllowance) {
  TTeacherStatistics& stats = *TeacherStatistics();
  int inLieu = -1;
  EXPECT_EQ(stats.CalculateCount("AL", 100, inLieu), 100);  // not known: the full load
  EXPECT_EQ(inLieu, 0);

  struct Case {
    int load, credit, allowance, count, inLieu;
  };
  for (const Case& c : {Case{100, 150, 0, 0, 100}, Case{100, 40, 30, 30, 40}, Case{100, 0, 250, 0, 0},
                        Case{100, 40, 0, 60, 40}, Case{100, 40, -20, 60, 40}}) {
    SCOPED_TRACE(testing::Message() << "credit " << c.credit << " allowance " << c.allowance);
    FreeTeacherStatistics();
    TTeacherStatistics& s = *TeacherStatistics();
    s.SetUncount("AL", c.allowance);
    // Credit: a taught session whose lesson is cancelled.
    if (c.credit > 0) {
      s.AddTask("AL", Entry(1), P(2), TScheduledTask(TTaskType::Lesson, c.credit));
      s.AddLessonCancellation("AL", P(2), c.credit);
    }
    EXPECT_EQ(s.GetTeachersInLieu("AL"), c.credit);
    EXPECT_EQ(s.CalculateCount("AL", c.load, inLieu), c.count);
    EXPECT_EQ(inLieu, c.inLieu);
  }
}

TEST_F(TeacherStatisticsStore, PerDateValuesFollowTheTasksOfEachSession) {
  TTeacherStatistics& s = *TeacherStatistics();
  const TDateAndDayDO* today = Entry(1);
  // Period 1: a lesson and a counted activity absence of the same load add nothing; period 2 without a
  // lesson adds the activity's count.
  s.AddTask("BO", today, P(1), TScheduledTask(TTaskType::Lesson, 100));
  s.AddTask("BO", today, P(1), TScheduledTask(TTaskType::ActivityAbsence, 100, 100));
  s.AddTask("BO", today, P(2), TScheduledTask(TTaskType::ActivityAbsence, 100, 100));
  EXPECT_EQ(s.GetTeacherDateCount("BO"), 100);
  // Period 3: a replacement counted 40 of 100 leaves 60 uncounted.
  s.AddReplacement("BO", P(3), 40, 100, 0);
  EXPECT_EQ(s.GetTeacherDateCount("BO"), 140);
  EXPECT_EQ(s.GetTeacherDateUncount("BO"), 60);
  // Load: the lesson kept (its activity absence counted in full), the replacement's load added.
  EXPECT_EQ(s.GetTeachersLoad("BO"), 200);
  // The allowance less what the uncounted part used; a load adjustment counts and gives allowance back.
  s.SetUncount("BO", 100);
  EXPECT_EQ(s.GetTeachersCycleUncount("BO"), 40);
  s.AddAdjustment("BO", "Camp", today, 50, 50);
  EXPECT_EQ(s.GetTeacherDateCount("BO"), 190);
  EXPECT_EQ(s.GetTeachersCycleUncount("BO"), 90);
  EXPECT_EQ(s.GetTeacherLoadAdjustments("BO", Date(2)).size(), 1);
  EXPECT_TRUE(s.GetTeacherLoadAdjustments("BO", Date(1)).isEmpty());
  s.RemoveAdjustment("BO");
  EXPECT_EQ(s.GetTeacherDateCount("BO"), 140);

  // A duplicate counts nothing and leaves its session nothing uncounted; its in-lieu still counts as used.
  s.AddReplacement("DU", P(2), 100, 100, 30);
  s.SetReplacementDuplicate("DU", P(2), true);
  EXPECT_EQ(s.GetTeacherDateCount("DU"), 0);
  EXPECT_EQ(s.GetTeacherDateUncount("DU"), 0);
  EXPECT_EQ(s.GetTeacherReplacementStatus("DU", P(2)), 1);
  EXPECT_EQ(s.Teacher("DU")->DateOf(Date(1))->UsedInLieuTotal(), 30);

  // Two of a kind at one session: removing takes the first filed.
  s.AddReplacement("CY", P(2), 100, 100, 0);
  s.AddReplacement("CY", P(2), 0, 100, 0);
  EXPECT_EQ(s.GetTeacherReplacementStatus("CY", P(2)), 2);
  s.RemoveReplacement("CY", P(2));
  EXPECT_EQ(s.GetTeachersCurrentCount("CY"), 0);
  EXPECT_EQ(s.GetTeacherReplacementStatus("CY", P(2)), 1);

  // Another date of the cycle counts in the cycle and the total, not today.
  s.AddTask("CY", Entry(2), P(2), TScheduledTask(TTaskType::Replacement, 100, 100));
  EXPECT_EQ(s.GetTeachersCurrentCount("CY"), 0);
  EXPECT_EQ(s.GetTeacherCycleCount("CY"), 100);
  EXPECT_EQ(s.GetTeachersTotalCount("CY"), 100);
  EXPECT_TRUE(PendingDailyModelRoutines().isEmpty());
}

TEST_F(TeacherStatisticsStore, CancelledLessonsGiveCreditUnlessTheTeacherIsAwayOrAlreadyReplacing) {
  TTeacherStatistics& s = *TeacherStatistics();
  const TDateAndDayDO* today = Entry(1);
  s.AddTask("AL", today, P(1), TScheduledTask(TTaskType::Lesson, 100));
  s.AddOrRemoveActivityCancellation(Excursion(), true);
  EXPECT_EQ(s.GetTeachersInLieu("AL"), 100);
  EXPECT_EQ(s.GetTeachersLoad("AL"), 0);  // as many cancellations as lessons
  EXPECT_EQ(s.GetTeachersCancellationLoad("AL"), 100);
  // A replacement in a free session uses the credit by its uncounted part.
  s.AddReplacement("AL", P(3), 0, 60, 0);
  EXPECT_EQ(s.GetTeachersInLieu("AL"), 40);
  s.AddTeacherAbsence("AL", P(1), 0, 100);
  EXPECT_EQ(s.GetTeachersInLieu("AL"), 0);
}

TEST_F(TeacherStatisticsStore, AnActivityAbsenceCountsOnlyAFreePeriodGivenForACountedReason) {
  auto* counted = new TAbsenceReasonDO("Course", "CO", "", true, 1);
  AbsenceReasonDOList->Add(counted);
  auto* course = new TTeacherActivityDO("Course", "CRS", counted, 1, "");
  OnDay(course, TeacherActivityDOList, 1, {al}, {1, 2});
  TTeacherStatistics& s = *TeacherStatistics();
  s.AddOrRemoveActivityAbsence(course, true);
  ASSERT_EQ(s.TaskCount("AL", TTaskType::ActivityAbsence), 2);
  EXPECT_EQ(s.GetTeacherDateCount("AL"), 100);  // period 2 only: AL teaches at period 1
  s.AddOrRemoveActivityAbsence(course, false);
  EXPECT_EQ(s.TaskCount("AL", TTaskType::ActivityAbsence), 0);
  course->fAbsenceReason = nullptr;
  s.AddOrRemoveActivityAbsence(course, true);
  EXPECT_EQ(s.GetTeacherDateCount("AL"), 0);
}

}  // namespace
