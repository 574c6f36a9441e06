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

const TFeasibilityPass::TSubSet* TFeasibilityPass::FindSubSet() {
  const int NB = Blocks();
  // Test 3 only reads: the matrix and the counts may still stand in a remembered analysis. The others
  // run within an analysis, which took everything over.
  const TChoiceRows mtrx = GivenRowsFrom(Mtrx), mustDay = GivenRowsFrom(MustAllocateDay);
  // Nothing below changes what a block still needs before the cells are closed at the end.
  std::vector<int>& remaining = fSubSetRemaining;
  remaining.assign(std::size_t(NB + 1), 0);
  for (int b = 1; b <= NB; ++b) remaining[std::size_t(b)] = Remaining(b, mustDay);
  auto R = [&](int b) { return remaining[std::size_t(b)]; };
  const std::size_t cells = std::size_t(P) + 1, W = std::size_t(P) / 64 + 1, NR = std::size_t(NB + 1);
  // Each block's row as last read for this resource, with its open periods as bits: a row read again as
  // it was keeps them.
  if (fSubSetCells != cells) {
    fSubSetCells = cells;
    fSubSetRowsOf.clear();
    fSubSetKnown = false;
  }
  if (fSubSetRowsOf.size() <= std::size_t(TheType)) fSubSetRowsOf.resize(std::size_t(TheType) + 1);
  std::vector<TSubSetRows>& ofType = fSubSetRowsOf[std::size_t(TheType)];
  if (ofType.size() <= std::size_t(TheNo)) ofType.resize(std::size_t(TheNo) + 1);
  TSubSetRows& kept = ofType[std::size_t(TheNo)];
  if (kept.known.size() < NR) {
    kept.rows.resize(NR * cells);
    kept.bits.resize(NR * W);
    kept.known.resize(NR, 0);
  }
  // Rows as they were at the last call are rows of the same resource.
  bool rowsSame = fSubSetLastType == TheType && fSubSetLastNo == TheNo;
  fSubSetLastType = TheType;
  fSubSetLastNo = TheNo;
  for (int b = 1; b <= NB; ++b) {
    if (R(b) <= 0) continue;
    const int* row = mtrx.Row(Mtrx, b);
    int* was = kept.rows.data() + std::size_t(b) * cells;
    if (kept.known[std::size_t(b)] && std::equal(row, row + cells, was)) continue;
    std::copy(row, row + cells, was);
    feasibility_cells::OpenBitsOfRow(row, P, kept.bits.data() + std::size_t(b) * W, W);
    kept.known[std::size_t(b)] = 1;
    rowsSame = false;
  }
  // What follows reads only the blocks' needs and open periods: the same as at the last call, it finds
  // what it found then. Every call leaves the needs it was given as the last ones, so rows as they were
  // at the last call have the open periods they had.
  if (fSubSetKnown && rowsSame && fSubSetLastRemaining == remaining) return fSubSetLastFound ? &fSubSetLast : nullptr;
  // The blocks still in need, in order, each with its open periods as bits and how many.
  std::vector<int>& active = fSubSetActive;
  active.clear();
  std::vector<std::uint64_t>& open = fSubSetOpen;
  open.assign(NR * W, 0);
  std::vector<int>& count = fSubSetCount;
  count.clear();
  for (int b = 1; b <= NB; ++b) {
    if (R(b) <= 0) continue;
    const std::uint64_t* bits = kept.bits.data() + std::size_t(b) * W;
    std::copy(bits, bits + W, open.data() + std::size_t(b) * W);
    int n = 0;
    for (std::size_t w = 0; w < W; ++w) n += std::popcount(bits[w]);
    active.push_back(b);
    count.push_back(n);
  }
  if (fSubSetKnown && fSubSetLastRemaining == remaining && fSubSetLastOpen == open)
    return fSubSetLastFound ? &fSubSetLast : nullptr;
  fSubSetKnown = true;
  fSubSetLastRemaining = remaining;
  fSubSetLastOpen = open;
  fSubSetLastFound = false;
  // The overlaps of every two blocks in need, by their places in the list.
  const std::size_t k = active.size();
  auto bitsOf = [&](std::size_t i) { return open.data() + std::size_t(active[i]) * W; };
  std::vector<int>& overlap = fSubSetOverlap;
  overlap.assign(k * k, 0);
  for (std::size_t i = 0; i < k; ++i) {
    const std::uint64_t* mine = bitsOf(i);
    for (std::size_t j = i + 1; j < k; ++j) {
      const std::uint64_t* theirs = bitsOf(j);
      int both = 0;
      for (std::size_t w = 0; w < W; ++w) both += std::popcount(mine[w] & theirs[w]);
      overlap[i * k + j] = overlap[j * k + i] = both;
    }
  }
  // Each block's best overlap so far, raised as the blocks are taken in turn: a block not yet taken
  // counts 0. A block's overlap with itself is 0 and never raises it.
  std::vector<int>& most = fSubSetMost;
  most.assign(k, 0);
  int best = 2 * P + 1;
  std::size_t first = k, second = k;
  for (std::size_t j = 0; j < k; ++j) {
    const int* row = overlap.data() + j * k;
    int& mine = most[j];
    for (std::size_t i = 0; i < k; ++i) {
      if (row[i] <= mine) continue;
      mine = row[i];
      const int v = mine + most[i] - 2 * row[i];
      if (second == k || v < best || (v == best && mine > most[second])) {
        first = i;
        second = j;
        best = v;
      }
    }
  }
  if (second == k) return nullptr;
  const int shared = overlap[first * k + second];
  const int firstBlock = active[first], secondBlock = active[second];
  if (count[first] - R(firstBlock) > shared || count[second] - R(secondBlock) > shared) return nullptr;

  // The set is built where it is kept; clearing keeps the storage of the last one.
  TSubSet& ASet = fSubSetLast;
  TBlockSet& OLap = ASet.inside;
  TBlockSet& NonOLap = ASet.outside;
  OLap.Clear();
  NonOLap.Clear();
  OLap.Include(firstBlock);
  OLap.Include(secondBlock);
  int need = R(firstBlock) + R(secondBlock);
  // The periods the set's blocks are open at, as bits, and how many.
  std::vector<std::uint64_t>& covered = fSubSetCovered;
  covered.assign(W, 0);
  int coveredCount = 0;
  for (std::size_t w = 0; w < W; ++w) {
    covered[w] = bitsOf(first)[w] | bitsOf(second)[w];
    coveredCount += std::popcount(covered[w]);
  }
  // A block open at fewer periods outside the set than it needs joins it; each block is placed once.
  std::vector<std::uint8_t>& placed = fSubSetPlaced;
  placed.assign(k, 0);
  placed[first] = placed[second] = 1;
  for (bool grew = coveredCount > 0; grew;) {
    grew = false;
    for (std::size_t i = 0; i < k; ++i) {
      if (placed[i]) continue;
      placed[i] = 1;
      const int x = active[i];
      const std::uint64_t* bits = bitsOf(i);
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
  fSubSetLastFound = true;
  return &ASet;
}

bool TFeasibilityPass::SubSetHolds(const TSubSet& ASet, int ALotActNo, int ACountNoX) const {
  return ASet.outside.Contains(ALotActNo) && At(TheCells.PeriodsRemForGrp, GroupOf(ALotActNo)) > ASet.coveredCount - ASet.need &&
         ACountNoX > 0 && ACountNoX <= P && ((fSubSetCovered[std::size_t(ACountNoX) / 64] >> (ACountNoX % 64)) & 1);
}

bool TFeasibilityPass::GetSubSet(int theNo, int ALotActNo, int ACountNoX, int testing) {
  const TSubSet* set = FindSubSet();
  if (!set) return false;
  if (testing == 3) return SubSetHolds(*set, ALotActNo, ACountNoX);
  const TBlockSet& OLap = set->inside;
  const TBlockSet& NonOLap = set->outside;
  const int need = set->need, coveredCount = set->coveredCount, NB = Blocks();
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
  ReadsCarried(kCarriedCounts);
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
    k.set.Clear();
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
  std::vector<char>& flagged = fPatternFlagged;
  flagged.assign(std::size_t(P + 2), 0);
  auto flag = [&](std::initializer_list<int> ks) {
    std::fill(flagged.begin(), flagged.end(), 0);
    for (int k : ks)
      for (int p : pattern(k).periods) flagged[std::size_t(p)] = 1;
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
  if (TheCells.MoreThan1DegFreeCount <= 1) return;
  const int n = Blocks();
  // The choices mostly belong to other resources: the resource's groups are read once, each with its
  // first block, by group number (0 for the groups of other resources).
  std::vector<std::pair<int, int>>& blocks = fPruneBlocks;
  std::vector<int>& blockOfGroup = fPruneBlockOf;
  blocks.clear();
  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    if (g < 0) continue;
    if (std::size_t(g) >= blockOfGroup.size()) blockOfGroup.resize(std::size_t(g) + 1, 0);
    if (blockOfGroup[std::size_t(g)] == 0) {
      blockOfGroup[std::size_t(g)] = b;
      blocks.push_back({g, b});
    }
  }
  auto blockOf = [&](int g) { return g >= 0 && std::size_t(g) < blockOfGroup.size() ? blockOfGroup[std::size_t(g)] : 0; };
  // The cells and counts stay as they are below: the set is found once, when first needed; without
  // one no choice goes (and the groups are cleared as after every call).
  const TSubSet* set = nullptr;
  bool looked = false;
  int CountNo = 0;
  do {
    ++CountNo;
    const AllocRecord record = At(TheCells.MoreThan1DegFreeAllocate, CountNo);
    const int block = blockOf(record.AllocGroup);
    if (block > 0 && !looked) {
      looked = true;
      if (!(set = FindSubSet())) break;
    }
    if (block > 0 && SubSetHolds(*set, block, record.AllocPeriod)) {
      for (int i = CountNo; i < TheCells.MoreThan1DegFreeCount; ++i)
        At(TheCells.MoreThan1DegFreeAllocate, i) = At(TheCells.MoreThan1DegFreeAllocate, i + 1);
      --TheCells.MoreThan1DegFreeCount;
      // The choices before it were looked at against the same set: the next one takes its place.
      --CountNo;
    }
  } while (CountNo < TheCells.MoreThan1DegFreeCount && TheCells.MoreThan1DegFreeCount > 1);
  for (const auto& [g, b] : blocks) blockOfGroup[std::size_t(g)] = 0;
}
