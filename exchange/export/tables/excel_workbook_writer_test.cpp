// The workbook writer read back from its file: sheet order and names, text cells holding their values.
#include <QFile>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "exchange/export/tables/excel_workbook_writer.h"
#include "platform/office/sheet_reader.h"
#include "platform/office/zip_reader.h"
#include "testing/test_environment.h"

namespace {

// Three sheets go through the writer and come back from the saved file, first as rows through the
// reader and then as the XML parts inside the zip.
TEST(ExcelWorkbookWriter, SheetsStandLastFirstWithTextCellsAndCleanedNames) {
  const QString path = TestEnvironment::NewTempFolder() + "/School.xlsx";
  CreateExcelFile(path);
  QList<QStringList> wide;
  QStringList header;
  // 27 columns run from A past Z to AA, which tests a column name of two letters.
  for (int c = 0; c < 27; ++c) header << "C" + QString::number(c);
  wide << header;
  // These rows hold one value under 27 headers, so the writer has to fill the other 26 cells.
  for (int r = 0; r < 100; ++r) wide << QStringList{QStringLiteral("x%1").arg(r)};
  ASSERT_TRUE(CreateSheet("Wide", wide));
  // Each value one cell as it stands: commas, quotes, apostrophes and line breaks stay inside their cell.
  ASSERT_TRUE(CreateSheet("Codes", {{"Code", "Part", "Note"},
                                    {"00123", "1/2"},
                                    {"a", "", "c", "dropped"},
                                    {"O\"Brien, Jr; x|y\tz\nline2", "O'Brien", "\"quoted\""}}));
  // Without the colon the name is cut after 31 characters, which leaves "Yard Duty Sessions Tchrs
  // Unav a".
  ASSERT_TRUE(CreateSheet("Yard Duty Sessions Tchrs Unav: a longer name", {{"H"}}));
  EXPECT_EQ(ExcelSheetNumber(), 3);
  QString error;
  ASSERT_TRUE(CloseExcelFile(path, &error)) << error.toStdString();
  EXPECT_EQ(ExcelSheetNumber(), 0);

  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(path, names));
  EXPECT_EQ(names, (QStringList{"Yard Duty Sessions Tchrs Unav a", "Codes", "Wide"}));
  QList<QStringList> rows;
  ASSERT_TRUE(Platform::ReadWorkbookSheet(path, "Codes", rows));
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[1], (QStringList{"00123", "1/2"}));
  // The fourth value has no header column and is dropped, while the empty value in the middle
  // keeps its place.
  EXPECT_EQ(rows[2], (QStringList{"a", "", "c"}));
  EXPECT_EQ(rows[3], (QStringList{"O\"Brien, Jr; x|y\tz\nline2", "O'Brien", "\"quoted\""}));

  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(path, entries));
  pugi::xml_document codes, wideSheet;
  // The parts are numbered in sheet order, so the second sheet, Codes, is sheet2.xml and Wide,
  // added first, is sheet3.xml.
  ASSERT_TRUE(codes.load_string(entries.value("xl/worksheets/sheet2.xml").constData()));
  // The type "s" marks a shared string, so the leading zeros of 00123 survive.
  EXPECT_STREQ(codes.select_node("//c[@r='A2']").node().attribute("t").value(), "s");  // text, not 123
  ASSERT_TRUE(wideSheet.load_string(entries.value("xl/worksheets/sheet3.xml").constData()));
  // One header and 100 rows make 101 rows, and column 27 is AA.
  EXPECT_STREQ(wideSheet.select_node("//dimension").node().attribute("ref").value(), "A1:AA101");
}

TEST(ExcelWorkbookWriter, AFailedWriteLeavesTheOlderFile) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString path = folder + "/Old.xlsx";
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
  }
  // This needs the shared state to be empty, which holds when an earlier test has closed its
  // workbook.
  EXPECT_FALSE(CreateSheet("None", {{"H"}}));  // no workbook started
  CreateExcelFile(path);
  CreateSheet("T", {{"H"}, {"1"}});
  QString error;
  // The folder "missing" does not exist, so the save fails. The path given at closing counts, not
  // the one given to CreateExcelFile.
  EXPECT_FALSE(CloseExcelFile(folder + "/missing/Old.xls", &error));
  EXPECT_FALSE(error.isEmpty());
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("older"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Old.xlsx"});
}

}  // namespace
