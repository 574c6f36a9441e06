/*
 * Compares whole grids, written as one string per row with the cells joined by |, with the
 * expected listings for a small timetable of teachers T1 to T4 and rooms R1 to R3. SetTheNumber
 * picks the teacher, room or group that the single-item listings then read. The cases change the
 * fixture's data to reach wrapping, sharing and the messages for empty lists.
 */
#include "timetable/lists/allotment_lists_td.h"

#include <gtest/gtest.h>

#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/unscheduled_duty_td.h"

namespace {

class AllotmentLists : public TReportListsTest {};

TEST_F(AllotmentLists, TeacherLoadsWrapTheirEntriesOntoFurtherRows) {
  // Two entry columns make T1's third entry wrap onto a row of its own. T1's AL of 3.75 is 3.00 +
  // 0.50 + 0.25.
  RegT->fTRTeacherAllotmentsClassColumns = 2;
  ListTITeacherLoads(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Teacher|PL|AL||", "1|T1|10.00|3.75|7A A 3.00\rMA R1|STAFF  0.50",
                                     "||||OV  0.25|", "2|T2|10.00|3.50|7B A 2.00\rEN R2|8A A 1.00\rMUS R2",
                                     "||||STAFF  0.50|", "3|T3|10.00|2.00|7A B 2.00\rSCA R3|7B B 2.00\rSCB R3",
                                     "4|T4|10.00|1.00|8A A 1.00\rART R1|"}));
  EXPECT_EQ(grid.FixedCols(), 4);
}

TEST_F(AllotmentLists, RoomAllotmentsOfEveryRoom) {
  // A room without classes is still listed, with 0 periods. R3 shows 2, not 4, because its two
  // classes share it.
  Room("R4");
  ListTIRoomAllotmentsAll(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Room|Pds||", "1|R1|4|7A A MA T1 3|8A A ART T4 1",
                                     "2|R2|3|7B A EN T2 2|8A A MUS T2 1", "3|R3|2|7A B SCA T3 2|7B B SCB T3 2",
                                     "4|R4|0||"}));
}

TEST_F(AllotmentLists, ATeachersAllotmentsWithFacultiesAndTotal) {
  // No load limit is set for the teacher, so the faculty's own limit is shown, here Nil.
  TFacultyTD* science = Faculty("Science", "SC");
  science->_ListTeachers.Add(fT[2]);
  UnscheduledDutyTDList->Add(new TUnscheduledDutyTD("Library", "LIB", "T3", "", 40, 1));
  SetTheNumber(3, lnTeacherTD);
  ListTITeacherAllotments(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Roll Class|Group (Row)|Class|Faculty|Room|Periods|Load",
                                     "7A|7A B (1)|SCA||R3|2|2.00", "7B|7B B (1)|SCB||R3|2|2.00 (composite)",
                                     "Unsch Duty 1|LIB|||||0.40",
                                     "Faculty|Science|Load Limit: Nil|Actual Load: 0.00|||",
                                     "Total|||||4|2.40"}));
  // Nothing at all: the name alone.
  SetTheNumber(1, lnTeacherTD);
  // T1 has to lose the class, the STAFF entry and the yard duty, since a single remaining row
  // would bring up the total instead of the message.
  cMA->SetTeacher(nullptr);
  staff->_ListTeachers.Remove(fT[0]);
  YardDutyTDList->Clear();
  ListTITeacherAllotments(&grid);
  EXPECT_EQ(Rows(grid), Lines({fT[0]->NameListFormat() + " has no allotments"}));
}

TEST_F(AllotmentLists, ARoomsAllotmentsAndTheClassesOfAMultiRollClassGroup) {
  SetTheNumber(3, lnRoomTD);
  ListTIRoomAllotments(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Roll Class|Group (Row)|Class|Teacher|Periods", "7A|7A B (1)|SCA|T3|2",
                                     "7B|7B B (1)|SCB|T3|2 (shared)"}));
  TRoomTD* empty = Room("R4");
  SetTheNumber(4, lnRoomTD);
  ListTIRoomAllotments(&grid);
  EXPECT_EQ(Rows(grid), Lines({empty->NameFormatFull() + " has no allotments."}));
  SetTheNumber(1, lnMRCGTD);
  ListTIMRCGClasses(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Roll Class|Group|Teacher|Faculty|Room|Class", "7A|B|T3||R3|SCA",
                                     "7B|B|T3||R3|SCB"}));
}

}  // namespace
