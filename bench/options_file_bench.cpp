// The options file on the main options instance (--tiny: 60 students): a save of the whole model, a read of
// the saved file into fresh lists, and the change test right after a read.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/no_dialogs.h"
#include "bench/options_bench_module.h"
#include "core/project.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/objects_so.h"
#include "platform/modal_service.h"
#include "testing/options_instances.h"

namespace {

// The benchmarks share one model and gFile and depend on their registration order: main builds the
// instance, the save writes it to gFile, the read replaces the model with what that file holds,
// and the change test asks about the model the last read left. Without an earlier save, the read
// has no file in the new temporary folder.
QString gFile;
OptionsInstances::TShape gShape;

int Preferences() {
  int n = 0;
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) n += s->ListPreferencesSO().Count();
  return n;
}

// Drops the mapper along with the old lists, so each read starts with empty lists and no mapper
// from an earlier pass.
void Fresh() {
  FreeObjectsSO();
  fSODataModelMapper.reset();
  CreateObjectsSO();
  Project->SetFileSO(gFile);
}

void SaveOptionsFile(benchmark::State& state) {
  for (auto _ : state)
    if (!TSaveSOControl::SaveData(gFile)) state.SkipWithError("the save failed");
  state.counters["preferences"] = Preferences();
}

void ReadOptionsFile(benchmark::State& state) {
  for (auto _ : state) {
    // Freeing and recreating the lists stays out of the measured time.
    state.PauseTiming();
    Fresh();
    state.ResumeTiming();
    if (!TReadSOControl::ReadData(gFile)) state.SkipWithError("the read failed");
  }
  // Counted from the lists just read, so it should equal the save's counter when no preference is
  // lost.
  state.counters["preferences"] = Preferences();
}

void IfSaveAfterRead(benchmark::State& state) {
  // Starts true, so the check after the loop passes only if IfSave ran and last returned false.
  bool changed = true;
  for (auto _ : state) {
    changed = TSaveSOControl::IfSave();
    benchmark::DoNotOptimize(changed);
  }
  if (changed) state.SkipWithError("a file just read reports a change");
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  TNoDialogsResponder responder;
  const TBenchApplication<QApplication> app(args, responder);
  QTemporaryDir work;
  gFile = work.filePath("Main.sof9");
  OpenOptionsBenchModule();
  if (args.tiny) gShape.students = 60;
  OptionsInstances::Build(gShape);
  const char* suffix = args.tiny ? "/tiny" : "/main";
  benchmark::RegisterBenchmark((std::string("SaveOptionsFile") + suffix).c_str(), SaveOptionsFile)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((std::string("ReadOptionsFile") + suffix).c_str(), ReadOptionsFile)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark((std::string("IfSaveAfterRead") + suffix).c_str(), IfSaveAfterRead)
      ->Unit(benchmark::kMillisecond);
  const int result = RunOptionsBenchmarks(args);
  // RunOptionsBenchmarks frees the model and Project but not the mapper, which is released here
  // while app still exists.
  fSODataModelMapper.reset();
  return result;
}
