/*
 * Tests the lists of a student's or a room's day, first with the day's changes and then as
 * timetabled. The fixture builds on RoomStatuses: it adds two students, a replacement teacher and
 * a room move for period 1, and a reason for cancelling. The list builders take no student or room
 * argument, so a test first selects one by number through SetTheNumber, then has the builder fill
 * the shared grid and checks its cells. Row 0 holds the headings and column 0 the session names.
 */
#include "daily/lists/student_room_day_timetables_do.h"

#include <gtest/gtest.h>

#include "core/the_number.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/room_status_fixture_test.h"
#include "daily/model/teacher_absence_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/student_td.h"

namespace {

const QString CR(QChar(13));

// Ann takes maths (7A, AL, R1) and art (7B, BO, R2) at period 1, Cy art and drama. DE takes AL's maths
// at period 1, which moves to R3.
class StudentRoomDayTimetables : public RoomStatuses {
protected:
  // The base SetUp must run first, because the classes, teachers and rooms used here come from it.
  // Both replacements are called by qualified name: the first changes the teacher of maths at
  // period 1, the second its room, where index 2 is R3 because rooms count from 0.
  void SetUp() override {
    RoomStatuses::SetUp();
    ann = Student("ANN", {maths, art});
    cy = Student("CY", {art, drama});
    al = maths->GetTeacher();
    de = Teacher("DE");
    TDailyDayTest::Replace(maths, al, de, 1);
    RoomStatuses::Replace(maths, 2);
    excursion = new TCancelReasonDO("Excursion", "EX", "", 1);
    CancelReasonDOList->Add(excursion);
  }
  TStudentTD* Student(const QString& code, std::initializer_list<TClassTD*> classes) {
    auto* student = new TStudentTD(code, code, "", "", code, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    StudentList()->Add(student);
    // The order of the classes matters: the list scans them in this order, so Ann's maths is met
    // before her art, and Cy's art before drama.
    for (TClassTD* lesson : classes) student->AddClass(lesson, "C");
    return student;
  }
  // Enters the cancellation at period 1 in two places, the list of class cancellations and the
  // day's own list.
  void Cancel(TClassTD* lesson) {
    ClassCancellationDOList->Add(new TClassCancellationDO(lesson, PeriodList()->Item(0), excursion, ""));
    list->AddCancellation(lesson, P(1), excursion);
  }
  // The number selected is the position counted from 1, hence the + 1 on the index.
  void ShowStudent(TStudentTD* student, bool clashes, bool reasons = false) {
    SetTheNumber(StudentList()->IndexOf(student) + 1, lnStudentDO);
    ListDRStudentTimetables(&grid, false, reasons, false, false, clashes);
  }
  // The room is an index from 0, so 2 selects number 3, R3. The one reasons flag switches both the
  // cancellation reasons and the availability reasons.
  void ShowRoom(int room, bool shared, bool reasons = false) {
    SetTheNumber(room + 1, lnRoomDO);
    ListDRRoomTimetables(&grid, false, reasons, false, reasons, false, shared);
  }
  QString Name(const TTeacherTT* teacher) const { return teacher->NameListFormat(); }

  TStudentTD *ann = nullptr, *cy = nullptr;
  TTeacherTD* al = nullptr;
  TTeacherDO* de = nullptr;
  TCancelReasonDO* excursion = nullptr;
  TAdvStringGrid grid;
  TTheNumbersForTests numbers;
};

TEST_F(StudentRoomDayTimetables, TheStudentsRowTakesTheReplacementTeacherAndTheNewRoom) {
  ShowStudent(ann, false);
  // One heading row and three sessions.
  ASSERT_EQ(grid.RowCount(), 4);
  QStringList headings;
  for (int col = 0; col < grid.ColCount(); ++col) headings << grid.Cells(col, 0);
  EXPECT_EQ(headings, QStringList({"Period", "Class / Activity", "Teacher", "Room", "Details / Changes"}));
  // The other columns are padded to the two lines of the details.
  EXPECT_EQ(grid.Cells(1, 1), "MA" + CR);
  EXPECT_EQ(grid.Cells(2, 1), Name(de) + CR);
  EXPECT_EQ(grid.FontColors(2, 1), clBlue);
  EXPECT_EQ(grid.Cells(3, 1), "R3" + CR);
  // The teacher change comes before the room change here; the room's own list puts them the other
  // way round.
  EXPECT_EQ(grid.Cells(4, 1), "Replaces teacher " + Name(al) + CR + "Room reassigned from R1");
  EXPECT_EQ(grid.FontColors(4, 1), clBlue);
  // Period 2 as timetabled, in the normal colour.
  EXPECT_EQ(grid.Cells(2, 2), Name(al));
  EXPECT_EQ(grid.Cells(3, 2), "R1");
  EXPECT_EQ(grid.Cells(4, 2), "");
  EXPECT_NE(grid.FontColors(3, 2), clBlue);

  // Without clashes the first class that goes ahead ends the scan; with them art is listed too.
  EXPECT_FALSE(grid.Cells(1, 1).contains("AR"));
  ShowStudent(ann, true);
  // Art now fills the second line, which was only padding before.
  EXPECT_EQ(grid.Cells(1, 1), "MA" + CR + "AR");
  EXPECT_EQ(grid.Cells(2, 1), Name(de) + CR + Name(art->GetTeacher()));
}

TEST_F(StudentRoomDayTimetables, ACancelledClassLetsTheScanGoOnToTheNextClass) {
  // Art is Cy's first class, so the scan meets the cancelled lesson before drama.
  Cancel(art);
  ShowStudent(cy, false);
  // A cancelled lesson has no room for the day.
  EXPECT_EQ(grid.Cells(4, 1).split(CR).first(), "Lesson cancelled: AR with " + Name(art->GetTeacher()));
  EXPECT_TRUE(grid.Cells(1, 1).split(CR).contains("DR"));  // drama, the next class, is still listed
  ShowStudent(cy, false, true);
  EXPECT_TRUE(grid.Cells(4, 1).startsWith("Lesson cancelled (Excursion): AR"));
}

TEST_F(StudentRoomDayTimetables, AnAbsentTeacherWithoutOtherChangesIsNamed) {
  auto* sick = new TAbsenceReasonDO("Sick", "SI", "", false, 1);
  AbsenceReasonDOList->Add(sick);
  TTeacherDO* bo = AsTeacherDO(art->GetTeacher());
  bo->AddAbsenceStatus(sick, P(1), 100, 0);
  // The absence must outlast this call, since the details below still report it.
  bo->ClearAllChangeStatus(true);
  ShowStudent(cy, false);
  EXPECT_EQ(grid.Cells(4, 1), "Teacher absent " + Name(bo));
  EXPECT_EQ(grid.Cells(2, 1), "");  // the teacher's cell is blanked
  EXPECT_EQ(grid.FontColors(2, 1), clBlue);
}

TEST_F(StudentRoomDayTimetables, TheRoomsRowsShowClassesMovedInAndOut) {
  ShowRoom(2, true);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(1, 1), "MA" + CR);
  EXPECT_EQ(grid.Cells(2, 1), Name(de) + CR);
  // Seen from R3, the row names the room the class came from.
  EXPECT_EQ(grid.Cells(3, 1), "Reassigned from R1" + CR + "Replaces teacher " + Name(al));
  EXPECT_EQ(grid.FontColors(3, 1), clBlue);
  ShowRoom(0, true);
  EXPECT_EQ(grid.Cells(1, 2), "MA");  // period 2 as timetabled
  EXPECT_EQ(grid.Cells(2, 2), Name(al));
  EXPECT_EQ(grid.Cells(3, 2), "");
}

TEST_F(StudentRoomDayTimetables, AvailabilityAndCancellationsOfTheRoomsOwnClasses) {
  Cancel(art);
  list->AddRoomAvailability(P(1), rooms[1], closed, false);
  ShowRoom(1, false, true);
  // The cancellation is listed before the room's own status, each with its reason in brackets;
  // without reasons both texts lose the brackets.
  EXPECT_EQ(grid.Cells(3, 1), "Lesson cancelled (Excursion): AR with " + Name(art->GetTeacher()) + CR +
                                   "Unavailable (Closed)");
  ShowRoom(1, false, false);
  EXPECT_EQ(grid.Cells(3, 1), "Lesson cancelled: AR with " + Name(art->GetTeacher()) + CR + "Unavailable");
}

TEST_F(StudentRoomDayTimetables, TheTimetabledListsIgnoreTheDay) {
  SetTheNumber(StudentList()->IndexOf(ann) + 1, lnStudentDO);
  ListDRStudentTimetablesNoChanges(&grid, true, false, false, false);
  EXPECT_EQ(grid.Cells(1, 0), "Roll Class");
  EXPECT_EQ(grid.Cells(1, 1), "7A");
  // The roll class column moves the others one to the right, so the teacher is in column 3 and the
  // room in 4. AL and R1 stand although DE and R3 apply on the day.
  EXPECT_EQ(grid.Cells(3, 1), Name(al));
  EXPECT_EQ(grid.Cells(4, 1), "R1");
  ListDRStudentTimetablesNoChanges(&grid, false, false, false, true);
  EXPECT_EQ(grid.Cells(1, 1), "MA" + CR + "AR");

  SetTheNumber(3, lnRoomDO);  // R3: maths is only moved there for the day
  ListGRRoomTimetablesNoChanges(&grid, false, false, false);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(1, 1), "");
  SetTheNumber(1, lnRoomDO);
  ListGRRoomTimetablesNoChanges(&grid, false, false, false);
  EXPECT_EQ(grid.Cells(1, 1), "MA");
  EXPECT_EQ(grid.Cells(2, 1), Name(al));

  // A room without any status at a session shows only the session's name.
  SetTheNumber(3, lnRoomDO);
  ListDRRoomTimetables(&grid, false, false, false, false, false, false);
  EXPECT_EQ(grid.Cells(0, 3), P(3)->NameListFormat());
  // The joined text is empty only if each of the three cells is.
  EXPECT_EQ(grid.Cells(1, 3) + grid.Cells(2, 3) + grid.Cells(3, 3), "");
}

}  // namespace
