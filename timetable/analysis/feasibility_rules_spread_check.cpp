// The day limits of a tight resource: for every block and day the fewest and the most periods it can
// take, narrowed until they settle, and the open cells they rule out closed with an explanation.
#include <algorithm>
#include <bit>
#include <stdexcept>

#include "timetable/analysis/feasibility_frame.h"

#include "timetable/model/misc_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

// Entry 0 of a row is the block's total, row 0 holds the day totals, and [0][0] is the grand
// total. The rules below read these totals, so limits must be changed through here, with b and d
// at least 1. Adding 2 for block 2 on day 3 raises [2][3], [0][3], [2][0] and [0][0].
void TFeasibilityPass::ChangeDayLimit(TRowBlock& limits, int b, int d, int by) {
  At(limits, b, d) += by;
  At(limits, 0, d) += by;
  At(limits, b, 0) += by;
  At(limits, 0, 0) += by;
}

// Tells whether the block has doubles alone left to take. With 5 periods left, 1 of them
// registered and 2 doubles to form, 4 equals 2 * 2, so no single remains that could fill one spare
// period.
bool TFeasibilityPass::DoublesRightForGrp(int AGrpNo, int BlckNo) const {
  if (OnlyDoubles(AGrpNo)) return true;
  if (!DoublesCannotBeAllocatedElseWhere(BlckNo, 0, 0)) return false;
  // What the registered cells place, and the doubles they complete, are no longer left to take.
  const int left = At(TheCells.PeriodsRemForGrp, AGrpNo) - At(MustAllocateDay, BlckNo, 0);
  return left == 2 * DoublesStillToForm(BlckNo, AGrpNo);
}

// Once the minimums of a colour group's blocks reach its limit for a day, none of them can take
// more, so each maximum drops to its minimum. With a limit of 2 and two blocks at minimum 1, a
// maximum of 2 becomes 1. Returning true makes the caller run its counting rules again.
bool TFeasibilityPass::colorIsIn() {
  if (!NinePointOneTD || TheSchool.NoColorGroups <= 0 || !(TheType == rClassA || TheType == RClassDayA)) return false;
  bool changed = false;
  const int n = Blocks();
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    if (At(CountColoursLimit, c, 0) <= 0) continue;
    std::vector<int> members;
    for (int b = 1; b <= n; ++b)
      for (int i = At(TheSchool.ColorGroup, c - 1) + 1; i <= At(TheSchool.ColorGroup, c); ++i)
        if (At(TheSchool.ColorGroupNum, i) == GroupOf(b)) members.push_back(b);
    // ColorGroup holds running end positions in ColorGroupNum. A group whose entries and blocks
    // differ in number is skipped, as the sum of minimums would not stand for the whole group.
    if (At(TheSchool.ColorGroup, c) - At(TheSchool.ColorGroup, c - 1) != int(members.size())) continue;
    for (int d = 1; d <= D; ++d) {
      int t = 0;
      for (int b : members) t += At(PeriodCountMin, b, d);
      if (t <= 0 || t < At(CountColoursLimit, c, d)) continue;
      for (int b : members)
        if (const int gap = At(PeriodCountMax, b, d) - At(PeriodCountMin, b, d); gap > 0) {
          ChangeDayLimit(PeriodCountMax, b, d, -gap);
          changed = true;
        }
    }
  }
  return changed;
}

// Sets maximums from the day counts and minimums from what each block still needs, narrows both,
// then closes cells. Once a rule has closed a cell the later rules do not start, because the
// limits still describe the matrix before it. PeriodCountMin and PeriodCountMax outlive the call:
// resolveHorizontally and deleteRemainingEligiblePeriods read them.
bool TFeasibilityPass::CheckSpreadCombinations(int theNo, int /*ALotActNo*/, int /*ACountNoX*/) {
  ReadsCarried(D > 9 && EvenHalf ? kCarriedAll : kCarriedCounts);
  bool result = false;
  const int n = Blocks();
  TRowBlock& PeriodElig = fSpreadEligScratch;
  PeriodElig.ZeroShape(std::size_t(n) + 2, std::size_t(D) + 2);
  PeriodCountMin = Array2DIntegerInitialise(std::move(PeriodCountMin));
  PeriodCountMax = Array2DIntegerInitialise(std::move(PeriodCountMax));
  Array1DInteger& PeriodCountCol = fSpreadColumnScratch;
  PeriodCountCol.assign(std::size_t(std::max(P + 2, 0)), 0);
  Array1DInteger& DayCountCol = fSpreadDayScratch;
  DayCountCol.assign(std::size_t(std::max(D + 2, 0)), 0);
  auto inSet = [&](int b) { return setBlcks.Contains(b); };
  auto& Min = PeriodCountMin;
  auto& Max = PeriodCountMax;

  // The tables' shapes are checked once; their rows are then read through pointers.
  for (const TRowBlock* t : {&PeriodElig, &Min, &Max, &CountMult, &CountDouble, &CountSingle, &CountHalfDouble,
                             &Allocated, &MustAllocateDay})
    if (t->size() <= std::size_t(n) || t->Columns() <= std::size_t(D))
      throw std::out_of_range("CheckSpreadCombinations");
  (void)At(TheSchool.PeriodsOnDay, D);
  // Day d runs from lastOf[d - 1] + 1 to lastOf[d], so entry 0 serves as the end before day 1.
  const int* lastOf = TheSchool.PeriodsOnDay.data();
  if (Mtrx.size() <= std::size_t(n)) throw std::out_of_range("CheckSpreadCombinations");
  for (int d = 0; d <= D; ++d)
    if (lastOf[d] < 0 || std::size_t(lastOf[d]) >= std::min(Mtrx.Columns(), PeriodCountCol.size()))
      throw std::out_of_range("CheckSpreadCombinations");
  auto row = [](TRowBlock& t, int b) { return t[std::size_t(b)].data(); };
  int* const periodCount = PeriodCountCol.data();
  int* const dayCount = DayCountCol.data();
  // The set's blocks in ascending order: the set stays as it is here.
  std::vector<int>& inSetList = fSpreadSetScratch;
  inSetList.clear();
  for (int b = 1; b <= n; ++b)
    if (inSet(b)) inSetList.push_back(b);

  const std::vector<TDayBits>& dayBits = DayBits();
  for (const int b : inSetList) {
    int *elig = row(PeriodElig, b), *mult = row(CountMult, b), *dbl = row(CountDouble, b);
    const int *single = row(CountSingle, b), *half = row(CountHalfDouble, b), *cells = row(Mtrx, b);
    // The open cells of a day counted from the row's bits, made once, where the days have them.
    const std::uint64_t* open = dayBits.empty() ? nullptr : OpenBitsForDays(cells);
    for (int d = 1; d <= D; ++d) {
      elig[d] = open ? std::popcount(BitsOfDay(open, dayBits[std::size_t(d)])) : EligOnDay(cells, d);
      if (elig[d] <= 0) continue;
      // Entry 0 counts days with an open cell, not cells: three open on day 1 and one on day 2
      // give 2.
      ++elig[0];
      if (mult[d] > 0)
        ChangeDayLimit(Max, b, d, mult[d]);
      else if (dbl[d] >= 2)
        ChangeDayLimit(Max, b, d, 2);
      else if (single[d] > 0 || half[d] > 0)
        ChangeDayLimit(Max, b, d, 1);
    }
  }

  for (const int b : inSetList) {
    const int* elig = row(PeriodElig, b);
    if (elig[0] <= 0) continue;
    const int *dbl = row(CountDouble, b), *must = row(MustAllocateDay, b), *placed = row(Allocated, b);
    const int *min = row(Min, b), *max = row(Max, b);
    const int g = GroupOf(b);
    const int m = MaxSinglePeriodsForGroupOnDay(g, 0);
    if (m >= 2) {
      if (!MiscTD || !MiscTD->fMaxDaySpread) continue;
      // With 12 periods, D at 5 and m at 3, 12 % 5 leaves 2, so k is 2. What is placed or
      // registered comes off each day's share, and the shares become minimums if the periods left
      // are enough for all of them.
      const int k = m - (At(TheSchool.PeriodsForGrp, g) % D > 0 ? 1 : 0);
      std::vector<int>& DayCount = fSpreadDayCountScratch;
      DayCount.assign(std::size_t(D + 2), 0);
      for (int d = 1; d <= D; ++d) {
        DayCount[std::size_t(d)] = std::max(0, k - placed[d] - must[d]);
        DayCount[0] += DayCount[std::size_t(d)];
      }
      if (At(TheCells.PeriodsRemForGrp, g) - must[0] >= DayCount[0])
        for (int d = 1; d <= D; ++d) ChangeDayLimit(Min, b, d, DayCount[std::size_t(d)]);
      continue;
    }
    const int r = At(TheCells.PeriodsRemForGrp, g) - must[0], e = elig[0];
    int doubleDays = 0;
    for (int d = 1; d <= D; ++d)
      if (dbl[d] > 0) ++doubleDays;
    // With 4 periods to find, 3 open days and one of them fit for a double, 4 equals 3 + 1: that
    // day must take 2 and the others 1. When r equals e, a double on one day could leave another
    // empty, so the minimum of 1 requires doubleDays to be 0.
    if (r > e) {
      if (r == e + doubleDays)
        for (int d = 1; d <= D; ++d) {
          if (dbl[d] > 0)
            ChangeDayLimit(Min, b, d, 2);
          else if (elig[d] > 0)
            ChangeDayLimit(Min, b, d, 1);
        }
    } else if (r == e && doubleDays == 0) {
      for (int d = 1; d <= D; ++d)
        if (elig[d] > 0) ChangeDayLimit(Min, b, d, 1);
    }
    // s is the number of days used when every single and every double has a day to itself. For 4
    // periods with 1 double it is 3; with D at 5 and two days ruled out, the other three must all
    // be used. Testing min[d] == 0 avoids adding to a minimum already set.
    const int s = At(TheSchool.PeriodsForGrp, g) - At(TheSchool.DoublesForGrp, g);
    if (D > s) {
      auto empty = [&](int d) { return must[d] == 0 && placed[d] == 0; };
      int z = 0;
      for (int d = 1; d <= D; ++d)
        if (max[d] == 0 && empty(d)) ++z;
      if (D - z == s)
        for (int d = 1; d <= D; ++d)
          if (max[d] > 0 && min[d] == 0 && empty(d)) ChangeDayLimit(Min, b, d, 1);
    }
  }

  // Counting rules, until none changes a limit; each narrows a positive gap.
  for (bool unChanged = false; !unChanged;) {
    // From the second rule on, a rule runs only if those before it changed nothing in this round.
    // A change closes its gap completely, by lowering a maximum or raising a minimum, so gaps run
    // out and the loop ends.
    unChanged = true;
    auto closeGaps = [&](TRowBlock& limits, int d, int sign) {
      for (const int b : inSetList)
        if (const int gap = row(Max, b)[d] - row(Min, b)[d]; gap > 0) {
          ChangeDayLimit(limits, b, d, sign * gap);
          unChanged = false;
        }
    };
    // When the day's minimums already use up SetBlckDay, no block can go above its own. With a
    // count of 3 and minimums of 1 and 2, a third block with maximum 1 drops to 0.
    for (int d = 1; d <= D; ++d)
      if (At(SetBlckDay, d) > 0 && row(Min, 0)[d] == At(SetBlckDay, d)) closeGaps(Max, d, -1);
    if (unChanged)
      for (const int b : inSetList) {
        const int need = At(TheCells.PeriodsRemForGrp, GroupOf(b)) - row(MustAllocateDay, b)[0];
        if (need <= 0 || need != row(Min, b)[0]) continue;
        const int *min = row(Min, b), *max = row(Max, b);
        for (int d = 1; d <= D; ++d)
          if (const int gap = max[d] - min[d]; gap > 0) {
            ChangeDayLimit(Max, b, d, -gap);
            unChanged = false;
          }
      }
    // The reverse case: if the maximums only just reach CountColDay, every block has to take its
    // maximum.
    if (unChanged)
      for (int d = 1; d <= D; ++d) {
        int sum = 0;
        for (const int b : inSetList) sum += row(Max, b)[d];
        if (At(CountColDay, d) == sum) closeGaps(Min, d, 1);
      }
    // What a block needs beyond its minimums is compared with its total room. Needing 2 more with
    // a gap of 1 on each of two days leaves no choice, so both minimums rise.
    if (unChanged)
      for (const int b : inSetList) {
        const int *min = row(Min, b), *max = row(Max, b);
        const int need = At(TheCells.PeriodsRemForGrp, GroupOf(b)) - row(MustAllocateDay, b)[0] - min[0];
        int gaps = 0;
        for (int d = 1; d <= D; ++d) gaps += std::max(0, max[d] - min[d]);
        if (need <= 0 || need != gaps) continue;
        for (int d = 1; d <= D; ++d)
          if (const int gap = max[d] - min[d]; gap > 0) {
            ChangeDayLimit(Min, b, d, gap);
            unChanged = false;
          }
      }
    // With as many doubles to form as days that can take one, each of those days must be used to
    // its maximum.
    if (unChanged)
      for (const int b : inSetList) {
        const int g = GroupOf(b);
        const int wanted = DoublesStillToForm(b, g);
        const int *half = row(CountHalfDouble, b), *dbl = row(CountDouble, b);
        auto doubleDay = [&](int d) { return half[d] > 0 || dbl[d] > 0; };
        int days = 0;
        for (int d = 1; d <= D; ++d)
          if (doubleDay(d)) ++days;
        if (wanted <= 0 || wanted != days) continue;
        const int *min = row(Min, b), *max = row(Max, b);
        for (int d = 1; d <= D; ++d)
          if (const int gap = max[d] - min[d]; doubleDay(d) && gap > 0) {
            ChangeDayLimit(Min, b, d, gap);
            unChanged = false;
          }
      }
    if (unChanged && colorIsIn()) unChanged = false;
  }
  // The open periods of the days each block must take, counted from the settled minimums.
  std::fill(PeriodCountCol.begin(), PeriodCountCol.end(), 0);
  std::fill(DayCountCol.begin(), DayCountCol.end(), 0);
  for (const int b : inSetList) {
    const int* min = row(Min, b);
    if (min[0] <= 0) continue;
    const int* cells = row(Mtrx, b);
    for (int d = 1; d <= D; ++d) {
      if (min[d] <= 0) continue;
      // periodCount counts the blocks that can use a period on a day they must take, and dayCount
      // the distinct periods among them. Blocks open at periods 1 and 2 and at period 2 alone give
      // counts of 1 and 2, and a dayCount of 2.
      for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p)
        if (cells[p] == 1 && ++periodCount[p] == 1) ++dayCount[d];
    }
  }

  // The explanations are made only where the last-chance search keeps them.
  auto close = [&](int b, int p, TLazyText text) {
    // The explanation is recorded while the cell is still open. CountCol then goes down with the
    // matrix, while PeriodElig and the limits stay as they were, which is why result holds back
    // the later rules.
    lastChanceDeleteRecord(theNo, b, p, 0, text);
    At(Mtrx, b, p) = 0;
    --At(CountCol, p);
    result = true;
  };
  auto G_ = [&](int b) { return GetGrpOrMtng(GroupOf(b)); };
  auto closeDay = [&](int b, int d, const char* why) {
    const int* cells = row(Mtrx, b);
    for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p)
      if (cells[p] == 1)
        close(b, p, [&] { return "The Group " + G_(b) + " had to be made ineligible on " + Words(p) + why; });
  };
  auto withMinimum = [&](int d) {
    TBlockSet set;
    for (int c = 1; c <= n; ++c)
      if (row(Min, c)[d] > 0) set.Include(c);
    return set;
  };
  auto allDaysText = [&](int d, int b, int p) {
    return "The Groups " + ListTheGroups(theNo, withMinimum(d)) +
           " need to be allocated on all of the days that they have eligible periods. So " + G_(b) +
           " needs to be made ineligible on " + Words(p);
  };

  // If the blocks that must use the day need as many periods as they can reach between them, those
  // periods are theirs. Two blocks with minimum 1, open at periods 4 and 5 alone, take both, so a
  // block with minimum 0 loses its open cells there.
  for (int d = 1; d <= D && !result; ++d) {
    if (!(dayCount[d] > 0 && row(Min, 0)[d] == dayCount[d])) continue;
    for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p)
      if (periodCount[p] > 0)
        for (int b = 1; b <= n; ++b)
          if (row(Min, b)[d] == 0 && row(Mtrx, b)[p] == 1) close(b, p, [&] { return allDaysText(d, b, p); });
  }
  for (int d = 1; d <= D && !result; ++d) {
    // With two periods on the day and one of them due to another block, a single period is left. A
    // doubles-only block cannot use it, so its cells are closed although it has two open.
    const bool pairDay = At(SetBlckDay, d) == 2 && row(Min, 0)[d] == 1;
    if (!((dayCount[d] > 0 && row(Min, 0)[d] == dayCount[d]) || pairDay)) continue;
    for (const int b : inSetList) {
      const int* cells = row(Mtrx, b);
      if (row(Min, b)[d] != 0 || row(CountDouble, b)[d] <= 0 || !OnlyDoubles(GroupOf(b)) ||
          EligOnDay(cells, d) <= 1)
        continue;
      for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p)
        if (cells[p] == 1 && (periodCount[p] > 0 || (At(CountColDay, d) == 2 && row(Min, 0)[d] == 1)))
          close(b, p, [&] { return allDaysText(d, b, p); });
    }
  }
  // Until a cell is closed the matrix is as the open periods of the set's blocks were counted.
  auto openOnDay = [&](int b, int d) { return !result && inSet(b) ? row(PeriodElig, b)[d] : EligOnDay(row(Mtrx, b), d); };
  if (!result)
    for (int b = 1; b <= n; ++b) {
      // A row without an open cell has none to close on any day.
      if (feasibility_cells::CountOpen(row(Mtrx, b), lastOf[0] + 1, lastOf[D]) == 0) continue;
      // Blocks outside the set were given no limits, so their maximums are 0 and this rule closes
      // their open cells as well.
      for (int d = 1; d <= D; ++d)
        if (row(Max, b)[d] == 0 && openOnDay(b, d) > 0)
          closeDay(b, d, " as its allocations needed to be made on other days.");
    }
  if (!result)
    for (int c = 1; c <= n; ++c)
      for (int d = 1; d <= D; ++d) {
        const int min = row(Min, c)[d], max = row(Max, c)[d];
        // A block whose fixed limit equals its open cells takes all of them. With both limits at 2
        // and periods 3 and 4 open, every other block loses 3 and 4. The open cells are counted
        // afresh once something has been closed.
        if (!(min > 0 && max == min && openOnDay(c, d) == max)) continue;
        for (int p = lastOf[d - 1] + 1; p <= lastOf[d]; ++p) {
          if (row(Mtrx, c)[p] != 1) continue;
          for (int b = 1; b <= n; ++b)
            if (b != c && row(Mtrx, b)[p] == 1)
              close(b, p, [&] {
                return "The Group " + G_(b) + " had to be made ineligible on " + Words(p) + " as the group " + G_(c) +
                       " needed to be allocated at that time.";
              });
        }
      }
  GetCountColDay();
  for (int d = 1; d <= D && !result; ++d) {
    if (At(CountColDay, d) <= 0) continue;
    int need = 0;
    bool open = false;
    for (int b = 1; b <= n; ++b) {
      const int min = row(Min, b)[d];
      need += min;
      if (min == 0 && row(Max, b)[d] > 0) open = true;
    }
    if (need <= 0 || !open || At(CountColDay, d) > need + 1) continue;
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (row(Min, b)[d] != 0 || row(Max, b)[d] <= 0 || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
      // If the minimums use up the day, blocks without a minimum lose it. With one period to
      // spare, say 5 against a need of 4, a block with singles left could still use it, so just
      // those that need doubles alone are closed.
      if (At(CountColDay, d) == need || (At(CountColDay, d) == need + 1 && DoublesRightForGrp(g, b)))
        closeDay(b, d, " as other Groups needed to be allocated on this day.");
    }
  }
  if (!result && D > 9 && EvenHalf)
    for (const int b : inSetList) {
      const int g = GroupOf(b);
      const auto L = At(BlckNoCountLongCycle, b);
      for (int h = 1; h <= 2; ++h) {
        // The last part picks groups with exactly one single, such as 5 periods with 2 doubles: 5
        // - 1 equals 2 * 2. An even number of periods cannot include that single beside whole
        // doubles, so days of this half that offer nothing but singles are closed.
        if (!(At(L, h + 4) % 2 == 0 && At(L, h + 4) > 0 && At(L, h + 4) == At(L, h + 8) && At(TheCells.PeriodsRemForGrp, g) > 0 &&
              At(TheSchool.PeriodsForGrp, g) - 1 == 2 * At(TheSchool.DoublesForGrp, g)))
          continue;
        for (int d = 1; d <= D; ++d) {
          const bool inHalf = h == 1 ? At(TheSchool.PeriodsOnDay, d) <= HalfWay : At(TheSchool.PeriodsOnDay, d) > HalfWay;
          if (inHalf && At(CountDouble, b, d) == 0 && At(CountHalfDouble, b, d) == 0 && At(CountSingle, b, d) > 0)
            closeDay(b, d, " as it needed doubles and not singles in this half of the cycle.");
        }
      }
    }
  return result;
}
