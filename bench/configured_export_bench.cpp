// The flat table exports and the configured exports. The flat tables of a large timetable: the module's
// tables read from its saved file and written as one workbook, and the version-8 layout tables built from the
// open timetable; the school is made by testdata/timetable/make_school.py (--tiny: a small one) and the model
// is open on the same file, so that the tables find their periods, students and groups. The configured
// student timetables (kind 3) with ten fields over 1,500 students of 40 lessons each (60 roll classes of 25
// students, 8 classes of 5 periods in each roll class; --tiny: 75 students), on a school made in memory.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

#include "bench/td_bench_school.h"
#include "bench/thread_cpu_time.h"
#include "core/project.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_config_files.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/tables/generic_table_exports.h"
#include "exchange/export/tables/layout_tables_v8.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString gSchool;
bool gTiny = false;

using bench_time::Median;
using bench_time::ThreadSeconds;

void ModuleTableWorkbook(benchmark::State& state) {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
  Project->fFileTD = gSchool;
  QTemporaryDir folder;
  ExportFolder = folder.path();
  FileTypeExport = ftExcel;
  std::vector<double> runs;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (!ExportExcelFile(gSchool)) std::abort();
    runs.push_back(ThreadSeconds() - start);
  }
  state.counters["first s"] = runs.front();
  state.counters["workbook kB"] = double(QFileInfo(ExcelWorkbookPath(gSchool)).size()) / 1024;
  state.counters["median s"] = Median(runs);
}

BENCHMARK(ModuleTableWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

void LayoutTablesV8(benchmark::State& state) {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
  QTemporaryDir folder;
  std::vector<double> runs;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    if (!ExportAllFileTypes(ftHTML, folder.path(), false, 0)) std::abort();
    runs.push_back(ThreadSeconds() - start);
  }
  state.counters["files"] = double(QDir(folder.path()).entryList(QDir::Files).size());
  state.counters["first s"] = runs.front();  // the model works out its loads and rows on the first
  state.counters["median s"] = Median(runs);
}

BENCHMARK(LayoutTablesV8)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten days of eight periods; each roll class has eight class groups of five periods, at periods of their
// own, and every student of the roll class takes all eight classes.
void MakeSchool(int ARollClasses, int AStudentsEach) {
  const int days = 10, perDay = 8;
  std::vector<TPeriodTD*> periods;
  for (int d = 1; d <= days; ++d) DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, perDay, "");
  for (int i = 1; i <= days * perDay; ++i) {
    const int day = (i - 1) / perDay + 1, no = (i - 1) % perDay + 1;
    periods.push_back(new TPeriodTD("Period " + QString::number(no), i, -1, i, no, day, false, false, false, false,
                                    "", "", "", "P" + QString::number(no)));
    PeriodList()->Add(periods.back());
  }
  std::vector<TTeacherTD*> teachers;
  std::vector<TRoomTD*> rooms;
  for (int t = 1; t <= 60; ++t) {
    teachers.push_back(new TTeacherTD("Family" + QString::number(t), "First", false, false, t, 0, 0, 0, 0, "", "", "",
                                      "", "", "Ms", "T" + QString::number(t), ""));
    TeacherList()->AddTeacher(teachers.back());
    rooms.push_back(new TRoomTD("Room " + QString::number(t), t, 30, 1, "", "", "R" + QString::number(t)));
    RoomList()->Add(rooms.back());
  }
  std::vector<TClassNameTD*> classNames;
  for (int c = 1; c <= 8; ++c) {
    classNames.push_back(new TClassNameTD("Subject " + QString::number(c), "SU" + QString::number(c),
                                          "Subject " + QString::number(c), "SU" + QString::number(c), "", "", "", "",
                                          "", nullptr, c));
    ClassNameList()->Add(classNames.back());
  }
  std::vector<std::vector<TClassTD*>> classesOf(static_cast<size_t>(ARollClasses));
  std::vector<std::pair<TClassGroupTD*, int>> groups;
  int order = 0;
  for (int r = 0; r < ARollClasses; ++r) {
    auto* rollClass = new TRollClassTD("Roll " + QString::number(r + 1), "R" + QString::number(r + 1), "", "", r + 1);
    RollClassList()->Add(rollClass);
    for (int c = 0; c < 8; ++c) {
      ++order;
      auto* classGroup = new TClassGroupTD(rollClass, order, order, 100, 0, 0, 0, 5, order, "", "");
      ClassGroupList()->Add(classGroup);
      const int t = (r * 8 + c) % 60;
      classesOf[size_t(r)].push_back(classGroup->AddClass(teachers[size_t(t)], rooms[size_t(t)], "", 1, 0, nullptr,
                                                          classNames[size_t(c)]));
      groups.push_back({classGroup, c});
    }
  }
  GroupList()->CreateList();
  // Class c of every roll class at periods c, c + 8, ... of the cycle's 80.
  for (const auto& [classGroup, c] : groups)
    for (int k = 0; k < 5; ++k) classGroup->GetGroup()->AllocatePeriod(periods[size_t(c + 8 * (2 * k))], false);
  int student = 0;
  for (int r = 0; r < ARollClasses; ++r)
    for (int s = 0; s < AStudentsEach; ++s) {
      ++student;
      auto* st = new TStudentTD("Family", "First", "", "", "S" + QString::number(student), "", "", "", "", "", "", "",
                                "", "", "", "", "", student);
      StudentList()->Add(st);
      for (TClassTD* aClass : classesOf[size_t(r)]) st->AddClass(aClass, "E");
    }
}

void StudentTimetables(benchmark::State& state) {
  FreeObjectsTD();
  FreeTDDataModelMapper();
  CreateObjectsTD();
  MakeSchool(gTiny ? 3 : 60, 25);
  QTemporaryDir folder;
  CreateObjects();
  InitialiseExportFileSpecs();
  slSettingNames = new QStringList{"Bench"};
  NoSettings = 1;
  SettingNumber = 1;
  SettingCurrent = "Bench";
  TEC::CreateFieldSettingObj();
  const QStringList fields = {"Student Code",  "Student Last Name", "Class Code",  "Teacher Code",
                              "Room Code",     "Day Number",        "Period Code", "Period Number",
                              "Roll Class Code + Class Code", "Export Spare Field 1"};
  TFieldSetting* setting = ECStudentTimetables->Setting(1);
  for (int i = 0; i < fields.size(); ++i) setting->FieldRecordObjFromFieldName(fields[i])->fOrderNo = i + 1;
  setting->ResetNoFieldsIncluded();
  setting->SortList();
  qint64 lines = 0;
  for (auto _ : state) {
    const TConfiguredExportResult result = WriteConfiguredExportFiles(folder.path());
    if (!result.FailedPath.isEmpty()) state.SkipWithError("the file could not be written");
    benchmark::DoNotOptimize(result.FlatFiles.size());
  }
  {
    TExportLines check;
    QList<int> nulls(fields.size(), 0);
    slFillForStudentTimetable(check, fields, nulls);
    lines = check.Count();
  }
  state.counters["lines"] = double(lines);
  DestroyObjects();
}

BENCHMARK(StudentTimetables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) gTiny = gTiny || std::strcmp(argv[i], "--tiny") == 0;
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) { gSchool = file; });
}
