// The teacher statistics rebuilt from the sample daily file over two cycles, as the date moves.
#include "daily/file/save_do_control.h"
#include "daily/file/teacher_statistics_load.h"
#include "daily/model/teacher_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"

namespace {

class TSampleDailyStatisticsTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    // Cycles from Monday 5 and Monday 19 January.
    CalDO->AddRemoveCycleStartDate(true, Day(1, 5));
    CalDO->AddRemoveCycleStartDate(true, Day(1, 19));
    ReloadTeacherStatistics(DODataModelMapper());
  }
  static TTeacherStatistics& Stats() { return *TeacherStatistics(); }
  static int StoredCounted(int date, const QString& teacherCode) {
    int counted = -1;
    const auto d = DODataModelMapper().GetDateMapper().Value(DODateKey(date));
    d->GetTeacherAbsenceMapper().ForEachList([&](const auto& list) {
      for (const auto& r : list)
        if (r.Get_TeacherCode() == teacherCode) counted = r.Get_Counted();
    });
    return counted;
  }
};

TEST_F(TSampleDailyStatisticsTest, EveryStoredDateCountsInItsCycleAndTheTotal) {
  // Monday 5 January: T6 replaced T5 at period 1 (100) and T4 at recess (25).
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T6"), 125);
  EXPECT_EQ(Stats().GetTeachersCurrentCount("EM1"), 0);
  EXPECT_EQ(Stats().GetTeacherDateUncount("EM1"), 100);
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T3"), 25);  // its load adjustment
  EXPECT_GT(Stats().TaskCount("T5", TTaskType::Lesson), 0);
  EXPECT_EQ(Stats().Teacher("T5")->DateOf(Day(1, 5))->TaskCount(TTaskType::Lesson),
            Stats().TaskCount("T5", TTaskType::Lesson));
  EXPECT_EQ(Stats().TaskCount("T5", TTaskType::Absence), 2);

  // Wednesday 7 January, the same cycle: the replacements of Monday count in the cycle, not today.
  ASSERT_TRUE(SetDateData(false, Day(1, 7)));
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T6"), 0);  // absent for an uncounted reason
  EXPECT_EQ(Stats().GetTeacherCycleCount("T6"), 125);
  EXPECT_EQ(Stats().GetTeacherCycleCount("T3"), 25);
  const QList<TAdjustment> adjustments = Stats().GetTeacherLoadAdjustments("T3", Day(1, 7));
  ASSERT_EQ(adjustments.size(), 1);
  EXPECT_EQ(adjustments[0].fDate, Day(1, 5));
  EXPECT_EQ(adjustments[0].fLoad, 50);
  EXPECT_EQ(adjustments[0].fNote, "Camp planning");
  // Lessons are filed for the active date only; T7 is at the camp for an uncounted reason.
  EXPECT_EQ(Stats().Teacher("T5")->DateOf(Day(1, 5))->TaskCount(TTaskType::Lesson), 0);
  EXPECT_EQ(Stats().TaskCount("T7", TTaskType::ActivityAbsence), 1);
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T7"), 0);
  // Monday's counted absence at a yard-duty session counts nothing once another date is active, and the
  // correction is made in the document.
  EXPECT_EQ(StoredCounted(Day(1, 5), "T4"), 0);

  // Monday 19 January, the next cycle: Monday 5's counts are in the total alone.
  ASSERT_TRUE(SetDateData(false, Day(1, 19)));
  EXPECT_EQ(Stats().GetTeacherCycleCount("T6"), 0);
  EXPECT_EQ(Stats().GetTeachersTotalCount("T6"), 125);
  EXPECT_EQ(Stats().GetTeacherCycleCount("T3"), 0);
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T4"), 100);  // a free period given up, counted
  EXPECT_EQ(Stats().TaskCount("T8", TTaskType::Absence), 0);  // kept aside: no longer matching
}

TEST_F(TSampleDailyStatisticsTest, EveryTeacherHasAnEntryWithItsAllowanceAndSavingRebuilds) {
  TTeacherDO* t1 = AsTeacherDO(TeacherList()->ItemFromCode("T1"));
  ASSERT_NE(t1, nullptr);
  t1->fUnCounted = 150;
  ASSERT_TRUE(TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()));
  ASSERT_NE(Stats().Teacher("T1"), nullptr);
  EXPECT_EQ(Stats().Teacher("T1")->fUncount, 150);
  EXPECT_EQ(Stats().GetTeachersCycleUncount("T1"), 150);
  EXPECT_EQ(Stats().GetTeachersCurrentCount("T6"), 125);  // rebuilt from the saved document
  int inLieu = -1;
  EXPECT_EQ(Stats().CalculateCount("T1", 100, inLieu), 0);
  EXPECT_EQ(inLieu, 0);
}

}  // namespace
