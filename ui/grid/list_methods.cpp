#include "ui/grid/list_methods.h"

#include "core/grid_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/supp_list_form.h"

TListRoutines ListRoutines;

void MainList() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ListRoutines.TheListAsg) return;
  sgClear(asg);
  ListRoutines.TheListAsg(asg);
}

void MainListColRow() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !ListRoutines.TheListAsg) return;
  const int col = asg->Col();
  const int row = asg->Row();
  const int topRow = asg->TopRow();
  const int leftCol = asg->LeftCol();
  const bool editMode = GetAsgEditMode();
  SetAsgEditMode(false);
  sgClear(asg);
  ListRoutines.TheListAsg(asg);
  sgRow(asg, row);
  sgCol(asg, col);
  asg->SetTopRow(topRow);
  asg->SetLeftCol(leftCol);
  SetAsgEditMode(editMode);
}

void SuppList() {
  TSuppListF* pane = GetSuppList();
  if (!pane) return;
  if (!ListRoutines.TheSuppListAsg) {
    pane->hide();
    return;
  }
  sgClear(pane->asg);
  pane->show();
  ListRoutines.TheSuppListAsg(pane->asg);
}

bool TimetableTranspose() { return ListRoutines.TimetableTranspose && ListRoutines.TimetableTranspose(); }
