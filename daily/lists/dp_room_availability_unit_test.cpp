#include "daily/lists/dp_room_availability_unit.h"

#include <gtest/gtest.h>

#include <functional>

#include "daily/lists/absence_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/task_buttons.h"

namespace {

using namespace DPRoomAvailabilityUnit;

// Day 1: 7A maths in R1 at periods 1 to 3, 7B art in R2 at period 1; R3 and R4 hold no lessons, R4 is
// unavailable in the timetable at period 3. The sessions are P1, P2, the lunch duty and P3.
class RoomAvailability : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    rooms = IncludedRooms({"R1", "R2", "R3", "R4"});
    rooms[3]->ListPeriodsUnavailableAdd(PeriodList()->Item(2), "Painting");
    maths = Lesson(RollClass("7A"), "MA", Teacher("AL"), {1, 2, 3});
    maths->SetRoom(rooms[0]);
    art = Lesson(RollClass("7B"), "AR", Teacher("BO"), {1});
    art->SetRoom(rooms[1]);
    lunch = LunchOvalDuty(Teacher("CY"));
    Build();
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    RoomStatusList()->ReadInRoomTimetableData();
    closed = Reason("Closed", "CL");
    open = Reason("Open", "OP");
    Task(DPRoomAvailability);
    sbDetails(kButtons, kButtons, {}, {});
  }
  void TearDown() override {
    FreeNamePickF();
    TDailyListsTest::TearDown();
  }
  static TRoomAvailabilityReasonDO* Reason(const QString& name, const QString& code) {
    auto* reason = new TRoomAvailabilityReasonDO(name, code, "", RoomAvailabilityReasonDOList->Count() + 1);
    RoomAvailabilityReasonDOList->Add(reason);
    return reason;
  }
  QList<TPeriodYardDutySessionTD*> Day() const { return PeriodYardDutySessionDAYList()->ItemList(); }
  void Select(int room, TPeriodYardDutySessionTD* session) {
    ListDPRoomAvailability(Grid());
    for (int row = 1; row < Grid()->RowCount(); ++row)
      if (Grid()->Cells(0, row) == rooms[room]->OrderNoStr()) Grid()->SetRow(row);
    Grid()->SetCol(int(Day().indexOf(session)) + 2);
    ButtonsEnabled();
  }
  static void Pick(TRoomAvailabilityReasonDO* reason) {
    Responder().AnswerWith([reason](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      form.cbNamePickClick(int(form.Entries().indexOf(reason->NameFormat(form.NameFormat()))));
      return TModalReply{mrOk, false, {}};
    });
  }
  static void CancelPick() {
    Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrCancel, false, {}}; });
  }
  TRoomStatusDO* Status(int room, TPeriodYardDutySessionTD* session) const { return rooms[room]->RoomStatus(session); }
  TClassStatusDO* MathsAt(int period) const {
    return RoomStatusList()->RoomStatusFromClassAndPeriod(maths, P(period))->GetClassStatus(ClassKey(maths));
  }
  // Maths at the period sent to R3 with a note.
  void MoveMaths(int period) {
    MathsAt(period)->AddReplacement(rooms[2], false);
    MathsAt(period)->fNote = "moved";
  }
  // Maths at the period moved to R4 by a room edit.
  void EditMaths(int period) {
    RoomEditDOList()->Add(new TRoomEditDO(maths, P(period), rooms[3]));
    MathsAt(period)->AddEdit(rooms[3]);
  }
  static void Change(TRoomStatusDO* status, TRoomAvailabilityReasonDO* reason, bool available) {
    status->fAvailabilityReason = reason;
    status->fIsAvailable = available;
  }
  // A room activity holding R2 at the period with the reason, unavailable.
  void RoomActivityAt(int period) {
    auto* fair = new TRoomActivityDO("Fair", "FA", open, false, 1, "fair");
    TDayActivityDO* day = OnDay(fair, RoomActivityDOList, 1, {}, {period});
    RoomStatusList()->AddRoomActivity(P(period), rooms[1], day, false);
  }

  inline static const QStringList kButtons = {"RemovePeriod", "RemoveDay", "UnavailablePeriod", "UnavailableDay",
                                              "EditReason"};
  QList<TRoomDO*> rooms;
  TClassTD *maths = nullptr, *art = nullptr;
  TYardDutySessionTD* lunch = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TRoomAvailabilityReasonDO *closed = nullptr, *open = nullptr;
};

// R1 at period 1, before and after a period command: its reason and kind, and whether maths keeps its
// replacement room and note.
TEST_F(RoomAvailability, ThePeriodCommandsUndoTheirKindOrSetTheRoomWithAReason) {
  const struct {
    const char* label;
    TRoomAvailabilityReasonDO* before;
    bool beforeAvailable;
    std::function<void()> command;
    TRoomAvailabilityReasonDO* after;
    bool afterAvailable;
    bool replacementKept;
  } cases[] = {
      // "RemovePeriod" on an unavailable room undoes it and frees the lesson's replacement.
      {"remove on unavailable", closed, false, [] { AvailablePeriod(nullptr); }, nullptr, false, false},
      {"remove on available", open, true, [] { AvailablePeriod(nullptr); }, nullptr, true, false},
      {"unavailable on unavailable", closed, false, [] { UnavailablePeriod(nullptr); }, nullptr, false, true},
      {"unavailable on available", open, true, [this] { Pick(closed); UnavailablePeriod(nullptr); }, closed, false, true},
      {"remove on a plain lesson", nullptr, false, [this] { Pick(open); AvailablePeriod(nullptr); }, open, true, true},
      {"remove with the reason given", nullptr, false, [this] { AvailablePeriod(closed); }, closed, true, true},
      {"cancelled pick", nullptr, false, [] { CancelPick(); UnavailablePeriod(nullptr); }, nullptr, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TRoomStatusDO* status = Status(0, P(1));
    Change(status, c.before, c.beforeAvailable);
    MoveMaths(1);
    Select(0, P(1));
    c.command();
    EXPECT_EQ(status->fAvailabilityReason, c.after);
    if (c.after) EXPECT_EQ(status->fIsAvailable, c.afterAvailable);
    EXPECT_EQ(MathsAt(1)->ReplacementRoom() == rooms[2], c.replacementKept);
    EXPECT_EQ(MathsAt(1)->fNote, c.replacementKept ? "moved" : "");
    EXPECT_EQ(Responder().PendingAnswers(), 0);
    MathsAt(1)->ClearReplacement();
    Change(status, nullptr, false);
  }
  // A session without a status takes an availability record; the grid is rebuilt at the same cell.
  Select(2, P(2));
  ASSERT_EQ(Status(2, P(2)), nullptr);
  Pick(closed);
  UnavailablePeriod(nullptr);
  ASSERT_NE(Status(2, P(2)), nullptr);
  EXPECT_TRUE(Status(2, P(2))->MadeCanNotUse());
  EXPECT_EQ(Grid()->Col(), 3);
  EXPECT_TRUE(Grid()->Cells(3, Grid()->Row()).endsWith(closed->NameListFormat()));
  // Undoing an edit-carrying change through "RemovePeriod" clears the room edit as well.
  Change(Status(0, P(2)), closed, false);
  EditMaths(2);
  Select(0, P(2));
  AvailablePeriod(nullptr);
  EXPECT_FALSE(MathsAt(2)->HasBeenEdited());
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  // A blank edit (the lesson taken out of every room) leaves the day's edit list too.
  Change(Status(0, P(3)), closed, false);
  RoomEditDOList()->Add(new TRoomEditDO(maths, P(3), nullptr));
  MathsAt(3)->AddEdit(nullptr);
  Select(0, P(3));
  AvailablePeriod(nullptr);
  EXPECT_FALSE(MathsAt(3)->HasBeenEdited());
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
}

TEST_F(RoomAvailability, RemovingTheDaysUnavailabilityClearsReplacementsAndEditsAtEveryOtherSession) {
  Select(0, P(1));
  Pick(closed);
  UnavailableDay();
  for (TPeriodYardDutySessionTD* session : Day()) {
    ASSERT_NE(Status(0, session), nullptr) << session->NameListFormat().toStdString();
    EXPECT_TRUE(Status(0, session)->MadeCanNotUse());
    EXPECT_EQ(Status(0, session)->fAvailabilityReason, closed);
  }
  // Period 3 now carries another reason: it keeps it, but its lesson's edit goes like every other move.
  Change(Status(0, P(3)), open, false);
  MoveMaths(1);
  MoveMaths(2);
  EditMaths(3);
  Select(0, P(1));
  const qsizetype asked = Responder().Requests().size();
  UnavailableDay();
  EXPECT_EQ(Status(0, P(1))->fAvailabilityReason, nullptr);
  EXPECT_EQ(MathsAt(1)->ReplacementRoom(), rooms[2]);  // the clicked session keeps its lesson's room
  EXPECT_EQ(Status(0, P(2))->fAvailabilityReason, nullptr);
  EXPECT_EQ(MathsAt(2)->ReplacementRoom(), nullptr);
  EXPECT_EQ(MathsAt(2)->fNote, "");
  EXPECT_EQ(Status(0, y)->fAvailabilityReason, nullptr);
  EXPECT_EQ(Status(0, P(3))->fAvailabilityReason, open);
  EXPECT_FALSE(MathsAt(3)->HasBeenEdited());
  EXPECT_EQ(RoomEditDOList()->Count(), 0);
  EXPECT_EQ(Responder().Requests().size(), asked);  // no reason asked for a removal
}

TEST_F(RoomAvailability, TheDayAdditionLeavesProtectedSessionsAndReportsTheActivityOnes) {
  // R2: a replacement room of the unusable R1 at period 2, held by a room activity at period 3.
  Change(Status(0, P(2)), closed, false);
  MathsAt(2)->AddReplacement(rooms[1], false);
  RoomActivityAt(3);
  Select(1, P(1));
  Pick(closed);
  Responder().Answer(mrOk);
  AvailableDay();
  EXPECT_EQ(Responder().LastText(), "This room has been made unavailable for an activity for \r3\rThese were not changed.");
  EXPECT_TRUE(Status(1, P(1))->MadeAvailable());
  EXPECT_EQ(Status(1, P(2))->fAvailabilityReason, nullptr);
  EXPECT_TRUE(Status(1, y)->MadeAvailable());
  EXPECT_EQ(Status(1, P(3))->GetAvailabilityReason(), open);
  EXPECT_FALSE(Status(1, P(3))->fIsAvailable);
  // R4: the target of a room edit at period 1 and unavailable in the timetable at period 3.
  EditMaths(1);
  Select(3, P(2));
  Pick(open);
  UnavailableDay();
  EXPECT_TRUE(Status(3, P(2))->MadeCanNotUse());
  EXPECT_TRUE(Status(3, y)->MadeCanNotUse());
  EXPECT_EQ(Status(3, P(1))->fAvailabilityReason, nullptr);
  EXPECT_EQ(Status(3, P(3))->fAvailabilityReason, nullptr);
  // No reason, no change.
  Select(2, P(1));
  CancelPick();
  UnavailableDay();
  for (TPeriodYardDutySessionTD* session : Day()) EXPECT_EQ(Status(2, session), nullptr);
}

TEST_F(RoomAvailability, AnActivitysRoomRefusesEveryCommandWithTheActivityMessage) {
  RoomActivityAt(1);
  const QString refusal =
      "This room has been made unavailable by an activity. Edits for this period must be completed on the activity "
      "screen.";
  Select(1, P(1));
  EXPECT_FALSE(ifsbButtonEnabled("EditReason"));
  EXPECT_TRUE(ifsbButtonEnabled("RemovePeriod"));  // its lesson is there
  for (void (*command)() : {+[] { AvailablePeriod(nullptr); }, +[] { UnavailablePeriod(nullptr); }, &AvailableDay,
                            &UnavailableDay}) {
    Responder().Answer(mrOk);
    command();
    EXPECT_EQ(Responder().LastText(), refusal);
  }
  EXPECT_EQ(Status(1, P(1))->fAvailabilityReason, open);
  EXPECT_FALSE(Status(1, P(1))->fIsAvailable);
  EXPECT_EQ(Status(1, P(2)), nullptr);
}

TEST_F(RoomAvailability, ADoubleClickRepeatsTheDaysChangeOfTheRoomWithoutADialog) {
  Change(Status(0, P(2)), closed, false);
  Select(0, y);
  sgDoubleClick(Grid()->Col(), Grid()->Row());
  ASSERT_NE(Status(0, y), nullptr);
  EXPECT_TRUE(Status(0, y)->MadeCanNotUse());
  EXPECT_EQ(Status(0, y)->fAvailabilityReason, closed);
  EXPECT_TRUE(Responder().Requests().isEmpty());
  // On the changed cell it undoes the change.
  sgDoubleClick(Grid()->Col(), Grid()->Row());
  EXPECT_EQ(Status(0, y)->fAvailabilityReason, nullptr);
  // A room changed nowhere today asks for the reason and is made available.
  Select(2, P(1));
  Pick(open);
  sgDoubleClick(Grid()->Col(), Grid()->Row());
  EXPECT_TRUE(Status(2, P(1))->MadeAvailable());
}

TEST_F(RoomAvailability, EditReasonKeepsTheKindAndTheButtonsFollowTheCell) {
  Select(2, P(1));
  for (const char* name : {"RemoveDay", "UnavailablePeriod", "UnavailableDay"}) EXPECT_TRUE(ifsbButtonEnabled(name));
  EXPECT_FALSE(ifsbButtonEnabled("RemovePeriod"));  // no status, no lesson
  EXPECT_FALSE(ifsbButtonEnabled("EditReason"));
  Change(Status(0, P(1)), open, true);
  Select(0, P(1));
  EXPECT_TRUE(ifsbButtonEnabled("RemovePeriod"));
  EXPECT_TRUE(ifsbButtonEnabled("EditReason"));
  Pick(closed);
  EditReason();
  EXPECT_EQ(Status(0, P(1))->fAvailabilityReason, closed);
  EXPECT_TRUE(Status(0, P(1))->MadeAvailable());

  InstallRoomAvailabilityUnit();
  for (const char* name : {"AvailablePeriod(nil)", "AvailableDay", "UnavailablePeriod(nil)", "UnavailableDay",
                           "DPRoomAvailabilityUnit.EditReason", "DPRoomAvailabilityUnit.FormatDisplay",
                           "DPRoomAvailabilityUnit.sgClick", "DPRoomAvailabilityUnit.sgDoubleClick"})
    EXPECT_FALSE(PendingTaskRoutines().contains(name)) << name;
}

}  // namespace
