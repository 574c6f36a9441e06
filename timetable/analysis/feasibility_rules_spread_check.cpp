// The day limits of a tight resource: for every block and day the fewest and the most periods it can
// take, narrowed until they settle, and the open cells they rule out closed with an explanation.
#include "timetable/analysis/feasibility_frame.h"

#include "timetable/model/misc_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

void TFeasibilityPass::ChangeDayLimit(TRowBlock& limits, int b, int d, int by) {
  At(limits, b, d) += by;
  At(limits, 0, d) += by;
  At(limits, b, 0) += by;
  At(limits, 0, 0) += by;
}

bool TFeasibilityPass::DoublesRightForGrp(int AGrpNo, int BlckNo) const {
  if (OnlyDoubles(AGrpNo)) return true;
  if (!DoublesCannotBeAllocatedElseWhere(BlckNo, 0, 0)) return false;
  // What the registered cells place, and the doubles they complete, are no longer left to take.
  const int left = At(PeriodsRemForGrp, AGrpNo) - At(MustAllocateDay, BlckNo, 0);
  return left == 2 * DoublesStillToForm(BlckNo, AGrpNo);
}

bool TFeasibilityPass::colorIsIn() {
  if (!NinePointOneTD || NoColorGroups <= 0 || !(TheType == rClassA || TheType == RClassDayA)) return false;
  bool changed = false;
  const int n = Blocks();
  for (int c = 1; c <= NoColorGroups; ++c) {
    if (At(CountColoursLimit, c, 0) <= 0) continue;
    std::vector<int> members;
    for (int b = 1; b <= n; ++b)
      for (int i = At(ColorGroup, c - 1) + 1; i <= At(ColorGroup, c); ++i)
        if (At(ColorGroupNum, i) == GroupOf(b)) members.push_back(b);
    if (At(ColorGroup, c) - At(ColorGroup, c - 1) != int(members.size())) continue;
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

bool TFeasibilityPass::CheckSpreadCombinations(int theNo, int /*ALotActNo*/, int /*ACountNoX*/) {
  bool result = false;
  const int n = Blocks();
  Array2DInteger& PeriodElig = fSpreadEligScratch;
  Array2DIntegerZero(PeriodElig, n, D);
  PeriodCountMin = Array2DIntegerInitialise(std::move(PeriodCountMin));
  PeriodCountMax = Array2DIntegerInitialise(std::move(PeriodCountMax));
  Array1DInteger& PeriodCountCol = fSpreadColumnScratch;
  PeriodCountCol.assign(std::size_t(std::max(P + 2, 0)), 0);
  Array1DInteger& DayCountCol = fSpreadDayScratch;
  DayCountCol.assign(std::size_t(std::max(D + 2, 0)), 0);
  auto inSet = [&](int b) { return setBlcks.Contains(b); };
  auto& Min = PeriodCountMin;
  auto& Max = PeriodCountMax;

  for (int b = 1; b <= n; ++b) {
    if (!inSet(b)) continue;
    for (int d = 1; d <= D; ++d) {
      At(PeriodElig, b, d) = MtrxEligPerOnDay(b, d);
      if (At(PeriodElig, b, d) <= 0) continue;
      ++At(PeriodElig, b, 0);
      if (At(CountMult, b, d) > 0)
        ChangeDayLimit(Max, b, d, At(CountMult, b, d));
      else if (At(CountDouble, b, d) >= 2)
        ChangeDayLimit(Max, b, d, 2);
      else if (At(CountSingle, b, d) > 0 || At(CountHalfDouble, b, d) > 0)
        ChangeDayLimit(Max, b, d, 1);
    }
  }

  for (int b = 1; b <= n; ++b) {
    if (!inSet(b) || At(PeriodElig, b, 0) <= 0) continue;
    const int g = GroupOf(b);
    const int m = MaxSinglePeriodsForGroupOnDay(g, 0);
    if (m >= 2) {
      if (!MiscTD || !MiscTD->fMaxDaySpread) continue;
      const int k = m - (At(PeriodsForGrp, g) % D > 0 ? 1 : 0);
      std::vector<int> DayCount(std::size_t(D + 2), 0);
      for (int d = 1; d <= D; ++d) {
        At(DayCount, d) = std::max(0, k - At(Allocated, b, d) - At(MustAllocateDay, b, d));
        At(DayCount, 0) += At(DayCount, d);
      }
      if (At(PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0) >= At(DayCount, 0))
        for (int d = 1; d <= D; ++d) ChangeDayLimit(Min, b, d, At(DayCount, d));
      continue;
    }
    const int r = At(PeriodsRemForGrp, g) - At(MustAllocateDay, b, 0), e = At(PeriodElig, b, 0);
    int doubleDays = 0;
    for (int d = 1; d <= D; ++d)
      if (At(CountDouble, b, d) > 0) ++doubleDays;
    if (r > e) {
      if (r == e + doubleDays)
        for (int d = 1; d <= D; ++d) {
          if (At(CountDouble, b, d) > 0)
            ChangeDayLimit(Min, b, d, 2);
          else if (At(PeriodElig, b, d) > 0)
            ChangeDayLimit(Min, b, d, 1);
        }
    } else if (r == e && doubleDays == 0) {
      for (int d = 1; d <= D; ++d)
        if (At(PeriodElig, b, d) > 0) ChangeDayLimit(Min, b, d, 1);
    }
    const int s = At(PeriodsForGrp, g) - At(DoublesForGrp, g);
    if (D > s) {
      auto empty = [&](int d) { return At(MustAllocateDay, b, d) == 0 && At(Allocated, b, d) == 0; };
      int z = 0;
      for (int d = 1; d <= D; ++d)
        if (At(Max, b, d) == 0 && empty(d)) ++z;
      if (D - z == s)
        for (int d = 1; d <= D; ++d)
          if (At(Max, b, d) > 0 && At(Min, b, d) == 0 && empty(d)) ChangeDayLimit(Min, b, d, 1);
    }
  }

  // Counting rules, until none changes a limit; each narrows a positive gap.
  for (bool unChanged = false; !unChanged;) {
    unChanged = true;
    PeriodCountCol = Array1DIntegerInitialise(std::move(PeriodCountCol));
    DayCountCol = Array1DIntegerInitialise(std::move(DayCountCol));
    for (int b = 1; b <= n; ++b) {
      if (!inSet(b) || At(Min, b, 0) <= 0) continue;
      for (int d = 1; d <= D; ++d) {
        if (At(Min, b, d) <= 0) continue;
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
          if (At(Mtrx, b, p) == 1 && ++At(PeriodCountCol, p) == 1) ++At(DayCountCol, d);
      }
    }
    auto closeGaps = [&](TRowBlock& limits, int d, int sign) {
      for (int b = 1; b <= n; ++b)
        if (const int gap = At(Max, b, d) - At(Min, b, d); inSet(b) && gap > 0) {
          ChangeDayLimit(limits, b, d, sign * gap);
          unChanged = false;
        }
    };
    for (int d = 1; d <= D; ++d)
      if (At(SetBlckDay, d) > 0 && At(Min, 0, d) == At(SetBlckDay, d)) closeGaps(Max, d, -1);
    if (unChanged)
      for (int b = 1; b <= n; ++b) {
        const int need = At(PeriodsRemForGrp, GroupOf(b)) - At(MustAllocateDay, b, 0);
        if (!inSet(b) || need <= 0 || need != At(Min, b, 0)) continue;
        for (int d = 1; d <= D; ++d)
          if (const int gap = At(Max, b, d) - At(Min, b, d); gap > 0) {
            ChangeDayLimit(Max, b, d, -gap);
            unChanged = false;
          }
      }
    if (unChanged)
      for (int d = 1; d <= D; ++d) {
        int sum = 0;
        for (int b = 1; b <= n; ++b)
          if (inSet(b)) sum += At(Max, b, d);
        if (At(CountColDay, d) == sum) closeGaps(Min, d, 1);
      }
    if (unChanged)
      for (int b = 1; b <= n; ++b) {
        if (!inSet(b)) continue;
        const int need = At(PeriodsRemForGrp, GroupOf(b)) - At(MustAllocateDay, b, 0) - At(Min, b, 0);
        int gaps = 0;
        for (int d = 1; d <= D; ++d) gaps += std::max(0, At(Max, b, d) - At(Min, b, d));
        if (need <= 0 || need != gaps) continue;
        for (int d = 1; d <= D; ++d)
          if (const int gap = At(Max, b, d) - At(Min, b, d); gap > 0) {
            ChangeDayLimit(Min, b, d, gap);
            unChanged = false;
          }
      }
    if (unChanged)
      for (int b = 1; b <= n; ++b) {
        if (!inSet(b)) continue;
        const int g = GroupOf(b);
        const int wanted = DoublesStillToForm(b, g);
        auto doubleDay = [&](int d) { return At(CountHalfDouble, b, d) > 0 || At(CountDouble, b, d) > 0; };
        int days = 0;
        for (int d = 1; d <= D; ++d)
          if (doubleDay(d)) ++days;
        if (wanted <= 0 || wanted != days) continue;
        for (int d = 1; d <= D; ++d)
          if (const int gap = At(Max, b, d) - At(Min, b, d); doubleDay(d) && gap > 0) {
            ChangeDayLimit(Min, b, d, gap);
            unChanged = false;
          }
      }
    if (unChanged && colorIsIn()) unChanged = false;
  }

  auto close = [&](int b, int p, const QString& text) {
    lastChanceDeleteRecord(theNo, b, p, 0, text);
    At(Mtrx, b, p) = 0;
    --At(CountCol, p);
    result = true;
  };
  auto G_ = [&](int b) { return GetGrpOrMtng(GroupOf(b)); };
  auto closeDay = [&](int b, int d, const QString& why) {
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (At(Mtrx, b, p) == 1) close(b, p, "The Group " + G_(b) + " had to be made ineligible on " + Words(p) + why);
  };
  auto withMinimum = [&](int d) {
    TBlockSet set;
    for (int c = 1; c <= n; ++c)
      if (At(Min, c, d) > 0) set.Include(c);
    return set;
  };
  auto allDaysText = [&](int d, int b, int p) {
    return "The Groups " + ListTheGroups(theNo, withMinimum(d)) +
           " need to be allocated on all of the days that they have eligible periods. So " + G_(b) +
           " needs to be made ineligible on " + Words(p);
  };

  for (int d = 1; d <= D && !result; ++d) {
    if (!(At(DayCountCol, d) > 0 && At(Min, 0, d) == At(DayCountCol, d))) continue;
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (At(PeriodCountCol, p) > 0)
        for (int b = 1; b <= n; ++b)
          if (At(Min, b, d) == 0 && At(Mtrx, b, p) == 1) close(b, p, allDaysText(d, b, p));
  }
  for (int d = 1; d <= D && !result; ++d) {
    const bool pairDay = At(SetBlckDay, d) == 2 && At(Min, 0, d) == 1;
    if (!((At(DayCountCol, d) > 0 && At(Min, 0, d) == At(DayCountCol, d)) || pairDay)) continue;
    for (int b = 1; b <= n; ++b) {
      if (!inSet(b) || At(Min, b, d) != 0 || At(CountDouble, b, d) <= 0 || !OnlyDoubles(GroupOf(b)) ||
          MtrxEligPerOnDay(b, d) <= 1)
        continue;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
        if (At(Mtrx, b, p) == 1 && (At(PeriodCountCol, p) > 0 || (At(CountColDay, d) == 2 && At(Min, 0, d) == 1)))
          close(b, p, allDaysText(d, b, p));
    }
  }
  if (!result)
    for (int b = 1; b <= n; ++b)
      for (int d = 1; d <= D; ++d)
        if (At(Max, b, d) == 0 && MtrxEligPerOnDay(b, d) > 0)
          closeDay(b, d, " as its allocations needed to be made on other days.");
  if (!result)
    for (int c = 1; c <= n; ++c)
      for (int d = 1; d <= D; ++d) {
        if (!(At(Min, c, d) > 0 && At(Max, c, d) == At(Min, c, d) && MtrxEligPerOnDay(c, d) == At(Max, c, d))) continue;
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
          if (At(Mtrx, c, p) != 1) continue;
          for (int b = 1; b <= n; ++b)
            if (b != c && At(Mtrx, b, p) == 1)
              close(b, p,
                    "The Group " + G_(b) + " had to be made ineligible on " + Words(p) + " as the group " + G_(c) +
                        " needed to be allocated at that time.");
        }
      }
  GetCountColDay();
  for (int d = 1; d <= D && !result; ++d) {
    if (At(CountColDay, d) <= 0) continue;
    int need = 0;
    bool open = false;
    for (int b = 1; b <= n; ++b) {
      need += At(Min, b, d);
      if (At(Min, b, d) == 0 && At(Max, b, d) > 0) open = true;
    }
    if (need <= 0 || !open || At(CountColDay, d) > need + 1) continue;
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (At(Min, b, d) != 0 || At(Max, b, d) <= 0 || At(PeriodsRemForGrp, g) <= 0) continue;
      if (At(CountColDay, d) == need || (At(CountColDay, d) == need + 1 && DoublesRightForGrp(g, b)))
        closeDay(b, d, " as other Groups needed to be allocated on this day.");
    }
  }
  if (!result && D > 9 && EvenHalf)
    for (int b = 1; b <= n; ++b) {
      if (!inSet(b)) continue;
      const int g = GroupOf(b);
      const auto L = At(BlckNoCountLongCycle, b);
      for (int h = 1; h <= 2; ++h) {
        if (!(At(L, h + 4) % 2 == 0 && At(L, h + 4) > 0 && At(L, h + 4) == At(L, h + 8) && At(PeriodsRemForGrp, g) > 0 &&
              At(PeriodsForGrp, g) - 1 == 2 * At(DoublesForGrp, g)))
          continue;
        for (int d = 1; d <= D; ++d) {
          const bool inHalf = h == 1 ? At(PeriodsOnDay, d) <= HalfWay : At(PeriodsOnDay, d) > HalfWay;
          if (inHalf && At(CountDouble, b, d) == 0 && At(CountHalfDouble, b, d) == 0 && At(CountSingle, b, d) > 0)
            closeDay(b, d, " as it needed doubles and not singles in this half of the cycle.");
        }
      }
    }
  return result;
}
