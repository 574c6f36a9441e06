// The .xls road of the imports over any bytes: the workbook is written as a file and read, names and then
// the first sheet, as the import does, through the helper program and then, unless libfreexl itself failed
// there, in this process too, so that coverage and faults of our code reach the fuzzer.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/reader_fuzz_setup.h"
#include "platform/office/sheet_reader.h"
#include "platform/reader_helper.h"

namespace {

QString gFile;

// A workbook is a compound file of 512-byte sectors: its header, its sector table, its directory and then the
// workbook stream, several sectors long. libFuzzer would cap the inputs at its guess from the corpus, so the
// target asks for room past the seeds, unless a -max_len is given.
constexpr const char* kMaxLen = "-max_len=16384";

void AskForRoom(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return;
  static std::vector<char*> arguments;
  arguments.assign(*argv, *argv + *argc);
  arguments.push_back(const_cast<char*>(kMaxLen));
  *argc = int(arguments.size());
  arguments.push_back(nullptr);
  *argv = arguments.data();
}

}  // namespace

// libfreexl's own read past its buffer, met in process where the helper did not meet it (xls_road_fuzz.supp).
extern "C" const char* __asan_default_options() { return "suppressions=" KESTRANE_FUZZ_SOURCE_DIR "/xls_road_fuzz.supp"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AskForRoom(argc, argv);
  static QCoreApplication app(*argc, *argv);
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/xls-road-fuzz-XXXXXX" : QString());
  gFile = work.filePath("input.xls");
  Platform::RunReaderHelperInProcess(true);
  if (Platform::ReaderHelperProgram().isEmpty()) reader_fuzz::SetUpFailed("kestrane_file_reader is not beside the target");
  return 0;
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
