#pragma once
// An open options file shown in the main grid form, with the options display's events and rules
// installed; a sheet helper puts a task's grid on screen.
#include <memory>

#include "core/project.h"
#include "options/engines/engine_hooks_so.h"
#include "options/model/options_model_fixture_test.h"
#include "options/screens/display_routing_so.h"
#include "options/screens/list_so.h"
#include "options/screens/sp_develop_grid_unit.h"
#include "options/screens/sp_grid_edit_course_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"

// Undoes what showing the options displays installed: routines, engine hooks, forms, answers, header.
inline void FreeOptionsScreens(std::unique_ptr<TGridFormsForTests>& AForms) {
  UnbindTaskRoutines();
  EngineHooksSO() = {};
  SPGridEditCourseUnit::FreeEditCourse();
  FreeDevelopGridLegend();
  AForms.reset();
  Responder().Reset();
  delete HeaderF;
  HeaderF = nullptr;
}

// The task's display formatted in the main grid.
inline TAdvStringGrid* ShowTaskSO(TTaskSO ATask) {
  Project->fTaskSO = ATask;
  FormatDisplaySO();
  return GetAsg();
}

// The grid row whose column 0 holds the item's order number; -1 for none.
inline int OrderNoRowSO(TAdvStringGrid* asg, const TBaseName* AItem) {
  for (int r = 1; asg && AItem && r < asg->RowCount(); ++r)
    if (asg->Cells(0, r).trimmed().toInt() == AItem->GetOrderNo()) return r;
  return -1;
}

class TOptionsScreensTest : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    forms = std::make_unique<TGridFormsForTests>();
    InstallOptionsDisplay();
    Grid(1, 10);
  }
  void TearDown() override {
    FreeOptionsScreens(forms);
    TOptionsModelTest::TearDown();
  }
  // The task's grid of that size, headings in row 0.
  TAdvStringGrid* Sheet(TTaskSO task, int cols, int rows, const QStringList& headings = {}) {
    QList<QStringList> cells(rows, QStringList(cols));
    for (int c = 0; c < headings.size() && c < cols; ++c) cells[0][c] = headings.at(c);
    return Sheet(task, cells);
  }
  // The task's grid holding these rows, the first the headings.
  TAdvStringGrid* Sheet(TTaskSO task, const QList<QStringList>& rows, int fixedCols = 1) {
    Project->fTaskSO = task;
    TAdvStringGrid* asg = GetAsg();
    int cols = 0;
    for (const QStringList& row : rows) cols = std::max(cols, int(row.size()));
    asg->SetColCount(cols);
    asg->SetRowCount(int(rows.size()));
    asg->SetFixedCols(fixedCols);
    asg->SetFixedRows(1);
    for (int r = 0; r < rows.size(); ++r)
      for (int c = 0; c < cols; ++c) asg->SetCells(c, r, rows[r].value(c));
    asg->SetInvalidEntryText(QString());
    return asg;
  }
  std::unique_ptr<TGridFormsForTests> forms;
};

// The same with the options lists installed; the module's lists are put back afterwards.
class TOptionsListsScreensTest : public TOptionsScreensTest {
protected:
  void SetUp() override {
    TOptionsScreensTest::SetUp();
    fLists = *ModuleLists(SO);
    InstallOptionsLists();
  }
  void TearDown() override {
    *ModuleLists(SO) = fLists;
    TOptionsScreensTest::TearDown();
  }
  TModuleLists fLists;
};
