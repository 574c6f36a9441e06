/*
 * Checks a daily teacher's absences by recording and deleting them and then reading them back
 * through the combined view, the all-day check and the spans. Each test starts from the same small
 * day, with one lesson and two reasons, one counted and one not. Recording and deleting also
 * change the replacement list and the statistics, so the first two tests check all three together.
 */
#include "daily/model/teacher_absence_do.h"

#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_replacement_do.h"

namespace {

// AL teaches 7A maths at periods 1 and 2 of the active day; BO is free all day.
class TeacherAbsences : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    Build();
    // The two reasons differ in the flag that makes an absence count: at the same free period the
    // combined view gives 100 for sick and 0 for course.
    sick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
    course = new TAbsenceReasonDO("Course", "CO", "", false, 2);
    AbsenceReasonDOList->Add(sick);
    AbsenceReasonDOList->Add(course);
  }
  int Tasks(TTeacherDO* t, TTaskType kind) { return TeacherStatistics()->TaskCount(t->GetCode(), kind); }

  TTeacherDO* al = nullptr;
  TTeacherDO* bo = nullptr;
  TClassTD* maths = nullptr;
  TAbsenceReasonDO* sick = nullptr;
  TAbsenceReasonDO* course = nullptr;
};

// BO first takes AL's maths at period 1 and is then recorded absent there twice. The second record
// overwrites the first, so one record with the reason course is left and the absence task stands
// at 1, not 2.
TEST_F(TeacherAbsences, RecordingKeepsOneRecordAndDropsAReplacementTheTeacherTakes) {
  Replace(maths, al, bo, 1);
  ASSERT_EQ(Tasks(bo, TTaskType::Replacement), 1);
  bo->AddAbsenceStatus(sick, P(1), 100, 100);
  bo->AddAbsenceStatus(course, P(1), 100, 0);
  EXPECT_EQ(bo->_ListTeacherStatusDO.Count(), 1);
  EXPECT_EQ(TTeacherStatusDO::GetAbsenceReason(bo->TeacherStatusDO(P(1))), course);
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
  EXPECT_EQ(Tasks(bo, TTaskType::Replacement), 0);
  EXPECT_EQ(Tasks(bo, TTaskType::Absence), 1);  // the second replaced the first
  EXPECT_EQ(TeacherStatistics()->GetTeachersCurrentCount("BO"), 0);
  EXPECT_EQ(bo->ActiveAbsenceStatusTotal(), 1);
}

// The reason passed must match the recorded one. Deleting course where sick is recorded returns
// false and leaves the replacement in place; deleting sick also takes away BO's replacement and
// its task.
TEST_F(TeacherAbsences, DeletingAnAbsenceRemovesItsReplacementsAndTheirStatistics) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  Replace(maths, al, bo, 1);
  EXPECT_FALSE(al->DeleteAbsenceStatus(course, P(1)));  // another reason: nothing happens
  EXPECT_EQ(TeacherReplacementDOList->Count(), 1);
  EXPECT_EQ(al->ActiveAbsenceStatusTotal(), 1);

  EXPECT_TRUE(al->DeleteAbsenceStatus(sick, P(1)));
  EXPECT_EQ(TeacherReplacementDOList->Count(), 0);
  EXPECT_EQ(Tasks(bo, TTaskType::Replacement), 0);
  EXPECT_EQ(Tasks(al, TTaskType::Absence), 0);
  ASSERT_EQ(al->_ListTeacherStatusDO.Count(), 1);  // the record stays, without its reason
  EXPECT_EQ(TTeacherStatusDO::GetAbsenceReason(al->TeacherStatusDO(P(1))), nullptr);
  EXPECT_EQ(al->ActiveAbsenceStatusTotal(), 0);
  // A null reason matches any reason, but period 2 has no record at all, so there is nothing to
  // delete.
  EXPECT_FALSE(al->DeleteAbsenceStatus(nullptr, P(2)));
}

TEST_F(TeacherAbsences, AbsentAllDayOnlyWithOneReasonAtEverySession) {
  struct Case {
    const char* name;
    QList<int> sick;
    QList<int> course;
    bool allDay;
  };
  for (const Case& c : {Case{"every session", {1, 2, 3}, {}, true}, Case{"one missing", {1, 3}, {}, false},
                        Case{"one other reason", {1, 3}, {2}, false}}) {
    SCOPED_TRACE(c.name);
    // Without this the records of the case before would remain: period 2 from "every session"
    // would fill the gap that "one missing" needs.
    al->_ListTeacherStatusDO.Clear();
    for (int p : c.sick) al->AddAbsenceStatus(sick, P(p), 100, 0);
    for (int p : c.course) al->AddAbsenceStatus(course, P(p), 100, 0);
    EXPECT_EQ(al->AbsenceAllDay(), c.allDay ? sick : nullptr);
  }
}

TEST_F(TeacherAbsences, CombinedViewTakesActivityReasonsAndCountsOnlyFreeSessions) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  al->AddAbsenceStatus(sick, P(3), 100, 0);
  EXPECT_EQ(al->AbsenceStatus(P(1))->GetCount(), 0);    // teaching there
  EXPECT_EQ(al->AbsenceStatus(P(3))->GetCount(), 100);  // free period
  // Recording again at period 3 overwrites sick, so the same free period now gives 0.
  al->AddAbsenceStatus(course, P(3), 100, 0);
  EXPECT_EQ(al->AbsenceStatus(P(3))->GetCount(), 0);  // not a counted reason

  auto* training = new TTeacherActivityDO("Training", "TR", course, 1, "");
  OnDay(training, TeacherActivityDOList, 1, {bo}, {2});
  // BO has no recorded absence at period 2. The reason comes from the training activity alone,
  // which is why fCurrentStatus is null while a reason is still found.
  const std::unique_ptr<TAbsenceStatus> status = bo->AbsenceStatus(P(2));
  EXPECT_EQ(TAbsenceStatus::GetAbsenceReason(status.get()), course);
  EXPECT_EQ(status->fTeacherCalendarCode, training->GetGuid());
  EXPECT_EQ(status->fCurrentStatus, nullptr);
  EXPECT_EQ(TAbsenceStatus::GetAbsenceReason(bo->AbsenceStatus(P(1)).get()), nullptr);
}

// Each reason gets one span from its earliest start to its latest finish, gaps included. Sick at
// periods 1 and 3 gives 9:00 to 11:50, although period 2 between them belongs to course.
TEST_F(TeacherAbsences, SpansOfEachReasonOverTheDay) {
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  al->AddAbsenceStatus(course, P(2), 100, 0);
  al->AddAbsenceStatus(sick, P(3), 100, 0);
  const std::unique_ptr<TAbsenceSetList> sets = al->GetAbsenceTypes();
  ASSERT_EQ(sets->Count(), 2);
  const QDate day(2027, 2, 1);
  EXPECT_EQ(sets->Items(0)->fAbsenceReason, sick);
  EXPECT_EQ(sets->Items(0)->fStartTime, QDateTime(day, QTime(9, 0)));
  EXPECT_EQ(sets->Items(0)->fFinishTime, QDateTime(day, QTime(11, 50)));
  EXPECT_EQ(sets->Items(1)->fStartTime, QDateTime(day, QTime(10, 0)));
  EXPECT_EQ(sets->Items(1)->fFinishTime, QDateTime(day, QTime(10, 50)));

  // A period whose time cannot be read is left out of the spans.
  PeriodList()->Item(2)->SetFinishTime("late");
  al->ClearAllChangeStatus(false);
  const std::unique_ptr<TAbsenceSetList> without = al->GetAbsenceTypes();
  // Item(2) counts from 0 and is the third period. With it left out, sick keeps period 1 alone and
  // ends at 9:50, while course at period 2 is untouched, so there are still two sets.
  ASSERT_EQ(without->Count(), 2);
  EXPECT_EQ(without->Items(0)->fFinishTime, QDateTime(day, QTime(9, 50)));
}

}  // namespace
