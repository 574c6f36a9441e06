// The daily module's reading of a daily file of any bytes, against the sample's published folder: the file
// opens or gives its error, never a crash, and whatever it sized is freed with the file.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "fuzz/reader_fuzz_setup.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "testing/source_files.h"

namespace {

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "daily-file", DOM, mrNo);
  const QString source = SourceTreeFile("testdata/daily/published");
  QDir().mkpath(work.filePath("published"));
  for (const QString& name : QDir(source).entryList(QDir::Files))
    if (!QFile::copy(source + "/" + name, work.filePath("published/" + name)))
      reader_fuzz::SetUpFailed("the published test data were not found (testdata/daily/published)");
  RegCore = new TRegCore;
  RegCore->fDOTimetableArchiveFolder = work.filePath("published");
  RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
  gFile = work.filePath("input.dof9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gFile, data, size)) return 0;
  try {  // as the opening command: what escapes the read is its error message
    TReadDOControl::ReadData(gFile, 0);
  } catch (const std::exception&) {
  }
  FreeObjectsDO();
  return 0;
}
