/*
 * Runs programs with QProcess, either waiting for them and draining their output or starting them
 * detached, and opens documents through the desktop. Both waiting functions share Run, which needs
 * no event loop because it polls the process itself. AChunk is called on the calling thread,
 * between polls, so a slow one delays further reading.
 */
#include "platform/process_runner.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <algorithm>

namespace Platform {

namespace {

// Runs the program to its end, handing its merged output to AChunk in reads of at most AChunkSize bytes
// (discarded when AChunk is empty). With AForwardInput it reads this process's standard input, else none.
TProcessOutcome Run(const QString& program, const QStringList& arguments,
                    const std::function<void(const QByteArray&)>& AChunk, int AChunkSize, bool AForwardInput) {
  TProcessOutcome outcome;
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (AForwardInput) process.setInputChannelMode(QProcess::ForwardedInputChannel);
  process.start(program, arguments);
  if (!process.waitForStarted(-1)) {
    outcome.error = process.errorString();
    return outcome;
  }
  outcome.started = true;
  // A program that reads its input then sees the end of it at once instead of waiting forever.
  if (!AForwardInput) process.closeWriteChannel();
  const auto drain = [&] {
    while (process.bytesAvailable() > 0) {
      // At least one byte is asked for, since a read of 0 bytes would return nothing and end the
      // drain. With a size of 255, 600 waiting bytes arrive as 255, 255 and 90.
      const QByteArray chunk = process.read(std::max(1, AChunkSize));
      if (chunk.isEmpty()) break;
      if (AChunk) AChunk(chunk);
    }
  };
  while (process.state() != QProcess::NotRunning) {
    // The wait ends after 100 ms even without output, so the end of a silent program is noticed.
    process.waitForReadyRead(100);
    drain();
  }
  // Output that arrived with the program's end may still be in the buffer after the loop.
  drain();
  if (process.exitStatus() == QProcess::CrashExit) outcome.error = process.errorString();
  outcome.exitCode = process.exitCode();
  return outcome;
}

}  // namespace

TProcessOutcome RunProgramAndWait(const QString& program, const QStringList& arguments) {
  return Run(program, arguments, {}, 1 << 16, false);
}

TProcessOutcome RunProgramStreaming(const QString& program, const QStringList& arguments,
                                    const std::function<void(const QByteArray& chunk)>& AChunk, int AChunkSize) {
  return Run(program, arguments, AChunk, AChunkSize, true);
}

bool StartProgramDetached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

namespace {
// The static inside the function is built on first use, so the hook can be set during start-up in
// any order.
std::function<bool(const QString&)>& OpenHook() {
  static std::function<bool(const QString&)> hook;
  return hook;
}
}  // namespace

void SetOpenDocumentHook(std::function<bool(const QString& pathOrUrl)> hook) { OpenHook() = std::move(hook); }

bool OpenWithAssociatedProgram(const QString& pathOrUrl) {
  if (OpenHook()) return OpenHook()(pathOrUrl);
  // An existing file is tested first because fromUserInput may take a bare file name for a web
  // host.
  const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl)
                                                : QUrl::fromUserInput(pathOrUrl);
  return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace Platform
