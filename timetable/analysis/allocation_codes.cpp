#include "timetable/analysis/allocation_codes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/messages.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"
#include "timetable/analysis/row_cells.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lookahead/match_values.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// bit is one of the codes' powers of two.
bool HasBit(int code, int bit) { return code >= 0 && (code & bit) != 0; }
void AddCodeBit(int& code, int bit) {
  if (!HasBit(code, bit)) code += bit;
}
// AddCodeBit where want is 1, nothing where it is 0, without a branch.
void AddCodeBitWhere(int& code, int bit, int want) {
  const int add = bit & -want;
  code += HasBit(code, add) ? 0 : add;
}

#if defined(__SSE2__)
__m128i Load4(const int* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store4(int* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
__m128i Four(int v) { return _mm_set1_epi32(v); }
// AddCodeBitWhere on four codes: add holds the bit where it is wanted, else 0.
__m128i AddCodeBits4(__m128i code, __m128i add) {
  const __m128i has = _mm_andnot_si128(_mm_cmpeq_epi32(_mm_and_si128(code, add), _mm_setzero_si128()),
                                       _mm_cmpgt_epi32(code, Four(-1)));
  return _mm_add_epi32(code, _mm_andnot_si128(has, add));
}
#endif

// The spread check's cells of columns 1 to n at their periods (column c at period[c], or at c where
// Identity): 2 where the group is allocated, 1 where the cell is free, else 0.
template <bool Identity>
void SpreadOfCells(const std::uint8_t* __restrict cells, const int* __restrict code, const int* __restrict on,
                   const int* __restrict period, int* __restrict spread, int n) {
  int c = 1;
#if defined(__SSE2__)
  if constexpr (Identity)
    for (const __m128i zero = _mm_setzero_si128(); c + 3 <= n; c += 4) {
      int bytes = 0;
      std::memcpy(&bytes, cells + c, 4);
      const __m128i cell = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), zero), zero);
      const __m128i placed = _mm_or_si128(_mm_cmpeq_epi32(cell, Four(2)), _mm_cmpeq_epi32(cell, Four(3)));
      const __m128i free = _mm_and_si128(_mm_cmpeq_epi32(Load4(code + c), zero), _mm_cmpeq_epi32(Load4(on + c), zero));
      Store4(spread + c, _mm_or_si128(_mm_and_si128(placed, Four(2)), _mm_andnot_si128(placed, _mm_and_si128(free, Four(1)))));
    }
#endif
  for (; c <= n; ++c) {
    const int placed = (cells[c] == 2) | (cells[c] == 3), free = (code[c] == 0) & (on[c] == 0);
    spread[Identity ? c : period[c]] = 2 * placed + (free & (placed ^ 1));
  }
}

// The daily limit's marks of periods 1 to n as codes of their columns (period p at column[p], or at p
// where Identity), the limit's only where periods are left, and the marks taken out of spread.
template <bool Identity>
void DailyLimitCodes(int* __restrict spread, int* __restrict code, const int* __restrict column, int left, int n) {
  int p = 1;
#if defined(__SSE2__)
  if constexpr (Identity)
    for (; p + 3 <= n; p += 4) {
      const __m128i v = Load4(spread + p);
      const __m128i multi = _mm_cmpgt_epi32(v, Four(4));
      const __m128i limit = _mm_or_si128(_mm_cmpeq_epi32(v, Four(3)), _mm_cmpeq_epi32(v, Four(4)));
      const __m128i bit = _mm_or_si128(_mm_and_si128(multi, Four(acMultiPeriod)), _mm_andnot_si128(multi, Four(acDailyLimit)));
      const __m128i want = _mm_or_si128(multi, _mm_and_si128(limit, Four(-left)));
      Store4(code + p, AddCodeBits4(Load4(code + p), _mm_and_si128(bit, want)));
      Store4(spread + p, _mm_sub_epi32(_mm_sub_epi32(v, _mm_and_si128(multi, Four(4))), _mm_and_si128(limit, Four(2))));
    }
#endif
  for (; p <= n; ++p) {
    const int v = spread[p], multi = v > 4, limit = (v == 3) | (v == 4);
    AddCodeBitWhere(code[Identity ? p : column[p]], multi ? acMultiPeriod : acDailyLimit, multi | (limit & left));
    spread[p] = v - 4 * multi - 2 * limit;
  }
}

// The half-cycle limit's marks of periods 1 to n as codes of their columns.
template <bool Identity>
void HalfCycleCodes(const int* __restrict spread, int* __restrict code, const int* __restrict column, int n) {
  int p = 1;
#if defined(__SSE2__)
  if constexpr (Identity)
    for (; p + 3 <= n; p += 4)
      Store4(code + p, AddCodeBits4(Load4(code + p), _mm_and_si128(_mm_cmpgt_epi32(Load4(spread + p), Four(2)), Four(acHalfCycle))));
#endif
  for (; p <= n; ++p) AddCodeBitWhere(code[Identity ? p : column[p]], acHalfCycle, int(spread[p] > 2));
}

// The clash code a cell without one takes from the first clashing group allocated there, by the row's
// kind bits rather than the clash table (a full clash, else by a teacher or a room), and whether another
// clashing group is allocated there too.
int FreshClashCode(const std::uint64_t* AFullKinds, const std::uint64_t* ATeacherKinds, int AFirst, bool AMore) {
  const std::size_t w = std::size_t(AFirst) / 64;
  const std::uint64_t bit = std::uint64_t(1) << (AFirst % 64);
  if (AFullKinds[w] & bit) return acClash;
  return (ATeacherKinds[w] & bit ? acOneTeacher : acOneRoom) + (AMore ? acClash : 0);
}

// Word w of a column's allocated clashing groups, x, taken into the first of them (0 for none yet) and
// whether another is, the words before it taken; true once another is known.
bool TakeClashWord(std::uint64_t x, std::size_t w, int& first, bool& more) {
  if (x == 0) return false;
  if (first != 0) {
    more = true;
    return true;
  }
  first = int(w * 64) + std::countr_zero(x);
  more = (x & (x - 1)) != 0;
  return more;
}

// FreshClashCode at a column whose allocated groups are AIn (bits): from the first of AClashing (bits,
// without those of ALeaveOut where given) allocated there, 0 for none.
int FreshClashCodeIn(const std::uint64_t* AIn, const std::uint64_t* AClashing, const std::uint64_t* ALeaveOut,
                     std::size_t AWords, const std::uint64_t* AFullKinds, const std::uint64_t* ATeacherKinds) {
  int first = 0;
  bool more = false;
  for (std::size_t w = 0; w < AWords; ++w)
    if (TakeClashWord(AIn[w] & AClashing[w] & ~(ALeaveOut ? ALeaveOut[w] : 0), w, first, more)) break;
  return first == 0 ? 0 : FreshClashCode(AFullKinds, ATeacherKinds, first, more);
}

// The words of a row's clashing groups that hold any, ascending, each with its bits.
using TClashWords = std::vector<std::pair<std::size_t, std::uint64_t>>;
void FindClashWords(const std::uint64_t* AClashing, const std::uint64_t* ALeaveOut, std::size_t AWords,
                    TClashWords& AOut) {
  AOut.clear();
  for (std::size_t w = 0; w < AWords; ++w)
    if (const std::uint64_t x = AClashing[w] & ~(ALeaveOut ? ALeaveOut[w] : 0)) AOut.push_back({w, x});
}

// FreshClashCodeIn from the words FindClashWords found.
int FreshClashCodeIn(const std::uint64_t* AIn, const TClashWords& AClashing, const std::uint64_t* AFullKinds,
                     const std::uint64_t* ATeacherKinds) {
  int first = 0;
  bool more = false;
  for (const auto& [w, bits] : AClashing)
    if (TakeClashWord(AIn[w] & bits, w, first, more)) break;
  return first == 0 ? 0 : FreshClashCode(AFullKinds, ATeacherKinds, first, more);
}

// code with the clash of the first clashing meeting allocated at its column, of kind clash, where it holds
// no full clash.
int WithMeetingClash(int code, int clash) {
  if (!HasBit(code, acClash)) AddCodeBit(code, code == 0 && clash == xTeacherClash ? acOneTeacher : acClash);
  return code;
}

// A number no earlier call returned.
std::uint64_t NextStamp() {
  static std::uint64_t last = 0;
  return ++last;
}

// The columns each group is allocated at, ascending, each group's looked at in PossibleMA when first asked
// for: kept from an earlier look while its allocated cells are as they were then.
struct TAllocatedColumns {
  int P = 0;
  std::vector<int> count;            // [h]: how many
  std::vector<int> columns;          // [h]: P entries, the first count[h] of them its columns
  std::vector<std::uint8_t> mask;    // [h]: P bytes, 1 at the columns (from column 1)
  std::vector<std::uint8_t> looked;  // [h]: looked at since the last Reset
  std::vector<std::uint32_t> version;  // [h]: bumped each time a look finds its columns changed
  std::size_t movedWords = 0;          // of a group's moved bits, one a column
  std::vector<std::uint64_t> moved;    // [h]: movedWords words, bit i where column i + 1 changed at the last bump
  std::size_t words = 0;
  std::vector<std::uint64_t> at;       // [c]: words bits, the groups whose mask holds column c
  std::uint64_t made = 0;              // which sizing the versions count from, unique over all of them
  void clear() { looked.assign(looked.size(), 0); }
  // Sized for groups 1..G; every group's row must hold P columns.
  void Reset(int G, int AP) {
    for (int h = 1; h <= G; ++h)
      if (TheCells.PossibleMA.at(std::size_t(h)).size() < std::size_t(AP) + 1) throw std::out_of_range("AllocatedColumns");
    if (AP != P || count.size() != std::size_t(G + 1)) {
      P = AP;
      count.assign(std::size_t(G + 1), 0);
      columns.assign(std::size_t(G + 1) * std::size_t(P), 0);
      mask.assign(std::size_t(G + 1) * std::size_t(P), 0);
      version.assign(std::size_t(G + 1), 0);
      movedWords = std::size_t(P) / 64 + 1;
      moved.assign(std::size_t(G + 1) * movedWords, 0);
      words = std::size_t(G) / 64 + 1;
      at.assign(std::size_t(P + 1) * words, 0);
      made = NextStamp();
    }
    looked.assign(std::size_t(G + 1), 0);
  }
  // Group h's columns, count of them in n.
  const int* Of(int h, int& n) {
    int* own = columns.data() + std::size_t(h) * std::size_t(P);
    if (!looked[std::size_t(h)]) {
      looked[std::size_t(h)] = 1;
      const std::uint8_t* cell = TheCells.PossibleMA[std::size_t(h)].data() + 1;
      std::uint8_t* m = mask.data() + std::size_t(h) * std::size_t(P);
      if (!RowCells::Same<RowCells::TMade::AllocatedAt>(cell, m, std::size_t(P))) {
        std::uint64_t* changed = moved.data() + std::size_t(h) * movedWords;
        std::fill_n(changed, movedWords, 0);
        int found = 0;
        const std::uint64_t bit = std::uint64_t(1) << (h % 64);
        std::uint64_t* in = at.data() + std::size_t(h) / 64;
        for (int i = 0; i < P; ++i) {
          const std::uint8_t now = (cell[i] == 2) | (cell[i] == 3);
          if (now != m[i]) {
            in[std::size_t(i + 1) * words] ^= bit;
            changed[std::size_t(i) / 64] |= std::uint64_t(1) << (i % 64);
          }
          m[i] = now;
          if (now) own[found++] = i + 1;
        }
        count[std::size_t(h)] = found;
        ++version[std::size_t(h)];
      }
    }
    n = count[std::size_t(h)];
    return own;
  }
};

// What the set-ups share while the allocated cells are held fixed, with the sizes it was found for.
struct TFixedCells {
  int holds = 0;
  bool groupsFound = false;
  int G = 0, P = 0, U = 0;
  TAllocatedColumns allocated;
  void Forget() {
    groupsFound = false;
    allocated.clear();
  }
  bool Fits(int AG, int AP, int AU) const { return G == AG && P == AP && U == AU; }
};
TFixedCells& FixedCells() {
  static TFixedCells cells;
  return cells;
}

// What the set-ups share while the clash table and the groups' roll classes stay as they are.
struct TClashIndex {
  int holds = 0;
  bool found = false;
  int G = 0, M = 0, RC = 0;
  std::uint64_t made = 0;  // unique to each Find
  std::size_t words = 0;
  std::vector<std::uint64_t> groups;       // [row]: words bits, the groups that clash with it, itself left out
  std::vector<std::uint64_t> kinds;        // [row]: 2 x words bits, those of them that clash fully, then by a teacher
  std::vector<std::vector<int>> meetings;  // [row]: the meetings that clash with it, itself left out
  std::vector<std::uint64_t> ofRollClass;  // [rc]: words bits, the groups whose roll classes hold it
  // [group]: its unavailable periods and those of its teachers and rooms, each with its code bit, once each.
  std::vector<std::vector<std::pair<int, int>>> unavailable;
  void Find();
  bool Fits() const {
    return found && G == NoGroupsTD() && M == NoMeetingsTD() && RC == (RollClassTDList ? RollClassTDList->Count() : 0);
  }
  bool operator==(const TClashIndex& AOther) const {
    return G == AOther.G && M == AOther.M && RC == AOther.RC && groups == AOther.groups &&
           kinds == AOther.kinds && meetings == AOther.meetings && ofRollClass == AOther.ofRollClass &&
           unavailable == AOther.unavailable;
  }
};
TClashIndex& ClashIndex() {
  static TClashIndex index;
  return index;
}

void SetBit(std::uint64_t* bits, int h) { bits[std::size_t(h) / 64] |= std::uint64_t(1) << (h % 64); }

// The groups that clash with row g in any way, as bits, and the meetings, without g itself; kinds
// gets two rows of words words: the groups that clash fully, then those that clash by a teacher.
void FindRowClashes(int g, int G, int M, std::size_t words, std::uint64_t* bits, std::uint64_t* kinds,
                    std::vector<int>& meetings) {
  const Array1DInteger& clashes = ArrayGroupClash.at(std::size_t(g));
  for (int h = 1; h <= G; ++h) {
    const int clash = clashes.at(std::size_t(h));
    if (h == g || !SchoolFacts::Clash(clash)) continue;
    SetBit(bits, h);
    if (clash == xDoesClash) SetBit(kinds, h);
    if (clash == xTeacherClash) SetBit(kinds + words, h);
  }
  meetings.clear();
  for (int k = G + 1; k <= G + M; ++k)
    if (k != g && SchoolFacts::Clash(clashes.at(std::size_t(k)))) meetings.push_back(k);
}

// The groups whose roll classes hold roll class rc, as bits.
void FindOfRollClass(int rc, int G, std::uint64_t* bits) {
  if (TRollClassTD* shown = RollClassTDObj(rc))
    for (int h = 1; h <= G; ++h)
      if (GroupTDObj(h)->GetListRollClasses().contains(shown)) SetBit(bits, h);
}

// The periods (order numbers) group is unavailable at, with the code bit of each: those of its teachers
// and rooms other than AShownTeacher and AShownRoom, then its own.
void FindUnavailables(TGroupTD* group, const TTeacherTD* AShownTeacher, const TRoomTD* AShownRoom,
                      std::vector<std::pair<int, int>>& AAt) {
  AAt.clear();
  for (TTeacherTD* t : group->GetListTeachers()) {
    if (!t || (AShownTeacher && t == AShownTeacher)) continue;
    for (TPeriodUnavailableTD* u : *t->GetListPeriodsUnavailable())
      if (u->GetPeriod()) AAt.push_back({u->GetPeriod()->GetOrderNo(), acUnavailable});
  }
  for (TRoomTD* r : group->GetListRooms()) {
    if (!r || (AShownRoom && r == AShownRoom)) continue;
    for (TPeriodUnavailableTD* u : r->_ListPeriodsUnavailable)
      if (u->GetPeriod()) AAt.push_back({u->GetPeriod()->GetOrderNo(), acUnavailable});
  }
  for (TPeriodUnavailableTD* u : group->_ListPeriodsUnavailable)
    if (u->GetPeriod()) AAt.push_back({u->GetPeriod()->GetOrderNo(), acGroupUnavailable});
}

void TClashIndex::Find() {
  made = NextStamp();
  G = NoGroupsTD();
  M = NoMeetingsTD();
  RC = RollClassTDList ? RollClassTDList->Count() : 0;
  words = std::size_t(G) / 64 + 1;
  groups.assign(std::size_t(G + M + 1) * words, 0);
  kinds.assign(std::size_t(G + M + 1) * 2 * words, 0);
  meetings.assign(std::size_t(G + M + 1), {});
  for (int g = 1; g <= G + M; ++g)
    FindRowClashes(g, G, M, words, groups.data() + std::size_t(g) * words, kinds.data() + std::size_t(g) * 2 * words,
                   meetings[std::size_t(g)]);
  ofRollClass.assign(std::size_t(RC + 1) * words, 0);
  for (int rc = 1; rc <= RC; ++rc) FindOfRollClass(rc, G, ofRollClass.data() + std::size_t(rc) * words);
  unavailable.assign(std::size_t(G + 1), {});
  for (int g = 1; g <= G; ++g) {
    std::vector<std::pair<int, int>>& at = unavailable[std::size_t(g)];
    if (TGroupTD* group = GroupTDObj(g)) FindUnavailables(group, nullptr, nullptr, at);
    // The codes take each bit once, in any order.
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
  }
  found = true;
}

// What set-ups found that a later one may take again while both holds are held: made for one clash
// index and one sizing of the allocated columns, and the days and runs of periods as they were.
struct TSetUpMemo {
  std::uint64_t index = 0, allocated = 0;
  int P = 0;
  // The clash codes a fresh row of group g takes from the groups, with those of shown roll class
  // shown (0: none) left out, and the versions of the clashing groups' columns they were made from.
  struct TClashRow {
    int shown = 0;
    std::vector<int> codes;
    std::vector<std::uint32_t> versions;
  };
  std::vector<std::vector<TClashRow>> clashRows;  // [g]
  // A limit test of group g: what it read and what it left, and the figures it read.
  struct TDaily {
    std::vector<int> in, out, figures;
  };
  // [g][the daily test of a block, the one of its clashed cells, the half-cycle test]
  std::vector<std::array<TDaily, 3>> daily;
  Array1DInteger days;
  Array1DBoolean doubles, triples, quads;
  bool maxDaySpread = false;
  int mostInDay = 0;
  // The days and runs the daily limit tests read as they are now.
  bool SameDays(int AMostInDay) const {
    return mostInDay == AMostInDay && maxDaySpread == (MiscTD && MiscTD->fMaxDaySpread) && days == TheSchool.PeriodsOnDay &&
           doubles == TheSchool.DoublePeriod && triples == TheSchool.TriplePeriod && quads == TheSchool.QuadPeriod;
  }
  void Make(std::uint64_t AIndex, std::uint64_t AAllocated, int AP, int AG, int AMostInDay) {
    index = AIndex;
    allocated = AAllocated;
    P = AP;
    clashRows.assign(std::size_t(AG + 1), {});
    daily.assign(std::size_t(AG + 1), {});
    days = TheSchool.PeriodsOnDay;
    doubles = TheSchool.DoublePeriod;
    triples = TheSchool.TriplePeriod;
    quads = TheSchool.QuadPeriod;
    maxDaySpread = MiscTD && MiscTD->fMaxDaySpread;
    mostInDay = AMostInDay;
  }
};
TSetUpMemo& SetUpMemo() {
  static TSetUpMemo memo;
  return memo;
}

// The working rows of a set-up, kept between set-ups (which do not overlap on a thread) for their
// storage: each set-up takes them empty, but for the room usage table, which it sizes and zeroes itself.
struct TSetUpScratch {
  Array2DInteger rurAlready;
  std::vector<std::uint64_t> clashBits, clashKinds, ofShownRollClass;
  std::vector<int> firstClash, clashColumns, firstMeeting, meetingColumns, clashMeetings;
  std::vector<std::uint8_t> moreClashes, taken;
  std::vector<std::pair<int, int>> records, unavailable;
  std::vector<char> found;
  std::vector<std::uint64_t> again;
  TClashWords clashWords;
  Array1DInteger spreadKept, on;
};
TSetUpScratch& SetUpScratch() {
  thread_local TSetUpScratch scratch;
  return scratch;
}

// One set-up of the codes of a resource: its arguments, the per-call working values and the checks
// of both rule sets.
class TAllocationDisplay {
public:
  TAllocationDisplay(AllocateType AType, int ALo, int AHi, int ANo, bool ABlocking, bool AOld,
                     const std::vector<char>* AOnly = nullptr, std::vector<char>* AWrote = nullptr)
      : TheType(AType), BlckLo(ALo), BlckHi(AHi), TheNo(ANo), Blocking(ABlocking), Old(AOld), fOnly(AOnly),
        fWrote(AWrote) {
    SwapScratch();
    ClearScratch();
  }
  // The working rows go back to the pool with their storage.
  ~TAllocationDisplay() { SwapScratch(); }
  TAllocationDisplay(const TAllocationDisplay&) = delete;
  TAllocationDisplay& operator=(const TAllocationDisplay&) = delete;
  void Run();

private:
  // Columns and periods.
  int PeriodOf(int c) const { return ScalePeriod.at(std::size_t(c)); }
  int ColumnOf(int p) const { return ReverseScalePeriod.at(std::size_t(p)); }
  bool AllocatedIn(int g, int c) const {
    const std::uint8_t cell = TheCells.PossibleMA.at(std::size_t(g)).at(std::size_t(c));
    return cell == 2 || cell == 3;
  }
  int& Code(int b, int c) { return TheCells.AllocationCode.at(std::size_t(b)).at(std::size_t(c)); }
  int GroupOf(int b) const { return FindGrpfromRCRmOrTchr(TheType, TheNo, b); }
  bool PeriodsLeft(int g) const { return TheCells.PeriodsRemForGrp.at(std::size_t(g)) > 0; }
  int FirstOfDay(int d) const { return TheSchool.PeriodsOnDay.at(std::size_t(d - 1)) + 1; }
  int LastOfDay(int d) const { return TheSchool.PeriodsOnDay.at(std::size_t(d)); }
  bool FullLoad(int p) const { return TheSchool.PeriodLoad.at(std::size_t(p)) >= TheSchool.PeriodLoadMostUsedNo; }
  void MarkDay(int b, int d, int bit) {
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p) UpDateCode(b, ColumnOf(p), bit);
  }
  int DayBefore(int d) const { return d > 1 ? d - 1 : D; }
  // Whether block b's own checks are worked out in this set-up.
  bool Works(int b) const { return !fOnly || (std::size_t(b) < fOnly->size() && (*fOnly)[std::size_t(b)] == kWorkOut); }
  // Whether block b's spread check is worked out in this set-up (after its own checks or from its row as given).
  bool Spreads(int b) const { return !fOnly || (std::size_t(b) < fOnly->size() && (*fOnly)[std::size_t(b)] != 0); }
  int DayAfter(int d) const { return d < D ? d + 1 : 1; }

  void UpDateCode(int BlckNo, int PrdNo, int No) { AddCodeBit(Code(BlckNo, PrdNo), No); }
  void prepareforRURs();
  void checkRURsClashesAndLoads(int b, int g);
  // The clash codes of b's columns not yet a clash; AFresh: b's row holds no code yet.
  void RollClassAllocationCodesNew(int g, int b, bool AFresh = false);
  void FindClashesOf(int g);
  void FindMeetingCells(int g);
  void MeetingClashCodes(int g, int* codes);  // the codes the clashing meetings add to g's row
  // The kept clash codes of a fresh row of g in this display, null where none are kept.
  TSetUpMemo::TClashRow* KeptClashRow(int g);
  // Brings AKept to the clashing groups' columns as they are now; false where it cannot.
  bool KeptClashRowMadeNow(int g, TSetUpMemo::TClashRow& AKept);
  // Calls AOn(h) for each group whose columns the clash codes of g's row read, in list order.
  template <class F>
  void EachClashingGroup(int g, F AOn);
  // DailyLimitReach of group g (opt: its optimum spread applies), taken from the memo's slot where it read
  // the same cells.
  void DailyLimitOf(int g, bool opt, int slot);
  void CycleLimitOf(int g);  // CycleLimitReach of group g, taken from the memo's slot 2 in the same way
  // ATest, which works in PeriodSpreadCheck's periods, or what it left there when it last read the same
  // periods with the same figures own and row of GroupMaxPeriodsPerDay.
  template <std::size_t N, class F>
  void KeptLimitTest(int g, int slot, const int (&own)[N], F ATest);
  void checkUnavailables(int b, int g, TGroupTD* group);
  void RollClassAllocationCodesSiteMoveLocal(int b, TGroupTD* group);
  void MeetingTeachersUnavailable(int b, int k);
  void MeetingClashesAndUnavailable(int b, int k);
  void checkMeetings();
  void BandCheck();
  void BandCheckwithRC(int RC, int RCBlckNo, int OtherBlckNo);
  int DayNum(int DayStart);
  void checkSuccessive2Periods(int b, int g);
  void checkSuccessive3Periods(int b, int g);
  void checkConsecutivePeriodsAndTeacherOff(int b, int g);
  void indivGroupSpread(int b, int g);
  template <bool Identity> void SpreadChecks(int b, int g, bool opt);
  template <bool Identity> void clashedCellsSpread(int b, int g);
  void ColorSpreadCheck();
  void spreadLocalRCAnalysis(int g, int clr);
  void GroupChecks();  // the checks of every group block, in block order
  // Calls AOn(mine, pooled) for each working row kept in the pool but the room usage table.
  template <class F>
  void EachScratch(F AOn);
  void SwapScratch();
  void ClearScratch();
  void RunNew();
  void RunOld();

  AllocateType TheType;
  int BlckLo, BlckHi, TheNo;
  bool Blocking, Old;
  int G = 0, M = 0, P = 0, D = 0;
  int fMostInDay = 0;  // MaxNoPeriodInDay(), for the limit tests
  int BlckNoX = 0;
  bool canCheckSpread = false;
  int fGroup = 0;  // the group DayNum looks at
  Array2DInteger RURAlready, TeacherPeriod;
  // Read often, the same for the whole call (PossibleMA does not change during it):
  TAllocatedColumns fAllocatedOwn;
  // fAllocatedOwn, or what the set-ups share while the allocated cells are held fixed.
  TAllocatedColumns* fAllocated = &fAllocatedOwn;
  std::size_t fWords = 0;
  // The groups (bits) and meetings that clash with fClashesOf in any way, without itself and, for a
  // display of several blocks, without the groups of the shown roll class.
  int fClashesOf = -1;
  int fMeetingsOf = -1;  // the row fFirstMeeting and fMeetingColumns were found for
  TSetUpMemo* fMemo = nullptr;  // while both holds are held
  std::vector<std::uint64_t> fClashBits;
  // [column]: the first group in list order of fClashBits allocated there, and whether another is.
  std::vector<int> fFirstClash;
  std::vector<std::uint8_t> fMoreClashes;
  std::vector<int> fClashColumns;  // the columns with a first clash
  // [column]: the first meeting of fClashMeetings allocated there, 0 for none; and those columns.
  std::vector<int> fFirstMeeting, fMeetingColumns;
  std::vector<std::uint64_t> fClashKindsOwn;
  const std::uint64_t* fClashKinds = nullptr;  // fClashesOf's row of the index's kinds, or the own one
  std::vector<int> fClashMeetingsOwn;
  const std::vector<int>* fClashMeetings = &fClashMeetingsOwn;
  std::vector<std::pair<int, int>> fRecordsScratch;
  std::vector<std::pair<int, int>> fUnavailableScratch;
  std::vector<std::uint8_t> fTakenScratch;  // clashedCellsSpread's, kept between its blocks
  Array1DInteger fSpreadKept;
  // The scaled periods' storage when Run found them the identity, else null.
  const int* fIdentityScale = nullptr;
  const int* fIdentityReverse = nullptr;
  // A roll-class display's groups, as bits, or the clash index's while it is held.
  std::vector<std::uint64_t> fOfShownRollClassOwn;
  const std::uint64_t* fOfShownRollClass = nullptr;
  const TClashIndex* fIndex = nullptr;
  Array1DInteger fOn;                              // [column]: ThisGroupOn for the resource, allocated codes
  std::vector<char> fFound;  // scratch: the columns fOn has a group for (Run)
  TClashWords fClashWords;            // a kept row's clashing groups
  std::vector<std::uint64_t> fAgain;  // the columns of a kept row to find again, as TAllocatedColumns::moved bits
  TBandTD* fBandDone = nullptr;                    // the band whose band tables this call has filled
  int fBandAnswer = 0;
  const std::vector<char>* fOnly = nullptr;  // [b]: the blocks whose checks are worked out; null: all
  std::vector<char>* fWrote = nullptr;       // [b]: the blocks whose spread check wrote PeriodSpreadCheck
};

template <class F>
void TAllocationDisplay::EachScratch(F AOn) {
  TSetUpScratch& pool = SetUpScratch();
  AOn(fClashBits, pool.clashBits);
  AOn(fClashKindsOwn, pool.clashKinds);
  AOn(fOfShownRollClassOwn, pool.ofShownRollClass);
  AOn(fFirstClash, pool.firstClash);
  AOn(fClashColumns, pool.clashColumns);
  AOn(fFirstMeeting, pool.firstMeeting);
  AOn(fMeetingColumns, pool.meetingColumns);
  AOn(fClashMeetingsOwn, pool.clashMeetings);
  AOn(fMoreClashes, pool.moreClashes);
  AOn(fTakenScratch, pool.taken);
  AOn(fRecordsScratch, pool.records);
  AOn(fUnavailableScratch, pool.unavailable);
  AOn(fFound, pool.found);
  AOn(fAgain, pool.again);
  AOn(fClashWords, pool.clashWords);
  AOn(fSpreadKept, pool.spreadKept);
  AOn(fOn, pool.on);
}

// The room usage table is sized and zeroed by the set-up itself, so it is only swapped.
void TAllocationDisplay::SwapScratch() {
  RURAlready.swap(SetUpScratch().rurAlready);
  EachScratch([](auto& AMine, auto& APooled) { AMine.swap(APooled); });
}

void TAllocationDisplay::ClearScratch() {
  EachScratch([](auto& AMine, auto&) { AMine.clear(); });
}

// The rooms of each record the displayed resource's own groups take in each column: a group put in a
// column in their place would free them. Rooms taken by every other group count against the limit.
void TAllocationDisplay::prepareforRURs() {
  const int U = RURTDList ? RURTDList->Count() : 0;
  // Read only for a group that takes rooms in a record.
  if (U == 0) return;
  Array2DIntegerZero(RURAlready, U, P);
  for (int b = BlckLo; b <= BlckNoX && U > 0; ++b) {
    const int g = GroupOf(b);
    if (g < 1 || g > G) continue;
    for (int r = 1; r <= U; ++r) {
      const int rooms = TheSchool.RURGroups.at(std::size_t(r)).at(std::size_t(g));
      if (rooms <= 0) continue;
      for (int c = 1; c <= P; ++c)
        if (AllocatedIn(g, c)) RURAlready.at(std::size_t(r)).at(std::size_t(c)) += rooms;
    }
  }
}

void TAllocationDisplay::checkRURsClashesAndLoads(int b, int g) {
  const int U = RURTDList ? RURTDList->Count() : 0;
  TGroupTD* group = GroupTDObj(g);
  const TClassGroupTD* cg = group ? group->ClassGroup() : nullptr;
  // The room usage records g takes rooms in, ascending, with the rooms.
  std::vector<std::pair<int, int>>& records = fRecordsScratch;
  records.clear();
  for (int r = 1; r <= U; ++r)
    if (const int need = TheSchool.RURGroups.at(std::size_t(r)).at(std::size_t(g)); need > 0) records.push_back({r, need});
  // Each column's codes depend on that column alone: the clash codes first, then the rest.
  RollClassAllocationCodesNew(g, b, true);
  const int load = cg ? cg->GetLoad() : 0;
  if (records.empty()) {
    if (!canCheckSpread) return;
    // Columns that are the periods: the load codes straight from the rows.
    if (fIdentityScale && ScalePeriod.data() == fIdentityScale && TheSchool.PeriodLoad.size() > std::size_t(P)) {
      int* __restrict code = TheCells.AllocationCode.at(std::size_t(b)).data();
      const int* __restrict periodLoad = TheSchool.PeriodLoad.data();
      for (int c = 1, n = P; c <= n; ++c) AddCodeBitWhere(code[c], acLoad, int(load != periodLoad[c]));
      return;
    }
  }
  for (int c = 1; c <= P; ++c) {
    for (const auto& [r, need] : records) {
      if (HasBit(Code(b, c), acRUR)) break;
      const int used = TheCells.RURPeriods.at(std::size_t(r)).at(std::size_t(c));
      const int limit = TheSchool.RURRoomLimit.at(std::size_t(r));
      if (AllocatedIn(g, c)) {
        if (used > limit) UpDateCode(b, c, acRUR);
      } else if (!Old || TheCells.PossibleMA.at(std::size_t(g)).at(std::size_t(c)) == 0) {
        if (used + need > limit + RURAlready.at(std::size_t(r)).at(std::size_t(c))) UpDateCode(b, c, acRUR);
      }
    }
    if (canCheckSpread && load != TheSchool.PeriodLoad.at(std::size_t(PeriodOf(c)))) UpDateCode(b, c, acLoad);
  }
}

void TAllocationDisplay::FindClashesOf(int g) {
  fClashesOf = g;
  // The table is symmetric: g's row is read for [h][g].
  if (fIndex) {
    const std::uint64_t* row = fIndex->groups.data() + std::size_t(g) * fWords;
    fClashBits.assign(row, row + fWords);
    fClashKinds = fIndex->kinds.data() + std::size_t(g) * 2 * fWords;
    fClashMeetings = &fIndex->meetings.at(std::size_t(g));
  } else {
    fClashBits.assign(fWords, 0);
    fClashKindsOwn.assign(2 * fWords, 0);
    FindRowClashes(g, G, M, fWords, fClashBits.data(), fClashKindsOwn.data(), fClashMeetingsOwn);
    fClashKinds = fClashKindsOwn.data();
    fClashMeetings = &fClashMeetingsOwn;
  }
  if (BlckLo != BlckHi)
    for (std::size_t w = 0; w < fWords; ++w) fClashBits[w] &= ~fOfShownRollClass[w];
  fFirstClash.assign(std::size_t(P + 1), 0);
  fMoreClashes.assign(std::size_t(P + 1), 0);
  fClashColumns.clear();
  for (std::size_t w = 0; w < fWords; ++w)
    for (std::uint64_t bits = fClashBits[w]; bits != 0; bits &= bits - 1) {
      const int h = int(w * 64) + std::countr_zero(bits);
      int n = 0;
      const int* columns = fAllocated->Of(h, n);
      for (int i = 0; i < n; ++i) {
        int& first = fFirstClash[std::size_t(columns[i])];
        if (first == 0) {
          first = h;
          fClashColumns.push_back(columns[i]);
        } else {
          fMoreClashes[std::size_t(columns[i])] = 1;
        }
      }
    }
}

void TAllocationDisplay::FindMeetingCells(int g) {
  fMeetingsOf = g;
  // Without the index, FindClashesOf(g) found the meetings.
  if (fIndex) fClashMeetings = &fIndex->meetings.at(std::size_t(g));
  // Cleared where the last group set it; sized once a group has a clashing meeting.
  for (const int c : fMeetingColumns) fFirstMeeting[std::size_t(c)] = 0;
  if (!fClashMeetings->empty() && fFirstMeeting.size() != std::size_t(P + 1)) fFirstMeeting.assign(std::size_t(P + 1), 0);
  fMeetingColumns.clear();
  for (const int k : *fClashMeetings) {
    const Array1DByte& cells = TheCells.PossibleMA.at(std::size_t(k));
    if (cells.size() < std::size_t(P) + 1) throw std::out_of_range("FindClashesOf");
    for (int c = 1; c <= P; ++c)
      if (cells[std::size_t(c)] == 2 && fFirstMeeting[std::size_t(c)] == 0) {
        fFirstMeeting[std::size_t(c)] = k;
        fMeetingColumns.push_back(c);
      }
  }
}

template <class F>
void TAllocationDisplay::EachClashingGroup(int g, F AOn) {
  const std::uint64_t* row = fIndex->groups.data() + std::size_t(g) * fWords;
  const bool leaveOut = BlckLo != BlckHi;
  for (std::size_t w = 0; w < fWords; ++w)
    for (std::uint64_t bits = row[w] & ~(leaveOut ? fOfShownRollClass[w] : 0); bits != 0; bits &= bits - 1)
      AOn(int(w * 64) + std::countr_zero(bits));
}

bool TAllocationDisplay::KeptClashRowMadeNow(int g, TSetUpMemo::TClashRow& AKept) {
  // A look that finds a group's columns changed bumps its version and keeps the columns it changed at:
  // the columns of a group one version on are found again, those of groups further on cannot be.
  const std::size_t movedWords = fAllocated->movedWords;
  std::vector<std::uint64_t>& again = fAgain;
  again.assign(movedWords, 0);
  std::size_t i = 0;
  bool fits = true;
  EachClashingGroup(g, [&](int h) {
    if (!fits) return;
    int n = 0;
    fAllocated->Of(h, n);
    const std::uint32_t now = fAllocated->version[std::size_t(h)];
    if (i >= AKept.versions.size()) {
      fits = false;
      return;
    }
    std::uint32_t& was = AKept.versions[i++];
    if (now == was) return;
    if (now != was + 1) {
      fits = false;
      return;
    }
    const std::uint64_t* moved = fAllocated->moved.data() + std::size_t(h) * movedWords;
    for (std::size_t w = 0; w < movedWords; ++w) again[w] |= moved[w];
    was = now;
  });
  if (!fits || i != AKept.versions.size()) return false;
  const std::uint64_t* fullKinds = fIndex->kinds.data() + std::size_t(g) * 2 * fWords;
  const std::uint64_t* teacherKinds = fullKinds + fWords;
  TClashWords& clashing = fClashWords;
  FindClashWords(fIndex->groups.data() + std::size_t(g) * fWords, BlckLo != BlckHi ? fOfShownRollClass : nullptr,
                 fWords, clashing);
  // The code a fresh cell takes from the first clashing group allocated there and whether another is:
  // every clashing group was looked at above, so their bits in the column's are as their cells are.
  for (std::size_t w = 0; w < movedWords; ++w)
    for (std::uint64_t bits = again[w]; bits != 0; bits &= bits - 1) {
      const std::size_t c = w * 64 + std::size_t(std::countr_zero(bits)) + 1;
      AKept.codes[c] = FreshClashCodeIn(fAllocated->at.data() + c * fWords, clashing, fullKinds, teacherKinds);
    }
  return true;
}

TSetUpMemo::TClashRow* TAllocationDisplay::KeptClashRow(int g) {
  if (!fMemo || (TheType != rClassA && TheType != RClassDayA) || g < 1 || g > G) return nullptr;
  const int shown = BlckLo != BlckHi ? TheNo : 0;
  std::vector<TSetUpMemo::TClashRow>& kept = fMemo->clashRows.at(std::size_t(g));
  for (TSetUpMemo::TClashRow& one : kept)
    if (one.shown == shown) return &one;
  kept.push_back({shown, {}, {}});
  return &kept.back();
}

void TAllocationDisplay::RollClassAllocationCodesNew(int g, int b, bool AFresh) {
  Array1DInteger& row = TheCells.AllocationCode.at(std::size_t(b));
  if (row.size() < std::size_t(P) + 1) throw std::out_of_range("RollClassAllocationCodesNew");
  TSetUpMemo::TClashRow* kept = AFresh ? KeptClashRow(g) : nullptr;
  if (kept && kept->codes.size() == std::size_t(P) + 1 && KeptClashRowMadeNow(g, *kept)) {
    std::copy(kept->codes.begin(), kept->codes.end(), row.begin());
    MeetingClashCodes(g, row.data());
    return;
  }
  if (g != fClashesOf) FindClashesOf(g);
  // Locals, so that the loops need not read them again after each write of a code.
  const int* firstClash = fFirstClash.data();
  const std::uint8_t* moreClashes = fMoreClashes.data();
  const std::uint64_t* fullKinds = fClashKinds;
  const std::uint64_t* teacherKinds = fClashKinds + fWords;
  int* codes = row.data();
  // The allocated groups that clash with g, in list order: the first decides the code; a clash of every
  // kind ends the look, and a second one of a teacher or room makes the cell a clash as well.
  auto groupClash = [&](int c) {
    int& code = codes[c];
    const int first = firstClash[c];
    if (first == 0 || HasBit(code, acClash)) return;
    if (code == 0) code = FreshClashCode(fullKinds, teacherKinds, first, moreClashes[c] != 0);
    else AddCodeBit(code, acClash);
  };
  // Only the columns with a clashing group or meeting allocated take a code; the groups' first.
  for (const int c : fClashColumns) groupClash(c);
  if (kept) {
    kept->codes.assign(row.begin(), row.begin() + P + 1);
    kept->versions.clear();
    EachClashingGroup(g, [&](int h) { kept->versions.push_back(fAllocated->version[std::size_t(h)]); });
  }
  MeetingClashCodes(g, codes);
}

void TAllocationDisplay::MeetingClashCodes(int g, int* codes) {
  if (g != fMeetingsOf) FindMeetingCells(g);
  // The first clashing meeting allocated in each column, in a cell the groups left without a full clash.
  for (const int c : fMeetingColumns)
    codes[c] = WithMeetingClash(codes[c], ArrayGroupClash.at(std::size_t(g)).at(std::size_t(fFirstMeeting[std::size_t(c)])));
}

void TAllocationDisplay::checkUnavailables(int b, int g, TGroupTD* group) {
  const std::vector<std::pair<int, int>>* at = &fUnavailableScratch;
  // The index's lists leave no teacher or room out: a teacher's or room's display needs its own.
  if (fIndex && TheType != teacherA && TheType != roomA && std::size_t(g) < fIndex->unavailable.size()) {
    at = &fIndex->unavailable[std::size_t(g)];
  } else {
    FindUnavailables(group, TheType == teacherA ? TheTeacherTDObj() : nullptr,
                     TheType == roomA ? TheRoomTDObj() : nullptr, fUnavailableScratch);
  }
  for (const auto& [p, bit] : *at) UpDateCode(b, ColumnOf(p), bit);
}

void TAllocationDisplay::RollClassAllocationCodesSiteMoveLocal(int b, TGroupTD* group) {
  if (!MiscTD || MiscTD->GetNoSites() < 2) return;
  for (int c = 1; c <= P; ++c) {
    const int p = PeriodOf(c), d = TheSchool.PeriodDay.at(std::size_t(p));
    const bool required = FindIfSiteMoveRequired(group, c);
    if (!required) continue;
    if (p > 1 && FirstOfDay(d) < p) {
      const int c2 = ColumnOf(p - 1);
      if (!HasBit(Code(b, c2), acMovingSite) && !TheSchool.PeriodSiteMove.at(std::size_t(p))) Code(b, c2) += acMovingSite;
    }
    if (p < P && LastOfDay(d) > p) {
      const int c2 = ColumnOf(p + 1);
      if (!HasBit(Code(b, c2), acMovingSite) && !TheSchool.PeriodSiteMove.at(std::size_t(p + 1))) Code(b, c2) += acMovingSite;
    }
    if (!MiscTD->fSiteMove)
      for (int q = FirstOfDay(d); q <= LastOfDay(d); ++q) {
        const int k = ColumnOf(q);
        if (k != c && !HasBit(Code(b, k), acOneSite)) Code(b, k) += acOneSite;
      }
  }
}

void TAllocationDisplay::MeetingTeachersUnavailable(int b, int k) {
  TMeetingTD* meeting = MeetingTDList->ItemFromNumber(k - G);
  if (!meeting) return;
  for (TTeacherTD* t : meeting->_ListTeachers) {
    if (!t || t->GetOrderNo() == TheNo) continue;
    for (TPeriodUnavailableTD* u : *t->GetListPeriodsUnavailable())
      if (u->GetPeriod()) UpDateCode(b, ColumnOf(u->GetPeriod()->GetOrderNo()), acUnavailable);
  }
}

void TAllocationDisplay::MeetingClashesAndUnavailable(int b, int k) {
  RollClassAllocationCodesNew(k, b);
  if (TMeetingTD* meeting = MeetingTDList->ItemFromNumber(k - G))
    for (TPeriodUnavailableTD* u : meeting->_ListPeriodsUnavailable)
      if (u->GetPeriod()) UpDateCode(b, ColumnOf(u->GetPeriod()->GetOrderNo()), acGroupUnavailable);
}

void TAllocationDisplay::checkMeetings() {
  for (int b = BlckNoX + 1; b <= BlckHi; ++b) {
    const int k = GroupOf(b);
    MeetingTeachersUnavailable(b, k);
    MeetingClashesAndUnavailable(b, k);
  }
}

// The blocks of roll class rc in the band set at position s of all bands, the band's first set at
// position first: after its block in the set before (from block 1 for the first) up to its block in s.
std::pair<int, int> BandSetBlocks(int rc, int s, int first) {
  const Array1DInteger& row = TheSchool.RCBandBlockNo.at(std::size_t(rc));
  return {s > first ? row.at(std::size_t(s - 1)) + 1 : 1, row.at(std::size_t(s))};
}

int BandOffset(const TBandTD* ABand) {
  int offset = 0;
  for (TBandTD* band : BandTDList->Records()) {
    if (band == ABand) break;
    offset += band->_ListBandSets.Count();
  }
  return offset;
}

void TAllocationDisplay::BandCheckwithRC(int RC, int RCBlckNo, int OtherBlckNo) {
  TBandTD* band = BandObjFromRollClass(RollClassTDObj(RC));
  if (!band) return;
  if (band != fBandDone) {
    fBandAnswer = calculateBandPeriods(band, 2);
    fBandDone = band;
  }
  if (fBandAnswer != 0) return;
  const int offset = BandOffset(band);
  for (int c = 1; c <= P; ++c) {
    bool looked = false, allocated = false;
    for (TBandSetTD* set : band->_ListBandSets) {
      for (TClassGroupTD* cg : set->_ListClassGroups) {
        if (!cg || !cg->GetRollClass()) continue;
        looked = true;
        const int R = cg->GetRollClass()->GetOrderNo();
        const auto [from, to] = BandSetBlocks(R, offset + set->fOrderNo, offset + 1);
        for (int x = from; x <= to && !allocated; ++x)
          allocated = AllocatedIn(GroupNoFromRC.at(std::size_t(R)).at(std::size_t(x)), c);
        if (allocated) break;
      }
      if (allocated) break;
    }
    if (!looked || allocated) continue;
    for (TBandSetTD* set : band->_ListBandSets) {
      const std::size_t i = std::size_t(set->fOrderNo);
      for (TClassGroupTD* cg : set->_ListClassGroups) {
        if (!cg || TBaseName::OrderNoOf(cg->GetRollClass()) != RC) continue;
        if (TheCells.BandPeriods.at(i) < TheCells.BandPeriodsAlloc.at(i)) continue;
        const auto [from, to] = BandSetBlocks(RC, offset + set->fOrderNo, offset + 1);
        for (int x = from; x <= to; ++x) {
          if (RCBlckNo == 0) UpDateCode(x, c, acBand);
          else if (RCBlckNo == x) UpDateCode(OtherBlckNo, c, acBand);
        }
      }
    }
  }
}

void TAllocationDisplay::BandCheck() {
  if (TheType == rClassA || TheType == RClassDayA) {
    BandCheckwithRC(TheNo, 0, 0);
    return;
  }
  for (int o = 1; o <= BlckNoX; ++o) {
    const int g = GroupOf(o);
    TGroupTD* group = GroupTDObj(g);
    if (!group || group->GetListRollClasses().size() != 1) continue;
    const int rc = group->GetListRollClasses().first()->GetOrderNo();
    const Array1DInteger& row = GroupNoFromRC.at(std::size_t(rc));
    for (int x = 1; x <= row.at(0); ++x)
      if (row.at(std::size_t(x)) == g) {
        BandCheckwithRC(rc, x, o);
        break;
      }
  }
}

int TAllocationDisplay::DayNum(int DayStart) {
  for (int d = DayStart + 1; d <= D; ++d)
    for (int p = FirstOfDay(d); p <= LastOfDay(d); ++p)
      if (AllocatedIn(fGroup, ColumnOf(p))) return d;
  return 0;
}

void TAllocationDisplay::checkSuccessive2Periods(int b, int g) {
  if (!MiscTD || !MiscTD->fSuccessive2Periods || g > G || TheSchool.GroupColorNo.at(std::size_t(g)) != 0) return;
  if (TheSchool.PeriodsForGrp.at(std::size_t(g)) != 2 || TheCells.PeriodsRemForGrp.at(std::size_t(g)) >= 2 ||
      TheSchool.DoublesForGrp.at(std::size_t(g)) != 0)
    return;
  fGroup = g;
  const int d1 = DayNum(0);
  if (d1 == 0) return;
  if (TheCells.PeriodsRemForGrp.at(std::size_t(g)) == 1) {
    MarkDay(b, DayBefore(d1), acSuccessiveDays);
    MarkDay(b, DayAfter(d1), acSuccessiveDays);
    return;
  }
  const int d2 = DayNum(d1);
  if (d2 == d1 + 1 || (d1 == 1 && d2 == D))
    for (int c = 1; c <= P; ++c)
      if (AllocatedIn(g, c)) UpDateCode(b, c, acSuccessiveDays);
}

void TAllocationDisplay::checkSuccessive3Periods(int b, int g) {
  if (!MiscTD || !MiscTD->fSuccessive3Periods || g > G || TheSchool.GroupColorNo.at(std::size_t(g)) != 0) return;
  if (TheSchool.PeriodsForGrp.at(std::size_t(g)) != 3 || TheCells.PeriodsRemForGrp.at(std::size_t(g)) > 1 ||
      TheSchool.DoublesForGrp.at(std::size_t(g)) != 0 || TheSchool.TriplesForGrp.at(std::size_t(g)) != 0)
    return;
  fGroup = g;
  const int d1 = DayNum(0);
  const int d2 = d1 ? DayNum(d1) : 0;
  if (d1 == 0 || d2 == 0) return;
  if (TheCells.PeriodsRemForGrp.at(std::size_t(g)) == 0) {
    const int d3 = DayNum(d2);
    if (d3 > 0 && ((d2 == d1 + 1 && d3 == d2 + 1) || (d1 == 1 && d2 == 2 && d3 == D) ||
                   (d1 == 1 && d2 == D - 1 && d3 == D)))
      for (int c = 1; c <= P; ++c)
        if (AllocatedIn(g, c)) UpDateCode(b, c, acSuccessiveDays);
    return;
  }
  if (d2 == d1 + 1) {
    MarkDay(b, DayBefore(d1), acSuccessiveDays);
    MarkDay(b, DayAfter(d2), acSuccessiveDays);
  } else if (d2 == d1 + 2) {
    MarkDay(b, d1 + 1, acSuccessiveDays);
  } else if (d1 == 1 && d2 == D && D > 3) {
    MarkDay(b, 2, acSuccessiveDays);
    MarkDay(b, D - 1, acSuccessiveDays);
  }
}

void TAllocationDisplay::checkConsecutivePeriodsAndTeacherOff(int b, int g) {
  const bool consecutive = ConsecutivePeriodsRuleOn();
  const int C = MiscTD ? MiscTD->fConsecutivePeriods : 0;
  const int off = MiscTD ? MiscTD->fPeriodsTeacherOff : 0;
  if ((!consecutive && off <= 0) || g > G) return;
  TGroupTD* group = GroupTDObj(g);
  // Sized when first needed: most schools use neither rule.
  if (TeacherPeriod.empty()) TeacherPeriod = Array2DIntegerSetLength({}, TeacherTDList ? TeacherTDList->Count() : 0, P);
  TeacherPeriod = Array2DIntegerInitialise(std::move(TeacherPeriod));
  QList<int> teachers;
  for (TTeacherTD* t : group->GetListTeachers())
    if (t && t->GetOrderNo() > 0 && TheSchool.RemainMaxTeachDay.at(std::size_t(t->GetOrderNo())).at(0) >= 0)
      teachers << t->GetOrderNo();
  for (int t : teachers) {
    Array1DInteger& busy = TeacherPeriod.at(std::size_t(t));
    const int blocks = FindBlcksForRCRmOrTchr(teacherA, t);
    for (int k = 1; k <= blocks; ++k) {
      const int h = FindGrpfromRCRmOrTchr(teacherA, t, k);
      if (h > G) {
        // Under the older rules a teacher's allocated meeting makes the teacher busy too.
        if (Old)
          for (int c = 1; c <= P; ++c)
            if (TheCells.PossibleMA.at(std::size_t(h)).at(std::size_t(c)) == 2) busy.at(std::size_t(c)) = h;
        continue;
      }
      int placed = TheSchool.PeriodsForGrp.at(std::size_t(h)) - TheCells.PeriodsRemForGrp.at(std::size_t(h));
      for (int c = 1; c <= P && placed > 0; ++c)
        if (AllocatedIn(h, c)) {
          busy.at(std::size_t(c)) = h;
          --placed;
        }
    }
  }
  const bool left = PeriodsLeft(g);
  for (int t : teachers) {
    const Array1DInteger& busy = TeacherPeriod.at(std::size_t(t));
    if (consecutive)
      for (int d = 1; d <= D; ++d) {
        if (LastOfDay(d) - FirstOfDay(d) + 1 <= C) continue;
        for (int s = FirstOfDay(d); s <= LastOfDay(d); ++s) {
          int A = 0, B = 0, f = 0;
          const int end = std::min(s + C - 1, LastOfDay(d));
          for (int q = s; q <= end; ++q) {
            if (busy.at(std::size_t(ColumnOf(q))) < 1) {
              ++A;
              f = ColumnOf(q);
            } else {
              ++B;
            }
          }
          if (B == C) {
            for (int q = s; q <= end; ++q)
              if (AllocatedIn(g, ColumnOf(q)) || left) UpDateCode(b, ColumnOf(q), acTeacherSpread);
          } else if (A == 1 && B == C - 1 && busy.at(std::size_t(f)) == 0 && left) {
            UpDateCode(b, f, acTeacherSpread);
          }
        }
      }
    if (off >= 1)
      for (int d = 1; d <= D; ++d) {
        int Cn = 0, F = 0, A = 0;
        for (int q = FirstOfDay(d); q <= LastOfDay(d); ++q) {
          const int x = ColumnOf(q);
          if (AllocatedIn(g, x)) ++Cn;
          if (!FullLoad(q) || busy.at(std::size_t(x)) != 0) continue;
          ++F;
          if (!HasBit(Code(b, x), acTeacherSpread)) ++A;
        }
        const bool marked = (A > 0 && off >= F && left) || off > F ||
                            (F == 2 && off == 1 && Cn == 0 && TheCells.PeriodsRemForGrp.at(std::size_t(g)) >= 2 &&
                             TheSchool.PeriodsForGrp.at(std::size_t(g)) == 2 * TheSchool.DoublesForGrp.at(std::size_t(g)));
        if (!marked) continue;
        for (int q = FirstOfDay(d); q <= LastOfDay(d); ++q) {
          const int x = ColumnOf(q);
          if (!FullLoad(q)) continue;
          if ((AllocatedIn(g, x) && off > F) || (busy.at(std::size_t(x)) == 0 && left)) UpDateCode(b, x, acTeacherSpread);
        }
      }
  }
}

void TAllocationDisplay::indivGroupSpread(int b, int g) {
  const bool opt = DoesOptimumSpreadApply(g);
  if (!opt && D <= 9) return;
  if (Old && !opt) return;
  if (fWrote && std::size_t(b) < fWrote->size()) (*fWrote)[std::size_t(b)] = 1;
  // The rows read below, checked once: the columns and periods 1 to P and the periods and columns they
  // map to are inside them.
  const std::size_t n = std::size_t(P) + 1;
  if (TheCells.PossibleMA.at(std::size_t(g)).size() < n || TheCells.AllocationCode.at(std::size_t(b)).size() < n || fOn.size() < n ||
      ScalePeriod.size() < n || ReverseScalePeriod.size() < n || TheCells.PeriodSpreadCheck.size() < n)
    throw std::out_of_range("indivGroupSpread");
  if (ScalePeriod.data() == fIdentityScale && ReverseScalePeriod.data() == fIdentityReverse) {
    SpreadChecks<true>(b, g, opt);
    return;
  }
  const int* period = ScalePeriod.data();
  const int* column = ReverseScalePeriod.data();
  for (int i = 1; i <= P; ++i)
    if (std::size_t(period[i]) >= TheCells.PeriodSpreadCheck.size() || std::size_t(column[i]) >= n)
      throw std::out_of_range("indivGroupSpread");
  SpreadChecks<false>(b, g, opt);
}

template <std::size_t N, class F>
void TAllocationDisplay::KeptLimitTest(int g, int slot, const int (&own)[N], F ATest) {
  if (!fMemo || g < 1 || g > G || TheCells.PeriodSpreadCheck.size() < std::size_t(P) + 1) {
    ATest();
    return;
  }
  TSetUpMemo::TDaily& kept = fMemo->daily.at(std::size_t(g))[std::size_t(slot)];
  const Array1DInteger& limits = TheSchool.GroupMaxPeriodsPerDay.at(std::size_t(g));
  const auto sameFigures = [&] {
    return kept.figures.size() == limits.size() + N && std::equal(own, own + N, kept.figures.begin()) &&
           std::equal(limits.begin(), limits.end(), kept.figures.begin() + N);
  };
  int* spread = TheCells.PeriodSpreadCheck.data() + 1;
  if (kept.in.size() == std::size_t(P) && std::equal(spread, spread + P, kept.in.begin()) && sameFigures()) {
    std::copy(kept.out.begin(), kept.out.end(), spread);
    return;
  }
  kept.in.assign(spread, spread + P);
  ATest();
  kept.out.assign(spread, spread + P);
  kept.figures.assign(own, own + N);
  kept.figures.insert(kept.figures.end(), limits.begin(), limits.end());
}

void TAllocationDisplay::DailyLimitOf(int g, bool opt, int slot) {
  if (!fMemo || g < 1 || g > G) {
    DailyLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay, fMostInDay);
    return;
  }
  const int own[] = {TheSchool.DoublesForGrp.at(std::size_t(g)), TheSchool.PeriodsForGrp.at(std::size_t(g)), TheSchool.QuadsForGrp.at(std::size_t(g)), opt};
  KeptLimitTest(g, slot, own, [&] { DailyLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay, fMostInDay); });
}

void TAllocationDisplay::CycleLimitOf(int g) {
  const int own[] = {Halfway, MiscTD && MiscTD->GetOptimiseSpread()};
  KeptLimitTest(g, 2, own, [&] { CycleLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay, fMostInDay); });
}

// Identity: the columns are the periods (the scaled periods map each to itself).
template <bool Identity> void TAllocationDisplay::SpreadChecks(int b, int g, bool opt) {
  const int P = this->P;  // a local, so that the loops below need not read it again after each write
  const std::uint8_t* cells = TheCells.PossibleMA[std::size_t(g)].data();
  int* code = TheCells.AllocationCode[std::size_t(b)].data();
  const int* on = fOn.data();
  const int* period = ScalePeriod.data();
  const int* column = ReverseScalePeriod.data();
  const std::size_t n = std::size_t(P) + 1;
  SpreadOfCells<Identity>(cells, code, on, period, TheCells.PeriodSpreadCheck.data(), P);
  // The limit tests work in PeriodSpreadCheck in place.
  auto spreadAfter = [&] {
    if (TheCells.PeriodSpreadCheck.size() < n) throw std::out_of_range("indivGroupSpread");
    return TheCells.PeriodSpreadCheck.data();
  };
  if (opt) {
    DailyLimitOf(g, opt, 0);
    DailyLimitCodes<Identity>(spreadAfter(), code, column, int(PeriodsLeft(g)), P);
  }
  if (D >= 10) {
    CycleLimitOf(g);
    HalfCycleCodes<Identity>(spreadAfter(), code, column, P);
  }
  if (opt && PeriodsLeft(g)) clashedCellsSpread<Identity>(b, g);
}

// A cell closed by a clash, or by another block of the resource allocated there, is judged by the daily
// limit as if it were free, so that a repair that clears it does not take it for a cell the spread
// allows. The open cells are those the daily limit test saw open. indivGroupSpread checked the rows'
// sizes and the columns' periods.
template <bool Identity> void TAllocationDisplay::clashedCellsSpread(int b, int g) {
  constexpr int clashBits = kClashBits, limitBits = kSpreadBits;
  const int P = this->P;
  const std::uint8_t* cells = TheCells.PossibleMA[std::size_t(g)].data();
  int* code = TheCells.AllocationCode[std::size_t(b)].data();
  const int* on = fOn.data();
  const int* period = ScalePeriod.data();
  auto periodOf = [&](int c) {
    if constexpr (Identity) return c;
    else return period[c];
  };
  // [c - 1]: 1 where column c is taken.
  std::vector<std::uint8_t>& taken = fTakenScratch;
  taken.resize(std::size_t(P));
  const int n = [](const std::uint8_t* __restrict cells, const int* __restrict code, const int* __restrict on,
                   std::uint8_t* __restrict taken, int P) {
    int count = 0;
    for (int c = 1; c <= P; ++c) {
      const int x = code[c], placed = (cells[c] == 2) | (cells[c] == 3);
      const int t = (placed ^ 1) & int(!HasBit(x, acDailyLimit)) &
                    (int((x & clashBits) != 0) | (int((x & ~limitBits) == 0) & int(on[c] != 0)));
      taken[c - 1] = std::uint8_t(t);
      count += t;
    }
    return count;
  }(cells, code, on, taken.data(), P);
  if (n == 0) return;
  Array1DInteger& kept = fSpreadKept;
  kept.assign(TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end());
  [](const std::uint8_t* __restrict cells, const int* __restrict code, const int* __restrict on,
     const std::uint8_t* __restrict taken, const int* __restrict period, int* __restrict spread, int P) {
    for (int c = 1; c <= P; ++c) {
      const int x = code[c], isPlaced = (cells[c] == 2) | (cells[c] == 3);
      const int open = (int((x & ~limitBits) == 0) & int(on[c] == 0)) | taken[c - 1];
      spread[Identity ? c : period[c]] = 2 * isPlaced + (open & (isPlaced ^ 1));
    }
  }(cells, code, on, taken.data(), period, TheCells.PeriodSpreadCheck.data(), P);
  DailyLimitOf(g, true, 1);
  if (TheCells.PeriodSpreadCheck.size() != kept.size()) throw std::out_of_range("clashedCellsSpread");
  const int* spread = TheCells.PeriodSpreadCheck.data();
  for (int c = 1; c <= P; ++c) {
    if (!taken[std::size_t(c - 1)]) continue;
    const int v = spread[periodOf(c)];
    if (v > 4) AddCodeBit(code[c], acMultiPeriod);
    else if (v == 3 || v == 4) AddCodeBit(code[c], acDailyLimit);
  }
  std::copy(kept.begin(), kept.end(), TheCells.PeriodSpreadCheck.begin());
}

void TAllocationDisplay::ColorSpreadCheck() {
  for (int clr = 1; clr <= TheSchool.NoColorGroups; ++clr)
    for (int b = 1; b <= BlckNoX; ++b) {
      const int g = GroupOf(b);
      if (findColorGroup(g, clr)) {
        spreadLocalRCAnalysis(g, clr);
        break;
      }
    }
}

void TAllocationDisplay::spreadLocalRCAnalysis(int, int clr) {
  if (D <= 0 || clr <= 0) return;
  const int first = TheSchool.ColorGroup.at(std::size_t(clr - 1)) + 1, last = TheSchool.ColorGroup.at(std::size_t(clr));
  int TotalPerRem = 0;
  for (int i = first; i <= last; ++i) TotalPerRem += TheCells.PeriodsRemForGrp.at(std::size_t(TheSchool.ColorGroupNum.at(std::size_t(i))));
  QList<int> colourBlocks;
  for (int b = BlckLo; b <= BlckNoX; ++b)
    if (IsGroupWithClr(GroupOf(b), clr)) colourBlocks << b;
  auto on = [&](int c) { return fOn.at(std::size_t(c)); };
  auto V = [](int p) -> int& { return TheCells.PeriodSpreadCheck.at(std::size_t(p)); };
  for (int c = 1; c <= P; ++c) {
    const int g2 = on(c);
    V(PeriodOf(c)) = g2 != 0 && IsGroupWithClr(g2, clr) ? 2 : (g2 != 0 || TotalPerRem <= 0 ? 0 : 1);
  }
  DailyLimitReach(0, clr, TheSchool.ColorMaxPeriodsPerDay, fMostInDay);
  auto allDoubles = [](int g) { return TheSchool.DoublesForGrp.at(std::size_t(g)) * 2 == TheSchool.PeriodsForGrp.at(std::size_t(g)); };
  for (int p = 1; p <= P; ++p) {
    const int v = V(p);
    if (v > 6) {
      int g2 = 0;
      if (p < P && V(p + 1) == 2) g2 = on(ColumnOf(p + 1));
      else if (p > 1 && V(p - 1) == 2) g2 = on(ColumnOf(p - 1));
      if (g2 > 0)
        for (int b : colourBlocks)
          if (GroupOf(b) != g2) UpDateCode(b, ColumnOf(p), acColourSpread);
    } else if (v >= 3) {
      for (int b : colourBlocks) UpDateCode(b, ColumnOf(p), acColourSpread);
    } else if (v == 2 && TheSchool.DoublePeriod.at(std::size_t(p)) && p > 1 && V(p - 1) == 1) {
      const int g2 = on(ColumnOf(p));
      if (g2 > 0 && IsGroupWithClr(g2, clr) && allDoubles(g2))
        for (int b : colourBlocks)
          if (GroupOf(b) != g2 && Code(b, ColumnOf(p - 1)) == 0) UpDateCode(b, ColumnOf(p - 1), acColourSpread);
    } else if (v == 2 && p < P && TheSchool.DoublePeriod.at(std::size_t(p + 1)) && V(p + 1) == 1) {
      const int g2 = on(ColumnOf(p));
      if (g2 > 0 && IsGroupWithClr(g2, clr) && allDoubles(g2))
        for (int b : colourBlocks)
          if (GroupOf(b) != g2 && Code(b, ColumnOf(p + 1)) == 0) UpDateCode(b, ColumnOf(p + 1), acColourSpread);
    }
  }
  if (D >= 10) {
    for (int p = 1; p <= P; ++p) {
      int& v = V(p);
      if (v > 6) v -= 6;
      else if (v > 4) v -= 4;
      else if (v > 2) v -= 2;
    }
    CycleLimitReach(0, clr, TheSchool.ColorMaxPeriodsPerDay, fMostInDay);
    for (int p = 1; p <= P; ++p)
      if (V(p) > 2)
        for (int b : colourBlocks) UpDateCode(b, ColumnOf(p), acColourHalfCycle);
  }
}

void TAllocationDisplay::GroupChecks() {
  prepareforRURs();
  for (int b = BlckLo; b <= BlckNoX; ++b) {
    if (!Works(b)) continue;
    const int g = GroupOf(b);
    TGroupTD* group = GroupTDObj(g);
    checkRURsClashesAndLoads(b, g);
    if (!canCheckSpread || !group) continue;
    checkUnavailables(b, g, group);
    RollClassAllocationCodesSiteMoveLocal(b, group);
    checkSuccessive2Periods(b, g);
    checkSuccessive3Periods(b, g);
    // The 9.1 rules check the teachers' spread block by block, the older rules after the bands.
    if (!Old) checkConsecutivePeriodsAndTeacherOff(b, g);
  }
}

void TAllocationDisplay::RunNew() {
  GroupChecks();
  TeacherPeriod.clear();
  if (TheType == teacherA && M > 0) checkMeetings();
  if (BandTDList && BandTDList->Count() > 0 && BlckLo != BlckHi) BandCheck();
  if ((TheType == rClassA || TheType == RClassDayA) && canCheckSpread) ColorSpreadCheck();
  if (canCheckSpread)
    for (int b = BlckLo; b <= BlckNoX; ++b)
      if (Spreads(b)) indivGroupSpread(b, GroupOf(b));
}

void TAllocationDisplay::RunOld() {
  GroupChecks();
  if (TheType == teacherA && canCheckSpread)
    for (int b = BlckNoX + 1; b <= BlckHi; ++b) {
      const int k = GroupOf(b);
      if (k - G >= 1 && k - G <= M) MeetingTeachersUnavailable(b, k);
    }
  if (BandTDList && BandTDList->Count() > 0 && BlckLo != BlckHi) BandCheck();
  const bool teacherRules = ConsecutivePeriodsRuleOn() || (MiscTD && MiscTD->fPeriodsTeacherOff > 0);
  if (canCheckSpread && teacherRules) {
    TeacherPeriod = Array2DIntegerSetLength({}, TeacherTDList ? TeacherTDList->Count() : 0, P);
    for (int b = BlckLo; b <= BlckHi; ++b)
      if (const int g = GroupOf(b); g <= G) checkConsecutivePeriodsAndTeacherOff(b, g);
    TeacherPeriod.clear();
  }
  if (TheType == rClassA || TheType == RClassDayA) ColorSpreadCheck();
  if (canCheckSpread)
    for (int b = BlckLo; b <= BlckNoX; ++b)
      if (Works(b)) indivGroupSpread(b, GroupOf(b));
  if (TheType == teacherA)
    for (int b = BlckNoX + 1; b <= BlckHi; ++b) MeetingClashesAndUnavailable(b, GroupOf(b));
}

void TAllocationDisplay::Run() {
  G = NoGroupsTD();
  M = NoMeetingsTD();
  P = NoPeriodsTD();
  D = NoDaysTD();
  fMostInDay = MaxNoPeriodInDay();
  TheCells.AllocationCode = Array2DIntegerSetLength(std::move(TheCells.AllocationCode), FindBlcksForRCRmOrTchr(TheType, TheNo), P);
  // The rows of blocks not worked out are neither read nor written here: they are left as they are, and
  // those whose spread check alone is worked out start from them.
  for (int b = 0; b < int(TheCells.AllocationCode.size()); ++b)
    if (!fOnly || b < BlckLo || b > BlckHi || Works(b))
      std::fill(TheCells.AllocationCode[std::size_t(b)].begin(), TheCells.AllocationCode[std::size_t(b)].end(), 0);
  Halfway = NoPeriodsHalfWay();
  BlckNoX = BlckHi;
  if (TheType == teacherA)
    while (BlckNoX > 0 && GroupOf(BlckNoX) > G) --BlckNoX;
  canCheckSpread = !Blocking || IfPeriodsIndexedForBlocks();
  {
    auto isIdentity = [this] {
      // Compared with 1 to P as a whole rather than period by period.
      static thread_local Array1DInteger ascending;
      if (ascending.size() != std::size_t(P) + 1)
        for (int p = int(ascending.size()); p <= P; ++p) ascending.push_back(p);
      ascending.resize(std::size_t(P) + 1);
      const auto from = ascending.begin() + 1;
      return ScalePeriod.size() > std::size_t(P) && ReverseScalePeriod.size() > std::size_t(P) &&
             std::equal(from, ascending.end(), ScalePeriod.begin() + 1) &&
             std::equal(from, ascending.end(), ReverseScalePeriod.begin() + 1);
    };
    // Unblocked scaled periods already made are left as they are: made again, they come out the same.
    const bool blocked = Blocking && canCheckSpread;
    const std::size_t made = std::size_t(P) + 2;
    bool identity = !blocked && ScalePeriod.size() == made && ReverseScalePeriod.size() == made &&
                    ScalePeriod[0] == 0 && ReverseScalePeriod[0] == 0 && ScalePeriod[made - 1] == 0 &&
                    ReverseScalePeriod[made - 1] == 0 && isIdentity();
    if (!identity) {
      GetScaledPeriods(blocked);
      identity = isIdentity();
    }
    fIdentityScale = identity ? ScalePeriod.data() : nullptr;
    fIdentityReverse = identity ? ReverseScalePeriod.data() : nullptr;
  }
  TFixedCells& fixed = FixedCells();
  if (fixed.holds > 0 && !fixed.groupsFound) {
    fixed.G = G;
    fixed.P = P;
    fixed.U = RURTDList ? RURTDList->Count() : 0;
  }
  const bool share = fixed.holds > 0 && fixed.Fits(G, P, RURTDList ? RURTDList->Count() : 0);
  fAllocated = share ? &fixed.allocated : &fAllocatedOwn;
  fWords = std::size_t(G) / 64 + 1;
  const bool firstOfHold = share && !fixed.groupsFound;
  if (!share || !fixed.groupsFound) {
    (share ? fixed.allocated : fAllocatedOwn).Reset(G, P);
    fixed.groupsFound = fixed.groupsFound || share;
  }
  TClashIndex& index = ClashIndex();
  if (index.holds > 0 && !index.Fits()) index.Find();
  fIndex = index.holds > 0 ? &index : nullptr;
  fMemo = nullptr;
  if (share && fIndex) {
    TSetUpMemo& memo = SetUpMemo();
    // The days are looked at once a hold of the allocated cells.
    if (memo.index != index.made || memo.allocated != fixed.allocated.made || memo.P != P ||
        memo.clashRows.size() != std::size_t(G + 1) || (firstOfHold && !memo.SameDays(fMostInDay)))
      memo.Make(index.made, fixed.allocated.made, P, G, fMostInDay);
    fMemo = &memo;
  }
  const bool rollClass = TheType == rClassA || TheType == RClassDayA;
  if (fIndex && rollClass && TheNo >= 1 && TheNo <= index.RC) {
    fOfShownRollClass = index.ofRollClass.data() + std::size_t(TheNo) * fWords;
  } else {
    fOfShownRollClassOwn.assign(fWords, 0);
    if (rollClass) FindOfRollClass(TheNo, G, fOfShownRollClassOwn.data());
    fOfShownRollClass = fOfShownRollClassOwn.data();
  }
  // ThisGroupOn for every column at once: the first of all the resource's blocks allocated there.
  fOn.assign(std::size_t(std::max(P + 2, 0)), 0);
  std::vector<char>& found = fFound;
  found.assign(std::size_t(P + 1), 0);
  for (int x = 1, blocks = FindBlcksForRCRmOrTchr(TheType, TheNo); x <= blocks; ++x) {
    const int g = GroupOf(x);
    if (g >= 1 && g <= G) {
      // A group's allocated columns as listed once a recoding.
      int n = 0;
      const int* columns = fAllocated->Of(g, n);
      for (int i = 0; i < n; ++i)
        if (const int c = columns[i]; !found[std::size_t(c)]) {
          found[std::size_t(c)] = 1;
          fOn.at(std::size_t(c)) = g;
        }
      continue;
    }
    for (int c = 1; c <= P; ++c)
      if (!found[std::size_t(c)] && AllocatedIn(g, c)) {
        found[std::size_t(c)] = 1;
        fOn.at(std::size_t(c)) = g;
      }
  }
  if (Old) RunOld();
  else RunNew();
}

bool SetUpCodes(AllocateType TheType, int BlckLo, int BlckHi, int TheNo, bool Blocking, bool Old,
                const std::vector<char>* AOnly = nullptr, std::vector<char>* AWrote = nullptr) {
  TAnalysisRun run;
  if (run.Refused()) return false;
  try {
    TAllocationDisplay(TheType, BlckLo, BlckHi, TheNo, Blocking, Old, AOnly, AWrote).Run();
    return true;
  } catch (const std::out_of_range&) {
    TheCells.AllocationCode.clear();
    ShowError("The allocation codes could not be worked out: the timetable is larger than the analysis "
              "tables were set up for, or they were not set up");
    return false;
  }
}

}  // namespace

TAllocatedCellsFixed::TAllocatedCellsFixed() {
  if (FixedCells().holds++ == 0) FixedCells().Forget();
}

TAllocatedCellsFixed::~TAllocatedCellsFixed() {
  if (--FixedCells().holds == 0) FixedCells().Forget();
}

TGroupClashesFixed::TGroupClashesFixed() {
  TClashIndex& index = ClashIndex();
  if (index.holds++ == 0) {
    index = {};
    index.holds = 1;
  }
}

TGroupClashesFixed::~TGroupClashesFixed() {
  if (--ClashIndex().holds == 0) {
    ClashIndex() = {};
    SetUpMemo() = {};
  }
}

bool GroupClashesFixedAgree() {
  const TClashIndex& held = ClashIndex();
  if (held.holds == 0 || !held.found) return true;
  TClashIndex now;
  now.Find();
  return now == held;
}

bool SetUpAllocationDisplay(AllocateType TheType, int BlckLo, int BlckHi, int TheNo, bool Blocking, bool) {
  return SetUpCodes(TheType, BlckLo, BlckHi, TheNo, Blocking, false);
}

bool SetUpAllocationDisplayOld(AllocateType TheType, int BlckLo, int BlckHi, int TheNo, bool Blocking) {
  return SetUpCodes(TheType, BlckLo, BlckHi, TheNo, Blocking, true);
}

bool SetUpRollClassBlocks(int rc, const std::vector<char>* AOnly, std::vector<char>* AWrote) {
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc);
  if (AWrote) AWrote->assign(std::size_t(blocks + 1), 0);
  return SetUpCodes(rClassA, 1, blocks, rc, false, false, AOnly, AWrote);
}

bool ClashIndexFits() {
  const TClashIndex& index = ClashIndex();
  return index.holds > 0 && index.Fits();
}

int FreshClashCodeAmong(int g, int rc, const std::uint64_t* AAllocated) {
  const TClashIndex& index = ClashIndex();
  if (!index.found || g < 1 || g > index.G || rc < 0 || rc > index.RC) return -1;
  const std::size_t words = index.words;
  const std::uint64_t* kinds = index.kinds.data() + std::size_t(g) * 2 * words;
  return FreshClashCodeIn(AAllocated, index.groups.data() + std::size_t(g) * words,
                          rc > 0 ? index.ofRollClass.data() + std::size_t(rc) * words : nullptr, words, kinds,
                          kinds + words);
}

int ClashCodeAt(int g, int rc, int c, const std::uint64_t* AAllocated) {
  const int code = FreshClashCodeAmong(g, rc, AAllocated);
  if (code < 0) return code;
  for (const int k : ClashIndex().meetings.at(std::size_t(g)))
    if (TheCells.PossibleMA.at(std::size_t(k)).at(std::size_t(c)) == 2)
      return WithMeetingClash(code, ArrayGroupClash.at(std::size_t(g)).at(std::size_t(k)));
  return code;
}

std::vector<char> GroupsOfRollClass(int rc) {
  const int G = NoGroupsTD();
  std::vector<std::uint64_t> bits(std::size_t(G) / 64 + 1, 0);
  FindOfRollClass(rc, G, bits.data());
  std::vector<char> in(std::size_t(G + 1), 0);
  for (int h = 1; h <= G; ++h) in[std::size_t(h)] = char((bits[std::size_t(h) / 64] >> (h % 64)) & 1);
  return in;
}

QChar ListPeriodStatusCode(AllocateType TheType, int TheNo, int GrpNo, int BlckNo, int PrdNo, bool) {
  const int code = TableEntry(TheCells.AllocationCode, BlckNo, PrdNo);
  const bool unavailable = HasBit(code, acUnavailable) || HasBit(code, acGroupUnavailable);
  char letter = ' ';
  if (HasBit(code, acClash)) letter = unavailable ? 'B' : 'X';
  else if (HasBit(code, acOneTeacher)) letter = unavailable ? 'B' : code == acOneTeacher ? 'T' : 'X';
  else if (HasBit(code, acOneRoom)) letter = unavailable ? 'B' : code == acOneRoom ? 'C' : 'X';
  else if (HasBit(code, acBand)) letter = 'Q';
  else if (HasBit(code, acUnavailable) && HasBit(code, acGroupUnavailable)) letter = 'Y';
  else if (HasBit(code, acUnavailable)) letter = 'U';
  else if (HasBit(code, acGroupUnavailable)) letter = GrpNo > NoGroupsTD() ? 'U' : 'G';
  else if (HasBit(code, acMovingSite)) letter = 'M';
  else if (HasBit(code, acOneSite)) letter = 'S';
  else if (HasBit(code, acRUR)) letter = 'R';
  else if (HasBit(code, acLoad)) letter = 'L';
  else if (code & (acHalfCycle | acSuccessiveDays | acTeacherSpread | acDailyLimit | acColourSpread |
                   acColourHalfCycle | acMultiPeriod))
    letter = 'P';
  else {
    const int g = TheNo > 0 && BlckNo > 0 ? TableEntry(TheType == teacherA ? TheSchool.GroupNoFromTchr
                                                       : TheType == roomA ? TheSchool.GroupNoFromRm : GroupNoFromRC,
                                                       TheNo, BlckNo)
                                          : 0;
    const int cell = g > 0 && g < int(TheCells.PossibleMA.size()) && PrdNo >= 0 && PrdNo < int(TheCells.PossibleMA[std::size_t(g)].size())
                         ? TheCells.PossibleMA[std::size_t(g)][std::size_t(PrdNo)]
                         : 0;
    letter = cell == 2 || cell == 3 ? 'A' : ' ';
  }
  if (TheMatching.TestColour && letter != ' ' && letter != 'A' && TableEntry(TheMatch, PrdNo, BlckNo) == 2) letter = char(letter + 32);
  return QChar::fromLatin1(letter);
}
