#include "daily/lists/dp_edit_rooms_unit.h"

#include <gtest/gtest.h>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree_do.h"

namespace {

using namespace DPEditRoomsUnit;

// Day 1: 7A maths in R1 at periods 1 and 2 with a second class of its class group (EL's) in the same
// room, 7B art in R2 at period 1; R3 is free, R4 made unavailable for "Closed" at period 1.
class EditRooms : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    rooms = IncludedRooms({"R1", "R2", "R3", "R4"});
    maths = Lesson(RollClass("7A"), "MA", Teacher("AL"), {1, 2});
    maths->SetRoom(rooms[0]);
    split = maths->GetClassGroup()->AddClass(Teacher("EL"), rooms[0], "", 1, 0, nullptr, maths->GetClassName());
    art = Lesson(RollClass("7B"), "AR", Teacher("BO"), {1});
    art->SetRoom(rooms[1]);
    Build();
    RoomStatusList()->ReadInRoomTimetableData();
    closed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
    RoomAvailabilityReasonDOList->Add(closed);
    RoomStatusList()->AddRoomAvailability(P(1), rooms[3], closed, false);
    Task(DPEditRooms);
    sbDetails(kButtons, kButtons, {}, {});
  }
  void TearDown() override {
    FreeNamePickF();
    TDailyListsTest::TearDown();
  }
  void Select(TClassTD* lesson, int period) {
    ListDPCancelLessons(Grid());
    Grid()->SetRow(lesson->GetClassRow());
    Grid()->SetCol(3 * period - 1);
    ButtonsEnabled();
  }
  QString RoomCell(TClassTD* lesson, int period) const { return Grid()->Cells(3 * period - 1, lesson->GetClassRow()); }
  // The room picked in the dialog; none answers OK with nothing chosen.
  static void Pick(TRoomTD* room) {
    Responder().AnswerWith([room](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      const QStringList entries = form.Entries();
      for (int k = 0; k < entries.size() && room; ++k)
        if (NamePickUnit::WithoutNotes(entries[k]) == room->NameFormat(form.NameFormat())) form.cbNamePickClick(k);
      if (!room) NamePickUnit::ItemStr.clear();
      return TModalReply{mrOk, false, {}};
    });
  }
  TClassStatusDO* Of(TClassTD* lesson, int period) const {
    return RoomStatusList()->RoomStatusFromClassAndPeriod(lesson, P(period))->GetClassStatus(ClassKey(lesson));
  }
  TRoomEditDO* EditOf(TClassTD* lesson, int period) const {
    return RoomEditDOList()->ObjFromPeriodAndClass(P(period), lesson);
  }
  TRoomTD* EditedTo(TClassTD* lesson, int period) const {
    const TClassStatusDO* cs = Of(lesson, period);
    return cs->fRoomEdit ? cs->fRoomEdit->Room() : nullptr;
  }

  inline static const QStringList kButtons = {"EditRoom", "UndoEdit", "UndoAllEdits"};
  QList<TRoomDO*> rooms;
  TClassTD *maths = nullptr, *split = nullptr, *art = nullptr;
  TRoomAvailabilityReasonDO* closed = nullptr;
};

TEST_F(EditRooms, AnEditMovesTheLessonAndDropsItsReplacementAndAnUnfinishedReEditKeepsTheOldEdit) {
  Of(art, 1)->AddReplacement(rooms[2], false);
  Select(art, 1);
  EXPECT_TRUE(ifsbButtonEnabled("EditRoom"));
  EXPECT_FALSE(ifsbButtonEnabled("UndoEdit"));  // no edit today yet
  Pick(rooms[2]);
  Responder().Answer(mrYes);  // R3 holds art as its replacement: in use, but it can still be chosen
  EditRoom(false);
  EXPECT_EQ(Responder().LastText(), "The room " + rooms[2]->NameListFormat() + " is currently in use. Do you still want to continue?");
  ASSERT_NE(EditOf(art, 1), nullptr);
  EXPECT_EQ(EditOf(art, 1)->fAssignedRoom, rooms[2]);
  EXPECT_EQ(EditOf(art, 1)->fTimetabledRoom, rooms[1]);
  EXPECT_EQ(EditedTo(art, 1), rooms[2]);
  EXPECT_EQ(Of(art, 1)->fReplacement, nullptr);
  EXPECT_EQ(RoomCell(art, 1), rooms[2]->NameListFormat());
  EXPECT_TRUE(ifsbButtonEnabled("UndoEdit"));
  EXPECT_TRUE(ifsbButtonEnabled("UndoAllEdits"));

  // A re-edit that stops (the dialog cancelled, a No to either question) leaves the edit to R3 as it was.
  const QString inUse = "The room " + rooms[3]->NameListFormat() + " is currently in use. Do you still want to continue?";
  const QString unusable = rooms[3]->NameListFormat() + " has been made Unavailable for " + closed->NameListFormat() +
                           ". Do you want to proceed?";
  const struct {
    const char* label;
    int inUseAnswer, unusableAnswer;  // mrNone: not asked
  } stops[] = {{"cancelled", mrNone, mrNone}, {"no to in use", mrNo, mrNone}, {"no to unusable", mrYes, mrNo}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.label);
    const qsizetype asked = Responder().Requests().size();
    if (stop.inUseAnswer == mrNone)
      // The dialog opens on the lesson's edited room.
      Responder().AnswerWith([this](const TModalRequest& request) {
        auto& form = *static_cast<TNamePickF*>(request.form);
        EXPECT_EQ(NamePickUnit::WithoutNotes(form.Text()), rooms[2]->NameFormat(form.NameFormat()));
        return TModalReply{mrCancel, false, {}};
      });
    else
      Pick(rooms[3]);
    if (stop.inUseAnswer != mrNone) Responder().Answer(stop.inUseAnswer);
    if (stop.unusableAnswer != mrNone) Responder().Answer(stop.unusableAnswer);
    Select(art, 1);
    EditRoom(false);
    EXPECT_EQ(Responder().PendingAnswers(), 0);
    if (stop.inUseAnswer != mrNone) EXPECT_EQ(Responder().Requests().at(asked + 1).text, inUse);
    if (stop.unusableAnswer != mrNone) EXPECT_EQ(Responder().LastText(), unusable);
    ASSERT_EQ(RoomEditDOList()->Count(), 1);
    EXPECT_EQ(EditOf(art, 1)->fAssignedRoom, rooms[2]);
    EXPECT_EQ(EditedTo(art, 1), rooms[2]);
  }
  // Confirming both questions moves the lesson on: one edit, to R4.
  Pick(rooms[3]);
  Responder().Answer(mrYes);
  Responder().Answer(mrYes);
  Select(art, 1);
  EditRoom(false);
  ASSERT_EQ(RoomEditDOList()->Count(), 1);
  EXPECT_EQ(EditOf(art, 1)->fAssignedRoom, rooms[3]);
  EXPECT_EQ(EditedTo(art, 1), rooms[3]);
  EXPECT_EQ(rooms[2]->RoomStatus(P(1))->fRoomEditClass, nullptr);
}

TEST_F(EditRooms, TheLessonsOwnRoomReturnsItThereUnlessTheRoomWasTakenOutOfUse) {
  Select(art, 1);
  Pick(rooms[2]);
  EditRoom(false);
  // R2 made available at period 1: choosing it is refused and the edit stays.
  TRoomStatusDO* own = rooms[1]->RoomStatus(P(1));
  own->fAvailabilityReason = closed;
  own->fIsAvailable = true;
  Pick(rooms[1]);
  Responder().Answer(mrOk);
  Select(art, 1);
  EditRoom(false);
  EXPECT_EQ(Responder().LastText(), "This class has been removed from this room on " +
                                        BranchLabelFromTaskDO(DPRoomAvailability) +
                                        ". To reassign it to this room, go to [10A] and change the room availability.");
  EXPECT_EQ(EditedTo(art, 1), rooms[2]);
  // Without the change the lesson goes back to its room; nothing new is recorded.
  own->fAvailabilityReason = nullptr;
  Pick(rooms[1]);
  Responder().Answer(mrOk);
  Select(art, 1);
  EditRoom(false);
  EXPECT_EQ(Responder().LastText(), "This class is already assigned to the selected room. No change will be recorded.");
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_FALSE(Of(art, 1)->HasBeenEdited());
  EXPECT_EQ(RoomCell(art, 1), rooms[1]->NameListFormat());
}

TEST_F(EditRooms, OkWithNoRoomTakesAnUnsharedLessonOutOfItsRoomAndUndoRemovesTheEdit) {
  Select(art, 1);
  Pick(nullptr);
  EditRoom(false);
  ASSERT_NE(EditOf(art, 1), nullptr);
  EXPECT_EQ(EditOf(art, 1)->fAssignedRoom, nullptr);
  EXPECT_TRUE(Of(art, 1)->fBlankEdit);
  EXPECT_EQ(RoomCell(art, 1), "");
  Select(art, 1);
  EditRoom(true);
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_FALSE(Of(art, 1)->HasBeenEdited());
  EXPECT_EQ(RoomCell(art, 1), rooms[1]->NameListFormat());
  // Undo on a lesson without an edit only rebuilds.
  EditRoom(true);
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
}

TEST_F(EditRooms, ASharedRoomAsksWhetherToEditAllItsLessonsAndTheCarrierTakesTheOthersBack) {
  const QString shared = "This is a shared room. Apply edit to all rooms?\r\rYes - edit all shared rooms\rNo - edit this "
                         "room only";
  ASSERT_FALSE(maths->RoomShareForPeriod(PeriodList()->Item(0)));
  ASSERT_TRUE(maths->RoomShareAllForPeriod(PeriodList()->Item(0)));
  EXPECT_TRUE(RoomShare(maths, PeriodList()->Item(0)));
  Select(maths, 1);
  Pick(rooms[2]);
  Responder().Answer(mrYes);
  EditRoom(false);
  EXPECT_EQ(Responder().LastText(), shared);
  EXPECT_EQ(EditedTo(maths, 1), rooms[2]);
  EXPECT_EQ(EditedTo(split, 1), rooms[2]);
  EXPECT_EQ(RoomEditDOList()->Count(), 2);
  // Undoing the sharing class's edit leaves the other; undoing the carrier's clears both.
  Select(split, 1);
  EditRoom(true);
  EXPECT_EQ(EditedTo(split, 1), nullptr);
  EXPECT_EQ(EditedTo(maths, 1), rooms[2]);
  EXPECT_FALSE(RoomShare(maths, PeriodList()->Item(0)));  // an edited partner no longer shares
  EXPECT_TRUE(RoomShare(maths, nullptr));
  EXPECT_TRUE(maths->GetClassGroup()->_ListRoomsShared.contains(rooms[0]));
  Select(split, 1);
  Pick(rooms[3]);
  Responder().Answer(mrYes);
  Responder().Answer(mrYes);
  Responder().Answer(mrNo);  // this room only
  EditRoom(false);
  EXPECT_EQ(EditedTo(split, 1), rooms[3]);
  Select(maths, 1);
  EditRoom(true);
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_FALSE(Of(split, 1)->HasBeenEdited());
  // OK with no room on a shared room only clears.
  Of(maths, 1)->AddReplacement(rooms[2], false);
  Pick(nullptr);
  Responder().Answer(mrYes);
  EditRoom(false);
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_FALSE(Of(maths, 1)->HasBeenEdited());
  EXPECT_EQ(Of(maths, 1)->fReplacement, nullptr);
}

TEST_F(EditRooms, UndoAllEditsAsksAndEmptiesTheDaysEdits) {
  for (TClassTD* lesson : {art, maths}) {
    Select(lesson, 1);
    Pick(rooms[2]);
    if (lesson == maths) {
      Responder().Answer(mrYes);  // R3 is in use once art is there
      Responder().Answer(mrNo);   // this room only
    }
    EditRoom(false);
  }
  ASSERT_EQ(RoomEditDOList()->Count(), 2);
  Responder().Answer(mrNo);
  UndoAllEdits();
  EXPECT_EQ(Responder().LastText(), "Do you want to remove all room edits on this day?");
  EXPECT_EQ(RoomEditDOList()->Count(), 2);
  Responder().Answer(mrYes);
  UndoAllEdits();
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  for (TClassTD* lesson : {art, maths}) EXPECT_FALSE(Of(lesson, 1)->HasBeenEdited());
  EXPECT_EQ(rooms[2]->RoomStatus(P(1))->fRoomEditClass, nullptr);
  EXPECT_FALSE(ifsbButtonEnabled("UndoAllEdits"));
  // Only a room cell with a lesson qualifies.
  Select(art, 1);
  Grid()->SetCol(1);
  ButtonsEnabled();
  EXPECT_FALSE(ifsbButtonEnabled("EditRoom"));

  InstallEditRoomsUnit();
  for (const char* name : {"DPEditRoomsUnit.EditRoom(false)", "DPEditRoomsUnit.EditRoom(true)",
                           "DPEditRoomsUnit.UndoAllEdits", "DPEditRoomsUnit.EditRoom", "DPEditRoomsUnit.sgDblClick",
                           "DPEditRoomsUnit.FormatDisplay"})
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << name;
}

}  // namespace
