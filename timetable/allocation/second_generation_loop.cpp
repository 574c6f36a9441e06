#include "timetable/allocation/second_generation_loop.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "timetable/allocation/second_generation_meetings.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_repair.h"
#include "timetable/allocation/second_generation_selection.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/roll_class_td.h"

namespace SecondGeneration {

std::mt19937* ChoiceShuffle = nullptr;

namespace {

void setDegreesOfFreedom() { DegreesOfFreedom = std::max(NoPeriodsTD() + 1, 86); }

DegreesOfFeasibility Analyse() { return AllocationFeasibility(0, Halfway); }

// A row allocated at p that shares a teacher, room or roll class with row g.
bool ClashesAt(int g, int p) {
  for (int x = 1, rows = NoGroupsTD() + NoMeetingsTD(); x <= rows; ++x)
    if (x != g && SchoolFacts::Held(At(TheCells.PossibleAA, x, p)) && SchoolFacts::Clash(At(ArrayGroupClash, x, g))) return true;
  return false;
}

// Allocates a forced move unless an allocation made since the last recoding already holds one of its
// resources there (moves forced together can meet in one period) or already filled its group's half of a
// long cycle (moves forced together can each fill it), or, in one run, already made the row's last double
// (two moves forced together can each complete one). The three phases keep such a double (without it they
// place far less on some schools); the take-back gives back a double too many.
// A cell refused for a clash is added to AClashing.
void AllocateForced(const AllocRecord& r, int p, std::vector<std::pair<int, int>>& AClashing) {
  const int g = r.AllocGroup;
  if (At(TheCells.PossibleAA, g, p) != 1 || BreaksHalfCycle(g, {p})) return;
  if (ClashesAt(g, p)) {
    AClashing.emplace_back(g, p);
    return;
  }
  if (AutoTrial == 0 && g <= NoGroupsTD() && At(TheSchool.DoublesForGrp, g) > 0 && At(TheCells.DoublesRemForGrp, g) == 0 &&
      CompletesDouble(g, p))
    return;
  AllocateGroup(r.AllocType, r.AllocNumber, p, g);
}

// The forced moves of the last analysis: held cells, allocations, and a closing double's first period.
// Where none can be made, the cells refused for a clash are held: the recoding leaves them open, so the
// next analysis would force the same moves again for ever.
void ReplayForcedMoves() {
  const int before = State().CurrentlyAllocated;
  std::vector<std::pair<int, int>> clashing;
  for (int k = 1; k <= TheCells.LastCount; ++k) {
    const AllocRecord r = At(TheCells.LastAllocate, k);
    ++State().Statistics.forcedMoves;
    if (r.AllocType == notElig) {
      if (At(TheCells.PossibleAA, r.AllocGroup, r.AllocPeriod) == 1) HoldInEligible(r.AllocPeriod, r.AllocGroup);
      continue;
    }
    // A closing double's two periods go together or not at all. Where the two would put its group over
    // its half-cycle limit, the open one is held: left open, the next analysis would force it again.
    if (r.AllocType == Lastdouble && r.AllocNumber == 11) {
      if (BreaksHalfCycle(r.AllocGroup, {r.AllocPeriod, r.AllocPeriod - 1})) {
        for (const int q : {r.AllocPeriod, r.AllocPeriod - 1})
          if (At(TheCells.PossibleAA, r.AllocGroup, q) == 1) {
            HoldInEligible(q, r.AllocGroup);
            break;
          }
        continue;
      }
      AllocateForced(r, r.AllocPeriod, clashing);
      AllocateForced(r, r.AllocPeriod - 1, clashing);
    } else {
      AllocateForced(r, r.AllocPeriod, clashing);
    }
  }
  if (State().CurrentlyAllocated != before) return;
  for (const auto& [g, p] : clashing)
    if (At(TheCells.PossibleAA, g, p) == 1) HoldInEligible(p, g);
}

// The period a double candidate of group g at p takes with it: the open one before p where p may end a
// double, else the open one after p where that may, else the one before.
int DoublePartner(int g, int p) {
  if (!(At(TheSchool.DoublePeriod, p) && At(TheCells.PossibleAA, g, p - 1) == 1) && p < NoPeriodsTD() && At(TheSchool.DoublePeriod, p + 1) &&
      At(TheCells.PossibleAA, g, p + 1) == 1)
    return p + 1;
  return p - 1;
}

// A double candidate whose two periods, p and the partner TheLoop would give it, would put its group over
// its half-cycle limit.
bool DoubleHasNoRoom(const AllocRecord& c) {
  const int g = c.AllocGroup, p = c.AllocPeriod;
  if (c.AllocType != DoubleA || g > NoGroupsTD() || At(TheCells.PossibleAA, g, p) != 1) return false;
  if (At(TheCells.DoublesRemForGrp, g) <= 0 || At(TheCells.PeriodsRemForGrp, g) <= 1 || CompletesDouble(g, p)) return false;
  const int partner = DoublePartner(g, p);
  return partner >= 1 && BreaksHalfCycle(g, {p, partner});
}

void ClearInfeasibility() {
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
}

class TMainLoop {
public:
  explicit TMainLoop(const TRunStop* AStop) : fStop(AStop) {}
  bool Run() {
    const int G = NoGroupsTD(), P = NoPeriodsTD(), RC = RollClassTDList ? RollClassTDList->Count() : 0;
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    setDegreesOfFreedom();
    const int last = RC * P > State().SumPeriodsLeft && RC * P > DegreesOfFreedom
        ? G * P + 2
        : std::max(State().SumPeriodsLeft, DegreesOfFreedom) + 2;
    // Never smaller than one record per cell: the analysis writes a record for every cell it forces.
    const int cells = (G + NoMeetingsTD()) * P + 2;
    if (int(TheCells.LastAllocate.size()) < std::max(last, cells)) TheCells.LastAllocate.resize(std::size_t(std::max(last, cells)));
    if (int(TheCells.MoreThan1DegFreeAllocate.size()) < DegreesOfFreedom + 2)
      TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(DegreesOfFreedom + 2));
    Result = false;
    ForgetHalfCycleMoves();
    if (OutOfTime()) return true;
    if (AutoTrial == 2 || AllocationFeasibility(1, Halfway) != NotFeasible) {
      do {
        Result = true;
        setDegreesOfFreedom();
        TheCells.LastCount = TheCells.LastIneligCount = 0;
        switch (Analyse()) {
          case MoreThanNoDegrees: Choice(); break;
          case NoDegrees:
            if (!Forced()) return true;
            break;
          case NotFeasible:
            if (AutoTrial == 2) return true;
            Repair(true);
            break;
          case IsInEligible:
            // Nothing changes, so the same state would get the same answer for ever.
            Result = false;
            break;
        }
      } while (Result && State().SumPeriodsLeft != 0 && !OutOfTime() &&
               !(AutoTrial == 2 && State().MCGPeriodsLeft == 0 && !meetingsLeft()) &&
               (At(TheCells.RCLotAct, 1) != 0 || !OnlyTopRC));
    }
    // The run's closing message says why it stopped (CloseRun).
    return true;
  }

private:
  bool OutOfTime() const { return fStop && fStop->Now(); }

  const TRunStop* fStop;
  bool Result = false;
  DegreesOfFeasibility DegFree = MoreThanNoDegrees;
  TAllocRecord MoreThan1DegFreeBkup;
  int MoreThan1Bkup = 0, HasAllocated = 0;

  bool TryToBecomeFeasible() {
    if (AutoTrial == 2) return false;
    return FixInfeasibility(fStop);
  }

  // The repair of an infeasible answer: its forced moves replayed, recoded, repaired.
  void Repair(bool most) {
    ClearInfeasibility();
    ReplayForcedMoves();
    TryNewCoding(most, true);
    Result = TryToBecomeFeasible();
  }

  // Answer NoDegrees; false when the run is to return at once (the multi-class phase made infeasible).
  bool Forced() {
    ReplayForcedMoves();
    TryNewCoding(true, true);
    if (State().SumPeriodsLeft <= 0) return true;  // the step stays open
    TheCells.LastCount = TheCells.LastIneligCount = 0;
    switch (Analyse()) {
      case MoreThanNoDegrees: ConfirmAllocations(); break;
      case NoDegrees:
      case IsInEligible:
        ReplayForcedMoves();
        TryNewCoding(true, true);
        ConfirmAllocations();
        break;
      case NotFeasible:
        if (AutoTrial == 2) return false;
        Repair(false);
        break;
    }
    return true;
  }

  void Choice() {
    if (AutoTrial == 2) {
      if (State().MCGPeriodsLeft > 0) SelectBlocksToAllocate();
      else autoAllocateMeetings();
    }
    const int n = TheCells.MoreThan1DegFreeCount;
    if (n < 1) {
      Result = false;
      return;
    }
    MoreThan1DegFreeBkup.assign(TheCells.MoreThan1DegFreeAllocate.begin(), TheCells.MoreThan1DegFreeAllocate.begin() + n + 1);
    // Searching again: now and then another of the offered candidates goes first.
    if (ChoiceShuffle && n > 1 && std::uniform_int_distribution<int>(1, 3)(*ChoiceShuffle) == 1)
      std::swap(MoreThan1DegFreeBkup[1], MoreThan1DegFreeBkup[std::size_t(std::uniform_int_distribution<int>(2, n)(*ChoiceShuffle))]);
    MoreThan1Bkup = n;
    // A stop ends the choice between candidates, each tried one confirmed or taken back.
    for (int pass = n == 1 ? 2 : 1; pass <= 2 && !OutOfTime(); ++pass) {
      HasAllocated = 0;
      while (HasAllocated < MoreThan1Bkup && !OutOfTime()) {
        TheLoop(pass);
        if (DegFree == NotFeasible && State().SumPeriodsLeft > 0) {
          if (pass == 1) {
            ++State().Statistics.stepBacks;
            ClearInfeasibility();
            removeTheAllocations();
            TryNewCoding(false, true);
            continue;
          }
          Result = TryToBecomeFeasible();
          break;
        }
        ConfirmAllocations();
        break;
      }
    }
  }

  void TheLoop(int No) {
    ++State().Statistics.candidatesTried;
    ++HasAllocated;
    ClearInfeasibility();
    const AllocRecord c = MoreThan1DegFreeBkup.at(std::size_t(HasAllocated));
    const int g = c.AllocGroup, p = c.AllocPeriod;
    if (DoubleHasNoRoom(c)) {
      // Its group's half of a long cycle has no room for the double: p is closed to it instead.
      HoldInEligible(p, g);
    } else {
      AllocateGroup(c.AllocType, c.AllocNumber, p, g);
      if (c.AllocType == DoubleA && At(TheCells.DoublesRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) > 0)
        AllocateGroup(c.AllocType, c.AllocNumber, DoublePartner(g, p), g);
    }
    TryNewCoding(false, true);
    DegFree = MoreThanNoDegrees;
    // Stopped, the candidate's state as recoded is confirmed: its cells are open ones.
    while (State().SumPeriodsLeft > 0 && !OutOfTime()) {
      TheCells.LastCount = TheCells.LastIneligCount = 0;
      DegFree = Analyse();
      if (DegFree == NoDegrees || (No == 2 && DegFree == NotFeasible)) {
        ClearInfeasibility();
        ReplayForcedMoves();
        TryNewCoding(true, true);
      }
      // IsInEligible changes nothing: asking again would give the same answer.
      if (DegFree != NoDegrees) break;
    }
  }
};

}  // namespace

bool FinishAutoAllocations(const TRunStop* AStop) {
  TMainLoop loop(AStop);
  return loop.Run();
}

}  // namespace SecondGeneration
