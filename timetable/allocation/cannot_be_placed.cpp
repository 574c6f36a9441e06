#include "timetable/allocation/cannot_be_placed.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace AllocationRun {

namespace {

// How the daily limit test bounds group g's day distribution: the most periods a day may hold (more than
// a day has where it bounds nothing), and whether the days' allowances cover the cycle (row[n] days of n
// periods).
struct TSpreadBound {
  int perDay = 0;
  bool wholeCycle = false;
};
TSpreadBound SpreadBound(int g) {
  const TDailyBound bound = DailyLimitBound(g, TheSchool.GroupMaxPeriodsPerDay, MaxNoPeriodInDay());
  if (bound.Limit == 0) return {MaxNoPeriodInDay() + 1, false};
  return {bound.Limit, bound.MostDaysFull};
}

// The most periods a group can hold under its day distribution when day d has open[d] cells for it, as
// far as the daily limit test bounds it: where the distribution covers the cycle, the days' allowances
// given to the days with the most cells first; where the test bounds only the periods of a day, that many
// a day; where it bounds nothing, every open cell.
int SpreadCapacity(int g, std::vector<int> open) {
  const TSpreadBound bound = SpreadBound(g);
  std::sort(open.begin(), open.end(), std::greater<int>());
  int capacity = 0;
  if (bound.wholeCycle) {
    const Array1DInteger& row = At(TheSchool.GroupMaxPeriodsPerDay, g);
    std::vector<int> allowances;
    for (int n = std::min(bound.perDay, int(row.size()) - 1); n >= 1; --n)
      for (int k = 0; k < row[std::size_t(n)]; ++k) allowances.push_back(n);
    for (std::size_t i = 0; i < open.size() && i < allowances.size(); ++i) capacity += std::min(open[i], allowances[i]);
    return capacity;
  }
  for (int n : open) capacity += std::min(n, bound.perDay);
  return capacity;
}

// The most periods of group g either half of the cycle may hold under the half-cycle limit test, which
// binds on a cycle of ten days or more with the optimise-spread option on: the fuller half is held to
// the allowance of its distribution (in doubles where every day of it holds a double), and a half may
// pass that only while the other holds one period fewer at most. -1 where the test bounds nothing.
int HalfMost(int g) {
  if (g < 1 || g > NoGroupsTD() || NoDaysTD() <= 9 || !MiscTD || !MiscTD->GetOptimiseSpread() || !DoesOptimumSpreadApply(g))
    return -1;
  const Array1DInteger& row = At(TheSchool.GroupMaxPeriodsPerDay, g);
  const int L = std::min(MaxNoPeriodInDay(), int(row.size()) - 1);
  if (L < 2) return -1;
  int lo = L, hi = 0, total = 0;
  for (int n = 1; n <= L; ++n)
    if (row[std::size_t(n)] > 0) {
      lo = std::min(lo, n);
      hi = std::max(hi, n);
    }
  for (int n = lo; n <= hi; ++n) total += n * row[std::size_t(n)];
  if (hi >= total) return -1;
  const int even = (RowPeriods(g) + 1) / 2;
  if (row[0] == row[2]) return std::max(2 * ((total / 2 + 1) / 2), even);
  return std::max((total + 1) / 2, even);
}

// Where the half-cycle limit test bounds group g: the most its halves can hold, each no more than HalfMost
// (or what the half holds already) and than the cells open to it there, or, for a group of single periods,
// what its spread lets the half's days hold (a day split by the half-way period counted in each); -1
// where the test bounds nothing.
struct THalves {
  int most = -1, capacity = -1;
};
THalves Halves(const Array2DByte& APrepared, int g) {
  const int most = HalfMost(g);
  if (most < 0) return {};
  const int D = NoDaysTD(), halfway = NoPeriodsHalfWay();
  THalves halves{most, 0};
  const bool singles = At(TheSchool.DoublesForGrp, g) == 0 && At(TheSchool.TriplesForGrp, g) == 0 && At(TheSchool.QuadsForGrp, g) == 0;
  for (const bool first : {true, false}) {
    std::vector<int> open(std::size_t(D), 0);
    int held = 0;
    for (int c = first ? 1 : halfway + 1, last = first ? halfway : NoPeriodsTD(); c <= last; ++c)
      if (const int d = FirstGeneration::ColumnDay(c); d >= 1 && d <= D && OpenOrHeldAfterPreparation(APrepared, g, c)) {
        ++open[std::size_t(d - 1)];
        held += HeldAt(APrepared, g, c);
      }
    const int cells = std::accumulate(open.begin(), open.end(), 0);
    halves.capacity += std::min(std::max(most, held), singles ? SpreadCapacity(g, open) : cells);
  }
  return halves;
}

}  // namespace

namespace {

// "1 period", "2 periods".
QString Periods(int n) { return Counted(n, "period", "periods"); }

// The room usage records some group needs rooms of, and of each group the records it needs, with how
// many rooms.
class TRoomUsage {
public:
  TRoomUsage() : fPools(BrokenAllocations::RoomPools()), fOf(std::size_t(std::max(NoGroupsTD(), 0)) + 1) {
    for (std::size_t i = 0; i < fPools.size(); ++i)
      for (const auto& [g, rooms] : fPools[i].groups)
        if (g >= 1 && g < int(fOf.size())) fOf[std::size_t(g)].emplace_back(i, rooms);
  }
  const std::vector<BrokenAllocations::TRoomPool>& Pools() const { return fPools; }
  // The first record of which group g needs more rooms than it has: its index in Pools (-1 for none), and
  // the rooms g needs of it.
  struct TTooMany {
    int pool = -1, rooms = 0;
  };
  TTooMany TooManyAlone(int g) const {
    if (g < 1 || g >= int(fOf.size())) return {};
    for (const auto& [i, rooms] : fOf[std::size_t(g)])
      if (rooms > fPools[i].rooms) return {int(i), rooms};
    return {};
  }
  // Whether groups g and h together need more rooms of some record than it has.
  bool TooManyTogether(int g, int h) const {
    if (g < 1 || h < 1 || g >= int(fOf.size()) || h >= int(fOf.size()) || g == h) return false;
    for (const auto& [i, rooms] : fOf[std::size_t(g)])
      for (const auto& [j, others] : fOf[std::size_t(h)])
        if (i == j && rooms + others > fPools[i].rooms) return true;
    return false;
  }
  // The code of the record of Pools' index i.
  QString Code(std::size_t i) const {
    const int record = fPools[i].record;
    QString code;
    if (RURTDList)
      for (TRURTD* rur : RURTDList->Records())
        if (rur->GetOrderNo() == record) code = rur->GetCode();
    return code;
  }

private:
  std::vector<BrokenAllocations::TRoomPool> fPools;
  std::vector<std::vector<std::pair<std::size_t, int>>> fOf;
};

// What no timetable can place: why, what that names, the rows concerned, and how many of their periods
// are too many.
struct TImpossible {
  QString why;
  TNamed named;
  std::vector<int> rows;
  int excess = 0;
  int doubles = 0;  // of them, doubles too many (two periods each)
  int cut = 0;          // the group that loses them, when not the one of rows with the most periods left
  std::vector<std::pair<int, int>> cuts = {};  // else, when set: each row that loses some, and how many
  std::vector<int> reads = {};  // the rows besides those whose periods and spreads the finding rests on
  bool alone = false;           // a row's own cells and spread bound what it can hold, whatever the others do
};

// Where the daily limit test holds row g to three periods a day or fewer, or the row's doubles, triples
// and quadruples outnumber the days (one of them a day, as the stage check counts the days a group
// needs), a day holds one double, triple or quadruple: the days on which the row could still make a
// double (a pair of its cells where a double may end, each open or held, on a day that holds none of its
// doubles yet), and the doubles it still needs, its doubles less those its held cells make. Where the test
// lets a day hold more, a day holds as many doubles as it has such pairs apart, not joined at a period
// where a double may end: the most of them in cells open or held, and all the row's doubles.
struct TDoubleDays {
  int days = 0, needed = 0;
  bool onePerDay = true;
};
TDoubleDays DoubleDays(const Array2DByte& APrepared, int g) {
  const auto usable = [&APrepared, g](int c) { return OpenOrHeldAfterPreparation(APrepared, g, c); };
  const auto sameDay = [](int c) { return FirstGeneration::ColumnDay(c) == FirstGeneration::ColumnDay(c - 1); };
  const SchoolFacts::TGroupDays lessons =
      SchoolFacts::GroupDays(At(TheSchool.PeriodsForGrp, g), At(TheSchool.DoublesForGrp, g), At(TheSchool.TriplesForGrp, g), At(TheSchool.QuadsForGrp, g));
  if (SpreadBound(g).perDay > 3 && lessons.lessons <= NoDaysTD()) {
    // Two doubles side by side where a double may end between them count as three.
    int pairs = 0, last = -1;
    for (int c = 2, P = NoPeriodsTD(); c <= P; ++c) {
      if (!FirstGeneration::ColumnDouble(c) || !sameDay(c) || !usable(c - 1) || !usable(c) || last >= c - 1) continue;
      if (last == c - 2 && FirstGeneration::ColumnDouble(c - 1) && sameDay(c - 1)) continue;
      ++pairs;
      last = c;
    }
    return {pairs, At(TheSchool.DoublesForGrp, g), false};
  }
  std::set<int> open, made;
  for (int c = 2, P = NoPeriodsTD(); c <= P; ++c) {
    const int d = FirstGeneration::ColumnDay(c);
    if (!FirstGeneration::ColumnDouble(c) || !sameDay(c)) continue;
    if (HeldAt(APrepared, g, c - 1) && HeldAt(APrepared, g, c)) made.insert(d);
    else if (usable(c - 1) && usable(c)) open.insert(d);
  }
  for (int d : made) open.erase(d);
  return {int(open.size()), std::max(0, At(TheSchool.DoublesForGrp, g) - int(made.size()))};
}

// The cells open to row g after the preparation, in all and on each day.
struct TOpenCells {
  int cells = 0;
  std::vector<int> byDay;
};
TOpenCells OpenCells(const Array2DByte& APrepared, int g) {
  const int D = NoDaysTD();
  TOpenCells open{0, std::vector<int>(std::size_t(std::max(D, 0)), 0)};
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) {
    if (!OpenOrHeldAfterPreparation(APrepared, g, c)) continue;
    ++open.cells;
    const int d = FirstGeneration::ColumnDay(c);
    if (d >= 1 && d <= D) ++open.byDay[std::size_t(d - 1)];
  }
  return open;
}

// The most periods group g's spread lets it hold on the cells open to it: on their days, and in the halves
// of the cycle where their limit test bounds it.
int SpreadCapacityWithHalves(const Array2DByte& APrepared, int g) {
  const int capacity = SpreadCapacity(g, OpenCells(APrepared, g).byDay);
  const THalves halves = Halves(APrepared, g);
  return halves.most >= 0 ? std::min(capacity, halves.capacity) : capacity;
}

TImpossible ImpossibleGroup(const Array2DByte& APrepared, const Array2DByte& ACells, const TRoomUsage& AUsage) {
  for (int g = 1, G = NoGroupsTD(); g <= G; ++g) {
    if (RowPeriodsLeft(ACells, g) <= 0 || g >= int(APrepared.size())) continue;
    const int periods = RowPeriods(g);
    // A group that needs more rooms of a room usage record than it has: no period can hold it, whatever
    // a preparation left open; only what it holds stands.
    if (const auto [pool, rooms] = AUsage.TooManyAlone(g); pool >= 0) {
      int held = 0;
      for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) held += HeldAt(APrepared, g, c);
      return {QString("%1 cannot be scheduled: it needs %2 of Room Usage Record %3, which has %4.")
                  .arg(AllocationRowName(g), Counted(rooms, "room", "rooms"), AUsage.Code(std::size_t(pool)),
                       QString::number(AUsage.Pools()[std::size_t(pool)].rooms)),
              {TNamed::Scheduled, {g}}, {g}, std::max(0, periods - held)};
    }
    const TOpenCells openCells = OpenCells(APrepared, g);
    const std::vector<int>& open = openCells.byDay;
    const int cells = openCells.cells;
    const int days = int(std::count_if(open.begin(), open.end(), [](int n) { return n > 0; }));
    if (cells < periods)
      return {QString("%1 cannot be scheduled: it has %2 to allocate and only %3 open to it.")
                  .arg(AllocationRowName(g), Periods(periods), Periods(cells)),
              {TNamed::Scheduled, {g}}, {g}, periods - cells};
    if (const TDoubleDays doubles = DoubleDays(APrepared, g); doubles.needed > doubles.days)
      return {(doubles.onePerDay ? QString("%1 cannot be scheduled with its doubles: it has %2 to allocate and "
                                           "only %3 of the days open to it can hold one (one double a day).")
                                 : QString("%1 cannot be scheduled with its doubles: it has %2 to allocate and "
                                           "the days open to it can hold only %3 of them apart from one another."))
                  .arg(AllocationRowName(g), Counted(doubles.needed, "double", "doubles"), QString::number(doubles.days)),
              {TNamed::Doubles, {g}}, {g}, 2 * (doubles.needed - doubles.days), doubles.needed - doubles.days};
    const int capacity = SpreadCapacity(g, open);
    if (capacity < periods)
      return {QString("%1 cannot be scheduled with its spread: it has %2 to allocate and its spread allows "
                      "only %3 on the %4 open to it.")
                  .arg(AllocationRowName(g), Periods(periods), QString::number(capacity), Counted(days, "day", "days")),
              {TNamed::Spread, {g}}, {g}, periods - capacity};
    if (const THalves halves = Halves(APrepared, g); halves.most >= 0 && halves.capacity < periods)
      return {QString("%1 cannot be scheduled with its spread: it has %2 to allocate and its spread, no more than %3 "
                      "in either half of the cycle, allows only %4 on the %5 open to it.")
                  .arg(AllocationRowName(g), Periods(periods), QString::number(halves.most), QString::number(halves.capacity),
                       Counted(days, "day", "days")),
              {TNamed::Spread, {g}}, {g}, periods - halves.capacity};
  }
  return {};
}

// Whether rows g and h may not share a period: by the clash table, or for want of the rooms of a room
// usage record.
bool Clash(int g, int h, const TRoomUsage& AUsage) { return BrokenAllocations::RowsClash(g, h) || AUsage.TooManyTogether(g, h); }

// Rows no two of which may share a period.
bool AllClash(const std::vector<int>& ARows, const TRoomUsage& AUsage) {
  for (auto a = ARows.begin(); a != ARows.end(); ++a)
    for (auto b = std::next(a); b != ARows.end(); ++b)
      if (!Clash(*a, *b, AUsage)) return false;
  return true;
}

// A teacher, room or roll class with rows, or the groups of a room usage record no two of which its rooms
// hold together: its kind's word ("Teacher "), its code, its kind and number in its kind's list (a record
// as a room, its order number negated), its rows (sorted, each once), and what its sentences call them.
struct TResource {
  const char* kind;
  QString code;
  SchoolFacts::TResourceKind resource;
  int number;
  std::vector<int> rows;
  const TRoomUsage* usage;
  QString members = "groups and meetings";
  bool Has(int g) const { return std::binary_search(rows.begin(), rows.end(), g); }
  // Whether no two of its rows may share a period; worked out when first asked.
  bool AllClash() const {
    if (!fAllClash) fAllClash = AllocationRun::AllClash(rows, *usage);
    return *fAllClash;
  }
  mutable std::optional<bool> fAllClash = {};
};

// Every teacher, room and roll class with rows; then, of each room usage record, its groups that need
// more than half its rooms (and no more than it has): no two of them may share a period.
std::vector<TResource> AllResources(const TRoomUsage& AUsage) {
  std::vector<TResource> found;
  const struct {
    const Array2DInteger* rows;
    TBaseNameList* list;
    const char* kind;
    SchoolFacts::TResourceKind resource;
  } kinds[] = {{&TheSchool.GroupNoFromTchr, TeacherTDList, "Teacher ", SchoolFacts::TResourceKind::Teacher},
               {&TheSchool.GroupNoFromRm, RoomTDList, "Room ", SchoolFacts::TResourceKind::Room},
               {&GroupNoFromRC, RollClassTDList, "Roll Class ", SchoolFacts::TResourceKind::RollClass}};
  for (const auto& kind : kinds) {
    const int n = kind.list ? kind.list->Count() : 0;
    for (int x = 1; x <= n && x < int(kind.rows->size()); ++x) {
      const Array1DInteger& row = (*kind.rows)[std::size_t(x)];
      if (row.empty()) continue;
      std::vector<int> rows;
      for (int i = 1; i <= row[0] && i < int(row.size()); ++i) rows.push_back(row[std::size_t(i)]);
      std::sort(rows.begin(), rows.end());
      rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
      found.push_back({kind.kind, kind.list->Items(x - 1)->GetCode(), kind.resource, x, std::move(rows), &AUsage});
    }
  }
  for (std::size_t i = 0; i < AUsage.Pools().size(); ++i) {
    const BrokenAllocations::TRoomPool& pool = AUsage.Pools()[i];
    std::vector<int> rows;
    for (const auto& [g, rooms] : pool.groups)
      if (2 * rooms > pool.rooms && rooms <= pool.rooms) rows.push_back(g);
    if (rows.empty()) continue;
    TResource record{"Room Usage Record ", AUsage.Code(i), SchoolFacts::TResourceKind::Room, -pool.record, std::move(rows), &AUsage,
                     pool.rooms == 1 ? QString("groups that need its one room")
                                     : QString("groups that need more than half of its %1 rooms").arg(pool.rooms)};
    record.fAllClash = true;
    found.push_back(std::move(record));
  }
  return found;
}

// The periods the rows of a resource need, and those open to any of them.
struct TLoad {
  int needed = 0, open = 0;
};
TLoad LoadOf(const Array2DByte& APrepared, const std::vector<int>& ARows) {
  TLoad load;
  for (int g : ARows) load.needed += RowPeriods(g);
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c)
    for (int g : ARows)
      if (OpenOrHeldAfterPreparation(APrepared, g, c)) {
        ++load.open;
        break;
      }
  return load;
}

// The cells each row may have after the preparation (OpenOrHeldAfterPreparation), and those held, a bit a
// period.
class TOpenRows {
public:
  explicit TOpenRows(const Array2DByte& APrepared) : fWords((NoPeriodsTD() + 64) / 64) {
    const int P = NoPeriodsTD(), rows = AllocationRows();
    fBits.assign(std::size_t(rows + 1) * std::size_t(fWords), 0);
    fHeld.assign(fBits.size(), 0);
    for (int g = 1; g <= rows; ++g)
      for (int c = 1; c <= P; ++c) {
        const std::uint64_t bit = std::uint64_t(1) << (c % 64);
        if (OpenOrHeldAfterPreparation(APrepared, g, c)) fBits[Word(g, c)] |= bit;
        if (HeldAt(APrepared, g, c)) fHeld[Word(g, c)] |= bit;
      }
  }
  // Row g's bits, fWords words.
  const std::uint64_t* Of(int g) const { return fBits.data() + std::size_t(g) * std::size_t(fWords); }
  const std::uint64_t* HeldOf(int g) const { return fHeld.data() + std::size_t(g) * std::size_t(fWords); }
  int Words() const { return fWords; }
  // The periods open to g that AUnion lacks.
  int Outside(int g, const std::vector<std::uint64_t>& AUnion) const {
    int n = 0;
    for (int w = 0; w < fWords; ++w) n += std::popcount(Of(g)[w] & ~AUnion[std::size_t(w)]);
    return n;
  }
  void AddTo(int g, std::vector<std::uint64_t>& AUnion) const {
    for (int w = 0; w < fWords; ++w) AUnion[std::size_t(w)] |= Of(g)[w];
  }

private:
  std::size_t Word(int g, int c) const { return std::size_t(g) * std::size_t(fWords) + std::size_t(c / 64); }
  int fWords;
  std::vector<std::uint64_t> fBits, fHeld;
};

// Of one row, what the spread finding reads of it alone (ImpossibleWithSpreads): its periods, those it holds
// on a day, those it still needs, the most more it may take in all and on each day.
struct TRowSpread {
  int periods = 0, held = 0, need = 0, more = 0;
  std::vector<int> onDay;
  // Where the half-cycle limit test bounds the row, the most more in the first half of the cycle and in
  // the second; else the most more in all, and 0.
  bool halves = false;
  int inHalf[2] = {0, 0};
  // Of cell c, the half of the cycle the row's flow counts it in (0 where the halves bound nothing).
  int HalfOf(int c) const { return halves && c > NoPeriodsHalfWay() ? 1 : 0; }
};
TRowSpread RowSpread(const Array2DByte& APrepared, int g);

// What the findings read of one state: the cells after the preparation and now, and what they share, built
// when first asked for.
class TScan {
public:
  TScan(const Array2DByte& APrepared, const Array2DByte& ACells, const TRoomUsage& AUsage)
      : prepared(APrepared), cells(ACells), usage(AUsage) {}
  const std::vector<TResource>& Resources() {
    if (!fResources) fResources = AllResources(usage);
    return *fResources;
  }
  bool Clash(int g, int h) const { return AllocationRun::Clash(g, h, usage); }
  const TOpenRows& Open() {
    if (!fOpen) fOpen.emplace(prepared);
    return *fOpen;
  }
  // The load of the i-th resource.
  const TLoad& Load(std::size_t i) {
    if (fLoads.empty()) fLoads.resize(Resources().size());
    if (!fLoads[i]) fLoads[i] = LoadOf(prepared, Resources()[i].rows);
    return *fLoads[i];
  }
  const TRowSpread& Spread(int g) {
    // Sized once for every row, so that a reference given out stays good.
    if (fSpreads.size() <= std::size_t(g)) fSpreads.resize(std::max(std::size_t(g), std::size_t(AllocationRows())) + 1);
    if (!fSpreads[std::size_t(g)]) fSpreads[std::size_t(g)] = RowSpread(prepared, g);
    return *fSpreads[std::size_t(g)];
  }
  // The periods of each day d, bits as Open() keeps them, at [d]; at [0] those of any day.
  const std::vector<std::vector<std::uint64_t>>& DayPeriods() {
    if (fDayPeriods.empty()) {
      const int D = NoDaysTD(), words = Open().Words();
      fDayPeriods.assign(std::size_t(std::max(D, 0)) + 1, std::vector<std::uint64_t>(std::size_t(words), 0));
      for (int c = 1, P = NoPeriodsTD(); c <= P; ++c)
        if (const int d = FirstGeneration::ColumnDay(c); d >= 1 && d <= D)
          for (const int at : {0, d}) fDayPeriods[std::size_t(at)][std::size_t(c / 64)] |= std::uint64_t(1) << (c % 64);
    }
    return fDayPeriods;
  }
  // RowPeriods of each row, 0 to AllocationRows().
  const std::vector<int>& Periods() {
    if (fPeriods.empty()) {
      fPeriods.assign(1, 0);
      for (int g = 1, rows = AllocationRows(), G = NoGroupsTD(); g <= rows; ++g) fPeriods.push_back(RowPeriods(g, G));
    }
    return fPeriods;
  }
  const Array2DByte& prepared;
  const Array2DByte& cells;
  const TRoomUsage& usage;

private:
  std::vector<int> fPeriods;
  std::optional<std::vector<TResource>> fResources;
  std::optional<TOpenRows> fOpen;
  std::vector<std::optional<TLoad>> fLoads;
  std::vector<std::optional<TRowSpread>> fSpreads;
  std::vector<std::vector<std::uint64_t>> fDayPeriods;
};

TImpossible ImpossibleResource(TScan& AScan) {
  const std::vector<TResource>& resources = AScan.Resources();
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const TResource& r = resources[i];
    int left = 0;
    for (int g : r.rows) left += RowPeriodsLeft(AScan.cells, g);
    if (left == 0) continue;
    const TLoad& load = AScan.Load(i);
    if (load.open < load.needed)
      return {QString("%1%2 cannot be scheduled: its %3 need %4 and only %5 %6 open to them.")
                  .arg(r.kind, r.code, r.members, Periods(load.needed), Periods(load.open), IsAre(load.open)),
              {TNamed::Scheduled, {}, r.resource, r.number}, r.rows, load.needed - load.open};
  }
  return {};
}

// A row with periods left kept out of its open periods by a resource whose rows need every period open to
// them: in such a period the row clashes with each of the resource's rows open there, so that placing it
// there leaves the resource a period short. With too few periods open to it otherwise, no timetable gives
// it all its periods.
TImpossible ImpossibleBeside(TScan& AScan) {
  const int rows = AllocationRows();
  const Array2DByte& ACells = AScan.cells;
  TImpossible found;
  const std::vector<TResource>& resources = AScan.Resources();
  for (std::size_t i = 0; i < resources.size() && found.why.isEmpty(); ++i) {
    const TResource& r = resources[i];
    const std::vector<int>& ARows = r.rows;
    const TLoad& load = AScan.Load(i);
    // Only rows that never share a period need every period open to them.
    if (load.needed == 0 || load.open != load.needed || !r.AllClash()) continue;
    const TOpenRows* open = &AScan.Open();
    const int words = open->Words();
    // The periods open to the resource's rows.
    std::vector<std::uint64_t> needed(std::size_t(words), 0);
    for (int h : ARows)
      for (int w = 0; w < words; ++w) needed[std::size_t(w)] |= open->Of(h)[w];
    std::vector<std::uint64_t> usable(std::size_t(words), 0);
    for (int g = 1; g <= rows && found.why.isEmpty(); ++g) {
      if (r.Has(g) || RowPeriodsLeft(ACells, g) <= 0 || g >= int(ArrayGroupClash.size())) continue;
      // Usable: a period g holds already, one none of the resource's rows is open in, or one a row of the
      // resource open there may share with g.
      for (int w = 0; w < words; ++w) usable[std::size_t(w)] = open->HeldOf(g)[w] | ~needed[std::size_t(w)];
      for (int h : ARows)
        if (!AScan.Clash(g, h))
          for (int w = 0; w < words; ++w) usable[std::size_t(w)] |= open->Of(h)[w];
      int count = 0;
      for (int w = 0; w < words; ++w) count += std::popcount(open->Of(g)[w] & usable[std::size_t(w)]);
      const int periods = RowPeriods(g);
      if (count < periods)
        found = {QString("%1 cannot be scheduled: it has %2 to allocate and only %3 open to it leave %4%5 a period "
                         "for its own %6, which need every period open to them and clash with it.")
                     .arg(AllocationRowName(g), Periods(periods), Periods(count), r.kind, r.code, r.members),
                 {TNamed::Scheduled, {g}}, {g}, periods - count};
      if (!found.why.isEmpty()) found.reads = ARows;
    }
  }
  return found;
}

// Rows no two of which may share a period hold their periods in periods of their own: together they need
// no more than the periods open to any of them. A resource's rows, which clash with each other, are taken
// with the rows that clash with every one of them and add more periods than they open, as long as any do;
// of the resources where that needs more than is open, the one that takes the fewest rows (and periods).
TImpossible ImpossibleWithRowsBeside(TScan& AScan) {
  const int rows = std::min(AllocationRows(), int(ArrayGroupClash.size()) - 2);
  const Array2DByte& ACells = AScan.cells;
  TImpossible found;
  // What was found: the rows added to the resource's, and their periods; the fewest of both kept.
  std::pair<std::size_t, int> fewest{0, 0};
  for (const TResource& r : AScan.Resources()) {
    if (!r.AllClash()) continue;
    const TOpenRows& open = AScan.Open();
    const std::vector<int>& periods = AScan.Periods();
    const std::vector<int>& ARows = r.rows;
    std::vector<std::uint64_t> in(std::size_t(open.Words()), 0);
    int needed = 0;
    for (int g : ARows) {
      open.AddTo(g, in);
      needed += RowPeriods(g);
    }
    std::vector<int> beside;
    for (int g = 1; g <= rows; ++g) {
      if (periods[std::size_t(g)] <= 0) continue;
      bool all = true;
      for (auto h = ARows.begin(); h != ARows.end() && all; ++h) all = AScan.Clash(g, *h);
      if (all && !r.Has(g)) beside.push_back(g);
    }
    // Taken, in turn, the first of those that clash with every row taken so far that adds the most; the
    // others leave the candidates as each is taken.
    std::vector<int> taken;
    int added = 0;
    while (found.why.isEmpty() || taken.size() < fewest.first) {
      int best = 0, gain = 0;
      for (int g : beside)
        if (const int more = periods[std::size_t(g)] - open.Outside(g, in); more > gain) {
          best = g;
          gain = more;
        }
      if (best == 0) break;
      std::erase_if(beside, [best, &AScan](int g) { return g == best || !AScan.Clash(g, best); });
      taken.push_back(best);
      open.AddTo(best, in);
      needed += RowPeriods(best);
      added += RowPeriods(best);
    }
    if (taken.empty() || (!found.why.isEmpty() && std::pair(taken.size(), added) >= fewest)) continue;
    int left = 0, openCount = 0;
    for (int g : ARows) left += RowPeriodsLeft(ACells, g);
    for (int g : taken) left += RowPeriodsLeft(ACells, g);
    for (std::uint64_t w : in) openCount += std::popcount(w);
    if (left == 0 || needed <= openCount) continue;
    QStringList names;
    for (int g : taken) names << AllocationRowName(g);
    fewest = {taken.size(), added};
    found = {QString("%1 cannot be scheduled beside %2%3: %4 with each of its %5%6, and together they need %7 and "
                     "only %8 %9 open to them.")
                 .arg(names.join(", "), r.kind, r.code, taken.size() == 1 ? "it clashes" : "they clash", r.members,
                      taken.size() == 1 ? "" : " and with each other", Periods(needed), Periods(openCount),
                      IsAre(openCount)),
             {TNamed::Beside, taken, r.resource, r.number}, taken, needed - openCount};
    // Of them, the added group with the most periods left loses what is too many.
    for (int g : taken)
      if (g <= NoGroupsTD() && (found.cut == 0 || RowPeriodsLeft(ACells, g) > RowPeriodsLeft(ACells, found.cut)))
        found.cut = g;
    found.rows.insert(found.rows.end(), ARows.begin(), ARows.end());
  }
  return found;
}

// The most periods row g's spread lets it hold on one day.
int ADaysMost(int g) {
  std::vector<int> oneDay(std::size_t(std::max(NoDaysTD(), 1)), 0);
  oneDay[0] = MaxNoPeriodInDay();
  return SpreadCapacity(g, oneDay);
}

// Whether groups a and b can hold the same periods, all theirs, as far as their spreads and doubles say:
// some count of periods a day, within the periods open to both, that each one's spread holds, with a day
// of two or more for each of the doubles of either. Gives up (true) past a bound of work.
bool CanShare(int a, int b, const Array2DByte& APrepared) {
  const int D = NoDaysTD(), periods = RowPeriods(a);
  std::vector<int> both(std::size_t(std::max(D, 0)), 0);
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) {
    const int d = FirstGeneration::ColumnDay(c);
    if (d >= 1 && d <= D && OpenOrHeldAfterPreparation(APrepared, a, c) && OpenOrHeldAfterPreparation(APrepared, b, c))
      ++both[std::size_t(d - 1)];
  }
  const int most = std::min(ADaysMost(a), ADaysMost(b));
  const int doubles = std::max(At(TheSchool.DoublesForGrp, a), At(TheSchool.DoublesForGrp, b));
  std::vector<int> day(both.size(), 0);
  int work = 100000;
  const std::function<bool(int, int, int)> from = [&](int d, int left, int twos) {
    if (--work < 0) return true;
    if (d == D) {
      return left == 0 && twos >= doubles && SpreadCapacity(a, day) >= periods && SpreadCapacity(b, day) >= periods;
    }
    int rest = 0;
    for (int e = d; e < D; ++e) rest += std::min(both[std::size_t(e)], most);
    if (rest < left) return false;
    for (int n = std::min({both[std::size_t(d)], most, left}); n >= 0; --n) {
      day[std::size_t(d)] = n;
      if (from(d + 1, left - n, twos + (n >= 2))) return true;
    }
    day[std::size_t(d)] = 0;
    return false;
  };
  return from(0, periods, 0);
}

// Two resources whose rows clash with each other and need every period open to them, the same periods,
// and whose rows are the same but for one each: those two hold the periods the others leave, the same
// ones. Where their spreads and doubles cannot share periods, they cannot both have all theirs.
TImpossible ImpossiblePair(TScan& AScan) {
  struct TFull {
    QString name;
    const std::vector<int>& rows;
  };
  const Array2DByte& APrepared = AScan.prepared;
  const Array2DByte& ACells = AScan.cells;
  std::map<std::vector<std::uint64_t>, std::vector<TFull>> byOpen;
  const int G = NoGroupsTD();
  for (const TResource& r : AScan.Resources()) {
    if (r.rows.size() < 2 || !r.AllClash()) continue;
    const TOpenRows& open = AScan.Open();
    std::vector<std::uint64_t> in(std::size_t(open.Words()), 0);
    int needed = 0, openCount = 0;
    for (int g : r.rows) {
      open.AddTo(g, in);
      needed += RowPeriods(g);
    }
    for (std::uint64_t w : in) openCount += std::popcount(w);
    if (needed == openCount) byOpen[in].push_back({QString(r.kind) + r.code, r.rows});
  }
  const auto heldAny = [&](int g) {
    for (int c = 1, P = NoPeriodsTD(); c <= P; ++c)
      if (HeldAt(APrepared, g, c)) return true;
    return false;
  };
  for (const auto& [in, fulls] : byOpen)
    for (std::size_t i = 0; i < fulls.size(); ++i)
      for (std::size_t j = i + 1; j < fulls.size(); ++j) {
        const std::vector<int>& x = fulls[i].rows;
        const std::vector<int>& y = fulls[j].rows;
        if (x.size() != y.size()) continue;
        std::vector<int> onlyX, onlyY;
        std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(onlyX));
        std::set_difference(y.begin(), y.end(), x.begin(), x.end(), std::back_inserter(onlyY));
        if (onlyX.size() != 1 || onlyY.size() != 1) continue;
        const int a = onlyX[0], b = onlyY[0];
        if (a > G || b > G || RowPeriods(a) != RowPeriods(b) || RowPeriodsLeft(ACells, a) + RowPeriodsLeft(ACells, b) == 0 ||
            heldAny(a) || heldAny(b) || CanShare(a, b, APrepared))
          continue;
        // The one whose spread holds fewer a day gives up a period: the other's then hold its.
        const int cut = ADaysMost(b) < ADaysMost(a) || (ADaysMost(b) == ADaysMost(a) && At(TheSchool.DoublesForGrp, b) <= At(TheSchool.DoublesForGrp, a)) ? b : a;
        TImpossible found{
            QString("%1 and %2 cannot both be scheduled: %3 and %4 need every period open to them, the same periods, "
                    "and have the same groups and meetings but these two, which must then take the same periods; "
                    "their spreads and doubles do not allow that.")
                .arg(AllocationRowName(a), AllocationRowName(b), fulls[i].name, fulls[j].name),
            {TNamed::Both, {a, b}}, {a, b}, 1};
        found.cut = cut;
        found.reads = x;
        found.reads.insert(found.reads.end(), y.begin(), y.end());
        return found;
      }
  return {};
}

// The most a flow carries from AFrom to ATo over edges of the capacities given, and what each edge
// carries; for the small graphs of one resource's rows, their days and periods.
class TFlow {
public:
  explicit TFlow(int ANodes) : fOut(std::size_t(ANodes)) {}
  // The edge's number, for Carried.
  int Edge(int AFrom, int ATo, int ACapacity) {
    fOut[std::size_t(AFrom)].push_back(int(fTo.size()));
    fTo.push_back(ATo);
    fLeft.push_back(ACapacity);
    fOut[std::size_t(ATo)].push_back(int(fTo.size()));
    fTo.push_back(AFrom);
    fLeft.push_back(0);
    return int(fTo.size()) - 2;
  }
  int Carried(int AEdge) const { return fLeft[std::size_t(AEdge) ^ 1]; }
  int Max(int AFrom, int ATo) {
    int total = 0;
    std::vector<int> via(fOut.size());
    for (;;) {
      std::fill(via.begin(), via.end(), -1);
      std::vector<int> queue{AFrom};
      via[std::size_t(AFrom)] = -2;
      for (std::size_t i = 0; i < queue.size() && via[std::size_t(ATo)] == -1; ++i)
        for (int e : fOut[std::size_t(queue[i])]) {
          const int to = fTo[std::size_t(e)];
          if (fLeft[std::size_t(e)] > 0 && via[std::size_t(to)] == -1) {
            via[std::size_t(to)] = e;
            queue.push_back(to);
          }
        }
      if (via[std::size_t(ATo)] == -1) return total;
      // Back along the path: each node's edge in, and the node it leaves.
      const auto in = [&via](int n) { return std::size_t(via[std::size_t(n)]); };
      int most = std::numeric_limits<int>::max();
      for (int n = ATo; n != AFrom; n = fTo[in(n) ^ 1]) most = std::min(most, fLeft[in(n)]);
      for (int n = ATo; n != AFrom; n = fTo[in(n) ^ 1]) {
        fLeft[in(n)] -= most;
        fLeft[in(n) ^ 1] += most;
      }
      total += most;
    }
  }

private:
  std::vector<std::vector<int>> fOut;
  std::vector<int> fTo, fLeft;
};

TRowSpread RowSpread(const Array2DByte& APrepared, int g) {
  const int D = NoDaysTD(), P = NoPeriodsTD(), G = NoGroupsTD();
  const TOpenCells open = OpenCells(APrepared, g);
  std::vector<int> heldOnDay(std::size_t(D), 0);
  TRowSpread spread;
  for (int c = 1; c <= P; ++c)
    if (const int d = FirstGeneration::ColumnDay(c); d >= 1 && d <= D && HeldAt(APrepared, g, c)) {
      ++spread.held;
      ++heldOnDay[std::size_t(d - 1)];
    }
  // A meeting takes one period. A group of doubles, triples or quadruples is held to no more than the
  // periods open to it: a day may hold more of such a group than its day distribution says.
  const bool singles = g <= G && At(TheSchool.DoublesForGrp, g) == 0 && At(TheSchool.TriplesForGrp, g) == 0 && At(TheSchool.QuadsForGrp, g) == 0;
  int all = g > G ? 1 : singles ? SpreadCapacity(g, open.byDay) : open.cells;
  // The halves of the cycle, where their limit test bounds the group.
  const THalves halves = Halves(APrepared, g);
  const int halfMost = halves.most;
  if (halfMost >= 0) all = std::min(all, halves.capacity);
  spread.halves = halfMost >= 0;
  if (spread.halves) {
    for (int c = 1; c <= P; ++c) spread.inHalf[spread.HalfOf(c)] += HeldAt(APrepared, g, c);
    for (int& in : spread.inHalf) in = std::max(0, halfMost - in);
  } else
    spread.inHalf[0] = P;
  spread.periods = RowPeriods(g);
  spread.need = std::max(0, spread.periods - spread.held);
  spread.more = std::max(0, std::min(spread.periods, all) - spread.held);
  const int most = g > G ? 1 : singles ? ADaysMost(g) : MaxNoPeriodInDay();
  spread.onDay.assign(std::size_t(D), 0);
  for (int d = 0; d < D; ++d)
    spread.onDay[std::size_t(d)] = std::max(0, std::min(open.byDay[std::size_t(d)], most) - heldOnDay[std::size_t(d)]);
  return spread;
}

// A resource's rows, no two of which may share a period, each held on a day to what its spread lets it
// have there, in each half of the cycle to what the halves' limit test lets it have there, and in all to
// what its spread lets it have on the days open to it: where the periods open to them cannot hold them
// all so (the most a flow from the rows through their halves and days to the periods carries, beside the
// cells they hold already), no timetable can. The rows that lose what is too many, as the flow
// leaves them short.
TImpossible ImpossibleWithSpreads(TScan& AScan) {
  const int D = NoDaysTD(), P = NoPeriodsTD(), G = NoGroupsTD();
  const Array2DByte& ACells = AScan.cells;
  TImpossible found;
  if (D < 1) return found;
  for (const TResource& r : AScan.Resources()) {
    if (!found.why.isEmpty()) break;
    if (r.rows.size() < 2 || !r.AllClash()) continue;
    const std::vector<int>& rows = r.rows;
    const int R = int(rows.size());
    int left = 0;
    for (int g : rows) left += RowPeriodsLeft(ACells, g);
    if (left == 0) continue;
    const TOpenRows& open = AScan.Open();
    const std::vector<std::vector<std::uint64_t>>& days = AScan.DayPeriods();
    const std::size_t words = std::size_t(open.Words());
    // The periods any of the rows holds, and those of a day open to a row (not held) that none holds.
    std::vector<std::uint64_t> taken(words, 0), spare(words, 0);
    for (int g : rows)
      for (std::size_t w = 0; w < words; ++w) taken[w] |= open.HeldOf(g)[w];
    for (int g : rows)
      for (std::size_t w = 0; w < words; ++w) spare[w] |= open.Of(g)[w] & ~taken[w] & days[0][w];
    // A bound first, of each day on its own and of each row: where it holds them all, no flow is needed.
    int needed = 0, heldAlready = 0, byRows = 0, byDays = 0;
    for (int g : rows) {
      const TRowSpread& spread = AScan.Spread(g);
      needed += spread.periods;
      heldAlready += spread.held;
      byRows += std::min(spread.need, spread.more);
    }
    for (int d = 0; d < D; ++d) {
      int share = 0, periods = 0;
      for (int g : rows) share += AScan.Spread(g).onDay[std::size_t(d)];
      for (std::size_t w = 0; w < words; ++w) periods += std::popcount(spare[w] & days[std::size_t(d) + 1][w]);
      byDays += std::min(share, periods);
    }
    // And of each half of the cycle, where their limit test bounds every row.
    int byHalves = needed;
    if (std::all_of(rows.begin(), rows.end(), [&AScan](int g) { return AScan.Spread(g).halves; })) {
      int share[2] = {0, 0}, periods[2] = {0, 0};
      for (int g : rows)
        for (int h = 0; h < 2; ++h) share[h] += AScan.Spread(g).inHalf[h];
      for (int c = 1, halfway = NoPeriodsHalfWay(); c <= P; ++c)
        periods[c > halfway ? 1 : 0] += (spare[std::size_t(c / 64)] >> (c % 64)) & 1;
      byHalves = std::min(share[0], periods[0]) + std::min(share[1], periods[1]);
    }
    if (heldAlready + std::min({byRows, byDays, byHalves}) >= needed) continue;
    // Nodes: the source, each row, each row's halves of the cycle, each half's days (a day the half-way
    // period splits counted in each half), each period, the sink.
    const auto half = [R](int i, int h) { return 1 + R + 2 * i + h; };
    const auto day = [R, D](int i, int h, int d) { return 1 + 3 * R + (2 * i + h) * D + d; };
    const int source = 0, sink = 1 + 3 * R + 2 * R * D + P;
    const auto period = [R, D](int c) { return 1 + 3 * R + 2 * R * D + (c - 1); };
    TFlow flow(sink + 1);
    for (int i = 0; i < R; ++i) {
      const int g = rows[std::size_t(i)];
      const TRowSpread& spread = AScan.Spread(g);
      for (int h = 0; h < (spread.halves ? 2 : 1); ++h) {
        flow.Edge(1 + i, half(i, h), spread.inHalf[h]);
        for (int d = 0; d < D; ++d) flow.Edge(half(i, h), day(i, h, d), spread.onDay[std::size_t(d)]);
      }
      // Its open cells (not held) in the periods none of the rows holds.
      for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t bits = open.Of(g)[w] & ~taken[w] & days[0][w]; bits != 0; bits &= bits - 1) {
          const int c = int(w * 64) + std::countr_zero(bits);
          flow.Edge(day(i, spread.HalfOf(c), FirstGeneration::ColumnDay(c) - 1), period(c), 1);
        }
    }
    for (int c = 1; c <= P; ++c) flow.Edge(period(c), sink, 1);
    // The meetings first: a flow keeps what it carries from the source, and only groups can be set aside.
    std::vector<int> fromSource(static_cast<std::size_t>(R));
    int carried = 0;
    for (const bool meetings : {true, false}) {
      for (int i = 0; i < R; ++i)
        if (const TRowSpread& spread = AScan.Spread(rows[std::size_t(i)]); (rows[std::size_t(i)] > G) == meetings)
          fromSource[std::size_t(i)] = flow.Edge(source, 1 + i, std::min(spread.need, spread.more));
      carried += flow.Max(source, sink);
    }
    if (heldAlready + carried >= needed) continue;
    found.why = QString("%1%2 cannot be scheduled: its %3 need %4 and their spreads let them hold only %5 of the "
                        "periods open to them.")
                    .arg(r.kind, r.code, r.members, Periods(needed), QString::number(heldAlready + carried));
    found.named = {TNamed::Scheduled, {}, r.resource, r.number};
    found.rows = rows;
    found.excess = needed - heldAlready - carried;
    for (int i = 0; i < R; ++i)
      if (const int lost = AScan.Spread(rows[std::size_t(i)]).need - flow.Carried(fromSource[std::size_t(i)]); lost > 0)
        found.cuts.emplace_back(rows[std::size_t(i)], lost);
  }
  return found;
}

TImpossible Impossible(const Array2DByte& APrepared, const Array2DByte& ACells) {
  const TRoomUsage usage;
  TImpossible found = ImpossibleGroup(APrepared, ACells, usage);
  found.alone = !found.why.isEmpty();
  if (found.alone) return found;
  TScan scan(APrepared, ACells, usage);
  for (TImpossible (*find)(TScan&) : {ImpossibleResource, ImpossibleBeside, ImpossibleWithRowsBeside, ImpossiblePair,
                                      ImpossibleWithSpreads})
    if (found = find(scan); !found.why.isEmpty()) return found;
  return found;
}

}  // namespace

QString GroupThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells) {
  return ImpossibleGroup(APrepared, ACells, TRoomUsage()).why;
}

QString ResourceThatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells) {
  const TRoomUsage usage;
  TScan scan(APrepared, ACells, usage);
  return ImpossibleResource(scan).why;
}

QString CannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells) { return Impossible(APrepared, ACells).why; }

TFinding WhatCannotBePlaced(const Array2DByte& APrepared, const Array2DByte& ACells) {
  TImpossible found = Impossible(APrepared, ACells);
  return {std::move(found.why), std::move(found.named)};
}

namespace {
const TSetAside* gSetAside = nullptr;
}  // namespace

bool TSetAside::Take(const Array2DByte& APrepared) {
  PutBack();
  fWhy.clear();
  fNamed.clear();
  // The floor: each finding judged on the rows as the school has them counts what it proves short (no
  // more than its rows have left). A finding rests on its rows' periods and spreads, so one that reads a row
  // an earlier finding cut, other than by a clean cut of a row alone (by just what that row cannot hold
  // whatever the others do, its spread and doubles as they were), was judged on another school than the
  // real one and counts nothing. Findings over several rows count where none shares a row with another so
  // counted (two teachers of one group may both be short by the same periods); a row alone cut cleanly
  // before them counts beside them, since they were judged without what it cannot hold.
  std::set<int> tainted, counted;
  for (int round = 0, rows = AllocationRows(); round < rows; ++round) {
    const TImpossible found = Impossible(APrepared, APrepared);
    if (found.why.isEmpty()) break;
    // The group of the row, or of the resource the one with the most periods left, loses what is too many;
    // or each group the finding says, what it says.
    std::vector<std::pair<int, int>> cuts;
    for (const auto& [g, lost] : found.cuts)
      if (g >= 1 && g <= NoGroupsTD() && RowPeriodsLeft(APrepared, g) > 0)
        cuts.emplace_back(g, std::min(lost, RowPeriodsLeft(APrepared, g)));
    if (found.cuts.empty()) {
      int g = 0, most = 0;
      for (int r : found.rows)
        if (r >= 1 && r <= NoGroupsTD() && RowPeriodsLeft(APrepared, r) > most) {
          g = r;
          most = RowPeriodsLeft(APrepared, r);
        }
      if (found.cut > 0 && RowPeriodsLeft(APrepared, found.cut) > 0) {
        g = found.cut;
        most = RowPeriodsLeft(APrepared, g);
      }
      if (g > 0) cuts.emplace_back(g, std::min(found.excess, most));
    }
    if (cuts.empty()) break;
    // Each group or resource named once, with why.
    if (std::find(fNamed.begin(), fNamed.end(), found.named) == fNamed.end()) {
      fNamed.push_back(found.named);
      fWhy = JoinSentences(fWhy, found.why);
    }
    if (fRows.empty()) fColours = TheSchool.ColorMaxPeriodsPerDay;
    fConcerned.insert(fConcerned.end(), found.rows.begin(), found.rows.end());
    std::set<int> rests(found.rows.begin(), found.rows.end());
    rests.insert(found.reads.begin(), found.reads.end());
    int shortfall = 0;
    for (const auto& [g, cut] : cuts) {
      rests.insert(g);
      shortfall += cut;
    }
    const auto meets = [&rests](const std::set<int>& ARows) {
      return std::any_of(rests.begin(), rests.end(), [&ARows](int g) { return ARows.count(g) > 0; });
    };
    if (!meets(tainted) && !meets(counted)) {
      int left = 0;
      for (int g : found.rows) left += g >= 1 && g <= AllocationRows() ? std::max(0, RowPeriodsLeft(APrepared, g)) : 0;
      fFloor += std::min(found.excess, left);
      if (!found.alone) counted.insert(rests.begin(), rests.end());
    }
    for (const auto& [g, cut] : cuts) {
      CutRow(APrepared, g, cut, found.cuts.empty() ? found.doubles : 0);
      const TRow& row = fRows.back();
      if (!found.alone || shortfall != found.excess || row.doubles != 0 || row.spread != TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g)))
        tainted.insert(g);
    }
  }
  if (!fRows.empty()) gSetAside = this;
  return !fRows.empty();
}

QString TSetAside::Naming(const TFinding& AFound) const {
  const bool named = std::find(fNamed.begin(), fNamed.end(), AFound.named) != fNamed.end();
  return AFound.why.isEmpty() || named ? fWhy : JoinSentences(fWhy, AFound.why);
}

void TSetAside::CutRow(const Array2DByte& APrepared, int g, int ACut, int ADoubles) {
  TRow row{g, ACut, At(TheSchool.DoublesForGrp, g), At(TheCells.DoublesRemForGrp, g), TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g))};
  At(TheSchool.PeriodsForGrp, g) -= ACut;
  At(TheCells.PeriodsRemForGrp, g) -= ACut;
  At(TheSchool.DoublesForGrp, g) = std::min(At(TheSchool.DoublesForGrp, g) - ADoubles, At(TheSchool.PeriodsForGrp, g) / 2);
  At(TheCells.DoublesRemForGrp, g) =
      std::max(0, std::min(At(TheCells.DoublesRemForGrp, g) - ADoubles, std::max(0, At(TheCells.PeriodsRemForGrp, g)) / 2));
  row.doubles -= At(TheSchool.DoublesForGrp, g);
  row.doublesLeft -= At(TheCells.DoublesRemForGrp, g);
  GroupSpreadRow(g, At(TheSchool.PeriodsForGrp, g), At(TheSchool.DoublesForGrp, g), At(TheSchool.TriplesForGrp, g), At(TheSchool.QuadsForGrp, g));
  // The distribution of fewer periods can hold fewer of them on the days open to the row than its own
  // (one a day where it had a day of two; a day of two where more doubles than days left a day unbounded;
  // a smaller allowance in a half of the cycle); the row keeps its own then, which the result is judged by.
  if (SpreadCapacityWithHalves(APrepared, g) < At(TheSchool.PeriodsForGrp, g)) {
    Array1DInteger reduced = std::exchange(TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g)), row.spread);
    if (SpreadCapacityWithHalves(APrepared, g) < At(TheSchool.PeriodsForGrp, g)) TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g)) = std::move(reduced);
  }
  ColourRowsOf(g);
  fRows.push_back(std::move(row));
}

const TSetAside* TSetAside::Current() { return gSetAside; }

void TSetAside::ColourRowsOf(int g) {
  for (int c = 1; c <= TheSchool.NoColorGroups && c < int(TheSchool.ColorGroup.size()) && c < int(TheSchool.ColorMaxPeriodsPerDay.size()); ++c)
    for (int j = At(TheSchool.ColorGroup, c - 1) + 1; j <= At(TheSchool.ColorGroup, c); ++j)
      if (At(TheSchool.ColorGroupNum, j) == g) {
        ColourSpreadRow(c);
        break;
      }
}

int TSetAside::Cut(int g) const {
  int cut = 0;
  for (const TRow& row : fRows) cut += row.g == g ? row.cut : 0;
  return cut;
}

void TSetAside::LowerLoads() const {
  const struct {
    const Array2DInteger* rows;
    Array1DInteger* load;
  } kinds[] = {{&TheSchool.GroupNoFromTchr, &TheCells.TLotAct}, {&TheSchool.GroupNoFromRm, &TheCells.RLotAct}, {&GroupNoFromRC, &TheCells.RCLotAct}};
  for (const auto& kind : kinds)
    for (int x = 1; x < int(kind.rows->size()) && x < int(kind.load->size()); ++x) {
      const Array1DInteger& list = (*kind.rows)[std::size_t(x)];
      if (list.empty()) continue;
      for (const TRow& row : fRows) {
        bool holds = false;
        for (int i = 1; i <= list[0] && i < int(list.size()) && !holds; ++i) holds = list[std::size_t(i)] == row.g;
        if (holds) At(*kind.load, x) = std::max(0, At(*kind.load, x) - row.cut);
      }
    }
  LowerDailyBounds();
}

void TSetAside::LowerDailyBounds() const {
  calcTeacherDailyMaxMin(
      [this](TGroupTD& AGroup) { return AGroup.ClassGroup()->GetPeriods() - Cut(AGroup.GetOrderNo()); });
}

int TSetAside::Periods() const {
  int periods = 0;
  for (const TRow& row : fRows) periods += row.cut;
  return periods;
}


void TSetAside::PutBack() {
  for (auto row = fRows.rbegin(); row != fRows.rend(); ++row) {
    At(TheSchool.PeriodsForGrp, row->g) += row->cut;
    At(TheCells.PeriodsRemForGrp, row->g) += row->cut;
    At(TheSchool.DoublesForGrp, row->g) += row->doubles;
    At(TheCells.DoublesRemForGrp, row->g) += row->doublesLeft;
    TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(row->g)) = row->spread;
  }
  if (!fRows.empty()) TheSchool.ColorMaxPeriodsPerDay = std::move(fColours);
  fColours.clear();
  fRows.clear();
  fFloor = 0;
  fConcerned.clear();
  if (gSetAside == this) gSetAside = nullptr;
}

}  // namespace AllocationRun
