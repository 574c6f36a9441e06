/*
 * Runs the listings on a small made-up day and compares grid cells with the expected texts. The
 * fixture builds two teachers, two lessons and a few reasons; each test then adds absences,
 * activities, cancellations or changes and lists into the same grid, often several times in a row,
 * which also shows that a listing replaces what the previous one left. Expected names come from
 * the model objects themselves, so the tests fix the layout and the order of rows and not the
 * format of names.
 */
#include "daily/lists/day_change_summaries_do.h"

#include <gtest/gtest.h>

#include "core/number_date_utils.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_absence_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/student_td.h"

namespace {

// Day 1 of three periods: maths of 7A (AL) at periods 1-3, art of 7B (BO) at period 1.
class DayChangeSummaries : public TDailyDayTest {
protected:
  // The order counts: the base fixture comes first, the teachers and lessons are declared before
  // Build, and the reasons are added to their lists afterwards. The tests rely on maths belonging
  // to 7A and art to 7B, as the roll class decides the order of cancellations.
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2, 3});
    art = Lesson(RollClass("7B"), "AR", bo, {1});
    Build();
    sick = Reason("Sick", "SI");
    course = Reason("Course", "CO");
    wet = new TCancelReasonDO("Wet", "WE", "", 1);
    CancelReasonDOList->Add(wet);
  }
  static TAbsenceReasonDO* Reason(const QString& name, const QString& code) {
    // The order number is one more than the current count, so Sick and Course get consecutive
    // numbers in the order in which they are made.
    auto* reason = new TAbsenceReasonDO(name, code, "", false, AbsenceReasonDOList->Count() + 1);
    AbsenceReasonDOList->Add(reason);
    return reason;
  }
  void Absent(TTeacherDO* teacher, TAbsenceReasonDO* reason, std::initializer_list<int> periods) {
    for (int p : periods) teacher->AddAbsenceStatus(reason, P(p), 100, 0);
    teacher->ClearAllChangeStatus(true);
  }
  // Reads across the whole width of the grid, so comparing a row with a list also checks the
  // number of columns and catches one that was not deleted.
  QStringList Row(int row) const {
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells;
  }
  QString Periods(std::initializer_list<int> periods) const {
    QStringList names;
    for (int p : periods) names << P(p)->NameListFormat();
    return names.join(", ");
  }

  TTeacherDO *al = nullptr, *bo = nullptr;
  TClassTD *maths = nullptr, *art = nullptr;
  TAbsenceReasonDO *sick = nullptr, *course = nullptr;
  TCancelReasonDO* wet = nullptr;
  TAdvStringGrid grid;
};

// AL is absent for the three periods of the day and must collapse to one All Day row, while BO has
// a different reason at periods 1 and 3 and must get two. With the headings that makes four rows.
TEST_F(DayChangeSummaries, AbsentTeachersGetOneRowPerReason) {
  ListDRAbsentTeachers(&grid, true, false);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "Nil");

  Absent(al, sick, {1, 2, 3});
  Absent(bo, sick, {1});
  Absent(bo, course, {3});
  ListDRAbsentTeachers(&grid, true, false);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(Row(0), QStringList({"No", "Teacher", "Period/Yard Duty", "Absence Reason"}));
  EXPECT_EQ(Row(1), QStringList({QString::number(al->GetOrderNo()), al->NameListFormat(), "All Day", "Sick"}));
  EXPECT_EQ(Row(2), QStringList({QString::number(bo->GetOrderNo()), bo->NameListFormat(), Periods({1}), "Sick"}));
  EXPECT_EQ(Row(3), QStringList({QString::number(bo->GetOrderNo()), bo->NameListFormat(), Periods({3}), "Course"}));
  // Listing again without reasons has to remove the fourth column, leaving three.
  ListDRAbsentTeachers(&grid, false, false);
  EXPECT_EQ(grid.ColCount(), 3);
}

// Both activities cover the three periods, so the teachers reach the all-day branch through an
// activity and not through an absence of their own. The reason cell must then show the kind of
// activity, its name and its absence reason.
TEST_F(DayChangeSummaries, AnAllDayActivityNamesItsKindAndReason) {
  auto* meeting = new TTeacherActivityDO("Conference", "CONF", course, 1, "");
  OnDay(meeting, TeacherActivityDOList, 1, {al}, {1, 2, 3});
  auto* trip = new TStudentActivityDO("Trip", "TRIP", sick, nullptr, nullptr, true, false, false, false, false, 1, "");
  OnDay(trip, StudentActivityDOList, 1, {bo}, {1, 2, 3});
  ClearDayActivityListForToday();
  ListDRAbsentTeachers(&grid, true, false);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(3, 1), "Teacher Activity: " + meeting->NameListFormat() + " - Course");
  EXPECT_EQ(grid.Cells(3, 2), "Student Activity: " + trip->NameListFormat() + " - Sick");
  EXPECT_EQ(grid.Cells(2, 1), "All Day");
}

// The cancellations are added out of order on purpose: art at the first period, maths at the
// second, maths at the first. The expected order is maths of 7A and art of 7B at the first period,
// then maths at the second, with numbers following the sorted rows.
TEST_F(DayChangeSummaries, CancellationsAreSortedByPeriodAndRollClassAndNumbered) {
  ClassCancellationDOList->Add(new TClassCancellationDO(art, PeriodList()->Item(0), wet, ""));
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), wet, ""));
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(0), wet, ""));
  ListDRLessonCancellations(&grid, true, true, false);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(Row(0), QStringList({"No", "Period", "Roll Class", "Class", "Teacher", "Room", "Reason"}));
  EXPECT_EQ(Row(1), QStringList({"1", PeriodList()->Item(0)->NameListFormat(), "7A", "MA", al->NameListFormat(), "",
                                 "Wet"}));
  EXPECT_EQ(Row(2)[2], "7B");
  EXPECT_EQ(Row(3)[1], PeriodList()->Item(1)->NameListFormat());
  EXPECT_EQ(Row(3)[0], "3");
  // Dropping the roll class and the reason takes seven columns down to five, and the period
  // caption now carries its load in brackets.
  ListDRLessonCancellations(&grid, false, false, true);
  EXPECT_EQ(Row(0), QStringList({"No", "Period", "Class", "Teacher", "Room"}));
  EXPECT_EQ(Row(1)[1], PeriodList()->Item(0)->NameListFormat() + " (" + DecimalWrite(PeriodList()->Item(0)->GetLoad()) + ")");
}

TEST_F(DayChangeSummaries, StudentActivitiesInFullAndInBulletinForm) {
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, true, true, false, 1, "");
  OnDay(trip, StudentActivityDOList, 1, {bo}, {1});
  ListDRStudentActivitiesReport(&grid, false, true, true, true, false);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 13);
  EXPECT_EQ(grid.Cells(5, 1), "Not absent");
  EXPECT_EQ(grid.Cells(7, 1), "Not cancelled");
  // Both the cancel flag and fCancelMRCG must hold for this text, as the MRCG test comes before
  // the one for composites.
  EXPECT_EQ(grid.Cells(8, 1), "Not MRCGs");
  ListDRStudentActivitiesReport(&grid, false, false, false, false, false);
  // Switching off the three reason options removes columns 9, 7 and 5, so 13 become 10.
  EXPECT_EQ(grid.ColCount(), 10);
  // The options are all on here, yet the bulletin form must still show its seven fixed columns.
  ListDRStudentActivitiesReport(&grid, true, true, true, true, false);
  EXPECT_EQ(Row(0), QStringList({"No", "Student Activity", "Periods", "Teachers", "Rooms", "Roll Classes", "No Students"}));

  ListDRTeacherActivitiesReport(&grid, true, false);
  EXPECT_EQ(grid.Cells(0, 0), "Nil");  // no teacher activities at all
}

TEST_F(DayChangeSummaries, EmergencyTeachersTakeTheFilesTitleAndAttendanceChangesTheirColumns) {
  ListDREmergencyTeachersAvailable(&grid, "Relief Teacher");
  EXPECT_EQ(grid.Cells(0, 0), "Nil");
  // A marker text shows whether the next call touches the grid: with no students it must return
  // before clearing.
  grid.SetCells(0, 0, "kept");
  ListDPStudentAttendanceChanges(&grid);  // no students: nothing is done
  EXPECT_EQ(grid.Cells(0, 0), "kept");

  auto* ann = new TStudentTD("ANN", "ANN", "", "", "ANN", "", "", "", "", "", "", "", "", "", "", "", "", 1);
  StudentList()->Add(ann);
  ann->AddClass(maths, "C");
  // A student starts without a list of changes, so the test has to create one before adding to it.
  ann->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
  ann->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2027, 2, 1), maths, art, PeriodList()->Item(0)));
  ListDPStudentAttendanceChanges(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  // The room cell is expected empty because the lessons were set up without a room; the teacher is
  // BO, who takes the new class, not AL, who took the normal one.
  EXPECT_EQ(Row(1), QStringList({"1", ann->NameFull(), PeriodList()->Item(0)->NameListFormat(), "7A", "MA", "7B", "AR",
                                 "", bo->NameListFormat()}));
}

}  // namespace
