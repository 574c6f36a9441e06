// CorvelleIX's loading of a data folder: the large school's published timetable (make_school.py --large)
// with a published daily file of 30 school dates from Monday 5 January 2026, each with 12 teachers absent at
// their first period. Against it: the daily module's reader opening the same daily file with the same
// timetable (the timetable and daily readers with the day's model), and the bare parse of the two files
// (the timetable reader and the daily document mapper). --tiny uses the tiny school. --folder=DIR makes the
// data folder in DIR (an empty or new folder) and keeps it, for CorvelleIX's Data Location.
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/no_dialogs.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "daily/file/open_do.h"
#include "daily/file/read_do_control.h"
#include "daily/model/reg_d.h"
#include "daily/model/calendar_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/day_list/published_days.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "timetable/model/day_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version9/published_data_qv.h"

namespace {

// Stands in for dialogs and keeps the text of the last one, which the benchmarks add to their
// error when a load fails.
TNoDialogsResponder gResponder;
// Filled in by MakeFolder and read by the benchmarks, which therefore cannot run before it has
// succeeded.
QString gFolder, gTimetable, gDaily;
// The student count of the first reading, against which ViewerLoading checks each later load.
int gStudents = 0;
// One Monday serves as the calendar's start, the file's active date and the viewer's clock, so the
// checks on the active date do not depend on the day of the run.
const QDate kStart(2026, 1, 5);

// The daily file: its settings, a counted absence reason and the dates with their absences.
bool WriteDailyFile(const QString& APath, int ADates) {
  TDODataModelMapper mapper;
  const DailyXML::IXMLSettings settings = mapper.GetDailyOrganiserDataModel().Get_Settings();
  settings.Set_StartDate(DateValueFromDate(kStart));
  // 120 days on is 5 May 2026, well past the last date written: 30 school dates from 5 January end
  // on Friday 13 February.
  settings.Set_FinishDate(DateValueFromDate(kStart.addDays(120)));
  settings.Set_Continuous(true);
  // Takes the first day of the loaded timetable, so the timetable has to be in memory with at
  // least one day, which MakeFolder checks first.
  settings.Set_StartDay(DayQVList->Item(0)->GetCode());
  settings.Set_UseSunday(false);
  settings.Set_UseMonday(true);
  settings.Set_UseTuesday(true);
  settings.Set_UseWednesday(true);
  settings.Set_UseThursday(true);
  settings.Set_UseFriday(true);
  settings.Set_UseSaturday(false);
  settings.Set_EmergencyTeacherSpareFieldName1("");
  settings.Set_EmergencyTeacherSpareFieldName2("");
  settings.Set_EmergencyTeacherSpareFieldName3("");
  settings.Set_EmergencyTeacherName("Emergency Teacher");
  settings.Set_ActiveDate(DateValueFromDate(kStart));
  settings.Set_ArchivePath(gFolder);
  // The absences below refer to the reason by this identifier, so both places must use the same
  // string.
  const QString reason = QStringLiteral("{0000D001-0000-4000-8000-000000000001}");
  const auto sick = mapper.AddTeacherAbsenceReason(reason);
  sick.Set_Code("SL");
  sick.Set_Name("Sick leave");
  sick.Set_Counted(true);
  QDate date = kStart;
  // The date moves on at every turn, even after the continue, while n rises only for a date that
  // was written. Weekends are thus stepped over without using up any of the ADates.
  for (int n = 0; n < ADates; date = date.addDays(1)) {
    if (date.dayOfWeek() > 5) continue;
    const std::shared_ptr<TDateCollection> day = mapper.AddDate(DODateKey(DateValueFromDate(date)), DateValueFromDate(date));
    for (int t = 0; t < 12; ++t) {
      // Each date takes the next twelve teachers and wraps at the end of the list: with 176
      // teachers, n = 14 and t = 8 give 176 % 176 = 0, the first teacher again.
      const TBaseName* teacher = TeacherQVList->Items((n * 12 + t) % TeacherQVList->Count());
      const auto absence = day->AddTeacherAbsence(teacher->GetCode());
      absence.Set_SessionNo(0);
      absence.Set_Precedes(false);
      absence.Set_IsYardDuty(-1);
      absence.Set_PeriodCode("");
      absence.Set_PeriodNo(1);
      absence.Set_TeacherAbsenceReasonID(reason);
      absence.Set_Counted(100);
      absence.Set_Load(100);
      absence.Set_ArchiveTimetableReference("");
      absence.Set_ArchiveErrorType(0);
    }
    ++n;
  }
  return mapper.Save(APath);
}

// The school, its day list and the daily file in a new folder; false, with the reason, when any failed.
bool MakeFolder(const QString& AFolder, bool ATiny) {
  // Set before anything else because WriteDailyFile stores it as the archive path and the viewer's
  // data location returns it.
  gFolder = AFolder;
  gTimetable = QDir(AFolder).filePath(ATiny ? "251220090000_260105_tiny.ptf9" : "251220090000_260105_large.ptf9");
  gDaily = QDir(AFolder).filePath("260105_school.pdof9");
  const QStringList arguments = {SourceTreeFile("testdata/timetable/make_school.py"), gTimetable,
                                 ATiny ? QStringLiteral("--tiny") : QStringLiteral("--large")};
  // The call waits for the script and returns its exit code, or a negative value if python3 could
  // not start or crashed, so one comparison covers every failure.
  if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) {
    std::cerr << "the school could not be made\n";
    return false;
  }
  RegG = new TRegG;
  if (!ReadTDFileOnly(gTimetable) || !DayQVList || DayQVList->Count() == 0) {
    std::cerr << "the school could not be read\n";
    return false;
  }
  gStudents = StudentQVList->Count();
  ViewerDataLocation() = [] { return gFolder; };
  // The daily file is written only if the day list succeeded, and while the timetable is still
  // loaded, since it takes its day and teacher codes from there.
  const bool written = TPublishTimetableDays::ValidateDays(AFolder) && WriteDailyFile(gDaily, 30);
  // Frees the timetable on success and failure alike, so that the first benchmark starts with
  // nothing loaded. The student count was saved above for that reason.
  FreeObjectsQV();
  if (!written) std::cerr << "the day list or the daily file could not be written\n";
  return written;
}

void ViewerLoading(benchmark::State& state) {
  for (auto _ : state) {
    RegG = new TRegG;
    // The result is worked out before the objects are freed, and the null checks come before the
    // uses, so a load that stopped half-way gives false. Freeing is part of the measured pass.
    const bool loaded = OpenQVFile(gFolder) && CalDO && CalDO->GetActiveDate() == DateValueFromDate(kStart) &&
                        StudentQVList && StudentQVList->Count() == gStudents;
    FreeObjectsQV();
    if (!loaded) {
      state.SkipWithError(("not loaded: " + gResponder.lastText).toStdString().c_str());
      // Reporting the error does not leave the loop by itself.
      break;
    }
  }
}
BENCHMARK(ViewerLoading)->Unit(benchmark::kMillisecond);

void TheDailyModuleReadingTheSameFiles(benchmark::State& state) {
  // The module is switched for this benchmark only and set back to QV at the end, as the others
  // load the timetable as the viewer does.
  Project->SetModule(DOM);
  RegCore = new TRegCore;
  // The reader's archive folder is the one MakeFolder filled, so it works from the same timetable
  // as the viewer.
  RegCore->fDOTimetableArchiveFolder = gFolder;
  RegCore->fDOCurrentDate = QDateTime(kStart, QTime(0, 0));
  for (auto _ : state) {
    const bool read = TReadDOControl::ReadData(gDaily, 0) && CalDO && CalDO->GetActiveDate() == DateValueFromDate(kStart);
    FreeObjectsDO();
    if (!read) {
      state.SkipWithError(("not read: " + gResponder.lastText).toStdString().c_str());
      break;
    }
  }
  // These settings live across the passes and are released once, after the loop, whereas the model
  // is freed in every pass.
  FreeRegD();
  delete RegT;
  RegT = nullptr;
  delete RegCore;
  RegCore = nullptr;
  Project->SetModule(QV);
}
BENCHMARK(TheDailyModuleReadingTheSameFiles)->Unit(benchmark::kMillisecond);

void TheTwoReadersAlone(benchmark::State& state) {
  for (auto _ : state) {
    CreateTimetableObjects(QV);
    bool read = TReadTDControl::ReadDataQV(gTimetable);
    {
      // The inner block ends the mapper's life before the timetable is freed, and puts its
      // destruction inside the measured time.
      TDODataModelMapper mapper;
      // Open stands on the left so that the daily file is parsed even when the timetable failed;
      // either failure makes read false.
      read = mapper.Open(gDaily) && read;
      // Loads the data of the start date alone, not of all 30 dates, and does nothing if the file
      // lacks that date.
      if (const std::shared_ptr<TDateCollection> date = mapper.GetDateMapper().Value(DODateKey(DateValueFromDate(kStart))))
        date->LoadXMLData();
    }
    FreeTDDataModelMapper();
    FreeTimetableObjects(QV);
    if (!read) {
      state.SkipWithError("the files could not be read");
      break;
    }
  }
}
BENCHMARK(TheTwoReadersAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QString kept;
  TBenchArgs args(argc, argv, [&kept](int, char** argv, int& i) {
    // 9 is the length of the option's name with its equals sign, so the value starts there:
    // --folder=out gives out. Any other argument returns false and leaves kept empty.
    if (std::strncmp(argv[i], "--folder=", 9) != 0) return false;
    kept = QString::fromLocal8Bit(argv[i] + 9);
    return true;
  }, "[--folder=FOLDER]");
  const TBenchApplication<QApplication> app(args, gResponder);
  Project = new TProject;
  Project->SetModule(QV);
  // Fixes the viewer's current date at kStart, the active date that ViewerLoading expects.
  ViewerClockQV() = [] { return DateValueFromDate(kStart); };
  QTemporaryDir dir;
  // Succeeds for a folder that already exists. Without the option, the temporary folder is used
  // and removed with its contents at the end.
  if (!kept.isEmpty() && !QDir().mkpath(kept)) {
    std::cerr << "the folder could not be made\n";
    return 1;
  }
  // A kept folder is made absolute because its path is also written into the daily file, where a
  // relative one would depend on the working directory.
  if (!MakeFolder(kept.isEmpty() ? dir.path() : QDir(kept).absolutePath(), args.tiny)) return 1;
  args.RunBenchmarks();
  delete Project;
  Project = nullptr;
  return 0;
}
