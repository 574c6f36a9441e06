// Doubles and tight blocks of one resource: half doubles that must be completed, and days that the
// blocks with no spare chance need for themselves.
#include "timetable/analysis/feasibility_frame.h"

#include "timetable/analysis/group_tables.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"

// TestNo 1 looks for doubles that can no longer be formed and writes a note; TestNo 2 forces the
// missing period of a half double. The search ends with the first block that gives a result.
bool TFeasibilityPass::DoubleCatch(int theNo, int TestNo) {
  bool result = false;
  for (int b = 1; b <= Blocks() && !result; ++b) {
    const int g = GroupOf(b);
    // Periods registered during this pass are not yet taken off PeriodsRemForGrp, so they are
    // subtracted here.
    const int rem = At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0);
    if (At(TheSchool.MaxSinglePrdsPerDayForGrp, g) >= 2 || rem <= 0) continue;
    const int wanted = DoublesStillToForm(b, g);
    if (wanted <= 0) continue;
    // New doubles need two periods each, so whatever the remaining periods fall short of must come
    // from completing halves. With three periods left and two doubles to form, 2 * 2 - 3 = 1 half
    // has to be completed.
    const int toComplete = 2 * wanted - rem;
    if (toComplete > 0) {
      int halves = 0;
      for (int d = 1; d <= D; ++d)
        if (At(CountHalfDouble, b, d) > 0) ++halves;
      if (halves < toComplete && TestNo == 1) {
        result = true;
        getInfeasibility(theNo, 11, 0, g, Lastdouble);
      } else if (halves == toComplete && TestNo == 2) {
        // There are exactly as many halves as must be completed, so none can be left single.
        for (int d = 1; d <= D; ++d) {
          if (At(CountHalfDouble, b, d) <= 0) continue;
          const int first = At(TheSchool.PeriodsOnDay, d - 1) + 1, last = At(TheSchool.PeriodsOnDay, d);
          for (int p = first; p <= last && (p == first || !result); ++p) {
            if (!Placed(g, p) && At(Mtrx, b, p) <= 1) continue;
            // DoublePeriod at p means that p closes a double with p - 1, so p can be completed
            // forwards only if p + 1 is marked, open and on the same day. If both sides are open
            // the choice is free and nothing is registered.
            const bool after = p < last && TheSchool.DoublePeriod.at(std::size_t(p + 1)) && At(Mtrx, b, p + 1) == 1;
            if (TheSchool.DoublePeriod.at(std::size_t(p)) && At(Mtrx, b, p - 1) == 1) {
              if (!after) result = registerMustAllocate(theNo, 3, b, p - 1, g, d);
            } else if (after) {
              result = registerMustAllocate(theNo, 3, b, p + 1, g, d);
            }
          }
        }
      }
    } else if (TestNo == 1) {
      int chances = 0;
      for (int d = 1; d <= D; ++d) chances += At(CountHalfDouble, b, d) + At(CountDouble, b, d);
      if (wanted > chances) {
        result = true;
        getInfeasibility(theNo, 11, 0, g, Lastdouble);
      }
    }
  }
  return result;
}

// Finds blocks that need all the capacity their days have, then compares their joint need on each
// day with the distinct periods open to them. With test set, a need above that number is
// infeasible; otherwise an equal need closes those periods to the other blocks.
bool TFeasibilityPass::MultipleGroupAllocationsSameDay(int theNo, int ALotActNo, int ALotMaxNo, bool test) {
  const int n = Blocks();
  // A block's day capacities, read through its rows checked once.
  auto capacities = [&](int b) {
    // Checking index D once per row covers the unchecked reads for days 1 to D below.
    const auto mult = At(CountMult, b), dbl = At(CountDouble, b), single = At(CountSingle, b), half = At(CountHalfDouble, b);
    (void)At(mult, D), (void)At(dbl, D), (void)At(single, D), (void)At(half, D);
    return [=](int d) { return DayCapacity(mult[std::size_t(d)], dbl[std::size_t(d)], single[std::size_t(d)], half[std::size_t(d)]); };
  };
  // The blocks whose days can take no more than they still need; the table is set up only for two or more.
  std::vector<int>& tight = fTightDayBlocks;
  tight.clear();
  for (int b = 1; b <= n; ++b) {
    if (!setBlcks.Contains(b)) continue;
    const int g = GroupOf(b);
    const int rem = At(TheCells.PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0);
    if (rem <= 0) continue;
    const auto capacity = capacities(b);
    int sum = 0;
    for (int d = 1; d <= D; ++d) sum += capacity(d);
    // Equality means the block must use its full capacity on every day, so its day need is fixed.
    if (sum == rem) tight.push_back(b);
  }
  if (tight.size() <= 1) return false;
  // Row 0 holds the day totals and column 0 marks the tight blocks. The scratch storage is moved
  // out and back for reuse, so it must be cleared before counting.
  Array2DInteger& GroupDay = fGroupDayScratch;
  GroupDay = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(GroupDay), n, D));
  At(GroupDay, 0, 0) = int(tight.size());
  for (const int b : tight) At(GroupDay, b, 0) = 1;
  bool result = false;
  Array1DInteger& PeriodCount = fPeriodCountScratch;
  PeriodCount = Array1DIntegerInitialise(Array1DIntegerSetLength(std::move(PeriodCount), P));
  for (int b = 1; b <= n; ++b) {
    if (At(GroupDay, b, 0) == 0) continue;
    const auto capacity = capacities(b);
    for (int d = 1; d <= D; ++d) {
      const int need = capacity(d);
      if (need == 0) continue;
      At(GroupDay, b, d) = need;
      At(GroupDay, 0, d) += need;
    }
  }
  for (int d = 1; d <= D; ++d) {
    if (At(GroupDay, 0, d) <= 0) continue;
    const int first = At(TheSchool.PeriodsOnDay, d - 1) + 1, last = At(TheSchool.PeriodsOnDay, d);
    int open = 0;
    for (int b = 1; b <= n; ++b) {
      if (At(GroupDay, b, d) <= 0) continue;
      // A period open to several tight blocks counts once. PeriodCount needs no reset between
      // days, as each period belongs to one day.
      for (int p = first; p <= last; ++p)
        if (At(Mtrx, b, p) == 1 && ++PeriodCount.at(std::size_t(p)) == 1) ++open;
    }
    if (open == 0) continue;
    if (test) {
      if (At(GroupDay, 0, d) > open) {
        result = true;
        getInfeasibility(theNo, theNo, ALotActNo >= ALotMaxNo ? first : 0, 0, TheType);
      }
    } else if (At(GroupDay, 0, d) == open) {
      for (int b = 1; b <= n; ++b) {
        if (At(GroupDay, b, 0) != 0) continue;
        for (int p = first; p <= last; ++p) {
          if (At(PeriodCount, p) <= 0 || At(Mtrx, b, p) != 1) continue;
          At(Mtrx, b, p) = 0;
          lastChanceDeleteRecord(theNo, b, p, 0, [&] {
            return GroupTDList->Item(GroupOf(b) - 1)->RollClassCodeAndBlockAndMRCGorClass() +
                   " needs to be made ineligible on " + Words(p) +
                   " as another group needed to be allocated on this period.";
          });
          // Keeps the column's count of eligible blocks in step with the cell just closed.
          --CountCol.at(std::size_t(p));
          result = true;
        }
      }
    }
  }
  return result;
}
