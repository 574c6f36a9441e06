// The options displays on the main options instance (1,200 students, 40 options, 6 lines, classes placed):
// the develop grid built and formatted, and the student names list in its default columns, each into a
// grid that measures with the real fonts; and one colour pass over each. --tiny: 60 students, one iteration
// each.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/student_lists_so.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/options_instances.h"

namespace {

// One list of a task built again and again into the same grid.
void List(benchmark::State& state, TTaskSO ATask, void (*AList)(TAdvStringGrid*)) {
  Project->fTaskSO = ATask;
  TAdvStringGrid grid;
  for (auto _ : state) {
    AList(&grid);
    benchmark::DoNotOptimize(grid.ColWidths(1));
  }
  state.counters["rows"] = grid.RowCount();
  state.counters["cols"] = grid.ColCount();
  if (ATask == SIStudentNames && grid.RowCount() != StudentSOList->Count() + 1)
    state.SkipWithError("not every student listed");
}

// One colour pass: every cell's background, text colour and bold, and every separator line, as a repaint
// of the whole grid asks them.
void ColourPass(benchmark::State& state, TTaskSO ATask, void (*AList)(TAdvStringGrid*)) {
  Project->fTaskSO = ATask;
  TAdvStringGrid grid;
  AList(&grid);
  long long painted = 0;
  for (auto _ : state) {
    for (int row = 0; row < grid.RowCount(); ++row) {
      benchmark::DoNotOptimize(DrawRowSO(&grid, row));
      for (int col = 0; col < grid.ColCount(); ++col) {
        const QString& text = grid.CellRef(col, row);
        const TColor brush = BrushColorSO(&grid, col, row, text, clWindow);
        benchmark::DoNotOptimize(FontColorSO(&grid, col, row, text, brush));
        benchmark::DoNotOptimize(FontBoldSO(&grid, col, row));
        ++painted;
      }
    }
    for (int col = 0; col < grid.ColCount(); ++col) benchmark::DoNotOptimize(DrawColSO(&grid, col));
  }
  state.counters["cells"] = double(grid.RowCount()) * grid.ColCount();
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(args.count, args.data());
  OpenOptionsBenchModule();
  OptionsInstances::TShape shape;
  if (args.tiny) shape.students = 60;
  OptionsInstances::Build(shape);
  const char* suffix = args.tiny ? "/tiny" : "/main";
  const struct {
    const char* name;
    TTaskSO task;
    void (*list)(TAdvStringGrid*);
  } kLists[] = {{"DevelopGrid", SPDevelopGrid, ListSPDevelopGrid}, {"StudentNames", SIStudentNames, ListSIStudentNames}};
  InstallOptionsDisplay();  // the colour rules, the develop grid's among them
  for (const auto& l : kLists) {
    const std::string name = std::string(l.name) + suffix;
    auto* bench = benchmark::RegisterBenchmark(name.c_str(), [l](benchmark::State& state) { List(state, l.task, l.list); });
    bench->Unit(benchmark::kMillisecond);
    if (args.tiny) bench->Iterations(1);
    const std::string colours = std::string(l.name) + "Colours" + suffix;
    auto* pass = benchmark::RegisterBenchmark(colours.c_str(),
                                              [l](benchmark::State& state) { ColourPass(state, l.task, l.list); });
    pass->Unit(benchmark::kMillisecond);
    if (args.tiny) pass->Iterations(1);
  }
  return RunOptionsBenchmarks(args);
}
