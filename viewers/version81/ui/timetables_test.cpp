/*
 * Checks the timetable displays, their loaders and the published-file tables against a fixture
 * school, mostly by comparing whole grid rows and columns. Each test loads the fixture, picks a
 * task and an item with Show, runs a display or loader and reads the grid or matrix. Some tests
 * write their own published files first. Tables stay in memory once read, so a file changed after
 * its first use shows only after ForgetPublishedTables.
 */
#include "viewers/version81/ui/timetables.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

const QString kLessonHeader =
    "\"Teacher Code\",\"Room Code\",\"Day No\",\"Period No\",\"Roll Class Code\",\"Class Code\"";
const QString kStudentHeader =
    "\"Student Name\",\"Student Code\",\"Day No\",\"Period No\",\"Class Code\",\"Teacher Code\",\"Room Code\","
    "\"Roll Class Code\",\"Lesson Type\"";

class Timetables : public fixture::TLoadedViewerTest {
protected:
  // Sets the task first, since the task decides whether the item's code is looked up among
  // teachers, rooms or students. The displays then find both in the global objects.
  void Show(TTaskQV task, const QString& item) {
    Prjct->SetTaskQV(task);
    switch (SelectTypeOfTask(task)) {
      case TSelectType::SelectTchrG: TchrG->SetTheNumber(TchrG->FindNumberFromName(item, false)); break;
      case TSelectType::SelectRmG: RmG->SetTheNumber(RmG->FindNumberFromName(item, false)); break;
      case TSelectType::SelectStdntG: StdntG->SetTheNumber(StdntG->FindNumberFromName(item, false)); break;
      default: break;
    }
  }
  TAdvStringGrid grid;
};

TEST_F(Timetables, TeachersDayMergesTheDaysChangesAndDuties) {
  LoadFixture();
  Show(TTaskQV::TeacherTTD, "ABC");
  ListTeacherTimetableToday(grid);
  // The heading, four periods and two recess rows.
  ASSERT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Period", "Class", "Roll Class", "Room", "Changes Today"}));
  EXPECT_EQ(grid.Rows(1), (QStringList{"Period 1", "Mathematics 7", "7B", "Science Lab", "Room Change: Library"}));
  EXPECT_EQ(grid.Rows(3), (QStringList{"Mon Recess", "Yard Duty", "", "Quadrangle", "Cancelled"}));
  // The calendar activity has a row of its own beside the cancelled duty, with no class text.
  EXPECT_EQ(grid.Rows(4), (QStringList{"Mon Recess", "", "", "", "Calendar Activity Excursion"}));
  // Skipping five rows passes the heading, periods 1 and 2 and the two recess rows, which shows
  // that duties are inserted between periods.
  EXPECT_EQ(grid.Cols(0).mid(5), (QStringList{"Period 3", "Period 4"}));
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);

  Show(TTaskQV::TeacherTTD, "DEF");
  // Without the roll class the room moves to column 2 and the changes to column 3; the checks for
  // the emergency teacher below use these positions as well.
  RegG->SetShowRollClass(false);
  ListTeacherTimetableToday(grid);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Period", "Class", "Room", "Changes Today"}));
  EXPECT_EQ(grid.Rows(2), (QStringList{"Period 2", "English 7", "Library", "Absent due to Illness."}));
  EXPECT_EQ(grid.Rows(4), (QStringList{"Mon Lunch", "Yard Duty", "Oval", "Absent: Taken by Emma Relief"}));

  // An emergency teacher's day comes from "NETRTimeT.txt".
  Show(TTaskQV::TeacherTTD, "ERT1");
  ListTeacherTimetableToday(grid);
  EXPECT_EQ(grid.Cells(1, 2), "English 7");
  EXPECT_TRUE(grid.Cells(3, 2).startsWith("Replacement Class: 7A English 7")) << grid.Cells(3, 2).toStdString();
  EXPECT_EQ(grid.Rows(4),
            (QStringList{"Lunch", "Yard Duty", "Oval", QString::fromUtf8("Take due to the absence of Renée Côté")}));
  Show(TTaskQV::TeacherTT, "ERT1");
  ListTeacherTimetableCycle(grid);
  EXPECT_EQ(grid.Cells(2, 2), QString());  // the cycle is the permanent teachers' file
}

TEST_F(Timetables, CycleTablesListThreeRowsPerSlotWithFullNames) {
  LoadFixture();
  Show(TTaskQV::TeacherTT, "ABC");
  ListTeacherTimetableCycle(grid);
  ASSERT_EQ(grid.ColCount(), 6);  // five periods in the longest day
  // Five days of three rows each and the heading: 3 * 5 + 1.
  ASSERT_EQ(grid.RowCount(), 16);
  EXPECT_EQ(grid.Rows(0), (QStringList{"", "Period 1", "Period 2", "Period 3", "Period 4", "Period 5"}));
  // A day's name stands only on the first of its three rows.
  EXPECT_EQ(grid.Cols(0).mid(1, 4), (QStringList{"Monday", "", "", "Tuesday"}));
  EXPECT_EQ(grid.Cols(1).mid(1, 3), (QStringList{"7B", "Mathematics 7", "Science Lab"}));
  // Row 5 is the class row of day 2, which starts at row 4; likewise row 11 below belongs to day
  // 4, which starts at row 10.
  EXPECT_EQ(grid.Cells(4, 5), QString::fromUtf8("Budget – € review"));  // a meeting in a free period
  EXPECT_EQ(grid.Cells(4, 11), "Mathematics 7 and Unavailable");        // an unavailability beside a lesson

  RegG->SetTranspose(true);
  ListTeacherTimetableCycle(grid);
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.RowCount(), 16);
  EXPECT_EQ(grid.Rows(0), (QStringList{"", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday"}));
  EXPECT_EQ(grid.Cols(0).mid(1, 4), (QStringList{"Period 1", "", "", "Period 2"}));
  // Transposed, column 3 is the third day and period 5 starts at row 3 * 5 - 2 = 13. The lesson
  // has no room, so the third row is empty.
  EXPECT_EQ(grid.Cols(3).mid(13, 3), (QStringList{"7B", "Mathematics 7", ""}));  // Wednesday's fifth period

  // With these full names and the roll class off, the display drops to one row per day: 5 + 1 = 6
  // rows.
  RegG->SetTranspose(false);
  RegG->SetShowFullClassNames(false);
  RegG->SetShowFullRoomNames(false);
  RegG->SetShowRollClass(false);
  ListTeacherTimetableCycle(grid);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Cells(1, 1), " MAT7 R1");  // the one-cell layout begins with the blank of the roll class
  // The free slot held only the blanks between empty names, so the meeting replaces them without "
  // and ".
  EXPECT_EQ(grid.Cells(4, 2), QString::fromUtf8("Budget – € review"));
}

TEST_F(Timetables, EachBuilderKeepsItsOwnLineRules) {
  LoadFixture();
  // A teacher keeps the first line of a slot, a room and a student the last; lines outside the matrix
  // and students' lines of fewer than eight fields count for nothing.
  WritePublishedFile("NTRTimeT.txt", kLessonHeader,
                     {"ABC,R1,1,1,7A,MAT7", "ABC,R1,1,1,7B,ENG7", "ABC,R1,9,1,7A,SCI8", "ABC,R1,1,7,7A,SCI8",
                      "ABC,R2,0,1,7A,SCI8"});
  // Both files are written before the first load here, because a table that was already read would
  // be kept. The last line has only seven fields.
  WritePublishedFile("NStudTT.txt", kStudentHeader,
                     {"Zoe,S001,1,1,MAT7,ABC,R1,7A,C", "Zoe,S001,1,1,ENG7,DEF,R2,7A,C", "Zoe,S001,1,2,SCI8,GHI,R1"});
  RegG->SetShowFullClassNames(false);
  Show(TTaskQV::TeacherTT, "ABC");
  ASSERT_TRUE(LoadTeacherTimetable());
  // The first of the two lines for day 1, period 1 stays for the teacher.
  EXPECT_EQ(MatrixClassName(1, 1, false), "MAT7");
  EXPECT_EQ(MatrixRollClass(1, 1), "7A");
  Show(TTaskQV::RoomTT, "R1");
  ASSERT_TRUE(LoadRoomTimetable());
  // The same two lines loaded for the room leave the second one.
  EXPECT_EQ(MatrixClassName(1, 1, false), "ENG7");
  EXPECT_EQ(MatrixTeacherName(1, 1, true), "Alice Brown");
  Show(TTaskQV::StudentTT, "S001");
  ASSERT_TRUE(LoadStudentTimetable());
  EXPECT_EQ(MatrixClassName(1, 1, false), "ENG7");
  // The seven-field line was skipped, so period 2 stays empty.
  EXPECT_EQ(MatrixClassName(1, 2, false), QString());
  // The matrix takes its size from the cycle and not from the file, which is why the lines for day
  // 9 and period 7 found no place.
  EXPECT_EQ(TTTable().Days(), 5);
  EXPECT_EQ(TTTable().Periods(), 5);

  // The teacher loader serves the teacher timetable tasks only.
  Show(TTaskQV::TeacherCL, "ABC");
  EXPECT_FALSE(LoadTeacherTimetable());
}

TEST_F(Timetables, NoLineAtAllIsNoDataButNoMatchingLineIsAnEmptyTable) {
  LoadFixture();
  WritePublishedFile("NStudTT.txt", kStudentHeader, {"Zoe,S001,1,1,MAT7,ABC,R1,7A,C"});
  Show(TTaskQV::StudentTT, "S003");  // no line of hers
  ListStudentTimetableCycle(grid);
  // The file has a line, though of another student, so the table is built at full size with empty
  // slots.
  EXPECT_EQ(grid.RowCount(), 16);
  for (int col = 1; col < grid.ColCount(); ++col) EXPECT_EQ(grid.Cells(col, 2), QString());

  QFile::remove(dataFolder + "/NStudTT.txt");
  // Removing the file is not enough, since its table is still held in memory.
  ForgetPublishedTables();
  ListStudentTimetableCycle(grid);
  // The message takes the place of the table in a grid of one column.
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "There is no timetable data available.");
  ListStudentTimetableToday(grid);
  EXPECT_EQ(grid.Cells(0, 0), "There is no timetable data available.");
}

TEST_F(Timetables, RoomAndStudentDaysShowChangesOfTheirOwnKind) {
  LoadFixture();
  Show(TTaskQV::RoomTTD, "R1");
  ListRoomTimetableToday(grid);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Period", "Class", "Roll Class", "Teacher", "Changes Today"}));
  EXPECT_EQ(grid.Rows(1), (QStringList{"Period 1", "Mathematics 7", "7B", "Alice Brown", "Room Change: Library"}));
  // The heading and four periods; a room's day gets no duty rows.
  EXPECT_EQ(grid.RowCount(), 5);

  Show(TTaskQV::StudentTTD, "S002");  // Liam: at the excursion in periods 2 and 3
  ListStudentTimetableToday(grid);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Period", "Class", "Roll Class", "Teacher", "Room", "Changes Today"}));
  EXPECT_EQ(grid.Cells(1, 2), "English 7");
  EXPECT_TRUE(grid.Cells(5, 2).contains("Excursion")) << grid.Cells(5, 2).toStdString();
  // The activity ends before period 4, so nothing is noted there.
  EXPECT_EQ(grid.Cells(5, 4), QString());
  Show(TTaskQV::StudentTTD, "S005");  // Ava: her science lesson in period 2; 8A SCI8 is cancelled in period 4 only
  ListStudentTimetableToday(grid);
  // A cancellation counts only in its own period.
  EXPECT_EQ(grid.Cells(5, 2), QString());
}

TEST_F(Timetables, DutiesAndLoadAddUpInTenths) {
  LoadFixture();
  Show(TTaskQV::TeacherTT, "ABC");
  ListTeacherDutiesAndLoad(grid);
  // 120 tenths of load less 5 + 5 of yard duties.
  EXPECT_EQ(grid.Rows(1), (QStringList{"Timetabled", "Lessons taken", "11.0"}));
  EXPECT_EQ(grid.Rows(2), (QStringList{"Mon Recess", "Quadrangle", "0.5"}));
  EXPECT_EQ(grid.Rows(3), (QStringList{"Tue Recess", "Quadrangle", "0.5"}));
  // The total adds the shown rows, 11.0 + 0.5 + 0.5, and so comes back to the teacher's whole
  // load.
  EXPECT_EQ(grid.Rows(4), (QStringList{"", "Total", "12.0"}));
  EXPECT_EQ(grid.RowCount(), 5);

  Show(TTaskQV::TeacherTT, "GHI");
  ListTeacherDutiesAndLoad(grid);
  // With no yard duties listed for this teacher, the other duty follows directly after the lessons
  // row.
  EXPECT_EQ(grid.Rows(2), (QStringList{"Unscheduled Duty", "Sports Coordinator", "2.0"}));

}

TEST_F(Timetables, WithoutLoadsTheDutiesListHasTwoColumns) {
  // The setting switches loads off, which removes the lessons row, the total and the third column,
  // leaving the heading and one duty.
  LoadFixture("[QV Display Settings]\r\nTeacher Loads on TeacherTT=0\r\n");
  Show(TTaskQV::TeacherTT, "GHI");
  ListTeacherDutiesAndLoad(grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Rows(1), (QStringList{"Unscheduled Duty", "Sports Coordinator"}));
  EXPECT_EQ(grid.RowCount(), 2);
}

TEST_F(Timetables, CellsMergeTextsOnce) {
  LoadFixture();
  // A cell of blanks counts as empty, so the first text replaces it.
  grid.SetCells(1, 1, "  ");
  AddToCell(grid, 1, 1, "Meeting");
  EXPECT_EQ(grid.Cells(1, 1), "Meeting");
  // Neither a text differing only in case nor an empty one changes the cell.
  AddToCell(grid, 1, 1, "meeting");
  AddToCell(grid, 1, 1, "");
  AddToCell(grid, 1, 1, "Unavailable");
  EXPECT_EQ(grid.Cells(1, 1), "Meeting and Unavailable");
  EXPECT_EQ(ListingRow(2, true), 4);
  EXPECT_EQ(ListingRow(2, false), 2);
}

TEST_F(Timetables, BigFilesAreReadOnceAndIndexedByField) {
  LoadFixture();
  const TPublishedTable& lessons = PublishedTable("NTRTimeT.txt");
  EXPECT_EQ(lessons.HeaderFieldCount(), 6);
  EXPECT_EQ(lessons.LinesWhere(1, "DEF").size(), 13);
  EXPECT_EQ(lessons.FieldText(lessons.LinesWhere(1, "DEF").first(), 2), "R2");
  // Field 9 lies beyond the line's six fields and reads as empty.
  EXPECT_EQ(lessons.Field(0, 9).toString(), QString());
  EXPECT_TRUE(lessons.LinesWhere(2, "NONE").isEmpty());
  WritePublishedFile("NTRTimeT.txt", kLessonHeader, {"DEF,R9,1,1,7A,ENG7"});
  // Comparing addresses shows it is the very same table; the name is matched without regard to
  // case.
  EXPECT_EQ(&PublishedTable("ntrtimet.txt"), &lessons);  // not read again during the run
  EXPECT_EQ(PublishedTable("NTRTimeT.txt").LinesWhere(1, "DEF").size(), 13);
  ForgetPublishedTables();
  // The table is asked for by name again, since the earlier reference belongs to the table just
  // forgotten.
  EXPECT_EQ(PublishedTable("NTRTimeT.txt").LinesWhere(1, "DEF").size(), 1);
  EXPECT_EQ(PublishedTable("NStudClass.txt").HeaderFieldCount(), 7);
  // A missing file still gives a table, one without lines.
  EXPECT_FALSE(PublishedTable("NoSuchFile.txt").HasLines());
}

}  // namespace
}  // namespace corvelle
