#include "timetable/screens/tp_check_allocations_unit.h"

#include "timetable/analysis/analysis_setup.h"
#include "timetable/lookahead/allocations_setup.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

void AllocationDisplayFormat(bool ABlocked) {
  if (!AnalysisTablesSetUp(ABlocked, false)) return;
  AllocationsSetup();
  MainList();
}

void InstallCheckAllocationsUnit() {
  BindTaskRoutine<TUnitRoutineTD>("TPCheckAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& call) { AllocationDisplayFormat(call.flag); });
  // The allocation grids' units, until each is built: the blocked twins pass their flag.
  for (const char* unit : {"TPRollClassAllocationsUnit", "TPTeacherAllocationsUnit", "TPRoomAllocationsUnit",
                           "TPMeetingAllocationsUnit", "TPRURAllocationsUnit", "TPRURNumbersUnit"})
    BindTaskRoutine<TUnitRoutineTD>(QString::fromLatin1(unit) + ".FormatDisplay",
                                    [](const TUnitCallTD& call) { AllocationDisplayFormat(call.flag); });
  BindTaskRoutine<TUnitRoutineTD>("TPBlockRollClassAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD&) { AllocationDisplayFormat(true); });
}
