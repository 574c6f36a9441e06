// The half-cycle limits of a long cycle (ten days or more in two equal halves): a half that must use
// every place it has, a half whose limit is used up, and limits that can no longer be met.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>

#include "timetable/analysis/colour_groups.h"
#include "timetable/model/day_td.h"
#include "timetable/model/misc_td.h"

// TestingNo 0 forces periods or closes cells by colour, 1 reports limits that cannot be met, 4
// makes part of that test without a note, and 2 closes days in a half that is full. Other values,
// and cycles without even halves, return false.
bool TFeasibilityPass::TestingLongCycleData(int theNo, int TestingNo) {
  if (!EvenHalf) return false;
  if (TestingNo != 0 && TestingNo != 1 && TestingNo != 2 && TestingNo != 4) return false;
  ReadsCarried(kCarriedLongCycle);
  bool result = false;
  const int n = Blocks(), half = D / 2;
  const bool optimise = MiscTD && MiscTD->GetOptimiseSpread();
  auto firstDay = [&](int k) { return k % 2 == 1 ? 1 : half + 1; };
  auto lastDay = [&](int k) { return k % 2 == 1 ? half : D; };

  // True when the day offers no more than its capacity, so nothing there can be left unused. For k
  // of 1 or 2 it counts open cells; for the doubles, k of 3 or 4, it counts the periods that could
  // form or complete a double.
  auto DayComparison = [&](int b, int g, int DyNo, int CountNo) {
    const int CountNo1 = DayCapacity(b, DyNo);
    int CountNo2 = 0;
    if (CountNo <= 2) {
      CountNo2 = MtrxEligPerOnDay(b, DyNo);
    } else {
      auto placed = [&](int p) { return Placed(g, p) || At(Mtrx, b, p) > 1; };
      // The count only grows, so once it passes the capacity the two can no longer be equal and
      // the scan may stop.
      for (int p = feasibility_cells::FirstOfDay(DyNo); p <= feasibility_cells::LastOfDay(DyNo) && CountNo2 <= CountNo1; ++p) {
        if (At(TheSchool.DoublePeriod, p) && p > feasibility_cells::FirstOfDay(DyNo)) {
          if (At(Mtrx, b, p - 1) == 1)
            CountNo2 += 2;
          else if (placed(p - 1))
            CountNo2 += 1;
        } else if (!At(TheSchool.DoublePeriod, p) && p != feasibility_cells::LastOfDay(DyNo) && At(TheSchool.DoublePeriod, p + 1)) {
          if (Placed(g, p + 1) || At(Mtrx, b, p + 1) > 0) CountNo2 += 1;
        }
      }
    }
    return CountNo1 == CountNo2 && CountNo1 > 0;
  };

  // Registers only where the day leaves no choice: all open cells when they equal the multiple
  // count, a single cell when it is the only one open, or the first open pair for a double, which
  // is registered at its closing period.
  auto HasToAllocate = [&](int DyNo, int BlckNo, int GrpNo, int ATheNo) {
    bool done = false;
    if (At(CountMult, BlckNo, DyNo) > 0) {
      if (MtrxEligPerOnDay(BlckNo, DyNo) == At(CountMult, BlckNo, DyNo))
        for (int p = feasibility_cells::FirstOfDay(DyNo); p <= feasibility_cells::LastOfDay(DyNo); ++p)
          if (At(Mtrx, BlckNo, p) == 1) done = registerMustAllocate(ATheNo, 5, BlckNo, p, GrpNo, DyNo);
    } else if (At(CountDouble, BlckNo, DyNo) == 0) {
      if ((At(CountSingle, BlckNo, DyNo) > 0 || At(CountHalfDouble, BlckNo, DyNo) > 0) &&
          MtrxEligPerOnDay(BlckNo, DyNo) == 1)
        for (int p = feasibility_cells::FirstOfDay(DyNo); p <= feasibility_cells::LastOfDay(DyNo) && !done; ++p)
          if (At(Mtrx, BlckNo, p) == 1) done = registerMustAllocate(ATheNo, 6, BlckNo, p, GrpNo, DyNo);
    } else if (At(CountDouble, BlckNo, DyNo) == 2) {
      for (int p = feasibility_cells::FirstOfDay(DyNo) + 1; p <= feasibility_cells::LastOfDay(DyNo) && !done; ++p)
        if (At(TheSchool.DoublePeriod, p) && At(Mtrx, BlckNo, p) == 1 && At(Mtrx, BlckNo, p - 1) == 1)
          done = registerMustAllocate(ATheNo, 4, BlckNo, p, GrpNo, DyNo);
    }
    return done;
  };

  auto DayColourComparison = [&](int DyNo, int ClrNo) {
    int marked = 0;
    for (int p = feasibility_cells::FirstOfDay(DyNo); p <= feasibility_cells::LastOfDay(DyNo); ++p)
      if (At(ColourPeriod, ClrNo, p) > 0) ++marked;
    return At(CountColoursLimit, ClrNo, DyNo) > 0 && At(CountColoursLimit, ClrNo, DyNo) == marked;
  };

  // Five periods give 5 / 2 = 2 with spread optimisation and 1 without. A group made only of
  // doubles gives up two, a whole double, so one double alone gives 1 - 2 and is raised to 0.
  auto smallestHalfSize = [&](int GrpNo) {
    if (At(TheSchool.TriplesForGrp, GrpNo) != 0 || At(TheSchool.QuadsForGrp, GrpNo) != 0) return 0;
    int size = At(TheSchool.PeriodsForGrp, GrpNo) / 2;
    if (!optimise) size -= At(TheSchool.PeriodsForGrp, GrpNo) == 2 * At(TheSchool.DoublesForGrp, GrpNo) ? 2 : 1;
    return std::max(0, size);
  };

  auto makeAnAllocation = [&](int BlckNo, int GrpNo, int perFirst, int perLast) {
    for (int p = perFirst; p <= perLast; ++p)
      if (At(Mtrx, BlckNo, p) == 1) return registerMustAllocate(theNo, 8, BlckNo, p, GrpNo, At(TheSchool.PeriodDay, p));
    return false;
  };

  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    // For k from 1 to 4, odd k is the first half and even k the second, with 3 and 4 for doubles.
    // L holds at k what is placed, at k + 4 the most, at k + 8 the fewest, at k + 12 the open
    // cells and at k + 16 what can still be taken.
    const auto L = At(BlckNoCountLongCycle, b);
    int CountNoA = 0, CountNoB = 0;
    for (int d = 1; d <= D; ++d) (d > half ? CountNoB : CountNoA) += At(PeriodCountMin, b, d);
    for (int k = 1; k <= 4; ++k) {
      const bool first = k % 2 == 1;
      if (TestingNo == 0) {
        // The half must take a fixed number and has just enough places for it. With most and
        // fewest both 3, two placed and one still to be taken, 3 - 2 = 1 and that place is forced.
        if (At(L, k + 4) > At(L, k) && At(L, k + 4) - At(L, k) == At(L, k + 16) && At(L, k + 4) == At(L, k + 8)) {
          int d = firstDay(k);
          do {
            if (DayComparison(b, g, d, k) && HasToAllocate(d, b, g, theNo)) result = true;
          } while (++d <= lastDay(k) && !result);
        }
      } else if (TestingNo == 1 || TestingNo == 4) {
        if (At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
        if (TestingNo == 1 && k <= 2 && At(MustAllocateDay, b, 0) > 0 &&
            At(TheSchool.PeriodsForGrp, g) != 2 * At(TheSchool.DoublesForGrp, g) && At(L, k) > At(L, k + 4)) {
          getInfeasibility(theNo, first ? 38 : 40, 0, g, lastSpread);
          result = true;
        }
        const int CountNoD = !optimise && NinePointOneTD ? 1 : 0;
        // The half fails when its fewest is out of reach: fewest 3, two placed and no place left
        // gives 1 > 0.
        if (!result && At(L, k + 8) - At(L, k) - CountNoD > At(L, k + 16)) {
          if (TestingNo == 1) getInfeasibility(theNo, first ? 38 : 40, 0, g, lastSpread);
          result = true;
        }
      } else {
        const int CountNoC = k == 1 ? CountNoA : k == 2 ? CountNoB : 0;
        const auto reason = [&] {
          return QString("due to ") + (k >= 3 ? "doubles in " : "") +
                 (first ? "the first half cycle limit being reached." : "the second half cycle limit being reached.");
        };
        // The periods placed and those its days must still take already fill the half, so days
        // with no minimum of their own are closed. Three placed with a most of 3 closes days 4 and
        // 5 of a ten-day cycle.
        if (At(L, k + 4) <= At(L, k) + CountNoC && At(L, k + 12) > 0)
          for (int d = firstDay(k); d <= lastDay(k); ++d)
            if (At(PeriodCountMin, b, d) == 0 && removeEligible(b, d, theNo, reason)) result = true;
        // When only doubles remain, a half with three placed and a most of 4 has room for one
        // period, not a whole double. Days holding a half double are kept, because completing it
        // takes just one.
        const int CountNoD = !optimise && NinePointOneTD ? 1 : 2;
        if (!result && k <= 2 && At(L, k + 4) >= At(L, k) && At(L, k + 4) < At(L, k) + CountNoD &&
            At(TheCells.PeriodsRemForGrp, g) > 0 && At(TheCells.PeriodsRemForGrp, g) == 2 * At(TheCells.DoublesRemForGrp, g))
          for (int d = firstDay(k); d <= lastDay(k); ++d)
            if (At(CountHalfDouble, b, d) == 0 && At(PeriodCountMax, b, d) > 1 && DoublesCannotBeAllocatedElseWhere(b, d, 0) &&
                removeEligible(b, d, theNo, reason))
              result = true;
      }
    }
    const int P5 = At(L, 5), P6 = At(L, 6);
    // An odd number of doubles cannot be shared equally, three going 2 and 1, so such groups are
    // left out of the smallest-half rule.
    const bool oddDoubles = At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g) && At(TheSchool.DoublesForGrp, g) % 2 == 1;
    if (!result && NinePointOneTD && (TestingNo == 0 || TestingNo == 1) && At(TheCells.PeriodsRemForGrp, g) == At(TheSchool.PeriodsForGrp, g) &&
        P5 != P6 && !oddDoubles) {
      const int S = smallestHalfSize(g);
      const bool secondSmaller = P5 > P6;
      // The half with the lower most decides. Five periods with spread optimised need two there,
      // so a second half of at most 1 gives note 40, while a most of 2 passes.
      if (TestingNo == 1) {
        if (secondSmaller ? P6 < S : P5 < S) {
          getInfeasibility(theNo, secondSmaller ? 40 : 38, 0, g, lastSpread);
          result = true;
        }
      } else if (secondSmaller) {
        // Fewest less placed equals the open cells, so all of them are needed and the first can be
        // registered.
        if (At(L, 10) - At(L, 2) == At(L, 14)) result = makeAnAllocation(b, g, HalfWay + 1, P);
      } else if (At(L, 9) - At(L, 1) == At(L, 13)) {
        result = makeAnAllocation(b, g, 1, HalfWay);
      }
    }
  }

  // The colour limits are examined only when no block gave a result, and only in the forcing
  // variant.
  if (result || TestingNo != 0) return result;
  const bool rollClasses = TheType == rClassA || TheType == RClassDayA;
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    // C uses the same offsets as L, with totals for a whole colour group.
    const auto C = At(ColourBlockTotals, c);
    if (At(C, 0) <= 0) continue;
    for (int k = 1; k <= 4; ++k) {
      if (!(At(C, k + 16) > 0 && At(C, k + 4) == At(C, k + 8) && At(C, k + 4) - At(C, k) == At(C, k + 16))) continue;
      if (k <= 2 && At(C, 0) == 2 * At(C, 21)) continue;
      for (int d = firstDay(k); d <= lastDay(k); ++d) {
        // On such a day the colour needs every period marked for it, so blocks that do not belong
        // to the colour lose those periods.
        if (!DayColourComparison(d, c)) continue;
        for (int b = 1; b <= n; ++b) {
          const int g = GroupOf(b);
          // Numbers above G are accepted before the colour lookup, so findColorGroup is not called
          // for them.
          if (!(g > G || (!findColorGroup(g, c) && rollClasses && At(TheSchool.ColorRollClass, c) == theNo))) continue;
          for (int p = feasibility_cells::FirstOfDay(d); p <= feasibility_cells::LastOfDay(d); ++p) {
            if (At(Mtrx, b, p) != 1 || At(ColourPeriod, c, p) <= 0) continue;
            At(Mtrx, b, p) = 0;
            --At(CountCol, p);
            lastChanceDeleteRecord(theNo, b, p, 0, [&] {
              return "Eligible periods for " + GetGrpOrMtng(g) + " need to be made ineligible on " +
                     DayTDList->Item(d - 1)->NameListFormat() +
                     " as only groups with another colour can be allocated on " + Words(p);
            });
            result = true;
          }
        }
      }
    }
  }
  return result;
}
