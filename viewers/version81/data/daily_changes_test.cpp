/*
 * Feeds lists of text lines to the readers of the day's changes, then checks what the finders
 * answer and what the grid methods write into a day timetable. Teachers, rooms, classes and yard
 * duties are loaded before each test, because the change readers look codes up in them and mark
 * the known ones as changed today. The grid tests build on each other's rows: yard duties go in
 * first, then notes are added to the rows they made. Malformed lines are expected to throw
 * TReadError.
 */
#include "viewers/version81/data/daily_changes.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

class DailyChanges : public fixture::TViewerTest {
protected:
  void SetUp() override {
    TViewerTest::SetUp();
    fixture::ReadSmallCycle();
    TchrG->ReadNTeachCF({"h", "ABC,Alice Brown,1,1", "DEF,Dan Evans,1,1", "GHI,Gus Hill,1,1"});
    RmG->ReadNRoomCF({"h", "R1,Lab", "R2,"});
    ClssNmG->ReadNClassCF({"h", "MAT7,Maths 7"});
    // The fields are session, teacher, day, period, precedes flag, load in tenths, session number,
    // area number and area name. DEF therefore has Quad after period 2 and Oval before period 3,
    // and GHI has Gate before period 1 with session number 0. The cancellation test depends on
    // these numbers.
    YDG->ReadNYarDuty({"h", "Mon Recess,DEF,1,2,0,5,1,1,Quad", "Mon Lunch,DEF,1,3,1,5,2,2,Oval",
                       "Mon Before,GHI,1,1,1,3,0,1,Gate"});
  }
  int Teacher(const char* code) { return TchrG->FindNumberFromName(code, false); }
};

TEST_F(DailyChanges, TeacherNotesGoToTheirPeriodsRowAndMarkKnownTeachers) {
  TchrChG->ReadNTeachCh({"Teacher Code,Period No,Note", "ABC,2,Absent due to Illness, flu", "ZZZ,1,Unknown",
                         "ABC,x,No period", "ABC,9,Beyond the day", ""});
  // Each line after the heading gives a record, even the one with an unknown teacher and the empty
  // one.
  EXPECT_EQ(TchrChG->NoRecords(), 5);
  EXPECT_EQ(TchrChG->FindTeacherChange("ABC", 2), "Absent due to Illness");  // cut at the comma
  EXPECT_EQ(TchrChG->FindTeacherChange("ZZZ", 1), QString());
  // An empty code at period 0 must not match the blank records that such lines leave behind.
  EXPECT_EQ(TchrChG->FindTeacherChange("", 0), QString());
  EXPECT_TRUE(TchrG->ChangesToday(Teacher("ABC")));
  EXPECT_FALSE(TchrG->ChangesToday(Teacher("DEF")));
  TAdvStringGrid grid;
  fixture::MakeDayTimetable(grid);
  TchrChG->AddChangesToTeacherTimetableTodayStringGrid(grid, "ABC");
  // Row 0 holds the headings, so the note for period 2 stands in row 2. The notes for periods x
  // and 9 have no row and appear nowhere.
  EXPECT_EQ(fixture::Column(grid, 4), (QStringList{"", "", "Absent due to Illness", "", ""}));
}

TEST_F(DailyChanges, RoomChangesWithAKnownRoomAreKeptAndShownByName) {
  // The fields are new room, period, teacher, old room, roll class and class. One known room is
  // enough to keep a line: R1 saves the first although RX is unknown.
  RmChG->ReadNRoomCh({"h", "RX,1,ABC,R1,7A,MAT7", "R2,2,ZZZ,R1,7A,MAT7", "QQ,3,DEF,QZ,7A,MAT7"});
  EXPECT_TRUE(RmG->ChangesToday(1));
  EXPECT_TRUE(RmG->ChangesToday(2));
  EXPECT_TRUE(TchrG->ChangesToday(Teacher("ABC")));
  EXPECT_FALSE(TchrG->ChangesToday(Teacher("DEF")));  // neither room known: the row is left empty
  EXPECT_EQ(RmChG->FindRoomChange("R1", "MAT7", "ABC", 1), "Room Change: ");  // unknown new room, full names
  RegG->SetShowFullRoomNames(false);
  EXPECT_EQ(RmChG->FindRoomChange("R1", "MAT7", "ABC", 1), "Room Change: RX");
  RegG->SetShowFullRoomNames(true);
  EXPECT_EQ(RmChG->FindOldRoomChange(1, 2), "Room Change: R2");  // a room without a name shows its code
  // ZZZ is no known teacher, so the name is blank and two spaces remain in the sentence.
  EXPECT_EQ(RmChG->FindNewRoomChange(2, 2), "The lesson Maths 7 taken by  is changed from Lab");
  EXPECT_EQ(RmChG->FindClassCodeOfNewRoomAtPrdNo("R2", 2), "MAT7");
  EXPECT_TRUE(RmChG->FindIfOldRoomAtPrdNo("R1", "MAT7", 2));
  EXPECT_EQ(RmChG->FindOldRoomFromNewRoom(2, 2, "MAT7"), "R1");
  EXPECT_EQ(RmChG->FindRoomFromOldRoomPrdNoAndClassCode("R1", 2, "MAT7"), "R2");
  // With no change for that room, period and class, the answer is the room that was asked about.
  EXPECT_EQ(RmChG->FindRoomFromOldRoomPrdNoAndClassCode("R1", 3, "MAT7"), "R1");
  EXPECT_EQ(RmChG->FindRoomFromOldRoomPrdNoAndClassCode("QZ", 3, "MAT7"), "QZ");
  EXPECT_THROW(RmChG->ReadNRoomCh({"h", "R1,1,ABC"}), TReadError);
}

TEST_F(DailyChanges, YardDutiesTakenOverGoIntoBothTeachersDayTimetables) {
  // The publisher names the session without the day code and the period by its name.
  YDChG->ReadNYardDty({"h", "ABC,DEF,2,A,Recess,Quad,1,Period 2", "ABC,DEF,3,B,Lunch,Oval,2,Period 3"});
  EXPECT_TRUE(TchrG->ChangesToday(Teacher("DEF")));
  RegG->SetShowPeriodNames(false);  // the rows are headed P1..P4; the period name is no heading
  TAdvStringGrid replacement;
  fixture::MakeDayTimetable(replacement);
  // Five rows, heading and P1 to P4, plus two duties make 7. A puts Recess after P2 and B puts
  // Lunch before P3.
  EXPECT_EQ(YDChG->InsertYardDutyChangesToTimetableTodayStringGrid(replacement, "ABC"), 7);
  EXPECT_EQ(fixture::Column(replacement, 0), (QStringList{"Period", "P1", "P2", "Recess", "Lunch", "P3", "P4"}));
  EXPECT_EQ(replacement.Rows(3),
            (QStringList{"Recess", "Yard Duty", "", "Quad", "Take due to the absence of Dan Evans"}));
  RegG->SetShowFullTeacherNames(false);
  TAdvStringGrid again;
  fixture::MakeDayTimetable(again);
  YDChG->InsertYardDutyChangesToTimetableTodayStringGrid(again, "ABC");
  EXPECT_EQ(again.Cells(4, 3), "Take due to the absence of DEF");

  TAdvStringGrid absent;
  fixture::MakeDayTimetable(absent);
  // The duties must be inserted first, since the replacement notes go into their rows. The teacher
  // setting turned off above still holds, so the notes show ABC and not the full name.
  YDG->InsertYardDutyToTimetableTodayStringGrid(absent, "DEF");
  YDChG->AddTeacherReplacementToTimetableTodayStringGrid(absent, "DEF");
  EXPECT_EQ(fixture::Column(absent, 0), (QStringList{"Period", "P1", "P2", "Mon Recess", "Mon Lunch", "P3", "P4"}));
  EXPECT_EQ(fixture::Column(absent, 4),
            (QStringList{"", "", "", "Absent: Taken by ABC", "Absent: Taken by ABC", "", ""}));
}

TEST_F(DailyChanges, YardDutyNumbersMustBeWholeNumbers) {
  EXPECT_THROW(YDChG->ReadNYardDty({"h", "ABC,DEF,x,A,Recess,Quad,1,Period 2"}), TReadError);
  EXPECT_THROW(YDChG->ReadNYardDty({"h", "ABC,DEF,2,A,Recess,Quad,,Period 2"}), TReadError);
  EXPECT_THROW(YDCanG->ReadNCanYDuty({"h", "2,DEF,1,0,"}), TReadError);
  EXPECT_THROW(YDCanG->ReadNCanYDuty({"h", "2,DEF,1,0"}), TReadError);
}

TEST_F(DailyChanges, ACancellationMatchesTheDutysPeriodSessionAreaAndSide) {
  // The lines carry numbers while IfCancelled is asked by name, so the loaded yard duties link the
  // two: Quad at Mon Recess is period 2, area 1, session 1, not preceding, which equals the first
  // line.
  YDCanG->ReadNCanYDuty({"Period No,Teacher Code,Area No,Precedes,Session No", "2,DEF,1,0,1", "3,DEF,2,0,2",
                         "1,GHI,1,1,0"});
  EXPECT_TRUE(YDCanG->IfCancelled("DEF", "Quad", "Mon Recess"));
  EXPECT_FALSE(YDCanG->IfCancelled("DEF", "Oval", "Mon Lunch"));  // "0" does not cancel a duty that precedes
  EXPECT_TRUE(YDCanG->IfCancelled("GHI", "Gate", "Mon Before"));
  EXPECT_FALSE(YDCanG->IfCancelled("DEF", "Quad", "Tue Recess"));
  EXPECT_TRUE(TchrG->ChangesToday(Teacher("GHI")));
}

TEST_F(DailyChanges, CalendarActivitiesAtSessionsJoinTheSessionsRow) {
  // The ZZZ line is short but does not throw, as its teacher is unknown. The same shortage for DEF
  // throws at the end of this test.
  TchrYDCAG->ReadNYDActivity({"h", "DEF,2,Excursion,B,1,5,2,Mon Recess", "GHI,1,Choir,A,0,3,1,Mon Before",
                              "ZZZ,1,Unknown", "DEF,4,Sport,A,3,5,1,Mon Late"});
  EXPECT_EQ(TchrYDCAG->NoRecords(), 4);
  TAdvStringGrid grid;
  fixture::MakeDayTimetable(grid);
  YDG->InsertYardDutyToTimetableTodayStringGrid(grid, "DEF");
  YDChG->ReadNYardDty({"h", "ABC,DEF,2,A,Recess,Quad,1,Period 2"});
  YDChG->AddTeacherReplacementToTimetableTodayStringGrid(grid, "DEF");
  // Five rows and two duties make 7, and Mon Late adds the eighth. Excursion needs no new row,
  // because Mon Recess is already in row 3.
  EXPECT_EQ(TchrYDCAG->InsertYardDutyCalendarActivities(grid, "DEF"), 8);
  EXPECT_EQ(grid.Cells(4, 3), "Absent: Taken by Alice Brown; Calendar Activity Excursion");
  EXPECT_EQ(grid.Rows(7), (QStringList{"Mon Late", "", "", "", "Calendar Activity Sport"}));
  EXPECT_THROW(TchrYDCAG->ReadNYDActivity({"h", "DEF,2,Excursion,B,1,5,2"}), TReadError);
}

}  // namespace
}  // namespace corvelle
