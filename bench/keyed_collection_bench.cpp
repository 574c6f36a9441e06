// Adding keys to the keyed collections and looking each one up again, the way the mappers index a document
// and the readers resolve its references. Items are element handles of one document. Beside them, opening
// a timetable file of as many records through the mapper, against parsing it alone.
// --tiny uses 1,000 keys; --keys=N sets the number (100,000 by default).
#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "bench/bench_args.h"
#include "files/xml/keyed_collections.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/guid.h"
#include "platform/xml/xml_element.h"

namespace {

int gKeys = 100000;
QStringList gGuids;
QList<TXMLElement> gItems;
TXMLDocumentRef gDocument;
QString gFile;

void SetUp() {
  gDocument = TXMLDocumentRef::Create();
  TXMLElement family = gDocument.CreateDocumentElement("R").AppendElement("Teachers");
  for (int i = 0; i < gKeys; ++i) {
    gGuids << Platform::NewGuidText();
    gItems << family.AppendElement("Teacher");
  }
}

void SimpleAddAndLookUp(benchmark::State& state) {
  for (auto _ : state) {
    TSimpleCollection<TXMLElement> index;
    for (int i = 0; i < gKeys; ++i) index.AddItem(gGuids[i], gItems[i]);
    int found = 0;
    for (const QString& key : gGuids) found += !index.Items(key).IsNull();
    if (found != gKeys) state.SkipWithError("a key was lost");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * gKeys);
}

// The same on one collection emptied before each round, as a mapper that clears and opens again does.
void SimpleRefillAndLookUp(benchmark::State& state) {
  TSimpleCollection<TXMLElement> index;
  for (auto _ : state) {
    index.ClearAllData();
    for (int i = 0; i < gKeys; ++i) index.AddItem(gGuids[i], gItems[i]);
    int found = 0;
    for (const QString& key : gGuids) found += !index.Items(key).IsNull();
    if (found != gKeys) state.SkipWithError("a key was lost");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * gKeys);
}

// Ten items per owner, as the link families hold them.
void ComplexAddAndLookUp(benchmark::State& state) {
  for (auto _ : state) {
    TComplexCollection<TXMLElement> index;
    for (int i = 0; i < gKeys; ++i) index.AddItem(gGuids[i / 10], gItems[i]);
    int found = 0;
    for (int i = 0; i < gKeys; i += 10) found += index.Items(gGuids[i / 10]).Count();
    if (found != gKeys) state.SkipWithError("an item was lost");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * gKeys);
}

// Half the records in a simple family, half in a complex one with ten records per key.
void WriteFile() {
  TTDDataModelMapper mapper;
  for (int i = 0; i < gKeys / 2; ++i) {
    IXMLAllocations_Allocation allocation = mapper.AddAllocation(gGuids[i]);
    allocation.Set_ClassGroupID(gGuids[(i * 7) % gKeys]);
    allocation.Set_PeriodID(gGuids[(i * 13) % gKeys]);
    allocation.Set_Manual(i % 2 == 0);
    IXMLStudentLessons_StudentLesson lesson = mapper.AddStudentLesson(gGuids[i / 10]);
    lesson.Set_CourseID(QString());
    lesson.Set_LessonType("S");
    lesson.Set_ClassCode("ENG7A");
    lesson.Set_RollClassCode("7A");
  }
  mapper.Save(gFile);
}

void MapperOpen(benchmark::State& state) {
  for (auto _ : state) {
    TTDDataModelMapper mapper;
    mapper.Open(gFile, false);
    if (mapper.GetAllocationMapper().Count() != gKeys / 2) state.SkipWithError("records were lost");
  }
  state.SetItemsProcessed(state.iterations() * gKeys);
}

void ParseOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TXMLDocumentRef::LoadFromFile(gFile).DocumentElement());
}

BENCHMARK(SimpleAddAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(SimpleRefillAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(ComplexAddAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(MapperOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv, [](int, char** argv, int& i) { return IntOption(argv[i], "--keys=", gKeys); },
                  "[--keys=N]");
  if (args.tiny) gKeys = 1000;
  QCoreApplication app(args.count, args.data());
  SetUp();
  QTemporaryDir folder;
  gFile = folder.filePath("School.tdf9");
  WriteFile();
  args.RunBenchmarks();
  gItems.clear();
  gDocument = TXMLDocumentRef();
  return 0;
}
