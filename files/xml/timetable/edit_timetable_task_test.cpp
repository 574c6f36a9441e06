// The edit timetable on the sample school: the sample's teacher edit is shown, blanked and undone, and
// the automatic room assignment gives only free rooms that seat the class, each once in a period, and
// is taken back by Undo Room Edits. Each step is saved and read back.
#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <utility>
#include <QLabel>

#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "platform/radio_group.h"
#include "timetable/lists/edit_timetable_td.h"
#include "timetable/screens/tp_edit_room_assign_form.h"
#include "timetable/screens/tp_edit_timetable_on_off_unit.h"
#include "timetable/screens/tp_edit_timetable_unit.h"
#include "ui/dialogs/name_pick_form.h"

namespace {

using namespace TPEditTimetableUnit;

class EditTimetableTask : public TSampleTaskTest {
protected:
  static TClassTD* ClassOf(const QString& AGuid) {
    for (TClassTD* c : *ClassList())
      if (c->GetGuid() == AGuid) return c;
    return nullptr;
  }
  // The edit timetable on the period's day with the cursor on the class's cell of a kind (0 class
  // name, 1 room, 2 teacher).
  void ShowAt(const TPeriodTD* APeriod, const TClassTD* AClass, int AKind) {
    SetTheNumber(APeriod->GetDay()->GetOrderNo(), lnDayTD);
    Show(TPEditTimetable);
    fCol = 3 * APeriod->GetPeriodNo() - 2 + AKind;
    fRow = AClass->GetClassRow();
    Asg()->SetCol(fCol);
    Asg()->SetRow(fRow);
  }
  // The first allocated lesson, period by period, that the test holds.
  static std::pair<TClassTD*, TPeriodTD*> FirstLesson(const std::function<bool(TClassTD*, TPeriodTD*)>& AWanted) {
    std::pair<TClassTD*, TPeriodTD*> found{nullptr, nullptr};
    for (TPeriodTD* p : PeriodList()->Records())
      WalkAllocatedClasses(p, [&](TClassTD* c) {
        if (!found.first && AWanted(c, p)) found = {c, p};
        return found.first != nullptr;
      });
    return found;
  }
  QString Cell() const { return Asg()->Cells(fCol, fRow); }
  TColor Brush() const { return BrushColorEditTimetable(Asg(), fCol, fRow, Cell(), clWindow); }
  static void Press(int ATag) { sbButtonClick(ATag); }

  int fCol = 0, fRow = 0;
};

TEST_F(EditTimetableTask, TheSamplesTeacherEditIsShownBlankedAndUndone) {
  TClassTD* edited = nullptr;
  TPeriodTD* period = nullptr;
  for (TClassTD* c : *ClassList())
    if (!c->_ListClassTeacherEdits.IsEmpty()) {
      edited = c;
      period = c->_ListClassTeacherEdits.First()->fPeriod;
    }
  ASSERT_NE(edited, nullptr);
  const QString guid = edited->GetGuid();
  const int order = period->GetOrderNo();
  TTeacherTD* teacher = edited->TeacherFromPeriod(period);
  ASSERT_NE(teacher, edited->GetTeacher());
  ShowAt(period, edited, 2);
  EXPECT_EQ(Cell(), teacher->NameListFormat() + " ");
  EXPECT_EQ(Brush(), kEditYellow);

  Click("Blank");
  EXPECT_EQ(edited->TeacherFromPeriod(period), TchrBlank);
  EXPECT_EQ(Cell(), "<Blank>");
  EXPECT_EQ(Brush(), kBlankAqua);
  ASSERT_TRUE(SaveAndReopen());
  edited = ClassOf(guid);
  period = PeriodTDObj(order);
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->TeacherFromPeriod(period), TchrBlank);

  ShowAt(period, edited, 2);
  EXPECT_EQ(Cell(), "<Blank>");
  Responder().Answer(mrNo);
  Press(7);  // Undo Teacher Edits, refused
  EXPECT_EQ(Responder().LastText(), "Do you want to remove TEACHER Edit changes (yellow background) and TEACHER "
                                    "Blank changes (blue background) for all days?");
  EXPECT_EQ(edited->TeacherFromPeriod(period), TchrBlank);
  Press(3);  // Undo Edit: no question
  EXPECT_EQ(edited->TeacherFromPeriod(period), edited->GetTeacher());
  EXPECT_EQ(Cell(), edited->GetTeacher()->NameListFormat());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_TRUE(ClassOf(guid)->_ListClassTeacherEdits.IsEmpty());
}

// Leaving the task makes the roll class of the cursor's row current, except when it is left for a save.
TEST_F(EditTimetableTask, LeavingTakesTheCursorsRollClassUnlessSaving) {
  Show(TPEditTimetable);
  const int row = Asg()->RowCount() - 1;
  TRollClassTD* rollClass = GetRollClass(row);
  ASSERT_NE(rollClass, nullptr);
  ASSERT_GT(rollClass->GetOrderNo(), 1);
  for (const bool saving : {true, false}) {
    SetTheNumber(1, lnRollClassTD);
    Asg()->SetRow(row);
    SaveTDActive = saving;
    OnClose();
    SaveTDActive = false;
    EXPECT_EQ(GetTheNumber(lnRollClassTD), saving ? 1 : rollClass->GetOrderNo()) << "saving " << saving;
  }
}

// The room window of the cursor's lesson opens in the second form; when it closes the edit timetable has
// its cell, its current room and its supplementary pane back, also after the user moved to another room.
TEST_F(EditTimetableTask, TheRoomWindowGivesBackTheCellTheRoomAndThePane) {
  TSecondDisplaySet second;
  const auto [lesson, period] = FirstLesson([](TClassTD* c, TPeriodTD* p) {
    return c->RoomFromPeriod(p) && c->RoomFromPeriod(p) != RmBlank;
  });
  ASSERT_NE(lesson, nullptr);
  TRoomTD* room = lesson->RoomFromPeriod(period);
  ShowAt(period, lesson, 1);
  sgClick();
  TAdvStringGrid* pane = GetSuppListAsg();
  const QString title = GetSuppList()->lbl->text();
  const QStringList shown = pane->Rows(1);
  ASSERT_EQ(title, "Room Timetable: " + room->NameListFormat());
  ASSERT_GT(pane->RowCount(), 2);
  TTaskTD during = NilT;
  Responder().AnswerWith([&](const TModalRequest&) {
    during = Project->fTaskTD;
    SetTheNumber(room->GetOrderNo() == 1 ? 2 : 1, lnRoomTD);  // a click on another room's row
    return TModalReply{mrCancel, false, {}};
  });
  Click("RoomList");
  EXPECT_EQ(during, TPEditRoomOnOff);
  EXPECT_EQ(Project->fTaskTD, TPEditTimetable);
  EXPECT_EQ(GetAsg(), MainAsg());
  EXPECT_EQ(Asg()->Col(), fCol);
  EXPECT_EQ(Asg()->Row(), fRow);
  EXPECT_EQ(GetTheNumber(lnRoomTD), room->GetOrderNo());
  EXPECT_FALSE(GetSuppList()->isHidden());
  EXPECT_EQ(GetSuppList()->lbl->text(), title);
  EXPECT_EQ(pane->Rows(1), shown);
}

// An edit of the cursor's cell changes what it names: the pane follows, as a click on the cell would,
// and shows the timetable of the teacher the lesson now has.
TEST_F(EditTimetableTask, ThePaneFollowsATeacherEditOfTheCursorsCell) {
  const auto [lesson, period] = FirstLesson([](TClassTD* c, TPeriodTD* p) {
    return c->TeacherFromPeriod(p) && c->TeacherFromPeriod(p) != TchrBlank;
  });
  ASSERT_NE(lesson, nullptr);
  TTeacherTD* held = lesson->TeacherFromPeriod(period);
  TTeacherTD* other = nullptr;
  for (TTeacherTD* t : TeacherTDList->Records())
    if (!other && t != held && t != lesson->GetTeacher() && !ClassObjFromTeacherAndPeriod(t, period)) other = t;
  ASSERT_NE(other, nullptr);
  ShowAt(period, lesson, 2);
  sgClick();
  ASSERT_EQ(GetSuppList()->lbl->text(), "Teacher Timetable: " + held->NameListFormat());
  Responder().AnswerWith([other](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    const QString name = other->NameFormat(form.NameFormat());
    const QStringList entries = form.Entries();
    for (int i = 0; i < entries.size(); ++i)
      if (entries[i] == name || entries[i].startsWith(name + " (")) form.cbNamePickClick(i);
    return TModalReply{mrOk, false, {}};
  });
  ASSERT_TRUE(EditCell());
  ASSERT_EQ(lesson->TeacherFromPeriod(period), other);
  EXPECT_EQ(GetTheNumber(lnTeacherTD), other->GetOrderNo());
  EXPECT_FALSE(GetSuppList()->isHidden());
  EXPECT_EQ(GetSuppList()->lbl->text(), "Teacher Timetable: " + other->NameListFormat());
}

// The teacher window of the edited class: assigning another teacher replaces the edit and moves one
// period between the two teachers' rows in place; assigning the same teacher again takes the edit back.
TEST_F(EditTimetableTask, TheTeacherWindowAssignsAndTogglesAnEditInPlace) {
  TClassTD* edited = nullptr;
  for (TClassTD* c : *ClassList())
    if (!c->_ListClassTeacherEdits.IsEmpty()) edited = c;
  ASSERT_NE(edited, nullptr);
  TPeriodTD* period = edited->_ListClassTeacherEdits.First()->fPeriod;
  TTeacherTD* held = edited->TeacherFromPeriod(period);
  TTeacherTD* other = nullptr;
  for (TTeacherTD* t : TeacherTDList->Records())
    if (!other && t != held && t != edited->GetTeacher() && !ClassObjFromTeacherAndPeriod(t, period)) other = t;
  ASSERT_NE(other, nullptr);
  TheClassTDObj = edited;
  Project->fTaskTD = TPEditTeacherOnOff;
  ListTPEditTeacherOnOff(Asg());
  const auto rowOf = [](const TTeacherTD* t) {
    for (int row = 2; row < Asg()->RowCount(); ++row)
      if (Asg()->Cells(0, row) == QString::number(t->GetOrderNo())) return row;
    return -1;
  };
  const int col = 6 + period->GetOrderNo() - 1, heldRow = rowOf(held), otherRow = rowOf(other);
  ASSERT_GE(heldRow, 2);
  ASSERT_GE(otherRow, 2);
  const int heldPds = Asg()->Ints(2, heldRow), otherPds = Asg()->Ints(2, otherRow);
  Asg()->SetCol(col);
  Asg()->SetRow(otherRow);
  TPEditTimetableOnOffUnit::AssignTeacher();
  EXPECT_EQ(edited->TeacherFromPeriod(period), other);
  EXPECT_EQ(Asg()->Ints(2, heldRow), heldPds - 1);
  EXPECT_EQ(Asg()->Ints(2, otherRow), otherPds + 1);
  EXPECT_EQ(Asg()->Cells(col, otherRow), "A ");
  EXPECT_EQ(Asg()->Cells(col, heldRow), "");
  TPEditTimetableOnOffUnit::AssignTeacher();
  EXPECT_EQ(edited->TeacherFromPeriod(period), edited->GetTeacher());
  EXPECT_EQ(edited->TeacherEditForPeriod(period), nullptr);
  TheClassTDObj = nullptr;
}

// Every room the run gave is free there, seats the class and is held by no other lesson of the period;
// a lesson left without a room found every room of its site taken, unavailable or too small.
void ExpectSoundAssignment(int& AGiven) {
  AGiven = 0;
  for (TPeriodTD* period : PeriodList()->Records()) {
    QHash<const TRoomTD*, int> holders;
    QList<TClassTD*> lessons;
    WalkAllocatedClasses(period, [&](TClassTD* c) {
      lessons << c;
      if (TRoomTD* room = c->RoomFromPeriod(period); room && room != RmBlank && !c->RoomShare()) ++holders[room];
      return false;
    });
    for (TClassTD* c : lessons) {
      TRoomTD* room = c->RoomFromPeriod(period);
      if (c->RoomEditForPeriod(period) && room && room != RmBlank) {
        ++AGiven;
        EXPECT_EQ(holders.value(room), 1) << qPrintable(room->GetCode()) << " twice at " << qPrintable(period->GetCode());
        EXPECT_FALSE(room->IfPeriodUnavailableFromPeriod(period));
        EXPECT_TRUE(room->GetSeats() == 0 || NoStudentsInClass(c) <= room->GetSeats());
      } else if (!room && c->GetClassName() && c->TeacherFromPeriod(period)) {
        for (TRoomTD* other : RoomList()->Records())
          if (other->GetSiteNo() == c->GetSiteNo())
            EXPECT_TRUE(holders.contains(other) || other->IfPeriodUnavailableFromPeriod(period) ||
                        (other->GetSeats() > 0 && NoStudentsInClass(c) > other->GetSeats()))
                << qPrintable(other->GetCode()) << " was free at " << qPrintable(period->GetCode());
      }
    }
  }
}

// Classes lose their rooms (two of them, or every class for a dense timetable); Auto Assign Rooms on
// "All lessons" rooms them soundly, and Undo Room Edits takes every room it gave back.
TEST_F(EditTimetableTask, AutoAssignRoomsGivesFreeRoomsThatSeatTheClassAndUndoTakesThemBack) {
  for (const int losing : {2, 1000}) {
    ASSERT_TRUE(Open());
    QList<TClassTD*> roomless;
    for (TClassTD* c : *ClassList())
      if (roomless.size() < losing && c->GetRoom() && c->GetClassGroup()->GetGroup() &&
          !c->GetClassGroup()->GetGroup()->_ListPeriodsAllocated.IsEmpty()) {
        c->SetSiteNo(c->GetRoom()->GetSiteNo());
        c->SetRoom(nullptr);
        roomless << c;
      }
    ASSERT_GE(roomless.size(), 2);
    ShowAt(PeriodTDObj(1), roomless.first(), 1);
    Responder().AnswerWith([](const TModalRequest& request) {
      auto* form = static_cast<TPEditRoomAssignF*>(request.form);
      EXPECT_EQ(form->rgAssign->ItemIndex(), 3);
      TModalReply reply;
      reply.modalResult = mrOk;
      return reply;
    });
    Press(0);
    int given = 0;
    ExpectSoundAssignment(given);
    EXPECT_GT(given, 0) << losing;
    ASSERT_TRUE(SaveAndReopen());
    int reread = 0;
    ExpectSoundAssignment(reread);
    EXPECT_EQ(reread, given);

    Show(TPEditTimetable);
    Responder().Answer(mrYes);
    Press(6);
    EXPECT_EQ(Responder().LastText(),
              "Do you want to remove ROOM Edit changes (yellow background) and ROOM Blank changes (blue background) "
              "for all days?");
    ASSERT_TRUE(SaveAndReopen());
    for (TClassTD* c : *ClassList()) EXPECT_TRUE(c->_ListClassRoomEdits.IsEmpty());
  }
}

}  // namespace
