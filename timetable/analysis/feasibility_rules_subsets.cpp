// Sets of blocks of one resource whose open cells taken together are exactly what they still need:
// such a set must use all of those cells, so every other block has to leave them.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "timetable/analysis/feasibility_cells.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

bool TFeasibilityPass::FindSubSet(TSubSet& ASet) {
  const int NB = Blocks();
  // Test 3 only reads: the matrix and the counts may still stand in a remembered analysis. The others
  // run within an analysis, which took everything over.
  const TChoiceRows mtrx = GivenRowsFrom(Mtrx), mustDay = GivenRowsFrom(MustAllocateDay);
  // Nothing below changes what a block still needs before the cells are closed at the end.
  std::vector<int>& remaining = fSubSetRemaining;
  remaining.assign(std::size_t(NB + 1), 0);
  for (int b = 1; b <= NB; ++b) remaining[std::size_t(b)] = Remaining(b, mustDay);
  auto R = [&](int b) { return remaining[std::size_t(b)]; };
  // What follows reads only the blocks' needs and open periods: the same as at the last call, it finds
  // what it found then. Rows as they were then have the open periods they had.
  const std::size_t cells = std::size_t(P) + 1;
  if (fSubSetKnown && fSubSetLastRemaining == remaining) {
    bool same = true;
    const int* last = fSubSetLastRows.data();
    for (int b = 1; b <= NB && same; ++b) {
      if (R(b) <= 0) continue;
      same = std::equal(last, last + cells, mtrx.Row(Mtrx, b));
      last += cells;
    }
    if (same) {
      if (fSubSetLastFound) ASet = fSubSetLast;
      return fSubSetLastFound;
    }
  }
  // The overlaps of every two blocks, row and column 0 holding the counts and best overlaps of each.
  const std::size_t NR = std::size_t(NB + 1);
  std::vector<int>& overlap = fSubSetOverlap;
  overlap.assign(NR * NR, 0);
  auto OverLap = [&](int b, int b2) -> int& { return overlap[std::size_t(b) * NR + std::size_t(b2)]; };
  // Each block's open periods as a bit set, then the overlaps of every two.
  const std::size_t W = std::size_t(P) / 64 + 1;
  std::vector<std::uint64_t>& open = fSubSetOpen;
  open.assign(NR * W, 0);
  for (int b = 1; b <= NB; ++b) {
    if (R(b) <= 0) continue;
    const int* row = mtrx.Row(Mtrx, b);
    std::uint64_t* bits = open.data() + std::size_t(b) * W;
    feasibility_cells::OpenBitsOfRow(row, P, bits, W);
    int count = 0;
    for (std::size_t w = 0; w < W; ++w) count += std::popcount(bits[w]);
    OverLap(b, 0) = count;
  }
  fSubSetLastRows.clear();
  for (int b = 1; b <= NB; ++b)
    if (R(b) > 0) fSubSetLastRows.insert(fSubSetLastRows.end(), mtrx.Row(Mtrx, b), mtrx.Row(Mtrx, b) + cells);
  if (fSubSetKnown && fSubSetLastRemaining == remaining && fSubSetLastOpen == open) {
    if (fSubSetLastFound) ASet = fSubSetLast;
    return fSubSetLastFound;
  }
  fSubSetKnown = true;
  fSubSetLastRemaining = remaining;
  fSubSetLastOpen = open;
  fSubSetLastFound = false;
  for (int b = 1; b <= NB; ++b) {
    if (R(b) <= 0) continue;
    const std::uint64_t* mine = open.data() + std::size_t(b) * W;
    for (int b2 = b + 1; b2 <= NB; ++b2) {
      if (R(b2) <= 0) continue;
      const std::uint64_t* theirs = open.data() + std::size_t(b2) * W;
      int both = 0;
      for (std::size_t w = 0; w < W; ++w) both += std::popcount(mine[w] & theirs[w]);
      OverLap(b, b2) = OverLap(b2, b) = both;
    }
  }
  int best = 2 * P + 1, first = 0, second = 0;
  for (int b2 = 1; b2 <= NB; ++b2) {
    if (R(b2) <= 0) continue;
    for (int b = 1; b <= NB; ++b) {
      if (R(b) <= 0 || b == b2 || OverLap(b, b2) <= OverLap(0, b2)) continue;
      OverLap(0, b2) = OverLap(b, b2);
      const int v = OverLap(0, b2) + OverLap(0, b) - 2 * OverLap(b2, b);
      if (second == 0 || v < best || (v == best && OverLap(0, b2) > OverLap(0, second))) {
        first = b;
        second = b2;
        best = v;
      }
    }
  }
  if (second == 0) return false;
  const int shared = OverLap(first, second);
  if (OverLap(first, 0) - R(first) > shared || OverLap(second, 0) - R(second) > shared) return false;

  TBlockSet& OLap = ASet.inside;
  TBlockSet& NonOLap = ASet.outside;
  OLap = TBlockSet();
  NonOLap = TBlockSet();
  OLap.Include(first);
  OLap.Include(second);
  int need = R(first) + R(second);
  // The periods the set's blocks are open at, as bits, and how many.
  std::vector<std::uint64_t>& covered = fSubSetCovered;
  covered.assign(W, 0);
  int coveredCount = 0;
  for (std::size_t w = 0; w < W; ++w) {
    covered[w] = open[std::size_t(first) * W + w] | open[std::size_t(second) * W + w];
    coveredCount += std::popcount(covered[w]);
  }
  // A block open at fewer periods outside the set than it needs joins it.
  for (bool grew = coveredCount > 0; grew;) {
    grew = false;
    for (int x = 1; x <= NB; ++x) {
      if (OLap.Contains(x) || NonOLap.Contains(x) || R(x) <= 0) continue;
      const std::uint64_t* bits = open.data() + std::size_t(x) * W;
      int outside = 0;
      for (std::size_t w = 0; w < W; ++w) outside += std::popcount(bits[w] & ~covered[w]);
      if (outside < R(x)) {
        OLap.Include(x);
        for (std::size_t w = 0; w < W; ++w) covered[w] |= bits[w];
        coveredCount += outside;
        need += R(x);
        grew = true;
      } else {
        NonOLap.Include(x);
      }
    }
  }
  ASet.need = need;
  ASet.coveredCount = coveredCount;
  fSubSetLast = ASet;
  fSubSetLastFound = true;
  return true;
}

bool TFeasibilityPass::SubSetHolds(const TSubSet& ASet, int ALotActNo, int ACountNoX) const {
  return ASet.outside.Contains(ALotActNo) && At(PeriodsRemForGrp, GroupOf(ALotActNo)) > ASet.coveredCount - ASet.need &&
         ACountNoX > 0 && ACountNoX <= P && ((fSubSetCovered[std::size_t(ACountNoX) / 64] >> (ACountNoX % 64)) & 1);
}

bool TFeasibilityPass::GetSubSet(int theNo, int ALotActNo, int ACountNoX, int testing) {
  TSubSet set;
  if (!FindSubSet(set)) return false;
  if (testing == 3) return SubSetHolds(set, ALotActNo, ACountNoX);
  const TBlockSet& OLap = set.inside;
  const TBlockSet& NonOLap = set.outside;
  const int need = set.need, coveredCount = set.coveredCount, NB = Blocks();
  auto Covered = [&](int p) { return (fSubSetCovered[std::size_t(p) / 64] >> (p % 64)) & 1; };
  if (NonOLap.Empty() || ALotActNo - At(MustAllocateDay, 0, 0) <= need || coveredCount <= 0) return false;
  if (testing == 1) {
    if (coveredCount >= need) return false;
    getInfeasibility(theNo, theNo, 0, 0, TheType);
    return true;
  }
  if (testing != 2 || coveredCount != need) return false;
  if (setBlcks.Empty()) setBlcks = OLap;
  bool result = false;
  for (int d = 1; d <= D; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
      if (!Covered(p)) continue;
      for (int x = 1; x <= NB; ++x) {
        if (OLap.Contains(x) || At(Mtrx, x, p) != 1) continue;
        CloseCell(theNo, x, p, [&] {
          return "The Groups " + ListTheGroups(theNo, OLap) + " need to be allocated for all of their eligible periods. So " +
                 GetGrpOrMtng(GroupOf(x)) + " needs to be made ineligible on " + Words(p);
        });
        result = true;
      }
    }
  return result;
}

bool TFeasibilityPass::DetectGroupsIneligible(int theNo) {
  const int NB = Blocks();
  int CountTopNo = 0;
  for (int p = 1, running = 0; p <= P; ++p)
    if (At(SetBlckCol, p) > running) {
      CountTopNo = running;
      running = At(SetBlckCol, p);
    }
  // The patterns in use are the first NPat; the rest keep their storage for later calls.
  std::vector<TPattern>& patterns = fPatterns;
  std::vector<int>& list = fPatternBlocks;
  int NPat = 0;
  for (int p = 1; p <= P; ++p) {
    if (At(SetBlckCol, p) <= 0 || At(SetBlckCol, p) > CountTopNo) continue;
    list.clear();
    for (int b = 1; b <= NB; ++b)
      if (setBlcks.Contains(b) && At(Mtrx, b, p) == 1) list.push_back(b);
    const auto used = patterns.begin() + NPat;
    auto same = std::find_if(patterns.begin(), used, [&](const TPattern& k) { return k.blocks == list; });
    if (same != used) {
      same->periods.push_back(p);
      continue;
    }
    if (NPat == int(patterns.size())) patterns.emplace_back();
    TPattern& k = patterns[std::size_t(NPat++)];
    k.blocks.assign(list.begin(), list.end());
    k.set = TBlockSet();
    for (int b : list) k.set.Include(b);
    k.periods.assign(1, p);
    k.mark = 0;
  }
  auto pattern = [&](int k) -> TPattern& { return patterns.at(std::size_t(k - 1)); };
  auto within = [](const std::vector<int>& inner, const TBlockSet& outer) {
    return std::all_of(inner.begin(), inner.end(), [&](int b) { return outer.Contains(b); });
  };
  auto CountGroupPeriods = [&](int k) {
    int sum = 0;
    for (int b : pattern(k).blocks) sum += Remaining(b);
    return sum;
  };
  std::vector<bool> flagged(std::size_t(P + 2), false);
  auto flag = [&](std::initializer_list<int> ks) {
    std::fill(flagged.begin(), flagged.end(), false);
    for (int k : ks)
      for (int p : pattern(k).periods) flagged[std::size_t(p)] = true;
  };
  auto text = [&](const TBlockSet& S, int b, int p) {
    return "The Groups " + ListTheGroups(theNo, S) + " need to be allocated for all periods when just they are eligible. So " +
           GetGrpOrMtng(GroupOf(b)) + " needs to be made ineligible on " + Words(p) +
           " when at least one other group is eligible.";
  };
  auto delPeriods = [&](int k) {
    const TPattern& K = pattern(k);
    flag({k});
    bool closed = false;
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (flagged[std::size_t(p)]) continue;
        int c = 0;
        for (int b : K.blocks)
          if (At(Mtrx, b, p) == 1) ++c;
        if (c == 0 || At(SetBlckCol, p) <= c) continue;
        for (int b : K.blocks)
          if (At(Mtrx, b, p) == 1) {
            CloseCell(theNo, b, p, [&] { return text(K.set, b, p); });
            closed = true;
          }
      }
    return closed;
  };
  auto delPeriodPairs = [&](int k, int j) {
    TBlockSet OvLap = pattern(k).set;
    for (int b : pattern(j).blocks) OvLap.Include(b);
    bool closed = false;
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        if (flagged[std::size_t(p)]) continue;
        for (int b = 1; b <= NB; ++b)
          if (setBlcks.Contains(b) && OvLap.Contains(b) && At(Mtrx, b, p) == 1) {
            CloseCell(theNo, b, p, [&] { return text(OvLap, b, p); });
            closed = true;
          }
      }
    return closed;
  };
  auto sortOutSubsets = [&](int CountA, int ValNo) {
    int have = int(pattern(CountA).periods.size());
    for (int j = 1; j <= NPat; ++j)
      if (pattern(j).mark == ValNo) have += int(pattern(j).periods.size());
    return have == CountGroupPeriods(CountA) && delPeriods(CountA);
  };
  auto sortOutOverlap = [&](int CountA, int CountB) {
    int sharedNeed = 0;
    bool any = false;
    for (int b : pattern(CountA).blocks)
      if (pattern(CountB).set.Contains(b)) {
        any = true;
        sharedNeed += Remaining(b);
      }
    if (!any) return false;
    const int need = CountGroupPeriods(CountA) + CountGroupPeriods(CountB) - sharedNeed;
    const int have = int(pattern(CountA).periods.size() + pattern(CountB).periods.size());
    if (have != need) return false;
    pattern(CountA).mark = pattern(CountB).mark = 2;
    flag({CountA, CountB});
    return delPeriodPairs(CountA, CountB);
  };

  bool result = false;
  for (int k = 1; k <= NPat && !result; ++k)
    if (int(pattern(k).periods.size()) == CountGroupPeriods(k)) result = delPeriods(k);
  int lastMark = 0;
  for (int k = 1; k <= NPat && !result; ++k) {
    if (pattern(k).mark != 0) continue;
    int top = 0;
    for (int j = 1; j <= NPat && top == 0; ++j)
      if (j != k && pattern(j).mark == 0 && within(pattern(k).blocks, pattern(j).set)) top = j;
    if (top == 0) continue;
    for (int c = 1; c <= NPat; ++c)
      if (c != top && pattern(c).mark == 0 && within(pattern(top).blocks, pattern(c).set)) top = c;
    lastMark += 2;
    pattern(top).mark = lastMark;
    for (int c = 1; c <= NPat; ++c)
      if (c != top && within(pattern(c).blocks, pattern(top).set)) pattern(c).mark = lastMark - 1;
    result = sortOutSubsets(top, lastMark - 1);
  }
  if (!result && NPat > 1)
    for (int k = 1; k <= NPat && !result; ++k) {
      if (pattern(k).mark != 0) continue;
      for (int j = k + 1; j <= NPat && !result; ++j)
        if (pattern(j).mark == 0) result = sortOutOverlap(k, j);
    }
  return result;
}

void TFeasibilityPass::PruneFreeChoices(int /*theNo*/) {
  if (MoreThan1DegFreeCount <= 1) return;
  const int n = Blocks();
  // The choices mostly belong to other resources: the resource's groups are read once.
  std::vector<std::pair<int, int>>& blocks = fPruneBlocks;
  blocks.clear();
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (std::none_of(blocks.begin(), blocks.end(), [g](const auto& e) { return e.first == g; })) blocks.push_back({g, b});
  }
  auto blockOf = [&](int g) {
    for (const auto& [g2, b] : blocks)
      if (g2 == g) return b;
    return 0;
  };
  // The cells and counts stay as they are below: the set is found once, when first needed; without
  // one no choice goes.
  TSubSet set;
  int found = -1;
  int CountNo = 0;
  do {
    ++CountNo;
    const AllocRecord record = At(MoreThan1DegFreeAllocate, CountNo);
    const int block = blockOf(record.AllocGroup);
    if (block > 0 && found < 0 && (found = FindSubSet(set)) <= 0) return;
    if (block > 0 && SubSetHolds(set, block, record.AllocPeriod)) {
      for (int i = CountNo; i < MoreThan1DegFreeCount; ++i)
        At(MoreThan1DegFreeAllocate, i) = At(MoreThan1DegFreeAllocate, i + 1);
      --MoreThan1DegFreeCount;
      CountNo = 0;
    }
  } while (CountNo < MoreThan1DegFreeCount && MoreThan1DegFreeCount > 1);
}
