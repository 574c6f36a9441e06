/*
 * Carries the allocations the model already holds into the engine's cells. Manual ones go in
 * first, and outside blocking mode all of them when Locked; unavailable periods and unequal loads
 * then close open cells, and meetings and the remaining allocations follow. After the last
 * placement the closed cells turn from 3 to 0, and a final pass closes cells that cannot be part
 * of a double in groups made up of doubles. The order matters, since the later placements can
 * reopen a 3 but pass by a 0.
 */
#include "timetable/allocation/existing_allocations.h"

#include "timetable/allocation/allocation_advice.h"

#include "core/messages.h"
#include "core/project.h"
#include "core/task_names.h"
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

namespace {

// An allocation's period is its column: in blocking mode a block allocation's period names its pattern
// column (ColumnPeriod gives the period the column stands for); otherwise columns are the periods.
int ColumnOf(const TPeriodTD* period) { return period ? period->GetOrderNo() : 0; }

void MakeAllocation(int GrpNo, int PrdNo, bool Manual, bool Locked) {
  if (PrdNo < 1) return;
  // A manual or locked allocation overrides a closed cell, which is reopened first so that the
  // counts it lowered are raised again; any other needs an open cell.
  if (!Manual && !Locked && Cell(GrpNo, PrdNo) != 1) return;
  if (Cell(GrpNo, PrdNo) == 3) MakeEligible(std::uint16_t(PrdNo), std::uint16_t(GrpNo));
  FeasibilityValue = 0;
  autoAllocate(putA, 24, PrdNo, GrpNo);
}

// Only open cells are closed, so placed ones stay and no count is lowered twice.
void CloseUnavailable(TPeriodUnavailableTDList& list, int g) {
  for (TPeriodUnavailableTD* u : list)
    if (TPeriodTD* period = u->GetPeriod(); period && Cell(g, period->GetOrderNo()) == 1) Noteligible(period->GetOrderNo(), g);
}

}  // namespace

void MakeEligible(std::uint16_t PrdNo, std::uint16_t GrpNo) {
  // Writing 5 is what lets PNOT act, as it passes by a 3.
  SetCell(GrpNo, PrdNo, 5);
  PNOT(PrdNo, GrpNo);
}

bool SetUpAllocationsAlreadyMade(bool Locked, const TRunStop& AStop) {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  // Each allocation placed runs the rules; the stop is asked before each group and meeting placed.
  for (int g = 1; g <= G; ++g) {
    // A stop returns false with the cells part done: what was placed stays, and the later passes
    // do not run.
    if (AStop.Now()) return false;
    TGroupTD* group = GroupNo(g);
    if (AutoBlock) {
      if (const TPeriodAllocatedTDList* list = group->_ListBlockPeriodsAllocated.get())
        for (TPeriodAllocatedTD* a : *list)
          if (a->fManual) MakeAllocation(g, ColumnOf(a->fPeriod), a->fManual, Locked);
    } else {
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        if (a->fManual || Locked) MakeAllocation(g, ColumnOf(a->fPeriod), a->fManual, Locked);
    }
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupNo(g);
    CloseUnavailable(group->_ListPeriodsUnavailable, g);
    for (TTeacherTD* t : group->GetListTeachers())
      if (t && t->GetOrderNo() >= 1) CloseUnavailable(*t->GetListPeriodsUnavailable(), g);
    for (TRoomTD* r : group->GetListRooms())
      if (r && r->GetOrderNo() >= 1) CloseUnavailable(r->_ListPeriodsUnavailable, g);
  }
  for (int m = 1; m <= M; ++m) CloseUnavailable(MeetingNo(m)->_ListPeriodsUnavailable, G + m);
  for (int m = 1; m <= M; ++m)
    for (TTeacherTD* t : MeetingNo(m)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) CloseUnavailable(*t->GetListPeriodsUnavailable(), G + m);
  for (int g = 1; g <= G; ++g) {
    const QList<TClassGroupTD*>& cgs = GroupNo(g)->GetListClassGroups();
    // A group without class groups counts as load 0; an open cell stays open only where the
    // column's load equals the group's.
    const int load = cgs.isEmpty() ? 0 : cgs.first()->GetLoad();
    for (int p = 1; p <= P; ++p)
      if (Cell(g, p) == 1 && load != ColumnLoad(p)) Noteligible(p, g);
  }
  for (int m = 1; m <= M; ++m) {
    const int p = TBaseName::OrderNoOf(MeetingNo(m)->GetPeriod());
    if (p < 1 || p > P || In(Cell(G + m, p), {0, 2})) continue;
    if (AStop.Now()) return false;
    if (Cell(G + m, p) == 3) MakeEligible(std::uint16_t(p), std::uint16_t(G + m));
    FeasibilityValue = 0;
    autoAllocate(putA, 24, p, G + m);
  }
  for (int g = 1; g <= G; ++g) {
    if (AStop.Now()) return false;
    TGroupTD* group = GroupNo(g);
    if (AutoBlock) {
      if (const TPeriodAllocatedTDList* list = group->_ListBlockPeriodsAllocated.get())
        for (TPeriodAllocatedTD* a : *list) {
          const int c = ColumnOf(a->fPeriod);
          if (c >= 1 && !In(Cell(g, c), {0, 2})) MakeAllocation(g, c, a->fManual, Locked);
        }
    } else {
      for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
        const int c = ColumnOf(a->fPeriod);
        // Manual is passed as true so that a closed cell is reopened for the allocation; under
        // Locked these were already tried in the first pass.
        if (c >= 1 && !In(Cell(g, c), {0, 2}) && !a->fManual && !Locked) MakeAllocation(g, c, true, Locked);
      }
    }
  }
  // A 3 found later thus marks a cell closed after this point. The counts were lowered when the
  // cells closed, so only the code changes.
  for (int k = 1; k <= G + M; ++k)
    for (int p = 1; p <= P; ++p)
      if (Cell(k, p) == 3) SetCell(k, p, 0);
  for (int g = 1; g <= G; ++g) {
    // Only groups whose periods all go into doubles: 4 periods with 2 doubles qualify, 5 with 2 do
    // not.
    if (At(TheCells.PeriodsRemForGrp, g) <= 0 || At(TheSchool.PeriodsForGrp, g) != 2 * At(TheSchool.DoublesForGrp, g)) continue;
    for (int p = 1; p <= P; ++p) {
      if (Cell(g, p) != 1) continue;
      // A double column is kept if the cell before it is not closed; the next test keeps a cell
      // followed by a double column, whatever that one holds.
      if (ColumnDouble(p) && !In(Cell(g, p - 1), {0, 3, 5})) continue;
      if (p < P && ColumnDouble(p + 1)) continue;
      Noteligible(p, g);
    }
  }
  // The placements made here belong to no open step, so its count and blocks start empty.
  State().CurrentlyAllocated = 0;
  setBlcks = {};
  return true;
}

namespace {

bool PlacedCell(int g, int c) { return Placed(g, c); }
// An order number outside the list, or no list at all, gives null.
TRollClassTD* RollClassNo(int q) {
  return RollClassTDList && q >= 1 && q <= RollClassTDList->Count() ? RollClassTDList->Item(q - 1) : nullptr;
}
constexpr AllocationAdvice::TEngineCells kCells{PlacedCell, ColumnPeriod, RollClassNo};

}  // namespace

QString SuggestionsText(bool madeNoAllocations) { return AllocationAdvice::SuggestionsText(madeNoAllocations, kCells); }

}  // namespace FirstGeneration
