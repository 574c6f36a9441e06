// The configured exports. Student timetables (kind 3) with ten fields over 1,500 students of 40 lessons
// each (60 roll classes of 25 students, 8 classes of 5 periods in each roll class; --tiny: 75 students).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_args.h"
#include "bench/td_bench_school.h"
#include "core/project.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_config_files.h"
#include "exchange/export/export_writer.h"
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

bool gTiny = false;
QTemporaryDir* gFolder = nullptr;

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
    const TConfiguredExportResult result = WriteConfiguredExportFiles(gFolder->path());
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

}  // namespace

BENCHMARK(StudentTimetables)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  gTiny = args.tiny;
  QCoreApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  QTemporaryDir folder;
  gFolder = &folder;
  Project = new TProject;
  Project->SetModule(TD);
  CreateObjectsTD();
  MakeSchool(gTiny ? 3 : 60, 25);
  benchmark::Initialize(&args.count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsTD();
  delete Project;
  Project = nullptr;
  return 0;
}
