// Reading a large timetable file into the timetable model and writing it back, beside what the XML layer
// alone takes to parse and to save the same file; a read with the first save after it; and the change test
// right after a read. The schools are made by testdata/timetable/make_school.py into a temporary folder
// (--tiny: a small one only): the large school, and schools of the shapes that real schools have (many roll
// classes, many meetings, many small classes), each read beside its parse; every read also gives its median
// CPU time per file and per megabyte of the file, with the median parse of the same file beside them, and
// the CPU time of the first read of the file in the process ("first read ms", a fresh process's where the
// benchmark runs alone: --benchmark_filter). School files named on the command line (FILE.tdf9 ...) are read
// as the shapes are, as ReadIntoModel/<file name>.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/td_bench_school.h"
#include "bench/thread_cpu_time.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "platform/xml/xml_element.h"
#include "core/project.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/teacher_td.h"

namespace {

QString gSchool;
QString gCopy;

// The shapes read beside the large school, by their generator switch.
const char* const kShapes[] = {"rolls", "meetings", "classes"};

void OpenSchool() {
  FreeObjectsTD();
  CreateObjectsTD();
  Project->fFileTD = gCopy;  // the write-back target, made by the first save
  if (!TReadTDControl::ReadData(gSchool, false)) std::abort();
}

void Parse(benchmark::State& state, const QString& path) {
  for (auto _ : state) benchmark::DoNotOptimize(TXMLDocumentRef::LoadFromFile(path).DocumentElement());
}

using bench_time::Median;
using bench_time::ThreadSeconds;

// The read of a school: the median read per file and per megabyte, and beside it the median of as many
// parses of the same file taken in turn with the reads (all in CPU time), so that the load of the machine
// weighs on both alike. Each starts with the previous document freed, so that both find the memory in the
// same state.
void Read(benchmark::State& state, const QString& path) {
  // The first read of the file, before any parse of it: it alone finds no memory freed by an earlier one.
  static std::map<QString, double> firstReads;
  if (!firstReads.count(path)) {
    FreeObjectsTD();
    FreeTDDataModelMapper();
    CreateObjectsTD();
    const double read = ThreadSeconds();
    if (!TReadTDControl::ReadData(path, false)) state.SkipWithError("the school did not read");
    firstReads[path] = ThreadSeconds() - read;
  }
  std::vector<double> reads, parses;
  for (auto _ : state) {
    state.PauseTiming();
    FreeObjectsTD();
    FreeTDDataModelMapper();
    CreateObjectsTD();
    {
      const double parse = ThreadSeconds();
      const TXMLDocumentRef document = TXMLDocumentRef::LoadFromFile(path);
      benchmark::DoNotOptimize(document.DocumentElement());
      parses.push_back(ThreadSeconds() - parse);
    }
    state.ResumeTiming();
    const double read = ThreadSeconds();
    if (!TReadTDControl::ReadData(path, false)) state.SkipWithError("the school did not read");
    reads.push_back(ThreadSeconds() - read);
  }
  const double megabytes = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
  state.counters["read ms"] = Median(reads) * 1e3;
  state.counters["read ms/MB"] = megabytes > 0 ? Median(reads) * 1e3 / megabytes : 0;
  state.counters["parse ms"] = Median(parses) * 1e3;
  state.counters["first read ms"] = firstReads[path] * 1e3;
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

// A read followed by the first save, which files every family the writer looks records up in.
void ReadThenWriteBack(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FreeObjectsTD();
    CreateObjectsTD();
    Project->fFileTD = gCopy;
    state.ResumeTiming();
    if (!TReadTDControl::ReadData(gSchool, false)) state.SkipWithError("the school did not read");
    if (!TSaveTDControl::SaveData(gCopy)) state.SkipWithError("the school was not written");
  }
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
BENCHMARK(ReadThenWriteBack)->Unit(benchmark::kMillisecond);
BENCHMARK(IfSaveAfterRead)->Unit(benchmark::kMillisecond);

}  // namespace

void RegisterRead(const std::string& name, const QString& file) {
  benchmark::RegisterBenchmark(("ReadIntoModel/" + name).c_str(), [file](benchmark::State& state) { Read(state, file); })
      ->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv) {
  QStringList files;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i)
    if (i > 0 && QByteArray(argv[i]).endsWith(".tdf9"))
      files << QString::fromLocal8Bit(argv[i]);
    else
      rest.push_back(argv[i]);
  const int count = int(rest.size());
  rest.push_back(nullptr);
  for (const QString& file : files) RegisterRead(QFileInfo(file).completeBaseName().toStdString(), file);
  QStringList sizes{QStringLiteral("--large")};
  for (const char* shape : kShapes) sizes << "--" + QString::fromLatin1(shape);
  return td_bench::RunSchoolFileBenchmarks(count, rest.data(), sizes, [](const QString& name, const QString& file) {
    if (name == QLatin1String("large") || name == QLatin1String("tiny")) {
      gSchool = file;
      gCopy = QFileInfo(file).dir().filePath("Copy.tdf9");
      return;
    }
    const std::string shape = name.toStdString();
    benchmark::RegisterBenchmark(("ParseOnly/" + shape).c_str(), [file](benchmark::State& state) { Parse(state, file); })
        ->Unit(benchmark::kMillisecond);
    RegisterRead(shape, file);
  }, "[FILE.tdf9...]");
}
