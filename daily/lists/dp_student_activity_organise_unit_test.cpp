#include "daily/lists/dp_student_activity_organise_unit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "daily/lists/activity_lists_do.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/list_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/room_do.h"
#include "core/the_number.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_form.h"
#include "timetable/model/student_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

TModalReply Reply(int AResult) {
  TModalReply reply;
  reply.modalResult = AResult;
  return reply;
}

class OrganiseStudentActivities : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    InstallStudentActivityOrganiseUnit();
    InstallDailyLists();
    Build();
    fTrip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
    fDay = OnDay(fTrip, StudentActivityList(), 1, {}, {1});
    StudentActivityList()->OrderNoUpdate();
    CreateTheNumberObject();  // the current student activity is kept by its number
    LinkTR_DayActivity = fDay;
    TheStudentActivityDOObj(fTrip);
  }
  void TearDown() override {
    LinkTR_DayActivity = nullptr;
    SLSelectedCells()->clear();
    FreeIncludeExcludeForms();
    FreeTheNumberObject();
    TDailyListsTest::TearDown();
  }
  TRoomDO* Room(const QString& code, int seats) {
    auto* room = new TRoomDO(code, RoomList()->Count() + 1, seats, 1, "", "", code);
    RoomList()->Add(room);
    return room;
  }
  QList<TStudentTD*> Students(int n, const QString& rollClass = "7A") {
    QList<TStudentTD*> out;
    for (int i = 0; i < n; ++i) {
      auto* s = new TStudentTD("Fam" + QString::number(StudentList()->Count() + 1), "Sam", "", "",
                               "S" + QString::number(StudentList()->Count() + 1), "", "F", rollClass, "", "", "", "",
                               "", "", "", "", "", StudentList()->Count() + 1);
      StudentList()->Add(s);
      out << s;
    }
    return out;
  }
  // Cut of the names from the heading's column and paste into the column at the cursor.
  void Paste(const QList<TStudentTD*>& AStudents, const QString& AFrom, int ATargetCol) {
    SLSelectedCells()->clear();
    for (const TStudentTD* s : AStudents) SLSelectedCells()->append(s->NameFull());
    SLSelectedTopCell = AFrom;
    Grid()->SetCol(ATargetCol);
    DPStudentsAtActivityUnit::PasteFromClipboard();
  }
  int Column(const QString& AHeading) const {
    for (int col = 0; col < Grid()->ColCount(); ++col)
      if (Grid()->Cells(col, 0) == AHeading) return col;
    return -1;
  }

  TStudentActivityDO* fTrip = nullptr;
  TDayActivityDO* fDay = nullptr;
};

// Pasting and dropping share the seat check: 26 names and 3 more do not fit 28 seats, 2 do.
TEST_F(OrganiseStudentActivities, ThePasteAndTheDropIntoARoomAreRefusedBeyondItsSeats) {
  RegD()->fDPLinkActivityStudents = 1;
  TRoomDO* hall = Room("HALL", 28);
  fDay->_ListRooms = {hall};
  const QList<TStudentTD*> all = Students(30);
  fDay->_ListStudents = all;
  auto* link = new TLinkedTeacherRoomsDO(QString(), fDay, nullptr, hall);
  link->_ListStudents = all.mid(0, 26);
  fDay->_ListLinkedTeacherRooms.Add(link);
  Task(DPStudentsAtActivity);
  MainList();
  ASSERT_EQ(Column("HALL"), 2);

  Responder().Answer(mrOk);
  Paste(all.mid(26, 3), "Available Students", 2);
  EXPECT_EQ(Responder().LastText(), "This change would exceed the maximum room size: 28.");
  EXPECT_EQ(link->_ListStudents.size(), 26);

  Responder().Answer(mrOk);
  EXPECT_TRUE(DPStudentsAtActivityUnit::AllowDrop(2));
  Paste(all.mid(26, 3), "Available Students", 2);  // the drop completes as a paste
  EXPECT_EQ(link->_ListStudents.size(), 26);
  EXPECT_FALSE(DPStudentsAtActivityUnit::AllowDropActive);

  Paste(all.mid(26, 2), "Available Students", 2);
  EXPECT_EQ(link->_ListStudents.size(), 28);
  // Back to the available students: off the link, and no new link is made.
  Paste(all.mid(0, 1), "HALL", 1);
  EXPECT_EQ(link->_ListStudents.size(), 27);
  EXPECT_EQ(fDay->_ListLinkedTeacherRooms.Count(), 1);
}

TEST_F(OrganiseStudentActivities, AnOverfullRoomIsMarkedInItsHeading) {
  RegD()->fDPLinkActivityStudents = 1;
  TRoomDO* lab = Room("LAB", 2);
  fDay->_ListRooms = {lab};
  fDay->_ListStudents = Students(3);
  auto* link = new TLinkedTeacherRoomsDO(QString(), fDay, nullptr, lab);
  link->_ListStudents = fDay->_ListStudents;
  fDay->_ListLinkedTeacherRooms.Add(link);
  Task(DPStudentsAtActivity);
  MainList();
  EXPECT_EQ(Grid()->Cells(2, 0), "LAB  *");
  EXPECT_EQ(Grid()->Cells(1, 1), "");  // every student is in the room
  EXPECT_EQ(GetHeader()->lbl1->text().trimmed(), "Bold *: Room seat deficit.");
}

// Pasting room R onto teacher A's column breaks A's link with S and R's link with B; the dialog offers four
// choices and "Link only the rooms students" carries B's students into the new link.
TEST_F(OrganiseStudentActivities, ANewPairingAsksWhichStudentsOfTheBrokenLinksItKeeps) {
  RegD()->fDPLinkTeachersAndRooms = 1;
  TTeacherDO* a = Teacher("A");
  TTeacherDO* b = Teacher("B");
  TRoomDO* s = Room("S", 30);
  TRoomDO* r = Room("R", 30);
  fDay->_ListTeachers = {a, b};
  fDay->_ListRooms = {s, r};
  const QList<TStudentTD*> students = Students(8);
  fDay->_ListStudents = students;
  auto* as = new TLinkedTeacherRoomsDO(QString(), fDay, a, s);
  as->_ListStudents = students.mid(0, 5);
  auto* rb = new TLinkedTeacherRoomsDO(QString(), fDay, b, r);
  rb->_ListStudents = students.mid(5, 3);
  fDay->_ListLinkedTeacherRooms.Add(as);
  fDay->_ListLinkedTeacherRooms.Add(rb);
  Task(DPLinkTeacherRooms);
  MainList();
  Responder().AnswerWith([&](const TModalRequest& req) {
    auto* f = static_cast<TDPLinkedStudentWarningF*>(req.form);
    EXPECT_EQ(f->rgMergeResult.size(), 4);
    EXPECT_EQ(f->lblTwo->text(), "The teacher " + a->NameListFormat() + " is currently assigned 5 students in " +
                                     s->NameListFormat());
    EXPECT_EQ(f->lblOne->text(), "The room " + r->NameListFormat() + " is currently assigned 3 students with " +
                                     b->NameListFormat());
    f->rgMergeResult.at(2)->setChecked(true);  // "Link only the rooms students"
    return Reply(mrOk);
  });
  SLSelectedCells()->clear();
  SLSelectedCells()->append(r->NameListFormat());
  Grid()->SetCol(Column(a->NameListFormat()));
  DPLinkTeachersAndRoomsUnit::PasteFromClipboard();
  ASSERT_EQ(fDay->_ListLinkedTeacherRooms.Count(), 1);
  const TLinkedTeacherRoomsDO* made = fDay->_ListLinkedTeacherRooms.Items(0);
  EXPECT_EQ(made->fTeacher, a);
  EXPECT_EQ(made->fRoom, r);
  EXPECT_EQ(made->_ListStudents, students.mid(5, 3));
  // The same pair pasted again keeps its one link.
  DPLinkTeachersAndRoomsUnit::PasteFromClipboard();
  EXPECT_EQ(fDay->_ListLinkedTeacherRooms.Count(), 1);
}

// With "Multiple days" the first day's links and students reach every other day after the link task closes,
// and the organise task is current again.
TEST_F(OrganiseStudentActivities, MultipleDaysCopiesTheFirstDaysWorkToTheOtherDays) {
  RegD()->fDPShowActivityAllDays = 1;
  TTeacherDO* a = Teacher("A");
  TRoomDO* s = Room("S", 30);
  TDayActivityDO* second = OnDay(fTrip, StudentActivityList(), 2, {a}, {1});
  second->_ListRooms = {s};
  fDay->_ListTeachers = {a};
  fDay->_ListRooms = {s};
  fDay->_ListStudents = Students(2);
  Task(DPStudentActivityOrganise);
  MainList();
  Grid()->SetRow(1);
  // The work done on the first day while the link task shows (no second form runs headless).
  auto* link = new TLinkedTeacherRoomsDO(QString(), fDay, a, s);
  link->_ListStudents = fDay->_ListStudents;
  fDay->_ListLinkedTeacherRooms.Add(link);
  EXPECT_EQ(DPStudentActivityOrganiseUnit::ActivityLinkTeacherRoomTitle().toStdString(),
            "Supplementary Task: Link Teachers and Rooms in Student Activity - Trip for all days.");
  DPStudentActivityOrganiseUnit::LinkTeachersRooms();
  EXPECT_EQ(Project->GetTaskDO(), DPStudentActivityOrganise);
  ASSERT_EQ(second->_ListLinkedTeacherRooms.Count(), 1);
  EXPECT_EQ(second->_ListStudents, fDay->_ListStudents);
  EXPECT_EQ(second->_ListLinkedTeacherRooms.Items(0)->_ListStudents.size(), 2);
}

TEST_F(OrganiseStudentActivities, AddingStudentsNeedsRollClasses) {
  Task(DPStudentActivityOrganise);
  MainList();
  Grid()->SetRow(1);
  Responder().Answer(mrOk);
  DPStudentActivityOrganiseUnit::AddStudents();
  EXPECT_EQ(Responder().LastText().toStdString(), "This student activity has no roll classes specified in [9A] Student Activities.");
}

}  // namespace
