#include "platform/process_runner.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Platform {

TProcessOutcome RunProgramAndWait(const QString& program, const QStringList& arguments) {
  TProcessOutcome outcome;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForStarted(-1)) {
    outcome.error = process.errorString();
    return outcome;
  }
  outcome.started = true;
  process.closeWriteChannel();
  while (process.state() != QProcess::NotRunning) {
    process.waitForReadyRead(100);
    process.readAll();
  }
  process.readAll();
  if (process.exitStatus() == QProcess::CrashExit) outcome.error = process.errorString();
  outcome.exitCode = process.exitCode();
  return outcome;
}

bool StartProgramDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

namespace {
std::function<bool(const QString&)>& OpenHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}
}  // namespace

void SetOpenDocumentHook(std::function<bool(const QString& pathOrUrl)> hook) { OpenHook() = std::move(hook); }

bool OpenWithAssociatedProgram(const QString& pathOrUrl) {
  if (OpenHook()) return OpenHook()(pathOrUrl);
  const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl)
                                                : QUrl::fromUserInput(pathOrUrl);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace Platform
