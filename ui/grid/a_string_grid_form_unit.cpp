#include "ui/grid/a_string_grid_form_unit.h"

#include "core/grid_utils.h"
#include "shell/project.h"
#include "ui/grid/a_string_grid_form.h"

bool AsgEditMode = false;
int ASgColPos = 0;
int ASgRowPos = 0;
int AsgQuickEditCol = -1;

namespace {

bool SecondFormCurrent = false;

TAdvStringGrid* GridOf(const TAStringGridF* form) { return form ? form->asg : nullptr; }

}  // namespace

void SetAsg(bool SecondForm) { SecondFormCurrent = SecondForm; }

TAdvStringGrid* GetAsg() { return GridOf(SecondFormCurrent ? asgF2 : asgF); }

TAdvStringGrid* MainAsg() { return GridOf(asgF); }

TAdvStringGrid* GetAsg2() { return GridOf(asgF2); }

bool GetAsgEditMode() { return AsgEditMode; }

void SetAsgEditMode(bool value) { AsgEditMode = value; }

int GetAsgQuickEditCol() { return AsgQuickEditCol; }

void SetCursorPoints(int x, int y) {
  ASgColPos = x;
  ASgRowPos = y;
}

bool CanEditTask() { return false; }

bool CheckOnClose() { return true; }

void InitialiseGrid() {
  TAStringGridF* form = SecondFormCurrent ? asgF2 : asgF;
  if (!form) return;
  sgClear(form->asg);
  form->setVisible(Project && Project->FindIfTaskUsesGrid());
}
