// Making room for a wanted group where a blocking group sits: moving the blocking group away, a
// three-way exchange, or exchanges on the same day, without overloading a room usage record.
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/school_facts.h"

namespace FirstGeneration {

using namespace repair;

// Tries to clear GrpNo out of PrdNo for theGrpNo, cheapest way first: take it out, then a
// three-way exchange through canSwitch, then a swap with a group on the same day. Nothing is tried
// unless theGrpNo would fit once GrpNo is gone.
bool TInfeasibilityRepair::Switching(int theGrpNo, int GrpNo, int PrdNo, int theNo, int DyNo, AllocateType theType) {
  if (GrpNo < 1 || !Singles(GrpNo) || canReplace(theGrpNo, PrdNo, GrpNo, 0) != 0) return false;
  if (canCoverIt(GrpNo, PrdNo, theGrpNo, false) && FindIfEnufPeriodsAvailable(GrpNo, DyNo, PrdNo)) {
    checkPutBack(GrpNo, PrdNo);
    PeriodGroupFound(GrpNo);
    autoAllocate(theType, theNo, PrdNo, theGrpNo);
    return true;
  }
  if (canSwitch(theGrpNo, GrpNo, PrdNo, theNo, theType)) return true;
  bool result = false;
  for (int q : DayColumns(DyNo)) {
    if (q == PrdNo || canReplace(GrpNo, q, 0, PrdNo) != 1) continue;
    const int G2 = findClashingGroup(GrpNo, q);
    // G2 will share PrdNo with theGrpNo, so the two must not clash, and the room usage has to hold
    // at both PrdNo and q.
    if (G2 <= 0 || SchoolFacts::Clash(At(ArrayGroupClash, G2, theGrpNo)) || canReplace(G2, PrdNo, GrpNo, q) != 0 ||
        !NoRUROverload(G2, theGrpNo, GrpNo, 0, PrdNo) || !NoRUROverload(GrpNo, theGrpNo, G2, 0, q))
      continue;
    checkPutBack(GrpNo, PrdNo);
    checkPutBack(G2, q);
    autoAllocate(theType, theNo, q, GrpNo);
    if (In(Cell(G2, PrdNo), {3, 5})) {
      SetCell(G2, PrdNo, 5);
      PNOT(PrdNo, G2);
    }
    autoAllocate(theType, theNo, PrdNo, G2);
    result = true;
  }
  return result;
}

// Exchanges three groups: GrpNo goes from PrdNo to q, G2 from q to PrdNo, and GrpNoNew joins G2 at
// PrdNo. GrpNo must have no periods left to place.
bool TInfeasibilityRepair::canSwitch(int GrpNoNew, int GrpNo, int PrdNo, int TheNo, AllocateType TheType) {
  if (TheNo <= 0 || At(TheCells.PeriodsRemForGrp, GrpNo) != 0) return false;
  // Moving one half of a double would part it from the other; G2 is held to the same rule below.
  if (At(TheSchool.DoublesForGrp, GrpNo) > 0 && DoubleThrough(GrpNo, PrdNo)) return false;
  const int P = NoPeriodsTD();
  for (int q = 1; q <= P; ++q) {
    if (q == PrdNo || canReplace(GrpNo, q, 0, 0) != 1) continue;
    const int G2 = findClashingGroup(GrpNo, q);
    if (G2 <= 0) continue;
    if (At(TheSchool.DoublesForGrp, G2) > 0 && DoubleThrough(G2, q)) continue;
    if (canReplace(G2, PrdNo, GrpNo, 0) != 0 || SchoolFacts::Clash(At(ArrayGroupClash, GrpNoNew, G2)) ||
        !NoRUROverload(GrpNoNew, G2, GrpNo, 0, PrdNo))
      continue;
    // Both groups come out before either goes in, since each takes the other's cell.
    checkPutBack(G2, q);
    checkPutBack(GrpNo, PrdNo);
    autoAllocate(TheType, TheNo, PrdNo, G2);
    autoAllocate(TheType, TheNo, q, GrpNo);
    autoAllocate(TheType, TheNo, PrdNo, GrpNoNew);
    return true;
  }
  return false;
}

// Checks each room usage record as if the swap were done. With a limit of 3 and 3 in use, two
// groups coming in with one room each and one going out with one give 5 against 4, an overload.
// Group 0 counts for nothing, and a meeting among the four skips the check.
bool TInfeasibilityRepair::NoRUROverload(int GrpNo1In, int GrpNo2In, int GrpNo1Out, int GrpNo2Out, int ThePrdNo) {
  const int G = NoGroupsTD();
  if (GrpNo1In > G || GrpNo2In > G || GrpNo1Out > G || GrpNo2Out > G) return true;
  const int U = TheSchool.RURRoomLimit.empty() ? 0 : int(TheSchool.RURRoomLimit.size()) - 2;
  auto rooms = [](int u, int g) { return g >= 1 ? At(TheSchool.RURGroups, u, g) : 0; };
  for (int u = 1; u <= U; ++u) {
    const int used = At(TheCells.RURPeriods, u, ThePrdNo), limit = At(TheSchool.RURRoomLimit, u);
    // A record that is already over its limit is passed over and cannot veto the swap.
    if (limit < used) continue;
    if (used + rooms(u, GrpNo1In) + rooms(u, GrpNo2In) > limit + rooms(u, GrpNo1Out) + rooms(u, GrpNo2Out))
      return false;
  }
  return true;
}

}  // namespace FirstGeneration
