#include "timetable/allocation/complete_walk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <random>
#include <span>
#include <utility>

namespace CompleteWalk {

namespace {

struct TUnit {
  int row, length, at;  // at: its first column
};

constexpr int kChain = -2;

// A unit to a column, and another unit (other >= 0) to otherTo at the same time; other kChain: the unit
// to the column with its chain (TWalk::Chain).
struct TMove {
  int unit = -1, to = 0, other = -1, otherTo = 0;
  int cost = 0, ties = 0;
};

class TWalk {
public:
  TWalk(const TSchool& ASchool, std::uint32_t ASeed) : fSchool(ASchool), fRandom(ASeed) {
    fColumns = int(ASchool.day.size());
    fDays = fColumns == 0 ? 0 : *std::max_element(ASchool.day.begin(), ASchool.day.end()) + 1;
  }

  // The units of each row from its cells, placed; false when a row's periods, doubles and fixed columns
  // do not fit together.
  bool Start(const TCells& AStart) {
    const int R = int(fSchool.rows.size());
    fHeld.assign(std::size_t(fSchool.resources) * std::size_t(fColumns), 0);
    fClashes.assign(std::size_t(fColumns), 0);
    fAcross.assign(std::size_t(fSchool.resources), 0);
    fSingles.assign(std::size_t(R * fDays), 0);
    fDoubles = fSingles;
    fWeight.assign(fHeld.size(), 1);
    fDayWeight.assign(fSingles.size(), 1);
    fHalves.assign(std::size_t(R) * 2, 0);
    fHalfWeight.assign(std::size_t(R), 1);
    fSingleAt.assign(std::size_t(R) * std::size_t(fColumns), 0);
    fPoolUsed.assign(fSchool.poolRooms.size() * std::size_t(fColumns), 0);
    fPoolWeight.assign(fPoolUsed.size(), 1);
    // Only the pools whose rows could take more rooms in a column than they have are counted.
    std::vector<int> most(fSchool.poolRooms.size(), 0);
    for (const TRow& row : fSchool.rows)
      for (const auto& [pool, rooms] : row.pools) most[std::size_t(pool)] += rooms;
    fPools.assign(std::size_t(R), {});
    for (int r = 0; r < R; ++r)
      for (const auto& [pool, rooms] : fSchool.rows[std::size_t(r)].pools)
        if (most[std::size_t(pool)] > fSchool.poolRooms[std::size_t(pool)]) fPools[std::size_t(r)].push_back({pool, rooms});
    fPlaces.assign(std::size_t(R), {});
    fFits.assign(std::size_t(R) * 2 * std::size_t(fColumns), 0);
    fMost.clear();
    fFewest.clear();
    fFewestRows.clear();
    for (const TRow& row : fSchool.rows) {
      if (row.leastADay > 0) fFewestRows.push_back(int(fMost.size()));
      fMost.push_back(row.mostADay);
      fFewest.push_back(row.leastADay);
    }
    fPulled.assign(std::size_t(R), 0);
    // A block per resource and column, with room for every period of the rows that hold the resource;
    // a resource's blocks one after another.
    fWhoRoom.assign(std::size_t(fSchool.resources), 1);
    for (const TRow& row : fSchool.rows)
      for (int x : row.resources) fWhoRoom[std::size_t(x)] += std::size_t(row.periods);
    fWhoAt.assign(fWhoRoom.size(), 0);
    std::size_t blocks = 0;
    for (std::size_t x = 0; x < fWhoRoom.size(); blocks += fWhoRoom[x++] * std::size_t(fColumns)) fWhoAt[x] = blocks;
    fWho.assign(blocks, 0);
    fOnRoom = 0;
    for (const TRow& row : fSchool.rows) fOnRoom += std::size_t(row.periods);
    fOn.assign(fOnRoom * std::size_t(fColumns), 0);
    fOnCount.assign(std::size_t(fColumns), 0);
    // Per two rows, where they share a resource, the places of those in the first row's list.
    std::vector<std::vector<int>> holders(std::size_t(fSchool.resources)), shared(static_cast<std::size_t>(R));
    for (int r = 0; r < R; ++r)
      for (int x : fSchool.rows[std::size_t(r)].resources) holders[std::size_t(x)].push_back(r);
    fPairs.assign(std::size_t(R) * std::size_t(R), -1);
    fShare.clear();
    for (int r = 0; r < R; ++r) {
      const std::vector<int>& resources = fSchool.rows[std::size_t(r)].resources;
      for (int i = 0; i < int(resources.size()); ++i)
        for (int h : holders[std::size_t(resources[std::size_t(i)])]) shared[std::size_t(h)].push_back(i);
      for (int h = 0; h < R; ++h) {
        std::vector<int>& places = shared[std::size_t(h)];
        if (places.empty()) continue;
        fPairs[std::size_t(r) * std::size_t(R) + std::size_t(h)] = int(fShare.size());
        fShare.push_back(int(places.size()));
        fShare.insert(fShare.end(), places.begin(), places.end());
        places.clear();
      }
    }
    fChanged.assign(std::size_t(fColumns), 0);
    fRowChanged.assign(std::size_t(R), 0);
    fWeighed = 0;
    fClock = 0;
    fUnits.clear();
    fCost = 0;
    fLeast = 0;
    for (int r = 0; r < R; ++r) {
      const TRow& row = fSchool.rows[std::size_t(r)];
      // A row closed everywhere may stand anywhere, each of its cells counted: the walk places the rest
      // round it.
      const bool closed = std::none_of(row.open.begin(), row.open.end(), [](char o) { return o != 0; });
      if (closed) fLeast += row.periods - int(row.fixed.size());
      for (int length : {1, 2}) {
        std::vector<int>& places = fPlaces[std::size_t(r)][std::size_t(length - 1)];
        for (int c = 0; c + length <= fColumns; ++c)
          if (Fits(row, c, length, closed)) {
            places.push_back(c);
            fFits[(std::size_t(r) * 2 + std::size_t(length - 1)) * std::size_t(fColumns) + std::size_t(c)] = 1;
          }
      }
      std::vector<int> fixed = row.fixed, cells;
      std::sort(fixed.begin(), fixed.end());
      for (int c : r < int(AStart.size()) ? AStart[std::size_t(r)] : std::vector<int>{})
        if (c >= 0 && c < fColumns && !std::binary_search(fixed.begin(), fixed.end(), c)) cells.push_back(c);
      std::sort(cells.begin(), cells.end());
      cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
      // The fixed columns' own doubles, then the doubles and singles the rest must make.
      int doubles = row.doubles;
      for (const auto& [c, pair] : Units(fixed, row.doubles)) {
        doubles -= pair;
        for (int k = 0; k <= int(pair); ++k) {
          for (int x : row.resources) ++Held(x, c + k);
          for (const auto& [pool, rooms] : fPools[std::size_t(r)]) Used(pool, c + k) += rooms;
          ++fHalves[std::size_t(r * 2 + Half(c + k))];
        }
        ++(pair ? fDoubles : fSingles)[std::size_t(r * fDays + fSchool.day[std::size_t(c)])];
      }
      const int singles = row.periods - int(fixed.size()) - 2 * doubles;
      if (doubles < 0 || singles < 0) return false;
      const std::vector<std::pair<int, bool>> units = Units(cells, doubles);
      // Doubles the cells do not make come from two singles; periods they lack are placed anywhere open.
      int made = int(std::count_if(units.begin(), units.end(), [](const auto& u) { return u.second; }));
      std::vector<int> loose;
      std::vector<TUnit> mine;
      for (const auto& [c, pair] : units) {
        if (pair) mine.push_back({r, 2, c});
        else loose.push_back(c);
      }
      for (; made < doubles; ++made) {
        if (fPlaces[std::size_t(r)][1].empty()) return false;
        for (int k = 0; k < 2 && !loose.empty(); ++k) loose.pop_back();
        mine.push_back({r, 2, Any(r, 2)});
      }
      while (int(loose.size()) > singles) loose.pop_back();
      for (int c : loose) mine.push_back({r, 1, c});
      for (int k = int(loose.size()); k < singles; ++k) {
        if (fPlaces[std::size_t(r)][0].empty()) return false;
        mine.push_back({r, 1, Any(r, 1)});
      }
      for (const TUnit& u : mine) {
        if (fPlaces[std::size_t(r)][std::size_t(u.length - 1)].empty()) return false;
        fUnits.push_back(u);
        Place<true>(int(fUnits.size()) - 1, u.at);
      }
    }
    // The fixed cells' days counted once every row is in.
    fCost = 0;
    std::fill(fClashes.begin(), fClashes.end(), 0);
    for (std::size_t k = 0; k < fHeld.size(); ++k) {
      fCost += std::max(0, fHeld[k] - 1);
      fClashes[k % std::size_t(fColumns)] += fHeld[k] >= 2;
    }
    for (std::size_t k = 0; k < fPoolUsed.size(); ++k) fCost += Short(k, 0);
    for (int r = 0; r < R; ++r)
      for (int d = 0; d < fDays; ++d) fCost += DayCost(r, fSingles[std::size_t(r * fDays + d)], fDoubles[std::size_t(r * fDays + d)]);
    for (const TUnit& u : fUnits) fCost += Closed(u);
    for (int r = 0; r < R; ++r) {
      for (int c = 0; c + 1 < fColumns; ++c) fCost += Pairs(r, c);
      fCost += HalfCost(r);
    }
    fTrue = fCost;
    return true;
  }

  int Cost() const { return fTrue; }

  // The tabu walk: each step the best move or trade of a unit that breaks a rule, unless it would undo a
  // recent step. What keeps breaking weighs more each time the walk finds no better step a while, so that
  // the walk leaves where it is stuck; long without a better state it goes back to the best and shakes
  // it, and longer without a timetable it begins again from the first state, every weight back to one.
  bool Run(const std::function<bool()>& AStop, TWalkFigures& AFigures) {
    constexpr int kHeavierAfter = 10, kBackAfter = 20000, kShake = 6;
    constexpr long kAfreshAfter = 100000;
    const int U = int(fUnits.size());
    fTabu.assign(std::size_t(U) * std::size_t(fColumns), 0);
    fNoChain.assign(fTabu.size(), -1);
    fSwungAt.assign(fTabu.size(), -1);
    fSwungBy.assign(fTabu.size(), 0);
    fGainAt.assign(std::size_t(U), -1);
    fGain.assign(std::size_t(U), 0);
    std::vector<int> best = Positions();
    const std::vector<int> first = best;
    int bestCost = fTrue, flat = 0;
    long sinceBest = 0, sinceFirst = 0;
    std::vector<int> hot, gains;
    for (long it = 1; fTrue > fLeast; ++it, ++AFigures.moves) {
      if (AStop()) break;
      if (++sinceFirst > kAfreshAfter) {
        Restore(first);
        std::fill(fWeight.begin(), fWeight.end(), 1);
        std::fill(fDayWeight.begin(), fDayWeight.end(), 1);
        std::fill(fHalfWeight.begin(), fHalfWeight.end(), 1);
        std::fill(fPoolWeight.begin(), fPoolWeight.end(), 1);
        fWeighed = ++fClock;
        std::fill(fTabu.begin(), fTabu.end(), 0);
        fCost = fTrue;
        sinceFirst = 0;
      }
      hot.clear();
      gains.clear();
      Pull();
      for (int u = 0; u < U; ++u)
        if (const int gain = KnownGain(u); gain > 0 || Pulled(u)) {
          hot.push_back(u);
          gains.push_back(gain);
        }
      if (hot.empty()) break;
      TMove chosen;
      for (std::size_t h = 0; h < hot.size(); ++h) Consider(hot[h], gains[h], it, chosen);
      if (chosen.unit >= 0 && chosen.cost >= fCost && ++flat >= kHeavierAfter) {
        Heavier();
        flat = 0;
        continue;
      }
      if (chosen.unit < 0) {
        const int u = hot[std::size_t(fRandom() % hot.size())];
        const std::vector<int>& places = Places(u);
        chosen.unit = u;
        chosen.to = places[std::size_t(fRandom() % places.size())];
        if (chosen.to == fUnits[std::size_t(u)].at) continue;
      }
      Make(chosen, it + 4 + int(fRandom() % 10) + int(hot.size()) * 6 / 10);
      if (fTrue < bestCost) {
        bestCost = fTrue;
        best = Positions();
        sinceBest = 0;
      } else if (++sinceBest > kBackAfter) {
        Restore(best);
        for (int k = 0; k < kShake; ++k) {
          const int u = int(fRandom() % std::uint32_t(U));
          const std::vector<int>& places = Places(u);
          Move(u, places[std::size_t(fRandom() % places.size())]);
        }
        sinceBest = 0;
      }
    }
    if (fTrue > bestCost) Restore(best);
    AFigures.bestCost = fTrue;
    return fTrue == 0;
  }

  TCells Cells() const {
    TCells cells(fSchool.rows.size());
    for (std::size_t r = 0; r < fSchool.rows.size(); ++r) cells[r] = fSchool.rows[r].fixed;
    for (const TUnit& u : fUnits)
      for (int k = 0; k < u.length; ++k) cells[std::size_t(u.row)].push_back(u.at + k);
    for (auto& row : cells) std::sort(row.begin(), row.end());
    return cells;
  }

private:
  bool Fits(const TRow& ARow, int c, int ALength, bool AClosedToo) const {
    if (c + ALength > fColumns) return false;
    for (int k = 0; k < ALength; ++k)
      if ((!AClosedToo && !ARow.open[std::size_t(c + k)]) || fSchool.day[std::size_t(c + k)] != fSchool.day[std::size_t(c)]) return false;
    return ALength == 1 || fSchool.endsDouble[std::size_t(c + 1)];
  }

  // Sorted columns made into doubles (a pair of neighbours a double may join, the first first), at most
  // ADoubles, and singles: (first column, a double).
  std::vector<std::pair<int, bool>> Units(const std::vector<int>& AColumns, int ADoubles) const {
    std::vector<std::pair<int, bool>> units;
    for (std::size_t i = 0; i < AColumns.size(); ++i) {
      const int c = AColumns[i];
      if (ADoubles > 0 && i + 1 < AColumns.size() && AColumns[i + 1] == c + 1 &&
          fSchool.day[std::size_t(c)] == fSchool.day[std::size_t(c + 1)] && fSchool.endsDouble[std::size_t(c + 1)]) {
        units.push_back({c, true});
        --ADoubles;
        ++i;
      } else {
        units.push_back({c, false});
      }
    }
    return units;
  }

  int Any(int r, int ALength) {
    const std::vector<int>& places = fPlaces[std::size_t(r)][std::size_t(ALength - 1)];
    return places[std::size_t(fRandom() % places.size())];
  }

  // Unit u may stand at c.
  bool FitsAt(int u, int c) const {
    const TUnit& unit = fUnits[std::size_t(u)];
    return fFits[(std::size_t(unit.row) * 2 + std::size_t(unit.length - 1)) * std::size_t(fColumns) + std::size_t(c)];
  }

  const std::vector<int>& Places(int u) const {
    const TUnit& unit = fUnits[std::size_t(u)];
    return fPlaces[std::size_t(unit.row)][std::size_t(unit.length - 1)];
  }

  int& Held(int x, int c) { return fHeld[std::size_t(x) * std::size_t(fColumns) + std::size_t(c)]; }
  int HeldAt(int x, int c) const { return fHeld[std::size_t(x) * std::size_t(fColumns) + std::size_t(c)]; }
  int Weight(int x, int c) const { return fWeight[std::size_t(x) * std::size_t(fColumns) + std::size_t(c)]; }
  int DayWeight(int r, int d) const { return fDayWeight[std::size_t(r * fDays + d)]; }
  int& Used(int APool, int c) { return fPoolUsed[std::size_t(APool) * std::size_t(fColumns) + std::size_t(c)]; }
  // The rooms pool-by-column entry k would lack with AMore rooms more taken.
  int Short(std::size_t k, int AMore) const {
    return std::max(0, fPoolUsed[k] + AMore - fSchool.poolRooms[k / std::size_t(fColumns)]);
  }
  // What ARooms more rooms (fewer where negative) of a pool at c change of its count, weighted.
  int PoolChange(int APool, int c, int ARooms) const {
    const std::size_t k = std::size_t(APool) * std::size_t(fColumns) + std::size_t(c);
    return (Short(k, ARooms) - Short(k, 0)) * fPoolWeight[k];
  }
  // ARooms more rooms of a pool taken at c (fewer where negative), counted.
  void TakeRooms(int APool, int c, int ARooms) {
    const std::size_t k = std::size_t(APool) * std::size_t(fColumns) + std::size_t(c);
    const int change = Short(k, ARooms) - Short(k, 0);
    fPoolUsed[k] += ARooms;
    fTrue += change;
    fCost += change * fPoolWeight[k];
  }
  // What breaks a rule now weighs one more from now on.
  void Heavier() {
    fWeighed = ++fClock;
    for (std::size_t k = 0; k < fHeld.size(); ++k)
      if (fHeld[k] >= 2) {
        ++fWeight[k];
        fCost += fHeld[k] - 1;
      }
    for (std::size_t k = 0; k < fPoolUsed.size(); ++k)
      if (const int shortBy = Short(k, 0); shortBy > 0) {
        ++fPoolWeight[k];
        fCost += shortBy;
      }
    for (int r = 0, R = int(fSchool.rows.size()); r < R; ++r) {
      fBroken.assign(std::size_t(fDays), 0);
      for (int c = 0; c + 1 < fColumns; ++c) fBroken[std::size_t(fSchool.day[std::size_t(c)])] += Pairs(r, c);
      for (int d = 0; d < fDays; ++d) {
        const std::size_t k = std::size_t(r * fDays + d);
        const int broken = DayCost(r, fSingles[k], fDoubles[k]) + fBroken[std::size_t(d)];
        fDayWeight[k] += broken > 0;
        fCost += broken;
      }
    }
    for (std::size_t r = 0; r < fHalfWeight.size(); ++r) {
      const int broken = HalfCost(int(r));
      fHalfWeight[r] += broken > 0;
      fCost += broken;
    }
  }

  int Half(int c) const { return c >= fSchool.halfway; }
  // What row r's halves break with AFirst and ASecond more periods in its first and second half.
  int HalfCost(int r, int AFirst = 0, int ASecond = 0) const {
    const int most = fSchool.rows[std::size_t(r)].mostAHalf;
    if (most <= 0) return 0;
    const int first = fHalves[std::size_t(r * 2)] + AFirst, second = fHalves[std::size_t(r * 2 + 1)] + ASecond;
    return std::max(0, std::max(first, second) - most);
  }
  // What a unit of ALength of row r from column AFrom to column ATo (-1: none) changes of the count,
  // weighted.
  int HalfChange(int r, int AFrom, int ATo, int ALength) const {
    if (fSchool.rows[std::size_t(r)].mostAHalf <= 0 || (AFrom >= 0 && ATo >= 0 && Half(AFrom) == Half(ATo))) return 0;
    int first = 0, second = 0;
    if (AFrom >= 0) (Half(AFrom) ? second : first) -= ALength;
    if (ATo >= 0) (Half(ATo) ? second : first) += ALength;
    return (HalfCost(r, first, second) - HalfCost(r)) * fHalfWeight[std::size_t(r)];
  }

  int SinglesAt(int r, int c) const { return fSingleAt[std::size_t(r) * std::size_t(fColumns) + std::size_t(c)]; }
  // A row with doubles to make may not hold singles at c and c + 1 where a double may stand: the rules
  // count them a double, one more than it may have. Each such two, for the singles there.
  int Pairs(int r, int c) const {
    return fSchool.rows[std::size_t(r)].doubles > 0 && fSchool.endsDouble[std::size_t(c + 1)] &&
                   fSchool.day[std::size_t(c)] == fSchool.day[std::size_t(c + 1)]
               ? SinglesAt(r, c) * SinglesAt(r, c + 1)
               : 0;
  }
  // What one more single of row r at c adds to Pairs, one single at ASkip left out.
  int Paired(int r, int c, int ASkip) const {
    if (fSchool.rows[std::size_t(r)].doubles == 0) return 0;
    int n = 0;
    for (const int next : {c - 1, c + 1}) {
      if (next < 0 || next >= fColumns) continue;
      const int second = std::max(c, next);
      if (fSchool.endsDouble[std::size_t(second)] && fSchool.day[std::size_t(c)] == fSchool.day[std::size_t(next)])
        n += SinglesAt(r, next) - (next == ASkip);
    }
    return n;
  }
  // Where in fWho the block of resource x in column c begins: a count, then the units holding it.
  std::size_t BlockAt(int x, int c) const { return fWhoAt[std::size_t(x)] + std::size_t(c) * fWhoRoom[std::size_t(x)]; }
  std::span<const int> Who(int x, int c) const {
    const int* block = fWho.data() + BlockAt(x, c);
    return {block + 1, std::size_t(block[0])};
  }
  void List(int x, int c, int u) {
    int* block = fWho.data() + BlockAt(x, c);
    block[1 + block[0]++] = u;
  }
  // Unit u out of Who(x, c), the list's last in its place.
  void Unlist(int x, int c, int u) {
    int* block = fWho.data() + BlockAt(x, c);
    int* last = block + block[0]--;
    *std::find(block + 1, last, u) = *last;
  }

  // What a day holding ASingles and ADoubles of row r breaks. A double stands alone on its day, spread
  // or not: the rules count only a day of two periods that make one as a double.
  int DayCost(int r, int ASingles, int ADoubles) const {
    const int most = fMost[std::size_t(r)], fewer = std::max(0, fFewest[std::size_t(r)] - ASingles - 2 * ADoubles);
    if (ADoubles == 0) return fewer + (most <= 0 ? 0 : std::max(0, ASingles - most));
    if (ADoubles == 1 && ASingles == 0) return fewer;
    return fewer + std::max(1, ASingles + 2 * ADoubles - std::max(most, 2));
  }

  // Per row with a least a day: a day of it holds fewer, and the units on its days of more may go there.
  void Pull() {
    for (int r : fFewestRows) {
      char& pulled = fPulled[std::size_t(r)];
      pulled = 0;
      for (int d = 0; d < fDays && !pulled; ++d) {
        const std::size_t k = std::size_t(r * fDays + d);
        pulled = fSingles[k] + 2 * fDoubles[k] < fFewest[std::size_t(r)];
      }
    }
  }
  // Unit u stands on a day that may give a period to a day of its row short of its least.
  bool Pulled(int u) const {
    const TUnit& unit = fUnits[std::size_t(u)];
    if (!fPulled[std::size_t(unit.row)]) return false;
    const std::size_t k = std::size_t(unit.row * fDays + fSchool.day[std::size_t(unit.at)]);
    return fSingles[k] + 2 * fDoubles[k] - unit.length >= fFewest[std::size_t(unit.row)];
  }

  // What one more (ASign +1) or one fewer unit of ALength of row r on day d changes of its day's count.
  int DayChange(int r, int d, int ALength, int ASign) const {
    const std::size_t k = std::size_t(r * fDays + d);
    const int s = fSingles[k], dd = fDoubles[k];
    return (ALength == 2 ? DayCost(r, s, dd + ASign) : DayCost(r, s + ASign, dd)) - DayCost(r, s, dd);
  }

  // Where in fShare the resources rows r and s share begin, the places in r's list in order; -1: none.
  int Pair(int r, int s) const { return fPairs[std::size_t(r) * fSchool.rows.size() + std::size_t(s)]; }
  // The weight at c (and c + 1 for a double) of the resources of row r in fShare from APair.
  int SharedWeight(int r, int APair, int c, int ALength) const {
    const std::vector<int>& resources = fSchool.rows[std::size_t(r)].resources;
    int weight = 0;
    for (int i = 1; i <= fShare[std::size_t(APair)]; ++i) {
      const int x = resources[std::size_t(fShare[std::size_t(APair + i)])];
      weight += Weight(x, c) + (ALength == 2 ? Weight(x, c + 1) : 0);
    }
    return weight;
  }

  // The units standing in column c.
  std::span<const int> On(int c) const {
    return {fOn.data() + std::size_t(c) * fOnRoom, std::size_t(fOnCount[std::size_t(c)])};
  }
  void ComesOn(int u, int c) { fOn[std::size_t(c) * fOnRoom + std::size_t(fOnCount[std::size_t(c)]++)] = u; }
  void GoesOff(int u, int c) {
    int* column = fOn.data() + std::size_t(c) * fOnRoom;
    int* last = column + --fOnCount[std::size_t(c)];
    *std::find(column, last, u) = *last;
  }

  // Unit u's periods where it stands added to the tables but those of its resources (ASign +1) or taken
  // off (-1), the count of what breaks left as it is.
  void Count(int u, int ASign) {
    const TUnit& unit = fUnits[std::size_t(u)];
    const TRow& row = fSchool.rows[std::size_t(unit.row)];
    for (int k = 0; k < unit.length; ++k)
      for (const auto& [pool, rooms] : fPools[std::size_t(unit.row)]) Used(pool, unit.at + k) += ASign * rooms;
    if (row.mostAHalf > 0) fHalves[std::size_t(unit.row * 2 + Half(unit.at))] += ASign * unit.length;
    (unit.length == 2 ? fDoubles : fSingles)[std::size_t(unit.row * fDays + fSchool.day[std::size_t(unit.at)])] += ASign;
    if (unit.length == 1) fSingleAt[std::size_t(unit.row) * std::size_t(fColumns) + std::size_t(unit.at)] += ASign;
  }

  void Changed(int r, int c, int ALength) {
    fRowChanged[std::size_t(r)] = ++fClock;
    for (int k = 0; k < ALength; ++k) fChanged[std::size_t(c + k)] = fClock;
  }

  // AResources: the resources' counts and lists too; without them the count leaves out what they break.
  template <bool AResources>
  void Place(int u, int c) {
    TUnit& unit = fUnits[std::size_t(u)];
    const TRow& row = fSchool.rows[std::size_t(unit.row)];
    unit.at = c;
    if (!fTrying) Changed(unit.row, c, unit.length);
    for (int k = 0; k < unit.length; ++k) {
      if (AResources)
        for (int x : row.resources) {
          const int clash = Held(x, c + k)++ >= 1;
          fClashes[std::size_t(c + k)] += clash && HeldAt(x, c + k) == 2;
          fTrue += clash;
          fCost += clash * Weight(x, c + k);
          List(x, c + k, u);
        }
      if (AResources) ComesOn(u, c + k);
      for (const auto& [pool, rooms] : fPools[std::size_t(unit.row)]) TakeRooms(pool, c + k, rooms);
      fCost += !row.open[std::size_t(c + k)];
      fTrue += !row.open[std::size_t(c + k)];
    }
    const int d = fSchool.day[std::size_t(c)];
    const int change = DayChange(unit.row, d, unit.length, +1) + (unit.length == 1 ? Paired(unit.row, c, -1) : 0);
    fTrue += change;
    fCost += change * DayWeight(unit.row, d);
    if (row.mostAHalf > 0) {
      const int before = HalfCost(unit.row);
      fCost += HalfChange(unit.row, -1, c, unit.length);
      fHalves[std::size_t(unit.row * 2 + Half(c))] += unit.length;
      fTrue += HalfCost(unit.row) - before;
    }
    ++(unit.length == 2 ? fDoubles : fSingles)[std::size_t(unit.row * fDays + d)];
    if (unit.length == 1) ++fSingleAt[std::size_t(unit.row) * std::size_t(fColumns) + std::size_t(c)];
  }

  template <bool AResources>
  void Lift(int u) {
    const TUnit& unit = fUnits[std::size_t(u)];
    const TRow& row = fSchool.rows[std::size_t(unit.row)];
    if (!fTrying) Changed(unit.row, unit.at, unit.length);
    for (int k = 0; k < unit.length; ++k) {
      const int c = unit.at + k;
      if (AResources)
        for (int x : row.resources) {
          const int clash = --Held(x, c) >= 1;
          fClashes[std::size_t(c)] -= clash && HeldAt(x, c) == 1;
          fTrue -= clash;
          fCost -= clash * Weight(x, c);
          Unlist(x, c, u);
        }
      if (AResources) GoesOff(u, c);
      for (const auto& [pool, rooms] : fPools[std::size_t(unit.row)]) TakeRooms(pool, c, -rooms);
      fCost -= !row.open[std::size_t(c)];
      fTrue -= !row.open[std::size_t(c)];
    }
    const int d = fSchool.day[std::size_t(unit.at)];
    if (unit.length == 1) --fSingleAt[std::size_t(unit.row) * std::size_t(fColumns) + std::size_t(unit.at)];
    const int change = DayChange(unit.row, d, unit.length, -1) - (unit.length == 1 ? Paired(unit.row, unit.at, -1) : 0);
    fTrue += change;
    fCost += change * DayWeight(unit.row, d);
    if (row.mostAHalf > 0) {
      const int before = HalfCost(unit.row);
      fCost += HalfChange(unit.row, unit.at, -1, unit.length);
      fHalves[std::size_t(unit.row * 2 + Half(unit.at))] -= unit.length;
      fTrue += HalfCost(unit.row) - before;
    }
    --(unit.length == 2 ? fDoubles : fSingles)[std::size_t(unit.row * fDays + d)];
  }

  void Move(int u, int c) {
    Lift<true>(u);
    Place<true>(u, c);
  }

  // What lifting unit u takes away from the count: 0 where it breaks no rule.
  int Gain(int u) const {
    const TUnit& unit = fUnits[std::size_t(u)];
    const TRow& row = fSchool.rows[std::size_t(unit.row)];
    const int d = fSchool.day[std::size_t(unit.at)];
    int gain = (-DayChange(unit.row, d, unit.length, -1) + (unit.length == 1 ? Paired(unit.row, unit.at, -1) : 0)) *
               DayWeight(unit.row, d) -
               HalfChange(unit.row, unit.at, -1, unit.length);
    for (int k = 0; k < unit.length; ++k) {
      const int c = unit.at + k;
      for (int x : row.resources) gain += (HeldAt(x, c) >= 2) * Weight(x, c);
      for (const auto& [pool, rooms] : fPools[std::size_t(unit.row)]) gain -= PoolChange(pool, c, -rooms);
      gain += !row.open[std::size_t(c)];
    }
    return gain;
  }

  // Gain(u), worked out again only once the weights, u's row or what its columns hold have changed since.
  int KnownGain(int u) {
    const TUnit& unit = fUnits[std::size_t(u)];
    long& at = fGainAt[std::size_t(u)];
    bool known = at >= fWeighed && at >= fRowChanged[std::size_t(unit.row)];
    for (int k = 0; k < unit.length && known; ++k) known = at >= fChanged[std::size_t(unit.at + k)];
    if (!known) {
      fGain[std::size_t(u)] = Gain(u);
      at = fClock;
    }
    return fGain[std::size_t(u)];
  }

  // What placing unit u at c would add to the count once lifted (it still stands where it is), its cells
  // closed there among it (as Gain counts those it leaves), bar the terms of c's half and day
  // (DayHalfAdds).
  // ColumnAdds(u) must be of the state as it is.
  int Adds(int u, int c) const {
    const TUnit& unit = fUnits[std::size_t(u)];
    int adds = 0;
    for (int k = 0; k < unit.length; ++k) adds += fColumnAdds[std::size_t(c + k)];
    if (unit.length == 1) adds += Paired(unit.row, c, unit.at) * DayWeight(unit.row, fSchool.day[std::size_t(c)]);
    return adds;
  }

  // Per column, in fColumnAdds, what a period of unit u there adds to the count of its resources held
  // twice, its rooms and its cells closed, u lifted: Adds(u, c) for each c from them.
  void ColumnAdds(int u) {
    const TUnit& unit = fUnits[std::size_t(u)];
    const TRow& row = fSchool.rows[std::size_t(unit.row)];
    const std::size_t C = std::size_t(fColumns);
    fColumnAdds.assign(C, 0);
    int* adds = fColumnAdds.data();
    // Each resource's columns in a run, as they lie in the tables.
    for (int x : row.resources) {
      const int *held = fHeld.data() + std::size_t(x) * C, *weight = fWeight.data() + std::size_t(x) * C;
      for (std::size_t c = 0; c < C; ++c) adds[c] += (held[c] >= 1) * weight[c];
    }
    for (int c = 0; c < fColumns; ++c) {
      const int self = c >= unit.at && c < unit.at + unit.length;
      if (self) {
        adds[c] = 0;
        for (int x : row.resources) adds[c] += (HeldAt(x, c) >= 2) * Weight(x, c);
      }
      for (const auto& [pool, rooms] : fPools[std::size_t(unit.row)]) adds[c] += PoolChange(pool, c, rooms - self * rooms) - PoolChange(pool, c, -self * rooms);
      adds[c] += !row.open[std::size_t(c)];
    }
  }

  // What Adds(u, c) leaves out, which depends only on c's half and day: the half's change, then the
  // day's, per half and day in fHalfAdds and fDayAdds for the unit as it stands.
  void DayHalfAdds(int u) {
    const TUnit& unit = fUnits[std::size_t(u)];
    const int r = unit.row, from = fSchool.day[std::size_t(unit.at)], lifted = HalfChange(r, unit.at, -1, unit.length);
    for (int half : {0, 1}) fHalfAdds[std::size_t(half)] = HalfChange(r, unit.at, half ? fSchool.halfway : 0, unit.length) - lifted;
    fDayAdds.resize(std::size_t(fDays));
    for (int to = 0; to < fDays; ++to)
      fDayAdds[std::size_t(to)] = to == from ? -DayChange(r, from, unit.length, -1) * DayWeight(r, from)
                                             : DayChange(r, to, unit.length, +1) * DayWeight(r, to);
  }

  bool Tabu(int u, int c, long it) const { return fTabu[std::size_t(u) * std::size_t(fColumns) + std::size_t(c)] > it; }

  void Offer(TMove& AChosen, const TMove& AMove) {
    if (AChosen.unit < 0 || AMove.cost < AChosen.cost) {
      AChosen = AMove;
      AChosen.ties = 1;
    } else if (AMove.cost == AChosen.cost && fRandom() % std::uint32_t(++AChosen.ties) == 0) {
      const int ties = AChosen.ties;
      AChosen = AMove;
      AChosen.ties = ties;
    }
  }

  // Unit u's moves, and its trades with a unit of the same length in the way that may take its place:
  // those the tabu list allows offered. AGain: Gain(u).
  void Consider(int u, int AGain, long it, TMove& AChosen) {
    const TUnit unit = fUnits[std::size_t(u)];
    DayHalfAdds(u);
    ColumnAdds(u);
    for (int c : Places(u)) {
      // A trade or a chain takes u to c too.
      if (c == unit.at || Tabu(u, c, it)) continue;
      const int adds = Adds(u, c) + fHalfAdds[std::size_t(Half(c))] + fDayAdds[std::size_t(fSchool.day[std::size_t(c)])];
      const int cost = fCost + adds - AGain;
      Offer(AChosen, {u, c, -1, 0, cost});
      if (adds <= 0 || std::abs(c - unit.at) < unit.length) continue;
      // With the weight of the resources each unit in the way shares with u at c; a unit in the way that
      // cannot swing to u's column leaves u no chain there.
      fInTheWay.clear();
      fShared.clear();
      bool noChain = false;
      const std::vector<int>& resources = fSchool.rows[std::size_t(unit.row)].resources;
      // Where a resource is held twice at c, or u's row holds fewer resources than units stand there,
      // through the lists of its resources, in order.
      if (fClashes[std::size_t(c)] > 0 || resources.size() <= On(c).size()) {
        for (int x : resources)
          for (int v : Who(x, c)) {
            const TUnit& other = fUnits[std::size_t(v)];
            if (other.at != c || other.length != unit.length) {
              noChain = true;
              continue;
            }
            noChain = noChain || !FitsAt(v, unit.at);
            if (other.row == unit.row) continue;
            const int weight = Weight(x, c) + (unit.length == 2 ? Weight(x, c + 1) : 0);
            const auto known = std::find(fInTheWay.begin(), fInTheWay.end(), v);
            if (known == fInTheWay.end()) {
              fInTheWay.push_back(v);
              fShared.push_back(weight);
            } else {
              fShared[std::size_t(known - fInTheWay.begin())] += weight;
            }
          }
      } else {
        noChain = InTheWayStanding(unit, c);
      }
      for (std::size_t i = 0; i < fInTheWay.size(); ++i) {
        const int v = fInTheWay[i];
        if (!FitsAt(v, unit.at) || Tabu(v, unit.at, it)) continue;
        const int shared = fShared[i] > 0 ? fShared[i] : SharedWeight(unit.row, -1 - fShared[i], c, unit.length);
        // A trade dearer than the best offer draws nothing: where no trade of u and v can cost less than
        // the offer, it is not costed.
        if (TradedAtLeast(u, v, cost, shared) > AChosen.cost) continue;
        Offer(AChosen, {u, c, v, unit.at, Traded(u, v)});
      }
      if (noChain || NoChainKnown(u, c)) continue;
      if (!Chain(u, c) || fThere.size() + fBack.size() <= 2) {
        // Each unit the chain took in has the same chain to the other column.
        for (int v : fThere) fNoChain[std::size_t(v) * std::size_t(fColumns) + std::size_t(c)] = fClock;
        for (int v : fBack) fNoChain[std::size_t(v) * std::size_t(fColumns) + std::size_t(unit.at)] = fClock;
        continue;
      }
      Offer(AChosen, {u, c, kChain, 0, Swung(u, c)});
    }
  }

  // The units in the way of AUnit at c, as Consider lists them, where no resource is held twice at c:
  // each unit there that shares a resource with AUnit holds the first of them alone, and comes in that
  // order. The weight it shares (fShared) is worked out where it is asked for: until then the place of
  // the resources in fShare, less one. True where a unit in the way leaves AUnit no chain to c.
  bool InTheWayStanding(const TUnit& AUnit, int c) {
    bool noChain = false;
    fInWay.clear();
    for (int v : On(c)) {
      const TUnit& other = fUnits[std::size_t(v)];
      const int pair = Pair(AUnit.row, other.row);
      if (pair < 0) continue;
      if (other.at != c || other.length != AUnit.length) {
        noChain = true;
        continue;
      }
      noChain = noChain || !FitsAt(v, AUnit.at);
      if (other.row != AUnit.row) fInWay.push_back({fShare[std::size_t(pair) + 1], v});
    }
    std::sort(fInWay.begin(), fInWay.end());
    for (const auto& [first, v] : fInWay) {
      fInTheWay.push_back(v);
      fShared.push_back(-1 - Pair(AUnit.row, fUnits[std::size_t(v)].row));
    }
    return noChain;
  }

  // Chain(u, c) was found false or of two units at most, and no unit has come to or left the columns
  // of either end since: what it reads is as it was.
  bool NoChainKnown(int u, int c) const {
    const long known = fNoChain[std::size_t(u) * std::size_t(fColumns) + std::size_t(c)];
    if (known < 0) return false;
    const TUnit& unit = fUnits[std::size_t(u)];
    for (int k = 0; k < unit.length; ++k)
      if (fChanged[std::size_t(unit.at + k)] > known || fChanged[std::size_t(c + k)] > known) return false;
    return true;
  }

  // Unit u's chain to column c: u to c, the units of its length at c that share a resource with a unit
  // going there to u's column, those at u's column that share one with a unit going back to c, and so on,
  // in fThere and fBack. False where a unit of the chain stands across the columns, has another length or
  // may not stand at the other column, or the chain grows long.
  bool Chain(int u, int c) {
    constexpr std::size_t kLongest = 24;
    const TUnit& unit = fUnits[std::size_t(u)];
    const int a = unit.at, length = unit.length;
    if (std::abs(c - a) < length) return false;
    fThere.assign(1, u);
    fBack.clear();
    if (fInChain.size() != fUnits.size()) fInChain.assign(fUnits.size(), 0);
    if (++fChainMark == 0) {
      std::fill(fInChain.begin(), fInChain.end(), 0);
      fChainMark = 1;
    }
    fInChain[std::size_t(u)] = fChainMark;
    const auto member = [this](int v) { return fInChain[std::size_t(v)] == fChainMark; };
    // Each unit taken in brings in those in its way at the other column, in the order of the first
    // of its resources each holds there.
    for (std::size_t i = 0, j = 0; i < fThere.size() || j < fBack.size();) {
      const bool there = i < fThere.size();
      const int v = there ? fThere[i++] : fBack[j++];
      const int to = there ? c : a, from = there ? a : c;
      const auto take = [&](int w) {
        const TUnit& other = fUnits[std::size_t(w)];
        if (other.at != to || other.length != length || !FitsAt(w, from)) return false;
        (there ? fBack : fThere).push_back(w);
        fInChain[std::size_t(w)] = fChainMark;
        return fThere.size() + fBack.size() <= kLongest;
      };
      const int r = fUnits[std::size_t(v)].row;
      const std::vector<int>& resources = fSchool.rows[std::size_t(r)].resources;
      bool clashes = false;
      std::size_t standing = 0;
      for (int k = 0; k < length; ++k) {
        clashes = clashes || fClashes[std::size_t(to + k)] > 0;
        standing += On(to + k).size();
      }
      // Where a resource is held twice there, or the row holds fewer resources than units stand there,
      // through the lists of its resources.
      if (clashes || resources.size() * std::size_t(length) <= standing) {
        for (int x : resources)
          for (int k = 0; k < length; ++k)
            for (int w : Who(x, to + k))
              if (!member(w) && !take(w)) return false;
        continue;
      }
      // Else no two units hold a resource there, and each unit in the way holds its first one alone.
      fInWay.clear();
      for (int k = 0; k < length; ++k)
        for (int w : On(to + k)) {
          const TUnit& other = fUnits[std::size_t(w)];
          // A unit over two of the columns is seen once.
          if (member(w) || (k > 0 && other.at < to + k)) continue;
          const int pair = Pair(r, other.row);
          if (pair < 0) continue;
          if (other.at != to || other.length != length || !FitsAt(w, from)) return false;
          fInWay.push_back({fShare[std::size_t(pair) + 1], w});
        }
      std::sort(fInWay.begin(), fInWay.end());
      for (const auto& [first, w] : fInWay)
        if (!take(w)) return false;
    }
    fChainFrom = a;
    fChainTo = c;
    return true;
  }

  // The chain's units each to the other column (twice: back where they were).
  template <bool AResources = true>
  void Swing() {
    for (int v : fThere) Lift<AResources>(v);
    for (int v : fBack) Lift<AResources>(v);
    for (int v : fThere) Place<AResources>(v, fUnits[std::size_t(v)].at == fChainFrom ? fChainTo : fChainFrom);
    for (int v : fBack) Place<AResources>(v, fUnits[std::size_t(v)].at == fChainFrom ? fChainTo : fChainFrom);
  }

  // What the chain's swing changes of the weighted count of resources held twice. Each resource the
  // chain holds moves by the units of fThere holding it less those of fBack, from fChainFrom to fChainTo.
  int SwingsResources() {
    const int length = fUnits[std::size_t(fThere[0])].length;
    fAcrossed.clear();
    for (const std::vector<int>* units : {&fThere, &fBack})
      for (int v : *units)
        for (int x : fSchool.rows[std::size_t(fUnits[std::size_t(v)].row)].resources) {
          int& across = fAcross[std::size_t(x)];
          if (across == 0) fAcrossed.push_back(x);
          across += units == &fThere ? 1 : -1;
        }
    const auto clash = [](int AHeld) { return std::max(0, AHeld - 1); };
    int change = 0;
    for (int x : fAcrossed) {
      const int across = std::exchange(fAcross[std::size_t(x)], 0);
      if (across == 0) continue;
      for (int k = 0; k < length; ++k) {
        const std::size_t from = std::size_t(x) * std::size_t(fColumns) + std::size_t(fChainFrom + k),
                          to = std::size_t(x) * std::size_t(fColumns) + std::size_t(fChainTo + k);
        change += (clash(fHeld[from] - across) - clash(fHeld[from])) * fWeight[from] +
                  (clash(fHeld[to] + across) - clash(fHeld[to])) * fWeight[to];
      }
    }
    return change;
  }

  // The count with the chain swung, after which it is swung back: as two Swings leave the state, each
  // list of the units holding a resource in a column too. Those of the columns the units come to are
  // as they were; in those they leave and come back to, each unit is taken out and then put at the end,
  // in the chain's order. The swing leaves the resources' tables as they are and counts their change
  // apart.
  int SwungTwice() {
    fTrying = true;
    const int before = fCost, broken = fTrue;
    Swing<false>();
    const int cost = fCost + SwingsResources();
    // Back with the tables alone: the count is as it was.
    for (const std::vector<int>* units : {&fThere, &fBack})
      for (int v : *units) Count(v, -1);
    for (const std::vector<int>* units : {&fThere, &fBack})
      for (int v : *units) {
        fUnits[std::size_t(v)].at = fUnits[std::size_t(v)].at == fChainFrom ? fChainTo : fChainFrom;
        Count(v, +1);
      }
    fCost = before;
    fTrue = broken;
    fTrying = false;
    Relist();
    return cost;
  }

  // The chain's units taken out of the lists of the units holding a resource where they stand, then
  // put at their ends, in the chain's order. A list of one unit stays as it is, so only those of
  // resources held twice are done, in columns that have any.
  void Relist() {
    fRelisted.clear();
    for (const std::vector<int>* units : {&fThere, &fBack})
      for (int v : *units) {
        const TUnit& unit = fUnits[std::size_t(v)];
        for (int k = 0; k < unit.length; ++k) {
          const int c = unit.at + k;
          if (fClashes[std::size_t(c)] == 0) continue;
          for (int x : fSchool.rows[std::size_t(unit.row)].resources)
            if (HeldAt(x, c) >= 2) {
              Unlist(x, c, v);
              fRelisted.push_back({x, c, v});
            }
        }
      }
    for (const auto& [x, c, v] : fRelisted) List(x, c, v);
  }

  // SwungTwice() for the chain Chain(u, c) just found. What the swing changes of the count reads only
  // the weights, the chain's two columns and the rows of its units: while none of them has changed, the
  // change found before is the change now, and only the lists are left as SwungTwice leaves them.
  int Swung(int u, int c) {
    const std::size_t k = std::size_t(u) * std::size_t(fColumns) + std::size_t(c);
    const long at = fSwungAt[k];
    bool known = at >= 0 && at >= fWeighed;
    for (int i = 0, length = fUnits[std::size_t(u)].length; i < length && known; ++i)
      known = at >= fChanged[std::size_t(fChainFrom + i)] && at >= fChanged[std::size_t(fChainTo + i)];
    for (const std::vector<int>* units : {&fThere, &fBack})
      for (std::size_t i = 0; i < units->size() && known; ++i)
        known = at >= fRowChanged[std::size_t(fUnits[std::size_t((*units)[i])].row)];
    if (known) {
      Relist();
      return fCost + fSwungBy[k];
    }
    const int cost = SwungTwice();
    fSwungAt[k] = fClock;
    fSwungBy[k] = cost - fCost;
    return cost;
  }

  // No more than Traded(u, v), from AMoved, the count with u moved to v's column, and AShared, the
  // weight of their shared resources there: the trade is that move and then v's to u's column, which
  // takes away no more than v's gain with u beside it (its gain, each shared resource and the rooms of
  // a shared pool once more) and adds nothing where v's row has no least a day (its days count no less
  // for one more period). Every gain is current: Run works them all out before it considers a unit.
  int TradedAtLeast(int u, int v, int AMoved, int AShared) const {
    const TUnit &a = fUnits[std::size_t(u)], &b = fUnits[std::size_t(v)];
    if (fFewest[std::size_t(b.row)] > 0) return std::numeric_limits<int>::min();
    int least = AMoved - fGain[std::size_t(v)] - AShared;
    for (const auto& [pool, rooms] : fPools[std::size_t(b.row)])
      for (const auto& [mine, n] : fPools[std::size_t(a.row)])
        if (mine == pool)
          for (int k = 0; k < b.length; ++k)
            least -= rooms * fPoolWeight[std::size_t(pool) * std::size_t(fColumns) + std::size_t(b.at + k)];
    return least;
  }

  // The count were units u and v, of one length in columns apart, to trade places: where they share a
  // resource nothing changes in its columns.
  int Traded(int u, int v) {
    const TUnit &a = fUnits[std::size_t(u)], &b = fUnits[std::size_t(v)];
    const std::vector<int>&ra = fSchool.rows[std::size_t(a.row)].resources, &rb = fSchool.rows[std::size_t(b.row)].resources;
    int cost = fCost - Closed(a) - Closed(b) + Closed({a.row, a.length, b.at}) + Closed({b.row, b.length, a.at});
    // The shared resources change nothing: each list passed through but for their places in it.
    const auto unshared = [this](const std::vector<int>& AResources, int APair, int ATo, int AFrom) {
      const int* shared = APair < 0 ? nullptr : fShare.data() + APair + 1;
      const int* last = APair < 0 ? nullptr : shared + fShare[std::size_t(APair)];
      int change = 0;
      for (int i = 0; i < int(AResources.size()); ++i) {
        if (shared != last && *shared == i) {
          ++shared;
          continue;
        }
        const int x = AResources[std::size_t(i)];
        change += (HeldAt(x, ATo) >= 1) * Weight(x, ATo) - (HeldAt(x, AFrom) >= 2) * Weight(x, AFrom);
      }
      return change;
    };
    for (int k = 0; k < a.length; ++k)
      cost += unshared(ra, Pair(a.row, b.row), b.at + k, a.at + k) + unshared(rb, Pair(b.row, a.row), a.at + k, b.at + k);
    const std::vector<std::pair<int, int>>&pa = fPools[std::size_t(a.row)], &pb = fPools[std::size_t(b.row)];
    if (!pa.empty() || !pb.empty()) {
      const auto rooms = [](const std::vector<std::pair<int, int>>& APools, int APool) {
        for (const auto& [pool, n] : APools)
          if (pool == APool) return n;
        return 0;
      };
      // Each pool of either row once: at a's columns b's rooms for a's, at b's the other way round.
      for (int k = 0; k < a.length; ++k)
        for (const auto* list : {&pa, &pb})
          for (const auto& [pool, n] : *list) {
            if (list == &pb && rooms(pa, pool) > 0) continue;
            const int change = rooms(pb, pool) - rooms(pa, pool);
            cost += PoolChange(pool, a.at + k, change) + PoolChange(pool, b.at + k, -change);
          }
    }
    const int da = fSchool.day[std::size_t(a.at)], db = fSchool.day[std::size_t(b.at)];
    if (a.length == 1)
      cost += Paired(a.row, b.at, a.at) * DayWeight(a.row, db) - Paired(a.row, a.at, -1) * DayWeight(a.row, da) +
              Paired(b.row, a.at, b.at) * DayWeight(b.row, da) - Paired(b.row, b.at, -1) * DayWeight(b.row, db);
    cost += HalfChange(a.row, a.at, b.at, a.length) + HalfChange(b.row, b.at, a.at, b.length);
    if (da != db)
      cost += DayChange(a.row, db, a.length, +1) * DayWeight(a.row, db) + DayChange(a.row, da, a.length, -1) * DayWeight(a.row, da) +
              DayChange(b.row, da, b.length, +1) * DayWeight(b.row, da) + DayChange(b.row, db, b.length, -1) * DayWeight(b.row, db);
    return cost;
  }

  // Cells of the unit closed to its row.
  int Closed(const TUnit& AUnit) const {
    int closed = 0;
    for (int k = 0; k < AUnit.length; ++k) closed += !fSchool.rows[std::size_t(AUnit.row)].open[std::size_t(AUnit.at + k)];
    return closed;
  }

  void Make(const TMove& AMove, long AUntil) {
    const int from = fUnits[std::size_t(AMove.unit)].at;
    fTabu[std::size_t(AMove.unit) * std::size_t(fColumns) + std::size_t(from)] = AUntil;
    if (AMove.other == kChain) {
      Chain(AMove.unit, AMove.to);
      for (int v : fThere) fTabu[std::size_t(v) * std::size_t(fColumns) + std::size_t(fChainFrom)] = AUntil;
      for (int v : fBack) fTabu[std::size_t(v) * std::size_t(fColumns) + std::size_t(fChainTo)] = AUntil;
      Swing();
    } else if (AMove.other >= 0) {
      fTabu[std::size_t(AMove.other) * std::size_t(fColumns) + std::size_t(AMove.to)] = AUntil;
      Lift<true>(AMove.other);
      Move(AMove.unit, AMove.to);
      Place<true>(AMove.other, AMove.otherTo);
    } else {
      Move(AMove.unit, AMove.to);
    }
  }

  std::vector<int> Positions() const {
    std::vector<int> at;
    at.reserve(fUnits.size());
    for (const TUnit& u : fUnits) at.push_back(u.at);
    return at;
  }

  void Restore(const std::vector<int>& APositions) {
    for (std::size_t u = 0; u < fUnits.size(); ++u)
      if (fUnits[u].at != APositions[u]) Move(int(u), APositions[u]);
  }

  const TSchool& fSchool;
  std::mt19937 fRandom;
  int fColumns = 0, fDays = 0;
  int fCost = 0, fTrue = 0;                              // the count weighted, and as it is
  int fLeast = 0;                                        // the cells of rows closed everywhere: no walk counts fewer
  std::vector<int> fWeight, fDayWeight;                  // resource x column, row x day
  std::vector<int> fSingleAt;                            // row x column: its singles there
  std::vector<int> fHeld;                                // resource x column: units holding it
  std::vector<int> fClashes;                             // column: resources held there more than once
  std::vector<std::array<int, 3>> fRelisted;             // Relist's (resource, column, unit) to list again
  std::vector<int> fAcross, fAcrossed;                   // resource: SwingsResources' count; those counted
  std::vector<int> fPairs;  // row x row: where in fShare the resources the two share begin, else -1
  std::vector<int> fShare;  // per two rows sharing resources: how many, then their places in the first row's list
  std::vector<int> fOn, fOnCount;                        // column: the units standing there (On)
  std::size_t fOnRoom = 0;                               // fOn's room a column: every period of every row
  std::vector<std::pair<int, int>> fInWay;  // units in the way: (the place of the first resource shared, unit)
  std::vector<int> fSingles, fDoubles;                   // row x day
  std::vector<int> fHalves, fHalfWeight;                 // row x half: its periods there; row
  std::vector<int> fPoolUsed, fPoolWeight;               // pool x column: rooms taken
  std::vector<std::vector<std::pair<int, int>>> fPools;  // row: the pools counted of its pools
  std::vector<std::array<std::vector<int>, 2>> fPlaces;  // row: the first columns open to a single, a double
  std::vector<char> fFits;                               // row x length x column: among fPlaces
  std::vector<int> fMost, fFewest;                       // row: its mostADay, leastADay
  std::vector<int> fFewestRows;                          // the rows with a leastADay
  std::vector<char> fPulled;                             // row: Pull found a day of it short
  std::vector<int> fWho;                                 // resource x column: the units holding it (Who)
  std::vector<std::size_t> fWhoAt, fWhoRoom;             // resource: where its blocks begin, and a block's size
  // Units in the way of a move; the weight each shares with the unit, or where not yet worked out, -1 less
  // where in fShare what they share begins.
  std::vector<int> fInTheWay, fShared;
  std::array<int, 2> fHalfAdds{};  // half: DayHalfAdds of the unit considered
  std::vector<int> fDayAdds;       // day: likewise
  std::vector<int> fColumnAdds;    // column: ColumnAdds of the unit considered
  std::vector<int> fBroken;  // day: what Heavier counts of one row there
  std::vector<int> fThere, fBack;  // a chain's units: to fChainTo, back to fChainFrom
  int fChainFrom = 0, fChainTo = 0;
  std::vector<unsigned> fInChain;  // unit: the chain's mark where it is in the chain
  unsigned fChainMark = 0;
  std::vector<long> fChanged;   // column: fClock when a unit last came or left, bar a chain tried and undone
  long fClock = 0;
  bool fTrying = false;         // a chain swung to be counted, to swing back
  std::vector<long> fNoChain;   // unit x column: fClock when Chain found none worth a swing, else -1
  std::vector<long> fSwungAt;   // unit x column: fClock when Swung worked out fSwungBy, else -1
  std::vector<int> fSwungBy;    // unit x column: what its chain's swing changed of the weighted count
  std::vector<long> fRowChanged;  // row: fClock when a unit of it last moved, bar a chain tried
  long fWeighed = 0;              // fClock when the weights last changed
  std::vector<long> fGainAt;      // unit: fClock when fGain was worked out, else -1
  std::vector<int> fGain;
  std::vector<TUnit> fUnits;
  std::vector<long> fTabu;                               // unit x column: a move there allowed from then
};

}  // namespace

bool Walk(const TSchool& ASchool, const TCells& AStart, const std::function<bool()>& AStop, std::uint32_t ASeed,
          TCells& AEnd, TWalkFigures* AFigures) {
  TWalk walk(ASchool, ASeed);
  if (!walk.Start(AStart)) return false;
  TWalkFigures figures;
  figures.startCost = walk.Cost();
  const bool done = walk.Run(AStop, figures);
  AEnd = walk.Cells();
  if (AFigures) *AFigures = figures;
  return done;
}

int Broken(const TSchool& ASchool, const TCells& ACells) {
  TWalk walk(ASchool, 0);
  return walk.Start(ACells) ? walk.Cost() : -1;
}

}  // namespace CompleteWalk
