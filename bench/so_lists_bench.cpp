// The options displays on the main options instance (1,200 students, 40 options, 6 lines, classes placed):
// the develop grid built and formatted, and the student names list in its default columns, each into a
// grid that measures with the real fonts; and one colour pass over each. --tiny: 60 students, one iteration
// each.
#include "bench/options_list_bench.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/develop_grid_lists_so.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/student_lists_so.h"

namespace {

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
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  OpenOptionsBenchInstance(args);
  const struct {
    const char* name;
    TTaskSO task;
    void (*list)(TAdvStringGrid*);
  } kLists[] = {{"DevelopGrid", SPDevelopGrid, ListSPDevelopGrid}, {"StudentNames", SIStudentNames, ListSIStudentNames}};
  InstallOptionsDisplay();  // the colour rules, the develop grid's among them
  for (const auto& l : kLists) {
    const int rows = l.task == SIStudentNames ? StudentSOList->Count() : -1;
    RegisterOptionsBench(args, l.name, [l, rows](benchmark::State& state) { OptionsListBench(state, l.task, l.list, rows); });
    const std::string colours = std::string(l.name) + "Colours";
    RegisterOptionsBench(args, colours.c_str(), [l](benchmark::State& state) { ColourPass(state, l.task, l.list); });
  }
  return RunOptionsBenchmarks(args);
}
