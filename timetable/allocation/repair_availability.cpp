// Whether a group that leaves a period can still get all its periods elsewhere, counting periods
// other groups hold when those groups can be moved away (the moves recorded in PeriodGroupFinder).
#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/misc_td.h"

namespace FirstGeneration {

using namespace repair;

namespace {

// Two single periods that may not fall on successive days.
bool SuccessiveRule(int g) {
  return MiscTD && MiscTD->fSuccessive2Periods && At(TheSchool.PeriodsForGrp, g) == 2 && At(TheSchool.DoublesForGrp, g) == 0;
}
bool LongCycleSpread() { return NoDaysTD() > 9 && MiscTD && MiscTD->GetOptimiseSpread(); }
// Last day of the first half: callers count days 1 to HalfDay() and HalfDay() + 1 to D as two
// separate ranges.
int HalfDay() { return At(TheSchool.PeriodDay, Halfway); }

// The double g holds through PrdNo can shift by one period on its day: the period beyond it takes g.
template <class Takes> bool ShiftedDouble(int g, int PrdNo, Takes takes) {
  // With a double on 3 and 4 that loses 4, period 2 makes it 2 and 3; with one on 4 and 5 that
  // loses 4, period 6 makes it 5 and 6. The bounds on PrdNo keep the columns asked about within 1
  // to P.
  const int P = NoPeriodsTD();
  if (PrdNo >= 3 && ColumnDouble(PrdNo) && Placed(g, PrdNo - 1) && ColumnDouble(PrdNo - 1) && takes(PrdNo - 2))
    return true;
  return PrdNo < P - 1 && ColumnDouble(PrdNo + 1) && Placed(g, PrdNo + 1) && ColumnDouble(PrdNo + 2) && takes(PrdNo + 2);
}

}  // namespace

// Doubles are settled first and their days marked in fDayCount, so that the singles count adds
// them without scanning those days again; a failed search for doubles ends the matter. Moves of
// other groups are only recorded here, for the caller to carry out.
bool TInfeasibilityRepair::FindIfEnufPeriodsAvailable(int GrpNo, int DyNo, int PrdNo) {
  // Only the finder and the day counts change below: the same question of canReplace has the same answer.
  const TUnchangedState unchanged;
  const int D = NoDaysTD(), g = GrpNo;
  bool result = true;
  // One entry a day: 0 is still to be scanned, a positive value is periods already counted for a
  // double, -1 bars the day, and -2 bars it until the next pass of the singles count.
  fDayCount = Array1DIntegerSetLength({}, D);
  ClearFinder();
  fDayCountNo = 0;
  if (At(TheSchool.DoublesForGrp, g) > 0) {
    if (DoubleThrough(g, PrdNo)) {
      result = FindIfEnufDoublesAvailable(g, PrdNo, DyNo);
    } else if (At(TheCells.DoublesRemForGrp, g) > 0) {
      for (int d = 1; d <= D && fDayCountNo < At(TheCells.DoublesRemForGrp, g); ++d) {
        if (d == DyNo) continue;
        const TDayColumns cols = DayColumns(d);
        // Starts at the second column, so that q - 1 lies on the same day.
        for (std::size_t i = 1; i < cols.size(); ++i) {
          const int q = cols[i];
          if (ColumnDouble(q) && Cell(g, q - 1) == 1 && Cell(g, q) == 1) {
            ++fDayCountNo;
            At(fDayCount, d) = 2;
            break;
          }
        }
      }
    }
  }
  if (SuccessiveRule(g) && At(TheCells.PeriodsRemForGrp, g) == 0)
    for (int d = 1; d <= D; ++d) {
      if (d == DyNo || AllocationOnDay(d, g) == 0) continue;
      // The cycle wraps: with five days and the other single on day 1, days 5 and 2 are barred.
      At(fDayCount, d == 1 ? D : d - 1) = -1;
      At(fDayCount, d == D ? 1 : d + 1) = -1;
      break;
    }
  if (result && Singles(g)) {
    const int periods = At(TheSchool.PeriodsForGrp, g);
    if (LongCycleSpread()) {
      // Half the periods, rounded up, is the most either half may contribute. With 5 periods h is
      // 3, so 5 places in one half and 1 in the other give 3 + 1 = 4, which is not enough.
      const int h = periods / 2 + periods % 2;
      result = false;
      // Both halves are tried at the same level before going on, so displacing other groups (level
      // 3) is considered only when levels 1 and 2 fall short.
      for (int k = 1; k <= 3 && !result; ++k) {
        const int first = std::min(FindHowManySinglesAvailable(g, PrdNo, DyNo, 1, HalfDay(), k, k), h);
        const int second = std::min(FindHowManySinglesAvailable(g, PrdNo, DyNo, HalfDay() + 1, D, k, k), h);
        result = first + second >= periods;
      }
    } else {
      const int n = FindHowManySinglesAvailable(g, PrdNo, DyNo, 1, D, 1, 3);
      if (n >= periods) result = true;
      else if (At(TheCells.DoublesRemForGrp, g) > 0) result = FindIfEnufDoublesAvailable(g, PrdNo, DyNo);
      else result = false;
    }
  }
  return result;
}

// Each pass accepts more: 1 takes open cells, 2 adds closed cells that canReplace allows, 3 adds
// cells whose clashing group can move. The count starts again in each pass, and the result is that
// of the last pass run.
int TInfeasibilityRepair::FindHowManySinglesAvailable(int GrpNo, int PrdNo, int DyNo, int firstDay, int LastDay,
                                                      int firstLoop, int LastLoop) {
  const int g = GrpNo, D = NoDaysTD(), periods = At(TheSchool.PeriodsForGrp, g);
  if (At(TheCells.PeriodsRemForGrp, g) == 0 && LastLoop == 1) return 0;
  // The limit of the day being left serves as the cap for every scanned day.
  const int MaxNo = MaxSinglePeriodsForGroupOnDay(g, DyNo) - 1;
  int count = 0;
  for (int k = firstLoop; k <= LastLoop; ++k) {
    count = 0;
    for (int d = firstDay; d <= LastDay; ++d)
      if (At(fDayCount, d) == -2) At(fDayCount, d) = 0;
    for (int d = firstDay; d <= LastDay && count < periods; ++d) {
      const int before = count;
      if (At(fDayCount, d) != 0 && d != DyNo) {
        if (At(fDayCount, d) > 0) count += At(fDayCount, d);
      } else {
        const int a = AllocationOnDay(d, g);
        // After pass 1 a day is scanned only if its limit leaves room; a full day adds the
        // placements it has. The day being left is always scanned, without PrdNo.
        if (d == DyNo || k == 1 || ((k == 2 || k == 3) && MaxSinglePeriodsForGroupOnDay(g, d) > a)) {
          for (int q : DayColumns(d)) {
            if (q == PrdNo) continue;
            const int code = Cell(g, q);
            if (code == 1 || (k >= 2 && In(code, {3, 5}) && canReplaceWithClash(g, q, PrdNo, k == 3))) ++count;
            if (count - before >= MaxNo + 1) break;
          }
        } else if (a > 0) {
          count += a;
        }
      }
      // A day that reaches the cap bars the day after it, and day 1 also bars the last day, since
      // the cycle wraps.
      if (SuccessiveRule(g) && count - before > MaxNo) {
        if (d < D) At(fDayCount, d + 1) = -2;
        if (d == 1) At(fDayCount, D) = -2;
      }
    }
    if (count >= periods) break;
  }
  return count;
}

bool TInfeasibilityRepair::FindIfEnufDoublesAvailable(int GrpNo, int PrdNo, int DyNo) {
  // One more than the doubles still unplaced, to replace the one broken up at PrdNo.
  const int g = GrpNo, D = NoDaysTD(), goal = At(TheCells.DoublesRemForGrp, g) + 1;
  int count = 0;
  for (int k = At(TheCells.PeriodsRemForGrp, g) == 0 ? 2 : 1; k <= 3; ++k) {
    count = 0;
    fDayCount = Array1DIntegerSetLength({}, D);
    ClearFinder();
    fDayCountNo = 0;
    const bool clash = k == 3;
    auto takes = [&](int q) { return Cell(g, q) == 1 || canReplaceWithClash(g, q, PrdNo, clash); };
    for (int d = 1; d <= D && count < goal; ++d) {
      bool pair = false;
      if (d != DyNo) {
        for (int q : DayColumns(d)) {
          const int a = Cell(g, q - 1), b = Cell(g, q);
          if (ColumnDouble(q) && a == 1 && b == 1) pair = true;
          else if (k >= 2) {
            // One half may already be held, so only the other has to be obtained. In the last case
            // a + b > 2 means at least one of the two cells is closed.
            const bool pa = In(a, {2, 4}), pb = In(b, {2, 4});
            if ((pa && b == 1) || (pb && a == 1)) pair = true;
            else if (pa && In(b, {3, 5})) pair = canReplaceWithClash(g, q, PrdNo, clash);
            else if (pb && In(a, {3, 5})) pair = canReplaceWithClash(g, q - 1, PrdNo, clash);
            else if (In(a, {1, 3, 5}) && In(b, {1, 3, 5}) && a + b > 2) pair = takes(q - 1) && takes(q);
          }
          if (pair) break;
        }
      } else if (k >= 2) {
        pair = ShiftedDouble(g, PrdNo, takes);
      }
      if (pair) {
        ++count;
        At(fDayCount, d) += 2;
        fDayCountNo += 2;
      }
    }
    if (count >= goal) break;
  }
  return count >= goal;
}

// Reasons are summed, so exactly 1 means a clash with a placed row and nothing else; a clash
// combined with another reason is refused even when includeClash is set.
bool TInfeasibilityRepair::canReplaceWithClash(int GrpNoNew, int PrdNoNew, int PrdNoOld, bool includeClash) {
  const int a = canReplace(GrpNoNew, PrdNoNew, 0, PrdNoOld);
  bool result = a == 0;
  if (a != 1 || !includeClash) return result;
  const int g = findClashingGroup(GrpNoNew, PrdNoNew), P = NoPeriodsTD(), D = NoDaysTD();
  if (g <= 0 || !canCoverIt(g, PrdNoNew, 0, false) || !Singles(g)) return false;
  const int Dy = ColumnDay(PrdNoNew);
  int Prd = 0;
  if (At(TheSchool.DoublesForGrp, g) > 0) {
    // Prd becomes the later column of the double that g holds through PrdNoNew, or stays 0 if
    // there is none.
    if (ColumnDouble(PrdNoNew) && Placed(g, PrdNoNew - 1)) Prd = PrdNoNew;
    else if (PrdNoNew < P && ColumnDouble(PrdNoNew + 1) && Placed(g, PrdNoNew + 1)) Prd = PrdNoNew + 1;
  }
  if (Prd > 0 && !FindIfEnufDoublesAvailableWithoutClash(g, Prd, Dy)) return false;
  const int periods = At(TheSchool.PeriodsForGrp, g), h = periods / 2 + periods % 2;
  if (LongCycleSpread()) {
    const bool inFirst = Dy <= HalfDay();
    // The extra place is allowed only in the half g leaves: with 4 periods and a day in the first
    // half, the caps are 3 and 2, and 5 are needed.
    const int first = std::min(FindHowManySinglesAvailableWithoutClash(g, PrdNoNew, Dy, 1, HalfDay()), inFirst ? h + 1 : h);
    const int second =
        std::min(FindHowManySinglesAvailableWithoutClash(g, PrdNoNew, Dy, HalfDay() + 1, D), inFirst ? h : h + 1);
    result = first + second >= periods + 1;
  } else {
    // One place beyond its periods is required: a group with one period must find two other days.
    result = FindHowManySinglesAvailableWithoutClash(g, PrdNoNew, Dy, 1, D) >= periods + 1;
  }
  if (result) {
    // Entry 0 counts the recorded moves; the entry of a period names the row that is to leave it.
    ++At(PeriodGroupFinder, 0);
    At(PeriodGroupFinder, PrdNoNew) = g;
  }
  return result;
}

// Asks canReplace directly, so a displaced group cannot displace a third. Neither this nor the
// singles count below touches fDayCount or the finder, which the scan that led here is still
// using.
bool TInfeasibilityRepair::FindIfEnufDoublesAvailableWithoutClash(int GrpNo, int PrdNo, int DyNo) {
  const int g = GrpNo, D = NoDaysTD(), goal = At(TheCells.DoublesRemForGrp, g) + 1;
  auto takes = [&](int q) { return Cell(g, q) == 1 || canReplace(g, q, 0, PrdNo) == 0; };
  int count = 0;
  for (int k = At(TheCells.PeriodsRemForGrp, g) == 0 ? 2 : 1; k <= 3; ++k) {
    count = 0;
    for (int d = 1; d <= D && count < goal; ++d) {
      bool pair = false;
      if (d != DyNo) {
        for (int q : DayColumns(d)) {
          if (!ColumnDouble(q)) continue;
          const int a = Cell(g, q - 1), b = Cell(g, q);
          const bool pa = In(a, {2, 4}), pb = In(b, {2, 4});
          if (a == 1 && b == 1) pair = true;
          else if (k >= 2 && ((pa && b == 1) || (pb && a == 1))) pair = true;
          else if (k >= 2 && pa && In(b, {3, 5})) pair = canReplace(g, q, 0, PrdNo) == 0;
          else if (k >= 2 && pb && In(a, {3, 5})) pair = canReplace(g, q - 1, 0, PrdNo) == 0;
          else if (k == 3 && In(a, {1, 3, 5}) && In(b, {1, 3, 5}) && a + b > 2) pair = takes(q - 1) && takes(q);
          if (pair) break;
        }
      } else if (k >= 2) {
        pair = ShiftedDouble(g, PrdNo, takes);
      }
      if (pair) ++count;
    }
    if (count >= goal) break;
  }
  return count >= goal;
}

// Unlike the count above, a scanned day adds at most one period, however many of its cells would
// do.
int TInfeasibilityRepair::FindHowManySinglesAvailableWithoutClash(int GrpNo, int PrdNo, int DyNo, int firstDay,
                                                                  int LastDay) {
  const int g = GrpNo, goal = At(TheSchool.PeriodsForGrp, g) + 1;
  int count = 0;
  for (int k = At(TheCells.PeriodsRemForGrp, g) == 0 ? 2 : 1; k <= 2; ++k) {
    count = 0;
    for (int d = firstDay; d <= LastDay && count < goal; ++d) {
      const int a = AllocationOnDay(d, g);
      if (k == 1 || d == DyNo || MaxSinglePeriodsForGroupOnDay(g, d) > a) {
        for (int q : DayColumns(d)) {
          if (q == PrdNo) continue;
          const int code = Cell(g, q);
          bool counts = code == 1;
          if (!counts && k == 2 && In(code, {3, 5})) {
            const int r = canReplace(g, q, 0, PrdNo);
            // Reason 4096 on its own does not rule the cell out here; added to any other reason it
            // does.
            counts = r == 0 || r == 4096;
          }
          if (counts) {
            ++count;
            break;
          }
        }
      } else if (a > 0) {
        count += a;
      }
    }
    if (count >= goal) break;
  }
  return count;
}

// Gives the other column of the double through PrdNo, or 0. A group for which Singles holds gets 0
// unless investigate is set.
int TInfeasibilityRepair::DoubleConsideration(int GrpNo, int PrdNo, bool investigate) {
  const int g = GrpNo, P = NoPeriodsTD();
  if (At(TheSchool.DoublesForGrp, g) <= 0 || !Placed(g, PrdNo)) return 0;
  int partner = 0;
  // The earlier neighbour wins: in a run on 3, 4 and 5, asking about 4 gives 3 if those two
  // columns can pair.
  if (ColumnDouble(PrdNo) && Placed(g, PrdNo - 1)) partner = PrdNo - 1;
  else if (PrdNo < P && ColumnDouble(PrdNo + 1) && Placed(g, PrdNo + 1)) partner = PrdNo + 1;
  return (!Singles(g) || investigate) ? partner : 0;
}

}  // namespace FirstGeneration
