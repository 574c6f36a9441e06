/*
 * Tests the bulletin and file lists against real files in a temporary data folder. Each test
 * starts from newly created global objects, sets the state the lists depend on, such as the active
 * day, the picker's choice or the print globals, then fills one grid and compares its cells.
 * Several tests fill that grid repeatedly, which also shows that an earlier message or list is
 * replaced. The last test covers the bulletin messages, which come from a list in memory instead
 * of a file.
 */
#include "viewers/version9/bulletin_lists_qv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/global_values.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/change_lists_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/objects_do.h"
#include "platform/grid/adv_string_grid.h"
#include "testing/test_environment.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

class BulletinListsQV : public ::testing::Test {
public:
  // The project and RegG come first and the calendar last; TearDown goes through the same steps
  // backwards.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(QV);
    RegG = new TRegG;
    fFolder = TestEnvironment::NewTempFolder();
    RegG->fDataLocation = fFolder;
    CreateTimetableObjects(QV);
    CreateDailyObjects(QV);
    CalDO = new TCalendarDO;
  }
  void TearDown() override {
    delete CalDO;
    CalDO = nullptr;
    FreeDailyObjects(QV);
    FreeTimetableObjects(QV);
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
    // The picker and the print globals outlive the fixture, so they are reset here to keep one
    // test's choice from reaching the next.
    PickerItems().Clear();
    GlobalActivePrint = false;
    GlobalRow = 0;
  }
  // Makes the date active and adds a new day for it on each call, so repeated calls give the codes
  // D1, D2, D3 and so on. The active date is also the start of a calendar range that ends 30 days
  // later.
  void Today(const QString& dayName, const QDate& date) {
    TDayTD* day = DayList()->AddToList(dayName, "D" + QString::number(DayList()->Count() + 1), DayList()->Count() + 1, 0, {});
    const int value = DateValueFromDate(date);
    CalDO->SetStartDate(value);
    CalDO->SetEndDate(value + 30);
    CalDO->SetStartTimetableday(day);
    CalDO->SetActiveDate(value);
    CalDO->SetActiveDay(day);
  }
  void Write(const QString& name, const QDateTime& when = QDateTime(QDate(2026, 3, 2), QTime(9, 0))) {
    QFile file(QDir(fFolder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    // The buffered byte has to reach the disk before the time is set; written later, on closing,
    // it would move the modification time to now.
    file.flush();
    file.setFileTime(when, QFileDevice::FileModificationTime);
  }
  // The picker offering the three file kinds, with the given one chosen.
  static void ChooseFileType(int type) {
    PickerItems().Clear();
    for (const char* kind : {"Word", "Excel", "PDF"}) PickerItems().Add(kind, kind, clBlack, false);
    PickerItems().SetSelected(type);
  }
  // Starts at row 1 to leave out the heading.
  static QStringList Column(const TAdvStringGrid& grid, int col) {
    QStringList texts;
    for (int row = 1; row < grid.RowCount(); ++row) texts << grid.Cells(col, row);
    return texts;
  }
  QString fFolder;
  TAdvStringGrid fGrid;
};

// Day names can hold characters that do not belong in a file name. In "Mon/Tue: A" the slash
// becomes an underscore and the colon is dropped, and "../up" becomes "_up".
TEST_F(BulletinListsQV, DocumentNameCarriesTheDayAndDateWithoutSeparators) {
  struct Case {
    const char* day;
    const char* expected;
  } cases[] = {{"Monday A", "Bulletin Monday A 14_12_2026.docx"},
               {"Mon/Tue: A", "Bulletin Mon_Tue A 14_12_2026.docx"},
               {"../up", "Bulletin _up 14_12_2026.docx"}};
  for (const Case& c : cases) {
    Today(c.day, QDate(2026, 12, 14));
    const QString path = BulletinDocumentPathQV();
    EXPECT_EQ(QFileInfo(path).fileName().toStdString(), c.expected) << c.day;
    // Whatever the day name, the document has to lie directly in the data folder; a slash kept
    // from "../up" would lead out of it.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(fFolder).absoluteFilePath()) << c.day;
  }
}

TEST_F(BulletinListsQV, BulletinDocumentListedOnlyWhenPublished) {
  // Three stages follow: no active date, an active date without a document, and the document
  // present. The first two have to give the same message.
  ListGRBulletinsInWord(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "There is no published bulletin to view today.");
  Today("Monday A", QDate(2026, 12, 14));
  ListGRBulletinsInWord(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "There is no published bulletin to view today.");
  Write("Bulletin Monday A 14_12_2026.docx");
  ListGRBulletinsInWord(&fGrid);
  EXPECT_EQ(fGrid.Rows(0), (QStringList{"No", "File (Double click on a file name to open the file)", "Date"}));
  // One heading row and one document.
  EXPECT_EQ(fGrid.RowCount(), 2);
  EXPECT_EQ(fGrid.Cells(1, 1), QDir::toNativeSeparators(QDir(fFolder).filePath("Bulletin Monday A 14_12_2026.docx")));
  EXPECT_EQ(fGrid.Cells(2, 1).toStdString(), "14/12/2026");
}

TEST_F(BulletinListsQV, FilesOfTheChosenTypeInAnyLetterCase) {
  // The two names differ only in letter case, so they are separate files only on a case-sensitive
  // file system, which the two expected rows rely on.
  Write("report.pdf", QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
  Write("REPORT.PDF", QDateTime(QDate(2026, 3, 3), QTime(9, 0)));
  Write("notes.docx");
  Write("old.DOC");
  Write("sheet.xlsx");
  // These must stay out of the PDF list: a file called "pdf" without a dot, a folder with a
  // matching name, and a file inside a sub-folder.
  Write("pdf");
  QDir(fFolder).mkdir("inner.pdf");
  QDir(fFolder).mkdir("sub");
  Write("sub/deep.pdf");
  struct Case {
    int type;
    QStringList names;
  } cases[] = {{0, {"notes.docx", "old.DOC"}}, {1, {"sheet.xlsx"}}, {2, {"REPORT.PDF", "report.pdf"}}};
  for (const Case& c : cases) {
    ChooseFileType(c.type);
    ListGRViewFiles(&fGrid);
    EXPECT_EQ(Column(fGrid, 1), c.names) << c.type;
    // The column with the sort dates is filled but has no width, so the user does not see it.
    EXPECT_EQ(fGrid.ColWidths(3), 0);
  }
  ChooseFileType(2);
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(Column(fGrid, 0), (QStringList{"1", "2"}));
  EXPECT_EQ(Column(fGrid, 2), (QStringList{"03/03/2026", "01/03/2026"}));
  EXPECT_EQ(Column(fGrid, 3), (QStringList{"20260303", "20260301"}));
  // The new files are placed so that date order differs from name order: z.pdf is from April and
  // comes first, a.pdf is from February and comes last, with the two March files between them.
  RegG->fSortByDate = true;
  Write("a.pdf", QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
  Write("z.pdf", QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(Column(fGrid, 1), (QStringList{"z.pdf", "REPORT.PDF", "report.pdf", "a.pdf"}));
}

TEST_F(BulletinListsQV, NoFilesOrNoTypeChosenSaysSo) {
  ChooseFileType(1);
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "There are no published files to view");
  // A matching file now exists, so the message below can only come from the missing choice of
  // type.
  Write("sheet.xls");
  PickerItems().SetSelected(-1);
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "There are no published files to view");
  // During a print the row index decides whether to list; the type stays the picker's.
  GlobalActivePrint = true;
  // Row 0 would mean Word if it were taken as the type; the Excel file in the list shows that the
  // picker's choice is used.
  GlobalRow = 0;
  ChooseFileType(1);
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(Column(fGrid, 1), QStringList{"sheet.xls"});
  // A negative row stops the listing during a print even though the picker still has Excel chosen.
  GlobalRow = -1;
  ListGRViewFiles(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "There are no published files to view");
}

TEST_F(BulletinListsQV, BulletinMessagesOfThePublishedFile) {
  ListDRBulletinMessageList(&fGrid);
  EXPECT_EQ(fGrid.Cells(0, 0), "Nil");
  // The two flags are given in the opposite order to the columns: the first fills "Include in
  // Bulletin", the second "New Page". Each message sets just one of them, so a mix-up would show
  // in both rows.
  BulletinQVList->Add(new TBulletinDO(true, false, "Sport", "Bring hats", "g1"));
  BulletinQVList->Add(new TBulletinDO(false, true, "Choir", "Room 4", "g2"));
  ListDRBulletinMessageList(&fGrid);
  EXPECT_EQ(fGrid.Rows(0), (QStringList{"No", "Title", "Message", "New Page", "Include in Bulletin"}));
  EXPECT_EQ(fGrid.Rows(1), (QStringList{"1", "Sport", "Bring hats", "No", "Yes"}));
  EXPECT_EQ(fGrid.Rows(2), (QStringList{"2", "Choir", "Room 4", "Yes", "No"}));
}

}  // namespace
