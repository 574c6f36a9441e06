/*
 * Runs the course, teacher change, publish history and difference listings on a grid and checks
 * texts, colours and legends. The listings read global state, so the cases fill minMatch, the
 * published timetables, RegT or SecondF before calling them. Several cases call a listing again
 * after changing that state, to see the same grid refilled. The fixture supplies the header form
 * whose labels carry the legends.
 */
#include "timetable/lists/auto_staff_lists_td.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>

#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/processing_lists_fixture_test.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/screens/auto_staffing_legends_td.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/frame/header_form.h"
#include "ui/grid/second_form.h"

namespace {

class AutoStaffLists : public TProcessingListsTest {
protected:
  void SetUp() override {
    TProcessingListsTest::SetUp();
    // The legends are written to this form's labels, which Legend() reads back, so it has to exist
    // before a listing runs.
    HeaderF = new THeaderF;
  }
  void TearDown() override {
    // minMatch and the published timetables outlive a test, so they are emptied here to keep one
    // case from feeding the next.
    minMatch.clear();
    FreePublishedTimetablesList();
    delete HeaderF;
    HeaderF = nullptr;
    TProcessingListsTest::TearDown();
  }
  static TClassTD* C(TClassGroupTD* cg) { return cg->ListClasses().First(); }
  // Gives an empty string when the label has not been created, so a missing legend fails the
  // comparison instead of crashing.
  static QString Legend(int index) {
    QLabel** slot = HeaderF->LblColourSlot(index);
    return slot && *slot ? (*slot)->text().trimmed() : QString();
  }
  // `startDays` counts forward from now, so -1 is yesterday, while `publishedDaysAgo` counts back.
  // The entry is made by the list, and the returned pointer allows further changes to it.
  TPublishedTimetable* Publication(const QString& name, int startDays, int publishedDaysAgo,
                                   const QString& folder = {}) {
    TPublishedTimetable* entry = PublishedTimetablesList()->Add();
    entry->fArchiveName = name;
    entry->fFolder = folder;
    const QDateTime now = QDateTime::currentDateTime();
    entry->SetStartDate(now.addDays(startDays));
    entry->SetPublishDate(now.addDays(-publishedDaysAgo));
    return entry;
  }
};

TEST_F(AutoStaffLists, CoursesShowTeachersProposalsAndTheRollClassPeriods) {
  TClassTD* proposed = C(a3);
  TClassTD* open = C(b3);
  proposed->SetTeacher(nullptr);
  open->SetTeacher(nullptr);
  int number = 0;
  // Proposals are looked up by class number, so the classes need distinct numbers first.
  for (TClassTD* c : *ClassList()) c->SetClassNo(++number);
  // The size is one more than the class number, to make that index valid. The value 5 proposes
  // teacher number 5, which is fT[4]. The open class gets no proposal and so turns silver.
  minMatch = {Array1DInteger(std::size_t(proposed->GetClassNo() + 1), 0)};
  minMatch[0][std::size_t(proposed->GetClassNo())] = 5;
  ListTIAutoStaffCourses(&grid);
  EXPECT_EQ(grid.Rows(0), QStringList({"Roll Class", "A", "B", "C", "Pds"}));
  const int r = 2 * proposed->GetClassRow() - 1;
  EXPECT_EQ(grid.Cells(0, r), "7A");
  EXPECT_EQ(grid.Cells(3, r), fT[4]->NameListFormat());
  EXPECT_EQ(grid.Colors(3, r), clYellow);
  EXPECT_EQ(grid.Cells(3, r + 1), "5 " + proposed->GetClassName()->NameListFormat());
  EXPECT_EQ(grid.Cells(2, r), fT[0]->NameListFormat());
  EXPECT_EQ(grid.Cells(4, r), QString::number(RollClassList()->Item(0)->GetPeriods()));
  const int s = 2 * open->GetClassRow() - 1;
  EXPECT_EQ(grid.Cells(3, s), "");
  EXPECT_EQ(grid.Colors(3, s), clSilver);
  EXPECT_EQ(grid.FixedCols(), 1);
  SetColoursAutoStaffing();
  EXPECT_EQ(Legend(1), "No teacher assigned");
  EXPECT_EQ(Legend(3), "Teachers assigned by Auto Staffing (Faculty)");

  // The proposal for teacher 5 is the first change listed; once minMatch is empty there is none.
  ListTIAutoStaffTeacherChanges(&grid);
  EXPECT_EQ(grid.Cells(0, 1), "5");
  minMatch.clear();
  ListTIAutoStaffTeacherChanges(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no teacher changes.");
}

TEST_F(AutoStaffLists, PublishHistoryMarksTheCurrentTimetableAndMissingFiles) {
  QTemporaryDir folder;
  QFile file(folder.filePath("a.zip"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  Publication("a.zip", -1, 3, folder.path());
  Publication("b.zip", 7, 1);
  Publication("c.zip", -1, 2, folder.path());  // the same start, published later: current; no file
  // Deleted entries are skipped even with hiding off, which leaves the heading and three rows.
  Publication("gone.zip", -2, 9)->fDeleted = true;
  ListTRPublishHistory(&grid);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(1, 0), "Published Timetable File Name");
  EXPECT_EQ(grid.Cols(1).mid(1), QStringList({"a.zip", "b.zip", "c.zip"}));
  EXPECT_EQ(grid.Colors(1, 3), clYellow);
  EXPECT_EQ(grid.Colors(6, 3), clYellow);
  EXPECT_EQ(grid.Colors(7, 3), clDefault);
  EXPECT_EQ(grid.Colors(1, 1), clDefault);
  EXPECT_EQ(Legend(2), "Current Timetable");
  EXPECT_EQ(grid.Colors(4, 3), clRed);
  EXPECT_EQ(grid.Colors(4, 1), clDefault);
  EXPECT_EQ(Legend(1), "File Missing or Published Timetable Folder inaccessible");

  RegT->fTRPublishHistoryHideDeletedFiles = true;
  // b.zip has no fFolder, so only the viewer folder can keep it listed.
  PublishedTimetablesList()->Items(1)->fQVFolder = folder.path();
  QFile viewer(folder.filePath("b.zip"));
  ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  viewer.close();
  ListTRPublishHistory(&grid);
  EXPECT_EQ(grid.Cols(1).mid(1), QStringList({"a.zip", "b.zip"}));  // c.zip is nowhere

  FreePublishedTimetablesList();
  ListTRPublishHistory(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "There are no published timetables to Dazer Ovurududo from this file");
}

TEST_F(AutoStaffLists, DifferencesAreMarkedOnTheDetailsTabOnly) {
  SecondF = new TSecondF;
  // Four tabs are needed, since the marking works at index 3 only.
  for (const char* caption : {"0", "1", "2", "3"}) SecondF->tc1->addTab(caption);
  grid.SetColCount(3);
  grid.SetRowCount(4);
  grid.SetFixedRows(1);
  // The text in row 1 is missing from column 2, the one in row 2 stands there a row higher, and
  // row 3 is empty, which gives blue, unchanged and white.
  grid.SetCols(1, {"", "7A A, MA", "7B B, EN", ""});
  grid.SetCols(2, {"", "7B B, EN", "", ""});
  SecondF->tc1->setCurrentIndex(2);
  EXPECT_FALSE(ShowDifferencesInCurrentList(&grid));
  EXPECT_EQ(grid.Colors(1, 1), clDefault);
  SecondF->tc1->setCurrentIndex(3);
  EXPECT_TRUE(ShowDifferencesInCurrentList(&grid));
  EXPECT_EQ(grid.Colors(1, 1), clBlue);
  EXPECT_EQ(grid.Colors(1, 2), clDefault);
  EXPECT_EQ(grid.Colors(1, 3), clWhite);
  delete SecondF;
  SecondF = nullptr;
}

}  // namespace
