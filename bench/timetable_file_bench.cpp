// Reading a large timetable file into the timetable model and writing it back, beside what the XML layer
// alone takes to parse and to save the same file; and the change test right after a read. The school is
// made by testdata/timetable/make_school.py into a temporary folder (--tiny: a small one).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/td_bench_school.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/xml/xml_element.h"
#include "core/project.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString gSchool;
QString gCopy;

void OpenSchool() {
  FreeObjectsTD();
  CreateObjectsTD();
  Project->fFileTD = gCopy;  // the write-back target, made by the first save
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
}

void ParseOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TXMLDocumentRef::LoadFromFile(gSchool).DocumentElement());
}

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
  for (auto _ : state) {
    state.PauseTiming();
    FreeObjectsTD();
    CreateObjectsTD();
    state.ResumeTiming();
    if (!TReadTDControl::ReadData(gSchool, false)) state.SkipWithError("the school did not read");
  }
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
  return td_bench::RunSchoolFileBenchmarks(argc, argv, {QStringLiteral("--large")},
                                           [](const QString&, const QString& file) {
                                             gSchool = file;
                                             gCopy = QFileInfo(file).dir().filePath("Copy.tdf9");
                                           });
}
