// Cells settled once the counts leave no choice: down a column, the only block of the set that can
// still use a period must have it; along a row, a block whose day allowances leave one way to place its
// singles or doubles gets those cells registered, and a block whose periods are accounted for loses
// its remaining open cells.
#include <algorithm>

#include "timetable/analysis/feasibility_frame.h"

#include "timetable/analysis/feasibility_cells.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;
using feasibility_cells::Placed;

// Counts days, not cells: the break ends the day at the first cell whose code is in the range, so
// a double registered as code 4 on two neighbouring cells adds one. Open cells hold 1 and stay out
// even when LoValue is 1.
int TFeasibilityPass::getMustAllocates(int BlckNo, int LoValue, int HiValue) const {
  int n = 0;
  for (int d = 1; d <= D; ++d) {
    if (At(MustAllocateDay, BlckNo, d) <= 0) continue;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      const int code = At(Mtrx, BlckNo, p);
      if (code > 1 && code >= LoValue && code <= HiValue) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// Registers at most one cell per call and returns the result of that registration, so further
// forced columns wait for another call. With blocks 1 and 2 open at period 1 and block 2 alone at
// period 2, SetBlckCol reads 2 and then 1, and block 2 gets period 2.
bool TFeasibilityPass::resolveVertically(int theNo) {
  ReadsCarried(kCarriedCounts);
  if (setBlcks.Empty()) return false;
  const int n = Blocks();
  for (int d = 1; d <= D; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      if (At(SetBlckCol, p) != 1) continue;
      for (int b = 1; b <= n; ++b)
        if (setBlcks.Contains(b) && At(Mtrx, b, p) == 1) return registerMustAllocate(theNo, 2, b, p, GroupOf(b), d);
    }
  return false;
}

// Takes the blocks in order and returns at the first registration. A block is treated as one with
// several periods a day, one with doubles only, or one that mixes doubles and singles. Cells
// closed on the way for a doubles-only block do not show in the result, so false does not mean
// that the matrix is unchanged.
bool TFeasibilityPass::resolveHorizontally(int theNo) {
  const int n = Blocks();
  // A block's day counts are set up where they are read; nothing after this rule reads them.
  auto must = [&](int ACode, int b, int p, int g, int d) { return registerMustAllocate(theNo, ACode, b, p, g, d); };
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (At(MustAllocateDay, b, 0) >= At(TheCells.PeriodsRemForGrp, g)) continue;
    auto open = [&](int p) { return At(Mtrx, b, p) == 1; };
    // A placed or registered cell does not count as closed, because it can still be the other half
    // of a double.
    auto closed = [&](int p) { return At(Mtrx, b, p) == 0 && !Placed(g, p); };
    auto held = [&](int p) { return Placed(g, p) || At(Mtrx, b, p) > 1; };
    if (At(CountMult, b, 0) > 0) {
      for (int d = 1; d <= D; ++d) {
        const int m = At(CountMult, b, d);
        // The eligible cells, the maximum and the minimum all equal the count, so every open cell
        // of the day is needed and taking the first one is no guess.
        if (m <= 0 || MtrxEligPerOnDay(b, d) != m || At(PeriodCountMax, b, d) != m || At(PeriodCountMin, b, d) != m) continue;
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
          if (open(p)) return must(7, b, p, g, d);
      }
      continue;
    }
    if (g > G) continue;
    if (At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g)) {
      for (int d = 1; d <= D; ++d) {
        const int first = FirstOfDay(d), last = LastOfDay(d);
        // Each pair p - 1 and p that may form a double is checked for a cell with no partner on
        // either side. With periods 7 to 9 and 8 closed, p = 8 closes 7 and p = 9 closes 9. The
        // test against first must come before the look at p - 2, which could lie in the previous
        // day.
        for (int p = first + 1; p <= last; ++p) {
          if (!At(TheSchool.DoublePeriod, p)) continue;
          const bool noRight = p == last || !At(TheSchool.DoublePeriod, p + 1) || closed(p + 1);
          const bool noLeft = p - 1 == first || !At(TheSchool.DoublePeriod, p - 1) || closed(p - 2);
          if (open(p) && closed(p - 1) && noRight) {
            At(Mtrx, b, p) = 0;
            --At(CountCol, p);
          } else if (closed(p) && open(p - 1) && noLeft) {
            At(Mtrx, b, p - 1) = 0;
            --At(CountCol, p - 1);
          }
        }
      }
      // CountBlockDay has no block index, so it must be set up for this block before it is read.
      SetUpCountBlockDay(b);
      int days = 0;
      for (int d = 1; d <= D; ++d)
        if (At(CountBlockDay, d) > 0) ++days;
      if (days > 0 && days == At(TheCells.DoublesRemForGrp, g) - At(MustAllocateDay, b, 0))
        for (int d = 1; d <= D; ++d) {
          if (At(CountBlockDay, d) != 2) continue;
          for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p)
            if (At(TheSchool.DoublePeriod, p) && open(p) && open(p - 1)) return must(4, b, p, g, d);
          break;
        }
      // Fewer periods left than the doubles need means that a double is already half placed. With
      // one double and one period left, and period 3 of a three-period day placed, noRight holds
      // and the open period 2 is registered. If both sides are open, neither is chosen.
      if (At(MustAllocateDay, b, 0) == 0 && At(TheCells.PeriodsRemForGrp, g) < 2 * At(TheCells.DoublesRemForGrp, g))
        for (int d = 1; d <= D; ++d) {
          const int first = FirstOfDay(d), last = LastOfDay(d);
          for (int p = first; p <= last; ++p) {
            if (!Placed(g, p)) continue;
            const bool noRight = p == last || !At(TheSchool.DoublePeriod, p + 1) || At(Mtrx, b, p + 1) == 0;
            const bool noLeft = p == first || !At(TheSchool.DoublePeriod, p) || At(Mtrx, b, p - 1) == 0;
            if (p > first && At(TheSchool.DoublePeriod, p) && open(p - 1) && noRight)
              return must(3, b, p - 1, g, d);
            if (p < last && At(TheSchool.DoublePeriod, p + 1) && open(p + 1) && noLeft)
              return must(3, b, p + 1, g, d);
          }
        }
      continue;
    }
    // Doubles the registered cells already complete count, whatever the code they were registered with
    // (none to count without doubles left).
    const int m = At(TheCells.DoublesRemForGrp, g) <= 0 ? 0 : std::max(getMustAllocates(b, 3, 4), MtrxDoubles(b, g));
    int doubleDays = 0;
    for (int d = 1; d <= D && At(TheCells.DoublesRemForGrp, g) > 0; ++d)
      if (At(CountHalfDouble, b, d) > 0 || At(CountDouble, b, d) > 1) ++doubleDays;
    // The doubles left must need every day that can take one. With 2 left, 1 completed and two
    // such days, 2 is not 1 + 2 and nothing is forced; with one such day 2 equals 1 + 1.
    if (At(TheCells.DoublesRemForGrp, g) > m && At(TheCells.DoublesRemForGrp, g) == m + doubleDays)
      for (int d = 1; d <= D; ++d) {
        // The day is known to need a double, but its cells are settled just when it offers one
        // pair or one half. Three open periods in a row allow two pairs, so such a day is passed
        // over.
        const bool whole = At(CountDouble, b, d) == 2 && At(CountHalfDouble, b, d) == 0;
        const bool half = At(CountHalfDouble, b, d) == 1 && At(CountDouble, b, d) == 0;
        if (!whole && !half) continue;
        for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
          if (!At(TheSchool.DoublePeriod, p)) continue;
          if (whole && open(p) && open(p - 1)) return must(4, b, p, g, d);
          if (half && held(p) && open(p - 1)) return must(3, b, p - 1, g, d);
          if (half && held(p - 1) && open(p)) return must(3, b, p, g, d);
        }
      }
    SetUpCountBlockDay(b);
    if (At(MustAllocateDay, b, 0) >= At(TheCells.PeriodsRemForGrp, g)) continue;
    for (int d = 1; d <= D; ++d) {
      // Periods less doubles gives the places to fill when a double counts once: 3 periods with 1
      // double make 2. When the block's day counts add up to exactly that, a day with a count of 1
      // has to take its single.
      if (At(CountBlockDay, d) != 1 || At(CountHalfDouble, b, d) != 0 ||
          At(CountBlockDay, 0) != At(TheCells.PeriodsRemForGrp, g) - At(TheCells.DoublesRemForGrp, g))
        continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
        if (open(p)) return must(7, b, p, g, d);
    }
  }
  return false;
}

// Gives a contested pair of periods to the block that needs it for a double when its rival can
// take nothing but singles that day. Remaining(b) may not exceed 2 * wanted, so no single is left
// over: 1 double with 2 periods left passes, with 3 it does not.
bool TFeasibilityPass::doubleAllocateNotSingle(int theNo, int /*ALotActNo*/, int /*ACountNoX*/) {
  ReadsCarried(kCarriedCounts);
  if (DoublesStillToPlace() == 0) return false;
  const int n = Blocks();
  auto singleOnly = [&](int b2, int d) {
    return At(CountSingle, b2, d) > 0 && At(CountDouble, b2, d) == 0 && At(CountHalfDouble, b2, d) == 0 &&
           At(CountMult, b2, d) == 0;
  };
  for (int b = 1; b <= n; ++b) {
    if (!setBlcks.Contains(b)) continue;
    const int g = GroupOf(b);
    const int wanted = DoublesStillToForm(b, g);
    if (wanted <= 0 || At(MustAllocateDay, b, 0) >= At(TheCells.PeriodsRemForGrp, g) || Remaining(b) > 2 * wanted) continue;
    // Once a double is registered the scan goes on through the block's days, with block 1 as the only
    // partner still tried.
    bool registered = false;
    for (int d = 1; d <= D; ++d) {
      if (At(SetBlckDay, d) <= 1 || At(CountDouble, b, d) != 2 || At(CountSingle, b, d) != 0 ||
          !DoublesCannotBeAllocatedElseWhere(b, d, 2 * wanted - Remaining(b)))
        continue;
      for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
        // A count of 2 in both columns means b and one other set block, so the b2 found below is
        // the sole rival.
        if (!At(TheSchool.DoublePeriod, p) || At(Mtrx, b, p) != 1 || At(Mtrx, b, p - 1) != 1 || At(SetBlckCol, p) != 2 ||
            At(SetBlckCol, p - 1) != 2)
          continue;
        for (int b2 = 1; b2 <= (registered ? 1 : n); ++b2) {
          if (b2 == b || !setBlcks.Contains(b2) || At(Mtrx, b2, p) != 1 || At(Mtrx, b2, p - 1) != 1 || !singleOnly(b2, d))
            continue;
          registered = registerMustAllocate(theNo, 4, b, p, g, d);
          break;
        }
      }
    }
    if (registered) return true;
  }
  return false;
}

// The first sweep completes placed halves over all days before the second registers lone singles,
// so a half on a late day goes ahead of a single on an early one.
bool TFeasibilityPass::takeMoments(int theNo) {
  ReadsCarried(kCarriedCounts);
  const int n = Blocks();
  for (int sweep = 1; sweep <= 2; ++sweep)
    for (int d = 1; d <= D; ++d) {
      if (getMtrxRank(d) < 0 || At(CountColoursAvail, 0, d) != 0 || At(CountSames, 0, d) != 0) continue;
      for (int b = 1; b <= n; ++b) {
        if (!setBlcks.Contains(b)) continue;
        const int g = GroupOf(b);
        if (sweep == 1) {
          if (At(CountHalfDouble, b, d) != 1) continue;
          int half = 0;
          for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d) && half == 0; ++p) {
            if (!At(TheSchool.DoublePeriod, p)) continue;
            if (At(Mtrx, b, p) == 1 && Placed(g, p - 1))
              half = p;
            else if (At(Mtrx, b, p - 1) == 1 && Placed(g, p))
              half = p - 1;
          }
          if (half > 0 && At(SetBlckCol, half) > 1) return registerMustAllocate(theNo, 3, b, half, g, d);
        } else if (At(CountMult, b, d) == 0 && At(CountDouble, b, d) == 0 && At(CountSingle, b, d) == 1) {
          for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
            if (At(Mtrx, b, p) == 1) return registerMustAllocate(theNo, 8, b, p, g, d);
        }
      }
    }
  return false;
}

// The first loop empties the blocks whose registered cells cover all they need. A block with
// nothing registered is kept out by must <= 0, even when it has nothing left to place.
bool TFeasibilityPass::deleteRemainingEligiblePeriods(int theNo) {
  const int n = Blocks();
  const QString why = "due to all periods having been allocated.";
  bool result = false;
  for (int b = 1; b <= n; ++b) {
    const int must = At(MustAllocateDay, b, 0);
    if (must <= 0 || must < At(TheCells.PeriodsRemForGrp, GroupOf(b))) continue;
    for (int d = 1; d <= D; ++d)
      if (MtrxEligPerOnDay(b, d) > 0 && removeEligible(b, d, theNo, why)) result = true;
  }
  // The minimums are tried when the first loop removed nothing. A block that needs 2, with none
  // registered and minimums of 1 on days 1 and 2, is covered by them, so its open cells on day 3
  // go.
  if (result || At(PeriodCountMin, 0, 0) <= 0) return result;
  for (int b = 1; b <= n; ++b) {
    const int must = At(MustAllocateDay, b, 0), rem = At(TheCells.PeriodsRemForGrp, GroupOf(b));
    if (At(PeriodCountMin, b, 0) <= 0 || must >= rem || rem > must + At(PeriodCountMin, b, 0)) continue;
    for (int d = 1; d <= D; ++d)
      if (At(PeriodCountMin, b, d) == 0 && MtrxEligPerOnDay(b, d) > 0 && removeEligible(b, d, theNo, why)) result = true;
  }
  return result;
}
