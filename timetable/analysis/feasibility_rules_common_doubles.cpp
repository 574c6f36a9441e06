// A few blocks of one resource competing for the same periods: doubles that need every period where a
// double can still end, two singles that are the only ones open at two periods of a day, a singles
// block giving way to a doubles block, two one-roll-class groups of a teacher or room, and groups
// with more periods than days under the maximum day spread.
#include "timetable/analysis/feasibility_frame.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "timetable/analysis/feasibility_cells.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;
using feasibility_cells::Placed;

// Settles contests between blocks of one resource for the same periods, by closing cells or
// registering allocations where the counts leave one outcome. The rules share Mtrx and its counts,
// and true tells the caller that something was found. SinglesOnly and DoublesOnly classify a
// block's day for the pair rules; RollClassOfGroup and DayWordsFrom fill tables once for the
// two-roll-class rule. DoublesStillToPlace lets DetectCommonDoubles leave early: it reads a kept
// total under NinePointOneTD and otherwise a sum cached at the first call, which stays right only
// while DoublesRemForGrp is unchanged.
int TFeasibilityPass::DoublesStillToPlace() const {
  if (NinePointOneTD) return TheCells.SumDoublesLeft;
  // A pass changes no group's doubles left: they are summed once, at the first call.
  if (!fDoublesLeft) {
    int n = 0;
    for (int g = 1; g <= G; ++g) n += At(TheCells.DoublesRemForGrp, g);
    fDoublesLeft = n;
  }
  return *fDoublesLeft;
}

// The other three counts must be zero as well: a block that could also complete a half-placed
// double on the day is not bound to singles. DoublesOnly applies the same strictness the other way
// round.
bool TFeasibilityPass::SinglesOnly(int b, int d) const {
  return At(CountSingle, b, d) > 0 && At(CountHalfDouble, b, d) == 0 && At(CountDouble, b, d) == 0 &&
         At(CountMult, b, d) == 0;
}

bool TFeasibilityPass::DoublesOnly(int b, int d) const {
  return At(CountDouble, b, d) > 0 && At(CountSingle, b, d) == 0 && At(CountHalfDouble, b, d) == 0 &&
         At(CountMult, b, d) == 0;
}

// The cell must be open (1) beforehand, as the callers here check, or CountCol no longer matches
// the matrix. The callers' lambdas capture locals by reference, so the text must not be kept
// beyond the call.
void TFeasibilityPass::CloseCell(int theNo, int b, int p, TLazyText text) {
  At(Mtrx, b, p) = 0;
  --At(CountCol, p);
  lastChanceDeleteRecord(theNo, b, p, 0, text);
}

// The blocks are gathered first because the separator depends on how many follow: three give "A, B
// and C", one stands alone and an empty set gives an empty text.
QString TFeasibilityPass::ListTheGroups(int theNo, const TBlockSet& OLap) const {
  std::vector<int> listed;
  const int n = FindBlcksForRCRmOrTchr(TheType, theNo);
  for (int b = 1; b <= n; ++b)
    if (OLap.Contains(b)) listed.push_back(b);
  QString text;
  const int k = int(listed.size());
  for (int i = 1; i <= k; ++i) {
    text += GetGrpOrMtng(FindGrpfromRCRmOrTchr(TheType, theNo, listed[std::size_t(i - 1)]));
    if (i == k - 1)
      text += " and ";
    else if (i < k - 1)
      text += ", ";
  }
  return text;
}

// With Delete, compares the doubles the set's blocks still have to form with the periods where one
// could end. If 2 doubles are needed and only periods 2 and 5 can end one, both periods are taken,
// and blocks that cannot form a double must leave them. Without Delete, it registers the middle of
// three open periods that a double must cover.
bool TFeasibilityPass::DetectCommonDoubles(int theNo, bool Delete) {
  if (DoublesStillToPlace() == 0) return false;
  const int n = Blocks();
  if (Delete) {
    int CountNo = 0;
    for (int b = 1; b <= n; ++b)
      if (setBlcks.Contains(b)) CountNo += std::max(0, DoublesStillToForm(b, GroupOf(b)));
    if (CountNo <= 0) return false;
    // The scratch table keeps its storage between calls, so it has to be zeroed before the tallies
    // begin.
    Array2DInteger& CombinedDoubles = fCombinedDoublesScratch;
    CombinedDoubles = Array2DIntegerInitialise(Array2DIntegerSetLength(std::move(CombinedDoubles), n, P));
    // The rows read below, checked once: the days' periods lie within them.
    const int last = LastOfDay(D);
    (void)At(TheSchool.DoublePeriod, last), (void)At(CombinedDoubles, 0, last);
    // Row 0 tallies blocks per column, and its entry 0 the different columns in use; in a block's
    // own row, entry 0 is the number of its columns. Two blocks that can both end a double at
    // period 2 therefore use one column, not two.
    std::vector<int>& columns = CombinedDoubles[0];
    for (int b = 1; b <= n; ++b) {
      if (!setBlcks.Contains(b)) continue;
      const int g = GroupOf(b);
      const auto mtrx = At(Mtrx, b);
      const std::uint8_t* codes = At(TheCells.PossibleAA, g).data();
      (void)At(mtrx, last), (void)At(TheCells.PossibleAA, g, last), (void)At(CombinedDoubles, b, last);
      const int* row = mtrx.data();
      std::vector<int>& combined = CombinedDoubles[std::size_t(b)];
      auto held = [&](int p) { return row[p] > 1 || SchoolFacts::Held(codes[p]); };
      for (int d = 1; d <= D; ++d) {
        const bool doubles = At(CountDouble, b, d) > 0, halves = At(CountHalfDouble, b, d) > 0;
        if (!doubles && !halves) continue;
        for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
          if (!TheSchool.DoublePeriod[std::size_t(p)]) continue;
          // A whole double needs two open cells, a half one open cell beside a held one. Testing
          // the whole first keeps a block from counting twice at one period.
          const bool whole = doubles && row[p - 1] == 1 && row[p] == 1;
          const bool half = !whole && halves && ((row[p - 1] == 1 && held(p)) || (row[p] == 1 && held(p - 1)));
          if (!whole && !half) continue;
          ++combined[std::size_t(p)];
          ++combined[0];
          if (++columns[std::size_t(p)] == 1) ++columns[0];
        }
      }
    }
    if (At(CombinedDoubles, 0, 0) > CountNo) return false;
    TBlockSet OLap;
    for (int b = 1; b <= n; ++b)
      if (setBlcks.Contains(b) && At(CombinedDoubles, b, 0) > 0) OLap.Include(b);
    for (int b = 1; b <= n; ++b) {
      if (!OLap.Contains(b)) continue;
      for (int d = 1; d <= D; ++d)
        for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
          if (At(CombinedDoubles, b, p) <= 0) continue;
          bool closed = false;
          for (int b2 = 1; b2 <= n; ++b2) {
            // A zero in entry 0 means the block has no possible double in the tallies; blocks
            // outside the set have zero rows and give way too. The call ends after the first
            // period that closes something.
            if (At(CombinedDoubles, b2, 0) != 0 || At(Mtrx, b2, p) != 1) continue;
            CloseCell(theNo, b2, p, [&] {
              return "The Groups " + ListTheGroups(theNo, OLap) +
                     " need all of their eligible periods where doubles can be allocated. So " +
                     GetGrpOrMtng(GroupOf(b2)) + " needs to be made ineligible on " + Words(p);
            });
            closed = true;
          }
          if (closed) return true;
        }
    }
    return false;
  }
  if (!CommonDoubles) return false;
  for (int d = 1; d <= D; ++d)
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      const int colour = g <= G ? At(TheSchool.GroupColorNo, g) : 0;
      if (!setBlcks.Contains(b) || At(CountDouble, b, d) != 3 || colour != 0 || MtrxEligPerOnDay(b, d) != 3) continue;
      // With periods 1, 2 and 3 open, the double is 1-2 or 2-3, and both use 2, so 2 can be
      // registered before the choice is made. Both DoublePeriod flags are needed, since the flag
      // at a period tells whether it can pair with the one before.
      for (int p = FirstOfDay(d) + 1; p < LastOfDay(d); ++p)
        if (At(Mtrx, b, p - 1) == 1 && At(Mtrx, b, p) == 1 && At(Mtrx, b, p + 1) == 1 && At(TheSchool.DoublePeriod, p) &&
            At(TheSchool.DoublePeriod, p + 1) && getMtrxRank(d) == 0)
          return registerMustAllocate(theNo, 3, b, p, g, d);
    }
  return false;
}

// If the same two singles blocks are the set's only open ones at two periods of a day, they share
// those periods between them. Blocks 1 and 2 that are alone at periods 1 and 2 therefore give up
// period 4.
bool TFeasibilityPass::detect2Groups2Singles(int theNo) {
  ReadsCarried(kCarriedCounts);
  bool result = false;
  const int n = Blocks();
  auto openSet = [&](int p) {
    TBlockSet open;
    for (int b = 1; b <= n; ++b)
      if (setBlcks.Contains(b) && At(Mtrx, b, p) == 1) open.Include(b);
    return open;
  };
  for (int d = 1; d <= D; ++d) {
    if (At(SetBlckDay, d) < 2) continue;
    bool closed = false;
    for (int p = FirstOfDay(d); p < LastOfDay(d) && !closed; ++p) {
      if (At(SetBlckCol, p) != 2) continue;
      const TBlockSet OLap = openSet(p);
      // The pair is read from the matrix itself, so a column count that no longer matches it
      // cannot pass.
      bool singles = OLap.Count() == 2;
      for (int b = 1; b <= n && singles; ++b)
        if (OLap.Contains(b)) singles = SinglesOnly(b, d);
      if (!singles) continue;
      int q = 0;
      for (int r = p + 1; r <= LastOfDay(d) && q == 0; ++r)
        if (At(SetBlckCol, r) == 2 && openSet(r) == OLap) q = r;
      if (q == 0) continue;
      for (int r = FirstOfDay(d); r <= LastOfDay(d); ++r) {
        if (r == p || r == q) continue;
        for (int b = 1; b <= n; ++b) {
          if (!OLap.Contains(b) || At(Mtrx, b, r) != 1) continue;
          CloseCell(theNo, b, r, [&] {
            return "Eligible periods for " + GetGrpOrMtng(GroupOf(b)) + " need to be made ineligible on " +
                   DayTDList->Item(d - 1)->NameListFormat() + " as this group has to be allocated on " + Words(p) +
                   " or " + Words(q);
          });
          // Ends the search on this day, because SetBlckCol was not adjusted here for the cells
          // just closed.
          closed = result = true;
        }
      }
    }
  }
  return result;
}

// Works in two parts. The first looks for two neighbouring periods shared by just two blocks of
// the set, one bound to singles and one whose periods are all doubles: a single on either period
// would break the double, so the singles block leaves both. The second, reached when the first
// closed nothing, compares each block's doubles left with those already formed.
bool TFeasibilityPass::detectdoubleSingleConflict(int theNo, int /*ALotActNo*/, int /*ACountNoX*/) {
  ReadsCarried(kCarriedCounts);
  bool result = false;
  const int n = Blocks();
  auto getTheMessage = [&](int S, int T, int PrdNo) {
    lastChanceDeleteRecord(theNo, S, PrdNo, 0, [&] {
      return "Eligible periods for " + GetGrpOrMtng(GroupOf(S)) + " need to be made ineligible on " + Words(PrdNo) +
             " and " + Words(PrdNo - 1) + " as this group requires singles and " + GetGrpOrMtng(GroupOf(T)) +
             " requires doubles.";
    });
  };
  for (int d = 1; d <= D; ++d) {
    if (At(SetBlckDay, d) < 2) continue;
    for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
      if (!At(TheSchool.DoublePeriod, p) || At(SetBlckCol, p) != 2 || At(SetBlckCol, p - 1) != 2) continue;
      int S = 0, T = 0;
      for (int b = 1; b <= n; ++b) {
        if (!setBlcks.Contains(b) || At(Mtrx, b, p - 1) != 1 || At(Mtrx, b, p) != 1) continue;
        const int g = GroupOf(b);
        if (SinglesOnly(b, d)) S = b;
        if (DoublesOnly(b, d) && At(TheSchool.PeriodsForGrp, g) == 2 * At(TheSchool.DoublesForGrp, g)) T = b;
      }
      if (S == 0 || T == 0) continue;
      // Both cells are cleared before the one record, which is filed under p and names p - 1 in
      // its text.
      At(Mtrx, S, p) = 0;
      At(Mtrx, S, p - 1) = 0;
      --At(CountCol, p);
      --At(CountCol, p - 1);
      result = true;
      getTheMessage(S, T, p);
    }
  }
  if (result) return true;

  for (int b = 1; b <= n; ++b) {
    const int g = GroupOf(b);
    const int left = At(TheCells.DoublesRemForGrp, g), formed = MtrxDoubles(b, g), R = Remaining(b);
    // The doubles left are already formed, so an open cell beside a placed one would make a double
    // too many.
    if (left == formed && left > 0) {
      if (!NinePointOneTD) continue;
      for (int d = 1; d <= D; ++d) {
        if (At(CountColDay, d) <= 0) continue;
        for (int p = FirstOfDay(d) + 1; p <= LastOfDay(d); ++p) {
          if (!At(TheSchool.DoublePeriod, p)) continue;
          int closing = 0;
          if (At(Mtrx, b, p) == 1 && Placed(g, p - 1))
            closing = p;
          else if (Placed(g, p) && At(Mtrx, b, p - 1) == 1)
            closing = p - 1;
          if (closing == 0) continue;
          CloseCell(theNo, b, closing, [&] {
            return "Eligible periods for " + GetGrpOrMtng(g) + " need to be made ineligible on " + Words(closing) +
                   " as this group requires no more of its remaining allocations to be doubles.";
          });
          result = true;
        }
      }
    } else if (left > formed && R > 0 && R <= 2 * (left - formed)) {
      // Here the remaining periods all belong to doubles. The deficit is how many of those
      // doubles' periods are already there: 2 doubles to form with 3 periods remaining give 1, a
      // double that needs just its other half.
      const int deficit = 2 * (left - formed) - R;
      for (int d = 1; d <= D; ++d) {
        if (At(CountColDay, d) <= 0) continue;
        const int first = FirstOfDay(d), last = LastOfDay(d);
        for (int p = first; p <= last; ++p) {
          if (At(CountCol, p) <= 0 || At(Mtrx, b, p) != 1) continue;
          // The bounds test comes first so that a partner is not sought across the day's edge. A
          // cell without a partner on either side could hold only a single, and closing it takes
          // no partner from another cell.
          const bool before = p > first && At(TheSchool.DoublePeriod, p) && (At(Mtrx, b, p - 1) != 0 || Placed(g, p - 1));
          const bool after = p < last && At(TheSchool.DoublePeriod, p + 1) && (At(Mtrx, b, p + 1) != 0 || Placed(g, p + 1));
          if (before || after || !DoublesCannotBeAllocatedElseWhere(b, d, deficit)) continue;
          CloseCell(theNo, b, p, [&] {
            return "Eligible periods for " + GetGrpOrMtng(g) + " need to be made ineligible on " + Words(p) +
                   " as this group requires its remaining allocations to be doubles and only a single could be "
                   "allocated then.";
          });
          result = true;
        }
      }
    }
  }
  return result;
}

// In the cache -1 means not looked up yet and 0 means no roll class, so groups without one are not
// searched again. Two such groups compare as equal and the pair rule skips them.
int TFeasibilityPass::RollClassOfGroup(int g) const {
  if (fRollClassOfGroup.empty()) fRollClassOfGroup.assign(std::size_t(G + 2), -1);
  int& known = fRollClassOfGroup.at(std::size_t(g));
  if (known < 0) {
    TClassGroupTD* cg = GroupTDList->Item(g - 1)->ClassGroup();
    known = cg && cg->GetRollClass() ? cg->GetRollClass()->GetOrderNo() : 0;
  }
  return known;
}

// Day d owns the words from entry d up to entry d + 1, rounded up to whole words. Three days of 8
// periods give entries 0, 0, 1, 2, 3, so entry D + 1 is the total. As no word is shared between
// days, bits can be counted per day without masks.
const std::vector<std::size_t>& TFeasibilityPass::DayWordsFrom() const {
  if (fDayWordsFrom.empty()) {
    fDayWordsFrom.assign(std::size_t(D + 2), 0);
    for (int d = 1; d <= D; ++d) {
      const int periods = std::max(0, LastOfDay(d) - FirstOfDay(d) + 1);
      fDayWordsFrom[std::size_t(d) + 1] = fDayWordsFrom[std::size_t(d)] + std::size_t(periods + 63) / 64;
    }
  }
  return fDayWordsFrom;
}

// Pairs blocks of different roll classes that may have one single a day and have no doubles left
// to form. When the places their open cells offer over the cycle equal what the two still need, no
// place can be given up, and the first day that fits one of the cases below is registered.
bool TFeasibilityPass::TwoSingleClassGroupsSameTeacherOrRoomDifferentRC(int theNo) {
  if (TheType == rClassA || TheType == RClassDayA) return false;
  const int n = Blocks();
  const int multi = MRCGTDList ? MRCGTDList->Count() : 0;
  // The doubles count is the dearest test, so it comes last.
  auto qualifies = [&](int b) {
    const int g = GroupOf(b);
    return g <= G && g > multi && Remaining(b) > 0 && At(TheSchool.MaxSinglePrdsPerDayForGrp, g) == 1 &&
           MtrxDoubles(b, g) == At(TheCells.DoublesRemForGrp, g);
  };
  // Nothing below changes a block's standing or what it still needs before the rule acts and returns.
  std::vector<int>& blocks = fSingleBlocks;
  std::vector<int>& rollClass = fSingleRollClass;
  std::vector<int>& remaining = fSingleRemaining;
  blocks.clear();
  rollClass.clear();
  remaining.clear();
  for (int b = 1; b <= n; ++b)
    if (qualifies(b)) {
      blocks.push_back(b);
      rollClass.push_back(RollClassOfGroup(GroupOf(b)));
      remaining.push_back(Remaining(b));
    }
  if (blocks.size() < 2) return false;
  // The open (1) and closed (0) cells of those blocks, as bits by day.
  const std::vector<std::size_t>& from = DayWordsFrom();
  const std::size_t W = from[std::size_t(D) + 1];
  // A cell above 1 is neither open nor closed, so a period the other block already holds counts
  // neither as shared nor as exclusive.
  std::vector<std::uint64_t>& open = fSingleOpen;
  std::vector<std::uint64_t>& closed = fSingleClosed;
  open.assign(blocks.size() * W, 0);
  closed.assign(blocks.size() * W, 0);
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    // Rows of P + 2 cells: every period of a day indexes them directly.
    const int* row = At(Mtrx, blocks[k]).data();
    for (int d = 1; d <= D; ++d)
      feasibility_cells::CellBitsOf(row, FirstOfDay(d), LastOfDay(d), open.data() + k * W + from[std::size_t(d)],
                                    closed.data() + k * W + from[std::size_t(d)]);
  }
  // The periods of day d where both blocks are open, where only the first is (the second closed), and
  // where only the second is.
  struct TDay {
    int both = 0, onlyA = 0, onlyB = 0;
  };
  auto day = [&](std::size_t i, std::size_t j, int d) {
    TDay x;
    for (std::size_t w = from[std::size_t(d)]; w < from[std::size_t(d) + 1]; ++w) {
      x.both += std::popcount(open[i * W + w] & open[j * W + w]);
      x.onlyA += std::popcount(open[i * W + w] & closed[j * W + w]);
      x.onlyB += std::popcount(closed[i * W + w] & open[j * W + w]);
    }
    return x;
  };
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j) {
      if (rollClass[i] == rollClass[j]) continue;
      const int b = blocks[i], b2 = blocks[j], R1 = remaining[i], R2 = remaining[j];
      int counted = 0;
      for (int d = 1; d <= D; ++d) {
        const TDay x = day(i, j, d);
        // A day offers up to two shared periods and one more for each block with periods of its
        // own. Two shared periods on day 1 and one on day 2 make 3, which matches blocks needing 2
        // and 1.
        counted += std::min(x.both, 2) + (x.onlyA > 0) + (x.onlyB > 0);
      }
      if (counted != R1 + R2) continue;
      for (int d = 1; d <= D; ++d) {
        const TDay x = day(i, j, d);
        const int both = x.both, onlyA = x.onlyA, onlyB = x.onlyB;
        auto shared = [&] {
          for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
            if (At(Mtrx, b, p) == 1 && At(Mtrx, b2, p) == 1) return p;
          return 0;
        };
        auto registerAt = [&](int block, int p) { return registerMustAllocate(theNo, 11, block, p, GroupOf(block), d); };
        if (both == 2 && onlyA == 0 && onlyB == 0) {
          for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
            if (At(Mtrx, b, p) == 1)
              registerAt(b, p);
            else if (At(Mtrx, b2, p) == 1)
              registerAt(b2, p);
          return true;
        }
        // With one shared period and nothing else, the block with more periods left gets it, the
        // first block on a tie.
        if (both == 1 && onlyA == 0 && onlyB == 0) return registerAt(R1 >= R2 ? b : b2, shared());
        // One block has a period of its own on this day, so the shared one goes to the block that
        // has none.
        if (both == 1 && (onlyA == 0) != (onlyB == 0)) return registerAt(onlyA == 0 ? b : b2, shared());
        if (both == 0 && (onlyA == 1 || onlyB == 1))
          for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
            if (At(Mtrx, b, p) == 1) return registerAt(b, p);
            if (At(Mtrx, b2, p) == 1) return registerAt(b2, p);
          }
      }
    }
  return false;
}

// Applies the maximum day spread to groups without doubles that have more periods than the cycle
// has days: a day at its share loses its open cells. The limits are worked out for other values of
// TestingNo too, but cells are removed only for 2.
bool TFeasibilityPass::LargePeriodGroup(int theNo, int /*ALotActNo*/, int TestingNo) {
  if (!MiscTD || !MiscTD->fMaxDaySpread) return false;
  bool result = false;
  const int n = Blocks();
  for (int b = 1; b <= n && !result; ++b) {
    const int g = GroupOf(b);
    const int periods = At(TheSchool.PeriodsForGrp, g);
    if (periods <= D || At(TheSchool.DoublesForGrp, g) != 0) continue;
    auto a = [&](int d) { return At(Allocated, b, d) + At(MustAllocateDay, b, d); };
    int k = 0, s = 0, MaxNo = 0, r = 0, k2 = 0;
    // MaxNo is the rounded-up share per day: 7 periods over 5 days give 2. A day already holding 3
    // is set aside with its periods, leaving 4 over 4 days and a share of 1. This repeats until
    // the number of days set aside settles, and stops at D, which would otherwise divide by zero.
    for (;;) {
      const int q = (periods - s) / (D - k);
      r = (periods - s) % (D - k);
      MaxNo = q + (r > 0 ? 1 : 0);
      int s2 = 0;
      k2 = 0;
      for (int d = 1; d <= D; ++d)
        if (a(d) > MaxNo) {
          ++k2;
          s2 += a(d);
        }
      if (k2 == k || k2 == D) break;
      k = k2;
      s = s2;
    }
    if (k2 >= D || TestingNo != 2) continue;
    int m = 0;
    for (int d = 1; d <= D; ++d) {
      if (a(d) < MaxNo) continue;
      ++m;
      if (MtrxEligPerOnDay(b, d) > 0 && removeEligible(b, d, theNo, "due to the daily limit being reached.")) result = true;
    }
    // Only r days may carry the larger share. With 7 periods over 5 days r is 2: once two days
    // hold 2, the other three get 1 each, so a day that has its 1 is full as well.
    if (r > 0 && r <= m)
      for (int d = 1; d <= D; ++d)
        if (a(d) == MaxNo - 1 && MtrxEligPerOnDay(b, d) > 0 &&
            removeEligible(b, d, theNo, "due to the daily limit being reached."))
          result = true;
  }
  return result;
}
