#include "output/report/report_engine.h"

#include <QFileInfo>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"

namespace {

const QColor kFrameGrey(128, 128, 128);
constexpr double kLogoWidth = 150, kLogoHeight = 84;  // units

// Line widths of the surface are pixels of a 600-dpi page; a report unit is 600 / 96 of them.
int LinePixels(double units) { return std::max(1, int(std::lround(units * 600.0 / 96.0))); }

// The words of a text in lines no wider than the width; a word wider than it stands alone.
QStringList WrapText(TReportMeasure& measure, const QFont& font, const QString& text, double width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && measure.TextWidth2(font, longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

}  // namespace

// --- The default look: a thin grid in a thick frame, white cells ------------------------------------

TCellBorders TReportCellLook::Borders(const TAdvStringGrid& grid, int col, int row, int firstCol, int lastCol,
                                      int firstRow, int lastRow) const {
  TCellBorders b;
  b.Left = col == firstCol ? 8 : 0;
  b.Right = col == lastCol ? 8 : 1;
  b.Top = row == firstRow ? 8 : 0;
  b.Bottom = row < grid.FixedRows() || row == lastRow ? 8 : 1;
  return b;
}

QColor TReportCellLook::Background(const TAdvStringGrid&, int, int) const { return Qt::white; }

QColor TReportCellLook::TextColour(const TAdvStringGrid&, int, int, const QColor&) const { return Qt::black; }

QString TReportCellLook::Value(const TAdvStringGrid& grid, int col, int row) const {
  const QString text = grid.CellRef(col, row).trimmed();
  return text == QLatin1String("<Blank>") ? QString() : text;
}

// --- The report -----------------------------------------------------------------------------------

TGridReport::TGridReport(Platform::TPrintSurface& surface, const TReportSettings& settings,
                         const TReportCellLook& look, const TGridMeasureRules& rules)
    : fSurface(surface), fSettings(settings), fLook(look), fRules(rules), fMeasure(surface) {
  if (!fSurface.Active()) {
    fSurface.SetPageSize(fSettings.PageSize);
    fSurface.SetOrientation(fSettings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
}

TGridReport::~TGridReport() = default;

int TGridReport::Pages() const { return fSurface.PageNumber(); }

void TGridReport::InitialRreport(const TAdvStringGrid& grid) {
  (void)grid;
  fL.PageHeight = MmToReportUnits(fSurface.PageHeight());
  fL.TopMargin = MmToReportUnits(fSettings.TopMargin);
  fL.BottomMargin = MmToReportUnits(fSettings.BottomMargin);
  fL.PrintAreaWidth =
      MmToReportUnits(fSurface.PageWidth()) - (fSettings.LeftMargin + fSettings.RightMargin) * kReportUnitsPerMm;
  const double area = std::floor(fL.PrintAreaWidth);

  // The school's name, then the table heading with square brackets printed as bars.
  fTitleLines = WrapText(fMeasure, fSettings.SchoolFont, fSettings.SchoolName, area);
  fL.TitleHeight = fMeasure.Lines(fSettings.SchoolFont, fSettings.SchoolName, area) *
                       std::floor(fMeasure.TextHeight(fSettings.SchoolFont)) + (fSettings.CompactFrame ? 2 : 6);
  QString heading = fSettings.Heading.trimmed();
  const int headingLines = fMeasure.Lines(fSettings.HeadingFont, heading, area);
  heading.replace(QLatin1Char('['), QLatin1Char('|')).replace(QLatin1Char(']'), QLatin1Char('|'));
  fHeadingLines = heading.isEmpty() ? QStringList() : WrapText(fMeasure, fSettings.HeadingFont, heading, area);
  fL.HeadingHeight = heading.isEmpty() ? 0
                                        : headingLines * std::floor(fMeasure.TextHeight(fSettings.HeadingFont)) +
                                              (fSettings.CompactFrame ? 2 : 4);
  // A logo only when its file can be read; the heading grows by its height.
  fLogo = QImage();
  if (!fSettings.LogoFile.isEmpty() && QFileInfo::exists(fSettings.LogoFile)) fLogo.load(fSettings.LogoFile);
  if (!fLogo.isNull()) fL.HeadingHeight += kLogoHeight;
  fL.HeadingHeight += fSettings.HeadingExtra;

  // The footnote, smaller a point at a time while wider than the print area, never below 4 points.
  QFont footFont = fSettings.TableFont;
  QString footnote = fSettings.Footnote;
  while (!footnote.isEmpty() && footFont.pointSize() > 4 && fMeasure.TextWidth(footFont, footnote) > fL.PrintAreaWidth)
    footFont.setPointSize(footFont.pointSize() - 1);
  fL.FooterHeight = std::floor(fMeasure.TextHeight(fSettings.TableFont)) *
                        fMeasure.Lines(fSettings.TableFont, footnote, area) + 6;
  if (fSettings.FootersShown())
    fSurface.SetFooters(QString(), footnote, footFont, fSettings.LeftMargin, fSettings.RightMargin,
                        fSettings.BottomMargin);
  else
    fSurface.SetFooters(QString(), QString(), footFont, 0, 0, 0);
  fReportHeaderHeightStart =
      fSettings.Output == TReportOutput::Pdf || fSettings.Output == TReportOutput::Email ? 10 : 0;
}

void TGridReport::Measure(TAdvStringGrid& grid) {
  SetGridStyle(fL, fMeasure, grid, fRules);
  fL.RowGap = EmailOffsets ? 1.5 : 0;
  SetRowsPerPages(fL, grid, 0);
}

void TGridReport::DrawFrame() {
  double top = fSettings.TopMargin;
  const double titleLine = ReportUnitsToMm(std::floor(fMeasure.TextHeight(fSettings.SchoolFont)));
  fSurface.SetFont(fSettings.SchoolFont);
  for (const QString& line : fTitleLines) {
    fSurface.Text(fSettings.LeftMargin, top, line, fSettings.SchoolColour, titleLine);
    top += titleLine;
  }
  top = fSettings.TopMargin + ReportUnitsToMm(fL.TitleHeight);
  const double headingLine = ReportUnitsToMm(std::floor(fMeasure.TextHeight(fSettings.HeadingFont)));
  if (fSettings.HeadingFill.isValid() && !fHeadingLines.isEmpty())
    fSurface.FillRect(QRectF(fSettings.LeftMargin, top, ReportUnitsToMm(fL.PrintAreaWidth), headingLine * fHeadingLines.size()),
                      fSettings.HeadingFill);
  if (!fLogo.isNull())
    fSurface.Picture(QRectF(fSettings.LeftMargin + ReportUnitsToMm(fL.PrintAreaWidth - kLogoWidth), fSettings.TopMargin,
                            ReportUnitsToMm(kLogoWidth), ReportUnitsToMm(kLogoHeight)),
                     fLogo);
  fSurface.SetFont(fSettings.HeadingFont);
  for (const QString& line : fHeadingLines) {
    fSurface.Text(fSettings.LeftMargin, top, line, fSettings.HeadingColour, headingLine);
    top += headingLine;
  }
}

void TGridReport::StartPage() {
  if (fSettings.FootersShown()) {
    // The page number at the left; the footnote kept at the right.
    QFont font = fSettings.TableFont;
    QString footnote = fSettings.Footnote;
    while (!footnote.isEmpty() && font.pointSize() > 4 && fMeasure.TextWidth(font, footnote) > fL.PrintAreaWidth)
      font.setPointSize(font.pointSize() - 1);
    fSurface.SetFooters(QStringLiteral("Page ") + QString::number(fSurface.PageNumber()), footnote, font,
                        fSettings.LeftMargin, fSettings.RightMargin, fSettings.BottomMargin);
  }
  DrawFrame();
}

void TGridReport::NewPage() {
  fSurface.NewPage();
  fX = 0;
  fY = 0;
  StartPage();
}

bool TGridReport::Print(TAdvStringGrid& grid) {
  InitialRreport(grid);
  if (!fStarted) {
    if (!fSurface.Begin()) return false;
    fStarted = true;
    StartPage();
  } else {
    NewPage();
  }
  Measure(grid);
  Walk(grid);
  return true;
}

void TGridReport::Finish() {
  if (fStarted) fSurface.End();
  fStarted = false;
}

int TGridReport::BlockLastRow() const {
  const int last = fL.ShowHideHeaders ? fL.RowBreak : fL.RowBreak + 1;
  return std::min(last, fL.TRow - 1);
}

// --- The data feed: column by column inside each page block -------------------------------------

void TGridReport::First(TAdvStringGrid& grid, bool again) {
  ISEOF = fL.TRow == 0 || fL.TCol == 0;
  fRow = fL.ShowHideHeaders ? 0 : 1;
  fCol = 0;
  fReportTextFontHeight = 0;
  vPageCount = 0;
  vColPrePageCounter = fL.ColPerPage.empty() ? 0 : fL.ColPerPage[0];
  // An empty group (a first column wider than the page) holds no page of its own.
  while (vColPrePageCounter == 0 && vPageCount < fL.GroupCount() - 1) vColPrePageCounter += fL.ColPerPage[++vPageCount];
  fX = 0;
  if (!again) {
    fKeepCurY = 0;
    fY = 0;
    return;
  }
  const double line = std::max(1.0, fMeasure.TextHeight(fSettings.TableFont));
  int rowsLeft = int(std::floor((fL.PrintAreaHeight - fY) / line));
  // The messages' rows are taller than a line: the last one counts for as many lines as it takes.
  if (Bulletin() && fRules.BulletinSection() == 9 && !fL.fontHeights.empty() && fL.fontHeights[0] > 0)
    rowsLeft -= int(fL.fontHeights.back() / fL.fontHeights[0]) + 1;
  if (rowsLeft < fL.TRow) {
    NewPage();
    fKeepCurY = 0;
  } else {
    fKeepCurY = fY;
  }
  (void)grid;
}

void TGridReport::Walk(TAdvStringGrid& grid) {
  First(grid, false);
  while (!ISEOF) {
    Value(grid);
    if (ISEOF) break;
    Next(grid);
  }
}

void TGridReport::Next(TAdvStringGrid& grid) {
  NextRecord(grid);
  if (EmailOffsets && !ISEOF) {
    fY += 1.5;
    fX += 0.1;
  }
}

void TGridReport::NextColumnGroup() {
  // Every column group but the first continues on a further page, at its top: a section or list that
  // shared the page before starts no lower there.
  NewPage();
  fKeepCurY = 0;
}

void TGridReport::NextRecord(TAdvStringGrid& grid) {
  const bool blockEnd = fL.ShowHideHeaders ? fRow == fL.RowBreak : fRow == fL.RowBreak + 1;
  const auto nextColumn = [&] {
    ++fCol;
    fRow = fL.BlockFirstRow();
    if (fCol == vColPrePageCounter) {
      ++vPageCount;
      vColPrePageCounter += fL.ColPerPage[std::min(vPageCount, fL.TCol)];
      NextColumnGroup();
    } else {
      fX += fL.fontWidths[fCol - 1];
    }
  };
  if (fRow >= fL.TRow - 1) {
    if (fCol < fL.TCol - 1) return nextColumn();
    // The end of the grid: a further table on the same report, or the end of the data.
    const double lastHeight = fL.fontHeights.empty() ? 0 : fL.fontHeights.back();
    if (SecondPass && SecondPass(grid)) {
      fY += lastHeight;
      Measure(grid);
      First(grid, true);
      return;
    }
    ISEOF = true;
    return;
  }
  if (blockEnd) {
    if (fCol < fL.TCol - 1) return nextColumn();
    NewPage();
    vPageCount = 0;
    vColPrePageCounter = fL.ColPerPage[0];
    while (vColPrePageCounter == 0 && vPageCount < fL.GroupCount() - 1)
      vColPrePageCounter += fL.ColPerPage[++vPageCount];
    SetRowsPerPages(fL, grid, fL.RowBreak);
    fCol = 0;
    fRow = fL.BlockFirstRow();
    return;
  }
  fY += fL.fontHeights[fRow];
  ++fRow;
}

void TGridReport::Value(TAdvStringGrid& grid) {
  if (fL.TRow == 0 || fL.TCol == 0) {
    ISEOF = true;
    return;
  }
  const int firstCol = fL.GroupFirstCol(vPageCount);
  const int lastCol = std::min(fL.TCol - 1, firstCol + std::max(1, fL.ColPerPage[std::min(vPageCount, fL.TCol)]) - 1);
  const bool headingSlot = fL.ShowHideHeaders && fRow == fL.RowBreak - fL.RPP;
  if (OnVisit) OnVisit(fSurface.PageNumber(), fCol, fRow, headingSlot);
  // A bulletin section without its table (a lone empty cell) prints nothing.
  if (Bulletin() && grid.RowCount() == 1) return;
  const double width = fL.fontWidths[fCol];
  if (headingSlot) {
    // Past the first block, a grid of several heading rows repeats all of them, the data below.
    const int fixedRows = std::min(grid.FixedRows(), fL.TRow);
    const bool repeatAll = fixedRows > 1 && fRow >= fixedRows && !Bulletin();
    fReportTextFontHeight = 0;
    fY = Base();
    if (EmailOffsets) {
      fY -= 1.5;
      fX += 0.1;
    }
    const double height = fL.fontHeights.empty() ? 0 : fL.fontHeights[0];
    if (Bulletin()) return SectionTitleRow();
    const int spanFirst = SpanFirst(grid);
    if (spanFirst >= 0 && fCol >= spanFirst && fCol < spanFirst + fRules.SpannedColumns)
      SpannedHeadingCell(grid, spanFirst, spanFirst + fRules.SpannedColumns - 1, height, fRules.SpannedHeading.trimmed(), 0);
    else if (DayHeadings && fCol >= grid.FixedCols()) DayHeading(grid, height, 0);
    else if (fRules.BlockRowHeadsNext && fRow > 0)
      DrawCell(grid, fX, width, height, grid.CellRef(fCol, fRow).trimmed(), fCol, 0, false);
    else DrawCell(grid, fX, width, height, grid.CellRef(fCol, 0).trimmed(), fCol, 0, false);
    if (!repeatAll) return;
    for (int r = 1; r < fixedRows; ++r) {
      fY += fL.fontHeights[r - 1];
      DrawCell(grid, fX, width, fL.fontHeights[r], grid.CellRef(fCol, r).trimmed(), fCol, r, false);
    }
    fReportTextFontHeight = fL.RepeatedHeadingHeight(grid);
    return;
  }
  const bool blockFirst = fRow == fL.RowBreak - fL.RPP + 1;
  if (blockFirst) {
    if (fL.ShowHideHeaders) {
      fY = Base() + fL.fontHeights[0];
    } else if (fRow >= 2) {
      // Printed already as the last row of the block before: hidden, the next row at the block's top.
      fY = Base() - fL.fontHeights[fRow];
      return;
    } else {
      fY = Base();
    }
  }
  if (fL.IsSeparator(grid, fRow)) return;
  if (fRules.BlockRowHeadsNext && fRow == fL.RowBreak && fRow < fL.TRow - 1) return;
  QString text = fLook.Value(grid, fCol, fRow);
  const double height = fL.fontHeights[fRow];
  const bool inBody = fCol >= grid.FixedCols() && fRow >= grid.FixedRows();
  if (fL.IsListingTitleRow(grid, fRow)) {
    // A listing's title row: its heading across the print width.
    if (fCol != 0) return;
    const QStringList& titles = fL.Listings.Titles;
    const int listing = fRow == 1 ? 0 : grid.CellRef(1, fRow - 1).toInt();
    if (text.isEmpty() && listing >= 0 && listing < titles.size()) text = titles[listing];
    fSurface.SetFont(fSettings.HeadingFont);
    fSurface.Text(fSettings.LeftMargin + ReportUnitsToMm(fX + 1),
                  fSettings.TopMargin + ReportUnitsToMm(fL.TitleHeight + fL.HeadingHeight + fY + kReportLineInset), text,
                  fSettings.HeadingColour, ReportUnitsToMm(height - 2 * kReportLineInset));
    return;
  }
  // Each stacked listing's heading row: one heading across, or the day headings the report draws itself.
  if (fCol >= grid.FixedCols() && fL.IsListingHeadingRow(grid, fRow)) {
    if (fRules.ListingHeadingAcross)
      return SpannedHeadingCell(grid, grid.FixedCols(), fL.TCol - 1, height,
                                grid.CellRef(grid.FixedCols(), fRow).trimmed(), fRow, [](TCellBorders& b) {
                                  b.Show(TCellBorders::bTop, 1.5, Qt::black);
                                  b.Show(TCellBorders::bRight, 1.5, Qt::black);
                                  b.Show(TCellBorders::bBottom, 1, Qt::black);
                                });
    if (DayHeadings) return DayHeading(grid, height, fRow);
  }
  if (MergeDoubles && inBody && fRow < int(fL.MergeCellArray.size())) {
    const int state = fL.MergeCellArray[fRow][fCol];
    // A PDF or mail shows a merge's text from its next cell: the one below when merges run down rows.
    const bool toFile = fSettings.Output == TReportOutput::Pdf || fSettings.Output == TReportOutput::Email;
    const int nextCol = fRules.MergesDown ? fCol : fCol + 1, nextRow = fRules.MergesDown ? fRow + 1 : fRow;
    if (toFile && state == 1 && nextCol < fL.TCol && nextRow < fL.TRow) text = fLook.Value(grid, nextCol, nextRow);
    if (!fRules.MergesDown && state == 2 && fCol > firstCol) {
      // A covered cell: the merge's text centred across both.
      const double previous = fL.fontWidths[fCol - 1];
      DrawCell(grid, fX - previous, previous + width, height,
               toFile ? text : grid.CellRef(fCol - 1, fRow).trimmed(), fCol, fRow, true);
      return;
    }
    if (!fRules.MergesDown && state == 1 && fCol < lastCol && fL.MergeCellArray[fRow][fCol + 1] == 2) {
      DrawCell(grid, fX, width, height, QString(), fCol, fRow, false);
      return;
    }
  }
  DrawCell(grid, fX, width, height, text, fCol, fRow, false);
  if (fL.HeadingUnderBlocks && fRow == fL.RowBreak && fRow < fL.TRow - 1) {
    // The column heading again under a block that the next page continues.
    const double keep = fY;
    fY += height;
    DrawCell(grid, fX, width, fL.fontHeights[0], grid.CellRef(fCol, 0).trimmed(), fCol, 0, false);
    fY = keep;
  }
}

void TGridReport::SectionTitleRow() {
  // Column 0 spans the print width in the heading font; the other columns of row 0 stay hidden.
  if (fCol != 0) return;
  const QString title = SectionTitle ? SectionTitle().trimmed() : QString();
  if (title.isEmpty()) return;
  fSurface.SetFont(fSettings.HeadingFont);
  const double top = fSettings.TopMargin + ReportUnitsToMm(fL.TitleHeight + fL.HeadingHeight + fY);
  const double line = ReportUnitsToMm(std::floor(fMeasure.TextHeight(fSettings.HeadingFont)));
  double y = top;
  for (const QString& part : WrapText(fMeasure, fSettings.HeadingFont, title, std::floor(fL.PrintAreaWidth))) {
    fSurface.Text(fSettings.LeftMargin + ReportUnitsToMm(1), y, part, fSettings.HeadingColour, line);
    y += line;
  }
}

void TGridReport::DayHeading(const TAdvStringGrid& grid, double height, int lookRow) {
  // A day's heading spans its columns; it is drawn at the day's last column, back to the line before.
  const int groupLast =
      std::min(fL.TCol - 1, fL.GroupFirstCol(vPageCount) + fL.ColPerPage[std::min(vPageCount, fL.TCol)] - 1);
  if (!fLook.DrawCol(fCol) && fCol != groupLast) return;
  const int groupFirst = std::max(grid.FixedCols(), fL.GroupFirstCol(vPageCount));
  double left = fX, total = fL.fontWidths[fCol];
  int first = fCol;
  for (int c = fCol - 1; c >= groupFirst && !fLook.DrawCol(c); --c) {
    left -= fL.fontWidths[c];
    total += fL.fontWidths[c];
    first = c;
  }
  // The heading stands in the span's first column that has one, on the display or else in the grid.
  QString text;
  for (int c = first; c <= fCol && text.isEmpty(); ++c) text = fLook.DisplayHeading(c).trimmed();
  for (int c = first; c <= fCol && text.isEmpty(); ++c) text = grid.CellRef(c, lookRow).trimmed();
  DrawCell(grid, left, total, height, text, fCol, lookRow, true);
}

int TGridReport::SpanFirst(const TAdvStringGrid& grid) const {
  if (fRules.SpannedHeading.isEmpty() || fRules.SpannedColumns < 1) return -1;
  for (int c = 0; c < fL.TCol; ++c)
    if (fLook.DisplayHeading(c) == fRules.SpannedHeading) return c;
  for (int c = 0; c < fL.TCol; ++c)
    if (grid.CellRef(c, 0) == fRules.SpannedHeading) return c;
  return -1;
}

void TGridReport::SpannedHeadingCell(const TAdvStringGrid& grid, int first, int last, double height,
                                     const QString& text, int lookRow,
                                     const std::function<void(TCellBorders&)>& frameChange) {
  const int groupFirst = fL.GroupFirstCol(vPageCount);
  const int groupLast =
      std::min(fL.TCol - 1, groupFirst + fL.ColPerPage[std::min(vPageCount, fL.TCol)] - 1);
  if (fCol != std::min({last, groupLast, fL.TCol - 1})) return;
  double left = fX, total = fL.fontWidths[fCol];
  const int start = std::max(first, groupFirst);
  for (int c = fCol - 1; c >= start; --c) {
    left -= fL.fontWidths[c];
    total += fL.fontWidths[c];
  }
  // A run that starts the page takes the page's frame on its left.
  DrawCell(grid, left, total, height, text, fCol, lookRow, true, true, [&](TCellBorders& b) {
    if (start == groupFirst) b.Left = 8;
    if (frameChange) frameChange(b);
  });
}

void TGridReport::DrawCell(const TAdvStringGrid& grid, double x, double width, double height, const QString& text,
                           int lookCol, int lookRow, bool centred, bool frame,
                           const std::function<void(TCellBorders&)>& frameChange) {
  if (width <= 0) return;
  const double left = fSettings.LeftMargin + ReportUnitsToMm(x);
  const double top = fSettings.TopMargin + ReportUnitsToMm(fL.TitleHeight + fL.HeadingHeight + fY);
  const double w = ReportUnitsToMm(width), h = ReportUnitsToMm(height);
  QColor background = Qt::white;
  QColor colour = fSettings.TableColour;
  if (fSettings.ShowColours) {
    background = fLook.Background(grid, lookCol, lookRow);
    colour = fLook.TextColour(grid, lookCol, lookRow, background);
  }
  if (background.isValid() && background != QColor(Qt::white)) fSurface.FillRect(QRectF(left, top, w, h), background);
  if (!text.isEmpty()) {
    // A memo's heading lines in the heading font and its colour.
    const TReportLayout::TMemoFont kind =
        lookRow < int(fL.MemoFonts.size()) ? fL.MemoFonts[lookRow] : TReportLayout::mfTable;
    QFont font = kind == TReportLayout::mfHeading ? fSettings.HeadingFont : fSettings.TableFont;
    if (kind == TReportLayout::mfTableBold) font.setBold(true);
    if (kind == TReportLayout::mfHeading) colour = fSettings.HeadingColour;
    fSurface.SetFont(font);
    const QStringList lines = text.split(QChar(13));
    // The lines keep the pitch the rows were sized by, each inside the inset of its slot.
    const double line = ReportUnitsToMm(kind == TReportLayout::mfHeading ? std::floor(fMeasure.TextHeight(font))
                                                                         : fL.DEFAULTFONTHEIGHTTOINT);
    const double inset = ReportUnitsToMm(kReportLineInset);
    double y = top;
    for (const QString& part : lines) {
      // The text stands off the cell's left line by the room its column was given, never less than a unit
      // and never more than half of what the text leaves.
      const double room = w - fSurface.TextWidth(part);
      double tx = left + std::clamp(room / 2, ReportUnitsToMm(1), ReportUnitsToMm(TAdvStringGrid::CellTextInset));
      if (centred) tx = left + std::max(0.0, room / 2);
      fSurface.Text(tx, y + inset, part, colour, line - 2 * inset);
      y += line;
    }
  }
  // A photo above the text, at its own size.
  if (fRules.Photos)
    if (const QImage* photo = grid.Picture(lookCol, lookRow); photo && !photo->isNull())
      fSurface.Picture(QRectF(left + ReportUnitsToMm(5), top + ReportUnitsToMm(fL.DEFAULTFONTHEIGHTTOINT),
                              ReportUnitsToMm(photo->width()), ReportUnitsToMm(photo->height())),
                       *photo);
  if (!frame) return;
  const int firstCol = fL.GroupFirstCol(vPageCount);
  const int lastCol = std::min(fL.TCol - 1, firstCol + std::max(1, fL.ColPerPage[std::min(vPageCount, fL.TCol)]) - 1);
  const int firstRow = fL.ShowHideHeaders ? 0 : fL.BlockFirstRow();
  TCellBorders b = fLook.Borders(grid, lookCol, lookRow, firstCol, lastCol, firstRow, BlockLastRow());
  // A bulletin section's table starts under a heavy line.
  if (Bulletin() && lookRow == 1) b.Top = 8;
  if (fRules.BlockRowHeadsNext && lookRow == fL.RowBreak - 1 && fL.RowBreak < fL.TRow - 1) b.Bottom = 8;
  if (frameChange) frameChange(b);
  const auto side = [&](TCellBorders::TSide which, double x1, double y1, double x2, double y2) {
    const int flag = b.Flag(which);
    if (flag != 1 && flag != 8) return;
    const double width = b.Widths[which] > 0 ? b.Widths[which] : flag == 8 ? 1.5 : 1;
    const QColor colour = b.Colours[which].isValid() ? b.Colours[which] : flag == 8 ? QColor(Qt::black) : kFrameGrey;
    fSurface.Line(x1, y1, x2, y2, LinePixels(width), colour);
  };
  side(TCellBorders::bLeft, left, top, left, top + h);
  side(TCellBorders::bTop, left, top, left + w, top);
  side(TCellBorders::bRight, left + w, top, left + w, top + h);
  side(TCellBorders::bBottom, left, top + h, left + w, top + h);
}

// --- Assessment -----------------------------------------------------------------------------------

std::vector<TAssessmentRow> TGridReport::PageLayout(TAdvStringGrid& grid) {
  std::vector<TAssessmentRow> rows;
  InitialRreport(grid);
  const QFont kept = fRules.PrintFont;
  fL.ShowHideHeaders = true;
  for (int size = 4; size <= 15; ++size) {
    fRules.PrintFont.setPointSize(size);
    SetGridStyle(fL, fMeasure, grid, fRules);
    const int horizontal = fL.GroupCount();
    SetRowsPerPages(fL, grid, 0);
    int vertical = 1;
    if (fL.RPP > 0) vertical = std::max(1, (fL.TRow - 1) / fL.RPP + ((fL.TRow - 1) % fL.RPP ? 1 : 0));
    rows.push_back({size, vertical, horizontal});
  }
  fRules.PrintFont = kept;
  return rows;
}

// --- Devices and files ----------------------------------------------------------------------------

void SetUpReportDevice(QPagedPaintDevice& device, const TReportSettings& settings) {
  device.setPageSize(settings.PageSize);
  device.setPageOrientation(settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool WriteReportPdf(const QString& AFileName, const TReportSettings& settings,
                    const std::function<bool(Platform::TPrintSurface&)>& prepare, QString& error) {
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly)) {
    error = file.errorString();
    return false;
  }
  bool prepared = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Marlowick"));
    writer.setTitle(QFileInfo(AFileName).completeBaseName());
    SetUpReportDevice(writer, settings);
    Platform::TPrintSurface surface(writer);
    prepared = prepare(surface);
    surface.End();
  }
  if (!prepared) {
    file.cancelWriting();
    if (error.isEmpty()) error = QStringLiteral("The report could not be prepared.");
    return false;
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}
