// Corvelle's start-up loader over a data folder made from the input (see packed_data_folder.h): any
// published file, and more of "NetFiles.Ini", may hold anything.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "platform/modal_service.h"
#include "viewers/version81/packed_data_folder.h"
#include "viewers/version81/run_environment.h"

namespace {

class TAnswerOk : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrOk, false, {}}; }
};

QTemporaryDir* gWork = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  static TAnswerOk responder;
  // A memory file system where there is one: the loader reads some thirty files per input.
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/corvelle-fuzz-XXXXXX" : QString());
  gWork = &work;
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  corvelle::SetToday(QDate(2024, 3, 4));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvelle::LoadPackedDataFolder(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), gWork->path());
  return 0;
}
