/*
 * Tests the room reassignment screen by acting on a small timetable held in memory and checking
 * both the model and the grid cells. A fixture sets up the rooms and lessons, then hands its two
 * grids to the screen's functions through named task routines, so most tests need no form. A test
 * makes a room unusable, lists the upper grid, clicks a row to fill the lower one, and then
 * assigns or removes a room by double click, button or name pick. Dialog answers are queued before
 * the call that opens the dialog and are used up in that order. Since the functions work on the
 * selected rows, rows must be set before a click or double click.
 */
#include "daily/lists/dp_reassign_rooms_unit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "core/the_number.h"
#include "core/reg_core.h"
#include "daily/lists/button_sets_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/dp_replacements_form.h"
#include "daily/model/teacher_do.h"
#include "daily/lists/list_do.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/room_reassign_grids_do.h"
#include "core/model_facts.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/supp_list_form.h"

namespace {

using namespace DPReassignRoomsUnit;
namespace Col = ReassignRoomsTop;

// Day 1: maths of 7A in R1 at periods 1-2 (25 students), art of 7B in R2 at period 1; in R4 at period 1 the
// shared room of 7C: science leads, its partner lab shares the room. R1 and R4 seat 30, R2 40, R3 10, R5 30.
class ReassignRooms : public TDailyListsTest {
protected:
  // Rooms are made first because the lessons take them by index, and the room statuses are read
  // once the lessons and the shared room are in place. Changes such as Unusable or AddEdit come
  // later, in the tests, on top of those statuses.
  void SetUp() override {
    TDailyListsTest::SetUp();
    // The first element spells out std::pair, and the element type is deduced from it alone; the
    // other braces are converted to that type.
    for (const auto& [code, seats] : {std::pair{"R1", 30}, {"R2", 40}, {"R3", 10}, {"R4", 30}, {"R5", 30}}) {
      // Count() + 1 numbers the rooms from 1, while the rooms list counts from 0: R1 is rooms[0]
      // and R5 is rooms[4].
      auto* room = new TRoomDO(code, RoomList()->Count() + 1, seats, 1, "", "", code);
      RoomList()->Add(room);
      rooms.append(room);
    }
    maths = Lesson(RollClass("7A"), "MA", Teacher("AL"), {1, 2});
    maths->SetRoom(rooms[0]);
    // With 25 students R3 (10 seats) is too small and R5 (30 seats) fits. Tests that need R3 on
    // offer for maths lower this number first.
    maths->fNoStudents = 25;
    art = Lesson(RollClass("7B"), "AR", Teacher("BO"), {1});
    art->SetRoom(rooms[1]);
    art->fNoStudents = 0;
    science = Lesson(RollClass("7C"), "SC", Teacher("CY"), {1});
    science->SetRoom(rooms[3]);
    auto* labName = new TClassNameTD("LB", "LB", "LB", "LB", "", "", "", "", "", nullptr, ClassNameList()->Count() + 1);
    ClassNameList()->Add(labName);
    // The lab joins the class group of science in the same room, R4, which makes science the
    // leading lesson and the lab its sharing partner.
    lab = science->GetClassGroup()->AddClass(Teacher("DE"), rooms[3], "", 1, 0, nullptr, labName);
    // With no students the seat check lets small rooms through, so R3 can be offered to the shared
    // lessons.
    for (TClassTD* c : {science, lab}) c->fNoStudents = 0;
    Build();
    RoomStatusList()->ReadInRoomTimetableData();
    closed = new TRoomAvailabilityReasonDO("Closed", "CL", "", 1);
    RoomAvailabilityReasonDOList->Add(closed);
    for (const char* grid : {"TDPReplacementsF.asgTop", "TDPReplacementsF.asgBtm"})
      DeclareTaskRoutine<TAdvStringGrid*()>(QString::fromLatin1(grid));
    // Functions such as sgClickTop take no grid argument; they reach these two grids by routine
    // name. The lambdas hand out pointers to fixture members, so they are usable only while the
    // fixture lives.
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgTop", [this] { return &top; });
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgBtm", [this] { return &btm; });
    Task(DPReassignRooms);
    DPReplacementsPeriodIndex = 0;
  }
  // The name pick form is released before the base class takes down the data behind it.
  void TearDown() override {
    FreeNamePickF();
    TDailyListsTest::TearDown();
  }
  // The room made unusable at the period, the way the availability screen does it.
  void Unusable(int room, int period) { RoomStatusList()->AddRoomAvailability(P(period), rooms[room], closed, false); }
  // Expects the lesson to have a room status at that period, since the lookup result is used
  // without a null check. Periods count from 1 here.
  TClassStatusDO* Of(TClassTD* lesson, int period) const {
    return RoomStatusList()->RoomStatusFromClassAndPeriod(lesson, P(period))->GetClassStatus(ClassKey(lesson));
  }
  // No replacement gives an empty string, so a test can compare with "" for a lesson still
  // waiting.
  QString Replacement(TClassTD* lesson, int period) const {
    const TRoomTD* room = Of(lesson, period)->ReplacementRoom();
    return room ? room->GetCode() : QString();
  }
  // Row 0 holds the headings and is skipped, so index 0 of the result is grid row 1. Callers add 1
  // to turn an index back into a row.
  QStringList Column(const TAdvStringGrid& grid, int col) const {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  // The lower grid has the period in column 0, then one column for each session of the day, then
  // room, seats and the hidden RoomID. With six sessions the room is in column 7, the seats in 8
  // and the RoomID in 9.
  int BtmRoomCol() const { return PeriodYardDutySessionDAYList()->Count() + 1; }
  // Lists both grids and clicks the upper row of the class at the period.
  void Select(const QString& className, int period) {
    ListDPReassignRoomsTop(&top);
    for (int row = 1; row < top.RowCount(); ++row)
      if (top.Cells(Col::Class, row) == className && top.Cells(Col::SessionPos, row) == QString::number(period)) {
        // Row and column are set before the click because sgClickTop reads the selection; the
        // column matters too, as a click on the teacher column shows a timetable.
        top.SetRow(row);
        top.SetCol(Col::Class);
        sgClickTop();
        return;
      }
    // This failure does not stop the test, so the steps after Select still run, with the old
    // selection.
    ADD_FAILURE() << "no row for " << className.toStdString();
  }
  void PickBtm(const QString& room) {
    // A room not on offer gives -1 + 1 = 0, the heading row, which the assertion below rejects.
    // The assertion leaves this helper but not the calling test.
    const int row = int(Column(btm, BtmRoomCol()).indexOf(room)) + 1;
    ASSERT_GT(row, 0) << room.toStdString();
    btm.SetRow(row);
  }
  // The name pick answers with the room in the dialog's format.
  void PickFromList(TRoomTD* room) {
    // The lambda runs later, when the dialog opens, so a call to this helper must come before
    // SelectReplacement. It copies the room pointer and keeps the entries in offered for the test
    // to inspect.
    Responder().AnswerWith([room, this](const TModalRequest& request) {
      auto& form = *static_cast<TNamePickF*>(request.form);
      offered = form.Entries();
      const QString name = room->NameFormat(form.NameFormat());
      // An entry is either the bare name or the name followed by two spaces and a bracket, as in
      // "R3  (seat deficit: 15)". Requiring "  (" keeps a name from matching a longer one that
      // merely starts with it. The loop ends at the first match, and at stays -1 if there is none.
      int at = -1;
      for (int k = 0; k < offered.size() && at < 0; ++k)
        if (offered[k] == name || offered[k].startsWith(name + "  (")) at = k;
      form.cbNamePickClick(at);
      return TModalReply{mrOk, false, {}};
    });
  }

  static QString Legend(int index) {
    // Both the slot and the label in it may be null. isHidden is used because isVisible would also
    // be false for a label whose window is not on screen. A missing or hidden label gives an empty
    // string.
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot && !(*slot)->isHidden() ? (*slot)->text().trimmed() : QString();
  }

  QList<TRoomDO*> rooms;
  TClassTD *maths = nullptr, *art = nullptr, *science = nullptr, *lab = nullptr;
  TRoomAvailabilityReasonDO* closed = nullptr;
  // The entries of the last name pick, filled when the dialog opens and not when PickFromList is
  // called.
  QStringList offered;
  TAdvStringGrid top, btm;
};

TEST_F(ReassignRooms, WithNothingToReassignBothGridsSayNoAllocations) {
  ListDPReassignRoomsTop(&top);
  ListDPReassignRoomsBtm(&btm);
  for (const TAdvStringGrid* grid : {&top, &btm}) {
    // With nothing to list, even the heading row gives way to the message, which sits in cell (0,
    // 0).
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->Cells(0, 0), "No room allocations or changes have been entered.");
  }
}

TEST_F(ReassignRooms, AnUnusableRoomListsItsLessonWithTheKeysTheScreenReadsBack) {
  TModelFacts facts;
  FillDailyModelFacts(facts);
  EXPECT_FALSE(TModelFacts::Flag(facts.fRoomReplacementsToday));
  Unusable(0, 1);
  // The facts were filled before the room became unusable and are not filled again, so the flag
  // has to be worked out when it is read.
  EXPECT_TRUE(TModelFacts::Flag(facts.fRoomReplacementsToday)) << "the screen has something to show";
  ListDPReassignRoomsTop(&top);
  // One heading and one lesson: maths also runs at period 2, but R1 is unusable at period 1 only.
  ASSERT_EQ(top.RowCount(), 2);
  EXPECT_EQ(top.Cells(Col::Class, 1), "MA");
  EXPECT_EQ(top.Cells(Col::RollClass, 1), "7A");
  EXPECT_EQ(top.Cells(Col::Teacher, 1), TeacherList()->ItemFromCode("AL")->NameListFormat());
  EXPECT_EQ(top.Cells(Col::TimetabledRoom, 1), "R1");
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "");
  EXPECT_EQ(top.Cells(Col::Students, 1), "25");
  EXPECT_EQ(top.Cells(Col::SessionPos, 1), "1");
  EXPECT_EQ(top.Cells(Col::SessionKey, 1), SessionKey(P(1)));
  EXPECT_EQ(top.Cells(Col::RoomId, 1), RoomKey(rooms[0]));
  // "0" marks an ordinary lesson; for an activity's extra room this cell holds the GUID of the day
  // activity instead.
  EXPECT_EQ(top.Cells(Col::IsExtra, 1), "0");
  EXPECT_EQ(top.Cells(Col::ClassCode, 1), ClassKey(maths));
  EXPECT_EQ(top.Cells(Col::IsComposite, 1), "0");
  for (int col = Col::Notes; col < Col::ColCount; ++col) EXPECT_EQ(top.ColWidths(col), 0) << col;
  // GetRoomStatusTop and FindPeriodTop work from the selected row. The status they lead to is that
  // of the timetabled room, R1.
  top.SetRow(1);
  EXPECT_EQ(GetRoomStatusTop(), rooms[0]->RoomStatus(P(1)));
  EXPECT_EQ(FindPeriodTop(), P(1));
}

TEST_F(ReassignRooms, TheLowerGridOffersOnlyFreeRoomsWithEnoughSeatsAndSortsBySeats) {
  Unusable(0, 1);
  Select("MA", 1);
  // R1 is the lesson's own room, R2 and R4 hold lessons, R3 seats 10 of 25.
  EXPECT_EQ(Column(btm, BtmRoomCol()), QStringList({"R5"}));
  EXPECT_EQ(btm.Cells(0, 1), top.Cells(Col::Period, 1));
  EXPECT_EQ(btm.Cells(BtmRoomCol() + 2, 0), "RoomID");
  EXPECT_EQ(btm.ColWidths(BtmRoomCol() + 2), 0);
  // Without students every free room is offered, whatever its size; largest first when sorted by seats.
  maths->fNoStudents = 0;
  // The lower grid is filled by the click, so the row is selected again for the new student number
  // to count.
  Select("MA", 1);
  EXPECT_EQ(Column(btm, BtmRoomCol()), QStringList({"R3", "R5"}));
  RegD()->fDPReplacementsSortRoomBtm = "3. Sort by Seats";
  rooms[4]->SetSeats(50);
  // Relisting the lower grid alone is enough here, as the upper selection still names the lesson.
  // By seats, R5 with 50 now comes before R3 with 10, the reverse of the order above.
  ListDPReassignRoomsBtm(&btm);
  EXPECT_EQ(Column(btm, BtmRoomCol()), QStringList({"R5", "R3"}));
  EXPECT_EQ(Column(btm, BtmRoomCol() + 1), QStringList({"50", "10"}));
}

TEST_F(ReassignRooms, ARoomFromTheLowerGridIsAssignedAndOnlyTheUpperGridTakesItAway) {
  // Five students fit into R3 as well, which the later attempt to swap R5 for R3 needs.
  maths->fNoStudents = 5;
  Unusable(0, 1);
  Unusable(0, 2);
  Select("MA", 1);
  PickBtm("R5");
  sgDbClickTop(false);
  EXPECT_EQ(Replacement(maths, 1), "R5");
  EXPECT_TRUE(Project->fDataHasChangedDO);
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "R5");
  EXPECT_EQ(top.Cells(Col::ARoom, 1), rooms[4]->GetGuid());
  EXPECT_EQ(top.Row(), 2) << "moved on to the next lesson waiting for a room";
  EXPECT_EQ(Replacement(maths, 2), "");
  // Back on the assigned row, the lower grid cannot replace it; the upper grid removes it.
  top.SetRow(1);
  // The click refills the lower grid for period 1, where R5 is now taken and R3 is still free to
  // pick.
  sgClickTop();
  PickBtm("R3");
  sgDbClickTop(false);
  EXPECT_EQ(Replacement(maths, 1), "R5");
  sgDbClickTop(true);
  EXPECT_EQ(Replacement(maths, 1), "");
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "");
}

TEST_F(ReassignRooms, SharedRoomPartnersFollowTheLeadingLessonOnly) {
  // RoomShareForPeriod is false for the leading lesson and true for its partner;
  // RoomShareAllForPeriod is the one that is true for the leader. The rest of the test depends on
  // these roles.
  ASSERT_FALSE(science->RoomShareForPeriod(P(1)->GetPeriod()));
  ASSERT_TRUE(science->RoomShareAllForPeriod(P(1)->GetPeriod()));
  ASSERT_TRUE(lab->RoomShareForPeriod(P(1)->GetPeriod()));
  Unusable(3, 1);
  // The partner still sharing the room is left out unless shared rooms are shown.
  ListDPReassignRoomsTop(&top);
  EXPECT_EQ(Column(top, Col::Class), QStringList({"SC"}));
  EXPECT_EQ(top.Colors(Col::Class, 1), TColor(0xA0AEC2));
  EXPECT_EQ(Legend(1), "Composite class or shared room");
  // This stays on for the rest of the test, so that the partner has a row of its own to select.
  RegD()->fDOShowSharedRooms = true;
  ListDPReassignRoomsTop(&top);
  EXPECT_EQ(Column(top, Col::Class), QStringList({"SC", "LB"}));
  EXPECT_EQ(Column(top, Col::IsComposite), QStringList({"0", "1"}));

  // Assigning on the partner alone changes only the partner.
  Select("LB", 1);
  PickBtm("R5");
  sgDbClickTop(false);
  EXPECT_EQ(Replacement(lab, 1), "R5");
  EXPECT_EQ(Replacement(science, 1), "");
  // After an assignment the selection can move to the next waiting lesson, so the row is chosen
  // anew before the removal.
  Select("LB", 1);
  sgDbClickTop(true);
  EXPECT_EQ(Replacement(lab, 1), "");

  // The leading lesson carries its partner: assigning, then removing.
  Select("SC", 1);
  PickBtm("R3");
  sgDbClickTop(false);
  EXPECT_EQ(Replacement(science, 1), "R3");
  EXPECT_EQ(Replacement(lab, 1), "R3");
  Select("SC", 1);
  sgDbClickTop(true);
  EXPECT_EQ(Replacement(science, 1), "");
  EXPECT_EQ(Replacement(lab, 1), "");

  // A room edit on the leading lesson goes with the partner's.
  Of(science, 1)->AddEdit(rooms[2]);
  Of(lab, 1)->AddEdit(rooms[2]);
  Select("SC", 1);
  // Which room is selected does not matter, because a room edit is taken off before any
  // assignment. The lower grid must still have a room row, though, or the double click does
  // nothing.
  btm.SetRow(1);
  sgDbClickTop(false);  // from either grid
  EXPECT_FALSE(Of(science, 1)->HasBeenEdited());
  EXPECT_FALSE(Of(lab, 1)->HasBeenEdited());
}

TEST_F(ReassignRooms, ALessonMovedByARoomEditShowsTheEditedRoomAndLosesTheEditOnADoubleClick) {
  // With 25 students R3 would be too small, and with R5 taken by the edit the lower grid would be
  // empty and the double click without effect.
  maths->fNoStudents = 5;
  Unusable(0, 1);
  Of(maths, 1)->AddEdit(rooms[4]);
  Select("MA", 1);
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "R5");
  EXPECT_EQ(top.FontColors(Col::AssignedRoom, 1), clBlack);
  // The lower grid no longer offers the edited room.
  EXPECT_FALSE(Column(btm, BtmRoomCol()).contains("R5"));
  // Row 1 is R3, the one free room left. The double click takes the edit off and does not assign
  // R3, so the assigned room ends up empty.
  btm.SetRow(1);
  sgDbClickTop(false);
  EXPECT_FALSE(Of(maths, 1)->HasBeenEdited());
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "");
}

TEST_F(ReassignRooms, WithOnlyRowsWaitingShownAnAssignedRowLeavesAndTheNextTakesItsPlace) {
  Unusable(0, 1);
  Unusable(0, 2);
  // Despite its name, this setting leaves out the rows that already have a room. Both maths rows
  // are listed at first, as both wait for one.
  RegD()->fDPReassignRoomIncludeNoRoomClasses = true;
  Select("MA", 1);
  PickBtm("R5");
  sgDbClickTop(false);
  // The period 1 row has gone after the assignment, so period 2 moves up from row 2 to row 1 and
  // is the selected row.
  ASSERT_EQ(top.RowCount(), 2);
  EXPECT_EQ(top.Cells(Col::SessionPos, 1), "2");
  EXPECT_EQ(top.Row(), 1);
}

TEST_F(ReassignRooms, WithoutAFreeRoomBelowDoubleClicksAndDeleteDoNothing) {
  Unusable(0, 1);
  Select("MA", 1);
  PickBtm("R5");
  sgDbClickTop(false);
  ASSERT_EQ(Replacement(maths, 1), "R5");
  // Every other room taken at period 1: the lower grid has no row.
  Of(art, 1)->AddReplacement(rooms[2], false);
  Select("MA", 1);
  // With no room the grid ends after the session columns: six sessions give columns 0 to 6, so
  // ColCount is 7, the same number as BtmRoomCol.
  ASSERT_EQ(btm.ColCount(), BtmRoomCol()) << "no room, no room columns";
  sgDbClickTop(true);
  EXPECT_EQ(Replacement(maths, 1), "R5");
}

TEST_F(ReassignRooms, SelectingFromTheFullListChecksTheRoomItIsGiven) {
  Unusable(0, 1);
  // R3 is now both too small and unusable, so choosing it raises two questions, one after the
  // other.
  Unusable(2, 1);
  Select("MA", 1);
  // The lesson's own room is refused.
  PickFromList(rooms[0]);
  // This answers the refusal message that follows the pick; the pick itself was queued just
  // before.
  Responder().Answer(mrOk);
  SelectReplacement();
  EXPECT_EQ(Responder().LastText(),
            "This class has been removed from this room on [10A] Change Room Availability. To reassign it to this room, "
            "go to [10A] and change the room availability.");
  EXPECT_TRUE(offered.contains(QString("   --- In Use ---")));
  // The deficit is 25 students less 10 seats, 15. The status text follows directly after the
  // bracket.
  EXPECT_TRUE(offered.contains(QString("R3  (seat deficit: 15)") + rooms[2]->RoomStatus(P(1))->ComboBoxStatusText()));
  // An unusable room is asked about (after the dialog's own seat question); No keeps the lesson waiting.
  PickFromList(rooms[2]);
  // Yes accepts the missing seats, No then declines the unusable room. Swapped, the answers would
  // end the attempt at the first question.
  Responder().Answer(mrYes);
  Responder().Answer(mrNo);
  SelectReplacement();
  EXPECT_EQ(Responder().LastText(), "R3 has been made Unavailable for " + closed->NameListFormat() + ". Do you want to proceed?");
  EXPECT_EQ(Replacement(maths, 1), "");
  // A room in use is asked about; Yes gives it, and its own lesson stays there.
  PickFromList(rooms[1]);
  Responder().Answer(mrYes);
  SelectReplacement();
  EXPECT_EQ(Responder().LastText(), "R2 is in use this period.  Do you want to proceed?");
  EXPECT_EQ(Replacement(maths, 1), "R2");
  EXPECT_TRUE(Of(art, 1)->GetTakingOwnReplacement());
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "R2");
  EXPECT_EQ(top.FontColors(Col::AssignedRoom, 1), clRed) << "two lessons in R2";
  // The row now has a room: Select refuses.
  top.SetRow(1);
  // A single answer is queued and no pick, because the refusal comes before the name pick opens.
  Responder().Answer(mrOk);
  SelectReplacement();
  EXPECT_EQ(Responder().LastText(), "The class, 7A (top grid), has a replacement room.");
  // No answer left over means that each expected dialog did open.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

TEST_F(ReassignRooms, AFreeRoomFromTheFullListIsGivenWithoutAQuestionAndLeavesTheLowerGrid) {
  Unusable(0, 1);
  Select("MA", 1);
  // Shows that R5 is on offer beforehand, so that its absence at the end is a result of the
  // assignment.
  ASSERT_TRUE(Column(btm, BtmRoomCol()).contains("R5"));
  PickFromList(rooms[4]);
  SelectReplacement();
  EXPECT_EQ(Responder().Requests().size(), 1) << "the pick only";
  EXPECT_EQ(Replacement(maths, 1), "R5");
  EXPECT_FALSE(Column(btm, BtmRoomCol()).contains("R5"));
}

TEST_F(ReassignRooms, AReplacedTeacherShowsInBlueMarkedWhenAnEmergencyTeacher) {
  Unusable(0, 1);
  auto* em = new TEmergencyTeacherDO("Relief", "EM", "", "EM", "", "", "", "", "", "", "", "", "", "", "", 10, 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(em);
  Replace(maths, TeacherList()->ItemFromCode("AL"), em, 1);
  ListDPReassignRoomsTop(&top);
  EXPECT_EQ(top.Cells(Col::Teacher, 1), em->NameListFormat());
  EXPECT_EQ(top.FontColors(Col::Teacher, 1), clBlue);
  EXPECT_EQ(top.Cells(Col::IsEmergency, 1), "1");
}

// A click on the teacher of a lesson an emergency teacher takes shows that emergency teacher's timetable;
// on a lesson its own teacher takes, that teacher's.
TEST_F(ReassignRooms, TheTeacherColumnShowsTheEmergencyTeachersTimetableWhenOneTakesTheLesson) {
  // Registers the routine that useEmergency looks up by name below, and connects the task to the
  // supplementary list.
  InstallReassignRoomsUnit();
  TRegCore reg;
  reg.fSuppListShow = true;
  // RegCore points to a local object from here on, so the old pointer has to be put back before
  // the test returns.
  TRegCore* const oldReg = std::exchange(RegCore, &reg);
  Unusable(0, 1);
  // R2 is made unusable as well, so that the art lesson, taken by its own teacher, has a row to
  // click.
  Unusable(1, 1);
  auto* em = new TEmergencyTeacherDO("Relief", "EM", "", "EM", "", "", "", "", "", "", "", "", "", "", "", 10, 1);
  EmergencyTeacherDOList->AddEmergencyTeacher(em);
  Replace(maths, TeacherList()->ItemFromCode("AL"), em, 1);
  // Unlike Select, this clicks the teacher column and takes the first row of the class. A failed
  // assertion leaves only the lambda, so the end of the test still restores RegCore.
  const auto clickTeacherOf = [this](const QString& className) {
    ListDPReassignRoomsTop(&top);
    const int row = int(Column(top, Col::Class).indexOf(className)) + 1;
    ASSERT_GT(row, 0) << className.toStdString();
    top.SetRow(row);
    top.SetCol(Col::Teacher);
    sgClickTop();
  };
  const auto useEmergency = [] {
    const auto flag = TaskRoutine<bool()>("DPReassignRoomsUnit.UseEmergency");
    // An unregistered routine gives an empty function, which counts as false rather than being
    // called.
    return flag && flag();
  };
  TAdvStringGrid supp;

  clickTeacherOf("MA");
  EXPECT_TRUE(useEmergency());
  EXPECT_EQ(TheEmergencyTeacherDOObj(), em);
  EXPECT_EQ(TheSuppListTitleDO(false), "Emergency Teacher Timetable: " + em->NameListFormat());
  TheSuppListDO(&supp);
  const QString emergencyTimetable = supp.Rows(1).join("|");
  EXPECT_TRUE(emergencyTimetable.contains("MA")) << emergencyTimetable.toStdString();

  clickTeacherOf("AR");
  EXPECT_FALSE(useEmergency());
  EXPECT_EQ(TheTeacherDOObj(), TeacherList()->ItemFromCode("BO"));
  EXPECT_EQ(TheSuppListTitleDO(false), "Teacher Timetable: " + TeacherList()->ItemFromCode("BO")->NameListFormat());
  TheSuppListDO(&supp);
  // The same grid is filled a second time, so this also shows that nothing of the emergency
  // teacher's timetable remains in that row.
  EXPECT_FALSE(supp.Rows(1).join("|").contains("MA"));
  RegCore = oldReg;
}

TEST_F(ReassignRooms, AnActivityNeedingAnExtraRoomTakesOneBelowAndLosesItByDelete) {
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, true, false, 1, "");
  TDayActivityDO* day = OnDay(trip, StudentActivityDOList, 1, {}, {1});
  // Asking for one additional room creates the entry that the next lines use as item 0, so this
  // has to come first.
  day->SetAddRooms(1);
  RoomStatusList()->AddRoomActivity(P(1), day->_ListAdditionalRooms.Items(0), day, true);
  TRoomStatusDO* need = RoomStatusList()->GetStatusFromKeys(SessionKey(P(1)), RoomKey(day->_ListAdditionalRooms.Items(0)));
  ASSERT_TRUE(need && need->RequiresAnExtraReplacement());
  Select("Activity", 1);
  EXPECT_EQ(top.Cells(Col::RollClass, 1), trip->NameListFormat());
  EXPECT_EQ(top.Cells(Col::IsExtra, 1), day->GetGuid());
  EXPECT_EQ(top.Cells(Col::RollClassOrder, 1), "10000");
  EXPECT_EQ(top.Cells(Col::Students, 1), "");
  // An activity row has no student number, so R3 is offered in spite of its 10 seats. R1, R2 and
  // R4 hold lessons at this period.
  EXPECT_EQ(Column(btm, BtmRoomCol()), QStringList({"R3", "R5"}));
  PickBtm("R3");
  sgDbClickTop(false);
  ASSERT_TRUE(need->fActivityExtraReplacement);
  // For an activity the replacement is kept on the room status itself, not on a lesson's status;
  // the note below is kept there too.
  EXPECT_EQ(need->fActivityExtraReplacement->Room(), rooms[2]);
  EXPECT_EQ(top.Cells(Col::AssignedRoom, 1), "R3");
  EXPECT_TRUE(EditApply(Col::Notes, 1, "Bring the projector"));
  EXPECT_EQ(need->fActivityNote, "Bring the projector");
  Select("Activity", 1);
  sgDbClickTop(true);
  EXPECT_EQ(need->fActivityExtraReplacement, nullptr);
}

TEST_F(ReassignRooms, TheTaskButtonsAndTheSortChoiceReachTheScreen) {
  InstallReassignRoomsUnit();
  // R3 has to remain once R5 is assigned, because with an empty lower grid Delete would do
  // nothing.
  maths->fNoStudents = 5;  // R3 stays free below
  Unusable(0, 1);
  Select("MA", 1);
  PickBtm("R5");
  Responder().Answer(mrCancel);
  ClickTaskButton(ButtonTableDO(), DPReassignRooms, 0);  // "Select": the row is waiting, the pick opens
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_EQ(Replacement(maths, 1), "");
  // The cancelled pick left both selections as they were, so this still assigns R5.
  sgDbClickTop(false);
  ASSERT_EQ(Replacement(maths, 1), "R5");
  ClickTaskButton(ButtonTableDO(), DPReassignRooms, 1);  // "Delete"
  EXPECT_EQ(Replacement(maths, 1), "");
  // The sort choice is stored, the grids rebuilt and the upper click run again: the lower grid follows it.
  Unusable(3, 1);
  ListDPReassignRoomsTop(&top);
  // Emptied on purpose: the "Period" heading checked at the end can then come only from a rebuild.
  btm.Clear();
  HeaderF->CbCreate(1, "Sort by column");
  HeaderF->cb1->addItems({"1. Sort by Period", "5. Sort by Timetabled room"});
  // Index 1 is the second entry, "5. Sort by Timetabled room"; its text, not its index, is what
  // gets stored.
  HeaderF->cb1->setCurrentIndex(1);
  CbOnClick(1);
  EXPECT_EQ(RegD()->fDPReplacementsSortRoomTop, "5. Sort by Timetabled room");
  EXPECT_EQ(btm.Cells(0, 0), "Period");
}

TEST_F(ReassignRooms, TheTwoPaneFormServesTheRoomTaskWhileItIsCurrent) {
  TDPReplacementsF form;
  form.ShowForTask();
  EXPECT_EQ(SuppListF->parentWidget(), form.pnlGrids) << "the supplementary list works beside the two grids";
  QStringList sorts;
  for (int k = 0; k < form.cbSortColBtm->count(); ++k) sorts << form.cbSortColBtm->itemText(k);
  EXPECT_EQ(sorts, QStringList({"1. Sort by Rooms (default)", "2. Sort by Available Rooms", "3. Sort by Seats"}));
  EXPECT_EQ(form.cbSortColBtm->currentIndex(), 0) << "the default \"1. Rooms\" names no item";
  EXPECT_TRUE(form.rgFacultyHighLight->isHidden());
  EXPECT_TRUE(form.sbDisplay->isHidden());
  // The form's own grids: a click on the upper row and the sort choice rebuild the room grids.
  BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgTop", [&form] { return form.asgTop; });
  // These bindings replace the fixture's grids, so from here on the screen's functions work on the
  // grids of the form.
  BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgBtm", [&form] { return form.asgBtm; });
  maths->fNoStudents = 0;
  Unusable(0, 1);
  ListDPReassignRoomsTop(form.asgTop);
  form.asgTop->SetRow(1);
  // Calls the form's own click handler, which shows that the form passes the click on to the room
  // task.
  form.asgTop->OnClickCell(Col::Class, 1);
  const int n = PeriodYardDutySessionDAYList()->Count();
  ASSERT_EQ(form.asgBtm->Cells(n + 1, 0), "Available Rooms");
  rooms[4]->SetSeats(50);
  // Index 2 is the third sort choice, by seats. R5 with its 50 seats then leads the list.
  form.SortChanged(2);
  EXPECT_EQ(RegD()->fDPReplacementsSortRoomBtm, "3. Sort by Seats");
  EXPECT_EQ(form.asgBtm->Cells(n + 1, 1), "R5");
  // The lower grid's colours come from the daily cell rules: the shown session's column is highlighted.
  TColor brush = clWindow;
  TGridFont font;
  // Column 1 belongs to the first session, which period index 0 selects. The brush starts as
  // clWindow, so the green can only come from the handler.
  form.asgBtm->OnGetCellColor(1, 1, TGridDrawState{}, brush, font);
  EXPECT_EQ(brush, clMoneyGreen);
  // The form is a local object, and a Qt widget deletes its children, so the supplementary list
  // must go back to asgF before the form is destroyed.
  form.CloseForm();
  EXPECT_EQ(SuppListF->parentWidget(), asgF);
}

TEST_F(ReassignRooms, ANoteEditedOnTheRowGoesToItsLesson) {
  Unusable(0, 1);
  Select("MA", 1);
  EXPECT_TRUE(EditApply(Col::Notes, 1, "Library instead"));
  EXPECT_EQ(Of(maths, 1)->fNote, "Library instead");
  // A column that does not take edits is refused with false.
  EXPECT_FALSE(EditApply(Col::Class, 1, "x"));
  ListDPReassignRoomsTop(&top);
  // The grid is listed again first, so the text comes from the lesson and not from an earlier cell
  // value.
  EXPECT_EQ(top.Cells(Col::Notes, 1), "Library instead");
}

}  // namespace
