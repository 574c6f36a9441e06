// The parameter, student and set lists of the options module.
#include "options/screens/student_lists_so.h"

#include "core/frame_hooks.h"
#include "core/global_values.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"

namespace {

// The tests build into the one fGrid, often several times, so they also show that a builder clears
// what an earlier call left.
class OptionsStudentLists : public TOptionsModelTest {
protected:
  // HeaderF is a global, so it is deleted and set to null here; otherwise the next test would
  // start with this one's radio group and selection.
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    TOptionsModelTest::TearDown();
  }
  // Adds a student with 6 units and returns it from the end of the list. The order number is
  // worked out before the student is added, so the first gets 1. A house or roll class named here
  // also becomes a set in its list, which the gender tests rely on.
  TStudentSO* Pupil(const QString& code, const QString& gender, const QString& roll, const QString& house,
                    bool locked = false) {
    EXPECT_TRUE(AddStudentSO("Fam" + code, "First" + code, "", "", code, "", gender, roll, "", house, "", "", "", "",
                             "", "", "", 0, 0, 6, StudentSOList->Count() + 1, locked));
    return StudentSOList->Student(StudentSOList->Count() - 1);
  }
  static QStringList Row(const TAdvStringGrid& grid, int row) {
    QStringList cells;
    for (int col = 0; col < grid.ColCount(); ++col) cells << grid.Cells(col, row);
    return cells;
  }
  static QStringList Column(const TAdvStringGrid& grid, int col) {
    QStringList cells;
    for (int row = 0; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  // Creates the header and its group when first needed and reuses them after that. Eight items are
  // set so that the indexes used here exist.
  void RadioGroup(int AIndex) {
    if (!HeaderF) HeaderF = new THeaderF;
    if (!HeaderF->rg1) HeaderF->rg1Create()->SetItems({"a", "b", "c", "d", "e", "f", "g", "h"});
    HeaderF->rg1->SetItemIndex(AIndex);
  }
  TAdvStringGrid fGrid;
};

// Three sub-grids over 12 lines end at 4, 8 and 12, and the last one is not listed. Building again
// with one sub-grid must bring the row count from 19 back to 17.
TEST_F(OptionsStudentLists, TheParametersListHasARowPerSubGridBoundary) {
  Grid(3, 12);
  ListSIParameters(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 19);
  EXPECT_EQ(Row(fGrid, 17), QStringList({"Last line: Sub-Grid 1", "4"}));
  EXPECT_EQ(Row(fGrid, 18), QStringList({"Last line: Sub-Grid 2", "8"}));
  EXPECT_EQ(fGrid.Cells(1, 10), MiscSO->RestartSuffixOnEachLine() ? "Yes" : "No");
  MiscSO->SetBooleanValues(1, false);  // no line character
  ListSIParameters(&fGrid);
  EXPECT_EQ(fGrid.Cells(1, 10), "Not applicable");
  EXPECT_EQ(fGrid.Cells(0, 13), "Number of lines proposed for grid (1 - 60)");
  Grid(1, 12);
  ListSIParameters(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 17);
  EXPECT_EQ(fGrid.Cells(1, 15), "Not Applicable");
}

TEST_F(OptionsStudentLists, TheStudentNamesListShowsTheSwitchedOnColumnsOfIncludedStudents) {
  ListSIStudentNames(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "No students have been entered.");

  Pupil("S1", "F", "7A", "Red");
  TStudentSO* locked = Pupil("S2", "M", "", "Blue", true);
  // Counting from 0, the flags stand at positions 4, 6, 7, 13, 14 and 15.
  RegS->fShowDisplayFields = "000010110000011100";  // Code, Gender, Units, Locked, Email, spare field 1
  ListSIStudentNames(&fGrid);
  // Spare field 1 has no title: its column goes, and the flag with it.
  EXPECT_EQ(Row(fGrid, 0), QStringList({"No", "Full Name", "Code", "Gender", "Units", "Locked", "Email"}));
  EXPECT_EQ(RegS->fShowDisplayFields, "000010110000011000");
  ASSERT_EQ(fGrid.RowCount(), 3);
  // The first two cells, the order number and the full name, are skipped here.
  EXPECT_EQ(Row(fGrid, 1).mid(2), QStringList({"S1", "Female", "6", "Yes", ""}));
  EXPECT_EQ(Row(fGrid, 2).mid(2), QStringList({"S2", "Male", "6", "No", ""}));  // locked: not auto assigned

  MiscSO->SetStringValues(4, "Sport");
  RegS->fShowDisplayFields = "000000000000000100";
  // Leaves only S1 in the list, so the grid has two rows.
  locked->fIncluded = false;
  ListSIStudentNames(&fGrid);
  EXPECT_EQ(Row(fGrid, 0), QStringList({"No", "Full Name", "Sport"}));
  EXPECT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Cells(0, 1), "1");
  // The list still holds students, so the headings appear and not the message about none being
  // entered.
  for (TBaseName* s : *StudentSOList) s->fIncluded = false;
  ListSIStudentNames(&fGrid);
  EXPECT_EQ(fGrid.RowCount(), 1);  // the headings only
}

// Only the second spare field has a title, so two of the 23 columns go and Sport moves from column
// 18 to 17, with the code length next at 18. The code S1 has 2 characters.
TEST_F(OptionsStudentLists, TheSortGridDropsUntitledSpareFields) {
  Pupil("S1", "F", "7A", "Red", true);
  MiscSO->SetStringValues(5, "Sport");
  ListSIStudentSort(&fGrid);
  EXPECT_EQ(fGrid.ColCount(), 21);
  EXPECT_EQ(fGrid.Cells(17, 0), "Sport");
  EXPECT_EQ(fGrid.Cells(18, 0), "Code Length");
  EXPECT_EQ(fGrid.Cells(15, 1), "No");  // locked
  EXPECT_EQ(fGrid.Cells(18, 1), "2");
}

TEST_F(OptionsStudentLists, TheSetsSummaryCountsBySetInTheOrderSetsFirstOccur) {
  Pupil("S1", "F", "", "Blue");
  Pupil("S2", "M", "", "");
  Pupil("S3", "", "", "Red");
  // Written in lower case to show that S4 joins the Blue row, making 2 students there and not a
  // fourth row.
  Pupil("S4", "F", "", "blue");
  GlobalInteger = 3;  // houses
  ListSISetsSummary(&fGrid);
  EXPECT_EQ(fGrid.Cells(1, 0), "House");
  ASSERT_EQ(fGrid.RowCount(), 4);
  EXPECT_EQ(Row(fGrid, 1), QStringList({"1", "Blue", "2", "2", "0", "0"}));
  EXPECT_EQ(Row(fGrid, 2), QStringList({"2", "", "1", "0", "1", "0"}));
  EXPECT_EQ(Row(fGrid, 3), QStringList({"3", "Red", "1", "0", "0", "1"}));
  // The set type is global, so it is put back for the tests that follow.
  GlobalInteger = 0;
}

TEST_F(OptionsStudentLists, TheGenderBalanceCrossesRollClassesWithHouses) {
  Pupil("S1", "F", "7A", "Red");
  Pupil("S2", "M", "7A", "Red");
  Pupil("S3", "F", "", "Red");  // unassigned roll class
  Pupil("S4", "M", "7B", "Blue");
  RadioGroup(0);
  ListSIGenderBalance(&fGrid);
  ASSERT_EQ(fGrid.ColCount(), 13);
  ASSERT_EQ(fGrid.RowCount(), 6);
  EXPECT_EQ(fGrid.Cells(0, 0), "Roll Class / House");
  EXPECT_EQ(Column(fGrid, 0).mid(2), QStringList({"7A", "7B", "Unassigned", "Total "}));
  // The house list keeps its sets by name: Blue, then Red.
  EXPECT_EQ(fGrid.Cells(4, 0), "Blue");
  EXPECT_EQ(fGrid.Cells(8, 0), "Red");
  EXPECT_EQ(fGrid.Cells(12, 0), "All");
  EXPECT_EQ(Row(fGrid, 1).mid(1, 4), QStringList({"Females", "Males", "Not Specified", "Total"}));
  // The groups are Blue, Red and All. In 7A there is nobody in Blue and one of each gender in Red,
  // so All repeats Red.
  EXPECT_EQ(Row(fGrid, 2).mid(1), QStringList({"0", "0", "0", "0", "1", "1", "0", "2", "1", "1", "0", "2"}));
  // S3 has a house but no roll class, so she counts under Red here; the All cells of this row stay
  // blank.
  EXPECT_EQ(Row(fGrid, 4).mid(1), QStringList({"0", "0", "0", "0", "1", "0", "0", "1", "", "", "", ""}));
  // Red totals 3: the two students of 7A and the unassigned S3.
  EXPECT_EQ(Row(fGrid, 5).mid(1, 8), QStringList({"0", "1", "0", "1", "2", "1", "0", "3"}));
}

TEST_F(OptionsStudentLists, WithOneHouseItsGroupIsTheWholeAndHeadsAll) {
  Pupil("S5", "F", "7A", "Red");
  Pupil("S6", "F", "7A", "Green?");  // not a house of the list once removed below
  RadioGroup(0);
  ListSIGenderBalance(&fGrid);
  EXPECT_EQ(fGrid.ColCount(), 4 * 2 + 5);
  StudentSOHouseSetList->Delete(StudentSOHouseSetList->IndexFromName("Green?"));
  // S6 must not keep referring to the house just taken out of the list. Without a house she is no
  // longer counted, so the total for 7A is 1.
  StudentSOList->Student(1)->SetHouseSet(nullptr);
  ListSIGenderBalance(&fGrid);
  EXPECT_EQ(fGrid.ColCount(), 5);
  EXPECT_EQ(fGrid.Cells(4, 0), "All");
  EXPECT_EQ(fGrid.Cells(4, 2), "1");
}

// The columns fill separately: S2 stands in row 1 beside S1, and row 2 has only S3.
TEST_F(OptionsStudentLists, StudentsStandUnderTheirSetOrUnassigned) {
  RegS->fSIAssignStudentsToSetsGindex = 2;  // houses
  Pupil("S1", "F", "", "Red");
  Pupil("S2", "F", "", "");
  Pupil("S3", "F", "", "Red");
  RadioGroup(2);
  Project->fTaskSO = SIAssignStudentsToSets;
  // The hook is shared by the whole program, so the old one is kept and put back straight after
  // the call.
  const auto radio = FrameHooks().HeaderRadioGroupIndex;
  FrameHooks().HeaderRadioGroupIndex = [] { return 2; };
  ListSIAssignStudentsToSets(&fGrid);
  FrameHooks().HeaderRadioGroupIndex = radio;
  const auto name = [](int k) { return StudentSOList->Student(k)->NameFull(); };
  EXPECT_EQ(Row(fGrid, 0), QStringList({"No ", "Unassigned", "Red"}));
  EXPECT_EQ(Row(fGrid, 1), QStringList({"1", name(1), name(0)}));
  EXPECT_EQ(Row(fGrid, 2), QStringList({"2", "", name(2)}));
}

}  // namespace
