// The version-8 timetable and options readers over any bytes: written as a ".tdfx" and read into a fresh
// timetable model, then as a ".sofx" into a fresh options model. Any input gives a model or a refusal,
// never a crash. The helper program reads each file and then, unless libmdb itself failed there, this
// process too, so that coverage and faults of our code reach the fuzzer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/messages.h"
#include "core/project.h"
#include "files/version8/files_ado.h"
#include "files/version8/read_so_v8.h"
#include "files/version8/read_td_v8.h"
#include "options/model/objects_so.h"
#include "platform/modal_service.h"
#include "platform/reader_helper.h"
#include "timetable/model/objects_td.h"

namespace {

class TAnswerOk : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrOk, false, {}}; }
};

QString gTimetable, gOptions;

bool Write(const QString& APath, const uint8_t* data, size_t size) {
  QFile file(APath);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(reinterpret_cast<const char*>(data), qint64(size));
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerOk responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/version8-fuzz-XXXXXX" : QString());
  gTimetable = work.filePath("School.tdfx");
  gOptions = work.filePath("School.sofx");
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  Project = new TProject;
  Platform::RunReaderHelperInProcess(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!Write(gTimetable, data, size) || !Write(gOptions, data, size)) return 0;
  Project->SetModule(TD);
  CreateObjectsTD();
  OpenTDFileV8(gTimetable);
  FreeObjectsTD();
  Project->SetFileTD(QString());
  Project->SetModule(SO);
  CreateObjectsSO();
  OpenSOFileV8(gOptions, false);
  FreeObjectsSO();
  Project->SetFileSO(QString());
  slNotesClear();
  return 0;
}
