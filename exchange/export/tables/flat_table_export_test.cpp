// The module's tables from its saved file: the workbook route read back, the files of tables that fail or
// hold no rows, the workbook's name.
#include <QDir>
#include <QFile>

#include "core/csv.h"
#include "exchange/export/export_fixture_test.h"
#include "exchange/export/tables/flat_table_export.h"
#include "exchange/export/tables/generic_table_exports.h"
#include "platform/modal_service.h"
#include "platform/office/sheet_reader.h"
#include "testing/scripted_responder.h"

namespace {

// Gives the tests a saved timetable of their own and lets them plant older files in the export
// folder.
class FlatTableExport : public TExportFixtureTest {
protected:
  // The small saved timetable under that name in the export folder, with one text replaced.
  QString SavedFile(const QString& AName, const QByteArray& AFrom = {}, const QByteArray& ATo = {}) {
    QFile source(SourceTreeFile(QStringLiteral("testdata/export/inputs/tables.tdf9")));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    // Replaces each occurrence of the text, so the text passed in should be unique unless several
    // places are meant to change.
    if (!AFrom.isEmpty()) text.replace(AFrom, ATo);
    const QString path = TestEnvironment::NewTempFolder() + '/' + AName;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // The export reads the file that Project names, so pointing Project at the copy is what makes
    // the changed text count.
    Project->fFileTD = path;
    return path;
  }
  // Plants a file with known content, so that a test can see whether the export replaced, deleted
  // or kept it.
  void Older(const QString& AName) {
    QFile file(fFolder + '/' + AName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("older");
  }
};

TEST_F(FlatTableExport, TheWorkbookHoldsTheLastTableFirstAndReplacesTheOlderOne) {
  SavedFile(QStringLiteral("Term [2] Timetable.tdf9"));
  // The brackets are dropped from the workbook's name, so the older file has to stand under the
  // cleaned name to be the one replaced.
  Older(QStringLiteral("Term 2 Timetable.xlsx"));
  ASSERT_TRUE(ExportTestDispatch(ftExcel)) << ExportFailure.toStdString();
  const QString workbook = fFolder + "/Term 2 Timetable.xlsx";
  EXPECT_EQ(ExportTestListing(fFolder), QStringList{"Term 2 Timetable.xlsx"});
  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(workbook, names));
  // The module lists Rooms, Faculties and Days in that order and the sheets stand reversed. Tables
  // without rows have no sheet, so three remain.
  EXPECT_EQ(names, (QStringList{"Days", "Faculties", "Rooms"}));
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(workbook, "Rooms", rows));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].first(), "Room Code");
  // The blanks around the stored name are trimmed away, while the comma stays, since the workbook
  // takes the rows before commas are replaced.
  EXPECT_EQ(rows[1], (QStringList{"HA", "Hall, Main", "120", "O'Brien's", "1", "RM1"}));
}

// A value with a quote, the separators and a line break stays one cell of the workbook, and one field of the
// CSV table that the strict reader reads back.
TEST_F(FlatTableExport, AValueWithQuotesSeparatorsAndALineBreakStaysInItsCell) {
  // The references stand for a quote, a tab and a line break once the XML is read, so the value
  // holds each character that could split a cell or field.
  const QByteArray hostile = "O&quot;Brien, Jr; x|y&#9;z&#10;line2";
  SavedFile(QStringLiteral("School.tdf9"), "<Name> Hall, Main </Name>", "<Name>" + hostile + "</Name>");
  ASSERT_TRUE(ExportTestDispatch(ftExcel)) << ExportFailure.toStdString();
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(fFolder + "/School.xlsx", "Rooms", rows));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].size(), 6);
  EXPECT_EQ(rows[1], (QStringList{"HA", "O\"Brien, Jr; x|y\tz\nline2", "120", "O'Brien's", "1", "RM1"}));

  ASSERT_TRUE(ExportTestDispatch(ftCSV)) << ExportFailure.toStdString();
  QFile csv(fFolder + "/Rooms.csv");
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  QList<QStringList> records;
  QString error;
  // Reading with the strict reader shows that the quote was doubled and the line break kept inside
  // the quoted field; otherwise the record count would not be 2.
  ASSERT_TRUE(CsvReadAll(QString::fromLatin1(csv.readAll()), ',', records, &error)) << error.toStdString();
  ASSERT_EQ(records.size(), 2);
  EXPECT_EQ(records[1].value(1), "O\"Brien  Jr; x|y\tz\nline2");  // the table route turns its commas into blanks
}

TEST_F(FlatTableExport, ATableThatFailsOrHoldsNoRowsLeavesNoOlderFile) {
  // The changed group id makes the Faculties table fail while the others can still be read.
  SavedFile("School.tdf9", "<FacultyGroupID></FacultyGroupID>", "<FacultyGroupID>G9</FacultyGroupID>");
  // Three fates are tested: Faculties.csv belongs to a table that fails, Settings.csv to one
  // without rows, and Notes.csv to no table, so only the last may stay.
  for (const char* name : {"Faculties.csv", "Settings.csv", "Notes.csv"}) Older(name);
  EXPECT_FALSE(ExportTestDispatch(ftCSV));
  EXPECT_TRUE(ExportFailure.startsWith("These tables could not be exported: Faculties (")) << ExportFailure.toStdString();
  // Days and Rooms are written although Faculties failed between them.
  EXPECT_EQ(ExportTestListing(fFolder), (QStringList{"Days.csv", "Notes.csv", "Rooms.csv"}));
}

TEST_F(FlatTableExport, NothingIsWrittenWhenTheSaveIsCancelledOrTheSavedFileIsUnreadable) {
  SavedFile("School.tdf9");
  // Answers the offer to save with a cancel, which must stop the export before the file is opened.
  ExportHooks().SaveFileIfChanges = [] { return false; };
  EXPECT_FALSE(ExportTestDispatch(ftTxt));
  EXPECT_FALSE(ExportFailure.isEmpty());
  ExportHooks().SaveFileIfChanges = [] { return true; };
  // The save now succeeds but the file does not exist, so the second early return is reached.
  Project->fFileTD = fFolder + "/missing.tdf9";
  Responder().Answer(mrOk);  // the reader names the file
  EXPECT_FALSE(ExportTestDispatch(ftCSV));
  EXPECT_TRUE(ExportFailure.contains("missing.tdf9"));
  // Both attempts end before the table loop, so the folder is still empty.
  EXPECT_TRUE(ExportTestListing(fFolder).isEmpty());
}

// Runs without the fixture, so it sets ExportFolder itself and clears it at the end for the tests
// that follow.
TEST(ExcelWorkbookName, TheOpenFilesNameCleanedWithTheWorkbookExtension) {
  ExportFolder = QStringLiteral("/exports");
  const struct {
    const char* Open;
    const char* Workbook;
  } cases[] = {
      {"C:\\Schools\\Term [2] Timetable.tdf9", "/exports/Term 2 Timetable.xlsx"},
      {"/home/a/Year 7: plan?.tdf9", "/exports/Year 7 plan.xlsx"},
      {"Timetable*.copy.tdf9", "/exports/Timetable.copy.xlsx"},
      {"  NoExtension ", "/exports/NoExtension.xlsx"},
  };
  // The cases cover both kinds of path separator, a name with two dots, where the last one starts
  // the extension, and a name with none.
  for (const auto& c : cases) EXPECT_EQ(ExcelWorkbookPath(QString::fromUtf8(c.Open)), QString::fromUtf8(c.Workbook));
  // The separators stay in this result, since cutting off the folder is the work of
  // ExcelWorkbookPath.
  EXPECT_EQ(StrCheckExcelFileName(QStringLiteral(" a*b:<c>?[d]/e\\f ")), QStringLiteral("abcd/e\\f"));
  ExportFolder.clear();
}

}  // namespace
