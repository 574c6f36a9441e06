#pragma once
// What the timetable benchmarks share: a responder that stops the run at any dialog, a school of
// teachers for the teacher displays, built into the open timetable model, and the run over schools made
// by testdata/timetable/make_school.py.
#include <QApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "bench/bench_args.h"
#include "core/the_number.h"
#include "core/project.h"

#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace td_bench {

// A benchmark shows no dialog: one would wait for an answer nobody gives.
class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    std::cerr << "unexpected message: " << request.text.toStdString() << '\n';
    std::abort();
  }
};

// Five days of six periods; the teachers, each with classes in the class groups of 40 roll classes and a
// member of one of ten faculties with load limits. Every 25th code and every 40th name repeat the one
// before, so the duplicate colours have work to do.
inline void MakeTeacherSchool(int teachers) {
  for (int d = 1; d <= 5; ++d) {
    DayList()->AddToList("Day " + QString::number(d), "D" + QString::number(d), d, 0, QString());
    for (int p = 1; p <= 6; ++p)
      PeriodList()->Add(new TPeriodTD(QString(), PeriodList()->Count() + 1, -1, PeriodList()->Count() + 1, p, d, false,
                                      true, true, true, QString(), QString(), QString(), QString()));
  }
  for (int t = 1; t <= teachers; ++t) {
    const QString code = QStringLiteral("T%1").arg(t % 25 == 0 ? t - 1 : t);
    const QString family = QStringLiteral("Family%1").arg(t % 40 == 0 ? t - 1 : t);
    TeacherTDList->AddTeacher(new TTeacherTD(family, "First", t % 3 == 0, t % 5 == 0, t, t % 4, t % 2, 200,
                                             1800 + t % 7 * 100, "", "", "", "", code.toLower() + "@school.example",
                                             "Ms", code, ""));
  }
  for (int f = 1; f <= 10; ++f) {
    const QString code = QStringLiteral("F%1").arg(f);
    AddFacultyTD("Faculty " + code, code, "", f, 1200 + f * 50);
  }
  for (int r = 1; r <= 40; ++r) {
    auto* rollClass = new TRollClassTD(QStringLiteral("R%1").arg(r), QStringLiteral("R%1").arg(r), "", "", r);
    RollClassTDList->Add(rollClass);
    for (int b = 1; b <= 30; ++b) {
      auto* classGroup =
          new TClassGroupTD(rollClass, ClassGroupTDList->Count() + 1, 0, 100, 0, 0, 0, 4 + b % 3, b, "", "");
      ClassGroupTDList->Add(classGroup);
      const int n = ClassGroupTDList->Count();
      auto* className = new TClassNameTD(QStringLiteral("C%1").arg(n), QStringLiteral("C%1").arg(n), "", "", "", "",
                                         "", "", "", nullptr, ClassNameTDList->Count() + 1);
      ClassNameTDList->Add(className);
      TTeacherTD* teacher = TeacherTDList->Item(n % TeacherTDList->Count());
      classGroup->AddClass(teacher, nullptr, "", 1, 0, FacultyTDList->Item(n % 10), className);
    }
  }
  for (TTeacherTD* teacher : TeacherTDList->Records()) FacultyTDList->Item(teacher->GetOrderNo() % 10)->AddTeacher(teacher);
}

// Reads the school file into a fresh model, unless it is the one read last.
inline void OpenSchool(const QString& AFile) {
  static QString open;
  if (open == AFile) return;
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) std::abort();
  open = AFile;
}

// The run of a teacher-display benchmark: the timetable module open on ATask with a school of 400 teachers
// (40 with --tiny), every registered benchmark run, and the model freed.
inline int RunTeacherBenchmarks(int argc, char** argv, TTaskTD ATask) {
  TBenchArgs args(argc, argv);
  const int teachers = args.tiny ? 40 : 400;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(args.count, args.data());
  TNoDialogs responder;
  ModalService::SetResponder(&responder);
  Project = new TProject;
  Project->SetModule(TD);
  Project->fTaskTD = ATask;
  CreateObjectsTD();
  MakeTeacherSchool(teachers);
  benchmark::Initialize(&args.count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsTD();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}

// The run of a benchmark over made schools: each of ASizes (a size option of make_school.py, empty for the
// sample; --tiny on the command line stands for them all) made into <name>.tdf9 in a temporary folder, the
// name being the option without its dashes or "sample"; ARegister registers the benchmarks of each school
// by its name and file, then every registered benchmark runs and the model is freed.
inline int RunSchoolFileBenchmarks(int argc, char** argv, QStringList ASizes,
                                   const std::function<void(const QString&, const QString&)>& ARegister) {
  TBenchArgs args(argc, argv);
  if (args.tiny) ASizes = {QStringLiteral("--tiny")};
  QCoreApplication app(args.count, args.data());
  TNoDialogs responder;
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  QTemporaryDir folder;
  for (const QString& size : ASizes) {
    const QString name = size.isEmpty() ? QStringLiteral("sample") : size.mid(2);
    const QString file = folder.filePath(name + ".tdf9");
    QStringList arguments = {SourceTreeFile("testdata/timetable/make_school.py"), file};
    if (!size.isEmpty()) arguments << size;
    if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) {
      std::cerr << "the school could not be made\n";
      return 1;
    }
    ARegister(name, file);
  }
  Project = new TProject;
  Project->SetModule(TD);
  benchmark::Initialize(&args.count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsTD();
  FreeTDDataModelMapper();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}

}  // namespace td_bench
