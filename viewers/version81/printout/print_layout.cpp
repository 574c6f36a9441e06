/*
 * Lays the print grid out as ruled pages on a print surface. Begin sets the frame and prints the
 * first page header; a table is then measured, cut into column and row ranges, and drawn range by
 * range, with a new page before each range but the first. The current height on the page, fY, is
 * shared by headings and rows, while fTableTop marks where the table on the current page starts.
 * Filling the grid for another listing or the appendix replaces its contents, so widths and breaks
 * are worked out afresh for each table. Line heights come from the surface's current font, so the
 * table font must be set before rows are measured or drawn.
 */
#include "viewers/version81/printout/print_layout.h"

#include <cmath>

#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"
#include "viewers/version81/ui/grid_window.h"

namespace corvelle {
namespace {

constexpr int kThick = kRuleThick;
constexpr int kThin = kRuleThin;
constexpr double kTextInset = 0.762;  // 3 hundredths of an inch
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// Shared by all printers and kept after a run: the first heading printed while it is 0 sets it,
// and later ones leave it until ForgetFirstTableTop. AssessFontSizes measures page height from
// here.
double gFirstTableTop = 0;

QString OneLine(QString text) { return text.replace(QChar(13), QChar(' ')); }

}  // namespace

TColor PaperColour(TColor colour) {
  if (colour == clWhite || colour == clWindow) return Rgb(253, 253, 253);
  if (colour == clBtnFace || colour == clInfoBk) return Rgb(255, 255, 225);
  if (colour == cl3DLight) return Rgb(241, 239, 226);
  return colour;
}

TColor PrintCellBackground(const TAdvStringGrid& grid, int col, int row, bool mainGridSource, bool appendix) {
  TColor colour;
  // The appendix is not a copy of the display grid, so it takes the print grid's own colours even
  // when the main table uses the display rules.
  if (mainGridSource && !appendix)
    colour = CellBrushColor(grid, col, row);
  else if (grid.IsFixedCell(col, row))
    colour = grid.FixedColor();
  else
    colour = grid.Colors(col, row) == clDefault ? grid.Color() : grid.Colors(col, row);
  return PaperColour(colour);
}

TColor PrintCellTextColour(const TAdvStringGrid& grid, bool mainGridSource) {
  return mainGridSource ? grid.Font().Color : clWindowText;
}

int PrintRowBottomRule(const TAdvStringGrid& grid, int row, bool lastRow, bool timetable, bool appendix) {
  // Heading rows and the last row on a page are closed with a thick rule whatever the layout; only
  // timetable rows in between can go without one.
  if (row < grid.FixedRows() || lastRow) return kThick;
  if (appendix || !timetable) return kThin;
  return DrawRowLine(grid, row) ? kThin : 0;
}

TTablePrinter::TTablePrinter(Platform::TPrintSurface& surface, const TPrintSettings& settings, TAdvStringGrid& grid)
    : fSurface(surface), fSettings(settings), fGrid(grid), fTableFont(settings.TableFont) {}

double TTablePrinter::FirstTableTop() { return gFirstTableTop; }
void TTablePrinter::ForgetFirstTableTop() { gFirstTableTop = 0; }

bool TTablePrinter::Begin() {
  fSurface.SetOrientation(fSettings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QMarginsF unprintable = fSurface.Unprintable();
  if (!fSurface.Begin()) return false;
  fTop = unprintable.top() + 2 + fSettings.TopMargin;
  fLeft = unprintable.left() + fSettings.LeftMargin;
  fRight = unprintable.right() + fSettings.RightMargin;
  fBottom = unprintable.bottom() + 2 + fSettings.BottomMargin;
  fSurface.SetLinesPerInch(fSettings.LinesPerInch);
  PrintPageHeader();
  return true;
}

void TTablePrinter::End() { fSurface.End(); }

double TTablePrinter::PrintableWidth() const { return fSurface.PageWidth() - fRight - fLeft; }

// The foot of the page keeps one table line for the footers.
double TTablePrinter::SectionBottom() const {
  // Measuring the footer line needs the table font on the surface. The caller's font is put back,
  // since callers go on to use LineHeight with their own.
  const QFont kept = fSurface.Font();
  fSurface.SetFont(fTableFont);
  const double footerLine = fSurface.LineHeight();
  fSurface.SetFont(kept);
  return fSurface.PageHeight() - fBottom - footerLine;
}

double TTablePrinter::LineHeight() const { return fSurface.LineHeight(); }

void TTablePrinter::UseFont(const QFont& font) { fSurface.SetFont(font); }

void TTablePrinter::NewPage() {
  fSurface.NewPage();
  PrintPageHeader();
}

void TTablePrinter::PrintPageHeader() {
  // Tells PrintTableHeading that it is already on a new page. Without it, a heading that falls low
  // on the page would call NewPage, which prints a header again, without end.
  fInHeader = true;
  fY = fTop;
  UseFont(fSettings.SchoolFont);
  fSurface.Text(fLeft, fY, SchoolName, fSettings.SchoolColour);
  fY += LineHeight();
  PrintTableHeading();
  fSurface.SetFooters("Page " + QString::number(fSurface.PageNumber()), Footnote ? Footnote() : QString(), fTableFont,
                      fLeft, fRight, fBottom);
  fY = fTableTop;
  // Later pages start their table here, whereas the first table range may start lower, under an
  // earlier listing.
  fFreshTop = fTableTop;
  fInHeader = false;
}

void TTablePrinter::PrintTableHeading() {
  UseFont(fTableFont);
  // A heading needs room for at least two table lines above the footer line, or it moves to the
  // next page.
  if (!fInHeader && fY > SectionBottom() - 2 * LineHeight()) {
    NewPage();  // its header prints this heading
    return;
  }
  UseFont(fSettings.HeadingFont);
  fSurface.Text(fLeft, fY, Heading, fSettings.HeadingColour);
  fHeadingHeight = LineHeight();
  fY += fHeadingHeight;
  UseFont(fTableFont);
  if (gFirstTableTop == 0) gFirstTableTop = fY;
  fTableTop = fY;
}

int TTablePrinter::RealColumns() const { return std::max(0, fGrid.ColCount() - fSettings.ExtraColumns); }

void TTablePrinter::MeasureColumns() {
  UseFont(fTableFont);
  bool ok = false;
  const int typed = fSettings.ExtraColumnWidth.trimmed().toInt(&ok);
  const double extraWidth = ok ? typed : 25;
  const int real = RealColumns();
  // No column is narrower than 3 mm. Extra columns start from the typed width, or 25 when it is
  // not a whole number, and longer text can still widen them.
  fWidths.assign(size_t(fGrid.ColCount()), 3.0);
  for (int c = 0; c < fGrid.ColCount(); ++c) {
    if (c >= real) fWidths[size_t(c)] = extraWidth;
    for (int r = 0; r < fGrid.RowCount(); ++r) {
      const QString& text = fGrid.CellRef(c, r);
      if (text.isEmpty()) continue;
      const double width = fSurface.TextWidth(OneLine(text)) + 1;
      if (width > fWidths[size_t(c)]) fWidths[size_t(c)] = width;
    }
  }
}

bool TTablePrinter::RowLine(int row) const {
  if (row < fGrid.FixedRows() || row == fGrid.RowCount() - 1) return true;
  return fSettings.TimetableLayout ? DrawRowLine(fGrid, row) : true;
}

void TTablePrinter::BreakPages() {
  UseFont(fTableFont);
  fColEnds.clear();
  fRowEnds.clear();
  const double printable = PrintableWidth();
  double sum = 0;
  for (int c = 0; c < fGrid.ColCount(); ++c) {
    const double width = fWidths.at(size_t(c));
    sum += width;
    const int pageStart = fColEnds.empty() ? 0 : fColEnds.back() + 1;
    // With 180 mm printable and four columns of 60, the sum reaches 240 at column 3, so the page
    // ends at column 2 and the new sum starts at 60. A timetable moves the end back, by up to ten
    // columns, looking for a drawn column line so that a group is not split.
    if (sum > printable && width < printable && c > pageStart) {
      int end = c - 1;
      if (fSettings.TimetableLayout)
        for (int back = 0; back < 10 && end > pageStart && !DrawColumnLine(fGrid, end); ++back) --end;
      fColEnds.push_back(end);
      sum = 0;
      for (int k = end + 1; k <= c; ++k) sum += fWidths.at(size_t(k));
    }
  }
  fColEnds.push_back(fGrid.ColCount() - 1);

  const double line = LineHeight();
  const double repeated = fGrid.FixedRows() >= 1 ? line : 0;  // the first row printed again on later pages
  double available = SectionBottom() - fTableTop;
  double total = 0;
  int start = 0;
  // With lines of 5 mm and 22 mm available, rows 0 to 3 take 20 and row 4 would need 25, so the
  // page ends at row 3. The 1e-9 keeps rounding in the sum from pushing out a row that fits
  // exactly.
  for (int r = 0; r < fGrid.RowCount();) {
    if (total + line <= available + 1e-9 || r == start) {
      if (total + line > available + 1e-9) {  // not even one row fits: it takes the page alone
        fRowEnds.push_back(r);
        start = r + 1;
        r = start;
        total = 0;
        available = SectionBottom() - fFreshTop - repeated;
        continue;
      }
      total += line;
      ++r;
      continue;
    }
    int end = r - 1;
    if (fSettings.TimetableLayout) {
      // Goes back at most ten rows to a ruled one. If none is found the page stays full, so a long
      // unruled block is cut rather than leaving much of the page empty.
      int back = end;
      for (int k = 0; k < 10 && back > start && !RowLine(back); ++k) --back;
      if (RowLine(back)) end = back;
    }
    fRowEnds.push_back(end);
    start = end + 1;
    r = start;
    total = 0;
    available = SectionBottom() - fFreshTop - repeated;
  }
  // The loop records a page only when it overflows; this closes the last, partly filled one.
  if (fRowEnds.empty() || fRowEnds.back() != fGrid.RowCount() - 1) fRowEnds.push_back(fGrid.RowCount() - 1);
  if (fAllListings && !fOwnPages && fColEnds.size() > 1) fWide = true;
}

TTablePrinter::TRules TTablePrinter::RowColumnRules(int col, int row, int firstCol, int lastCol, bool firstRow,
                                                    bool lastRow) const {
  // Inner cells leave out their left and top rules because the neighbour's right and bottom rules
  // already draw those edges.
  return {col == firstCol ? kThick : 0, firstRow ? kThick : 0, col == lastCol ? kThick : kThin,
          PrintRowBottomRule(fGrid, row, lastRow, fSettings.TimetableLayout, fAppendix)};
}

void TTablePrinter::PrintRow(int row, int firstCol, int lastCol, bool firstRow, bool lastRow, bool repeated) {
  const double line = LineHeight();
  double x = fLeft;
  for (int c = firstCol; c <= lastCol; ++c) {
    const double width = fWidths.at(size_t(c));
    TRules rules = RowColumnRules(c, row, firstCol, lastCol, firstRow, lastRow);
    if (repeated) rules.top = rules.bottom = kThick;
    QColor text = fSettings.TableColour;
    if (fSettings.Shading) {
      const TColor background = PrintCellBackground(fGrid, c, row, fSettings.MainGridSource, fAppendix);
      // The fill comes before text and rules, which it would otherwise cover.
      fSurface.FillRect(QRectF(x, fY, width, line), ColorToQColor(background));
      text = ColorToQColor(PrintCellTextColour(fGrid, fSettings.MainGridSource), clBlack);
    }
    fSurface.Text(x + kTextInset, fY, OneLine(fGrid.CellRef(c, row)), text);
    fSurface.Line(x, fY, x, fY + line, rules.left);
    fSurface.Line(x, fY, x + width, fY, rules.top);
    fSurface.Line(x + width, fY, x + width, fY + line, rules.right);
    fSurface.Line(x, fY + line, x + width, fY + line, rules.bottom);
    x += width;
  }
  fY += line;
}

void TTablePrinter::PrintTable(bool figures) {
  MeasureColumns();
  BreakPages();
  bool first = true;
  int firstCol = 0;
  for (const int lastCol : fColEnds) {
    int firstRow = 0;
    for (size_t page = 0; page < fRowEnds.size(); ++page) {
      const int lastRow = fRowEnds[page];
      // The first range goes on the page that is already open, under its heading. Pages run down
      // all rows for one column range before moving across to the next.
      if (!first) NewPage();
      first = false;
      fY = fTableTop;
      const bool repeat = page > 0 && fGrid.FixedRows() >= 1;
      if (repeat) PrintRow(0, firstCol, lastCol, true, false, true);
      for (int r = firstRow; r <= lastRow; ++r) PrintRow(r, firstCol, lastCol, r == firstRow && !repeat, r == lastRow, false);
      fAfterLastRow = fY;
      firstRow = lastRow + 1;
    }
    firstCol = lastCol + 1;
  }
  fAssessment.Across = int(fColEnds.size());
  fAssessment.Down = int(fRowEnds.size());
  if (figures) AssessFontSizes();
}

// Tries each size from 4 to 15 by really changing the table font and measuring again, then
// restores font and widths, which an appendix printed afterwards relies on. Entry 0 of each array
// is size 4.
void TTablePrinter::AssessFontSizes() {
  const QFont kept = fTableFont;
  const std::vector<double> widths = fWidths;
  const double printable = PrintableWidth();
  const double available = SectionBottom() - gFirstTableTop;
  fAssessment.VerticalKnown = available > 0;
  for (int s = 4; s <= 15; ++s) {
    fTableFont.setPointSize(s);
    MeasureColumns();
    double total = 0;
    for (const double width : fWidths) total += width;
    const double line = LineHeight();
    fAssessment.HorizontalPages[size_t(s - 4)] = int(total / printable) + 1;
    if (!fAssessment.VerticalKnown) continue;
    // Pages filled line by line, the later ones keeping a line for the repeated first row.
    const int first = std::max(1, int(std::floor(available / line + 1e-9)));
    const int later = std::max(1, int(std::floor((available - (fGrid.FixedRows() >= 1 ? line : 0)) / line + 1e-9)));
    // With 100 mm available, 5 mm lines and a heading row, the first page takes 20 rows and later
    // ones 19. For 50 rows the remainder goes 30, 11, -8, giving 3 pages.
    int rows = fGrid.RowCount() - first;
    int pages = 1;
    for (; rows > 0; rows -= later) ++pages;
    fAssessment.VerticalPages[size_t(s - 4)] = pages;
  }
  fTableFont = kept;
  fWidths = widths;
  UseFont(fTableFont);
}

void TTablePrinter::PrintTeacherLoadsAppendix() {
  if (!fSettings.TeacherLoadsAppendix || !FillAppendix) return;
  UseFont(fTableFont);
  // Leaves one blank line under the main table; fTableTop is then moved here so that the breaks
  // count only the space left on this page.
  fY = fAfterLastRow + LineHeight();
  FillAppendix();
  fAppendix = true;
  fTableTop = fY;
  PrintTable(false);
  fAppendix = false;
}

void TTablePrinter::PrintSingle() {
  fAllListings = false;
  PrintTable(true);
  PrintTeacherLoadsAppendix();
}

void TTablePrinter::PrintAll(int listings, bool ownPages) {
  fAllListings = true;
  fOwnPages = ownPages;
  fWide = false;
  for (int i = 1; i <= listings; ++i) {
    // Filling comes before any page change because it also sets Heading, which the new page's
    // header prints. Listing 1 goes under the header Begin has already printed, so its Heading
    // must be set before Begin.
    if (FillListing) FillListing(i);
    if (i > 1) {
      const double line = LineHeight();
      const int rows = fGrid.RowCount() + (fSettings.TeacherLoadsAppendix ? MainGridRows + 2 : 0);
      // A listing shares the page only if it fits whole. With 5 mm lines, 20 rows, the last table
      // ending at 100 and a 6 mm heading it needs 209 mm. After a table several pages wide it
      // starts a new page, since the current one holds only that table's last columns.
      if (ownPages || line * rows + fAfterLastRow + fHeadingHeight + 3 > SectionBottom() || !fPreviousOnePageWide) {
        NewPage();
      } else {
        fY = fAfterLastRow + line;
        PrintTableHeading();
      }
    }
    PrintTable(false);
    // Read before the appendix is printed, because that replaces fColEnds with its own breaks.
    fPreviousOnePageWide = fColEnds.size() == 1;
    PrintTeacherLoadsAppendix();
  }
}

}  // namespace corvelle
