#pragma once
// The grid operations every listing is built with: clearing and shaping a grid, headings and row
// numbers, a one-cell message in place of a listing, column sizing, moving the current cell with
// scrolling, inserting and deleting rows and columns, sorting rows, the distinct values of a column,
// summing loads, and searching.
#include <QString>
#include <QStringList>

class TAdvStringGrid;

namespace corvelle {

// The main grid of the grid window; set by the window, null while there is none.
void SetMainGrid(TAdvStringGrid* grid);
TAdvStringGrid* MainGrid();
bool IsMainGrid(const TAdvStringGrid& grid);

// While the print run builds its listing the column sizing does nothing.
void SetGridSizingSuspended(bool suspended);
bool GridSizingSuspended();

// Shape and content.
void ClearGrid(TAdvStringGrid& sg);  // every stored cell emptied; 2 x 2 with one fixed row and column
void ShowGridMessage(TAdvStringGrid& sg, const QString& text);  // 1 x 1, no fixed cells
void SetFixedColsRowsColour(TAdvStringGrid& sg, int cols, int rows, bool face);
void SetGridHeadings(const QStringList& headings, TAdvStringGrid& sg);
void NumberRows(TAdvStringGrid& sg);
void SetDataRowCount(TAdvStringGrid& sg, int n);
void SetDataColCount(TAdvStringGrid& sg, int n);
void CopyGrid(TAdvStringGrid& dst, const TAdvStringGrid& src);
// An empty row at that index, the rows from there down moving one down; renumber writes 1, 2, 3 ...
// into column 0 of the data rows.
void InsertGridRow(TAdvStringGrid& sg, int row, bool renumber);
void DeleteGridCol(TAdvStringGrid& sg, int col);
// Column 0 and the chosen column of the source; "Nil data" when that column has nothing in row 1.
void CopyColumnToGrid(TAdvStringGrid& dst, const TAdvStringGrid& src, int col);
int LastFilledRow(const TAdvStringGrid& sg, int col);  // rows up to the last filled one; 1 when none
QString CurrentCellText(const TAdvStringGrid& sg);
// The supplementary list's caption for its grid, the print heading for the print grid; else nothing.
void SetGridTitle(TAdvStringGrid& sg, const QString& text);
// The first row whose column-0 text equals the heading, letter case ignored; -1 when none (an empty
// heading names no row).
int RowOfHeading(const TAdvStringGrid& sg, const QString& heading);

// Sizing and moving.
void SetGridFontSize(TAdvStringGrid& sg, int sizeOrIndex);  // 0, 1, 2 stand for 9, 8 and 7 points
int GridCellMargin(const TAdvStringGrid& sg);
int LineRowHeight(const TAdvStringGrid& sg);  // the least row height that shows a line of its font whole
void AutoSizeColumns(bool even, TAdvStringGrid& sg, int minimum);
void AutoSizeColumn(TAdvStringGrid& sg, int col, int minimum);
void GoToRow(TAdvStringGrid& sg, int row);  // the main and the supplementary grid only
void GoToCol(TAdvStringGrid& sg, int col);

// Values.
void SortGridByColumn(TAdvStringGrid& sg, bool ascending, int col);
void SortGridRows(TAdvStringGrid& sg, int col, int firstRow, bool ascending, int lastRow);
void SortColumnUnique(TAdvStringGrid& sg, int col, int firstRow);
QString SumColumnTenths(const TAdvStringGrid& sg, int col);

// What the find dialog asks for.
struct TGridFind {
  QString text;
  bool down = true;
  bool wholeWord = false;
  bool matchCase = false;
};
// From the current cell, column by column; a match becomes the current cell, else "Search completed.".
bool FindInGrid(TAdvStringGrid& sg, const TGridFind& find);

}  // namespace corvelle
