// The options information lists on the main options instance (1,200 students, 40 options): the conflict
// matrix and the students' preferences summary, each built and formatted. --tiny: 60 students, one
// iteration each.
#include "bench/options_list_bench.h"
#include "options/model/student_so.h"
#include "options/screens/option_lists_so.h"

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  OpenOptionsBenchInstance(args);
  const int options = int(IncludedOptionsSbSO().size());
  int students = 0;
  for (int k = 0; k < StudentSOList->Count(); ++k) students += StudentSOList->Student(k)->GetIncluded() ? 1 : 0;
  RegisterOptionsBench(args, "ConflictMatrix", [options](benchmark::State& state) {
    OptionsListBench(state, SIConflictMatrix, ListSIConflictMatrix, options);
  });
  RegisterOptionsBench(args, "PreferencesSummary", [students](benchmark::State& state) {
    OptionsListBench(state, SIStudentPreferencesSummary, ListSIStudentPreferencesSummary, students);
  });
  return RunOptionsBenchmarks(args);
}
