/*
 * Declares the routine names used by the modules' tables, then binds the wizard and e-mail buttons
 * to their actions. Declaring comes first because a bind needs its name to be known already.
 */
#include "shell/frame_hooks_install.h"

#include "exchange/export/wizard_frame.h"
#include "daily/lists/button_sets_do.h"
#include "options/screens/button_sets_so.h"
#include "output/email/email_form.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/display_routing_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/screens/button_sets_td.h"
#include "ui/frame/button_sets.h"

void InstallTaskRoutines() {
  DeclareDisplayRoutinesTD();
  DeclareTaskUnitEditRoutines();
  DeclareCellLookRoutinesTD();
  // The list holds pointers, so the loop walks the three tables themselves and copies none.
  for (const TButtonTable* table : {&ButtonTableSO(), &ButtonTableTD(), &ButtonTableDO()}) DeclareButtonActions(*table);
  // The task buttons that open a wizard.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtTDImport, 0)"), [](int) { WizardShow(wtTDImport, 0); });
  // The button's number is ignored, as the routine's name already fixes which wizard opens and
  // with what argument.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtSOImport, 0)"), [](int) { WizardShow(wtSOImport, 0); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("WizardShow(wtUploadPublishedTimetable, 3)"),
                                  [](int) { WizardShow(wtUploadPublishedTimetable, 3); });
  // Every e-mail button opens the compose form with its own index.
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("OpenEmailForm"), [](int ATag) { OpenEmailForm(ATag); });
}
