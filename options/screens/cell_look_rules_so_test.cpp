// The options module's cell colours, bold text and separator lines.
#include "options/screens/cell_look_rules_so.h"

#include <QLabel>
#include <memory>

#include "core/global_values.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/model/reg_s.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Differs from the named colours expected below, so a result equal to kIn means the rule handed
// the colour back untouched.
constexpr TColor kIn = 0x123456;  // the colour handed in

// Brush colours a cell of whichever grid GetAsg answers at that moment and passes the cell's
// current text, so an edit or a new sheet shows up in the next call.
class CellLookRulesSO : public TOptionsScreensTest {
protected:
  TColor Brush(int col, int row) {
    TAdvStringGrid* asg = GetAsg();
    return BrushColorSO(asg, col, row, asg->Cells(col, row), kIn);
  }
};

// A rule still pending under a name ending in "SO" fails here; pending rules with other endings
// are ignored.
TEST_F(CellLookRulesSO, InstallBindsEveryOptionsRule) {
  for (const QString& rule : PendingGridRules()) EXPECT_FALSE(rule.endsWith("SO")) << rule.toStdString();
}

TEST_F(CellLookRulesSO, ParametersAndStudentNames) {
  // The first inner list is row 0, so "House" and "house" fall on rows 2 and 3, "Class" on row 6
  // and "Line" on row 7.
  Sheet(SIParameters, {{"Parameter", "Value"}, {"Spare", ""}, {"S1", "House"}, {"S2", "house"}, {"S3", "Sport"},
                       {"O", ""}, {"Class", ""}, {"Line", "Yes"}});
  EXPECT_EQ(Brush(1, 2), clRed);  // "House" and "house" repeat each other
  EXPECT_EQ(Brush(1, 3), clRed);
  EXPECT_EQ(Brush(1, 4), clInfoBk);
  EXPECT_EQ(Brush(1, 6), clBtnFace);  // a heading row
  EXPECT_TRUE(FontBoldSO(GetAsg(), 0, 6));
  EXPECT_FALSE(FontBoldSO(GetAsg(), 0, 7));

  Student("C1", 4);
  Student("C2", 4);
  // Both rows hold "Ann" and "C1", so name and code are red until row 2 is edited to "Bo" and
  // "C2". Without a repeat the two columns differ: a name is clBtnFace, a code clInfoBk.
  Sheet(SIStudentNames, {{"No", "Full Name", "Code", "House"}, {"1", "Ann", "C1", "Red"}, {"2", "Ann", "C1", ""}});
  EXPECT_EQ(Brush(1, 1), clRed);
  EXPECT_EQ(Brush(2, 2), clRed);
  EXPECT_EQ(Brush(3, 1), clInfoBk);
  GetAsg()->SetCells(1, 2, "Bo");
  GetAsg()->SetCells(2, 2, "C2");
  EXPECT_EQ(Brush(1, 2), clBtnFace);
  EXPECT_EQ(Brush(2, 2), clInfoBk);
}

// Red for a repeated name or code, as a walk down the column finds it, through edits, row moves and a
// second grid of the same task painted in between.
TEST_F(CellLookRulesSO, RepeatedNamesAndCodesFollowEveryChange) {
  // The spaces in " Ann" and "C3 " must not hide a repeat, while a difference in case alone is no
  // repeat.
  TAdvStringGrid* asg = Sheet(SIStudentNames, {{"No", "Full Name", "Code"}, {"1", "Ann", "A1"}, {"2", " Ann", "B2"},
                                                {"3", "Bo", "a1"}, {"4", "Cy", "C3 "}, {"5", "Di", "C3"}});
  // Both names repeat here and neither code does, so counts carried over from the first grid would
  // give wrong colours. The unique_ptr lets the test destroy this grid midway.
  auto other = std::make_unique<TAdvStringGrid>();
  other->SetColCount(3);
  other->SetRowCount(3);
  other->SetRows(0, {"No", "Full Name", "Code"});
  other->SetRows(1, {"1", "Bo", "X"});
  other->SetRows(2, {"2", "Bo", "Y"});
  // Works out the expected repeats by comparing each row with all the others, trimmed but
  // case-sensitive. It checks only red against not red, which is why the exact plain colours are
  // tested separately between the steps.
  const auto expectRepeats = [&](TAdvStringGrid* grid, const char* step) {
    for (int col = 1; col <= 2; ++col)
      for (int row = 1; row < grid->RowCount(); ++row) {
        bool repeated = false;
        for (int r = 1; r < grid->RowCount(); ++r)
          repeated |= r != row && grid->Cells(col, r).trimmed() == grid->Cells(col, row).trimmed();
        const TColor brush = BrushColorSO(grid, col, row, grid->Cells(col, row), kIn);
        EXPECT_EQ(brush == clRed, repeated) << step << " " << col << "," << row;
      }
  };
  expectRepeats(asg, "built");  // "Ann" twice, "C3" twice; "a1" is not "A1"
  EXPECT_EQ(Brush(1, 1), clRed);
  EXPECT_EQ(Brush(2, 4), clRed);
  expectRepeats(other.get(), "second grid");
  // Row 2 changes from " Ann" to "Bo": row 1 loses its partner and turns plain, while row 3,
  // untouched itself, turns red.
  asg->SetCells(1, 2, "Bo");
  expectRepeats(asg, "edited");
  EXPECT_EQ(Brush(1, 1), clBtnFace);
  EXPECT_EQ(Brush(1, 3), clRed);
  // Removing row 4 takes "C3 " away and moves "Di" up into its place, so the code now at row 4
  // stands alone.
  asg->RemoveRows(4, 1);
  expectRepeats(asg, "row removed");
  EXPECT_EQ(Brush(2, 4), clInfoBk);
  // The new row 2 repeats the "A1" of row 1 and pushes the later rows down by one, so counts and
  // row positions both change.
  asg->InsertRows(2, 1);
  asg->SetRows(2, {"6", "Cy", "A1"});
  expectRepeats(asg, "row inserted");
  // Colours must already be right between BeginUpdate and EndUpdate. "Z9" breaks the "A1" pair
  // inside the batch, and writing "A1" back restores it before the batch closes.
  asg->BeginUpdate();
  asg->SetCells(2, 1, "Z9");
  expectRepeats(asg, "in a batch");
  asg->SetCells(2, 1, "A1");
  asg->EndUpdate();
  expectRepeats(asg, "batched");
  asg->SetCells(2, 1, "Z9");
  EXPECT_EQ(Brush(2, 2), clInfoBk);
  other->SetCells(1, 2, "Cy");
  expectRepeats(other.get(), "second grid edited");
  other.reset();  // the counts follow no grid that is gone
  expectRepeats(asg, "first grid again");
}

TEST_F(CellLookRulesSO, PreferenceSummaryUnits) {
  MiscSO->SetIntegerValues(6, 4);
  TOptionRwSO* art = Option("Art", "ART", 2);
  TStudentSO* s = Student("C1", 4, {Sub(art)});
  struct TCase {
    QString units, nominated;
    TColor unitsColour, nominatedColour;
  };
  // The units to assign against the file's default of 4; nominated units against those to assign.
  const TCase cases[] = {
      {"4", "4", clInfoBk, kIn}, {"3", "4", clRed, kIn}, {"5", "2", clBlue, clYellow}, {"4", "2", clInfoBk, clYellow}};
  // With units 5 and 2 nominated, 5 is above the default 4, giving blue, and 2 is below 5, giving
  // yellow. With 3 and 4, 3 is below 4, giving red, and the nominated 4 is not short of 3, so its
  // colour stays kIn.
  for (const TCase& c : cases) {
    Sheet(SIStudentPreferencesSummary, {{"No", "Student", "Units", "Nom", "1"},
                                        {QString::number(s->GetOrderNo()), "x", c.units, c.nominated, "Art"}}, 2);
    EXPECT_EQ(Brush(2, 1), c.unitsColour) << c.units.toStdString();
    EXPECT_EQ(Brush(3, 1), c.nominatedColour) << c.units.toStdString();
  }
  // The sheet of the last case is still in place after the loop.
  EXPECT_EQ(Brush(4, 1), clWindow);
  EXPECT_TRUE(DrawColSO(GetAsg(), 3));  // after "Nom"
  EXPECT_FALSE(DrawColSO(GetAsg(), 2));
}

TEST_F(CellLookRulesSO, TalliesAndTheConflictMatrix) {
  RegS->SetIncludeReservePreferences(true);
  Sheet(SITallies, {{"No", "Option", "Code", "Max", "Min", "Classes", "Lines", "Auto", "Exc", "Inc"},
                    {"1", "Art", "ART", "Nil Max", "0", "1", "2", "Yes", "99", "99"},
                    {"2", "Music", "MUS", "20", "0", "2", "0", "No", "41", "40"}});
  EXPECT_EQ(Brush(6, 1), clBlue);  // fewer classes than lines
  EXPECT_EQ(Brush(6, 2), clInfoBk);
  EXPECT_EQ(Brush(7, 2), GetAsg()->FixedColor());
  EXPECT_EQ(Brush(8, 1), GetAsg()->FixedColor());  // "Nil Max" never red
  EXPECT_EQ(Brush(9, 1), GetAsg()->FixedColor());
  EXPECT_EQ(Brush(8, 2), clRed);  // 20 x 2 below 41
  // 20 x 2 is 40, and a count equal to that limit is not over it; 41 in the neighbouring column
  // is.
  EXPECT_EQ(Brush(9, 2), GetAsg()->FixedColor());
  EXPECT_TRUE(DrawColSO(GetAsg(), 9));
  EXPECT_FALSE(DrawColSO(GetAsg(), 8));

  TAdvStringGrid* asg = Sheet(SIConflictMatrix, {{"No", "Option", "A", "B"}, {"1", "A", "-", "0"}, {"2", "B", "3", "-"}});
  // Options start at column 2 but at row 1, so the diagonal cell of row n is column n + 1.
  EXPECT_EQ(Brush(2, 1), clSilver);
  EXPECT_EQ(Brush(3, 2), clSilver);
  EXPECT_EQ(Brush(3, 1), asg->FixedColor());
  EXPECT_EQ(FontColorSO(asg, 3, 1, "0", clWindow), clGray);
  EXPECT_EQ(FontColorSO(asg, 2, 2, "3", clWindow), clWindowText);
}

TEST_F(CellLookRulesSO, OptionDetailsWithSeveralSubGrids) {
  Grid(2, 10);
  Sheet(SIOptionDetails,
        {{"No", "Name", "Code", "BOS", "Sub-Grids", "Units", "SG", "Gender", "Corresponding Lines", "Same Students"},
         {"1", "Art", "", "", "1", "1", "1", "Both", "No", "No"},
         {"2", "Art", "MUS", "", "2", "1", "1", "Both", "No", "Yes"}});
  EXPECT_EQ(Brush(1, 1), clRed);
  EXPECT_EQ(Brush(2, 1), clMoneyGreen);
  EXPECT_EQ(Brush(8, 1), GetAsg()->FixedColor());  // one sub-grid
  // Both rows say "No" for corresponding lines; only the count of 2 under "Sub-Grids" makes this
  // one blue.
  EXPECT_EQ(Brush(8, 2), clBlue);
  EXPECT_EQ(Brush(5, 2), clInfoBk);
}

TEST_F(CellLookRulesSO, JoinsMarkOptionsWithoutNominationsAndLegendIt) {
  // The joins rule writes its legend on the header form's label, so the form must exist before the
  // first Brush call.
  HeaderF = new THeaderF;  // freed by the fixture
  TOptionRwSO* art = Option("Art", "ART");
  const QString name = Sub(art)->NameFormat(RegS->GetNameFormat(lfOptionSO));
  Sheet(SIOCJoins, {{"No", "Group"}, {"1", "note"}, {"2", name + "  (0)"}});
  EXPECT_EQ(Brush(1, 2), clBlue);
  ASSERT_TRUE(HeaderF->lblColour1);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Options with no nominations ");
  // The cell text still ends in "(0)" after this nomination, yet the blue goes: the colour follows
  // the model's nominations, not the number in the text.
  Student("C1", 1, {Sub(art)});
  EXPECT_EQ(Brush(1, 2), kIn);
  EXPECT_EQ(Brush(1, 1), clInfoBk);
  EXPECT_EQ(Brush(0, 2), GetAsg()->FixedColor());
}

TEST_F(CellLookRulesSO, AssignmentMarkers) {
  // Two stars give sky blue and one star money green; an unmarked name keeps the colour handed in,
  // and an empty cell takes the grid's fixed colour.
  Sheet(SPDivideStudents, {{"No", "A", "B"}, {"1", "** Ann", "* Bo"}, {"2", "Cy", ""}});
  EXPECT_EQ(Brush(1, 1), clSkyBlue);
  EXPECT_EQ(Brush(2, 1), clMoneyGreen);
  EXPECT_EQ(Brush(1, 2), kIn);
  EXPECT_EQ(Brush(2, 2), GetAsg()->FixedColor());
  // Two columns after the fixed one: the balance, then whether all are assigned.
  Sheet(SPAssignedSummary, {{"No", "Student", "Units", "Balance", "All"}, {"1", "Ann", "3", "-1", "Yes"},
                            {"2", "Bo", "2", "2", "No"}, {"3", "Cy", "2", "0", "No"}});
  EXPECT_EQ(Brush(3, 1), clRed);
  EXPECT_EQ(Brush(3, 2), clFuchsia);
  EXPECT_EQ(Brush(3, 3), clBtnFace);
  EXPECT_EQ(Brush(4, 1), clAqua);
  EXPECT_EQ(Brush(4, 2), clBtnFace);
  EXPECT_EQ(Brush(2, 2), clBtnFace);
  // The two "Art" cells differ only in the trailing space, which is what turns the first aqua;
  // trimming the text would lose the mark.
  Sheet(SPReserveAssigned, {{"No", "Student", "Pref"}, {"1", "Ann", "Art "}, {"2", "Bo", "Art"}});
  EXPECT_EQ(Brush(2, 1), clAqua);
  EXPECT_EQ(Brush(2, 2), kIn);
}

TEST_F(CellLookRulesSO, DevelopGridLinesFollowTheDisplaySetting) {
  // Seventeen identical rows make 16 the last row index, and six values make 5 the last column.
  Sheet(SPDevelopGrid, QList<QStringList>(17, {"1", "A", "1", "Yes", "x", "y"}));
  RegS->fGridDevelopDisplay = 15;
  EXPECT_TRUE(DrawColSO(GetAsg(), 2));
  EXPECT_TRUE(DrawRowSO(GetAsg(), 7));
  EXPECT_TRUE(DrawRowSO(GetAsg(), 15));  // the second-last row
  EXPECT_FALSE(DrawRowSO(GetAsg(), 8));
  RegS->fGridDevelopDisplay = 16;
  EXPECT_FALSE(DrawColSO(GetAsg(), 2));
  EXPECT_FALSE(DrawRowSO(GetAsg(), 7));
  GlobalActivePrint = true;  // a print still closes the fixed columns and the grid
  EXPECT_TRUE(DrawColSO(GetAsg(), 0 + GetAsg()->FixedCols() - 1) || GetAsg()->FixedCols() == 1);
  EXPECT_TRUE(DrawColSO(GetAsg(), 5));
  // Put back before the ASSERT below, which could leave the test early and carry the print state
  // into later tests.
  GlobalActivePrint = false;
  // The develop grid's colours are its unit's.
  ASSERT_TRUE(BindTaskRoutine<TColor(TAdvStringGrid*, int, int, const QString&, TColor)>(
      "SPDevelopGridUnit.BrushColor", [](TAdvStringGrid*, int, int, const QString&, TColor) { return clLime; }));
  EXPECT_EQ(Brush(4, 3), clLime);
}

}  // namespace
