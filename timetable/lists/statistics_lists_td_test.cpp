// The load and class-size statistics of the small school, as entered and as taught.
#include <gtest/gtest.h>

#include "timetable/lists/report_lists_fixture_test.h"
#include "timetable/lists/statistics_lists_td.h"
#include "core/global_values.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/tr_timetable_statistics_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class StatisticsLists : public TReportListsTest {
protected:
  void SetUp() override {
    TReportListsTest::SetUp();
    TStudentTD* ann = Student("Ann", "7A");
    TStudentTD* bob = Student("Bob", "7A");
    TStudentTD* cy = Student("Cy", "7B");
    TStudentTD* di = Student("Di", "8A");
    bob->SetGender("M");
    cy->SetGender("");
    ann->AddClass(cMA, "C");
    bob->AddClass(cMA, "C");
    bob->AddClass(cSCA, "C");
    cy->AddClass(cEN, "C");
    di->AddClass(cART, "C");
    ResetClassStudentsTD = true;
    TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
  }
  void TearDown() override {
    TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
    TReportListsTest::TearDown();
  }
  // Columns 1 to 11 of each row.
  std::string Figures() {
    QStringList rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c <= 11; ++c) cells << grid.Cells(c, r);
      rows << cells.join('|');
    }
    return Lines(rows);
  }
  void Stage(bool AInfo) {
    RegT->fTRStatisticsInfoStage = AInfo;
    TRTimetableStatisticsUnit::FreeStatisticsDictionaries();
  }
  TGridFormsForTests forms;
};

TEST_F(StatisticsLists, TeacherStatisticsAsTaughtAndAsEntered) {
  Stage(false);
  ListTRTeacherStatistics(&grid);
  // T1 keeps two periods of MA (the edit gives one to T4); SCB shares T3's composite, adding no class;
  // the total averages divide the students by the classes counted over every teacher.
  EXPECT_EQ(Figures(), Lines({"T1|4.00|2.00|2|2.0|1|1.0|1|1.0|0|0", "T2|2.00|3.00|1|0.5|0|0|0|0|1|0.5",
                              "T3|2.00|2.00|1|1.0|0|0|1|1.0|0|0", "T4|3.00|2.00|3|1.5|2|1.0|1|0.5|0|0",
                              "Total/Average|11.00|9.00|7|1.2|3|0.5|3|0.5|1|0.2"}));
  EXPECT_EQ(grid.Cells(13, 1), "2.75");  // taught 2.00 + yard duty 0.25 + meeting 0.50
  EXPECT_EQ(grid.Cells(12, 1), "0");
  EXPECT_EQ(grid.FixedCols(), 4);
  EXPECT_EQ(grid.Comment(12, 0).left(12), "((Teaching L");
  Stage(true);
  ListTRTeacherStatistics(&grid);
  EXPECT_EQ(Figures(), Lines({"T1|6.00|3.00|2|2.0|1|1.0|1|1.0|0|0", "T2|2.00|3.00|1|0.5|0|0|0|0|1|0.5",
                              "T3|2.00|2.00|1|1.0|0|0|1|1.0|0|0", "T4|1.00|1.00|1|1.0|1|1.0|0|0|0|0",
                              "Total/Average|11.00|9.00|5|1.0|2|0.4|2|0.4|1|0.2"}));
}

// The taught table, built in one pass over the allocations, gives each teacher what the per-period look-up
// gives: edited teachers, a blank class name left out, the composite's two classes, in period order.
TEST_F(StatisticsLists, TaughtPairsAreThoseOfEachTeachersPeriods) {
  cEN->ListClassNameEditsAdd(Period(2, 2), ClssNmBlank, "");
  cART->ListClassTeacherEditsAdd(Period(1, 4), fT[0], "");
  Stage(false);
  const auto text = [](TClassTD* cls, const TPeriodTD* period) {
    return TBaseName::CodeOf(cls->GetClassName()) + "@" + period->DayAndPeriodCode();
  };
  QStringList expected, taught;
  for (const TTeacherTD* teacher : TeacherList()->Records()) {
    for (TPeriodTD* period : PeriodList()->Records())
      for (TClassTD* cls : ClassListFromTeacherAndPeriod(teacher, period))
        if (cls->ClassNameFromPeriod(period) != ClssNmBlank) expected << teacher->GetCode() + ":" + text(cls, period);
    for (const TRTimetableStatisticsUnit::TClassPeriod& pair : TRTimetableStatisticsUnit::TeacherPairsFinal(teacher))
      taught << teacher->GetCode() + ":" + text(pair.fClassTD, pair.fPeriodTD);
  }
  EXPECT_EQ(taught, expected);
  EXPECT_TRUE(taught.contains("T1:ART@" + Period(1, 4)->DayAndPeriodCode()));
  EXPECT_FALSE(taught.contains("T4:ART@" + Period(1, 4)->DayAndPeriodCode()));
  EXPECT_FALSE(taught.contains("T2:EN@" + Period(2, 2)->DayAndPeriodCode()));
  EXPECT_EQ(taught.filter("T3:").size(), 4);  // SCA and SCB in both their periods
  // The class load of the included class names reads the same from the table as from the model.
  cSCA->GetClassName()->fIncluded = false;
  for (const TTeacherTD* teacher : TeacherList()->Records())
    EXPECT_EQ(TRTimetableStatisticsUnit::TeacherClassLoadFinalSelectedClasses(teacher),
              teacher->ClassLoadFinalSelectedClasses(false))
        << teacher->GetCode().toStdString();
  EXPECT_GT(TRTimetableStatisticsUnit::TeacherClassLoadFinalSelectedClasses(fT[0]), 0);
}

TEST_F(StatisticsLists, EachFillFollowsTheAllocationsMadeSince) {
  Stage(false);
  ListTRRollClassStatistics(&grid);
  ASSERT_EQ(grid.Cells(3, 3), "2.00");
  Allocate(el, 2, 3);  // a second period of 8A's electives
  ListTRRollClassStatistics(&grid);
  EXPECT_EQ(grid.Cells(3, 3), "4.00");
}

TEST_F(StatisticsLists, AnExcludedClassNameLeavesTheTeachersFigures) {
  cMA->GetClassName()->fIncluded = false;
  Stage(false);
  ListTRTeacherStatistics(&grid);
  EXPECT_EQ(grid.Cells(1, 1), "T1");
  EXPECT_EQ(grid.Cells(2, 1), "0.00");
  EXPECT_EQ(grid.Cells(4, 1), "0");
  EXPECT_EQ(grid.Cells(5, 1), "0");   // no student class: the averages and the index read "0"
  EXPECT_EQ(grid.Cells(12, 1), "0");
  EXPECT_EQ(grid.Cells(2, 4), "1.00");  // T4 keeps ART only
}

TEST_F(StatisticsLists, RollClassStatisticsAsTaughtAndAsEntered) {
  Stage(false);
  ListTRRollClassStatistics(&grid);
  // SCB clashes with SCA for T3, so 7B's class load leaves it out.
  EXPECT_EQ(Figures(), Lines({"7A|8.00|5.00|3|1.5|1|0.5|2|1.0|0|0", "7B|2.00|2.00|1|1.0|0|0|0|0|1|1.0",
                              "8A|1.00|2.00|1|0.5|1|0.5|0|0|0|0", "Total/Average|11.00|9.00|5|1.0|2|0.4|2|0.4|1|0.2"}));
  EXPECT_EQ(grid.FixedCols(), 2);
  Stage(true);
  ListTRRollClassStatistics(&grid);
  EXPECT_EQ(Figures(), Lines({"7A|8.00|5.00|3|1.5|1|0.5|2|1.0|0|0", "7B|2.00|2.00|1|1.0|0|0|0|0|1|1.0",
                              "8A|1.00|2.00|1|0.5|1|0.5|0|0|0|0", "Total/Average|11.00|9.00|5|1.0|2|0.4|2|0.4|1|0.2"}));
}

TEST_F(StatisticsLists, ClassSplitsOfATeacherAndARollClass) {
  Stage(false);
  SetTheNumber(4, lnTeacherTD);
  ListTRTeacherStatisticsIndividualClassesSplit(&grid);
  // T4 takes one of MA's three periods; the total averages the students over the classes counted.
  EXPECT_EQ(Rows(grid), Lines({"Roll Class|Class|Class Faculty|Teaching Load|Class Size|Class Size (F)|Class Size (M)|"
                               "Class Size (N)",
                               "7A|MA (1.00)||1.00|2|1|1|0", "8A|ART||1.00|1|1|0|0",
                               "Total/Average|||2.00|1.5|1.0|0.5|0"}));
  Stage(true);
  SetTheNumber(1, lnTeacherTD);
  ListTRTeacherStatisticsIndividualClassesSplit(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Roll Class|Class|Class Faculty|Teaching Load|Class Size|Class Size (F)|Class Size (M)|"
                               "Class Size (N)",
                               "7A|MA||3.00|2|1|1|0"}));
  // The shared SCB adds neither load nor a counted class.
  Stage(false);
  SetTheNumber(2, lnRollClassTD);
  ListTRRollClassStatisticsIndividualClassesSplit(&grid);
  EXPECT_EQ(Rows(grid), Lines({"Group (Row)|Class|Class Faculty|Teacher|Class Load|Class Size|Class Size (F)|"
                               "Class Size (M)|Class Size (N)",
                               "7B A (1)|EN||T2|2.00|1|0|0|1", "7B B (1)|SCB||T3|0.00|0|0|0|0",
                               "Total/Average||||2.00|1.0|0|0|1.0"}));
  GlobalActivePrint = true;  // a print shows the summed students
  ListTRRollClassStatisticsIndividualClassesSplit(&grid);
  GlobalActivePrint = false;
  EXPECT_EQ(grid.Cells(5, 1), "1");
}

TEST_F(StatisticsLists, TotalLoadStatistics) {
  AddYardDuty(oval, 2, 2, 30, 1, true, "", "", "", "");  // no teacher: entered, not taught
  ListTRTotalLoadStatistics(&grid);
  ASSERT_EQ(grid.RowCount(), 27);
  auto row = [&](int r) { return (grid.Cells(2, r) + "|" + grid.Cells(3, r)).toStdString(); };
  EXPECT_EQ(grid.Cells(1, 15), "Selected Students Load -  Male");
  EXPECT_EQ(row(1), "4|");
  EXPECT_EQ(row(2), "40.00|");
  EXPECT_EQ(row(6), "0.55|0.25");
  EXPECT_EQ(row(7), "1.00|1.00");
  EXPECT_EQ(row(10), "9.00|9.00");
  EXPECT_EQ(row(13), "11.00|11.00");
  EXPECT_EQ(row(17), row(13));  // every class name included
  EXPECT_EQ(row(14), "4.00|4.00");
  EXPECT_EQ(row(23), "1.000|1.000");
}

TEST_F(StatisticsLists, TotalLoadStatisticsWithoutTeachers) {
  FreeObjectsTD();
  CreateObjectsTD();
  ListTRTotalLoadStatistics(&grid);
  ASSERT_EQ(grid.RowCount(), 27);
  EXPECT_EQ(grid.Cells(2, 4), "0");
  EXPECT_EQ(grid.Cells(2, 25), "0");
  EXPECT_EQ(grid.Cells(3, 26), "0");
}

}  // namespace
