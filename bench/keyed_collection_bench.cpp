// Adding keys to the keyed collections and looking each one up again, the way the mappers index a document
// and the readers resolve its references. Items are element handles of one document.
// --tiny uses 1,000 keys; --keys=N sets the number (100,000 by default).
#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstring>

#include "files/xml/keyed_collections.h"
#include "platform/guid.h"
#include "platform/xml/xml_element.h"

namespace {

int gKeys = 100000;
QStringList gGuids;
QList<TXMLElement> gItems;
TXMLDocumentRef gDocument;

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

BENCHMARK(SimpleAddAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(SimpleRefillAndLookUp)->Unit(benchmark::kMillisecond);
BENCHMARK(ComplexAddAndLookUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tiny") == 0) gKeys = 1000;
    else if (std::strncmp(argv[i], "--keys=", 7) == 0) gKeys = std::atoi(argv[i] + 7);
    else args.push_back(argv[i]);
  }
  int count = int(args.size());
  QCoreApplication app(count, args.data());
  SetUp();
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gItems.clear();
  gDocument = TXMLDocumentRef();
  return 0;
}
