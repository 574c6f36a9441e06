#include "platform/reader_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "platform/file_reader.h"

namespace Platform {

namespace {

bool gInProcess = false;

// The outcome of the helper's exit code and output.
TReaderHelperOutcome Outcome(int AExitCode, const QByteArray& AOutput) {
  TReaderHelperOutcome outcome;
  outcome.output = AOutput;
  outcome.ok = AExitCode == 0;
  if (!outcome.ok) outcome.failure = QStringLiteral("the file could not be read");
  return outcome;
}

// The helper's run; its standard error, where the libraries report damage and a sanitizer its faults, in
// AReport when asked for, else dropped.
TReaderHelperOutcome RunHelperProcess(const QStringList& AArguments, const QByteArray& AInput, int ASeconds,
                                      QByteArray* AReport) {
  TReaderHelperOutcome outcome;
  const QString program = ReaderHelperProgram();
  if (program.isEmpty()) {
    outcome.failure = QStringLiteral("the reading program kestrane_file_reader was not found beside this program");
    return outcome;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  if (!AReport) process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, AArguments);
  if (!process.waitForStarted(10000)) {
    outcome.failure = QStringLiteral("the reading program could not start: ") + process.errorString();
    return outcome;
  }
  if (!AInput.isEmpty()) process.write(AInput);
  process.closeWriteChannel();
  if (!process.waitForFinished(ASeconds * 1000)) {
    process.kill();
    process.waitForFinished(5000);
    outcome.failure = QStringLiteral("the file was not read within %1 seconds").arg(ASeconds);
    return outcome;
  }
  if (AReport) *AReport = process.readAllStandardError();
  if (process.exitStatus() != QProcess::NormalExit) {
    outcome.failure = QStringLiteral("the file could not be read (the reading program ended abnormally)");
    return outcome;
  }
  return Outcome(process.exitCode(), process.readAllStandardOutput());
}

}  // namespace

QString ReaderHelperProgram() {
#ifdef Q_OS_WIN
  const QString name = QStringLiteral("kestrane_file_reader.exe");
#else
  const QString name = QStringLiteral("kestrane_file_reader");
#endif
  // The running program's folder; without an application object (a tool, a fuzz target) the system's own
  // link to the executable tells it.
  const QDir here(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
  for (const QString& candidate : {here.filePath(name), here.filePath("../" + name)})
    if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).absoluteFilePath();
  return {};
}

void RunReaderHelperInProcess(bool AOn) { gInProcess = AOn; }

bool SanitizerFaultInLibrary(const QByteArray& AReport) {
  // "    #0 0x7f12 in mdb_map_find_next (/lib/x86_64-linux-gnu/libmdb.so.3+0x10673) (BuildId: 95...)": a
  // frame in a module without source; "    #4 0x56 in ReadXlsHere(...) platform/office/sheet_reader.cpp:205:7":
  // one of ours.
  static const QRegularExpression frame(QStringLiteral(R"(^\s*#\d+ 0x[0-9a-f]+ )"));
  static const QRegularExpression module(QStringLiteral(R"(\(([^()]+)\+0x[0-9a-f]+\)(?: \(BuildId: [0-9a-f]+\))?\s*$)"));
  const qsizetype start = AReport.indexOf("ERROR: ");
  if (start < 0) return false;
  for (const QByteArray& bytes : AReport.mid(start).split('\n')) {
    const QString line = QString::fromUtf8(bytes);
    if (!frame.match(line).hasMatch()) continue;
    const QRegularExpressionMatch in = module.match(line);
    if (!in.hasMatch()) return false;  // a frame with its source: our code
    const QString name = QFileInfo(in.captured(1)).fileName();
    if (name.startsWith(QLatin1String("libmdb")) || name.startsWith(QLatin1String("libfreexl"))) return true;
    // Otherwise the sanitizer's interceptor or the C runtime: on to the caller.
    if (!name.startsWith(QLatin1String("libc.")) && !name.startsWith(QLatin1String("libstdc++")) &&
        !name.startsWith(QLatin1String("libgcc")) && name.contains(QLatin1String(".so")))
      return false;  // another library: called by our code
  }
  return false;
}

TReaderHelperOutcome RunReaderHelper(const QStringList& AArguments, const QByteArray& AInput, int ASeconds) {
  if (!gInProcess) return RunHelperProcess(AArguments, AInput, ASeconds, nullptr);
  QByteArray report;
  const TReaderHelperOutcome helper = RunHelperProcess(AArguments, AInput, ASeconds, &report);
  if (!helper.ok && SanitizerFaultInLibrary(report)) return helper;  // the library's own fault, contained there
  QByteArray output;
  const int code = RunFileReader(AArguments, AInput, output);
  return Outcome(code, output);
}

}  // namespace Platform
