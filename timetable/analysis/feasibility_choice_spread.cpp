// Free choices along the rows of the working matrix (a block with a given number of places to spare for
// its doubles or periods) and down its columns (a period with few candidate blocks).
#include "timetable/analysis/feasibility_choice.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

// Searches the working matrix for a cell to choose, by rows and by columns, at a given number of
// places to spare. TryHorizontalSpread lists once per choice what each block still has to place in
// the whole cycle or in each half, then runs HorizontalSpread on just the entries whose spare
// places equal DegFreeOf. TryVertical likewise sorts the periods once by column count and looks at
// one count per call. Both ask CanMakeSelection before replacing the choice in hand, then write
// the chosen cell first and its alternatives after it. The lists found on the way hold only while
// the matrix and the periods left stay unchanged.
bool TFeasibilityPass::TryHorizontalSpread(TChoice& c, int SizeOf, int DegFreeOf, int LimitsOf) {
  c.SizeOf = SizeOf;
  c.DegFreeOf = DegFreeOf;
  c.LimitsOf = LimitsOf;
  // Day 0 means no best yet, so the first candidate of this call meets no rival in beatsBest.
  c.DyNo2 = 0;
  c.BlckNo2 = 0;
  c.CountNoX2 = 86;
  // A flag and not a test for emptiness, since a resource with nothing left to place properly has
  // an empty list.
  if (!c.spreadCallsFound) {
    c.spreadCallsFound = true;
    c.spreadCalls.clear();
    const int n = Blocks();
    for (int b = 1; b <= n; ++b) {
      const int g = GroupOf(b);
      if (!ChoiceBlock(b) || At(TheCells.PeriodsRemForGrp, g) < 1) continue;
      const int Pg = At(TheSchool.PeriodsForGrp, g), Dg = g <= G ? At(TheSchool.DoublesForGrp, g) : 0;
      // The cycle stays whole when the periods are odd, or when doubles fill them all and are odd
      // in number. Six periods with 3 doubles stay whole; six with 2 doubles split into 3 periods
      // and 1 double a half.
      if (!EvenHalf || Pg % 2 == 1 || (2 * Dg >= Pg && Dg % 2 == 1)) {
        c.spreadCalls.push_back({b, 1, D, At(TheCells.DoublesRemForGrp, g), At(TheCells.PeriodsRemForGrp, g)});
        continue;
      }
      // Each half of the cycle with its own share, less what it already holds.
      int PrdHalfNo = 0, DBHalfNo = 0;
      for (int p = 1; p <= HalfWay; ++p)
        if (Placed(g, p)) {
          ++PrdHalfNo;
          if (At(TheSchool.DoublePeriod, p) && p > 1 && Placed(g, p - 1)) ++DBHalfNo;
        }
      if (PrdHalfNo < Pg / 2) c.spreadCalls.push_back({b, 1, D / 2, std::max(0, Dg / 2 - DBHalfNo), Pg / 2 - PrdHalfNo});
      // From here both counts describe the second half: all that is placed less the first half's
      // part. With 6 periods, 3 left and 1 placed in the first half, the second holds 2 and still
      // needs 1.
      PrdHalfNo = (Pg - At(TheCells.PeriodsRemForGrp, g)) - PrdHalfNo;
      DBHalfNo = std::max(0, (Dg - At(TheCells.DoublesRemForGrp, g)) - DBHalfNo);
      c.spreadCalls.push_back({b, D / 2 + 1, D, std::max(0, Dg / 2 - DBHalfNo), Pg / 2 - PrdHalfNo});
    }
    // A call chooses only where its doubles or its periods have just that many places to spare.
    c.spreadCallsBySpare.clear();
    for (std::size_t i = 0; i < c.spreadCalls.size(); ++i) {
      const TChoice::TSpreadCall& k = c.spreadCalls[i];
      const TSpanCounts& span = SpanCounts(c, k.b, k.firstDay, k.lastDay);
      const int doubles = span.doubles - k.dubRem, singles = span.singles - k.prdRem;
      c.spreadCallsBySpare.push_back({doubles, int(i)});
      // Equal figures are entered once, so that a call is not run twice for the same DegFreeOf.
      if (singles != doubles) c.spreadCallsBySpare.push_back({singles, int(i)});
    }
    // Entries with equal spare places stay in call order, so on a tie the earlier call keeps the
    // choice.
    std::sort(c.spreadCallsBySpare.begin(), c.spreadCallsBySpare.end());
  }
  bool result = false;
  const auto first = std::lower_bound(c.spreadCallsBySpare.begin(), c.spreadCallsBySpare.end(),
                                      std::pair<int, int>(DegFreeOf, std::numeric_limits<int>::min()));
  for (auto i = first; i != c.spreadCallsBySpare.end() && i->first == DegFreeOf; ++i) {
    const TChoice::TSpreadCall& k = c.spreadCalls[std::size_t(i->second)];
    // The call stands left of the || so that it runs even after a success; a later block may still
    // beat the best so far.
    result = HorizontalSpread(c, k.b, k.firstDay, k.lastDay, k.dubRem, k.prdRem) || result;
  }
  return result;
}

// Tries the doubles first, when their places exceed those due by exactly DegFreeOf. Single periods
// get their turn only if that test fails, the group has no double left and the span has no place
// for one. The cell with the lowest column count is chosen, and the span's other places follow as
// alternatives.
bool TFeasibilityPass::HorizontalSpread(TChoice& c, int BlckNo, int FirstDay, int LastDay, int DubRem, int PrdRem) {
  const int b = BlckNo, g = GroupOf(b), n = Blocks();
  const int* row = c.mtrx.Row(Mtrx, b);
  auto open = [&](int p) { return row[p] == 1; };
  auto allocated = [&](int p) { return Placed(g, p); };
  auto doublesLeft = [&] { return At(TheCells.DoublesRemForGrp, g) > 0; };
  // The call's best keeps a tie; a day with a higher minimum wins whatever the counts.
  auto beatsBest = [&](int day, int count) {
    if (c.DyNo2 == 0) return true;
    const int m2 = c.periodCountMin(PeriodCountMin, c.BlckNo2, c.DyNo2), m = c.periodCountMin(PeriodCountMin, b, day);
    return !(m2 > m || (m2 == m && count >= c.CountNoX2));
  };
  auto record = [&](AllocateType AType, int sequence, int count, int day, int PrdNo) {
    c.DyNo2 = day;
    c.BlckNo2 = b;
    c.CountNoX2 = count;
    c.OldValNo = c.phaseValNo;
    c.OldGrpNo = g;
    c.OldSequenceNo = sequence;
    c.OldCountNo = count;
    c.PriorityNo = sequence * 10000 + count * 100 + c.phaseValNo;
    if (int(TheCells.MoreThan1DegFreeAllocate.size()) < sequence + 4)
      TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(sequence + 4));
    // Drops the records of any earlier choice; AddChoiceRecord then raises the count to 1.
    TheCells.MoreThan1DegFreeCount = 0;
    AddChoiceRecord(AType, c.PriorityNo, PrdNo, g);
    c.recorded = true;
  };

  const TSpanCounts& span = SpanCounts(c, b, FirstDay, LastDay);
  const int a = span.doubles;

  // One double due with two places for it matches DegFreeOf 1. LimitsOf 0 accepts any number due
  // above SizeOf, another value only that number.
  if (DubRem + c.DegFreeOf == a && c.SizeOf < DubRem && (c.LimitsOf == 0 || c.LimitsOf == DubRem)) {
    // Starting at n, a cell qualifies only with a column count below n; if there is none, PrdNo
    // stays 0 and no double is chosen.
    int e = n, PrdNo = 0;
    for (int d = FirstDay; d <= LastDay; ++d)
      for (int l = FirstOfDay(d) + 1; l <= LastOfDay(d); ++l) {
        if (!At(TheSchool.DoublePeriod, l)) continue;
        // A double can form where both periods are open, or where one is open and the group
        // already holds the other.
        if (!((open(l) && open(l - 1)) || (open(l) && allocated(l - 1)) || (allocated(l) && open(l - 1)))) continue;
        if (open(l) && ChoiceColumnCount(l) < e) {
          e = ChoiceColumnCount(l);
          PrdNo = l;
        }
        // Strictly less, so on a tie the ending period stays chosen, the one at which a whole
        // double is recorded.
        if (open(l - 1) && ChoiceColumnCount(l - 1) < e) {
          e = ChoiceColumnCount(l - 1);
          PrdNo = l - 1;
        }
      }
    if (PrdNo != 0) {
      const int day = At(TheSchool.PeriodDay, PrdNo);
      if (beatsBest(day, e) && CanMakeSelection(c, DoubleA, DoubleA, a, day, b)) {
        const bool completes = At(TheSchool.DoublePeriod, PrdNo) && PrdNo > 1 && open(PrdNo - 1) && doublesLeft();
        record(completes ? DoubleA : autoA, a, e, day, PrdNo);
        // Ranked as a double even when the first record is an autoA for a single cell of the pair.
        c.OldType = DoubleA;
        for (int d = FirstDay; d <= LastDay; ++d)
          for (int q = FirstOfDay(d) + 1; q <= LastOfDay(d); ++q) {
            // Skips the doubles that contain the chosen cell, as their end or as their start: for
            // PrdNo 2 those ending at 2 and at 3.
            if (!At(TheSchool.DoublePeriod, q) || q == PrdNo || q == PrdNo + 1) continue;
            if (open(q) && open(q - 1) && doublesLeft())
              AddChoiceRecord(DoubleA, c.PriorityNo, q, g);
            else if (open(q) && allocated(q - 1))
              AddChoiceRecord(autoA, c.PriorityNo, q, g);
            else if (allocated(q) && open(q - 1))
              AddChoiceRecord(autoA, c.PriorityNo, q - 1, g);
          }
        return true;
      }
    }
    // A doubles search that matched but found nothing better does not fall through to the single
    // periods.
    return false;
  }

  if (!(c.SizeOf < PrdRem && (c.LimitsOf == 0 || c.LimitsOf == PrdRem) && !doublesLeft() && a == 0)) return false;
  const int seq = span.singles;
  if (PrdRem + c.DegFreeOf != seq) return false;
  // Unlike the doubles search, this one starts at n + 1, so a cell with a column count of n can
  // still be chosen.
  int f = n + 1, best = 0;
  for (int p = FirstOfDay(FirstDay); p <= LastOfDay(LastDay); ++p)
    if (open(p) && ChoiceColumnCount(p) < f) {
      f = ChoiceColumnCount(p);
      best = p;
    }
  if (best == 0) return false;
  const int day = At(TheSchool.PeriodDay, best);
  if (!beatsBest(day, f) || !CanMakeSelection(c, autoA, autoA, seq, day, b)) return false;
  record(autoA, seq, f, day, best);
  c.OldType = autoA;
  for (int p = FirstOfDay(FirstDay); p <= LastOfDay(LastDay); ++p)
    if (p != best && open(p)) AddChoiceRecord(autoA, c.PriorityNo, p, g);
  return true;
}

// Chooses a period by its column count and, within it, the block with the highest minimum for the
// day, then the fewest places to spare. The alternatives are the other blocks open at that same
// period.
bool TFeasibilityPass::TryVertical(TChoice& c, int DegFreeOf) {
  const int n = Blocks();
  std::vector<int>& spare = c.spare;
  if (spare.empty()) {
    spare.assign(std::size_t(n + 2), 0);
    // Days in order follow one another: their open cells are counted in one sweep.
    bool daysInOrder = false;
    if (D >= 1) {
      (void)At(TheSchool.PeriodsOnDay, D);
      daysInOrder = std::is_sorted(TheSchool.PeriodsOnDay.begin(), TheSchool.PeriodsOnDay.begin() + D + 1);
    }
    for (int b = 1; b <= n; ++b) {
      const int* row = c.mtrx.Row(Mtrx, b);
      if (daysInOrder)
        At(spare, b) += feasibility_cells::CountOpen(row, FirstOfDay(1), LastOfDay(D));
      else
        for (int d = 1; d <= D; ++d) At(spare, b) += EligOnDay(row, d);
      // Open cells less periods still to place: six open cells for one period leave 5.
      At(spare, b) -= At(TheCells.PeriodsRemForGrp, GroupOf(b));
    }
  }
  std::vector<TChoice::TColumn>& columns = c.columns;
  if (columns.empty()) {
    // The periods by column count, in day order within each count: the counts do not change while the
    // choice is made. Counted into place where the counts are few.
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (int d = 1; d <= D; ++d)
      for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) {
        columns.push_back({ChoiceColumnCount(p), p, d});
        lo = std::min(lo, columns.back().count);
        hi = std::max(hi, columns.back().count);
      }
    // Counting into place is used while the counts span less than four times the number of
    // columns, which bounds the table; the subtraction is done in 64 bits so that it cannot
    // overflow.
    if (!columns.empty() && std::int64_t(hi) - lo < 4 * std::int64_t(columns.size())) {
      std::vector<int>& from = c.columnsFrom;
      from.assign(std::size_t(hi - lo) + 2, 0);
      // Each count is tallied one slot up, so the running sum leaves every count's start in its
      // own slot. Counts 1, 3, 1 give starts 0 for count 1 and 2 for count 3.
      for (const TChoice::TColumn& column : columns) ++from[std::size_t(column.count - lo) + 1];
      for (std::size_t k = 1; k < from.size(); ++k) from[k] += from[k - 1];
      std::vector<TChoice::TColumn>& sorted = c.columnsSorted;
      sorted.resize(columns.size());
      // Going forward and advancing the start after each column keeps day order within a count, as
      // the stable sort does.
      for (const TChoice::TColumn& column : columns) sorted[std::size_t(from[std::size_t(column.count - lo)]++)] = column;
      columns.swap(sorted);
    } else {
      std::stable_sort(columns.begin(), columns.end(), [](const auto& x, const auto& y) { return x.count < y.count; });
    }
  }
  // The lots not yet taken are part of the freedom asked for: with three of them, DegFreeOf 4
  // looks for columns of count 1.
  const int count = DegFreeOf - (c.LotMaxNo - c.LotActNo);
  const auto [first, last] = std::equal_range(columns.begin(), columns.end(), TChoice::TColumn{count, 0, 0},
                                              [](const auto& x, const auto& y) { return x.count < y.count; });
  int B = 0, day = 0, k = 0;
  // The choice blocks' rows of the matrix (null for the others), read at every column below.
  std::vector<const int*>& rows = c.verticalRows;
  if (first != last) {
    rows.assign(std::size_t(n) + 1, nullptr);
    for (int b = 1; b <= n; ++b)
      if (ChoiceBlock(b)) rows[std::size_t(b)] = c.mtrx.Row(Mtrx, b);
  }
  for (auto column = first; column != last; ++column) {
    const int p = column->p, d = column->d;
    for (int b = 1; b <= n; ++b) {
      const int* row = rows[std::size_t(b)];
      if (!row || row[p] != 1) continue;
      if (B != 0) {
        const int mB = c.periodCountMin(PeriodCountMin, B, day), m = c.periodCountMin(PeriodCountMin, b, d);
        // On a full tie the block found first stays.
        if (mB > m || (mB == m && At(spare, b) >= At(spare, B))) continue;
      }
      // The Old fields are written only after the loop, so this compares with the choice of an
      // earlier search, while the test above compares with the best of this one.
      if (CanMakeSelection(c, autoA, autoA, At(spare, b), d, b)) {
        B = b;
        day = d;
        k = p;
      }
    }
  }
  if (B == 0) return false;
  const int g = GroupOf(B);
  c.OldValNo = c.phaseValNo;
  c.OldGrpNo = g;
  c.OldType = autoA;
  c.OldSequenceNo = At(spare, B);
  c.OldCountNo = 0;
  // The count part stays 0 here: 5 places to spare in phase 8 give 50008.
  c.PriorityNo = At(spare, B) * 10000 + c.phaseValNo;
  if (int(TheCells.MoreThan1DegFreeAllocate.size()) < DegFreeOf + 4) TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(DegFreeOf + 4));
  TheCells.MoreThan1DegFreeCount = 0;
  AddChoiceRecord(autoA, c.PriorityNo, k, g);
  // Each block open at the period is listed, with no ChoiceBlock test as there was for the chosen
  // one.
  for (int b = 1; b <= n; ++b)
    if (b != B && c.mtrx(Mtrx, b, k) == 1) AddChoiceRecord(autoA, c.PriorityNo, k, GroupOf(b));
  c.recorded = true;
  return true;
}

const TFeasibilityPass::TSpanCounts& TFeasibilityPass::SpanCounts(TChoice& c, int b, int FirstDay, int LastDay) const {
  // The spans asked for are the whole cycle and its two halves.
  const std::size_t span = std::size_t(FirstDay == 1) + 2 * std::size_t(LastDay == D);
  if (c.spanCounts.empty()) c.spanCounts.resize(std::size_t(Blocks() + 1) * 4);
  // The whole cycle uses slot 3 of the block's four, the first half slot 1 and the second slot 2.
  // A span touching neither end would fall into slot 0 with any other such span, so it must not be
  // asked for.
  TSpanCounts& counts = c.spanCounts[std::size_t(b) * 4 + span];
  if (counts.doubles < 0) {
    // Rows of D + 2 days.
    const int* row = c.mtrx.Row(Mtrx, b);
    const int *half = c.countHalfDouble.Row(CountHalfDouble, b), *dbl = c.countDouble.Row(CountDouble, b);
    const int *mult = c.countMult.Row(CountMult, b), *single = c.countSingle.Row(CountSingle, b);
    counts.doubles = counts.singles = 0;
    for (int d = FirstDay; d <= LastDay; ++d) {
      // A day with a half-placed double counts as one place, whatever its count of open doubles.
      counts.doubles += half[d] >= 1 ? 1 : dbl[d];
      // Where countMult is not zero, the day's open cells are counted from the matrix and the
      // stored single count is not used.
      counts.singles += mult[d] != 0 ? EligOnDay(row, d) : single[d];
    }
  }
  return counts;
}

// The most places to spare any horizontal search could ask of a block of this resource.
int TFeasibilityPass::LargestChoiceSpare(TChoice& c) const {
  int largest = 0;
  const int n = Blocks();
  for (int b = 1; b <= n; ++b) {
    // Nothing is taken off for what is still due, and the halves' days lie within the cycle, so
    // the whole-cycle counts bound theirs too.
    const TSpanCounts& whole = SpanCounts(c, b, 1, D);
    largest = std::max({largest, whole.doubles, whole.singles});
  }
  return largest;
}
