// The shared student lists and the comparison lists' highlighting.
#include "options/screens/student_sublists_so.h"

#include "options/model/options_model_fixture_test.h"
#include "platform/grid/adv_string_grid.h"

namespace {

class StudentSublists : public TOptionsModelTest {
protected:
  TAdvStringGrid fGrid;
};

TEST_F(StudentSublists, OnlyIncludedStudentsAreListedInNumberOrderUnderTheClassHeader) {
  TStudentSO* c = Student("C", 1);
  TStudentSO* a = Student("A", 1);
  TStudentSO* b = Student("B", 1);
  b->fIncluded = false;
  QList<TStudentSO*> list = {b, a, c};
  ListStudentsFromList(&fGrid, &list, nullptr, false);
  EXPECT_EQ(list, QList<TStudentSO*>({c, a}));  // the caller's list loses the excluded student, sorted
  ASSERT_EQ(fGrid.RowCount(), 3);
  EXPECT_EQ(fGrid.Cells(0, 1), "1");
  EXPECT_EQ(fGrid.Cells(1, 1), c->NameFull());
  EXPECT_EQ(fGrid.Cells(0, 2), "2");

  TOptionRwSO* art = Option("Art", "ART");
  Grid(1, 2);
  TClassSO* cls = Place(art, 1);
  ListStudentsFromList(&fGrid, &list, cls, false);
  EXPECT_EQ(fGrid.FixedRows(), 4);
  EXPECT_EQ(fGrid.Cells(1, 3), "Students: 2");
  EXPECT_EQ(fGrid.Cells(0, 4), "1");
  EXPECT_EQ(fGrid.Cells(1, 4), c->NameFull());

  QList<TStudentSO*> none = {b};
  ListStudentsFromList(&fGrid, &none, nullptr, false);
  EXPECT_EQ(fGrid.Cells(0, 0), "There are no students in this list.");
}

TEST_F(StudentSublists, AKeyCellMissingFromAnyComparedColumnIsColoured) {
  const auto grid = [this](const QList<QStringList>& ARows) {
    fGrid.SetColCount(int(ARows[0].size()));
    fGrid.SetRowCount(int(ARows.size()));
    for (int r = 0; r < ARows.size(); ++r)
      for (int c = 0; c < ARows[r].size(); ++c) {
        fGrid.SetCells(c, r, ARows[r][c]);
        fGrid.SetColors(c, r, clWindow);
      }
  };
  // student names (tab 6): every column from 2; held by column 2 but not by column 3
  grid({{"No", "Code", "Here", "There"}, {"1", "ann", "ANN", "bob"}, {"2", "bob", "bob", "BOB"}});
  ShowDiffrencesInList(&fGrid, 6);
  EXPECT_EQ(fGrid.Colors(1, 1), clMaroon);
  EXPECT_EQ(fGrid.Colors(1, 2), clWindow);
  // number of classes (tab 5): columns 3, 5, ...; the totals row stays as it is
  grid({{"No", "Option", "a", "b", "c", "d"}, {"1", "ART", "", "x", "", "ART"}, {"2", "MUS", "", "MUS", "", "MUS"},
        {"", "Total", "", "", "", ""}});
  ShowDiffrencesInList(&fGrid, 5);
  EXPECT_EQ(fGrid.Colors(1, 1), clBlue);
  EXPECT_EQ(fGrid.Colors(1, 2), clWindow);
  EXPECT_EQ(fGrid.Colors(1, 3), clWindow);
  // other tabs colour nothing
  grid({{"No", "Code", "Here"}, {"1", "ann", "bob"}});
  ShowDiffrencesInList(&fGrid, 1);
  EXPECT_EQ(fGrid.Colors(1, 1), clWindow);
}

}  // namespace
