#include "timetable/lists/teacher_timetables_td.h"

#include <gtest/gtest.h>

#include <optional>

#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class TeacherTimetables : public TReportListsTest {
protected:
  void SetUp() override {
    TReportListsTest::SetUp();
    fT[1]->ListPeriodsUnavailableAdd(Period(1, 3), "Course", false);
  }
  TGridFormsForTests forms;
};

TEST_F(TeacherTimetables, EveryTeacherForTheDayCompressedAndInThreeColumns) {
  Task(TRTeacherTimetables);
  struct Case {
    bool compress;
    QStringList rows;
  } cases[] = {
      {true,
       {"No|Teacher|1|2|3|4", "1|T1|MA R1|||", "2|T2|EN ||Course|MUS R2", "3|T3|||SCA R3\rSCB R3|",
        "4|T4||MA R1||ART R1"}},
      {false,
       {"No|Teacher|1|||2|||3|||4||", "1|T1||MA|R1|||||||||", "2|T2||EN|||||Course||||MUS|R2",
        "3|T3||||||||SCA\rSCB|R3\rR3|||", "4|T4|||||MA|R1|||||ART|R1"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.compress);
    RegT->fCompressTT = k.compress;
    ListTRTeacherTimetables(GetAsg());
    EXPECT_EQ(Rows(*GetAsg()), Lines(k.rows));
    EXPECT_EQ(GetAsg()->FixedCols(), 2);
  }
  EXPECT_TRUE(GetAsg()->IsMergedCell(8, 2));  // the reason spans the period's three columns
}

TEST_F(TeacherTimetables, OneTeachersCycleWithItsDutiesAndClashes) {
  Task(TRIndividualTeacherTimetables);
  fT[0]->ListPeriodsUnavailableAdd(Period(2, 4), "Away", false);  // beside the meeting
  struct Case {
    bool clashes, oneRow;
    QString d1p1, d2p4;
  } cases[] = {
      {true, false, "MA\rR1 ", "STAFF\rAway"},
      {false, false, "MA\rR1 ", "STAFF"},
      {true, true, "MA R1", "STAFF\rAway"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.d2p4.toStdString());
    RegT->fTRIndivTeacherTTClashes = k.clashes;
    RegT->fOneRowTT = k.oneRow;
    ListTRIndividualTeacherTimetables(GetAsg());
    const TAdvStringGrid& g = *GetAsg();
    EXPECT_EQ(Column(g, 0), QStringList({"", "D1", "D2"}));
    EXPECT_EQ(g.Cells(1, 1), k.d1p1);
    EXPECT_EQ(g.Cells(2, 0), PeriodYardDutySessionList()->Items(1)->NameListFormat());  // the session
    EXPECT_EQ(g.Cells(2, 1), "OV");
    EXPECT_EQ(g.Cells(5, 2), k.d2p4);
  }
  RegT->fTRIndivTeacherTTShowYardDuty = false;
  ListTRIndividualTeacherTimetables(GetAsg());
  EXPECT_EQ(GetAsg()->ColCount(), 5);
}

TEST_F(TeacherTimetables, TheSupplementaryListCountsAMeetingInATaughtPeriodAsNoLoad) {
  Task(TRIndividualTeacherTimetables);
  RegT->fTRIndivTeacherTTLoadDetails = true;
  staff->SetPeriod(Period(1, 1));  // T1 teaches MA then
  ListTRIndividualTeacherTimetablesSuppList(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Class / Duty|Period|Load", "Classes||2.00", "STAFF|" +
                                         Period(1, 1)->DayAndPeriodNameListFormat() + "|0.00",
                                     "OV|D1 " + PeriodYardDutySessionList()->Items(1)->fYardDutySession->SessionNameListFormat() +
                                         "|0.25",
                                     "TOTAL LOAD||2.25"}));
  RegT->fTRIndivTeacherTTLoadDetails = false;
  ListTRIndividualTeacherTimetablesSuppList(&grid);
  EXPECT_EQ(grid.ColCount(), 2);
}

// Three meetings, one listing T1 twice: each teacher's meetings in list order, from the walk of the list
// and from the index a scope makes; an index is used only while the list is the one it was made of.
TEST_F(TeacherTimetables, ATeachersMeetingsFromTheListAndFromTheIndex) {
  auto* year = new TMeetingTD("Year", "YEAR", "", 30, 2);
  MeetingTDList->Add(year);
  year->AddTeacher(fT[1]);
  auto* board = new TMeetingTD("Board", "BOARD", "", 30, 3);
  MeetingTDList->Add(board);
  board->AddTeacher(fT[0]);
  board->AddTeacher(fT[0]);
  const QList<QList<TMeetingTD*>> expected = {{staff, board}, {staff, year}, {}};
  for (bool indexed : {false, true}) {
    std::optional<TTeacherMeetingsScope> scope;
    if (indexed) scope.emplace();
    for (int t = 0; t < 3; ++t) EXPECT_EQ(MeetingsOfTeacher(fT[t]), expected[t]) << t << " indexed " << indexed;
  }
  TTeacherMeetingsScope scope;
  {
    TTeacherMeetingsScope inner;  // leaves the outer index in use
    MeetingTDList->Extract(year);
    EXPECT_EQ(MeetingsOfTeacher(fT[1]), QList<TMeetingTD*>{staff});  // a list of another size: walked
    MeetingTDList->Add(year);
  }
  EXPECT_EQ(MeetingsOfTeacher(fT[1]), (QList<TMeetingTD*>{staff, year}));
}

TEST_F(TeacherTimetables, FreeTeachersOfTheDayAndOfTheCycle) {
  ListTRUnscheduledTeachers(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|1|2|3|4", "1|T3|T1|T1|T1", "2|T4|T2|T4|T3", "3||T3||"}));
  for (TTeacherTD* t : fT) t->fIncluded = t == fT[2];
  ListTRUnscheduledTeachersAllDays(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Day|Pd|1", "D1|1|T3", "|2|T3", "|3|", "|4|T3", "D2|1|T3", "|2|T3", "|3|",
                                     "|4|T3"}));
}

}  // namespace
