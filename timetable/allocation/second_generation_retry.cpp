#include "timetable/allocation/second_generation_retry.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include <QScopeGuard>

#include "core/progress.h"
#include "timetable/allocation/run_budget.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/search_again.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"

namespace SecondGeneration {

namespace {

using Repair::Removable;

void SaveIfBest() {
  if (Repair::SaveIfBest()) ++State().Statistics.bestStateSaves;
}

// The repair starts again as on a new run: no infeasibility has come back yet.
void ClearRepairRecords() {
  State().WipeLoopCount = 0;
  for (Array1DInteger* a : {&State().SpreadCrash, &State().DoubleCrash}) std::fill(a->begin(), a->end(), 0);
  for (Array2DInteger* a : {&State().Teach2DCrash, &State().Room2DCrash, &State().RC2DCrash})
    for (Array1DInteger& row : *a) std::fill(row.begin(), row.end(), 0);
}

// A confirmed state again, recoded: no step open, no infeasibility recorded.
void Settle() {
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  TryNewCoding(false, true);
  ConfirmAllocations();
}

void RollClassesOf(int g, std::vector<bool>& chosen) {
  if (!Repair::IsGroupRow(g)) return;
  for (TRollClassTD* rc : GroupTDList->Item(g - 1)->GetListRollClasses())
    if (rc && rc->GetOrderNo() >= 1 && rc->GetOrderNo() < int(chosen.size())) chosen[std::size_t(rc->GetOrderNo())] = true;
}

// A few rows still needing periods, and about half the rows allocated where those are closed by a clash.
std::vector<bool> RowsInTheWay(std::mt19937& random) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  std::vector<bool> chosen(std::size_t(rows + 1), false);
  std::vector<int> left;
  for (int g = 1; g <= rows; ++g)
    if (At(TheCells.PeriodsRemForGrp, g) > 0) left.push_back(g);
  std::shuffle(left.begin(), left.end(), random);
  if (left.size() > 3) left.resize(3);
  std::bernoulli_distribution half(0.5);
  for (int g : left) {
    chosen[std::size_t(g)] = true;
    for (int p = 1; p <= P; ++p) {
      if (At(TheCells.PossibleAA, g, p) != 3 && At(TheCells.PossibleAA, g, p) != 5) continue;
      for (int x = 1; x <= rows; ++x)
        if (x != g && Repair::Allocated(x, p) && SchoolFacts::Clash(At(ArrayGroupClash, x, g)) && half(random))
          chosen[std::size_t(x)] = true;
    }
  }
  return chosen;
}

// The roll classes to free: those of the rows in the way, and a few taken at random.
std::vector<bool> InTheWay(std::mt19937& random, int attempt) {
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  std::vector<bool> chosen(std::size_t(RC + 2), false);
  const std::vector<bool> rows = RowsInTheWay(random);
  for (std::size_t g = 1; g < rows.size(); ++g)
    if (rows[g]) RollClassesOf(int(g), chosen);
  if (RC > 0) {
    std::uniform_int_distribution<int> any(1, RC);
    for (int k = 0; k <= attempt % 3; ++k) chosen[std::size_t(any(random))] = true;
  }
  return chosen;
}

// Meetings are left where they are: the search places them only when they are forced.
bool Freeable(int g, int p) { return Repair::IsGroupRow(g) && Removable(g, p); }

bool Closed(int g, int p) { return At(TheCells.PossibleAA, g, p) == 3 || At(TheCells.PossibleAA, g, p) == 5; }

// The rows allocated at p that share a teacher, room or roll class with row g.
void FreeClashingAt(int g, int p) {
  for (int x = 1, rows = NoGroupsTD() + NoMeetingsTD(); x <= rows; ++x)
    if (x != g && Freeable(x, p) && SchoolFacts::Clash(At(ArrayGroupClash, x, g))) DeAllocateGroup(x, p);
}

void FreeRow(int g) {
  for (int p = 1, P = NoPeriodsTD(); p <= P; ++p)
    if (Freeable(g, p)) DeAllocateGroup(g, p);
}

void FreeRollClass(int rc) {
  for (int b = 1, n = FindBlcksForRCRmOrTchr(rClassA, rc); b <= n; ++b)
    if (const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b); g >= 1) FreeRow(g);
}

// A smaller neighbourhood than whole roll classes (a school of few roll classes has nothing between one
// and all): the rows in the way, a few rows taken at random and, now and then, every row's allocations
// of one day.
void FreeRowsInTheWay(std::mt19937& random, int attempt) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  std::vector<bool> chosen = RowsInTheWay(random);
  std::uniform_int_distribution<int> any(1, rows);
  for (int k = 0; k <= attempt % 4; ++k) chosen[std::size_t(any(random))] = true;
  for (int g = 1; g <= rows; ++g)
    if (chosen[std::size_t(g)]) FreeRow(g);
  if (attempt % 3 == 2 && NoDaysTD() > 0) {
    const int d = std::uniform_int_distribution<int>(1, NoDaysTD())(random);
    for (int p = 1; p <= P; ++p)
      if (At(TheSchool.PeriodDay, p) == d)
        for (int g = 1; g <= rows; ++g)
          if (Freeable(g, p)) DeAllocateGroup(g, p);
  }
}

// The resource with the fewest periods to spare (a teacher, roll class or room still needing periods),
// its rows freed on a day or two, with the rows allocated there where its rows left are closed by a clash.
void FreeTightestOnDays(std::mt19937& random) {
  const struct {
    AllocateType kind;
    const Array1DInteger& act;
    const Array1DInteger& max;
  } kinds[] = {{teacherA, TheCells.TLotAct, TheCells.TLotMax}, {rClassA, TheCells.RCLotAct, TheCells.RCLotMax}, {roomA, TheCells.RLotAct, TheCells.RLotMax}};
  AllocateType kind = teacherA;
  int best = 0, spare = 0, ties = 0;
  for (const auto& k : kinds)
    for (std::size_t r = 1; r < k.act.size() && r < k.max.size(); ++r) {
      if (k.act[r] <= 0) continue;
      const int s = k.max[r] - k.act[r];
      if (best == 0 || s < spare) {
        kind = k.kind, best = int(r), spare = s, ties = 1;
      } else if (s == spare && std::uniform_int_distribution<int>(0, ties++)(random) == 0) {
        kind = k.kind, best = int(r);
      }
    }
  const int D = NoDaysTD(), P = NoPeriodsTD();
  if (best == 0 || D < 1) return;
  std::vector<bool> day(std::size_t(D + 1), false);
  for (int k = std::uniform_int_distribution<int>(1, 2)(random); k > 0; --k)
    day[std::size_t(std::uniform_int_distribution<int>(1, D)(random))] = true;
  for (int b = 1, n = FindBlcksForRCRmOrTchr(kind, best); b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(kind, best, b);
    if (g < 1) continue;
    const bool left = At(TheCells.PeriodsRemForGrp, g) > 0;
    for (int p = 1; p <= P; ++p) {
      if (!day[std::size_t(At(TheSchool.PeriodDay, p))]) continue;
      if (Freeable(g, p)) DeAllocateGroup(g, p);
      if (left && Closed(g, p)) FreeClashingAt(g, p);
    }
  }
}

// Whether period p is the one an infeasibility record names, or on its day for a day kind; every period
// where it names none.
bool InRecordsPeriod(const AllocRecord& r, int p) {
  const int period = r.AllocPeriod;
  if (period <= 0) return true;
  return Repair::DayKind(r.AllocType) ? At(TheSchool.PeriodDay, p) == At(TheSchool.PeriodDay, period) : p == period;
}

// The rows an infeasibility record names: the rows of a teacher, room or roll class allocated in its
// period or on its day (all of its rows when it names neither), or the group whose spread or double is
// in doubt.
void FreeNamedRows(const AllocRecord& r) {
  const int P = NoPeriodsTD();
  if (!Repair::ResourceKind(r.AllocType)) {
    if (Repair::IsGroupRow(r.AllocGroup)) FreeRow(r.AllocGroup);
    return;
  }
  const AllocateType kind = Repair::BaseKind(r.AllocType);
  for (int b = 1, n = FindBlcksForRCRmOrTchr(kind, r.AllocNumber); b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(kind, r.AllocNumber, b);
    for (int p = 1; g >= 1 && p <= P; ++p)
      if (InRecordsPeriod(r, p) && Freeable(g, p)) DeAllocateGroup(g, p);
  }
}

// The roll classes of what an infeasibility record names: a roll class, the groups of a teacher or
// room, or a group.
void FreeNamed(const AllocRecord& r) {
  std::vector<bool> chosen(std::size_t((RollClassTDList ? RollClassTDList->Count() : 0) + 2), false);
  if (Repair::ResourceKind(r.AllocType)) {
    const AllocateType kind = Repair::BaseKind(r.AllocType);
    if (kind == rClassA && r.AllocNumber >= 1 && r.AllocNumber < int(chosen.size())) chosen[std::size_t(r.AllocNumber)] = true;
    else
      for (int b = 1, n = FindBlcksForRCRmOrTchr(kind, r.AllocNumber); b <= n; ++b)
        RollClassesOf(FindGrpfromRCRmOrTchr(kind, r.AllocNumber, b), chosen);
  } else {
    RollClassesOf(r.AllocGroup, chosen);
  }
  for (std::size_t rc = 1; rc < chosen.size(); ++rc)
    if (chosen[rc]) FreeRollClass(int(rc));
}

// The rows allocated where a row of AWanted still needing periods is closed by a clash with them, in the
// periods AIn takes: what keeps out what the analysis names when none of it is placed to take back.
template <typename TIn>
void FreeBlockers(const std::vector<int>& AWanted, TIn AIn) {
  const int P = NoPeriodsTD(), rows = NoGroupsTD() + NoMeetingsTD();
  for (int g : AWanted) {
    if (g < 1 || g > rows || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    for (int p = 1; p <= P; ++p) {
      if (AIn(p) && Closed(g, p)) FreeClashingAt(g, p);
    }
  }
}

// One or two days taken at random among those where none of ARows has an open cell or an allocation.
std::vector<bool> ShutDays(std::mt19937& random, const std::vector<int>& ARows) {
  const int D = NoDaysTD(), P = NoPeriodsTD();
  std::vector<bool> shut(std::size_t(D + 1), true), chosen(std::size_t(D + 1), false);
  shut[0] = false;
  for (int g : ARows)
    for (int p = 1; p <= P; ++p)
      if (At(TheCells.PossibleAA, g, p) == 1 || Repair::Allocated(g, p)) shut[std::size_t(At(TheSchool.PeriodDay, p))] = false;
  std::vector<int> days;
  for (int d = 1; d <= D; ++d)
    if (shut[std::size_t(d)]) days.push_back(d);
  std::shuffle(days.begin(), days.end(), random);
  const std::size_t k = std::min<std::size_t>(days.size(), std::uniform_int_distribution<std::size_t>(1, 2)(random));
  for (std::size_t i = 0; i < k; ++i) chosen[std::size_t(days[i])] = true;
  return chosen;
}

}  // namespace

void FreeWhatKeepsOut(std::mt19937& random, const AllocRecord& r) {
  std::vector<int> named;
  if (Repair::ResourceKind(r.AllocType)) {
    for (int b = 1, n = FindBlcksForRCRmOrTchr(Repair::BaseKind(r.AllocType), r.AllocNumber); b <= n; ++b)
      if (const int g = FindGrpfromRCRmOrTchr(Repair::BaseKind(r.AllocType), r.AllocNumber, b); g >= 1) named.push_back(g);
  } else if (r.AllocGroup >= 1) {
    named.push_back(r.AllocGroup);
  }
  if (named.empty()) return;
  if (Repair::ResourceKind(r.AllocType) && r.AllocPeriod >= 1 && r.AllocPeriod <= NoPeriodsTD()) {
    FreeBlockers(named, [&r](int p) { return InRecordsPeriod(r, p); });
    return;
  }
  const std::vector<bool> days = ShutDays(random, named);
  FreeBlockers(named, [&days](int p) { return days[std::size_t(At(TheSchool.PeriodDay, p))]; });
}

int StuckAsks = 20000;

TRunStop GivingWayWhenStuck(const TRunStop& AStop, const std::shared_ptr<bool>& AStuck) {
  struct TAsks {
    int least = std::numeric_limits<int>::max();
    int since = 0;
  };
  const auto asks = std::make_shared<TAsks>();
  return AStop.Or([asks, AStuck] {
    if (State().SumPeriodsLeft < asks->least) {
      asks->least = State().SumPeriodsLeft;
      asks->since = 0;
      return false;
    }
    if (++asks->since < StuckAsks) return false;
    if (AStuck) *AStuck = true;
    return true;
  });
}

namespace {
// Whole roll classes are freed in the first attempts and in every kClassAttemptsEvery-th after them.
constexpr int kClassAttemptsFirst = 2, kClassAttemptsEvery = 8;

// The search goes on from a state a little worse than the best once the best has not improved for a
// while; a state further off goes back to the best.
int Slack(int ASinceBest) { return std::min(12, ASinceBest / 20); }

// A state that leaves nothing is complete only once nothing in it breaks a rule: what does is taken back
// (of what the run placed since ABefore), and that state is the best from then on. True when any was.
bool TakeBackWhenComplete(const Array2DByte* ABefore) {
  if (!ABefore || State().SumPeriodsLeft > 0 || TakeBackBrokenRules(*ABefore, nullptr) == 0) return false;
  Settle();
  Repair::KeepAsBest();
  return true;
}

// The engine's state as the search again sees it: the periods its cells leave (or the best's), and
// whether the attempt searched. The best state's cells stay in State().best, which the engine keeps itself:
// its repair keeps the best as it searches.
struct TLeft {
  int left = 0;
  bool searched = true;
};

struct TRetryUse : AllocationRun::TSearchAgainUse<TLeft> {
  const TRunStop& stop;
  const Array2DByte* runStart;
  const int startLeft = State().SumPeriodsLeft;
  // Attempts begun, the one cut short too.
  int attempts = 0;
  // Attempts in a row whose search went round without a better state.
  int stuck = 0;
  // Everything has been freed once; the last search gained and ended near the best.
  bool freedAll = false, goOn = false;
  // The last search went round; the periods it began with.
  bool wentRound = false;
  int searchedFrom = 0;

  TRetryUse(const TRunStop& AStop, const Array2DByte* ABefore) : stop(AStop), runStart(ABefore) {}

  bool GoOn(const TLeft&) const { return stuck < kStuckAttempts; }
  bool Searched(const TLeft& AOutcome) const { return AOutcome.searched; }
  std::optional<TLeft> Kept(const TLeft&) const { return TLeft{State().best->left}; }

  std::optional<TLeft> Attempt(const TLeft& AFrom, std::mt19937& ARandom, int AAttempt, int) {
    ChoiceShuffle = &ARandom;
    const auto unset = qScopeGuard([] { ChoiceShuffle = nullptr; });
    ++attempts;
    const int attempt = AAttempt + 1;
    // On from AFrom: where the cells leave more, AFrom is the best, put back.
    if (AFrom.left < State().SumPeriodsLeft && reCoup(State().best->cells)) Settle();
    // Whole roll classes in the first attempts, then mostly the rows around what is in the way, now and
    // then whole roll classes; every other attempt after a search that goes on, the rows in the way alone.
    const bool byRows = attempt > kClassAttemptsFirst && attempt % kClassAttemptsEvery != 0;
    if (goOn && attempt % 2 == 0 && 2 * State().best->left > startLeft) {
      FreeRowsInTheWay(ARandom, attempt);
    } else if (byRows) {
      FreeTightestOnDays(ARandom);
      if (attempt % 2 == 1) FreeRowsInTheWay(ARandom, attempt);
    } else {
      const std::vector<bool> chosen = InTheWay(ARandom, attempt);
      for (std::size_t rc = 1; rc < chosen.size(); ++rc)
        if (chosen[rc]) FreeRollClass(int(rc));
    }
    ClearRepairRecords();
    Settle();
    // A state the analysis finds infeasible gives the search nothing to start from: the rows and then the
    // roll classes of what the analysis names are freed, a few times, or, where none of it is placed, what
    // keeps it out; then every allocation that may go: when even that leaves it infeasible, no search of
    // this engine from here can do better (the run goes on after it). A search from nothing seldom comes
    // near the best: after the first, the attempt goes back to the best instead.
    // The answer for the state the rounds leave: it is the last one asked for.
    bool feasible = false, fromNothing = false;
    for (int round = 0; !stop.Now(); ++round) {
      FeasibilityValue = 0;
      TheCells.NoInfeasibilities = 0;
      if (AllocationFeasibility(1, Halfway) != NotFeasible) {
        feasible = true;
        break;
      }
      const int before = State().SumPeriodsLeft;
      if (byRows && round < 12 && TheCells.nonAllocate.size() > 1) FreeNamedRows(TheCells.nonAllocate[1]);
      if (State().SumPeriodsLeft == before && round < 16 && TheCells.nonAllocate.size() > 1)
        FreeNamed(TheCells.nonAllocate[1]);
      if (State().SumPeriodsLeft == before && round < 16 && TheCells.nonAllocate.size() > 1)
        FreeWhatKeepsOut(ARandom, TheCells.nonAllocate[1]);
      if (State().SumPeriodsLeft == before) {
        for (int rc = 1, n = RollClassTDList ? RollClassTDList->Count() : 0; rc <= n; ++rc) FreeRollClass(rc);
        fromNothing = freedAll;
        freedAll = true;
      }
      if (State().SumPeriodsLeft == before) break;
      Settle();
    }
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    if (fromNothing && feasible && !stop.Now()) {
      reCoup(State().best->cells);
      Settle();
      return TLeft{State().best->left, false};
    }
    if (stop.Now() || !feasible) return std::nullopt;
    Settle();
    searchedFrom = State().SumPeriodsLeft;
    const auto went = std::make_shared<bool>(false);
    const TRunStop search = GivingWayWhenStuck(stop, went);
    FinishAutoAllocations(&search);
    Settle();
    wentRound = *went;
    TakeBackWhenComplete(runStart);
    SaveIfBest();
    return TLeft{State().SumPeriodsLeft};
  }

  // On from a state near the best (one that leaves fewer is), else from the best. A search that gained
  // and ended near the best goes on from where it stopped while the best leaves more than half of what
  // the search again began with: freeing a resource's days or whole roll classes there each time would
  // take away more than such searches mostly gain back.
  AllocationRun::TGoOnFrom NextFrom(const TLeft& AOutcome, const TLeft&, const TLeft&, int AUnchanged) {
    const bool near = AOutcome.left <= State().best->left + Slack(AUnchanged);
    goOn = AOutcome.left < searchedFrom && near;
    return near ? AllocationRun::TGoOnFrom::Outcome : AllocationRun::TGoOnFrom::Best;
  }

  void Tried(const TLeft&, bool ABetter) { stuck = wentRound && !ABetter ? stuck + 1 : 0; }
};

}  // namespace

unsigned SearchAgainSeed = 0;

int SearchAgain(const TRunStop& AStop, const Array2DByte* ABefore) {
  if (!AStop.Limited() || AStop.Now()) return 0;
  if (State().SumPeriodsLeft == 0 && !TakeBackWhenComplete(ABefore)) return 0;
  Settle();
  SaveIfBest();
  ShowTheBest();
  AllocationRun::Step("Please Wait... searching again from the best state for up to " +
                      QString::number(int(AStop.SecondsLeft() + 0.5)) + " seconds");
  TRetryUse use(AStop, ABefore);
  TLeft best{State().best->left};
  AllocationRun::SearchAgain(best, AStop, SearchAgainSeed, 0, use);
  State().Statistics.searchAgainAttempts += use.attempts;
  return use.attempts;
}

}  // namespace SecondGeneration
