// The .xls road of the imports over any bytes: the workbook is written as a file and read through the
// helper program, names and then the first sheet, as the import does. libfreexl runs in the helper; a
// workbook that crashes it or takes too long is a failed read here, never a crash of this process.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/office/sheet_reader.h"
#include "platform/reader_helper.h"

namespace {

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/xls-road-fuzz-XXXXXX" : QString());
  gFile = work.filePath("input.xls");
  return Platform::ReaderHelperProgram().isEmpty() ? 1 : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  QStringList names;
  QString error;
  if (!Platform::ReadWorkbookSheetNames(gFile, names, &error)) return 0;
  QList<QStringList> rows;
  Platform::ReadWorkbookSheet(gFile, names.value(0), rows, &error);
  return 0;
}
