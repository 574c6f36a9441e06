/*
 * Checks how a student activity applies its effects to rooms, lessons and teachers, and how it
 * takes them back. The tests share one activity with one day. They apply it with
 * CreateRoomsStatus, undo it with RemoveRoomsStatus, edit the day and apply it again, then compare
 * the status held by the room or lesson with the one the list returns for the day's GUID and
 * period. Two further tests cover the replacement of existing absences and cancellations, and the
 * question put to the user beforehand.
 */
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/room_status_fixture_test.h"
#include "daily/model/teacher_absence_do.h"
#include "testing/scripted_responder.h"

namespace {

class ApplyingActivities : public RoomStatuses {
protected:
  void SetUp() override {
    RoomStatuses::SetUp();
    cancel = new TCancelReasonDO("Excursion", "EX", "", 1);
    CancelReasonDOList->Add(cancel);
    // By position: no absence reason, teachers not made absent, rooms made unavailable, MRCG off,
    // lessons cancelled, composites off, order number 1.
    trip = new TStudentActivityDO("Trip", "TRIP", nullptr, cancel, closed, false, true, false, true, false, 1, "");
    day = OnDay(trip, StudentActivityDOList, 1, {}, {1, 2});
    trip->_ListRollClasses = {maths->GetClassGroup()->GetRollClass()};
    day->_ListRooms = {rooms[2]};
  }
  TCancelReasonDO* cancel = nullptr;
  TStudentActivityDO* trip = nullptr;
  TDayActivityDO* day = nullptr;
};

TEST_F(ApplyingActivities, AnActivityTakesItsRoomsAndLessonsAndGivesThemBack) {
  trip->CreateRoomsStatus(true);
  for (int p : {1, 2}) {
    EXPECT_EQ(Of(maths, p)->fLessonCancellationReason, cancel) << p;
    // Room and lesson statuses are found by day GUID plus period, so the lesson must hold the very
    // object the list returns.
    EXPECT_EQ(Of(maths, p)->fDayActivityStatus, list->DayActivityStatus(day->GetGuid(), P(p))) << p;
  }
  // Only the roll class of maths is in the activity, so the art lesson in the same period stays
  // untouched.
  EXPECT_EQ(Of(art, 1)->fLessonCancellationReason, nullptr);
  EXPECT_FALSE(rooms[2]->IsRoomFree(P(1)));
  EXPECT_TRUE(trip->IfRoomAtActivityAtPeriodYardDutySession(rooms[2], P(1)));

  // Edited from periods 1-2 to 2-3: the old effect goes, the new comes, period 1 is taught again.
  trip->RemoveRoomsStatus();
  EXPECT_TRUE(rooms[2]->IsRoomFree(P(1)));
  // The periods change only after the old statuses are gone, so the removal still ran against
  // periods 1 and 2.
  day->_ListPeriodYardDutySessions = {P(2), P(3)};
  trip->CreateRoomsStatus(true);
  list->UpdateActivityCancellation();
  EXPECT_EQ(Of(maths, 1)->fLessonCancellationReason, nullptr);
  EXPECT_EQ(Of(maths, 2)->fLessonCancellationReason, cancel);
  EXPECT_TRUE(rooms[2]->IsRoomFree(P(1)));
  EXPECT_FALSE(rooms[2]->IsRoomFree(P(3)));

  // A room taken out of the day leaves it; one added joins it.
  day->_ListRooms = {rooms[1]};
  trip->UpdateRoomStatus();
  // Status takes the room index, then the period: room 2 has lost period 2, and room 1 has gained
  // period 3.
  EXPECT_EQ(Status(2, 2)->fDayActivityStatus, nullptr);
  EXPECT_EQ(Status(1, 3)->fDayActivityStatus, list->DayActivityStatus(day->GetGuid(), P(3)));
}

// An accepted edit copies new days (same GUIDs) over the old ones, which are freed: no room or lesson may
// keep a status that names a freed day.
TEST_F(ApplyingActivities, AnEditCopiedOverTheOldDaysLeavesNoStatusNamingThem) {
  trip->CreateRoomsStatus(true);
  TStudentActivityDO copy("Trip", "TRIP", nullptr, cancel, closed, false, true, false, true, false, 1, "");
  copy.CopyFromSA(trip, true);
  copy._ListDayActivity.Items(0)->_ListPeriodYardDutySessions = {P(2), P(3)};

  // The removal has to come before the copy, while the activity still holds the days that the
  // statuses name.
  trip->RemoveRoomsStatus();
  trip->CopyFromSA(&copy, true);
  trip->CreateRoomsStatus(true);
  list->UpdateActivityCancellation();

  // The fixture's day pointer is dangling after the copy, so the new day is fetched from the
  // activity.
  TDayActivityDO* edited = trip->_ListDayActivity.Items(0);
  EXPECT_EQ(Status(2, 1)->fDayActivityStatus, nullptr);
  EXPECT_EQ(Of(maths, 1)->fDayActivityStatus, nullptr);
  EXPECT_EQ(Of(maths, 1)->fLessonCancellationReason, nullptr);
  for (int p : {2, 3}) {
    TDayActivityStatus* status = list->DayActivityStatus(edited->GetGuid(), P(p));
    ASSERT_NE(status, nullptr) << p;
    // Old and new day share a GUID, so finding a status proves little; it must also point to the
    // new day.
    EXPECT_EQ(status->fDayActivity, edited) << p;
    EXPECT_EQ(Status(2, p)->fDayActivityStatus, status) << p;
  }
  EXPECT_EQ(list->DayActivityStatus(edited->GetGuid(), P(1)), nullptr);
  EXPECT_EQ(Of(maths, 2)->fLessonCancellationReason, cancel);
}

TEST_F(ApplyingActivities, TheActivitySupersedesAbsencesAndCancellations) {
  auto* al = static_cast<TTeacherDO*>(maths->GetTeacher());
  day->_ListTeachers = {al};
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
  AbsenceReasonDOList->Add(sick);
  al->AddAbsenceStatus(sick, P(1), 100, 100);
  auto* own = new TClassCancellationDO(maths, PeriodList()->Item(0), cancel, "");
  ClassCancellationDOList->Add(own);
  // The cancellation now exists both as a list entry and on the lesson, and the clean-out has to
  // clear both.
  list->AddCancellation(maths, P(1), cancel);

  trip->CleanOutAbsencesAndCancellations();
  EXPECT_EQ(TAbsenceStatus::GetAbsenceReason(al->AbsenceStatus(P(1)).get()), nullptr);
  EXPECT_TRUE(ClassCancellationDOList->IsEmpty());
  EXPECT_EQ(Of(maths, 1)->fLessonCancellationReason, nullptr);

  EXPECT_EQ(day->AllCancelledLessonTeachersForAPeriod(P(1)), QList<TTeacherDO*>{al});
  // Without a cancel reason the same day and period yield no teachers, though the teacher is still
  // listed.
  trip->fCancelReason = nullptr;
  EXPECT_TRUE(day->AllCancelledLessonTeachersForAPeriod(P(1)).isEmpty());
}

TEST_F(ApplyingActivities, AskingBeforeReplacingCancellations) {
  EXPECT_TRUE(trip->ValidateClassCancellations());  // nothing cancelled yet: no question
  trip->_ListRollClasses.append(art->GetClassGroup()->GetRollClass());
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), cancel, ""));
  ClassCancellationDOList->Add(new TClassCancellationDO(art, PeriodList()->Item(0), cancel, ""));
  // The answer is queued before the call that asks the question.
  Responder().Answer(mrNo);
  EXPECT_FALSE(trip->ValidateClassCancellations());
  EXPECT_EQ(Responder().Texts().back(), "The cancellations in this activity will replace any existing cancellations "
                                        "for the following roll classes: 7A and 7B. Do you wish to proceed?");
  // The existing cancellations are still there, but an activity that cancels no lessons has
  // nothing to ask.
  trip->fCancelLessons = false;
  EXPECT_TRUE(trip->ValidateClassCancellations());
  TRoomActivityDO painting("Paint", "PT", closed, false, 1, "");
  EXPECT_FALSE(painting.ValidateClassCancellations());
}

}  // namespace
