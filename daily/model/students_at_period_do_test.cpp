/*
 * Checks the student and teacher look-ups on a small timetable: maths for 7A at periods 1 and 2,
 * and art for 7B at period 1. ANN and BOB take maths and CY takes art, with ANN moved to art for
 * period 1. The first test adds activities on top of that change; the second adds a replacement
 * teacher, a room and a room edit.
 */
#include "daily/model/students_at_period_do.h"

#include <QComboBox>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/room_status_do.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"

namespace {

class StudentsAtPeriod : public TDailyDayTest {
protected:
  void SetUp() override {
    TDailyDayTest::SetUp();
    maths = Lesson(RollClass("7A"), "MA", Teacher("AL"), {1, 2});
    art = Lesson(RollClass("7B"), "AR", Teacher("BO"), {1});
    // The lessons are set up before the build, and the students join them afterwards.
    Build();
    ann = Student("ANN", maths);
    bob = Student("BOB", maths);
    cy = Student("CY", art);
    // The change list has to be created before a change can be added to it; BOB and CY get none,
    // which also covers students without one.
    ann->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
    ann->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2027, 2, 1), maths, art, Period(1)));
  }
  TStudentTD* Student(const QString& code, TClassTD* lesson) {
    auto* student = new TStudentTD(code, code, "", "", code, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    StudentList()->Add(student);
    student->AddClass(lesson, "C");
    return student;
  }
  // Period numbers start at 1 and list positions at 0, so period 1 is item 0.
  static TPeriodTD* Period(int no) { return PeriodList()->Item(no - 1); }

  TClassTD* maths = nullptr;
  TClassTD* art = nullptr;
  TStudentTD* ann = nullptr;
  TStudentTD* bob = nullptr;
  TStudentTD* cy = nullptr;
};

TEST_F(StudentsAtPeriod, AttendanceChangesAndActivitiesMoveStudents) {
  EXPECT_EQ(StudentListInClassDO(maths, Period(1)), QList<TStudentTD*>{bob});
  // CY comes first because students moved in are appended after the normal members.
  EXPECT_EQ(StudentListInClassDO(art, Period(1)), (QList<TStudentTD*>{cy, ann}));
  EXPECT_EQ(StudentListInClassDO(maths, Period(2)), (QList<TStudentTD*>{ann, bob}));
  // With no period the change cannot apply, so ANN is still in maths.
  EXPECT_EQ(StudentListInClassDO(maths, nullptr), (QList<TStudentTD*>{ann, bob}));
  EXPECT_FALSE(IfStudentInClassInPeriodIncCancellations(ann, maths, Period(1)));
  EXPECT_TRUE(IfStudentInClassInPeriodIncCancellations(ann, maths, Period(2)));

  // A student at an activity is in no class then, not even the one moved into.
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  // ANN is on the trip as well as moved into art, so at period 1 she must vanish from both
  // classes.
  OnDay(trip, StudentActivityDOList, 1, {}, {1})->_ListStudents = {bob, ann};
  auto* later = new TStudentActivityDO("Later", "LT", nullptr, nullptr, nullptr, false, false, false, false, false, 2, "");
  OnDay(later, StudentActivityDOList, 2, {}, {1})->_ListStudents = {cy};
  // The look-ups above ran before these activities existed, so today's list is cleared before
  // asking again.
  ClearDayActivityListForToday();
  EXPECT_TRUE(StudentListInClassDO(maths, Period(1)).isEmpty());
  EXPECT_EQ(StudentListInClassDO(art, Period(1)), QList<TStudentTD*>{cy});
  // The trip covers period 1 only, so both maths students are back at period 2.
  EXPECT_EQ(NoStudentsInClassAtPeriod(maths, Period(2)), 2);
  EXPECT_TRUE(IfStudentAtActivityAtPeriod(bob, Period(1)));
  EXPECT_FALSE(IfStudentAtActivityAtPeriod(bob, Period(2)));
  EXPECT_FALSE(IfStudentAtActivityAtPeriod(cy, Period(1)));  // another date
  EXPECT_EQ(ListStudentsAtActivity(trip), (QList<TStudentTD*>{bob, ann}));
  EXPECT_TRUE(ListStudentsAtActivity(later).isEmpty());
  EXPECT_FALSE(IfStudentInRollClassList(bob, {}));

  QComboBox combo;
  // Period 2 has neither the move nor the trip, hence 2 students. Art belongs to another roll
  // class and is not allocated then, which leaves one item.
  FillComboWithClassAndNoStudentsInRollclassAndPeriod(&combo, maths->GetClassGroup()->GetRollClass(), Period(2));
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), TClassNameTD::NameListFormatOf(maths->GetClassName()) + "  (2 students)");
}

TEST_F(StudentsAtPeriod, ClassesOfATeacherAndARoom) {
  auto* al = static_cast<TTeacherTT*>(maths->GetTeacher());
  auto* bo = static_cast<TTeacherTT*>(art->GetTeacher());
  EXPECT_EQ(ClassListFromTeacherAndPeriodDO(al, Period(1)), QList<TClassTD*>{maths});
  // Only period 1 is handed over, so AL must still have maths at period 2.
  Replace(maths, al, bo, 1);
  EXPECT_TRUE(ClassListFromTeacherAndPeriodDO(al, Period(1)).isEmpty());
  // Maths precedes art because the result follows group order, not because the replacement is put
  // first.
  EXPECT_EQ(ClassListFromTeacherAndPeriodDO(bo, Period(1)), (QList<TClassTD*>{maths, art}));
  EXPECT_EQ(ClassListFromTeacherAndPeriodDO(al, Period(2)), QList<TClassTD*>{maths});

  auto* room = new TRoomTD("Lab", 1, 30, 1, "", "", "LAB");
  RoomList()->Add(room);
  art->SetRoom(room);
  EXPECT_EQ(ClassObjFromTimetabledRoomAndPeriod(room, Period(1)), art);
  // The room belongs to art, but art has no lesson at period 2, so the walk never reaches it.
  EXPECT_EQ(ClassObjFromTimetabledRoomAndPeriod(room, Period(2)), nullptr);
  EXPECT_EQ(ClassObjFromTimetabledRoomAndPeriod(nullptr, Period(1)), nullptr);

  auto* edit = new TRoomEditDO(maths, P(2), room);
  RoomEditDOList()->Add(edit);
  EXPECT_EQ(RoomEditFromPeriodNoAndClassRow(2, maths->GetClassRow()), edit);
  EXPECT_EQ(RoomEditFromPeriodNoAndClassRow(1, maths->GetClassRow()), nullptr);
}

}  // namespace
