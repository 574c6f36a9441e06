#pragma once
// A listing in the print grid laid out as printed pages: the school name and the listing's heading at the
// top of each page, the ruled table spread across and down as many pages as it needs, "Page n" and the
// footnote at the foot; several listings in one run; and the page counts per table font size that the
// print options dialog shows as its assessment. Positions and widths are millimetres.
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/colors.h"

class TAdvStringGrid;
namespace Platform {
class TPrintSurface;
}

namespace corvelle {

struct TPrintSettings {
  QFont SchoolFont, HeadingFont, TableFont;
  QColor SchoolColour = Qt::black, HeadingColour = Qt::black, TableColour = Qt::black;
  bool Landscape = false;
  double TopMargin = 0, LeftMargin = 0, RightMargin = 0, BottomMargin = 0;  // extra, 0 to 50
  int LinesPerInch = 0;  // 0: the line height follows the font
  bool Shading = true;
  int ExtraColumns = 0;
  QString ExtraColumnWidth = QStringLiteral("25");
  bool TimetableLayout = false;
  bool MainGridSource = true;
  bool TeacherLoadsAppendix = false;
};

// Pages and font-size figures of the last single-listing table.
struct TPageAssessment {
  int Across = 0, Down = 0;
  bool VerticalKnown = false;
  std::array<int, 12> VerticalPages{};    // sizes 4 to 15
  std::array<int, 12> HorizontalPages{};
};

// Colours as paper shows them: white becomes an off-white and the button face a pale yellow.
TColor PaperColour(TColor colour);

// The cell rules printouts and workbooks share. Rules are 0 none, 1 thin, 8 thick.
constexpr int kRuleThin = 1;
constexpr int kRuleThick = 8;
TColor PrintCellBackground(const TAdvStringGrid& grid, int col, int row, bool mainGridSource, bool appendix);
TColor PrintCellTextColour(const TAdvStringGrid& grid, bool mainGridSource);
int PrintRowBottomRule(const TAdvStringGrid& grid, int row, bool lastRow, bool timetable, bool appendix);

class TTablePrinter {
public:
  TTablePrinter(Platform::TPrintSurface& surface, const TPrintSettings& settings, TAdvStringGrid& grid);

  // What the run supplies.
  QString SchoolName;
  QString Heading;
  std::function<QString()> Footnote;
  // All listings: fills the print grid with listing i (from 1) and sets Heading.
  std::function<void(int listing)> FillListing;
  // The appendix: fills the print grid with the teacher's duties and load.
  std::function<void()> FillAppendix;
  int MainGridRows = 0;  // rows of the display grid, counted when the appendix shares a page

  bool Begin();  // page frame and the first page header; false when the device refuses
  void End();
  void PrintSingle();
  void PrintAll(int listings, bool ownPages);

  // Layout of the table in the print grid at the current position (also used by tests).
  void MeasureColumns();
  void BreakPages();
  const std::vector<double>& ColumnWidths() const { return fWidths; }
  const std::vector<int>& ColumnPageEnds() const { return fColEnds; }
  const std::vector<int>& RowPageEnds() const { return fRowEnds; }
  bool WidePrintout() const { return fWide; }
  const TPageAssessment& Assessment() const { return fAssessment; }
  double PrintableWidth() const;
  double SectionBottom() const;
  static double FirstTableTop();
  static void ForgetFirstTableTop();

private:
  struct TRules {
    int left, top, right, bottom;
  };
  void NewPage();
  void PrintPageHeader();
  void PrintTableHeading();
  void PrintTable(bool figures);
  void PrintTeacherLoadsAppendix();
  void PrintRow(int row, int firstCol, int lastCol, bool firstRow, bool lastRow, bool repeated);
  TRules RowColumnRules(int col, int row, int firstCol, int lastCol, bool firstRow, bool lastRow) const;
  bool RowLine(int row) const;
  int RealColumns() const;
  void AssessFontSizes();
  double LineHeight() const;
  void UseFont(const QFont& font);

  Platform::TPrintSurface& fSurface;
  const TPrintSettings& fSettings;
  TAdvStringGrid& fGrid;
  QFont fTableFont;
  double fTop = 0, fLeft = 0, fRight = 0, fBottom = 0;
  double fY = 0;
  double fTableTop = 0, fFreshTop = 0, fAfterLastRow = 0, fHeadingHeight = 0;
  bool fInHeader = false, fHeadingDone = false, fAppendix = false, fAllListings = false, fWide = false;
  bool fPreviousOnePageWide = true;
  bool fOwnPages = false;
  std::vector<double> fWidths;
  std::vector<int> fColEnds, fRowEnds;
  TPageAssessment fAssessment;
};

}  // namespace corvelle
