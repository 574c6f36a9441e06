#include "platform/reader_helper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace Platform {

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

TReaderHelperOutcome RunReaderHelper(const QStringList& AArguments, const QByteArray& AInput, int ASeconds) {
  TReaderHelperOutcome outcome;
  const QString program = ReaderHelperProgram();
  if (program.isEmpty()) {
    outcome.failure = QStringLiteral("the reading program kestrane_file_reader was not found beside this program");
    return outcome;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardErrorFile(QProcess::nullDevice());  // the libraries report damage on standard error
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
  outcome.output = process.readAllStandardOutput();
  if (process.exitStatus() != QProcess::NormalExit) {
    outcome.failure = QStringLiteral("the file could not be read (the reading program ended abnormally)");
    return outcome;
  }
  if (process.exitCode() != 0) {
    outcome.failure = QStringLiteral("the file could not be read");
    return outcome;
  }
  outcome.ok = true;
  return outcome;
}

}  // namespace Platform
