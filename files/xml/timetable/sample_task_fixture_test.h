#pragma once
// For the task road tests: the sample school's timetable file copied into a temporary folder and opened
// with the project state, settings, header, grid forms, buttons and timetable display rules a task
// needs. InstallUnits binds the task units under test; Open reads the file again, as after a save.
#include <gtest/gtest.h>

#include <QFile>

#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "shell/button_sets.h"
#include "shell/header_form.h"
#include "shell/project.h"
#include "shell/reg_core.h"
#include "shell/task_buttons.h"
#include "shell/task_change.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/display_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/grid_forms_for_tests.h"

class TSampleTaskTest : public testing::Test {
protected:
  virtual void InstallUnits() = 0;

  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    RegCore = new TRegCore;
    RegT = new TRegT;
    HeaderF = new THeaderF;
    InstallButtonSets();
    InstallGridEditChain();
    InstallTimetableCellEditRules();
    InstallTimetableDisplay();
    InstallTimetableCellLookRules();
    InstallUnits();
    fFile = TestEnvironment::NewTempFolder() + "/sample.tdf9";
    QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fFile);
    QFile::setPermissions(fFile, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(Open());
  }
  void TearDown() override {
    DisplayTD = TDisplayModule();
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
  // The task selected: its header, display and buttons.
  void Show(TTaskTD ATask) {
    Project->fTaskTD = ATask;
    FormatDisplay();
    CreateButtons();
  }
  static TAdvStringGrid* Asg() { return GetAsg(); }

  TGridFormsForTests fForms;
  QString fFile;
};
