#include "timetable/allocation/second_generation_trial.h"

#include <QScopeGuard>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "core/messages.h"
#include "core/progress.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/complete_walk.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_retry.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

TTrialReport gReport;

// A forcing's state kept: what it came to, its cells and its report.
struct TKeptForcing {
  AllocationRun::TRunResult result;
  Array2DByte cells = TheCells.PossibleAA;
  TTrialReport report = gReport;

  explicit TKeptForcing(const AllocationRun::TRunResult& AResult) : result(AResult) {}
  // AResult, with the cells and the report as they are, kept.
  void Take(const AllocationRun::TRunResult& AResult, const TTrialReport& AReport = gReport) {
    result = AResult;
    cells = TheCells.PossibleAA;
    report = AReport;
  }
  // The same where AResult's score is better than the kept one's: true then.
  bool KeepIfBetter(const AllocationRun::TRunResult& AResult) {
    if (!(AResult.Score() < result.Score())) return false;
    Take(AResult);
    return true;
  }
  // The kept cells and report as the engine's.
  void PutBack() const {
    TheCells.PossibleAA = cells;
    gReport = report;
  }
};

using Repair::Allocated;
using Repair::Group;
using Repair::Removable;

int Teachers(int g) {
  const int G = NoGroupsTD();
  return g > G ? int(MeetingTDList->Item(g - G - 1)->_ListTeachers.Count())
               : int(GroupTDList->Item(g - 1)->GetListTeachers().size());
}

// The periods group g must hold every day, as the result is judged: one where it has more periods than
// the cycle has days and at most twice as many, no doubles, triples or quads, and its spread applies.
int LeastADay(int g) {
  const int D = NoDaysTD(), periods = At(TheSchool.PeriodsForGrp, g);
  const bool everyDay = g <= NoGroupsTD() && periods > D && periods <= 2 * D && At(TheSchool.DoublesForGrp, g) == 0 &&
                        At(TheSchool.TriplesForGrp, g) == 0 && At(TheSchool.QuadsForGrp, g) == 0 && DoesOptimumSpreadApply(g);
  return everyDay ? 1 : 0;
}

// Row g (a group, or meeting g - G) unavailable at p, by the model's lists: the row itself
// (acGroupUnavailable), or a teacher or room of it (acUnavailable).
int UnavailableAt(int g, int p) {
  const auto at = [p](TPeriodUnavailableTDList& AList) {
    return std::any_of(AList.begin(), AList.end(),
                       [p](TPeriodUnavailableTD* u) { return u && u->GetPeriod() && u->GetPeriod()->GetOrderNo() == p; });
  };
  const int G = NoGroupsTD();
  int bits = 0;
  if (g > G) {
    TMeetingTD* meeting = MeetingTDList->Item(g - G - 1);
    if (at(meeting->_ListPeriodsUnavailable)) bits |= acGroupUnavailable;
    for (TTeacherTD* t : meeting->_ListTeachers)
      if (t && at(*t->GetListPeriodsUnavailable())) bits |= acUnavailable;
    return bits;
  }
  TGroupTD* group = GroupTDList->Item(g - 1);
  if (at(group->_ListPeriodsUnavailable)) bits |= acGroupUnavailable;
  for (TTeacherTD* t : group->GetListTeachers())
    if (t && at(*t->GetListPeriodsUnavailable())) bits |= acUnavailable;
  for (TRoomTD* r : group->GetListRooms())
    if (r && at(r->_ListPeriodsUnavailable)) bits |= acUnavailable;
  return bits;
}

// The reason classes of an allocation code, most serious obstacle last.
struct TReasonClass {
  int value;
  std::vector<int> bits;
};
const TReasonClass kClasses[] = {{9, {64, 512, 1024, 4096, 8192, 16384, 32768}},
                                 {8, {16}},
                                 {7, {65536, 131072}},
                                 {6, {4, 8}},
                                 {5, {256, 2048}},
                                 {4, {1}},
                                 {3, {2, 32}},
                                 {1, {128}}};

// The rules the take-back judges again from the cells: a resource twice, room usage, a day's spread, a
// half of the cycle, doubles.
constexpr int kJudgedAgain = kClashBits | acRUR | acDailyLimit | acHalfCycle | acMultiPeriod;

class TTrial {
public:
  // The steps after the forced cells are moved (the cell being moved put back, a recoding, the take-back,
  // the judging, the advice): a second of a minute's limit, as the searches leave to the fill, or a few
  // recodings' time where that is more; never under a quarter of a second.
  static double LastStepsSeconds(const TRunStop& AStop) {
    return std::max({0.25, std::min(1.0, AStop.Seconds() / 60), 6 * CloseSeconds(AStop)});
  }
  ~TTrial() { ForgetTheShownBest(); }
  // The engine's search until the passes' stop, or until it goes round without placing anything: then
  // the passes end, and what is left is forced.
  bool Search() {
    const TRunStop search = GivingWayWhenStuck(fPasses, fWentRound);
    return FinishAutoAllocations(&search);
  }
  bool Passing() const { return !fPasses.Now() && !*fWentRound; }
  explicit TTrial(const TRunStop& AStop)
      : fLast(AStop.Earlier(6 * CloseSeconds(AStop))),
        fMoves(AStop.Earlier(LastStepsSeconds(AStop))),
        fPasses(AStop.Earlier(LastStepsSeconds(AStop) + AStop.Seconds() / 30)) {}
  // The three phases from the cells as they are, ABefore (AOpen open to them): one after the other until
  // every period is placed or the run must stop; what the run came to.
  AllocationRun::TRunResult Run(const Array2DByte& ABefore, const Array2DByte& AOpen) {
    const int cells = Begin(ABefore);
    int stageAt = 0, OldCountNo = 0;
    QString notes;
    State().AddClass = true;
    Repair::SaveIfBest();
    // Progress is a state with fewer periods left than any before in the phase: a break that the next
    // pass takes back again is none. A phase complete, or placing nothing for six passes, hands over to
    // the next.
    int lowest = State().SumPeriodsLeft;
    while (Passing()) {
      do {
        AutoTrial = std::uint8_t(getStage());
        if (AutoTrial > stageAt && AutoTrial == 2) setUpTheIndex();
        if (AutoTrial != stageAt) {
          lowest = State().SumPeriodsLeft;
          OldCountNo = 0;
        }
        stageAt = AutoTrial;
        OnlyTopRC = AutoTrial == 1;
      } while (AutoTrial != 4 && !Search());
      Repair::SaveIfBest();
      if (AutoTrial == 3 || AutoTrial == 4 || !Passing()) break;
      if (FeasibilityValue > 0) breakConstraint();
      OldCountNo = State().SumPeriodsLeft < lowest ? 0 : OldCountNo + 1;
      lowest = std::min(lowest, State().SumPeriodsLeft);
      if (OldCountNo >= 6 && getStage() == AutoTrial) {
        notes = AllocationRun::JoinSentences(notes, AutoTrial == 1 ? "The top roll class could not be completed: six passes placed "
                                                      "nothing, so Auto Allocate went on with the multi class groups"
                                                    : "The multi class groups could not be completed: six passes "
                                                      "placed nothing, so Auto Allocate went on with the other groups");
        ++State().Statistics.phasesMovedOn;
        Floor = AutoTrial + 1;
      }
    }
    if (!fPasses.Now()) {
      // What the last pass leaves is placed by breaking constraints, as in the first two phases, from the
      // best state. What the searches placed against a rule goes first, so that the breaks can place it
      // again.
      if (BackToTheBest()) Settle();
      Recode();
      CountBrokenAsForced(ABefore);
      if (TakeBackBrokenRules(ABefore, &Forced) > 0) Settle();
      for (int idle = 0, least = State().SumPeriodsLeft; State().SumPeriodsLeft > 0 && idle < 200 && Passing();) {
        // A search that stops with the analysis finding nothing against the rest breaks a constraint
        // too: the groups with the fewest periods to spare are tried.
        if (!Stuck()) {
          Search();
          Repair::SaveIfBest();
          if (State().SumPeriodsLeft == 0 || !Passing()) break;
          Stuck();
        }
        breakConstraint();
        Search();
        Repair::SaveIfBest();
        idle = State().SumPeriodsLeft < least ? 0 : idle + 1;
        least = std::min(least, State().SumPeriodsLeft);
      }
    }
    BackToTheBest();
    // Breaks that stall leave the rest to a cell each, as little against the rules as there is.
    if (!fPasses.Now()) {
      Settle();
      ForceTheRest();
    }
    return Finish(ABefore, AOpen, notes, cells);
  }

  // No phases: each period the cells leave is placed where it breaks the least, and the forced cells are
  // then moved or traded as after the phases. What the run came to.
  AllocationRun::TRunResult Direct(const Array2DByte& ABefore, const Array2DByte& AOpen) {
    const int cells = Begin(ABefore);
    Settle();
    ForceTheRest();
    return Finish(ABefore, AOpen, {}, cells);
  }

  // The cells of AAt (row, period) placed where they are, forced where they break a rule (but for one
  // that would hold a resource twice), then each period still left placed where it breaks the least; the
  // forced cells then moved or traded as after the phases. What the run came to.
  AllocationRun::TRunResult AsPlaced(const Array2DByte& ABefore, const Array2DByte& AOpen,
                                     const std::vector<std::pair<int, int>>& AAt) {
    const int cells = Begin(ABefore);
    Settle();
    // One that would hold a resource twice is left to be placed where it breaks the least.
    for (const auto& [g, p] : AAt) {
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) At(Broken, g, p) = !SchoolFacts::Held(At(ABefore, g, p));
      else if (At(TheCells.PeriodsRemForGrp, g) > 0 && ResourcesHeldTwice(g, p) == 0 && !fLast.Now()) ForceAt(g, p, false);
    }
    // What of them breaks a rule where it stands is forced there, so that the moves below try it.
    CountBrokenAsForced(ABefore);
    ForceTheRest();
    return Finish(ABefore, AOpen, {}, cells);
  }

private:
  // The call's own records cleared and the display copy kept aside; the cells allocated at the start.
  int Begin(const Array2DByte& ABefore) {
    MltNo = SnglNo = HeldTwice = 0;
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    Forced = Array2DBooleanSetLength({}, rows, P);
    Broken = Forced;
    Why = Array2DIntegerSetLength({}, rows, P);
    ShowTheBestFrom(ABefore, &Forced);
    ShowTheBest();
    AllocationRun::Step("Please Wait...");
    CreatePossibleMABkup();
    for (auto& row : TheCells.PossibleMA) std::fill(row.begin(), row.end(), 0);
    RevPrdNo = 0;
    Floor = 1;
    return AllocatedCells();
  }

  // The forced cells moved where they can be, what breaks a rule judged, and the result.
  AllocationRun::TRunResult Finish(const Array2DByte& ABefore, const Array2DByte& AOpen, const QString& ANotes, int ACells) {
    Unforce();
    fixRevPrdNo();
    TryNewCoding(false, true);
    CountBrokenAsForced(ABefore);
    if (TakeBackBrokenRules(ABefore, &Forced) > 0) TryNewCoding(false, true);
    // A state the caption showed keeps more: it is put back, with the cells forced in it.
    if (BackToTheShownBest()) {
      TryNewCoding(false, true);
      CountBrokenAsForced(ABefore);
      if (TakeBackBrokenRules(ABefore, &Forced) > 0) TryNewCoding(false, true);
    }
    const std::vector<int> against = Judge(ABefore);
    AllocationRun::TRunResult result = RunResult(ABefore, AOpen, fPasses, MltNo + SnglNo, HeldTwice);
    result.forcedRules = CellsAgainst(against);
    result.notes = ANotes;
    result.advice = AllocationRun::JoinSentences(MltNo + SnglNo > 0 ? ReportText() : QString(), result.advice);
    RestoreFromPossibleMABkup();
    gReport = {AutoTrial, MltNo, SnglNo, HeldTwice};
    State().Statistics.periodsPlaced = AllocatedCells() - ACells;
    return result;
  }

  // How hard the cell of row g at p is to break, the easiest first: the resources it would hold twice,
  // then its most serious obstacle, then how many obstacles it has.
  static std::tuple<int, int, int> Cost(int g, int p) {
    const int code = At(TheCells.PossibleAA, g, p);
    const int bits = code == 1 ? UnavailableAt(g, p) : ClosedBy(g, p);
    int value = 10, n = 0;
    for (int b = bits; b != 0; b &= b - 1) ++n;
    for (const TReasonClass& c : kClasses)
      for (int bit : c.bits)
        if ((bits & bit) != 0) value = c.value;
    return {ResourcesHeldTwice(g, p), -value, n};
  }

  // What closes row g's cell p, as the recoding records it; where it records nothing (a cell the
  // preparation holds for the unavailability of the row, its teachers or its rooms), that unavailability,
  // as the model has it.
  static int ClosedBy(int g, int p) {
    if (const int bits = At(State().possibleAASymbol, g, p); bits != 0) return bits;
    return UnavailableAt(g, p);
  }

  // Each period still left placed, row by row (those with the fewest periods open to them first), in the
  // cell that breaks the least; every cell that breaks a rule is counted as forced.
  void ForceTheRest() {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    std::vector<std::pair<int, int>> left;  // open periods, row
    for (int g = 1; g <= rows; ++g) {
      if (At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
      int open = 0;
      for (int p = 1; p <= P; ++p) open += At(TheCells.PossibleAA, g, p) == 1;
      left.push_back({open, g});
    }
    std::sort(left.begin(), left.end());
    // Moving rows out of the way takes recodings: it has half the time the passes leave, so that every
    // period left is placed in the other half, a recoding each, until the moves' stop. Past it, what is
    // still left is placed all the same while the last steps' own time is left (fLast): a forcing that
    // began late (its preparation slowed) does not end with periods it had the time to place.
    const TRunStop lift = fPasses.Earlier(std::min(fPasses.SecondsLeft(), fPasses.Seconds()) / 2);
    for (const auto& [open, g] : left)
      while (At(TheCells.PeriodsRemForGrp, g) > 0 && !fLast.Now()) {
        if (!fMoves.Now() && PlaceByLifting(g, lift)) continue;
        int at = 0;
        std::tuple<int, int, int> least;
        for (int p = 1; p <= P; ++p) {
          if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) continue;
          const auto cost = Cost(g, p);
          if (at == 0 || cost < least) {
            at = p;
            least = cost;
          }
        }
        if (at == 0) break;
        // A cell that would hold a resource twice: a period where the rows in its way can move first.
        if (std::get<0>(least) > 0 && !fMoves.Now() && PlaceByLifting(g, lift, true)) continue;
        if (!ForceAt(g, at, std::get<0>(least) > 0)) break;
      }
  }

  // Row g placed at p, forced open where it is closed or (ATwice) holds a resource twice, and counted
  // as forced then; false when the cell did not take.
  bool ForceAt(int g, int p, bool ATwice) {
    const bool closed = At(TheCells.PossibleAA, g, p) != 1;
    const int why = closed ? ClosedBy(g, p) : 0;
    Put(g, p);
    Settle();
    if (!SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) return false;
    At(Broken, g, p) = true;
    if (closed || ATwice) {
      At(Forced, g, p) = true;
      At(Why, g, p) = why | (ATwice ? acClash : 0);
    }
    return true;
  }

  // The passes and their breaks end before the run's stop, leaving a thirtieth of its limit to moving
  // the forced cells and the last steps' time after that, so that the call ends within the limit. The
  // last steps' time has a margin over what they take (a few recodings): fLast leaves them only that.
  const TRunStop fLast;
  const TRunStop fMoves;
  const TRunStop fPasses;
  const std::shared_ptr<bool> fWentRound = std::make_shared<bool>(false);
  int MltNo = 0, SnglNo = 0, HeldTwice = 0, RevPrdNo = 0, Floor = 1;

  // The state has periods left and the analysis finds it infeasible (its records name what is in the way).
  static bool Stuck() {
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    return State().SumPeriodsLeft > 0 && AllocationFeasibility(1, Halfway) == NotFeasible;
  }

  // The cells this call placed against a rule (Against), judged from the cells as they end, counted and
  // marked forced; a forced cell that breaks nothing any more is forced no longer. Also counted: the
  // teachers, rooms and roll classes held twice in a period where one of the holders is a forced cell.
  // The rules of each cell counted.
  std::vector<int> Judge(const Array2DByte& ABefore) {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    const std::vector<TTaken> cells = Against(ABefore);
    for (int g = 1; g <= rows; ++g)
      for (int p = 1; p <= P; ++p)
        if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) At(Forced, g, p) = false;
    std::vector<int> against;
    MltNo = SnglNo = HeldTwice = 0;
    for (const TTaken& t : cells) {
      At(Forced, t.g, t.p) = true;
      against.push_back(t.bits);
      ++(Teachers(t.g) > 1 ? MltNo : SnglNo);
    }
    std::vector<std::vector<SchoolFacts::TResource>> held(std::size_t(rows + 1));
    for (int g = 1; g <= rows; ++g) held[std::size_t(g)] = BrokenAllocations::RowResources(g);
    for (int p = 1; p <= P; ++p) {
      std::map<SchoolFacts::TResource, std::pair<int, bool>> holders;  // how many, one of them forced
      for (int g = 1; g <= rows; ++g) {
        if (!SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) continue;
        for (const auto& r : held[std::size_t(g)]) {
          auto& h = holders[r];
          ++h.first;
          h.second = h.second || At(Forced, g, p);
        }
      }
      for (const auto& [r, h] : holders) HeldTwice += h.first > 1 && h.second;
    }
    return against;
  }
  // The cells placed since ABefore that break a rule, each with the rules it breaks: every cell the
  // take-back finds breaks a rule when it may take any of them and no group is spared for holding a
  // forced cell (a group's spread and doubles are broken by the cells it takes, forced or not), each
  // forced cell with the rules it was forced against that the take-back cannot judge again, each cell
  // placed where its row, a teacher or a room of it is unavailable, and a cell of each group whose spread
  // leaves a day out (LeavesADay) where none of its cells is counted.
  std::vector<TTaken> Against(const Array2DByte& ABefore) const {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    Array2DInteger bits = Array2DIntegerSetLength({}, rows, P);
    for (const TTaken& t : WouldTakeBack([&](int g, int p) { return !SchoolFacts::Held(At(ABefore, g, p)); }, nullptr))
      At(bits, t.g, t.p) |= t.bits;
    std::vector<TTaken> cells;
    for (int g = 1; g <= rows; ++g) {
      const std::size_t first = cells.size();
      int last = 0, forced = 0;
      for (int p = 1; p <= P; ++p) {
        if (!SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) continue;
        const int taken = At(bits, g, p);
        // A cell placed where the row, a teacher or a room of it is unavailable breaks that, whether or
        // not the preparation closed it.
        const int unavailable = SchoolFacts::Held(At(ABefore, g, p)) ? 0 : UnavailableAt(g, p);
        const int why = taken | unavailable | (taken != 0 || At(Forced, g, p) ? At(Why, g, p) & ~kJudgedAgain : 0);
        if (why != 0) cells.push_back({g, p, why});
        if (SchoolFacts::Held(At(ABefore, g, p))) continue;
        last = p;
        if (At(Forced, g, p) && (forced == 0 || (At(Why, g, p) & acDailyLimit) != 0)) forced = p;
      }
      // A spread that the take-back cannot see broken, and none of the row's cells counted: one of those
      // placed since ABefore is against it, a forced one first.
      if (cells.size() == first && last > 0 && LeavesADay(g)) cells.push_back({g, forced > 0 ? forced : last, acDailyLimit});
    }
    return cells;
  }
  // Group g, all its periods placed, that must take every day (LeastADay): it leaves one empty, or holds
  // more than two on one. The take-back, which judges each day by itself, does not find that.
  static bool LeavesADay(int g) {
    if (LeastADay(g) == 0 || At(TheCells.PeriodsRemForGrp, g) > 0) return false;
    for (int d = 1, D = NoDaysTD(); d <= D; ++d) {
      int n = 0;
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) n += Allocated(g, p);
      if (n == 0 || n > 2) return true;
    }
    return false;
  }
  Array2DBoolean Forced;  // the cells this call forced open
  Array2DBoolean Broken;  // the cells a constraint break of this call placed
  Array2DInteger Why;     // the code bits of what was against a forced cell when it was forced

  // A cell a constraint break placed that the take-back would take away breaks a rule by that break:
  // it is kept and counted with the forced cells. The cells the search placed are taken back. A cell
  // kept can leave the take-back another of a clash to take: it is asked again until it takes none.
  void CountBrokenAsForced(const Array2DByte& before) {
    for (bool more = true; more;) {
      more = false;
      for (const TTaken& t :
           WouldTakeBack([&](int g, int p) { return !SchoolFacts::Held(At(before, g, p)) && !At(Forced, g, p); },
                         [this](int g, int p) { return At(Forced, g, p); }))
        if (At(Broken, t.g, t.p)) {
          At(Forced, t.g, t.p) = more = true;
          At(Why, t.g, t.p) |= t.bits;
        }
    }
  }

  QString ReportText() const {
    return "Report on trial allocations that have just been made. \r\rMulti class groups could not be properly "
           "allocated for " +
           QString::number(MltNo) + " periods.\r\rSingle class groups could not be properly allocated for " +
           QString::number(SnglNo) + " periods.";
  }
  Array1DInteger ReversePeriodIndexBkup;
  Array2DInteger RollClassPeriodTaken;
  int GrpNoX = 0, PrdNoX = 0, theNoX = 0, LoLim = 0, HiLim = 0;
  AllocateType TheTypeX = rClassA;
  int ValNo = 0, TmsNo = 20;

  // The phase the cells are in, leaving out the phases this call has handed over from.
  int getStage() const {
    for (int k = 1, n = FindBlcksForRCRmOrTchr(rClassA, 1); k <= n && Floor <= 1; ++k) {
      const int g = FindGrpfromRCRmOrTchr(rClassA, 1, k);
      if (g >= 1 && At(TheCells.PeriodsRemForGrp, g) > 0) return 1;
    }
    if (Floor <= 2 && (State().MCGPeriodsLeft > 0 || meetingsLeft())) return 2;
    return State().SumPeriodsLeft > 0 ? 3 : 4;
  }

  static int whichBlock(int prdNo) {
    for (int b = 1, n = FindBlcksForRCRmOrTchr(rClassA, 1); b <= n; ++b)
      if (const int g = FindGrpfromRCRmOrTchr(rClassA, 1, b); g >= 1 && Allocated(g, prdNo)) return b;
    return 0;
  }

  // The top roll class's allocated periods first (block order, allocation order), then every other
  // period in order, so that every period keeps exactly one column.
  void setUpTheIndex() {
    const int P = NoPeriodsTD();
    RevPrdNo = std::min(int(TheSchool.ReversePeriodIndex.size()) - 1, P);
    ReversePeriodIndexBkup = TheSchool.ReversePeriodIndex;
    std::vector<int> order(1, 0);
    std::vector<bool> listed(std::size_t(P + 2), false);
    for (int b = 1, n = FindBlcksForRCRmOrTchr(rClassA, 1); b <= n; ++b) {
      TGroupTD* group = Group(FindGrpfromRCRmOrTchr(rClassA, 1, b));
      if (!group) continue;
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
        TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->fPeriod;
        const int p = period ? period->GetOrderNo() : 0;
        if (p < 1 || p > P || listed[std::size_t(p)]) continue;
        listed[std::size_t(p)] = true;
        order.push_back(p);
      }
    }
    for (int p = 1; p <= P; ++p)
      if (!listed[std::size_t(p)]) order.push_back(p);
    for (int k = 1; k <= P; ++k) At(TheSchool.ReversePeriodIndex, order[std::size_t(k)]) = k;
    TheSchool.BlockLineDraw = Array1DBooleanSetLength({}, P);
    for (int k = 4; k < P; ++k) {
      const int b1 = whichBlock(order[std::size_t(k)]), b2 = whichBlock(order[std::size_t(k + 1)]);
      if (b1 == 0 || b2 == 0 || b1 == b2) continue;
      if (findColourNofromGroup(FindGrpfromRCRmOrTchr(rClassA, 1, b1)) ==
          findColourNofromGroup(FindGrpfromRCRmOrTchr(rClassA, 1, b2)))
        continue;
      bool near = false;
      for (int x = k - 3; x <= k; ++x) near = near || At(TheSchool.BlockLineDraw, x);
      if (!near) At(TheSchool.BlockLineDraw, k) = true;
    }
  }

  void fixRevPrdNo() {
    for (int k = 1; k <= RevPrdNo; ++k) At(TheSchool.ReversePeriodIndex, k) = At(ReversePeriodIndexBkup, k);
  }

  void Window(int p, bool day) {
    if (p <= 0) {
      LoLim = 1;
      HiLim = NoPeriodsTD();
    } else if (day) {
      const int d = At(TheSchool.PeriodDay, p);
      LoLim = At(TheSchool.PeriodsOnDay, d - 1) + 1;
      HiLim = At(TheSchool.PeriodsOnDay, d);
    } else {
      LoLim = HiLim = p;
    }
  }

  void breakConstraint() {
    const int G = NoGroupsTD(), P = NoPeriodsTD(), RC = RollClassTDList ? RollClassTDList->Count() : 0;
    RollClassPeriodTaken = Array2DIntegerSetLength({}, RC, P);
    for (int g = 1; g <= G; ++g) {
      if (At(TheSchool.PeriodsForGrp, g) <= At(TheCells.PeriodsRemForGrp, g)) continue;
      for (int p = 1; p <= P; ++p)
        if (Allocated(g, p))
          for (TRollClassTD* rc : GroupTDList->Item(g - 1)->GetListRollClasses())
            if (rc && rc->GetOrderNo() >= 1) At(RollClassPeriodTaken, rc->GetOrderNo(), p) = g;
    }
    PrdNoX = GrpNoX = 0;
    // The records' own periods first; when none of them offers a cell, their whole cycle.
    for (bool whole : {false, true})
      for (int k = 1; k <= TheCells.NoInfeasibilities && !(GrpNoX > 0 && PrdNoX > 0) && !fPasses.Now(); ++k) {
        const AllocRecord r = At(TheCells.nonAllocate, k);
        if (r.AllocType == lastSpread || r.AllocType == Lastdouble) {
          Window(whole ? 0 : r.AllocPeriod, true);
          if (Repair::IsGroupRow(r.AllocGroup)) SetGroup(r.AllocGroup);
        } else if (Repair::ResourceKind(r.AllocType)) {
          Window(whole ? 0 : r.AllocPeriod, Repair::DayKind(r.AllocType));
          const AllocateType kind = Repair::BaseKind(r.AllocType);
          findGroupAndPeriod(kind, 1, FindBlcksForRCRmOrTchr(kind, r.AllocNumber), r.AllocNumber, LoLim, HiLim);
        }
      }
    // What the records name cannot take a period (a group whose spread its own periods already break):
    // the groups and meetings left with the fewest open periods to spare are tried instead.
    if (GrpNoX == 0 || PrdNoX == 0) {
      std::vector<std::pair<int, int>> left;  // slack, group or meeting
      for (int g = 1, rows = G + NoMeetingsTD(); g <= rows; ++g) {
        if (At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
        int open = 0;
        for (int p = 1; p <= P; ++p) open += At(TheCells.PossibleAA, g, p) == 1;
        left.push_back({open - At(TheCells.PeriodsRemForGrp, g), g});
      }
      std::sort(left.begin(), left.end());
      Window(0, false);
      for (std::size_t k = 0; k < left.size() && (GrpNoX == 0 || PrdNoX == 0) && !fPasses.Now(); ++k) SetGroup(left[k].second);
    }
    if (GrpNoX > 0 && PrdNoX > 0) {
      const bool closed = !SchoolFacts::Held(At(TheCells.PossibleAA, GrpNoX, PrdNoX)) && At(TheCells.PossibleAA, GrpNoX, PrdNoX) != 1;
      const int why = closed ? ClosedBy(GrpNoX, PrdNoX) : 0;
      if (closed) MakeEligible(std::uint16_t(PrdNoX), std::uint16_t(GrpNoX));
      FeasibilityValue = 0;
      TheCells.NoInfeasibilities = 0;
      const bool twice = ResourcesHeldTwice(GrpNoX, PrdNoX) > 0;
      const bool wasPlaced = SchoolFacts::Held(At(TheCells.PossibleAA, GrpNoX, PrdNoX));
      AllocateGroup(TheTypeX, theNoX, PrdNoX, GrpNoX);
      // Every cell placed against a rule is counted: forced open, or open while a resource is busy there.
      if (!wasPlaced && SchoolFacts::Held(At(TheCells.PossibleAA, GrpNoX, PrdNoX))) {
        At(Broken, GrpNoX, PrdNoX) = true;
        if (closed || twice) {
          At(Forced, GrpNoX, PrdNoX) = true;
          At(Why, GrpNoX, PrdNoX) = why | (twice ? acClash : 0);
        }
      }
      TryNewCoding(true, false);
    }
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    RollClassPeriodTaken.clear();
  }

  // Each cell forced this call goes, where it can, to a period open to its row (in which the analysis
  // still finds the timetable completable, when it did before); the report then counts it no longer.
  void Unforce() {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();

    for (int g = 1; g <= rows; ++g)
      for (int p = 1; p <= P; ++p) {
        if (!At(Forced, g, p) || !SchoolFacts::Held(At(TheCells.PossibleAA, g, p)) || !Removable(g, p)) continue;
        if (fMoves.Now()) return;
        // A state the analysis already finds infeasible asks only for a period open to the row.
        FeasibilityValue = 0;
        TheCells.NoInfeasibilities = 0;
        const bool feasible = AllocationFeasibility(1, Halfway) != NotFeasible;
        DeAllocateGroup(g, p);
        Settle();
        bool moved = false;
        for (int q = 1; q <= P && !moved && !fMoves.Now(); ++q) {
          if (q == p || At(TheCells.PossibleAA, g, q) != 1 || ResourcesHeldTwice(g, q) > 0) continue;
          AllocateGroup(autoA, 0, q, g);
          Settle();
          moved = SchoolFacts::Held(At(TheCells.PossibleAA, g, q)) && (!feasible || AllocationFeasibility(1, Halfway) != NotFeasible);
          FeasibilityValue = 0;
          TheCells.NoInfeasibilities = 0;
          if (!moved) {
            DeAllocateGroup(g, q);
            Settle();
          }
        }
        if (moved) {
          At(Forced, g, p) = At(Broken, g, p) = false;
          ++State().Statistics.forcedCellsMoved;
          continue;
        }
        // Nowhere better: the cell is forced again, then traded, or taken away by a chain.
        Put(g, p);
        Settle();
        if (!Swap(g, p)) ChainAway(g, p, feasible);
      }
  }

  // The forced cell g at p taken away by a chain of moves: g goes within the rules to a period where
  // rows in its way move on to periods open to them. Kept when no cell is lost and the analysis finds
  // the state as completable as before (AFeasible); else the state as it was.
  bool ChainAway(int g, int p, bool AFeasible) {
    if (fMoves.Now()) return false;
    const Array2DByte was = TheCells.PossibleAA;
    const Array2DBoolean forced = Forced, broken = Broken;
    const Array2DInteger why = Why;
    const int cells = AllocatedCells();
    DeAllocateGroup(g, p);
    Recode();
    bool ok = (PlaceByLifting(g, fMoves) || PlaceByLifting(g, fMoves, false, true)) && AllocatedCells() == cells;
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    ok = ok && (!AFeasible || AllocationFeasibility(1, Halfway) != NotFeasible);
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    if (ok) {
      At(Forced, g, p) = At(Broken, g, p) = false;
      return true;
    }
    Forced = forced;
    Broken = broken;
    Why = why;
    reCoup(was);
    Recode();
    return false;
  }

  // Row g placed within the rules at a period where only a few rows in its way keep it out, each of them
  // moved to a period open to it (with AFar, where none is, to a period where one row in its way moves on
  // to a period open to that row); a forced one among them is forced no longer. With AForce, at a period
  // closed to it by other rules too, forced open there but holding nothing twice. False, the state as it
  // was, when no such period is found before AStop.
  bool PlaceByLifting(int g, const TRunStop& AStop, bool AForce = false, bool AFar = false) {
    constexpr std::size_t kMostInTheWay = 3;
    const int P = NoPeriodsTD();
    for (int q = 1, tries = 0; q <= P && tries < 12; ++q) {
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, q))) continue;
      const int why = At(TheCells.PossibleAA, g, q) == 1 ? 0 : ClosedBy(g, q) & ~kClashBits;
      if ((why != 0) != AForce) continue;
      const std::vector<int> way = InTheWay(g, q, kMostInTheWay);
      if (way.empty()) continue;
      if (AStop.Now()) return false;
      ++tries;
      const Array2DByte was = TheCells.PossibleAA;
      for (int h : way) DeAllocateGroup(h, q);
      Recode();
      bool ok = (AForce || At(TheCells.PossibleAA, g, q) == 1) && ResourcesHeldTwice(g, q) == 0;
      if (ok) {
        Put(g, q);
        Recode();
        ok = SchoolFacts::Held(At(TheCells.PossibleAA, g, q));
      }
      std::vector<std::pair<int, int>> moved, left;  // row and the period it went to, or left
      for (int h : way) left.push_back({h, q});
      for (std::size_t k = 0; k < way.size() && ok; ++k)
        ok = MoveOn(way[k], q, AStop, moved) || (AFar && MoveOnPast(way[k], q, g, AStop, moved, left));
      if (ok) {
        // The cells placed here count as breaks: one that the take-back finds against a rule it judges
        // again (a day's spread) stays, counted as forced, rather than leaving its period.
        for (const auto& [h, x] : left) At(Forced, h, x) = At(Broken, h, x) = false;
        for (const auto& [h, x] : moved) At(Broken, h, x) = true;
        At(Broken, g, q) = true;
        if (AForce) {
          At(Forced, g, q) = true;
          At(Why, g, q) = why;
        }
        ++State().Statistics.forcedCellsMoved;
        return true;
      }
      reCoup(was);
      Recode();
    }
    return false;
  }

  // The removable rows at q that keep g out of it (its roll classes or resources), at most AMost; none
  // when more, or one of them may not move.
  static std::vector<int> InTheWay(int g, int q, std::size_t AMost) {
    const int rows = NoGroupsTD() + NoMeetingsTD();
    const std::vector<SchoolFacts::TResource> mine = BrokenAllocations::RowResources(g);
    std::vector<int> way;
    for (int h = 1; h <= rows; ++h) {
      if (h == g || !SchoolFacts::Held(At(TheCells.PossibleAA, h, q))) continue;
      bool shares = SchoolFacts::Clash(At(ArrayGroupClash, h, g));
      for (const auto& r : BrokenAllocations::RowResources(h))
        shares = shares || std::find(mine.begin(), mine.end(), r) != mine.end();
      if (!shares) continue;
      if (!Removable(h, q) || way.size() == AMost) return {};
      way.push_back(h);
    }
    return way;
  }

  // Row h, off its period q, placed at another period open to it; AMoved gets it. False, the state as
  // it was, when none is found before AStop (a recoding a period tried).
  static bool MoveOn(int h, int q, const TRunStop& AStop, std::vector<std::pair<int, int>>& AMoved) {
    for (int x = 1, P = NoPeriodsTD(); x <= P && !AStop.Now(); ++x) {
      if (x == q || At(TheCells.PossibleAA, h, x) != 1 || ResourcesHeldTwice(h, x) > 0) continue;
      AllocateGroup(autoA, 0, x, h);
      Recode();
      if (SchoolFacts::Held(At(TheCells.PossibleAA, h, x))) {
        AMoved.push_back({h, x});
        return true;
      }
      DeAllocateGroup(h, x);
      Recode();
    }
    return false;
  }

  // Row h, off its period q, placed at a period x where only one row k in its way keeps it out, k moving
  // on to a period open to it; neither g's nor a cell this chain placed moves. AMoved gets both, ALeft
  // k's cell at x. False when none is found before AStop; the state as it was, unless a cell taken
  // back did not go back (the caller then puts the whole state back).
  static bool MoveOnPast(int h, int q, int g, const TRunStop& AStop, std::vector<std::pair<int, int>>& AMoved,
                         std::vector<std::pair<int, int>>& ALeft) {
    constexpr int kTries = 6;
    for (int x = 1, P = NoPeriodsTD(), tries = 0; x <= P && tries < kTries && !AStop.Now(); ++x) {
      if (x == q || SchoolFacts::Held(At(TheCells.PossibleAA, h, x)) || At(TheCells.PossibleAA, h, x) == 1 ||
          (ClosedBy(h, x) & ~kClashBits) != 0)
        continue;
      const std::vector<int> way = InTheWay(h, x, 1);
      if (way.empty()) continue;
      const int k = way.front();
      const auto placed = [k, x](const std::pair<int, int>& c) { return c == std::pair{k, x}; };
      if (k == g || std::any_of(AMoved.begin(), AMoved.end(), placed)) continue;
      ++tries;
      DeAllocateGroup(k, x);
      Recode();
      if (At(TheCells.PossibleAA, h, x) == 1 && ResourcesHeldTwice(h, x) == 0) {
        AllocateGroup(autoA, 0, x, h);
        Recode();
        if (SchoolFacts::Held(At(TheCells.PossibleAA, h, x))) {
          if (MoveOn(k, x, AStop, AMoved)) {
            AMoved.push_back({h, x});
            ALeft.push_back({k, x});
            return true;
          }
          DeAllocateGroup(h, x);
          Recode();
        }
      }
      Put(k, x);
      Recode();
      if (!SchoolFacts::Held(At(TheCells.PossibleAA, k, x))) return false;
    }
    return false;
  }

  // Row g placed at p, the cell forced open when needed (an infeasibility the recoding recorded left
  // aside, as a constraint break does).
  static void Put(int g, int p) {
    if (At(TheCells.PossibleAA, g, p) != 1 && !SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) MakeEligible(std::uint16_t(p), std::uint16_t(g));
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    AllocateGroup(autoA, 0, p, g);
  }

  static void Recode() {
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    TryNewCoding(false, true);
  }

  // The forced cell g at p changes places with a row h that is in g's way at q: g goes to q open, and h
  // to p, open or (when h was forced at q already) forced. One forced cell fewer, or two.
  bool Swap(int g, int p) {
    const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
    Recode();
    int tries = 0;
    for (int q = 1; q <= P && tries < 24; ++q) {
      if (q == p || SchoolFacts::Held(At(TheCells.PossibleAA, g, q)) || (ClosedBy(g, q) & ~kClashBits) != 0) continue;
      for (int h = 1; h <= rows && tries < 24; ++h) {
        if (h == g || !Removable(h, q) || !SchoolFacts::Clash(At(ArrayGroupClash, h, g))) continue;
        const bool hForced = At(Forced, h, q);
        const int hWhy = SchoolFacts::Held(At(TheCells.PossibleAA, h, p)) || At(TheCells.PossibleAA, h, p) == 1
            ? At(State().possibleAASymbol, h, p)
            : ClosedBy(h, p);
        if (!hForced && (SchoolFacts::Held(At(TheCells.PossibleAA, h, p)) || (hWhy & ~kClashBits) != 0)) continue;
        if (fMoves.Now()) return false;
        ++tries;
        const Array2DByte was = TheCells.PossibleAA;
        const int cells = AllocatedCells();
        DeAllocateGroup(g, p);
        DeAllocateGroup(h, q);
        Recode();
        bool ok = At(TheCells.PossibleAA, g, q) == 1 && ResourcesHeldTwice(g, q) == 0;
        if (ok) {
          AllocateGroup(autoA, 0, q, g);
          Recode();
          ok = SchoolFacts::Held(At(TheCells.PossibleAA, g, q));
        }
        const bool hOpen = ok && At(TheCells.PossibleAA, h, p) == 1 && ResourcesHeldTwice(h, p) == 0;
        ok = ok && (hOpen || (hForced && ResourcesHeldTwice(h, p) == 0));
        if (ok) {
          Put(h, p);
          Recode();
          ok = SchoolFacts::Held(At(TheCells.PossibleAA, h, p));
        }
        if (ok) {
          // Both cells count as breaks, as those of a chain do: one the take-back finds against a rule it
          // judges again stays, counted as forced, rather than leaving its period.
          At(Forced, g, p) = At(Broken, g, p) = At(Forced, h, q) = At(Broken, h, q) = false;
          At(Broken, g, q) = At(Broken, h, p) = true;
          At(Forced, h, p) = !hOpen;
          At(Why, h, p) = hOpen ? 0 : hWhy;
          ++State().Statistics.forcedCellsMoved;
          return true;
        }
        DeAllocateGroup(g, q);
        DeAllocateGroup(h, p);
        Recode();
        Put(g, p);
        Put(h, q);
        Recode();
        // Nothing of the state is lost by a trade that did not happen.
        if (AllocatedCells() < cells && reCoup(was)) Recode();
      }
    }
    return false;
  }

  // Recoded as the trial recodes after a constraint break: cells closed before stay closed.
  static void Settle() {
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    TryNewCoding(true, false);
  }

  // The cell to break for row GrpNo, judged as a block of its roll class; a meeting, which has none, as
  // a block of the first of its teachers (or rooms) that has periods left.
  void SetGroup(int GrpNo) {
    if (GrpNo > NoGroupsTD()) {
      for (AllocateType kind : {teacherA, roomA}) {
        const int n = int((kind == teacherA ? TheSchool.GroupNoFromTchr : TheSchool.GroupNoFromRm).size());
        for (int x = 1; x < n; ++x)
          if (LotAct(kind, x) > 0 && SetBlockOf(kind, x, GrpNo)) return;
      }
      return;
    }
    if (const int rc = Repair::RollClassOf(GrpNo); rc >= 1) SetBlockOf(rClassA, rc, GrpNo);
  }

  // The cell to break for GrpNo as its block among the rows of resource ANo of AKind; false when it is
  // none of them.
  bool SetBlockOf(AllocateType AKind, int ANo, int GrpNo) {
    for (int b = 1, n = FindBlcksForRCRmOrTchr(AKind, ANo); b <= n; ++b)
      if (FindGrpfromRCRmOrTchr(AKind, ANo, b) == GrpNo) {
        findGroupAndPeriod(AKind, b, b, ANo, LoLim, HiLim);
        return true;
      }
    return false;
  }

  static int LotAct(AllocateType t, int n) {
    const Array1DInteger& lot = t == teacherA ? TheCells.TLotAct : t == roomA ? TheCells.RLotAct : TheCells.RCLotAct;
    return n >= 0 && n < int(lot.size()) ? lot[std::size_t(n)] : 0;
  }

  // The removable allocation another group holds at p in one of g's roll classes, 0 when none; AAny
  // is set when any of them holds a removable allocation there.
  int TakenBy(int g, int p, bool& AAny) const {
    AAny = false;
    int other = 0;
    for (TRollClassTD* rc : GroupTDList->Item(g - 1)->GetListRollClasses()) {
      if (!rc || rc->GetOrderNo() < 1) continue;
      const int x = At(RollClassPeriodTaken, rc->GetOrderNo(), p);
      if (x >= 1 && Removable(x, p)) {
        AAny = true;
        if (x != g && other == 0) other = x;
      }
    }
    return other;
  }

  void findGroupAndPeriod(AllocateType theType, int BlckLoNo, int BlckHiNo, int theNo, int LoPer, int HiPer) {
    if (LotAct(theType, theNo) == 0) return;
    ValNo = 0;
    TmsNo = 20;
    GrpNoX = PrdNoX = 0;
    TheTypeX = theType;
    theNoX = theNo;
    getPossibleMAFromPossibleAA(true);
    SetUpAllocationDisplay(theType, BlckLoNo, BlckHiNo, theNo, false, true);
    const int G = NoGroupsTD();
    for (int b = BlckLoNo; b <= BlckHiNo && !fPasses.Now(); ++b) {
      const int g = FindGrpfromRCRmOrTchr(theType, theNo, b);
      if (g < 1 || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
      if (g > G) {
        if (GrpNoX != 0) continue;
        if (LoPer == HiPer) {
          GrpNoX = g;
          PrdNoX = LoPer;
        } else {
          for (int p = LoPer; p <= HiPer; ++p) computeCode(At(TheCells.AllocationCode, b, p), g, p, b);
        }
        return;
      }
      for (int p = LoPer; p <= HiPer; ++p) {
        if (Allocated(g, p)) continue;  // its own allocation, one the run may not move included
        bool taken = false;
        const int x = TakenBy(g, p, taken);
        if (x > 0 && AutoTrial == 1 && BlckLoNo == BlckHiNo && Group(x) && !Group(x)->GetMRCG() &&
            AllocationOnDay(At(TheSchool.PeriodDay, p), g) < At(TheSchool.MaxSinglePrdsPerDayForGrp, g) && At(TheCells.AllocationCode, b, p) == 1) {
          DeAllocateGroup(x, p);
          if (At(TheCells.PossibleAA, g, p) != 1 && !SchoolFacts::Held(At(TheCells.PossibleAA, g, p)))
            MakeEligible(std::uint16_t(p), std::uint16_t(g));
          TryNewCoding(false, true);
          if (AllocationFeasibility(1, Halfway) != NotFeasible) {
            GrpNoX = g;
            PrdNoX = p;
            return;
          }
          AllocateGroup(TheTypeX, theNoX, p, x);
          TryNewCoding(true, false);
        }
        if (!taken) computeCode(At(TheCells.AllocationCode, b, p), g, p, b);
      }
    }
  }

  int CountZeroes(int BlckNo, int g) const {
    int m = 0;
    for (int p = 1, P = NoPeriodsTD(); p <= P; ++p) {
      if (At(TheCells.AllocationCode, BlckNo, p) != 0) continue;
      bool free = true;
      if (g <= NoGroupsTD())
        for (TRollClassTD* rc : GroupTDList->Item(g - 1)->GetListRollClasses())
          if (rc && rc->GetOrderNo() >= 1 && At(RollClassPeriodTaken, rc->GetOrderNo(), p) != 0) free = false;
      m += free;
    }
    return m;
  }

  void Take(int g, int p, int value, int tms) {
    ValNo = value;
    TmsNo = tms;
    GrpNoX = g;
    PrdNoX = p;
  }

  void computeCode(int CdeNo, int g, int p, int b) {
    if (CdeNo == 0) {
      const int m = CountZeroes(b, g);
      if (ValNo < 10 || (ValNo == 10 && m < TmsNo)) Take(g, p, 10, m);
      return;
    }
    int j = 0;
    for (int bits = CdeNo; bits != 0; bits &= bits - 1) ++j;
    // A cell is as hard to break as its most serious obstacle.
    int value = 0;
    for (const TReasonClass& c : kClasses)
      for (int bit : c.bits)
        if ((CdeNo & bit) != 0) value = c.value;
    if (value > 0 && (ValNo < value || (ValNo == value && j < TmsNo))) Take(g, p, value, j);
  }
};

}  // namespace

std::optional<AllocationRun::TRunResult> TEngine::Phases(const TRunStop& AStop) const {
  TEngineRun guard;
  if (guard.Refused() || PrepareFailed) return std::nullopt;
  gReport = {};
  AllocationRun::TRunResult result;
  RunGuarded(
      [&AStop, &result] {
        const Array2DByte before = TheCells.PossibleAA, open = OpenToTheRun();
        TTrial trial(AStop);
        result = trial.Run(before, open);
      },
      result);
  return result;
}

namespace {

// Whether the phases ran on the engine prepared afresh, or did not: stopped, or refused (another engine's
// run under way).
enum class TAfresh { Ran, Stopped, Refused };

// The engine prepared afresh, the cells of APlaced (none: nothing) placed again, and the three phases
// from there (ADirect: each period left forced where it breaks the least, without phases), none of those
// cells taken back: what they came to (AResult). Stopped where the preparation stopped, or where it leaves
// less than three times what it took before the stop: placing the cells again and forcing would only run
// past it. An internal error in it or after it is passed on, the cells as it left them.
TAfresh PhasesAfresh(bool ALocked, const TRunStop& AStop, const Array2DByte* APlaced, AllocationRun::TRunResult& AResult,
                     bool ADirect = false) {
  const double from = AStop.Elapsed();
  PrepareOrThrow(ALocked, AStop);
  TEngineRun guard;
  if (guard.Refused() || PrepareFailed) return PrepareStopped ? TAfresh::Stopped : TAfresh::Refused;
  if (AStop.SecondsLeft() < 3 * (AStop.Elapsed() - from)) return TAfresh::Stopped;
  const Array2DByte open = OpenToTheRun();
  if (APlaced) {
    reCoup(*APlaced);
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
    TryNewCoding(false, true);
    ConfirmAllocations();
  }
  const Array2DByte before = TheCells.PossibleAA;
  TTrial trial(AStop);
  AResult = ADirect ? trial.Direct(before, open) : trial.Run(before, open);
  return TAfresh::Ran;
}

// In a cycle of ten days or more, the most periods group g may hold in one half of the cycle by the
// take-back's own test, 0 for no limit: the fewest held from the first period on that it marks, less one.
int MostAHalf(int g) {
  if (NoDaysTD() < 10) return 0;
  const int P = NoPeriodsTD();
  const Array1DInteger kept = TheCells.PeriodSpreadCheck;
  TheCells.PeriodSpreadCheck.assign(std::size_t(P + 2), 0);
  const auto breaks = [g, P](int n) {
    std::fill(TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end(), 0);
    for (int p = 1; p <= n; ++p) At(TheCells.PeriodSpreadCheck, p) = 2;
    CycleLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
    return std::any_of(TheCells.PeriodSpreadCheck.begin() + 1, TheCells.PeriodSpreadCheck.begin() + P + 1, [](int v) { return v > 2; });
  };
  int most = 0;
  // The test marks more held periods the more a half holds: the first it marks found by halving.
  if (breaks(Halfway)) {
    int hi = Halfway;
    while (most + 1 < hi) {
      const int mid = (most + hi) / 2;
      (breaks(mid) ? hi : most) = mid;
    }
  }
  TheCells.PeriodSpreadCheck = kept;
  return most;
}

// No group of the engine as prepared needs triples or quads: the walk over complete timetables makes
// every row of singles and doubles.
bool InSinglesAndDoubles() {
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g)
    if (At(TheSchool.TriplesForGrp, g) > 0 || At(TheSchool.QuadsForGrp, g) > 0) return false;
  return true;
}

// The engine as prepared, as the walk over complete timetables reads it: its allocated cells fixed, AOpen
// the cells open to the run, but for those where the row, a teacher or a room of it is unavailable. The
// resources are the rows' teachers, rooms and roll classes, and one for each two rows the clash table
// keeps apart that share none; the room pools are the room usage records. False where a row needs triples
// or quads.
bool WalkSchool(const Array2DByte& AOpen, CompleteWalk::TSchool& ASchool) {
  if (!InSinglesAndDoubles()) return false;
  const int G = NoGroupsTD(), rows = G + NoMeetingsTD(), P = NoPeriodsTD();
  MaximumSinglePeriodsPerDayForGroups();
  ASchool = {};
  for (int p = 1; p <= P; ++p) {
    ASchool.day.push_back(At(TheSchool.PeriodDay, p) - 1);
    ASchool.endsDouble.push_back(char(At(TheSchool.DoublePeriod, p)));
  }
  Halfway = NoPeriodsHalfWay();
  ASchool.halfway = Halfway;
  std::map<SchoolFacts::TResource, int> numbers;
  ASchool.rows.resize(std::size_t(rows));
  for (int g = 1; g <= rows; ++g) {
    CompleteWalk::TRow& row = ASchool.rows[std::size_t(g - 1)];
    for (const auto& r : BrokenAllocations::RowResources(g)) {
      const auto [at, added] = numbers.emplace(r, int(numbers.size()));
      row.resources.push_back(at->second);
    }
    row.periods = At(TheSchool.PeriodsForGrp, g);
    row.doubles = g <= G ? At(TheSchool.DoublesForGrp, g) : 0;
    row.mostADay = g <= G && DoesOptimumSpreadApply(g) ? At(TheSchool.MaxSinglePrdsPerDayForGrp, g) : 0;
    row.mostAHalf = g <= G ? MostAHalf(g) : 0;
    row.leastADay = LeastADay(g);
    for (int p = 1; p <= P; ++p) {
      row.open.push_back(char(At(AOpen, g, p) == 1 && UnavailableAt(g, p) == 0));
      if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) row.fixed.push_back(p - 1);
    }
  }
  for (const BrokenAllocations::TRoomPool& pool : BrokenAllocations::RoomPools()) {
    for (const auto& [g, rooms] : pool.groups)
      ASchool.rows[std::size_t(g - 1)].pools.push_back({int(ASchool.poolRooms.size()), rooms});
    ASchool.poolRooms.push_back(pool.rooms);
  }
  ASchool.resources = int(numbers.size());
  for (int g = 1; g <= rows; ++g)
    for (int h = g + 1; h <= rows; ++h) {
      if (!BrokenAllocations::RowsClash(g, h)) continue;
      std::vector<int>& a = ASchool.rows[std::size_t(g - 1)].resources;
      std::vector<int>& b = ASchool.rows[std::size_t(h - 1)].resources;
      if (std::any_of(a.begin(), a.end(), [&b](int x) { return std::find(b.begin(), b.end(), x) != b.end(); })) continue;
      a.push_back(ASchool.resources);
      b.push_back(ASchool.resources++);
    }
  return true;
}

// ACells placed again, every cell of them, and the engine's codes made from them.
void PlaceAgain(const Array2DByte& ACells) {
  reCoup(ACells);
  TryNewCoding(false, true);
}

// From the cells of AFrom, the engine prepared afresh and a walk over complete timetables until AStop's
// limit, less the time for placing and judging what it reaches (twice what the preparation took, or three
// times AForcing, a forcing's seconds before); the state it reaches is placed (but for cells closed to
// their rows), none of the prepared cells moved. True when the take-back keeps every cell of it and
// nothing is left (AResult then what that came to). Else false, with AResult what that state came to,
// each cell of it against a rule forced where it stands (where the run may open it) and each period left
// forced where it breaks the least (or, where forcing again what the take-back leaves of it holds fewer
// twice or forces fewer, what that came to), the cells as it left them; false with AResult
// as it was when the preparation stopped (PrepareStopped) or was refused, or where the stop leaves the walk
// no time. AToItsStop: whether the walk went on until its stop came without a timetable (or had no time).
// ARound: where more than 0, the walk goes in rounds of so many moves, each from the best state the one
// before reached, until a round reaches no better one; and where AMostBroken is more than 0 too, it is not
// begun from a state that breaks more of the walk's rules than that (false, AResult as it was).
bool WalkToATimetable(bool ALocked, const TRunStop& AStop, const Array2DByte& AFrom, AllocationRun::TRunResult& AResult,
                      bool* AToItsStop = nullptr, double AForcing = 0, int ARound = 0, int AMostBroken = 0) {
  // Where its stop leaves it no time to walk, it is not begun: placing and judging the state it starts
  // from would only run past the stop.
  const auto noTime = [AToItsStop] {
    if (AToItsStop) *AToItsStop = true;
    return false;
  };
  if (AStop.SecondsLeft() <= std::max(0.5, 3 * AForcing)) return noTime();
  const double from = AStop.Elapsed();
  PrepareOrThrow(ALocked, AStop);
  TEngineRun guard;
  if (guard.Refused() || PrepareFailed) return false;
  const Array2DByte before = TheCells.PossibleAA, open = OpenToTheRun();
  CompleteWalk::TSchool school;
  if (!WalkSchool(open, school)) return false;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  CompleteWalk::TCells cells(static_cast<std::size_t>(rows));
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p)
      if (SchoolFacts::Held(At(AFrom, g, p))) cells[std::size_t(g - 1)].push_back(p - 1);
  // The walk leaves the time of the forcings after it: its preparation's, twice over, or where that is
  // more, what a forcing took before (AForcing) for each of two, with a margin.
  const double forcing = std::max({0.5, 2 * (AStop.Elapsed() - from), 3 * AForcing});
  const TRunStop walking = AStop.Earlier(forcing);
  if (walking.Now()) return noTime();
  bool timetable = false;
  if (ARound <= 0) {
    timetable = CompleteWalk::Walk(school, cells, [&walking] { return walking.Now(); }, 1, cells);
  } else {
    const int first = CompleteWalk::Broken(school, cells);
    if (AMostBroken > 0 && first > AMostBroken) return false;
    for (int broken = first; !timetable && !walking.Now();) {
      long moves = 0;
      CompleteWalk::TCells reached;
      timetable = CompleteWalk::Walk(school, cells, [&walking, &moves, ARound] { return ++moves > ARound || walking.Now(); },
                                     1, reached);
      const int now = CompleteWalk::Broken(school, reached);
      if (now < 0 || (now >= broken && !timetable)) break;
      cells = std::move(reached);
      broken = now;
    }
  }
  if (AToItsStop) *AToItsStop = !timetable && walking.Now();
  Array2DByte placed = before;
  std::vector<std::pair<int, int>> walked;  // the walk's cells open to the run that the preparation left
  for (int g = 1; g <= rows; ++g)
    for (int c : cells[std::size_t(g - 1)]) {
      if (school.rows[std::size_t(g - 1)].open[std::size_t(c)]) At(placed, g, c + 1) = 2;
      if (At(open, g, c + 1) == 1 && !SchoolFacts::Held(At(before, g, c + 1))) walked.push_back({g, c + 1});
    }
  // Judged afresh: no infeasibility found in an earlier state is carried into it.
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  PlaceAgain(placed);
  const Array2DByte reached = TheCells.PossibleAA;
  const int taken = TakeBackBrokenRules(before, nullptr);
  if (timetable && taken == 0) {
    AResult = RunResult(before, open, AStop);
    if (AResult.periodsLeft == 0) return true;
  }
  // Else the walk's best state, each cell of it against a rule forced where it stands, and each period
  // it leaves forced where it breaks the least.
  if (taken > 0) PlaceAgain(reached);
  {
    TTrial trial(AStop);
    AResult = trial.AsPlaced(before, open, walked);
  }
  // What the take-back keeps of the state, each period left forced where it breaks the least, may hold
  // fewer resources twice or force fewer: kept where its score is better.
  if (!AStop.Now()) {
    TKeptForcing asPlaced(AResult);
    PlaceAgain(reached);
    if (TakeBackBrokenRules(before, nullptr) > 0) TryNewCoding(false, true);
    TTrial trial(AStop);
    if (asPlaced.KeepIfBetter(trial.Direct(before, open))) {
      AResult = asPlaced.result;
    } else {
      PlaceAgain(asPlaced.cells);
      gReport = asPlaced.report;
    }
  }
  return false;
}

}  // namespace

// The walk in rounds, from the forced state, only where that breaks at most so many of the walk's rules
// for each cell forced: on the shared schools, those it came to force fewer on began under twice as many,
// and one that began at twelve times as many came after a minute to more than the forcing's.
constexpr int kWalkBeyondTheForced = 4;

bool ForceWhatIsLeft(bool ALocked, const TRunStop& AStop, AllocationRun::TRunResult& AResult, int AAtLeast,
                     int AWalkRound) {
  gReport = {};
  if (AResult.periodsLeft == 0 || AStop.Now()) return true;
  // The display copy as the run found it, for the caller to write the difference back.
  const Array2DByte placed = TheCells.PossibleAA, display = TheCells.PossibleMA;
  // The best state yet, what it came to and its cells: the one run's until the first forcing ends.
  TKeptForcing kept(AResult);
  // Unless an internal error ends it: forced, or not begun, its preparation stopped (the one run's result
  // stands) or refused.
  enum class TForcing { Forced, Stopped, Refused } forcing = TForcing::Forced;
  int runs = 0;
  AllocationRun::RunStep(kept.result, [&] {
    // Whatever way this ends before the phases are through, the best state is put back: nothing of the
    // step it stopped is kept.
    auto putBack = qScopeGuard([&] {
      kept.PutBack();
      TheCells.PossibleMA = display;
    });
    double from = AStop.Elapsed();
    // First each period left is forced on its own where it breaks the least: no more cells than periods.
    AllocationRun::TRunResult direct;
    if (const TAfresh afresh = PhasesAfresh(ALocked, AStop, &placed, direct, true); afresh != TAfresh::Ran) {
      forcing = afresh == TAfresh::Stopped ? TForcing::Stopped : TForcing::Refused;
      return;
    }
    const double directSeconds = AStop.Elapsed() - from;
    TheCells.PossibleMA = display;
    kept.Take(direct);
    // Then the phases from the one run's cells, and from the start, each while the time left allows twice
    // what the last took, as they may place some of it within the rules: the best is kept. No cells fewer
    // than AAtLeast can be forced; at that count the phases from the one run's cells may still hold fewer
    // resources twice. The phases from the start, which seldom force as few, run only where the walk
    // below cannot: they would take its time.
    const bool walkable = InSinglesAndDoubles();
    const AllocationRun::TRunResult& result = kept.result;
    for (const Array2DByte* start : {&placed, static_cast<const Array2DByte*>(nullptr)}) {
      const bool fewest = result.periodsLeft == 0 && result.forcedCells <= AAtLeast;
      if (fewest && (result.forcedHeldTwice == 0 || !start)) break;
      if (!start && walkable) break;
      if (AStop.Now() || AStop.SecondsLeft() <= 2 * (AStop.Elapsed() - from)) break;
      from = AStop.Elapsed();
      AllocationRun::TRunResult other;
      ++runs;
      const TAfresh afresh = PhasesAfresh(ALocked, AStop, start, other);
      if (afresh == TAfresh::Refused) {
        forcing = TForcing::Refused;
        return;
      }
      const bool ran = afresh == TAfresh::Ran;
      TheCells.PossibleMA = display;
      if (!ran || !kept.KeepIfBetter(other)) kept.PutBack();
    }
    // More cells still forced than the periods beyond the rules: the walk over complete timetables from the
    // best state, with what time is left; kept as a timetable the take-back keeps whole, or where the state
    // it reaches, forced where it breaks a rule, is better.
    if (result.periodsLeft == 0 && result.forcedCells > AAtLeast && !AStop.Now()) {
      AllocationRun::TRunResult walked;
      walked.periodsLeft = -1;
      if (WalkToATimetable(ALocked, AStop, kept.cells, walked, nullptr, directSeconds, AWalkRound,
                           kWalkBeyondTheForced * result.forcedCells))
        kept.Take(walked, {});
      else if (walked.periodsLeft >= 0) kept.KeepIfBetter(walked);
      kept.PutBack();
      TheCells.PossibleMA = display;
    }
    putBack.dismiss();
  });
  gReport.phaseRuns = runs;
  if (forcing == TForcing::Refused) return false;
  if (forcing == TForcing::Stopped) return true;
  AllocationRun::TRunResult& result = kept.result;
  result.startLeft = AResult.startLeft;
  // What the rules alone show cannot be placed, for what is left or forced.
  if (result.impossible.isEmpty() && (result.periodsLeft > 0 || result.forcedCells > 0)) {
    result.impossible = AResult.impossible;
    result.named = AResult.named;
  }
  AResult = result;
  return true;
}

TWalked WalkWhatIsLeft(bool ALocked, const TRunStop& AStop, AllocationRun::TRunResult& AResult) {
  if (AResult.periodsLeft == 0 || AStop.Now()) return TWalked::Short;
  const Array2DByte placed = TheCells.PossibleAA, display = TheCells.PossibleMA;
  const TTrialReport report = gReport;
  AllocationRun::TRunResult result;
  bool timetable = false, toItsStop = false;
  const bool ran = AllocationRun::RunStep(result, [&] {
    // Whatever way this ends without a timetable, the one run's cells are put back.
    auto putBack = qScopeGuard([&] {
      TheCells.PossibleAA = placed;
      TheCells.PossibleMA = display;
      gReport = report;
    });
    AllocationRun::TRunResult direct;
    if (PhasesAfresh(ALocked, AStop, &placed, direct, true) != TAfresh::Ran || direct.periodsLeft > 0) return;
    TheCells.PossibleMA = display;
    timetable = direct.forcedCells == 0 ? (result = direct, true)
                                        : WalkToATimetable(ALocked, AStop, Array2DByte(TheCells.PossibleAA), result, &toItsStop);
    TheCells.PossibleMA = display;
    if (timetable) putBack.dismiss();
  });
  if (ran && timetable) {
    gReport = {};
    result.startLeft = AResult.startLeft;
    AResult = result;
    return TWalked::Timetable;
  }
  if (!ran || !toItsStop) return TWalked::Short;
  AResult.end = AStop.Cancelled() ? AllocationRun::TEnd::Cancelled : AllocationRun::TEnd::TimeLimit;
  return TWalked::ToItsStop;
}

const TTrialReport& LastTrialReport() { return gReport; }

}  // namespace SecondGeneration
