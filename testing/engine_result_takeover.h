#pragma once
// An engine's result taken into the timetable model the way the roll-class display will take it over:
// every group's and meeting's allocations replaced by its allocated cells of PossibleAA (2, 4 and 6),
// the manual flag kept where the allocation was there before. For tests and benchmarks.
#include <set>

#include "timetable/analysis/analysis_state.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"

namespace engine_testing {

inline bool CellAllocated(int row, int p) {
  const int code = PossibleAA.at(std::size_t(row)).at(std::size_t(p));
  return code == 2 || code == 4 || code == 6;
}

inline void WriteCellsIntoModel() {
  const int G = GroupTDList->Count(), M = MeetingTDList->Count(), P = PeriodTDList->Count();
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDList->Item(g - 1);
    std::set<int> manual;
    for (int i = group->_ListPeriodsAllocated.Count() - 1; i >= 0; --i) {
      TPeriodAllocatedTD* a = group->_ListPeriodsAllocated.Items(i);
      if (a->fManual && a->fPeriod) manual.insert(a->fPeriod->GetOrderNo());
      group->DeletePeriodAllocation(a);
    }
    for (int p = 1; p <= P; ++p)
      if (CellAllocated(g, p)) group->AllocatePeriod(PeriodTDList->Item(p - 1), manual.count(p) > 0);
  }
  for (int m = 1; m <= M; ++m) {
    TMeetingTD* meeting = MeetingTDList->Item(m - 1);
    meeting->SetPeriod(nullptr);
    for (int p = 1; p <= P; ++p)
      if (CellAllocated(G + m, p)) meeting->SetPeriod(PeriodTDList->Item(p - 1));
  }
}

}  // namespace engine_testing
