#pragma once
// Allocations placed into the first-generation engine's state the way its step places them, for tests
// and benchmarks that need a position part-way through a run: the cell becomes 2, each resource has one
// period less to receive, and every open group or meeting that clashes with it is closed there.
#include <algorithm>
#include <vector>

#include "timetable/allocation/engine_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace engine_testing {

// The preparation of a run: the analysis tables, the groups' daily single limits, PossibleAA all open,
// the counters, and room in LastAllocate for every cell. False when the tables could not be built.
inline bool PrepareEngineRun() {
  if (!AnalysisTablesSetUp(false, false)) return false;
  MaximumSinglePeriodsPerDayForGroups();
  TheCells.PossibleAA = Array2DByteSetLength({}, NoGroupsTD() + NoMeetingsTD(), NoPeriodsTD());
  FirstGeneration::State().AddClass = false;
  FirstGeneration::InitialiseTheData();
  TheCells.LastAllocate = TAllocRecord(std::size_t((NoGroupsTD() + NoMeetingsTD()) * NoPeriodsTD() + 2));
  return true;
}

inline void PlaceAllocation(int g, int p) {
  if (TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p)) != 1) return;
  FirstGeneration::makenoteligible(p, g);
  TheCells.PossibleAA.at(std::size_t(g)).at(std::size_t(p)) = 2;
  const int G = NoGroupsTD();
  if (g > G) {
    for (TTeacherTD* t : MeetingTDList->Item(g - G - 1)->_ListTeachers)
      if (t && t->GetOrderNo() >= 1) --TheCells.TLotAct.at(std::size_t(t->GetOrderNo()));
  } else {
    TGroupTD* group = GroupTDList->Item(g - 1);
    for (TClassTD* c : group->GetListClasses()) {
      if (c->GetTeacher() && c->GetTeacher()->GetOrderNo() >= 1 && !c->TeacherShare())
        --TheCells.TLotAct.at(std::size_t(c->GetTeacher()->GetOrderNo()));
      if (c->GetRoom() && c->GetRoom()->GetOrderNo() >= 1 && !c->RoomShare())
        --TheCells.RLotAct.at(std::size_t(c->GetRoom()->GetOrderNo()));
    }
    for (TClassGroupTD* cg : group->GetListClassGroups())
      if (cg->GetRollClass() && cg->GetRollClass()->GetOrderNo() >= 1)
        --TheCells.RCLotAct.at(std::size_t(cg->GetRollClass()->GetOrderNo()));
  }
  --TheCells.PeriodsRemForGrp.at(std::size_t(g));
  for (int h = 1; h <= G + NoMeetingsTD(); ++h)
    if (h != g && TheCells.PossibleAA.at(std::size_t(h)).at(std::size_t(p)) == 1 &&
        ArrayGroupClash.at(std::size_t(g)).at(std::size_t(h)) != xdoesNotClash)
      FirstGeneration::makenoteligible(p, h);
}

// Places the model's allocations: of each group the first ones of its list up to the given share
// (1 all of them, 2 half of them, rounded down), and the meetings' periods when all are taken.
inline void TakeOverAllocations(int ADivisor = 1) {
  const int G = NoGroupsTD();
  for (int g = 1; g <= G; ++g) {
    const auto& allocated = GroupTDList->Item(g - 1)->_ListPeriodsAllocated;
    const int keep = allocated.Count() / std::max(1, ADivisor);
    for (int i = 0; i < keep; ++i) PlaceAllocation(g, TBaseName::OrderNoOf(allocated.Items(i)->fPeriod));
  }
  if (ADivisor == 1)
    for (int m = 1; m <= NoMeetingsTD(); ++m)
      if (TPeriodTD* period = MeetingTDList->Item(m - 1)->GetPeriod()) PlaceAllocation(G + m, period->GetOrderNo());
}

// The busiest teacher loses full-load periods until he has one fewer free than he must teach: the last
// period of each day in turn, from the last day, so that no day is taken from him whole before the
// others lose theirs. nullptr without teachers.
inline TTeacherTD* LeaveBusiestTeacherOnePeriodShort() {
  TTeacherTD* teacher = nullptr;
  for (TTeacherTD* t : TeacherTDList->Records())
    if (!teacher || t->GetNoPeriods() > teacher->GetNoPeriods()) teacher = t;
  if (!teacher) return nullptr;
  std::vector<TPeriodTD*> full;
  for (TPeriodTD* p : PeriodTDList->Records())
    if (p->GetLoad() >= 100) full.push_back(p);
  std::stable_sort(full.begin(), full.end(), [](TPeriodTD* x, TPeriodTD* y) {
    if (x->fPeriodNo != y->fPeriodNo) return x->fPeriodNo > y->fPeriodNo;
    return TBaseName::OrderNoOf(x->fDay) > TBaseName::OrderNoOf(y->fDay);
  });
  int free = int(full.size());
  for (std::size_t i = 0; i < full.size() && free > teacher->GetNoPeriods() - 1; ++i, --free)
    teacher->ListPeriodsUnavailableAdd(full[i], "", false);
  return teacher;
}

}  // namespace engine_testing
