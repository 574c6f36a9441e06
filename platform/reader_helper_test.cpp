#include "platform/reader_helper.h"

#include <QFile>
#include <gtest/gtest.h>

#include "platform/access_database.h"
#include "platform/file_reader.h"
#include "platform/office/sheet_reader.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"

namespace Platform {
namespace {

struct TRead {
  bool names = false, rows = false;
  QStringList sheets;
  QList<QStringList> cells;
  QString error;
};

TRead ReadBothWays(const QString& path, bool inProcess) {
  RunReaderHelperInProcess(inProcess);
  TRead read;
  read.names = ReadWorkbookSheetNames(path, read.sheets, &read.error);
  read.rows = ReadWorkbookSheet(path, read.sheets.value(0, "Teachers"), read.cells, &read.error);
  RunReaderHelperInProcess(false);
  return read;
}

// The fuzz targets run the helper's work in their own process: it reads every file as the helper
// program does, and fails the same way, so that what they find is what the program meets.
TEST(ReaderHelper, TheWorkInProcessReadsAsTheHelperProgramDoes) {
  const QString garbage = TestEnvironment::NewTempFolder() + "/garbage.xls";
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no workbook at all");
  file.close();
  for (const QString& path : {SourceTreeFile("testdata/import/teachers.xls"), garbage}) {
    SCOPED_TRACE(path.toStdString());
    const TRead helper = ReadBothWays(path, false);
    const TRead here = ReadBothWays(path, true);
    EXPECT_EQ(here.names, helper.names);
    EXPECT_EQ(here.rows, helper.rows);
    EXPECT_EQ(here.sheets, helper.sheets);
    EXPECT_EQ(here.cells, helper.cells);
    EXPECT_EQ(here.error.toStdString(), helper.error.toStdString());
  }
  EXPECT_EQ(ReadBothWays(garbage, true).error, "not a readable .xls workbook");

  // A workbook on which libfreexl itself reads past its buffer. Under the sanitizer the helper ends on the
  // library's fault, which stays there, never here. Without it the read past the buffer is undefined: read
  // here it may end this process, so only the helper reads it, and fails, on what it read or on the fault.
  const QString overrunPath = SourceTreeFile("testdata/import/freexl_overrun.xls");
  const TRead overrun = ReadBothWays(overrunPath, TestEnvironment::kAddressSanitized);
  EXPECT_FALSE(overrun.names);
  EXPECT_FALSE(overrun.rows);
  if (TestEnvironment::kAddressSanitized) {
    EXPECT_EQ(overrun.error.toStdString(), ReadBothWays(overrunPath, false).error.toStdString());
    EXPECT_EQ(overrun.error, "the file could not be read");
  } else {
    EXPECT_TRUE(overrun.error == "not a readable .xls workbook" || overrun.error == "the file could not be read")
        << overrun.error.toStdString();
  }

  TAccessDatabase db;
  RunReaderHelperInProcess(true);
  EXPECT_FALSE(db.OpenData("not a database"));
  RunReaderHelperInProcess(false);
  QByteArray output;
  EXPECT_EQ(RunFileReader({"access", "-"}, "not a database", output), 1);
  EXPECT_EQ(RunFileReader({"unknown"}, {}, output), 2);
}

// Which faults the helper keeps: those whose first frame past the sanitizer's interceptors and the C runtime
// lies in libmdb or libfreexl; one in our code, or in another library our code called, is the caller's too.
TEST(ReaderHelper, ASanitizerReportIsTheLibrarysOnlyWhenItsFaultLiesThere) {
  const QByteArray head = "==1==ERROR: AddressSanitizer: stack-buffer-underflow on address 0x7ffc\nREAD of size 9\n";
  const QByteArray ours = "    #4 0x564b in Platform::ReadXlsHere(QString const&) build/../platform/office/sheet_reader.cpp:205:7\n";
  const struct {
    const char* name;
    QByteArray report;
    bool library;
  } cases[] = {
      {"libmdb", head + "    #0 0x7f0b in mdb_map_find_next (/lib/x86_64-linux-gnu/libmdb.so.3+0x10673) (BuildId: 95)\n" + ours, true},
      {"through an interceptor",
       head + "    #0 0x564b in iconv (/work/build/test/kestrane_file_reader+0x153c14) (BuildId: 3d)\n"
              "    #1 0x7f1b  (/lib/x86_64-linux-gnu/libfreexl.so.1+0x253d) (BuildId: 16)\n" + ours, true},
      {"through the C runtime", head + "    #0 0x7f in __memmove_avx (/lib/x86_64-linux-gnu/libc.so.6+0x1) (BuildId: 1)\n"
                                       "    #1 0x7f in mdb_fetch_row (/usr/lib/x86_64-linux-gnu/libmdb.so.3+0x9741)\n", true},
      {"our code", head + "    #0 0x564b in memcpy (/work/build/test/kestrane_file_reader+0x1) (BuildId: 3d)\n" + ours, false},
      {"Qt called by us", head + "    #0 0x7f in QString::mid(long) const (/lib/x86_64-linux-gnu/libQt6Core.so.6+0x2)\n" + ours, false},
      {"no report", "libmdb: page 12 is not a data page\n", false},
      {"unsymbolized", head + "    #0 0x564b  (/work/build/test/kestrane_file_reader+0x1)\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SanitizerFaultInLibrary(c.report), c.library) << c.name;
}

}  // namespace
}  // namespace Platform
