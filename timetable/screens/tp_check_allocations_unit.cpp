#include "timetable/screens/tp_check_allocations_unit.h"

#include "timetable/analysis/analysis_setup.h"
#include "timetable/lookahead/allocations_setup.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

void InstallCheckAllocationsUnit() {
  BindTaskRoutine<TUnitRoutineTD>("TPCheckAllocationsUnit.FormatDisplay", [](const TUnitCallTD& call) {
    if (!AnalysisTablesSetUp(call.flag, false)) return;
    AllocationsSetup();
    MainList();
  });
}
