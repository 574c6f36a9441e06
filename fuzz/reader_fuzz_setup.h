// What the fuzz targets of the file readers set up alike: an offscreen application, one answer to every
// question, no busy cursor, a project in the reader's module and a work folder (in memory where it can
// be), and the write of each input to the file the reader opens.
#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/project.h"
#include "core/task_names.h"
#include "platform/modal_service.h"

namespace reader_fuzz {

class TAnswerAlways : public TModalResponder {
public:
  explicit TAnswerAlways(TModalResult AAnswer) : fAnswer(AAnswer) {}
  TModalReply Respond(const TModalRequest&) override { return {fAnswer, false, {}}; }

private:
  TModalResult fAnswer;
};

// Called once from LLVMFuzzerInitialize; returns the target's work folder.
inline QTemporaryDir& Start(int* argc, char*** argv, const QString& AName, TModule AModule, TModalResult AAnswer) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerAlways responder(AAnswer);
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/" + AName + "-fuzz-XXXXXX" : QString());
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  Project = new TProject;
  Project->SetModule(AModule);
  return work;
}

// Ends the run when its set-up failed: libFuzzer takes no notice of what LLVMFuzzerInitialize returns, and
// would fuzz a target that reads nothing.
[[noreturn]] inline void SetUpFailed(const char* AWhat) {
  std::fprintf(stderr, "fuzz target set-up failed: %s\n", AWhat);
  std::exit(1);
}

// False where the input could not be written: the run is then skipped.
inline bool WriteInput(const QString& APath, const uint8_t* AData, size_t ASize) {
  QFile file(APath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(reinterpret_cast<const char*>(AData), qint64(ASize)) == qint64(ASize);
}

}  // namespace reader_fuzz
