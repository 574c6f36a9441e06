#pragma once
// A copy of the sample school as shipped (its options file beside it) opened in the timetable module with the
// display, edit rules, buttons and task units installed, for the tests that follow a task through the model
// and the file.
#include <gtest/gtest.h>

#include <QFile>

#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/grid/adv_string_grid.h"
#include "shell/button_sets_install.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/display_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/lists/supp_lists_td.h"
#include "timetable/screens/task_units_td.h"
#include "ui/dialogs/sort_form.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

// The second display set as the home page makes it, inside the second form, for the length of a test.
struct TSecondDisplaySet {
  TSecondDisplaySet() {
    SecondF = new TSecondF;
    asgF2 = new TAStringGridF(SecondF->tc1Page);
    HeaderF2 = new THeaderF(SecondF->tc1Page);
    SuppListF2 = new TSuppListF(asgF2);
  }
  ~TSecondDisplaySet() {
    SecondF->FormClose();
    delete SecondF;
    SecondF = nullptr;
    asgF2 = nullptr;
    HeaderF2 = nullptr;
    SuppListF2 = nullptr;
  }
};

class TSampleTaskTest : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    RegCore = new TRegCore;
    RegT = new TRegT;
    HeaderF = new THeaderF;
    InstallButtonSets();
    InstallHeaderControls();
    InstallTimetableCellEditRules();
    InstallTimetableDisplay();
    InstallTimetableCellLookRules();
    InstallTimetableTaskUnits();
    InstallTimetableSuppLists();
    InstallSortForm();
    fFile = CopySampleTimetable(TestEnvironment::NewTempFolder());
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    FreeSortForm();
    DisplayTD = TDisplayModule();
    HeaderHandlers = THeaderHandlers();
    FreeSbLists();
    delete HeaderF;
    HeaderF = nullptr;
    FreeObjectsTD();
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    delete RegT;
    RegT = nullptr;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  bool Open() {
    FreeObjectsTD();
    CreateObjectsTD();
    Project->fFileTD = fFile;
    return TReadTDControl::ReadData(fFile, false);
  }
  bool SaveAndReopen() { return TSaveTDControl::SaveData(fFile) && Open(); }
  // The task selected as the user selects it: header, display and buttons.
  void Show(TTaskTD ATask) {
    Project->fTaskTD = ATask;
    FreeSbLists();
    if (HeaderF) HeaderF->FreeObjects();
    CreateHeaderControls();
    FormatDisplay();
    CreateButtons();
  }
  void Click(const QString& AButton) {
    Tsb* button = sbList().Find(AButton);
    ASSERT_NE(button, nullptr) << AButton.toStdString();
    sbButtonClick(button->Tag());
  }
  // A value typed into a cell: checked, then applied when the check passes.
  bool Type(int ACol, int ARow, const QString& AValue) {
    QString value = AValue;
    return CellValidateProcess(ACol, ARow, value);
  }
  static TAdvStringGrid* Asg() { return GetAsg(); }

  TGridFormsForTests fForms;
  QString fFile;
};
