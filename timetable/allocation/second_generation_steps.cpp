/*
 * Changes cells of the allocation table one at a time and keeps the periods, doubles, rule units
 * and teacher, room and roll-class counts in step with them. Placing or holding a cell pushes an
 * entry on the step stack; the step is then either confirmed, which settles its codes and empties
 * the stack, or undone by walking the stack backwards. A held cell is not taken out of the
 * resource counts here, so a full recount has to come between holding it and undoing the step.
 */
#include "timetable/allocation/second_generation_steps.h"

#include <QScopeGuard>
#include <stdexcept>
#include <utility>

#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_one_teacher.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/row_cells.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

// Adds ADelta to one resource's count at period p, its need, and (when the count crosses AEdge) its
// open periods.
void Shift(Array2DInteger& period, Array1DInteger& lotAct, Array1DInteger& lotMax, int r, int p, int ADelta,
           int AEdge, bool ANeed) {
  if (r < 1) return;
  int& v = At(period, r, p);
  v += ADelta;
  if (ANeed) At(lotAct, r) += ADelta;
  // lotMax counts the periods at which the resource still has an open row, so it moves only when v
  // falls to 0 (edge 0) or rises to 1 (edge 1); a fall from 3 to 2 leaves it alone.
  if (v == AEdge) At(lotMax, r) += ADelta;
}

using SchoolFacts::TResourceKind;
using SchoolFacts::TRollClasses;

void ShiftResource(TResourceKind kind, int r, int p, int ADelta, int AEdge, bool ANeed) {
  if (kind == TResourceKind::Teacher) Shift(TheCells.TResourcePeriod, TheCells.TLotAct, TheCells.TLotMax, r, p, ADelta, AEdge, ANeed);
  else if (kind == TResourceKind::Room) Shift(TheCells.RResourcePeriod, TheCells.RLotAct, TheCells.RLotMax, r, p, ADelta, AEdge, ANeed);
  else Shift(TheCells.RCResourcePeriod, TheCells.RCLotAct, TheCells.RCLotMax, r, p, ADelta, AEdge, ANeed);
}

// Diff 0 follows an allocation and gives d = -1, h = 0; Diff 2 follows a take-back and gives d =
// +1, h = 1. The cell must already hold its new code, 4 or 1, or nothing is counted.
void PutBack(int Diff, int PrdNo, int GrpNo) {
  const int code = At(TheCells.PossibleAA, GrpNo, PrdNo);
  if (!((code == 4 && Diff == 0) || (code == 1 && Diff == 2))) return;
  const int d = Diff - 1, h = Diff / 2;
  SchoolFacts::ForEachResource(GrpNo, TRollClasses::OfClassGroups, [&](TResourceKind kind, int r) { ShiftResource(kind, r, PrdNo, d, h, true); });
}

void CheckTheCounts() {
  if (CheckCounts && !CountsAgreeWithRecount()) ++State().Statistics.countMismatches;
}

// A group's cell, while AddClass is set: the grid's columns are the periods.
void ShowGroupInGrid(int GrpNo, int PrdNo, bool AShow) {
  if (State().AddClass && GrpNo <= NoGroupsTD())
    AllocationRun::ShowGroupInGrid(GroupTDList->Item(GrpNo - 1), PrdNo, AShow);
}

// Adds ADelta times the row's weight to the periods left, and to the doubles left when the cell
// completes a double.
void CountPeriod(int GrpNo, int ADelta) {
  // The row's own count moves by single periods, the sums by weight: placing one period of a
  // two-teacher group takes 1 from PeriodsRemForGrp and 2 from both sums.
  const int w = RowWeight(GrpNo);
  if (MultiClassGroup(GrpNo)) State().MCGPeriodsLeft += ADelta * w;
  At(TheCells.PeriodsRemForGrp, GrpNo) += ADelta;
  State().SumPeriodsLeft += ADelta * w;
}

void CountDouble(int GrpNo, int ADelta) {
  const int w = RowWeight(GrpNo);
  At(TheCells.DoublesRemForGrp, GrpNo) += ADelta;
  TheCells.SumDoublesLeft += ADelta * w;
  if (MultiClassGroup(GrpNo)) State().MCGDoublesLeft += ADelta * w;
}

void CountRules(int GrpNo, int PrdNo, int ADelta) {
  if (GrpNo > NoGroupsTD()) return;
  // Entry 0 and the last entry are left out; writing the test as k + 1 keeps the unsigned
  // arithmetic from wrapping on an empty table.
  for (std::size_t k = 1; k + 1 < TheSchool.RURGroups.size(); ++k) {
    const int units = At(TheSchool.RURGroups, int(k), GrpNo);
    if (units >= 1) At(TheCells.RURPeriods, int(k), PrdNo) += ADelta * units;
  }
}

}  // namespace

// PeriodsOnDay holds running totals, so with two days of three periods, 3 ends day 1 and 4 starts
// day 2. DoublePeriod at p says that p pairs with p - 1, hence the look at PrdNo + 1 for the later
// neighbour. A cell between two held neighbours still counts as one double.
bool CompletesDouble(int GrpNo, int PrdNo) {
  const int d = At(TheSchool.PeriodDay, PrdNo);
  const bool lastOfDay = PrdNo >= At(TheSchool.PeriodsOnDay, d), firstOfDay = PrdNo <= At(TheSchool.PeriodsOnDay, d - 1) + 1;
  return (!lastOfDay && At(TheSchool.DoublePeriod, PrdNo + 1) && SchoolFacts::Held(At(TheCells.PossibleAA, GrpNo, PrdNo + 1))) ||
         (!firstOfDay && At(TheSchool.DoublePeriod, PrdNo) && SchoolFacts::Held(At(TheCells.PossibleAA, GrpNo, PrdNo - 1)));
}

bool BreaksHalfCycle(int GrpNo, std::initializer_list<int> APeriods) {
  if (NoDaysTD() < 10 || GrpNo < 1 || GrpNo > NoGroupsTD()) return false;
  const int P = NoPeriodsTD();
  // The test works in PeriodSpreadCheck, which the recoding keeps: it gets a table of its own.
  static Array1DInteger spread;
  spread.assign(std::size_t(P) + 2, 0);
  const Array1DByte& row = At(TheCells.PossibleAA, GrpNo);
  if (int(row.size()) < P + 1) throw std::out_of_range("BreaksHalfCycle");
  for (int p = 1; p <= P; ++p) spread[std::size_t(p)] = SchoolFacts::Held(row[std::size_t(p)]) ? 2 : 0;
  for (const int p : APeriods) At(spread, p) = 2;
  {
    const int halfway = Halfway;
    Halfway = NoPeriodsHalfWay();
    std::swap(spread, TheCells.PeriodSpreadCheck);
    // Puts both globals back even if the test throws, and at the end of this block hands the
    // marked table back to spread, where the loop below reads it.
    const auto restore = qScopeGuard([&] {
      std::swap(spread, TheCells.PeriodSpreadCheck);
      Halfway = halfway;
    });
    // With 10 days of 2 periods and a limit of 2 per half, periods 1 and 3 held and 5 given make
    // three in the first half, so 5 is marked above 2. With 1, 3 and 5 held and 11 given, the
    // marks fall in the first half and 11 passes.
    CycleLimitReach(GrpNo, 0, TheSchool.GroupMaxPeriodsPerDay);
  }
  // Over the limit, the allocated periods of the fuller half are marked: a given one among them breaks it.
  for (const int p : APeriods)
    if (At(spread, p) > 2) return true;
  return false;
}

void AllocateGroup(AllocateType AType, int AllocNo, int PrdNo, int GrpNo) {
  // A request for a cell that is not open, or made while an infeasibility is recorded, is dropped
  // silently; callers that need to know must look at the cell.
  if (FeasibilityValue != 0 || At(TheCells.PossibleAA, GrpNo, PrdNo) != 1) return;
  ++State().CurrentlyAllocated;
  // Entries start at 1, and the stack grows before the write: a first entry meeting a size of 2 or
  // less makes it 4.
  if (int(State().Allocate.size()) <= State().CurrentlyAllocated + 1)
    State().Allocate.resize(std::size_t(State().CurrentlyAllocated) * 2 + 2);
  State().Allocate.at(std::size_t(State().CurrentlyAllocated)) = {AType, AllocNo, GrpNo, PrdNo};
  const bool isDouble = CompletesDouble(GrpNo, PrdNo);
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 4;
  ShowGroupInGrid(GrpNo, PrdNo, true);
  CountPeriod(GrpNo, -1);
  CountRules(GrpNo, PrdNo, +1);
  // Once the group's doubles are used up, further ones are not counted, so the figure cannot go
  // below zero.
  if (isDouble && At(TheCells.DoublesRemForGrp, GrpNo) > 0) CountDouble(GrpNo, -1);
  PutBack(0, PrdNo, GrpNo);
  CheckTheCounts();
}

// Takes back any held cell, whether from this step, confirmed or made before the run, and leaves
// the step stack as it is. The group comes first here but the period first in HoldInEligible, PNOT
// and MakeEligible; swapped arguments would still compile.
void DeAllocateGroup(int GrpNo, int PrdNo) {
  if (!SchoolFacts::Held(At(TheCells.PossibleAA, GrpNo, PrdNo))) return;
  CountPeriod(GrpNo, +1);
  const bool isDouble = CompletesDouble(GrpNo, PrdNo);
  CountRules(GrpNo, PrdNo, -1);
  ShowGroupInGrid(GrpNo, PrdNo, false);
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 1;
  // The upper bound keeps the doubles left from exceeding the number the group was set up with.
  if (isDouble && At(TheCells.DoublesRemForGrp, GrpNo) < At(TheSchool.DoublesForGrp, GrpNo)) CountDouble(GrpNo, +1);
  PutBack(2, PrdNo, GrpNo);
  CheckTheCounts();
}

// Closes the cell whatever its code was, and changes no period or double count, since nothing is
// placed.
void HoldInEligible(int PrdNo, int GrpNo) {
  At(TheCells.PossibleMA, GrpNo, PrdNo) = 5;
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 5;
  ++State().CurrentlyAllocated;
  if (int(State().Allocate.size()) <= State().CurrentlyAllocated + 1)
    State().Allocate.resize(std::size_t(State().CurrentlyAllocated) * 2 + 2);
  State().Allocate.at(std::size_t(State().CurrentlyAllocated)) = {notElig, 0, GrpNo, PrdNo};
  CellHeld();
}

void PNOT(std::uint16_t PrdNo, std::uint16_t GrpNo) {
  if (At(TheCells.PossibleAA, GrpNo, PrdNo) != 5) return;
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 1;
  // Only the open counts rise, as holding never lowered the need. The rise assumes a recount has
  // already dropped the held cell; without one it would be counted twice.
  SchoolFacts::ForEachResource(GrpNo, TRollClasses::OfList, [&](TResourceKind kind, int r) { ShiftResource(kind, r, PrdNo, +1, 1, false); });
  CheckTheCounts();
}

void MakeEligible(std::uint16_t PrdNo, std::uint16_t GrpNo) {
  // Writing 5 first makes PNOT's check pass even if the code has changed since the cell was held.
  At(TheCells.PossibleAA, GrpNo, PrdNo) = 5;
  At(TheCells.PossibleMA, GrpNo, PrdNo) = 0;
  PNOT(PrdNo, GrpNo);
}

void UpDatePossibleAAValues(std::uint8_t alloc, std::uint8_t inelig) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g) {
    Array1DByte& row = At(TheCells.PossibleAA, g);
    if (int(row.size()) < P + 1) throw std::out_of_range("UpDatePossibleAAValues");
    std::uint8_t* code = row.data();
    for (int p = 1; p <= P; ++p) {
      // Each cell is translated once from its old code, so an alloc of 5 would not be turned into
      // inelig. Counts and the step stack are not touched.
      const std::uint8_t c = code[p];
      code[p] = c == 4 ? alloc : c == 5 ? inelig : c;
    }
  }
}

void ConfirmAllocations() {
  OneTeacherInMoreThanOneGroupV91(false);
  // Cleared after the one-teacher test, so no value left there makes AllocateGroup refuse the next
  // step.
  FeasibilityValue = 0;
  TheCells.NoInfeasibilities = 0;
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  for (int g = 1; g <= rows; ++g) {
    Array1DByte& row = At(TheCells.PossibleAA, g);
    if (int(row.size()) < P + 1) throw std::out_of_range("ConfirmAllocations");
    RowCells::Confirm(row.data() + 1, std::size_t(P));
  }
  State().CurrentlyAllocated = 0;
  adjustFullRC();
}

void removeTheAllocations() {
  // Newest first, so each cell meets the neighbours it was placed beside. If 1, 3 and then 2 were
  // placed on double pairs, only 2 took a double; going forwards, 1 and 3 could each give one
  // back.
  for (int k = State().CurrentlyAllocated; k >= 1; --k) {
    const AllocRecord& r = State().Allocate.at(std::size_t(k));
    if (r.AllocType == notElig) MakeEligible(std::uint16_t(r.AllocPeriod), std::uint16_t(r.AllocGroup));
    else DeAllocateGroup(r.AllocGroup, r.AllocPeriod);
  }
  State().CurrentlyAllocated = 0;
  adjustFullRC();
}

void CreatePossibleMABkup() {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  State().possibleMABkup = Array2DByteSetLength({}, rows, P);
  if (TheCells.PossibleMA.empty()) return;
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p) At(State().possibleMABkup, g, p) = At(TheCells.PossibleMA, g, p);
}

void RestoreFromPossibleMABkup() {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  // Nothing is resized here, so the numbers of rows and periods must be those of the time of the
  // backup.
  if (TheCells.PossibleMA.empty() || State().possibleMABkup.empty()) return;
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p) At(TheCells.PossibleMA, g, p) = At(State().possibleMABkup, g, p);
}

}  // namespace SecondGeneration
