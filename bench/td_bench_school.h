#pragma once
// What the timetable benchmarks share: a responder that stops the run at any dialog, the schools of
// testing/timetable_school_builder.h (the school of teachers for the teacher displays among them), and the
// run over schools made by testdata/timetable/make_school.py.
#include <QApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "bench/bench_application.h"
#include "bench/td_bench_teardown.h"
#include "bench/bench_args.h"
#include "core/the_number.h"
#include "core/project.h"

#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "testing/timetable_school_builder.h"
#include "timetable/model/objects_td.h"

namespace td_bench {

// A benchmark shows no dialog: one would wait for an answer nobody gives.
class TNoDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    std::cerr << "unexpected message: " << request.text.toStdString() << '\n';
    std::abort();
  }
};

using school_builder::MakeTeacherSchool;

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
// Every registered benchmark run in the timetable module, open on ATask, after AMake has filled the model;
// the model is freed afterwards.
inline int RunInTimetableModule(TBenchArgs& args, TTaskTD ATask, const std::function<void()>& AMake) {
  Project = new TProject;
  Project->SetModule(TD);
  Project->fTaskTD = ATask;
  CreateObjectsTD();
  AMake();
  args.RunBenchmarks();
  FreeObjectsTD();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}

inline int RunTeacherBenchmarks(int argc, char** argv, TTaskTD ATask) {
  TBenchArgs args(argc, argv);
  const int teachers = args.tiny ? 40 : 400;
  UseOffscreenScreenUnlessSet();
  QApplication app(args.count, args.data());
  TNoDialogs responder;
  ModalService::SetResponder(&responder);
  return RunInTimetableModule(args, ATask, [teachers] { MakeTeacherSchool(teachers); });
}

// A school of make_school.py with the size option ("--large", "--tiny" ..., empty for the sample) written into
// the folder; empty, with a line on the error stream, when it could not be made.
inline QString MakeSchoolFile(const QTemporaryDir& AFolder, const QString& ASize, const QString& AName) {
  const QString file = AFolder.filePath(AName);
  QStringList arguments = {SourceTreeFile("testdata/timetable/make_school.py"), file};
  if (!ASize.isEmpty()) arguments << ASize;
  if (QProcess::execute(QStringLiteral("python3"), arguments) != 0) {
    std::cerr << "the school could not be made\n";
    return QString();
  }
  return file;
}

// The name a made school goes by: its size option without the dashes, or "sample".
inline QString SchoolName(const QString& ASize) { return ASize.isEmpty() ? QStringLiteral("sample") : ASize.mid(2); }

// The run of a benchmark over made schools: each of ASizes (a size option of make_school.py, empty for the
// sample; --tiny on the command line stands for them all) made into <name>.tdf9 in a temporary folder, the
// name being the option without its dashes or "sample"; ARegister registers the benchmarks of each school
// by its name and file, then every registered benchmark runs and the model is freed. AUsage as TBenchArgs
// takes it.
inline int RunSchoolFileBenchmarks(int argc, char** argv, QStringList ASizes,
                                   const std::function<void(const QString&, const QString&)>& ARegister,
                                   const char* AUsage = "") {
  TBenchArgs args(argc, argv, AUsage);
  if (args.tiny) ASizes = {QStringLiteral("--tiny")};
  TNoDialogs responder;
  const TBenchApplication<QCoreApplication> app(args, responder);
  QTemporaryDir folder;
  for (const QString& size : ASizes) {
    const QString name = SchoolName(size);
    const QString file = MakeSchoolFile(folder, size, name + ".tdf9");
    if (file.isEmpty()) return 1;
    ARegister(name, file);
  }
  Project = new TProject;
  Project->SetModule(TD);
  args.RunBenchmarks();
  FreeTimetableProgram();
  return 0;
}

}  // namespace td_bench
