#pragma once
// The fixture of the list tests: the timetable model and the grid forms, with the global settings; the
// timetable module on a task.
#include <QString>
#include <ostream>

#include "core/reg_core.h"
#include "options/model/reg_s.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/period_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class ListMethods : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    RegCore = new TRegCore;
    asg = GetAsg();
  }
  void TearDown() override {
    delete RegS;
    RegS = nullptr;
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  void Task(TTaskTD task) { Project->fTaskTD = task; }
  // The options module on a task, with its settings.
  void TaskSO(TTaskSO task) {
    if (!RegS) RegS = new TRegS;
    Project->fModule = SO;
    Project->fTaskSO = task;
  }
  // rows rows (one heading row) of 4 columns, numbered in column 0.
  static void FillRows(TAdvStringGrid* sg, int rows) {
    sg->SetColCount(4);
    sg->SetRowCount(rows);
    for (int row = 1; row < rows; ++row) sg->SetCells(0, row, QString::number(row));
  }
  // Periods named "Pn" and coded "pn" within their day.
  void NamedCycle(int days, int periods) {
    MakeCycle(days, periods);
    for (TPeriodTD* period : PeriodList()->Records()) {
      period->SetName("P" + QString::number(period->fPeriodNo));
      period->SetCode("p" + QString::number(period->fPeriodNo));
    }
  }

  TGridFormsForTests fForms;
  TAdvStringGrid* asg = nullptr;
};
