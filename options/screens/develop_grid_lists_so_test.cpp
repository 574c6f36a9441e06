// The develop grid's views and the grid reports.
#include "options/screens/develop_grid_lists_so.h"

#include <QLabel>

#include "core/reg_core.h"
#include "core/the_number.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"

namespace {

// Runs each listing on one shared grid with the develop grid as the current task. Tests may fill
// fGrid repeatedly because each listing they call clears it first.
class DevelopGridLists : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    Project->fTaskSO = SPDevelopGrid;
    Grid(1, 4);
  }
  // HeaderF is a global that only the duplicate-code test creates; deleting a null pointer does
  // nothing in the others. Resetting it keeps the next test from meeting a deleted form.
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    TOptionsModelTest::TearDown();
  }
  // Reads a row from the given column to the grid's right edge, so comparing the result also
  // checks the number of columns.
  static QStringList Row(const TAdvStringGrid& grid, int row, int from = 0) {
    QStringList cells;
    for (int col = from; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells;
  }
  static QString Heading(int ALine) { return Line(ALine)->NameAndTaggedLine(); }
  TAdvStringGrid fGrid;
};

TEST_F(DevelopGridLists, AnEmptyGridShowsTheFirstLineAndATotalsRow) {
  Option("English", "ENG");
  ListSPDevelopGrid(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), QStringList({"No", "Option", "Lines", "Inc", Heading(1), Heading(2)}));
  ASSERT_EQ(fGrid.RowCount(), 3);  // headings, the option, the totals
  EXPECT_EQ(fGrid.Cells(1, 2), "Totals (Classes/Maximum)");
  EXPECT_EQ(fGrid.FixedCols(), 4);
}

TEST_F(DevelopGridLists, ClassesStandInTheirGroupsRowAndLinesColumn) {
  TOptionRwSO* english = Option("English", "ENG", 1, 1);
  Sub(english)->SetNoLines(1);
  TOptionRwSO* maths = Option("Maths", "MAT", 2, 1);
  Sub(maths)->SetNoLessons(3);
  Sub(maths)->SetNoLines(2);
  Place(english, 2);
  ListSPDevelopGrid(&fGrid);
  // Lines 1 and 2 hold classes up to line 2; the next column is line 3.
  EXPECT_EQ(Row(fGrid, 0, 4), QStringList({Heading(1), Heading(2), Heading(3)}));
  const int englishRow = 1;
  EXPECT_EQ(fGrid.Cells(0, englishRow), Group(english)->OrderNoStr());
  EXPECT_EQ(fGrid.Cells(2, englishRow), "0");
  EXPECT_FALSE(fGrid.Cells(5, englishRow).isEmpty());  // its class on line 2
  EXPECT_TRUE(fGrid.Cells(4, englishRow).isEmpty());
  EXPECT_EQ(fGrid.Cells(1, 2), Group(maths)->GridName());
  EXPECT_EQ(fGrid.Cells(2, 2), "2, 3");  // three lessons on two lines, none placed
  const int totals = fGrid.RowCount() - 1;
  EXPECT_FALSE(fGrid.Cells(5, totals).isEmpty());
  EXPECT_TRUE(fGrid.Cells(6, totals).isEmpty());  // the column after the last line with classes
}

// One display number for each label the code can return; 17 has no case of its own and so checks
// the default.
TEST_F(DevelopGridLists, TheTotalsLabelFollowsTheDisplayChoice) {
  const std::pair<int, const char*> cases[] = {{0, "Totals (Classes/Maximum)"},
                                               {7, "Totals (Classes/Actual)"},
                                               {3, "Totals (Classes/Maximum/Actual)"},
                                               {6, "Totals (Classes/Remaining)"},
                                               {12, "Totals (Classes)"},
                                               {17, "Totals (Classes/Maximum/Actual/Remaining)"}};
  for (const auto& [display, label] : cases) {
    RegS->fGridDevelopDisplay = display;
    ListSPDevelopGrid(&fGrid);
    EXPECT_EQ(fGrid.Cells(1, fGrid.RowCount() - 1), label) << display;
  }
}

// The second lesson's group is added by hand to give the option two rows. With two lines wanted
// and one placed, the first row shows 2 - 1 = 1 as a single number, because lessons and lines are
// both two.
TEST_F(DevelopGridLists, ALaterLessonShowsNotApplicableInTheLinesColumn) {
  TOptionRwSO* art = Option("Art", "ART");
  Sub(art)->SetNoLessons(2);
  Sub(art)->SetNoLines(2);
  ASSERT_NE(OptionGrSOList->AddToList(Sub(art), 2), nullptr);
  Place(art, 1);
  ListSPDevelopGrid(&fGrid);
  EXPECT_EQ(fGrid.Cells(2, 1), "1");
  EXPECT_EQ(fGrid.Cells(2, 2), "N/A");
}

TEST_F(DevelopGridLists, TheCurrentLineAndCondensedViews) {
  TOptionRwSO* english = Option("English", "ENG");
  TClassSO* c = Place(english, 1);
  c->SetLock(true);
  SetTheNumber(1, lnLineSO);
  ListSPDevelopGridCurrentLine(&fGrid);
  EXPECT_EQ(fGrid.Cells(1, 0), "Options in Line " + Line(1)->GetName());
  EXPECT_EQ(fGrid.Cells(6, 1), "L");
  EXPECT_EQ(fGrid.Cells(2, 1), "25");

  ListSPDevelopGridAllDetailsCondensed(&fGrid);
  // One class on the fullest line gives 7 * 1 + 2 = 9 rows, so the totals are in row 8 and the
  // third detail label in row 3.
  EXPECT_EQ(fGrid.RowCount(), 9);
  EXPECT_EQ(fGrid.Cells(0, 3), "Same / Tag / Lock");
  EXPECT_EQ(fGrid.Cells(1, 1), "25");
  EXPECT_EQ(fGrid.Cells(0, 8), "Total (Max/Actual)");
  EXPECT_TRUE(fGrid.Cells(1, 8).startsWith("25/"));
  // Removing the only class leads to the early exit, whose message is expected in the top left
  // cell.
  ClassSOList->DeleteClass(c);
  ListSPDevelopGridAllDetailsCondensed(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No classes have been entered on the grid.");
}

TEST_F(DevelopGridLists, TheEditReportMarksDuplicateCodes) {
  // The legend label is looked up on the header form, so the form must exist before the report
  // runs. No label is expected while the codes differ; changing "10B" to "10a" then clashes with
  // "10A" and shows that case is ignored.
  HeaderF = new THeaderF;
  Project->fTaskSO = SPEditGridReport;
  TOptionRwSO* a = Option("Art", "ART");
  TOptionRwSO* b = Option("Biology", "BIO");
  Place(a, 1)->SetCode("10A");
  TClassSO* second = Place(b, 2);
  second->SetCode("10B");
  ListSPEditGridReport(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 3);
  EXPECT_EQ(HeaderF->lblColour1, nullptr);
  second->SetCode("10a");
  ListSPEditGridReport(&fGrid);
  ASSERT_NE(HeaderF->lblColour1, nullptr);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Duplicate class codes ");

  Project->fTaskSO = SRGridReport;
  // Switching these columns off leaves the class code as the one optional column, so the whole
  // heading row can be compared exactly.
  RegS->fSRGridReportOptionCode = RegS->fSRGridReportMaxClassSize = RegS->fSRGridReportActualClassSize = false;
  RegS->fSRGridReportRollClass = false;
  ListSRGridReport(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), QStringList({"No", "Line", "Class Name", "Class Code"}));
  EXPECT_EQ(Row(fGrid, 2), QStringList({"2", Line(2)->NameListFormat(), second->GetName(), "10a"}));
}

}  // namespace
