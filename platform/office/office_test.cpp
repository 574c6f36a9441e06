// The workbook written and read back from its zip archive, the zip reader, temporary copies and the
// print surface's measures.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <pugixml.hpp>

#include "platform/office/print_surface.h"
#include "platform/office/sheet_reader.h"
#include "platform/zip_writer.h"
#include "platform/office/sheet_names.h"
#include "platform/office/temporary_copy.h"
#include "platform/office/workbook.h"
#include "platform/office/zip_reader.h"
#include "testing/rendered_pages.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRANE_TEST_HEAP 1
#include <sanitizer/allocator_interface.h>
#endif
#endif
#if !defined(KESTRANE_TEST_HEAP)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace Platform {
namespace {

// The most memory that the call holds at once beyond what was held before it, in MiB: the heap sampled
// while it runs under the address sanitizer, else the peak resident size of a child process that runs it.
qint64 PeakMiBOf(const std::function<void()>& call) {
#if defined(KESTRANE_TEST_HEAP)
  const qint64 before = qint64(__sanitizer_get_current_allocated_bytes());
  std::atomic<bool> done{false};
  std::atomic<qint64> peak{0};
  std::thread sampler([&] {
    while (!done) {
      peak = std::max<qint64>(peak, qint64(__sanitizer_get_current_allocated_bytes()) - before);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  call();
  done = true;
  sampler.join();
  return peak >> 20;
#else
  const pid_t child = fork();
  if (child == 0) {
    rusage start{}, end{};
    getrusage(RUSAGE_SELF, &start);
    call();
    getrusage(RUSAGE_SELF, &end);
    _exit(int(std::min<long>(250, (end.ru_maxrss - start.ru_maxrss) >> 10)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 999;
#endif
}

TEST(SheetNames, ColumnLettersRunToTheLastColumn) {
  const std::pair<int, const char*> cases[] = {{-3, "A"},    {0, "A"},      {1, "A"},      {26, "Z"},
                                               {27, "AA"},   {52, "AZ"},    {53, "BA"},    {702, "ZZ"},
                                               {703, "AAA"}, {728, "AAZ"},  {16384, "XFD"}, {20000, "XFD"}};
  for (const auto& [number, letters] : cases) EXPECT_EQ(ColumnLetters(number), letters) << number;
}

TEST(SheetNames, TabLabelsAreCleanedShortAndUnique) {
  const QString long28 = QString(28, 'x');
  struct Case {
    QString title;
    int number;
    QStringList earlier;
    QString label;
  };
  const Case cases[] = {
      {"Roll Class: 7A/7B", 1, {}, " 7A 7B"},
      {"Teacher: AB [Smith]", 1, {}, " AB Smith"},
      {"History", 2, {}, "History "},
      {"", 3, {}, "Sheet#3"},
      {"?*:", 4, {}, "Sheet#4"},
      {QString(40, 'y'), 1, {}, QString(31, 'y')},
      {"Maths", 2, {"Maths"}, "Maths 2"},
      {long28, 2, {long28}, "Sheet#2"},
      {"maths", 2, {"Maths"}, "maths"},  // exact comparison
  };
  for (const Case& c : cases) EXPECT_EQ(WorksheetTabLabel(c.title, c.number, c.earlier), c.label) << c.title.toStdString();
}

pugi::xml_document Parse(const QByteArray& xml) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_buffer(xml.constData(), size_t(xml.size())));
  return doc;
}

TEST(Workbook, NumbersTextMergesAndSheetsComeBackFromTheFile) {
  TWorkbook book;
  TWorkbookSheet& first = book.AddSheet("Teachers");
  first.SetValue(0, 0, "Code");
  first.SetValue(1, 0, "007");
  first.SetValue(1, 1, "2.50");
  first.SetValue(2, 0, "007");
  first.ChangeStyle(2, 0, 2, 0, [](TCellStyle& s) { s.Text = true; });
  first.SetValue(3, 0, "Maths");
  first.Merge(3, 0, 4, 0);
  first.ChangeStyle(0, 0, 0, 1, [](TCellStyle& s) {
    s.Filled = true;
    s.FillRgb = 0xFFFFE1;
    s.Bottom = TCellEdge::Medium;
  });
  first.InsertPicture(6, 1, QImage(4, 4, QImage::Format_RGB32));
  first.SetFooters("Page &P of &N", "file & date");
  book.AddSheet("Rooms").SetValue(0, 0, "R1");
  book.InsertSheet(1, "Days");
  book.InsertSheet(9, "Notes");  // past the end: last
  const QString path = TestEnvironment::NewTempFolder() + "/out.xlsx";
  QString error;
  ASSERT_TRUE(book.Save(path, &error)) << error.toStdString();

  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(ReadZipEntries(path, entries));
  const auto workbook = Parse(entries.value("xl/workbook.xml"));
  QStringList names;
  for (const auto& sheet : workbook.select_nodes("//sheet")) names << sheet.node().attribute("name").value();
  EXPECT_EQ(names, (QStringList{"Teachers", "Days", "Rooms", "Notes"}));

  const auto sheet = Parse(entries.value("xl/worksheets/sheet1.xml"));
  const auto cell = [&](const char* ref) { return sheet.select_node(QString("//c[@r='%1']").arg(ref).toUtf8()).node(); };
  EXPECT_STREQ(cell("A2").attribute("t").value(), "");  // a number
  EXPECT_STREQ(cell("A2").child_value("v"), "7");
  EXPECT_STREQ(cell("B2").child_value("v"), "2.5");
  EXPECT_STREQ(cell("A3").attribute("t").value(), "s");  // text, zeros kept in the shared strings
  EXPECT_STREQ(sheet.select_node("//mergeCell").node().attribute("ref").value(), "A4:A5");
  EXPECT_EQ(QString(sheet.select_node("//oddFooter").node().child_value()), "&LPage &P of &N&Rfile && date");
  const auto strings = Parse(entries.value("xl/sharedStrings.xml"));
  QStringList texts;
  for (const auto& t : strings.select_nodes("//t")) texts << t.node().child_value();
  EXPECT_TRUE(texts.contains("007"));
  EXPECT_TRUE(texts.contains("Maths"));
  EXPECT_TRUE(entries.contains("xl/media/image1.png"));
}

TEST(Workbook, WhatLooksLikeANumber) {
  for (const char* yes : {"7", "-3", "2.50", ".5", "1e3", " 42 "}) EXPECT_TRUE(LooksLikeNumber(yes)) << yes;
  for (const char* no : {"", "7A", "1,000", "P1", "3/4", "-"}) EXPECT_FALSE(LooksLikeNumber(no)) << no;
}

TEST(Workbook, AColumnInsertedMovesCellsMergesAndPictures) {
  TWorkbookSheet sheet("S");
  sheet.SetValue(0, 0, "a");
  sheet.SetValue(0, 1, "b");
  sheet.Merge(1, 1, 1, 2);
  sheet.SetColumnWidth(1, 12);
  sheet.InsertColumn(1);
  EXPECT_EQ(sheet.Value(0, 0), "a");
  EXPECT_EQ(sheet.Value(0, 1), "");
  EXPECT_EQ(sheet.Value(0, 2), "b");
  EXPECT_EQ(sheet.Merges().value(0), QRect(QPoint(2, 1), QPoint(3, 1)));
  EXPECT_EQ(sheet.ColumnWidth(2), 12);
}

TEST(ZipReader, RefusesWhatIsNoArchive) {
  const QString path = TestEnvironment::NewTempFolder() + "/not.zip";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("PK but nothing more");
  file.close();
  QMap<QString, QByteArray> entries;
  EXPECT_FALSE(ReadZipEntries(path, entries));
  EXPECT_FALSE(ReadZipEntries(path + ".missing", entries));
}

// An entry's size header is believed only as far as its packed bytes can hold it: a small archive claiming
// gigabytes is refused before anything is sized from it.
TEST(ZipReader, ASizeHeaderBeyondThePackedBytesIsRefused) {
  QByteArray zip = ZipPackage({{"xl/workbook.xml", QByteArray(4000, 'a'), {}, {}}}, TZipLevel::Default);
  ASSERT_FALSE(zip.isEmpty());
  QMap<QString, QByteArray> entries;
  ASSERT_TRUE(ReadZipEntriesFromBytes(zip, entries));
  EXPECT_EQ(entries.value("xl/workbook.xml"), QByteArray(4000, 'a'));
  // The uncompressed size of the entry, in its central directory record, becomes 4 GiB - 1.
  const qsizetype central = zip.lastIndexOf(QByteArray("PK\x01\x02", 4));
  ASSERT_GT(central, 0);
  for (int i = 0; i < 4; ++i) zip[central + 24 + i] = char(0xFF);
  EXPECT_FALSE(ReadZipEntriesFromBytes(zip, entries));
}

// Cells are gathered sparse: a sheet with far cells costs only its cells, and a sheet whose rows times
// columns no import can hold is refused with the reason.
TEST(SheetReader, FarCellsAreSparseAndAnUnholdableSheetIsRefused) {
  const QByteArray workbook = "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>";
  const auto sheet = [](int rows, const char* column) {
    QByteArray data = "<worksheet><sheetData>";
    for (int r = 1; r <= rows; ++r)
      data += QStringLiteral("<row r=\"%1\"><c r=\"A%1\"><v>1</v></c><c r=\"%2%1\"><v>2</v></c></row>")
                  .arg(QString::number(r), QString::fromLatin1(column))
                  .toUtf8();
    return data + "</sheetData></worksheet>";
  };
  QMap<QString, QByteArray> entries{{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", sheet(3, "XFD")}};
  QStringList names;
  QList<QStringList> rows;
  QString error;
  ASSERT_TRUE(ReadXlsxEntries(entries, "S", names, &rows, &error)) << error.toStdString();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[2].size(), 16384);
  EXPECT_EQ(rows[2].last(), "2");

  entries["xl/worksheets/sheet1.xml"] = sheet(1000, "XFD");  // 1000 rows by 16384 columns
  EXPECT_FALSE(ReadXlsxEntries(entries, "S", names, &rows, &error));
  EXPECT_EQ(error, "the worksheet is too large to import (1,000 rows by 16,384 columns, more than 10,000,000 cells)");
  EXPECT_TRUE(rows.isEmpty());
}

// Damaged copies of an .xls workbook: libfreexl opens some without a workbook behind them, or with no
// worksheet listed; each is refused with the reason instead of coming back as a workbook of no sheets.
TEST(SheetReader, ADamagedXlsWorkbookIsReadOrRefusedWithTheReason) {
  QFile source(SourceTreeFile("testdata/import/teachers.xls"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray original = source.readAll();
  const struct {
    int offset, bit;  // the bit flipped
    const char* error;
  } cases[] = {
      {520, 2, "not a readable .xls workbook"},                     // the sector table: opened, no workbook
      {1268, 0, "the workbook is damaged: it lists no worksheet"},  // the workbook stream's first sector
      {8, 0, nullptr},                                              // the header's unused bytes: read
  };
  const QString path = TestEnvironment::NewTempFolder() + "/damaged.xls";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    QByteArray bytes = original;
    bytes[c.offset] = char(bytes[c.offset] ^ (1 << c.bit));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QStringList names;
    QList<QStringList> rows;
    QString error;
    const bool read = ReadWorkbookSheetNames(path, names, &error);
    EXPECT_EQ(read, c.error == nullptr);
    if (!read) {
      EXPECT_EQ(error, c.error);
      EXPECT_TRUE(names.isEmpty());
      EXPECT_FALSE(ReadWorkbookSheet(path, "Teachers", rows, &error));
      EXPECT_EQ(error, c.error);
    } else {
      EXPECT_EQ(names, QStringList{"Teachers"});
      ASSERT_TRUE(ReadWorkbookSheet(path, "Teachers", rows, &error));
      EXPECT_EQ(rows.value(1).value(0), "T1");
    }
  }
}

// An .xlsx workbook whose cells name shared strings it does not hold, or that lists no sheet, is damaged:
// refused with the cell named, where a cell read as blank would lose its row without a word.
TEST(SheetReader, AnXlsxWorkbookWhoseCellsNameStringsItDoesNotHoldIsRefused) {
  const QByteArray workbook = "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>";
  const QByteArray strings = "<sst><si><t>zero</t></si><si><t>one</t></si></sst>";
  const auto sheet = [](const QByteArray& cells) {
    return "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row><row r=\"2\">" + cells +
           "</row></sheetData></worksheet>";
  };
  const struct {
    const char* name;
    QMap<QString, QByteArray> entries;
    const char* error;  // none: read
  } cases[] = {
      {"held", {{"xl/workbook.xml", workbook}, {"xl/sharedStrings.xml", strings},
                {"xl/worksheets/sheet1.xml", sheet("<c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"/>")}}, nullptr},
      {"past the last", {{"xl/workbook.xml", workbook}, {"xl/sharedStrings.xml", strings},
                         {"xl/worksheets/sheet1.xml", sheet("<c r=\"C2\" t=\"s\"><v>9</v></c><c r=\"B2\" t=\"s\"><v>2</v></c>")}},
       "the workbook is damaged: its cell B2 names shared string 2, and the workbook holds 2 shared strings"},
      {"no number", {{"xl/workbook.xml", workbook}, {"xl/sharedStrings.xml", strings},
                     {"xl/worksheets/sheet1.xml", sheet("<c r=\"A2\" t=\"s\"><v>x1</v></c>")}},
       "the workbook is damaged: its cell A2 names the shared string \"x1\", which is no string's number"},
      {"no strings", {{"xl/workbook.xml", workbook}, {"xl/worksheets/sheet1.xml", sheet("")}},
       "the workbook is damaged: its shared strings, which the cells of the worksheet name, are missing or not XML"},
      {"strings not XML", {{"xl/workbook.xml", workbook}, {"xl/sharedStrings.xml", "<sst><si><t>zero"},
                           {"xl/worksheets/sheet1.xml", sheet("")}},
       "the workbook is damaged: its shared strings, which the cells of the worksheet name, are missing or not XML"},
      {"no sheet listed", {{"xl/workbook.xml", "<workbook><sheets/></workbook>"}},
       "the workbook is damaged: it lists no worksheet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList names;
    QList<QStringList> rows;
    QString error;
    const bool read = ReadXlsxEntries(c.entries, "S", names, &rows, &error);
    EXPECT_EQ(read, c.error == nullptr) << error.toStdString();
    if (read) EXPECT_EQ(rows, (QList<QStringList>{{"zero"}, {"one"}}));
    else EXPECT_EQ(error.toStdString(), c.error);
  }
}

// A number shown as a day or a time reads as the .xls road reads it: "2026-02-03", "18:00:00" or both.
TEST(SheetReader, XlsxDatesReadAsTheXlsRoadReadsThem) {
  const QByteArray styles =
      "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
      "<numFmt numFmtId=\"165\" formatCode=\"&quot;Week &quot;0\"/><numFmt numFmtId=\"166\" formatCode=\"h:mm AM/PM\"/>"
      "<numFmt numFmtId=\"167\" formatCode=\"[$-409]mmm\\-yy;@\"/><numFmt numFmtId=\"168\" formatCode=\"[Red]0.00\"/>"
      "<numFmt numFmtId=\"169\" formatCode=\"[h]:mm\"/><numFmt numFmtId=\"170\" formatCode=\"yyyy-mm-dd hh:mm\"/>"
      "<numFmt numFmtId=\"171\" formatCode=\"mm:ss\"/></numFmts><cellXfs>"
      "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"22\"/><xf numFmtId=\"20\"/><xf numFmtId=\"164\"/>"
      "<xf numFmtId=\"165\"/><xf numFmtId=\"2\"/><xf numFmtId=\"166\"/><xf numFmtId=\"167\"/><xf numFmtId=\"168\"/>"
      "<xf numFmtId=\"169\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/></cellXfs></styleSheet>";
  const struct {
    const char* cell;  // the c element's attributes and value
    const char* text;
  } cases[] = {
      {"s=\"0\"><v>46056</v>", "46056"},
      {"s=\"1\"><v>46056</v>", "2026-02-03"},
      {"s=\"1\"><v>46056.5</v>", "2026-02-03"},
      {"s=\"2\"><v>46056.75</v>", "2026-02-03 18:00:00"},
      {"s=\"2\"><v>46056.9999999</v>", "2026-02-04 00:00:00"},  // to the nearest second
      {"s=\"3\"><v>0.75</v>", "18:00:00"},
      {"s=\"4\"><v>46056</v>", "2026-02-03"},
      {"s=\"5\"><v>46056</v>", "46056"},
      {"s=\"6\"><v>2.5</v>", "2.5"},
      {"s=\"7\"><v>0.75</v>", "18:00:00"},
      {"s=\"8\"><v>46056</v>", "2026-02-03"},
      {"s=\"9\"><v>5</v>", "5"},
      {"s=\"10\"><v>1.5</v>", "12:00:00"},
      {"s=\"11\"><v>46056.25</v>", "2026-02-03 06:00:00"},
      {"s=\"12\"><v>0.01</v>", "00:14:24"},
      {"s=\"1\"><v>1</v>", "1900-01-01"},
      {"s=\"1\"><v>59</v>", "1900-02-28"},
      {"s=\"1\"><v>61</v>", "1900-03-01"},
      {"s=\"1\"><v>60</v>", "60"},  // the 29 February 1900 of the count, a day the calendar has not
      {"s=\"1\"><v>0</v>", "0"},
      {"s=\"1\"><v>-3</v>", "-3"},
      {"s=\"1\"><v>2958465</v>", "9999-12-31"},
      {"s=\"1\"><v>2958466</v>", "2958466"},
      {"s=\"1\"><v>soon</v>", "soon"},
      {"s=\"99\"><v>46056</v>", "46056"},  // a style the workbook does not hold
      {"s=\"1\" t=\"s\"><v>0</v>", "Kind"},  // a string in a date style stays the string
      {"t=\"d\"><v>2026-02-03T00:00:00</v>", "2026-02-03"},
      {"t=\"d\"><v>2026-02-03T18:00:00Z</v>", "2026-02-03 18:00:00"},
      {"s=\"3\" t=\"d\"><v>2026-02-03T18:00:00</v>", "18:00:00"},
  };
  const QByteArray workbook = "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>";
  for (const bool from1904 : {false, true}) {
    QByteArray data = "<worksheet><sheetData>";
    int row = 0;
    for (const auto& c : cases) {
      const QByteArray number = QByteArray::number(++row);
      data += "<row r=\"" + number + "\"><c r=\"A" + number + "\" " + c.cell + "</c></row>";
    }
    data += "</sheetData></worksheet>";
    const QMap<QString, QByteArray> entries{
        {"xl/workbook.xml", from1904 ? "<workbook><workbookPr date1904=\"1\"/><sheets><sheet name=\"S\"/></sheets></workbook>" : workbook},
        {"xl/styles.xml", styles},
        {"xl/sharedStrings.xml", "<sst><si><t>Kind</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", data}};
    QStringList names;
    QList<QStringList> rows;
    QString error;
    ASSERT_TRUE(ReadXlsxEntries(entries, "S", names, &rows, &error)) << error.toStdString();
    ASSERT_EQ(rows.size(), std::size(cases));
    if (from1904) {  // day 0 is 1904-01-01
      EXPECT_EQ(rows[1].value(0), "2030-02-04");
      EXPECT_EQ(rows[18].value(0), "1904-03-01");
      EXPECT_EQ(rows[19].value(0), "1904-01-01");
      continue;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].value(0), cases[i].text) << cases[i].cell;
  }

  // The cells of the .xls fixture, in a workbook of the .xlsx road: the same texts.
  QStringList names;
  QList<QStringList> xls;
  ASSERT_TRUE(ReadWorkbookSheet(SourceTreeFile("testdata/import/dates.xls"), "Dates", xls));
  const QMap<QString, QByteArray> same{
      {"xl/workbook.xml", workbook},
      {"xl/styles.xml", styles},
      {"xl/worksheets/sheet1.xml",
       "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Kind</t></is></c><c t=\"inlineStr\"><is><t>Value</t></is></c></row>"
       "<row><c t=\"inlineStr\"><is><t>General</t></is></c><c s=\"0\"><v>46056</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Day</t></is></c><c s=\"1\"><v>46056</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Day and time</t></is></c><c s=\"2\"><v>46056.75</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Time</t></is></c><c s=\"3\"><v>0.75</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Own day format</t></is></c><c s=\"4\"><v>46056</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Own number format</t></is></c><c s=\"5\"><v>46056</v></c></row>"
       "<row><c t=\"inlineStr\"><is><t>Decimals</t></is></c><c s=\"6\"><v>2.5</v></c></row></sheetData></worksheet>"}};
  QList<QStringList> xlsx;
  ASSERT_TRUE(ReadXlsxEntries(same, "S", names, &xlsx));
  EXPECT_EQ(xlsx, xls);
  EXPECT_EQ(xls.value(2).value(1), "2026-02-03");
}

// One entry is unpacked a piece at a time and checked against its size header like the whole read.
TEST(ZipReader, AnEntryIsReadInPieces) {
  QByteArray contents;
  for (int i = 0; i < 40000; ++i) contents += QByteArray::number(i * 7919 % 100003) + ',';
  QByteArray zip = ZipPackage({{"a.txt", contents, {}, {}}, {"b.txt", "bee", {}, {}}}, TZipLevel::Default);
  QStringList names;
  ASSERT_TRUE(ZipEntryNames(zip, names));
  EXPECT_EQ(names, (QStringList{"a.txt", "b.txt"}));
  QByteArray read;
  qsizetype largest = 0;
  const auto sink = [&](QByteArrayView piece) {
    read.append(piece);
    largest = std::max(largest, piece.size());
    return true;
  };
  ASSERT_TRUE(ReadZipEntryInPieces(zip, "a.txt", sink));
  EXPECT_EQ(read, contents);
  EXPECT_LE(largest, 64 << 10);
  EXPECT_FALSE(ReadZipEntryInPieces(zip, "c.txt", sink));
  EXPECT_FALSE(ReadZipEntryInPieces(zip, "a.txt", [](QByteArrayView) { return false; }));
  // A size header that differs from what the entry unpacks to is damage.
  const qsizetype central = zip.indexOf(QByteArray("PK\x01\x02", 4));
  ASSERT_GT(central, 0);
  zip[central + 24] = char(quint8(zip[central + 24]) ^ 1);
  EXPECT_FALSE(ReadZipEntryInPieces(zip, "a.txt", [](QByteArrayView) { return true; }));
}

// A small workbook whose sheet repeats one cell millions of times unpacks to many megabytes of XML; it is
// read a piece at a time and the repeated cell counts once, so memory follows the cells the sheet has.
TEST(SheetReader, ARepeatedCellCountsOnceAndTheSheetIsNeverHeldWhole) {
  QByteArray data = "<worksheet><sheetData><row r=\"1\">";
  const QByteArray repeated = "<c r=\"A1\" t=\"s\"><v>0</v></c>";
  data.reserve(repeated.size() * 300'000 + 200);
  for (int i = 0; i < 300'000; ++i) data += repeated;
  data += "<c r=\"B1\" t=\"inlineStr\"><is><r><t>in</t></r><rPh><t>x</t></rPh><t>line</t></is></c>"
          "<c r=\"A1\"><v>7</v></c></row><row><c t=\"s\"><v>1</v></c></row></sheetData></worksheet>";
  const QString path = TestEnvironment::NewTempFolder() + "/repeated.xlsx";
  ASSERT_TRUE(WriteZipFile(path,
                           {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>", {}, {}},
                            {"xl/sharedStrings.xml", "<sst><si><t>zero</t></si><si><r><t>o</t></r><r><t>ne</t></r></si></sst>", {}, {}},
                            {"xl/worksheets/sheet1.xml", data, {}, {}}},
                           TZipLevel::Default));
  data.clear();
  data.squeeze();
  EXPECT_LT(QFileInfo(path).size(), 1 << 20);
  QList<QStringList> rows;
  QString error;
  bool read = false;
  const qint64 peak = PeakMiBOf([&] { read = ReadWorkbookSheet(path, "S", rows, &error); });
  EXPECT_LT(peak, 4) << "MiB held at once for a sheet of about 8 MiB";
#if defined(KESTRANE_TEST_HEAP)
  ASSERT_TRUE(read) << error.toStdString();
  EXPECT_EQ(rows, (QList<QStringList>{{"7", "inline"}, {"one"}}));
#endif

  // One value of 8 MiB is no cell: refused with that reason.
  ASSERT_TRUE(WriteZipFile(path,
                           {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\"/></sheets></workbook>", {}, {}},
                            {"xl/worksheets/sheet1.xml",
                             "<worksheet><sheetData><row><c><v>" + QByteArray(8 << 20, '7') + "</v></c></row></sheetData></worksheet>", {}, {}}},
                           TZipLevel::Default));
  EXPECT_FALSE(ReadWorkbookSheet(path, "S", rows, &error));
  EXPECT_EQ(error, "the worksheet part holds a cell or tag of more than 4,194,304 bytes, more than a workbook can");
}

TEST(TemporaryCopy, KeepsTheNameAndLeavesTheOriginalAlone) {
  const QString folder = TestEnvironment::NewTempFolder();
  QFile original(folder + "/Roster.xlsx");
  ASSERT_TRUE(original.open(QIODevice::WriteOnly));
  original.write("contents");
  original.close();
  const QString first = TemporaryCopy(original.fileName());
  const QString second = TemporaryCopy(original.fileName());
  EXPECT_EQ(QFileInfo(first).fileName(), "Roster.xlsx");
  EXPECT_NE(first, second);
  EXPECT_NE(QFileInfo(first).absolutePath(), folder);
  EXPECT_FALSE(QFile::permissions(first) & QFileDevice::WriteOwner);
  EXPECT_TRUE(TemporaryCopy(folder + "/none.xlsx").isEmpty());
}

TEST(PrintSurface, MeasuresInMillimetres) {
  TPrintSurface surface;
  surface.SetOrientation(QPageLayout::Landscape);
  ASSERT_TRUE(surface.Begin());
  EXPECT_NEAR(surface.PageWidth(), 297, 0.5);
  EXPECT_NEAR(surface.PageHeight(), 210, 0.5);
  QFont font("DejaVu Sans");
  font.setPointSizeF(10);
  surface.SetFont(font);
  const double narrow = surface.TextWidth("ii");
  EXPECT_GT(surface.TextWidth("WWWW"), 2 * narrow);
  EXPECT_NEAR(surface.FontLineHeight(), 10 * 25.4 / 72 * 1.17, 1.0);  // about a point size and leading
  surface.SetLinesPerInch(6);
  EXPECT_DOUBLE_EQ(surface.LineHeight(), 25.4 / 6);
  surface.NewPage();
  EXPECT_EQ(surface.PageNumber(), 2);
}

// Lines on a pitch shorter than the font's own height, as table rows are, stay inside their slots:
// three lines of codes in a cell of three slots leave nothing above or below it.
TEST(PrintSurface, LinesTallerThanTheirSlotsStayInsideTheCell) {
  const QString pdf = TestEnvironment::NewTempFolder() + "/slots.pdf";
  double cellTop = 0, cellBottom = 0, pageHeight = 0;
  {
    QPdfWriter writer(pdf);
    TPrintSurface surface(writer);
    ASSERT_TRUE(surface.Begin());
    QFont font("DejaVu Sans");
    font.setPointSizeF(9);
    surface.SetFont(font);
    const double slot = surface.FontLineHeight() * 0.7;
    cellTop = 40;
    cellBottom = cellTop + 3 * slot;
    int k = 0;
    for (const char* text : {"7ENG", "T2", "R1"}) surface.Text(20, cellTop + k++ * slot, text, Qt::black, slot);
    pageHeight = surface.PageHeight();
    surface.End();
  }
  const QList<QImage> pages = TestEnvironment::RenderedPages(pdf, 300);
  if (pages.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not rendered";
  const QImage& page = pages.first();
  int first = -1, last = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  ASSERT_GE(first, 0);
  const double pxPerMm = page.height() / pageHeight;
  // A round glyph's overshoot and its smoothing may reach a pixel or two above the capitals' line.
  EXPECT_GE(first, cellTop * pxPerMm - 2);
  EXPECT_LE(last, cellBottom * pxPerMm);
}

// Cells are painted one after another, each its background, then its frame: the frame drawn under a cell
// keeps its whole width when the cell below is painted afterwards, and the frame of the next column shows
// no end over that cell; on the page only the lines themselves are dark.
TEST(PrintSurface, AFrameKeepsItsWidthUnderTheBackgroundsPaintedAfterIt) {
  const QString pdf = TestEnvironment::NewTempFolder() + "/frames.pdf";
  const QColor cream(255, 255, 225);
  const double left = 20, width = 30, top = 40, height = 10, line = 18;  // line: 18 pixels of a 600-dpi page
  double pageHeight = 0;
  {
    QPdfWriter writer(pdf);
    TPrintSurface surface(writer);
    ASSERT_TRUE(surface.Begin());
    // Column by column, as the report walks: the upper cell with its heavy bottom line, then the lower cell.
    for (int col = 0; col < 2; ++col) {
      const double x = left + col * width;
      surface.FillRect(QRectF(x, top, width, height), cream);
      surface.Line(x, top + height, x + width, top + height, int(line));
      surface.FillRect(QRectF(x, top + height, width, height), cream);
    }
    pageHeight = surface.PageHeight();
    surface.End();
  }
  const QList<QImage> pages = TestEnvironment::RenderedPages(pdf, 300);
  if (pages.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: the PDF is not rendered";
  const QImage& page = pages.first();
  const double pxPerMm = page.height() / pageHeight;
  const int y = int((top + height) * pxPerMm);
  const int half = int(line / 600.0 * 300 / 2);  // the line's half width in this page's pixels
  for (int col = 0; col < 2; ++col) {
    const int x = int((left + col * width + width / 2) * pxPerMm);
    EXPECT_LT(qGray(page.pixel(x, y - half + 1)), 128) << col;  // the upper half
    EXPECT_LT(qGray(page.pixel(x, y + half - 1)), 128) << col;  // the lower half, under the cell below
  }
  // Below the line, where the columns meet: the cell below, not the end of the next column's line.
  const int boundary = int((left + width) * pxPerMm);
  for (int dx = -half - 1; dx <= half + 1; ++dx)
    EXPECT_GT(qGray(page.pixel(boundary + dx, y + half + 2)), 200) << dx;
}

// A preview keeps each page apart: the font and colour of the first page's texts, and of the texts after
// a page's lines, are those the texts of the next page are shown in.
TEST(PrintSurface, APreviewShowsEveryPagesTextsInTheirFontAndColour) {
  QPrinter printer;
  QPrintPreviewWidget preview(&printer);
  QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [](QPrinter* device) {
    TPrintSurface surface(*device);
    ASSERT_TRUE(surface.Begin());
    QFont font("DejaVu Sans");
    font.setPointSizeF(40);
    surface.SetFont(font);
    for (int page = 1; page <= 2; ++page) {
      if (page == 2) surface.NewPage();
      surface.Text(20, 40, "HHHH", Qt::red);
      surface.Line(20, 100, 150, 100, 60, Qt::blue);
      surface.Text(20, 150, "HHHH", Qt::red);
    }
    surface.End();
  });
  preview.resize(600, 850);
  preview.setViewMode(QPrintPreviewWidget::SinglePageView);
  preview.fitInView();
  preview.show();
  preview.updatePreview();
  ASSERT_EQ(preview.pageCount(), 2);
  // Per page: the red pixels' rows, in the upper and the lower half of the page.
  QList<int> heights;
  for (int page = 1; page <= 2; ++page) {
    preview.setCurrentPage(page);
    QCoreApplication::processEvents();
    const QImage shot = preview.grab().toImage();
    int top[2] = {-1, -1}, bottom[2] = {-1, -1};
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        if (c.red() < 200 || c.green() > 90 || c.blue() > 90) continue;
        const int half = y < shot.height() / 3 ? 0 : 1;
        if (top[half] < 0) top[half] = y;
        bottom[half] = y;
      }
    for (int half = 0; half < 2; ++half) {
      ASSERT_GE(top[half], 0) << "page " << page << " text " << half;
      heights << bottom[half] - top[half];
    }
  }
  for (int k = 1; k < heights.size(); ++k) EXPECT_NEAR(heights[k], heights[0], 1) << k;
}

}  // namespace
}  // namespace Platform
