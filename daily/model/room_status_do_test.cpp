#include "daily/model/room_status_do.h"

#include "daily/model/activity_kinds_do.h"
#include "daily/model/room_status_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_absence_do.h"

namespace {

TEST_F(RoomStatuses, TheTimetableFilesClassesAndUnavailableRoomsOfTheActiveDayOnly) {
  EXPECT_EQ(list->Keys(), (QList<QString>{SessionKey(P(2)), SessionKey(P(1))}));
  EXPECT_EQ(Status(0, 1)->Classes().Keys(), QList<QString>{ClassKey(maths)});
  EXPECT_EQ(list->RoomStatusFromClassAndPeriod(art, P(1)), Status(1, 1));
  EXPECT_EQ(list->RoomStatusFromClassAndPeriod(art, P(2)), nullptr);
  // A class without a room is filed under "<NoRoom>" and is in no room now.
  TRoomStatusDO* none = list->GetStatusFromKeys(SessionKey(P(1)), "<NoRoom>");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Room(), nullptr);
  bool original = true;
  EXPECT_EQ(Current(drama, 1, original), nullptr);
  EXPECT_FALSE(original);
  EXPECT_EQ(Current(maths, 2, original), rooms[0]);
  EXPECT_TRUE(original);

  ASSERT_NE(Status(2, 2), nullptr);
  EXPECT_NE(Status(2, 2)->fPeriodUnavailable, nullptr);
  EXPECT_EQ(Status(2, 1), nullptr);
  EXPECT_TRUE(rooms[2]->IsRoomFree(P(1)));
  EXPECT_FALSE(rooms[2]->IsRoomFree(P(2)));
  EXPECT_FALSE(rooms[0]->IsRoomFree(P(1)));
  EXPECT_EQ(RoomDOObj(3), rooms[2]);
  for (int no : {0, -1, 4}) EXPECT_EQ(RoomDOObj(no), nullptr) << no;
}

TEST_F(RoomStatuses, AvailabilityIsSetOnceAndNeverOverTheTimetable) {
  list->AddRoomAvailability(P(1), rooms[0], closed, false);
  list->AddRoomAvailability(P(1), rooms[0], closed, true);  // already unusable: unchanged
  list->AddRoomAvailability(P(2), rooms[2], closed, true);  // unavailable in the timetable: unchanged
  EXPECT_TRUE(Status(0, 1)->MadeCanNotUse());
  EXPECT_FALSE(Status(2, 2)->MadeAvailable());
  EXPECT_EQ(Status(2, 2)->GetAvailabilityReason(), nullptr);

  // The unusable room's class needs a replacement room and is in none meanwhile.
  EXPECT_EQ(list->GetReplacments(), QList<TRoomStatusDO*>{Status(0, 1)});
  bool original = true;
  EXPECT_EQ(Current(maths, 1, original), nullptr);
  list->PrepareSavingsCache();
  EXPECT_EQ(list->SavingCache()->AvailabilityList(), QList<TRoomStatusDO*>{Status(0, 1)});
}

TEST_F(RoomStatuses, ACancelledOrMovedClassFreesItsRoom) {
  EXPECT_FALSE(Status(0, 1)->GetAvailability());
  list->AddCancellation(maths, P(1), new TCancelReasonDO("Excursion", "EX", "", 1));
  CancelReasonDOList->Add(Status(0, 1)->GetClassStatus("")->fLessonCancellationReason);
  EXPECT_TRUE(Status(0, 1)->GetAvailability());
  EXPECT_TRUE(Status(0, 1)->ClassesCancelled());
  bool original = true;
  EXPECT_EQ(Current(maths, 1, original), nullptr);
  EXPECT_EQ(TRoomStatusDO::CurrentRoom(Status(0, 1), maths, true, false, original), rooms[0]);
  list->RemoveCancellation(maths, P(1));
  EXPECT_FALSE(Status(0, 1)->GetAvailability());

  RoomEditDOList()->Add(new TRoomEditDO(maths, P(1), rooms[2]));
  list->AddRoomEdit(maths, P(1), rooms[2]);
  EXPECT_TRUE(Status(0, 1)->GetAvailability());
  EXPECT_TRUE(Status(2, 1)->IsAnEdit());
  EXPECT_FALSE(Status(2, 1)->GetAvailability());  // the target holds the moved class
  EXPECT_FALSE(rooms[2]->IsRoomFree(P(1)));
  EXPECT_EQ(Current(maths, 1, original), rooms[2]);
  EXPECT_FALSE(original);
  EXPECT_FALSE(Status(2, 1)->CanSetAvailable());

  // Clearing the edit drops both sides of the link and its record.
  Of(maths, 1)->ClearEdit();
  EXPECT_FALSE(Status(2, 1)->IsAnEdit());
  EXPECT_TRUE(RoomEditDOList()->IsEmpty());
  EXPECT_EQ(Current(maths, 1, original), rooms[0]);
}

TEST_F(RoomStatuses, ReplacementRoomsFollowTheirClassesAndARingEnds) {
  Replace(maths, 1);  // maths into R2, art into R1: a ring where neither room needs replacing
  Replace(art, 0);
  EXPECT_FALSE(Status(0, 1)->IsAReplacement(nullptr));
  EXPECT_FALSE(Status(1, 1)->RequiresAReplacement(nullptr));
  EXPECT_TRUE(Status(1, 1)->IsAReplacement(Of(maths, 1)));  // it does hold maths
  bool original = true;
  EXPECT_EQ(Current(maths, 1, original), rooms[1]);
  EXPECT_FALSE(original);

  // Once R1 is unusable its class needs R2, so R2 is a replacement room and cannot be set free.
  Status(0, 1)->fAvailabilityReason = closed;
  EXPECT_TRUE(Status(1, 1)->IsAReplacement(nullptr));
  EXPECT_FALSE(Status(1, 1)->CanSetAvailable());
  EXPECT_FALSE(rooms[1]->IsRoomFree(P(1)));

  // Clearing a room's statuses leaves no link to them behind.
  list->ClearRoomStatus(rooms[1]);
  EXPECT_EQ(Status(1, 1), nullptr);
  EXPECT_EQ(Of(maths, 1)->fReplacement, nullptr);
  EXPECT_TRUE(Status(0, 1)->fReplacementClasses.IsEmpty());
}

TEST_F(RoomStatuses, EachModuleHasItsRoomEditList) {
  EXPECT_EQ(RoomEditList(), RoomEditDOList());
  auto* edit = new TRoomEditDO(maths, P(1), rooms[1]);
  Project->SetModule(QV);
  TRoomEditDOList* viewer = RoomEditList();
  ASSERT_NE(viewer, nullptr);
  viewer->Add(edit);
  EXPECT_EQ(RoomEditList(), viewer);  // kept, with what was recorded into it
  EXPECT_EQ(viewer->Count(), 1);
  EXPECT_NE(viewer, RoomEditDOList());
  Project->SetModule(TD);
  EXPECT_EQ(RoomEditList(), nullptr);
  FreeRoomEditLists(QV);
  Project->SetModule(DOM);
}

TEST_F(RoomStatuses, ARoomEditFromTheFileFindsItsClassSessionAndRoom) {
  TRoomEditDO edit("MA", "7A", PeriodList()->Item(0)->GetCode(), "R3");
  EXPECT_EQ(edit.fClass, maths);
  EXPECT_TRUE(edit.fPeriodYardDutySession && edit.fPeriodYardDutySession->EqualTo(P(1)));
  EXPECT_EQ(edit.fAssignedRoom, rooms[2]);
  EXPECT_EQ(edit.TimetabledRoom(), rooms[0]);
  TRoomEditDO unknown("MA", "9Z", "none", "R9");
  EXPECT_EQ(unknown.fClass, nullptr);
  EXPECT_EQ(unknown.fAssignedRoom, nullptr);
}

TEST_F(RoomStatuses, GivingAndTakingReplacementRooms) {
  // Its own room: the class stays there, and the room does not count it as a replacement class.
  Of(maths, 1)->AddReplacement(rooms[0], false);
  EXPECT_TRUE(Of(maths, 1)->GetTakingOwnReplacement());
  EXPECT_TRUE(Status(0, 1)->fReplacementClasses.IsEmpty());
  bool original = false;
  EXPECT_EQ(Current(maths, 1, original), rooms[0]);
  EXPECT_TRUE(original);
  EXPECT_FALSE(Status(0, 1)->HasClashes());

  // Another room: its own class stays in it, and with a second class the room clashes.
  Of(maths, 1)->AddReplacement(rooms[1], false);
  EXPECT_EQ(Of(maths, 1)->ReplacementRoom(), rooms[1]);
  EXPECT_TRUE(Of(art, 1)->GetTakingOwnReplacement());
  EXPECT_TRUE(Status(1, 1)->HasClashes());
  Of(maths, 1)->AddReplacement(rooms[2], false);  // already given another room: kept
  EXPECT_EQ(Of(maths, 1)->ReplacementRoom(), rooms[1]);

  // Taking it away frees the room's own class from staying, as the room has no reason of its own.
  Of(maths, 1)->ClearReplacement();
  EXPECT_EQ(Of(maths, 1)->fReplacement, nullptr);
  EXPECT_TRUE(Status(1, 1)->fReplacementClasses.IsEmpty());
  EXPECT_EQ(Of(art, 1)->fReplacement, nullptr);

  // A cancelled class given a room leaves that room's own class alone.
  list->AddCancellation(maths, P(1), new TCancelReasonDO("Excursion", "EX", "", 1));
  CancelReasonDOList->Add(Of(maths, 1)->fLessonCancellationReason);
  Of(maths, 1)->AddReplacement(rooms[1], false);
  EXPECT_EQ(Of(art, 1)->fReplacement, nullptr);
  EXPECT_FALSE(Status(1, 1)->HasClashes());
}

TEST_F(RoomStatuses, ActivitiesTakeRoomsAndCancelTheirRollClassesLessons) {
  auto* cancel = new TCancelReasonDO("Excursion", "EX", "", 1);
  CancelReasonDOList->Add(cancel);
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, cancel, closed, false, true, false, true, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {}, {1});
  trip->_ListRollClasses = {maths->GetClassGroup()->GetRollClass()};
  day->SetAddRooms(1);
  TRoomTD* extraRoom = day->_ListAdditionalRooms.Items(0);

  list->AddRoomActivity(P(1), rooms[1], day, false);
  list->AddRoomActivity(P(1), extraRoom, day, true);
  EXPECT_TRUE(Status(1, 1)->MadeCanNotUse());
  EXPECT_TRUE(Status(1, 1)->AvailableFromActivity());
  TRoomStatusDO* placeholder = list->GetStatusFromKeys(SessionKey(P(1)), RoomKey(extraRoom));
  EXPECT_TRUE(placeholder->RequiresAnExtraReplacement());
  EXPECT_EQ(list->DayActivityStatus(day->GetGuid(), P(1))->fRoomStatusList,
            (QList<TRoomStatusDO*>{Status(1, 1), placeholder}));
  placeholder->AddExtraReplacment(rooms[2]);
  EXPECT_TRUE(Status(2, 1)->IsAReplacement(nullptr));
  bool original = true;
  EXPECT_EQ(TRoomStatusDO::CurrentRoom(placeholder, nullptr, true, false, original), rooms[2]);

  // The activity's roll class loses its lesson; one the user cancelled keeps the user's reason.
  auto* own = new TCancelReasonDO("Own", "OW", "", 2);
  CancelReasonDOList->Add(own);
  list->AddCancellation(drama, P(1), own);
  trip->_ListRollClasses.append(drama->GetClassGroup()->GetRollClass());
  list->UpdateActivityCancellation();
  EXPECT_EQ(Of(maths, 1)->fLessonCancellationReason, cancel);
  EXPECT_EQ(Of(drama, 1)->fLessonCancellationReason, own);
  EXPECT_EQ(Of(art, 1)->fLessonCancellationReason, nullptr);
  list->UpdateActivityCancellation();  // again: still one entry for the class
  EXPECT_EQ(list->DayActivityStatus(day->GetGuid(), P(1))->fClassCancellationStatusList,
            QList<TClassStatusDO*>{Of(maths, 1)});
  EXPECT_TRUE(Of(maths, 1)->ReloadActivityCancellation());

  // A first activity at the session that does not list 7A decides: the lesson is no longer cancelled.
  auto* earlier = new TStudentActivityDO("Sport", "SP", nullptr, cancel, nullptr, false, false, false, true, false, 1, "");
  StudentActivityDOList->Insert(0, earlier);
  OnDay(earlier, StudentActivityDOList, 1, {}, {1});
  earlier->_ListRollClasses = {art->GetClassGroup()->GetRollClass()};
  list->UpdateActivityCancellation();
  EXPECT_EQ(Of(maths, 1)->fLessonCancellationReason, nullptr);
  EXPECT_EQ(Of(art, 1)->fLessonCancellationReason, cancel);

  // Removing the activity from the session frees its rooms and the placeholder's replacement.
  list->RemoveDayActivity(day, P(1));
  EXPECT_EQ(Status(1, 1)->fDayActivityStatus, nullptr);
  EXPECT_FALSE(Status(1, 1)->MadeCanNotUse());
  EXPECT_FALSE(placeholder->fIsExtra);
  EXPECT_TRUE(Status(2, 1)->fActivityExtraReplacementOrigins.IsEmpty());
  list->ClearRoomStatus(rooms[2]);  // the placeholder's own link goes with the room
  EXPECT_EQ(placeholder->fActivityExtraReplacement, nullptr);
}

TEST_F(RoomStatuses, WhoTakesTheClassOrTheActivityRoom) {
  bool original = false;
  auto* al = static_cast<TTeacherDO*>(maths->GetTeacher());
  EXPECT_EQ(Of(maths, 1)->CurrentTeacher(original), al);
  EXPECT_TRUE(original);
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 1);
  AbsenceReasonDOList->Add(sick);
  al->AddAbsenceStatus(sick, P(1), 100, 100);
  EXPECT_EQ(Of(maths, 1)->CurrentTeacher(original), nullptr);
  EXPECT_EQ(Of(maths, 2)->CurrentTeacher(original), al);

  // In an activity the linked teacher takes the room, or whoever replaces that teacher there.
  auto* bo = static_cast<TTeacherDO*>(art->GetTeacher());
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {al}, {1});
  auto* link = new TLinkedTeacherRoomsDO("", day, al, rooms[2]);
  day->_ListLinkedTeacherRooms.Add(link);
  link->_ListStudents = {nullptr, nullptr};
  list->AddRoomActivity(P(1), rooms[2], day, false);
  list->AddRoomActivity(P(1), rooms[1], day, false);
  EXPECT_EQ(Status(2, 1)->CurrentActivityTeacher(original), al);
  EXPECT_TRUE(original);
  EXPECT_EQ(Status(2, 1)->ActivityStudentCount(), 2);
  EXPECT_EQ(Status(1, 1)->CurrentActivityTeacher(original), nullptr);  // no link, no placeholder
  EXPECT_EQ(Status(1, 1)->ActivityStudentCount(), 0);
  TeacherReplacementDOList->Add(
      new TTeacherReplacementDO(nullptr, nullptr, P(1), al, bo, "TRIP", "", "", "AL", 0, 0, 0, 0, false));
  EXPECT_EQ(Status(2, 1)->CurrentActivityTeacher(original), bo);
  EXPECT_FALSE(original);
}

}  // namespace
