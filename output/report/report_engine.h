#pragma once
// The report built in code: the page frame (school title, table heading, footnote and page number),
// the walk over the print grid's cells column by column inside each page block (the grid data feed),
// and each cell's frame, colours and merges, all drawn on one print surface. Jobs of one grid or of
// several grids, each from a new page; the page layout assessment for the font sizes 4 to 15; PDF
// files written to a temporary file and renamed only when whole.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

#include "output/report/report_layout.h"

class TAdvStringGrid;
class QPagedPaintDevice;
namespace Platform {
class TPrintSurface;
}

enum class TReportOutput { Paper, Preview, Pdf, Email };

struct TReportSettings {
  QFont SchoolFont, HeadingFont, TableFont;
  QColor SchoolColour = Qt::black, HeadingColour = Qt::black, TableColour = Qt::black;
  double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10;  // mm
  bool Landscape = false;
  QPageSize PageSize = QPageSize(QPageSize::A4);
  QString SchoolName;
  QString Heading;   // the table title, the notice appended when asked
  QColor HeadingFill;       // behind the heading across the print width; invalid: none
  QString LogoFile;         // a picture at the right of the heading; empty: none
  double HeadingExtra = 0;  // units of room added under the heading
  bool CompactFrame = false;  // title and heading with 2 units of room each
  QString Footnote;  // empty: no footnote
  bool ShowColours = true;
  TReportOutput Output = TReportOutput::Preview;
  bool FootersShown() const { return Output == TReportOutput::Paper || Output == TReportOutput::Preview; }
};

// Border weights of a cell: 0 none, 1 thin, 8 thick. A side may take its own width (units) and colour
// instead of its weight's; a width of 0 keeps the weight's.
struct TCellBorders {
  TCellBorders() = default;
  TCellBorders(int ALeft, int ARight, int ATop, int ABottom) : Left(ALeft), Right(ARight), Top(ATop), Bottom(ABottom) {}
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  enum TSide { bLeft, bRight, bTop, bBottom };
  double Widths[4] = {0, 0, 0, 0};
  QColor Colours[4];
  int& Flag(TSide side) { return side == bLeft ? Left : side == bRight ? Right : side == bTop ? Top : Bottom; }
  // A line shown on the side at the width and colour given.
  void Show(TSide side, double width, const QColor& colour = QColor()) {
    Flag(side) = 1;
    Widths[side] = width;
    Colours[side] = colour;
  }
  void Hide(TSide side) { Flag(side) = 0; }
};

// What the report asks the print side about the look of the grid's cells.
class TReportCellLook {
public:
  virtual ~TReportCellLook() = default;
  virtual TCellBorders Borders(const TAdvStringGrid& grid, int col, int row, int firstCol, int lastCol, int firstRow,
                               int lastRow) const;
  virtual QColor Background(const TAdvStringGrid& grid, int col, int row) const;
  virtual QColor TextColour(const TAdvStringGrid& grid, int col, int row, const QColor& background) const;
  // The text a cell prints: trimmed, "<Blank>" as nothing.
  virtual QString Value(const TAdvStringGrid& grid, int col, int row) const;
  // Day headings: the display's line right of a column, and the display's heading of a column.
  virtual bool DrawCol(int col) const { (void)col; return false; }
  virtual QString DisplayHeading(int col) const { (void)col; return QString(); }
};

struct TAssessmentRow {
  int FontSize = 0, VertPages = 0, HorizPages = 0;
};

class TGridReport {
public:
  TGridReport(Platform::TPrintSurface& surface, const TReportSettings& settings, const TReportCellLook& look,
              const TGridMeasureRules& rules);
  ~TGridReport();

  // Lays the grid out and prints it; a grid after the first starts on a new page. False when the
  // surface cannot be painted on.
  bool Print(TAdvStringGrid& grid);
  void Finish();  // ends the last page
  void SetHeading(const QString& AHeading) { fSettings.Heading = AHeading; }
  // The pages each table font size from 4 to 15 takes; the table font is left as it was.
  std::vector<TAssessmentRow> PageLayout(TAdvStringGrid& grid);

  // Merged headings over day columns; double periods merged (across columns, or down rows by the rules).
  bool DayHeadings = false;
  bool MergeDoubles = false;
  // E-mailed individual timetables: every record moves the next 1.5 units down and 0.1 right (the heading
  // slot 1.5 up), so the cells' heavy frames stand apart.
  bool EmailOffsets = false;
  // At the end of a grid: refills it with a further table printed on the same report (the
  // supplementary list); false when there is none.
  std::function<bool(TAdvStringGrid& grid)> SecondPass;
  // While a bulletin prints (the rules' BulletinSection): the section's title, shown across row 0.
  std::function<QString()> SectionTitle;
  // Every record, in the order visited: the page, the cell, and whether it is a block's heading slot.
  std::function<void(int page, int col, int row, bool heading)> OnVisit;

  const TReportLayout& Layout() const { return fL; }
  TReportLayout& Layout() { return fL; }
  int Pages() const;

private:
  void InitialRreport(const TAdvStringGrid& grid);
  void Measure(TAdvStringGrid& grid);
  void StartPage();
  void NewPage();
  void Walk(TAdvStringGrid& grid);
  void First(TAdvStringGrid& grid, bool again);
  void Next(TAdvStringGrid& grid);
  void NextRecord(TAdvStringGrid& grid);
  // The next column group of the grid starts on a new page.
  void NextColumnGroup();
  void Value(TAdvStringGrid& grid);
  // The frame is the look's, adjusted by frameChange when given.
  void DrawCell(const TAdvStringGrid& grid, double x, double width, double height, const QString& text, int lookCol,
                int lookRow, bool centred, bool frame = true,
                const std::function<void(TCellBorders&)>& frameChange = {});
  void DayHeading(const TAdvStringGrid& grid, double height, int lookRow);
  // The spanned heading's columns, or -1 when there is none.
  int SpanFirst(const TAdvStringGrid& grid) const;
  // One heading over the columns first to last (within the page's group), drawn at the last of them;
  // the others print nothing.
  void SpannedHeadingCell(const TAdvStringGrid& grid, int first, int last, double height, const QString& text,
                          int lookRow, const std::function<void(TCellBorders&)>& frameChange = {});
  void DrawFrame();
  double Base() const { return fKeepCurY + fReportHeaderHeightStart + fReportTextFontHeight; }
  int BlockLastRow() const;
  bool Bulletin() const { return bool(fRules.BulletinSection); }
  void SectionTitleRow();
  int FirstDataRow() const { return fL.BlockFirstRow() + (fL.ShowHideHeaders ? 1 : 0); }

  Platform::TPrintSurface& fSurface;
  TReportSettings fSettings;
  const TReportCellLook& fLook;
  TGridMeasureRules fRules;
  TReportMeasure fMeasure;
  TReportLayout fL;
  bool fStarted = false;
  QStringList fTitleLines, fHeadingLines;
  // The data feed's position.
  int fRow = 0, fCol = 0, vPageCount = 0, vColPrePageCounter = 0;
  double fX = 0, fY = 0, fKeepCurY = 0, fReportHeaderHeightStart = 0, fReportTextFontHeight = 0;
  bool ISEOF = false;
  QImage fLogo;
};

// The QPdfWriter or printer pages of a report, set to the settings' paper and orientation.
void SetUpReportDevice(QPagedPaintDevice& device, const TReportSettings& settings);

// Writes a PDF through a temporary file beside the target, renamed over it only when prepare answers
// true and the file is whole; otherwise nothing is left at the path. error says why on failure.
bool WriteReportPdf(const QString& AFileName, const TReportSettings& settings,
                    const std::function<bool(Platform::TPrintSurface&)>& prepare, QString& error);
