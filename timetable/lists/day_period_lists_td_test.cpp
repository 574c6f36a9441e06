/*
 * Checks the day and period listings against small cycles whose days differ in length, so that
 * headings, gaps and fallbacks all come into play. The fixture supplies its own header, whose
 * radio group picks the view, and helpers set that view and turn a row of check boxes into short
 * texts. Several tests run a table of cases through the same grid, which also shows that each
 * listing replaces what the one before left there.
 */
#include "timetable/lists/day_period_lists_td.h"

#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

class DayPeriodLists : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    // HeaderF points to a member of the fixture, so TearDown sets it back to null before that
    // member is destroyed.
    HeaderF = &header;
    // The item positions are the view numbers used by the tests: 0 to 2 choose names, codes and
    // loads in the period details.
    header.rg1Create()->SetItems({"Names", "Codes", "Loads", "Site", "Doubles", "Triples", "Quads", "Times"});
  }
  void TearDown() override {
    HeaderF = nullptr;
    TModelTest::TearDown();
  }
  // Day 1 of three periods coded A, B, C; day 2 of five periods, its last two named "Late 4" and "Late 5".
  void UnevenCycle() {
    // Each call adds one day with its own number of periods, which is how the two days come to
    // differ.
    MakeCycle(1, 3);
    MakeCycle(1, 5);
    // Clears the double, triple and quadruple flags, so that a ticked box in a test can come only
    // from a flag that test sets itself.
    for (TPeriodTD* period : PeriodList()->Records()) {
      period->SetDoubles(false);
      period->SetTriples(false);
      period->SetQuadruples(false);
    }
    Period(1, 1)->SetCode("A");
    Period(1, 2)->SetCode("B");
    Period(1, 3)->SetCode("C");
    Period(2, 4)->SetName("Late 4");
    Period(2, 5)->SetName("Late 5");
  }
  void View(int index) { header.rg1->SetItemIndex(index); }
  // Each data cell as "-" without a box, "[ ]" or "[x]".
  QStringList Boxes(int row) const {
    // Column 0 holds the day names and is left out. A missing box and an unticked one give
    // different texts, because a run that does not fit the day must have no box at all.
    QStringList cells;
    for (int col = 1; col < grid.ColCount(); ++col)
      cells << (!grid.HasCheckBox(col, row) ? "-" : grid.CheckBoxState(col, row) ? "[x]" : "[ ]");
    return cells;
  }

  THeaderF header;
  TAdvStringGrid grid;
};

TEST_F(DayPeriodLists, DayNamesListEveryDayWithItsPeriods) {
  ListTIDayNames(&grid);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "No days have been entered.");

  MakeCycle(2, 6);
  DayList()->Item(1)->fIncluded = false;  // the day list shows excluded days as well
  DayList()->Item(1)->SetPeriods(8);      // periods per day typed but not yet turned into periods
  ListTIDayNames(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No ", "Day Name", "Code", "Periods/Day"}));
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "Day 1", "D1", "6"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "Day 2", "D2", "8"}));
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(DayPeriodLists, NameCodeAndLoadViewsLeaveShortDaysEmpty) {
  UnevenCycle();
  // Loads are held in hundredths: 50 is shown as 0.50, and the other periods show 1.00.
  Period(2, 2)->SetLoad(50);
  struct Case {
    int view;
    QStringList day1, day2;
  } const cases[] = {
      {0, {"Period 1", "Period 2", "Period 3", "", ""}, {"Period 1", "Period 2", "Period 3", "Late 4", "Late 5"}},
      {1, {"A", "B", "C", "", ""}, {"1", "2", "3", "4", "5"}},
      {2, {"1.00", "1.00", "1.00", "", ""}, {"1.00", "0.50", "1.00", "1.00", "1.00"}},
  };
  for (const Case& c : cases) {
    View(c.view);
    ListTIPeriodDetails(&grid);
    // The longest day has five periods, which with the day names makes six columns; two days and
    // the heading make three rows.
    ASSERT_EQ(grid.ColCount(), 6) << c.view;
    ASSERT_EQ(grid.RowCount(), 3) << c.view;
    EXPECT_EQ(grid.Cells(0, 0), "Day / Period");
    // Headings come from the first day that has the period.
    EXPECT_EQ(grid.Cells(3, 0), Period(1, 3)->NameListFormat());
    EXPECT_EQ(grid.Cells(4, 0), Period(2, 4)->NameListFormat());
    EXPECT_EQ(grid.Cells(0, 1), DayList()->Item(0)->NameListFormat());
    EXPECT_EQ(grid.Rows(1).mid(1), c.day1) << c.view;
    EXPECT_EQ(grid.Rows(2).mid(1), c.day2) << c.view;
  }
}

TEST_F(DayPeriodLists, RunEndBoxesSitOnTheRunsLastPeriod) {
  UnevenCycle();
  // With a single site the site move case would give a message in place of a grid.
  GetMiscTD()->SetNoSites(2);
  // Each flag is set on the last period of its run. The double on period 3 appears in column 2, "B
  // - C"; the triple on period 5 in column 3, "C - 5"; and the quadruple on period 4 in column 1,
  // "A - 4".
  Period(1, 3)->SetDoubles(true);
  Period(2, 2)->SetSiteMove(true);
  Period(2, 5)->SetTriples(true);
  Period(2, 4)->SetQuadruples(true);
  struct Case {
    int view;
    void (*list)(TAdvStringGrid*);
    // The expected "-" cells on day 1 are runs ending after its third period: a double starting at
    // C would end at period 4, which day 1 does not have.
    QStringList headings, day1, day2;
  } const cases[] = {
      {3, ListTISiteMove, {"A - B", "B - C", "C - 4", "4 - 5"}, {"[ ]", "[ ]", "-", "-"}, {"[x]", "[ ]", "[ ]", "[ ]"}},
      {4, ListTIDoublePeriods, {"A - B", "B - C", "C - 4", "4 - 5"}, {"[ ]", "[x]", "-", "-"}, {"[ ]", "[ ]", "[ ]", "[ ]"}},
      {5, ListTITriplePeriods, {"A - C", "B - 4", "C - 5"}, {"[ ]", "-", "-"}, {"[ ]", "[ ]", "[x]"}},
      {6, ListTIQuadruplePeriods, {"A - 4", "B - 5"}, {"-", "-"}, {"[x]", "[ ]"}},
  };
  for (const Case& c : cases) {
    View(c.view);
    c.list(&grid);
    EXPECT_EQ(grid.Rows(0).mid(1), c.headings) << c.view;
    EXPECT_EQ(Boxes(1), c.day1) << c.view;
    EXPECT_EQ(Boxes(2), c.day2) << c.view;
    EXPECT_FALSE(grid.HasCheckBox(0, 1)) << c.view;
  }
}

TEST_F(DayPeriodLists, SiteMovesNeedASecondSite) {
  UnevenCycle();
  GetMiscTD()->SetNoSites(1);
  ListTISiteMove(&grid);
  // The message takes the place of the whole table, leaving a single cell.
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "This listing is not relevant because only one site is specified in " +
                                  BranchLabelFromTaskTD(TIParametersGeneral));
}

TEST_F(DayPeriodLists, StartFinishTimesTakeThreeRowsADayAndZeroForNone) {
  MakeCycle(1, 2);
  MakeCycle(1, 3);
  Period(1, 1)->SetStartTime("08:30:00 AM");
  Period(1, 1)->SetFinishTime("09:30:00 AM");
  Period(2, 3)->SetFinishTime("02:00:00 PM");
  Period(2, 1)->SetStartTime("13:30:00 AM");  // as some files hold them
  // The blanks in front of the time do not reach the grid, where it reads 8:45 AM.
  Period(2, 2)->SetStartTime("    8:45 AM");
  ListTIPeriodStartTimes(&grid);
  ASSERT_EQ(grid.RowCount(), 7);
  ASSERT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Rows(0), QStringList({"Day / Period", "1", "2", "3"}));
  // Day 1 has no period 3. Its cell in the name row stays blank, while the same column in the two
  // time rows below shows 0.
  EXPECT_EQ(grid.Rows(1), QStringList({"Day 1", "Period 1", "Period 2", ""}));
  EXPECT_EQ(grid.Rows(2), QStringList({"Start", "8:30 AM", "0", "0"}));
  EXPECT_EQ(grid.Rows(3), QStringList({"Finish", "9:30 AM", "0", "0"}));
  EXPECT_EQ(grid.Rows(4), QStringList({"Day 2", "Period 1", "Period 2", "Period 3"}));
  EXPECT_EQ(grid.Rows(5), QStringList({"Start", "1:30 PM", "8:45 AM", "0"}));
  EXPECT_EQ(grid.Rows(6), QStringList({"Finish", "0", "0", "2:00 PM"}));
}

TEST_F(DayPeriodLists, ColumnCodesFallBackToNumbersBeyondTheFirstDay) {
  UnevenCycle();
  EXPECT_EQ(PrdColCodeFromACol(3), "C");
  // Day 1 ends at period 3, so column 4 shows its number, although day 2 does have a fourth
  // period.
  EXPECT_EQ(PrdColCodeFromACol(4), "4");
  DayList()->Item(0)->SetPeriods(5);  // typed, with no records behind it
  EXPECT_EQ(PrdColCodeFromACol(4), "4");
}

}  // namespace
