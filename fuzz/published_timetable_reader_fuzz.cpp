// The reading of a published timetable (.ptf9) of any bytes, as the daily module reads the timetable of a
// date: a model or the opening error, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "core/project.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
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
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/published-timetable-fuzz-XXXXXX" : QString());
  gFile = work.filePath("251220090000_260105_School.ptf9");
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  Project = new TProject;
  Project->SetModule(DOM);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  try {  // as the daily module's date read: a file that cannot be loaded is its error
    TReadTDControl::ReadDataDO(gFile);
  } catch (const std::exception&) {
  }
  FreeTimetableObjects(DOM);
  FreeTDDataModelMapper();
  return 0;
}
