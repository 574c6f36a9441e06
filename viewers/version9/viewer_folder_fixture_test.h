/*
 * Starts the viewer on a copy of the sample folder and installs the dispatcher that draws the
 * lists. A test then calls Select and Show and gets the drawn grid from Build, which Text turns
 * into one string to compare. Most of the state is global, so TearDown has to put back everything
 * that a test or the start may have changed.
 */
#pragma once
// The viewer's sample folder read as at start, with the grid forms, the header and the viewer's
// dispatcher installed; each test selects its items and tasks.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/the_number.h"
#include "daily/lists/the_numbers_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/list_methods.h"
#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/published_data_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

// The viewer's sample folder read as at start: Monday 5 January 2026 with T5 absent and replaced by T6.
class TViewerFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    fFolder = TestEnvironment::NewTempFolder();
    // The files are copied to a temporary folder, so a test can change them without touching the
    // source tree. If a copy fails, SetUp stops and the test body is skipped, but TearDown still
    // runs.
    for (const QString name : {"TimetableDays.xml", "251220090000_260105_sample.ptf9", "260105_sample.pdof9"})
      ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/viewer9/" + name), QDir(fFolder).filePath(name)));
    // The clock is fixed before the folder is opened, so that the result does not depend on the
    // day the tests run.
    ViewerClockQV() = [] { return DateValueFromDate(QDate(2026, 1, 5)); };
    ASSERT_TRUE(OpenQVFile(fFolder)) << Responder().Texts().join("\n").toStdString();
    fNumbers = std::make_unique<TTheNumbersForTests>();
    fForms = std::make_unique<TGridFormsForTests>();
    HeaderF = new THeaderF;
    // Saved before the dispatcher is installed, as TearDown writes this copy back.
    fInstalledLists = *ModuleLists(QV);
    InstallListDispatchQV();
  }
  void TearDown() override {
    delete HeaderF;
    HeaderF = nullptr;
    fForms.reset();
    fNumbers.reset();
    *ModuleLists(QV) = fInstalledLists;  // as the viewer's installation left it
    FreeObjectsQV();
    ViewerClockQV() = nullptr;
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
    // The picker, the selection lists and the globals below outlive the project, so they are
    // emptied by hand for the next test.
    PickerItems().Clear();
    PickerItems().SetCheckBoxes(false);
    slMain().clear();
    GlobalColumn = 0;
    GlobalString.clear();
    GlobalBoolean = GlobalBoolean2 = GlobaActivePrintAll = false;
    GlobalRow = 0;
    ClassTDListTemp.clear();
    Responder().Reset();
  }
  static void Select(TBaseName* record, TListNumber kind, const TBaseNameList* list) {
    // A null record fails the test here but leaves only this helper; the earlier selection stays
    // and the test goes on.
    ASSERT_NE(record, nullptr);
    TheNumberList->SetTheNumber(list->IndexOf(record) + 1, kind);
  }
  static void SelectDay(int AOrderNo) { TheNumberList->SetTheNumber(AOrderNo, lnDayQV); }
  static void Show(TTaskQV ATask) { Project->fTaskQV = ATask; }
  static TTeacherTD* Teacher(const QString& ACode) { return TeacherList()->ItemFromCode(ACode); }
  // The grid built by the shared list machinery for the current task.
  static TAdvStringGrid* Build() {
    TAdvStringGrid* asg = GetAsg();
    // Cleared first, so that cells of an earlier task do not show through when a list draws less.
    // The task, the selection and the settings must be in place before this call.
    sgNilData(asg, QString());
    TheListAsg(asg);
    return asg;
  }
  static QString Text(const TAdvStringGrid* asg) {
    QStringList rows;
    // Cells are joined by a bar and rows by a line break, so an empty last cell shows as a bar at
    // the end.
    for (int row = 0; row < asg->RowCount(); ++row) rows << asg->Rows(row).join("|");
    return rows.join("\n");
  }
  QString fFolder;
  std::unique_ptr<TTheNumbersForTests> fNumbers;
  std::unique_ptr<TGridFormsForTests> fForms;
  TModuleLists fInstalledLists;
};

