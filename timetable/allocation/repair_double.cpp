// Making room for a double: extending or freeing a single, opening the cells next to the wanted
// period, opening a double on an empty day, and freeing a teacher's heavily used period.
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/day_double_rules.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"

namespace FirstGeneration {

using namespace repair;

// Tries four ways in turn over all days and stops at the first that works: extend a placed single,
// free a single, open the cell beside ThePrdNo, or open a pair on an empty day. A ThePrdNo of 0
// means no wanted period and rules out the third way only.
bool TInfeasibilityRepair::MakeEligibleDouble(int TheGrpNo, int ThePrdNo) {
  const int g = TheGrpNo, D = NoDaysTD(), P = NoPeriodsTD();
  if (g < 1) return false;
  for (int pass = 1; pass <= 4; ++pass) {
    for (int d = 1; d <= D; ++d) {
      const int c = AllocationOnDay(d, g);
      // A day that already holds two or more of the group's periods is left alone in every pass.
      if (c >= 2) continue;
      // canGetDouble has no day argument and reads the day from this field.
      fDoubleDay = d;
      for (int p : DayColumns(d)) {
        if (pass == 1) {
          if (c != 1 || !Placed(g, p)) continue;
          // Column p is the second half of a pair here, so the cell to win is p - 1. A canReplace
          // result of 1 means a single clashing group, which is the one to move.
          if (ColumnDouble(p) && In(Cell(g, p - 1), {3, 5}) && canReplace(g, p - 1, 0, 0) == 1) {
            const int g2 = findClashingGroup(g, p - 1);
            if (g2 > 0 && canCoverIt(g2, p - 1, 0, false) && FindIfEnufPeriodsAvailable(g2, d, p - 1)) {
              checkPutBack(g2, p - 1);
              PeriodGroupFound(g);
              autoAllocate(DoubleA, 9, p - 1, g);
              return true;
            }
          } else if (p < P && ColumnDouble(p + 1) && In(Cell(g, p + 1), {3, 5}) && canReplace(g, p + 1, 0, 0) == 1) {
            // The same move the other way round: p is the first half and p + 1 must be freed.
            const int g2 = findClashingGroup(g, p + 1);
            if (g2 > 0 && canCoverIt(g2, p + 1, 0, false) && FindIfEnufPeriodsAvailable(g2, d, p + 1)) {
              checkPutBack(g2, p + 1);
              PeriodGroupFound(g2);
              autoAllocate(DoubleA, 9, p + 1, g);
              return true;
            }
          }
        } else if (pass == 2) {
          if (c != 1 || !Placed(g, p)) continue;
          // No neighbour could be won, so the single itself is given up if its hole can be covered
          // and the group has enough other periods. With three periods, one of them placed, the
          // group goes from two left back to three.
          if (canCoverIt(g, p, 0, false) && FindIfEnufPeriodsAvailable(g, d, p)) {
            PeriodGroupFound(g);
            if (At(TheCells.DoublesRemForGrp, g) > 0) {
              checkPutBack(g, p);
              PeriodGroupFound(g);
              // Closing the freed cell keeps the single from returning to the spot where it could
              // not be extended.
              if (Cell(g, p) == 1) Noteligible(p, g);
            }
            return true;
          }
        } else if (pass == 3) {
          // The wanted cell must be open and two periods must be left, one for each half. Only the
          // neighbour is filled here; the wanted period stays open for the caller.
          if (ThePrdNo <= 0 || Cell(g, ThePrdNo) != 1 || At(TheCells.PeriodsRemForGrp, g) <= 1) continue;
          if (ColumnDouble(ThePrdNo) && canGetDouble(g, g, ThePrdNo - 1)) return true;
          if (ThePrdNo < P && ColumnDouble(ThePrdNo + 1) && canGetDouble(g, g, ThePrdNo + 1)) return true;
        } else {
          // Only a group made up wholly of doubles qualifies: eight periods with four doubles
          // pass, three periods with one double do not. The pair is p - 1 and p.
          if (c != 0 || !ColumnDouble(p) || At(TheCells.DoublesRemForGrp, g) <= 0 || At(TheCells.PeriodsRemForGrp, g) <= 1 ||
              2 * At(TheSchool.DoublesForGrp, g) != At(TheSchool.PeriodsForGrp, g) || !In(Cell(g, p - 1), {3, 5}) ||
              !In(Cell(g, p), {3, 5}))
            continue;
          const int r1 = canReplace(g, p - 1, 0, 0), r2 = canReplace(g, p, 0, 0);
          if (r1 == 1 && r2 == 1) {
            const int g2 = findClashingGroup(g, p - 1);
            // One and the same group must block both halves. It leaves them together, so the cover
            // is asked for as a double.
            if (g2 > 0 && findClashingGroup(g, p) == g2 && canCoverIt(g2, p, g, true) &&
                FindIfEnufPeriodsAvailable(g2, d, p)) {
              checkPutBack(g2, p - 1);
              checkPutBack(g2, p);
              PeriodGroupFound(g2);
              autoAllocate(DoubleA, 9, p, g);
              autoAllocate(DoubleA, 9, p - 1, g);
              return true;
            }
          } else if (In(r1, {1024, 33792}) && In(r2, {1024, 33792})) {
            if (GiveTeacherPeriodsOff(GroupNo(g), p, d)) return true;
          } else {
            // A negative result rules the pair out, 0 means there is no group to move, and a
            // positive number is the group that must move first.
            const int g2 = PuttingDoubleIn(g, p);
            if (g2 < 0) continue;
            // The blocking group needs another pair, x - 1 and x, before anything is changed;
            // without one this pair is given up.
            const int x = g2 > 0 ? FindAnotherPeriodForDouble(g2, p) : 0;
            if (g2 > 0 && x <= 0) continue;
            if (g2 > 0) {
              // The blocking group leaves and settles in its new pair first, so that its old cells
              // are empty when g takes them.
              checkPutBack(g2, p - 1);
              checkPutBack(g2, p);
              Open(g2, x);
              Open(g2, x - 1);
              autoAllocate(DoubleA, 9, x, g2);
              autoAllocate(DoubleA, 9, x - 1, g2);
            }
            Open(g, p);
            Open(g, p - 1);
            autoAllocate(DoubleA, 9, p, g);
            autoAllocate(DoubleA, 9, p - 1, g);
            return true;
          }
        }
      }
    }
  }
  return false;
}

// Frees and takes one cell next to a wanted period. All tests come before the first change, so a
// false result leaves the timetable as it was. TheGrpNo2 is handed to canCoverIt as the incoming
// group.
bool TInfeasibilityRepair::canGetDouble(int theGrpNo, int TheGrpNo2, int ThePrdNo) {
  if (!In(Cell(theGrpNo, ThePrdNo), {3, 5}) || canReplace(theGrpNo, ThePrdNo, 0, 0) != 1) return false;
  const int g2 = findClashingGroup(theGrpNo, ThePrdNo);
  if (g2 <= 0 || !canCoverIt(g2, ThePrdNo, TheGrpNo2, false) || !FindIfEnufPeriodsAvailable(g2, fDoubleDay, ThePrdNo))
    return false;
  checkPutBack(g2, ThePrdNo);
  PeriodGroupFound(theGrpNo);
  autoAllocate(DoubleA, 9, ThePrdNo, theGrpNo);
  return true;
}

// Makes room for a double at ThePrdNo - 1 and ThePrdNo by freeing one lesson of a teacher who is
// entitled to periods off and would be left with too few free. It works from the day load table,
// which has a row for each class of the group and a column for each period.
bool TInfeasibilityRepair::GiveTeacherPeriodsOff(TGroupTD* TheGrp, int ThePrdNo, int TheDyNo) {
  const int g = TheGrp->GetOrderNo(), P = NoPeriodsTD();
  const QList<TClassTD*>& classes = TheGrp->GetListClasses();
  Array2DBoolean table = Array2DBooleanSetLength({}, int(classes.size()), P);
  setUpTeacherDayLoad(TheGrp, ThePrdNo, TheDyNo, table);
  // Without the settings object the limit is 0, no teacher meets the condition below, and the
  // result is false.
  const int off = MiscTD ? MiscTD->fPeriodsTeacherOff : 0;
  const TDayColumns cols = DayColumns(TheDyNo);
  const bool doublesOnly = At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g) &&
                           At(TheCells.PeriodsRemForGrp, g) == 2 * At(TheCells.DoublesRemForGrp, g);
  int row = 0;
  for (TClassTD* c : classes) {
    // The row moves on before any class is skipped, so that it stays in step with the table.
    ++row;
    TTeacherTD* t = OwnTeacher(c);
    if (!t || !t->fPeriodsOff) continue;
    int free = 0, pairs = 0;
    for (int q : cols) {
      // Only columns with at least the most-used load count as free time here.
      if (ColumnLoad(q) < TheSchool.PeriodLoadMostUsedNo || At(table, row, q)) continue;
      ++free;
      if (ColumnDouble(q) && !FirstOfDay(q) && !At(table, row, q - 1)) ++pairs;
    }
    // With a limit of 1, one free column qualifies. Two free columns qualify only when they form a
    // pair and the group has nothing but doubles, since a double takes two at once. No free column
    // never qualifies.
    if (!((free > 0 && free <= off) || (free == 2 && pairs == 1 && doublesOnly && (off == 1 || off == 2)))) continue;
    const int n = t->GetOrderNo(), blocks = Blocks(teacherA, n);
    for (int q : cols) {
      if (ColumnLoad(q) < TheSchool.PeriodLoadMostUsedNo || !At(table, row, q)) continue;
      for (int b = 1; b <= blocks; ++b) {
        const int g2 = GroupOfBlock(teacherA, n, b);
        if (g2 < 1 || g2 > NoGroupsTD() || !Placed(g2, q)) continue;
        const bool plain = At(TheSchool.DoublesForGrp, g2) == 0 && At(TheSchool.TriplesForGrp, g2) == 0 && At(TheSchool.QuadsForGrp, g2) == 0;
        // A group with doubles, triples or quads is touched only when it has a single period on
        // this day, so that no longer lesson is broken up.
        if (!plain && AllocationOnDay(TheDyNo, g2) != 1) continue;
        if (!canCoverIt(g2, q, 0, false) || !FindIfEnufPeriodsAvailable(g2, TheDyNo, q)) continue;
        checkPutBack(g2, q);
        autoAllocate(DoubleA, 9, ThePrdNo, g);
        autoAllocate(DoubleA, 9, ThePrdNo - 1, g);
        return true;
      }
    }
  }
  return false;
}

// Helps a group of the resource that has one lesson on the day of ThePrdNo to grow it into a
// double. The group in the cell beside that lesson must be one of the same resource and able to
// move to ThePrdNo.
bool TInfeasibilityRepair::CanMakeEligibleDouble(int TheNo, int ThePrdNo, AllocateType TheType) {
  const int D = At(TheSchool.PeriodDay, ThePrdNo), blocks = Blocks(TheType, TheNo);
  if (D < 1) return false;
  for (int b = 1; b <= blocks; ++b) {
    const int g = GroupOfBlock(TheType, TheNo, b);
    if (g < 1 || At(TheCells.DoublesRemForGrp, g) <= 0 || AllocationOnDay(D, g) != 1 || !Singles(g)) continue;
    for (int p : DayColumns(D)) {
      if (!Placed(g, p)) continue;
      if (ColumnDouble(p)) {
        const int g3 = FindGrpAllocated(TheNo, p - 1, TheType);
        // MakeEligibleDouble changes the timetable, so it comes last, after the neighbour is known
        // to fit ThePrdNo.
        if (g3 > 0 && canReplace(g3, ThePrdNo, 0, p - 1) == 0 && MakeEligibleDouble(g, p - 1)) return true;
      }
      if (!LastOfDay(p) && ColumnDouble(p + 1)) {
        const int g3 = FindGrpAllocated(TheNo, p + 1, TheType);
        if (g3 > 0 && canReplace(g3, ThePrdNo, 0, p + 1) == 0 && MakeEligibleDouble(g, p + 1)) return true;
      }
    }
  }
  return false;
}

// Gives the first of the resource's groups, in block order, that is placed in the period, or 0 if
// there is none.
int TInfeasibilityRepair::FindGrpAllocated(int TheNo, int ZePrdNo, AllocateType TheType) {
  const int blocks = Blocks(TheType, TheNo);
  for (int b = 1; b <= blocks; ++b) {
    const int g = GroupOfBlock(TheType, TheNo, b);
    if (g >= 1 && Placed(g, ZePrdNo)) return g;
  }
  return 0;
}

}  // namespace FirstGeneration
