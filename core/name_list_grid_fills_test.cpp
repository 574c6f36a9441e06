/*
 * Puts chosen texts into column 0 of the main grid and checks which records the list finds or
 * marks from them; the combo test uses a grid of its own. The fixture builds fresh records for
 * each test, numbered from 1 in the order they are added.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "core/base_name_list.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// Four records A..D in a list, and the main grid.
class NameListGridFills : public testing::Test {
protected:
  void SetUp() override {
    for (const char* code : {"A", "B", "C", "D"}) {
      // The count is read before Add, so A gets number 1. fRecords owns the records and must hold
      // them while the list points to them.
      fRecords.push_back(std::make_unique<TBaseName>(QString("Name ") + code, code, QString(), fList.Count() + 1));
      fList.Add(fRecords.back().get());
    }
  }
  void Col0(const QStringList& cells) {
    GetAsg()->SetRowCount(int(cells.size()));
    GetAsg()->SetCols(0, cells);
  }

  TGridFormsForTests fForms;
  TBaseNameList fList;
  std::vector<std::unique_ptr<TBaseName>> fRecords;
};

TEST_F(NameListGridFills, ItemFromTheNumberInColumnZeroOrFromTheRow) {
  // The first cell is row 0, the heading, so "3" stands in row 1 and asks for the third record.
  Col0({"No", "3", "", "x", "9", "0"});
  EXPECT_EQ(fList.ObjectFromsgCol0Number(1), fList[2]);
  EXPECT_EQ(fList.ObjectFromsgCol0Number(2), fList[1]);  // no number: the row's item
  EXPECT_EQ(fList.ObjectFromsgCol0Number(3), fList[2]);
  EXPECT_EQ(fList.ObjectFromsgCol0Number(4), nullptr);   // beyond the list
  EXPECT_EQ(fList.ObjectFromsgCol0Number(5), nullptr);   // row beyond the list
  EXPECT_EQ(fList.ObjectFromsgCol0Number(0), nullptr);
}

TEST_F(NameListGridFills, IncludedWhenTheOrderNumberStandsInColumnZero) {
  // The rows do not matter here, just the numbers: 4 and 2 mark D and B, and "Total" matches
  // nothing.
  Col0({"", "4", "2", "Total"});
  fList.SetIncludedFromCol0Number();
  EXPECT_EQ(fList.ArrayOfIncluded(), (QList<bool>{false, true, false, true}));
}

TEST_F(NameListGridFills, GridComboGetsEveryItemAndTheSortFlag) {
  TAdvStringGrid grid;
  grid.SetComboItems({"old"});
  fList[0]->fIncluded = false;
  fList.FillGridCombo(&grid, 2, true);
  EXPECT_EQ(grid.ComboItems(), (QStringList{"Name A / A", "Name B / B", "Name C / C", "Name D / D"}));
  EXPECT_TRUE(grid.ComboSorted());
  fList.FillGridCombo(&grid, 0, false);
  EXPECT_EQ(grid.ComboItems(), (QStringList{"A", "B", "C", "D"}));
  EXPECT_FALSE(grid.ComboSorted());
}

}  // namespace
