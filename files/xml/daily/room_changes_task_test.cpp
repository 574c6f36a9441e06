// Room availability and room edits on the sample file: each change is seen by the save question and found
// again after saving and reopening, and so is its undoing.
#include "core/project.h"
#include "daily/file/save_do_control.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/lists/dp_edit_rooms_unit.h"
#include "daily/lists/dp_room_availability_unit.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class TSampleRoomChangesTest : public TSampleDailyTest {
protected:
  void TearDown() override {
    FreeNamePickF();
    TSampleDailyTest::TearDown();
  }
  // The saved file knows its folder, so the opening's scripted answer about a changed folder is left over.
  bool SaveAndReopen() {
    if (!TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()) || !Open()) return false;
    Responder().Reset();
    return true;
  }
  static TPeriodYardDutySessionTD* Session(int APosition) { return PeriodYardDutySessionDAYList()->Items(APosition - 1); }
  static TRoomTD* Room(const QString& code) { return static_cast<TRoomTD*>(RoomList()->ObjectFromCodeOrName(code)); }
  // The item's entry of the name pick dialog, in the dialog's name format and without its notes.
  static void Pick(const TBaseName* AItem) {
    Responder().AnswerWith([AItem](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      const QStringList entries = form.Entries();
      for (int k = 0; k < entries.size(); ++k)
        if (NamePickUnit::WithoutNotes(entries[k]) == AItem->NameFormat(form.NameFormat())) form.cbNamePickClick(k);
      return TModalReply{mrOk, false, {}};
    });
  }
  // The room availability grid at the room's row and the session's column.
  static void SelectRoomCell(const QString& ARoom, int ASession) {
    Project->fTaskDO = DPRoomAvailability;
    ListDPRoomAvailability(GetAsg());
    for (int row = 1; row < GetAsg()->RowCount(); ++row)
      if (GetAsg()->Cells(0, row) == Room(ARoom)->OrderNoStr()) GetAsg()->SetRow(row);
    GetAsg()->SetCol(ASession + 1);
  }
  // A lesson at the period in a room of its own, sharing it with no one.
  static TClassStatusDO* PlainLesson(TPeriodYardDutySessionTD* ASession) {
    for (TRoomStatusDO* status : RoomStatusList()->SessionList(ASession)->Values())
      for (TClassStatusDO* cs : status->Classes().Values())
        if (status->Room() && status->Classes().Count() == 1 && !cs->HasBeenEdited() && !cs->fReplacement &&
            !status->GetAvailabilityReason() && !cs->fClass->RoomShareAllForPeriod(ASession->fPeriod))
          return cs;
    return nullptr;
  }
  static TRoomTD* FreeRoom(TPeriodYardDutySessionTD* ASession) {
    for (TRoomTD* room : RoomList()->Records())
      if (const auto* daily = dynamic_cast<TRoomDO*>(room); daily && daily->IsRoomFree(ASession)) return room;
    return nullptr;
  }
};

TEST_F(TSampleRoomChangesTest, AnUnavailableRoomAndARoomEditSurviveSavingAndReopeningAndSoDoesTheirUndoing) {
  ASSERT_FALSE(IfSave());
  ASSERT_GT(RoomAvailabilityReasonDOList->Count(), 0);
  TRoomAvailabilityReasonDO* repairs = RoomAvailabilityReasonDOList->Item(0);
  const QString reasonName = repairs->NameListFormat();

  // The room of a plain lesson at the first period made unavailable for the period.
  TClassStatusDO* taken = PlainLesson(Session(1));
  ASSERT_TRUE(taken);
  const QString roomCode = taken->fRoomStatus->Room()->GetCode();
  SelectRoomCell(roomCode, 1);
  Pick(repairs);
  DPRoomAvailabilityUnit::UnavailablePeriod(nullptr);
  ASSERT_TRUE(RoomStatusOf(Room(roomCode), Session(1)));
  ASSERT_TRUE(RoomStatusOf(Room(roomCode), Session(1))->MadeCanNotUse());
  EXPECT_TRUE(IfSave());

  // A plain lesson at the second period moved to a free room by a room edit.
  TClassStatusDO* moved = PlainLesson(Session(2));
  ASSERT_TRUE(moved);
  TClassTD* movedClass = moved->fClass;
  const QString movedKey = movedClass->GroupRowID();  // the class object is read anew on reopening
  TRoomTD* free = FreeRoom(Session(2));
  ASSERT_TRUE(free);
  const QString target = free->NameListFormat();
  Project->fTaskDO = DPEditRooms;
  ListDPCancelLessons(GetAsg());
  GetAsg()->SetRow(movedClass->GetClassRow());
  GetAsg()->SetCol(3 * Session(2)->fPeriod->GetPeriodNo() - 1);
  const int edits = RoomEditDOList()->Count();
  Pick(free);
  DPEditRoomsUnit::EditRoom(false);
  ASSERT_EQ(RoomEditDOList()->Count(), edits + 1);
  EXPECT_TRUE(IfSave());

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(IfSave());
  const TRoomStatusDO* unusable = RoomStatusOf(Room(roomCode), Session(1));
  ASSERT_TRUE(unusable);
  EXPECT_TRUE(unusable->MadeCanNotUse());
  EXPECT_EQ(unusable->fAvailabilityReason->NameListFormat(), reasonName);
  ASSERT_EQ(RoomEditDOList()->Count(), edits + 1);
  bool found = false;
  for (const TRoomEditDO* edit : *RoomEditDOList())
    if (edit->fClass && edit->fClass->GroupRowID() == movedKey &&
        edit->fPeriodYardDutySession && edit->fPeriodYardDutySession->EqualTo(Session(2)))
      found = TRoomTD::NameListFormatOf(edit->fAssignedRoom) == target;
  EXPECT_TRUE(found);

  // Undone: the room made usable again and every edit of the day removed.
  SelectRoomCell(roomCode, 1);
  DPRoomAvailabilityUnit::UnavailablePeriod(nullptr);
  EXPECT_TRUE(IfSave());
  Project->fTaskDO = DPEditRooms;
  ListDPCancelLessons(GetAsg());
  Responder().Answer(mrYes);
  DPEditRoomsUnit::UndoAllEdits();
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(IfSave());
  const TRoomStatusDO* usable = RoomStatusOf(Room(roomCode), Session(1));
  EXPECT_TRUE(!usable || !usable->GetAvailabilityReason());
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
}

}  // namespace
