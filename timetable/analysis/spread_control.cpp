/*
 * Spreads the periods of groups and colour groups over the days: in a row, entry n counts the days
 * with n periods and entry 0 adds those counts up. Run fills the group rows first, because the
 * colour rows are added up from them, and then bounds the teachers' days. The results lie in the
 * shared TheSchool tables, so after GroupSpreadRow changes a member's row, ColourSpreadRow must be
 * called to bring its colour row up to date.
 */
#include "timetable/analysis/spread_control.h"

#include <algorithm>
#include <cmath>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The group rows of one call; GetSequence records into the current group's row.
class TSpreadControl {
public:
  void Run();
  void Row(int g, int p, int d, int t, int q);
  void ColourRow(int c, int D, int L);

private:
  void GetSequence(int Size, int Number) {
    // A count of 0 must not reach at(): where days have at most 3 periods, entry 4 does not exist
    // and at() would throw.
    if (Number > 0) fRow->at(std::size_t(Size)) = Number;
  }
  Array1DInteger* fRow = nullptr;
};

void TSpreadControl::Run() {
  const int L = MaxNoPeriodInDay(), G = NoGroupsTD(), M = NoMeetingsTD(), D = NoDaysTD();
  Array2DIntegerZero(TheSchool.GroupMaxPeriodsPerDay, G + M, L);  // where it lies: set up again it makes no new rows
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TClassGroupTD* cg = group->ClassGroup();
      Row(group->GetOrderNo(), cg ? cg->GetPeriods() : 0, cg ? cg->GetDoubles() : 0, cg ? cg->GetTriples() : 0,
          cg ? cg->GetQuadruples() : 0);
    }
  TheSchool.ColorMaxPeriodsPerDay = Array2DIntegerSetLength({}, TheSchool.NoColorGroups, L);
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) ColourRow(c, D, L);
  for (int m = 1; m <= M; ++m) TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(G + m)).at(1) = 1;
  TheCells.PeriodSpreadCheck = Array1DIntegerSetLength({}, NoPeriodsTD());
  calcTeacherDailyMaxMin();
}

// Enters the lessons of 2, 3 and 4 periods, then spreads the singles over the free days. With 7
// periods, 1 double and 5 days, 5 singles meet 4 free days, so k is 2 and x is 1: entry 2 becomes
// 2 and entry 1 becomes 3, which again makes 7 periods.
void TSpreadControl::Row(int g, int p, int d, int t, int q) {
  const int L = MaxNoPeriodInDay(), D = NoDaysTD();
  fRow = &TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g));
  for (int& n : *fRow) n = 0;
  GetSequence(2, d);
  GetSequence(3, t);
  GetSequence(4, q);
  const SchoolFacts::TGroupDays days = SchoolFacts::GroupDays(p, std::max(d, 0), std::max(t, 0), std::max(q, 0));
  if (const int k = SchoolFacts::SinglesPerFreeDay(days, D); k > 0) {
    const int x = (days.singles - 1) % (D - days.lessons) + 1;
    // The days of k periods are the x busiest free days and the lessons' own days of k, if any; the rest
    // of the days, the shorter lessons' included, take up to k - 1.
    const int lessons = k >= 2 && k <= 4 ? fRow->at(std::size_t(k)) : 0;
    fRow->at(std::size_t(k)) = x + lessons;
    // For k = 1 this puts the idle days in entry 0, which the sum below overwrites, so the sum
    // must come last.
    fRow->at(std::size_t(k - 1)) = D - x - lessons;
  }
  int sum = 0;
  for (int n = 1; n <= L; ++n) sum += fRow->at(std::size_t(n));
  fRow->at(0) = sum;
}

// Adds up the members' rows, first the groups that need more than D days, then the others, and
// cuts the total to D if it is above. The row must be zero on entry, since counts are added to it.
void TSpreadControl::ColourRow(int c, int D, int L) {
  Array1DInteger& row = TheSchool.ColorMaxPeriodsPerDay.at(std::size_t(c));
  const int first = TheSchool.ColorGroup.at(std::size_t(c - 1)) + 1, last = TheSchool.ColorGroup.at(std::size_t(c));
  int j = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = first; i <= last; ++i) {
      const int g = TheSchool.ColorGroupNum.at(std::size_t(i));
      const bool large = FindNoDaysRequiredToScheduleGroup(g) > D;
      if (large != (pass == 0)) continue;
      const Array1DInteger& grow = TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g));
      for (int n = 1; n <= L; ++n) {
        const int days = grow.at(std::size_t(n));
        if (days <= 0) continue;
        if (pass == 0) {
          // j is the shortest day length of the first large group met. A smaller group's day of n
          // is then counted at j + n, as if stacked on such a day; without a large group j stays
          // 0.
          if (j == 0) j = n;
          row.at(std::size_t(n)) += days;
        } else {
          row.at(std::size_t(j + n)) += days;
        }
        row.at(0) += days;
      }
    }
  if (row.at(0) <= D) return;
  if (j == 0) {
    // Two days of n become one of 2n: the periods stay and the total falls by 1. With 8 days of 1
    // and D = 5, three joins leave 2 days of 1 and 3 of 2. Starting at L / 2 keeps 2n inside the
    // row.
    for (int n = L / 2; n >= 1 && row.at(0) > D; --n)
      while (row.at(std::size_t(n)) > 1 && row.at(0) > D) {
        row.at(std::size_t(n)) -= 2;
        row.at(std::size_t(2 * n)) += 1;
        row.at(0) -= 1;
      }
  } else {
    // Days are dropped here, shortest first. With 2, 4 and 2 days of lengths 1, 2 and 3 and D = 5,
    // the excess of 3 empties entry 1 and takes 1 from entry 2.
    for (int n = 1; n <= L && row.at(0) > D; ++n) {
      const int excess = row.at(0) - D;
      if (row.at(std::size_t(n)) > 0 && row.at(std::size_t(n)) < excess) {
        row.at(0) -= row.at(std::size_t(n));
        row.at(std::size_t(n)) = 0;
      } else if (row.at(std::size_t(n)) > 0) {
        row.at(std::size_t(n)) -= excess;
        row.at(0) -= excess;
      }
    }
  }
}

int FullLoadOnDay(int d) {
  int count = 0;
  for (int p = TheSchool.PeriodsOnDay.at(std::size_t(d - 1)) + 1; p <= TheSchool.PeriodsOnDay.at(std::size_t(d)); ++p)
    if (TheSchool.PeriodLoad.at(std::size_t(p)) >= TheSchool.PeriodLoadMostUsedNo) ++count;
  return count;
}

}  // namespace

void SpreadControl() { TSpreadControl().Run(); }

void GroupSpreadRow(int g, int APeriods, int ADoubles, int ATriples, int AQuadruples) {
  TSpreadControl().Row(g, APeriods, ADoubles, ATriples, AQuadruples);
}

void ColourSpreadRow(int c) {
  Array1DInteger& row = TheSchool.ColorMaxPeriodsPerDay.at(std::size_t(c));
  std::fill(row.begin(), row.end(), 0);
  TSpreadControl().ColourRow(c, NoDaysTD(), MaxNoPeriodInDay());
}

bool calcTeacherDailyMaxMin() {
  return calcTeacherDailyMaxMin([](TGroupTD& AGroup) { return AGroup.ClassGroup()->GetPeriods(); });
}

// Returns false before any total is added when some day has a different number of full-load
// periods from day 1, because the update below uses day 1's count for the whole cycle.
bool calcTeacherDailyMaxMin(const std::function<int(TGroupTD&)>& AGroupPeriods) {
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, D = NoDaysTD();
  TheSchool.RemainMaxTeachDay = Array2DIntegerSetLength({}, T, D);
  TheSchool.RemainMinTeachDay = Array2DIntegerSetLength({}, T, D);
  if (TeacherTDList)
    for (TTeacherTD* t : TeacherTDList->Records())
      TheSchool.RemainMaxTeachDay.at(std::size_t(t->GetOrderNo())).at(0) = t->fPeriodsOff ? 0 : -1;
  bool result = true;
  for (int d = 2; d <= D; ++d) result = result && FullLoadOnDay(d) == FullLoadOnDay(1);
  if (!result) return false;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TClassGroupTD* cg = group->ClassGroup();
      if (!cg || cg->GetLoad() < TheSchool.PeriodLoadMostUsedNo) continue;
      for (TClassTD* c : group->GetListClasses()) {
        TTeacherTD* t = c->GetTeacher();
        if (!t || t->GetOrderNo() < 1 || c->TeacherShare()) continue;
        int& total = TheSchool.RemainMaxTeachDay.at(std::size_t(t->GetOrderNo())).at(0);
        if (total >= 0) total += AGroupPeriods(*group);
      }
    }
  upDateTeacherDailyMaxMin();
  return true;
}

// Turns the totals in entry 0 into daily limits of one period less than a full day, if the rounded
// average fits. With 6 full-load periods, 5 days and a total of 27 the average is 5 and fits; 28
// gives 6, which does not.
void upDateTeacherDailyMaxMin() {
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, D = NoDaysTD();
  if (D < 1) return;
  const int k = FullLoadOnDay(1);
  for (int t = 1; t <= T; ++t) {
    int& b = TheSchool.RemainMaxTeachDay.at(std::size_t(t)).at(0);
    if (b < 0) continue;
    const int a = int(std::nearbyint(double(b) / D));  // halves to the even number
    if (k - 1 >= a) {
      TheSchool.RemainMinTeachDay.at(std::size_t(t)).at(0) = b;
      for (int d = 1; d <= D; ++d) {
        TheSchool.RemainMaxTeachDay.at(std::size_t(t)).at(std::size_t(d)) = k - 1;
        TheSchool.RemainMinTeachDay.at(std::size_t(t)).at(std::size_t(d)) = 0;
      }
    } else {
      // b refers to the table, so later updates skip this teacher until calcTeacherDailyMaxMin
      // sets the totals again.
      b = -1;
    }
  }
}

bool ConsecutivePeriodsRuleOn() { return MiscTD && MiscTD->fConsecutivePeriods >= 3; }
