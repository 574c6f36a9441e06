/*
 * Pins the exact wording, letters and colours that a room's status yields, down to leading blanks
 * and carriage returns. The statuses come from the shared fixture's day 1 and are then changed
 * through the list or directly on the class statuses. Steps within a test build on one another,
 * because a status pointer taken early is read again after later changes, so reordering them
 * alters the expected texts.
 */
#include <gtest/gtest.h>

#include "daily/model/room_status_fixture_test.h"

namespace {

class RoomStatusTexts : public RoomStatuses {
protected:
  void SetUp() override {
    RoomStatuses::SetUp();
    wet = new TCancelReasonDO("Wet", "WT", "", 1);
    CancelReasonDOList->Add(wet);
  }
  TCancelReasonDO* wet = nullptr;
};

TEST_F(RoomStatusTexts, NothingTheTimetableAndAReason) {
  // R3 has no status at period 1 until this call makes one, which gives a status with no class,
  // reason or edit.
  TRoomStatusDO* empty = list->SessionList(P(1))->ValidateExistingEntry(rooms[2]);
  EXPECT_EQ(empty->ComboBoxStatusText(), "");
  EXPECT_EQ(empty->LongStatusDescription(), "");
  EXPECT_EQ(empty->ShortStatusDescription("", true), "");
  EXPECT_EQ(empty->ShortDisplayBrushColour("", clWhite), clWhite);
  EXPECT_FALSE(empty->IfChanges(""));
  EXPECT_FALSE(TRoomStatusDO::IfChanges(nullptr, ""));

  TRoomStatusDO* painting = Status(2, 2);  // one closing parenthesis, from the literal
  EXPECT_EQ(painting->ComboBoxStatusText(), "  (Unavailable in timetable)");
  EXPECT_EQ(painting->LongStatusDescription(), "Unavailable in timetable");
  EXPECT_EQ(painting->ShortStatusDescription("", false), "U");
  EXPECT_EQ(painting->ShortDisplayBrushColour("", clWhite), clBtnFace);

  // R2 has no lesson at period 2, so the reason is all there is to describe; false makes the room
  // unusable.
  list->AddRoomAvailability(P(2), rooms[1], closed, false);
  TRoomStatusDO* shut = Status(1, 2);
  EXPECT_EQ(shut->ComboBoxStatusText(), "  (Unavailable - CL)");
  EXPECT_EQ(shut->LongStatusDescription(), "Not Available " + closed->NameListFormat());
  EXPECT_EQ(shut->ShortStatusDescription("", true), " " + closed->NameListFormat());  // a blank first
  EXPECT_EQ(shut->ShortDisplayBrushColour("", clWhite), clRed);
  EXPECT_TRUE(shut->IfChanges(""));
}

TEST_F(RoomStatusTexts, LessonsCancellationsAndReplacements) {
  TRoomStatusDO* r1 = Status(0, 1);
  EXPECT_EQ(r1->ComboBoxStatusText(), "  (Used for lesson)");
  EXPECT_EQ(r1->LongStatusDescription(), "Lesson: MA");
  EXPECT_EQ(r1->ShortStatusDescription(ClassKey(maths), false), "L");
  EXPECT_FALSE(r1->IfChanges(ClassKey(maths)));

  // Art cancelled in a room then made unusable: red, not yellow.
  list->AddCancellation(art, P(1), wet);
  TRoomStatusDO* r2 = Status(1, 1);
  // The empty key still finds art, the only class in the room.
  EXPECT_EQ(r2->ShortDisplayBrushColour("", clWhite), clYellow);
  EXPECT_TRUE(r2->IfChanges(ClassKey(art)));
  list->AddRoomAvailability(P(1), rooms[1], closed, false);
  EXPECT_EQ(r2->ShortDisplayBrushColour("", clWhite), clRed);
  EXPECT_EQ(r2->ComboBoxStatusText(), "  (Lesson cancelled (WT), Unavailable - CL)");
  // Only the cancellation is undone. R2 stays closed, which is why the later texts for it still
  // end in "Not Available".
  list->RemoveCancellation(art, P(1));

  // R1 now holds its own maths and the incoming art: the combo text names both uses, the long
  // description only art.
  Replace(art, 0);
  EXPECT_EQ(r1->ComboBoxStatusText(), "  (Used for lesson, Used for replacement)");
  EXPECT_EQ(r1->LongStatusDescription(), "Lesson: AR\r(Room Assign)");

  // Two classes in one room: the last one in the dictionary's order is described, then the reason.
  TRoomStatusDO* twice = Status(1, 1);
  // No class has R2 as its replacement, so the long description goes on to the room's own classes,
  // now art and drama.
  twice->AddRoomClass(drama);
  // Cancelling art leaves the text unchanged because drama comes last; cancelling drama below
  // changes it.
  twice->GetClassStatus(ClassKey(art))->fLessonCancellationReason = wet;
  EXPECT_EQ(twice->LongStatusDescription(), "Lesson: DR\rNot Available " + closed->NameListFormat());
  twice->GetClassStatus(ClassKey(drama))->fLessonCancellationReason = wet;
  EXPECT_EQ(twice->LongStatusDescription(), "Lesson (Cancelled): DR\rNot Available " + closed->NameListFormat());
  // Maths also has R1 at period 2, where true makes the room available, so the lesson line comes
  // before the reason.
  list->AddRoomAvailability(P(2), rooms[0], closed, true);
  EXPECT_EQ(Status(0, 2)->ShortDisplayBrushColour(ClassKey(maths), clWhite), clAqua);
  EXPECT_EQ(Status(0, 2)->LongStatusDescription(), "Lesson: MA\rAvailable " + closed->NameListFormat());
}

}  // namespace
