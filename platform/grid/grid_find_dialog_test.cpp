/*
 * Drives the find dialog and the search footer against one small grid and checks after each step
 * which cell is current and what message, count or highlight came with it. Fill gives every test
 * the same names, so the expected cells can be read off its table. The dialog tests click through
 * FindClick and queue an answer with Responder before a search that ends in a message. The footer
 * tests set the widgets and call Search themselves, while the highlight follows from the widgets'
 * signals.
 */
#include "platform/grid/grid_find_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_search_panel.h"
#include "testing/scripted_responder.h"

namespace {

// A grid with a fixed row and column:
//        col 1   col 2
// row 1  Ann     Bob
// row 2  Cy      Anna
// row 3  ann     Ann
void Fill(TAdvStringGrid& grid) {
  grid.SetColCount(3);
  grid.SetRowCount(4);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  const char* cells[3][2] = {{"Ann", "Bob"}, {"Cy", "Anna"}, {"ann", "Ann"}};
  // Row 0 and column 0 are the fixed ones, so the names start at (1, 1) and the array indices are
  // one less than the grid's.
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 2; ++col) grid.SetCells(col, row, cells[row - 1][col - 1]);
}

struct TFound {
  int col, row;
};

TEST(GridFindDialog, EachFindGoesOnFromTheCellFoundLastAsTheSettingsSay) {
  struct TCase {
    const char* name;
    std::function<void(TAdvGridFindDialog&)> settings;
    QList<TFound> found;  // the current cell after each Find that finds
  } cases[] = {
      {"row by row, any case, part of the cell", [](TAdvGridFindDialog&) {}, {{1, 1}, {2, 2}, {1, 3}, {2, 3}}},
      {"match case", [](TAdvGridFindDialog& d) { d.cbMatchCase->setChecked(true); }, {{1, 1}, {2, 2}, {2, 3}}},
      {"whole cell", [](TAdvGridFindDialog& d) { d.cbWholeCell->setChecked(true); }, {{1, 1}, {1, 3}, {2, 3}}},
      {"column by column",
       [](TAdvGridFindDialog& d) { d.cbRowByRow->setChecked(false); },
       {{1, 1}, {1, 3}, {2, 2}, {2, 3}}},
      {"backward", [](TAdvGridFindDialog& d) { d.rbBackward->setChecked(true); }, {{2, 3}, {1, 3}, {2, 2}, {1, 1}}},
      {"current column",
       [](TAdvGridFindDialog& d) { d.rbCurrentColumn->setChecked(true); },
       {{2, 2}, {2, 3}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TAdvStringGrid grid;
    Fill(grid);
    // The starting cell (2, 1) holds Bob. It picks the column for the current-column case, while
    // the forward cases over all cells still expect (1, 1) first: a new search starts at the edge
    // of the grid, not at the current cell.
    grid.SetCol(2);
    grid.SetRow(1);
    TAdvGridFindDialog dialog(&grid);
    c.settings(dialog);
    dialog.edTextToFind->setText("Ann");
    for (const TFound& cell : c.found) {
      ASSERT_TRUE(dialog.FindClick());
      EXPECT_EQ(grid.Col(), cell.col);
      EXPECT_EQ(grid.Row(), cell.row);
    }
    // The answer must be queued before the click, because the message comes up inside FindClick.
    // The expected cells are used up here, so a false result also shows that no further cell
    // matches.
    Responder().Answer(mrOk);
    EXPECT_FALSE(dialog.FindClick());
    EXPECT_EQ(Responder().LastText(), "No more occurrences of text Ann");
    // After the last one the search starts again from the beginning.
    EXPECT_TRUE(dialog.FindClick());
    // For the backward case this is (2, 3): the beginning is meant in the direction of the search.
    EXPECT_EQ(grid.Col(), c.found.first().col);
    EXPECT_EQ(grid.Row(), c.found.first().row);
  }
}

TEST(GridFindDialog, ATextNowhereInTheGridSaysSoUnderTheDialogsCaption) {
  TAdvStringGrid grid;
  Fill(grid);
  TAdvGridFindDialog dialog(&grid);
  EXPECT_TRUE(dialog.rbForward->isChecked());
  EXPECT_TRUE(dialog.rbAllCells->isChecked());
  // The first text is also the caption of the messages. The last one ends in a space because the
  // search text is appended to it, while the one before it is shown as it stands.
  dialog.SetTexts("Find text", "Text to find", "Direction", "Scope", "Options", "Could not find text",
                  "No more occurrences of text ");
  dialog.Execute("Zed");
  EXPECT_EQ(dialog.edTextToFind->text(), "Zed");
  Responder().Answer(mrOk);
  EXPECT_FALSE(dialog.FindClick());
  ASSERT_FALSE(Responder().Requests().isEmpty());
  EXPECT_EQ(Responder().Requests().back().text, "Could not find text");
  EXPECT_EQ(Responder().Requests().back().caption, "Find text");
  dialog.close();
  // Changing the text starts a new search.
  dialog.edTextToFind->setText("Bob");
  EXPECT_TRUE(dialog.FindClick());
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 1);
}

}  // namespace

namespace {

// Search numbers a cell row * 3 + col here, so the matches are 4, 8, 10 and 11 and the start (2,
// 1) is 5. The first step forward therefore lands on 8, the second of four. The fourth step wraps
// to the first match and the fifth wraps back to the last.
TEST(GridSearchPanel, NextAndPreviousGoRoundTheCellsHoldingTheTextAndCountThem) {
  TAdvStringGrid grid;
  Fill(grid);
  grid.SetCol(2);
  grid.SetRow(1);
  TGridSearchPanel panel(&grid);
  struct TStep {
    bool forward;
    TFound cell;
    const char* result;
  } steps[] = {{true, {2, 2}, "(2 of 4)"}, {true, {1, 3}, "(3 of 4)"}, {true, {2, 3}, "(4 of 4)"},
               {true, {1, 1}, "(1 of 4)"}, {false, {2, 3}, "(4 of 4)"}, {false, {1, 3}, "(3 of 4)"}};
  // setText emits textChanged but not textEdited, so no search runs yet and the steps start from
  // (2, 1).
  panel.edSearch->setText("ann");
  for (const TStep& step : steps) {
    ASSERT_TRUE(panel.Search(step.forward));
    EXPECT_EQ(grid.Col(), step.cell.col);
    EXPECT_EQ(grid.Row(), step.cell.row);
    EXPECT_EQ(panel.lblResult->text(), step.result);
  }
  // Typing looks from the current cell itself; match case and hidden columns narrow the cells counted.
  grid.SetCol(1);
  grid.SetRow(1);
  // Ticking the box already searches and moves to (1, 3), the one cell with a lower-case ann. The
  // call below stays there because it counts the current cell.
  panel.cbMatchCase->setChecked(true);
  ASSERT_TRUE(panel.Search(true, true));
  EXPECT_EQ(panel.lblResult->text(), "(1 of 1)");
  EXPECT_EQ(grid.Row(), 3);
  panel.cbMatchCase->setChecked(false);
  // Only (1, 1) and (1, 3) are left to count. The current cell is still (1, 3), hence 2 of 2;
  // skipping it would wrap to 1 of 2.
  grid.HideColumn(2);
  ASSERT_TRUE(panel.Search(true, true));
  EXPECT_EQ(panel.lblResult->text(), "(2 of 2)");
  panel.edSearch->setText("Zed");
  EXPECT_FALSE(panel.Search(true));
  EXPECT_EQ(panel.lblResult->text(), "(0 of 0)");
  panel.Clear();
  EXPECT_TRUE(panel.lblResult->text().isEmpty());
}

TEST(GridSearchPanel, HighlightMarksTheSearchTextInEveryCellWhileTicked) {
  TAdvStringGrid grid;
  Fill(grid);
  grid.SetCells(0, 1, "Ann");  // a heading is not marked
  grid.SetCells(1, 2, "Annie and ANN");
  TGridSearchPanel panel(&grid);
  EXPECT_EQ(panel.cbHighlight->text(), "Highlight");
  using TRanges = std::vector<std::pair<int, int>>;
  panel.edSearch->setText("ann");
  EXPECT_TRUE(grid.HighlightRanges(1, 1).empty());  // not ticked
  panel.cbHighlight->setChecked(true);
  EXPECT_EQ(grid.HighlightRanges(1, 1), (TRanges{{0, 3}}));
  // Each pair is a start and a length: "Annie and " takes ten characters, so the second match
  // starts at 10.
  EXPECT_EQ(grid.HighlightRanges(1, 2), (TRanges{{0, 3}, {10, 3}}));
  EXPECT_EQ(grid.HighlightRanges(2, 2), (TRanges{{0, 3}}));
  EXPECT_TRUE(grid.HighlightRanges(0, 1).empty());
  EXPECT_TRUE(grid.HighlightRanges(2, 1).empty());
  // The search text is lower case, so Ann in (1, 1) loses its mark and ann in (1, 3) keeps it.
  panel.cbMatchCase->setChecked(true);
  EXPECT_TRUE(grid.HighlightRanges(1, 1).empty());
  EXPECT_EQ(grid.HighlightRanges(1, 3), (TRanges{{0, 3}}));
  grid.HideColumn(1);
  EXPECT_TRUE(grid.HighlightRanges(1, 3).empty());
  grid.UnHideColumn(1);
  // The text follows the search box; clearing the footer or closing it ends the marks.
  panel.edSearch->setText("Bo");
  EXPECT_EQ(grid.HighlightRanges(2, 1), (TRanges{{0, 2}}));
  panel.Clear();
  EXPECT_TRUE(grid.HighlightRanges(2, 1).empty());
  // Clear leaves the highlight box ticked, so a new text brings the marks back for the close
  // button to remove.
  panel.edSearch->setText("Bo");
  panel.btnClose->click();
  EXPECT_FALSE(panel.cbHighlight->isChecked());
  EXPECT_TRUE(grid.HighlightRanges(2, 1).empty());
}

}  // namespace
