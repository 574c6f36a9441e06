// The teacher totals over a linked daily file of any bytes, read against the sample daily file open in the
// daily module: the linked file gives totals or the linked-file error, never a crash, and every teacher's
// lists and summary can be asked for.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/linked_daily_file.h"
#include "daily/file/read_do_control.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/model/file_lists_do.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"

namespace {

class TAnswerNo : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest&) override { return {mrNo, false, {}}; }
};

QString gLinked;
TFileUsedDO* gLink = nullptr;

bool CopyFolder(const QString& AFrom, const QString& ATo) {
  QDir().mkpath(ATo);
  for (const QString& name : QDir(AFrom).entryList(QDir::Files))
    if (!QFile::copy(AFrom + "/" + name, ATo + "/" + name)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  static TAnswerNo responder;
  static QTemporaryDir work(QDir("/dev/shm").exists() ? "/dev/shm/linked-daily-fuzz-XXXXXX" : QString());
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  const QString source = SourceTreeFile("testdata/daily");
  const QString open = work.filePath("sample.dof9");
  if (!CopyFolder(source + "/published", work.filePath("published")) || !QFile::copy(source + "/sample.dof9", open))
    return 1;
  Project = new TProject;
  Project->SetModule(DOM);
  RegCore = new TRegCore;
  RegCore->fDOTimetableArchiveFolder = work.filePath("published");
  RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
  if (!TReadDOControl::ReadData(open, 0)) return 1;
  gLinked = work.filePath("linked.dof9");
  gLink = new TFileUsedDO(gLinked, QString(), QStringLiteral("T"), 0, 2958465, 1);  // every date
  FileUsedDOList->Add(gLink);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(gLinked);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  gLink->fReadFailed = false;
  TTeacherTotalsList& totals = TTeacherTotalsList::List();
  try {
    totals.LoadData(FileUsedDOList);
  } catch (const ELinkedDailyFileError&) {
  }
  for (const auto& [code, teacher] : totals.fItems) {
    totals.ReplacementsTotal(code);
    totals.LessonsReplaced(code);
    totals.DaysAbsentTotal(code);
    teacher->GetPeriodAbsences();
    teacher->GetYardDutyAbsences();
    for (const TFileReplacementList& date : teacher->GetReplacementsList())
      for (const TReplacementList& file : date.fFiles)
        for (const TReplacement* r : file) {
          r->AbsentTeacher();
          r->Clss();
          r->Uncount();
        }
    teacher->GetActivitiesList();
    teacher->GetSummaryData();
  }
  totals.Clear();
  return 0;
}
