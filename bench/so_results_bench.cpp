// The options result and report lists on the main options instance (1,200 students, 40 options, 6 lines)
// after an automatic assignment, each list built again and again into one grid that measures with the
// real fonts. --tiny: 60 students, one iteration each.
#include "bench/no_dialogs.h"
#include "bench/options_list_bench.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/student_so.h"
#include "options/screens/classes_by_line_so.h"
#include "platform/modal_service.h"

namespace {

struct TResultList {
  const char* name;
  TTaskSO task;
  TOptionsListRoutine list;
  bool everyStudent;  // one row per student
};

// The lists measured; a comparison case joins them here.
const TResultList kLists[] = {
    {"StudentClassesbyLine", SRStudentClassesbyLine, ListSRStudentClassesbyLine, true},
};

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  TNoDialogsResponder responder;
  ModalService::SetResponder(&responder);
  OpenOptionsBenchInstance(args);
  autoAssignToStudents(false, false);  // the assignment the lists report, outside the timing
  for (const TResultList& l : kLists) {
    const int rows = l.everyStudent ? StudentSOList->Count() : -1;
    RegisterOptionsBench(args, l.name, [l, rows](benchmark::State& state) { OptionsListBench(state, l.task, l.list, rows); });
  }
  return RunOptionsBenchmarks(args);
}
