// The staff viewer's loading of a published daily file of any bytes, beside the sample folder's day list
// and published timetable: the viewer holds the day or ends in its no-data state, never a crash.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/project.h"
#include "core/reg_g.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "viewers/version9/published_data_qv.h"

namespace {

class TAnswerOk : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrOk, false, {}}; }
};

QString gFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerOk responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/published-daily-fuzz-XXXXXX" : QString());
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  gFolder = work.path();
  const QString source = SourceTreeFile("testdata/viewer9");
  for (const char* name : {"TimetableDays.xml", "251220090000_260105_sample.ptf9"})
    if (!QFile::copy(source + "/" + name, gFolder + "/" + name)) return 1;
  Project = new TProject;
  Project->SetModule(QV);
  // Monday 5 January 2026, the sample's own day.
  ViewerClockQV() = [] { return 46027; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFolder + "/260105_input.pdof9");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  RegG = new TRegG;
  OpenQVFile(gFolder);
  FreeObjectsQV();
  return 0;
}
