// The string grid: filling and sizing a listing, the same with a merged block on every row, one pass of the
// colour events, the stable sort of a mixed column, and scrolling the view of a large grid. --tiny uses small
// grids.
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/grid/grid_text_metrics.h"

namespace {

bool gTiny = false;
const TCharCountTextMetrics gStubMetrics(7, 15);

int ListRows() { return gTiny ? 40 : 400; }
int ListCols() { return gTiny ? 6 : 18; }

// A listing as the list routines write it: headings, a number column, names, codes and loads.
void FillListing(TAdvStringGrid& grid, int cols, int rows) {
  grid.BeginUpdate();
  grid.Clear();
  grid.SetColCount(cols);
  grid.SetRowCount(rows + 1);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int col = 0; col < cols; ++col) grid.SetCells(col, 0, QString("Heading %1").arg(col));
  for (int row = 1; row <= rows; ++row) {
    grid.SetInts(0, row, row);
    for (int col = 1; col < cols; ++col) {
      switch (col % 3) {
        case 0: grid.SetCells(col, row, QString("Teacher %1 / T%2").arg(row).arg(col)); break;
        case 1: grid.SetCells(col, row, QString::number((row * 37 + col) % 2000 / 100.0, 'f', 2)); break;
        default: grid.SetCells(col, row, QString("R%1").arg(row % 50)); break;
      }
    }
    if (row % 7 == 0) grid.SetColors(2, row, clInfoBk);
  }
  grid.AutoSizeColumns(true, 4);
  grid.EndUpdate();
}

void FillAndSize(benchmark::State& state) {
  TAdvStringGrid grid;
  grid.SetTextMetrics(&gStubMetrics);
  for (auto _ : state) {
    FillListing(grid, ListCols(), ListRows());
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
}

// A meetings listing of state.range(0) rows (--tiny: a hundredth), each with its day and period cells merged
// as an unallocated meeting's are, its columns sized after filling.
void FillMergedAndSize(benchmark::State& state) {
  const int rows = gTiny ? int(state.range(0) / 100) : int(state.range(0));
  TAdvStringGrid grid;
  grid.SetTextMetrics(&gStubMetrics);
  for (auto _ : state) {
    grid.BeginUpdate();
    grid.Clear();
    grid.SetColCount(7);
    grid.SetRowCount(rows + 1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (const auto& [col, text] : {std::pair{0, "No"}, {1, "Meeting"}, {2, "Day"}, {3, "Period"}})
      grid.SetCells(col, 0, text);
    for (int row = 1; row <= rows; ++row) {
      grid.SetInts(0, row, row);
      grid.SetCells(1, row, QString("Meeting %1").arg(row));
      grid.SetCells(2, row, "Not allocated");
      grid.MergeCells(2, row, 2, 1);
      for (int col = 4; col < 7; ++col) grid.SetCells(col, row, QString("Teacher %1").arg((row * 7 + col) % 300));
    }
    grid.AutoSizeColumns(true, 4);
    grid.EndUpdate();
    benchmark::DoNotOptimize(grid.ColWidths(2));
  }
  state.counters["merges"] = double(grid.Merges().size());
}

void ColourPass(benchmark::State& state) {
  TAdvStringGrid grid;
  grid.SetTextMetrics(&gStubMetrics);
  FillListing(grid, ListCols(), ListRows());
  grid.OnGetCellColor = [&grid](int col, int row, TGridDrawState, TColor& brush, TGridFont& font) {
    if (row < grid.FixedRows()) return;
    const QString& text = grid.CellRef(col, row);
    if (text.startsWith(QLatin1Char('R')) && text.size() > 2) brush = clMoneyGreen;
    if (col % 3 == 1 && grid.Floats(col, row) > 15.0) font.Color = clRed;
  };
  grid.OnGetCellRules = [](int col, int row, TCellRules& rules) {
    if (col == 1) rules.RightWidth = 3;
    if (row % 5 == 0) rules.BottomWidth = 3;
  };
  for (auto _ : state) {
    int count = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col) count += grid.CellAppearance(col, row).Brush == clMoneyGreen;
    benchmark::DoNotOptimize(count);
  }
}

void StableSortMixed(benchmark::State& state) {
  const int rows = gTiny ? 200 : 5000;
  TAdvStringGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(rows + 1);
  grid.SetFixedRows(1);
  for (int row = 1; row <= rows; ++row) {
    grid.SetInts(0, row, row);
    const int k = (row * 7919) % 997;
    switch (row % 4) {  // a mixed column: names with numbers, plain numbers, blanks
      case 0: grid.SetCells(1, row, QString("Room %1").arg(k)); break;
      case 1: grid.SetCells(1, row, QString::number(k)); break;
      case 2: grid.SetCells(1, row, QString("Lab %1b").arg(k % 40)); break;
      default: break;
    }
    grid.SetCells(2, row, QString("T%1").arg(row));
  }
  for (auto _ : state) {
    grid.SortByColumn(1, sdAscending);
    state.PauseTiming();
    grid.UnSort();
    state.ResumeTiming();
  }
}

void ViewScroll(benchmark::State& state) {
  const int rows = gTiny ? 300 : 5000;
  const int cols = gTiny ? 10 : 40;
  TAdvStringGrid grid;
  FillListing(grid, cols, rows);
  TAdvStringGridView view(&grid);
  view.resize(900, 600);
  view.show();
  QApplication::processEvents();
  const int resets = view.ModelResets();
  QScrollBar* bar = view.BodyView()->verticalScrollBar();
  int value = 0;
  for (auto _ : state) {
    value = (value + 37) % std::max(1, bar->maximum());
    bar->setValue(value);
    view.BodyView()->viewport()->repaint();  // paint the rows that came into view now
  }
  state.counters["model_resets"] = view.ModelResets() - resets;
  if (view.ModelResets() != resets) state.SkipWithError("scrolling rebuilt the model");
  if (grid.TopRow() != grid.FixedRows() + view.BodyView()->rowAt(0)) state.SkipWithError("the grid lost its top row");
}

// A list routine refilling a large grid while its view is shown: one batch, one resync of the view.
void ViewRefill(benchmark::State& state) {
  TAdvStringGrid grid;
  grid.SetTextMetrics(&gStubMetrics);
  TAdvStringGridView view(&grid);
  view.resize(900, 600);
  view.show();
  for (auto _ : state) {
    FillListing(grid, gTiny ? 10 : 40, gTiny ? 300 : 5000);
    QApplication::processEvents();
  }
}

BENCHMARK(FillAndSize)->Unit(benchmark::kMillisecond);
BENCHMARK(FillMergedAndSize)
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (int rows = 1000; rows <= 32000; rows *= 2) b->Arg(rows);
    })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ColourPass)->Unit(benchmark::kMillisecond);
BENCHMARK(StableSortMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewRefill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  args.RunBenchmarks();
  return 0;
}
