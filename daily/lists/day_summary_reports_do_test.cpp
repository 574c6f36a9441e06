/*
 * Runs the summary reports on a small three-period day and reads back the text they leave in one
 * grid. The fixture builds two teachers and two lessons; a test then adds the activities, students
 * or settings it needs, calls a report and compares cells. Row 0 holds headings when there is
 * something to list, while an empty report puts a single message in cell (0, 0) instead.
 */
#include "daily/lists/day_summary_reports_do.h"

#include <gtest/gtest.h>

#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/student_td.h"
#include "ui/frame/task_tree_do.h"

namespace {

// Day 1 of three periods: AL teaches maths (7A) at periods 1-2 and BO art (7B) at period 1.
class DaySummaryReports : public TDailyDayTest {
protected:
  // The base set-up runs first, and the lessons are defined before Build so that the day is made
  // with them.
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2});
    art = Lesson(RollClass("7B"), "AR", bo, {1});
    Build();
  }
  // Row 0 is skipped because it holds the headings, so the result has RowCount() - 1 entries,
  // blank cells included.
  QStringList Column(int col) const {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  TStudentTD* Student(const QString& code, TClassTD* lesson) {
    // The last argument is the list count plus one, so the first student added to an empty list
    // gets 1 and the next gets 2.
    auto* student = new TStudentTD(code, code, "", "", code, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    StudentList()->Add(student);
    student->AddClass(lesson, "C");
    return student;
  }

  TTeacherDO *al = nullptr, *bo = nullptr;
  TClassTD *maths = nullptr, *art = nullptr;
  TAdvStringGrid grid;
};

TEST_F(DaySummaryReports, FreeTeachersAreListedDownEachPeriodColumn) {
  ListDRUnscheduledTeachers(&grid);
  // One label column plus three period columns. Period 3 has two free teachers, so there are two
  // rows, and the shorter columns are filled up with blanks.
  ASSERT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Cells(1, 0), PeriodYardDutyNameAndLoad(P(1)));
  EXPECT_EQ(grid.Cells(0, 1), "1");
  EXPECT_EQ(Column(1), QStringList({"", ""}));  // both teach at period 1
  EXPECT_EQ(Column(2), QStringList({bo->NameListFormat(), ""}));
  EXPECT_EQ(Column(3), QStringList({al->NameListFormat(), bo->NameListFormat()}));

  // With yard-duty sessions chosen and none in the day there is nothing to list.
  RegD()->fDRUnscheduledShowPeriods = false;
  ListDRUnscheduledTeachers(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no unscheduled teachers this day.");
}

TEST_F(DaySummaryReports, EmergencyTeachersGetAnEmptyLastColumn) {
  auto* et = new TEmergencyTeacherDO("Ray", "Ann", "", "RA", "", "", "", "", "", "", "", "", "", "", "", 100, 1);
  EmergencyTeacherList()->Add(et);
  ListDRUnscheduledEmergencyTeachers(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no unscheduled emergency teachers this day.");
  // The teacher was already in the list for the first call; it is the available session added here
  // that gives the report something to show.
  et->_ListPeriodYardDutySessionAvailable.append(P(3));
  ListDRUnscheduledEmergencyTeachers(&grid);
  // One label column, three periods and the blank last column make five.
  ASSERT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(Column(3), QStringList({et->NameListFormat()}));
  EXPECT_EQ(Column(1), QStringList({""}));
  EXPECT_EQ(Column(4), QStringList({""}));
}

TEST_F(DaySummaryReports, StudentLessonChangesCountStudentsOutInAndAtActivities) {
  TStudentTD* ann = Student("ANN", maths);
  TStudentTD* bob = Student("BOB", maths);
  Student("CY", maths);
  TStudentTD* dee = Student("DEE", art);
  dee->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
  dee->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2027, 2, 1), art, maths, PeriodList()->Item(0)));
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  OnDay(trip, StudentActivityDOList, 1, {}, {1})->_ListStudents = {ann, bob};
  ClearDayActivityListForToday();
  UpdateClassStudentDODictionary();
  ListDRStudentLessonChanges(&grid);
  // The trip and Dee's change touch the first period only, so maths at period 2 gets no row: the
  // headings, MA and AR make three.
  ASSERT_EQ(grid.RowCount(), 3);
  const int normal = maths->GetNoStudentsTimetabledLesson();
  EXPECT_EQ(grid.Cells(2, 1), "MA");
  EXPECT_EQ(grid.Cells(4, 1), "2");
  EXPECT_EQ(grid.Cells(5, 1), "0");
  EXPECT_EQ(grid.Cells(6, 1), "1");
  // Ann and Bob are away on the trip and Dee joins from art, so the number is normal - 2 + 1 =
  // normal - 1.
  EXPECT_EQ(grid.Cells(7, 1), QString::number(normal - 1));
  EXPECT_EQ(grid.Cells(2, 2), "AR");
  EXPECT_EQ(grid.Cells(5, 2), "1");
}

TEST_F(DaySummaryReports, ActivityReportsSayWhereTheyAreEntered) {
  ListDREmergencyTeacherActivitiesReport(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No emergency teacher activities have been entered in " +
                                  BranchLabelFromTaskDO(DPEmergencyTeacherActivities));
  ListDRRoomActivitiesReport(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No room activities have been entered.");
  auto* paint = new TRoomActivityDO("Painting", "PT", nullptr, false, 1, "");
  OnDay(paint, RoomActivityDOList, 1, {}, {1});
  RegD()->fIncludeRoomAvailaibility = false;
  ListDRRoomActivitiesReport(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(5, 0), "Available Reason");
  // With the setting off, the column keeps its heading but has width 0, so it is hidden rather
  // than removed.
  EXPECT_EQ(grid.ColWidths(5), 0);
  EXPECT_EQ(grid.Cells(4, 1), "No");
}

}  // namespace
