#include "timetable/allocation/fill_ruin.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <deque>
#include <tuple>

#include "timetable/allocation/broken_allocations.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/engine_state.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/run_outcome.h"

namespace FirstGeneration {

using BrokenAllocations::RowsClash;

namespace {

// The rows of a teacher, room or roll class as the analysis lists them.
std::vector<int> RowsOf(const Array1DInteger& AList) {
  std::vector<int> rows;
  const int R = NoGroupsTD() + NoMeetingsTD();
  for (int i = 1; !AList.empty() && i <= AList[0] && i < int(AList.size()); ++i)
    if (AList[std::size_t(i)] >= 1 && AList[std::size_t(i)] <= R) rows.push_back(AList[std::size_t(i)]);
  return rows;
}

bool OpenAfterPreparation(const Array2DByte& APrepared, int g, int c) {
  return g < int(APrepared.size()) && c < int(APrepared[std::size_t(g)].size()) && At(APrepared, g, c) == 1;
}

// The periods each row lacks in ACells, none for the rows of AImpossible.
std::vector<int> PeriodsLeftOfRows(const Array2DByte& ACells, const std::vector<int>& AImpossible) {
  std::vector<int> left(std::size_t(NoGroupsTD() + NoMeetingsTD() + 1), 0);
  for (std::size_t g = 1; g < left.size(); ++g) left[g] = AllocationRun::RowPeriodsLeft(ACells, int(g));
  for (int g : AImpossible)
    if (g >= 1 && g < int(left.size())) left[std::size_t(g)] = 0;
  return left;
}

// The periods in which none of ARows is held in ACells and one of them that lacks periods (ALeft) is open
// after the preparation.
std::vector<int> SparePeriods(const Array2DByte& APrepared, const Array2DByte& ACells, const std::vector<int>& ALeft,
                              const std::vector<int>& ARows) {
  std::vector<int> spare;
  for (int c = 1, P = NoPeriodsTD(); c <= P; ++c) {
    bool held = false, open = false;
    for (int g : ARows) {
      held = held || HeldIn(ACells, g, c);
      open = open || (ALeft[std::size_t(g)] > 0 && OpenAfterPreparation(APrepared, g, c));
    }
    if (open && !held) spare.push_back(c);
  }
  return spare;
}

// The columns of a period, or of a double, held in place: none, one or two.
class TUnit {
public:
  TUnit() = default;
  explicit TUnit(int AColumn) : fColumns{AColumn, 0}, fSize(1) {}
  TUnit(int AFirst, int ASecond) : fColumns{AFirst, ASecond}, fSize(2) {}
  std::size_t size() const { return std::size_t(fSize); }
  int operator[](std::size_t i) const { return fColumns[i]; }
  const int* begin() const { return fColumns.data(); }
  const int* end() const { return fColumns.data() + fSize; }
  friend auto operator<=>(const TUnit& a, const TUnit& b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  std::array<int, 2> fColumns{};
  int fSize = 0;
};

// The most rows an exchange of two columns' contents moves.
constexpr std::size_t kSwapRows = 12;

// What the chains over one state read of it again and again, as bits by row number: the rows that clash
// with a row (itself aside), each found the first time it is asked for, and the rows each column holds;
// and the rules' answers for a row to a unit from another. The state must stay as it is while this is held.
class TChainState {
public:
  explicit TChainState(const Array2DByte& AKeep)
      : fKeep(AKeep), fRows(NoGroupsTD() + NoMeetingsTD()), fPeriods(std::max(NoPeriodsTD(), 0)),
        fWords(std::size_t(std::max(fRows, 0)) / 64 + 1), fHeld(std::size_t(fPeriods + 1) * fWords, 0),
        fClashing(std::size_t(std::max(fRows, 0) + 1) * fWords, 0), fClashingKnown(std::size_t(std::max(fRows, 0) + 1), 0) {
    for (int h = 1; h <= fRows; ++h)
      for (int c = 1; c <= fPeriods; ++c)
        if (HeldIn(fKeep, h, c)) fHeld[std::size_t(c) * fWords + std::size_t(h) / 64] |= std::uint64_t(1) << (h % 64);
  }

  const Array2DByte& Keep() const { return fKeep; }
  int Rows() const { return fRows; }
  int Periods() const { return fPeriods; }
  std::size_t Words() const { return fWords; }

  // Row g of 0 to Rows().
  const std::uint64_t* Clashing(int g) {
    std::uint64_t* bits = &fClashing[std::size_t(g) * fWords];
    if (!fClashingKnown[std::size_t(g)]) {
      fClashingKnown[std::size_t(g)] = 1;
      EachClashingRow(g, fRows, [bits](int k) { bits[std::size_t(k) / 64] |= std::uint64_t(1) << (k % 64); });
    }
    return bits;
  }
  // The rows column c (0 to Periods()) holds.
  const std::uint64_t* HeldAt(int c) const { return &fHeld[std::size_t(c) * fWords]; }

  // AAsk() the first time row g is asked for AUnit from AFrom (columns of a period or a double; AFrom
  // may be empty), its answer again after.
  template <class TAsk>
  bool Answer(int g, const TUnit& AUnit, const TUnit& AFrom, TAsk AAsk) {
    std::uint64_t key = std::uint64_t(g);
    int shift = 20;
    bool fits = g >= 0 && g < (1 << 20);
    for (const TUnit* columns : {&AUnit, &AFrom})
      for (std::size_t i = 0; i < 2; ++i, shift += 11) {
        const int c = i < columns->size() ? (*columns)[i] + 1 : 0;
        fits = fits && c >= 0 && c < (1 << 11);
        key |= std::uint64_t(c) << shift;
      }
    if (!fits) return AAsk();
    if (const char* found = fAnswers.Find(key)) return *found != 0;
    const bool answer = AAsk();
    fAnswers.Add(key, answer);
    return answer;
  }

private:
  const Array2DByte& fKeep;
  const int fRows, fPeriods;
  const std::size_t fWords;
  std::vector<std::uint64_t> fHeld, fClashing;  // by column, by row: fWords words each
  std::vector<char> fClashingKnown;
  // The rules' answers by key (a row, a unit and the unit it leaves; never 0), in one table probed in
  // turn from the key's hash, grown before it is half full: a chain asks thousands of times.
  class TAnswers {
  public:
    const char* Find(std::uint64_t AKey) const {
      if (fKeys.empty()) return nullptr;
      for (std::size_t i = Slot(AKey);; i = (i + 1) & fMask) {
        if (fKeys[i] == AKey) return &fAnswers[i];
        if (fKeys[i] == 0) return nullptr;
      }
    }
    void Add(std::uint64_t AKey, bool AAnswer) {
      if (2 * (fCount + 1) > fKeys.size()) Grow();
      std::size_t i = Slot(AKey);
      while (fKeys[i] != 0) i = (i + 1) & fMask;
      fKeys[i] = AKey;
      fAnswers[i] = AAnswer;
      ++fCount;
    }

  private:
    std::size_t Slot(std::uint64_t AKey) const {
      AKey ^= AKey >> 33;
      AKey *= 0xff51afd7ed558ccdull;
      AKey ^= AKey >> 33;
      return std::size_t(AKey) & fMask;
    }
    void Grow() {
      std::vector<std::uint64_t> keys(std::max<std::size_t>(1024, 2 * fKeys.size()), 0);
      std::vector<char> answers(keys.size(), 0);
      keys.swap(fKeys);
      answers.swap(fAnswers);
      fMask = fKeys.size() - 1;
      fCount = 0;
      for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != 0) Add(keys[i], answers[i] != 0);
    }
    std::vector<std::uint64_t> fKeys;
    std::vector<char> fAnswers;
    std::size_t fMask = 0, fCount = 0;
  };
  TAnswers fAnswers;
};

// An ejection chain planned over a state: the cells its moves free and those they take, and the state as
// they leave it (whether a row holds a cell, how often a row has moved), kept as they are made and undone.
class TChain {
public:
  // ABarred: by row, whether the chain may not move it.
  TChain(const Array2DByte& APrepared, TChainState& AState, const std::vector<char>& ABarred, std::mt19937& ARandom)
      : fPrepared(APrepared), fKeep(AState.Keep()), fState(AState), fBarred(ABarred), fRandom(ARandom),
        fPeriods(AState.Periods()), fWords(AState.Words()),
        fTakenAt(std::size_t(AState.Rows() + 1) * std::size_t(fPeriods + 1), 0), fFreedAt(fTakenAt.size(), 0),
        fMovedTimes(std::size_t(AState.Rows() + 1), 0),
        fNow(AState.HeldAt(0), AState.HeldAt(0) + std::size_t(fPeriods + 1) * fWords) {}

  using TUnit = FirstGeneration::TUnit;

  bool Held(int g, int c) const {
    if (!Inside(g, c)) return HeldIn(fKeep, g, c);
    return (NowAt(c)[std::size_t(g) / 64] >> (g % 64)) & 1;
  }

  // The units of ASize columns (a period, or the two of a double on one day) row g is free to take: each
  // column open to it after the preparation, not held by it as the chain leaves it, and no row the chain
  // puts there clashes with it.
  // Into AUnits, in column order.
  void FreeUnits(int g, int ASize, std::vector<TUnit>& AUnits) const {
    const int P = NoPeriodsTD();
    fFreeAt.assign(std::size_t(P + 1), 0);
    for (const auto& [t, x] : fTaken)
      if (t != g && RowsClash(t, g)) fFreeAt[std::size_t(x)] = 1;
    for (int c = 1; c <= P; ++c) {
      std::uint8_t& at = fFreeAt[std::size_t(c)];
      at = !at && OpenAfterPreparation(fPrepared, g, c) && !Held(g, c);
    }
    AUnits.clear();
    for (int c = ASize == 2 ? 2 : 1; c <= P; ++c) {
      if (ASize == 2 && !(ColumnDouble(c) && ColumnDay(c - 1) == ColumnDay(c) && fFreeAt[std::size_t(c - 1)] && fFreeAt[std::size_t(c)]))
        continue;
      if (ASize == 1 && !fFreeAt[std::size_t(c)]) continue;
      AUnits.push_back(ASize == 2 ? TUnit{c - 1, c} : TUnit{c});
    }
  }

  // Calls AVisit(h) for each row h that clashes with g and is held at column c as the chain leaves it,
  // in row order. AVisit must not change the chain.
  template <class TVisit>
  void EachHeldClashing(int g, int c, TVisit AVisit) const {
    const std::uint64_t* held = NowAt(c);
    const std::uint64_t* clashing = fState.Clashing(g);
    for (std::size_t w = 0; w < fWords; ++w)
      for (std::uint64_t bits = held[w] & clashing[w]; bits != 0; bits &= bits - 1)
        AVisit(int(w * 64) + std::countr_zero(bits));
  }

  // The rows held in AUnit that clash with g, each once, into ARows.
  void InTheWay(int g, const TUnit& AUnit, std::vector<int>& ARows) const {
    ARows.clear();
    for (int c : AUnit)
      EachHeldClashing(g, c, [&ARows](int h) {
        if (std::find(ARows.begin(), ARows.end(), h) == ARows.end()) ARows.push_back(h);
      });
  }

  // How many rows InTheWay(g, AUnit) gives.
  std::size_t WaysAt(int g, const TUnit& AUnit) const {
    if (AUnit.size() == 0) return 0;
    const std::uint64_t* clashing = fState.Clashing(g);
    const std::uint64_t* first = NowAt(AUnit[0]);
    const std::uint64_t* second = AUnit.size() == 2 ? NowAt(AUnit[1]) : first;
    std::size_t ways = 0;
    for (std::size_t w = 0; w < fWords; ++w) ways += std::size_t(std::popcount((first[w] | second[w]) & clashing[w]));
    return ways;
  }

  // The unit of row g holding column c: with the other half of its double there.
  TUnit UnitAt(int g, int c) const {
    const int P = NoPeriodsTD();
    if (c >= 2 && ColumnDouble(c) && ColumnDay(c - 1) == ColumnDay(c) && Held(g, c - 1)) return {c - 1, c};
    if (c < P && ColumnDouble(c + 1) && ColumnDay(c + 1) == ColumnDay(c) && Held(g, c + 1)) return {c, c + 1};
    return TUnit(c);
  }

  // Nothing but rows in its way keeps row g from AUnit once it leaves AFrom (empty: it leaves nothing).
  // The cells of a double are asked one at a time with the other held, as the spread sees a double.
  bool OnlyClashesBar(int g, const TUnit& AUnit, const TUnit& AFrom) const {
    return fState.Answer(g, AUnit, AFrom, [&] {
      for (std::size_t i = 0; i < AUnit.size(); ++i) {
        const int other = AUnit.size() == 2 ? AUnit[1 - i] : 0, code = other ? Cell(g, other) : 0;
        if (other) SetCell(g, other, 2);
        const int why = canReplace(g, AUnit[i], 0, i < AFrom.size() ? AFrom[i] : 0);
        if (other) SetCell(g, other, std::uint8_t(code));
        if (why > 0 && (why & ~1) != 0) return false;
      }
      return true;
    });
  }

  void Take(int g, const TUnit& AUnit) {
    for (int c : AUnit) TakeCell(g, c);
  }

  // The rows in the way of g at AUnit moved elsewhere, ADepth moves deep.
  bool MoveAside(int g, const TUnit& AUnit, int ADepth) {
    std::vector<int>& rows = Level(ADepth).inTheWay;
    InTheWay(g, AUnit, rows);
    for (int h : rows) {
      int at = 0;
      for (int c : AUnit)
        if (Held(h, c)) at = c;
      if (at == 0) continue;  // moved by an earlier move of this chain
      if (!Move(h, UnitAt(h, at), ADepth)) return false;
    }
    return true;
  }

  // Row h moved from AFrom to another unit of the same size: one open to it now, else one where the
  // rows in its way can be moved in turn.
  bool Move(int h, const TUnit& AFrom, int ADepth) {
    if (!MayMove(h)) return false;
    for (int c : AFrom)
      if (HeldIn(fPrepared, h, c)) return false;
    const Mark mark = Here();
    Leave(h, AFrom);
    // A row that has all its periods has no open cell left: where no row holds a period that clashes
    // with it and nothing else keeps it out, it may go.
    TLevel& level = Level(ADepth);
    std::vector<TUnit>& open = level.open;
    std::vector<TUnit>& blocked = level.blocked;
    open.clear();
    blocked.clear();
    FreeUnits(h, int(AFrom.size()), level.units);
    for (TUnit& unit : level.units) {
      if (std::find_first_of(unit.begin(), unit.end(), AFrom.begin(), AFrom.end()) != unit.end()) continue;
      const std::size_t ways = WaysAt(h, unit);
      if (ways > 4) continue;
      // The blocked are judged by the rules only if they are tried.
      if (ways > 0) blocked.push_back(std::move(unit));
      else if (OnlyClashesBar(h, unit, AFrom)) open.push_back(std::move(unit));
    }
    if (!open.empty()) {
      Take(h, open[fRandom() % open.size()]);
      return true;
    }
    Back(mark);
    if (AFrom.size() == 1 && Swap(h, AFrom[0])) return true;
    Leave(h, AFrom);
    if (ADepth > 1) {
      std::erase_if(blocked, [&](const TUnit& AUnit) { return !OnlyClashesBar(h, AUnit, AFrom); });
      std::shuffle(blocked.begin(), blocked.end(), fRandom);
      int tried = 0;
      for (const TUnit& unit : blocked) {
        const Mark inner = Here();
        Take(h, unit);
        if (MoveAside(h, unit, ADepth - 1)) return true;
        Back(inner);
        if (++tried == 6) break;
      }
    }
    Back(mark);
    if (fEjections < int(AFrom.size())) return false;
    // Lifted and left for the fill, within the periods the chain may leave unplaced.
    fEjections -= int(AFrom.size());
    Leave(h, AFrom);
    return true;
  }

  // Row h leaves column c for another column of its day, and what is in the way there comes to c, and
  // so on back and forth (the two columns' contents exchanged as far as they clash), so that each row
  // keeps its periods a day. None of those moved may be one the chain keeps where it is, or clash with a
  // row the chain put at either column; each must be one the rules let in at its new column.
  bool Swap(int h, int c) {
    std::vector<int>& columns = fColumns;
    columns.clear();
    for (int o = 1, P = NoPeriodsTD(); o <= P; ++o)
      if (o != c && ColumnDay(o) == ColumnDay(c)) columns.push_back(o);
    std::shuffle(columns.begin(), columns.end(), fRandom);
    std::vector<std::pair<int, int>>& moving = fMoving;  // rows and the columns they leave
    for (int o : columns) {
      if (!Exchange(h, c, o, moving)) continue;
      for (const auto& [g, from] : moving) Leave(g, TUnit(from));
      for (const auto& [g, from] : moving) TakeCell(g, from == c ? o : c);
      return true;
    }
    return false;
  }

  // The rows that move when h leaves column c for column o and each row in the way of one moved goes to
  // the column the latter left, into AMoving; false when one of them may not move.
  bool Exchange(int h, int c, int o, std::vector<std::pair<int, int>>& AMoving) const {
    const auto mayMove = [&](int g, int from) {
      const int to = from == c ? o : c;
      if (!MayMove(g)) return false;
      if (HeldIn(fPrepared, g, from) || !OpenAfterPreparation(fPrepared, g, to) || Held(g, to)) return false;
      if (UnitAt(g, from).size() != 1) return false;
      if (TakenAt(g, from)) return false;  // put there by the chain
      return OnlyClashesBar(g, TUnit(to), TUnit(from));
    };
    if (!mayMove(h, c)) return false;
    AMoving.assign(1, {h, c});
    for (std::size_t i = 0; i < AMoving.size(); ++i) {
      const auto [g, from] = AMoving[i];
      const int to = from == c ? o : c;
      for (const auto& [t, x] : fTaken)
        if (x == to && RowsClash(t, g)) return false;
      bool stop = false;
      EachHeldClashing(g, to, [&](int k) {
        if (stop) return;
        bool known = false;
        for (const auto& [m, at] : AMoving) known = known || (m == k && at == to);
        if (known) return;
        if (AMoving.size() == kSwapRows || !mayMove(k, to)) stop = true;
        else AMoving.emplace_back(k, to);
      });
      if (stop) return false;
    }
    return true;
  }

  struct Mark {
    std::size_t freed, taken, moved;
    int ejections;
  };
  Mark Here() const { return {fFreed.size(), fTaken.size(), fMoved.size(), fEjections}; }
  void Back(const Mark& AMark) {
    while (fFreed.size() > AMark.freed) {
      const auto [g, c] = fFreed.back();
      fFreed.pop_back();
      --fFreedAt[Index(g, c)];
      Refresh(g, c);
    }
    while (fTaken.size() > AMark.taken) {
      const auto [g, c] = fTaken.back();
      fTaken.pop_back();
      --fTakenAt[Index(g, c)];
      Refresh(g, c);
    }
    while (fMoved.size() > AMark.moved) {
      --fMovedTimes[std::size_t(fMoved.back())];
      fMoved.pop_back();
    }
    fEjections = AMark.ejections;
  }
  void MayLeave(int APeriods) { fEjections = APeriods; }

  void ApplyTo(Array2DByte& AKeep) const {
    for (const auto& [g, c] : fFreed) At(AKeep, g, c) = 1;
    for (const auto& [g, c] : fTaken) At(AKeep, g, c) = 2;
  }
  const std::vector<int>& Moved() const { return fMoved; }

private:
  bool Inside(int g, int c) const {
    return g >= 0 && std::size_t(g) < fMovedTimes.size() && c >= 0 && c <= fPeriods;
  }
  std::size_t Index(int g, int c) const { return std::size_t(g) * std::size_t(fPeriods + 1) + std::size_t(c); }
  const std::uint64_t* NowAt(int c) const { return &fNow[std::size_t(c) * fWords]; }
  bool TakenAt(int g, int c) const { return Inside(g, c) && fTakenAt[Index(g, c)] != 0; }
  bool MayMove(int g) const {
    return g >= 0 && std::size_t(g) < fMovedTimes.size() && fMovedTimes[std::size_t(g)] == 0 && !fBarred[std::size_t(g)];
  }
  // Whether row g holds column c as the chain leaves it, into fNow: a cell it took, else one it did not
  // free that the state holds.
  void Refresh(int g, int c) {
    const std::size_t at = Index(g, c);
    const bool held = fTakenAt[at] != 0 || (fFreedAt[at] == 0 && ((fState.HeldAt(c)[std::size_t(g) / 64] >> (g % 64)) & 1));
    std::uint64_t& word = fNow[std::size_t(c) * fWords + std::size_t(g) / 64];
    const std::uint64_t bit = std::uint64_t(1) << (g % 64);
    word = held ? word | bit : word & ~bit;
  }
  void TakeCell(int g, int c) {
    fTaken.emplace_back(g, c);
    ++fTakenAt[Index(g, c)];
    Refresh(g, c);
  }
  // Row h moves: it leaves the cells of AFrom.
  void Leave(int h, const TUnit& AFrom) {
    fMoved.push_back(h);
    ++fMovedTimes[std::size_t(h)];
    for (int c : AFrom) {
      fFreed.emplace_back(h, c);
      ++fFreedAt[Index(h, c)];
      Refresh(h, c);
    }
  }

  const Array2DByte& fPrepared;
  const Array2DByte& fKeep;
  TChainState& fState;
  const std::vector<char>& fBarred;
  std::mt19937& fRandom;
  const int fPeriods;
  const std::size_t fWords;
  std::vector<std::pair<int, int>> fFreed, fTaken;
  std::vector<int> fMoved;
  int fEjections = 0;  // periods of the rows in the way the chain may lift and leave unplaced
  // By row and column: how many of the chain's moves take and free the cell; by row: how often it moved;
  // by column: the rows held there as the chain leaves it, as bits.
  std::vector<std::uint16_t> fTakenAt, fFreedAt, fMovedTimes;
  std::vector<std::uint64_t> fNow;
  // What a move and the moves aside under it work in, kept by depth: a chain's moves at one depth are
  // made one after another.
  struct TLevel {
    std::vector<int> inTheWay;
    std::vector<TUnit> units, open, blocked;
  };
  std::deque<TLevel> fLevels;  // references stay valid as it grows
  TLevel& Level(int ADepth) {
    const std::size_t at = std::size_t(std::max(ADepth, 0));
    while (fLevels.size() <= at) fLevels.emplace_back();
    return fLevels[at];
  }
  std::vector<int> fColumns;                 // Swap's columns of the day
  std::vector<std::pair<int, int>> fMoving;  // Swap's exchange, which moves nothing further
  // Column: whether a row the chain took there clashes with the row, then whether the row is free to take it.
  mutable std::vector<std::uint8_t> fFreeAt;
};

}  // namespace

std::vector<int> TightestResourceRows(const Array2DByte& APrepared, const Array2DByte& ACells,
                                      const std::vector<int>& AImpossible, std::mt19937& ARandom) {
  const std::vector<int> left = PeriodsLeftOfRows(ACells, AImpossible);
  std::vector<int> tightest;
  int least = 0, ties = 0;
  for (const Array2DInteger* table : {&TheSchool.GroupNoFromTchr, &GroupNoFromRC, &TheSchool.GroupNoFromRm})
    for (std::size_t x = 1; x < table->size(); ++x) {
      const std::vector<int> rows = RowsOf((*table)[x]);
      int lacking = 0;
      for (int g : rows) lacking += left[std::size_t(g)];
      if (lacking == 0) continue;
      const int spare = int(SparePeriods(APrepared, ACells, left, rows).size()) - lacking;
      if (tightest.empty() || spare < least) {
        tightest = rows, least = spare, ties = 1;
      } else if (spare == least && std::uniform_int_distribution<int>(0, ties++)(ARandom) == 0) {
        tightest = rows;
      }
    }
  return tightest;
}

void LiftAroundTheTightest(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                           std::mt19937& ARandom, std::vector<int>& AFirst) {
  const std::vector<int> rows = TightestResourceRows(APrepared, AKeep, AImpossible, ARandom);
  const int D = NoDaysTD(), P = NoPeriodsTD(), R = NoGroupsTD() + NoMeetingsTD();
  if (rows.empty() || D < 1) return;
  const auto chance = [&ARandom](int APercent) { return int(ARandom() % 100u) < APercent; };
  const auto movable = [&APrepared](int g, int c) { return !HeldIn(APrepared, g, c); };
  std::vector<bool> day(std::size_t(D + 1), false);
  const std::vector<int> left = PeriodsLeftOfRows(AKeep, AImpossible);
  const std::vector<int> spare = SparePeriods(APrepared, AKeep, left, rows);
  day[std::size_t(spare.empty() ? 1 + int(ARandom() % unsigned(D)) : ColumnDay(spare[ARandom() % spare.size()]))] = true;
  if (chance(50)) day[std::size_t(1 + int(ARandom() % unsigned(D)))] = true;
  std::vector<int> lacking, lifted;
  for (int g : rows)
    if (left[std::size_t(g)] > 0) lacking.push_back(g);
  std::shuffle(lacking.begin(), lacking.end(), ARandom);
  const auto lift = [&](int g, int c) {
    At(AKeep, g, c) = 1;
    if (std::find(lifted.begin(), lifted.end(), g) == lifted.end()) lifted.push_back(g);
  };
  for (int c = 1; c <= P; ++c) {
    const int d = ColumnDay(c);
    if (d < 1 || d > D || !day[std::size_t(d)]) continue;
    for (int g : rows)
      if (HeldIn(AKeep, g, c) && movable(g, c) && chance(70)) lift(g, c);
    for (int s : lacking) {
      if (!OpenAfterPreparation(APrepared, s, c)) continue;
      for (int h = 1; h <= R; ++h)
        if (h != s && HeldIn(AKeep, h, c) && movable(h, c) && RowsClash(s, h) && chance(60)) lift(h, c);
    }
  }
  AFirst.insert(AFirst.end(), lacking.begin(), lacking.end());
  std::shuffle(lifted.begin(), lifted.end(), ARandom);
  AFirst.insert(AFirst.end(), lifted.begin(), lifted.end());
}

namespace {

// EjectionChain over what AState has read of AKeep and the engine's state.
bool ChainOver(TChainState& AState, const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
               std::vector<int>& ATabu, int ADepth, bool AEject, const TRunStop& AStop, std::mt19937& ARandom,
               std::vector<int>& AFirst) {
  const std::vector<int> left = PeriodsLeftOfRows(AKeep, AImpossible);
  std::vector<int> stuck;
  for (std::size_t g = 1; g < left.size(); ++g)
    if (left[g] > 0) stuck.push_back(int(g));
  std::shuffle(stuck.begin(), stuck.end(), ARandom);
  const int G = NoGroupsTD(), P = NoPeriodsTD();
  std::vector<char> barred(std::size_t(AState.Rows() + 1), 0);
  for (const std::vector<int>* rows : {static_cast<const std::vector<int>*>(&ATabu), &AImpossible})
    for (int g : *rows)
      if (g >= 0 && std::size_t(g) < barred.size()) barred[std::size_t(g)] = 1;
  // Each column's day (the day's order number), and the periods a row holds on each day.
  std::vector<int> dayOf(std::size_t(std::max(P, 0) + 1), 0);
  for (int c = 1; c <= P; ++c) dayOf[std::size_t(c)] = ColumnDay(c);
  std::vector<int> heldOnDay(std::size_t(*std::max_element(dayOf.begin(), dayOf.end())) + 1);
  TChain chain(APrepared, AState, barred, ARandom);
  std::vector<TChain::TUnit> free;
  std::vector<std::tuple<int, int, unsigned, TChain::TUnit>> units;
  for (int s : stuck) {
    if (AStop.Now()) break;
    const int size = s <= G && At(TheCells.DoublesRemForGrp, s) > 0 && left[std::size_t(s)] >= 2 ? 2 : 1;
    std::fill(heldOnDay.begin(), heldOnDay.end(), 0);
    for (int c = 1; c <= P; ++c) heldOnDay[std::size_t(dayOf[std::size_t(c)])] += HeldIn(AKeep, s, c);
    // The units where rows are in its way, on the days it holds least first (its spread lets it in
    // there), then with the fewest rows in its way.
    units.clear();
    chain.FreeUnits(s, size, free);
    for (TChain::TUnit& unit : free) {
      const int ways = int(chain.WaysAt(s, unit));
      if (ways == 0 || !chain.OnlyClashesBar(s, unit, {})) continue;
      const int onDay = heldOnDay[std::size_t(dayOf[std::size_t(unit[0])])];
      units.emplace_back(onDay, ways, unsigned(ARandom()), std::move(unit));
    }
    std::sort(units.begin(), units.end());
    int tried = 0;
    for (const auto& entry : units) {
      const TChain::TUnit& unit = std::get<3>(entry);
      const TChain::Mark start = chain.Here();
      chain.Take(s, unit);
      chain.MayLeave(AEject ? size : 0);
      if (chain.MoveAside(s, unit, ADepth)) {
        chain.ApplyTo(AKeep);
        AFirst.push_back(s);
        AFirst.insert(AFirst.end(), chain.Moved().begin(), chain.Moved().end());
        ATabu.push_back(s);
        ATabu.insert(ATabu.end(), chain.Moved().begin(), chain.Moved().end());
        if (ATabu.size() > 12) ATabu.erase(ATabu.begin(), ATabu.end() - 12);
        return true;
      }
      chain.Back(start);
      if (++tried == 10) break;
    }
  }
  return false;
}

}  // namespace

bool EjectionChain(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                   std::vector<int>& ATabu, int ADepth, bool AEject, const TRunStop& AStop, std::mt19937& ARandom,
                   std::vector<int>& AFirst) {
  TChainState state(AKeep);
  return ChainOver(state, APrepared, AKeep, AImpossible, ATabu, ADepth, AEject, AStop, ARandom, AFirst);
}

bool EjectionChainOrEject(const Array2DByte& APrepared, Array2DByte& AKeep, const std::vector<int>& AImpossible,
                          std::vector<int>& ATabu, int ADepth, const TRunStop& AStop, std::mt19937& ARandom,
                          std::vector<int>& AFirst) {
  // A chain that finds nothing leaves AKeep and the engine's state as they were: what it read of them
  // holds for the second.
  TChainState state(AKeep);
  return ChainOver(state, APrepared, AKeep, AImpossible, ATabu, ADepth, false, AStop, ARandom, AFirst) ||
         ChainOver(state, APrepared, AKeep, AImpossible, ATabu, ADepth, true, AStop, ARandom, AFirst);
}

}  // namespace FirstGeneration
