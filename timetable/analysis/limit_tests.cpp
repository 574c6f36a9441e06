/*
 * Raises values in TheCells.PeriodSpreadCheck for one group or colour group, working from one row
 * of a distribution table. The daily test first discards rows that bound nothing, then derives the
 * most periods a day may hold, counts the allocated and available periods of each day, and takes
 * one branch by the shape of the row. The cycle test compares the allocated periods of the two
 * halves and raises the fuller one. Both compare with exactly 1 and 2, so the caller has to refill
 * the array before testing another group, and a period already raised no longer counts as
 * available or allocated.
 */
#include "timetable/analysis/limit_tests.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"

namespace {

// A count and not a flag, so that closing an inner scope leaves the engine's cells selected while
// an outer one is open.
int gEngineCells = 0;  // scopes of TEngineCellsForLimitTests open

// How many of the values at spread[from] to spread[to] are 2 and, with Ones, how many are 1.
template <bool Ones = true>
void CountTwosAndOnes(const int* spread, int from, int to, int& twos, int& ones) {
  // Both ends are included, and an empty range (from above to) gives 0 and 0. Without Ones the
  // second count stays 0.
  twos = ones = 0;
  int p = from;
#if defined(__SSE2__)
  // Four values at a time, counted from the masks of those equal to 2 and to 1.
  const __m128i two = _mm_set1_epi32(2), one = _mm_set1_epi32(1);
  // The bound keeps the four-value load inside the range. A day of three periods never enters this
  // loop, and of seven values the last three are left to the loop below.
  for (; p + 3 <= to; p += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread + p));
    // Each equal value sets one bit of the mask, so 2, 1, 2, 0 gives two bits for the twos and one
    // for the ones.
    twos += std::popcount(unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, two)))));
    if constexpr (Ones) ones += std::popcount(unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, one)))));
  }
#endif
  for (; p <= to; ++p) {
    twos += spread[p] == 2;
    if constexpr (Ones) ones += spread[p] == 1;
  }
}

// One call of DailyLimitReach: its arguments, per-day counts and the nested tests.
class TDailyLimit {
public:
  // The row is held by reference, so the table must outlive this object. D and P stay 0 until
  // SetDays has run.
  TDailyLimit(int AGrpNo, int AClrNo, const Array2DInteger& AMax, int AMostInDay)
      : GrpNo(AGrpNo), ClrNo(AClrNo), row(AMax.at(std::size_t(AGrpNo >= 1 ? AGrpNo : AClrNo))), L(AMostInDay) {}
  void Run();
  // Answers from the row and the day count alone: PeriodSpreadCheck is neither read nor changed,
  // so it need not be filled.
  TDailyBound Bound() {
    SetDays();
    return BoundsNothing() ? TDailyBound{} : DistributionBound();
  }

private:
  void SetDays() {
    D = NoDaysTD();
    P = NoPeriodsTD();
  }
  // Distributions the test leaves alone whatever the days hold.
  bool BoundsNothing();
  // The most periods a day may hold and whether the days of that many and one fewer cover the cycle;
  // none where the tests below mark nothing.
  TDailyBound DistributionBound() const;
  // Read through pointers once Run has checked that every period of every day is inside the arrays.
  int& V(int p) { return fSpread[p]; }
  // PeriodsOnDay holds the last period of each day, counted through the cycle. With three periods
  // a day, entries 3 and 6 for days 1 and 2 make day 2 run from 4 to 6.
  int First(int d) const { return fDays[d - 1] + 1; }
  int Last(int d) const { return fDays[d]; }
  // R(0) is the number of days used and R(n) the days of n periods: 10, 9, 1 means ten days, nine
  // with one period and one with two.
  int R(int n) const { return row.at(std::size_t(n)); }
  // The periods a run of n periods may end at.
  static const Array1DBoolean& RunEnds(int n) { return n == 2 ? TheSchool.DoublePeriod : n == 3 ? TheSchool.TriplePeriod : TheSchool.QuadPeriod; }
  // Adds to every period of day d whose value is in the set.
  void Mark(int d, std::initializer_list<int> values, int add) {
    // Each period is tested once, so a value raised into the set by this call is not raised again.
    for (int p = First(d); p <= Last(d); ++p)
      if (std::find(values.begin(), values.end(), V(p)) != values.end()) V(p) += add;
  }
  void MarkAboveZero(int d, int add) {
    for (int p = First(d); p <= Last(d); ++p)
      if (V(p) > 0) V(p) += add;
  }
  // Available periods of day d that lie in no free window of n periods get +4.
  void MarkOutsideFreeWindows(int d, int n);
  int RunIn(int d, int n);
  int DoubleIn(int d) { return RunIn(d, 2); }
  int TripleIn(int d) { return RunIn(d, 3); }
  int QuadIn(int d) { return RunIn(d, 4); }
  int DoublesRem();
  int PeriodsRem();
  bool largePeriodsInc();
  bool clearForDoubles(int d);
  // On a day holding one period, with u := DoubleIn(d): whether free period p can still make a double with
  // it (u - 1 or u, and u + 1 when the held period is u itself and a double may end at u + 1).
  bool KeptForDouble(int p, int u) {
    // With period 2 of a day 1 to 3 held and doubles ending at 2 or 3, u is 2 and both 1 and 3 are
    // kept. With period 1 held u is also 2, but V(2) is 1, so 3 is not kept.
    return u > 0 && (p == u - 1 || p == u || (p == u + 1 && V(u) == 2 && u + 1 <= P && TheSchool.DoublePeriod.at(std::size_t(u + 1))));
  }
  bool FixDoubles();
  void checkColourAndPeriod(int clrNo, int PrdNo, int addNo);
  bool DoubleAllocatedOn(int d) {
    for (int p = First(d); p <= Last(d); ++p)
      if (V(p) == 2 && TheSchool.DoublePeriod.at(std::size_t(p)) && p > First(d) && V(p - 1) == 2) return true;
    return false;
  }
  template <class F>
  int OverMembers(F f) const {
    int sum = 0;
    // ColorGroup holds the last index of each colour's stretch in ColorGroupNum: entries 0 and 2
    // give colour 1 the indices 1 and 2. ClrNo must be at least 1, because the entry before it is
    // read.
    for (int i = TheSchool.ColorGroup.at(std::size_t(ClrNo - 1)) + 1; i <= TheSchool.ColorGroup.at(std::size_t(ClrNo)); ++i)
      sum += f(TheSchool.ColorGroupNum.at(std::size_t(i)));
    return sum;
  }

  // Per-day counts, kept between calls so that a call does not allocate them.
  struct TDayCounts {
    Array1DInteger alloc, avail;
  };
  // All objects on a thread share these arrays, so one run must end before another starts; each
  // run overwrites the counts.
  static TDayCounts& DayCounts() {
    thread_local TDayCounts counts;
    return counts;
  }

  int GrpNo, ClrNo;
  const Array1DInteger& row;
  int L = 0, D = 0, P = 0;
  int* fSpread = nullptr;
  const int* fDays = nullptr;
  Array1DInteger& alloc = DayCounts().alloc;
  Array1DInteger& avail = DayCounts().avail;
};

// Returns the last period of the earliest run of n that holds all the day's allocated periods and
// is otherwise available, or 0. An empty day and a day with more than n allocated also give 0. The
// run may only end where RunEnds allows it. The count b dates from before any marking, so a day
// whose allocated periods have been raised no longer matches.
int TDailyLimit::RunIn(int d, int n) {
  const int b = alloc.at(std::size_t(d));
  if (b == 0 || b > n) return 0;
  const Array1DBoolean& ends = RunEnds(n);
  for (int k = First(d) + n - 1, last = Last(d); k <= last; ++k) {
    if (!ends.at(std::size_t(k))) continue;
    int twos = 0;
    bool rest = true;
    for (int p = k - n + 1; p <= k; ++p) {
      if (V(p) == 2) ++twos;
      else if (V(p) != 1) rest = false;
    }
    if (twos == b && rest) return k;
  }
  return 0;
}

void TDailyLimit::MarkOutsideFreeWindows(int d, int n) {
  // Windows are met by their last period, so their first periods rise too: the periods before a free
  // window that no earlier one took lie in none, and no later window reads them.
  int open = First(d);  // the first period not yet known to lie in a free window or in none
  auto markUpTo = [&](int last) {
    for (int p = open; p <= last; ++p)
      if (V(p) == 1) V(p) += 4;
  };
  const Array1DBoolean& ends = RunEnds(n);
  for (int k = First(d) + n - 1, last = Last(d); k <= last; ++k) {
    if (!ends.at(std::size_t(k))) continue;
    bool free = true;
    for (int p = k - n + 1; p <= k && free; ++p) free = V(p) == 1;
    if (!free) continue;
    markUpTo(k - n);
    // For n = 2 and a day 1, 1, 0, 1, 2 with a double ending at its second period, the first two
    // stay open and the lone fourth becomes 5.
    open = k + 1;
  }
  markUpTo(Last(d));
}

// Doubles wanted less the adjacent allocated pairs that may form one. For a colour group, doubles
// still owed to members with no periods left are taken off too, as they can no longer be placed.
// Relies on alloc being filled, and on allocated periods still being 2.
int TDailyLimit::DoublesRem() {
  int total = 0, lost = 0;
  if (GrpNo >= 1) {
    total = TheSchool.DoublesForGrp.at(std::size_t(GrpNo));
  } else {
    total = OverMembers([](int g) { return TheSchool.DoublesForGrp.at(std::size_t(g)); });
    lost = OverMembers([](int g) { return TheCells.PeriodsRemForGrp.at(std::size_t(g)) == 0 ? TheCells.DoublesRemForGrp.at(std::size_t(g)) : 0; });
  }
  for (int d = 1; d <= D; ++d) {
    if (alloc.at(std::size_t(d)) < 2) continue;
    // Starting at the second period keeps a pair from spanning two days. Three allocated in a row
    // count as two doubles where both ends allow it.
    for (int p = First(d) + 1; p <= Last(d); ++p)
      if (V(p) == 2 && TheSchool.DoublePeriod.at(std::size_t(p)) && V(p - 1) == 2) --total;
  }
  // A negative total is passed on unchanged: it says that more doubles are allocated than wanted,
  // which the mixed branch of Run tests for.
  if (lost < 1 || total < 1) return total;
  if (lost >= total) return 0;
  return total - lost;
}

// Counts the values still equal to 2 over the whole cycle, so it has to be called before allocated
// periods are raised.
int TDailyLimit::PeriodsRem() {
  int periods = GrpNo >= 1 ? TheSchool.PeriodsForGrp.at(std::size_t(GrpNo)) : OverMembers([](int g) { return TheSchool.PeriodsForGrp.at(std::size_t(g)); });
  for (int p = 1; p <= P; ++p)
    if (V(p) == 2) --periods;
  return std::max(periods, 0);
}

bool TDailyLimit::largePeriodsInc() {
  return OverMembers([](int g) { return DoesOptimumSpreadApply(g) ? 0 : 1; }) > 0;
}

// When no double can be made with the held period, u is 0 and every available period of the day is
// raised.
bool TDailyLimit::clearForDoubles(int d) {
  const int u = DoubleIn(d);
  bool marked = false;
  for (int p = First(d); p <= Last(d); ++p) {
    if (V(p) != 1 || KeptForDouble(p, u)) continue;
    V(p) += 4;
    marked = true;
  }
  return marked;
}

// Applies where the used days hold one or two periods and the doubles wanted equal the two-period
// days, so that each such day must be a double. Returns whether it raised anything; if so, Run
// skips its own closing of the days one below the limit.
bool TDailyLimit::FixDoubles() {
  int doubles = 0;
  if (GrpNo >= 1 && GrpNo <= NoGroupsTD()) doubles = TheSchool.DoublesForGrp.at(std::size_t(GrpNo));
  else if (GrpNo == 0 && ClrNo >= 1) doubles = OverMembers([](int g) { return TheSchool.DoublesForGrp.at(std::size_t(g)); });
  if (doubles == 0) return false;
  if (R(1) + R(2) != R(0) || doubles != R(2)) return false;
  bool marked = false;
  // The call stands before the || so that it runs for each such day even once marked is true.
  for (int d = 1; d <= D; ++d)
    if (alloc.at(std::size_t(d)) == 1 && avail.at(std::size_t(d)) > 0) marked = clearForDoubles(d) || marked;
  int k = 0, made = 0;
  for (int d = 1; d <= D; ++d)
    if (alloc.at(std::size_t(d)) >= 2) {
      ++k;
      if (DoubleAllocatedOn(d)) ++made;
    }
  // One day of two or more without a double is enough to raise the allocated periods of all such
  // days, those with a proper double included.
  if (made < k)
    for (int d = 1; d <= D; ++d)
      if (alloc.at(std::size_t(d)) >= 2)
        for (int p = First(d); p <= Last(d); ++p)
          if (V(p) == 2) {
            V(p) += 2;
            marked = true;
          }
  // Periods raised just above are now 4 and are not counted as doubles here.
  if (DoublesRem() != 0) return marked;
  for (int d = 1; d <= D; ++d)
    if (alloc.at(std::size_t(d)) == 1 && avail.at(std::size_t(d)) > 0)
      for (int p = First(d); p <= Last(d); ++p)
        if (V(p) == 1) {
          V(p) += 2;
          marked = true;
        }
  return marked;
}

// PrdNo is an available period and PrdNo + addNo its allocated neighbour. The period goes from 1
// to 7 when the group found at the neighbour belongs to the colour and is not placed at PrdNo, and
// at least one other member is not placed there either.
void TDailyLimit::checkColourAndPeriod(int clrNo, int PrdNo, int addNo) {
  const bool engine = gEngineCells > 0;
  const Array2DByte& cells = engine ? TheCells.PossibleAA : TheCells.PossibleMA;
  const TSetOfByte allocated = engine ? ByteSet({2, 4, 6}) : ByteSet({2, 3});
  const auto placed = [&](int g, int p) { return allocated.test(cells.at(std::size_t(g)).at(std::size_t(p))); };
  const int g = ThisGroupOn(rClassA, PrdNo + addNo, TheSchool.ColorRollClass.at(std::size_t(clrNo)), cells, allocated);
  // DoublePeriod is indexed by the later period of a pair: PrdNo + 1 when the neighbour follows,
  // PrdNo itself when it precedes.
  const bool canJoin = addNo > 0 ? TheSchool.DoublePeriod.at(std::size_t(PrdNo + 1)) : TheSchool.DoublePeriod.at(std::size_t(PrdNo));
  if (!canJoin || g == 0 || !IsGroupWithClr(g, clrNo) || placed(g, PrdNo)) return;
  for (int i = TheSchool.ColorGroup.at(std::size_t(clrNo - 1)) + 1; i <= TheSchool.ColorGroup.at(std::size_t(clrNo)); ++i) {
    const int other = TheSchool.ColorGroupNum.at(std::size_t(i));
    if (other == g) continue;
    if (!placed(other, PrdNo)) {
      V(PrdNo) += 6;
      // Leaving at the first such member keeps the period from being raised once per member.
      return;
    }
  }
}

// A row asking for more days than the cycle has is left alone in every case. Without the maximum
// day spread option, so is a row that fills every day with some days above one period, if optimum
// spread does not apply to the group or to some member of the colour.
bool TDailyLimit::BoundsNothing() {
  const bool maxDaySpread = MiscTD && MiscTD->fMaxDaySpread;
  if (!maxDaySpread && ((GrpNo > 0 && !DoesOptimumSpreadApply(GrpNo)) || (GrpNo == 0 && largePeriodsInc()))) {
    int sum = 0;
    for (int n = 1; n <= L; ++n) sum += R(n);
    if (sum == D && R(1) < D) return true;
  }
  return R(0) > D;
}

TDailyBound TDailyLimit::DistributionBound() const {
  int Limit = 0;
  for (int n = L; n >= 1 && Limit == 0; --n)
    if (R(n) > 0) Limit = n;
  // Limit has to be at least 2 here, because for 1 the entry below is R(0), the days used, and not
  // a count of days. On ten days both 10, 9, 1 and 10, 0, 10 give Limit 2 with most days full; 3,
  // 0, 3 gives Limit 2 without it.
  const bool mostDaysFull =
      Limit >= 2 && ((R(Limit - 1) > 0 && R(Limit) + R(Limit - 1) == D) || (R(Limit - 1) == 0 && R(Limit) == D));
  if (!mostDaysFull &&
      (Limit == 0 || (Limit > 3 && R(Limit - 1) > 0) || (Limit == 3 && !(R(0) == R(3) && R(0) < D))))
    return {};
  return {Limit, mostDaysFull};
}

void TDailyLimit::Run() {
  SetDays();
  if (BoundsNothing()) return;
  // Checked once here because V, First and Last then read through raw pointers without bounds
  // checks.
  if (TheSchool.PeriodsOnDay.size() < std::size_t(D) + 1 || TheCells.PeriodSpreadCheck.size() < std::size_t(std::max(P, 0)) + 1)
    throw std::out_of_range("DailyLimitReach");
  // Known before the days are counted.
  const TDailyBound bound = DistributionBound();
  if (bound.Limit == 0) return;
  int Limit = bound.Limit;  // the most periods a day may hold
  const bool mostDaysFull = bound.MostDaysFull;
  fSpread = TheCells.PeriodSpreadCheck.data();
  fDays = TheSchool.PeriodsOnDay.data();
  // Resizing keeps old counts from an earlier run, but days 1 to D are all written below. The data
  // pointers are taken afterwards, since resizing may move the arrays.
  alloc.resize(std::size_t(D + 2));
  avail.resize(std::size_t(D + 2));
  int* allocated = alloc.data();
  int* available = avail.data();
  allocated[0] = allocated[D + 1] = available[0] = available[D + 1] = 0;
  {
    const int* const spread = fSpread;
    if (fDays[0] < 0 || fDays[0] > P) throw std::out_of_range("DailyLimitReach");
    // A day may hold one period: only the allocated periods are counted.
    const bool ones = Limit != 1;
    for (int d = 1, from = First(1); d <= D; ++d) {
      const int to = Last(d);
      // With the check of entry 0, this keeps every period read later between 1 and P.
      if (to < 0 || to > P) throw std::out_of_range("DailyLimitReach");
      if (ones) CountTwosAndOnes(spread, from, to, allocated[d], available[d]);
      else CountTwosAndOnes<false>(spread, from, to, allocated[d], available[d]);
      from = to + 1;
    }
  }
  // Days 1 to D only.
  auto A = [&](int d) { return allocated[d]; };
  auto Av = [&](int d) { return available[d]; };

  if (mostDaysFull) {
    int full = 0;
    for (int d = 1; d <= D; ++d) {
      if (A(d) > Limit) MarkAboveZero(d, 2);
      else if (A(d) == Limit) {
        ++full;
        Mark(d, {1}, 2);
      }
    }
    if (R(Limit - 1) == 0) {
      int near = 0;
      for (int d = 1; d <= D; ++d)
        if (A(d) == Limit - 1 && A(d) + Av(d) > Limit) ++near;
      // If the doubles left equal the days holding one period with room to spare, each of those
      // days must become a double, so the periods that cannot complete it are closed. With nine
      // doubles placed of ten and period 1 held on day 1, both numbers are 1 and period 3 becomes
      // 5.
      if (Limit == 2 && DoublesRem() == near)
        for (int d = 1; d <= D; ++d) {
          if (!(A(d) == Limit - 1 && A(d) + Av(d) > Limit)) continue;
          const int u = DoubleIn(d);
          if (u <= 0) continue;
          for (int p = First(d); p <= Last(d); ++p)
            if (V(p) == 1 && !KeptForDouble(p, u)) V(p) += 4;
        }
    } else if (!FixDoubles() && R(Limit) == full) {
      for (int d = 1; d <= D; ++d)
        if (A(d) == Limit - 1) Mark(d, {1}, 2);
    }
    return;
  }

  if (Limit > 3) {
    auto daysWith = [&](int n) {
      int count = 0;
      for (int d = 1; d <= D; ++d)
        if (A(d) == n) ++count;
      return count;
    };
    // Once the days of the largest size are all present, the limit falls to the next size in the
    // row. With one day of six and two of four, a day of six present lowers it to 4; at 0 the
    // whole distribution is met.
    while (Limit > 0 && daysWith(Limit) == R(Limit)) {
      int next = Limit - 1;
      while (next > 0 && R(next) == 0) --next;
      Limit = next;
    }
    if (Limit == 0) return;
    if (Limit == 4 && GrpNo >= 1 && TheSchool.QuadsForGrp.at(std::size_t(GrpNo)) > 0) {
      for (int d = 1; d <= D; ++d) {
        const int u = QuadIn(d);
        if (A(d) >= 1 && A(d) <= 3) {
          if (u == 0) MarkAboveZero(d, 4);
          else
            for (int p = First(d); p <= Last(d); ++p)
              if (V(p) == 1 && std::abs(p - u) > 3) V(p) += 4;
        } else if (A(d) == 4) {
          if (u == 0) MarkAboveZero(d, 4);
          else Mark(d, {1}, 4);
        } else if (A(d) == 0 && Av(d) > 0) {
          MarkOutsideFreeWindows(d, 4);
        }
      }
    } else {
      for (int d = 1; d <= D; ++d)
        if (A(d) >= Limit && Av(d) > 0) Mark(d, {1}, 4);
    }
    return;
  }
  // Available periods are not counted for this limit, so this branch must not read Av.
  if (Limit == 1) {
    for (int d = 1; d <= D; ++d) {
      if (A(d) > 1) Mark(d, {2}, 2);
      else if (A(d) == 1) Mark(d, {1}, 2);
    }
    return;
  }
  if (Limit == 2 && R(0) == R(2) && R(0) < D) {
    for (int d = 1; d <= D; ++d) {
      if (A(d) >= 3) Mark(d, {1, 2}, 4);
      else if (A(d) == 2) {
        // With 1 and 3 allocated no double holds both, so a free period 2 becomes 5 and the two
        // allocated ones 6.
        if (DoubleIn(d) == 0) MarkAboveZero(d, 4);
        else Mark(d, {1}, 4);
      } else if (A(d) == 1) {
        const int u = DoubleIn(d);
        if (u == 0) {
          MarkAboveZero(d, 4);
        } else {
          for (int p = First(d); p <= Last(d); ++p)
            if (V(p) == 1 && !KeptForDouble(p, u)) V(p) += 4;
        }
      } else if (Av(d) > 0) {
        MarkOutsideFreeWindows(d, 2);
      }
    }
    return;
  }
  if (Limit == 2) {
    // Both are taken before the loop, because its marks change the values they count.
    const int rem = DoublesRem(), left = PeriodsRem();
    for (int d = 1; d <= D; ++d) {
      if (A(d) >= 3) {
        Mark(d, {1, 2}, 4);
      } else if (A(d) == 2) {
        int p = First(d);
        while (p <= Last(d) && V(p) != 2) ++p;
        const bool paired = p < P && V(p + 1) == 2 && TheSchool.DoublePeriod.at(std::size_t(p + 1));
        // The pair itself is raised only when there are more doubles than wanted. A proper pair
        // with nothing free beside it needs no mark, hence the empty branch.
        if (paired && rem < 0) {
          V(p) += 2;
          V(p + 1) += 2;
        } else if (paired && Av(d) < 1) {
        } else if (paired) {
          Mark(d, {1}, 4);
        } else {
          Mark(d, {1, 2}, 4);
        }
      } else if (A(d) == 1 && Av(d) > 0) {
        if (rem < 1) {
          Mark(d, {1}, 2);
          continue;
        }
        // c is the held period. Only its direct neighbours can stay open, and only where a double
        // may end at the later of the two.
        int c = First(d);
        while (c <= Last(d) && V(c) != 2) ++c;
        for (int p = First(d); p <= Last(d); ++p) {
          if (V(p) != 1) continue;
          if (p != c - 1 && p != c + 1) V(p) += 4;
          else if (p == c - 1 && !TheSchool.DoublePeriod.at(std::size_t(c))) V(p) += 4;
          else if (p == c + 1 && !TheSchool.DoublePeriod.at(std::size_t(c + 1))) V(p) += 4;
          else if (ClrNo >= 1) {
            if (p > 1 && V(p - 1) == 2) checkColourAndPeriod(ClrNo, p, -1);
            else if (p < P && V(p + 1) == 2) checkColourAndPeriod(ClrNo, p, +1);
          }
        }
      } else if (A(d) == 0 && Av(d) > 0) {
        // When the doubles left equal the periods left, each period must complete a half already
        // placed, so starting an empty day would leave a double short.
        if (rem > 0 && rem == left) Mark(d, {1}, 2);
      }
    }
    return;
  }
  if (Limit == 3 && R(0) == R(3) && R(0) < D) {
    for (int d = 1; d <= D; ++d) {
      const int u = TripleIn(d);
      if (A(d) >= 4) Mark(d, {1, 2}, 4);
      else if (A(d) == 1 || A(d) == 2) {
        if (u == 0) MarkAboveZero(d, 4);
        else
          for (int p = First(d); p <= Last(d); ++p)
            if (V(p) == 1 && std::abs(p - u) > 2) V(p) += 4;
      } else if (A(d) == 3) {
        if (u == 0) MarkAboveZero(d, 4);
        else Mark(d, {1}, 4);
      } else if (Av(d) > 0) {
        MarkOutsideFreeWindows(d, 3);
      }
    }
  }
}

}  // namespace

void DailyLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay) {
  DailyLimitReach(GrpNo, ClrNo, MaxPeriodsPerDay, MaxNoPeriodInDay());
}

void DailyLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay) {
  TDailyLimit(GrpNo, ClrNo, MaxPeriodsPerDay, MostPeriodsInDay).Run();
}

TDailyBound DailyLimitBound(int GrpNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay) {
  return TDailyLimit(GrpNo, 0, MaxPeriodsPerDay, MostPeriodsInDay).Bound();
}

void CycleLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay) {
  // Leaves before the longest day is looked up; the other overload repeats the test for callers
  // that use it directly.
  if (NoDaysTD() <= 9) return;
  CycleLimitReach(GrpNo, ClrNo, MaxPeriodsPerDay, MaxNoPeriodInDay());
}

void CycleLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay) {
  const int D = NoDaysTD(), P = NoPeriodsTD(), L = MostPeriodsInDay;
  if (D <= 9) return;
  const Array1DInteger& row = MaxPeriodsPerDay.at(std::size_t(GrpNo >= 1 ? GrpNo : ClrNo));
  int lo = L, hi = 0;
  for (int n = 1; n <= L; ++n)
    if (row.at(std::size_t(n)) > 0) {
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
  int total = 0;
  for (int n = lo; n <= hi; ++n) total += n * row.at(std::size_t(n));
  // Periods that fit on one day cannot be shared between halves. An empty row also ends here, with
  // hi and total both 0.
  if (hi >= total) return;
  if (TheCells.PeriodSpreadCheck.size() < std::size_t(std::max(P, 0)) + 1) throw std::out_of_range("CycleLimitReach");
  int* spread = TheCells.PeriodSpreadCheck.data();
  // The halves: periods 1 to Halfway and the rest.
  const int firstEnd = std::min(Halfway, P), secondFrom = std::max(Halfway + 1, 1);
  int A = 0, B = 0, ones = 0;
  CountTwosAndOnes(spread, 1, firstEnd, A, ones);
  CountTwosAndOnes(spread, secondFrom, P, B, ones);
  if (A == B) return;
  const int most = std::max(A, B);
  const bool firstHalf = A > B;
  const int o = MiscTD && MiscTD->GetOptimiseSpread() ? 1 : 0;
  int allowance = 0, value = 0;
  // When every used day is a double, the halves are measured in doubles, an odd period being
  // dropped. Three doubles give (3 + 1) / 2 + 1 = 3, or 2 with the option; five singles give 4, or
  // 3.
  if (row.at(0) == row.at(2)) {
    allowance = (total / 2 + 1) / 2 + 1 - o;
    value = most / 2;
  } else {
    allowance = (total + 1) / 2 + 1 - o;
    value = most;
  }
  if (value < allowance) return;
  // At the allowance only the available periods close (1 to 3); above it the allocated ones are
  // raised as well (2 to 4).
  const bool allocatedToo = value > allowance;
  for (int p = firstHalf ? 1 : secondFrom, last = firstHalf ? firstEnd : P; p <= last; ++p) {
    int& v = spread[p];
    if (v == 1 || (allocatedToo && v == 2)) v += 2;
  }
}

// The count is read when checkColourAndPeriod runs, so the scope has to be open during the test
// itself.
TEngineCellsForLimitTests::TEngineCellsForLimitTests() { ++gEngineCells; }

TEngineCellsForLimitTests::~TEngineCellsForLimitTests() { --gEngineCells; }
