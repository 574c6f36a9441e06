/*
 * Checks how yard duties, unscheduled duties, meetings and unavailabilities are read from comma
 * separated rows and found again. The yard duty rows are loaded before each test, and their record
 * numbers 1 to 6 follow the row order, which the look-up test relies on. The other three tables
 * are read inside the tests. The first line of a list is a header, so record 1 comes from the
 * second line.
 */
#include "viewers/version81/data/duties.h"

#include "viewers/version81/corvelle_test_fixture.h"
#include "viewers/version81/data/text_files.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

const QString kYardDutyHeader =
    "Session Name,Teacher Code,Day No,Period No,Precedes Y/N,Load Fraction,Session No,Area No,Yard Duty Name";

class Duties : public fixture::TViewerTest {
protected:
  void SetUp() override {
    TViewerTest::SetUp();
    fixture::ReadSmallCycle();
    YDG->ReadNYarDuty({kYardDutyHeader, "Mon Recess,ABC,1,2,0,5,1,1,Quad", "Mon Before,ABC,1,1,Y,3,0,2,Gate",
                       "Mon Late,ABC,1,9,-1,2,3,1,Quad", "Tue Recess,ABC,2,2,0,10,1,1,Quad",
                       "Mon Lunch,DEF,1,3,1,x,2,1,Oval", ""});
  }
};

// The expected column is the header, four periods and two duties, hence 7. Mon Before has Y and
// period 1, so it stands above Period 1; Mon Recess has 0 and period 2, so it stands below Period
// 2. Mon Late in period 9 and Tue Recess on day 2 get no row.
TEST_F(Duties, YardDutiesGoNextToTheirPeriodInTheDayTimetable) {
  EXPECT_EQ(YDG->NoRecords(), 6);  // the empty line is a blank record
  TAdvStringGrid grid;
  fixture::MakeDayTimetable(grid);
  EXPECT_EQ(YDG->InsertYardDutyToTimetableTodayStringGrid(grid, "ABC"), 7);
  EXPECT_EQ(fixture::Column(grid, 0), (QStringList{"Period", "Mon Before", "Period 1", "Period 2", "Mon Recess",
                                                   "Period 3", "Period 4"}));
  EXPECT_EQ(grid.Rows(4), (QStringList{"Mon Recess", "Yard Duty", "", "Quad", ""}));
  RegG->SetShowPeriodNames(false);
  TAdvStringGrid codes;
  // With a single row the grid has no period to put a duty next to, so the count stays 1.
  fixture::SetGridSize(codes, 5, 1);
  EXPECT_EQ(YDG->InsertYardDutyToTimetableTodayStringGrid(codes, "ABC"), 1);
}

TEST_F(Duties, LoadsAddInTenthsAndShowWithOneDecimal) {
  // 5 + 3 + 2 + 10 tenths over both days give 20; the x in DEF's row counts as 0.
  EXPECT_EQ(YDG->FindTotalLoad("ABC"), 20);
  EXPECT_EQ(YDG->FindTotalLoad("DEF"), 0);
  TAdvStringGrid loads;
  fixture::SetGridSize(loads, 3, 6);
  // The number passed in is the last row in use and the result is the new last row: from 1, the
  // four duties of ABC fill rows 2 to 5. A teacher without duties gets the same number back.
  EXPECT_EQ(YDG->AddToTeacherLoadStringGrid(loads, 1, "ABC"), 5);
  EXPECT_EQ(loads.Rows(2), (QStringList{"Mon Recess", "Quad", "0.5"}));
  EXPECT_EQ(loads.Rows(5), (QStringList{"Tue Recess", "Quad", "1.0"}));
  EXPECT_EQ(YDG->AddToTeacherLoadStringGrid(loads, 1, "ZZZ"), 1);

  NonTTDtyG->ReadNUnSched({"Duty Name,Duty Code,Duty Load,Teacher Code", "Sport,SP,15,ABC", "Choir,CH,x,ABC"});
  EXPECT_EQ(NonTTDtyG->FindTotalLoad("ABC"), 15);
  EXPECT_EQ(NonTTDtyG->AddToTeacherLoadStringGrid(loads, 0, "ABC"), 2);
  EXPECT_EQ(loads.Rows(1), (QStringList{"Unscheduled Duty", "Sport", "1.5"}));
  EXPECT_EQ(loads.Rows(2), (QStringList{"Unscheduled Duty", "Choir", "0.0"}));
}

TEST_F(Duties, LookUpsCompareExactlyAndTakeTheFirstMatch) {
  EXPECT_EQ(YDG->FindPeriodNoFromSessionName("Mon Recess"), 2);
  EXPECT_EQ(YDG->FindPeriodNoFromSessionName("mon recess"), 0);
  EXPECT_EQ(YDG->FindRecNoFromTeacherCodeAreaNameAndSessionName(1, "ABC", "Gate", "Mon Before"), 2);
  EXPECT_EQ(YDG->FindRecNoFromTeacherCodeAreaNameAndSessionName(2, "ABC", "Gate", "Mon Before"), 0);
  EXPECT_TRUE(YDG->Precedes(2));
  EXPECT_FALSE(YDG->Precedes(1));
  EXPECT_EQ(YDG->Rec(3).PeriodNo, 9);
  EXPECT_EQ(YDG->Rec(5).LoadFraction, 0);

  // Both meetings share teacher, day and period, so the row read first decides the name.
  Mtng->ReadNMeeting({"Teacher Code,Meeting Name,Day No,Period No,Load", "ABC,Staff,1,2,50", "ABC,Other,1,2,50"});
  EXPECT_EQ(Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo("ABC", 1, 2), "Staff");
  EXPECT_EQ(Mtng->FindMeetingNameFromTchrCodeDyNoAndPrdNo("abc", 1, 2), QString());

  // N gives its own reason, while U and an empty type both read as Unavailable.
  UnAvG->ReadNUnAvail({"TypeOf,Code,Day No,Period No", "N,ABC,1,1", "U,ABC,1,2", ",R1,1,3", ""});
  EXPECT_EQ(UnAvG->FindReasonFromCodeDyNoAndPrdNo("ABC", 1, 1), "Not at School");
  EXPECT_EQ(UnAvG->FindReasonFromCodeDyNoAndPrdNo("ABC", 1, 2), "Unavailable");
  EXPECT_EQ(UnAvG->FindReasonFromCodeDyNoAndPrdNo("R1", 1, 3), "Unavailable");
  EXPECT_EQ(UnAvG->FindReasonFromCodeDyNoAndPrdNo("ABC", 1, 4), QString());
}

TEST_F(Duties, ShortRowsAreReadErrors) {
  // The row has eight of the nine fields. The six records loaded before the test do not survive
  // the failed read.
  EXPECT_THROW(YDG->ReadNYarDuty({kYardDutyHeader, "Mon Recess,ABC,1,2,0,5,1,1"}), TReadError);
  EXPECT_EQ(YDG->NoRecords(), 0);
  EXPECT_THROW(NonTTDtyG->ReadNUnSched({"h", "Sport,SP,15"}), TReadError);
  EXPECT_THROW(Mtng->ReadNMeeting({"h", "ABC,Staff,1,2"}), TReadError);
  EXPECT_THROW(UnAvG->ReadNUnAvail({"h", "N,ABC,1"}), TReadError);
}

}  // namespace
}  // namespace corvelle
