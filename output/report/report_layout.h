#pragma once
// The measured print grid in report units (96 per inch): column widths, row heights, the merge state of
// every cell, the column groups that fit the print width and the row blocks that fit the print height.
// Everything is measured on the output device, through the surface, so preview, paper and PDF agree.
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TAdvStringGrid;
namespace Platform {
class TPrintSurface;
}

constexpr double kReportUnitsPerMm = 3.77953;
inline double ReportUnitsToMm(double units) { return units / kReportUnitsPerMm; }
inline double MmToReportUnits(double mm) { return mm * kReportUnitsPerMm; }

// The blank a row keeps above and below each line of its text, in report units.
constexpr double kReportLineInset = 1;

// Text measured on the surface's device (or its measurer), in report units; widths are cached per font.
class TReportMeasure {
public:
  explicit TReportMeasure(Platform::TPrintSurface& surface) : fSurface(surface) {}
  // The engine's width of a text.
  double TextWidth2(const QFont& font, const QString& text);
  // The label's width: whole units, one more at 6 points or less; an empty text measures as "Sample".
  int TextWidth(const QFont& font, const QString& text);
  // One line as a row holds it: the font's line spacing in whole units and the inset above and below.
  double TextHeight(const QFont& font);
  // The widest of the cell's lines (CR separated).
  double MaxTextWidth(const QFont& font, const QString& value);
  // Lines a text takes across the print width: its width div the whole width, plus one.
  int Lines(const QFont& font, const QString& text, double printAreaWidth);

private:
  QHash<QString, double>& Cache(const QFont& font);
  Platform::TPrintSurface& fSurface;
  QHash<QString, QHash<QString, double>> fWidths;  // font key -> text -> width
  QHash<QString, double> fHeights;
  QString fLastKey;
  QFont fLastFont;
  QHash<QString, double>* fLastCache = nullptr;
};

// Stacked listings: every listing is a title row, its grid rows and a separator row ("=" in column 0).
struct TStackedListings {
  std::vector<int> GridCount;  // grid rows of each listing
  QStringList Titles;          // the heading of each listing
  int KeepCounter = -1;        // the listing the page breaking stands on
  int KeepPageBreak = 0;       // the separator row chosen last
};

struct TReportLayout {
  int TRow = 0, TCol = 0;
  std::vector<double> fontWidths;   // per column
  std::vector<double> fontHeights;  // per row
  // Entries 0..n: columns of each horizontal group; entry TCol: n.
  std::vector<int> ColPerPage;
  std::vector<std::vector<unsigned char>> MergeCellArray;  // [row][col]: 0 plain, 1 first, 2 covered
  enum TMemoFont : unsigned char { mfTable, mfHeading, mfTableBold };
  std::vector<TMemoFont> MemoFonts;  // memo sources, per row
  int RPP = 0, RowBreak = 0;
  double PrintAreaWidth = 0, PrintAreaHeight = 0;
  double PageHeight = 0, TopMargin = 0, BottomMargin = 0;  // units
  double TitleHeight = 0, HeadingHeight = 0, FooterHeight = 0;
  double RowGap = 0;  // units a block leaves between its rows
  double DEFAULTFONTHEIGHT = 0;
  int DEFAULTFONTHEIGHTTOINT = 0;
  bool ShowHideHeaders = true;
  bool MultiLine = false;
  bool Stacked = false;
  bool HeadingUnderBlocks = false;  // from the measure rules
  TStackedListings Listings;
  // A row under which the display draws a group line (page breaks move up to it); null when unused.
  std::function<bool(int row)> GroupLineBelow;
  bool IsSeparator(const TAdvStringGrid& grid, int row) const;
  // Stacked: a listing's title row (row 1 or the row after a separator), and its grid's heading row.
  bool IsListingTitleRow(const TAdvStringGrid& grid, int row) const;
  bool IsListingHeadingRow(const TAdvStringGrid& grid, int row) const;
  // The heading rows after the first, printed again at the top of every block but the first.
  double RepeatedHeadingHeight(const TAdvStringGrid& grid) const;

  int GroupCount() const { return ColPerPage.empty() ? 0 : ColPerPage[TCol] + 1; }
  int GroupFirstCol(int group) const;
  int GroupOfCol(int col) const;
  int BlockFirstRow() const { return ShowHideHeaders ? RowBreak - RPP : RowBreak - RPP + 1; }
};

// What measuring the grid takes from the task and the dialog.
struct TGridMeasureRules {
  QFont PrintFont, HeadingFont;
  // The task's uniform row height given one line, or -1: each row as high as its own lines.
  std::function<int(int line)> RowsHeight;
  bool MemoSource = false;                 // memo and notes sources: one column across the print width
  bool DaysOrPeriodsInHeader = false;      // column groups end at the display's day lines
  std::function<bool(int col)> DrawCol;    // the display's line right of a column
  std::function<int(int col, int row)> MergeState;  // from the display grid; null: none
  // A transposed timetable's merges run down rows: each covered cell keeps its own text and width.
  bool MergesDown = false;
  // The messages list: each row as high as this column's text lines, the column no wider than the
  // print width the columns before it leave; -1 for other tasks.
  int TextColumn = -1;
  // The display's heading row takes this many lines; 0 or 1: one line.
  int HeadingRowLines = 0;
  // Every block but the last ends a row early and repeats the column headings under it.
  bool HeadingUnderBlocks = false;
  // A block's last row heads the next block instead: hidden in its own, under a heavy line.
  bool BlockRowHeadsNext = false;
  // The task shows photos: a row holding one keeps the grid's height, and the photo prints.
  bool Photos = false;
  // While a bulletin prints: the section being printed (1-9); null for any other print.
  std::function<int()> BulletinSection;
  int ExtraColumns = 0;                    // the last ones take ExtraColumnWidth
  int ExtraColumnWidth = 25;
  // At least two of the optional student columns are shown: in a 10-point print font every column gets
  // 12 units of room instead of 2 (stacked listings always take -6).
  bool StudentDetailColumns = false;
  // A cell is as wide as the wider of its first two trimmed lines (the class information shown whole).
  bool FirstTwoLines = false;
  // A mailed colour timetable: from the first non-fixed column on, the odd columns are 3-unit spacers.
  bool SpacerColumns = false;
  // The first non-fixed column is as wide as the column after it.
  bool FirstColumnLikeNext = false;
  // The characters a non-fixed column is sized for (each as wide as "H"), or -1 to measure it; the last
  // column is then at least as wide as LastHeading.
  std::function<int(int col)> CharactersOfColumn;
  QString LastHeading;
  // A run of columns under one heading: the first whose display heading (or heading cell) is the text
  // and the columns after it, SpannedColumns in all. Heading cells of that text are not measured.
  QString SpannedHeading;
  int SpannedColumns = 0;
  // Stacked: each listing's heading row prints its first non-fixed heading across all non-fixed columns.
  bool ListingHeadingAcross = false;
  // The teacher-changes memo: no heading lines but the first teacher's, in the table font (bold when
  // every teacher has a page of his own) under a heading line's height.
  bool TeacherChangesMemo = false;
  bool TeacherChangesBold = false;
};

void CalculateColsPositinsDefaultStyle(TReportLayout& L);
void CalculateColsPositins(TReportLayout& L, const std::function<bool(int col)>& ADrawCol);
// The next page block after row Value (0 for the first).
void SetRowsPerPages(TReportLayout& L, const TAdvStringGrid& grid, int Value);
// Widths, heights, merges and column groups of the whole grid.
void SetGridStyle(TReportLayout& L, TReportMeasure& measure, const TAdvStringGrid& grid, const TGridMeasureRules& rules);
