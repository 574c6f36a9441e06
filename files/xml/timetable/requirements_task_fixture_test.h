#pragma once
// The requirements task on a copy of the sample school: the select-item pane of its sheets, the file
// seams, and the sheet, its grid cells and the choice of a sheet as the user makes it.
#include "files/requirements/requirement_files.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "shell/home_page_commands.h"
#include "shell/td_file_commands.h"
#include "timetable/screens/ti_requirements_unit.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

class TRequirementsTaskTest : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    CreateSelectItemForms(nullptr);
    InstallTimetableFileSeams();
  }
  void TearDown() override {
    delete SelectItemF;
    delete SelectItemF2;
    SelectItemF = SelectItemF2 = nullptr;
    SetSelect(false);
    ReqSheet() = TRequirementSheet();
    HomePageNeighbours = THomePageNeighbours();
    TSampleTaskTest::TearDown();
  }
  static TRequirementSheet& S() { return ReqSheet(); }
  // The sheet chosen in the select-item pane.
  void Choose(const QString& AHeading) {
    GetSelect()->SetText(AHeading);
    MainListColRow();
  }
  // Every sheet written from the data, and the task shown.
  void ShowRequirements() {
    HomePageNeighbours.CreateAllRequirementSheets();
    Show(TIRequirements);
  }
  static int Column(const QString& AHeading) { return Asg()->ColumnByHeader(AHeading); }
  static QString Cell(const QString& AHeading, int ARow) { return Asg()->Cells(Column(AHeading), ARow); }
};
