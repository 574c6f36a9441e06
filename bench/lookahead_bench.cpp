// The lookahead's matrix search on random matrices up to 85 x 85 (--tiny: the smallest alone): time per
// call, with the share of matrices it calls infeasible that a plain maximum flow can fill; the matching
// values of two roll classes of 20 blocks, through the keyed pair index against a scan of the records for
// every look-up; and the Lookahead button's response (LookAhead) on a medium and a large planted school
// with half of each group's planted allocations kept (--tiny: a small school).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <iostream>
#include <random>

#include "bench/bench_application.h"
#include "bench/bench_args.h"
#include "bench/matrix_max_flow.h"
#include "bench/td_bench_school.h"
#include "core/project.h"
#include "core/the_number.h"
#include "testing/timetable_school_builder.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/lookahead_matrix.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/lookahead/matrix_check_for_tests.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/roll_class_td.h"

namespace {

using matrix_check::TPlainMatrix;

// Requirements from a placement within random capacities, so that half the matrices can be filled; the
// other half get random requirements of the same totals.
TPlainMatrix RandomMatrix(std::mt19937& rng, int R, int C, bool planted) {
  TPlainMatrix m;
  m.caps.assign(std::size_t(R), std::vector<int>(std::size_t(C)));
  m.rows.assign(std::size_t(R), 0);
  m.cols.assign(std::size_t(C), 0);
  for (auto& row : m.caps)
    for (int& v : row) v = std::uniform_int_distribution<int>(0, 2)(rng) == 0 ? 0 : std::uniform_int_distribution<int>(1, 3)(rng);
  int total = 0;
  for (int r = 0; r < R; ++r)
    for (int c = 0; c < C; ++c) {
      const int v = std::uniform_int_distribution<int>(0, std::min(1, m.caps[std::size_t(r)][std::size_t(c)]))(rng);
      m.rows[std::size_t(r)] += v;
      m.cols[std::size_t(c)] += v;
      total += v;
    }
  if (!planted) {
    std::fill(m.cols.begin(), m.cols.end(), 0);
    for (int k = 0; k < total; ++k) ++m.cols[std::size_t(std::uniform_int_distribution<int>(0, C - 1)(rng))];
  }
  return m;
}

bool FlowFeasible(const TPlainMatrix& m) { return matrix_flow::Feasible(m.rows, m.cols, m.caps); }

// The maximum flow agrees with the exhaustive search on small matrices, or the figures mean nothing.
bool FlowChecked() {
  std::mt19937 rng(7);
  for (int k = 0; k < 2000; ++k) {
    const int R = 1 + int(rng() % 4), C = 1 + int(rng() % 4);
    TPlainMatrix m;
    m.caps.assign(std::size_t(R), std::vector<int>(std::size_t(C)));
    for (auto& row : m.caps)
      for (int& v : row) v = int(rng() % 4);
    m.rows.assign(std::size_t(R), 0);
    m.cols.assign(std::size_t(C), 0);
    for (int& v : m.rows) v = int(rng() % 5);
    for (int& v : m.cols) v = int(rng() % 5);
    if (FlowFeasible(m) != matrix_check::BruteForceFeasible(m)) return false;
  }
  return true;
}

void Search(benchmark::State& state) {
  const int n = int(state.range(0));
  std::mt19937 rng(static_cast<std::uint32_t>(n));
  std::vector<TLookaheadMatrix> built;
  std::vector<bool> flow;
  for (int k = 0; k < 64; ++k) {
    const int R = std::max(1, n / 2 + int(rng() % std::uint32_t(n / 2 + 1))), C = n;
    const TPlainMatrix m = RandomMatrix(rng, std::min(R, n), C, k % 2 == 0);
    built.push_back(matrix_check::Build(m, n));
    flow.push_back(FlowFeasible(m));
  }
  int falseInfeasible = 0, flowFeasible = 0, calls = 0, badWitness = 0;
  std::size_t k = 0;
  for (auto _ : state) {
    TLookaheadMatrix x = built[k];
    const bool infeasible = SearchMatrix(x, 1);
    benchmark::DoNotOptimize(x.aRow);
    state.PauseTiming();
    if (calls < int(built.size())) {
      flowFeasible += flow[k];
      if (infeasible && flow[k]) ++falseInfeasible;
      if (!infeasible && !matrix_check::WitnessFault(built[k], x).empty()) ++badWitness;
    }
    ++calls;
    k = (k + 1) % built.size();
    state.ResumeTiming();
  }
  const int seen = std::min(calls, int(built.size()));
  state.counters["feasible_by_flow"] = flowFeasible;
  state.counters["false_infeasible"] = falseInfeasible;
  state.counters["false_infeasible_rate"] = flowFeasible ? double(falseInfeasible) / flowFeasible : 0.0;
  state.counters["matrices"] = seen;
  if (badWitness > 0) state.SkipWithError("a feasible verdict left a wrong placement");
}

// Two roll classes of 20 blocks each in a school of 40 periods.
std::pair<QList<TClassGroupTD*>, QList<TClassGroupTD*>> TwentyBlockPair() {
  static bool made = false;
  if (!made) {
    school_builder::TSchoolShape shape;
    shape.days = 5;
    shape.periodsPerDay = 8;
    shape.rollClasses = 4;
    shape.blocks = 20;
    shape.teachers = 40;
    shape.rooms = 30;
    school_builder::MakePlantedSchool(shape);
    made = true;
  }
  return {ListClassGroupsFromRollClass(RollClassTDList->Item(0)), ListClassGroupsFromRollClass(RollClassTDList->Item(1))};
}

void MatchingValuesKeyed(benchmark::State& state) {
  const auto [cols, rows] = TwentyBlockPair();
  for (auto _ : state) SetUpMatchingValues(cols, rows);
  state.counters["records"] = double(GroupClashTDList->size());
}

// What each look-up would cost as a scan of the records in creation order, for the look-ups the
// matching values make (both passes: every pair and, per pair, its groups against both lists).
void MatchingValuesScanned(benchmark::State& state) {
  const auto [cols, rows] = TwentyBlockPair();
  SetUpMatchingValues(cols, rows);  // every record made
  auto scan = [](TGroupTD* a, TGroupTD* b) -> TGroupClashTD* {
    for (TGroupClashTD* clash : *GroupClashTDList)
      if ((clash->fGroup1 == a && clash->fGroup2 == b) || (clash->fGroup1 == b && clash->fGroup2 == a)) return clash;
    return nullptr;
  };
  for (auto _ : state) {
    long long found = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (TClassGroupTD* c1 : cols)
        for (TClassGroupTD* c2 : rows) {
          found += scan(c1->GetGroup(), c2->GetGroup()) != nullptr;
          for (TClassGroupTD* c : rows) found += scan(c1->GetGroup(), c->GetGroup()) != nullptr;
          for (TClassGroupTD* c : cols) found += scan(c2->GetGroup(), c->GetGroup()) != nullptr;
        }
    benchmark::DoNotOptimize(found);
  }
  state.counters["records"] = double(GroupClashTDList->size());
}

// Every message of the lookahead answered, and the last one kept.
class TAdviceTaken : public TModalResponder {
public:
  TModalReply Respond(const TModalRequest& request) override {
    last = request.text;
    ++count;
    return TModalReply{mrOk, false, {}};
  }
  QString last;
  int count = 0;
};

school_builder::TSchoolShape LookaheadShape(int ASize) {
  school_builder::TSchoolShape s;
  s.keepAllocations = true;
  s.doubleBlocks = 1;
  s.unavailable = 6;
  s.meetings = 2;
  if (ASize == 0) {  // tiny
    s.days = 3;
    s.periodsPerDay = 4;
    s.rollClasses = 3;
    s.blocks = 4;
    s.teachers = 8;
    s.rooms = 6;
  } else if (ASize == 2) {  // large
    s.days = 6;
    s.periodsPerDay = 8;
    s.rollClasses = 40;
    s.blocks = 12;
    s.teachers = 120;
    s.rooms = 80;
    s.mrcgs = 4;
    s.meetings = 12;
    s.unavailable = 30;
  }
  return s;
}

// The school of the size with the second half of each group's planted allocations taken away, and the
// roll-class display's tables set up as the button finds them.
void MakeHalfPlanted(int ASize) {
  FreeObjectsTD();
  CreateObjectsTD();
  school_builder::MakePlantedSchool(LookaheadShape(ASize));
  for (TGroupTD* group : GroupTDList->Records()) {
    const int keep = group->_ListPeriodsAllocated.Count() / 2;
    while (group->_ListPeriodsAllocated.Count() > keep)
      group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Last());
  }
  if (!AnalysisTablesSetUp(false, false)) std::abort();
  AllocationsSetup(false);
}

void LookaheadResponse(benchmark::State& state) {
  const int size = int(state.range(0));
  MakeHalfPlanted(size);
  static TAdviceTaken responder;
  AnswerMessagesWith(responder);
  int searches = 0, badWitness = 0;
  TheLookahead.SearchWatch = [&](const TLookaheadMatrix& built, const TLookaheadMatrix& after, int mode,
                                 bool infeasible) {
    ++searches;
    if (!infeasible && !matrix_check::WitnessFault(built, after, mode).empty()) ++badWitness;
  };
  LookaheadUnused = false;
  bool result = true;
  LookAhead(false, false);  // the searches of one run, checked
  const int checked = searches;
  TheLookahead.SearchWatch = nullptr;
  for (auto _ : state) result = LookAhead(false, false);
  state.counters["groups"] = NoGroupsTD();
  state.counters["periods"] = NoPeriodsTD();
  state.counters["searches_per_run"] = checked;
  state.counters["result"] = result;
  state.counters["lookAheadValue"] = TheLookahead.lookAheadValue;
  state.counters["degfreedom"] = TheMatching.degfreedom;
  std::cerr << "advice (" << NoGroupsTD() << " groups): " << responder.last.toStdString() << '\n';
  if (badWitness > 0) state.SkipWithError("a feasible verdict left a wrong placement");
}

}  // namespace

int main(int argc, char** argv) {
  TBenchArgs args(argc, argv);
  QCoreApplication app(args.count, args.data());
  td_bench::TNoDialogs responder;
  ModalService::SetResponder(&responder);
  if (!FlowChecked()) {
    std::cerr << "the maximum flow disagrees with the exhaustive search\n";
    return 1;
  }
  auto* search = benchmark::RegisterBenchmark("MatrixSearch", Search)->Unit(benchmark::kMicrosecond);
  if (args.tiny)
    search->Arg(10);
  else
    search->Arg(10)->Arg(40)->Arg(85);
  benchmark::RegisterBenchmark("SetUpMatchingValues/keyed", MatchingValuesKeyed)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SetUpMatchingValues/scanned", MatchingValuesScanned)->Unit(benchmark::kMicrosecond);
  // Last: each remakes the model.
  auto* look = benchmark::RegisterBenchmark("LookAhead/halfPlanted", LookaheadResponse)->Unit(benchmark::kMillisecond);
  if (args.tiny)
    look->Arg(0)->Iterations(1);
  else
    look->Arg(1)->Arg(2);
  return td_bench::RunInTimetableModule(args, TPMatchingMatrix, [] {});
}
