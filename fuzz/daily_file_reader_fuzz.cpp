// The daily module's reading of a daily file of any bytes, against the sample's published folder: the file
// opens or gives its error, never a crash, and whatever it sized is freed with the file.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"

namespace {

class TAnswerNo : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrNo, false, {}}; }
};

QString gFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerNo responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/daily-file-fuzz-XXXXXX" : QString());
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  const QString source = SourceTreeFile("testdata/daily/published");
  QDir().mkpath(work.filePath("published"));
  for (const QString& name : QDir(source).entryList(QDir::Files))
    if (!QFile::copy(source + "/" + name, work.filePath("published/" + name))) return 1;
  Project = new TProject;
  Project->SetModule(DOM);
  RegCore = new TRegCore;
  RegCore->fDOTimetableArchiveFolder = work.filePath("published");
  RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
  gFile = work.filePath("input.dof9");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  try {  // as the opening command: what escapes the read is its error message
    TReadDOControl::ReadData(gFile, 0);
  } catch (const std::exception&) {
  }
  FreeObjectsDO();
  return 0;
}
