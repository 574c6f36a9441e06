/*
 * Checks the student and class listings on two students of one roll class: Ames has an added and a
 * core class, Bell has none. The source rule is tested directly, then through the cell texts and
 * colours it leads to. The band test walks through the listing's states in turn, from no bands,
 * through no selected set, to names sorted into columns.
 */
#include "timetable/lists/cross_lists_td.h"

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/band_td.h"
#include "timetable/model/reg_t.h"

namespace {

// Ames takes PHY as an added class and ART as a core class; Bell is absent from her student file.
class CrossLists : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    r7a = RollClass("7A");
    phy = Class(ClassGroup(r7a, 1, 6), ClassName("PHY"));
    art = Class(ClassGroup(r7a, 2, 4), ClassName("ART"));
    ames = Student("Ames", "7A");
    bell = Student("Bell", "7A");
    ames->fFilePresent = true;
    // The letter chooses the student's list: "E" files the class as added and "C" as core, and the
    // band test uses "B" for banded.
    ames->AddClass(phy, "E");
    ames->AddClass(art, "C");
    // The listings pass over students who are not included, so this follows the creation of the
    // students. The band test repeats it after creating two more.
    StudentList()->SetIncluded(true);
    // One name column puts the first class in column 2, which the cell positions in the tests rely
    // on.
    RegT->fStudentNamesSeparateColumns = false;
  }
  TRollClassTD* r7a = nullptr;
  TClassTD *phy = nullptr, *art = nullptr;
  TStudentTD *ames = nullptr, *bell = nullptr;
  TAdvStringGrid grid;
};

TEST_F(CrossLists, SourceRuleFollowsTheComboIndex) {
  EXPECT_EQ(ClassSourceTD(ames, phy, 0), csAdded);
  EXPECT_EQ(ClassSourceTD(ames, phy, 1), csAdded);
  EXPECT_EQ(ClassSourceTD(ames, phy, 2), csNone);  // students to classes only: an added class is not shown
  EXPECT_EQ(ClassSourceTD(ames, art, 4), csCore);
  EXPECT_EQ(ClassSourceTD(ames, art, 1), csNone);
  EXPECT_EQ(ClassSourceTD(bell, art, 0), csNone);
  EXPECT_EQ(ClassSourceColourTD(csAdded), clYellow);
  EXPECT_EQ(ClassSourceColourTD(csCore), TColor(32896));
  EXPECT_EQ(ClassSourceColourTD(csStudentOptions), clNone);
}

TEST_F(CrossLists, ClassesToStudentsColoursBySource) {
  sgNilData(&grid, "No data");  // the previous task's message leaves one cell
  ListTIClassesToStudents(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Student", "1", "2"}));
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(1, 1), ames->NameFull());
  EXPECT_EQ(grid.Cells(2, 1), "7A " + phy->GetClassName()->NameListFormat() + " ");
  EXPECT_EQ(grid.Colors(2, 1), clYellow);
  EXPECT_EQ(grid.Cells(3, 1), "7A " + art->GetClassName()->NameListFormat() + " ");
  EXPECT_EQ(grid.Colors(3, 1), TColor(32896));
  EXPECT_EQ(grid.Colors(1, 2), clRed);  // absent from the student file
  EXPECT_NE(grid.Colors(1, 1), clRed);
  // Bell has no classes but keeps her row, with the class cells empty.
  EXPECT_EQ(grid.Cells(2, 2), "");
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(CrossLists, SummaryListsGroupRowIds) {
  ListTIStudentClassesSummary(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(1, 1), ames->NameFull());
  EXPECT_EQ(grid.Cells(2, 1), phy->GroupRowID() + " " + phy->GetClassName()->NameListFormat());
  EXPECT_EQ(grid.Colors(2, 1), clYellow);
  EXPECT_EQ(grid.FixedCols(), 2);
}

TEST_F(CrossLists, StudentsToBandsByTheSelectedSet) {
  ListTIStudentsToBands(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No banded classes to display.");

  TRollClassTD* r7b = RollClass("7B");
  TClassTD* b1 = Class(ClassGroup(r7b, 1, 2), ClassName("B1"));
  auto* band = new TBandTD("1", "", 1);
  BandList()->Add(band);
  auto* set = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set);
  // The order of adding fixes the columns: ART's group gives 7A in column 2 and B1's group gives
  // 7B in column 3.
  set->_ListClassGroups.Add(art->GetClassGroup());
  set->_ListClassGroups.Add(b1->GetClassGroup());
  BandSetStr.clear();
  ListTIStudentsToBands(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no banded classes with unassigned students.");

  TStudentTD* cole = Student("Cole", "7B");
  cole->AddClass(b1, "B");
  Student("Dunn", "8A");  // not a roll class of the set: not listed
  StudentList()->SetIncluded(true);
  BandSetStr = GetBandSetStr(band, set);
  ListTIStudentsToBands(&grid);
  // Cleared before the checks, because a failing ASSERT would leave the test early and pass the
  // selection on to later tests.
  BandSetStr.clear();
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Unassigned", "7A", "7B"}));
  ASSERT_EQ(grid.RowCount(), 3);
  // Ames takes ART, which belongs to the set, but as a core class; only the banded list is
  // searched, so she stays Unassigned. Cole holds B1 as a banded class and lands under 7B.
  EXPECT_EQ(grid.Rows(1), QStringList({"1", ames->NameFull(), "", cole->NameFull()}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", bell->NameFull(), "", ""}));
}

}  // namespace

namespace {

TEST_F(CrossLists, StudentsToClassesNeedsEntriesToShow) {
  ListTIStudentsToClasses(&grid);  // no selection pane entries
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "No entries to display.");
}

}  // namespace
