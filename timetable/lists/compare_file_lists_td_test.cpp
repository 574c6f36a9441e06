/*
 * Runs the listings that compare the open timetable with its linked files and checks cells,
 * messages and grid shape. The fixture creates an empty open file in a temporary folder, and each
 * test links further paths to it, some of them absent from the disk. The link to work on is chosen
 * by setting the current lnTeacherFileTD number, and the loads test sets a tab of the second form
 * first. Where a listing reports a problem file, the answer to its message is queued before the
 * call.
 */
#include "timetable/lists/compare_file_lists_td.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTabBar>

#include "core/project.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "files/version8/compare_arrays_td.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/second_form.h"

namespace {

class CompareFileLists : public TProcessingListsTest {
protected:
  void SetUp() override {
    TProcessingListsTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    Project->fFileTD = fFolder + "/open.tdf9";
    Touch(Project->fFileTD);
  }
  void TearDown() override {
    // The comparison objects and the second form outlive a single test, so they are released
    // before the base fixture is taken down. Deleting a null SecondF does nothing, which covers
    // tests that never call Tab; resetting it to null makes the next Tab build a new form.
    FreeObjectsCompareTD();
    delete SecondF;
    SecondF = nullptr;
    TProcessingListsTest::TearDown();
  }
  static void Touch(const QString& path) {
    QFile file(path);
    // Opening for writing creates the file with no content. A failed ASSERT leaves only this
    // helper, so the calling test still runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  TTeacherFileTD* Link(const QString& path, int weight = 10) {
    // Links are numbered from 1 in the order they are added, which is why SetTheNumber(1, ...)
    // picks the first one.
    auto* file = new TTeacherFileTD(path, "", "", weight, TeacherFileTDList->Count() + 1);
    TeacherFileTDList->Add(file);
    return file;
  }
  void Tab(int index) {
    if (!SecondF) {
      SecondF = new TSecondF;
      // The tab bar ignores an index it does not have, so six tabs are added to make index 5
      // selectable.
      for (int k = 0; k < 6; ++k) SecondF->tc1->addTab(QString::number(k));
    }
    SecondF->tc1->setCurrentIndex(index);
  }
  QString fFolder;
};

TEST_F(CompareFileLists, TheLinkedFilesWithTheirState) {
  ListTITeachersCompareFiles(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "First link one or more other files for a comparison.");
  const QString other = fFolder + "/other.tdf9";
  Touch(other);
  Link(Project->fFileTD);             // the open file, selected
  Link(other, 5);                     // present
  Link(fFolder + "/gone.tdf9");       // neither it nor a proxy
  SetTheNumber(1, lnTeacherFileTD);
  ListTITeachersCompareFiles(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Linked Files", "File Status", "File Proxy", "Weight"}));
  EXPECT_TRUE(grid.Comment(4, 0).startsWith("Default value 10 (Current file)."));
  EXPECT_EQ(grid.Rows(1).mid(2), QStringList({"Current and Selected", "Not Required", "10"}));
  EXPECT_EQ(grid.Rows(2).mid(2), QStringList({"Present", "Not Required", "5"}));
  EXPECT_EQ(grid.Rows(3).mid(2), QStringList({"Not Present", "Not Present", "10"}));
  // Moving the selection changes two rows: the second link turns from Present to Selected, and the
  // open file, no longer selected, reads plain Present.
  SetTheNumber(2, lnTeacherFileTD);
  ListTITeachersCompareFiles(&grid);
  EXPECT_EQ(grid.Cells(2, 2), "Selected");
  EXPECT_EQ(grid.Cells(2, 1), "Present");
}

TEST_F(CompareFileLists, AMissingOrOlderFileGivesItsMessageAndAnEmptyGrid) {
  const QString missing = fFolder + "/missing.tdf9";
  TTeacherFileTD* file = Link(missing);
  file->fFilePresent = true;  // present when linked, gone since
  SetTheNumber(1, lnTeacherFileTD);
  Responder().Answer(mrOk);
  ListTITeachersCompareAllotments(&grid);
  EXPECT_EQ(Responder().LastText(), "The file " + missing + " does not exist.");
  EXPECT_EQ(grid.Cells(3, 0), "File");
  file->fFilePresent = false;  // not the same classes: a file that is not there
  Responder().Answer(mrOk);
  ListTITeachersCompareClasses(&grid);
  EXPECT_EQ(Responder().LastText(), "The file " + missing + " does not exist.");
  // A file that cannot be read must not be reported as having the same classes.
  EXPECT_NE(grid.Cells(0, 0), "The classes with teachers are the same in both files.");
  file->fFilePresent = true;

  const QString older = fFolder + "/older.tdfx";
  Touch(older);
  // Name and proxy both point to the older file, so the format message appears whichever of the
  // two is opened.
  file->fFileName = file->fNameProxy = older;
  for (auto list : {ListTITeachersCompareClasses, ListTITeachersCompareAllotments, ListTITeachersCompareLoads,
                    ListTITeachersCompareAllotmentsDetails}) {
    SetTheNumber(1, lnTeacherTD);
    Responder().Answer(mrOk);
    // The marker text shows that the listing empties the grid even when it stops at the message.
    grid.SetCells(0, 0, "before");
    list(&grid);
    EXPECT_EQ(Responder().LastText(), "The file must be in Version 9 format.");
    EXPECT_LE(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), "");
  }
}

TEST_F(CompareFileLists, LoadsWithoutReadableLinkedFilesAverageTheOpenFile) {
  Tab(5);
  Link(fFolder + "/gone.tdf9", 30);  // adds no column and no weight
  ListTITeachersCompareLoads(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Teacher", "Code", "open.tdf9", "Weighted Average"}));
  // With no other file contributing, the weighted average equals the open file's own load; a
  // counted weight of 30 for the absent file would change it.
  const int load = fT[0]->LoadFinal();
  EXPECT_EQ(grid.Cells(3, 1), DecimalWrite(load));
  EXPECT_EQ(grid.Cells(4, 1), FloatWriteDiv(load, 100, 2));
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.Cells(2, 7), "Total");
  EXPECT_EQ(grid.FixedCols(), 3);
}

}  // namespace
