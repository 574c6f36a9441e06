#include "shell/frame_hooks_install.h"

#include "daily/lists/button_sets_do.h"
#include "options/screens/button_sets_so.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/screens/button_sets_td.h"
#include "ui/frame/button_sets.h"

void InstallTaskRoutines() {
  DeclareDisplayRoutinesTD();
  DeclareTaskUnitEditRoutines();
  DeclareCellLookRoutinesTD();
  for (const TButtonTable* table : {&ButtonTableSO(), &ButtonTableTD(), &ButtonTableDO()}) DeclareButtonActions(*table);
}
