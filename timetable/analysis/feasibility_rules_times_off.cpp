// A teacher's periods off each day and longest run of periods, applied to the must-allocates found so far.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>

#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace {

bool FullLoad(int p) { return At(TheSchool.PeriodLoad, p) == TheSchool.PeriodLoadMostUsedNo; }

}  // namespace

// Both tables start afresh. A period counts for a teacher when a block with a must-allocate on
// that day has a Mtrx value above 1 there and the period has the most used load. Blocks whose
// group number is past G are left out.
void TFeasibilityPass::AddOnMustAllocates() {
  TeachPeriodExtra = Array2DIntegerInitialise(std::move(TeachPeriodExtra));
  TeachDayExtra = Array2DIntegerInitialise(std::move(TeachDayExtra));
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (At(MustAllocateDay, b, 0) <= 0 || g > G) continue;
    for (int d = 1; d <= D; ++d) {
      if (At(MustAllocateDay, b, d) <= 0) continue;
      for (int p = At(TheSchool.PeriodsOnDay, d - 1) + 1; p <= At(TheSchool.PeriodsOnDay, d); ++p) {
        if (At(Mtrx, b, p) <= 1 || !FullLoad(p)) continue;
        // A teacher who meets the same period through two blocks is counted once: the first group
        // takes the cell, and the day count rises only with it.
        for (int t : fTeachersOf[std::size_t(g)])
          if (At(TeachPeriodExtra, t, p) == 0) {
            At(TeachPeriodExtra, t, p) = g;
            ++At(TeachDayExtra, t, d);
          }
      }
    }
  }
}

bool TFeasibilityPass::TeacherTimesOff(int theNo) {
  if (At(MustAllocateDay, 0, 0) == 0 || !MiscTD) return false;
  const int off = MiscTD->fPeriodsTeacherOff, C = MiscTD->fConsecutivePeriods;
  const bool consecutive = ConsecutivePeriodsRuleOn();
  if (!consecutive && off <= 0) return false;
  // Has to run before the loop, because both limits add its tables to the periods already taught.
  AddOnMustAllocates();
  bool result = false;
  const int n = Blocks();
  auto teaches = [&](int g, int t) {
    const auto& list = fTeachersOf[std::size_t(g)];
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (At(MustAllocateDay, b, 0) <= 0 || g > G) continue;
    for (int d = 1; d <= D; ++d) {
      if (At(MustAllocateDay, b, d) <= 0) continue;
      const int first = At(TheSchool.PeriodsOnDay, d - 1) + 1, last = At(TheSchool.PeriodsOnDay, d);
      for (int t : fTeachersOf[std::size_t(g)]) {
        // A negative bound passes the teacher over for both limits, the run of periods included.
        if (At(TheSchool.RemainMaxTeachDay, t, 0) < 0) continue;
        const QString name = TeacherTDList->Item(t - 1)->NameListFormat();
        bool removed = false;
        // With two periods taught, one added by a must-allocate and one off, 2 + 1 + 1 >= 4 makes
        // a day of four full.
        if (At(TeachDayArray, t, d) + At(TeachDayExtra, t, d) + off >= At(TeachDayArray, 0, d)) {
          const QString text = "due to the teacher off requirements being reached for " + name + ".";
          if (NinePointOneTD) {
            for (int b1 = 1; b1 <= n; ++b1) {
              const int g1 = GroupOf(b1);
              // The call stands before the || so that it still runs for later blocks once one has
              // lost cells.
              if (b1 != b && MtrxEligPerOnDay(b1, d) > 0 && g1 <= G && teaches(g1, t))
                removed = removeEligible(b1, d, theNo, text) || removed;
            }
          } else {
            removed = removeEligible(b, d, theNo, text);
          }
        }
        if (removed) {
          result = true;
          break;
        }
        if (!consecutive) continue;
        // A window of C periods with a single gap loses that gap if Mtrx is 1 there. With C = 3
        // and periods 1 to 3 busy, window 1 to 3 has no gap, while window 2 to 4 closes period 4.
        // A day shorter than C has no window.
        for (int s = first; s + C - 1 <= last; ++s) {
          int busy = 0, free = 0;
          for (int q = s; q < s + C; ++q)
            if (At(TeachPeriodArray, t, q) > 0 || At(TeachPeriodExtra, t, q) > 0)
              ++busy;
            else
              free = q;
          if (busy != C - 1 || At(Mtrx, b, free) != 1) continue;
          At(Mtrx, b, free) = 0;
          lastChanceDeleteRecord(theNo, b, free, 0,
                                 "The teacher " + name + " has a limit of consecutive periods that can be allocated.");
          At(CountSingle, b, d) = 0;
          --CountCol.at(std::size_t(free));
          result = true;
        }
      }
    }
  }
  return result;
}
