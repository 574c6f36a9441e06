/*
 * Closes a run on the engine's shared tables, chiefly TheCells.PossibleAA.
 * BrokenAllocations::TakeBack judges the placed cells through callbacks: TakeBackBrokenRules hands
 * it the live table, while WouldTakeBack and LeftAfterTakeBack hand it a byte copy, so the same
 * rules can be tried without moving anything. RunResult then gathers the counts, the end and the
 * advice, which reads the engine's counts as they stand; AdviseOnTheCells prepares the engine
 * again first when the cells have changed since. RunGuarded wraps a body and, on an internal
 * error, restores the cells and recounts what is left.
 */
#include "timetable/allocation/second_generation_close.h"

#include <QScopeGuard>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/cannot_be_placed.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_result.h"
#include "timetable/allocation/second_generation_loop.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

bool PrepareFailed = false;

namespace {

using SchoolFacts::TResource;

bool PlacedIn(const Array2DByte& cells, int g, int p) { return SchoolFacts::Held(At(cells, g, p)); }

// The cells a run's take-back may take: those placed since ABefore, the kept ones aside.
std::function<bool(int, int)> PlacedSince(const Array2DByte& ABefore, const Array2DBoolean* AKeep) {
  // The function returned holds ABefore by reference and AKeep by pointer, so both tables must
  // outlive it. A cell placed both before and now is not the run's and stays out of reach.
  return [&ABefore, AKeep](int g, int p) { return !PlacedIn(ABefore, g, p) && !(AKeep && At(*AKeep, g, p)); };
}
// The kept cells, counted by the take-back as forced; none without AKeep.
std::function<bool(int, int)> KeptCells(const Array2DBoolean* AKeep) {
  // An empty function, not one that answers false, tells the take-back that no cell is forced.
  if (!AKeep) return nullptr;
  return [AKeep](int g, int p) { return At(*AKeep, g, p); };
}

// Read by both Reasons and CellsAgainst, so the order here is the order of the words in either
// message. Several code bits may share one text, and one cell's bits may match several entries.
const struct {
  int bits;
  const char* text;
} kReasons[] = {
    {kClashBits, "clashes"},
    {acUnavailable | acGroupUnavailable, "unavailability"},
    {acHalfCycle | acSuccessiveDays | acTeacherSpread | acDailyLimit | acColourSpread | acColourHalfCycle |
         acMultiPeriod,
     "the spread"},
    {acMovingSite | acOneSite, "sites"},
    {acRUR, "room usage rules"},
    {acLoad, "period loads"},
    {acBand, "bands"},
};

// The reasons of the cells' codes, in words.
QString Reasons(int bits) {
  QStringList words;
  for (const auto& r : kReasons)
    if ((bits & r.bits) != 0) words << r.text;
  return words.join(", ");
}

// The row that is furthest from its periods (fewest open periods for those it still needs), when one
// has fewer open than it needs; else the first teacher, room or roll class that needs more periods than
// it has open.
QString InTheWay() {
  // Slack is the open periods less those still needed: a row that needs 3 and has 1 open has slack
  // -2. worstSlack starts at 0, so worst is set only by a row that is short, while tightest takes
  // any row with periods left. Both compare with a strict less-than, so the first of equal rows is
  // named.
  const int P = NoPeriodsTD();
  int worst = 0, worstSlack = 0, worstOpen = 0, worstBits = 0, tightest = 0, tightestSlack = 0, tightestOpen = 0;
  for (int g = 1, rows = AllocationRows(); g <= rows; ++g) {
    const int left = At(TheCells.PeriodsRemForGrp, g);
    if (left <= 0) continue;
    int open = 0, bits = 0;
    for (int p = 1; p <= P; ++p) {
      const int code = At(TheCells.PossibleAA, g, p);
      // Code 1 is open. A held cell is neither open nor closed, so its symbol bits give no reason;
      // the bits of the other cells are gathered for the message.
      if (code == 1) ++open;
      else if (!SchoolFacts::Held(code)) bits |= At(State().possibleAASymbol, g, p);
    }
    if (tightest == 0 || open - left < tightestSlack) {
      tightest = g;
      tightestSlack = open - left;
      tightestOpen = open;
    }
    if (open - left < worstSlack) {
      worst = g;
      worstSlack = open - left;
      worstOpen = open;
      worstBits = bits;
    }
  }
  if (worst > 0) {
    const int left = At(TheCells.PeriodsRemForGrp, worst);
    QString st = AllocationRowName(worst) + " still needs " + QString::number(left) + (left == 1 ? " period" : " periods") +
                 (worstOpen == 0 ? " and no period is open to it" : " and only " + QString::number(worstOpen) + (worstOpen == 1 ? " is" : " are") + " open to it");
    const QString why = Reasons(worstBits);
    if (!why.isEmpty()) st += " (the others are closed by " + why + ")";
    return st;
  }
  const struct {
    const char* kind;
    const Array1DInteger& act;
    const Array1DInteger& max;
    const TBaseNameList* list;
  } kinds[] = {{"Roll class ", TheCells.RCLotAct, TheCells.RCLotMax, RollClassTDList},
               {"Teacher ", TheCells.TLotAct, TheCells.TLotMax, TeacherTDList},
               {"Room ", TheCells.RLotAct, TheCells.RLotMax, RoomTDList}};
  // Reached when no single row is short: the periods a resource needs over its rows together may
  // still exceed what it has open. The tables count resources from 1 and the lists from 0, hence
  // Items(r - 1). A null list gives n = 0 and is passed over, and the size checks keep r inside
  // both tables.
  for (const auto& k : kinds)
    for (int r = 1, n = k.list ? k.list->Count() : 0; r <= n && r + 1 < int(k.act.size()) && r + 1 < int(k.max.size()); ++r)
      if (k.act[std::size_t(r)] > k.max[std::size_t(r)])
        return k.kind + k.list->Items(r - 1)->GetCode() + " still needs " + QString::number(k.act[std::size_t(r)]) +
               " periods and has " + QString::number(k.max[std::size_t(r)]) + " open";
  if (tightest == 0) return {};
  const int left = At(TheCells.PeriodsRemForGrp, tightest);
  return "Of what is left, " + AllocationRowName(tightest) + " has the fewest periods to spare: it still needs " +
         QString::number(left) + (left == 1 ? " period" : " periods") + " and " + QString::number(tightestOpen) +
         (tightestOpen == 1 ? " is" : " are") + " open to it";
}

// The advice for an infeasibility the analysis finds in the state as it is; empty when it finds none.
QString StateAdvice(bool madeNoAllocations) {
  // The feasibility value and count are shared globals: cleared before, so that an earlier finding
  // is not read as this one, and after, so that this one is not left for later code. The text is
  // made before the second clearing.
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  QString st;
  if (AllocationFeasibility(1, Halfway) == NotFeasible && TheCells.NoInfeasibilities > 0 && TheCells.nonAllocate.size() > 1)
    st = SuggestionsText(madeNoAllocations);
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  return st;
}

// The periods still to place, counted again from the cells, for the rows and periods the tables hold (an
// internal error may have left them short).
void RecountPeriodsLeft() {
  const int G = NoGroupsTD();
  State().SumPeriodsLeft = State().MCGPeriodsLeft = 0;
  // The smallest of the three sizes bounds the loop, as At is used on these tables for each row.
  const int rows = std::min({AllocationRows(), int(TheCells.PossibleAA.size()) - 1, int(TheCells.PeriodsRemForGrp.size()) - 1});
  for (int g = 1; g <= rows; ++g) {
    if (g <= G && g >= int(TheSchool.PeriodsForGrp.size())) continue;
    int placed = 0;
    const Array1DByte& row = At(TheCells.PossibleAA, g);
    for (int p = 1, P = std::min(NoPeriodsTD(), int(row.size()) - 1); p <= P; ++p) placed += SchoolFacts::Held(row[std::size_t(p)]);
    // A row beyond the groups needs 1 period; a group needs its PeriodsForGrp. A group of 5 with 3
    // held has 2 left, and one with 6 held has 0 rather than -1, so it cannot offset another row's
    // shortage in the sums.
    const int left = std::max(0, (g > G ? 1 : At(TheSchool.PeriodsForGrp, g)) - placed);
    At(TheCells.PeriodsRemForGrp, g) = left;
    State().SumPeriodsLeft += left * RowWeight(g);
    if (MultiClassGroup(g)) State().MCGPeriodsLeft += left * RowWeight(g);
  }
}

// The engine's advice for the state as it is, a run's result AResult ending there: an infeasibility the
// analysis finds in it, and the row furthest from its periods.
QString Advice(const AllocationRun::TRunResult& AResult) {
  // The analysis finding comes first, marked as depending on the run's allocations where the run
  // placed something. The Lookahead hint is given only when there is no finding and the run was
  // stopped. InTheWay's sentence is joined to either.
  QString advice = StateAdvice(false);
  if (!advice.isEmpty() && AResult.periodsLeft < AResult.startLeft) advice = "With the allocations made so far: " + advice;
  if (advice.isEmpty() && AResult.end == AllocationRun::TEnd::Stopped) advice = "Use the Lookahead test for further advice";
  return AllocationRun::JoinSentences(advice, InTheWay());
}

// The cells go back before RecountPeriodsLeft, which counts from them. PeriodsRemForGrp and the
// sums are rebuilt rather than restored, since the body may have stopped halfway through changing
// them.
void Recover(const Array2DByte& ACells, const Array2DByte& ADisplay) {
  ChoiceShuffle = nullptr;
  TheCells.PossibleAA = ACells;
  TheCells.PossibleMA = ADisplay;
  State().CurrentlyAllocated = 0;
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  RecountPeriodsLeft();
}

}  // namespace

// A cell that breaks two kinds of rule counts under both, so the numbers may add up to more than
// the cells. Cells with acLoad and acLoad | acBand give "2 against period loads, 1 against bands".
QString CellsAgainst(const std::vector<int>& ACellBits) {
  QStringList parts;
  for (const auto& r : kReasons) {
    const int n = int(std::count_if(ACellBits.begin(), ACellBits.end(), [&r](int bits) { return (bits & r.bits) != 0; }));
    if (n > 0) parts << QString::number(n) + " against " + r.text;
  }
  return parts.join(", ");
}

// Counts distinct resources, not rows: a teacher held at p by two other rows counts once. Row g
// itself is skipped, so the answer is the same whether or not g is already placed there.
int ResourcesHeldTwice(int g, int p) {
  const std::vector<TResource> mine = BrokenAllocations::RowResources(g);
  std::vector<TResource> twice;
  for (int x = 1, rows = AllocationRows(); x <= rows; ++x) {
    if (x == g || !PlacedIn(TheCells.PossibleAA, x, p)) continue;
    for (const TResource& r : BrokenAllocations::RowResources(x))
      if (std::find(mine.begin(), mine.end(), r) != mine.end() && std::find(twice.begin(), twice.end(), r) == twice.end())
        twice.push_back(r);
  }
  return int(twice.size());
}

// placed reads the live table, so once DeAllocateGroup has freed a cell, the rules judged after it
// see it gone. The statistics take the clashes alone; the answer counts every kind.
int TakeBackBrokenRules(const Array2DByte& ABefore, const Array2DBoolean* AKeep) {
  BrokenAllocations::TCells cells;
  cells.placed = [](int g, int p) { return PlacedIn(TheCells.PossibleAA, g, p); };
  cells.mayTake = PlacedSince(ABefore, AKeep);
  cells.takeBack = DeAllocateGroup;
  cells.period = [](int p) { return p; };
  cells.forced = KeptCells(AKeep);
  const BrokenAllocations::TTakenBack taken = BrokenAllocations::TakeBack(cells);
  State().Statistics.clashesTakenBack += taken.clashes;
  return taken.Total();
}

std::vector<TTaken> WouldTakeBack(const std::function<bool(int, int)>& AMayTake,
                                  const std::function<bool(int, int)>& AForced) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  // The allocated cells, a byte each, row by row; a cell taken is cleared.
  const std::size_t W = std::size_t(P) + 1;
  // Row 0 and column 0 are spare, so that g and p index directly. With P = 40, W is 41 and cell
  // (2, 3) is byte 2 * 41 + 3 = 85.
  std::vector<std::uint8_t> held(std::size_t(rows + 1) * W, 0);
  for (int g = 1; g <= rows; ++g) {
    const Array1DByte& row = At(TheCells.PossibleAA, g);
    // The loop below reads the row through a raw pointer, so a short row must be refused here.
    if (int(row.size()) < P + 1) throw std::out_of_range("WouldTakeBack");
    const std::uint8_t* code = row.data();
    std::uint8_t* to = held.data() + std::size_t(g) * W;
    for (int p = 1; p <= P; ++p) to[p] = SchoolFacts::Held(code[p]);
  }
  const auto cell = [&held, rows, P, W](int g, int p) -> std::uint8_t* {
    return g >= 1 && g <= rows && p >= 1 && p <= P ? &held[std::size_t(g) * W + std::size_t(p)] : nullptr;
  };
  std::vector<TTaken> taken;
  BrokenAllocations::TCells cells;
  cells.placed = [&cell](int g, int p) {
    const std::uint8_t* c = cell(g, p);
    return c && *c;
  };
  // The same bytes that placed reads and takeBack clears, so the two views agree. held must not be
  // resized after this, or the pointer would dangle.
  cells.table = held.data();
  cells.width = W;
  cells.mayTake = AMayTake;
  cells.takeBack = [&](int g, int p) {
    if (std::uint8_t* c = cell(g, p)) *c = 0;
    // The rule is not known yet at this point; bits stays 0 until the counts by kind are in.
    taken.push_back({g, p, 0});
  };
  cells.period = [](int p) { return p; };
  cells.forced = AForced;
  const BrokenAllocations::TTakenBack kinds = BrokenAllocations::TakeBack(cells);
  // It takes back in this order, one kind of rule after the other.
  const std::pair<int, int> order[] = {{kinds.clashes, acClash},     {kinds.rooms, acRUR},
                                       {kinds.spread, acDailyLimit}, {kinds.halves, acHalfCycle},
                                       {kinds.doubles, acMultiPeriod}, {kinds.loneHalves, acMultiPeriod}};
  // k runs on through the cells in the order they were taken. With 2 clashes and 1 room, the first
  // two get acClash and the third acRUR. The order list must therefore match the order in which
  // TakeBack works, or cells get the wrong rule. Both kinds of broken double share acMultiPeriod.
  std::size_t k = 0;
  for (const auto& [n, bit] : order)
    for (int i = 0; i < n && k < taken.size(); ++i) taken[k++].bits = bit;
  return taken;
}

int LeftAfterTakeBack(const Array2DByte& ABefore, const Array2DBoolean* AKeep) {
  if (ABefore.empty()) return AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  const std::vector<TTaken> taken = WouldTakeBack(PlacedSince(ABefore, AKeep), KeptCells(AKeep));
  if (taken.empty()) return AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  // Counted as the cells would be once those are taken, in storage kept from call to call.
  static Array2DByte after;
  // Assigned afresh on each call, so nothing marked by the last one remains. A taken cell gets
  // code 1, open, and so counts as a period left.
  after = TheCells.PossibleAA;
  for (const TTaken& t : taken) At(after, t.g, t.p) = 1;
  return AllocationRun::PeriodsLeft(after);
}

Array2DByte OpenToTheRun(bool AForGood) {
  Array2DByte open = TheCells.PossibleAA;
  const int rows = AllocationRows(), P = NoPeriodsTD();
  // The allocations the run may not move, by period: a clash with one of them closes a cell for good.
  std::vector<std::vector<int>> fixed(std::size_t(P + 1));
  // Without AForGood the loop does not run, the lists stay empty and fixedClash is false for every
  // cell.
  for (int x = 1; AForGood && x <= rows && x < int(TheCells.PossibleAA.size()); ++x)
    for (int p = 1; p <= P && p < int(TheCells.PossibleAA[std::size_t(x)].size()); ++p)
      if (SchoolFacts::Held(At(TheCells.PossibleAA, x, p)) && !Repair::Removable(x, p)) fixed[std::size_t(p)].push_back(x);
  const auto fixedClash = [&fixed](int g, int p) {
    return std::any_of(fixed[std::size_t(p)].begin(), fixed[std::size_t(p)].end(),
                       [g](int x) { return x != g && BrokenAllocations::RowsClash(x, g); });
  };
  for (int g = 1; g <= rows && g < int(open.size()); ++g)
    for (int p = 1; p <= P && p < int(open[std::size_t(g)].size()); ++p) {
      const int code = At(TheCells.PossibleAA, g, p);
      // Held cells and cells with code 1 keep their code. A cell closed by a clash alone becomes
      // 1; one closed by a clash and a period load keeps a bit outside kClashBits and becomes 0.
      if (code != 1 && !SchoolFacts::Held(code))
        At(open, g, p) = (At(State().possibleAASymbol, g, p) & ~kClashBits) == 0 && !fixedClash(g, p) ? 1 : 0;
    }
  return open;
}

AllocationRun::TRunResult RunResult(const Array2DByte& ABefore, const Array2DByte& AOpen, const TRunStop& AStop,
                                    int AForced, int AHeldTwice) {
  AllocationRun::TRunResult result;
  result.startLeft = AllocationRun::PeriodsLeft(ABefore);
  result.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  result.forcedCells = AForced;
  result.forcedHeldTwice = AHeldTwice;
  // The counts and the end are set before Advice is called, which reads startLeft, periodsLeft and
  // end from this result. A complete timetable returns with the findings and the advice empty.
  result.end = AllocationRun::EndOf(AStop, result.periodsLeft, AForced);
  if (result.periodsLeft == 0) return result;
  AllocationRun::TFinding found = AllocationRun::WhatCannotBePlaced(AOpen, TheCells.PossibleAA);
  result.impossible = std::move(found.why);
  result.named = std::move(found.named);
  result.advice = Advice(result);
  return result;
}

void AdviseOnTheCells(AllocationRun::TRunResult& AResult, bool ALocked) {
  if (AResult.periodsLeft == 0 || AResult.end == AllocationRun::TEnd::Failed) return;
  const Array2DByte kept = TheCells.PossibleAA, display = TheCells.PossibleMA;
  const TEngineStatistics statistics = State().Statistics;
  // The guard puts these back on every way out, a failed preparation included. It covers the
  // cells, the display copy, the statistics and the feasibility globals; the engine's other tables
  // stay as the new preparation left them.
  const auto putBack = qScopeGuard([&] {
    TheCells.PossibleAA = kept;
    TheCells.PossibleMA = display;
    State().Statistics = statistics;
    FeasibilityValue = 0;
    TheCells.NoInfeasibilities = 0;
  });
  // No advice rather than one of other cells.
  const AllocationRun::TAdviceMadeAgain made = AllocationRun::AdviceMadeAgain([&] {
    // The default TRunStop never comes, so a run whose time is up or that was cancelled still gets
    // its advice. The preparation must come before reCoup, which is given the kept cells, and
    // Advice last, once the coding is made again.
    PrepareOrThrow(ALocked, TRunStop());
    if (PrepareFailed) return QString();
    reCoup(kept);
    TryNewCoding(false, true);
    return Advice(AResult);
  });
  AResult.advice = AllocationRun::JoinSentences(made.advice, made.notMade);
}

bool RunGuarded(const std::function<void()>& ABody, AllocationRun::TRunResult& AFailed) {
  // Copies, since ABody works on these very tables. AFailed is written only on an error; on
  // success the caller's result is untouched.
  const Array2DByte cells = TheCells.PossibleAA, display = TheCells.PossibleMA;
  const std::optional<QString> error = AllocationRun::InternalErrorIn(ABody);
  if (!error) return true;
  Recover(cells, display);
  AFailed = {};
  AFailed.end = AllocationRun::TEnd::Failed;
  AFailed.error = *error;
  // Counted after Recover, on the restored cells. Start and end are equal, so the result claims no
  // periods placed.
  AFailed.startLeft = AFailed.periodsLeft = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  return false;
}

}  // namespace SecondGeneration
