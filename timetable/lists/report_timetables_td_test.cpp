// The day, individual, free-room, meeting and yard-duty timetables, the class frequencies and the class
// lists on the small school.
#include <gtest/gtest.h>

#include "timetable/lists/class_frequency_lists_td.h"
#include "timetable/lists/class_lists_td.h"
#include "timetable/lists/day_timetables_td.h"
#include "timetable/lists/file_statistics_td.h"
#include "timetable/lists/individual_timetables_td.h"
#include "timetable/lists/meeting_timetables_td.h"
#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/lists/room_reports_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Fills one grid with each timetable or list in turn and compares its whole content, as text, with
// the expected rows. A test first picks the current record with SetTheNumber and the task with
// Task, where the list needs them, then calls the list function and reads the grid through Rows.
// Settings changed on RegT stay in force for the later calls of the same test, so the order of the
// calls matters. The expected values follow from the allocations and edits made in the fixture's
// SetUp.
class ReportTimetables : public TReportListsTest {
protected:
  TGridFormsForTests forms;
};

TEST_F(ReportTimetables, RoomAndClassTimetablesOfTheDay) {
  // Period 1 of day 1 is taken from R3, which is expected to show "Exam" there.
  fR[2]->_ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(Period(1, 1), false, "Exam"));
  Task(TRRoomTimetables);
  ListTRRoomTimetables(&grid);
  // Each period takes three columns, so R1's period 1 is an empty cell, MA and T1. R2 shows
  // nothing in period 1 because EN's room was edited to blank.
  EXPECT_EQ(Rows(grid), Lines({"No|Room|1|||2|||3|||4||", "1|R1||MA|T1||MA|T4|||||ART|T4",
                               "2|R2|||||||||||MUS|T2", "3|R3|Exam|||||||SCA|T3|||"}));
  EXPECT_TRUE(grid.IsMergedCell(2, 3));
  Task(TRClassTimetables);
  // The class timetable expected with this setting has one cell per period, such as "MA R1 T1".
  RegT->fCompressTT = true;
  ListTRClassTimetables(&grid);
  // Sorted on class code; EN's blanked room leaves no text.
  EXPECT_EQ(Rows(grid), Lines({"No|Class|1|2|3|4", "5|ART||||ART R1 T4", "4|EN|EN  T2|||", "1|MA|MA R1 T1|MA R1 T4||",
                               "6|MUS||||MUS R2 T2", "2|SCA|||SCA R3 T3|", "3|SCB|||SCB R3 T3|"}));
}

TEST_F(ReportTimetables, IndividualTimetablesOfARoomAClassAndARollClass) {
  // Number 1 selects R1 and MA; the roll class chosen here is replaced by 8A before its timetable
  // is listed.
  SetTheNumber(1, lnRoomTD);
  SetTheNumber(1, lnClassNameTD);
  SetTheNumber(1, lnRollClassTD);
  Task(TRIndividualRoomTimetables);
  ListTRIndividualRoomTimetables(&grid);
  // T4 in period 2 of day 1 comes from the teacher edit, while day 2 keeps T1.
  EXPECT_EQ(Rows(grid), Lines({"|1|2|3|4", "D1|MA\rT1|MA\rT4||ART\rT4", "D2|MA\rT1|||"}));
  Task(TRIndividualClassTimetables);
  ListTRIndividualClassTimetables(&grid);
  EXPECT_EQ(Rows(grid), Lines({"|1|2|3|4", "D1|MA\rR1\rT1|MA\rR1\rT4||", "D2|MA\rR1\rT1|||"}));
  // The electives of 8A stack within the day.
  SetTheNumber(3, lnRollClassTD);
  Task(TRIndividualRollClassTimetables);
  ListTRIndividualRollClassTimetables(&grid);
  EXPECT_EQ(Rows(grid), Lines({"|1|2|3|4", "D1||||ART\rR1\rT4", "||||MUS\rR2\rT2", "D2||||"}));
}

TEST_F(ReportTimetables, FreeRoomsAndRoomOnOff) {
  ListTRUnscheduledRooms(&grid);
  // R2 is free in period 1 although EN is allocated then, because the room edit took EN out of it.
  EXPECT_EQ(Rows(grid), Lines({"No|1|2|3|4", "1|R2|R2|R1|R3", "2|R3|R3|R2|"}));
  ListTRRoomsOnOffCompress(&grid);
  // A digit marks a period in use and a dash a free one: R1's "12-4" and "1---" make 4 periods.
  EXPECT_EQ(Rows(grid), Lines({"No|Room|D1|D2|Pds", "1|R1|12-4|1---|4", "2|R2|---4|-2--|2", "3|R3|--3-|--3-|2"}));
  ListTRRoomsOnOff(&grid);
  // Two leading columns and 2 x 4 periods put the total in column 10 and period 2 of day 1 in
  // column 3.
  EXPECT_EQ(grid.Cells(10, 0), "Pds");
  EXPECT_EQ(grid.Cells(3, 1), "2");  // period 2's code
  EXPECT_TRUE(grid.Balloon(3, 1).Text.startsWith("Class: "));
}

TEST_F(ReportTimetables, MeetingsAndYardDuties) {
  // This meeting gets no period, so its Day and Period cells are expected merged as "Not
  // allocated", and the meetings timetable leaves it out.
  auto* unplaced = new TMeetingTD("Board", "BRD", "", 50, 2);
  MeetingTDList->Add(unplaced);
  ListTRTeachersAtMeetings(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Meeting|Day|Period|1|2", "1|STAFF|D2|4|T1|T2", "2|BRD|Not allocated|||"}));
  EXPECT_TRUE(grid.IsMergedCell(2, 2));
  Task(TRMeetingsTimetable);
  ListTRMeetingsTimetable(&grid);
  EXPECT_EQ(Rows(grid), Lines({"|1|2|3|4", "D1||||", "D2||||STAFF"}));
  // With the Oval among T1's unavailable areas, the duty is expected as "*T1".
  fT[0]->_ListUnavailableYardDutyAreas.Add(oval);
  Task(TRYardDutyTimetable);
  ListTRYardDutyTimetable(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Day - Time/Area|OV", "D1 Before 2 (1)|*T1"}));
}

TEST_F(ReportTimetables, ClassFrequenciesAndClassesWithSeveralTeachers) {
  ListTRClassFrequencyList(&grid);
  // Rows follow the order in which the class groups were made, which puts SCB before EN. The
  // composite's two classes both count: 3 + 2 + 2 + 2 + 1 + 1 = 11.
  EXPECT_EQ(Rows(grid), Lines({"No|Roll Class|Class|Periods", "1|7A|MA|3", "2|7A|SCA|2", "3|7B|SCB|2", "4|7B|EN|2",
                               "5|8A|ART|1", "6|8A|MUS|1", "||Total|11"}));
  RegT->fTRClassFrequencyListbyGroup = true;
  ListTRClassFrequencyByGroupList(&grid);
  EXPECT_EQ(Rows(grid), Lines({"RC|1|2", "7A|MA 3|SCA 2", "7B|SCB 2|EN 2", "8A|ART 1|MUS 1"}));
  ListTRClassesMoreOneTeacher(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Roll Class|Class|1|2", "1|7A|MA|T1|T4"}));
  ListTRClassesMoreOneRoom(&grid);
  // EN's edit to a blank room does not count as a second room, so no class qualifies.
  EXPECT_EQ(Rows(grid), Lines({"There is no data applicable to this display."}));
}

TEST_F(ReportTimetables, ClassListsOfATeacherAsEnteredAndAsTaught) {
  Task(TRTeacherClassLists);
  SetTheNumber(4, lnTeacherTD);  // T4 takes one period of MA through the edit; roll-class order
  ListTRClassList(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Class|MA|ART", "Roll Class|7A|8A", "Teacher|T1\rT4|T4", "Room|R1|R1",
                               "No Students|Nil Students|Nil Students"}));
  // The rows from Class to Room stay fixed above the students.
  EXPECT_EQ(grid.FixedRows(), 4);
  // With this on, MA drops out, since T4 takes it only through the edit; ART has T4 as its own
  // teacher.
  RegT->fTRStatisticsInfoStage = true;
  ListTRClassList(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Class|ART", "Roll Class|8A", "Teacher|T4", "Room|R1", "No Students|Nil Students"}));
}

TEST_F(ReportTimetables, FileStatisticsOfAnEmptyFileAreZeros) {
  // Replaces the school from SetUp with fresh objects; the fixture's pointers are not used after
  // this.
  FreeObjectsTD();
  CreateObjectsTD();
  ListTRFileStatistics(&grid);
  // An assertion that stops the test, because the loop reads rows 1 to 40 below the heading.
  ASSERT_EQ(grid.RowCount(), 41);
  for (int r = 1; r <= 40; ++r) {
    const QString value = grid.Cells(1, r);
    EXPECT_TRUE(value == "0" || value == "0.00" || (r == 24 && value == "1")) << r << " " << value.toStdString();
  }
}

}  // namespace
