#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QImage>
#include <QFile>
#include <QTemporaryDir>

#include "output/report/report_engine.h"
#include "output/report/report_layout.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"

namespace {

// Fixed metrics: 2 mm a character, lines of 16 report units (rows of 18 with the inset above and below).
class TFixedMetrics : public Platform::TTextMeasurer {
public:
  double TextWidth(const QString& text, const QFont&) const override { return 2.0 * text.size(); }
  double LineHeight(const QFont&) const override { return ReportUnitsToMm(lineUnits); }
  double lineUnits = 16;
};

TReportLayout Columns(std::vector<double> widths, double area) {
  TReportLayout L;
  L.TCol = int(widths.size());
  L.fontWidths = std::move(widths);
  L.PrintAreaWidth = area;
  return L;
}

TEST(ReportColumnGroups, PlainGroupsFillThePrintWidthAndNarrowTooWideColumns) {
  struct Case {
    const char* name;
    std::vector<double> widths;
    std::vector<int> groups;  // ColPerPage entries 0..TCol
    std::vector<double> after;
  };
  const Case cases[] = {
      {"five of 200 on 718", {200, 200, 200, 200, 200}, {3, 2, 0, 0, 0, 1}, {200, 200, 200, 200, 200}},
      {"all fit", {100, 100, 100}, {3, 0, 0, 0}, {100, 100, 100}},
      {"second too wide", {100, 900, 100}, {1, 2, 0, 1}, {100, 618, 100}},
      {"first too wide: a page of its own", {900, 100}, {1, 1, 1}, {718, 100}},
      {"a wide column after two", {300, 300, 800, 300}, {2, 1, 1, 0, 2}, {300, 300, 718, 300}},
  };
  for (const Case& c : cases) {
    TReportLayout L = Columns(c.widths, 718);
    CalculateColsPositinsDefaultStyle(L);
    EXPECT_EQ(L.ColPerPage, c.groups) << c.name;
    EXPECT_EQ(L.fontWidths, c.after) << c.name;
  }
}

TEST(ReportColumnGroups, DayGroupsEndAtDayLinesOrFallBackToPlain) {
  // Two days of three periods, 150 each, day lines after columns 2 and 5 (column 0 the heading).
  TReportLayout L = Columns({100, 150, 150, 150, 150, 150, 150}, 718);
  CalculateColsPositins(L, [](int col) { return col == 0 || col == 3 || col == 6; });
  ASSERT_GE(L.GroupCount(), 2);
  EXPECT_EQ(L.ColPerPage[0], 4);  // the heading and the first day whole
  int total = 0;
  for (int g = 0; g < L.GroupCount(); ++g) total += L.ColPerPage[g];
  EXPECT_EQ(total, 7);
  // No day line inside the overflowing group: the plain grouping.
  TReportLayout plain = Columns({200, 200, 200, 200, 200}, 718);
  CalculateColsPositins(plain, [](int) { return false; });
  EXPECT_EQ(plain.ColPerPage, (std::vector<int>{3, 2, 0, 0, 0, 1}));
}

TEST(ReportRowBlocks, BlocksEndOnTheLastRowThatFits) {
  TAdvStringGrid grid;
  grid.SetRowCount(30);
  struct Case {
    const char* name;
    int rows;
    double pageHeight;  // with no margins, title, heading or footer this is the print height
    int from, rpp, rowBreak;
  };
  const Case cases[] = {
      {"rows 0 to 4 of 18 on 100", 30, 100, 0, 4, 4},
      {"exactly full: the sixth row waits", 30, 90, 0, 4, 4},
      {"all fit", 5, 400, 0, 5, 5},
      {"the next block", 30, 100, 4, 4, 8},
      {"a row higher than the page", 30, 10, 0, 1, 1},
  };
  for (const Case& c : cases) {
    TReportLayout L;
    L.TRow = c.rows;
    L.fontHeights.assign(c.rows, 18);
    L.PageHeight = c.pageHeight;
    SetRowsPerPages(L, grid, c.from);
    EXPECT_EQ(L.RPP, c.rpp) << c.name;
    EXPECT_EQ(L.RowBreak, c.rowBreak) << c.name;
  }
}

TEST(ReportRowBlocks, StackedListingsKeepWholeListingsOnAPage) {
  // Listings of 10, 10 and 30 rows: row 0 empty, then title, rows and separator for each.
  TAdvStringGrid grid;
  grid.SetRowCount(57);
  grid.SetColCount(3);
  for (int separator : {12, 24, 56}) grid.SetCells(0, separator, "=");
  TReportLayout L;
  L.TRow = 57;
  L.fontHeights.assign(57, 18);
  L.PageHeight = 460;
  L.Stacked = true;
  L.ShowHideHeaders = false;
  L.Listings.GridCount = {10, 10, 30};
  SetRowsPerPages(L, grid, 0);
  EXPECT_EQ(L.RowBreak, 23);  // rows 1 to 24: the first two listings whole
  SetRowsPerPages(L, grid, L.RowBreak);
  EXPECT_EQ(L.RowBreak, 47);  // rows 24 (hidden) to 48
  SetRowsPerPages(L, grid, L.RowBreak);
  EXPECT_EQ(L.RowBreak, 57);
}

TEST(ReportMeasure, ALineIsTheFontsLineInWholeUnitsWithItsInsetAndWidthsHaveTheirCorrections) {
  TFixedMetrics metrics;
  Platform::TPrintSurface surface;
  surface.SetMeasurer(&metrics);
  TReportMeasure measure(surface);
  for (int size : {4, 5, 6, 7, 8, 10, 15}) {
    QFont font(QStringLiteral("Verdana"), size);
    EXPECT_NEAR(measure.TextHeight(font), 18, 1e-6) << size;
  }
  metrics.lineUnits = 16.5;  // a part of a unit is a whole one
  EXPECT_NEAR(measure.TextHeight(QFont(QStringLiteral("Verdana"), 9)), 19, 1e-6);
  // 5 characters of 2 mm: 37.8 units; the label's width one more at 6 points and below.
  EXPECT_EQ(measure.TextWidth(QFont(QStringLiteral("Verdana"), 10), "ABCDE"), 37);
  EXPECT_EQ(measure.TextWidth(QFont(QStringLiteral("Verdana"), 6), "ABCDE"), 38);
  EXPECT_EQ(measure.TextWidth(QFont(QStringLiteral("Verdana"), 10), ""), 45);  // "Sample"
  EXPECT_NEAR(measure.MaxTextWidth(QFont(), QString("AB") + QChar(13) + "ABCD"), MmToReportUnits(8), 1e-6);
}

// On the PDF page's own font metrics, every size of table font: each line of a cell's text, the font's
// whole line, lies inside the lines drawn above and below its cell, with the inset to spare; one-line
// rows and rows of several lines alike.
TEST(ReportMeasure, EveryRowHoldsItsLinesInsideTheCellLinesWithAnInset) {
  const QString twoLines = QString("9ENG") + QChar(13) + "7SCI";
  for (bool multiLine : {false, true})
    for (int size : {4, 6, 7, 8, 9, 10, 12, 15}) {
      Platform::TPrintRecording recording;
      Platform::TPrintSurface surface{recording};
      TReportSettings settings;
      for (QFont* font : {&settings.SchoolFont, &settings.HeadingFont, &settings.TableFont})
        *font = QFont(QStringLiteral("DejaVu Sans"), size);
      settings.Output = TReportOutput::Pdf;
      TReportCellLook look;
      TGridMeasureRules rules;
      rules.PrintFont = settings.TableFont;
      rules.HeadingFont = settings.HeadingFont;
      if (multiLine) rules.RowsHeight = [](int) { return -1; };
      TAdvStringGrid grid;
      grid.SetColCount(3);
      grid.SetRowCount(5);
      grid.SetFixedRows(1);
      grid.SetMultiLineCells(multiLine);
      const QStringList cells = {"Teacher: T5", "8MAT", "Tg", multiLine ? twoLines : "7SCI"};
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 5; ++r) grid.SetCells(c, r, r == 0 ? "Mon" : cells[(c + r) % cells.size()]);
      TGridReport report(surface, settings, look, rules);
      ASSERT_TRUE(report.Print(grid));
      report.Finish();
      surface.SetFont(settings.TableFont);
      const double line = surface.FontLineHeight();
      const double inset = ReportUnitsToMm(kReportLineInset) - 1e-6;
      int checked = 0;
      for (const Platform::TRecordedText& text : recording.texts) {
        if (text.footer || !QStringList({"Mon", "Teacher: T5", "8MAT", "Tg", "7SCI", "9ENG"}).contains(text.text)) continue;
        double above = -1, below = 1e9;
        for (const Platform::TRecordedLine& rule : recording.lines) {
          if (rule.page != text.page || rule.y1 != rule.y2) continue;
          if (text.x < std::min(rule.x1, rule.x2) || text.x > std::max(rule.x1, rule.x2)) continue;
          if (rule.y1 <= text.top) above = std::max(above, rule.y1);
          else below = std::min(below, rule.y1);
        }
        ASSERT_GE(above, 0) << text.text.toStdString() << " at " << size;
        EXPECT_GE(text.top - above, inset) << text.text.toStdString() << " at " << size;
        // Across, the text stands off the cell's left line and ends before its right one.
        double leftLine = -1, rightLine = 1e9;
        for (const Platform::TRecordedLine& rule : recording.lines) {
          if (rule.page != text.page || rule.x1 != rule.x2) continue;
          if (text.top < std::min(rule.y1, rule.y2) || text.top > std::max(rule.y1, rule.y2)) continue;
          if (rule.x1 <= text.x) leftLine = std::max(leftLine, rule.x1);
          else rightLine = std::min(rightLine, rule.x1);
        }
        ASSERT_GE(leftLine, 0) << text.text.toStdString() << " at " << size;
        surface.SetFont(text.font);
        EXPECT_GE(text.x - leftLine, ReportUnitsToMm(2)) << text.text.toStdString() << " at " << size;
        EXPECT_LE(text.x + surface.TextWidth(text.text), rightLine) << text.text.toStdString() << " at " << size;
        // The second line of a two-line cell ends the cell; the first ends at the second's top.
        const bool first = text.text == "9ENG";
        if (!first) EXPECT_GE(below - (text.top + line), inset) << text.text.toStdString() << " at " << size;
        ++checked;
      }
      EXPECT_GE(checked, 15) << size;
    }
}

// --- The page walk on a recording ---------------------------------------------------------------

struct TWalkFixture {
  TFixedMetrics metrics;
  Platform::TPrintRecording recording;
  Platform::TPrintSurface surface{recording};
  TReportSettings settings;
  TReportCellLook look;
  TGridMeasureRules rules;
  struct TVisit {
    int page, col, row;
    bool heading;
  };
  std::vector<TVisit> visits;

  TWalkFixture() {
    surface.SetMeasurer(&metrics);
    for (QFont* font : {&settings.SchoolFont, &settings.HeadingFont, &settings.TableFont})
      *font = QFont(QStringLiteral("Verdana"), 10);
    // A print height of 368 units: twenty rows of 18.
    settings.TopMargin = 90;
    settings.BottomMargin = 91;
    settings.SchoolName = "Lakeside College";
    settings.Heading = "Teacher [A] timetable";
    settings.Output = TReportOutput::Preview;
    rules.PrintFont = settings.TableFont;
    rules.HeadingFont = settings.HeadingFont;
  }
  void Run(TAdvStringGrid& grid) {
    TGridReport report(surface, settings, look, rules);
    report.OnVisit = [this](int page, int col, int row, bool heading) { visits.push_back({page, col, row, heading}); };
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
  }
  void RunFilled(int cols, int rows);
  // Whether a heavy (black) line runs across at the top of the cell of the first text printed so (the
  // text stands the inset below it), moved down by.
  bool HeavyLineAt(const QString& text, double down = 0) const {
    const auto t = std::find_if(recording.texts.begin(), recording.texts.end(),
                                [&](const Platform::TRecordedText& r) { return r.text == text; });
    if (t == recording.texts.end()) return false;
    const double top = t->top - ReportUnitsToMm(kReportLineInset) + down;
    return std::any_of(recording.lines.begin(), recording.lines.end(), [&](const Platform::TRecordedLine& l) {
      return l.page == t->page && l.y1 == l.y2 && std::abs(l.y1 - top) < 0.01 && l.color == QColor(Qt::black);
    });
  }
};

void Fill(TAdvStringGrid& grid, int cols, int rows, const QString& wide = QString()) {
  grid.SetColCount(cols);
  grid.SetRowCount(rows);
  grid.SetFixedRows(1);
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) grid.SetCells(c, r, r == 0 ? QString("H%1").arg(c) : QString("c%1r%2%3").arg(c).arg(r).arg(wide));
}

void TWalkFixture::RunFilled(int cols, int rows) {
  TAdvStringGrid grid;
  Fill(grid, cols, rows);
  Run(grid);
}

TEST(ReportPageWalk, CellsGoColumnByColumnInsideEachBlockWithTheHeadingRepeated) {
  TWalkFixture f;
  TAdvStringGrid grid;
  Fill(grid, 3, 50);
  f.Run(grid);
  // Page 1: column 0 rows 0-19, then column 1, then column 2; page 2 starts with the heading slot.
  ASSERT_GE(f.visits.size(), 60u);
  for (int k = 0; k < 60; ++k) {
    EXPECT_EQ(f.visits[k].page, 1) << k;
    EXPECT_EQ(f.visits[k].col, k / 20) << k;
    EXPECT_EQ(f.visits[k].row, k % 20) << k;
  }
  EXPECT_TRUE(f.visits[0].heading);
  EXPECT_EQ(f.visits[60].page, 2);
  EXPECT_TRUE(f.visits[60].heading);
  EXPECT_EQ(f.visits[61].row, 20);
  // The last block stops each column at the grid's last row.
  EXPECT_EQ(f.visits.back().col, 2);
  EXPECT_EQ(f.visits.back().row, 49);
  EXPECT_EQ(f.recording.pages, 3);
  for (int page = 1; page <= 3; ++page) {
    const QStringList texts = f.recording.PageTexts(page);
    EXPECT_TRUE(texts.contains("Lakeside College")) << page;
    EXPECT_TRUE(texts.contains("Teacher |A| timetable")) << page;  // brackets print as bars
    EXPECT_TRUE(texts.contains("H1")) << page;                       // the heading on every page
    EXPECT_EQ(f.recording.PageTexts(page, true).value(0), QString("Page %1").arg(page));
  }
  EXPECT_TRUE(f.recording.PageTexts(1).contains("c2r19"));
  EXPECT_FALSE(f.recording.PageTexts(1).contains("c2r20"));
}

TEST(ReportPageWalk, WideAndLongGridsRunAcrossTheColumnGroupsBeforeGoingDown) {
  TWalkFixture f;
  TAdvStringGrid grid;
  Fill(grid, 2, 30, QString(55, QChar('x')));  // two columns, each more than half the print width
  f.Run(grid);
  ASSERT_EQ(f.recording.pages, 4);
  // Block 1 group 1, block 1 group 2, block 2 group 1, block 2 group 2.
  const std::pair<int, int> firstCellOfPage[] = {{0, 0}, {1, 0}, {0, 19}, {1, 19}};
  for (int page = 1; page <= 4; ++page) {
    const auto visit = std::find_if(f.visits.begin(), f.visits.end(), [&](const auto& v) { return v.page == page; });
    ASSERT_NE(visit, f.visits.end()) << page;
    EXPECT_EQ(visit->col, firstCellOfPage[page - 1].first) << page;
    EXPECT_EQ(visit->row, firstCellOfPage[page - 1].second) << page;
    EXPECT_TRUE(visit->heading) << page;
    EXPECT_TRUE(f.recording.PageTexts(page).contains(QString("H%1").arg(page % 2 ? 0 : 1))) << page;
  }
}

TEST(ReportPageWalk, PdfPagesHaveNoFootersAndLeaveTheTableBelowAGap) {
  TWalkFixture f;
  f.settings.Output = TReportOutput::Pdf;
  f.settings.Footnote = "sample.tdf9 17/12/2026";
  TAdvStringGrid grid;
  Fill(grid, 2, 5);
  f.Run(grid);
  for (const auto& text : f.recording.texts) EXPECT_FALSE(text.footer) << text.text.toStdString();
  TWalkFixture paper;
  paper.settings.Footnote = "sample.tdf9 17/12/2026";
  paper.Run(grid);
  EXPECT_EQ(paper.recording.PageTexts(1, true), (QStringList{"Page 1", "sample.tdf9 17/12/2026"}));
}

// E-mailed individual timetables: each record moves the next 1.5 units down and 0.1 right, the heading
// 1.5 up, and the blocks make room for the gaps.
TEST(ReportPageWalk, EmailOffsetsSetTheCellsApart) {
  const auto run = [](TWalkFixture& f, bool offsets) {
    TAdvStringGrid grid;
    Fill(grid, 2, 40);
    TGridReport report(f.surface, f.settings, f.look, f.rules);
    report.EmailOffsets = offsets;
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
  };
  TWalkFixture plain, mailed;
  run(plain, false);
  run(mailed, true);
  const auto at = [](const TWalkFixture& f, const QString& text) {
    const auto t = std::find_if(f.recording.texts.begin(), f.recording.texts.end(), [&](const auto& r) { return r.text == text; });
    return t == f.recording.texts.end() ? QPointF(-1, -1) : QPointF(t->x, t->top);
  };
  const double unit = ReportUnitsToMm(1);
  EXPECT_NEAR(at(mailed, "H0").y(), at(plain, "H0").y() - 1.5 * unit, 1e-6);
  EXPECT_NEAR(at(mailed, "c0r1").y(), at(plain, "c0r1").y(), 1e-6);
  EXPECT_NEAR(at(mailed, "c0r3").y() - at(mailed, "c0r2").y(), 19.5 * unit, 1e-6);
  EXPECT_NEAR(at(mailed, "c0r3").x() - at(mailed, "c0r2").x(), 0.1 * unit, 1e-6);
  EXPECT_GT(at(mailed, "c1r1").x(), at(plain, "c1r1").x());
  // Fewer rows a page, none past the bottom margin, every row printed once.
  EXPECT_GE(mailed.recording.pages, plain.recording.pages);
  const double bottom = mailed.recording.pageHeight - mailed.settings.BottomMargin;
  QStringList all;
  for (const auto& t : mailed.recording.texts) {
    if (t.footer) continue;
    EXPECT_LT(t.top + 18 * unit, bottom + 0.01) << t.text.toStdString();
    all << t.text;
  }
  for (int r = 1; r < 40; ++r) EXPECT_EQ(all.count(QString("c1r%1").arg(r)), 1) << r;
  EXPECT_TRUE(plain.recording.PageTexts(1).contains("c0r19"));
  EXPECT_FALSE(mailed.recording.PageTexts(1).contains("c0r19"));
}

TEST(ReportPageWalk, SeveralHeadingRowsRepeatAtTheTopOfEveryBlock) {
  TWalkFixture f;
  TAdvStringGrid grid;
  Fill(grid, 2, 60);
  grid.SetFixedRows(3);
  for (int c = 0; c < 2; ++c) {
    grid.SetCells(c, 1, QString("F1c%1").arg(c));
    grid.SetCells(c, 2, QString("F2c%1").arg(c));
  }
  f.Run(grid);
  ASSERT_GE(f.recording.pages, 3);
  const double bottom = f.recording.pageHeight - f.settings.BottomMargin;
  for (int page = 1; page <= f.recording.pages; ++page) {
    const QStringList texts = f.recording.PageTexts(page);
    for (const char* heading : {"H0", "F1c0", "F2c0", "H1", "F1c1", "F2c1"})
      EXPECT_EQ(texts.count(heading), 1) << page << heading;
    // The heading rows stand in order above the block's first data row, and no row runs past the page.
    double h0 = -1, f1 = -1, f2 = -1, firstData = 1e9, lowest = 0;
    for (const Platform::TRecordedText& t : f.recording.texts) {
      if (t.page != page || t.footer || t.x > f.settings.LeftMargin + 20) continue;
      if (t.text == "H0") h0 = t.top;
      else if (t.text == "F1c0") f1 = t.top;
      else if (t.text == "F2c0") f2 = t.top;
      else if (t.text.startsWith("c0r")) firstData = std::min(firstData, t.top), lowest = std::max(lowest, t.top);
    }
    EXPECT_TRUE(h0 < f1 && f1 < f2 && f2 < firstData) << page << " " << h0 << " " << f1 << " " << f2 << " " << firstData;
    EXPECT_LT(lowest + ReportUnitsToMm(18), bottom + 0.01) << page;
  }
  // Every data row printed once.
  QStringList all;
  for (int page = 1; page <= f.recording.pages; ++page) all << f.recording.PageTexts(page);
  for (int r = 3; r < 60; ++r) EXPECT_EQ(all.count(QString("c1r%1").arg(r)), 1) << r;
}

// An e-mail's heading is white on blue with the logo at its right; a logo file that is missing prints
// nothing and takes no room.
TEST(ReportPageWalk, TheEmailHeadingCarriesItsColoursAndTheLogo) {
  QTemporaryDir dir;
  const QString logo = dir.filePath("logo.png");
  QImage picture(60, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(logo));
  const auto tableTop = [](TWalkFixture& f) {
    for (const Platform::TRecordedText& t : f.recording.texts)
      if (t.text == "H0") return t.top;
    return -1.0;
  };
  TAdvStringGrid grid;
  Fill(grid, 2, 4);
  TWalkFixture plain;
  plain.settings.Output = TReportOutput::Email;
  plain.settings.LogoFile = dir.filePath("missing.png");
  plain.Run(grid);
  EXPECT_TRUE(plain.recording.pictures.isEmpty());

  TWalkFixture email;
  email.settings.Output = TReportOutput::Email;
  email.settings.LogoFile = logo;
  email.settings.HeadingColour = Qt::white;
  email.settings.HeadingFill = QColor(0, 99, 254);
  email.Run(grid);
  ASSERT_EQ(email.recording.pictures.size(), 1);
  EXPECT_EQ(email.recording.pictures[0].size, QSize(60, 30));
  EXPECT_NEAR(email.recording.pictures[0].rect.right(), email.recording.pageWidth - email.settings.RightMargin, 0.01);
  EXPECT_NEAR(tableTop(email) - tableTop(plain), ReportUnitsToMm(84), 0.01);
  const auto heading = std::find_if(email.recording.texts.begin(), email.recording.texts.end(),
                                    [](const Platform::TRecordedText& t) { return t.text == "Teacher |A| timetable"; });
  ASSERT_NE(heading, email.recording.texts.end());
  EXPECT_EQ(heading->color, QColor(Qt::white));
  EXPECT_TRUE(std::any_of(email.recording.fills.begin(), email.recording.fills.end(), [&](const Platform::TRecordedFill& r) {
    return r.color == QColor(0, 99, 254) && r.rect.contains(QPointF(heading->x + 1, heading->top + 0.5));
  }));
}

// With photos, a row holding one keeps the grid's height and prints it under its first line.
// Multi-line cells: rows are sized by the font's line in whole units and its inset, and their lines keep
// that pitch, so a cell's last line ends where the next row starts.
TEST(ReportPageWalk, MultiLineCellsKeepTheirLinesOnTheRowsPitch) {
  TWalkFixture f;
  f.metrics.lineUnits = 15.5;  // 16 whole, rows of 18 a line
  f.rules.RowsHeight = [](int) { return -1; };
  TAdvStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.SetCells(1, 1, QString("a1") + QChar(13) + "a2" + QChar(13) + "a3");
  grid.SetCells(1, 2, "b1");
  f.Run(grid);
  const auto top = [&](const char* text) {
    for (const auto& t : f.recording.texts)
      if (t.text == QLatin1String(text)) return t.top;
    ADD_FAILURE() << text;
    return 0.0;
  };
  const double pitch = ReportUnitsToMm(18);
  EXPECT_NEAR(top("a2") - top("a1"), pitch, 1e-6);
  EXPECT_NEAR(top("a3") - top("a2"), pitch, 1e-6);
  EXPECT_NEAR(top("b1") - top("a1"), 3 * pitch, 1e-6);
}

TEST(ReportPageWalk, PhotosPrintAtTheirOwnSizeInRowsOfTheirHeight) {
  TWalkFixture f;
  f.rules.Photos = true;
  f.rules.RowsHeight = [](int) { return -1; };
  TAdvStringGrid grid;
  Fill(grid, 3, 4);
  QImage photo(40, 50, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  grid.AddPicture(1, 2, photo);
  grid.SetRowHeights(2, 70);
  TGridReport report(f.surface, f.settings, f.look, f.rules);
  ASSERT_TRUE(report.Print(grid));
  report.Finish();
  EXPECT_EQ(report.Layout().fontHeights, (std::vector<double>{18, 18, 70, 18}));
  ASSERT_EQ(f.recording.pictures.size(), 1);
  const QRectF& rect = f.recording.pictures[0].rect;
  EXPECT_NEAR(rect.width(), ReportUnitsToMm(40), 0.01);
  EXPECT_NEAR(rect.height(), ReportUnitsToMm(50), 0.01);
  const auto text = std::find_if(f.recording.texts.begin(), f.recording.texts.end(),
                                 [](const Platform::TRecordedText& t) { return t.text == "c1r2"; });
  ASSERT_NE(text, f.recording.texts.end());
  EXPECT_NEAR(rect.top() - text->top, ReportUnitsToMm(18 - kReportLineInset), 0.01);  // under the first line
  // 5 from the cell's edge, the text its column's inset
  EXPECT_NEAR(rect.left() - text->x, ReportUnitsToMm(5 - TAdvStringGrid::CellTextInset), 0.01);
}

// Measuring on fixed metrics: a print width of 400 units, 10-point fonts, one line a row.
struct TMeasureFixture {
  TFixedMetrics metrics;
  Platform::TPrintSurface surface;
  TReportMeasure measure{surface};
  TReportLayout L;
  TGridMeasureRules rules;
  TMeasureFixture() {
    surface.SetMeasurer(&metrics);
    L.PrintAreaWidth = 400;
    rules.PrintFont = rules.HeadingFont = QFont(QStringLiteral("Verdana"), 10);
    rules.RowsHeight = [](int line) { return line; };
  }
};

// The column rules some tasks give, on one grid of a fixed column and four others.
TEST(ReportMeasure, TaskColumnRulesSizeTheirColumns) {
  const double unit = MmToReportUnits(2);  // one character
  const double room = 2 * TAdvStringGrid::CellTextInset;
  struct Case {
    const char* name;
    std::function<void(TGridMeasureRules&)> rule;
    std::function<void(TAdvStringGrid&)> change;
    std::vector<double> expected;  // less the cell insets
  };
  const Case cases[] = {
      {"measured", {}, {}, {2 * unit + 2, 3 * unit + 2, 1 * unit + 2, 4 * unit + 2, 2 * unit + 2}},
      {"student detail columns at 10 points", [](TGridMeasureRules& r) { r.StudentDetailColumns = true; }, {},
       {2 * unit + 12, 3 * unit + 12, 1 * unit + 12, 4 * unit + 12, 2 * unit + 12}},
      {"first two lines", [](TGridMeasureRules& r) { r.FirstTwoLines = true; },
       [](TAdvStringGrid& g) { g.SetCells(1, 1, QString("AB") + QChar(13) + "ABCD" + QChar(13) + "ABCDEFGH"); },
       {2 * unit + 2, 4 * unit + 2, 1 * unit + 2, 4 * unit + 2, 2 * unit + 2}},
      {"spacer columns", [](TGridMeasureRules& r) { r.SpacerColumns = true; }, {},
       {2 * unit + 2, 3 - room, 1 * unit + 2, 3 - room, 2 * unit + 2}},
      {"first column like the next", [](TGridMeasureRules& r) { r.FirstColumnLikeNext = true; }, {},
       {2 * unit + 2, 1 * unit + 2, 1 * unit + 2, 4 * unit + 2, 2 * unit + 2}},
      {"characters, the last at least its heading",
       [](TGridMeasureRules& r) {
         r.CharactersOfColumn = [](int col) { return col == 3 ? -1 : 5; };
         r.LastHeading = "Period 12";
       },
       {}, {2 * unit + 2, 5 * unit - room, 5 * unit - room, 4 * unit + 2, 9 * unit - room}},
      {"an empty merged cell as wide as the column before",
       [](TGridMeasureRules& r) { r.MergeState = [](int col, int row) { return col == 2 && row == 2 ? 2 : 0; }; },
       [](TAdvStringGrid& g) { g.SetCells(2, 2, QString()); },
       {2 * unit + 2, 3 * unit + 2, 3 * unit + 2, 4 * unit + 2, 2 * unit + 2}},
  };
  const auto fill = [](TAdvStringGrid& grid) {
    grid.SetColCount(5);
    grid.SetRowCount(3);
    grid.SetFixedCols(1);
    grid.SetRows(0, {"T", "Mon", "A", "Tue", "B"});
    grid.SetRows(1, {"T1", "7A", "B", "WXYZ", "CD"});
    grid.SetRows(2, {"T2", "8BC", "C", "W", "E"});
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TMeasureFixture m;
    TAdvStringGrid grid;
    fill(grid);
    if (c.rule) c.rule(m.rules);
    if (c.change) c.change(grid);
    SetGridStyle(m.L, m.measure, grid, m.rules);
    ASSERT_EQ(m.L.fontWidths.size(), c.expected.size());
    for (size_t k = 0; k < c.expected.size(); ++k) EXPECT_NEAR(m.L.fontWidths[k], c.expected[k] + room, 1e-6) << k;
  }
  // Stacked listings take 6 units less, but keep a unit either side of the widest text.
  TMeasureFixture m;
  m.L.Stacked = true;
  TAdvStringGrid grid;
  fill(grid);
  SetGridStyle(m.L, m.measure, grid, m.rules);
  const std::vector<double> expected = {2 * unit + 2, 3 * unit + 2, 1 * unit + 2, 4 * unit + 2, 2 * unit + 2};
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(m.L.fontWidths[k], expected[k], 1e-6) << k;
}

// A memo's line after an empty one is a heading line; the teacher-changes memo has one heading line, the
// first teacher's, in the table font.
TEST(ReportMeasure, MemoHeadingLinesAndTheTeacherChangesMemo) {
  using F = TReportLayout::TMemoFont;
  struct Case {
    bool teacherChanges, bold;
    std::vector<F> fonts;
    std::vector<double> heights;
  };
  // Heading font 12 points: lines of 18 units too, on the fixed metrics.
  const Case cases[] = {
      {false, false, {F::mfTable, F::mfHeading, F::mfTable, F::mfTable, F::mfHeading}, {18, 18, 18, 18, 18}},
      {true, false, {F::mfTable, F::mfTable, F::mfTable, F::mfTable, F::mfTable}, {18, 18, 18, 18, 18}},
      {true, true, {F::mfTable, F::mfTableBold, F::mfTable, F::mfTable, F::mfTable}, {18, 18, 18, 18, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.teacherChanges << c.bold);
    TMeasureFixture m;
    m.rules.MemoSource = true;
    m.rules.TeacherChangesMemo = c.teacherChanges;
    m.rules.TeacherChangesBold = c.bold;
    m.rules.HeadingFont = QFont(QStringLiteral("Verdana"), 12);
    TAdvStringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(5);
    for (int r = 0; r < 5; ++r) grid.SetCells(0, r, QStringList{"", "Teacher: T1", "P1 7A", "", "Teacher: T2"}[r]);
    SetGridStyle(m.L, m.measure, grid, m.rules);
    EXPECT_EQ(m.L.MemoFonts, c.fonts);
    EXPECT_EQ(m.L.fontHeights, c.heights);
  }
}

// The messages list's text column stays inside the page and sets each row's height.
TEST(ReportMeasure, AMessageColumnKeepsInsideThePageAndSetsTheRowHeights) {
  TMeasureFixture m;
  TReportLayout& L = m.L;
  TGridMeasureRules& rules = m.rules;
  rules.TextColumn = 2;
  TAdvStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetRows(0, {"No", "Title", "Message"});
  grid.SetRows(1, {"1", "Fire drill", QString(120, QChar('m'))});  // 907 units: three lines
  grid.SetRows(2, {"2", "Assembly", "Hall"});
  SetGridStyle(L, m.measure, grid, rules);
  EXPECT_NEAR(L.fontWidths[0] + L.fontWidths[1] + L.fontWidths[2], 400, 1e-6);
  EXPECT_EQ(L.fontHeights, (std::vector<double>{18 + 2, 3 * 18 + 2, 18 + 2}));
}

// A task that repeats its headings under each block ends the block a row early for them.
TEST(ReportPageWalk, HeadingsRepeatedUnderEveryBlockButTheLast) {
  TWalkFixture f;
  f.rules.HeadingUnderBlocks = true;
  f.RunFilled(2, 50);
  ASSERT_EQ(f.recording.pages, 3);
  QStringList all;
  for (int page = 1; page <= 3; ++page) {
    const QStringList texts = f.recording.PageTexts(page);
    EXPECT_EQ(texts.count("H1"), page < 3 ? 2 : 1) << page;
    all << texts;
  }
  for (int r = 1; r < 50; ++r) EXPECT_EQ(all.count(QString("c0r%1").arg(r)), 1) << r;
  EXPECT_FALSE(f.recording.PageTexts(1).contains("c0r19"));  // the block gave its last row to the headings
}

// The all-options list carries each block's last row over to head the next block.
TEST(ReportPageWalk, ABlocksLastRowHeadsTheNextBlock) {
  TWalkFixture f;
  f.rules.BlockRowHeadsNext = true;
  f.RunFilled(2, 50);
  ASSERT_EQ(f.recording.pages, 3);
  const QStringList page1 = f.recording.PageTexts(1), page2 = f.recording.PageTexts(2);
  EXPECT_TRUE(page1.contains("H0"));
  EXPECT_FALSE(page1.contains("c0r19"));
  EXPECT_FALSE(page2.contains("H0"));
  EXPECT_EQ(page2.count("c0r19"), 1);
  // The row above the carried one closes its block with a heavy line.
  EXPECT_TRUE(f.HeavyLineAt("c0r18", ReportUnitsToMm(18)));
}

// A bulletin section as the print grid holds it: an empty title row, the list's headings, its rows.
// A section of three columns; a wide one takes two column groups on the page (text of 2 mm a letter).
void FillSection(TAdvStringGrid& grid, int section, int rows, bool wide = false) {
  Fill(grid, 3, rows + 2, wide ? QString(28, QLatin1Char('x')) : QString());
  for (int c = 0; c < 3; ++c) {
    grid.SetCells(c, 0, QString());
    grid.SetCells(c, 1, QString("S%1H%2").arg(section).arg(c));
  }
}

TEST(ReportPageWalk, BulletinSectionsFollowOneAnotherUnderTheirTitles) {
  // Section 6 is wider than the page.
  const auto run = [](const std::vector<std::pair<int, int>>& sections, TWalkFixture& f) {
    std::size_t next = 0;
    int section = sections[0].first;
    f.rules.BulletinSection = [&section] { return section; };
    TGridReport report(f.surface, f.settings, f.look, f.rules);
    report.SectionTitle = [&section] { return QString("Section %1").arg(section); };
    report.SecondPass = [&](TAdvStringGrid& grid) {
      if (++next >= sections.size()) return false;
      section = sections[next].first;
      FillSection(grid, section, sections[next].second, section == 6);
      return true;
    };
    TAdvStringGrid grid;
    FillSection(grid, section, sections[0].second, section == 6);
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
  };
  {
    // Short sections share the page, each title once across the width, the list's headings under it.
    TWalkFixture f;
    run({{2, 3}, {5, 2}, {9, 1}}, f);
    EXPECT_EQ(f.recording.pages, 1);
    const QStringList texts = f.recording.PageTexts(1);
    const int s2 = int(texts.indexOf("Section 2")), s5 = int(texts.indexOf("Section 5")), s9 = int(texts.indexOf("Section 9"));
    EXPECT_TRUE(s2 >= 0 && s2 < s5 && s5 < s9) << texts.join('|').toStdString();
    EXPECT_EQ(texts.count("Section 5"), 1);
    EXPECT_GT(texts.indexOf("S5H0"), s5);
    EXPECT_GT(texts.lastIndexOf("c2r2"), s9);
    // The list's headings stand under a heavy line; the title row has none.
    EXPECT_TRUE(f.HeavyLineAt("S2H1"));
    EXPECT_TRUE(f.HeavyLineAt("S9H1"));
    EXPECT_FALSE(f.HeavyLineAt("Section 2"));
  }
  {
    // A section that does not fit in the rows left starts a new page, title and all.
    TWalkFixture f;
    run({{1, 12}, {3, 10}}, f);
    EXPECT_EQ(f.recording.pages, 2);
    EXPECT_TRUE(f.recording.PageTexts(1).contains("Section 1"));
    EXPECT_FALSE(f.recording.PageTexts(1).contains("Section 3"));
    EXPECT_TRUE(f.recording.PageTexts(2).contains("Section 3"));
    EXPECT_TRUE(f.recording.PageTexts(2).contains("S3H2"));
  }
  {
    // A section wider than the page continues its second column group at the top of the next page, whether
    // or not its rows would fit below the first group; the next section follows it there.
    const auto at = [](const TWalkFixture& f, const QString& text, int page) {
      for (const Platform::TRecordedText& t : f.recording.texts)
        if (t.page == page && t.text == text) return t.top;
      return -1.0;
    };
    const QString wide(28, QLatin1Char('x'));
    for (const auto& sections : {std::vector<std::pair<int, int>>{{2, 3}, {6, 3}, {9, 1}},
                                 std::vector<std::pair<int, int>>{{1, 6}, {6, 5}}}) {
      TWalkFixture f;
      run(sections, f);
      ASSERT_EQ(f.recording.pages, 2);
      EXPECT_GE(at(f, "S6H0", 1), 0);
      EXPECT_LT(at(f, "S6H2", 1), 0);
      ASSERT_GE(at(f, "S6H2", 2), 0);
      EXPECT_LT(at(f, "S6H2", 2), at(f, "S6H0", 1));
      if (sections.size() == 3) EXPECT_GT(at(f, "Section 9", 2), at(f, "c2r4" + wide, 2));
    }
  }
  {
    // No section at all: the lone empty cell prints nothing.
    TWalkFixture f;
    f.rules.BulletinSection = [] { return 0; };
    TAdvStringGrid grid;
    grid.SetColCount(1);
    grid.SetRowCount(1);
    TGridReport report(f.surface, f.settings, f.look, f.rules);
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
    EXPECT_TRUE(f.recording.lines.isEmpty());
    EXPECT_FALSE(f.recording.PageTexts(1).contains("Section 0"));
  }
}

// The messages section grows each row with its text; other sections keep one line a row.
TEST(ReportMeasure, BulletinRowsTakeTheTitleAndMessageLines) {
  TMeasureFixture m;
  TReportLayout& L = m.L;
  TGridMeasureRules& rules = m.rules;
  int section = 9;
  rules.BulletinSection = [&section] { return section; };
  TAdvStringGrid grid;
  grid.SetColCount(2);
  grid.SetRowCount(3);
  grid.SetCells(0, 0, QString(60, QChar('T')));  // 453 units: two lines of the heading font
  grid.SetCells(0, 1, "Title");
  grid.SetCells(0, 2, QString(120, QChar('m')));  // 907 units: three lines
  SetGridStyle(L, m.measure, grid, rules);
  EXPECT_EQ(L.fontHeights, (std::vector<double>{2 * 18 + 2, 18 + 2, 3 * 18 + 2}));
  section = 2;
  SetGridStyle(L, m.measure, grid, rules);
  EXPECT_EQ(L.fontHeights, (std::vector<double>{2 * 18 + 2, 18, 18}));
}

// Two days of two periods after a heading column, their names on the display.
class TDays : public TReportCellLook {
public:
  bool DrawCol(int col) const override { return col == 0 || col == 2 || col == 4; }
  QString DisplayHeading(int col) const override { return col == 2 ? "Monday" : col == 4 ? "Tuesday" : ""; }
};

TEST(ReportPageWalk, DoublePeriodsAndDayHeadingsMerge) {
  TWalkFixture f;
  TDays days;
  TAdvStringGrid grid;
  grid.SetColCount(5);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  const QStringList rows[] = {{"", "1", "2", "1", "2"}, {"Smith", "MA", "MA", "EN", ""}, {"Jones", "SC", "", "", "HI"}};
  for (int r = 0; r < 3; ++r) grid.SetRows(r, rows[r]);
  f.rules.MergeState = [](int col, int row) { return row == 1 && col == 1 ? 1 : row == 1 && col == 2 ? 2 : 0; };
  TGridReport report(f.surface, f.settings, days, f.rules);
  report.DayHeadings = true;
  report.MergeDoubles = true;
  ASSERT_TRUE(report.Print(grid));
  report.Finish();
  const QStringList texts = f.recording.PageTexts(1);
  EXPECT_EQ(texts.count("MA"), 1);
  EXPECT_EQ(texts.count("Monday"), 1);
  EXPECT_EQ(texts.count("Tuesday"), 1);
  // Centred across both periods of the double: further right than its first column's own text would be.
  for (const auto& text : f.recording.texts)
    if (text.text == "MA") {
      const auto smith = std::find_if(f.recording.texts.begin(), f.recording.texts.end(),
                                      [](const auto& t) { return t.text == "Smith"; });
      EXPECT_GT(text.x, smith->x + 10);
    }
}

// A transposed timetable merges its doubles down rows: each covered cell prints its own text in its own
// place, plain or stacked, and nothing spans across the columns.
TEST(ReportPageWalk, TransposedDoublesKeepEachCellsOwnText) {
  struct Case {
    bool stacked;
    std::vector<QStringList> rows;
    int first;  // the row of the double's first cell
  };
  const Case cases[] = {
      {false, {{"", "Mon", "Tue"}, {"P1", "MA", "EN"}, {"P2", "MA", "SC"}, {"P3", "", "HI"}}, 1},
      {true,
       {{}, {}, {"", "Mon", "Tue"}, {"P1", "MA", "EN"}, {"P2", "MA", "SC"}, {"P3", "", "HI"}, {"=", "1", "4"}},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stacked);
    TWalkFixture f;
    TAdvStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(int(c.rows.size()));
    for (int r = 0; r < int(c.rows.size()); ++r) grid.SetRows(r, c.rows[r]);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const int first = c.first;
    f.rules.MergeState = [first](int col, int row) { return col == 1 && row == first ? 1 : col == 1 && row == first + 1 ? 2 : 0; };
    f.rules.MergesDown = true;
    TGridReport report(f.surface, f.settings, f.look, f.rules);
    report.MergeDoubles = true;
    if (c.stacked) {
      report.Layout().Stacked = true;
      report.Layout().ShowHideHeaders = false;
      report.Layout().Listings.GridCount = {4};
      report.Layout().Listings.Titles = {"7A's timetable"};
    }
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
    const QStringList texts = f.recording.PageTexts(1);
    EXPECT_EQ(texts.count("MA"), 2);
    EXPECT_EQ(texts.count("P2"), 1);  // not drawn again over the double
    std::vector<Platform::TRecordedText> ma;
    for (const auto& t : f.recording.texts)
      if (t.text == "MA") ma.push_back(t);
    ASSERT_EQ(ma.size(), 2u);
    EXPECT_DOUBLE_EQ(ma[0].x, ma[1].x);
    EXPECT_GT(std::abs(ma[0].top - ma[1].top), 1);
  }
}

// A merge's text comes from its first cell on paper and in the preview, from its next cell (the one below
// when merges run down rows) in a PDF or a mail; across columns it prints once over both cells.
TEST(ReportPageWalk, MergedDoublesTakeTheirTextByOutput) {
  struct Case {
    TReportOutput output;
    bool down;
    int first, next;  // how often the first cell's and the next cell's texts print
  };
  const Case cases[] = {
      {TReportOutput::Preview, false, 1, 0}, {TReportOutput::Paper, false, 1, 0},
      {TReportOutput::Pdf, false, 0, 1},     {TReportOutput::Email, false, 0, 1},
      {TReportOutput::Preview, true, 1, 1},  {TReportOutput::Pdf, true, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.output) << " down " << c.down);
    TWalkFixture f;
    f.settings.Output = c.output;
    TAdvStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const QStringList rows[] = {{"", "P1", "P2", "P3"}, {"Smith", "MA", "MAx", "EN"}, {"Jones", "SC", "", "HI"}, {}};
    const QStringList down[] = {{"", "Mon", "Tue", "Wed"}, {"P1", "MA", "EN", "HI"}, {"P2", "MAx", "SC", ""}, {}};
    for (int r = 0; r < 4; ++r) grid.SetRows(r, c.down ? down[r] : rows[r]);
    const bool d = c.down;
    f.rules.MergeState = [d](int col, int row) {
      if (d) return col == 1 && row == 1 ? 1 : col == 1 && row == 2 ? 2 : 0;
      return row == 1 && col == 1 ? 1 : row == 1 && col == 2 ? 2 : 0;
    };
    f.rules.MergesDown = c.down;
    TGridReport report(f.surface, f.settings, f.look, f.rules);
    report.MergeDoubles = true;
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
    const QStringList texts = f.recording.PageTexts(1);
    EXPECT_EQ(texts.count("MA"), c.first);
    EXPECT_EQ(texts.count("MAx"), c.next);
    for (const char* other : {"EN", "SC", "HI", "Smith"}) EXPECT_LE(texts.count(other), 1) << other;
  }
}

// Stacked listings: each listing's title across the page, its heading row under the day headings the
// report draws (or, for the yard duties, its first non-fixed heading across all the non-fixed columns,
// framed black), its double periods merged by their stored marks; separators print nothing.
TEST(ReportPageWalk, StackedListingsDrawEachListingsHeadings) {
  struct Case {
    bool across;
    std::vector<std::pair<const char*, int>> counts;  // texts and how often each prints
  };
  const Case cases[] = {
      {false, {{"Monday", 2}, {"Tuesday", 2}, {"Duties", 0}}},
      {true, {{"Monday", 0}, {"Tuesday", 0}, {"Duties", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.across);
    TWalkFixture f;
    TDays days;
    TAdvStringGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(9);
    const QStringList rows[] = {{}, {}, {"T", "Duties", "", "", ""}, {"Smith", "MA", "MA", "EN", ""}, {"=", "1", "1"},
                                {}, {"T", "Duties", "", "", ""}, {"Jones", "SC", "SC", "", "HI"}, {"=", "2", "1"}};
    for (int r = 0; r < 9; ++r) grid.SetRows(r, rows[r]);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    f.rules.MergeState = [](int col, int row) { return row == 3 || row == 7 ? col == 1 ? 1 : col == 2 ? 2 : 0 : 0; };
    f.rules.DaysOrPeriodsInHeader = true;
    f.rules.DrawCol = [&days](int col) { return days.DrawCol(col); };
    f.rules.ListingHeadingAcross = c.across;
    TGridReport report(f.surface, f.settings, days, f.rules);
    report.DayHeadings = true;
    report.MergeDoubles = true;
    report.Layout().Stacked = true;
    report.Layout().ShowHideHeaders = false;
    report.Layout().Listings.GridCount = {2, 2};
    report.Layout().Listings.Titles = {"Smith's timetable", "Jones's timetable"};
    ASSERT_TRUE(report.Print(grid));
    report.Finish();
    ASSERT_EQ(f.recording.pages, 1);
    const QStringList texts = f.recording.PageTexts(1);
    for (const char* once : {"Smith's timetable", "Jones's timetable", "MA", "SC", "EN", "HI"})
      EXPECT_EQ(texts.count(once), 1) << once;
    for (const auto& [text, count] : c.counts) EXPECT_EQ(texts.count(text), count) << text;
    EXPECT_EQ(texts.count("T"), 2);
    EXPECT_FALSE(texts.contains("="));
    // Each listing's headings stand above its own rows.
    const auto tops = [&](const QString& text) {
      std::vector<double> found;
      for (const auto& t : f.recording.texts)
        if (t.text == text) found.push_back(t.top);
      std::sort(found.begin(), found.end());
      return found;
    };
    const std::vector<double> headings = tops(c.across ? "Duties" : "Monday");
    ASSERT_EQ(headings.size(), 2u);
    EXPECT_LT(headings[0], tops("Smith")[0]);
    EXPECT_GT(headings[1], tops("Smith")[0]);
    EXPECT_LT(headings[1], tops("Jones")[0]);
    if (!c.across) continue;
    // Across: centred over the four columns under a heavy top line that runs their whole width.
    EXPECT_TRUE(f.HeavyLineAt("Duties"));
    const auto find = [&](const char* text) {
      return *std::find_if(f.recording.texts.begin(), f.recording.texts.end(), [&](const auto& t) { return t.text == text; });
    };
    const Platform::TRecordedText duties = find("Duties"), en = find("EN"), smith = find("Smith");
    int spans = 0;
    for (const auto& l : f.recording.lines)
      if (l.y1 == l.y2 && std::abs(l.y1 - (duties.top - ReportUnitsToMm(kReportLineInset))) < 0.01 &&
          l.color == QColor(Qt::black) && l.x1 > smith.x + 1) {
        ++spans;
        EXPECT_LT(l.x1, duties.x - 2);
        EXPECT_GT(l.x2, en.x);
      }
    EXPECT_EQ(spans, 1);
  }
}

// The teacher summary's last ten days print under one heading, centred over the ten columns, which draw
// no heading of their own; the body keeps its columns.
TEST(ReportPageWalk, TenColumnsUnderOneSpannedHeading) {
  class TSummary : public TReportCellLook {
  public:
    QString DisplayHeading(int col) const override { return col >= 2 && col <= 11 ? "Last 10 days " : ""; }
  };
  TWalkFixture f;
  TSummary look;
  TAdvStringGrid grid;
  grid.SetColCount(13);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int c = 0; c < 13; ++c) {
    grid.SetCells(c, 0, c < 2 ? QString("H%1").arg(c) : c < 12 ? QString("Last 10 days ") : QString("TC"));
    for (int r = 1; r < 3; ++r) grid.SetCells(c, r, QString::number(c % 10));
  }
  f.rules.SpannedHeading = "Last 10 days ";
  f.rules.SpannedColumns = 10;
  TGridReport report(f.surface, f.settings, look, f.rules);
  ASSERT_TRUE(report.Print(grid));
  report.Finish();
  ASSERT_EQ(f.recording.pages, 1);
  const QStringList texts = f.recording.PageTexts(1);
  EXPECT_EQ(texts.count("Last 10 days"), 1);
  EXPECT_EQ(texts.count("TC"), 1);
  EXPECT_EQ(texts.count("6"), 2);
  double heading = -1, first = -1, last = -1;
  for (const auto& t : f.recording.texts) {
    if (t.text == "Last 10 days") heading = t.x;
    if (t.text == "2" && first < 0) first = t.x;
    if (t.text == "1" && t.x > first && first >= 0) last = t.x;
  }
  EXPECT_GT(heading, first + 5);  // centred over the run, not at its first column
  EXPECT_LT(heading, last);
  // No line between the run's columns in the heading row.
  const auto h1 = std::find_if(f.recording.texts.begin(), f.recording.texts.end(), [](const auto& t) { return t.text == "H1"; });
  ASSERT_NE(h1, f.recording.texts.end());
  for (const auto& l : f.recording.lines)
    if (l.x1 == l.x2 && l.y1 <= h1->top + 0.1 && l.y2 > h1->top + 0.1) EXPECT_FALSE(l.x1 > first + 1 && l.x1 < heading) << l.x1;

  // A page too narrow for the run: each page's part under the heading, the second framed on its left.
  TWalkFixture narrow;
  narrow.settings.RightMargin = 160;
  TGridReport split(narrow.surface, narrow.settings, look, f.rules);
  ASSERT_TRUE(split.Print(grid));
  split.Finish();
  ASSERT_EQ(narrow.recording.pages, 2);
  for (int page = 1; page <= 2; ++page) EXPECT_EQ(narrow.recording.PageTexts(page).count("Last 10 days"), 1) << page;
  const auto second = std::find_if(narrow.recording.texts.begin(), narrow.recording.texts.end(),
                                   [](const auto& t) { return t.page == 2 && t.text == "Last 10 days"; });
  EXPECT_TRUE(std::any_of(narrow.recording.lines.begin(), narrow.recording.lines.end(), [&](const auto& l) {
    return l.page == 2 && l.x1 == l.x2 && std::abs(l.x1 - narrow.settings.LeftMargin) < 0.01 && l.y1 <= second->top + 0.1 &&
           l.y2 > second->top + 0.1 && l.color == QColor(Qt::black);
  }));
}

TEST(ReportPdf, WrittenWholeOrNotAtAll) {
  QTemporaryDir dir;
  const QString path = dir.filePath("report.pdf");
  TReportSettings settings;
  QString error;
  ASSERT_FALSE(WriteReportPdf(path, settings, [](Platform::TPrintSurface& s) { return s.Begin() && false; }, error));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());  // no temporary file left either
  QFile::remove(path);
  ASSERT_TRUE(WriteReportPdf(path, settings,
                             [](Platform::TPrintSurface& s) {
                               if (!s.Begin()) return false;
                               s.Text(20, 20, "Lakeside", Qt::black);
                               return true;
                             },
                             error));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
}

// The scripts the schools' names are written in print as text in embedded fonts, not as empty boxes: each
// name reads back from the PDF, and no character fell to a font without its glyph.
TEST(ReportPdf, NamesInEachScriptOfTheSchoolsPrintInEmbeddedFonts) {
  QTemporaryDir dir;
  const QString path = dir.filePath("names.pdf");
  const QStringList names = {QStringLiteral("Ελένη Παπαδοπούλου"), QStringLiteral("Дмитрий Иванов"),
                             QStringLiteral("Nguyễn Thị Hương"), QStringLiteral("王小明"), QStringLiteral("ابطحی"),
                             QStringLiteral("محمد")};
  TReportSettings settings;
  QString error;
  ASSERT_TRUE(WriteReportPdf(path, settings,
                             [&](Platform::TPrintSurface& s) {
                               if (!s.Begin()) return false;
                               s.SetFont(QFont(QStringLiteral("Arial"), 10));
                               for (int i = 0; i < names.size(); ++i) s.Text(20, 20 + 10 * i, names.at(i), Qt::black);
                               return true;
                             },
                             error))
      << error.toStdString();
  const auto run = [](const QString& AProgram, const QStringList& AArguments) {
    QProcess process;
    process.start(AProgram, AArguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << AProgram.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
  };
  // Read back as a reader compares text: compatibility forms (Arabic letters in their joined shapes, CJK
  // radicals) folded to the letters, direction marks dropped.
  QString text = run("pdftotext", {path, "-"}).normalized(QString::NormalizationForm_KC);
  text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
  for (const QString& name : names)
    EXPECT_TRUE(text.contains(name.normalized(QString::NormalizationForm_KC))) << name.toStdString() << "\n"
                                                                                 << text.toStdString();
  const QStringList fonts = run("pdffonts", {path}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts) EXPECT_TRUE(font.contains(QLatin1String(" yes "))) << font.toStdString();
}

}  // namespace
