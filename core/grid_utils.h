#pragma once
// The routines every list shares to size, number, fill, search, sort, clear and colour a string grid,
// and to fill and order combo boxes. Columns and rows count from 0; the data area is the cells outside
// the fixed (heading) columns and rows. Comparisons are exact unless a name or comment says
// ASCII-caseless (only A-Z folded) or locale-caseless.
#include <QList>
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/colors.h"

class QComboBox;
class TAdvStringGrid;

// Filled by SetColorsForGrids for printing, rows by columns of the data area below one fixed row and
// column: the colour of each cell (-1 not yet coloured) and its trimmed text.
extern QList<QList<TColor>> GlobalGridColors;
extern QList<QStringList> GridValues;

// --- Sorting ----------------------------------------------------------------------------------------
// The rows below the fixed rows by column acol; stable. Integers when every cell reads as one (an empty
// cell or -99999 does not), else decimals in the user's number format, else texts with A-Z upper-cased.
void sgSort(TAdvStringGrid* sg, bool Asc, int acol);
void sgSort2(TAdvStringGrid* sg, int acol, int StartRow, bool asc, int EndRow);
// The non-empty cells of acol from row 1 on, sorted locale-caseless and written back from row 1.
void sgSortColumn(TAdvStringGrid* sg, int acol);

// --- Numbering, headings and sizing -----------------------------------------------------------------
void sgGridHeadings(const QStringList& headings, TAdvStringGrid* grid);  // at least 2 columns
void sgNosFirstCol(TAdvStringGrid* sg);
void sgNosFirstRow(TAdvStringGrid* sg, int AStartCol, const QString& Prefix);
void sgFixedColsRowsColor(TAdvStringGrid* sg, int FxdCols, int FxdRows, TColor FxdColor = clBtnFace);
void sgRowCount(TAdvStringGrid* sg, int arow);  // arow data rows
void sgColCount(TAdvStringGrid* sg, int acol);
void sgRowCountCheck(TAdvStringGrid* sg, int arow);  // grows so that row arow exists
void sgColCountCheck(TAdvStringGrid* sg, int acol);
void sgRowCountCheckClear(TAdvStringGrid* sg, int arow);
void sgFormatListing(TAdvStringGrid* sg, int arow, int AFixedCols, int AFixedRows);
void sgAutoSizeColumns(TAdvStringGrid* asg);           // at least the width of " W "
void sgAutoSizeColumnsTimetable(TAdvStringGrid* asg);  // at least the width of "WWW"
void sgSizeColumnMinimum(TAdvStringGrid* asg, int acol, int MinWidth);
void sgSizeColumnsMinimum(TAdvStringGrid* asg, int MinWidth);
void sgSizeColumns(bool evenUp, TAdvStringGrid* sg, int MinWidth);
void sgDefaultRowHeight(TAdvStringGrid* asg);
int GetNumberOfLines(TAdvStringGrid* asg, int arow);
void sgFooter(TAdvStringGrid* asg);  // the main grid pins its last row when not every row shows

// --- Clearing and deleting --------------------------------------------------------------------------
void sgClear(TAdvStringGrid* asg);
void sgClearCells(TAdvStringGrid* asg);
void sgNilData(TAdvStringGrid* asg, const QString& st);
void sgDeleteRow(TAdvStringGrid* asg, int arow, bool AdjustNumbersCol0);
void sgDeleteEmptyRows(TAdvStringGrid* sg);
void sgDeleteCol(TAdvStringGrid* sg, int acol);

// --- Reading cells and look-ups ---------------------------------------------------------------------
QString sgCellValue(TAdvStringGrid* sg);
QString sgCellValueColRow(TAdvStringGrid* sg, int acol, int arow);
void sgCells(TAdvStringGrid* sg, int acol, int arow, const QString& value);  // appends after ", "
int sgSumColumn(TAdvStringGrid* sg, int acol, int StartRow, int EndRow);
// Hundredths written by DecimalWrite, each cut before its last "/"; the total written the same way.
QString sgSumColumnFloat(TAdvStringGrid* sg, int acol, int StartRow, int EndRow);
QString sgStrValueFromCol0(TAdvStringGrid* sg, int arow);
int sgCol0Number(TAdvStringGrid* sg, int arow);
// The first non-empty trimmed text of column 0 at or above the row; empty outside the data rows.
QString sgCellValueAboveCol0(TAdvStringGrid* sg, int arow);
// Open while a grid is only read, as when its columns are sized and every cell's look is asked: the
// grid's column-0 texts above each row are found in one walk down the column instead of one walk a cell.
// Every column sizing (TAdvStringGrid::AutoSizeColumns, AutoSizeCol) opens one over its grid when none is.
class TGridReadPass {
public:
  explicit TGridReadPass(const TAdvStringGrid* asg);
  ~TGridReadPass();
  TGridReadPass(const TGridReadPass&) = delete;
  TGridReadPass& operator=(const TGridReadPass&) = delete;
  // The pass open over the grid, else null; the innermost pass open over any grid, else null.
  static TGridReadPass* Over(const TAdvStringGrid* asg);
  static const TGridReadPass* Innermost();
  // Different for every pass made, so that what a look rule found for one pass is not taken for another's.
  quint64 Serial() const { return fSerial; }
  int RowAboveCol0(int arow);  // the row sgCellValueAboveCol0 reads; -1 for none
  bool ColumnHeaderIs(int acol, QAnyStringView value);  // sgColumnHeaderCheck's answer, found once a column
  bool ColumnHeaderIs(int acol, const char* ALatin1);   // the same for a heading kept by the caller

private:
  const TAdvStringGrid* fGrid;
  TGridReadPass* fOuter;
  quint64 fSerial;
  std::vector<int> fAbove;  // made at the first question
  bool fMade = false;
  struct THeaderAnswers {
    QString heading;
    const char* latin1 = nullptr;      // the caller's text last asked for it
    std::vector<signed char> answers;  // per column -1 (not asked yet), 0, 1
  };
  std::vector<THeaderAnswers> fHeaders;
  THeaderAnswers& Answers(QAnyStringView AHeading);
};
int sgRowLastCellValue(TAdvStringGrid* sg, int acol);
int sgRowZeroColContains(TAdvStringGrid* sg, const QString& value);
bool sgColumnHeaderCheck(TAdvStringGrid* sg, int acol, const QString& value);
void sgCellFromSt(TAdvStringGrid* sg, const QString& st);
bool sgIfCellStarts(TAdvStringGrid* sg, const QString& value);
bool sgIfColEmpty(TAdvStringGrid* sg, int acol);
int sgNoItemsInSgCol(TAdvStringGrid* sg, int acol);
int sgNoItemsInSgRow(TAdvStringGrid* sg, int arow);
void sgRemoveValue(TAdvStringGrid* sg, int acol, const QString& value);
bool sgValueInTwoColumns(TAdvStringGrid* sg, int acol, const QString& Value);
int sgRowIndexOf(TAdvStringGrid* sg, int acol, int arow, const QString& value);
int sgRowStartTextIndexOf(TAdvStringGrid* sg, int acol, int arow, const QString& value);
int sgColIndexOfStartRow(TAdvStringGrid* sg, int AStartRow, int acol, const QString& value);
int sgColIndexOfCaseSensitive(TAdvStringGrid* sg, int acol, int arow, const QString& value);

// --- Duplicate tests --------------------------------------------------------------------------------
bool sgDuplicateInColumn(TAdvStringGrid* sg, const QString& st, int acol, int arow);
bool sgDuplicateInColumnNoTrim(TAdvStringGrid* sg, const QString& st, int acol, int arow);
QList<int> sgDuplicateInColumnNumNoTrim(TAdvStringGrid* sg, const QString& st, int acol, int arow);
bool sgDuplicateInColumnCaseSensitive(TAdvStringGrid* sg, const QString& st, int acol, int arow);
bool sgDuplicateInRow(TAdvStringGrid* sg, const QString& st, int acol, int arow);
bool sgDuplicateStartTextInRow(TAdvStringGrid* sg, const QString& st, int acol, int arow);
bool sgDuplicateValuesinGrid(TAdvStringGrid* sg);

// --- Two-column views of one column or one row ------------------------------------------------------
void sgListColumn(TAdvStringGrid* asg, TAdvStringGrid* asg1, int acol);
void sgListRow(TAdvStringGrid* asg, TAdvStringGrid* asg1, int arow);

// --- Moving the current cell (main grid and supplementary list only) --------------------------------
void sgRow(TAdvStringGrid* asg, int arow);
void sgCol(TAdvStringGrid* asg, int acol);
bool sgColRowFocus(TAdvStringGrid* asg, int acol, int arow);

// --- Quick edit -------------------------------------------------------------------------------------
void QuickEditUpdateList(TAdvStringGrid* asg, int QuickEditCol, const QString& st);
void QuickEditList(TAdvStringGrid* asg, int QuickEditCol, const QString& st);  // on the main grid

// --- Combo boxes and lists of texts -----------------------------------------------------------------
void cbDropDownCount(QComboBox* cb);
void cbSetWidth(QComboBox* cb);
void cbInUse(QComboBox* cb);
bool cbIfDuplicateValuesinTStrings(const QStringList& AStrings, const QStringList* AStrings2 = nullptr);
void FillComboWithNumbers(QComboBox* cb, int FrstNo, int LstNo);
void sgFillComboTopRow(QComboBox* cb, TAdvStringGrid* sg);

// --- Cell colours -----------------------------------------------------------------------------------
QList<TColor> GetCellColours(TAdvStringGrid* asg);
bool ContainsColour(TAdvStringGrid* asg, TColor color);
constexpr TColor clRedContrast = RGBToColor(0x9C, 0x00, 0x00);
bool ColourDark(TColor Color);       // text on it is drawn in white
bool ColourDefault(TColor AColor);   // no special colour
// One palette colour per distinct text of the data area (locale-caseless), white for empty cells; past
// the palette's 140 colours it starts again from the first.
void SetColorsForGrids(TAdvStringGrid* asg);
