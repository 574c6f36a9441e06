/*
 * Runs the three student list functions and FolderFitted against a bare grid and checks the cells
 * they leave. The fixture builds on the model fixture, so a test first puts students or linked
 * files into the shared model, then fills the grid and reads it back. Cells takes the column
 * before the row, and row 0 holds the headings, so the data starts at row 1.
 */
#include "timetable/lists/student_lists_td.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/frame_hooks.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/student_file_td.h"

namespace {

class StudentLists : public TModelTest {
protected:
  void TearDown() override {
    // The hook is shared state that a test may have switched to true. Without this reset the short
    // list setting would carry over into the next test.
    FrameHooks().HeaderFirstCheckBoxChecked = [] { return false; };
    TModelTest::TearDown();
  }
  TStudentFileTD* Link(const QString& path, const QString& lines = QString()) {
    // The number is taken before the file is added, so the first linked file gets 1 and the second
    // 2.
    auto* file = new TStudentFileTD(path, "", lines, "", StudentFileTDList->Count() + 1);
    StudentFileTDList->Add(file);
    return file;
  }
  QStringList Column(int col) const {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  TAdvStringGrid grid;
};

TEST_F(StudentLists, LinkedFilesShowPresenceLinesAndSource) {
  QTemporaryDir dir;
  const QString present = dir.filePath("year9.sof9");
  QFile touch(present);
  ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
  // An empty file is enough here, as the list is expected to tell a present file from an absent
  // one, not to read its students.
  touch.close();
  Link(present, "1,3");
  Link(dir.filePath("gone/absent.sof9"));

  ListTIStudentFiles(&grid);

  EXPECT_EQ(grid.Rows(0), QStringList({"No", "Linked Files", "Grid Lines Linked", "Location of Linked File",
                                       "Source of Student Data"}));
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Rows(1), QStringList({"1", "year9.sof9", "1,3", dir.path(), "Linked File"}));
  EXPECT_EQ(grid.Rows(2), QStringList({"2", "absent.sof9", "File absent", dir.filePath("gone"), "No student data"}));
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(StudentLists, LongFolderIsShortenedToItsWidth) {
  // 8 + 60 * 5 + 3 = 311 characters, meant to be far wider than 600 pixels so that the middle has
  // to go.
  const QString folder = "/school/" + QString("deep/").repeated(60) + "end";
  const QString fitted = FolderFitted(&grid, folder, 600);
  EXPECT_LE(grid.TextWidth(fitted), 600);
  EXPECT_TRUE(fitted.startsWith("/sc..."));
  EXPECT_TRUE(fitted.endsWith("/end"));
  EXPECT_EQ(FolderFitted(&grid, "/short", 600), "/short");
}

TEST_F(StudentLists, NoLinkedFileOrStudentGivesItsMessage) {
  ListTIStudentFiles(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No student files have been linked.");
  ListTIStudentSort(&grid);
  EXPECT_EQ(grid.Cells(0, 0), "No student names have been entered.");
  grid.SetCells(0, 0, "untouched");
  ListTIStudentList(&grid);  // no students: the grid is left as it was
  EXPECT_EQ(grid.Cells(0, 0), "untouched");
}

TEST_F(StudentLists, ShortListKeepsOnlySharedCodes) {
  // Ames and Cole share S1 while Bell is alone with S2, so the full list has a heading and three
  // students, and the short one a heading and two.
  Student("Ames", "7A")->SetCode("S1");
  Student("Bell", "7A")->SetCode("S2");
  Student("Cole", "7B")->SetCode("S1");
  Student("Dunn", "7B")->fIncluded = false;

  ListTIStudentList(&grid);
  EXPECT_EQ(grid.RowCount(), 4);  // the excluded student is left out

  FrameHooks().HeaderFirstCheckBoxChecked = [] { return true; };
  ListTIStudentList(&grid);
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_TRUE(grid.Cells(1, 1).contains("Ames"));
  EXPECT_TRUE(grid.Cells(1, 2).contains("Cole"));
}

TEST_F(StudentLists, SortGridListsEveryStudentAndSettlesSpareColumns) {
  Student("Ames", "7A");
  // Exclusion does not matter to the sort grid: Bell still gets row 2, unlike in the student list.
  Student("Bell", "7B")->fIncluded = false;

  ListTIStudentSort(&grid);
  EXPECT_EQ(grid.ColCount(), 15);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(12, 0), "Home Group ");
  EXPECT_EQ(grid.Cells(6, 1), "AMES");
  EXPECT_EQ(grid.Cells(9, 2), "7B");
  EXPECT_EQ(grid.FixedCols(), 2);

  MiscTD->fStudentSpareField2 = "Bus";
  ListTIStudentSort(&grid);
  EXPECT_EQ(grid.ColCount(), 16);
  EXPECT_EQ(grid.Cells(15, 0), "Bus");
}

}  // namespace
