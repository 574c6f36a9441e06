#pragma once
// A checker of an automatic run written apart from the engine: it reads only the model and the cells of
// PossibleAA that hold an allocation (2, 4 or 6), and lists every rule the placements break.
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <map>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace allocation_checking {

inline bool Allocated(int row, int column) {
  return SchoolFacts::Held(TheCells.PossibleAA.at(std::size_t(row)).at(std::size_t(column)));
}

inline bool Unavailable(TPeriodUnavailableTDList& list, const TPeriodTD* period) {
  for (TPeriodUnavailableTD* u : list)
    if (u->GetPeriod() == period) return true;
  return false;
}

// The periods placed of each row; the columns are periods (no blocking order).
inline QStringList Violations() {
  QStringList faults;
  const int G = GroupTDList->Count(), M = MeetingTDList->Count(), P = PeriodTDList->Count();
  for (int p = 1; p <= P; ++p) {
    TPeriodTD* period = PeriodTDList->Item(p - 1);
    std::map<const void*, int> teachers, rooms, rollClasses;
    for (int g = 1; g <= G; ++g) {
      if (!Allocated(g, p)) continue;
      TGroupTD* group = GroupTDList->Item(g - 1);
      const QString name = group->RollClassCodeAndBlock();
      if (Unavailable(group->_ListPeriodsUnavailable, period)) faults << name + " unavailable at " + QString::number(p);
      for (TClassGroupTD* cg : group->GetListClassGroups()) {
        ++rollClasses[cg->GetRollClass()];
        if (cg->GetLoad() != period->GetLoad()) faults << name + " load differs at " + QString::number(p);
      }
      for (TClassTD* c : group->GetListClasses()) {
        if (c->GetTeacher() && !c->TeacherShare()) {
          ++teachers[c->GetTeacher()];
          if (Unavailable(*c->GetTeacher()->GetListPeriodsUnavailable(), period))
            faults << name + " teacher unavailable at " + QString::number(p);
        }
        if (c->GetRoom() && !c->RoomShare()) {
          ++rooms[c->GetRoom()];
          if (Unavailable(c->GetRoom()->_ListPeriodsUnavailable, period))
            faults << name + " room unavailable at " + QString::number(p);
        }
      }
    }
    for (int m = 1; m <= M; ++m) {
      if (!Allocated(G + m, p)) continue;
      TMeetingTD* meeting = MeetingTDList->Item(m - 1);
      if (Unavailable(meeting->_ListPeriodsUnavailable, period)) faults << meeting->GetCode() + " unavailable at " + QString::number(p);
      for (TTeacherTD* t : meeting->_ListTeachers) {
        ++teachers[t];
        if (Unavailable(*t->GetListPeriodsUnavailable(), period))
          faults << meeting->GetCode() + " teacher unavailable at " + QString::number(p);
      }
    }
    for (auto* counts : {&teachers, &rooms, &rollClasses})
      for (auto [resource, n] : *counts)
        if (n > 1) faults << QString("a resource twice at %1").arg(p);
    // A room usage record: no more of its classes at a period than it has rooms.
    for (int r = 0, U = RURTDList ? RURTDList->Count() : 0; r < U; ++r) {
      TRURTD* rur = RURTDList->ItemAs<TRURTD>(r);
      int used = 0;
      for (int g = 1; g <= G; ++g)
        if (Allocated(g, p))
          for (TClassTD* c : GroupTDList->Item(g - 1)->GetListClasses())
            used += !c->RoomShare() && !c->TeacherShare() &&
                    (rur->TeacherType() ? rur->_ListTeachers.Contains(c->GetTeacher())
                                        : rur->_ListClassNames.Contains(c->GetClassName()));
      if (used > rur->_ListRooms.Count())
        faults << QString("%1 more room(s) of %2 at %3").arg(used - rur->_ListRooms.Count()).arg(rur->GetCode()).arg(p);
    }
  }
  const int D = DayTDList->Count();
  for (int g = 1; g <= G; ++g) {
    TGroupTD* group = GroupTDList->Item(g - 1);
    TClassGroupTD* cg = group->GetListClassGroups().first();
    const int periods = cg->GetPeriods(), doubles = cg->GetDoubles();
    const QString name = group->RollClassCodeAndBlock();
    int placed = 0, doubleDays = 0, pairs = 0;
    std::vector<QList<int>> days(std::size_t(D + 1));
    for (int d = 1; d <= D; ++d) {
      QList<int>& onDay = days[std::size_t(d)];
      for (int p = 1; p <= P; ++p)
        if (Allocated(g, p) && TBaseName::OrderNoOf(PeriodTDList->Item(p - 1)->GetDay()) == d) onDay << p;
      // Two neighbours a double may join, wherever they are.
      for (int i = 1; i < onDay.size(); ++i)
        if (onDay[i] == onDay[i - 1] + 1 && PeriodTDList->Item(onDay[i] - 1)->GetDoubles()) ++pairs, ++i;
    }
    const int singles = periods - 2 * doubles;
    // More doubles, triples and quadruples than days: the day distribution covers more days than the cycle
    // and holds a day to no number of periods; its doubles are pairs apart, as many a day as fit.
    const bool unbounded = doubles + cg->GetTriples() + cg->GetQuadruples() > D;
    // The most single periods a day: the singles over the days the doubles leave, or where that is more
    // than one, all the periods over the days.
    int most = D - doubles > 0 && singles > 0 ? (singles - 1) / (D - doubles) + 1 : 0;
    if (most > 1) most = (periods - 1) / D + 1;
    for (int d = 1; d <= D; ++d) {
      const QList<int>& onDay = days[std::size_t(d)];
      placed += int(onDay.size());
      if (unbounded) continue;
      const bool isDouble =
          onDay.size() == 2 && onDay[1] == onDay[0] + 1 && PeriodTDList->Item(onDay[1] - 1)->GetDoubles();
      // Beyond that a day holds one double alone, once every double is made: a double beside other
      // periods does not make room for them (where the singles fit one a day beside the doubles, the
      // rules below ask more).
      const bool doublesMade = doubles > 0 && pairs >= doubles && singles > 0 && singles + doubles > D &&
                               cg->GetTriples() == 0 && cg->GetQuadruples() == 0;
      const int share = (singles + D - 1) / D + (doubles > 0 ? 2 : 0);
      if (doublesMade ? onDay.size() > std::max(most, 1) && !isDouble : onDay.size() > share)
        faults << name + " above its daily share on day " + QString::number(d);
      if (doubles > 0 && singles == 0 && !onDay.isEmpty() && !isDouble)
        faults << name + " has a double that is not on a double pair on day " + QString::number(d);
      // Singles that fit one a day beside the doubles: a day of more than one period holds one double.
      if (doubles > 0 && singles > 0 && singles + doubles <= D && onDay.size() > 1 && !isDouble)
        faults << name + " has periods on day " + QString::number(d) + " that are not one double";
      doubleDays += isDouble;
    }
    if (placed > periods) faults << name + " above its periods";
    // Placed in full, more periods than days and at most twice as many, none in doubles, triples or
    // quadruples: every day holds one or two.
    if (placed >= periods && periods > D && periods <= 2 * D && doubles == 0 && cg->GetTriples() == 0 &&
        cg->GetQuadruples() == 0)
      for (int d = 1; d <= D; ++d)
        if (days[std::size_t(d)].isEmpty() || days[std::size_t(d)].size() > 2)
          faults << name + " leaves day " + QString::number(d) + " out of its spread";
    // A day of two periods that make a double counts as a double, singles or not (without a daily bound,
    // each pair apart): no more than it needs. Placed in full, it holds the doubles it needs.
    const int made = unbounded ? pairs : doubleDays;
    if (doubles > 0 && (made > doubles || (placed >= periods && made < doubles && cg->GetTriples() == 0 &&
                                           cg->GetQuadruples() == 0)))
      faults << name + QString(" has %1 doubles allocated of %2").arg(made).arg(doubles);
  }
  // A cycle of 10 days or more: neither half holds more than half a group's periods, rounded up (one
  // more where the school does not optimise the balance); a group of doubles only counts its doubles.
  if (D >= 10) {
    const int halfway = NoPeriodsHalfWay(), slack = MiscTD && MiscTD->GetOptimiseSpread() ? 0 : 1;
    for (int g = 1; g <= G; ++g) {
      TClassGroupTD* cg = GroupTDList->Item(g - 1)->GetListClassGroups().first();
      const int periods = cg->GetPeriods(), doubles = cg->GetDoubles();
      int first = 0, second = 0;
      for (int p = 1; p <= P; ++p)
        if (Allocated(g, p)) ++(p <= halfway ? first : second);
      const int most = std::max(first, second);
      const bool onlyDoubles = doubles > 0 && 2 * doubles == periods;
      if (periods > 1 && (onlyDoubles ? most / 2 > (doubles + 1) / 2 + slack : most > (periods + 1) / 2 + slack))
        faults << GroupTDList->Item(g - 1)->RollClassCodeAndBlock() +
                      QString(" has %1 and %2 in the halves of the cycle").arg(first).arg(second);
    }
  }
  return faults;
}

// Periods placed, counted per group and meeting.
inline int PeriodsPlaced() {
  int n = 0;
  const int rows = GroupTDList->Count() + MeetingTDList->Count(), P = PeriodTDList->Count();
  for (int g = 1; g <= rows; ++g)
    for (int p = 1; p <= P; ++p) n += Allocated(g, p);
  return n;
}

// Periods to place, from the model: each group's class-group periods, and one for each meeting.
inline int PeriodsNeeded() {
  int n = MeetingTDList->Count();
  for (TGroupTD* group : GroupTDList->Records())
    if (!group->GetListClassGroups().isEmpty()) n += group->GetListClassGroups().first()->GetPeriods();
  return n;
}

// Periods each group and meeting still lacks in the cells (a row's allocations beyond its periods do
// not count).
inline int PeriodsLeft() {
  int left = 0;
  const int G = GroupTDList->Count(), P = PeriodTDList->Count();
  for (int g = 1; g <= G + MeetingTDList->Count(); ++g) {
    const QList<TClassGroupTD*>& cgs = g <= G ? GroupTDList->Item(g - 1)->GetListClassGroups() : QList<TClassGroupTD*>{};
    int need = g > G ? 1 : cgs.isEmpty() ? 0 : cgs.first()->GetPeriods(), held = 0;
    for (int p = 1; p <= P; ++p) held += Allocated(g, p);
    left += std::max(0, need - held);
  }
  return left;
}

}  // namespace allocation_checking
