// The report's layout on the PDF device: the teacher-names list of 400 teachers in its 18 columns, and a
// master timetable of 60 roll classes by 50 periods. The page walk (every cell placed on a recording), the
// page layout assessment over the sizes 4 to 15, both with the widths cached after the first run, and 40
// preview pages prepared on a PDF page. --tiny uses 40 teachers and 6 roll classes.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/td_bench_school.h"
#include "output/report/report_engine.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/print_surface.h"
#include "timetable/lists/teacher_lists_td.h"

namespace {

bool gTiny = false;

TReportSettings Settings(TReportOutput AOutput) {
  TReportSettings s;
  s.SchoolFont = QFont(QStringLiteral("Verdana"), 14);
  s.HeadingFont = QFont(QStringLiteral("Verdana"), 12, QFont::Bold);
  s.TableFont = QFont(QStringLiteral("Verdana"), 10);
  s.SchoolName = QStringLiteral("Lakeside Secondary College");
  s.Heading = QStringLiteral("Teacher Names");
  s.Landscape = true;
  s.Output = AOutput;
  return s;
}

TGridMeasureRules Rules(const TReportSettings& settings) {
  TGridMeasureRules rules;
  rules.PrintFont = settings.TableFont;
  rules.HeadingFont = settings.HeadingFont;
  return rules;
}

TAdvStringGrid& TeacherGrid() {
  static TAdvStringGrid grid;
  static const bool listed = (ListTITeacherNames(&grid), true);
  (void)listed;
  return grid;
}

TAdvStringGrid& MasterGrid() {
  static TAdvStringGrid grid;
  static bool filled = false;
  if (!filled) {
    filled = true;
    const int classes = gTiny ? 6 : 60, periods = 50;
    grid.SetColCount(periods + 1);
    grid.SetRowCount(classes + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int p = 1; p <= periods; ++p) grid.SetCells(p, 0, QString::number((p - 1) % 10 + 1));
    for (int r = 1; r <= classes; ++r) {
      grid.SetCells(0, r, QStringLiteral("%1%2").arg(7 + r % 6).arg(QChar('A' + r % 10)));
      for (int p = 1; p <= periods; ++p)
        grid.SetCells(p, r, QStringLiteral("MA%1").arg((r * 7 + p) % 12) + QChar(13) + QStringLiteral("T%1").arg(p % 9));
    }
  }
  return grid;
}

TAdvStringGrid& Grid(int which) { return which == 0 ? TeacherGrid() : MasterGrid(); }

// Every cell placed on a recording surface; the widths measured once before the timing.
void PageWalk(benchmark::State& state) {
  TAdvStringGrid& grid = Grid(int(state.range(0)));
  const TReportSettings settings = Settings(TReportOutput::Preview);
  const TReportCellLook look;
  int pages = 0;
  for (auto _ : state) {
    Platform::TPrintRecording recording;
    Platform::TPrintSurface surface(recording);
    TGridReport report(surface, settings, look, Rules(settings));
    report.Print(grid);
    report.Finish();
    pages = recording.pages;
  }
  state.counters["pages"] = pages;
  state.counters["cells"] = double(grid.RowCount()) * grid.ColCount();
}

// The assessment of the sizes 4 to 15, on one surface whose width cache stays warm.
void Assessment(benchmark::State& state) {
  TAdvStringGrid& grid = Grid(int(state.range(0)));
  const TReportSettings settings = Settings(TReportOutput::Preview);
  const TReportCellLook look;
  Platform::TPrintSurface surface;
  TGridReport report(surface, settings, look, Rules(settings));
  report.PageLayout(grid);  // the widths measured once
  int horizontal = 0;
  for (auto _ : state) horizontal = report.PageLayout(grid).back().HorizPages;
  state.counters["horiz_pages_15pt"] = horizontal;
}

// 40 pages prepared on a PDF page written to memory, as the preview prepares them.
void PreparePreviewPages(benchmark::State& state) {
  TAdvStringGrid& grid = TeacherGrid();
  const TReportSettings settings = Settings(TReportOutput::Preview);
  const TReportCellLook look;
  int pages = 0;
  for (auto _ : state) {
    Platform::TPrintSurface surface;
    TGridReport report(surface, settings, look, Rules(settings));
    pages = 0;
    while (pages < 40 && report.Print(grid)) pages = report.Pages();
    report.Finish();
  }
  state.counters["pages"] = pages;
}

BENCHMARK(PageWalk)->Arg(0)->Arg(1)->ArgNames({"master"})->Unit(benchmark::kMillisecond);
BENCHMARK(Assessment)->Arg(0)->Arg(1)->ArgNames({"master"})->Unit(benchmark::kMillisecond);
BENCHMARK(PreparePreviewPages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) gTiny = gTiny || std::string(argv[i]) == "--tiny";
  return td_bench::RunTeacherBenchmarks(argc, argv, TITeacherNames);
}
