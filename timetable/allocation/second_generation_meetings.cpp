/*
 * Places meetings that still need one period, in list order. A first pass notes the periods and
 * days taken by meetings already placed; the second gives each remaining meeting its best open
 * period, or turns to its closed cells if it has none, and recodes after each attempt. Both passes
 * share the set of used periods and the counts per day, so one meeting's period steers the choice
 * for those after it.
 */
#include "timetable/allocation/second_generation_meetings.h"

#include <set>

#include "timetable/allocation/second_generation_recoding.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/allocation/second_generation_steps.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

// The period of a meeting without an open one: of its closed cells, the one where the fewest teachers
// of allocated groups are its own (the later on equal counts).
int LeastClashingClosedPeriod(int g) {
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  // Meeting rows follow the group rows while the list counts from 0: with 40 groups, row 43 is the
  // third meeting, Item(2).
  const auto& teachers = MeetingTDList->Item(g - G - 1)->_ListTeachers;
  // One above the number of teachers, so that a period where all of them are busy can still be
  // chosen; 0 is returned when no cell is closed.
  int best = teachers.Count() + 1, period = 0;
  for (int p = 1; p <= P; ++p) {
    if (At(TheCells.PossibleAA, g, p) != 3 && At(TheCells.PossibleAA, g, p) != 5) continue;
    int count = 0;
    for (int x = 1; x <= G; ++x) {
      if (!SchoolFacts::Held(At(TheCells.PossibleAA, x, p))) continue;
      for (TTeacherTD* t : GroupTDList->Item(x - 1)->GetListTeachers()) count += teachers.Contains(t);
    }
    if (count <= best) {
      best = count;
      period = p;
    }
  }
  return period;
}

}  // namespace

void autoAllocateMeetings() {
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD(), D = NoDaysTD();
  std::set<int> MtngSet;
  auto inSet = [&](int p) { return p <= 255 && MtngSet.count(p) > 0; };
  Array1DInteger MtngsOnDy = Array1DIntegerSetLength({}, D);
  for (int m = 1; m <= M; ++m) {
    const int g = G + m;
    if (At(TheCells.PeriodsRemForGrp, g) != 0) continue;
    bool found = false;
    for (int d = 1; d <= D && !found; ++d)
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d) && !found; ++p)
        if (SchoolFacts::Held(At(TheCells.PossibleAA, g, p))) {
          MtngSet.insert(p);
          ++At(MtngsOnDy, d);
          found = true;
        }
  }
  for (int m = 1; m <= M; ++m) {
    const int g = G + m;
    if (At(TheCells.PeriodsRemForGrp, g) != 1) continue;
    int CountNo = 0;
    for (int d = 1; d <= D; ++d) CountNo += EligPerOnDay(d, g);
    if (CountNo >= 1) {
      int CountNo2 = G + M + 1, PrdNo2 = 0, ElNo2 = P + 1, DyNo2 = 0;
      for (int d = 1; d <= D; ++d) {
        const int ElNo = EligPerOnDay(d, g);
        for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
          if (At(TheCells.PossibleAA, g, p) != 1) continue;
          // Once an unused period is the best so far, periods that another meeting uses are out of
          // the running.
          if (inSet(p) && PrdNo2 != 0 && !inSet(PrdNo2)) continue;
          CountNo = 0;
          for (TTeacherTD* t : MeetingTDList->Item(m - 1)->_ListTeachers)
            if (t && t->GetOrderNo() >= 1) CountNo += At(TheCells.TResourcePeriod, t->GetOrderNo(), p);
          // Any one of these tests is enough. With the best so far on a day of 1 meeting and 6
          // open rows, a later unused period on a day of 0 meetings wins even with 9 open rows.
          const bool better = (!inSet(p) && PrdNo2 != 0 && inSet(PrdNo2)) || At(MtngsOnDy, d) < At(MtngsOnDy, DyNo2) ||
                              CountNo < CountNo2 || (CountNo == CountNo2 && ElNo > ElNo2);
          if (!better) continue;
          PrdNo2 = p;
          CountNo2 = CountNo;
          ElNo2 = ElNo;
          DyNo2 = d;
        }
      }
      if (PrdNo2 == 0) continue;
      AllocateGroup(autoA, 0, PrdNo2, g);
      TryNewCoding(false, false);
      ++At(MtngsOnDy, DyNo2);
      MtngSet.insert(PrdNo2);
    } else if (const int p = LeastClashingClosedPeriod(g); p != 0) {
      // Never forced into a clash: on a closed cell AllocateGroup places nothing.
      AllocateGroup(autoA, 1, p, g);
      TryNewCoding(false, false);
      ++At(MtngsOnDy, At(TheSchool.PeriodDay, p));
      MtngSet.insert(p);
    }
  }
}

}  // namespace SecondGeneration
