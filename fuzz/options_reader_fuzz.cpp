// The options file reader over any bytes: written as the open options file, read through the shared mapper
// into fresh options lists, then the change test and a save of what was read. Any input gives a model or the
// opening error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/messages.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/objects_so.h"
#include "platform/modal_service.h"

namespace {

class TAnswerOk : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrOk, false, {}}; }
};

QString gFile;
QString gSaved;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerOk responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/options-fuzz-XXXXXX" : QString());
  gFile = work.filePath("Options.sof9");
  gSaved = work.filePath("Saved.sof9");
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  Project = new TProject;
  Project->SetModule(SO);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  CreateObjectsSO();
  Project->SetFileSO(gFile);
  if (TReadSOControl::ReadData(gFile)) {
    TSaveSOControl::IfSave();
    TSaveSOControl::SaveData(gSaved);
  }
  FreeObjectsSO();
  fSODataModelMapper.reset();
  slNotesClear();
  return 0;
}
