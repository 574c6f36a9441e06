// The timetable file reader over any bytes: written as the file of the timetable module, read through the
// mapper into a fresh model, then the change test on what was read. Any input gives a model or the opening
// error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "core/project.h"
#include "timetable/model/objects_td.h"

namespace {

class TAnswerOk : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrOk, false, {}}; }
};

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerOk responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/timetable-fuzz-XXXXXX" : QString());
  gFile = work.filePath("School.tdf9");
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  Project = new TProject;
  Project->SetModule(TD);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  CreateObjectsTD();
  Project->SetFileTD(gFile);
  if (TReadTDControl::ReadData(gFile, false)) TSaveTDControl::IfSave();
  FreeObjectsTD();
  FreeTDDataModelMapper();
  return 0;
}
