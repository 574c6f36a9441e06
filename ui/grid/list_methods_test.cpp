#include "ui/grid/list_methods.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

class ListMethods : public testing::Test {
protected:
  TGridFormsForTests fForms;
};

// A list of rows rows and 4 columns.
void FillRows(TAdvStringGrid* sg, int rows) {
  sg->SetColCount(4);
  sg->SetRowCount(rows);
  for (int row = 1; row < rows; ++row) sg->SetCells(0, row, QString::number(row));
}

TEST_F(ListMethods, RebuildKeepsTheCurrentCellScrollPositionAndEditMode) {
  TAdvStringGrid* asg = GetAsg();
  int rows = 30;
  bool editModeWhileFilling = true;
  ListRoutines.TheListAsg = [&](TAdvStringGrid* sg) {
    editModeWhileFilling = AsgEditMode;
    FillRows(sg, rows);
  };
  MainListColRow();
  asg->FocusCell(2, 20);
  asg->SetTopRow(15);
  AsgEditMode = true;

  rows = 25;
  MainListColRow();
  EXPECT_FALSE(editModeWhileFilling);
  EXPECT_TRUE(AsgEditMode);
  EXPECT_EQ(asg->Col(), 2);
  EXPECT_EQ(asg->Row(), 20);
  EXPECT_EQ(asg->TopRow(), 15);

  rows = 10;  // the kept row is beyond the new list
  MainListColRow();
  EXPECT_EQ(asg->Row(), 9);
  EXPECT_EQ(asg->RowCount(), 10);
}

TEST_F(ListMethods, PaneIsFilledWhenTheTaskHasOneAndHiddenOtherwise) {
  SuppListF->show();
  SuppList();
  EXPECT_FALSE(SuppListF->isVisible());
  ListRoutines.TheSuppListAsg = [](TAdvStringGrid* sg) { sg->SetCells(1, 1, "detail"); };
  GetSuppListAsg()->SetCells(0, 1, "old");
  SuppList();
  EXPECT_TRUE(SuppListF->isVisible());
  EXPECT_EQ(GetSuppListAsg()->Cells(1, 1), "detail");
  EXPECT_EQ(GetSuppListAsg()->Cells(0, 1), "");
  EXPECT_FALSE(TimetableTranspose());
}

}  // namespace
