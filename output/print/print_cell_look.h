#pragma once
// How a printed cell looks: its four border weights by the print style, its printable background and
// text colours from the screen's rules, how far a merge reaches, the task's row height, and the report's
// look object that asks all of these.
#include <QStringList>
#include <vector>

#include "output/report/report_engine.h"
#include "platform/colors.h"

class TAdvStringGrid;

namespace PrintLook {

// Set by SetLeftRight and SetTopBottom for the cell asked, read right after: 0, 1 thin, 8 thick.
extern int Left, Right, Top, Bottom;

// The screen's system colours as fixed printable ones.
TColor Printable(TColor colour, TColor fixedColour);
TColor BrushColor(int Acol, int arow, TAdvStringGrid* Asg);
TColor FontColor(int Acol, int arow, TAdvStringGrid* Asg, TColor background);
bool DrawCol(TAdvStringGrid* Asg, int Acol, int arow);
void SetLeftRight(TAdvStringGrid* Asg, int Acol, int arow, int nFirstCol, int nLastCol);
void SetTopBottom(TAdvStringGrid* Asg, int Acol, int arow, int NFirstRow, int NLastRow);
int MergedCells(TAdvStringGrid* Asg, int Acol, int arow, bool PreviewAll, bool Horiz);
// The spreadsheet draws a line under every row; the timetables that run down the page do not.
bool IfDrawRowsFullLine();
// The printed table's row height given one line h, or -1: each row as high as its own content.
int GetPrintAsgRowsHeights(int h, bool AMultiLine, int ATableFontSize);
// An individual timetable sent by e-mail: every line it shows black and 1.5 wide.
void EmailTimetableFrame(TCellBorders& ABorders);

}  // namespace PrintLook

// The report's questions answered by the rules above, over the print grid.
class TPrintCellLook : public TReportCellLook {
public:
  TCellBorders Borders(const TAdvStringGrid& grid, int col, int row, int firstCol, int lastCol, int firstRow,
                       int lastRow) const override;
  QColor Background(const TAdvStringGrid& grid, int col, int row) const override;
  QColor TextColour(const TAdvStringGrid& grid, int col, int row, const QColor& background) const override;
  // Check boxes and radio items of the parameter displays print as words; the daily text reports
  // keep their spacing.
  QString Value(const TAdvStringGrid& grid, int col, int row) const override;
  bool DrawCol(int col) const override;
  QString DisplayHeading(int col) const override;
};

// Stacked listings: each cell's frame and colours as stored when the listings were stacked.
class TStackedCellLook : public TPrintCellLook {
public:
  explicit TStackedCellLook(const std::vector<QStringList>& AProperties) : fProperties(AProperties) {}
  TCellBorders Borders(const TAdvStringGrid& grid, int col, int row, int firstCol, int lastCol, int firstRow,
                       int lastRow) const override;
  QColor Background(const TAdvStringGrid& grid, int col, int row) const override;
  QColor TextColour(const TAdvStringGrid& grid, int col, int row, const QColor& background) const override;
  // The stored merge mark: 0 none, 1 the first cell, 2 covered.
  int MergeState(int col, int row) const;

private:
  QString Property(int col, int row) const;
  const std::vector<QStringList>& fProperties;
};
