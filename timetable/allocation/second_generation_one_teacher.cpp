/*
 * Finds periods in which two groups of one tight roll class are its only open rows and share a
 * teacher: whichever of them runs, that teacher is busy. With allocate set, one such group is
 * chosen and left in AllGrpNo, AllPrdNo and AllRCNo; otherwise the teacher's open rows outside
 * that roll class are marked 5 in PossibleMA for the period. The marking call then applies the
 * same reasoning from the teacher's side. Openness is read from PossibleAA, so marks made here do
 * not alter later tests in the same call.
 */
#include "timetable/allocation/second_generation_one_teacher.h"

#include <utility>

#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

bool Open(int g, int p) { return At(TheCells.PossibleAA, g, p) == 1; }
TGroupTD* Group(int g) { return g >= 1 && g <= NoGroupsTD() ? GroupTDList->Item(g - 1) : nullptr; }

bool HasRollClass(TGroupTD* group, int rc) {
  for (TRollClassTD* r : group->GetListRollClasses())
    if (r && r->GetOrderNo() == rc) return true;
  return false;
}

// The roll class of a group of exactly one roll class, else 0.
int OnlyRollClass(int g) {
  TGroupTD* group = Group(g);
  if (!group || group->GetListRollClasses().size() != 1 || !group->GetListRollClasses().first()) return 0;
  return group->GetListRollClasses().first()->GetOrderNo();
}

}  // namespace

void OneTeacherInMoreThanOneGroupV91(bool allocate) {
  const int T = TeacherTDList ? TeacherTDList->Count() : 0, RC = RollClassTDList ? RollClassTDList->Count() : 0;
  const int P = NoPeriodsTD();
  // Scratch kept between calls, zeroed in place.
  static Array2DInteger TeachPeriodElig;
  // Entry (t, p) holds the roll class found, column 0 the finds per teacher and entry (0, 0) their
  // total. The table is static, so calls must not overlap.
  TeachPeriodElig = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(TeachPeriodElig), T, P));
  // Zeros are what remains when nothing is found.
  if (allocate) State().AllGrpNo = State().AllPrdNo = State().AllRCNo = 0;

  for (int rc = 1; rc <= RC; ++rc) {
    // The argument needs a roll class that cannot leave the period empty; an equal, nonzero
    // RCLotAct and RCLotMax is the test for that.
    if (At(TheCells.RCLotAct, rc) <= 0 || At(TheCells.RCLotAct, rc) != At(TheCells.RCLotMax, rc)) continue;
    const int n = At(GroupNoFromRC, rc, 0);
    for (int p = 1; p <= P; ++p) {
      if (At(TheCells.RCResourcePeriod, rc, p) != 2) continue;
      int i = 1;
      while (i <= n - 1 && !Open(At(GroupNoFromRC, rc, i), p)) ++i;
      if (i > n - 1) continue;
      TGroupTD* gi = Group(At(GroupNoFromRC, rc, i));
      if (!gi || gi->GetListTeachers().isEmpty()) continue;
      int j = i + 1;
      while (j <= n && !Open(At(GroupNoFromRC, rc, j), p)) ++j;
      if (j > n) continue;
      TGroupTD* gj = Group(At(GroupNoFromRC, rc, j));
      if (!gj) continue;
      for (TTeacherTD* t : gi->GetListTeachers()) {
        if (!t || !gj->GetListTeachers().contains(t)) continue;
        const int tn = t->GetOrderNo();
        // With at most two open rows the teacher has none beyond this pair to close.
        if (!allocate && At(TheCells.TResourcePeriod, tn, p) <= 2) continue;
        At(TeachPeriodElig, tn, p) = rc;
        ++At(TeachPeriodElig, tn, 0);
        ++At(TeachPeriodElig, 0, 0);
      }
    }
  }

  if (At(TeachPeriodElig, 0, 0) > 0) {
    int bestRemaining = 0, bestClasses = 0;
    for (int t = 1; t <= T; ++t) {
      if (At(TeachPeriodElig, t, 0) <= 0) continue;
      for (int p = 1; p <= P; ++p) {
        const int rc = At(TeachPeriodElig, t, p);
        if (rc <= 0) continue;
        if (allocate) {
          for (int k = 1, n = At(GroupNoFromRC, rc, 0); k <= n; ++k) {
            const int x = At(GroupNoFromRC, rc, k);
            TGroupTD* group = Group(x);
            if (!group || !Open(x, p)) continue;
            const int remaining = At(TheCells.PeriodsRemForGrp, x), classes = int(group->GetListClasses().size());
            // Fewest remaining periods win, then most classes: 2 left with 3 classes beats 2 left
            // with 1, and 1 left beats both. A full tie keeps the earlier one.
            const bool worse = remaining > bestRemaining || (remaining == bestRemaining && classes <= bestClasses);
            if (State().AllGrpNo != 0 && worse) continue;
            State().AllGrpNo = x;
            State().AllPrdNo = p;
            State().AllRCNo = rc;
            bestRemaining = remaining;
            bestClasses = classes;
          }
        } else {
          for (int k = 1, n = At(TheSchool.GroupNoFromTchr, t, 0); k <= n; ++k) {
            const int x = At(TheSchool.GroupNoFromTchr, t, k);
            if (!Open(x, p)) continue;
            TGroupTD* group = Group(x);
            // Meeting rows, for which Group() gives null, are closed too.
            if (!group || !HasRollClass(group, rc)) At(TheCells.PossibleMA, x, p) = 5;
          }
        }
      }
    }
  }
  if (allocate) return;

  for (int t = 1; t <= T; ++t) {
    if (At(TheCells.TLotAct, t) <= 0 || At(TheCells.TLotAct, t) != At(TheCells.TLotMax, t)) continue;
    const int n = At(TheSchool.GroupNoFromTchr, t, 0);
    for (int p = 1; p <= P; ++p) {
      if (At(TheCells.TResourcePeriod, t, p) != 2) continue;
      for (int i = 1; i <= n - 1; ++i) {
        // Both groups must have this one roll class and no other, so that whichever takes the
        // period keeps the class busy.
        const int gi = At(TheSchool.GroupNoFromTchr, t, i), rc = OnlyRollClass(gi);
        if (!Open(gi, p) || rc == 0) continue;
        for (int j = i + 1; j <= n; ++j) {
          const int gj = At(TheSchool.GroupNoFromTchr, t, j);
          if (!Open(gj, p) || OnlyRollClass(gj) != rc) continue;
          if (At(TheCells.RCResourcePeriod, rc, p) <= 2) break;
          for (int k = 1, m = At(GroupNoFromRC, rc, 0); k <= m; ++k) {
            const int gk = At(GroupNoFromRC, rc, k);
            if (gk != gi && gk != gj && Open(gk, p)) At(TheCells.PossibleMA, gk, p) = 5;
          }
        }
      }
    }
  }
}

}  // namespace SecondGeneration
