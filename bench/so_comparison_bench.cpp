// The student file comparison on the main options instance (1,200 students; --tiny: 60): the preferences of
// every student beside those of the same instance saved as a second file, its comparison tables read
// before the timing.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/no_dialogs.h"
#include "bench/options_list_bench.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables_so.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/compare_lists_so.h"
#include "platform/modal_service.h"

namespace {

int gIncluded = 0;

void CompareStudentPreferences(benchmark::State& state) {
  OptionsListBench(state, SIStudentsCompareFiles, ListSICompareStudentOptions, 2 * gIncluded);
  // Every student of the second file is found: no Selected row is empty.
  TAdvStringGrid grid;
  ListSICompareStudentOptions(&grid);
  for (int row = 2; row < grid.RowCount(); row += 2)
    if (grid.Cells(4, row).isEmpty() && !grid.Cells(4, row - 1).isEmpty())
      return state.SkipWithError("a student was not matched");
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  TNoDialogsResponder responder;
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir work;
  const QString second = work.filePath("Second.sof9");
  OpenOptionsBenchInstance(args);
  Project->SetFileSO(work.filePath("Main.sof9"));
  if (!TSaveSOControl::SaveData(second)) return 1;
  StudentFileSOList->AddFile("S", second, QString());
  StudentFileSOList->SelectedStudentCompareFile(second);
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) gIncluded += s->GetIncluded() ? 1 : 0;
  if (!CompareTablesReady()) return 1;  // the tables, outside the timing
  RegisterOptionsBench(args, "CompareStudentPreferences", CompareStudentPreferences);
  const int result = RunOptionsBenchmarks(args);
  CloseXmlCompareFile();
  FreeObjectsCompareSO();
  fSODataModelMapper.reset();
  return result;
}
