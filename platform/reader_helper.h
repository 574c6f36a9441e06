#pragma once
// Files that a library we do not control reads (Access databases through libmdb, .xls workbooks through
// libfreexl) are read in a helper program of our own, kestrane_file_reader, beside the program that asks:
// a damaged file can then crash or hang only the helper. The helper writes what it read to its standard
// output as a QDataStream; the caller gets it, or a failure with the reason.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Platform {

inline constexpr int kReaderHelperSeconds = 60;  // a file the helper has not read by then is taken as damaged

// The helper's path: beside the running program, else one folder up (for programs in a subfolder of the build).
QString ReaderHelperProgram();

struct TReaderHelperOutcome {
  bool ok = false;
  QByteArray output;  // the helper's standard output
  QString failure;    // why not: no helper, a crash, the time limit, the helper's own refusal
};

// Runs the helper with the arguments, AInput on its standard input, and waits at most the limit.
TReaderHelperOutcome RunReaderHelper(const QStringList& AArguments, const QByteArray& AInput = QByteArray(),
                                     int ASeconds = kReaderHelperSeconds);

// For the fuzz targets: each read runs in the helper program and then, unless the helper's sanitizer report
// puts a fault inside a library it contains (libmdb, libfreexl), again in the calling process
// (platform/file_reader.h), so that the coverage and the faults of our own code are the target's; the
// outcome is the one of the run in process, or of the helper when the library failed.
void RunReaderHelperInProcess(bool AOn);
// Whether a sanitizer report (the helper's standard error) places its fault in libmdb or libfreexl, the
// libraries the helper is there for: its first stack frame past the sanitizer's interceptors and the C runtime.
bool SanitizerFaultInLibrary(const QByteArray& AReport);

}  // namespace Platform
