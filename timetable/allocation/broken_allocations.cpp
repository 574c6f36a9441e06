#include "timetable/allocation/broken_allocations.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/array_utils.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/feasibility_memo.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace BrokenAllocations {

namespace {

using SchoolFacts::TResource;

int Rows() { return NoGroupsTD() + NoMeetingsTD(); }

bool Placed(const TCells& ACells, int g, int c) {
  return ACells.table ? ACells.table[std::size_t(g) * ACells.width + std::size_t(c)] != 0 : ACells.placed(g, c);
}

bool Forced(const TCells& ACells, int g, int c) { return ACells.forced && Placed(ACells, g, c) && ACells.forced(g, c); }

// How many columns 1..P row g holds.
int HeldInRow(const TCells& ACells, int g, int P) {
  int n = 0;
  if (ACells.table) {
    const std::uint8_t* row = ACells.table + std::size_t(g) * ACells.width;
    int c = 1;
#if defined(__SSE2__)
    // Sixteen columns at a time: the held ones as bytes 1, summed.
    __m128i sums = _mm_setzero_si128();
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi8(1);
    for (; c + 16 <= P + 1; c += 16) {
      const __m128i held = _mm_andnot_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c)), zero), one);
      sums = _mm_add_epi64(sums, _mm_sad_epu8(held, zero));
    }
    n = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#endif
    for (; c <= P; ++c) n += row[c] != 0;
  } else {
    for (int c = 1; c <= P; ++c) n += ACells.placed(g, c);
  }
  return n;
}

// The columns 1..P a byte table's row holds, ascending, into AColumns.
void HeldColumns(const std::uint8_t* ARow, int P, std::vector<int>& AColumns) {
  AColumns.clear();
  int c = 1;
  // Eight columns at a time while none is held.
  for (std::uint64_t word; c + 8 <= P + 1; c += 8) {
    std::memcpy(&word, ARow + c, sizeof word);
    if (word == 0) continue;
    for (int i = c; i < c + 8; ++i)
      if (ARow[i]) AColumns.push_back(i);
  }
  for (; c <= P; ++c)
    if (ARow[c]) AColumns.push_back(c);
}

// Whether any of v[0..n) is above limit.
bool AnyAbove(const int* v, int n, int limit) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i most = _mm_set1_epi32(limit);
  __m128i above = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4)
    above = _mm_or_si128(above, _mm_cmpgt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i)), most));
  if (_mm_movemask_epi8(above) != 0) return true;
#endif
  for (; i < n; ++i)
    if (v[i] > limit) return true;
  return false;
}

// With a byte table, a row's held cells each day, counted from its held columns: a take-back since the
// count leaves it too high, never too low. Without a table every day may hold cells.
class TRowDays {
public:
  TRowDays(const TCells& ACells, const std::vector<std::vector<int>>& ADays, int P) : fCells(ACells), fP(P) {
    if (!ACells.table) return;
    fDayOf.assign(std::size_t(std::max(P, 0)) + 1, 0);
    for (std::size_t d = 1; d < ADays.size(); ++d)
      for (const int c : ADays[d])
        if (c >= 1 && c <= P) fDayOf[std::size_t(c)] = int(d);
    fHeld.assign(ADays.size(), 0);
  }
  void Count(int g) {
    if (!fCells.table) return;
    std::fill(fHeld.begin(), fHeld.end(), 0);
    HeldColumns(fCells.table + std::size_t(g) * fCells.width, fP, fColumns);
    for (const int c : fColumns) ++fHeld[std::size_t(fDayOf[std::size_t(c)])];
  }
  bool Counted() const { return fCells.table != nullptr; }
  int Held(std::size_t d) const { return fHeld[d]; }
  // The day held none of the row's cells when counted.
  bool Empty(std::size_t d) const { return fCells.table && fHeld[d] == 0; }

private:
  const TCells& fCells;
  int fP;
  std::vector<int> fDayOf, fHeld, fColumns;
};

// The columns of each day, in column order.
std::vector<std::vector<int>> DaysOfColumns(const TCells& ACells) {
  const int D = NoDaysTD(), P = NoPeriodsTD();
  std::vector<std::vector<int>> days(std::size_t(D + 1));
  for (int c = 1; c <= P; ++c) {
    const int d = At(TheSchool.PeriodDay, ACells.period(c));
    if (d >= 1 && d <= D) days[std::size_t(d)].push_back(c);
  }
  return days;
}

// Whether a run of n periods may end at column c.
bool RunEnds(const TCells& ACells, int n, int c) {
  const int p = ACells.period(c);
  return n == 2 ? At(TheSchool.DoublePeriod, p) : n == 3 ? At(TheSchool.TriplePeriod, p) : At(TheSchool.QuadPeriod, p);
}

// The held columns of a day, and which of them lie in a double held there (pairs of held neighbours a
// double may join, taken from the first).
struct TDay {
  std::vector<int> held;
  std::vector<char> inDouble;
  int doubles = 0;
};

void HeldOn(const TCells& ACells, int g, const std::vector<int>& AColumns, TDay& ADay) {
  ADay.held.clear();
  ADay.inDouble.clear();
  ADay.doubles = 0;
  bool pairEnd = false;  // the column before ends a double
  for (std::size_t i = 0; i < AColumns.size(); ++i) {
    if (!Placed(ACells, g, AColumns[i])) {
      pairEnd = false;
      continue;
    }
    const bool joins = i > 0 && Placed(ACells, g, AColumns[i - 1]) && RunEnds(ACells, 2, AColumns[i]) && !pairEnd &&
                       (ADay.held.empty() || ADay.held.back() == AColumns[i - 1]);
    if (joins) {
      ADay.inDouble.back() = 1;
      ++ADay.doubles;
    }
    pairEnd = joins;
    ADay.held.push_back(AColumns[i]);
    ADay.inDouble.push_back(char(joins));
  }
}

// The day as Check Allocations reads it: n periods make one run of n that the group needs.
bool Explained(const TCells& ACells, int g, const std::vector<int>& AColumns, const TDay& ADay) {
  const int n = int(ADay.held.size());
  if (n < 2 || n > 4) return false;
  const int needs = n == 2 ? At(TheSchool.DoublesForGrp, g) : n == 3 ? At(TheSchool.TriplesForGrp, g) : At(TheSchool.QuadsForGrp, g);
  if (needs <= 0 || !RunEnds(ACells, n, ADay.held.back())) return false;
  const auto first = std::find(AColumns.begin(), AColumns.end(), ADay.held.front());
  const auto last = std::find(AColumns.begin(), AColumns.end(), ADay.held.back());
  return last - first == n - 1;
}

// Appends row g's resources, each once, to AHeld.
void AddRowResources(int g, std::vector<TResource>& AHeld) {
  if (g < 1 || g > Rows()) return;
  const std::size_t from = AHeld.size();
  SchoolFacts::ForEachResource(g, SchoolFacts::TRollClasses::OfClassGroups, [&AHeld, from](SchoolFacts::TResourceKind kind, int n) {
    if (std::find(AHeld.begin() + std::ptrdiff_t(from), AHeld.end(), TResource{kind, n}) == AHeld.end())
      AHeld.push_back({kind, n});
  });
}

// Each row's resources by a number of their own, 0 to count - 1: row g's are number[first[g]] up to
// number[first[g + 1]].
struct TNumbered {
  std::vector<int> first, number;
  int count = 0;
};

TNumbered NumberedResources(int ARows) {
  TNumbered n;
  std::vector<TResource> held;
  n.first.assign(std::size_t(ARows + 2), 0);
  for (int g = 1; g <= ARows; ++g) {
    n.first[std::size_t(g)] = int(held.size());
    AddRowResources(g, held);
  }
  n.first[std::size_t(ARows + 1)] = int(held.size());
  std::vector<std::int64_t> keys;
  keys.reserve(held.size());
  for (const TResource& r : held) keys.push_back(std::int64_t(int(r.first)) << 32 | std::uint32_t(r.second));
  std::vector<std::int64_t> distinct = keys;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  n.count = int(distinct.size());
  n.number.reserve(keys.size());
  for (std::int64_t k : keys) n.number.push_back(int(std::lower_bound(distinct.begin(), distinct.end(), k) - distinct.begin()));
  return n;
}

// NumberedResources of the rows, kept while a feasibility memo is held (the rows and what they hold are
// fixed then); made into AScratch where none is held.
const TNumbered& RowsNumbered(int ARows, TNumbered& AScratch) {
  static thread_local struct {
    std::uint64_t hold = 0;
    int rows = -1;
    TNumbered numbered;
  } kept;
  const std::uint64_t hold = FeasibilityMemoHold();
  if (hold == 0) {
    AScratch = NumberedResources(ARows);
    return AScratch;
  }
  if (kept.hold != hold || kept.rows != ARows) {
    kept.numbered = NumberedResources(ARows);
    kept.hold = hold;
    kept.rows = ARows;
  }
  return kept.numbered;
}

// The held cells, rows ascending within each column: the rows of column c are rows[start[c]] up to
// rows[start[c + 1]].
struct THeld {
  std::vector<int> start, rows;
};

THeld HeldByColumn(const TCells& ACells, int ARows, int P) {
  std::vector<std::pair<int, int>> cells;  // (column, row), row by row
  std::vector<int> columns;
  for (int g = 1; g <= ARows; ++g) {
    if (!ACells.table) {
      for (int c = 1; c <= P; ++c)
        if (ACells.placed(g, c)) cells.push_back({c, g});
      continue;
    }
    HeldColumns(ACells.table + std::size_t(g) * ACells.width, P, columns);
    for (const int c : columns) cells.push_back({c, g});
  }
  THeld held;
  held.start.assign(std::size_t(P + 2), 0);
  for (const auto& cell : cells) ++held.start[std::size_t(cell.first + 1)];
  for (int c = 1; c <= P; ++c) held.start[std::size_t(c + 1)] += held.start[std::size_t(c)];
  held.rows.resize(cells.size());
  std::vector<int> next(held.start.begin(), held.start.end() - 1);
  for (const auto& cell : cells) held.rows[std::size_t(next[std::size_t(cell.first)]++)] = cell.second;
  return held;
}

int TakeBackClashes(const TCells& ACells) {
  const int rows = Rows(), P = NoPeriodsTD();
  TNumbered scratch;
  const TNumbered& resources = RowsNumbered(rows, scratch);
  const THeld held = HeldByColumn(ACells, rows, P);
  const auto mine = [&resources](int g) {
    const int* n = resources.number.data();
    return std::make_pair(n + resources.first[std::size_t(g)], n + resources.first[std::size_t(g + 1)]);
  };
  std::vector<int> holders(std::size_t(resources.count), 0), here;
  // While a feasibility memo is held the rows apart from each row are kept: the rows of the period are
  // then held as bits, and only those not apart from a row are looked up in the table.
  const bool apartKept = FeasibilityMemoHold() != 0;
  const std::size_t words = std::size_t(rows) / 64 + 1;
  std::vector<std::uint64_t> hereBits(apartKept ? words : 0), apartScratch;
  int taken = 0;
  for (int c = 1; c <= P; ++c) {
    here.clear();
    for (int i = held.start[std::size_t(c)]; i < held.start[std::size_t(c + 1)]; ++i) {
      const int g = held.rows[std::size_t(i)];
      if (!Placed(ACells, g, c)) continue;
      here.push_back(g);
      for (auto [r, end] = mine(g); r != end; ++r) ++holders[std::size_t(*r)];
    }
    if (apartKept) {
      std::fill(hereBits.begin(), hereBits.end(), 0);
      for (const int g : here) hereBits[std::size_t(g) / 64] |= std::uint64_t(1) << (g % 64);
    }
    // The last row first: it gives way when it shares the period with a row it clashes with.
    for (auto it = here.rbegin(); it != here.rend(); ++it) {
      const int h = *it;
      if (!Placed(ACells, h, c)) continue;
      bool clash = false;
      for (auto [r, end] = mine(h); r != end && !clash; ++r) clash = holders[std::size_t(*r)] > 1;
      if (!clash && apartKept) {
        const std::uint64_t* apart = ApartColumn(h, words, apartScratch);
        for (std::size_t w = 0; w < words && !clash; ++w)
          for (std::uint64_t bits = hereBits[w] & ~apart[w]; bits != 0 && !clash; bits &= bits - 1) {
            const int g = int(w * 64) + std::countr_zero(bits);
            clash = g != h && RowsClash(g, h) && Placed(ACells, g, c);
          }
      } else if (!clash) {
        for (auto g = here.begin(); g != here.end() && !clash; ++g)
          clash = *g != h && RowsClash(*g, h) && Placed(ACells, *g, c);
      }
      if (!clash || !ACells.mayTake(h, c)) continue;
      ACells.takeBack(h, c);
      for (auto [r, end] = mine(h); r != end; ++r) --holders[std::size_t(*r)];
      ++taken;
    }
    for (int g : here)
      for (auto [r, end] = mine(g); r != end; ++r) holders[std::size_t(*r)] = 0;
  }
  return taken;
}

// A day holding more of group g's periods than its most single periods a day, with no double left to
// make and not one run the group needs, gives back the run's periods of the day, those outside a double
// and the last first, until it passes.
int TakeBackSpread(const TCells& ACells, const std::vector<std::vector<int>>& ADays) {
  MaximumSinglePeriodsPerDayForGroups();
  const int P = NoPeriodsTD();
  int taken = 0;
  TDay day, other;
  TRowDays rowDays(ACells, ADays, P);
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    if (!DoesOptimumSpreadApply(g)) continue;
    const int most = At(TheSchool.MaxSinglePrdsPerDayForGrp, g);
    // A day holds no more than the whole row.
    if (HeldInRow(ACells, g, P) <= most) continue;
    // The doubles left to make, found again once a cell of the row is taken back.
    int left = -1;
    auto doublesLeft = [&] {
      if (left >= 0) return left;
      int made = 0;
      for (std::size_t d = 1; d < ADays.size(); ++d) {
        if (rowDays.Empty(d)) continue;
        HeldOn(ACells, g, ADays[d], other);
        made += other.doubles;
      }
      left = std::max(0, At(TheSchool.DoublesForGrp, g) - made);
      return left;
    };
    // A cell taken back lies in the day being judged, so the later days' counts hold.
    rowDays.Count(g);
    for (std::size_t d = 1; d < ADays.size(); ++d) {
      // A day holding no more than the most passes as it is.
      const int onDay = rowDays.Counted() ? rowDays.Held(d)
                                          : int(std::count_if(ADays[d].begin(), ADays[d].end(),
                                                              [&](int c) { return Placed(ACells, g, c); }));
      if (onDay <= most) continue;
      for (;;) {
        HeldOn(ACells, g, ADays[d], day);
        if (int(day.held.size()) <= most || Explained(ACells, g, ADays[d], day) || doublesLeft() > 0 ||
            std::any_of(day.held.begin(), day.held.end(), [&](int c) { return Forced(ACells, g, c); }))
          break;
        int back = 0;
        for (bool outside : {true, false})
          for (std::size_t i = day.held.size(); back == 0 && i-- > 0;)
            if ((!outside || !day.inDouble[i]) && ACells.mayTake(g, day.held[i])) back = day.held[i];
        if (back == 0) break;
        ACells.takeBack(g, back);
        left = -1;
        ++taken;
      }
    }
  }
  return taken;
}

// A column holding groups that need more rooms of a room usage record than it has gives back the run's
// allocations of those groups there, the last row first.
int TakeBackRooms(const TCells& ACells) {
  const int P = NoPeriodsTD();
  int taken = 0;
  for (const TRoomPool& pool : RoomPools())
    for (int c = 1; c <= P; ++c) {
      int used = 0;
      for (const auto& [g, rooms] : pool.groups)
        if (Placed(ACells, g, c)) used += rooms;
      for (auto g = pool.groups.rbegin(); g != pool.groups.rend() && used > pool.rooms; ++g)
        if (Placed(ACells, g->first, c) && ACells.mayTake(g->first, c)) {
          ACells.takeBack(g->first, c);
          used -= g->second;
          ++taken;
        }
    }
  return taken;
}

// A group holding more of its periods in one half of a long cycle than the half-cycle limit allows
// gives back the run's periods of that half, those outside a double and the last first, until it passes.
int TakeBackHalves(const TCells& ACells, const std::vector<std::vector<int>>& ADays) {
  if (NoDaysTD() < 10) return 0;
  const int P = NoPeriodsTD();
  Halfway = NoPeriodsHalfWay();
  const Array1DInteger kept = TheCells.PeriodSpreadCheck;
  if (int(TheCells.PeriodSpreadCheck.size()) < P + 2) TheCells.PeriodSpreadCheck.assign(std::size_t(P + 2), 0);
  int taken = 0;
  TDay day;
  std::vector<int> heldColumns;
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    if (HeldInRow(ACells, g, P) == 0) continue;
    bool forced = false;
    for (int c = 1; ACells.forced && c <= P && !forced; ++c) forced = Forced(ACells, g, c);
    if (forced) continue;
    for (;;) {
      std::fill(TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end(), 0);
      if (ACells.table) {
        HeldColumns(ACells.table + std::size_t(g) * ACells.width, P, heldColumns);
        for (const int c : heldColumns) At(TheCells.PeriodSpreadCheck, ACells.period(c)) = 2;
      } else {
        for (int c = 1; c <= P; ++c)
          if (ACells.placed(g, c)) At(TheCells.PeriodSpreadCheck, ACells.period(c)) = 2;
      }
      CycleLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
      // The held periods are 2 before the test: none above it, none marked.
      if (!AnyAbove(TheCells.PeriodSpreadCheck.data() + 1, P, 2)) break;
      // Only a held period the limit marks may go.
      const auto over = [&](int c) { return Placed(ACells, g, c) && At(TheCells.PeriodSpreadCheck, ACells.period(c)) > 2; };
      if (std::none_of(ADays.begin() + 1, ADays.end(), [&](const std::vector<int>& AColumns) {
            return std::any_of(AColumns.begin(), AColumns.end(), over);
          }))
        break;
      int back = 0;
      for (bool outside : {true, false})
        for (std::size_t d = ADays.size(); back == 0 && d-- > 1;) {
          HeldOn(ACells, g, ADays[d], day);
          for (std::size_t i = day.held.size(); back == 0 && i-- > 0;)
            if ((!outside || !day.inDouble[i]) && At(TheCells.PeriodSpreadCheck, ACells.period(day.held[i])) > 2 &&
                ACells.mayTake(g, day.held[i]))
              back = day.held[i];
        }
      if (back == 0) break;
      ACells.takeBack(g, back);
      ++taken;
    }
  }
  TheCells.PeriodSpreadCheck = kept;
  return taken;
}

// A group holding more doubles than it needs, counted as Check Allocations counts them (a day of two
// periods that make a double), gives back one period of the run's own of a double day, the last day
// first, until it holds the doubles it needs.
int TakeBackDoubles(const TCells& ACells, const std::vector<std::vector<int>>& ADays) {
  const int P = NoPeriodsTD();
  int taken = 0;
  TDay day;
  TRowDays rowDays(ACells, ADays, P);
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    const int needs = At(TheSchool.DoublesForGrp, g);
    if (needs <= 0 || At(TheSchool.TriplesForGrp, g) > 0 || At(TheSchool.QuadsForGrp, g) > 0 || !DoesOptimumSpreadApply(g)) continue;
    // A double day holds two periods: too few held for more doubles than it needs.
    if (HeldInRow(ACells, g, P) < 2 * (needs + 1)) continue;
    rowDays.Count(g);
    std::vector<std::size_t> doubleDays;
    bool forced = false;
    for (std::size_t d = 1; d < ADays.size(); ++d) {
      if (rowDays.Empty(d)) continue;
      HeldOn(ACells, g, ADays[d], day);
      if (day.held.size() == 2 && day.doubles == 1) doubleDays.push_back(d);
      for (int c : day.held) forced = forced || Forced(ACells, g, c);
    }
    if (forced) continue;
    int excess = int(doubleDays.size()) - needs;
    for (auto d = doubleDays.rbegin(); d != doubleDays.rend() && excess > 0; ++d) {
      HeldOn(ACells, g, ADays[*d], day);
      const std::vector<int>& held = day.held;
      const int back = ACells.mayTake(g, held[1]) ? held[1] : ACells.mayTake(g, held[0]) ? held[0] : 0;
      if (back == 0) continue;
      ACells.takeBack(g, back);
      ++taken;
      --excess;
    }
  }
  return taken;
}

// A group holding more periods outside its doubles than it has singles gives back the run's periods
// outside a double, the last column first, until it passes. Placed in full, a double is one as Check
// Allocations counts it, a day of two periods that make one, and a period beside the double of a day of
// three goes first (the day then holds the double alone), the last day first.
int TakeBackLoneHalves(const TCells& ACells, const std::vector<std::vector<int>>& ADays) {
  const int P = NoPeriodsTD();
  int taken = 0;
  TDay day;
  TRowDays rowDays(ACells, ADays, P);
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    const int doubles = At(TheSchool.DoublesForGrp, g);
    if (doubles <= 0 || At(TheSchool.TriplesForGrp, g) > 0 || At(TheSchool.QuadsForGrp, g) > 0) continue;
    const int singles = std::max(0, At(TheSchool.PeriodsForGrp, g) - 2 * doubles);
    // No more held than its singles passes however its doubles lie.
    if (HeldInRow(ACells, g, P) <= singles) continue;
    rowDays.Count(g);
    if (ACells.forced && std::any_of(ADays.begin(), ADays.end(), [&](const std::vector<int>& AColumns) {
          return std::any_of(AColumns.begin(), AColumns.end(), [&](int c) { return Forced(ACells, g, c); });
        }))
      continue;
    for (;;) {
      // The doubles made, wherever they are and as Check Allocations counts them, and the periods each
      // way leaves outside them that may go.
      int held = 0, made = 0, counted = 0, outside = 0, uncounted = 0, beside = 0;
      for (std::size_t d = 1; d < ADays.size(); ++d) {
        if (rowDays.Empty(d)) continue;
        HeldOn(ACells, g, ADays[d], day);
        const int n = int(day.held.size());
        const bool alone = n == 2 && day.doubles == 1;
        held += n;
        made += day.doubles;
        counted += alone;
        for (int i = 0; i < n; ++i) {
          const int c = day.held[std::size_t(i)];
          if (!ACells.mayTake(g, c)) continue;
          if (!day.inDouble[std::size_t(i)]) outside = std::max(outside, c);
          if (alone) continue;
          uncounted = std::max(uncounted, c);
          if (n == 3 && day.doubles == 1 && !day.inDouble[std::size_t(i)]) beside = c;
        }
      }
      const bool full = held >= At(TheSchool.PeriodsForGrp, g);
      if (held - 2 * std::min(doubles, full ? counted : made) - singles <= 0) break;
      const int back = !full ? outside : beside ? beside : uncounted;
      if (back == 0) break;
      ACells.takeBack(g, back);
      ++taken;
    }
  }
  return taken;
}

}  // namespace

bool RowsClash(int g, int h) {
  if (g < 0 || h < 0 || g >= int(ArrayGroupClash.size()) || h >= int(ArrayGroupClash[std::size_t(g)].size())) return false;
  return SchoolFacts::Clash(ArrayGroupClash[std::size_t(g)][std::size_t(h)]);
}

std::vector<TRoomPool> RoomPools() {
  const int U = std::min(int(TheSchool.RURGroups.size()), int(TheSchool.RURRoomLimit.size())) - 2, G = NoGroupsTD();
  std::vector<TRoomPool> pools;
  for (int r = 1; r <= U; ++r) {
    const Array1DInteger& need = At(TheSchool.RURGroups, r);
    if (int(need.size()) < G + 1) continue;
    TRoomPool pool;
    pool.record = r;
    pool.rooms = At(TheSchool.RURRoomLimit, r);
    for (int g = 1; g <= G; ++g)
      if (At(need, g) > 0) pool.groups.push_back({g, At(need, g)});
    if (!pool.groups.empty()) pools.push_back(std::move(pool));
  }
  return pools;
}

std::vector<SchoolFacts::TResource> RowResources(int g) {
  std::vector<TResource> held;
  AddRowResources(g, held);
  return held;
}

TTakenBack TakeBack(const TCells& ACells) {
  TTakenBack taken;
  taken.clashes = TakeBackClashes(ACells);
  const std::vector<std::vector<int>> days = DaysOfColumns(ACells);
  taken.rooms = TakeBackRooms(ACells);
  taken.spread = TakeBackSpread(ACells, days);
  taken.halves = TakeBackHalves(ACells, days);
  taken.doubles = TakeBackDoubles(ACells, days);
  taken.loneHalves = TakeBackLoneHalves(ACells, days);
  return taken;
}

}  // namespace BrokenAllocations
