#include "timetable/analysis/feasibility_memo.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "timetable/analysis/school_facts.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/group_clash_td.h"

bool CheckFeasibilityMemo = false;

namespace {

// The cells as the pass sees them: it tells open cells, allocated ones (2, 4, 6) and the rest (0, 3, 5)
// apart and no more, so a step confirmed or still open is the same position to it.
void ClassCells(const std::uint8_t* __restrict AFrom, std::uint8_t* __restrict ATo, std::uint32_t ASize) {
  // Without branches, so that the loop runs many cells at a time.
  std::uint32_t i = 0;
#if defined(__SSE2__)
  // Sixteen cells at a time: a code above 6 or 1 is kept, 2, 4 and 6 become 2, the others 0.
  const __m128i one = _mm_set1_epi8(1), two = _mm_set1_epi8(2), six = _mm_set1_epi8(6), zero = _mm_setzero_si128();
  for (; i + 16 <= ASize; i += 16) {
    const __m128i code = _mm_loadu_si128(reinterpret_cast<const __m128i*>(AFrom + i));
    const __m128i small = _mm_cmpeq_epi8(_mm_min_epu8(code, six), code);
    const __m128i keep = _mm_or_si128(_mm_andnot_si128(small, _mm_set1_epi8(-1)), _mm_cmpeq_epi8(code, one));
    const __m128i even = _mm_cmpeq_epi8(_mm_and_si128(code, one), zero);
    const __m128i held = _mm_and_si128(_mm_andnot_si128(_mm_cmpeq_epi8(code, zero), even), two);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ATo + i),
                     _mm_or_si128(_mm_and_si128(keep, code), _mm_andnot_si128(keep, held)));
  }
#endif
  for (; i < ASize; ++i) {
    const std::uint8_t code = AFrom[i];
    const std::uint8_t low = ((code & 1) | (code == 0)) ? 0 : 2;  // of 0 to 6 but 1
    ATo[i] = code > 6 || code == 1 ? code : low;
  }
}

constexpr std::uint64_t kHashBasis = 14695981039346656037ull, kHashPrime = 1099511628211ull;
void Mix(std::uint64_t& AHash, std::uint64_t AValue) { AHash = (AHash ^ AValue) * kHashPrime; }
// Spreads every bit of AHash over all of it.
std::uint64_t Spread(std::uint64_t AHash) {
  AHash ^= AHash >> 33;
  AHash *= 0xff51afd7ed558ccdull;
  AHash ^= AHash >> 33;
  AHash *= 0xc4ceb9fe1a85ec53ull;
  return AHash ^ (AHash >> 33);
}

// The live cells classed (ClassCells), each row its length (four bytes) and its cells' classes, the rows one
// after the other; with the codes they were classed from, so that a row is classed again only when its codes
// changed, and a hash of each row (of its number and classes), their sum a hash of all the cells.
struct TLiveCells {
  std::vector<std::uint8_t> classed;
  std::vector<std::uint8_t> codes;  // row r's codes at its classes' place
  std::vector<std::uint32_t> at, size;  // [r]: where row r's cells start, and their number
  std::vector<std::uint64_t> rowHash;
  std::uint64_t hash = 0;

  static std::uint64_t RowHash(std::size_t r, const std::uint8_t* AClasses, std::uint32_t ASize) {
    std::uint64_t h = kHashBasis;
    Mix(h, r);
    Mix(h, ASize);
    std::uint32_t i = 0;
    for (std::uint64_t word; i + sizeof word <= ASize; i += sizeof word) {
      std::memcpy(&word, AClasses + i, sizeof word);
      Mix(h, word);
    }
    for (; i < ASize; ++i) Mix(h, AClasses[i]);
    return Spread(h);
  }
  void Make(std::size_t r) {
    ClassCells(codes.data() + at[r], classed.data() + at[r], size[r]);
    hash -= rowHash[r];
    rowHash[r] = RowHash(r, classed.data() + at[r], size[r]);
    hash += rowHash[r];
  }
  // Every row afresh, into the storage it has.
  void Build() {
    const std::size_t rows = TheCells.PossibleAA.size();
    at.resize(rows);
    size.resize(rows);
    rowHash.assign(rows, 0);
    hash = 0;
    std::size_t n = 0;
    for (std::size_t r = 0; r < rows; ++r) {
      size[r] = std::uint32_t(TheCells.PossibleAA[r].size());
      n += sizeof(std::uint32_t);
      at[r] = std::uint32_t(n);
      n += size[r];
    }
    classed.resize(n);
    codes.resize(n);
    for (std::size_t r = 0; r < rows; ++r) {
      std::memcpy(classed.data() + at[r] - sizeof(std::uint32_t), &size[r], sizeof(std::uint32_t));
      if (size[r] > 0) std::memcpy(codes.data() + at[r], TheCells.PossibleAA[r].data(), size[r]);
      Make(r);
    }
  }
  // Up to date with PossibleAA.
  void Take() {
    const std::size_t rows = TheCells.PossibleAA.size();
    if (rows != size.size()) return Build();
    // The storage stays where it is until Build.
    const Array1DByte* live = TheCells.PossibleAA.data();
    const std::uint32_t *start = at.data(), *length = size.data();
    std::uint8_t* kept = codes.data();
    for (std::size_t r = 0; r < rows; ++r) {
      const Array1DByte& row = live[r];
      if (row.size() != length[r]) return Build();
      std::uint8_t* was = kept + start[r];
      if (row.empty() || std::memcmp(was, row.data(), row.size()) == 0) continue;
      std::memcpy(was, row.data(), row.size());
      Make(r);
    }
  }
  void Clear() {
    classed.clear();
    codes.clear();
    at.clear();
    size.clear();
    rowHash.clear();
    hash = 0;
  }
};

// A kept copy of a live value; a two-dimensional table is kept in one block.
template <class K, class L> void Keep(K& AKept, const L& ALive) { AKept = ALive; }
void Keep(TKeptRows& AKept, const Array2DInteger& ALive) { AKept.Take(ALive); }
template <class K, class L> bool Same(const K& AKept, const L& ALive) { return AKept == ALive; }
bool Same(const TKeptRows& AKept, const Array2DInteger& ALive) {
  if (AKept.Rows() != ALive.size()) return false;
  for (std::size_t r = 0; r < ALive.size(); ++r)
    if (AKept.RowSize(r) != ALive[r].size() ||
        (!ALive[r].empty() && std::memcmp(AKept.Row(r), ALive[r].data(), ALive[r].size() * sizeof(int)) != 0))
      return false;
  return true;
}

// A table the pass reads that seldom changes in a run, known by one number: equal contents one after
// the other keep it, and no number is given to two contents.
struct TTableSnapshot {
  TKeptRows kept;
  std::uint64_t id = 0, ids = 0;
  std::uint64_t Of(const Array2DInteger& ALive) {
    if (id == 0 || !Same(kept, ALive)) {
      Keep(kept, ALive);
      id = ++ids;
    }
    return id;
  }
  void Clear() {
    kept = {};
    id = 0;
  }
};
// The number of MinMatch for the pass being looked up (TTableSnapshot).
std::uint64_t gMinMatchId = 0;

// The pass reads MinMatch past its first cell only where that cell is set (TopRollClassNotFilled): the
// tables without it are one to the pass, known by a number no content is given.
constexpr std::uint64_t kMinMatchUnread = std::numeric_limits<std::uint64_t>::max();
std::uint64_t MinMatchId(TTableSnapshot& ASnapshot) {
  if (TheSchool.MinMatch.empty() || (!TheSchool.MinMatch[0].empty() && TheSchool.MinMatch[0][0] == 0)) return kMinMatchUnread;
  return ASnapshot.Of(TheSchool.MinMatch);
}

// What a run changes and the pass only reads (besides the cells). MaxMatch is not read by the pass.
struct TPassInputs {
  std::uint8_t mode = 0, autoTrial = 0;
  int halfWay = 0, lastSize = 0, sumDoublesLeft = 0, periodLoadMostUsedNo = 0, noColorGroups = 0, blockDimension = 0;
  bool onlyTopRC = false, ninePointOne = false, autoBlock = false;
  std::vector<std::uint8_t> cells;  // TLiveCells::classed
  Array1DInteger periodsRem, doublesRem, triplesRem, quadsRem;
  Array1DInteger tLotAct, rLotAct, rcLotAct, tLotMax, rLotMax, rcLotMax, bandPeriodsAlloc, periodLoad;
  TKeptRows tPeriods, rPeriods, rcPeriods, rurPeriods, remainMax, remainMin;
  std::uint64_t minMatch = 0;

  // Each kept field with the live value it is kept from.
  template <class F> void Fields(std::uint8_t AMode, int AHalfWay, F&& f) {
    const int lastNow = int(TheCells.LastAllocate.size());
    f(mode, AMode);
    f(halfWay, AHalfWay);
    f(lastSize, lastNow);
    f(autoTrial, AutoTrial);
    f(sumDoublesLeft, TheCells.SumDoublesLeft);
    f(periodLoadMostUsedNo, TheSchool.PeriodLoadMostUsedNo);
    f(noColorGroups, TheSchool.NoColorGroups);
    f(blockDimension, TheSchool.BlockDimension);
    f(onlyTopRC, OnlyTopRC);
    f(ninePointOne, NinePointOneTD);
    f(autoBlock, AutoBlock);
    f(periodsRem, TheCells.PeriodsRemForGrp);
    f(doublesRem, TheCells.DoublesRemForGrp);
    f(triplesRem, TheCells.TriplesRemForGrp);
    f(quadsRem, TheCells.QuadsRemForGrp);
    f(tLotAct, TheCells.TLotAct);
    f(rLotAct, TheCells.RLotAct);
    f(rcLotAct, TheCells.RCLotAct);
    f(tLotMax, TheCells.TLotMax);
    f(rLotMax, TheCells.RLotMax);
    f(rcLotMax, TheCells.RCLotMax);
    f(bandPeriodsAlloc, TheCells.BandPeriodsAlloc);
    f(periodLoad, TheSchool.PeriodLoad);
    f(tPeriods, TheCells.TResourcePeriod);
    f(rPeriods, TheCells.RResourcePeriod);
    f(rcPeriods, TheCells.RCResourcePeriod);
    f(rurPeriods, TheCells.RURPeriods);
    f(remainMax, TheSchool.RemainMaxTeachDay);
    f(remainMin, TheSchool.RemainMinTeachDay);
    f(minMatch, gMinMatchId);
  }
  void Take(std::uint8_t AMode, int AHalfWay, const std::vector<std::uint8_t>& ACells) {
    Fields(AMode, AHalfWay, [](auto& kept, const auto& now) { Keep(kept, now); });
    cells = ACells;
  }
  // ACells: the live cells classed.
  bool Holds(std::uint8_t AMode, int AHalfWay, const std::vector<std::uint8_t>& ACells) {
    if (cells != ACells) return false;
    bool same = true;
    Fields(AMode, AHalfWay, [&same](const auto& kept, const auto& now) { same = same && Same(kept, now); });
    return same;
  }
};

// Entries 1..n of two record lists alike (an entry past either list's end counts only if past both).
bool SameRecords(const std::vector<AllocRecord>& a, const std::vector<AllocRecord>& b, int n) {
  for (std::size_t k = 1; k <= std::size_t(std::max(n, 0)); ++k) {
    if ((k < a.size()) != (k < b.size())) return false;
    if (k >= a.size()) break;
    const AllocRecord &x = a[k], &y = b[k];
    if (x.AllocType != y.AllocType || x.AllocNumber != y.AllocNumber || x.AllocGroup != y.AllocGroup ||
        x.AllocPeriod != y.AllocPeriod)
      return false;
  }
  return true;
}

// What the pass both reads and writes.
struct TPassCarried {
  std::uint8_t feasibilityValue = 0;
  int noInfeasibilities = 0, theLANo = 0, degfreedom = 0, qVal = 0, pVal = 0, gVal = 0, oVal = 0;
  AllocateType theLAType = teacherA;
  TBlockSet blocks;
  Array1DInteger spreadCheck;
  std::vector<AllocRecord> notes;  // read up to noInfeasibilities

  template <class F> void Fields(F&& f) {
    f(feasibilityValue, FeasibilityValue);
    f(noInfeasibilities, TheCells.NoInfeasibilities);
    f(theLANo, TheLANo);
    f(theLAType, TheLAType);
    f(degfreedom, TheMatching.degfreedom);
    f(qVal, TheMatching.QVal);
    f(pVal, TheMatching.PVal);
    f(gVal, TheMatching.GVal);
    f(oVal, TheMatching.OVal);
    f(blocks, setBlcks);
    f(spreadCheck, TheCells.PeriodSpreadCheck);
  }
  void Take() {
    Fields([](auto& kept, const auto& live) { kept = live; });
    notes = TheCells.nonAllocate;
  }
  void Give() {
    Fields([](const auto& kept, auto& live) { live = kept; });
    TheCells.nonAllocate = notes;
  }
  bool Holds() {
    bool same = true;
    Fields([&same](const auto& kept, const auto& live) { same = same && kept == live; });
    return same && SameRecords(notes, TheCells.nonAllocate, noInfeasibilities);
  }
};

// What the pass writes: its answer, the forced and ineligible records and the free choices. The record
// lists are as long as the cells; only their entries up to the counts are read, so only those are kept.
struct TPassOutputs {
  DegreesOfFeasibility result = NotFeasible;
  int lastCount = 0, lastIneligCount = 0, moreThanCount = 0;
  std::vector<AllocRecord> last;  // entries 0 to the larger count
  std::vector<AllocRecord> moreThan;  // entries 0 to the count
  std::size_t moreThanSize = 0;  // the list's length
  TPassCarried carried;

  static void TakeHead(const TAllocRecord& AFrom, int ACount, std::vector<AllocRecord>& ATo) {
    const std::size_t used = std::min(AFrom.size(), std::size_t(std::max(ACount, 0)) + 1);
    ATo.assign(AFrom.begin(), AFrom.begin() + std::ptrdiff_t(used));
  }
  void Take(DegreesOfFeasibility AResult) {
    result = AResult;
    lastCount = TheCells.LastCount;
    lastIneligCount = TheCells.LastIneligCount;
    moreThanCount = TheCells.MoreThan1DegFreeCount;
    TakeHead(TheCells.LastAllocate, std::max(lastCount, lastIneligCount), last);
    TakeHead(TheCells.MoreThan1DegFreeAllocate, moreThanCount, moreThan);
    moreThanSize = TheCells.MoreThan1DegFreeAllocate.size();
    carried.Take();
  }
  DegreesOfFeasibility Give() {
    TheCells.LastCount = lastCount;
    TheCells.LastIneligCount = lastIneligCount;
    TheCells.MoreThan1DegFreeCount = moreThanCount;
    std::copy(last.begin(), last.end(), TheCells.LastAllocate.begin());
    if (TheCells.MoreThan1DegFreeAllocate.size() != moreThanSize) TheCells.MoreThan1DegFreeAllocate.resize(moreThanSize);
    std::copy(moreThan.begin(), moreThan.end(), TheCells.MoreThan1DegFreeAllocate.begin());
    carried.Give();
    return result;
  }
  bool Holds(DegreesOfFeasibility AResult) {
    return result == AResult && lastCount == TheCells.LastCount && lastIneligCount == TheCells.LastIneligCount &&
           moreThanCount == TheCells.MoreThan1DegFreeCount && SameRecords(last, TheCells.LastAllocate, int(last.size()) - 1) &&
           SameRecords(moreThan, TheCells.MoreThan1DegFreeAllocate, moreThanCount) && carried.Holds();
  }
};

struct TEntry {
  std::uint64_t hash = 0;
  TPassInputs inputs;
  TPassCarried before;
  TPassOutputs outputs;
};

// Enough for the positions a step and its step-backs come back to; the oldest goes first.
constexpr std::size_t kEntries = 64;

struct TMemo {
  int holds = 0;
  std::uint64_t hold = 0, holdsTaken = 0;  // FeasibilityMemoHold
  std::deque<TEntry> entries;
  TEntry spare;  // the storage of the last entry that made way
  TLiveCells live;
  TFeasibilityMemoStatistics statistics;
  TFeasibilityMemoStatistics totals;  // of the holds let go since the totals were reset
  std::vector<std::vector<std::uint64_t>> apart;  // [g]: ApartRows, empty until found
  std::vector<std::vector<std::uint64_t>> apartColumns;  // [g]: ApartColumn, empty until found
  // [mode][kind][number]: the analyses of each resource.
  std::vector<std::vector<TRememberedResource>> resources[2][3];
  TKeptLost lost;
  TKeptCellForms groupCells;
  TKeptRoomRecords roomRecords;
  std::vector<std::vector<TKeptDayCounts>> dayCounts[3];  // [kind][number][block]
  std::vector<std::vector<TCarriedState>> carried[2][3];  // [mode][kind][number]
  std::uint64_t carriedIds = 0;
  std::unordered_map<std::uint64_t, std::uint64_t> carriedHashes;  // checked mode: [number] the content's hash
  TTableSnapshot minMatch;
  void Clear() {
    live.Clear();
    minMatch.Clear();
    lost = {};
    groupCells.Clear();
    roomRecords = {};
    for (auto& kind : dayCounts) kind.clear();
    carriedHashes.clear();
    for (auto& mode : carried)
      for (auto& kind : mode) kind.clear();
    entries.clear();
    apart.clear();
    apartColumns.clear();
    for (auto& mode : resources)
      for (auto& kind : mode) kind.clear();
  }
};
TMemo& Memo() {
  static TMemo memo;
  return memo;
}

// A filter for the entries: equal positions have equal hashes.
std::uint64_t LiveHash(std::uint8_t AMode, const TLiveCells& ALive) {
  std::uint64_t h = kHashBasis;
  Mix(h, AMode);
  Mix(h, std::uint64_t(TheCells.SumDoublesLeft));
  Mix(h, FeasibilityValue);
  Mix(h, std::uint64_t(TheCells.NoInfeasibilities));
  Mix(h, ALive.hash);
  return Spread(h);
}

}  // namespace

namespace {

// Rows are short: copies of fixed lengths, not a call a row.
void CopyShort(const int* AFrom, int* ATo, std::size_t n) {
  std::size_t k = 0;
  for (; k + 8 <= n; k += 8) std::memcpy(ATo + k, AFrom + k, 8 * sizeof(int));
  if (k + 4 <= n) std::memcpy(ATo + k, AFrom + k, 4 * sizeof(int)), k += 4;
  if (k + 2 <= n) std::memcpy(ATo + k, AFrom + k, 2 * sizeof(int)), k += 2;
  if (k < n) ATo[k] = AFrom[k];
}

}  // namespace

void TKeptRows::Take(const Array2DInteger& AFrom) {
  from.resize(AFrom.size() + 1);
  std::size_t n = 0;
  for (std::size_t r = 0; r < AFrom.size(); ++r) {
    from[r] = std::uint32_t(n);
    n += AFrom[r].size();
  }
  from[AFrom.size()] = std::uint32_t(n);
  cells.resize(n);
  int* to = cells.data();
  for (const Array1DInteger& row : AFrom) {
    CopyShort(row.data(), to, row.size());
    to += row.size();
  }
}

void TKeptRows::Take(const TRowBlock& AFrom) {
  const std::size_t rows = AFrom.size(), columns = AFrom.Columns();
  from.resize(rows + 1);
  for (std::size_t r = 0; r <= rows; ++r) from[r] = std::uint32_t(r * columns);
  cells.assign(AFrom.Cells(), AFrom.Cells() + rows * columns);
}

void TKeptRows::TakeBlock(TRowBlock& AFrom) {
  const std::size_t rows = AFrom.size(), columns = AFrom.Columns();
  from.resize(rows + 1);
  for (std::size_t r = 0; r <= rows; ++r) from[r] = std::uint32_t(r * columns);
  AFrom.SwapCells(cells);
}

bool TKeptRows::operator==(const TKeptRows& AOther) const {
  if (from != AOther.from) return false;
  const std::size_t n = from.empty() ? 0 : from.back();
  return std::equal(cells.begin(), cells.begin() + std::ptrdiff_t(n), AOther.cells.begin());
}

void TKeptCellForms::Shape(std::size_t ARows, std::size_t ACellWidth, std::size_t APackedWords,
                           std::size_t APeriodWords) {
  if (ARows == rows && ACellWidth == cellWidth && APackedWords == packedWords && APeriodWords == periodWords) return;
  rows = ARows;
  cellWidth = ACellWidth;
  packedWords = APackedWords;
  periodWords = APeriodWords;
  made.assign(rows, 0);
  cells.resize(rows * cellWidth);
  packed.resize(rows * packedWords);
  open.resize(rows * periodWords);
  allocated.resize(rows * periodWords);
}

void TKeptRows::CopyRow(std::size_t r, Array1DInteger& ATo) const {
  const std::size_t n = RowSize(r);
  if (ATo.size() != n) return ATo.assign(Row(r), Row(r) + n);
  CopyShort(Row(r), ATo.data(), n);
}

void TKeptRows::CopyRow(std::size_t r, TRowBlock::Row ATo) const { CopyShort(Row(r), ATo.data(), RowSize(r)); }

void TKeptRows::CopyRows(std::size_t AFrom, std::size_t ATo, TRowBlock& ABlock) const {
  // Rows of the block's length lie as the block's do: one copy.
  const std::size_t columns = ABlock.Columns();
  bool even = true;
  for (std::size_t r = AFrom; r < ATo && even; ++r) even = RowSize(r) == columns;
  if (!even) {
    for (std::size_t r = AFrom; r < ATo; ++r) CopyRow(r, ABlock[r]);
    return;
  }
  if (AFrom < ATo) std::memcpy(ABlock[AFrom].data(), Row(AFrom), (ATo - AFrom) * columns * sizeof(int));
}

TFeasibilityMemo::TFeasibilityMemo() {
  TMemo& memo = Memo();
  fOuter = memo.holds++ == 0;
  if (fOuter) {
    memo.Clear();
    memo.statistics = {};
    memo.hold = ++memo.holdsTaken;
  }
}

TFeasibilityMemo::~TFeasibilityMemo() {
  TMemo& memo = Memo();
  if (--memo.holds == 0) {
    memo.totals += memo.statistics;
    memo.Clear();
    memo.hold = 0;
  }
}

std::uint64_t FeasibilityMemoHold() { return Memo().hold; }

TFeasibilityMemoStatistics& TFeasibilityMemoStatistics::operator+=(const TFeasibilityMemoStatistics& AOther) {
  hits += AOther.hits;
  misses += AOther.misses;
  mismatches += AOther.mismatches;
  resourceHits += AOther.resourceHits;
  resourceMisses += AOther.resourceMisses;
  choiceHits += AOther.choiceHits;
  choiceMisses += AOther.choiceMisses;
  return *this;
}

namespace {

// ApartRows and ApartColumn: the rows x whose [g][x] (or [x][g]) is xdoesNotClash.
template <bool AColumn>
const std::uint64_t* ApartBits(int g, std::size_t AWords, std::vector<std::uint64_t>& AScratch) {
  TMemo& memo = Memo();
  std::vector<std::vector<std::uint64_t>>& all = AColumn ? memo.apartColumns : memo.apart;
  std::vector<std::uint64_t>* known = memo.holds > 0 && std::size_t(g) < all.size() ? &all[std::size_t(g)] : nullptr;
  const bool found = known && known->size() == AWords;
  if (found && !CheckFeasibilityMemo) return known->data();
  const int rows = NoGroupsTD() + NoMeetingsTD();
  AScratch.assign(AWords, 0);
  if constexpr (AColumn) {
    for (int x = 1; x <= rows; ++x)
      AScratch.at(std::size_t(x) / 64) |= std::uint64_t(!SchoolFacts::Clash(ArrayGroupClash.Get(x, g))) << (x % 64);
  } else {
    const Array1DInteger& clashes = ArrayGroupClash.at(std::size_t(g));
    for (int x = 1; x <= rows; ++x)
      AScratch.at(std::size_t(x) / 64) |= std::uint64_t(!SchoolFacts::Clash(clashes.at(std::size_t(x)))) << (x % 64);
  }
  if (memo.holds == 0) return AScratch.data();
  if (found) {
    if (*known != AScratch) ++memo.statistics.mismatches;
    return AScratch.data();
  }
  if (all.size() < std::size_t(rows) + 2) all.resize(std::size_t(rows) + 2);
  all.at(std::size_t(g)) = AScratch;
  return all[std::size_t(g)].data();
}

}  // namespace

const std::uint64_t* ApartRows(int g, std::size_t AWords, std::vector<std::uint64_t>& AScratch) {
  return ApartBits<false>(g, AWords, AScratch);
}

const std::uint64_t* ApartColumn(int g, std::size_t AWords, std::vector<std::uint64_t>& AScratch) {
  return ApartBits<true>(g, AWords, AScratch);
}

const TFeasibilityMemoStatistics& FeasibilityMemoStatistics() { return Memo().statistics; }

TFeasibilityMemoStatistics FeasibilityMemoTotals() {
  TFeasibilityMemoStatistics totals = Memo().totals;
  if (Memo().holds > 0) totals += Memo().statistics;
  return totals;
}

void ResetFeasibilityMemoTotals() { Memo().totals = {}; }

namespace {

// The entry of the resource of that kind and number in one of the lists by mode and kind; null while no memo
// is held, or for modes 2 and 3.
template <class T>
std::vector<T>* ResourceSlot(std::vector<std::vector<T>> (&ALists)[2][3], std::uint8_t AMode, AllocateType AKind,
                             int ANo, int AFirst) {
  if (Memo().holds == 0 || AMode > 1 || ANo < AFirst) return nullptr;
  auto& list = ALists[AMode][IsRollClassKind(AKind) ? 0 : IsRoomKind(AKind) ? 1 : 2];
  if (list.size() <= std::size_t(ANo)) list.resize(std::size_t(ANo) + 1);
  return &list[std::size_t(ANo)];
}

}  // namespace

std::vector<TRememberedResource>* RememberedResources(std::uint8_t AMode, AllocateType AKind, int ANo) {
  return ResourceSlot(Memo().resources, AMode, AKind, ANo, 1);
}

std::vector<TCarriedState>* CarriedStates(std::uint8_t AMode, AllocateType AKind, int ANo) {
  return ResourceSlot(Memo().carried, AMode, AKind, ANo, 0);
}

std::uint64_t NewCarriedId() { return ++Memo().carriedIds; }

namespace {

std::uint64_t ContentHash(const std::vector<int>& AContent) {
  std::uint64_t h = kHashBasis;
  for (const int v : AContent) Mix(h, std::uint32_t(v));
  return h;
}

}  // namespace

void NoteCarriedContent(std::uint64_t AId, const std::vector<int>& AContent) {
  if (CheckFeasibilityMemo && Memo().holds > 0) Memo().carriedHashes[AId] = ContentHash(AContent);
}

void CheckCarriedContent(std::uint64_t AId, const std::vector<int>& AContent) {
  TMemo& memo = Memo();
  if (!CheckFeasibilityMemo || memo.holds == 0) return;
  const auto known = memo.carriedHashes.find(AId);
  if (known == memo.carriedHashes.end() || known->second != ContentHash(AContent)) ++memo.statistics.mismatches;
}

TKeptLost* KeptLost() {
  TMemo& memo = Memo();
  return memo.holds == 0 ? nullptr : &memo.lost;
}

TKeptCellForms* KeptGroupCells() {
  TMemo& memo = Memo();
  return memo.holds == 0 ? nullptr : &memo.groupCells;
}

TKeptRoomRecords* KeptRoomRecords() {
  TMemo& memo = Memo();
  return memo.holds == 0 ? nullptr : &memo.roomRecords;
}

std::vector<TKeptDayCounts>* KeptDayCounts(AllocateType AKind, int ANo) {
  TMemo& memo = Memo();
  if (memo.holds == 0 || ANo < 1) return nullptr;
  auto& list = memo.dayCounts[IsRollClassKind(AKind) ? 0 : IsRoomKind(AKind) ? 1 : 2];
  if (list.size() <= std::size_t(ANo)) list.resize(std::size_t(ANo) + 1);
  return &list[std::size_t(ANo)];
}

void CountMemoMismatch() { ++Memo().statistics.mismatches; }

void CountResourceAnalysis(bool AHit, bool AMismatch) {
  TFeasibilityMemoStatistics& statistics = Memo().statistics;
  ++(AHit ? statistics.resourceHits : statistics.resourceMisses);
  if (AMismatch) ++statistics.mismatches;
}

void CountChoice(bool AHit, bool AMismatch) {
  TFeasibilityMemoStatistics& statistics = Memo().statistics;
  ++(AHit ? statistics.choiceHits : statistics.choiceMisses);
  if (AMismatch) ++statistics.mismatches;
}

DegreesOfFeasibility RememberedFeasibility(std::uint8_t AMode, int AHalfWay,
                                           DegreesOfFeasibility (*APass)(std::uint8_t, int)) {
  TMemo& memo = Memo();
  if (memo.holds == 0 || AMode > 1) return APass(AMode, AHalfWay);
  const std::vector<std::uint8_t>& cells = memo.live.classed;
  memo.live.Take();
  gMinMatchId = MinMatchId(memo.minMatch);
  const std::uint64_t hash = LiveHash(AMode, memo.live);
  for (TEntry& known : memo.entries) {
    if (known.hash != hash || !known.inputs.Holds(AMode, AHalfWay, cells) || !known.before.Holds()) continue;
    ++memo.statistics.hits;
    if (!CheckFeasibilityMemo) return known.outputs.Give();
    const DegreesOfFeasibility result = APass(AMode, AHalfWay);
    memo.live.Take();
    gMinMatchId = MinMatchId(memo.minMatch);
    if (!known.outputs.Holds(result) || !known.inputs.Holds(AMode, AHalfWay, cells)) ++memo.statistics.mismatches;
    return result;
  }
  ++memo.statistics.misses;
  // Every field is written again, into the storage it has.
  TEntry entry = std::move(memo.spare);
  entry.hash = hash;
  entry.inputs.Take(AMode, AHalfWay, cells);
  entry.before.Take();
  const DegreesOfFeasibility result = APass(AMode, AHalfWay);
  entry.outputs.Take(result);
  // The memo takes the pass to leave what it only reads as it was.
  if (CheckFeasibilityMemo) {
    memo.live.Take();
    gMinMatchId = MinMatchId(memo.minMatch);
    if (!entry.inputs.Holds(AMode, AHalfWay, cells)) ++memo.statistics.mismatches;
  }
  if (memo.entries.size() == kEntries) {
    memo.spare = std::move(memo.entries.front());
    memo.entries.pop_front();
  }
  memo.entries.push_back(std::move(entry));
  return result;
}
