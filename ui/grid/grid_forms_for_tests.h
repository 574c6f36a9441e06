#pragma once
// For tests: the main grid form and the supplementary list pane, made current for the lifetime of the
// object and freed after it, with the list routines and the editing modes back at their start values.
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/list_routines_for_tests.h"
#include "ui/grid/supp_list_form.h"

class TGridFormsForTests {
public:
  TGridFormsForTests() {
    asgF = new TAStringGridF;
    SuppListF = new TSuppListF;
    SetAsg(false);
    SetSuppList(false);
  }
  ~TGridFormsForTests() {
    delete SuppListF;  // first: a shown pane is a child of the grid form
    delete asgF;
    asgF = nullptr;
    SuppListF = nullptr;
    ListRoutinesForTests = {};
    ListAddMode = false;
    AsgEditMode = false;
    AsgAddMode = false;
    AsgEditRow = -1;
    AsgQuickEditCol = -1;
    AsgQuickEditGrid = false;
    AvoidBrushColourActive = false;
    cbFindHasFocus = false;
    SLSelectedCells()->clear();
    for (TModule module : {SO, TD, DOM}) GridRules(module) = {};
  }
  TGridFormsForTests(const TGridFormsForTests&) = delete;
  TGridFormsForTests& operator=(const TGridFormsForTests&) = delete;
};
