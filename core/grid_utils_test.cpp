/*
 * Runs the grid, combo box and colour helpers against real widgets and compares the texts, counts,
 * sizes and colours they leave behind. Each test takes the main grid from the fixture, fills it
 * through Rows or Column, calls a helper and reads the grid back. Text is measured at a fixed
 * width per character, so expected column widths can be worked out by hand. Tests that need the
 * timetable module create its global objects for a limited scope. Within a test the steps build on
 * each other, so moving one changes what the later expectations see.
 */
#include "core/grid_utils.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "platform/combo_box.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/grid_text_metrics.h"
#include "platform/modal_service.h"
#include "shell/home_page_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "testing/list_dictionaries_for_tests.h"

// GoogleTest finds a PrintTo by the namespace of its argument type. QString is a global type, so
// this function has to stand outside the unnamed namespace below to be used in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// What a sized column adds to its widest text: the text's inset on both sides and a pixel.
constexpr int kPadding = 2 * TAdvStringGrid::CellTextInset + 1;

// The timetable module on one task, with its settings and the global ones, for the life of the object.
class TTimetableTask {
public:
  explicit TTimetableTask(TTaskTD ATask) {
    // The three objects live in program-wide pointers rather than in members, so only one instance
    // may exist at a time; a second would overwrite the pointers and lose the first set.
    Project = new TProject;
    Project->fModule = TD;
    Project->fTaskTD = ATask;
    RegT = new TRegT;
    RegCore = new TRegCore;
  }
  ~TTimetableTask() {
    // Teardown runs against the order of construction, with the list dictionaries freed while RegT
    // and Project still exist. Each pointer is set to null so that later code does not find a
    // deleted object.
    delete RegCore;
    RegCore = nullptr;
    FreeListDictionaries();
    delete RegT;
    RegT = nullptr;
    delete Project;
    Project = nullptr;
  }
  // A copy going out of scope would delete the shared globals while the first object is still in
  // use.
  TTimetableTask(const TTimetableTask&) = delete;
  TTimetableTask& operator=(const TTimetableTask&) = delete;
};

// The main grid and the supplementary list pane of each test; the grid measures 7 pixels per character.
class GridUtils : public testing::Test {
protected:
  void SetUp() override { asg->SetTextMetrics(&fMetrics); }

  // Fills rows from row 0, one text list per row; the grid takes their size with one fixed row and
  // column.
  static void Rows(TAdvStringGrid* sg, const QList<QStringList>& rows, int fixedCols = 1, int fixedRows = 1) {
    // The column count comes from rows[0], so the list must not be empty and its first row must
    // have the full width. Texts are written last, once the grid has its new size.
    sg->SetRowCount(int(rows.size()));
    sg->SetColCount(int(rows[0].size()));
    sg->SetFixedCols(fixedCols);
    sg->SetFixedRows(fixedRows);
    for (int r = 0; r < rows.size(); ++r) sg->SetRows(r, rows[r]);
  }
  // A column under a heading, with the row numbers in column 0.
  static void Column(TAdvStringGrid* sg, const QStringList& cells) {
    // The text at index i lands in row i + 1, beside the number i + 1. The corner cell, the fixed
    // counts and any further columns are not written, so what an earlier step put there can still
    // matter.
    sg->SetColCount(2);
    sg->SetRowCount(int(cells.size()) + 1);
    sg->SetCells(1, 0, "Heading");
    for (int i = 0; i < cells.size(); ++i) {
      sg->SetCells(0, i + 1, QString::number(i + 1));
      sg->SetCells(1, i + 1, cells[i]);
    }
  }
  // Drops the heading rows by the grid's current fixed count, so expected lists hold data cells
  // only.
  static QStringList DataOf(const TAdvStringGrid* sg, int col) {
    QStringList cells = sg->Cols(col);
    return cells.mid(sg->FixedRows());
  }

  // Members are initialised in declaration order, so the forms exist before GetAsg() is asked for
  // the main grid. Placing asg above fForms would reverse that. The fixture only borrows the grid
  // and never deletes it.
  TGridFormsForTests fForms;
  TCharCountTextMetrics fMetrics{7, 15};
  TAdvStringGrid* asg = GetAsg();
};

TEST_F(GridUtils, SortChoosesIntegersDecimalsOrTexts) {
  struct TCase {
    QStringList cells;
    QStringList ascending;
  };
  // One cell that is no number turns the whole column into texts, which is why 9 follows 100 in
  // the second case. Reading by value shows in the fifth, where text order would put -0.5 before
  // -1.75. In the last, "ab" and "a_" compare as "AB" and "A_", and B (0x42) comes before the
  // underscore (0x5F); lower-casing would swap them. "A" and "a" tie and keep their input order.
  const TCase cases[] = {
      {{"10", "9", "100"}, {"9", "10", "100"}},
      {{"10", "", "100", "9"}, {"", "10", "100", "9"}},           // an empty cell: texts
      {{"1.5", "-2", "1.25"}, {"-2", "1.25", "1.5"}},
      {{"-5", "-10", "3"}, {"-10", "-5", "3"}},                   // negative numbers by value
      {{"-0.5", "-1.75", "0"}, {"-1.75", "-0.5", "0"}},
      {{"b", "A", "ab", "a", "a_"}, {"A", "a", "ab", "a_", "b"}}, // A-Z upper-cased, then code units
  };
  for (const TCase& c : cases) {
    Column(asg, c.cells);
    sgSort(asg, true, 1);
    EXPECT_EQ(DataOf(asg, 1), c.ascending) << c.cells.join(',').toStdString();
  }
}

TEST_F(GridUtils, SortMovesWholeRowsStablyUnderABusyCursor) {
  QList<bool> cursor;
  // The second function records each switch of the cursor, so the list true, false shows one
  // switch on and one switch off around the whole sort.
  ModalService::SetBusyCursorHook({[] { return false; }, [&cursor](bool busy) { cursor.append(busy); }});
  Column(asg, {"2", "1", "2", "1", "0"});
  asg->SetColCount(3);
  for (int row = 1; row <= 5; ++row) asg->SetCells(2, row, QString(QChar('a' + row - 1)));
  asg->SetColors(2, 1, clRed);

  // Rows 1 to 4 hold 2a, 1b, 2c and 1d. Descending order with ties left in place gives a, c, b, d,
  // and the numbers in column 0 travel along as 1, 3, 2, 4. Row 5 has the value 0 and keeps its
  // place because the range ends before it.
  sgSort2(asg, 1, 1, false, 4);  // the last row stays out of the range
  EXPECT_EQ(DataOf(asg, 2), (QStringList{"a", "c", "b", "d", "e"}));
  EXPECT_EQ(DataOf(asg, 0), (QStringList{"1", "3", "2", "4", "5"}));
  EXPECT_EQ(asg->Colors(2, 1), clRed);
  EXPECT_EQ(cursor, (QList<bool>{true, false}));

  Column(asg, {"x", "x", "x"});  // nothing to sort: no busy cursor either
  sgSort(asg, true, 1);
  sgSort2(asg, -1, 1, true, 3);
  EXPECT_EQ(cursor.size(), 2);
  // The recording function refers to the local list, so the hook must be emptied before that list
  // goes out of scope.
  ModalService::SetBusyCursorHook({});
}

TEST_F(GridUtils, SortColumnWritesTheFilledCellsBackFromTheTop) {
  Column(asg, {"pear", "", "Apple", "banana", "apple"});
  // The four filled cells are sorted and written to rows 1 to 4. Row 5 is not written, so it still
  // shows the "apple" it held before.
  sgSortColumn(asg, 1);
  EXPECT_EQ(DataOf(asg, 1), (QStringList{"Apple", "apple", "banana", "pear", "apple"}));
}

TEST_F(GridUtils, HeadingsNumbersAndCounts) {
  // A single heading goes into the corner, and the grid still gets a second column.
  sgGridHeadings({"Teachers"}, asg);
  EXPECT_EQ(asg->ColCount(), 2);
  EXPECT_EQ(asg->Cells(0, 0), "Teachers");
  {
    // With the timetable transposed, the same call writes the headings down column 0 instead of
    // along row 0, while the column count still follows the number of headings. The block ends the
    // task before the checks that need no module.
    TTimetableTask transposed(TRIndividualTeacherTimetables);
    RegT->fTransposeTT = true;
    asg->SetRowCount(4);
    sgGridHeadings({"", "Mon", "Tue"}, asg);
    EXPECT_EQ(asg->ColCount(), 3);
    EXPECT_EQ(asg->Cols(0).mid(1, 2), (QStringList{"Mon", "Tue"}));
    EXPECT_EQ(asg->Cells(1, 0), "");
  }

  asg->SetColCount(4);
  // The second argument is the first column to number, and counting starts at 1 there: from column
  // 2 of four columns the texts are 1 and 2. An empty prefix leaves out the space as well.
  sgNosFirstRow(asg, 1, "Line");
  EXPECT_EQ(asg->Rows(0).mid(1), (QStringList{"Line 1", "Line 2", "Line 3"}));
  sgNosFirstRow(asg, 2, "");
  EXPECT_EQ(asg->Rows(0).mid(2), (QStringList{"1", "2"}));

  asg->SetFixedRows(2);
  sgNosFirstCol(asg);
  EXPECT_EQ(asg->Cols(0).mid(2), (QStringList{"1", "2"}));

  // The argument counts data rows, so 5 becomes 5 + 2 with two fixed rows. With no fixed row, one
  // heading row is still added, giving 6.
  sgRowCount(asg, 5);
  EXPECT_EQ(asg->RowCount(), 7);
  asg->SetFixedRows(0);
  sgRowCount(asg, 5);
  EXPECT_EQ(asg->RowCount(), 6);
  sgColCount(asg, 3);
  EXPECT_EQ(asg->ColCount(), 4);  // one fixed column

  // Four fixed columns need at least one more for data, so the column count rises from 4 to 5.
  sgFixedColsRowsColor(asg, 4, 2);
  EXPECT_EQ(asg->ColCount(), 5);
  EXPECT_EQ(asg->FixedCols(), 4);
  EXPECT_EQ(asg->FixedRows(), 2);

  asg->SetRowCount(10);
  asg->SetCells(1, 9, "stale");
  asg->SetRowCount(6);  // shrinking keeps cells beyond the count
  // The checking calls only enlarge the grid, and they aim at the argument plus one whatever the
  // fixed count: 3 + 1 fits into 6 rows, 9 + 1 makes 10 although two rows are fixed, and 6 + 1
  // makes 7 columns. The clearing form also empties the rows it brings back, which is why "stale"
  // is gone.
  sgRowCountCheck(asg, 3);
  EXPECT_EQ(asg->RowCount(), 6);
  sgRowCountCheckClear(asg, 9);
  EXPECT_EQ(asg->RowCount(), 10);
  EXPECT_EQ(asg->Cells(1, 9), "");
  sgColCountCheck(asg, 6);
  EXPECT_EQ(asg->ColCount(), 7);
}

TEST_F(GridUtils, ColumnsAreSizedToTheirTextsWithAMinimum) {
  Rows(asg, {{"", "A", "Longer text"}, {"1", "", "x"}});
  sgAutoSizeColumns(asg);  // " W " is 21 pixels
  EXPECT_EQ(asg->ColWidths(0), 21);
  EXPECT_EQ(asg->ColWidths(1), 21);
  // "Longer text" has 11 characters of 7 pixels, so it exceeds the minimum and sets the width
  // itself.
  EXPECT_EQ(asg->ColWidths(2), 11 * 7 + kPadding);
  sgAutoSizeColumnsTimetable(asg);
  EXPECT_EQ(asg->ColWidths(1), 21);  // "WWW" is as wide here
  sgSizeColumnsMinimum(asg, 50);
  EXPECT_EQ(asg->ColWidths(0), 50);
  sgSizeColumnMinimum(asg, 1, 30);
  EXPECT_EQ(asg->ColWidths(1), 30);

  sgSizeColumns(false, asg, 0);  // at least "W", plus 15
  EXPECT_EQ(asg->ColWidths(0), 7 + 15);
  EXPECT_EQ(asg->ColWidths(2), 77 + 15);
  // With true, the columns after the first share the width of the widest one, 77 + 15 = 92, even
  // where their own text is short. Column 0 stays apart and gets only the minimum of 20 plus 15.
  sgSizeColumns(true, asg, 20);
  EXPECT_EQ(asg->ColWidths(0), 20 + 15);
  EXPECT_EQ(asg->ColWidths(1), 77 + 15);
  EXPECT_EQ(asg->ColWidths(2), 77 + 15);

  asg->SetRowHeights(1, 60);
  sgDefaultRowHeight(asg);
  EXPECT_EQ(asg->RowHeights(1), asg->DefaultRowHeight());
}

TEST_F(GridUtils, FormatListingFixesCountsSizesAndRows) {
  asg->SetMultiLineCells(true);
  Rows(asg, {{"", "Name"}, {"1", "Two\rlines"}}, 0, 0);
  sgFormatListing(asg, 3, 1, 1);
  EXPECT_EQ(asg->FixedCols(), 1);
  EXPECT_EQ(asg->RowCount(), 4);
  // A cell with a line break is measured line by line: the widest line is "lines" with 5
  // characters, not the whole text with its 9.
  EXPECT_EQ(asg->ColWidths(1), 5 * 7 + kPadding);
  EXPECT_EQ(asg->RowHeights(1), std::max(asg->DefaultRowHeight(), 30 + 2 * kCellTextMarginV));  // two lines
}

TEST_F(GridUtils, NumberOfLinesIsTheMostOfAnyCell) {
  // The count is the line breaks plus one, so a blank line in the middle and an empty one after a
  // final break both count, and an empty cell still has one line.
  const std::pair<QStringList, int> cases[] = {
      {{"", ""}, 1}, {{"one", "a\rb"}, 2}, {{"a\r \rc", "x"}, 3}, {{"a\r", ""}, 2}};
  for (const auto& [cells, lines] : cases) {
    Rows(asg, {cells});
    EXPECT_EQ(GetNumberOfLines(asg, 0), lines) << cells.join('|').toStdString();
  }
}

TEST_F(GridUtils, FooterPinsTheLastRowOfTheMainGridWhenRowsAreHidden) {
  Column(asg, {"1", "2", "3", "4", "5", "6"});
  asg->SetDefaultRowHeight(20);
  asg->SetClientSize(200, 100);  // the heading and 4 rows
  sgFooter(asg);
  EXPECT_TRUE(asg->FloatingFooterVisible());
  // Seven rows of 20 pixels need 140, which a height of 100 cannot show and 400 can. The call must
  // therefore also take the footer away again.
  asg->SetClientSize(200, 400);
  sgFooter(asg);
  EXPECT_FALSE(asg->FloatingFooterVisible());

  // This grid hides rows as well, but the footer belongs to the main grid alone.
  TAdvStringGrid other;
  Column(&other, {"1", "2", "3", "4", "5", "6"});
  other.SetClientSize(200, 40);
  sgFooter(&other);
  EXPECT_FALSE(other.FloatingFooterVisible());
}

TEST_F(GridUtils, ClearingLeavesAHeadingAndOneRowOrASingleMessageCell) {
  // Two fixed rows make the row numbered 1 part of the heading, so the row numbered 2 is the only
  // data row. Clearing the cells spares the headings and column 0.
  Rows(asg, {{"", "A", "B"}, {"1", "x", "y"}, {"2", "z", "w"}}, 1, 2);
  asg->SetRowHeights(0, 50);
  asg->SetHint("hint");
  sgClearCells(asg);
  EXPECT_EQ(asg->Rows(2), (QStringList{"2", "", ""}));
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "A", "B"}));

  sgClear(asg);
  EXPECT_EQ(asg->RowCount(), 2);
  EXPECT_EQ(asg->ColCount(), 2);
  EXPECT_EQ(asg->FixedRows(), 1);
  EXPECT_EQ(asg->FixedCols(), 1);
  EXPECT_EQ(asg->RowHeights(0), asg->DefaultRowHeight());
  // Shrinking a grid keeps the cells beyond its count, so the grid is enlarged again to show that
  // the old texts were erased and not merely hidden.
  asg->SetRowCount(3);
  EXPECT_EQ(asg->Cells(1, 2), "");

  asg->SetActiveCellShow(true);
  // The message takes the whole grid: one cell, nothing fixed, as wide as its 8 characters. The
  // hint and the active cell mark are removed along with the data.
  sgNilData(asg, "Nil data");
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->ColCount(), 1);
  EXPECT_EQ(asg->FixedRows() + asg->FixedCols(), 0);
  EXPECT_EQ(asg->Cells(0, 0), "Nil data");
  EXPECT_EQ(asg->ColWidths(0), 8 * 7 + kPadding);
  EXPECT_EQ(asg->Hint(), "");
  EXPECT_FALSE(asg->ActiveCellShow());

  sgClear(asg);  // a single cell stays one
  EXPECT_EQ(asg->RowCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "");
}

TEST_F(GridUtils, DeleteRowMovesLaterRowsUpAndMayRenumberThem) {
  for (bool adjust : {false, true}) {
    Column(asg, {"a", "b", "c", "d"});
    // Edit mode is switched on first so that the later check can show the deletion leaves it as it
    // was.
    AsgEditMode = true;
    sgDeleteRow(asg, 2, adjust);
    EXPECT_EQ(asg->RowCount(), 4);
    EXPECT_EQ(DataOf(asg, 1), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(DataOf(asg, 0), (adjust ? QStringList{"1", "2", "3"} : QStringList{"1", "3", "4"}));
    EXPECT_TRUE(AsgEditMode);
    // Enlarging the grid brings the freed last row back into view, which must be empty and not a
    // leftover copy of "d".
    asg->SetRowCount(5);
    EXPECT_EQ(asg->Cells(1, 4), "");
  }
}

TEST_F(GridUtils, DeleteRowRebuildsTheDisplayOrTheSupplementaryList) {
  int mainLists = 0;
  int suppLists = 0;
  TTimetableTask task(TITeacherNames);
  // Stands in for the routine that fills the main grid and counts its calls. It refills one data
  // row, so two rows after the deletion mean the display was rebuilt.
  ListRoutinesForTests.TheListAsg = [&](TAdvStringGrid* sg) {
    ++mainLists;
    Column(sg, {"only"});
  };
  ListRoutinesForTests.TheSuppList = [&](TAdvStringGrid*) { ++suppLists; };

  Column(asg, {"only"});
  sgDeleteRow(asg, 1, true);  // the only data row
  EXPECT_EQ(mainLists, 1);
  EXPECT_EQ(asg->RowCount(), 2);

  Column(asg, {"a", "b", "c"});
  SuppListF->show();
  sgDeleteRow(asg, 2, false);  // its number is its row
  EXPECT_EQ(suppLists, 1);
  EXPECT_TRUE(SuppListF->isVisible());
  // The supplementary pane is refreshed only when column 0 of the deleted row holds that row's own
  // number. Here row 1 shows 7, so the pane is hidden and its counter stays at 1.
  asg->SetCells(0, 1, "7");
  sgDeleteRow(asg, 1, false);
  EXPECT_EQ(suppLists, 1);
  EXPECT_FALSE(SuppListF->isVisible());
  EXPECT_EQ(mainLists, 1);
}

TEST_F(GridUtils, EmptyRowsAndColumnsAreRemoved) {
  Rows(asg, {{"", "A", "B"}, {"", " ", ""}, {"2", "x", ""}, {"\t", "", ""}, {"", "", " "}});
  // Blanks and tabs count as empty, and column 0 is looked at too. Of the five rows, those
  // numbered 1 and 3 go, leaving three.
  sgDeleteEmptyRows(asg);
  EXPECT_EQ(asg->RowCount(), 3);
  EXPECT_EQ(asg->Rows(1), (QStringList{"2", "x", ""}));
  EXPECT_EQ(asg->Rows(2), (QStringList{"", "", " "}));  // the last row stays

  sgDeleteCol(asg, 1);
  EXPECT_EQ(asg->Rows(0), (QStringList{"", "B"}));
  sgDeleteCol(asg, 1);  // the only data column goes too
  EXPECT_EQ(asg->ColCount(), 1);
}

TEST_F(GridUtils, SumsOfIntegersAndOfTwoDecimalValues) {
  Column(asg, {"3", " 4 ", "x", "-2", "1.5", "2.25/3", "", "10/2"});
  // Texts that are not whole numbers add nothing: 3 + 4 + 0 - 2 = 5. The range 0 to 100 is cut to
  // the grid and gives the same, since "1.5", "2.25/3" and "10/2" are not integers. A reversed
  // range sums to zero.
  EXPECT_EQ(sgSumColumn(asg, 1, 1, 4), 5);
  EXPECT_EQ(sgSumColumn(asg, 1, 0, 100), 5);
  EXPECT_EQ(sgSumColumn(asg, 1, 4, 3), 0);
  // The decimal sum takes the part before a slash, so 1.50 + 2.25 = 3.75. Over the whole column
  // that makes 3 + 4 - 2 + 1.50 + 2.25 + 10 = 18.75, and the result is a text with two decimals
  // even when it is zero.
  EXPECT_EQ(sgSumColumnFloat(asg, 1, 5, 6), "3.75");  // "1.5" is 1.50
  EXPECT_EQ(sgSumColumnFloat(asg, 1, 1, 9), "18.75");
  EXPECT_EQ(sgSumColumnFloat(asg, 1, 6, 5), "0.00");
  Column(asg, {"-1.25", "0.50"});
  EXPECT_EQ(sgSumColumnFloat(asg, 1, 1, 2), "-0.75");
}

TEST_F(GridUtils, CellsAndColumnZeroLookUps) {
  Rows(asg, {{"Corner", "Name", "Code"}, {"3", "Smith", "SM"}, {"", "Jones", ""}, {" 5 ", "", "LI"}});
  asg->FocusCell(2, 1);
  EXPECT_EQ(sgCellValue(asg), "SM");
  EXPECT_EQ(sgCellValueColRow(asg, 1, 2), "Jones");
  // The first call fills an empty cell without a separator; the second finds a text there and
  // appends after a comma and a space.
  sgCells(asg, 2, 2, "JO");
  sgCells(asg, 2, 2, "JN");
  EXPECT_EQ(asg->Cells(2, 2), "JO, JN");

  // An empty cell in column 0 belongs to the block above it, so row 2 answers with the 3 of row 1.
  // The text form returns the cell with its blanks, while the number form reads past them.
  EXPECT_EQ(sgStrValueFromCol0(asg, 2), "3");
  EXPECT_EQ(sgStrValueFromCol0(asg, 3), " 5 ");
  EXPECT_EQ(sgCol0Number(asg, 2), 3);
  EXPECT_EQ(sgCol0Number(asg, 3), 5);
  EXPECT_EQ(sgCellValueAboveCol0(asg, 2), "3");
  EXPECT_EQ(sgCellValueAboveCol0(asg, 0), "");
  asg->SetCells(0, 1, "");
  EXPECT_EQ(sgStrValueFromCol0(asg, 2), "");  // not into the heading
  EXPECT_EQ(sgCol0Number(asg, 2), 0);
  // Unlike the two look-ups before it, this one walks on into the heading row once the data cells
  // above are empty.
  EXPECT_EQ(sgCellValueAboveCol0(asg, 2), "Corner");

  // The answer is the first empty data row from the top, not the row after the last filled one:
  // column 0 gives 1 although row 3 is filled. When the column is full, a new row is appended and
  // returned.
  EXPECT_EQ(sgRowLastCellValue(asg, 1), 3);
  EXPECT_EQ(sgRowLastCellValue(asg, 0), 1);
  asg->SetCells(1, 3, "Lee");
  EXPECT_EQ(sgRowLastCellValue(asg, 1), 4);
  EXPECT_EQ(asg->RowCount(), 5);

  EXPECT_EQ(sgRowZeroColContains(asg, "od"), 2);
  EXPECT_EQ(sgRowZeroColContains(asg, "Corner"), -1);  // a fixed column
  EXPECT_EQ(sgRowZeroColContains(asg, "name"), -1);
  EXPECT_TRUE(sgColumnHeaderCheck(asg, 1, " NAME "));
  EXPECT_FALSE(sgColumnHeaderCheck(asg, 1, "  "));
  EXPECT_FALSE(sgColumnHeaderCheck(asg, 2, "Name"));
}

// Sizing asks every cell's look, and a look that reads the text above in column 0 would walk up its
// block for every cell: inside a read pass the answers come from one walk down the column, unchanged.
TEST_F(GridUtils, AReadPassAnswersTheTextAboveColumn0AsTheWalk) {
  Rows(asg, {{"Corner", "A"}, {"", "a"}, {" 7A ", "b"}, {"", "c"}, {"  ", "d"}, {"7B", "e"}, {"", "f"}});
  asg->SetFixedRows(1);
  QStringList walked;
  // Starts one row before the grid and ends one past it to cover positions outside as well; the
  // answer for a row is therefore stored at row + 1.
  for (int row = -1; row <= asg->RowCount(); ++row) walked << sgCellValueAboveCol0(asg, row);
  TAdvStringGrid other;
  other.SetRowCount(3);
  other.SetCells(0, 1, "9C");
  {
    // Passes nest. The inner one over the other grid becomes the innermost, yet the outer one can
    // still be found through its own grid, and leaving a scope closes its pass.
    const TGridReadPass pass(asg);
    {
      const TGridReadPass inner(&other);
      EXPECT_EQ(TGridReadPass::Innermost(), &inner);
      EXPECT_NE(inner.Serial(), pass.Serial());
      EXPECT_EQ(TGridReadPass::Over(asg), &pass);
      EXPECT_EQ(sgCellValueAboveCol0(&other, 2), "9C");
    }
    for (int row = -1; row <= asg->RowCount(); ++row)
      EXPECT_EQ(sgCellValueAboveCol0(asg, row), walked[row + 1]) << row;
  }
  EXPECT_EQ(TGridReadPass::Over(asg), nullptr);
  // Index 3 is row 2, whose own text is returned without blanks. Index 5 is row 4, which holds
  // only blanks and so takes the text of row 2. Row 1 has no data above it and answers with the
  // heading.
  EXPECT_EQ(walked[3], "7A");
  EXPECT_EQ(walked[5], "7A");
  EXPECT_EQ(walked[2], "Corner");
}

// Inside a read pass a column's heading check is answered once per column and heading, the same answers as
// outside one, for a heading given as a text or as the caller's own Latin-1 text.
TEST_F(GridUtils, AReadPassAnswersTheHeadingCheckAsOutsideIt) {
  Rows(asg, {{"Corner", " Name ", "Code", ""}, {"1", "a", "b", "c"}});
  const char* name = "NAME";
  const QStringList asked = {"Name", " name", "Code", "", "  ", "Group"};
  // These answers must be collected before the pass is opened, because they are the reference the
  // pass is compared with. Columns -1 and 4 lie outside the grid.
  QList<bool> outside;
  for (int col = -1; col <= 4; ++col)
    for (const QString& heading : asked) outside << sgColumnHeaderCheck(asg, col, heading);
  QList<bool> names;
  for (int col = -1; col <= 4; ++col) names << sgColumnHeaderCheck(asg, col, QString::fromLatin1(name));
  TGridReadPass pass(asg);
  // The second round repeats the same questions within the same pass, so answers kept from the
  // first round are compared too. The index k restarts because the reference list has one entry
  // for each column and heading.
  for (int round = 0; round < 2; ++round) {
    int k = 0;
    for (int col = -1; col <= 4; ++col)
      for (const QString& heading : asked) EXPECT_EQ(sgColumnHeaderCheck(asg, col, heading), outside[k++]) << col;
    for (int col = -1; col <= 4; ++col) EXPECT_EQ(pass.ColumnHeaderIs(col, name), names[col + 1]) << col;
  }
  EXPECT_TRUE(names[2]);
  EXPECT_FALSE(names[3]);
}

// A list sized straight through the grid reads in a pass too: one pass for each whole sizing, the one
// already open when there is one.
TEST_F(GridUtils, ColumnSizingReadsInAPass) {
  Rows(asg, {{"Corner", "A"}, {"7A", "a"}, {"", "b"}});
  std::set<quint64> serials;
  int asked = 0, outside = 0;
  // Sizing asks for the look of the cells it measures, which makes this handler a probe: it notes
  // the serial of the pass open over the grid at that moment, or counts the question as asked
  // outside one.
  asg->OnGetCellColor = [&](int, int, TGridDrawState, TColor&, TGridFont&) {
    ++asked;
    if (const TGridReadPass* pass = TGridReadPass::Over(asg))
      serials.insert(pass->Serial());
    else
      ++outside;
  };
  asg->AutoSizeColumns();
  EXPECT_GT(asked, 0);
  EXPECT_EQ(outside, 0);
  // A single serial for the whole call shows that the pass is not reopened for each column or
  // cell. The sizing of one column that follows opens its own, the second.
  EXPECT_EQ(serials.size(), 1u);
  asg->AutoSizeCol(1);
  EXPECT_EQ(serials.size(), 2u);
  {
    const TGridReadPass pass(asg);
    // A sizing inside an open pass uses that pass, so the set grows by one serial only, the one
    // opened here, and the pass is still open afterwards.
    asg->AutoSizeColumns();
    EXPECT_EQ(serials.size(), 3u);
    EXPECT_TRUE(serials.count(pass.Serial()));
    EXPECT_EQ(TGridReadPass::Over(asg), &pass);
  }
  EXPECT_EQ(TGridReadPass::Over(asg), nullptr);
  EXPECT_EQ(outside, 0);
  // The handler refers to local variables and the grid lives longer than this function body, so it
  // must be taken off before the end.
  asg->OnGetCellColor = nullptr;
}

TEST_F(GridUtils, SearchesOfTheDataArea) {
  Rows(asg, {{"", "A", "B", "C"}, {"1", "x", "Maths", ""}, {"2", "Maths", "y", "Maths"}, {"3", "", "z", "Maths"}});
  sgCellFromSt(asg, "Maths");
  EXPECT_EQ(asg->Col(), 3);  // the topmost match of the rightmost column
  EXPECT_EQ(asg->Row(), 2);
  EXPECT_TRUE(sgIfCellStarts(asg, "Mat"));
  EXPECT_FALSE(sgIfCellStarts(asg, "mat"));
  EXPECT_FALSE(sgIfCellStarts(asg, "A"));  // headings are not searched

  // Only data cells count: column 0 is reported empty despite its numbers, as is a column beyond
  // the grid or one with nothing but a heading.
  EXPECT_FALSE(sgIfColEmpty(asg, 1));
  EXPECT_TRUE(sgIfColEmpty(asg, 0));
  EXPECT_TRUE(sgIfColEmpty(asg, 4));
  asg->SetColCount(5);
  asg->SetCells(4, 0, "D");
  EXPECT_TRUE(sgIfColEmpty(asg, 4));
  // The counts, in contrast, include the headings: column 1 has "A", "x" and "Maths", and row 2
  // has its number and three texts.
  EXPECT_EQ(sgNoItemsInSgCol(asg, 1), 3);
  EXPECT_EQ(sgNoItemsInSgCol(asg, 3), 3);
  EXPECT_EQ(sgNoItemsInSgRow(asg, 2), 4);
  EXPECT_EQ(sgNoItemsInSgRow(asg, 1), 3);

  // Case is ignored and only the first match from the top is emptied, so the entry in row 3
  // remains.
  sgRemoveValue(asg, 3, "maths");
  EXPECT_EQ(asg->Cols(3), (QStringList{"C", "", "", "Maths"}));

  EXPECT_TRUE(sgValueInTwoColumns(asg, 1, "MATHS"));
  EXPECT_FALSE(sgValueInTwoColumns(asg, 1, ""));
  asg->SetCells(2, 0, "maths");  // a heading match hides the column's cells
  asg->SetCells(3, 3, "");
  // Column 1 still holds "Maths" in row 2, but the entry in the column passed in does not count,
  // so the answer is false.
  EXPECT_FALSE(sgValueInTwoColumns(asg, 1, "Maths"));
  EXPECT_TRUE(sgValueInTwoColumns(asg, 2, "Maths"));
}

TEST_F(GridUtils, RowAndColumnIndexLookUps) {
  Rows(asg, {{"", "A", "B", "C"}, {"1", " Eng ", "Maths, 2", "eng"}, {"2", "", "", ""}, {"", "ENG", "x", "Eng"}});
  // The second argument is a column to leave out, or -1 for none. Leaving out column 1 moves the
  // match from " Eng " to "eng" in column 3, since case and outer blanks are ignored. The whole
  // cell has to match, so "maths" does not find "Maths, 2"; the start-text form below compares up
  // to the comma.
  EXPECT_EQ(sgRowIndexOf(asg, 1, 1, "ENG"), 3);
  EXPECT_EQ(sgRowIndexOf(asg, -1, 1, " eng"), 1);
  EXPECT_EQ(sgRowIndexOf(asg, -1, 1, "maths"), -1);
  EXPECT_EQ(sgRowIndexOf(asg, -1, 2, ""), 1);
  EXPECT_EQ(sgRowIndexOf(asg, -1, 9, ""), -1);
  EXPECT_EQ(sgRowStartTextIndexOf(asg, -1, 1, "MATHS"), 2);
  EXPECT_EQ(sgRowStartTextIndexOf(asg, 2, 1, "MATHS"), -1);

  EXPECT_EQ(sgColIndexOfStartRow(asg, 0, 3, "ENG"), 1);
  // The search starts at the given row, so from row 2 the "eng" in row 1 is passed over and "Eng"
  // in row 3 is found. A negative start is accepted and begins at the top.
  EXPECT_EQ(sgColIndexOfStartRow(asg, 2, 3, "ENG"), 3);
  EXPECT_EQ(sgColIndexOfStartRow(asg, 0, 1, "eng"), 3);  // untrimmed
  EXPECT_EQ(sgColIndexOfStartRow(asg, 0, 3, "C"), 0);     // one row above the data may be searched
  EXPECT_EQ(sgColIndexOfStartRow(asg, -5, 0, "2"), 2);
  // Here the third argument is a row to leave out, not a start: with 3 left out, the only exact
  // "Eng" is gone. The heading is not searched even when no row is left out.
  EXPECT_EQ(sgColIndexOfCaseSensitive(asg, 3, 1, "Eng"), 3);
  EXPECT_EQ(sgColIndexOfCaseSensitive(asg, 3, 3, "Eng"), -1);
  EXPECT_EQ(sgColIndexOfCaseSensitive(asg, 3, -1, "C"), -1);
  asg->SetColCount(5);
  EXPECT_EQ(sgColIndexOfStartRow(asg, 0, 4, ""), -1);  // an empty column
  EXPECT_EQ(sgColIndexOfCaseSensitive(asg, 4, 0, ""), -1);
}

TEST_F(GridUtils, DuplicateTests) {
  Rows(asg, {{"", "Code", "A", "B"}, {"1", " 7*MA ", "x", "ma"}, {"2", "ma", "", "Ma, 3"}, {"3", "", "X", "Ma"}});
  struct TCase {
    const char* name;
    // The tests share one signature of grid, text, column and row. The row, or for row tests the
    // column, is that of the entry being checked, which must not count as its own duplicate.
    bool (*test)(TAdvStringGrid*, const QString&, int, int);
    QString st;
    int acol;
    int arow;
    bool expected;
  };
  // In the first case "9*Ma" and " 7*MA " are compared as "Ma" and "MA". The forms that leave
  // cells untrimmed still trim the text they are given, so " MA " finds "ma" but "MA" does not
  // find " 7*MA ". In the last case only the cell is cut at its comma, so "Ma, 3" is compared with
  // "Ma" and fails.
  const TCase cases[] = {
      {"column after the star", sgDuplicateInColumn, "9*Ma", 1, 2, true},
      {"column, no other row", sgDuplicateInColumn, "7", 1, 2, false},
      {"column, other row skipped", sgDuplicateInColumn, "ma", 1, 1, true},
      {"column, empty text", sgDuplicateInColumn, " ", 1, 1, false},
      {"column, untrimmed cells", sgDuplicateInColumnNoTrim, " MA ", 1, 1, true},
      {"column, untrimmed cells only", sgDuplicateInColumnNoTrim, "MA", 1, 2, false},
      {"column, empty cell", sgDuplicateInColumnNoTrim, "", 2, 1, true},
      {"column, case counts", sgDuplicateInColumnCaseSensitive, "Ma", 3, 1, true},
      {"column, case differs", sgDuplicateInColumnCaseSensitive, "MA", 3, 1, false},
      {"column, empty text counts none", sgDuplicateInColumnCaseSensitive, "", 2, 1, false},
      {"row", sgDuplicateInRow, " x ", 2, 3, false},
      {"row, other column", sgDuplicateInRow, "X", 1, 3, true},
      {"row, blank text", sgDuplicateInRow, " ", 0, 2, false},
      {"row, before the comma", sgDuplicateStartTextInRow, "MA", 1, 2, true},
      {"row, whole text", sgDuplicateStartTextInRow, "Ma, 3", 1, 2, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.test(asg, c.st, c.acol, c.arow), c.expected) << c.name;

  // This form returns the matching rows themselves. Row 0 as the entry's row leaves no data row
  // out, so both x and X are listed.
  EXPECT_EQ(sgDuplicateInColumnNumNoTrim(asg, "MA ", 3, 1), (QList<int>{3}));
  EXPECT_EQ(sgDuplicateInColumnNumNoTrim(asg, "x", 2, 0), (QList<int>{1, 3}));

  EXPECT_TRUE(sgDuplicateValuesinGrid(asg));
  // These edits leave no two equal filled texts. Three blank data cells remain, which shows that
  // blanks are not duplicates of each other.
  asg->SetCells(2, 3, "y");
  asg->SetCells(3, 1, "mb");
  asg->SetCells(1, 2, "m");
  asg->SetCells(3, 3, " ");
  EXPECT_FALSE(sgDuplicateValuesinGrid(asg));
}

TEST_F(GridUtils, TwoColumnViewsOfAColumnAndOfARow) {
  TAdvStringGrid source;
  source.SetMultiLineCells(true);
  Rows(&source, {{"Teacher", "Name", "Code", "Load"}, {"1", "Smith", "SM", "2.00"}, {"2", "Jones", "", "3\r1"}, {"3", "", "", ""}});
  TAdvStringGrid* pane = GetSuppListAsg();
  pane->SetTextMetrics(&fMetrics);

  // Column 0 goes beside the chosen column, and row 3 is dropped because its cell there is empty.
  sgListColumn(pane, &source, 3);
  EXPECT_EQ(pane->RowCount(), 3);
  EXPECT_EQ(pane->Cols(0), (QStringList{"Teacher", "1", "2"}));
  EXPECT_EQ(pane->Cols(1), (QStringList{"Load", "2.00", "3\r1"}));
  EXPECT_TRUE(pane->MultiLineCells());
  EXPECT_EQ(pane->RowHeights(2), std::max(pane->DefaultRowHeight(), 30 + 2 * kCellTextMarginV));
  EXPECT_EQ(pane->FixedCols(), 1);
  EXPECT_EQ(pane->FixedRows(), 1);

  // The first row pairs the corner heading with the name in column 1, so the heading "Name" does
  // not appear. Columns 2 and 3 follow as heading and value, and the last row stays blank.
  sgListRow(pane, &source, 1);
  EXPECT_EQ(pane->RowCount(), 4);
  EXPECT_EQ(pane->Rows(0), (QStringList{"Teacher", "Smith"}));
  EXPECT_EQ(pane->Rows(1), (QStringList{"Code", "SM"}));
  EXPECT_EQ(pane->Rows(2), (QStringList{"Load", "2.00"}));
  EXPECT_EQ(pane->Rows(3), (QStringList{"", ""}));

  sgListRow(pane, &source, 3);
  EXPECT_EQ(pane->Cells(0, 0), "Nil data");
  EXPECT_EQ(pane->RowCount(), 1);
  sgNilData(&source, "Nil data");
  sgListColumn(pane, &source, 1);
  EXPECT_EQ(pane->Cells(0, 0), "Nil data");
}

TEST_F(GridUtils, CurrentCellMovesOnlyInTheMainGridAndThePane) {
  Column(asg, {"a", "b", "c"});
  asg->SetColCount(4);
  sgRow(asg, 2);
  sgCol(asg, 3);
  EXPECT_EQ(asg->Row(), 2);
  EXPECT_EQ(asg->Col(), 3);
  // Positions past the end are brought back to the last row or column, whereas a heading row is
  // ignored and the current row stays.
  sgRow(asg, 50);
  sgCol(asg, 50);
  EXPECT_EQ(asg->Row(), 3);
  EXPECT_EQ(asg->Col(), 3);
  sgRow(asg, 0);  // a heading row
  EXPECT_EQ(asg->Row(), 3);

  // The result tells whether the column changed. If it did not, the row argument is not applied
  // either, so the current row stays at 3.
  EXPECT_FALSE(sgColRowFocus(asg, 3, 1));  // the column is already current
  EXPECT_EQ(asg->Row(), 3);
  EXPECT_TRUE(sgColRowFocus(asg, 2, 1));
  EXPECT_EQ(asg->Col(), 2);
  EXPECT_EQ(asg->Row(), 1);

  TAdvStringGrid* pane = GetSuppListAsg();
  Column(pane, {"a", "b"});
  sgRow(pane, 2);
  EXPECT_EQ(pane->Row(), 2);
  TAdvStringGrid other;
  Column(&other, {"a", "b"});
  sgRow(&other, 2);
  EXPECT_EQ(other.Row(), 1);
}

TEST_F(GridUtils, QuickEditMovesTheEntryIntoTheQuickEditColumn) {
  Rows(asg, {{"", "Unplaced", "Picked"}, {"1", "Ann", "Zoe"}, {"2", "Bob", ""}, {"3", "Cy", ""}});
  AsgQuickEditCol = 2;
  asg->FocusCell(1, 1);
  TAdvStringGrid other;
  // Ann goes to the first free cell of column 2, beside Bob. The entries below her in column 1
  // move up, which leaves row 3 with only its number, so that row is removed.
  QuickEditList(&other, 0, "Ann");  // always the main grid and its quick-edit column
  EXPECT_EQ(asg->Cols(1), (QStringList{"Unplaced", "Bob", "Cy"}));  // the emptied last row went
  EXPECT_EQ(asg->Cols(2), (QStringList{"Picked", "Zoe", "Ann"}));

  // The entry taken out is the one at the current cell, so the focus is put back on row 1 before
  // each call; the remaining entries have moved up to it.
  asg->FocusCell(1, 1);
  QuickEditUpdateList(asg, 2, "Bob");  // the column is full: a numbered row comes first
  asg->FocusCell(1, 1);
  QuickEditUpdateList(asg, 2, "Cy");
  EXPECT_EQ(asg->RowCount(), 5);
  EXPECT_EQ(asg->Cols(0), (QStringList{"", "1", "2", "3", "4"}));
  EXPECT_EQ(asg->Cols(1), (QStringList{"Unplaced", "", "", "", ""}));
  EXPECT_EQ(asg->Cols(2), (QStringList{"Picked", "Zoe", "Ann", "Bob", "Cy"}));
  EXPECT_EQ(asg->ColWidths(2), 6 * 7 + kPadding);

  Rows(asg, {{"", "Unplaced", "Picked"}, {"1", "Ann", ""}, {"2", "", ""}});
  asg->FocusCell(1, 1);
  QuickEditUpdateList(asg, 2, "Ann");
  EXPECT_EQ(asg->RowCount(), 2);
  EXPECT_EQ(asg->Rows(1), (QStringList{"1", "", "Ann"}));
}

TEST_F(GridUtils, ComboBoxesAreCountedSizedFilledAndGrouped) {
  QComboBox cb;
  // The number of visible lines follows the item count but stays between 1 and 20. Filling from 1
  // to 0 yields an empty box.
  const std::pair<int, int> counts[] = {{0, 1}, {3, 3}, {20, 20}, {25, 20}};
  for (const auto& [items, lines] : counts) {
    FillComboWithNumbers(&cb, 1, items);
    cbDropDownCount(&cb);
    EXPECT_EQ(cb.maxVisibleItems(), lines) << items;
  }
  FillComboWithNumbers(&cb, 5, 7);
  EXPECT_EQ(ComboItemTexts(&cb), (QStringList{"5", "6", "7"}));
  EXPECT_EQ(cb.currentIndex(), 0);

  // The width is measured with the home page's font, so the form has to exist before the call. A
  // box with short items gets 90 pixels; otherwise it is the widest text plus 40.
  HomePageF = new THomePageF;
  cbSetWidth(&cb);
  EXPECT_EQ(cb.width(), 90);
  cb.addItem(QString(60, 'W'));
  cbSetWidth(&cb);
  EXPECT_EQ(cb.width(), 40 + QFontMetrics(HomePageF->font()).horizontalAdvance(QString(60, 'W')));
  delete HomePageF;
  // The global pointer is reset so that it does not refer to the deleted form.
  HomePageF = nullptr;

  Rows(asg, {{"", "Pear", "apple", "Fig"}});
  // The fixed column is left out and the sort ignores case; by plain character codes "Fig" and
  // "Pear" would come before "apple".
  sgFillComboTopRow(&cb, asg);
  EXPECT_EQ(ComboItemTexts(&cb), (QStringList{"apple", "Fig", "Pear"}));
  EXPECT_TRUE(ComboSorted(&cb));

  cb.clear();
  cb.addItems({"Room 9 (in use by 9A)", "Room 3", "Hall (IN USE)", "Annex"});
  SetComboSorted(&cb, true);
  // Entries containing "(in use" in either case move below the separator, and both groups keep
  // their order. Sorting has to be switched off, because a sorted box would move the separator
  // away from its place.
  cbInUse(&cb);
  EXPECT_EQ(ComboItemTexts(&cb), (QStringList{"Annex", "Room 3", "   --- In Use ---", "Hall (IN USE)", "Room 9 (in use by 9A)"}));
  EXPECT_FALSE(ComboSorted(&cb));
  cb.clear();
  cb.addItems({"Room 3", "Annex"});
  cbInUse(&cb);  // unsorted, and the separator even with nothing in use
  EXPECT_EQ(ComboItemTexts(&cb), (QStringList{"Room 3", "Annex", "   --- In Use ---"}));
}

TEST_F(GridUtils, DuplicateEntriesOfTwoLists) {
  const QStringList first{"Smith  (SM)", "Jones"};
  const QStringList second{"SMITH  (S2)"};
  const QStringList third{"Smith (SM)"};
  EXPECT_FALSE(cbIfDuplicateValuesinTStrings(first));
  // An entry is compared without its bracketed part when two blanks precede the bracket, ignoring
  // case: "Smith" equals "SMITH". With one blank, "Smith (SM)" is compared whole and matches
  // nothing.
  EXPECT_TRUE(cbIfDuplicateValuesinTStrings(first, &second));
  EXPECT_FALSE(cbIfDuplicateValuesinTStrings(first, &third));
  // The cut is made at the last pair of blanks, so both entries become "A  (1)" apart from case.
  // In the next check the second entry shrinks to "a" and differs.
  EXPECT_TRUE(cbIfDuplicateValuesinTStrings({"A  (1)  (2)", "a  (1)  (3)"}));
  EXPECT_FALSE(cbIfDuplicateValuesinTStrings({"A  (1)  (2)", "a  (1)"}));
}

TEST_F(GridUtils, CellColoursAndColourKinds) {
  Rows(asg, {{"", "A"}, {"1", "x"}});
  asg->SetColors(1, 1, clRed);
  asg->SetColors(0, 1, clRed);
  // Each colour is listed once, although two cells are red, and the uncoloured cells contribute
  // clDefault.
  EXPECT_EQ(GetCellColours(asg), (QList<TColor>{clDefault, clRed}));
  EXPECT_TRUE(ContainsColour(asg, clRed));
  EXPECT_FALSE(ContainsColour(asg, clBlue));
  EXPECT_EQ(clRedContrast, RGBToColor(0x9C, 0, 0));

  const std::pair<TColor, bool> dark[] = {{clBlack, true}, {clMaroon, true}, {RGBToColor(0xC7, 0xA3, 0x66), true},
                                          {clHighlight, true}, {clFuchsia, true}, {clWhite, false},
                                          {clYellow, false}, {clSilver, false}};
  for (const auto& [colour, expected] : dark) EXPECT_EQ(ColourDark(colour), expected) << colour;
  const std::pair<TColor, bool> plain[] = {{clBlack, true}, {clWhite, true}, {clDefault, true}, {clWindow, true},
                                           {clWindowText, true}, {clBtnFace, false}, {clRed, false}};
  for (const auto& [colour, expected] : plain) EXPECT_EQ(ColourDefault(colour), expected) << colour;
}

TEST_F(GridUtils, EveryDistinctTextGetsItsOwnPrintColour) {
  Rows(asg, {{"", "Mon", "Tue"}, {"1", "Maths", " "}, {"2", "Art", "MATHS "}, {"3", "art", "Music"}});
  SetColorsForGrids(asg);
  // The colour table covers data cells only, so grid row 1 and column 1 are found at index 0, 0.
  // Case and outer blanks do not make a text distinct: "Maths" and "MATHS " share red, "Art" and
  // "art" share blue. A blank cell is white.
  ASSERT_EQ(GlobalGridColors.size(), 3);
  ASSERT_EQ(GlobalGridColors[0].size(), 2);
  EXPECT_EQ(GridValues[1], (QStringList{"Art", "MATHS"}));
  EXPECT_EQ(GlobalGridColors[0], (QList<TColor>{RGBToColor(0xFF, 0, 0), clWhite}));
  EXPECT_EQ(GlobalGridColors[1], (QList<TColor>{RGBToColor(0, 0, 0xFF), RGBToColor(0xFF, 0, 0)}));
  EXPECT_EQ(GlobalGridColors[2], (QList<TColor>{RGBToColor(0, 0, 0xFF), RGBToColor(0, 0x80, 0)}));

  asg->SetColCount(143);  // more texts than colours: the palette starts again
  asg->SetRowCount(2);
  // Columns 1 to 142 get 142 different texts against 140 colours. Index 139 therefore has the last
  // colour, and 140 and 141 repeat the first two.
  for (int col = 1; col < 143; ++col) asg->SetCells(col, 1, QString::number(col));
  SetColorsForGrids(asg);
  EXPECT_EQ(GlobalGridColors[0][139], RGBToColor(0xF5, 0xF5, 0xDC));
  EXPECT_EQ(GlobalGridColors[0][140], GlobalGridColors[0][0]);
  EXPECT_EQ(GlobalGridColors[0][141], GlobalGridColors[0][1]);
}

}  // namespace
