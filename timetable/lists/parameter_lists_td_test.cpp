/*
 * Checks the three parameter sheets cell by cell on a small model built in each test. The tests
 * set the parameters, fill the grid, then change the sites or the cycle and fill the same grid
 * again. The second listing shows that rows, values and comments follow the new state and that
 * nothing of the first is left behind.
 */
#include "timetable/lists/parameter_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class ParameterLists : public TModelTest {
protected:
  // Shared by the listings within a test, so a later one has to clear what an earlier one wrote.
  TAdvStringGrid grid;
};

TEST_F(ParameterLists, GeneralParametersShowTheSiteRowOnlyWithSeveralSites) {
  TMiscTD* misc = GetMiscTD();
  misc->fTeacherSpareField2 = "Car park";
  misc->fTeacherProposedLoad = 2050;
  misc->fLoadMinutes = 45;
  misc->fDefaultSuffixLength = 2;
  misc->SetNoSites(1);
  ListTIParametersGeneral(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"General Parameters", "Value"}));
  // Ten parameter rows and the headings; the row about staying on one site is absent.
  ASSERT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.Rows(1), QStringList({"Spare Field Titles (leave blank if not required)", ""}));
  EXPECT_EQ(grid.Rows(3), QStringList({"Teacher Spare Field 2", "Car park"}));
  EXPECT_EQ(grid.Rows(6), QStringList({"Proposed full time teacher load (default) - two decimals", "20.50"}));
  EXPECT_EQ(grid.Rows(7), QStringList({"Minutes per period load unit (0 to ignore)", "45"}));
  EXPECT_EQ(grid.Rows(8), QStringList({"Class suffix - default number of characters (0-4)", "2"}));
  EXPECT_EQ(grid.Rows(10), QStringList({"Number of sites (maximum 4)", "1"}));
  EXPECT_EQ(grid.FixedCols(), 1);

  misc->SetNoSites(2);
  // The flag allows moving between sites while the label speaks of staying on one, so false must
  // read Yes and true must read No.
  for (bool siteMove : {false, true}) {
    misc->fSiteMove = siteMove;
    ListTIParametersGeneral(&grid);
    ASSERT_EQ(grid.RowCount(), 12);
    EXPECT_EQ(grid.Rows(11), QStringList({"Teachers on same site all day", siteMove ? "No" : "Yes"}));
  }
}

TEST_F(ParameterLists, TheHalvesSpreadNeedsTenDays) {
  TMiscTD* misc = GetMiscTD();
  misc->fOptimiseSpread = true;
  misc->fMaxDaySpread = false;
  misc->fSuccessive2Periods = true;
  // Nine days, one short of the limit: the first value is blank although fOptimiseSpread is set.
  MakeCycle(9, 1);
  ListTIAllocationSpreadContraints(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Allocation Spread Constraints", "Value    "}));
  ASSERT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "Optimise allocation spread between two halves of the cycle for all groups", ""}));
  EXPECT_EQ(grid.Comment(1, 1), "Not applicable because number of days is less than 10");
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "Optimise allocation spread between days", "No"}));
  EXPECT_TRUE(grid.Comment(2, 2).startsWith("Optimises allocation spread between days when number of sightings"));
  EXPECT_EQ(grid.Rows(3), QStringList({"3", "Two period groups not on consecutive days", "Yes"}));
  EXPECT_EQ(grid.Rows(4), QStringList({"4", "Three period groups not on consecutive days", "No"}));
  EXPECT_EQ(grid.FixedCols(), 2);

  // Adds one more day to the nine, which reaches the limit of ten, so the stored setting is now
  // shown.
  MakeCycle(1, 1);
  ListTIAllocationSpreadContraints(&grid);
  EXPECT_EQ(grid.Cells(2, 1), "Yes");
  // The comment of the first listing must have gone with the old contents.
  EXPECT_FALSE(grid.HasComment(1, 1));
}

TEST_F(ParameterLists, PeriodConstraintsNameTheirLimitsAndCountEveryTeacher) {
  TMiscTD* misc = GetMiscTD();
  MakeCycle(2, 4);
  // In two days of four periods, two periods have load 0.50 and six have 1.20. The load used most
  // is therefore 1.20, the figure expected in the first label.
  for (TPeriodTD* period : PeriodList()->Records()) period->SetLoad(period->fPeriodNo == 1 ? 50 : 120);
  misc->fPeriodsTeacherOff = 2;
  misc->SetConsecutivePeriods(3);
  Teacher("KIM")->fPeriodsOff = true;
  // OUT is not included but still counts. KIM and OUT make two teachers for periods off, OUT alone
  // makes one for consecutive periods, and LEE, with neither flag, is in neither count.
  TTeacherTD* out = Teacher("OUT");
  out->fPeriodsOff = true;
  out->fConsecutivePeriods = true;
  out->fIncluded = false;
  Teacher("LEE");
  ListTIAllocationPeriodConstraints(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Period Constraints for Selected Teachers", "Periods", "Teachers"}));
  EXPECT_EQ(grid.Comment(3, 0), "Number of teachers selected");
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "Minimum number of periods off per day (Period load must be at least 1.20)",
                                       "2", "2"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "Disallowed number of consecutive period lesson allocations per day (3 - 4)",
                                       "3", "1"}));
  // A day of seven periods is now the longest, which lifts the upper limit in the label from 4 to
  // 7.
  MakeCycle(1, 7);
  ListTIAllocationPeriodConstraints(&grid);
  EXPECT_TRUE(grid.Cells(1, 2).endsWith("(3 - 7)"));
}

}  // namespace
