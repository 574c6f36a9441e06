#include "daily/model/teacher_statistics_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/daily_model_fixture_test.h"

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
  TTeacherDO* al = nullptr;
  TRollClassTD* r7a = nullptr;
};

TEST_F(TeacherStatisticsStore, CountOfANewReplacementUsesTheCreditThenTheAllowance) {
  TTeacherStatistics& stats = *TeacherStatistics();
  int inLieu = -1;
  EXPECT_EQ(stats.CalculateCount("AL", 100, inLieu), 100);  // not known yet
  EXPECT_EQ(inLieu, 0);

  stats.AddOrRemoveActivityCancellation(Excursion(), true);  // AL's lesson of 100 gives 100 of credit
  struct Case {
    int load, uncounted, count, inLieu;
  };
  for (const Case& c : {Case{100, 0, 0, 100}, Case{150, 30, 20, 100}, Case{150, 0, 50, 100}, Case{250, 200, 0, 100}}) {
    SCOPED_TRACE(c.load);
    al->fUnCounted = c.uncounted;
    EXPECT_EQ(stats.CalculateCount("AL", c.load, inLieu), c.count);
    EXPECT_EQ(inLieu, c.inLieu);
  }

  // In lieu already given that day comes off the credit.
  stats.AddReplacement("AL", P(2), 0, 100, 60);
  al->fUnCounted = 0;
  EXPECT_EQ(stats.CalculateCount("AL", 100, inLieu), 60);
  EXPECT_EQ(inLieu, 40);
}

TEST_F(TeacherStatisticsStore, TasksAreFiledPerSessionOfTheActiveDate) {
  TTeacherStatistics& stats = *TeacherStatistics();
  stats.AddReplacement("BO", P(2), 100, 100, 0);
  stats.AddReplacement("BO", P(2), 0, 100, 0);
  stats.AddTeacherAbsence("BO", P(3), 100, 100);
  EXPECT_EQ(stats.GetTeacherReplacementStatus("BO", P(2)), 2);
  EXPECT_EQ(stats.GetTeacherReplacementStatus("BO", P(1)), 0);
  EXPECT_EQ(stats.GetTeachersCurrentCount("BO"), 200);
  stats.RemoveReplacement("BO", P(2));  // the last one filed
  EXPECT_EQ(stats.GetTeachersCurrentCount("BO"), 200);
  stats.RemoveTeacherAbsence("BO", P(3));
  EXPECT_EQ(stats.GetTeachersCurrentCount("BO"), 100);

  CalDO->SetActiveDate(Date(2));
  EXPECT_EQ(stats.GetTeachersCurrentCount("BO"), 0);
  EXPECT_EQ(stats.GetTeachersTotalCount("BO"), 100);
  CalDO->SetActiveDate(Date(1));

  TStudentActivityDO* trip = Excursion();
  trip->DayActivityObjFromDate(Date(1))->_ListTeachers = {al};
  stats.AddOrRemoveActivityAbsence(trip, true);
  EXPECT_EQ(stats.TaskCount("AL", TStatisticsTaskKind::ActivityAbsence), 1);
  stats.AddOrRemoveActivityAbsence(trip, false);
  EXPECT_EQ(stats.TaskCount("AL", TStatisticsTaskKind::ActivityAbsence), 0);
  EXPECT_EQ(PendingDailyModelRoutines(), QStringList{"TeacherStatistics"});
}

}  // namespace
