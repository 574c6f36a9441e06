#include "platform/grid/adv_string_grid.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/grid/grid_text_metrics.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_GRID_TEST_HEAP 1
#include <sanitizer/allocator_interface.h>
#endif
#endif
#if !defined(KESTRANE_GRID_TEST_HEAP)
#include <malloc.h>
#endif

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A grid of cols x rows with one fixed row and column, cell (c, r) holding "c:r".
void Fill(TAdvStringGrid& grid, int cols, int rows) {
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) grid.SetCells(c, r, QString("%1:%2").arg(c).arg(r));
}

QStringList Column(const TAdvStringGrid& grid, int col) { return grid.Cols(col); }

// Sizes in whole pixels, measured by character count.
void UsePixelLayout(TAdvStringGrid& grid, const TCharCountTextMetrics& metrics, int colWidth, int rowHeight) {
  grid.SetTextMetrics(&metrics);
  grid.SetDefaultColWidth(colWidth);
  grid.SetDefaultRowHeight(rowHeight);
}

class TRecordingListener : public TGridListener {
public:
  void GridShapeChanged() override { ++shapes; }
  void GridCellsChanged(const TGridRect&) override { ++cells; }
  void GridEditorRequested(int col, int row) override { editorAt = {col, row}; }
  int shapes = 0;
  int cells = 0;
  TGridCoord editorAt;
};

TEST(AdvStringGrid, ReadsAndWritesOutsideTheGridAreHarmless) {
  TAdvStringGrid grid;
  Fill(grid, 3, 3);
  for (auto [c, r] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 3}, {-100000, 100000}}) {
    SCOPED_TRACE(QString("%1,%2").arg(c).arg(r).toStdString());
    EXPECT_EQ(grid.Cells(c, r), "");
    EXPECT_EQ(grid.Ints(c, r), 0);
    EXPECT_EQ(grid.Objects(c, r), nullptr);
    EXPECT_EQ(grid.Colors(c, r), clDefault);
    EXPECT_FALSE(grid.HasComment(c, r));
    EXPECT_FALSE(grid.CheckBoxState(c, r));
    EXPECT_EQ(grid.RadioIndex(c, r), -1);
    EXPECT_EQ(grid.ColWidths(c), c >= 0 && c < 3 ? 64 : 0);
    EXPECT_FALSE(grid.IsMergedCell(c, r));
    EXPECT_FALSE(grid.CanEditCell(c, r));
    grid.CellAppearance(c, r);  // look rules may be asked anywhere
    // A text or object written there is dropped, and in the tests it is a failure.
    EXPECT_NONFATAL_FAILURE(grid.SetCells(c, r, "x"), "a grid write outside the grid");
    EXPECT_NONFATAL_FAILURE(grid.SetObjects(c, r, &grid), "a grid write outside the grid");
    grid.SetColors(c, r, clRed);
    grid.AddComment(c, r, "x");
    grid.MergeCells(c, r, 2, 2);
  }
  EXPECT_TRUE(grid.Merges().empty());
  EXPECT_EQ(grid.Cols(0), QStringList({"0:0", "0:1", "0:2"}));
  EXPECT_EQ(grid.Rows(-1), QStringList());
  EXPECT_EQ(grid.Cols(7), QStringList());
}

TEST(AdvStringGrid, CountsFixedCountsAndCurrentCellStayConsistent) {
  TAdvStringGrid grid;
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);  // a one-row grid has no heading row
  grid.SetFixedRows(2);            // grows the grid to hold a data row
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Row(), 2);        // never in a fixed row
  grid.SetFixedCols(1);
  grid.SetColCount(6);
  grid.SetRowCount(10);
  grid.FocusCell(0, 0);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
  grid.FocusCell(50, 50);
  EXPECT_EQ(grid.Col(), 5);
  EXPECT_EQ(grid.Row(), 9);
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Row(), 3);
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 2);
}

TEST(AdvStringGrid, ShrinkingKeepsTheCellsBeyondUntilCleared) {
  TAdvStringGrid grid;
  Fill(grid, 4, 6);
  grid.SetRowCount(2);
  EXPECT_EQ(grid.Cells(2, 4), "");  // outside now
  grid.SetRowCount(6);
  EXPECT_EQ(grid.Cells(2, 4), "2:4");
  grid.SetRowCount(2);
  grid.Clear();
  grid.SetRowCount(6);
  EXPECT_EQ(grid.Cells(2, 4), "");
  EXPECT_EQ(grid.Cells(0, 0), "");
}

TEST(AdvStringGrid, CellValuesRowsColumnsAndHeadings) {
  TAdvStringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(3);
  for (auto [text, value] : {std::pair{"12", 12}, {" 7 ", 7}, {"-3", -3}, {"1.5", 0}, {"abc", 0}, {"", 0}}) {
    grid.SetCells(1, 1, text);
    EXPECT_EQ(grid.Ints(1, 1), value) << text;
  }
  grid.SetFloats(2, 1, 2.24);
  EXPECT_EQ(grid.Cells(2, 1), "2.2");  // "%.1f"
  grid.SetRows(0, {"No", "Name", "Code", "Load", "ignored"});
  EXPECT_EQ(grid.Rows(0), (QStringList{"No", "Name", "Code", "Load"}));
  grid.SetCols(3, {"Load", "1.00"});
  EXPECT_EQ(grid.Cols(3), (QStringList{"Load", "1.00", ""}));
  EXPECT_EQ(grid.ColumnByHeader("Code"), 2);
  EXPECT_EQ(grid.ColumnByHeader("code"), -1);
  EXPECT_EQ(grid.ColumnByHeader("Missing"), -1);
  grid.HideColumn(2);
  EXPECT_EQ(grid.ColumnByHeader("Code"), -1);  // a hidden column is not found by its heading
  EXPECT_EQ(grid.Cells(2, 0), "Code");          // but keeps its place and its cells
}

TEST(AdvStringGrid, AColumnTakenWholeReplacesEveryRowAndTellsTheListenerOnce) {
  struct TCase {
    std::vector<QString> texts;
    QStringList column;  // column 1 after the take
  };
  const TCase cases[] = {
      {{"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {{"A", "B"}, {"A", "B", "", ""}},                   // the rows past the texts emptied
      {{"A", "B", "C", "D", "E"}, {"A", "B", "C", "D"}},  // past the last row dropped
      {{}, {"", "", "", ""}},
  };
  for (const TCase& c : cases) {
    TAdvStringGrid grid;
    Fill(grid, 3, 6);
    grid.SetRowCount(4);  // the cells of rows 4 and 5 kept beyond the rows
    TRecordingListener listener;
    grid.AddListener(&listener);
    std::vector<QString> texts = c.texts;
    grid.TakeColTexts(1, texts);
    EXPECT_EQ(grid.Cols(1), c.column);
    EXPECT_EQ(grid.Cols(0), (QStringList{"0:0", "0:1", "0:2", "0:3"}));
    EXPECT_EQ(listener.cells, 1);
    grid.SetRowCount(6);  // nothing of the old column left beyond the rows, the others kept
    EXPECT_EQ(grid.Cells(1, 5), "");
    EXPECT_EQ(grid.Cells(2, 5), "2:5");
    grid.RemoveListener(&listener);
  }
  TAdvStringGrid grid;
  Fill(grid, 2, 2);
  for (int col : {-1, 2}) {
    std::vector<QString> texts{"x", "y"};
    grid.TakeColTexts(col, texts);  // outside the grid: nothing written
  }
  EXPECT_EQ(grid.Cols(0), (QStringList{"0:0", "0:1"}));
  EXPECT_EQ(grid.Cols(1), (QStringList{"1:0", "1:1"}));
}

TEST(AdvStringGrid, InsertedRemovedAndMovedRowsCarryTheirProperties) {
  TAdvStringGrid grid;
  Fill(grid, 3, 6);
  int teacher = 0;
  grid.SetColors(1, 3, clRed);
  grid.AddComment(1, 3, "note");
  grid.SetObjects(2, 3, &teacher);
  grid.SetRowHeights(3, 40);
  grid.MergeCells(1, 4, 2, 1);  // one row: moves with the rows
  grid.MergeCells(0, 1, 1, 2);  // two rows: split when rows come in between

  grid.InsertRows(2, 2);
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.Cells(1, 2), "");
  EXPECT_EQ(grid.Cells(1, 5), "1:3");
  EXPECT_EQ(grid.Colors(1, 5), clRed);
  EXPECT_EQ(grid.Comment(1, 5), "note");
  EXPECT_EQ(grid.Objects(2, 5), &teacher);
  EXPECT_EQ(grid.RowHeights(5), 40);
  EXPECT_TRUE(grid.IsBaseCell(1, 6));
  EXPECT_FALSE(grid.IsMergedCell(0, 1));

  grid.RemoveRows(2, 2);
  EXPECT_EQ(grid.Cells(1, 3), "1:3");
  EXPECT_EQ(grid.Colors(1, 3), clRed);
  EXPECT_TRUE(grid.IsBaseCell(1, 4));

  grid.ExchangeRows(3, 5);
  EXPECT_EQ(grid.Cells(1, 5), "1:3");
  EXPECT_EQ(grid.Comment(1, 5), "note");
  EXPECT_EQ(grid.Cells(1, 3), "1:5");
  grid.MoveRow(5, 1);
  EXPECT_EQ(Column(grid, 0), (QStringList{"0:0", "0:3", "0:1", "0:2", "0:5", "0:4"}));

  grid.ReorderRows(2, {2, 0, 1});
  EXPECT_EQ(Column(grid, 0), (QStringList{"0:0", "0:3", "0:5", "0:1", "0:2", "0:4"}));
  for (const std::vector<int>& refused : std::vector<std::vector<int>>{{0, 0, 1}, {0, 1, 3}, {1, 0, 2, 3, 4}})
    grid.ReorderRows(2, refused);
  EXPECT_EQ(Column(grid, 0), (QStringList{"0:0", "0:3", "0:5", "0:1", "0:2", "0:4"}));

  grid.RemoveRows(0, 100);  // a grid keeps one (empty) row
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "");
}

TEST(AdvStringGrid, ColumnsInsertRemoveAndExchangeWithWidthsAndFixedCount) {
  TAdvStringGrid grid;
  Fill(grid, 4, 3);
  grid.SetFixedCols(2);
  grid.SetColWidths(3, 90);
  grid.HideColumn(3);
  grid.InsertCols(1, 1);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.Cells(4, 1), "3:1");
  EXPECT_EQ(grid.ColWidths(4), 90);
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  grid.ExchangeCols(4, 2);
  EXPECT_EQ(grid.Cells(2, 1), "3:1");
  EXPECT_TRUE(grid.IsHiddenColumn(2));
  grid.RemoveCols(0, 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.Rows(1), (QStringList{"", "3:1", "2:1", "1:1"}));
}

TEST(AdvStringGrid, AppearanceFollowsGridCellAndEvents) {
  TAdvStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetColors(2, 2, clYellow);
  grid.SetFontColors(2, 2, clBlue);
  grid.SetFontStyles(3, 3, fsBold);
  EXPECT_EQ(grid.CellAppearance(0, 2).Brush, clBtnFace);
  EXPECT_TRUE(grid.CellAppearance(0, 2).State & gdFixed);
  EXPECT_EQ(grid.CellAppearance(1, 2).Brush, clWindow);
  EXPECT_EQ(grid.CellAppearance(2, 2).Brush, clYellow);
  EXPECT_EQ(grid.CellAppearance(2, 2).Font.Color, clBlue);
  EXPECT_EQ(grid.CellAppearance(3, 3).Font.Style, fsBold);

  grid.SetActiveCellShow(true);
  grid.SetActiveRowShow(true);
  grid.FocusCell(1, 1);
  EXPECT_EQ(grid.CellAppearance(1, 1).Brush, clHighlight);
  EXPECT_EQ(grid.CellAppearance(2, 1).Brush, clInfoBk);

  // The colour event gets the colour the grid would use and has the last word; alignment and rules too.
  std::vector<TColor> given;
  grid.OnGetCellColor = [&](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    given.push_back(brush);
    if (col == 3 && row == 2) brush = clLime;
    if (col == 3) font.Style |= fsItalic;
  };
  grid.OnGetAlignment = [](int, int row, TAlignment& h, TVAlignment& v) {
    if (row == 2) { h = taCenter; v = vtaCenter; }
  };
  grid.OnGetCellRules = [](int col, int, TCellRules& rules) {
    if (col == 2) rules.RightWidth = 3;
  };
  const TCellAppearance look = grid.CellAppearance(3, 2);
  EXPECT_EQ(given.back(), clWindow);
  EXPECT_EQ(look.Brush, clLime);
  EXPECT_EQ(look.Font.Style, fsItalic);
  EXPECT_EQ(look.HAlign, taCenter);
  EXPECT_EQ(look.VAlign, vtaCenter);
  EXPECT_EQ(grid.CellAppearance(2, 3).Rules.RightWidth, 3);
  grid.CellAppearance(1, 1);
  EXPECT_EQ(given.back(), clHighlight);
}

// A column is never narrower than its text and the inset either side, whatever the padding asked; a
// merged heading across columns widens them evenly until it fits.
TEST(AdvStringGrid, AutoSizingMeasuresThroughTheMetricsHook) {
  const TCharCountTextMetrics metrics(7, 15);
  constexpr int least = 2 * TAdvStringGrid::CellTextInset + 1;
  TAdvStringGrid grid;
  grid.SetTextMetrics(&metrics);
  grid.SetColCount(4);
  grid.SetRowCount(3);
  grid.SetCells(1, 0, "Name");
  grid.SetCells(1, 1, "Alexandra");           // 9 characters
  grid.SetCells(1, 2, "Bo");
  grid.SetFontStyles(2, 1, fsBold);
  grid.SetCells(2, 1, "Bold");                // 4 x 8
  grid.SetCells(3, 1, "Line one\rLonger line two");
  grid.SetCells(0, 2, "A very long merged heading");  // 26 x 7
  grid.MergeCells(0, 2, 2, 1);
  grid.AutoSizeColumns(true, 4);
  // Columns 0 and 1 first take their own texts (none, 9 characters), then share what the heading needs more.
  const int share = (26 * 7 + least - (least + 9 * 7 + least)) / 2;
  EXPECT_EQ(grid.ColWidths(0), least + share);
  EXPECT_EQ(grid.ColWidths(1), 9 * 7 + least + share);
  EXPECT_EQ(grid.ColWidths(0) + grid.ColWidths(1), 26 * 7 + least);
  EXPECT_EQ(grid.ColWidths(2), 4 * 8 + least);
  EXPECT_EQ(grid.ColWidths(3), 24 * 7 + least);   // one line while cells are single-line
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_TRUE(grid.CellTextFits(col, row)) << col << "," << row;
  grid.AutoSizeColumns(true, 20);
  EXPECT_EQ(grid.ColWidths(2), 4 * 8 + 20);  // a larger padding is kept
  grid.SetColWidths(2, 4 * 8 + 2 * TAdvStringGrid::CellTextInset - 1);
  EXPECT_FALSE(grid.CellTextFits(2, 1));
  grid.SetMultiLineCells(true);
  grid.AutoSizeCol(3, 0);
  EXPECT_EQ(grid.ColWidths(3), 15 * 7 + least);
  grid.AutoSizeRow(1, 2);
  EXPECT_EQ(grid.RowHeights(1), 2 * 15 + 2 * kCellTextMarginV + 2);  // the lines inside the cell's margins
  grid.AutoSizeRow(2, 2);
  EXPECT_EQ(grid.RowHeights(2), grid.DefaultRowHeight());  // never below the default
  const int hidden = grid.ColWidths(1);
  grid.HideColumn(1);
  grid.SetCells(1, 2, "A much longer text than before");
  grid.AutoSizeColumns();
  EXPECT_EQ(grid.ColWidths(1), hidden);    // hidden columns are left alone
  EXPECT_EQ(grid.ColWidths(0), 26 * 7 + least);  // the heading's shown column takes it all
}

// The sizing hooks hear of each whole column sizing once, with its grid, and of nothing else; every cell's
// look is asked between the two.
TEST(AdvStringGrid, SizingHooksHearOfEachWholeColumnSizing) {
  static std::vector<std::pair<char, const TAdvStringGrid*>> told;
  static int openAtLook = 0;
  told.clear();
  openAtLook = 0;
  TAdvStringGrid::SetReadHooks({[](const TAdvStringGrid* grid) { told.push_back({'(', grid}); },
                                  [](const TAdvStringGrid* grid) { told.push_back({')', grid}); }});
  TAdvStringGrid grid, other;
  Fill(grid, 3, 3);
  Fill(other, 2, 2);
  int looks = 0;
  grid.OnGetCellColor = [&](int, int, TGridDrawState, TColor&, TGridFont&) {
    ++looks;
    if (!told.empty() && told.back().first == '(') ++openAtLook;
  };
  grid.AutoSizeColumns();
  grid.AutoSizeCol(1);
  grid.AutoSizeCol(-1);  // no column: nothing sized
  grid.AutoSizeRows();
  other.AutoSizeColumns(false);
  TAdvStringGrid::SetReadHooks({});
  grid.AutoSizeColumns();
  const std::vector<std::pair<char, const TAdvStringGrid*>> expected = {
      {'(', &grid}, {')', &grid}, {'(', &grid}, {')', &grid}, {'(', &other}, {')', &other}};
  EXPECT_EQ(told, expected);
  EXPECT_EQ(openAtLook, 9 + 3);
  EXPECT_EQ(looks, 9 + 3 + 9);
}

// Character-count widths that count the texts measured.
class TCountingMetrics : public TCharCountTextMetrics {
public:
  int TextWidth(const QString& text, const TGridFont& font) const override {
    ++measured;
    return TCharCountTextMetrics::TextWidth(text, font) + (font.Size > 10 ? int(text.size()) : 0);
  }
  mutable int measured = 0;
};

// A list rebuilt with the same texts in the same fonts is sized without measuring them again; a changed
// text, style, font size or metrics is measured anew. The font event, when set, answers the font instead
// of the colour event, which still gives the look.
TEST(AdvStringGrid, SizingMeasuresATextAgainOnlyWhenItOrItsFontChanged) {
  TCountingMetrics metrics;
  constexpr int least = 2 * TAdvStringGrid::CellTextInset + 1;
  TAdvStringGrid grid;
  grid.SetTextMetrics(&metrics);
  const auto write = [&](const QString& last) {
    grid.Clear();
    Fill(grid, 2, 4);
    grid.SetCells(1, 3, last);
  };
  int colourAsked = 0, fontAsked = 0;
  bool bold = false;
  grid.OnGetCellColor = [&](int, int, TGridDrawState, TColor&, TGridFont&) { ++colourAsked; };
  grid.OnGetCellFont = [&](int, int row, TGridDrawState, TGridFont& font) {
    ++fontAsked;
    if (bold && row == 2) font.Style = fsBold;
  };
  write("1:3");
  grid.AutoSizeColumns();
  EXPECT_EQ(metrics.measured, 8);
  EXPECT_EQ(fontAsked, 8);
  EXPECT_EQ(colourAsked, 0);
  EXPECT_EQ(grid.ColWidths(1), 3 * 7 + least);
  struct TCase {
    const char* what;
    std::function<void()> change;
    int measured;
    int width;  // of column 1
  };
  const TCase cases[] = {
      {"the same list again", [] {}, 0, 3 * 7 + least},
      {"one text longer", [&] { write("1:3 and more"); }, 1, 12 * 7 + least},
      {"the same again", [&] { write("1:3 and more"); }, 0, 12 * 7 + least},
      {"a row made bold", [&] { bold = true; }, 2, 12 * 7 + least},
      {"a shorter text", [&] { write("1:3"); }, 1, 3 * 8 + least},
      {"a larger font", [&] { grid.SetFont({QString(), 12, clWindowText, 0}); }, 3, 3 * 9 + least},  // not the fixed cells
      {"other metrics", [&] { grid.SetTextMetrics(nullptr); grid.SetTextMetrics(&metrics); }, 0, 3 * 9 + least},
  };
  for (const TCase& c : cases) {
    c.change();
    metrics.measured = 0;
    grid.AutoSizeColumns();
    EXPECT_EQ(metrics.measured, c.measured) << c.what;
    EXPECT_EQ(grid.ColWidths(1), c.width) << c.what;
  }
  const TCountingMetrics others;
  grid.SetTextMetrics(&others);
  grid.AutoSizeColumns();
  EXPECT_EQ(others.measured, 8);  // the memo was for the other metrics
  EXPECT_EQ(colourAsked, 0);
  grid.CellAppearance(1, 1);
  EXPECT_EQ(colourAsked, 1);  // the look still asks the colour event
}

// The bytes the heap holds now.
qint64 HeapHeld() {
#if defined(KESTRANE_GRID_TEST_HEAP)
  return qint64(__sanitizer_get_current_allocated_bytes());
#else
  return qint64(mallinfo2().uordblks);
#endif
}

// What sizing keeps to size a rebuilt list again grows with the cells that hold text, not with the grid's
// cells; a narrower list sized after a wide one lets go of what the wide one's columns kept.
TEST(AdvStringGrid, SizingKeepsMemoryForTheCellsWithTextOnly) {
  constexpr int cols = 200, rows = 1000;
  const QString text = QStringLiteral("text");
  TAdvStringGrid grid;
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  for (int c = 0; c < cols; ++c) grid.SetCells(c, 0, text);
  for (int r = 0; r < rows; ++r) grid.SetCells(1, r, text);
  qint64 before = HeapHeld();
  grid.AutoSizeColumns();
  EXPECT_LT(HeapHeld() - before, 1 << 20) << "few cells with text";
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) grid.SetCells(c, r, text);
  grid.AutoSizeColumns();
  grid.Clear();
  grid.SetColCount(2);
  grid.SetCells(1, 1, text);
  before = HeapHeld();
  grid.AutoSizeColumns();
  EXPECT_LT(HeapHeld() - before, -(10 << 20)) << "a narrow list after a full wide one";
}

// Sizing by the font event's runs gives the widths that asking each cell gives: a run's font is taken no
// further than the row the event answers, nor into the rows below the fixed ones or a cell with a style of
// its own, and blocks keep their say. Each run is asked once.
TEST(AdvStringGrid, SizingByRunsOfOneFontGivesTheWidthsOfAskingEachCell) {
  const TCountingMetrics metrics;  // a font larger than 10 points adds a pixel a character
  const QString wide = QStringLiteral("a text wider than the others");
  struct TCase {
    const char* what;
    std::function<void(TAdvStringGrid&)> shape;  // beyond 3 x 8 cells of "c:r"
    std::function<bool(int row)> bold;           // the font rule, for every column
    std::function<int(int row)> last;            // the last row of the run the rule answers at a row
    int asks;                                    // of the runs, over the three columns
  };
  const auto plain = [](int) { return false; };
  const auto whole = [](int) { return 7; };
  const TCase cases[] = {
      {"a bold block, the wide text at its foot", [&](TAdvStringGrid& g) { g.SetCells(1, 5, wide); },
       [](int row) { return row >= 3 && row <= 5; }, [](int row) { return row < 3 ? 2 : row <= 5 ? 5 : 7; }, 3 * 4},
      {"the fixed row in a larger font", [&](TAdvStringGrid& g) {
         g.SetFixedFont({QString(), 12, clWindowText, 0});
         g.SetCells(1, 4, wide);
       }, plain, whole, 3 * 2},
      {"a cell's own style inside a run", [&](TAdvStringGrid& g) {
         g.SetCells(1, 4, wide);
         g.SetFontStyles(1, 4, fsBold);
       }, plain, whole, 3 * 2},
      {"a bold block across two columns", [&](TAdvStringGrid& g) {
         g.SetCells(1, 2, wide + wide);
         g.MergeCells(1, 2, 2, 1);
       }, [](int row) { return row == 2; }, [](int row) { return row < 2 ? 1 : row == 2 ? 2 : 7; }, 4 + 3 + 3},
      {"a rule that answers cell by cell", [&](TAdvStringGrid& g) { g.SetCells(2, 3, wide); },
       [](int row) { return row % 2 == 1; }, [](int row) { return row; }, 3 * 8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TAdvStringGrid eachCell, byRuns;
    int asks = 0;
    for (TAdvStringGrid* grid : {&eachCell, &byRuns}) {
      grid->SetTextMetrics(&metrics);
      Fill(*grid, 3, 8);
      c.shape(*grid);
      grid->OnGetCellFont = [&c](int, int row, TGridDrawState, TGridFont& font) {
        if (c.bold(row)) font.Style = fsBold;
      };
    }
    byRuns.OnGetCellFontRun = [&](int, int row, TGridDrawState, TGridFont& font) {
      ++asks;
      if (c.bold(row)) font.Style = fsBold;
      return c.last(row);
    };
    eachCell.AutoSizeColumns();
    byRuns.AutoSizeColumns();
    for (int col = 0; col < 3; ++col) EXPECT_EQ(byRuns.ColWidths(col), eachCell.ColWidths(col)) << col;
    EXPECT_EQ(asks, c.asks);
  }
}

// A row is as high as the lines of the texts it holds now, whether or not the columns' sizing measured
// them: a text measured before and written over, or measured under the other line rule, is read again.
TEST(AdvStringGrid, RowsTakeTheLinesTheirTextsHoldNow) {
  const TCharCountTextMetrics metrics(7, 15);
  TAdvStringGrid grid;
  grid.SetTextMetrics(&metrics);
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetDefaultRowHeight(5);
  const QString twoLines = QStringLiteral("one\rtwo");
  struct TCase {
    const char* what;
    std::function<void()> change;
    int lines;
  };
  const TCase cases[] = {
      {"two lines measured", [&] { grid.SetCells(1, 1, twoLines); grid.AutoSizeColumns(); }, 2},
      {"the same text written again", [&] { grid.SetCells(1, 1, twoLines); }, 2},
      {"one line written over it", [&] { grid.SetCells(1, 1, QStringLiteral("one")); }, 1},
      {"three lines not measured", [&] { grid.SetCells(1, 1, QStringLiteral("a\rb\rc")); }, 3},
      {"measured as one line", [&] { grid.SetMultiLineCells(false); grid.AutoSizeColumns(); }, 1},
      {"then read as lines", [&] { grid.SetMultiLineCells(true); }, 3},
      {"cleared and written again", [&] { grid.Clear(); grid.SetCells(1, 1, twoLines); }, 2},
  };
  grid.SetMultiLineCells(true);
  for (const TCase& c : cases) {
    c.change();
    grid.AutoSizeRows();
    EXPECT_EQ(grid.RowHeights(1), c.lines * 15 + 2 * kCellTextMarginV) << c.what;
  }
}

TEST(AdvStringGrid, MergedBlocksAnswerForEveryCell) {
  TAdvStringGrid grid;
  Fill(grid, 6, 6);
  grid.MergeCells(1, 1, 3, 2);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 2; ++r) {
      EXPECT_TRUE(grid.IsMergedCell(c, r));
      EXPECT_EQ(grid.BaseCell(c, r), (TGridCoord{1, 1}));
      EXPECT_EQ(grid.CellSpan(c, r).cols, 3);
      EXPECT_EQ(grid.CellSpan(c, r).rows, 2);
    }
  EXPECT_EQ(grid.BaseCell(4, 1), (TGridCoord{4, 1}));
  EXPECT_EQ(grid.CellSpan(4, 1).cols, 1);
  EXPECT_EQ(grid.Cells(2, 2), "2:2");  // covered cells keep their texts
  grid.MergeCells(3, 2, 2, 1);         // overlaps: the old block is split
  EXPECT_FALSE(grid.IsMergedCell(1, 1));
  EXPECT_EQ(grid.CellSpan(4, 2).cols, 2);
  grid.MergeCells(4, 5, 9, 9);         // clipped to the grid
  EXPECT_EQ(grid.MergedRect(4, 5), (TGridRect{4, 5, 5, 5}));
  grid.SplitCells(5, 5);
  EXPECT_FALSE(grid.IsMergedCell(4, 5));
  grid.SetColCount(4);                 // a block the grid no longer holds is split
  EXPECT_TRUE(grid.Merges().empty());
}

// Every cell's block as a walk of the blocks finds it, against the grid's own answers; the blocks never
// overlap. False, with a failure, at the first cell that differs.
bool CellsAnswerAsTheBlocks(const TAdvStringGrid& grid, const std::string& after) {
  const std::vector<TGridRect>& blocks = grid.Merges();
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) {
      const TGridRect& a = blocks[i];
      const TGridRect& b = blocks[j];
      if (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom) {
        ADD_FAILURE() << after << ": blocks " << i << " and " << j << " overlap";
        return false;
      }
    }
  for (int c = -1; c <= grid.ColCount(); ++c)
    for (int r = -1; r <= grid.RowCount(); ++r) {
      const TGridRect* walk = nullptr;
      for (const TGridRect& block : blocks)
        if (block.Contains(c, r)) walk = &block;
      const TGridRect rect = walk ? *walk : TGridRect{c, r, c, r};
      const bool base = walk && walk->left == c && walk->top == r;
      if (grid.MergedRect(c, r) != rect || grid.IsMergedCell(c, r) != bool(walk) || grid.IsBaseCell(c, r) != base ||
          grid.BaseCell(c, r) != (TGridCoord{rect.left, rect.top}) || grid.CellSpan(c, r).cols != rect.ColSpan() ||
          grid.CellSpan(c, r).rows != rect.RowSpan()) {
        ADD_FAILURE() << after << ": cell " << c << "," << r << " is not answered as its block";
        return false;
      }
    }
  return true;
}

TEST(AdvStringGrid, AMergeSplitsJustTheBlocksItSharesACellWith) {
  const std::vector<TGridRect> before{{1, 1, 2, 2}, {3, 1, 4, 1}, {1, 4, 1, 6}, {5, 5, 7, 5}};
  struct TCase {
    const char* what;
    TGridRect merge;  // left, top, right, bottom of the new block
    std::vector<TGridRect> after;
  };
  const TCase cases[] = {
      {"beside a block on each side", {3, 2, 4, 3}, {{1, 1, 2, 2}, {3, 1, 4, 1}, {1, 4, 1, 6}, {5, 5, 7, 5}, {3, 2, 4, 3}}},
      {"over one corner cell", {2, 2, 3, 3}, {{3, 1, 4, 1}, {1, 4, 1, 6}, {5, 5, 7, 5}, {2, 2, 3, 3}}},
      {"over the last row of a tall block", {0, 6, 1, 7}, {{1, 1, 2, 2}, {3, 1, 4, 1}, {5, 5, 7, 5}, {0, 6, 1, 7}}},
      {"across two blocks' edges", {2, 1, 3, 1}, {{1, 4, 1, 6}, {5, 5, 7, 5}, {2, 1, 3, 1}}},
      {"over a block's far end only", {7, 4, 7, 6}, {{1, 1, 2, 2}, {3, 1, 4, 1}, {1, 4, 1, 6}, {7, 4, 7, 6}}},
      {"one cell: a split", {1, 5, 1, 5}, {{1, 1, 2, 2}, {3, 1, 4, 1}, {5, 5, 7, 5}}},
      {"the same block again", {1, 1, 2, 2}, {{3, 1, 4, 1}, {1, 4, 1, 6}, {5, 5, 7, 5}, {1, 1, 2, 2}}},
      {"over them all", {0, 0, 7, 7}, {{0, 0, 7, 7}}},
  };
  for (const TCase& c : cases) {
    TAdvStringGrid grid;
    Fill(grid, 8, 8);
    for (const TGridRect& block : before) grid.MergeCells(block.left, block.top, block.ColSpan(), block.RowSpan());
    grid.MergeCells(c.merge.left, c.merge.top, c.merge.ColSpan(), c.merge.RowSpan());
    EXPECT_EQ(grid.Merges(), c.after) << c.what;
    CellsAnswerAsTheBlocks(grid, c.what);
  }
}

// Blocks made, split and carried by every change of the grid's shape, each change followed by a look at
// every cell; two blocks a row to start with, so that the first changes split many at once.
TEST(AdvStringGrid, EveryCellFindsItsBlockThroughMergesSplitsAndShapeChanges) {
  TAdvStringGrid grid;
  Fill(grid, 8, 24);
  for (int r = 0; r < 24; ++r) {
    grid.MergeCells(1, r, 2, 1);
    grid.MergeCells(4, r, 3, 1);
  }
  ASSERT_TRUE(CellsAnswerAsTheBlocks(grid, "filled"));
  std::minstd_rand random(7);
  const auto below = [&random](int n) { return int(random() % unsigned(std::max(1, n))); };
  for (int step = 0; step < 600; ++step) {
    const int cols = grid.ColCount(), rows = grid.RowCount();
    std::string what;
    const int op = below(20);
    if (op < 10) {
      what = "merge";
      grid.MergeCells(below(cols), below(rows), 1 + below(3), 1 + below(2));
    } else if (op == 10) {
      what = "wide merge";
      grid.MergeCells(below(2), below(rows), cols, 1 + below(rows));
    } else if (op == 11) {
      what = "split";
      grid.SplitCells(below(cols), below(rows));
    } else if (op == 12) {
      what = "rows inserted";
      if (rows < 40) grid.InsertRows(below(rows + 1), 1 + below(3));
    } else if (op == 13) {
      what = "rows removed";
      if (rows > 6) grid.RemoveRows(below(rows), 1 + below(3));
    } else if (op == 14) {
      what = "columns inserted or removed";
      if (cols < 12 && below(2)) grid.InsertCols(below(cols + 1), 1 + below(2));
      else if (cols > 3) grid.RemoveCols(below(cols), 1);
    } else if (op == 15) {
      what = "row and column counts";
      grid.SetRowCount(std::clamp(rows + below(9) - 4, 4, 40));
      grid.SetColCount(std::clamp(cols + below(3) - 1, 3, 12));
    } else if (op == 16) {
      what = "rows moved";
      if (below(2)) grid.ExchangeRows(below(rows), below(rows));
      else grid.MoveRow(below(rows), below(rows));
    } else if (op == 17) {
      what = "sorted";
      grid.SortByColumn(below(cols), below(2) ? sdAscending : sdDescending);
    } else if (op == 18) {
      what = "columns moved";
      grid.MoveColumn(below(cols), below(cols));
    } else if (below(4) == 0) {
      what = "normal cells cleared";
      grid.ClearNormalCells();
    }
    if (!CellsAnswerAsTheBlocks(grid, "step " + std::to_string(step) + ", " + what)) break;
  }
}

TEST(AdvStringGrid, CellExtrasCommentsBalloonsPicturesBoxesAndRadios) {
  TAdvStringGrid grid;
  Fill(grid, 3, 3);
  grid.AddComment(1, 1, "Default maximum");
  grid.AddBalloon(2, 1, "Title", "Long status", 1);
  grid.AddPicture(1, 2, QImage(10, 12, QImage::Format_RGB32));
  grid.AddCheckBox(2, 2, true);
  grid.AddRadio(2, 0, true, {"Yes", "No"}, 1);
  EXPECT_EQ(grid.Comment(1, 1), "Default maximum");
  EXPECT_EQ(grid.Balloon(2, 1).Text, "Long status");
  ASSERT_NE(grid.Picture(1, 2), nullptr);
  EXPECT_EQ(grid.Picture(1, 2)->height(), 12);
  bool state = false;
  EXPECT_TRUE(grid.GetCheckBoxState(2, 2, state));
  EXPECT_TRUE(state);
  EXPECT_FALSE(grid.GetCheckBoxState(1, 1, state));
  EXPECT_EQ(grid.RadioIndex(2, 0), 1);
  EXPECT_EQ(grid.RadioItems(2, 0), (QStringList{"Yes", "No"}));
  grid.SetRadioIdx(2, 0, 5);
  EXPECT_EQ(grid.RadioIndex(2, 0), -1);
  grid.RemoveAllComments();
  EXPECT_FALSE(grid.HasComment(1, 1));
  EXPECT_TRUE(grid.HasBalloon(2, 1));
  grid.Clear();
  EXPECT_FALSE(grid.HasCheckBox(2, 2));
  EXPECT_FALSE(grid.HasPicture(1, 2));
}

// --- Sorting ------------------------------------------------------------------------------------

class GridSort : public testing::Test {
protected:
  void SetUp() override {
    grid.SetColCount(3);
    grid.SetRowCount(1);
    grid.SetRows(0, {"No", "Room", "Seats"});
  }
  void AddRows(const std::vector<std::pair<QString, QString>>& rows) {
    for (const auto& [room, seats] : rows) {
      const int row = grid.RowCount();
      grid.SetRowCount(row + 1);
      grid.SetRows(row, {QString::number(row), room, seats});
    }
    grid.SetFixedRows(1);
  }
  QStringList Data(int col) const { return grid.Cols(col).mid(1); }
  TAdvStringGrid grid;
};

TEST_F(GridSort, StylesOrderTextDigitRunsAndNumbers) {
  AddRows({{"Room 10", "30"}, {"room 9", "4"}, {"Lab", ""}, {"Room 9", "100"}, {"Room 009b", "x"}});
  grid.SortByColumn(1);  // automatic: not all numbers, so text with digit runs by value, case ignored
  EXPECT_EQ(Data(1), (QStringList{"Lab", "room 9", "Room 9", "Room 009b", "Room 10"}));
  EXPECT_EQ(Data(0), (QStringList{"3", "2", "4", "5", "1"}));  // stable: equal keys keep their order

  grid.UnSort();
  grid.OnGetFormat = [](int, TSortStyle& style) { style = ssAlphabetic; };
  grid.SortByColumn(1);
  EXPECT_EQ(Data(1), (QStringList{"Lab", "Room 009b", "Room 10", "room 9", "Room 9"}));

  grid.UnSort();
  grid.OnGetFormat = [](int, TSortStyle& style) { style = ssNumeric; };
  grid.SortByColumn(2, sdDescending);  // cells that are no number sort as lowest
  EXPECT_EQ(Data(2), (QStringList{"100", "30", "4", "", "x"}));
}

TEST_F(GridSort, AutomaticStyleIsNumericWhenEveryFilledCellIsANumber) {
  AddRows({{"A", "10"}, {"B", "9"}, {"C", ""}, {"D", "100"}, {"E", "-2.5"}});
  grid.SortByColumn(2);
  EXPECT_EQ(Data(2), (QStringList{"", "-2.5", "9", "10", "100"}));
}

TEST_F(GridSort, IndexedSortUndoAndPropertiesTravelWithRows) {
  AddRows({{"B", "2"}, {"A", "2"}, {"B", "1"}, {"A", "1"}});
  int record = 0;
  grid.SetColors(1, 4, clRed);  // "A", "1"
  grid.SetObjects(1, 4, &record);
  grid.SetRowHeights(4, 33);
  grid.SortByColumns({{2, sdAscending}, {1, sdDescending}});
  EXPECT_EQ(Data(0), (QStringList{"3", "4", "1", "2"}));
  EXPECT_EQ(grid.Colors(1, 2), clRed);
  EXPECT_EQ(grid.Objects(1, 2), &record);
  EXPECT_EQ(grid.RowHeights(2), 33);
  EXPECT_EQ(grid.RealRowIndex(2), 4);
  grid.SortByColumn(1);
  EXPECT_EQ(Data(0), (QStringList{"4", "2", "3", "1"}));
  grid.UnSort();
  EXPECT_EQ(Data(0), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(grid.Colors(1, 4), clRed);
  EXPECT_FALSE(grid.IsSorted());
  EXPECT_EQ(grid.SortSettings.Column, -1);
}

TEST_F(GridSort, HeadingClicksCycleAndAskFirst) {
  AddRows({{"B", "2"}, {"C", "3"}, {"A", "1"}});
  grid.HeadingClick(1);
  EXPECT_EQ(Data(1), (QStringList{"B", "C", "A"}));  // headings are no sort buttons yet
  grid.SortSettings.Show = true;
  grid.SortSettings.UndoSort = true;
  std::vector<int> sorted;
  bool allow = false;
  grid.OnCanSort = [&](int, bool& ok) { ok = allow; };
  grid.OnClickSort = [&](int col) { sorted.push_back(col); };
  grid.HeadingClick(1);
  EXPECT_EQ(Data(1), (QStringList{"B", "C", "A"}));
  allow = true;
  grid.HeadingClick(1);
  EXPECT_EQ(Data(1), (QStringList{"A", "B", "C"}));
  grid.HeadingClick(1);
  EXPECT_EQ(Data(1), (QStringList{"C", "B", "A"}));
  grid.HeadingClick(1);
  EXPECT_EQ(Data(1), (QStringList{"B", "C", "A"}));  // third click: back to the unsorted order
  EXPECT_EQ(sorted, (std::vector<int>{1, 1, 1}));
}

TEST_F(GridSort, ChangingTheRowsForgetsTheUnsortedOrder) {
  AddRows({{"B", "2"}, {"A", "1"}});
  grid.SortByColumn(1);
  grid.InsertRows(1, 1);
  grid.UnSort();
  EXPECT_EQ(Data(1), (QStringList{"", "A", "B"}));
}

// --- Find, clipboard, selection -----------------------------------------------------------------

TEST(AdvStringGrid, FindFirstAndNextGoColumnByColumnOrRowByRow) {
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(0, 1, "Maths");   // fixed column: skipped
  grid.SetCells(2, 1, "Maths A");
  grid.SetCells(1, 2, "maths");
  grid.SetCells(2, 2, "Maths");
  EXPECT_EQ(grid.FindFirst("Maths", 0), (TGridCoord{1, 2}));
  EXPECT_EQ(grid.FindNext(), (TGridCoord{2, 1}));
  EXPECT_EQ(grid.FindNext(), (TGridCoord{2, 2}));
  EXPECT_EQ(grid.FindNext(), (TGridCoord{}));
  EXPECT_EQ(grid.FindFirst("Maths", fnDirectionLeftRight), (TGridCoord{2, 1}));
  EXPECT_EQ(grid.FindFirst("Maths", fnMatchCase | fnMatchFull | fnAutoGoto), (TGridCoord{2, 2}));
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.FindFirst("Maths", fnIncludeFixed | fnMatchFull | fnBackward), (TGridCoord{2, 2}));
  EXPECT_EQ(grid.FindNext(), (TGridCoord{1, 2}));
  EXPECT_EQ(grid.FindNext(), (TGridCoord{0, 1}));
}

TEST(AdvStringGrid, ClipboardCopiesCutsAndPastesTheSelection) {
  TAdvStringGrid grid;
  Fill(grid, 4, 4);
  grid.SetSelection({1, 1, 2, 2});
  EXPECT_EQ(grid.SelectionAsText(), "1:1\t2:1\r\n1:2\t2:2");
  EXPECT_TRUE(grid.CopySelectionToClipboard());
  EXPECT_FALSE(grid.PasteSelectionFromClipboard());  // no editing, no clipboard without it
  grid.SetAllowClipboardAlways(true);
  std::vector<TGridCoord> afterPaste;
  grid.OnClipboardAfterPasteCell = [&](int col, int row, const QString&) { afterPaste.push_back({col, row}); };
  grid.SetSelection({2, 3, 2, 3});
  EXPECT_TRUE(grid.PasteSelectionFromClipboard());
  EXPECT_EQ(grid.Rows(3), (QStringList{"0:3", "1:3", "1:1", "2:1"}));  // clipped to the grid
  EXPECT_EQ(afterPaste.size(), 2u);

  grid.PasteText(0, 0, "a\tb\nc\td\n");  // fixed cells are never pasted into
  EXPECT_EQ(grid.Cells(0, 0), "0:0");
  EXPECT_EQ(grid.Cells(1, 1), "d");

  bool allowCut = false;
  grid.OnClipboardCut = [&](bool& allow) { allow = allowCut; };
  grid.SetSelection({1, 2, 1, 3});
  EXPECT_FALSE(grid.CutSelectionToClipboard());
  EXPECT_EQ(grid.Cells(1, 2), "1:2");
  allowCut = true;
  EXPECT_TRUE(grid.CutSelectionToClipboard());
  EXPECT_EQ(grid.Cols(1), (QStringList{"1:0", "d", "", ""}));
}

TEST(AdvStringGrid, SelectionKeepsTheOrderTheUserMadeIt) {
  const TCharCountTextMetrics metrics;
  TAdvStringGrid grid;
  Fill(grid, 5, 5);
  UsePixelLayout(grid, metrics, 50, 20);
  auto centre = [&](int col, int row) { return grid.CellRect(col, row).center(); };
  // Drag down column 3, then ctrl-click a cell of column 1.
  grid.MouseDown(mbLeft, 0, centre(3, 2).x(), centre(3, 2).y());
  grid.MouseMove(0, centre(3, 4).x(), centre(3, 4).y());
  grid.MouseUp(mbLeft, 0, centre(3, 4).x(), centre(3, 4).y());
  grid.MouseDown(mbLeft, ssCtrl, centre(1, 1).x(), centre(1, 1).y());
  grid.MouseUp(mbLeft, ssCtrl, centre(1, 1).x(), centre(1, 1).y());
  const std::vector<TGridCoord> cells = grid.SelectedCells();
  EXPECT_EQ(cells, (std::vector<TGridCoord>{{3, 2}, {3, 3}, {3, 4}, {1, 1}}));
  EXPECT_EQ(grid.Col(), 1);
  grid.SetOptions(grid.Options() & ~TGridOptions(goRangeSelect));
  EXPECT_EQ(grid.SelectedCellsCount(), 1);
}

// --- Editing and input --------------------------------------------------------------------------

TEST(AdvStringGrid, ValidationRefusesKeepsOrReplacesTheValue) {
  TAdvStringGrid grid;
  Fill(grid, 3, 3);
  EXPECT_FALSE(grid.CanEditCell(1, 1));
  grid.AddOption(goEditing);
  grid.OnCanEditCell = [](int col, int, bool& can) { can = col != 2; };
  EXPECT_TRUE(grid.CanEditCell(1, 1));
  EXPECT_FALSE(grid.CanEditCell(2, 1));
  EXPECT_FALSE(grid.CanEditCell(0, 1));  // fixed cells are never edited

  int validated = 0;
  int done = 0;
  grid.OnEditingDone = [&](int, int) { ++done; };
  grid.OnCellValidate = [&](int, int, QString& value, bool& valid) {
    ++validated;
    valid = !value.contains(',');
    if (value == "default me") { value = "7"; valid = false; }
    if (!valid) grid.SetInvalidEntryText("Commas are not allowed");
  };
  EXPECT_FALSE(grid.CommitEdit(1, 1, "a,b"));
  EXPECT_EQ(grid.Cells(1, 1), "1:1");
  EXPECT_EQ(grid.InvalidEntryText(), "Commas are not allowed");
  EXPECT_FALSE(grid.CommitEdit(1, 1, "default me"));
  EXPECT_EQ(grid.Cells(1, 1), "7");       // the event's own value stands
  EXPECT_TRUE(grid.CommitEdit(1, 1, "ab"));
  EXPECT_EQ(grid.Cells(1, 1), "ab");
  EXPECT_EQ(validated, 3);
  EXPECT_TRUE(grid.CommitEdit(1, 1, "ab"));  // unchanged: not validated
  EXPECT_EQ(validated, 3);
  grid.SetAlwaysValidate(true);
  EXPECT_TRUE(grid.CommitEdit(1, 1, "ab"));
  EXPECT_EQ(validated, 4);
  EXPECT_EQ(done, 3);

  // An event that applies the value and rebuilds the list keeps what the rebuilt list shows.
  grid.OnCellValidate = [&](int col, int row, QString&, bool& valid) {
    valid = true;
    Fill(grid, 3, 3);
    grid.SetCells(col, row, "12.50");
  };
  EXPECT_TRUE(grid.CommitEdit(1, 1, "12.5"));
  EXPECT_EQ(grid.Cells(1, 1), "12.50");
}

TEST(AdvStringGrid, KeysMoveTheCurrentCellAndEventsComeFirst) {
  TAdvStringGrid grid;
  Fill(grid, 6, 6);
  grid.HideColumn(2);
  grid.MergeCells(3, 3, 2, 1);
  grid.FocusCell(1, 1);
  auto press = [&](int key, TShiftState shift = 0) { grid.KeyDown(key, shift); };
  press(vkRight);
  EXPECT_EQ(grid.Col(), 3);  // hidden column skipped
  press(vkDown);
  press(vkDown);
  EXPECT_EQ(grid.Row(), 3);
  press(vkRight);
  EXPECT_EQ(grid.Col(), 5);  // past the merged block
  press(vkDown, ssShift);
  EXPECT_EQ(grid.Selection(), (TGridRect{5, 3, 5, 4}));
  press(vkHome, ssCtrl);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);

  std::vector<int> keys;
  grid.OnKeyDown = [&](int& key, TShiftState) {
    keys.push_back(key);
    if (key == vkDown) key = 0;  // swallowed
  };
  press(vkDown);
  EXPECT_EQ(grid.Row(), 1);
  bool refuse = true;
  grid.OnSelectCell = [&](int, int, bool& can) { can = !refuse; };
  press(vkRight);
  EXPECT_EQ(grid.Col(), 1);
  refuse = false;
  press(vkRight);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(keys, (std::vector<int>{vkDown, vkRight, vkRight}));
}

TEST(AdvStringGrid, ClicksHitCellsBoxesAndRadioItemsByPixel) {
  const TCharCountTextMetrics metrics;
  TAdvStringGrid grid;
  Fill(grid, 4, 30);
  UsePixelLayout(grid, metrics, 60, 20);
  grid.SetClientSize(240, 200);
  grid.AddCheckBox(2, 12, false);
  grid.AddRadio(3, 12, true, {"Yes", "No"});
  std::vector<TGridCoord> clicks;
  std::vector<bool> boxes;
  std::vector<int> radios;
  grid.OnClickCell = [&](int col, int row) { clicks.push_back({col, row}); };
  grid.OnCheckBoxClick = [&](int, int, bool state) { boxes.push_back(state); };
  grid.OnRadioClick = [&](int, int, int index) { radios.push_back(index); };
  auto click = [&](QPoint p) {
    grid.MouseDown(mbLeft, 0, p.x(), p.y());
    grid.MouseUp(mbLeft, 0, p.x(), p.y());
  };
  grid.FocusCell(2, 12);  // scrolls: row 12 is below the 9 rows that fit
  EXPECT_EQ(grid.TopRow(), 4);
  EXPECT_EQ(grid.MouseToCell(70, 10), (TGridCoord{1, 0}));
  EXPECT_EQ(grid.MouseToCell(70, 30), (TGridCoord{1, 4}));
  click(grid.CellRect(2, 12).center() + QPoint(20, 0));  // beside the box
  click(grid.CheckBoxRect(2, 12).center());
  click(grid.RadioItemRect(3, 12, 1).center());
  EXPECT_EQ(clicks, (std::vector<TGridCoord>{{2, 12}, {2, 12}, {3, 12}}));
  EXPECT_EQ(boxes, std::vector<bool>{true});
  EXPECT_EQ(radios, std::vector<int>{1});

  grid.OnCanEditCell = [](int, int, bool& can) { can = false; };  // boxes follow the may-edit rule
  click(grid.CheckBoxRect(2, 12).center());
  int space = vkSpace;
  grid.KeyDown(space, 0);
  EXPECT_TRUE(grid.CheckBoxState(2, 12));

  // The wheel scrolls three rows unless its event takes it.
  grid.MouseWheel(true, 0);
  EXPECT_EQ(grid.TopRow(), 7);
  grid.OnMouseWheelUp = [](TShiftState, bool& handled) { handled = true; };
  grid.MouseWheel(false, 0);
  EXPECT_EQ(grid.TopRow(), 7);
}

TEST(AdvStringGrid, DragAndDropAskTheEventsOrPasteAtTheDrop) {
  TAdvStringGrid grid;
  Fill(grid, 4, 4);
  EXPECT_FALSE(grid.BeginDrag(1, 1));  // not a drag source
  grid.SetOleDragSource(true);
  grid.SetOleDropTarget(true);
  bool oneColumn = false;
  grid.OnOleDragStart = [&](int, int, bool& allow) { allow = oneColumn; };
  EXPECT_FALSE(grid.BeginDrag(1, 1));
  oneColumn = true;
  EXPECT_TRUE(grid.BeginDrag(1, 1));
  grid.OnOleDragOver = [](int col, int, bool& allow) { allow = col != 1; };
  EXPECT_FALSE(grid.DragOver(1, 2));
  EXPECT_TRUE(grid.DragOver(3, 2));
  EXPECT_FALSE(grid.DragOver(9, 2));
  grid.DropText(3, 2, "a\r\nb");
  EXPECT_EQ(grid.Cols(3), (QStringList{"3:0", "3:1", "a", "b"}));
  std::vector<TGridCoord> drops;
  grid.OnOleDrop = [&](int col, int row, const QString&) { drops.push_back({col, row}); };
  grid.DropText(2, 1, "x");
  EXPECT_EQ(grid.Cells(2, 1), "2:1");
  EXPECT_EQ(drops, (std::vector<TGridCoord>{{2, 1}}));
  EXPECT_EQ(grid.Col(), 2);  // a drop completed as a paste pastes where it fell
  EXPECT_EQ(grid.Row(), 1);
}

TEST(AdvStringGrid, DirectEditAndDoubleClickAskTheViewForAnEditor) {
  TAdvStringGrid grid;
  Fill(grid, 3, 3);
  grid.SetDefaultColWidth(50);
  grid.SetDefaultRowHeight(20);
  TRecordingListener listener;
  grid.AddListener(&listener);
  const QPoint cell = grid.CellRect(2, 2).center();
  grid.DblClick(cell.x(), cell.y());
  EXPECT_FALSE(listener.editorAt.IsValid());  // no editing option
  grid.AddOption(goEditing);
  grid.MouseDown(mbLeft, 0, cell.x(), cell.y());
  grid.MouseUp(mbLeft, 0, cell.x(), cell.y());
  EXPECT_FALSE(listener.editorAt.IsValid());
  grid.SetDirectEdit(true);
  grid.MouseDown(mbLeft, 0, cell.x(), cell.y());
  grid.MouseUp(mbLeft, 0, cell.x(), cell.y());
  EXPECT_EQ(listener.editorAt, (TGridCoord{2, 2}));
  grid.RemoveListener(&listener);
}

// In edit mode with direct edit, as the editable lists run: a click on a cell's check box toggles it once,
// also where the cell's editor is the data check box, and opens no editor over the box, so the next click
// on the same box reaches it again.
TEST(AdvStringGrid, ABoxClickTogglesOnceAndOpensNoEditor) {
  for (TEditorType editor : {edNormal, edDataCheckBox}) {
    SCOPED_TRACE(int(editor));
    TAdvStringGrid grid;
    Fill(grid, 3, 3);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(44);  // room for two radio items
    grid.AddOption(goEditing);
    grid.SetDirectEdit(true);
    grid.AddCheckBox(2, 2, false);
    grid.AddRadio(1, 2, 0, {"A", "B"});
    grid.OnGetEditorType = [editor](int col, int, TEditorType& type) {
      if (col == 2) type = editor;
    };
    std::vector<bool> ticks;
    int clicks = 0;
    grid.OnCheckBoxClick = [&](int, int, bool state) { ticks.push_back(state); };
    grid.OnClickCell = [&](int, int) { ++clicks; };
    TRecordingListener listener;
    grid.AddListener(&listener);
    const auto click = [&grid](QPoint p) {
      grid.MouseDown(mbLeft, 0, p.x(), p.y());
      grid.MouseUp(mbLeft, 0, p.x(), p.y());
    };
    for (int i = 0; i < 3; ++i) click(grid.CheckBoxRect(2, 2).center());
    EXPECT_EQ(ticks, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(grid.CheckBoxState(2, 2));
    EXPECT_EQ(clicks, 3);  // the cell's click event still runs
    EXPECT_FALSE(listener.editorAt.IsValid());
    click(grid.RadioItemRect(1, 2, 1).center());
    click(grid.RadioItemRect(1, 2, 1).center());
    EXPECT_EQ(grid.RadioIndex(1, 2), 1);
    EXPECT_FALSE(listener.editorAt.IsValid());
    // Beside the box a data check box cell still toggles, and a text cell opens its editor.
    click(grid.CellRect(2, 2).center() + QPoint(15, 0));
    EXPECT_EQ(grid.CheckBoxState(2, 2), editor != edDataCheckBox);
    EXPECT_EQ(listener.editorAt.IsValid(), editor == edNormal);
    grid.RemoveListener(&listener);
  }
}

TEST(AdvStringGrid, BatchedUpdatesTellTheListenerOnce) {
  TAdvStringGrid grid;
  TRecordingListener listener;
  grid.AddListener(&listener);
  grid.BeginUpdate();
  grid.BeginUpdate();
  Fill(grid, 10, 50);
  grid.InsertRows(3, 2);
  grid.EndUpdate();
  EXPECT_EQ(listener.shapes + listener.cells, 0);
  grid.EndUpdate();
  EXPECT_EQ(listener.shapes, 1);
  EXPECT_EQ(listener.cells, 0);
  grid.SetCells(1, 1, "x");
  EXPECT_EQ(listener.cells, 1);
  grid.RemoveListener(&listener);
}

}  // namespace
