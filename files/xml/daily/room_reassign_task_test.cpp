// A room made unusable on the sample file: one of its lessons given a replacement room on the room
// reassignment screen, saved, and found again after reopening.
#include "core/project.h"
#include "daily/lists/dp_reassign_rooms_unit.h"
#include "daily/lists/room_reassign_grids_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "files/xml/daily/replacements_form_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "ui/frame/task_routines.h"

namespace {

namespace Col = ReassignRoomsTop;

// Finds a lesson and its row for the test. Rows are matched by session and room keys, which are
// plain strings and so can be compared with a grid filled from a reopened file.
class TSampleRoomReassignTest : public TSampleReplacementsFormTest {
protected:
  void SetUp() override {
    TSampleReplacementsFormTest::SetUp();
    Project->fTaskDO = DPReassignRooms;
  }
  // The first room of the day holding a lesson that runs, and its session.
  static std::pair<TPeriodYardDutySessionTD*, TRoomTD*> RoomWithALesson() {
    // Takes the first match in session order. Exactly one class is required so that First() is the
    // lesson meant, without a choice between classes sharing the room. Gives a pair of nulls when
    // nothing fits.
    for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDAYList())
      if (TRoomStatusRoomList* rooms = RoomStatusList()->SessionList(session))
        for (TRoomStatusDO* status : rooms->Values())
          if (status->Room() && status->fClasses.Count() == 1 && !status->fClasses.First()->HasCancellation())
            return {session, status->Room()};
    return {nullptr, nullptr};
  }
  // The same room can be listed at several sessions, so both keys must match. Reads top as last
  // filled, and gives -1 when there is no such row.
  int RowOf(const QString& ASessionKey, const QString& ARoomKey) const {
    for (int row = 1; row < top.RowCount(); ++row)
      if (top.Cells(Col::SessionKey, row) == ASessionKey && top.Cells(Col::RoomId, row) == ARoomKey) return row;
    return -1;
  }
};

TEST_F(TSampleRoomReassignTest, AReplacementRoomIsSeenByTheSaveTestAndSurvivesReopening) {
  // The file must start without changes to save, or the later true from IfSave would prove nothing
  // about the replacement.
  ASSERT_FALSE(IfSave()) << "the sample as shipped";
  const auto [session, room] = RoomWithALesson();
  ASSERT_TRUE(session && room);
  // Kept as strings because the session, room and class objects are replaced on reopening.
  const QString sessionKey = SessionKey(session), roomKey = RoomKey(room), roomCode = room->GetCode();
  const QString classKey = ClassKey(RoomStatusOf(room, session)->fClasses.First()->fClass);
  ASSERT_GT(RoomAvailabilityReasonDOList->Count(), 0);
  // The room is made unusable directly in the model, and before the grid is filled, so that its
  // lesson is listed there.
  RoomStatusList()->AddRoomAvailability(session, room, RoomAvailabilityReasonDOList->Item(0), false);

  ListDPReassignRoomsTop(&top);
  const int row = RowOf(sessionKey, roomKey);
  ASSERT_GT(row, 0);
  top.SetRow(row);
  top.SetCol(Col::Class);
  DPReassignRoomsUnit::sgClickTop();
  ASSERT_GT(btm.RowCount(), 1);
  btm.SetRow(1);
  // The last column of the lower grid holds the room's GUID. It is read before the double click,
  // so the expected value does not depend on what the assignment does to the grid.
  const QString given = btm.Cells(btm.ColCount() - 1, 1);
  DPReassignRoomsUnit::sgDbClickTop(false);
  TRoomTD* replacement = RoomStatusOf(room, session)->fClasses.Value(classKey)->ReplacementRoom();
  ASSERT_TRUE(replacement);
  EXPECT_EQ(replacement->GetGuid(), given);
  const QString code = replacement->GetCode();
  EXPECT_TRUE(IfSave());

  ASSERT_TRUE(SaveAndReopen()) << Responder().Texts().join("\n").toStdString();
  EXPECT_FALSE(IfSave()) << "reopened";
  // The code leads from the old room to its newly read object, whose key is then worked out afresh
  // for the lookups below.
  TRoomTD* reread = RoomList()->ItemFromCode(roomCode);  // the model is read anew
  const TRoomStatusDO* status = RoomStatusList()->GetStatusFromKeys(sessionKey, RoomKey(reread));
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->MadeCanNotUse());
  const TClassStatusDO* cs = status->fClasses.Value(classKey);
  ASSERT_TRUE(cs);
  ASSERT_TRUE(cs->ReplacementRoom());
  EXPECT_EQ(cs->ReplacementRoom()->GetCode(), code);
  // SaveAndReopen binds the grids but does not fill them, so top must be listed again before RowOf
  // searches it.
  ListDPReassignRoomsTop(&top);
  const int again = RowOf(sessionKey, RoomKey(reread));
  ASSERT_GT(again, 0);
  EXPECT_EQ(top.Cells(Col::AssignedRoom, again), cs->ReplacementRoom()->NameListFormat());
}

}  // namespace
