#include "timetable/lists/teacher_reports_td.h"

#include <gtest/gtest.h>

#include "timetable/lists/report_lists_fixture_test.h"

namespace {

class TeacherReports : public TReportListsTest {};

TEST(TeacherOnOffParts, ThePdsTextSplitsTheCycleByItsLength) {
  struct Case {
    int days, periods;
    QString text;
  } cases[] = {
      {6, 36, "6"}, {12, 72, "12 (6/6)"}, {15, 90, "15 (5/5/5)"}, {20, 120, "20 (5/5/5/5)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.days);
    // One period a day on, the first.
    int counts[4] = {0, 0, 0, 0};
    for (int p = 1; p <= k.periods; p += 6) ++counts[CyclePart(p, k.periods, k.days)];
    EXPECT_EQ(OnPeriodsText(counts, k.days), k.text);
  }
  EXPECT_EQ(CyclePart(36, 72, 12), 0);  // B1 = 37
  EXPECT_EQ(CyclePart(37, 72, 12), 1);
}

TEST_F(TeacherReports, OnOffListsShowTheCodesFullAndCompressed) {
  ListTRTeacherOnOffList2(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Teacher|D1||||D2||||Pds", "1|T1|1||||1|||M|3", "2|T2|1|||4||2||M|4",
                                     "3|T3|||3||||3||2", "4|T4||E||4|||||2"}));
  ListTRTeacherOnOffListCompress2(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Teacher|D1|D2|Pds", "1|T1|1---|1--M|3", "2|T2|1--4|-2-M|4",
                                     "3|T3|--3-|--3-|2", "4|T4|-E-4|----|2"}));
  EXPECT_FALSE(grid.BalloonEnable());
}

TEST_F(TeacherReports, PeriodsAndLoadsPerEntryWrapAfterNEntries) {
  RegT->fTRTeacherAllotmentsClassColumns = 2;
  staff->SetPeriod(nullptr);
  ListTRTeacherPeriods(&grid);
  EXPECT_EQ(Rows(grid), Lines({"No|Teacher|Pds|1|||2||", "1|T1|3|MA|7A A|2|STAFF||0", "|||Yard OV||1|||",
                                     "2|T2|3|EN|7B A|2|MUS|8A A|1", "|||STAFF||0|||",
                                     "3|T3|4|SCA|7A B|2|SCB|7B B|2", "4|T4|2|ART|8A A|1|MA|7A A|1"}));
  EXPECT_EQ(grid.FixedCols(), 3);
  ListTRTeacherLoads(&grid);
  // The composite counts its period load once: SCB adds nothing; the meeting without a period no load.
  EXPECT_EQ(Rows(grid),
            Lines({"No|Teacher|Proposed Load|Final Load|1|||2||", "1|T1|10.00|2.25|MA|7A|2.00|STAFF||0.00",
                         "||||Yard OV||0.25|||", "2|T2|10.00|3.00|EN|7B|2.00|MUS|8A|1.00",
                         "||||STAFF||0.00|||", "3|T3|10.00|2.00|SCA|7A|2.00|SCB|7B|0.00",
                         "4|T4|10.00|2.00|ART|8A|1.00|MA|7A|1.00"}));
}

TEST_F(TeacherReports, OneTeachersLoadsWithTheirTotal) {
  AddYardDuty(oval, 2, 2, 25, 1, true, "", "", "T1", "");
  CreatePeriodYardDutySessionList();
  ListTRIndividualTeacherLoad(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Class/Duty|Load", "MA|2.00", "STAFF|0.50", "Yard OV|0.50", "Total|3.00"}));
  SetTheNumber(3, lnTeacherTD);
  ListTRIndividualTeacherLoad(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Class/Duty|Load", "SCA|2.00", "SCB|0.00", "Total|2.00"}));
}

}  // namespace
