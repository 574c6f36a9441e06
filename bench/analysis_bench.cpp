// The analysis set-up sequence and the allocation codes of every roll class and teacher under both rule
// sets, over schools made by testdata/timetable/make_school.py: the sample, the medium (clash-free) and
// the large one (--tiny: the tiny one alone).
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "bench/td_bench_school.h"
#include "core/project.h"
#include "files/xml/timetable/read_td_control.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using td_bench::OpenSchool;

// Called after the timed loop, so reading the counts adds nothing to the measured time; they
// describe the school that is open at that moment.
void Sizes(benchmark::State& state) {
  state.counters["groups"] = NoGroupsTD();
  state.counters["periods"] = NoPeriodsTD();
  state.counters["roll_classes"] = RollClassTDList->Count();
  state.counters["teachers"] = TeacherTDList->Count();
  state.counters["block_dim"] = TheSchool.BlockDimension;
}

// The school is opened once, outside the timing, and nothing is released between iterations, so
// every iteration after the first sets up again over the tables the one before it left.
void SetUpSequence(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  for (auto _ : state) {
    if (!AnalysisTablesSetUp(false, false)) state.SkipWithError("the set-up failed");
    AllocationsSetup();
  }
  Sizes(state);
}

// The tables are set up once before the loop, so the time covers only the display set-ups and the
// codes read from them. One iteration goes through both rule sets: with 3 roll classes and 4
// teachers it makes 2 x (3 + 4) = 14 set-ups.
void AllCodes(benchmark::State& state, const QString& AFile) {
  OpenSchool(AFile);
  if (!AnalysisTablesSetUp(false, false)) std::abort();
  AllocationsSetup();
  qint64 letters = 0;
  for (auto _ : state)
    for (bool old : {false, true}) {
      for (AllocateType type : {rClassA, teacherA}) {
        const int count = type == rClassA ? RollClassTDList->Count() : TeacherTDList->Count();
        // Order numbers start at 1, so the count itself is included.
        for (int no = 1; no <= count; ++no) {
          const int blocks = FindBlcksForRCRmOrTchr(type, no);
          const bool built = old ? SetUpAllocationDisplayOld(type, 1, blocks, no, false)
                                 : SetUpAllocationDisplay(type, 1, blocks, no, false, false);
          if (!built) state.SkipWithError("the codes failed");
          // One code is read from each display, for the group of its first block; adding it to the
          // sum that DoNotOptimize takes keeps the reads from being optimised away.
          letters += ListPeriodStatusCode(type, no, FindGrpfromRCRmOrTchr(type, no, 1), 1, 1, false).unicode();
        }
      }
    }
  benchmark::DoNotOptimize(letters);
  Sizes(state);
}

}  // namespace

int main(int argc, char** argv) {
  return td_bench::RunSchoolFileBenchmarks(
      argc, argv, {QString(), QStringLiteral("--medium"), QStringLiteral("--large")},
      [](const QString& name, const QString& file) {
        // This only registers the benchmark. Google Benchmark keeps its own copies of the name and
        // the file argument, so the temporary string may end with this statement.
        benchmark::RegisterBenchmark(("SetUpSequence/" + name).toStdString().c_str(), SetUpSequence, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AllCodes/" + name).toStdString().c_str(), AllCodes, file)
            ->Unit(benchmark::kMillisecond);
      });
}
