// Reading a large timetable file into the timetable model and writing it back, beside what the XML layer
// alone takes to parse and to save the same file; and the change test right after a read. The schools are
// made by testdata/timetable/make_school.py into a temporary folder (--tiny: small ones): the large school,
// and schools of the shapes that real schools have (many roll classes, many meetings, many small classes),
// each read beside its parse.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "bench/td_bench_school.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "platform/xml/xml_element.h"
#include "core/project.h"
#include "testing/source_files.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString gSchool;
QString gCopy;

// The shapes read beside the large school, by their generator switch.
const char* const kShapes[] = {"rolls", "meetings", "classes"};

QString Generator() { return SourceTreeFile("testdata/timetable/make_school.py"); }

void OpenSchool() {
  FreeObjectsTD();
  CreateObjectsTD();
  Project->fFileTD = gCopy;  // the write-back target, made by the first save
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
}

void Parse(benchmark::State& state, const QString& path) {
  for (auto _ : state) benchmark::DoNotOptimize(TXMLDocumentRef::LoadFromFile(path).DocumentElement());
}

void Read(benchmark::State& state, const QString& path) {
  for (auto _ : state) {
    state.PauseTiming();
    FreeObjectsTD();
    CreateObjectsTD();
    state.ResumeTiming();
    if (!TReadTDControl::ReadData(path, false)) state.SkipWithError("the school did not read");
  }
}

void ParseOnly(benchmark::State& state) { Parse(state, gSchool); }

// Saving the document a write-back gives (it adds the derived timetable family).
void SaveOnly(benchmark::State& state) {
  OpenSchool();
  if (!TSaveTDControl::SaveData(gCopy)) std::abort();
  const TXMLDocumentRef document = TXMLDocumentRef::LoadFromFile(gCopy);
  for (auto _ : state) {
    QFile file(gCopy + ".xml");
    if (!file.open(QIODevice::WriteOnly)) std::abort();
    file.write(document.SaveToBytes("<?xml version=\"1.0\"?>"));
  }
}

void ReadIntoModel(benchmark::State& state) {
  Read(state, gSchool);
  state.counters["teachers"] = TeacherTDList ? TeacherTDList->Count() : 0;
}

void WriteBack(benchmark::State& state) {
  OpenSchool();
  for (auto _ : state)
    if (!TSaveTDControl::SaveData(gCopy)) state.SkipWithError("the school was not written");
}

void IfSaveAfterRead(benchmark::State& state) {
  OpenSchool();
  for (auto _ : state)
    if (TSaveTDControl::IfSave() != TTDSaveState::NoChanges) state.SkipWithError("a read school has changes");
}

BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadIntoModel)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(IfSaveAfterRead)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  QString size = QStringLiteral("--large");
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0)
      size = QStringLiteral("--tiny");
    else
      args.push_back(argv[i]);
  }
  int count = int(args.size());
  QCoreApplication app(count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  ModalService::SetBusyCursorHook({[] { return false; }, [](bool) {}});
  QTemporaryDir folder;
  gSchool = folder.filePath("School.tdf9");
  gCopy = folder.filePath("Copy.tdf9");
  const auto make = [&](const QString& path, QStringList switches) {
    if (QProcess::execute(QStringLiteral("python3"), QStringList{Generator(), path} + switches) == 0) return true;
    std::cerr << "the school could not be made\n";
    return false;
  };
  if (!make(gSchool, {size})) return 1;
  for (const char* shape : kShapes) {
    const QString path = folder.filePath(QString::fromLatin1(shape) + ".tdf9");
    QStringList switches{"--" + QString::fromLatin1(shape)};
    if (size == QLatin1String("--tiny")) switches << size;
    if (!make(path, switches)) return 1;
    benchmark::RegisterBenchmark((std::string("ParseOnly/") + shape).c_str(),
                                 [path](benchmark::State& state) { Parse(state, path); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("ReadIntoModel/") + shape).c_str(),
                                 [path](benchmark::State& state) { Read(state, path); })
        ->Unit(benchmark::kMillisecond);
  }
  Project = new TProject;
  Project->SetModule(TD);
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeObjectsTD();
  FreeTDDataModelMapper();
  FreeTheNumberObject();
  delete Project;
  Project = nullptr;
  return 0;
}
