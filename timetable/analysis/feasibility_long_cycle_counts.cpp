// The half-cycle limits of a tight resource in a long cycle of two equal halves: for every block and
// colour group, the fewest and the most periods and doubles each half may still take.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>
#include <vector>

#include "timetable/analysis/colour_groups.h"
#include "timetable/model/misc_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

namespace {

// Columns of a row of BlckNoCountLongCycle and ColourBlockTotals.
constexpr int kColumns = 23;

bool OptimisedSpread() { return MiscTD && MiscTD->GetOptimiseSpread(); }


// A half without open cells keeps what it holds; the other half takes the rest it can.
void FixEmptyHalves(TRowBlock::Row c) {
  // With column 13 at 0 the first half's most (5) and fewest (9) both become column 1. For 5
  // periods with 2 placed in the first half, none in the second and 2 open cells there, the second
  // half gets min(0 + 2, 5 - 2) = 2 as both limits.
  if (At(c, 13) == 0) {
    At(c, 5) = At(c, 9) = At(c, 1);
    At(c, 6) = At(c, 10) = std::min(At(c, 2) + At(c, 14), At(c, 0) - At(c, 5));
  }
  if (At(c, 14) == 0) {
    At(c, 6) = At(c, 10) = At(c, 2);
    At(c, 5) = At(c, 9) = std::min(At(c, 1) + At(c, 13), At(c, 0) - At(c, 6));
  }
}

}  // namespace

// The p >= 1 guard lets callers ask about p - 1 at the first period. A cell code above 1 counts as
// placed even where Placed says otherwise.
bool TFeasibilityPass::PlacedFor(int b, int g, int p) const { return p >= 1 && (Placed(g, p) || At(Mtrx, b, p) > 1); }

// The range check keeps out meetings, which are numbered above G. A group with neither periods nor
// doubles passes, since 0 == 2 * 0.
bool TFeasibilityPass::OnlyDoubles(int g) const {
  return g >= 1 && g <= G && At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g);
}

// Such a group cannot split evenly without breaking a double: 3 doubles are 6 periods, which
// divide 4 and 2, not 3 and 3.
bool TFeasibilityPass::OddDoubles(int g) const {
  return OnlyDoubles(g) && At(TheSchool.PeriodsForGrp, g) % 2 == 0 && At(TheSchool.DoublesForGrp, g) % 2 == 1;
}

// Counts one open cell in column CountSg and, for a group with Dubs set, in CountDb if it can
// complete a double. A second period looks back at an open or placed neighbour; a first period
// looks ahead only for a placed one, so two open neighbours count once, at the second. EndNo stops
// the look ahead at the end of the half.
void TFeasibilityPass::AssessCount(int BlckNo, int AGrpNo, int PrdNo, bool Dubs, int CountSg, int CountDb, int EndNo) {
  auto row = At(BlckNoCountLongCycle, BlckNo);
  ++At(row, CountSg);
  if (!Dubs) return;
  bool pairs = false;
  if (At(TheSchool.DoublePeriod, PrdNo))
    pairs = PrdNo > 1 && (At(Mtrx, BlckNo, PrdNo - 1) == 1 || PlacedFor(BlckNo, AGrpNo, PrdNo - 1));
  else
    pairs = PrdNo < EndNo && At(TheSchool.DoublePeriod, PrdNo + 1) && PlacedFor(BlckNo, AGrpNo, PrdNo + 1);
  if (pairs) ++At(row, CountDb);
}

// Fills one row per block and their sum in row 0. Column 0 is the periods needed; the others pair
// up by half: 1-2 placed periods, 3-4 placed doubles, 5-6 most periods, 7-8 most doubles, 9-10
// fewest periods, 11-12 fewest doubles, 13-14 open cells, 15-16 open cells completing a double,
// 17-18 what the days allow, 19-20 days open to a double. Limits include what is already placed.
// Column 21 holds the doubles of OddDoubles groups only, 22 those of all groups.
void TFeasibilityPass::SetUpCountLongCycleData(int theNo) {
  fCarriedSetUp |= kCarriedLongCycle;
  BlckNoCountLongCycle = Array2DIntegerInitialise(std::move(BlckNoCountLongCycle));
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  auto total = At(BlckNoCountLongCycle, 0);
  for (int b = 1; b <= n; ++b) {
    const int g = FindGrpfromRCRmOrTchr(TheType, theNo, b);
    const bool meeting = g > G;
    const int Pg = At(TheSchool.PeriodsForGrp, g), Dg = meeting ? 0 : At(TheSchool.DoublesForGrp, g);
    const bool Dubs = !meeting && OddDoubles(g);
    const bool evenDoubles = !meeting && OnlyDoubles(g) && Pg % 2 == 0;
    auto c = At(BlckNoCountLongCycle, b);
    for (int p = 1; p <= P; ++p) {
      const bool first = p <= HalfWay;
      if (PlacedFor(b, g, p)) {
        ++At(c, first ? 1 : 2);
        // A placed double is counted at its second period, so one is never counted twice.
        if (evenDoubles && At(TheSchool.DoublePeriod, p) && PlacedFor(b, g, p - 1)) ++At(c, first ? 3 : 4);
      } else if (At(Mtrx, b, p) == 1) {
        if (first)
          AssessCount(b, g, p, Dubs, 13, 15, HalfWay);
        else
          AssessCount(b, g, p, Dubs, 14, 16, P);
      }
    }
    for (int d = 1; d <= D; ++d) {
      const bool first = d <= D / 2;
      int allowance = 0;
      // The first case that applies decides the day's allowance. Periods already placed are not in
      // it; they are added when the capacity is formed in the sweeps.
      if (At(CountMult, b, d) > 0)
        allowance = At(CountMult, b, d);
      else if (At(CountDouble, b, d) > 0)
        allowance = 2;
      else if (At(CountSingle, b, d) > 0 || At(CountHalfDouble, b, d) > 0)
        allowance = 1;
      At(c, first ? 17 : 18) += allowance;
      if (evenDoubles && (At(CountDouble, b, d) > 0 || At(CountHalfDouble, b, d) > 0)) ++At(c, first ? 19 : 20);
    }
    At(c, 0) = meeting ? 1 : Pg;
    const int share = meeting ? 1 : Pg / 2 + Pg % 2 + (Dubs ? 1 : 0);
    int LongDiffNo = 0, LongDiffDBNo = 0;
    if (!OptimisedSpread()) {
      // LongDiffNo is the slack in periods around an even split, and LongDiffDBNo the further
      // slack a group of doubles needs, as one double moves two periods. In this mode a group with
      // exactly one double for each day gets no slack.
      if (NinePointOneTD) {
        if (!(OnlyDoubles(g) && Dg == D)) {
          LongDiffNo = 1;
          if (Pg % 2 == 0) {
            if (OnlyDoubles(g))
              LongDiffDBNo = 1;
            else if (At(TheCells.PeriodsRemForGrp, g) % 2 == 0 && At(TheCells.PeriodsRemForGrp, g) == 2 * At(TheCells.DoublesRemForGrp, g))
              LongDiffNo = 0;
          }
        }
      } else {
        LongDiffNo = 1;
        if (Pg % 2 == 0 && OnlyDoubles(g)) LongDiffDBNo = 1;
      }
    }
    // A meeting is a single period: a half may take it unless the other half already holds it, and
    // neither half must.
    if (meeting) {
      At(c, 5) = 1 - At(c, 2);
      At(c, 6) = 1 - At(c, 1);
      At(c, 9) = At(c, 10) = 0;
    } else if (evenDoubles) {
      // For 3 doubles in 6 periods without slack, the most is 3 + 1 = 4 periods and 2 doubles, the
      // fewest 3 - 1 = 2 periods and 1 double. With both slacks at 1 this widens to 6 and 3, and
      // to 0 and 0.
      At(c, 5) = At(c, 6) = Pg / 2 + Dg % 2 + LongDiffNo + LongDiffDBNo;
      At(c, 7) = At(c, 8) = Dg / 2 + Dg % 2 + LongDiffDBNo;
      At(c, 9) = At(c, 10) = Pg / 2 - Dg % 2 - LongDiffNo - LongDiffDBNo;
      At(c, 11) = At(c, 12) = Dg / 2 - LongDiffDBNo;
    } else {
      const int s = share + LongDiffNo + LongDiffDBNo;
      // Each most is capped by what the other half already holds, and each fewest is what remains
      // when the other half takes its most. With 5 periods, 3 of them placed in the second half,
      // and slack 1, s is 4: the mosts are min(4, 2) = 2 and 4, the fewests 1 and 3.
      At(c, 5) = std::min(s, Pg - At(c, 2));
      At(c, 6) = std::min(s, Pg - At(c, 1));
      At(c, 9) = Pg - At(c, 6);
      At(c, 10) = Pg - At(c, 5);
    }
    FixEmptyHalves(c);
    if (Dubs) {
      // A half where no double can be completed keeps its placed doubles, so the other half, if it
      // still can, must take its most.
      if (At(c, 15) == 0) {
        At(c, 7) = At(c, 11) = At(c, 3);
        if (At(c, 16) > 0 && At(c, 7) < At(c, 8) && At(c, 12) < At(c, 8)) At(c, 12) = At(c, 8);
      }
      if (At(c, 16) == 0) {
        At(c, 8) = At(c, 12) = At(c, 4);
        if (At(c, 15) > 0 && At(c, 8) < At(c, 7) && At(c, 11) < At(c, 7)) At(c, 11) = At(c, 7);
      }
      At(c, 21) += Dg;
    }
    if (!meeting) At(c, 22) += Dg;
    // Summed only once the row's limits are settled; from here on, change keeps row 0 in step.
    for (int k = 0; k < kColumns; ++k) At(total, k) += At(c, k);
  }

  GetCombinations(theNo, false);

  // Tightening: each change lowers a most or raises a fewest, so the sweeps end.
  auto change = [&](TRowBlock::Row c, int column, int by) {
    At(c, column) += by;
    At(total, column) += by;
  };
  auto isGroup = [&](int b) { return FindGrpfromRCRmOrTchr(TheType, theNo, b) <= G; };
  auto oddDoublesBlock = [&](int b) { return OddDoubles(FindGrpfromRCRmOrTchr(TheType, theNo, b)); };
  bool changed = true;
  while (changed) {
    changed = false;
    for (int b = 1; b <= n; ++b) {
      auto c = At(BlckNoCountLongCycle, b);
      for (int k = 0; k <= 1; ++k) {
        const int capacity = At(c, 17 + k) + At(c, 1 + k);
        // Acts only when the days hold less than the most but still enough for the fewest.
        // Afterwards the most equals the capacity, so the same cut does not repeat.
        if (!(capacity < At(c, 5 + k) && capacity >= At(c, 9 + k))) continue;
        int d = 0;
        const int doubles = At(c, 19 + k) + At(c, 3 + k);
        // Must run before the periods are cut, because it compares the capacity with the old most:
        // a gap of one period does not cost a double.
        if (oddDoublesBlock(b) && capacity + 1 < At(c, 5 + k) && doubles < At(c, 7 + k) && doubles >= At(c, 11 + k)) {
          d = At(c, 7 + k) - doubles;
          change(c, 7 + k, -d);
        }
        const int r = At(c, 5 + k) - capacity;
        change(c, 5 + k, -r);
        // A half pinned to one value pushes the lost periods to the other. With 15 periods, limits
        // 8 and 7 in both halves and capacity 7 in the second, that half becomes 7 and 7, and the
        // first half's fewest rises to 8.
        if (At(c, 5 + k) == At(c, 9 + k) && At(c, 6 - k) >= At(c, 10 - k) + r) change(c, 10 - k, r);
        if (d > 0 && At(c, 8 - k) >= At(c, 12 - k) + d) change(c, 12 - k, d);
        changed = true;
      }
    }
    const int all = At(total, 0);
    for (int k = 0; k <= 1; ++k) {
      // The fewests alone fill this half, so no block may exceed its own. One block changes per
      // pass, and the loop starts over with fresh totals.
      if (2 * At(total, 9 + k) == all && 2 * At(total, 5 + k) > all)
        for (int b = 1; b <= n; ++b) {
          auto c = At(BlckNoCountLongCycle, b);
          if (At(c, 5 + k) <= At(c, 9 + k)) continue;
          if (oddDoublesBlock(b) && At(c, 5 + k) - At(c, 9 + k) > 1 && At(c, 7 + k) > At(c, 11 + k))
            change(c, 7 + k, At(c, 11 + k) - At(c, 7 + k));
          change(c, 5 + k, At(c, 9 + k) - At(c, 5 + k));
          changed = true;
          break;
        }
    }
    for (int k = 0; k <= 1; ++k) {
      // The mirror case: the mosts together only just fill the half, so each block must reach its
      // most.
      if (2 * At(total, 9 + k) < all && 2 * At(total, 5 + k) == all)
        for (int b = 1; b <= n; ++b) {
          auto c = At(BlckNoCountLongCycle, b);
          if (At(c, 5 + k) <= At(c, 9 + k)) continue;
          if (oddDoublesBlock(b) && At(c, 5 + k) - At(c, 9 + k) > 1 && At(c, 7 + k) > At(c, 11 + k))
            change(c, 11 + k, At(c, 7 + k) - At(c, 11 + k));
          change(c, 9 + k, At(c, 5 + k) - At(c, 9 + k));
          changed = true;
          break;
        }
    }
    for (int k = 0; k <= 1; ++k) {
      // One half is settled at exactly half of all periods while the other is still loose, so the
      // loose limits close in one period at a time.
      if (!(2 * At(total, 5 + k) == all && At(total, 5 + k) == At(total, 9 + k) && 2 * At(total, 6 - k) > all &&
            2 * At(total, 10 - k) < all))
        continue;
      for (int b = 1; b <= n; ++b) {
        auto c = At(BlckNoCountLongCycle, b);
        if (At(c, 6 - k) <= At(c, 10 - k)) continue;
        const int mosts = At(c, 6 - k) + At(c, 5 + k);
        // If the two mosts exceed the block's periods, the loose most is too high; otherwise its
        // fewest is too low. For 5 periods with 2 settled and the other half at most 4, at least
        // 2, the most drops to 3, then the fewest rises to 3.
        const bool lower = isGroup(b) ? At(c, 0) < mosts : mosts > 1;
        if (lower)
          change(c, 6 - k, -1);
        else
          change(c, 10 - k, 1);
        changed = true;
        break;
      }
    }
  }

  // combineColoursLocal must stay the left operand: it fills the colour tables whether or not the
  // spread is optimised.
  if (combineColoursLocal() && OptimisedSpread()) adjustBlckNoCount();
}

// Treats the blocks of a colour group as one block and derives the same limits for it. Returns
// true when an odd group with periods left belongs to a colour whose total is even.
bool TFeasibilityPass::combineColoursLocal() {
  ColourPeriod = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(ColourPeriod), TheSchool.NoColorGroups, P));
  ColourBlockTotals =
      Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(ColourBlockTotals), TheSchool.NoColorGroups, kColumns - 1));
  Array2DInteger combined = Array2DIntegerSetLength({}, TheSchool.NoColorGroups, kColumns - 1);
  const int n = Blocks();
  auto colourOf = [&](int g) { return g >= 1 && g <= G ? At(TheSchool.GroupColorNo, g) : 0; };
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b), c = colourOf(g);
    if (c <= 0) continue;
    // Column 0 counts the colour's blocks with periods left beyond MustAllocateDay; colours where
    // it stays 0 are skipped below.
    if (At(TheCells.PeriodsRemForGrp, g) > At(MustAllocateDay, b, 0)) ++At(ColourPeriod, c, 0);
    const bool odd = At(BlckNoCountLongCycle, b, 21) > 0;
    for (int d = 1; d <= D; ++d) {
      const bool doubleDay = At(CountDouble, b, d) > 0 || At(CountHalfDouble, b, d) > 0;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        int& code = At(ColourPeriod, c, p);
        const int cell = At(Mtrx, b, p);
        const bool pairs = At(TheSchool.DoublePeriod, p) && doubleDay && p > FirstOfDay(d);
        if (cell == 1) {
          // Code 1 is an open cell; 2 and 3 complete a double with an open or a placed neighbour,
          // 4 and 5 likewise for a block with column 21 set. A later block can raise 1 to a double
          // code, but here the first double code stays.
          if (code == 0) code = 1;
          if (code == 1 && pairs) {
            if (At(Mtrx, b, p - 1) == 1)
              code = odd ? 4 : 2;
            else if (PlacedFor(b, g, p - 1))
              code = odd ? 5 : 3;
          }
        } else if (cell > 1 && pairs && At(Mtrx, b, p - 1) == 1) {
          code = odd ? 5 : 3;
        }
      }
    }
  }
  const bool optimised = OptimisedSpread();
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    if (At(ColourPeriod, c, 0) <= 0) continue;
    auto t = At(ColourBlockTotals, c);
    Array1DInteger& m = At(combined, c);
    int T = 0, DP = 0;
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (g > G || !findColorGroup(g, c)) continue;
      T += At(TheSchool.PeriodsForGrp, g);
      DP += At(TheSchool.DoublesForGrp, g);
      const auto row = At(BlckNoCountLongCycle, b);
      for (int k = 0; k < kColumns; ++k) At(m, k) += At(row, k);
      for (int k : {0, 1, 2, 3, 4, 21, 22}) At(t, k) += At(row, k);
    }
    const int share = At(t, 0) / 2 + At(t, 0) % 2 +
                      (At(t, 0) % 2 == 0 && At(t, 0) == 2 * At(t, 21) && At(t, 21) % 2 == 1 ? 1 : 0);
    const int dshare = At(t, 21) / 2 + At(t, 21) % 2;
    const bool allDoubles = T % 2 == 0 && T == 2 * DP;
    const int LongDiffNo = optimised ? 0 : 1, LongDiffDBNo = !optimised && allDoubles ? 1 : 0;
    At(t, 5) = LongDiffNo + std::min(share, At(t, 0) - At(t, 2)) + LongDiffDBNo;
    At(t, 6) = LongDiffNo + std::min(share, At(t, 0) - At(t, 1)) + LongDiffDBNo;
    At(t, 9) = At(t, 10) = At(t, 0) - share - LongDiffNo - LongDiffDBNo;
    const bool withDoubles = At(t, 21) > 0;
    if (withDoubles) {
      At(t, 7) = At(t, 8) = LongDiffDBNo + dshare;
      At(t, 11) = At(t, 12) = At(t, 21) - dshare - LongDiffDBNo;
    }
    for (int k = 5; k <= (withDoubles ? 8 : 6); ++k) {
      int& most = At(t, k);
      int& fewest = At(t, k + 4);
      const int cMost = At(m, k), cFewest = At(m, k + 4);
      // When the blocks' own limits already meet at the colour's most, the colour's fewest is
      // raised to it; the next line does the reverse.
      if (cFewest == most && cFewest == cMost && cFewest > fewest) fewest = cFewest;
      if (cMost == fewest && cMost == cFewest && cMost < most) most = cMost;
    }
    // Replaces the limits above when the whole colour consists of doubles: 5 doubles in 10 periods
    // give 6 and 4 periods, 3 and 2 doubles, before slack.
    if (allDoubles) {
      At(t, 5) = At(t, 6) = T / 2 + DP % 2 + LongDiffNo + LongDiffDBNo;
      At(t, 7) = At(t, 8) = DP / 2 + DP % 2 + LongDiffDBNo;
      At(t, 9) = At(t, 10) = T / 2 - DP % 2 - LongDiffNo - LongDiffDBNo;
      At(t, 11) = At(t, 12) = DP / 2 - LongDiffDBNo;
    }
    // Above one period a day this is the total divided by D, rounded up: 12 periods over 10 days
    // allow 2 a day.
    const int periodsCap =
        At(t, 0) > D ? (At(t, 0) - 1) / D + 1 : (At(t, 22) > 1 && At(ColourPeriod, c, 0) > 1 ? 2 : 1);
    const int doublesCap = At(t, 21) > D ? (At(t, 21) - 1) / D + 1 : (At(t, 21) > 0 ? 1 : 0);
    for (int d = 1; d <= D; ++d) {
      const int half = d <= D / 2 ? 0 : 1;
      int coded = 0, oddCoded = 0;
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        const int code = At(ColourPeriod, c, p);
        if (code >= 1) ++coded;
        if (code == 4 || code == 5) ++oddCoded;
      }
      At(t, 13 + half) += coded;
      At(t, 15 + half) += 2 * oddCoded;
      At(t, 17 + half) += std::min(coded, periodsCap);
      At(t, 19 + half) += std::min(oddCoded, doublesCap);
    }
    // Has to follow the day loop, which fills the open-cell columns it reads.
    FixEmptyHalves(t);
    for (int k = 0; k <= 1; ++k) {
      const int capacity = At(t, 17 + k) + At(t, 1 + k);
      if (!(capacity < At(t, 5 + k) && capacity >= At(t, 9 + k))) continue;
      int d = 0;
      const int doubles = At(t, 19 + k) + At(t, 3 + k);
      if (withDoubles && capacity + 1 < At(t, 5 + k) && doubles < At(t, 7 + k) && doubles >= At(t, 11 + k)) {
        d = At(t, 7 + k) - doubles;
        At(t, 7 + k) -= d;
      }
      const int r = At(t, 5 + k) - capacity;
      At(t, 5 + k) = capacity;
      // Stricter than the block sweep: the other half's fewest rises only if that brings it
      // exactly to its most.
      if (At(t, 5 + k) == At(t, 9 + k) && At(t, 6 - k) == At(t, 10 - k) + r) At(t, 10 - k) += r;
      if (d > 0 && At(t, 8 - k) >= At(t, 12 - k) + d) At(t, 12 - k) += d;
    }
    for (int k = 0; k <= 1; ++k) {
      if (At(t, 5 + k) == At(t, 9 + k) && At(t, 6 - k) > At(t, 10 - k)) At(t, 10 - k) = At(t, 6 - k);
      if (At(t, 7 + k) == At(t, 11 + k) && At(t, 8 - k) > At(t, 12 - k)) At(t, 12 - k) = At(t, 8 - k);
    }
  }
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b), c = colourOf(g);
    if (c > 0 && At(TheSchool.PeriodsForGrp, g) % 2 == 1 && At(TheCells.PeriodsRemForGrp, g) > 0 && At(ColourBlockTotals, c, 0) % 2 == 0)
      return true;
  }
  return false;
}

// Narrows the limits of the one odd block whose colour does not even it out. The copy of row 0
// takes the colours' joint limits in place of their odd blocks' separate ones, which shows how
// much imbalance is left for that block.
void TFeasibilityPass::adjustBlckNoCount() {
  const auto row0 = At(BlckNoCountLongCycle, 0);
  Array1DInteger copy(row0.begin(), row0.end());
  int colourSum[13] = {}, blockSum[13] = {};
  std::vector<bool> visited(std::size_t(TheSchool.NoColorGroups + 2), false);
  int odd = 0, oddBlocks = 0;
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (g > G || At(TheSchool.PeriodsForGrp, g) % 2 == 0 || At(TheCells.PeriodsRemForGrp, g) <= 0) continue;
    const int c = At(TheSchool.GroupColorNo, g);
    if (c > 0 && At(ColourBlockTotals, c, 0) % 2 == 0) {
      // A colour is added once, while each of its odd blocks is subtracted: two blocks with a most
      // of 3 in a colour with a most of 5 lower the copy by 1.
      if (!visited[std::size_t(c)]) {
        visited[std::size_t(c)] = true;
        for (int k = 5; k <= 12; ++k) colourSum[k] += At(ColourBlockTotals, c, k);
      }
      for (int k = 5; k <= 12; ++k) blockSum[k] += At(BlckNoCountLongCycle, b, k);
    } else {
      odd = b;
      ++oddBlocks;
    }
  }
  if (oddBlocks != 1) return;
  for (int k = 5; k <= 12; ++k) At(copy, k) += colourSum[k] - blockSum[k];
  const int h = At(copy, 0) / 2;
  // Goes on only if the excess of the mosts over half equals the shortfall of the fewests, as in
  // 11 + 10 + 9 + 10 = 4 * 10.
  if (At(copy, 5) + At(copy, 6) + At(copy, 9) + At(copy, 10) != 4 * h) return;
  auto row = At(BlckNoCountLongCycle, odd);
  // The mosts are lowered before the fewests are raised, so the check on columns 9 and 10 sees the
  // new mosts and keeps a fewest from passing its most. Columns 7 and 8 pass through unchanged.
  for (int k = 5; k <= 10; ++k) {
    if ((k == 5 || k == 6) && At(copy, k) > h && At(copy, k) - h <= At(row, k)) At(row, k) -= At(copy, k) - h;
    if ((k == 9 || k == 10) && At(copy, k) < h && At(row, k - 4) - At(row, k) >= h - At(copy, k))
      At(row, k) += h - At(copy, k);
  }
}
