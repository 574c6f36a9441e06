#include "daily/model/objects_do.h"

#include <gtest/gtest.h>

#include "core/frame_hooks.h"
#include "core/model_facts.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/misc_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "testing/source_files.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

TDate D(int month, int day) { return DateValueFromDate(QDate(2027, month, day)); }

// The sample school read as the published timetable of a daily file, with a daily model on it.
class SampleDailyModel : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(DOM);
    ASSERT_TRUE(TReadTDControl::ReadDataDO(SourceTreeFile("testdata/timetable/sample.tdf9")));
    CreateDailyObjects(DOM);
  }
  void TearDown() override {
    FrameHooks().DODayData = [](const QString&, QString*) { return false; };
    FrameHooks().DOQueueDateClear = [](int) {};
    FreeDailyObjects(DOM);
    FreeTimetableObjects(DOM);
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    delete Project;
    Project = nullptr;
  }
  int DayNo(TDate d) { return TBaseName::OrderNoOf(CalDO->DayFromDate(d)); }
  QList<int> Weekdays() {
    QList<int> days;
    for (TDate d = D(2, 1); d <= D(2, 21); ++d)
      if (CalDO->IfDayUsed(DayOfWeekFromValue(d))) days.append(DayNo(d));
    return days;
  }
};

TEST_F(SampleDailyModel, TeachersStudentsAndTheCalendarTable) {
  // The published read makes daily teachers with their loads, and the students with their lessons.
  ASSERT_EQ(TeacherDOList->Count(), 8);
  // As stored: the periods each teaches (T1's first lesson taken by T2), the meeting of T1 to T3, T4's duty.
  const int finalLoads[] = {1500, 1700, 1100, 1025, 1000, 1000, 1000, 1000};
  for (TTeacherTD* teacher : TeacherDOList->Records()) {
    TTeacherDO* daily = AsTeacherDO(teacher);
    ASSERT_TRUE(daily) << teacher->GetCode().toStdString();
    EXPECT_EQ(daily->fFinalLoad, finalLoads[teacher->GetCode().mid(1).toInt() - 1]) << teacher->GetCode().toStdString();
    EXPECT_EQ(daily->fPriority, 100);
    EXPECT_EQ(daily->CycleLimitStr(), "NA");
  }
  EXPECT_EQ(TeacherDOObj(1), TeacherDOList->Item(0));
  EXPECT_EQ(TeacherDOObj(0), nullptr);
  EXPECT_EQ(TeacherDOObj(9), nullptr);
  ASSERT_GT(RoomDOList->Count(), 0);
  for (TRoomTD* room : RoomDOList->Records()) EXPECT_TRUE(dynamic_cast<TRoomDO*>(room)) << room->GetCode().toStdString();
  ASSERT_EQ(StudentDOList->Count(), 60);
  int withLessons = 0;
  for (TStudentTD* student : StudentDOList->Records()) withLessons += student->GetListClasses().isEmpty() ? 0 : 1;
  EXPECT_GT(withLessons, 0);

  // A ten-day cycle over three weeks, Monday to Friday, a closure on day 3 and a set day.
  ASSERT_EQ(DayDOList->Count(), 0);  // the published read takes no days: the daily file brings them
  for (int i = 1; i <= 10; ++i)
    DayDOList->AddToList("Day " + QString::number(i), "D" + QString::number(i), i, 6, QString());
  QList<TDate> queued;
  FrameHooks().DODayData = [](const QString&, QString* code) {  // every date stored under another day
    if (code) *code = "D9";
    return true;
  };
  FrameHooks().DOQueueDateClear = [&](int d) { queued.append(d); };
  ASSERT_TRUE(CalDO);
  CalDO->SetStartDate(D(2, 1));
  CalDO->SetEndDate(D(2, 21));
  CalDO->SetStartTimetableday(DayDOList->Item(0));
  CalDO->SetContinuous(false);
  for (TDate d : {D(2, 1), D(2, 15)}) CalDO->AddRemoveCycleStartDate(true, d);
  CalDO->AddClosureDate(D(2, 3));
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}));  // same calendar day
  CalDO->SetContinuous(true);
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4}));  // the closure skipped
  CalDO->AddStartDate(D(2, 10), DayDOList->Item(0), true);
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 0, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7, 8}));
  CalDO->AddDateAndDayEdit(D(2, 12), DayDOList->Item(9), 1);
  EXPECT_EQ(Weekdays(), (QList<int>{1, 2, 0, 3, 4, 5, 6, 1, 2, 10, 4, 5, 6, 7, 8}));
  EXPECT_EQ(CalDO->GetCycleNumber(D(2, 12)), 1);
  EXPECT_EQ(CalDO->GetCycleNumber(D(2, 15)), 2);
  CalDO->SetActiveDate(D(2, 3));
  EXPECT_EQ(CalDO->ActiveDate(), D(2, 4));
  EXPECT_EQ(CalDO->DayStrFromDate(D(2, 3)), "School closed");
  EXPECT_EQ(CalDO->DayStrFromDate(D(2, 13)), "School closed");
  EXPECT_TRUE(queued.isEmpty());  // building the list over stored days queues nothing

  // The shell reads the active date and day from the model.
  EXPECT_EQ(ModelFacts.ActiveDateDO(), QDate(2027, 2, 4));
  EXPECT_EQ(ModelFacts.ActiveDayNameDO(), "Day 3");
  EXPECT_EQ(ModelFacts.FormattedDateDO(QDate(2027, 2, 4)), "Thu 4 Feb");
  EXPECT_EQ(TModelFacts::Count(ModelFacts.fPreviousTeachersDO), 0);
  PreviousTeacherDOList->AddTeacher(
      new TTeacherDO("Gone", "Jo", "", "JG", "", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 1, false, false));
  EXPECT_EQ(TModelFacts::Count(ModelFacts.fPreviousTeachersDO), 1);
  EXPECT_TRUE(PreviousTeacherList()->TeacherFromCode("JG"));

  // No weekday in use: the stored mode, an empty list and every date closed.
  for (int i = 1; i <= 7; ++i) CalDO->SetDayUsed(i, false);
  CalDO->ClearDateAndDayLists(true);
  CalDO->SetContinuous(false);
  EXPECT_FALSE(CalDO->Continuous());
  EXPECT_TRUE(CalDO->ListDateAndDays().isEmpty());
  for (TDate d = D(2, 1); d <= D(2, 21); ++d) EXPECT_TRUE(CalDO->IfSchoolClosed(d));
}

TEST(DailyObjects, EachModuleCreatesAndFreesItsOwn) {
  Project = new TProject;
  CreateDailyObjects(QV);
  EXPECT_TRUE(MiscDOQV);
  EXPECT_TRUE(PreviousTeacherQVList);
  EXPECT_EQ(CalDO, nullptr);
  EXPECT_EQ(MiscDO, nullptr);
  Project->SetModule(QV);
  EXPECT_EQ(GetMiscDO(), MiscDOQV);
  EXPECT_EQ(PreviousTeacherList(), PreviousTeacherQVList);
  FreeDailyObjects(QV);
  EXPECT_EQ(MiscDOQV, nullptr);
  EXPECT_EQ(PreviousTeacherQVList, nullptr);
  delete Project;
  Project = nullptr;
}

}  // namespace
