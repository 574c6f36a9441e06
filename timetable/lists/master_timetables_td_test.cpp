#include "timetable/lists/master_timetables_td.h"

#include <gtest/gtest.h>

#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/model/faculty_td.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class MasterTimetables : public TReportListsTest {
protected:
  void SetUp() override {
    TReportListsTest::SetUp();
    Task(TRMasterTimetables);
  }
  void Build() { ListTRMasterTimetable(GetAsg()); }
  TGridFormsForTests forms;
};

TEST_F(MasterTimetables, ADayInThreeColumnsAndCompressed) {
  Build();
  EXPECT_EQ(Rows(*GetAsg()), Lines({"R/C|1|||2|||3|||4||", "7A|MA|R1|T1|MA|R1|T4|SCA|R3|T3|||",
                                    "7B|EN||T2||||SCB|R3|T3|||", "8A||||||||||ART|R1|T4",
                                    "||||||||||MUS|R2|T2"}));
  EXPECT_TRUE(GetAsg()->IsMergedCell(1, 0));
  RegT->fCompressTT = true;
  Build();
  EXPECT_EQ(Rows(*GetAsg()), Lines({"R/C|1|2|3|4", "7A|MA R1 T1|MA R1 T4|SCA R3 T3|", "7B|EN  T2||SCB R3 T3|",
                                    "8A||||ART R1 T4", "||||MUS R2 T2"}));
}

TEST_F(MasterTimetables, ARollClassWithMoreClassesInAPeriodThanClassRowsKeepsThemInItsOwnRows) {
  // Three classes of 7A in period 3 of day 1 against one class row.
  Class(sca, ClassName("SC2"), fT[0], fR[0]);
  Class(sca, ClassName("SC3"), fT[1], fR[1]);
  r7a->fClassRows = 1;
  Build();
  EXPECT_EQ(Column(*GetAsg(), 0), QStringList({"R/C", "7A", "", "", "7B", "8A", ""}));
  EXPECT_EQ(Column(*GetAsg(), 7), QStringList({"3", "SCA", "SC2", "SC3", "SCB", "", ""}));
  EXPECT_EQ(MasterTimetableRollClassOfRow(GetAsg(), 3), r7a);
  EXPECT_EQ(MasterTimetableRollClassOfRow(GetAsg(), 4), r7b);
  // Every day: each day block has the same frame, the day name in front.
  RegT->fAllDaysOnPageMasterTT = true;
  Build();
  EXPECT_EQ(Column(*GetAsg(), 0), QStringList({"Day", "D1", "", "", "", "", "", "", "D2", "", "", "", "", ""}));
  EXPECT_EQ(Column(*GetAsg(), 1), QStringList({"R/C", "7A", "", "", "7B", "8A", "", "", "7A", "", "", "7B", "8A", ""}));
  EXPECT_EQ(GetAsg()->FixedCols(), 2);
}

TEST_F(MasterTimetables, FreeTeachersAndRoomsOfTheDay) {
  for (int k = 5; k <= 9; ++k) fT << Teacher("T" + QString::number(k));
  RegT->fCompressTT = true;
  RegT->fUnschedTeachersMasterTT = true;
  RegT->fUnschedRoomsMasterTT = true;
  Build();
  const int free = GetAsg()->RowCount() - 4;  // three rows of free teachers, one of free rooms
  EXPECT_EQ(GetAsg()->Cells(0, free), "Free/T");
  // Period 2: T1, T2, T3 and T5-T9 are free: 3, 3 and 2 names.
  EXPECT_EQ(Column(*GetAsg(), 2).mid(free), QStringList({"T1, T2, T3", "T5, T6, T7", "T8, T9", "R2, R3"}));
  EXPECT_EQ(GetAsg()->Cells(0, free + 3), "Free/R");
  RegT->fAllDaysOnPageMasterTT = true;  // never with every day
  Build();
  EXPECT_FALSE(Column(*GetAsg(), 0).contains("Free/T"));
}

TEST_F(MasterTimetables, YearLevelsAreLabelledOnceAndExcludedFacultiesLeaveTheFrame) {
  auto* seven = new TYearLevelTD("Year 7", "Y7", "", 1);
  YearLevelTDList->Add(seven);
  r7a->SetYearLevel(seven);
  r7b->SetYearLevel(seven);
  RegT->fYearLevelMasterTT = true;
  Build();
  EXPECT_EQ(Column(*GetAsg(), 0), QStringList({"YrL", "Y7", "", "", ""}));  // 8A has no year level
  RegT->fYearLevelMasterTT = false;
  Task(TRFacultyTimetables);
  Faculty("Science", "SC")->fIncluded = false;
  Build();
  EXPECT_EQ(Rows(*GetAsg()), Lines({"R/C|1|||2|||3|||4||", "7A||||||||||||", "7B||||||||||||", "8A||||||||||||",
                                    "||||||||||||"}));
}

TEST_F(MasterTimetables, TheTwoRollClassesOfAMultiRollClassGroupAreNotRuledApartInItsPeriod) {
  Class(sca, ClassName("SC2"), fT[0], fR[0]);  // 7A's second row
  Build();
  // The line under row 2 (7A) above row 3 (7B): SC2 and SCB of "SCI" in period 3 (columns 7-9), nothing
  // and EN in period 1.
  EXPECT_FALSE(DrawRowTD(GetAsg(), 7, 2));
  EXPECT_TRUE(DrawRowTD(GetAsg(), 1, 2));
  EXPECT_TRUE(DrawRowTD(GetAsg(), 7, 3));
  r8a->fIncluded = false;
  Build();
  EXPECT_TRUE(DrawRowTD(GetAsg(), 7, 2));
}

}  // namespace
