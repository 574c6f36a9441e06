// The options displays on the main options instance (1,200 students, 40 options, 6 lines, classes placed):
// the develop grid built and formatted, and the student names list in its default columns, each into a
// grid that measures with the real fonts. --tiny: 60 students, one iteration each.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/options_bench_module.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/develop_grid_lists_so.h"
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
  for (const auto& l : kLists) {
    const std::string name = std::string(l.name) + suffix;
    auto* bench = benchmark::RegisterBenchmark(name.c_str(), [l](benchmark::State& state) { List(state, l.task, l.list); });
    bench->Unit(benchmark::kMillisecond);
    if (args.tiny) bench->Iterations(1);
  }
  return RunOptionsBenchmarks(args);
}
