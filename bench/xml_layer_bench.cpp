// Loading and saving a large timetable-like document through the XML layer and through bare pugixml.
// --tiny uses a small document; --size_mb=N sets the size (20 by default).
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>

#include "bench/bench_args.h"
#include "platform/xml/xml_document.h"

namespace {

int gSizeMB = 20;
bool gTiny = false;
// Both paths are set in main before the benchmarks run, because a benchmark function receives
// nothing but its State.
QString gFile;
QString gOut;

// The size is tested before each record, so the result passes targetBytes by less than one record
// plus the closing tags. The running number makes name, code and email differ from record to
// record.
QByteArray MakeDocument(qint64 targetBytes) {
  QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDV9><Teachers>";
  int i = 0;
  while (xml.size() < targetBytes) {
    xml += "<Teacher><Guid>{6F9619FF-8B86-D011-B42D-00C04FC964FF}</Guid><Name>Teacher " +
           QByteArray::number(i) + "</Name><Code>T" + QByteArray::number(i) +
           "</Code><Load>1250</Load><Email>teacher" + QByteArray::number(i) +
           "@school.edu.au</Email><Unavailable><Period>3</Period><Period>17</Period></Unavailable></Teacher>";
    ++i;
  }
  xml += "</Teachers></TDV9>";
  return xml;
}

void LayerLoad(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the loop, so each pass also pays for creating and destroying the tree.
    TXMLDocument document;
    if (!document.LoadFromFile(gFile)) state.SkipWithError("load failed");
    // Using the root element keeps the compiler from discarding the load as unused work.
    benchmark::DoNotOptimize(document.DocumentElement());
  }
}

void PugiLoad(benchmark::State& state) {
  // Encoded once ahead of the loop, which keeps the path conversion out of the timing.
  const QByteArray path = QFile::encodeName(gFile);
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_file(path.constData())) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(document.document_element());
  }
}

void LayerSave(benchmark::State& state) {
  // Loaded before the loop, so only the saves are timed.
  TXMLDocument document;
  document.LoadFromFile(gFile);
  for (auto _ : state)
    if (!document.SaveToFile(gOut)) state.SkipWithError("save failed");
}

void PugiSave(benchmark::State& state) {
  pugi::xml_document document;
  document.load_file(QFile::encodeName(gFile).constData());
  const QByteArray out = QFile::encodeName(gOut);
  // format_raw writes neither indentation nor line breaks.
  for (auto _ : state)
    if (!document.save_file(out.constData(), "", pugi::format_raw, pugi::encoding_utf8))
      state.SkipWithError("save failed");
}

BENCHMARK(LayerLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(PugiLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PugiSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv, [](int, char** argv, int& i) { return IntOption(argv[i], "--size_mb=", gSizeMB); },
                  "[--size_mb=N]");
  gTiny = args.tiny;
  // QCoreApplication keeps referring to the count and the argument array, so args is declared
  // first and outlives app.
  QCoreApplication app(args.count, args.data());
  // The directory is deleted with this object, which therefore has to live until RunBenchmarks
  // returns.
  QTemporaryDir dir;
  gFile = dir.filePath("bench.xml");
  gOut = dir.filePath("bench-out.xml");
  QFile file(gFile);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  // Widened before multiplying: 2048 MB is 2147483648 bytes, one more than a 32-bit int holds.
  file.write(MakeDocument(gTiny ? 4096 : qint64(gSizeMB) * 1024 * 1024));
  // Closing flushes the buffered data, so the benchmarks read the file from disk in full.
  file.close();
  args.RunBenchmarks();
  return 0;
}
