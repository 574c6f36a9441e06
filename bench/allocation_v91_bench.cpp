// The second-generation engine on planted schools, cleared so that each can be filled again (--tiny: the
// small one only, each run once): small 5 days x 6 periods, 12 roll classes x 8 blocks, 30 teachers, 20 rooms; medium
// 10 x 6, 40 roll classes x 12 blocks with MRCGs and unavailability, 100 teachers, 60 rooms; large 10 x 8,
// 60 roll classes x 20 blocks, 150 teachers, 80 rooms. For each, three presses of Auto Allocate in the
// one-run mode and three in the three-phase mode, each the run the program makes (the tables set up,
// then the preparation, the search with the rows no timetable can complete set aside, and the fill):
// median and worst time, periods left and the engine's figures; and one recoding on its own.
// --size NAME runs that size alone, each run once. --check runs every remembered feasibility pass and
// resource analysis again and counts those that differ, and so does every recoding that takes codes from
// memory and every recount that works in only the changed rows. Each line ends with a hash of every cell
// code.
// --school PATH reads that file, clears its unlocked allocations, presses Auto Allocate once in the
// one-run mode and prints the passes, resource analyses and free choices the memo gave (of those asked),
// the differences --check found, the time, the periods placed and the periods left.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "bench/bench_application.h"
#include "bench/td_bench_teardown.h"
#include "core/project.h"
#include "core/the_number.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "platform/modal_service.h"
#include "testing/timetable_school_builder.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/objects_td.h"

namespace {

using namespace SecondGeneration;

// The engine's closing messages are answered and counted; nothing waits.
class TCountDialogs : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    ++count;
    last = request.text;
    return TModalReply{mrOk, false, {}};
  }
  int count = 0;
  QString last;
};
TCountDialogs gDialogs;

struct TSize {
  const char* name;
  school_builder::TSchoolShape shape;
};

const TSize kSizes[] = {
    {"small", {5, 6, 12, 8, 30, 20, 0, 1, 2, 0, 3, 1}},
    {"medium", {10, 6, 40, 12, 100, 60, 6, 2, 2, 0, 12, 2}},
    {"large", {10, 8, 60, 20, 150, 80, 0, 2, 2, 0, 0, 0}},
};

// The tables the display sets up before the press.
void SetUpTables() {
  if (!AnalysisTablesSetUp(false, false)) std::abort();
  AllocationsSetup();
}

void Prepare(bool ALocked) {
  SetUpTables();
  AutoPrepareV91(ALocked);
}

// The press of Auto Allocate in AMode, after the display's tables.
void Press(AllocationRun::TMode AMode, bool ALocked) {
  SetUpTables();
  AllocationRun::Run(AMode, ALocked, {AllocationRun::RunSeconds});
}

int Placed() { return AllocatedCells(); }

// Every cell code of the engine's state and the display copy, so that two builds' placements can be compared.
std::uint64_t CellsHash() {
  std::uint64_t hash = 14695981039346656037ull;
  for (const Array2DByte* cells : {&TheCells.PossibleAA, &TheCells.PossibleMA})
    for (const Array1DByte& row : *cells)
      for (std::uint8_t code : row) hash = (hash ^ code) * 1099511628211ull;
  return hash;
}

struct TRun {
  double seconds = 0;
  int left = 0, placed = 0, messages = 0;
  TEngineStatistics statistics;
  std::uint64_t cells = 0;
  TFeasibilityMemoStatistics memo;
  TRecodingMemoStatistics recoding;
};

void Print(const char* ASize, const char* AKind, std::vector<TRun> runs) {
  std::sort(runs.begin(), runs.end(), [](const TRun& a, const TRun& b) { return a.seconds < b.seconds; });
  const TRun& median = runs[runs.size() / 2];
  const TEngineStatistics& s = median.statistics;
  std::cout << ASize << ' ' << AKind << ": median " << median.seconds << " s, worst " << runs.back().seconds
            << " s; periods placed " << median.placed << ", left " << median.left << ", messages " << median.messages
            << "; placed " << s.periodsPlaced << ", forced " << s.forcedMoves << ", candidates " << s.candidatesTried
            << ", step-backs " << s.stepBacks << ", repairs " << s.repairsCalled << '/' << s.repairsSucceeded
            << ", targeted " << s.targetedMovesTried << '/' << s.targetedMovesSucceeded << ", last tries "
            << s.lastTryCalls << ", best saves " << s.bestStateSaves << ", restores " << s.bestStateRestores
            << ", recodings " << s.recodings << "; passes remembered " << median.memo.hits << " of "
            << median.memo.hits + median.memo.misses << ", resources remembered " << median.memo.resourceHits
            << " of " << median.memo.resourceHits + median.memo.resourceMisses << ", differing "
            << median.memo.mismatches
            << "; roll classes recoded from memory " << median.recoding.reused << " of "
            << median.recoding.reused + median.recoding.judged << ", differing " << median.recoding.mismatches;
  if (CheckRecodingMemo) std::cout << "; counts differing from a full recount " << s.countMismatches;
  std::cout << "; cells "
            << std::hex << median.cells << std::dec << std::endl;
}

// A press in AMode with its figures; the engine's state released after.
TRun Pressed(AllocationRun::TMode AMode, bool ALocked) {
  QElapsedTimer timer;
  gDialogs.count = 0;
  State().Statistics = {};
  timer.start();
  Press(AMode, ALocked);
  TRun run{timer.nsecsElapsed() / 1e9, AllocationRun::PeriodsLeft(TheCells.PossibleAA), Placed(), gDialogs.count,
           State().Statistics, CellsHash(), FeasibilityMemoStatistics(), RecodingMemoStatistics()};
  AutoClearV91();
  return run;
}

void RunSize(const TSize& ASize, int ARuns) {
  FreeObjectsTD();
  CreateObjectsTD();
  school_builder::MakePlantedSchool(ASize.shape);
  std::vector<TRun> ordinary, trial;
  for (int k = 0; k < ARuns; ++k) ordinary.push_back(Pressed(AllocationRun::TMode::OneRun, true));
  Print(ASize.name, "run", ordinary);
  for (int k = 0; k < ARuns; ++k) trial.push_back(Pressed(AllocationRun::TMode::ThreePhases, false));
  Print(ASize.name, "three phases", trial);
  Prepare(false);
  QElapsedTimer timer;
  timer.start();
  TryNewCoding(false, true);
  const double ms = timer.nsecsElapsed() / 1e6;
  std::cout << ASize.name << " one recoding: " << ms << " ms; cells " << std::hex << CellsHash() << std::dec
            << std::endl;
  AutoClearV91();
  if (ordinary.front().placed == 0) {
    std::cerr << ASize.name << ": the run placed nothing\n";
    std::exit(1);
  }
}

void RunSchool(const QString& AFile) {
  FreeObjectsTD();
  CreateObjectsTD();
  if (!TReadTDControl::ReadData(AFile, false)) std::abort();
  for (TGroupTD* group : GroupTDList->Records())
    for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i)
      if (!group->_ListPeriodsAllocated.Items(i)->fManual)
        group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(i));
  NinePointOneTD = true;
  // The allocations kept, as the display's preparation shows them.
  Prepare(false);
  const int before = Placed();
  State().Statistics = {};
  ResetFeasibilityMemoTotals();
  QElapsedTimer timer;
  timer.start();
  Press(AllocationRun::TMode::OneRun, false);
  const TFeasibilityMemoStatistics memo = FeasibilityMemoTotals();
  std::cout << "memo: passes remembered " << memo.hits << " of " << memo.hits + memo.misses
            << ", resources remembered " << memo.resourceHits << " of " << memo.resourceHits + memo.resourceMisses
            << ", choices remembered " << memo.choiceHits << " of " << memo.choiceHits + memo.choiceMisses
            << ", differing " << memo.mismatches << '\n';
  std::cout << "time " << timer.nsecsElapsed() / 1e9 << " s, periods placed " << Placed() - before << ", periods left "
            << AllocationRun::PeriodsLeft(TheCells.PossibleAA) << ", recodings " << State().Statistics.recodings
            << " (roll classes judged " << RecodingMemoStatistics().judged << ", reused "
            << RecodingMemoStatistics().reused << ", blocks reused " << RecodingMemoStatistics().blocksReused
            << ", meetings reused " << RecodingMemoStatistics().meetingsReused << " of "
            << RecodingMemoStatistics().meetingsReused + RecodingMemoStatistics().meetingsJudged << ", differing "
            << RecodingMemoStatistics().mismatches << "), passes " << FeasibilityMemoStatistics().misses
            << " (remembered " << FeasibilityMemoStatistics().hits << "), searches again "
            << State().Statistics.searchAgainAttempts << ", cells " << std::hex << CellsHash() << std::dec << '\n';
  AutoClearV91();
}

}  // namespace

int main(int argc, char** argv) {
  QString school;
  const char* only = nullptr;
  TBenchArgs args(argc, argv, [&](int argc, char** argv, int& i) {
    if (std::strcmp(argv[i], "--check") == 0) return CheckFeasibilityMemo = CheckRecodingMemo = true;
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) only = argv[++i];
    else if (std::strcmp(argv[i], "--school") == 0 && i + 1 < argc) school = QString::fromLocal8Bit(argv[++i]);
    else return false;
    return true;
  }, "[--check] [--size NAME] [--school FILE.tdf9]", TBenchTiming::Own);
  const bool tiny = args.tiny;
  const TBenchApplication<QCoreApplication> app(args, gDialogs);
  Project = new TProject;
  Project->SetModule(TD);
  NinePointOneTD = true;
  if (!school.isEmpty()) {
    RunSchool(school);
  } else {
    for (const TSize& size : kSizes) {
      if (only && std::strcmp(only, size.name) != 0) continue;
      RunSize(size, tiny || only ? 1 : 3);
      if (tiny) break;
    }
  }
  FreeAnalysisTables();
  td_bench::FreeTimetableProgram();
  return 0;
}
