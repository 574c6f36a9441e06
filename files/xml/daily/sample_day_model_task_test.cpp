// The day model on the sample file: a student activity moved between periods, a room closed and replaced.
#include "files/xml/daily/sample_daily_fixture_test.h"

#include <QRegularExpression>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/file/save_do_control.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"

namespace {

// Works on the opened sample through the global lists for the active date: lessons are looked up
// as class statuses held by room statuses, a trip, a closed room or a replacement is applied, and
// the statuses or teacher counts are read back. Trip only builds and registers an activity. A test
// then carries it into the model, either through room statuses, cancellations and change statuses
// in that order, or straight into the teacher statistics. Statuses and rooms are compared by
// pointer, while the test that saves and reopens compares text.
class TSampleDayModelTest : public TSampleDailyTest {
protected:
  // Period n of the active date.
  static TPeriodYardDutySessionTD* At(int n) {
    // The list mixes periods and yard duty sessions, so the session test comes first and only
    // period entries are asked for a number. The day test is needed because a period number alone
    // does not identify the day.
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == n && e->Day() == CalDO->ActiveDay()) return e;
    return nullptr;
  }
  // A roll class's lessons at period n of the active date with their statuses.
  static QList<TClassStatusDO*> Lessons(const QString& rollClass, int n) {
    QList<TClassStatusDO*> out;
    // A class without a room status or class status at the period is skipped, so the result can be
    // empty.
    for (TClassTD* c : ClassListFromRollClass(RollClassList()->ItemFromCode(rollClass)))
      if (TRoomStatusDO* rs = RoomStatusList()->RoomStatusFromClassAndPeriod(c, At(n)))
        if (TClassStatusDO* cs = rs->GetClassStatus(ClassKey(c))) out << cs;
    return out;
  }
  // A trip of 7A on the active date that cancels its lessons at the sessions, with its own reason.
  static TDayActivityDO* Trip(const QList<TPeriodYardDutySessionTD*>& ASessions, TCancelReasonDO*& AReason,
                              TStudentActivityDO*& ATrip) {
    // The order number is taken before the add, so a list of 4 reasons gives the new one number 5.
    // The reason and the trip go back by reference for the tests to compare or edit.
    AReason = new TCancelReasonDO("Excursion", "EXC", "", CancelReasonDOList->Count() + 1);
    CancelReasonDOList->Add(AReason);
    ATrip = new TStudentActivityDO("Trip", "TRIP", nullptr, AReason, nullptr, false, false, false, true, false,
                                   StudentActivityDOList->Count() + 1, "");
    StudentActivityDOList->Add(ATrip);
    ATrip->_ListRollClasses = {RollClassList()->ItemFromCode("7A")};
    const int date = CalDO->GetActiveDate();
    ATrip->AddDate(date);
    // The day and the trip are linked both ways: the day is built with its activity and then added
    // to the activity's own list. No lesson status has been touched at this point.
    auto* day = new TDayActivityDO(date, ATrip);
    ATrip->_ListDayActivity.Add(day);
    day->_ListPeriodYardDutySessions = ASessions;
    return day;
  }
};

TEST_F(TSampleDayModelTest, AStudentActivityMovedToOtherPeriodsGivesBackTheLessonsItLeaves) {
  for (TBaseName* r : *RoomList()) EXPECT_NE(dynamic_cast<TRoomDO*>(r), nullptr) << r->GetCode().toStdString();
  ASSERT_NE(At(1), nullptr);
  const QList<TClassStatusDO*> first = Lessons("7A", 1);
  ASSERT_FALSE(first.isEmpty());

  TCancelReasonDO* reason = nullptr;
  TStudentActivityDO* trip = nullptr;
  TDayActivityDO* day = Trip({At(1), At(2)}, reason, trip);
  // Room statuses come first, then the cancellations over them. The change statuses are cleared
  // and primed last, because the teacher's status checked below must reflect those cancellations.
  trip->CreateRoomsStatus(true);
  RoomStatusList()->UpdateActivityCancellation();
  ClearActivityAndTeacherChangeStatus();
  PrimeActivityAndTeacherChangeStatus();
  EXPECT_EQ(DayActivityListForToday()->Find(day->GetGuid()), day);
  // These pointers were taken before the trip existed, so the check also shows that the statuses
  // are updated in place.
  for (TClassStatusDO* cs : first) {
    EXPECT_EQ(cs->fLessonCancellationReason, reason);
    EXPECT_TRUE(cs->HasCancellation());
  }
  // The teacher of 7A's first lesson (an edited teacher in the sample) has nothing left to teach at period 1.
  bool originalTeacher = true;
  // The teacher is looked up while period 1 is cancelled and kept, so that the same object can be
  // asked again after the edit.
  TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(first.first()->CurrentTeacher(originalTeacher));
  ASSERT_NE(teacher, nullptr);
  ASSERT_NE(teacher->ChangeStatus(At(1), true), nullptr);
  EXPECT_TRUE(teacher->ChangeStatus(At(1), true)->HasACancellation());

  // Edited to periods 2-3: period 1 is taught again, period 3 is cancelled.
  trip->RemoveRoomsStatus();
  // Sessions 1 and 2 become 2 and 3, so one period is left, one kept and one gained. The old room
  // statuses are removed before this assignment, while the list still names the periods they were
  // made for.
  day->_ListPeriodYardDutySessions = {At(2), At(3)};
  trip->CreateRoomsStatus(true);
  RoomStatusList()->UpdateActivityCancellation();
  ClearActivityAndTeacherChangeStatus();
  PrimeActivityAndTeacherChangeStatus();
  EXPECT_EQ(DayActivityListForToday()->Find(day->GetGuid()), day);
  EXPECT_FALSE(teacher->ChangeStatus(At(1), true)->HasACancellation());
  for (TClassStatusDO* cs : Lessons("7A", 1)) {
    EXPECT_EQ(cs->fLessonCancellationReason, nullptr);
    EXPECT_FALSE(cs->HasCancellation());
  }
  for (TClassStatusDO* cs : Lessons("7A", 3)) EXPECT_EQ(cs->fLessonCancellationReason, reason);
  // Periods outside both versions of the trip must stay untouched; a failure prints the period
  // number.
  for (int p : {4, 5, 6})
    for (TClassStatusDO* cs : Lessons("7A", p)) EXPECT_FALSE(cs->HasCancellation()) << p;
}

// 7A's lesson at period 1 is taught by an edited teacher: the trip's cancellation credits him, as the
// command files it and as the reopened file rebuilds it.
TEST_F(TSampleDayModelTest, AnActivitysCancellationCreditsTheEditedTeacherBeforeAndAfterReopening) {
  TClassTD* edited = nullptr;
  // A match is allocated at period 1 and has a teacher there other than the class's own. With
  // several matches the last one is used.
  for (TClassTD* c : ClassListFromRollClass(RollClassList()->ItemFromCode("7A")))
    if (c->GetClassGroup()->GetGroup()->IfPeriodAllocated(At(1)->GetPeriod()) &&
        c->TeacherFromPeriod(At(1)->GetPeriod()) != c->GetTeacher())
      edited = c;
  ASSERT_NE(edited, nullptr) << "the sample's teacher edit";
  const QString editedTeacher = edited->TeacherFromPeriod(At(1)->GetPeriod())->GetCode();

  TCancelReasonDO* reason = nullptr;
  TStudentActivityDO* trip = nullptr;
  Trip({At(1)}, reason, trip);
  const int date = CalDO->GetActiveDate();
  // Passing true files the cancellation directly in the statistics, without the room status steps
  // of the test above.
  TeacherStatistics()->AddOrRemoveActivityCancellation(trip, true);

  // Each call reads the global lists afresh and returns plain text, so results can be compared
  // even after reopening has reloaded the model.
  const auto summary = [] {
    QStringList lines;
    for (TBaseName* t : *TeacherList())
      lines << t->GetCode() + ": " + QString::number(TeacherStatistics()->TaskCount(t->GetCode(), TTaskType::ActivityCancellation)) +
                   " cancelled, in lieu " + QString::number(TeacherStatistics()->GetTeachersInLieu(t->GetCode()));
    return lines;
  };
  const QStringList before = summary();
  // The pattern picks lines with a count of exactly 1: "X: 1 cancelled" matches, "X: 0 cancelled"
  // and "X: 10 cancelled" do not. Those lines must be the edited teacher's own, so a credit of 1
  // to the class's usual teacher would fail.
  EXPECT_EQ(before.filter(QRegularExpression("^\\S+: 1 cancelled")), QStringList(before.filter(editedTeacher + ": ")))
      << before.join('\n').toStdString();
  ASSERT_TRUE(TSaveDOControl::SaveData(fFile, date));
  EXPECT_EQ(summary(), before) << "the save's rebuild";
  // The reason, trip and class pointers from before this call are not used after it.
  ASSERT_TRUE(Open());
  EXPECT_EQ(summary(), before) << "reopened";
}

TEST_F(TSampleDayModelTest, AClosedRoomsClassesNeedAReplacementAndTheNewRoomTakesThem) {
  const QList<TClassStatusDO*> lessons = Lessons("7A", 1);
  ASSERT_FALSE(lessons.isEmpty());
  TClassStatusDO* lesson = lessons.first();
  TRoomStatusDO* own = lesson->fRoomStatus;
  TRoomTD* ownRoom = own->Room();
  ASSERT_NE(ownRoom, nullptr);

  auto* closed = new TRoomAvailabilityReasonDO("Closed", "CLS", "", RoomAvailabilityReasonDOList->Count() + 1);
  RoomAvailabilityReasonDOList->Add(closed);
  // The reason is set on the room's status for this session, not on the room itself, and that is
  // enough for the lesson to need a replacement.
  own->fAvailabilityReason = closed;
  EXPECT_TRUE(lesson->RequiresAReplacement(nullptr));

  // A room free at period 1.
  TRoomTD* spare = nullptr;
  // The lesson's own room is ruled out explicitly; of the free rooms, the last in the list is
  // taken.
  for (TBaseName* b : *RoomList())
    if (auto* r = dynamic_cast<TRoomDO*>(b); r && r != ownRoom && r->IsRoomFree(At(1))) spare = r;
  ASSERT_NE(spare, nullptr);
  lesson->AddReplacement(spare, false);
  // Starts as true so that the false expected below can only come from CurrentRoom writing it.
  bool original = true;
  EXPECT_EQ(lesson->CurrentRoom(false, false, original), spare);
  EXPECT_FALSE(original);
  EXPECT_EQ(lesson->ReplacementRoom(), spare);
  // The replacement must be visible from the receiving side too: the spare room's entry for the
  // session knows the lesson.
  TRoomStatusDO* taken = RoomStatusList()->SessionList(At(1))->ValidateExistingEntry(spare);
  EXPECT_TRUE(taken->IsAReplacement(lesson));
  EXPECT_FALSE(static_cast<TRoomDO*>(spare)->IsRoomFree(At(1)));

  // Two classes swapping rooms make a ring of replacements: the walks over it end, and each class is in the
  // other's room.
  lesson->ClearReplacement();
  // The closing reason is still set, so dropping the replacement brings the need for one back.
  EXPECT_TRUE(lesson->RequiresAReplacement(nullptr));
  TClassStatusDO* other = nullptr;
  // Keeps the first lesson found, in the order of these codes, whose room exists and differs from
  // the closed one.
  for (const QString& code : {"7B", "8A", "8B", "9A", "9B"})
    for (TClassStatusDO* cs : Lessons(code, 1))
      if (!other && cs->fRoomStatus->Room() && cs->fRoomStatus->Room() != ownRoom) other = cs;
  ASSERT_NE(other, nullptr);
  TRoomTD* otherRoom = other->fRoomStatus->Room();
  // A replacement is held in two places, the lesson's pointer to its new room status and that
  // status's map of incoming classes. Both must be set, or walks from one side would miss it.
  const auto link = [](TClassStatusDO* cs, TRoomStatusDO* to) {
    cs->fReplacement = to;
    to->fReplacementClasses.Insert(ClassKey(cs->fClass), cs);
  };
  // The ring runs from the lesson to the other room, from there to the other lesson, and back to
  // the closed room.
  link(lesson, other->fRoomStatus);
  link(other, own);
  // Only one step is followed: a second step round the ring would give the lesson its own room
  // again.
  EXPECT_EQ(lesson->CurrentRoom(false, false, original), otherRoom);
  EXPECT_EQ(other->CurrentRoom(false, false, original), ownRoom);
  EXPECT_TRUE(other->fRoomStatus->IsAReplacement(lesson));
  EXPECT_EQ(lesson->ReplacementRoom(), otherRoom);
  // The results are dropped because returning at all is the test; an endless walk would never get
  // past these two calls.
  own->RequiresAReplacement(nullptr);  // returns: the ring is walked once
  own->IsAReplacement(nullptr);
}

}  // namespace
