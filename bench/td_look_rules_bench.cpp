// One paint pass of the timetable look rules over the teacher-names display: the background and the
// text colour of every cell, right after the list was built (the duplicate counts are made again) and
// on a repaint; beside it the column walk the duplicate test would take without the counts. Then the
// class information grid of the largest roll class of make_school.py's large school: one pass of its
// background and bold rules. --tiny uses 40 teachers and the tiny school.
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/paint_pass.h"
#include "bench/td_bench_school.h"
#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/frame_hooks_install.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/class_information_lists_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/ti_class_information_unit.h"

namespace {

qint64 PaintPass(TAdvStringGrid& grid) { return PaintPass(grid, BrushColorTD, FontColorTD); }

// A paint right after the list was rebuilt: the counts are made again.
void PaintAfterRebuild(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  for (auto _ : state) {
    grid.SetCells(1, 1, grid.Cells(1, 1) + " ");  // a changed cell drops the counts
    benchmark::DoNotOptimize(PaintPass(grid));
  }
  state.counters["cells"] = grid.RowCount() * grid.ColCount();
}

void Repaint(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  PaintPass(grid);
  for (auto _ : state) benchmark::DoNotOptimize(PaintPass(grid));
}

// The duplicate tests of the name and code columns by walking the column for every cell.
void ColumnWalkDuplicates(benchmark::State& state) {
  TAdvStringGrid grid;
  ListTITeacherNames(&grid);
  const int code = TeacherNamesColumnOfField(tnCode);
  for (auto _ : state) {
    int found = 0;
    for (int row = 1; row < grid.RowCount(); ++row)
      for (int col : {1, code}) found += sgDuplicateInColumn(&grid, grid.CellRef(col, row), col, row) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}

// The school file is read in place of the teacher school, so this runs after the teacher displays.
void ClassInformationPaint(benchmark::State& state, const QString& AFile) {
  td_bench::OpenSchool(AFile);
  CreateTheNumberObject();
  Project->fTaskTD = TIClassInformation;
  TAdvStringGrid grid;
  int largest = 0, cells = -1;
  for (int k = 1; k <= RollClassList()->Count(); ++k) {
    TheNumberList->SetTheNumber(k, lnRollClassTD);
    ListTIClassInformation(&grid);
    if (grid.RowCount() * grid.ColCount() > cells) {
      cells = grid.RowCount() * grid.ColCount();
      largest = k;
    }
  }
  TheNumberList->SetTheNumber(largest, lnRollClassTD);
  ListTIClassInformation(&grid);
  for (auto _ : state) {
    qint64 sum = 0;
    for (int row = 0; row < grid.RowCount(); ++row)
      for (int col = 0; col < grid.ColCount(); ++col) {
        const TColor base = grid.IsFixedCell(col, row) ? grid.FixedColor() : clWindow;
        sum += TIClassInformationUnit::BrushColorClassInformation(&grid, col, row, grid.CellRef(col, row), base);
        sum += TIClassInformationUnit::FontBoldClassInformationTD(&grid, col, row) ? 1 : 0;
      }
    benchmark::DoNotOptimize(sum);
  }
  if (cells < 2) state.SkipWithError("no class information grid");
  state.counters["cells"] = cells;
  state.counters["groups"] = grid.ColCount() - 2;
}

BENCHMARK(PaintAfterRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Unit(benchmark::kMillisecond);
BENCHMARK(ColumnWalkDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  InstallFrameHooks();  // the current roll class is found through the list hooks
  TBenchArgs args(argc, argv);
  td_bench::TNoDialogs responder;
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir folder;
  const QString size = args.tiny ? QStringLiteral("--tiny") : QStringLiteral("--large");
  const QString file = folder.filePath(size.mid(2) + ".tdf9");
  if (QProcess::execute(QStringLiteral("python3"),
                        {SourceTreeFile("testdata/timetable/make_school.py"), file, size}) != 0) {
    std::cerr << "the school could not be made\n";
    return 1;
  }
  benchmark::RegisterBenchmark(("ClassInformationPaint/" + size.mid(2)).toStdString().c_str(), ClassInformationPaint,
                               file)
      ->Unit(benchmark::kMillisecond);
  const int teachers = args.tiny ? 40 : 400;
  return td_bench::RunInTimetableModule(args, TITeacherNames, [teachers] { td_bench::MakeTeacherSchool(teachers); });
}
