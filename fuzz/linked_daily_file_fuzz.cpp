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

#include "fuzz/reader_fuzz_setup.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/file/linked_daily_file.h"
#include "daily/file/read_do_control.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/model/file_lists_do.h"
#include "testing/source_files.h"

namespace {

// Holds the one path that set-up names and each run overwrites; gLink was built on the same
// string, so the two have to stay equal.
QString gLinked;
// Set up once and kept by pointer beside its entry in FileUsedDOList, because each run has to
// reset its flag.
TFileUsedDO* gLink = nullptr;

// Copies plain files only, not subfolders. QFile::copy refuses to overwrite, so a name already
// present in ATo gives false, and the files copied before it stay.
bool CopyFolder(const QString& AFrom, const QString& ATo) {
  QDir().mkpath(ATo);
  for (const QString& name : QDir(AFrom).entryList(QDir::Files))
    if (!QFile::copy(AFrom + "/" + name, ATo + "/" + name)) return false;
  return true;
}

}  // namespace

// RegCore and its archive folder and date are set before ReadData opens the sample. The linked
// file itself does not exist yet: only its path is registered here.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  QTemporaryDir& work = reader_fuzz::Start(argc, argv, "linked-daily", DOM, mrNo);
  const QString source = SourceTreeFile("testdata/daily");
  const QString open = work.filePath("sample.dof9");
  if (!CopyFolder(source + "/published", work.filePath("published")) || !QFile::copy(source + "/sample.dof9", open))
    reader_fuzz::SetUpFailed("the daily test data were not found (testdata/daily)");
  RegCore = new TRegCore;
  RegCore->fDOTimetableArchiveFolder = work.filePath("published");
  RegCore->fDOCurrentDate = QDateTime(QDate(2026, 1, 5), QTime(0, 0));
  if (!TReadDOControl::ReadData(open, 0)) reader_fuzz::SetUpFailed("testdata/daily/sample.dof9 did not open");
  gLinked = work.filePath("linked.dof9");
  gLink = new TFileUsedDO(gLinked, QString(), QStringLiteral("T"), 0, 2958465, 1);  // every date
  FileUsedDOList->Add(gLink);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!reader_fuzz::WriteInput(gLinked, data, size)) return 0;
  // The same link object serves run after run, so a failure noted for an earlier input must not
  // stand when this one is loaded.
  gLink->fReadFailed = false;
  TTeacherTotalsList& totals = TTeacherTotalsList::List();
  try {
    // Only the linked-file error is an accepted outcome; another exception would leave the
    // function and end the run. After a caught error the walk below still covers whatever fItems
    // holds.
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
  // The list is reached by reference through List() in run after run, so it is emptied before the
  // next input.
  totals.Clear();
  return 0;
}
