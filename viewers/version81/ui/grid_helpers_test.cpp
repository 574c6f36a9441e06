/*
 * Exercises the grid helpers on an in-memory grid whose text metrics give every character the same
 * width, so expected column widths can be worked out by hand. The fixture registers its grid as
 * the main grid before each test and removes it afterwards. The sizing flag and the busy cursor
 * hook outlive a single test, so a test that sets one puts it back itself.
 */
#include "viewers/version81/ui/grid_helpers.h"

#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_text_metrics.h"
#include "testing/scripted_responder.h"

namespace corvelle {
namespace {

// Resizes and overwrites without clearing, so the fixed counts and font of earlier steps in a test
// carry over.
void Fill(TAdvStringGrid& grid, const QList<QStringList>& rows) {
  grid.SetRowCount(int(rows.size()));
  int cols = 1;
  for (const QStringList& row : rows) cols = std::max(cols, int(row.size()));
  grid.SetColCount(cols);
  for (int r = 0; r < rows.size(); ++r) grid.SetRows(r, rows.at(r));
}

class GridHelpers : public testing::Test {
protected:
  void SetUp() override {
    grid.SetTextMetrics(&metrics);
    // Index 0 selects 9 points, which gives the 6-pixel margin in the first test's width.
    SetGridFontSize(grid, 0);
    // Registration makes this a screen grid: it is measured in its own font, and GoToRow and
    // GoToCol act on it.
    SetMainGrid(&grid);
  }
  // The grid dies with the fixture, so the shared pointer must not outlast it.
  void TearDown() override { SetMainGrid(nullptr); }
  // Declared before the grid, which holds a pointer to it: members are destroyed in reverse order,
  // so the metrics live longer.
  TCharCountTextMetrics metrics{7, 15};
  TAdvStringGrid grid;
};

TEST_F(GridHelpers, ClearedGridsForgetEarlierListingsAndMessagesStandAlone) {
  grid.SetColCount(150);
  grid.SetRowCount(1200);
  // Lies far outside the 2 x 2 shape that clearing leaves, so a clear that merely shrank the grid
  // would be caught below.
  grid.SetCells(120, 1100, "old");
  grid.SetCells(1, 1, "old");
  ClearGrid(grid);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  // Growing back to the old size brings any text left in storage into view again.
  grid.SetColCount(150);
  grid.SetRowCount(1200);
  EXPECT_EQ(grid.Cells(120, 1100), QString());
  EXPECT_EQ(grid.Cells(1, 1), QString());

  grid.SetHint("Click column to show in supplementary list");
  ShowGridMessage(grid, "There are no entries to display");
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  EXPECT_EQ(grid.FixedRows(), 0);
  EXPECT_EQ(grid.Cells(0, 0), "There are no entries to display");
  EXPECT_EQ(grid.Color(), clBtnFace);
  EXPECT_EQ(grid.Hint(), QString());
  EXPECT_EQ(grid.ColWidths(0), 31 * 7 + 6);  // the default 9-point font adds 6 pixels
}

TEST_F(GridHelpers, HeadingsAndDataCountsFollowTheFixedCells) {
  SetGridHeadings({"Only"}, grid);
  EXPECT_EQ(grid.ColCount(), 2);
  SetGridHeadings({"Period", "Class", "Room"}, grid);
  EXPECT_EQ(grid.Rows(0), (QStringList{"Period", "Class", "Room"}));

  struct TCase {
    int fixed, n, expected;
  };
  // The case 2, 1, 2 is the one where the data count is below the fixed count, giving n + 1
  // instead of n + fixed.
  for (const TCase& c : {TCase{0, 5, 6}, TCase{2, 1, 2}, TCase{1, 4, 5}, TCase{2, 3, 5}}) {
    grid.SetRowCount(10);
    grid.SetFixedRows(c.fixed);
    SetDataRowCount(grid, c.n);
    EXPECT_EQ(grid.RowCount(), c.expected) << c.fixed << " " << c.n;
  }
  // In the last case 2 is below the 3 fixed columns, so the count of 10 must stay untouched.
  for (const TCase& c : {TCase{0, 5, 6}, TCase{1, 4, 5}, TCase{3, 2, 10}}) {
    grid.SetColCount(10);
    grid.SetFixedCols(c.fixed);
    SetDataColCount(grid, c.n);
    EXPECT_EQ(grid.ColCount(), c.expected) << c.fixed << " " << c.n;
  }
}

TEST_F(GridHelpers, InsertedRowsMoveTheRowsBelowWithoutRenumbering) {
  Fill(grid, {{"No", "a"}, {"1", "b"}, {"2", "c"}, {"3", "d"}, {"4", "e"}});
  InsertGridRow(grid, 2, false);
  EXPECT_EQ(grid.Cols(1), (QStringList{"a", "b", "", "c", "d", "e"}));
  EXPECT_EQ(grid.Cols(0), (QStringList{"No", "1", "", "2", "3", "4"}));
  // Renumbering also fills the blank number left by the insertion before it.
  InsertGridRow(grid, 1, true);
  EXPECT_EQ(grid.Cols(0), (QStringList{"No", "1", "2", "3", "4", "5", "6"}));
  // Row 0 is refused, so the count stays at the 5 + 2 rows reached so far.
  InsertGridRow(grid, 0, true);
  EXPECT_EQ(grid.RowCount(), 7);

  Fill(grid, {{"No", "a"}, {"1", "b"}});
  InsertGridRow(grid, 3, false);  // beyond the end: two rows added, numbered
  EXPECT_EQ(grid.Cols(0), (QStringList{"No", "1", "2", "3"}));
}

TEST_F(GridHelpers, ColumnsAreDeletedAndCopied) {
  Fill(grid, {{"", "A", "B", "C"}, {"1", "a", "b", "c"}, {"2", "", "", "x"}, {"3", "", "", ""}});
  DeleteGridCol(grid, 1);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.Rows(0), (QStringList{"", "B", "C"}));
  // After the deletion column 2 holds C, c, x and an empty cell, so three rows count; column 1
  // ends at b and gives two.
  EXPECT_EQ(LastFilledRow(grid, 2), 3);
  EXPECT_EQ(LastFilledRow(grid, 1), 2);

  TAdvStringGrid supp;
  supp.SetTextMetrics(&metrics);
  CopyColumnToGrid(supp, grid, 2);
  EXPECT_EQ(supp.ColCount(), 2);
  EXPECT_EQ(supp.RowCount(), 3);
  EXPECT_EQ(supp.Cols(1), (QStringList{"C", "c", "x"}));
  EXPECT_EQ(supp.Cols(0), (QStringList{"", "1", "2"}));
  EXPECT_EQ(supp.FixedCols(), 1);
  EXPECT_EQ(supp.Color(), clWindow);
  // Row 2 still holds "x", which shows that row 1 alone decides between a copy and "Nil data".
  grid.SetCells(2, 1, "");
  CopyColumnToGrid(supp, grid, 2);
  EXPECT_EQ(supp.Cells(0, 0), "Nil data");
  EXPECT_EQ(supp.ColCount(), 1);

  Fill(grid, {{"", "only"}});
  grid.SetFixedCols(1);
  DeleteGridCol(grid, 1);  // every column but the last is fixed: the last one's texts go
  // Widening again shows that the text was emptied and not just hidden by the smaller count.
  grid.SetColCount(2);
  EXPECT_EQ(grid.Cells(1, 0), QString());
}

TEST_F(GridHelpers, RowsSortByIntegersNumbersOrText) {
  Fill(grid, {{"No", "Key"}, {"1", "10"}, {"2", "9"}, {"3", "100"}});
  // Text order would put 10 and 100 before 9, so this result proves that integer keys were used.
  SortGridByColumn(grid, true, 1);
  EXPECT_EQ(grid.Cols(1), (QStringList{"Key", "9", "10", "100"}));
  EXPECT_EQ(grid.Cols(0), (QStringList{"No", "2", "1", "3"}));  // whole rows move
  SortGridByColumn(grid, false, 1);
  EXPECT_EQ(grid.Cols(1), (QStringList{"Key", "100", "10", "9"}));

  // Both 2.5 and -99999 fail as integers but read as numbers. The key of -99999 starts with a
  // minus sign, which sorts before the digits.
  Fill(grid, {{"No", "Key"}, {"1", "2.5"}, {"2", "10.25"}, {"3", "-99999"}});
  SortGridByColumn(grid, true, 1);
  EXPECT_EQ(grid.Cols(1), (QStringList{"Key", "-99999", "2.5", "10.25"}));

  // The empty cell and the letters force text keys, so 10 comes before 9, and "b" stays ahead of
  // "B" because their keys are equal.
  Fill(grid, {{"No", "Key"}, {"1", "10"}, {"2", ""}, {"3", "9"}, {"4", "b"}, {"5", "B"}});
  SortGridByColumn(grid, true, 1);
  EXPECT_EQ(grid.Cols(1), (QStringList{"Key", "", "10", "9", "b", "B"}));  // text keys, stable

  int busy = 0;
  // Counts how often the busy cursor is switched on. Equal keys and column -1 must both return
  // before that, leaving the count at 0.
  ModalService::SetBusyCursorHook({[] { return false; }, [&](bool on) { busy += on ? 1 : 0; }});
  Fill(grid, {{"No", "Key"}, {"2", "same"}, {"1", "same"}});
  SortGridByColumn(grid, true, 1);
  SortGridRows(grid, -1, 1, true, 2);
  EXPECT_EQ(grid.Cols(0), (QStringList{"No", "2", "1"}));
  EXPECT_EQ(busy, 0);
  // The hook captures a local variable, so it must be removed before the test ends.
  ModalService::SetBusyCursorHook({});
}

TEST_F(GridHelpers, UniqueColumnValuesAndLoadSums) {
  Fill(grid, {{"h"}, {"b"}, {"a"}, {"B"}, {""}, {"a"}});
  // The second "a" and the "B" are dropped as duplicates, and the empty cell is skipped; the freed
  // cells at the bottom become empty.
  SortColumnUnique(grid, 0, 1);
  EXPECT_EQ(grid.Cols(0), (QStringList{"h", "a", "b", "", "", ""}));

  Fill(grid, {{"h", "Load"}, {"x", "2.5"}, {"y", "1.0/2"}, {"z", ""}, {"w", "none"}});
  // The cells add 25, 10, 0 and 0 tenths, 35 in all.
  EXPECT_EQ(SumColumnTenths(grid, 1), "3.5");
}

TEST_F(GridHelpers, ColumnsSizeToTheirWidestTextUnlessSuspended) {
  Fill(grid, {{"No", "Name", "x"}, {"1", "Alexandra", ""}});
  SetGridFontSize(grid, 1);
  EXPECT_EQ(grid.Font().Size, 8);
  EXPECT_EQ(grid.DefaultRowHeight(), 14);
  AutoSizeColumns(false, grid, 20);
  // "No" measures 14 pixels, so the minimum of 20 applies, plus the 4-pixel margin of 8 points.
  EXPECT_EQ(grid.ColWidths(0), 20 + 4);
  EXPECT_EQ(grid.ColWidths(1), 9 * 7 + 4);
  AutoSizeColumns(true, grid, 20);
  // Column 2 needs far less for itself but takes the width of "Alexandra".
  EXPECT_EQ(grid.ColWidths(2), 9 * 7 + 4);
  // Not one of the indexes 0 to 2, so it is taken as 11 points, where the margin falls back to 5.
  SetGridFontSize(grid, 11);
  EXPECT_EQ(GridCellMargin(grid), 5);
  SetGridSizingSuspended(true);
  AutoSizeColumns(false, grid, 20);
  AutoSizeColumn(grid, 2, 20);
  SetGridSizingSuspended(false);
  // Still the width from 8 points, so neither suspended call changed anything.
  EXPECT_EQ(grid.ColWidths(2), 9 * 7 + 4);
  AutoSizeColumn(grid, 2, 20);
  EXPECT_EQ(grid.ColWidths(2), 20 + 5);
}

TEST_F(GridHelpers, FindGoesColumnByColumnAndReportsTheEnd) {
  Fill(grid, {{"", "A", "B"}, {"1", "Apple", "pear"}, {"2", "plum", "Applesauce"}});
  grid.FocusCell(1, 1);
  // The current cell, itself "Apple", is passed over; "Applesauce" in the next column matches as a
  // part, letter case ignored.
  EXPECT_TRUE(FindInGrid(grid, {"apple", true, false, false}));
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  grid.FocusCell(1, 1);
  EXPECT_TRUE(FindInGrid(grid, {"PEAR", true, true, false}));
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 1);
  // Starts at "pear" in the first data row, moves to the bottom of column 1, passes "plum" and
  // stops at "Apple".
  EXPECT_TRUE(FindInGrid(grid, {"Apple", false, false, true}));  // upwards: the column to the left
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);

  grid.FocusCell(2, 2);
  // The answer is queued first because the failed search shows its message before returning.
  Responder().Answer(mrOk);
  EXPECT_FALSE(FindInGrid(grid, {"zzz", true, false, false}));
  EXPECT_EQ(Responder().LastText(), "Search completed.");
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridHelpers, OnlyTheScreenGridsScrollToARow) {
  Fill(grid, QList<QStringList>(40, QStringList{"x", "y"}));
  grid.SetClientSize(200, 16 * 11);  // the heading row and ten data rows
  GoToRow(grid, 30);
  EXPECT_EQ(grid.Row(), 30);
  // The target row keeps some rows in view below it instead of sitting at the bottom edge.
  EXPECT_EQ(grid.TopRow(), 30 - grid.VisibleRowCount() + 5);
  TAdvStringGrid other;
  Fill(other, QList<QStringList>(40, QStringList{"x", "y"}));
  // This grid is not registered, so the call must leave its current row at 1.
  GoToRow(other, 30);
  EXPECT_EQ(other.Row(), 1);
}

}  // namespace
}  // namespace corvelle
