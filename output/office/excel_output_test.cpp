#include "output/office/excel_output.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/project.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/sheet_reader.h"
#include "platform/office/zip_reader.h"
#include "platform/process_runner.h"
#include "platform/save_file_dialog.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

namespace {

// The print dialog over a print grid the test fills; the workbook caught instead of opened.
class ExcelOutput : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    Project->fTaskTD = TIRoomNames;
    GridSource = gsMainAsg;
    PrintStyle = psDefault;
    PrintHooks().SchoolName = [] { return QStringLiteral("Lakeside Secondary College"); };
    GetPrintF();
    Platform::SetOpenDocumentHook([this](const QString& path) {
      fOpened = path;
      return true;
    });
  }
  void TearDown() override {
    Platform::SetOpenDocumentHook(nullptr);
    PrintHooks() = TPrintHooks();
    TableTitle.clear();
    FreePrintF();
    delete Project;
    Project = nullptr;
  }
  QList<QStringList> Rows(const QString& sheet) {
    QList<QStringList> rows;
    QString error;
    EXPECT_TRUE(Platform::ReadWorkbookSheet(fOpened, sheet, rows, &error)) << error.toStdString();
    return rows;
  }
  TGridFormsForTests forms;
  QString fOpened;
};

TEST_F(ExcelOutput, EveryColumnOfAWideGridKeepsItsOwnCell) {
  TAdvStringGrid& grid = *PrintF->asgPrint;
  grid.SetColCount(800);
  grid.SetRowCount(3);
  for (int c = 0; c < 800; ++c) {
    grid.SetCells(c, 0, "H" + QString::number(c));
    grid.SetCells(c, 1, "v" + QString::number(c));
  }
  grid.SetCells(0, 2, "12 A");
  grid.SetCells(1, 2, "<Blank>");
  grid.SetCells(2, 2, "two\rlines");
  grid.SetCells(3, 2, "12 AB");
  grid.SetCells(4, 2, "T8 ");  // the blanks the lists leave at the end of a line are not the cell's text
  grid.SetCells(5, 2, "a \rb  ");
  grid.SetCells(6, 2, "  indented");
  grid.SetCells(7, 2, "ends\r");  // a list's line break at the end
  grid.SetCells(8, 2, "two \rends \r\r");
  TableTitle = QStringLiteral("Room Allotments");
  ASSERT_TRUE(ExcelConnect(false));

  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(fOpened, names));
  EXPECT_EQ(names, QStringList{"Sheet1"});
  const QList<QStringList> rows = Rows("Sheet1");
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[0].value(0), "Lakeside Secondary College");
  EXPECT_EQ(rows[1].value(0), "Room Allotments");
  ASSERT_EQ(rows[2].size(), 800);
  ASSERT_EQ(rows[3].size(), 800);
  for (int c = 0; c < 800; ++c) EXPECT_EQ(rows[3][c], "v" + QString::number(c)) << c;
  EXPECT_EQ(rows[4].mid(0, 9),
            (QStringList{"12A", "", "two\nlines", "12 AB", "T8", "a\nb", "  indented", "ends", "two\nends"}));

  // The last cell stands in column ADT, and the page footer carries Excel's page codes.
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(fOpened, entries));
  const QByteArray sheet = entries.value("xl/worksheets/sheet1.xml");
  EXPECT_TRUE(sheet.contains("r=\"ADT4\""));
  EXPECT_TRUE(sheet.contains("Page &amp;P of &amp;N")) << sheet.right(300).toStdString();
  EXPECT_TRUE(entries.value("xl/styles.xml").contains("wrapText=\"1\""));  // the cell of two lines
}

TEST_F(ExcelOutput, ScreenColoursHeadingsAndRulingReachTheSheet) {
  TAdvStringGrid& grid = *PrintF->asgPrint;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) grid.SetCells(c, r, QString("c%1r%2").arg(c).arg(r));
  grid.SetColors(2, 2, clRed);
  PrintF->cbShowColours->setChecked(true);
  ASSERT_TRUE(ExcelConnect(false));

  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(fOpened, entries));
  pugi::xml_document styles;
  const QByteArray xml = entries.value("xl/styles.xml");
  ASSERT_TRUE(styles.load_buffer(xml.constData(), size_t(xml.size())));
  // Heading yellow and the red cell among the fills; thin ruling all round.
  QStringList fills;
  for (pugi::xpath_node n : styles.select_nodes("//fill/patternFill/fgColor")) fills << n.node().attribute("rgb").value();
  EXPECT_TRUE(fills.contains("FFFFFFE1")) << fills.join(' ').toStdString();
  EXPECT_TRUE(fills.contains("FFFF0000")) << fills.join(' ').toStdString();
  EXPECT_TRUE(styles.select_node("//border/left[@style='thin']"));
}

// A lesson the screen shows merged over three rows is one merged block of three rows in the sheet, started
// at its first row; a merge across stays a centred run of cells.
TEST_F(ExcelOutput, MergedLessonsKeepTheirWholeBlock) {
  PrintHooks().TimetableMergeDoubles = [] { return true; };
  TAdvStringGrid& grid = *PrintF->asgPrint;
  grid.SetColCount(6);
  grid.SetRowCount(7);
  MainAsg()->SetColCount(6);
  MainAsg()->SetRowCount(7);
  for (int c = 0; c < 6; ++c)
    for (int r = 0; r < 7; ++r) grid.SetCells(c, r, QString("c%1r%2").arg(c).arg(r));
  MainAsg()->MergeCells(3, 2, 1, 3);  // D5:D7 once the two title rows stand above the grid
  MainAsg()->MergeCells(1, 5, 3, 1);  // B8:D8 across
  ASSERT_TRUE(ExcelConnect(false));

  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(Platform::ReadZipEntries(fOpened, entries));
  pugi::xml_document sheet;
  const QByteArray xml = entries.value("xl/worksheets/sheet1.xml");
  ASSERT_TRUE(sheet.load_buffer(xml.constData(), size_t(xml.size())));
  QStringList merges;
  for (pugi::xpath_node n : sheet.select_nodes("//mergeCell")) merges << n.node().attribute("ref").value();
  EXPECT_EQ(merges, QStringList{"D5:D7"});
  const QList<QStringList> rows = Rows("Sheet1");
  ASSERT_EQ(rows.size(), 9);
  EXPECT_EQ(rows[4].value(3), "c3r2");
  EXPECT_EQ(rows[5].value(3), "");
  EXPECT_EQ(rows[6].value(3), "");
  EXPECT_EQ(rows[7].mid(1, 3), (QStringList{"c1r5", "", ""}));
}

TEST_F(ExcelOutput, EachItemsSheetTakesItsLabelUnlessTheWorkbookHoldsItAlready) {
  const QStringList titles{"Sheet2", "sheet2", "Roll Class: 7A/7B"};
  TExcelItems items;
  items.TabTitle = [&](int i) { return titles[i - 1]; };
  items.Fill = [&](int i) {
    PrintF->asgPrint->SetColCount(2);
    PrintF->asgPrint->SetRowCount(2);
    PrintF->asgPrint->SetCells(1, 1, "item " + QString::number(i));
    TableTitle = titles[i - 1];
  };
  DiffPage = true;
  const bool opened = ExcelExport(3, true, items);
  DiffPage = false;
  ASSERT_TRUE(opened);
  QStringList names;
  ASSERT_TRUE(Platform::ReadWorkbookSheetNames(fOpened, names));
  EXPECT_EQ(names, (QStringList{"Sheet2", "Sheet2 2", " 7A 7B"}));
  for (int i = 1; i <= 3; ++i) {
    const QList<QStringList> rows = Rows(names[i - 1]);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].value(0), titles[i - 1]);
    EXPECT_EQ(rows[3].value(1), "item " + QString::number(i));
  }
}

// The workbook takes the name the display's PDF takes, or its title, never the program's while it has one.
TEST_F(ExcelOutput, TheWorkbookIsNamedAfterTheDisplay) {
  const struct {
    TModule module;
    const char* title;
    const char* file;
  } cases[] = {
      {QV, "Teacher Timetable T8", "Teacher Timetable T8.xlsx"},
      {TD, "Room Allotments: Mon/Tue", "Room Allotments MonTue.xlsx"},
      {TD, "", "Marlowick.xlsx"},
  };
  TAdvStringGrid& grid = *PrintF->asgPrint;
  grid.SetColCount(1);
  grid.SetRowCount(2);
  grid.SetCells(0, 0, "Room");
  grid.SetCells(0, 1, "R1");
  for (const auto& c : cases) {
    Project->SetModule(c.module);
    TableTitle = QString::fromUtf8(c.title);
    PrintHooks().ListTitle = [&c](TModule, bool) { return QString::fromUtf8(c.title); };
    fOpened.clear();
    EXPECT_TRUE(ExcelConnect(false));
    EXPECT_EQ(QFileInfo(fOpened).fileName(), QString::fromUtf8(c.file)) << c.title;
  }
  Project->SetModule(TD);
}

// No program opens the workbook: the message says where it is and the copy the user asks for is saved where
// he chooses, outside the folders that go with the program.
TEST_F(ExcelOutput, AWorkbookNoProgramOpensIsCopiedWhereTheUserChooses) {
  Platform::SetOpenDocumentHook([](const QString&) { return false; });
  const QString target = TestEnvironment::NewTempFolder() + "/rooms.xlsx";
  Platform::SetSaveFilePathHook([&](const QString&, const QString&) { return target; });
  TAdvStringGrid& grid = *PrintF->asgPrint;
  grid.SetColCount(2);
  grid.SetRowCount(2);
  grid.SetCells(0, 0, "Room");
  grid.SetCells(0, 1, "R1");
  TableTitle = QStringLiteral("Room Allotments");
  Responder().Reset();
  Responder().Answer(mrYes);
  EXPECT_FALSE(ExcelConnect(false));
  Platform::SetSaveFilePathHook({});
  const QString text = Responder().LastText();
  static const QRegularExpression shown("^You require Excel to use this feature\\.\\n\\nThe file is (.+)\\n\\n"
                                        "Do you want to save a copy of it elsewhere\\?$");
  const QRegularExpressionMatch match = shown.match(text);
  ASSERT_TRUE(match.hasMatch()) << text.toStdString();
  // The program's end takes its temporary folders: the copy stays.
  const QString kept = QDir::fromNativeSeparators(match.captured(1));
  EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
  QDir(QFileInfo(kept).path()).removeRecursively();
  fOpened = target;
  const QList<QStringList> rows = Rows("Sheet1");
  ASSERT_GE(rows.size(), 4);
  EXPECT_EQ(rows[3].value(0), "R1");
}

TEST(ExcelPhotoFiles, ACodeNamesAFileInThePhotoFolderOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"S123", "/p/S123.JPG"}, {"../../etc/x", "/p/etcx.JPG"}, {"a\\b:c", "/p/abc.JPG"},
      {"..", ""},              {" / ", ""},                     {"", ""},
  };
  for (const auto& [code, file] : cases) EXPECT_EQ(PhotoFileName("/p", code), file) << code;
}

}  // namespace
