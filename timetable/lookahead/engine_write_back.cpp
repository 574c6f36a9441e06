/*
 * Compares two tables cell by cell, the engine's result and the display copy, and applies just the
 * differences to meetings and groups. Rows 1 to G are groups and row G + m is meeting m. Meetings
 * are settled first, then all group deletions, then all group insertions.
 */
#include "timetable/lookahead/engine_write_back.h"

#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"

namespace {

int At(const Array2DByte& AArray, int g, int p) {
  if (g < 0 || g >= int(AArray.size())) return 0;
  const Array1DByte& row = AArray[std::size_t(g)];
  return p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
}

bool EngineAllocated(int g, int p) { return SchoolFacts::Held(At(TheCells.PossibleAA, g, p)); }

bool DisplayAllocated(int g, int p) {
  const int code = At(TheCells.PossibleMA, g, p);
  return code == 2 || code == 3;
}

}  // namespace

void WriteEngineResultBack() {
  // Lives until the function returns, so it spans every change made below.
  const TAllocationsStampOnce stamp;
  const int G = NoGroupsTD(), M = MeetingTDList ? MeetingTDList->Count() : 0, P = NoPeriodsTD();
  for (int m = 1; m <= M; ++m) {
    TMeetingTD* meeting = MeetingTDList->Item(m - 1);
    TPeriodTD* at = meeting->GetPeriod();
    const int p = TBaseName::OrderNoOf(at);
    if (at && !EngineAllocated(G + m, p) && DisplayAllocated(G + m, p)) DeleteMeetingAllocation(meeting, at);
    // A meeting that still has a period is finished; otherwise it takes the first period the
    // engine gave it, and just that one.
    if (meeting->GetPeriod()) continue;
    for (int q = 1; q <= P; ++q)
      if (EngineAllocated(G + m, q)) {
        if (!DisplayAllocated(G + m, q)) InsertMeetingAllocation(meeting, PeriodTDObj(q));
        break;
      }
  }
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDObj(g);
    if (!group) continue;
    // Collected first, so the list isn't altered while it is being walked.
    std::vector<TPeriodAllocatedTD*> gone;
    for (TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
      const int p = TBaseName::OrderNoOf(a->fPeriod);
      if (!EngineAllocated(g, p) && DisplayAllocated(g, p)) gone.push_back(a);
    }
    for (TPeriodAllocatedTD* a : gone) DeleteAllocation(group, a);
  }
  // With 3 and 5 displayed and 3 and 6 from the engine, 5 has gone above and 6 comes in here.
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDObj(g);
    if (!group) continue;
    for (int p = 1; p <= P; ++p)
      if (EngineAllocated(g, p) && !DisplayAllocated(g, p)) InsertAllocation(group, PeriodTDObj(p), false);
  }
}
