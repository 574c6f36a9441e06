#include "timetable/allocation/second_generation_recoding.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/progress.h"
#include "timetable/allocation/periods_left.h"
#include "timetable/allocation/run_messages.h"
#include "timetable/allocation/run_progress.h"
#include "timetable/allocation/second_generation_close.h"
#include "timetable/allocation/second_generation_repair_blocks.h"
#include "timetable/allocation/second_generation_run.h"
#include "timetable/allocation/second_generation_state.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/analysis/row_cells.h"
#include "timetable/analysis/school_facts.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/model/band_td.h"
#include "timetable/model/group_clash_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace SecondGeneration {

namespace {

std::uint8_t& MA(int g, int p) { return At(TheCells.PossibleMA, g, p); }

// The periods of the list, in list order.
void AddPeriods(TPeriodUnavailableTDList& list, std::vector<int>& APeriods) {
  for (TPeriodUnavailableTD* u : list)
    if (u && u->GetPeriod()) APeriods.push_back(u->GetPeriod()->GetOrderNo());
}

// The periods meeting mNo or one of its teachers is unavailable in, ascending.
void FindMeetingUnavailable(int mNo, std::vector<int>& APeriods) {
  APeriods.clear();
  TMeetingTD* meeting = MeetingTDList->Item(mNo - 1);
  AddPeriods(meeting->_ListPeriodsUnavailable, APeriods);
  for (TTeacherTD* t : meeting->_ListTeachers)
    if (t) AddPeriods(*t->GetListPeriodsUnavailable(), APeriods);
  std::sort(APeriods.begin(), APeriods.end());
  APeriods.erase(std::unique(APeriods.begin(), APeriods.end()), APeriods.end());
}

// bit (a power of two) added to the symbol unless its quotient by bit is odd; for a symbol not
// negative, the bit set.
void AddBit(int& symbol, int bit) {
  if (symbol >= 0) symbol |= bit;
  else if ((symbol / bit) % 2 == 0) symbol += bit;
}

// The bit a clash of that kind adds to the symbols, 0 for none.
int ClashBit(int kind) { return kind == 0 ? 1 : kind == 1 ? 65536 : kind == 2 ? 131072 : 0; }

// [row]: whether ApplyCodes wrote the row's symbols in this recoding.
std::vector<char>& SymbolsWritten() {
  static std::vector<char> written;
  return written;
}

// The cells of rc's blocks' rows that their codes close where open, [b - 1] P bytes each (1 closes): where
// a code is not 0, where the block's group is complete or another block of rc is allocated. Made from
// the codes, the rows' allocated cells and their periods left alone.
// With AOnly, AClosings holds the closings as made before and only those of the blocks AOnly marks are
// made again, from AOwn (P bytes from column 1, 1 where a block of rc is allocated): the others stay as
// they are while the codes, the own rows' allocated cells and periods left do.
void FindClosings(int rc, int P, const Array2DInteger& codes, std::vector<std::uint8_t>& AClosings,
                  const std::vector<char>* AOnly = nullptr, const std::uint8_t* AOwn = nullptr) {
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc), G = NoGroupsTD();
  const std::size_t n = std::size_t(std::max(P, 0));
  // The periods where a block of rc is allocated.
  static std::vector<std::uint8_t> taken;
  // The tables read for every block, checked once.
  const Array1DInteger& groups = At(GroupNoFromRC, rc);
  if (groups.size() <= std::size_t(std::max(blocks, 0)) || codes.size() <= std::size_t(std::max(blocks, 0)) ||
      TheCells.PeriodsRemForGrp.size() < std::size_t(std::max(G, 0)) + 1)
    throw std::out_of_range("ApplyCodes");
  const std::uint8_t* own = AOwn;
  if (!AOnly || !own) {
    AOnly = nullptr;
    taken.assign(std::size_t(P + 2), 0);
    for (int k = 1; k <= blocks; ++k)
      if (const int h = groups[std::size_t(k)]; h >= 1) {
        const Array1DByte& cells = At(TheCells.PossibleMA, h);
        if (int(cells.size()) < P + 1) throw std::out_of_range("ApplyCodes");
        RowCells::MarkAllocated(taken.data() + 1, cells.data() + 1, n);
      }
    own = taken.data() + 1;
    AClosings.assign(std::size_t(std::max(blocks, 0)) * n, 0);
  } else if (AClosings.size() != std::size_t(std::max(blocks, 0)) * n) {
    throw std::out_of_range("ApplyCodes");
  }
  for (int b = 1; b <= blocks; ++b) {
    if (AOnly && !(std::size_t(b) < AOnly->size() && (*AOnly)[std::size_t(b)])) continue;
    const int g = groups[std::size_t(b)];
    if (g < 1 || g > G) continue;
    const Array1DInteger& row = codes[std::size_t(b)];
    if (int(row.size()) < P + 1) throw std::out_of_range("ApplyCodes");
    RowCells::ClosingsOf(row.data() + 1, own, TheCells.PeriodsRemForGrp[std::size_t(g)] <= 0, AClosings.data() + std::size_t(b - 1) * n,
                         n);
  }
}

// rc's blocks' open cells closed where AClosings says, the codes written as the rows' symbols, and, for
// a group whose periods left are all doubles, its open cells closed where no double can be made.
void ApplyClosings(int rc, int P, const Array2DInteger& codes, const std::vector<std::uint8_t>& AClosings) {
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc), G = NoGroupsTD();
  const std::size_t n = std::size_t(std::max(P, 0));
  if (AClosings.size() != std::size_t(std::max(blocks, 0)) * n) throw std::out_of_range("ApplyCodes");
  // The tables read for every block, checked once: the blocks' groups, their rows and periods left.
  const Array1DInteger& groups = At(GroupNoFromRC, rc);
  const std::size_t rows = std::size_t(std::max(G, 0)) + 1;
  if (groups.size() <= std::size_t(std::max(blocks, 0)) || codes.size() <= std::size_t(std::max(blocks, 0)) ||
      TheCells.PeriodsRemForGrp.size() < rows || TheCells.DoublesRemForGrp.size() < rows ||
      State().possibleAASymbol.size() < rows || TheCells.PossibleMA.size() < rows)
    throw std::out_of_range("ApplyCodes");
  std::vector<char>& written = SymbolsWritten();
  // The tables as locals: a byte stored to a row could otherwise be any of them.
  const int* groupOf = groups.data();
  const int *periodsLeft = TheCells.PeriodsRemForGrp.data(), *doublesLeft = TheCells.DoublesRemForGrp.data();
  const Array1DInteger* codeRows = codes.data();
  Array1DInteger* symbolRows = State().possibleAASymbol.data();
  Array1DByte* maRows = TheCells.PossibleMA.data();
  char* writtenOf = written.data();
  const std::size_t writtenCount = written.size();
  const std::uint8_t* closings = AClosings.data();
  for (int b = 1; b <= blocks; ++b) {
    const int g = groupOf[b];
    if (g < 1 || g > G) continue;
    const int left = periodsLeft[g];
    const Array1DInteger& row = codeRows[b];
    Array1DInteger& symbols = symbolRows[g];
    Array1DByte& ma = maRows[g];
    if (row.size() < n + 1 || symbols.size() < n + 1 || ma.size() < n + 1) throw std::out_of_range("ApplyCodes");
    std::copy_n(row.data() + 1, n, symbols.data() + 1);
    if (std::size_t(g) < writtenCount) writtenOf[g] = 1;
    RowCells::CloseWhere(ma.data() + 1, closings + std::size_t(b - 1) * n, n);
    if (left > 0 && left == doublesLeft[g])
      for (int p = 1; p <= P; ++p) {
        if (ma[std::size_t(p)] != 1) continue;
        const bool before = At(TheSchool.DoublePeriod, p) && p > 1 && ma[std::size_t(p - 1)] == 2;
        const bool after = p < P && At(TheSchool.DoublePeriod, p + 1) && ma[std::size_t(p + 1)] == 2;
        if (!before && !after) ma[std::size_t(p)] = 0;
      }
  }
}

// The codes of rc's blocks close its open cells (FindClosings, ApplyClosings); AClosings, when given,
// keeps the closings.
void ApplyCodes(int rc, int P, const Array2DInteger& codes, std::vector<std::uint8_t>* AClosings = nullptr) {
  static std::vector<std::uint8_t> scratch;
  std::vector<std::uint8_t>& closings = AClosings ? *AClosings : scratch;
  FindClosings(rc, P, codes, closings);
  ApplyClosings(rc, P, codes, closings);
}

void JudgeRollClass(int rc, int P) {
  if (SetUpRollClassBlocks(rc, nullptr, nullptr)) ApplyCodes(rc, P, TheCells.AllocationCode);
}

// The rows that clash with row m in any way, in row order, each followed by the bit its kind of clash adds
// to m's symbols.
void FindClashingRows(int m, std::vector<int>& AClashing) {
  AClashing.clear();
  const Array1DInteger& kinds = At(ArrayGroupClash, m);
  for (int x = 1, rows = NoGroupsTD() + NoMeetingsTD(); x <= rows; ++x)
    if (const int kind = At(kinds, x); SchoolFacts::Clash(kind)) AClashing.insert(AClashing.end(), {x, ClashBit(kind)});
}

// The rows of AClashing, in its order, each followed by the bit row m's kind of clash with it adds to the
// row's symbols, kNoClashBit where the row does not clash with m that way round.
constexpr int kNoClashBit = -1;
void FindClashedBy(int m, const std::vector<int>& AClashing, std::vector<int>& AClashedBy) {
  AClashedBy.clear();
  for (std::size_t i = 0; i + 1 < AClashing.size(); i += 2) {
    const int x = AClashing[i], kind = At(ArrayGroupClash, x, m);
    AClashedBy.insert(AClashedBy.end(), {x, !SchoolFacts::Clash(kind) ? kNoClashBit : ClashBit(kind)});
  }
}

// The columns of a row whose cells are 2 or 3, ascending, found when first asked for after Reset
// (judging only closes open cells, so they hold while the meetings are judged).
struct TAllocatedRows {
  int P = 0;
  std::vector<int> columns;  // [x]: P entries, the first count[x] of them its columns
  std::vector<int> count;
  std::vector<char> looked;
  void Reset(int rows, int AP) {
    P = AP;
    const std::size_t n = std::size_t(rows + 1) * std::size_t(std::max(P, 0));
    if (columns.size() != n) columns.assign(n, 0);
    count.assign(std::size_t(rows) + 1, 0);
    looked.assign(std::size_t(rows) + 1, 0);
  }
  const int* Of(int x, int& n) {
    int* own = columns.data() + std::size_t(x) * std::size_t(P);
    if (!looked.at(std::size_t(x))) {
      looked[std::size_t(x)] = 1;
      const Array1DByte& row = At(TheCells.PossibleMA, x);
      if (int(row.size()) < P + 1) throw std::out_of_range("JudgeMeeting");
      const std::uint8_t* cell = row.data();
      int k = 0, p = 1;
      // Eight cells at a time are passed over when none of them is 2 or 3 (the byte less its low bit is 2).
      for (; p + 7 <= P; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, cell + p, sizeof w);
        const std::uint64_t x2 = (w & 0xFEFEFEFEFEFEFEFEull) ^ 0x0202020202020202ull;
        if (((x2 - 0x0101010101010101ull) & ~x2 & 0x8080808080808080ull) == 0) continue;
        for (int q = p; q < p + 8; ++q) {
          own[k] = q;
          k += (cell[q] == 2) | (cell[q] == 3);
        }
      }
      for (; p <= P; ++p) {
        own[k] = p;
        k += (cell[p] == 2) | (cell[p] == 3);
      }
      count[std::size_t(x)] = k;
    }
    n = count[std::size_t(x)];
    return own;
  }
};

const std::vector<int>& MeetingUnavailable(int mNo);

// A meeting's clash profile: the periods, ascending, where a row it clashes with is allocated, each with
// the bits of the kinds of the clashing rows allocated there.
using TClashProfile = std::vector<std::pair<int, int>>;

// The profile from FindClashingRows of the meeting's row (row, bit).
void FindClashProfile(const std::vector<int>& clashing, int P, TAllocatedRows& allocated, TClashProfile& AProfile) {
  constexpr int kNoClash = -1;
  static std::vector<int> bits;
  bits.assign(std::size_t(P) + 1, kNoClash);
  for (std::size_t k = 0; k + 1 < clashing.size(); k += 2) {
    const int x = clashing[k], bit = clashing[k + 1];
    int n = 0;
    const int* columns = allocated.Of(x, n);
    for (int i = 0; i < n; ++i) {
      int& at = bits[std::size_t(columns[i])];
      at = at == kNoClash ? bit : at | bit;
    }
  }
  AProfile.clear();
  for (int p = 1; p <= P; ++p)
    if (bits[std::size_t(p)] != kNoClash) AProfile.push_back({p, bits[std::size_t(p)]});
}

// The order number of meeting mNo's fixed period, kNotFixed for none.
constexpr int kNotFixed = -1;
int FindFixedPeriod(int mNo) {
  const TPeriodTD* fixed = MeetingTDList->Item(mNo - 1)->GetPeriod();
  return fixed ? fixed->GetOrderNo() : kNotFixed;
}

const std::vector<int>& MeetingClashes(int mNo);
const std::vector<int>& MeetingClashedBy(int mNo, const std::vector<int>& clashing);
int MeetingFixedPeriod(int mNo);

// A meeting with a fixed period f (MeetingFixedPeriod) judged: placed there, it keeps its cell and the
// rows it clashes with may not go there; not placed, a row still open there (the meeting itself among
// them) closes it to the meeting with the bit its kind of clash adds. False for a meeting without one.
bool JudgeFixedMeeting(int mNo, int f, const std::vector<int>& clashing) {
  if (f == kNotFixed) return false;
  const int m = NoGroupsTD() + mNo;
  if (SchoolFacts::Held(At(TheCells.PossibleAA, m, f))) {
    const std::vector<int>& by = MeetingClashedBy(mNo, clashing);
    for (std::size_t i = 0; i + 1 < by.size(); i += 2)
      if (const int x = by[i], bit = by[i + 1]; bit != kNoClashBit && MA(x, f) == 1) {
        MA(x, f) = 0;
        if (bit) AddBit(At(State().possibleAASymbol, x, f), bit);
      }
    return true;
  }
  for (std::size_t i = 0; i + 1 < clashing.size(); i += 2)
    if (const int x = clashing[i]; MA(x, f) == 1) {
      MA(m, f) = 0;
      if (const int bit = clashing[i + 1]) AddBit(At(State().possibleAASymbol, m, f), bit);
    }
  return true;
}

// The kinds' bits of a profile entry added to a symbol.
void AddProfileBits(int& symbol, int bits) {
  constexpr int kKinds = 1 | 65536 | 131072;
  if (symbol >= 0) {
    symbol |= bits & kKinds;
    return;
  }
  for (const int bit : {1, 65536, 131072})
    if (bits & bit) AddBit(symbol, bit);
}

// A meeting without a fixed period judged from its clash profile: its unavailable periods close, then
// each period still open where a clashing row is allocated closes and takes the kinds' bits. AApplied,
// when given, is left with the entries of the profile that closed a period.
void JudgeOpenMeeting(int mNo, int P, const TClashProfile& AProfile, TClashProfile* AApplied = nullptr) {
  const int m = NoGroupsTD() + mNo;
  Array1DByte& row = At(TheCells.PossibleMA, m);
  for (int p : MeetingUnavailable(mNo)) {
    if (p < 0 || std::size_t(p) >= row.size()) throw std::out_of_range("JudgeMeeting");
    if (std::uint8_t& code = row[std::size_t(p)]; code == 1) code = 0;
  }
  Array1DInteger& symbols = At(State().possibleAASymbol, m);
  if (int(row.size()) < P + 1 || int(symbols.size()) < P + 1) throw std::out_of_range("JudgeMeeting");
  if (AApplied) AApplied->clear();
  for (const auto& [p, bits] : AProfile) {
    if (row[std::size_t(p)] != 1) continue;
    row[std::size_t(p)] = 0;
    AddProfileBits(symbols[std::size_t(p)], bits);
    if (AApplied) AApplied->push_back({p, bits});
  }
}

// What the recoding memo keeps for a hold. An epoch is one recoding through the memo; a row (a group or
// meeting, then a room usage record after them) changed at the epoch whose recoding first saw it changed.
// A block's own checks read the rows it clashes with or shares room usage records with; the blocks whose
// spread check runs also read whether any of the roll class's own rows is allocated at a column, where
// their own row is not and their codes before that check are 0. A roll class works out again only the
// blocks whose rows changed and those whose spread check reads a column where that changed;
// PeriodSpreadCheck is then left as the last block whose spread check writes it left it, worked
// out again or as kept.
// What the memo keeps of the cells one recoding after another saw, and the codes it made from them.
struct TRecodingSlot {
  int globalsChangedAt = 0;
  std::vector<std::uint8_t> cells;  // [row]: W bytes, its cells 2 and 3, the others 0
  std::vector<int> counts;           // [row]: periods, doubles, triples and quadruples left
  Array2DInteger rurPeriods;
  Array1DInteger periodLoad;
  int periodLoadMostUsedNo = 0;
  std::vector<int> changedAt;                 // [row]
  std::vector<int> changedRows;               // scratch: the rows Observe marked changed, ascending
  std::vector<std::uint64_t> observedStamp;   // [row]: the reopening's stamp of the cells Observe last kept, 0 for none
  // [row]: its allocated cells and its periods as the last Observe saw them; leftSeen, the periods left
  // then, counted as AllocationRun::PeriodsLeft counts them.
  std::vector<int> held, periods;
  int leftSeen = 0;
  std::vector<std::uint64_t> allocatedAt;     // [column]: words bits, the groups allocated there as last observed
  std::vector<std::uint64_t> movedAt;         // [column]: words bits, the groups whose cell there the last Observe saw move
  std::vector<std::vector<int>> movedColumns;  // [group]: the columns the last Observe saw its allocation move at
  std::vector<int> relatedChangedAt;          // [rc]: the latest changedAt of the rows its codes are made from
  std::vector<int> ownChangedAt;              // [rc]: the latest changedAt of its own rows
  // [rc]: P bytes, 1 at the columns (from column 1) any of its own rows was allocated at when judged.
  std::vector<std::vector<std::uint8_t>> ownAllocated;
  std::vector<std::vector<int>> blockChangedAt;  // [rc][b]: the latest changedAt of the rows b's checks read
  // [rc][b]: the latest epoch a clashing group's move changed b's clash codes, and the columns of such moves
  // since rc was last judged.
  std::vector<std::vector<int>> blockClashesAt;
  std::vector<std::vector<std::vector<int>>> clashColumns;
  std::vector<std::vector<char>> wrote;       // [rc][b]: b's spread check wrote PeriodSpreadCheck
  std::vector<int> meetingChangedAt;  // [meeting]: the latest changedAt of its clashing rows
  std::vector<int> profiledAt;        // [meeting]: the epoch its clash profile was found at, 0 for none
  std::vector<TClashProfile> profiles;  // [meeting]
  // [meeting]: the cells its last judging from its profile began with and left (P of each), the entries
  // of the profile that closed a period, and the epoch of the profile it used, 0 for none.
  std::vector<std::uint8_t> meetingCells;
  std::vector<TClashProfile> meetingApplied;
  std::vector<int> meetingJudgedWith;
  std::vector<int> judgedAt;                  // [rc]: the epoch its codes were worked out at, 0 for none
  std::vector<Array2DInteger> codes;          // [rc]
  std::vector<char> wroteSpread;              // [rc]: its set-up left PeriodSpreadCheck as in spreadAfter
  std::vector<Array1DInteger> spreadAfter;    // [rc]
  // [rc]: the closings its codes made (FindClosings); they stay while it is clean, being made from the
  // codes, its rows' allocated cells and periods left.
  std::vector<std::vector<std::uint8_t>> closings;
};

// What the recoding memo keeps for a hold. An epoch is one recoding through the memo; a row (a group or
// meeting, then a room usage record after them) changed at the epoch whose recoding first saw it changed.
// A block's own checks read the rows it clashes with or shares room usage records with; the blocks whose
// spread check runs also read whether any of the roll class's own rows is allocated at a column, where
// their own row is not and their codes before that check are 0. A roll class works out again only the
// blocks whose rows changed and those whose spread check reads a column where that changed;
// PeriodSpreadCheck is then left as the last block whose spread check writes it left it, worked
// out again or as kept.
// Two slots are kept: a recoding goes on from the one whose cells are nearer its own, so that cells
// that go back and forth between two states (all taken back and put back again) find each kept.
struct TRecodingState : TRecodingSlot {
  int holds = 0;
  std::unique_ptr<TGroupClashesFixed> clashes;  // for the outer hold
  TRecodingMemoStatistics statistics;
  bool sized = false, usable = false;
  int G = 0, M = 0, P = 0, U = 0, RC = 0;
  std::size_t W = 0;  // bytes of a row's cells
  int epoch = 0;      // counted over both slots
  TRecodingSlot spare;                        // the other slot
  std::vector<char> sameRows, spareSame;      // scratch: [row] whether its cells are those a slot kept
  std::vector<std::vector<std::pair<int, int>>> dependents;  // [row]: the blocks (rc, b) whose checks read it
  // [group]: the blocks (rc, b) whose checks read it only where it is allocated, through the clash codes of
  // their rows (ClashCodesMoved).
  std::vector<std::vector<std::pair<int, int>>> clashDependents;
  std::size_t words = 0;                      // of a column's bits, one a group
  std::vector<std::uint64_t> before;          // scratch: a column's bits before the last Observe
  std::vector<int> leftOut;                   // [rc]: rc where its set-up leaves its groups' clashes out, else 0
  bool indexFits = false;                     // ClashIndexFits, as Observe found it
  std::vector<std::vector<int>> owners;       // [row]: the roll classes it is a block of
  std::vector<std::vector<int>> blockRows;    // [rc][b]: block b's row, 0 for none
  std::vector<std::uint8_t> ownNow;           // scratch: ownAllocated as the cells are now
  std::vector<int> ownMoved;                  // scratch: the columns where ownNow differs from ownAllocated
  std::vector<char> only;                     // scratch: the blocks to work out
  std::vector<char> wroteScratch;             // scratch: the set-up's spread writers
  Array1DInteger spreadBefore;                // scratch: PeriodSpreadCheck as a judging found it
  std::vector<std::vector<int>> meetingClashes;  // [meeting]: FindClashingRows of its row, once found
  std::vector<char> meetingClashesFound;
  std::vector<std::vector<int>> meetingClashedBy;  // [meeting]: FindClashedBy of its row, once found
  std::vector<char> meetingClashedByFound;
  std::vector<std::vector<int>> meetingUnavailable;  // [meeting]: FindMeetingUnavailable, once found
  std::vector<char> meetingUnavailableFound;
  std::vector<int> meetingFixed;  // [meeting]: FindFixedPeriod, once found; kUnknownFixed before
  std::vector<std::vector<int>> clashingMeetings;  // [row]: the meetings whose clashing rows it is among
  bool spreadFromKept = false;                // Changed: the last block that writes PeriodSpreadCheck is kept
  // The display cells each row's reopening made, with the codes and cells it made them from, and the
  // codes with their closed ones reopened where those differ from the codes.
  struct TReopened {
    int rows = 0, P = 0;
    Array1DBoolean doubles;                          // DoublePeriod as they were made with
    std::vector<std::uint8_t> ends;                  // FindDoubleEnds of doubles
    std::vector<std::uint8_t> from, made, opened;  // [row]: P codes then P cells; P cells; P codes
    std::vector<char> kept, closed;                // [row]; closed: opened differs from the codes
    // [row]: which making of the cells made holds, numbered from 1 through the hold (0 for none); fresh: the
    // rows' cells are the made ones, as no judging has closed any since the reopening.
    std::vector<std::uint64_t> stamp;
    std::uint64_t stamps = 0;
    bool fresh = false;
  } reopened;

  void Forget() {
    const int keptHolds = holds;
    const TRecodingMemoStatistics kept = statistics;
    *this = {};
    holds = keptHolds;
    statistics = kept;
  }
  TRecodingSlot& Slot() { return *this; }
  void Size();
  // How many rows' cells differ from those ASlot kept, counted up to ALimit, with ASame[row] set where
  // they are the same (all rows, for a slot that kept none).
  int Differing(const TRecodingSlot& ASlot, int ALimit, std::vector<char>& ASame);
  void Observe();
  bool ClashCodesMoved(int rc, int b, int x);
  bool Clean(int rc) const;
  bool Judge(int rc);
  void FindOwnAllocated(int rc);
  const std::vector<char>* Changed(int rc);
  bool ReadsOwnMoved(int rc, int b) const;
  bool PatchClashes(int rc, int b, Array1DInteger& ARow);
  void Reuse(int rc);
  const TClashProfile& Profile(int mNo, const std::vector<int>& clashing, TAllocatedRows& allocated, bool& AKept);
  void JudgeOpen(int mNo, const std::vector<int>& clashing, TAllocatedRows& allocated);
  void SizeMeetingLists();
};

TRecodingState& RecodingState() {
  static TRecodingState state;
  return state;
}

// The lists kept for each meeting and whether each was found, sized for the meetings (emptied when
// their number changes).
void SizeForMeetings(std::vector<std::vector<int>>& AKept, std::vector<char>& AFound) {
  const std::size_t M = std::size_t(NoMeetingsTD()) + 1;
  if (AKept.size() != M) {
    AKept.assign(M, {});
    AFound.assign(M, 0);
  }
}

constexpr int kUnknownFixed = -2;

// The fixed periods kept for each meeting, sized for the meetings, kUnknownFixed where not found yet.
void SizeFixedForMeetings(std::vector<int>& AFixed) {
  const std::size_t M = std::size_t(NoMeetingsTD()) + 1;
  if (AFixed.size() != M) AFixed.assign(M, kUnknownFixed);
}

// What AFind(AList) makes of meeting mNo, made once a hold in AKept (what it is made from stays as it is
// while held); AScratch where no memo is held or in the checked mode.
template <class F>
const std::vector<int>& KeptForMeeting(int mNo, std::vector<std::vector<int>>& AKept, std::vector<char>& AFound,
                                       std::vector<int>& AScratch, F&& AFind) {
  TRecodingState& state = RecodingState();
  if (state.holds == 0) {
    AFind(AScratch);
    return AScratch;
  }
  SizeForMeetings(AKept, AFound);
  std::vector<int>& kept = AKept[std::size_t(mNo)];
  if (!AFound[std::size_t(mNo)]) {
    AFind(kept);
    AFound[std::size_t(mNo)] = 1;
  } else if (CheckRecodingMemo) {
    AFind(AScratch);
    if (AScratch != kept) ++state.statistics.mismatches;
    return AScratch;
  }
  return kept;
}

// FindClashingRows of meeting mNo's row: the clash table stays as it is while held.
const std::vector<int>& MeetingClashes(int mNo) {
  static std::vector<int> scratch;
  TRecodingState& state = RecodingState();
  return KeptForMeeting(mNo, state.meetingClashes, state.meetingClashesFound, scratch,
                        [mNo](std::vector<int>& AList) { FindClashingRows(NoGroupsTD() + mNo, AList); });
}

// FindClashedBy of meeting mNo's row from its MeetingClashes: the clash table stays as it is while held.
const std::vector<int>& MeetingClashedBy(int mNo, const std::vector<int>& clashing) {
  static std::vector<int> scratch;
  TRecodingState& state = RecodingState();
  return KeptForMeeting(mNo, state.meetingClashedBy, state.meetingClashedByFound, scratch,
                        [mNo, &clashing](std::vector<int>& AList) { FindClashedBy(NoGroupsTD() + mNo, clashing, AList); });
}

// FindMeetingUnavailable of meeting mNo: the meetings' and teachers' unavailable periods stay as they are
// while held.
const std::vector<int>& MeetingUnavailable(int mNo) {
  static std::vector<int> scratch;
  TRecodingState& state = RecodingState();
  return KeptForMeeting(mNo, state.meetingUnavailable, state.meetingUnavailableFound, scratch,
                        [mNo](std::vector<int>& AList) { FindMeetingUnavailable(mNo, AList); });
}

// FindFixedPeriod of meeting mNo: the meetings' periods stay as they are while held.
int MeetingFixedPeriod(int mNo) {
  TRecodingState& state = RecodingState();
  if (state.holds == 0) return FindFixedPeriod(mNo);
  std::vector<int>& kept = state.meetingFixed;
  SizeFixedForMeetings(kept);
  int& f = kept.at(std::size_t(mNo));
  if (f == kUnknownFixed) {
    f = FindFixedPeriod(mNo);
  } else if (CheckRecodingMemo && f != FindFixedPeriod(mNo)) {
    ++state.statistics.mismatches;
    f = FindFixedPeriod(mNo);
  }
  return f;
}

// The kept clashing rows and fixed periods sized as MeetingClashes and MeetingFixedPeriod size them, so
// that what they found can be read without asking them.
void TRecodingState::SizeMeetingLists() {
  SizeForMeetings(meetingClashes, meetingClashesFound);
  SizeFixedForMeetings(meetingFixed);
}

constexpr int kUnwritten = -2147483000;
// A block whose own checks are as kept but for its clash codes at some columns: those are found again
// (PatchClashes) and its spread check worked out from them.
constexpr char kPatchClashes = 3;

void TRecodingState::Size() {
  sized = true;
  G = NoGroupsTD();
  M = NoMeetingsTD();
  P = NoPeriodsTD();
  U = RURTDList ? RURTDList->Count() : 0;
  RC = RollClassTDList ? RollClassTDList->Count() : 0;
  W = std::size_t(P) + 1;
  const bool bands = BandTDList && BandTDList->Count() > 0;
  const bool sites = MiscTD && MiscTD->GetNoSites() >= 2;
  const bool teacherRules = ConsecutivePeriodsRuleOn() || (MiscTD && MiscTD->fPeriodsTeacherOff > 0);
  usable = !bands && !sites && !teacherRules && TheSchool.NoColorGroups == 0;
  if (!usable) return;
  const int rows = G + M;
  changedAt.assign(std::size_t(rows + U + 1), 0);
  observedStamp.assign(std::size_t(rows + 1), 0);
  held.assign(std::size_t(rows + 1), 0);
  periods.assign(std::size_t(rows + 1), 0);
  leftSeen = 0;
  dependents.assign(std::size_t(rows + U + 1), {});
  clashDependents.assign(std::size_t(G + 1), {});
  words = std::size_t(G) / 64 + 1;
  allocatedAt.assign(std::size_t(P + 1) * words, 0);
  movedAt.assign(std::size_t(P + 1) * words, 0);
  movedColumns.assign(std::size_t(G + 1), {});
  leftOut.assign(std::size_t(RC + 1), 0);
  owners.assign(std::size_t(rows + U + 1), {});
  relatedChangedAt.assign(std::size_t(RC + 1), 0);
  ownChangedAt.assign(std::size_t(RC + 1), 0);
  blockRows.assign(std::size_t(RC + 1), {});
  ownAllocated.assign(std::size_t(RC + 1), {});
  blockChangedAt.assign(std::size_t(RC + 1), {});
  blockClashesAt.assign(std::size_t(RC + 1), {});
  clashColumns.assign(std::size_t(RC + 1), {});
  wrote.assign(std::size_t(RC + 1), {});
  judgedAt.assign(std::size_t(RC + 1), 0);
  codes.assign(std::size_t(RC + 1), {});
  wroteSpread.assign(std::size_t(RC + 1), 0);
  spreadAfter.assign(std::size_t(RC + 1), {});
  closings.assign(std::size_t(RC + 1), {});
  std::vector<char> in(std::size_t(rows + U + 1), 0);
  for (int rc = 1; rc <= RC; ++rc) {
    const int n = FindBlcksForRCRmOrTchr(rClassA, rc);
    // The set-up of several blocks takes no clash from these: it reads them through ownAllocated.
    const std::vector<char> ofRollClass = n > 1 ? GroupsOfRollClass(rc) : std::vector<char>{};
    leftOut[std::size_t(rc)] = n > 1 ? rc : 0;
    blockChangedAt[std::size_t(rc)].assign(std::size_t(n + 1), 0);
    blockClashesAt[std::size_t(rc)].assign(std::size_t(n + 1), 0);
    clashColumns[std::size_t(rc)].assign(std::size_t(n + 1), {});
    blockRows[std::size_t(rc)].assign(std::size_t(n + 1), 0);
    for (int b = 1; b <= n; ++b) {
      const int g = FindGrpfromRCRmOrTchr(rClassA, rc, b);
      if (g < 1 || g > rows) continue;
      if (owners[std::size_t(g)].empty() || owners[std::size_t(g)].back() != rc) owners[std::size_t(g)].push_back(rc);
      blockRows[std::size_t(rc)][std::size_t(b)] = g;
      // 2 where the block's checks read the row, 1 where they read only its clashes (a group's).
      std::fill(in.begin(), in.end(), 0);
      in[std::size_t(g)] = 2;
      const Array1DInteger& clashes = At(ArrayGroupClash, g);
      for (int x = 1; x <= rows; ++x)
        if (SchoolFacts::Clash(At(clashes, x)) && !(std::size_t(x) < ofRollClass.size() && ofRollClass[std::size_t(x)]))
          in[std::size_t(x)] = std::max<char>(in[std::size_t(x)], g <= G && x <= G ? 1 : 2);
      for (int r = 1; r <= U; ++r) {
        if (At(TheSchool.RURGroups, r, g) <= 0) continue;
        in[std::size_t(rows + r)] = 2;
        for (int h = 1; h <= G; ++h)
          if (At(TheSchool.RURGroups, r, h) > 0) in[std::size_t(h)] = 2;
      }
      for (int x = 1; x <= rows + U; ++x)
        if (in[std::size_t(x)] == 1) clashDependents[std::size_t(x)].push_back({rc, b});
        else if (in[std::size_t(x)]) dependents[std::size_t(x)].push_back({rc, b});
    }
  }
  clashingMeetings.assign(std::size_t(rows + 1), {});
  meetingChangedAt.assign(std::size_t(M + 1), 0);
  profiledAt.assign(std::size_t(M + 1), 0);
  profiles.assign(std::size_t(M + 1), {});
  meetingCells.assign(std::size_t(M + 1) * 2 * std::size_t(P), 0);
  meetingApplied.assign(std::size_t(M + 1), {});
  meetingJudgedWith.assign(std::size_t(M + 1), 0);
  for (int m = 1; m <= M; ++m) {
    const std::vector<int>& clashing = MeetingClashes(m);
    for (std::size_t k = 0; k < clashing.size(); k += 2) clashingMeetings.at(std::size_t(clashing[k])).push_back(m);
  }
  spare = Slot();
}

int TRecodingState::Differing(const TRecodingSlot& ASlot, int ALimit, std::vector<char>& ASame) {
  const int rows = G + M;
  ASame.assign(std::size_t(std::max(rows, 0)) + 1, 0);
  if (ASlot.cells.empty()) return rows;
  const std::uint64_t* stamps = reopened.fresh ? reopened.stamp.data() : nullptr;
  const std::size_t stampCount = reopened.fresh ? reopened.stamp.size() : 0;
  int differing = 0;
  for (int g = 1; g <= rows && differing <= ALimit; ++g) {
    const std::size_t r = std::size_t(g);
    const Array1DByte& ma = TheCells.PossibleMA[r];
    if (int(ma.size()) < P + 1) throw std::out_of_range("Observe");
    // Cells the reopening made as it made the kept ones are the same.
    const std::uint64_t stamp = r < stampCount ? stamps[r] : 0;
    const bool known = stamp != 0 && ASlot.observedStamp[r] == stamp;
    bool same = known && !CheckRecodingMemo;
    if (!same) {
      same = RowCells::Same<RowCells::TMade::Allocated>(ma.data() + 1, ASlot.cells.data() + r * W + 1, std::size_t(P));
      if (known && !same) ++statistics.mismatches;
    }
    ASame[r] = same;
    differing += !same;
  }
  return differing;
}

// Marks the rows whose cells or counts differ from the last recoding's, and the globals.
void TRecodingState::Observe() {
  const int rows = G + M;
  // The tables read for every row, checked once.
  const std::size_t last = std::size_t(std::max(rows, 0)) + 1;
  if (TheCells.PossibleMA.size() < last || TheCells.PeriodsRemForGrp.size() < last || TheCells.DoublesRemForGrp.size() < last ||
      TheCells.TriplesRemForGrp.size() < last || TheCells.QuadsRemForGrp.size() < last ||
      TheSchool.PeriodsForGrp.size() < std::size_t(std::max(G, 0)) + 1)
    throw std::out_of_range("Observe");
  // Where many rows moved, the other slot is taken if its cells are nearer, or if it kept none yet.
  const int differing = Differing(Slot(), rows, sameRows);
  if (differing > std::max(8, rows / 16) && (Differing(spare, differing - 1, spareSame) < differing || spare.cells.empty())) {
    std::swap(Slot(), spare);
    sameRows.swap(spareSame);
  }
  ++epoch;
  const bool first = cells.empty();
  if (first) {
    cells.assign(std::size_t(rows + 1) * W, 0);
    counts.assign(std::size_t(rows + 1) * 4, 0);
  }
  // The tables read for every row, as locals: a byte stored to the kept cells could otherwise be any of them.
  const Array1DByte* maRows = TheCells.PossibleMA.data();
  const int *periodsLeft = TheCells.PeriodsRemForGrp.data(), *doublesLeft = TheCells.DoublesRemForGrp.data(),
            *triplesLeft = TheCells.TriplesRemForGrp.data(), *quadsLeft = TheCells.QuadsRemForGrp.data(), *periodsOf = TheSchool.PeriodsForGrp.data();
  const std::uint64_t* stamps = reopened.fresh ? reopened.stamp.data() : nullptr;
  const std::size_t stampCount = reopened.fresh ? reopened.stamp.size() : 0;
  std::uint8_t* keptCells = cells.data();
  int *keptCounts = counts.data(), *changed = changedAt.data(), *heldOf = held.data(), *periodsSeen = periods.data();
  std::uint64_t* observed = observedStamp.data();
  const char* sameRow = sameRows.data();
  const int at = epoch, P_ = P, G_ = G;
  const std::size_t W_ = W;
  // The moves the last Observe saw are forgotten.
  for (const int x : changedRows) {
    if (x > G_) continue;
    for (const int c : movedColumns[std::size_t(x)])
      std::fill_n(movedAt.begin() + std::ptrdiff_t(std::size_t(c) * words), words, 0);
    movedColumns[std::size_t(x)].clear();
  }
  changedRows.clear();
  for (int g = 1; g <= rows; ++g) {
    const std::size_t r = std::size_t(g);
    std::uint8_t* kept = keptCells + r * W_;
    const std::uint8_t* cell = maRows[r].data();
    // The row's cells 2 and 3 against the kept ones (Differing), written over them only where they differ.
    const bool same = sameRow[r] != 0;
    observed[r] = r < stampCount ? stamps[r] : 0;
    const int left[4] = {periodsLeft[r], doublesLeft[r], triplesLeft[r], quadsLeft[r]};
    int* c = keptCounts + r * 4;
    if (first || !same || !std::equal(left, left + 4, c)) {
      changed[r] = at;
      changedRows.push_back(g);
      if (!first && g <= G_) {
        // The columns the group's allocation moved at, in the columns' bits.
        std::vector<int>& moved = movedColumns[r];
        const std::uint64_t bit = std::uint64_t(1) << (g % 64);
        const std::size_t word = r / 64;
        for (int p = 1; p <= P_; ++p)
          if ((kept[p] != 0) != ((cell[p] == 2) | (cell[p] == 3))) {
            moved.push_back(p);
            movedAt[std::size_t(p) * words + word] |= bit;
            allocatedAt[std::size_t(p) * words + word] ^= bit;
          }
      }
      for (int p = 1, last = P_; p <= last; ++p) kept[p] = ((cell[p] == 2) | (cell[p] == 3)) ? cell[p] : 0;
      std::copy(left, left + 4, c);
    }
    // A row's allocated cells are the cells of its codes that are allocated, as the reopening made them.
    const int n = g > G_ ? 1 : periodsOf[r];  // a meeting needs one period
    if (changed[r] != at && n == periodsSeen[r]) continue;
    int allocated = 0;
    for (std::size_t p = 1; p < W_; ++p) allocated += kept[p] != 0;
    leftSeen += std::max(0, n - allocated) - std::max(0, periodsSeen[r] - heldOf[r]);
    heldOf[r] = allocated;
    periodsSeen[r] = n;
  }
  for (int r = 1; r <= U; ++r)
    if (first || At(rurPeriods, r) != At(TheCells.RURPeriods, r)) {
      changedAt[std::size_t(rows + r)] = epoch;
      changedRows.push_back(rows + r);
      if (!first) At(rurPeriods, r) = At(TheCells.RURPeriods, r);
    }
  if (first) {
    rurPeriods = TheCells.RURPeriods;
    std::fill(allocatedAt.begin(), allocatedAt.end(), 0);
    for (int g = 1; g <= G_; ++g)
      for (int p = 1; p <= P_; ++p)
        if (keptCells[std::size_t(g) * W_ + std::size_t(p)] != 0)
          allocatedAt[std::size_t(p) * words + std::size_t(g) / 64] |= std::uint64_t(1) << (g % 64);
  }
  indexFits = !first && ClashIndexFits();
  for (const int x : changedRows) {
    auto mark = [&](int rc, int b) {
      relatedChangedAt[std::size_t(rc)] = epoch;
      blockChangedAt[std::size_t(rc)][std::size_t(b)] = epoch;
    };
    for (const auto& [rc, b] : dependents[std::size_t(x)]) mark(rc, b);
    if (x <= G_)
      for (const auto& [rc, b] : clashDependents[std::size_t(x)]) {
        if (blockChangedAt[std::size_t(rc)][std::size_t(b)] == epoch) continue;
        if (first || !indexFits) {
          mark(rc, b);
        } else if (ClashCodesMoved(rc, b, x)) {
          // The block's clash codes are found again at the columns x moved at (PatchClashes).
          relatedChangedAt[std::size_t(rc)] = epoch;
          blockClashesAt[std::size_t(rc)][std::size_t(b)] = epoch;
          std::vector<int>& columns = clashColumns[std::size_t(rc)][std::size_t(b)];
          columns.insert(columns.end(), movedColumns[std::size_t(x)].begin(), movedColumns[std::size_t(x)].end());
          // Columns gathered over many recodings: the block is worked out again instead.
          if (columns.size() > std::size_t(P_)) mark(rc, b);
        } else {
          ++statistics.clashesKept;
        }
      }
    for (int rc : owners[std::size_t(x)]) ownChangedAt[std::size_t(rc)] = epoch;
    if (std::size_t(x) < clashingMeetings.size())
      for (int m : clashingMeetings[std::size_t(x)]) meetingChangedAt[std::size_t(m)] = epoch;
  }
  if (first || periodLoad != TheSchool.PeriodLoad || periodLoadMostUsedNo != TheSchool.PeriodLoadMostUsedNo) {
    globalsChangedAt = epoch;
    periodLoad = TheSchool.PeriodLoad;
  }
  periodLoadMostUsedNo = TheSchool.PeriodLoadMostUsedNo;
  reopened.fresh = false;
}

// Whether group x's moves the last Observe saw change a clash code of block b's row (a group), from the
// columns' bits before and after; the block's checks read x through those alone.
bool TRecodingState::ClashCodesMoved(int rc, int b, int x) {
  const int g = blockRows[std::size_t(rc)][std::size_t(b)];
  if (!indexFits || g < 1 || g > G) return true;
  const int leave = leftOut[std::size_t(rc)];
  before.resize(words);
  for (const int c : movedColumns[std::size_t(x)]) {
    const std::uint64_t* after = allocatedAt.data() + std::size_t(c) * words;
    const std::uint64_t* moved = movedAt.data() + std::size_t(c) * words;
    for (std::size_t w = 0; w < words; ++w) before[w] = after[w] ^ moved[w];
    const int now = FreshClashCodeAmong(g, leave, after);
    if (now < 0 || now != FreshClashCodeAmong(g, leave, before.data())) return true;
  }
  return false;
}

bool TRecodingState::Clean(int rc) const {
  const int at = judgedAt[std::size_t(rc)];
  return at != 0 && globalsChangedAt <= at && relatedChangedAt[std::size_t(rc)] <= at;
}

// ownNow: 1 at the columns (from column 1) any of rc's own rows is allocated at.
void TRecodingState::FindOwnAllocated(int rc) {
  ownNow.assign(std::size_t(P), 0);
  std::uint8_t* __restrict on = ownNow.data();
  for (const int g : blockRows[std::size_t(rc)]) {
    if (g == 0) continue;
    const Array1DByte& ma = At(TheCells.PossibleMA, g);
    if (int(ma.size()) < P + 1) throw std::out_of_range("FindOwnAllocated");
    RowCells::MarkAllocated(on, ma.data() + 1, std::size_t(P));
  }
}

// Whether block b's spread check, as kept, read a column of ownMoved: one where its row is not allocated
// and its codes have no bit but the spread check's.
bool TRecodingState::ReadsOwnMoved(int rc, int b) const {
  const int g = blockRows[std::size_t(rc)][std::size_t(b)];
  if (g == 0) return true;
  const Array1DByte& cells = At(TheCells.PossibleMA, g);
  const Array1DInteger& code = At(codes[std::size_t(rc)], b);
  for (const int c : ownMoved) {
    const std::uint8_t cell = At(cells, c);
    if (cell != 2 && cell != 3 && (At(code, c) & ~kSpreadBits) == 0) return true;
  }
  return false;
}

// The blocks of rc to work out again (ownNow found where its own rows changed), null for all of them:
// every block once the globals changed or when its codes were not kept. A block none of whose rows changed
// has only its spread check worked out again (kSpreadOnly), where that reads a column its own rows moved at.
const std::vector<char>* TRecodingState::Changed(int rc) {
  const int at = judgedAt[std::size_t(rc)];
  const std::vector<int>& changed = blockChangedAt[std::size_t(rc)];
  const std::vector<char>& wrote_ = wrote[std::size_t(rc)];
  if (at == 0 || globalsChangedAt > at || wrote_.size() != changed.size() ||
      codes[std::size_t(rc)].size() < changed.size() || ownAllocated[std::size_t(rc)].size() != std::size_t(P))
    return nullptr;
  ownMoved.clear();
  if (ownChangedAt[std::size_t(rc)] > at) {
    RowCells::EachDiffering(ownNow.data(), ownAllocated[std::size_t(rc)].data(), std::size_t(P),
                            [&](std::size_t i) { ownMoved.push_back(int(i) + 1); });
  }
  only.assign(changed.size(), 0);
  int lastWriter = 0, n = 0;
  const std::vector<int>& clashesAt = blockClashesAt[std::size_t(rc)];
  for (std::size_t b = 1; b < changed.size(); ++b) {
    if (changed[b] > at) only[b] = kWorkOut;
    else if (b < clashesAt.size() && clashesAt[b] > at) only[b] = kPatchClashes;
    else if (wrote_[b] && !ownMoved.empty() && ReadsOwnMoved(rc, int(b))) only[b] = kSpreadOnly;
    if (wrote_[b]) lastWriter = int(b);
  }
  // What the last writer leaves in PeriodSpreadCheck is made from its own rows alone.
  spreadFromKept = lastWriter > 0 && !only[std::size_t(lastWriter)];
  if (spreadFromKept && (!wroteSpread[std::size_t(rc)] || int(spreadAfter[std::size_t(rc)].size()) <= P)) {
    only[std::size_t(lastWriter)] = kWorkOut;
    spreadFromKept = false;
  }
  for (std::size_t b = 1; b < only.size(); ++b) {
    n += only[b] == kWorkOut;
    statistics.spreadsOnly += only[b] == kSpreadOnly;
  }
  if (n == int(only.size()) - 1) return nullptr;
  statistics.blocksReused += int(only.size()) - 1 - n;
  return &only;
}

// Block b's clash codes at the columns clashColumns holds found again in ARow, which holds its kept codes;
// false where the clash index cannot give them.
bool TRecodingState::PatchClashes(int rc, int b, Array1DInteger& ARow) {
  const int g = blockRows[std::size_t(rc)][std::size_t(b)];
  for (const int c : clashColumns[std::size_t(rc)][std::size_t(b)]) {
    const int code = ClashCodeAt(g, leftOut[std::size_t(rc)], c, allocatedAt.data() + std::size_t(c) * words);
    if (code < 0) return false;
    int& at = ARow.at(std::size_t(c));
    at = (at & ~kClashBits) | code;
  }
  return true;
}

// Works rc's codes out and keeps them with what the set-up left in PeriodSpreadCheck: it writes every
// period there before reading any, or none. The rows made are moved into the kept codes rather than
// copied, which leaves AllocationCode holding rows fit only to be set up again (JudgeRollClasses then
// leaves it as the last roll class's set-up would); false when the set-up failed, which leaves it empty.
bool TRecodingState::Judge(int rc) {
  ++statistics.judged;
  const int last = std::min(P, int(TheCells.PeriodSpreadCheck.size()) - 1);
  spreadBefore.assign(TheCells.PeriodSpreadCheck.begin(), TheCells.PeriodSpreadCheck.end());
  if (last >= 1) std::fill(TheCells.PeriodSpreadCheck.begin() + 1, TheCells.PeriodSpreadCheck.begin() + last + 1, kUnwritten);
  // While none of rc's own rows changed, the columns they are allocated at are those kept.
  const int at = judgedAt[std::size_t(rc)];
  const bool findOwn =
      at == 0 || ownChangedAt[std::size_t(rc)] > at || ownAllocated[std::size_t(rc)].size() != std::size_t(P);
  if (findOwn || CheckRecodingMemo) FindOwnAllocated(rc);
  if (!findOwn && CheckRecodingMemo && ownNow != ownAllocated[std::size_t(rc)]) ++statistics.mismatches;
  const std::vector<char>* changed = Changed(rc);
  Array2DInteger& kept = codes[std::size_t(rc)];
  if (changed) {
    // A block whose spread check alone is worked out starts from its codes before that check, the kept
    // ones without its bits; one whose clash codes are patched starts from those patched, or has all its
    // checks worked out where they cannot be.
    bool sized = false;
    for (std::size_t b = 1; b < changed->size(); ++b) {
      if ((*changed)[b] != kSpreadOnly && (*changed)[b] != kPatchClashes) continue;
      if (!sized) TheCells.AllocationCode = Array2DIntegerSetLength(std::move(TheCells.AllocationCode), int(changed->size()) - 1, P);
      sized = true;
      const Array1DInteger& from = kept.at(b);
      Array1DInteger& row = TheCells.AllocationCode.at(b);
      if (row.size() != from.size()) throw std::out_of_range("Judge");
      for (std::size_t c = 0; c < from.size(); ++c) row[c] = from[c] & ~kSpreadBits;
      if (only[b] == kPatchClashes) only[b] = PatchClashes(rc, int(b), row) ? kSpreadOnly : kWorkOut;
    }
  }
  std::vector<char>& wroteNow = wroteScratch;
  const bool done = SetUpRollClassBlocks(rc, changed, &wroteNow);
  for (std::vector<int>& columns : clashColumns[std::size_t(rc)]) columns.clear();
  // The rows made in this set-up are swapped into the kept ones, where the two are of one shape.
  const bool inPlace = changed && kept.size() == TheCells.AllocationCode.size() && changed->size() <= TheCells.AllocationCode.size();
  if (done && changed) {
    // The rows not worked out are those kept, and so is whether their spread checks write.
    const std::vector<char>& keptWrote = wrote[std::size_t(rc)];
    for (std::size_t b = 0; b < TheCells.AllocationCode.size(); ++b) {
      const bool worked = b == 0 || b >= changed->size() || (*changed)[b];
      if (worked) {
        if (inPlace) kept[b].swap(TheCells.AllocationCode[b]);
      } else {
        if (!inPlace) TheCells.AllocationCode[b] = kept[b];
        wroteNow[b] = keptWrote[b];
      }
    }
    if (spreadFromKept)
      std::copy(spreadAfter[std::size_t(rc)].begin() + 1, spreadAfter[std::size_t(rc)].begin() + last + 1,
                TheCells.PeriodSpreadCheck.begin() + 1);
  }
  if (done) {
    wrote[std::size_t(rc)].swap(wroteNow);
    if (findOwn) ownAllocated[std::size_t(rc)].swap(ownNow);
  } else {
    wrote[std::size_t(rc)].clear();
    ownAllocated[std::size_t(rc)].clear();
  }
  int written = 0;
  {
    int* __restrict spread = TheCells.PeriodSpreadCheck.data();
    const int* __restrict before = spreadBefore.data();
    for (int p = 1; p <= last; ++p) {
      const int unwritten = -int(spread[p] == kUnwritten);  // all ones or none
      spread[p] = (before[p] & unwritten) | (spread[p] & ~unwritten);
      written += 1 + unwritten;
    }
  }
  judgedAt[std::size_t(rc)] = done && (written == 0 || written == last) ? epoch : 0;
  if (!done) return false;
  wroteSpread[std::size_t(rc)] = written > 0;
  if (written > 0) spreadAfter[std::size_t(rc)] = TheCells.PeriodSpreadCheck;
  if (!changed) kept.swap(TheCells.AllocationCode);
  else if (!inPlace) kept = TheCells.AllocationCode;
  // While rc's own rows are as when it was last judged, the closings of the blocks not worked out are those kept.
  std::vector<std::uint8_t>& closing = closings[std::size_t(rc)];
  const std::vector<std::uint8_t>& own = ownAllocated[std::size_t(rc)];
  const bool keptClosings = changed && !findOwn && own.size() == std::size_t(P) &&
                            closing.size() == std::size_t(FindBlcksForRCRmOrTchr(rClassA, rc)) * std::size_t(P);
  FindClosings(rc, P, kept, closing, keptClosings ? changed : nullptr, own.data());
  if (keptClosings && CheckRecodingMemo) {
    static std::vector<std::uint8_t> fresh;
    FindClosings(rc, P, kept, fresh);
    if (fresh != closing) ++statistics.mismatches;
  }
  ApplyClosings(rc, P, kept, closing);
  return true;
}

// Meeting mNo's clash profile from its clashing rows (MeetingClashes), kept from the recoding it was found
// at while none of their allocated cells has changed since (checked against a fresh one in the checked
// mode).
const TClashProfile& TRecodingState::Profile(int mNo, const std::vector<int>& clashing, TAllocatedRows& allocated,
                                             bool& AKept) {
  TClashProfile& kept = profiles[std::size_t(mNo)];
  const int at = profiledAt[std::size_t(mNo)];
  AKept = at != 0 && meetingChangedAt[std::size_t(mNo)] <= at;
  if (AKept) {
    ++statistics.meetingsReused;
    if (!CheckRecodingMemo) return kept;
    static TClashProfile fresh;
    FindClashProfile(clashing, P, allocated, fresh);
    if (fresh != kept) ++statistics.mismatches;
    kept = fresh;
    return kept;
  }
  ++statistics.meetingsJudged;
  FindClashProfile(clashing, P, allocated, kept);
  profiledAt[std::size_t(mNo)] = epoch;
  return kept;
}

// Meeting mNo without a fixed period judged from its profile: when the profile is kept and the meeting's
// cells are as its last judging began with them, they become as that judging left them and its symbols
// take the bits of the entries that closed a period then (which entries close depends on the cells alone).
void TRecodingState::JudgeOpen(int mNo, const std::vector<int>& clashing, TAllocatedRows& allocated) {
  bool kept = false;
  const TClashProfile& profile = Profile(mNo, clashing, allocated, kept);
  const int m = G + mNo;
  Array1DByte& row = At(TheCells.PossibleMA, m);
  Array1DInteger& symbols = At(State().possibleAASymbol, m);
  if (int(row.size()) < P + 1 || int(symbols.size()) < P + 1) throw std::out_of_range("JudgeMeeting");
  const std::size_t n = std::size_t(P);
  std::uint8_t* cells = meetingCells.data() + std::size_t(mNo) * 2 * n;
  TClashProfile& applied = meetingApplied[std::size_t(mNo)];
  const bool same = kept && meetingJudgedWith[std::size_t(mNo)] == profiledAt[std::size_t(mNo)] &&
                    std::memcmp(cells, row.data() + 1, n) == 0;
  if (same && !CheckRecodingMemo) {
    std::memcpy(row.data() + 1, cells + n, n);
    for (const auto& [p, bits] : applied) AddProfileBits(symbols[std::size_t(p)], bits);
    return;
  }
  static Array1DInteger replayed;
  if (same) {
    replayed = symbols;
    for (const auto& [p, bits] : applied) AddProfileBits(replayed[std::size_t(p)], bits);
  }
  std::memcpy(cells, row.data() + 1, n);
  JudgeOpenMeeting(mNo, P, profile, &applied);
  if (same && (std::memcmp(cells + n, row.data() + 1, n) != 0 || replayed != symbols)) ++statistics.mismatches;
  std::memcpy(cells + n, row.data() + 1, n);
  meetingJudgedWith[std::size_t(mNo)] = profiledAt[std::size_t(mNo)];
}

void TRecodingState::Reuse(int rc) {
  ++statistics.reused;
  if (wroteSpread[std::size_t(rc)]) {
    const Array1DInteger& after = spreadAfter[std::size_t(rc)];
    const int last = std::min({P, int(after.size()) - 1, int(TheCells.PeriodSpreadCheck.size()) - 1});
    if (last >= 1) std::copy(after.begin() + 1, after.begin() + last + 1, TheCells.PeriodSpreadCheck.begin() + 1);
  }
  const Array2DInteger& kept = codes[std::size_t(rc)];
  std::vector<std::uint8_t>& closing = closings[std::size_t(rc)];
  if (CheckRecodingMemo) {
    static std::vector<std::uint8_t> fresh;
    FindClosings(rc, P, kept, fresh);
    if (fresh != closing) ++statistics.mismatches;
  }
  ApplyClosings(rc, P, kept, closing);
}

bool MemoFits(TRecodingState& AState) {
  if (AState.holds == 0) return false;
  if (!AState.sized) AState.Size();
  const int U = RURTDList ? RURTDList->Count() : 0, RC = RollClassTDList ? RollClassTDList->Count() : 0;
  return AState.usable && AState.G == NoGroupsTD() && AState.M == NoMeetingsTD() && AState.P == NoPeriodsTD() &&
         AState.U == U && AState.RC == RC;
}

// The roll classes judged in turn, through the memo where one is held.
// False when AStop came first, between roll classes (asked only where no memo is held, which a recoding
// cut short would leave wrong).
bool JudgeRollClasses(bool locked, int P, const TRunStop* AStop) {
  const int RC = RollClassTDList ? RollClassTDList->Count() : 0;
  auto judged = [locked](int rc) { return locked || At(TheCells.RCLotAct, rc) > 0; };
  TRecodingState& state = RecodingState();
  if (CheckRecodingMemo && !GroupClashesFixedAgree()) ++state.statistics.mismatches;
  // Judging a roll class only closes open cells, so every roll class sees the same allocated ones.
  TAllocatedCellsFixed fixed;
  if (!MemoFits(state)) {
    for (int rc = 1; rc <= RC; ++rc) {
      if (AStop && AStop->Now()) return false;
      if (judged(rc)) JudgeRollClass(rc, P);
    }
    return true;
  }
  Array2DByte cellsBefore, cellsFull;
  Array2DInteger symbolsBefore, symbolsFull, codesFull;
  Array1DInteger spreadFull;
  if (CheckRecodingMemo) {
    cellsBefore = TheCells.PossibleMA;
    symbolsBefore = State().possibleAASymbol;
    Array1DInteger spreadBefore = TheCells.PeriodSpreadCheck;
    Array2DInteger codesBefore = TheCells.AllocationCode;
    for (int rc = 1; rc <= RC; ++rc)
      if (judged(rc)) JudgeRollClass(rc, P);
    cellsFull = std::exchange(TheCells.PossibleMA, std::move(cellsBefore));
    symbolsFull = std::exchange(State().possibleAASymbol, std::move(symbolsBefore));
    spreadFull = std::exchange(TheCells.PeriodSpreadCheck, std::move(spreadBefore));
    codesFull = std::exchange(TheCells.AllocationCode, std::move(codesBefore));
  }
  state.Observe();
  int lastReused = 0, lastJudged = 0;
  for (int rc = 1; rc <= RC; ++rc) {
    if (!judged(rc)) continue;
    if (state.Clean(rc)) {
      state.Reuse(rc);
      lastReused = rc;
      lastJudged = 0;
    } else {
      lastJudged = state.Judge(rc) ? rc : 0;
      lastReused = 0;
    }
  }
  if (lastJudged > 0) TheCells.AllocationCode = state.codes[std::size_t(lastJudged)];
  if (lastReused > 0) {
    // What the last roll class's set-up would have left.
    TheCells.AllocationCode = state.codes[std::size_t(lastReused)];
    GetScaledPeriods(false);
    Halfway = NoPeriodsHalfWay();
  }
  if (CheckRecodingMemo) {
    if (TheCells.PossibleMA != cellsFull || State().possibleAASymbol != symbolsFull ||
        TheCells.PeriodSpreadCheck != spreadFull || TheCells.AllocationCode != codesFull)
      ++state.statistics.mismatches;
    TheCells.PossibleMA = std::move(cellsFull);
    State().possibleAASymbol = std::move(symbolsFull);
    TheCells.PeriodSpreadCheck = std::move(spreadFull);
    TheCells.AllocationCode = std::move(codesFull);
  }
  return true;
}

}  // namespace

bool CheckRecodingMemo = false;

TRecodingMemo::TRecodingMemo() {
  TRecodingState& state = RecodingState();
  if (state.holds++ == 0) {
    state.statistics = {};
    state.Forget();
    state.clashes = std::make_unique<TGroupClashesFixed>();
  }
}

TRecodingMemo::~TRecodingMemo() {
  TRecodingState& state = RecodingState();
  if (--state.holds == 0) state.Forget();
}

const TRecodingMemoStatistics& RecodingMemoStatistics() { return RecodingState().statistics; }

namespace {

// AEnds[p] for p 0..P + 1: 1 where p > 1, p <= P and a double may end at p; left empty where DoublePeriod
// has no period P.
void FindDoubleEnds(int P, std::vector<std::uint8_t>& AEnds) {
  AEnds.clear();
  if (P < 0 || int(TheSchool.DoublePeriod.size()) < P + 1) return;
  AEnds.assign(std::size_t(P) + 2, 0);
  for (int p = 2; p <= P; ++p) AEnds[std::size_t(p)] = TheSchool.DoublePeriod[std::size_t(p)];
}

// Row g's display cells from its codes; it reads and writes periods 1 to P alone. An allocated code
// makes 3 where it makes a double with an allocated neighbour (AEnds: FindDoubleEnds, null for none
// found), 2 elsewhere; a cell 5 not allocated stays; the others open (1) but for codes 0 and, with most,
// 3 and 5.
void ReopenRow(int g, int P, bool most, const std::uint8_t* AEnds) {
  const Array1DByte& aa = At(TheCells.PossibleAA, g);
  Array1DByte& ma = At(TheCells.PossibleMA, g);
  if (int(aa.size()) < P + 1 || int(ma.size()) < P + 1) throw std::out_of_range("getPossibleMAFromPossibleAA");
  if (!AEnds) {
    for (int l = 1; l <= P; ++l) {
      const std::uint8_t code = aa[std::size_t(l)];
      std::uint8_t& cell = ma[std::size_t(l)];
      if (SchoolFacts::Held(code)) {
        if (At(TheSchool.DoublePeriod, l) && l > 1 && SchoolFacts::Held(aa[std::size_t(l - 1)])) cell = ma[std::size_t(l - 1)] = 3;
        else cell = 2;
      } else if (cell != 5) {
        cell = 1;
        if (code == 0 || (most && (code == 3 || code == 5))) cell = 0;
      }
    }
    return;
  }
  const std::uint8_t* __restrict code = aa.data();
  std::uint8_t* __restrict cell = ma.data();
  const std::uint8_t closedShut = most ? 1 : 0;
  auto made = [&](int l, std::uint8_t next, std::uint8_t nextEnds) {
    const std::uint8_t c = code[l];
    const std::uint8_t joins = std::uint8_t((AEnds[l] & SchoolFacts::Held(code[l - 1])) | (nextEnds & SchoolFacts::Held(next)));
    const std::uint8_t shut = std::uint8_t((c == 0) | (closedShut & ((c == 3) | (c == 5))));
    const std::uint8_t open = cell[l] == 5 ? std::uint8_t(5) : std::uint8_t(1 - shut);
    return SchoolFacts::Held(c) ? std::uint8_t(2 + joins) : open;
  };
  int l = 1;
#if defined(__SSE2__)
  // Sixteen periods at a time while their next ones are in the row.
  const __m128i mostMask = _mm_set1_epi8(most ? char(-1) : 0);
  auto is = [](__m128i v, int b) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(char(b))); };
  auto allocated = [&is](__m128i v) { return _mm_or_si128(_mm_or_si128(is(v, 2), is(v, 4)), is(v, 6)); };
  auto load = [](const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  auto chunk = [&](int at) {
    const __m128i c = load(code + at), m = load(cell + at);
    const __m128i joins = _mm_or_si128(_mm_and_si128(load(AEnds + at), allocated(load(code + at - 1))),
                                       _mm_and_si128(load(AEnds + at + 1), allocated(load(code + at + 1))));
    const __m128i shut = _mm_or_si128(is(c, 0), _mm_and_si128(mostMask, _mm_or_si128(is(c, 3), is(c, 5))));
    const __m128i five = is(m, 5);
    const __m128i open = _mm_or_si128(_mm_and_si128(five, _mm_set1_epi8(5)),
                                      _mm_andnot_si128(_mm_or_si128(five, shut), _mm_set1_epi8(1)));
    const __m128i held = _mm_add_epi8(_mm_set1_epi8(2), joins);
    const __m128i a = allocated(c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(cell + at), _mm_or_si128(_mm_and_si128(a, held), _mm_andnot_si128(a, open)));
  };
  if (P >= 17) {
    for (; l + 16 <= P; l += 16) chunk(l);
    // A cell made again comes out as it was made (a cell 5 stays, 0 and 1 come from the code alone), so
    // the last sixteen before P may overlap those made.
    if (l < P) chunk(P - 16);
    l = P;
  }
#endif
  for (; l < P; ++l) cell[l] = made(l, code[l + 1], AEnds[l + 1]);
  if (l == P) cell[P] = made(P, 0, 0);
}

}  // namespace

void getPossibleMAFromPossibleAA(bool most) {
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  static std::vector<std::uint8_t> ends;
  FindDoubleEnds(P, ends);
  for (int g = 1; g <= rows; ++g) ReopenRow(g, P, most, ends.empty() ? nullptr : ends.data());
}

void ReopenCells(bool AReopenClosed) {
  TRecodingState& state = RecodingState();
  const int rows = NoGroupsTD() + NoMeetingsTD(), P = NoPeriodsTD();
  const std::size_t n = std::size_t(std::max(P, 0));
  if (state.holds == 0) {
    getPossibleMAFromPossibleAA(false);
    if (AReopenClosed)
      for (int g = 1; g <= rows; ++g) RowCells::ReopenClosed(At(TheCells.PossibleAA, g).data() + 1, n);
    return;
  }
  TRecodingState::TReopened& memo = state.reopened;
  if (memo.rows != rows || memo.P != P || memo.doubles != TheSchool.DoublePeriod) {
    memo.rows = rows;
    memo.P = P;
    memo.doubles = TheSchool.DoublePeriod;
    FindDoubleEnds(P, memo.ends);
    memo.from.assign(std::size_t(rows + 1) * 2 * n, 0);
    memo.made.assign(std::size_t(rows + 1) * n, 0);
    memo.opened.assign(std::size_t(rows + 1) * n, 0);
    memo.kept.assign(std::size_t(rows + 1), 0);
    memo.closed.assign(std::size_t(rows + 1), 0);
    memo.stamp.assign(std::size_t(rows + 1), 0);
  }
  if (TheCells.PossibleAA.size() < std::size_t(std::max(rows, 0)) + 1 || TheCells.PossibleMA.size() < std::size_t(std::max(rows, 0)) + 1)
    throw std::out_of_range("getPossibleMAFromPossibleAA");
  const std::uint8_t* ends = memo.ends.empty() ? nullptr : memo.ends.data();
  for (int g = 1; g <= rows; ++g) {
    Array1DByte& aa = TheCells.PossibleAA[std::size_t(g)];
    Array1DByte& ma = TheCells.PossibleMA[std::size_t(g)];
    if (int(aa.size()) < P + 1 || int(ma.size()) < P + 1) throw std::out_of_range("getPossibleMAFromPossibleAA");
    std::uint8_t* from = memo.from.data() + std::size_t(g) * 2 * n;
    std::uint8_t* made = memo.made.data() + std::size_t(g) * n;
    std::uint8_t* opened = memo.opened.data() + std::size_t(g) * n;
    if (memo.kept[std::size_t(g)] && std::memcmp(from, aa.data() + 1, n) == 0 &&
        std::memcmp(from + n, ma.data() + 1, n) == 0) {
      if (CheckRecodingMemo) {
        ReopenRow(g, P, false, ends);
        if (std::memcmp(made, ma.data() + 1, n) != 0) ++state.statistics.mismatches;
        if (AReopenClosed) {
          RowCells::ReopenClosed(aa.data() + 1, n);
          if (std::memcmp(memo.closed[std::size_t(g)] ? opened : from, aa.data() + 1, n) != 0)
            ++state.statistics.mismatches;
        }
        continue;
      }
      std::memcpy(ma.data() + 1, made, n);
      if (AReopenClosed && memo.closed[std::size_t(g)]) std::memcpy(aa.data() + 1, opened, n);
      continue;
    }
    std::memcpy(from, aa.data() + 1, n);
    std::memcpy(from + n, ma.data() + 1, n);
    ReopenRow(g, P, false, ends);
    std::memcpy(made, ma.data() + 1, n);
    memo.stamp[std::size_t(g)] = ++memo.stamps;
    std::memcpy(opened, from, n);
    RowCells::ReopenClosed(opened, n);
    memo.closed[std::size_t(g)] = std::memcmp(opened, from, n) != 0;
    if (AReopenClosed && memo.closed[std::size_t(g)]) std::memcpy(aa.data() + 1, opened, n);
    memo.kept[std::size_t(g)] = 1;
  }
  memo.fresh = true;
}

void ForgetTheShownBest() { State().shown = {}; }

void ShowTheBestFrom(const Array2DByte& ABefore, Array2DBoolean* AKeep) {
  ForgetTheShownBest();
  State().shown.runStart = ABefore;
  State().shown.keep = AKeep;
}

bool BackToTheShownBest() {
  TShownBest& shown = State().shown;
  if (shown.least < 0 || shown.least >= LeftAfterTakeBack(shown.runStart, shown.keep)) return false;
  const Array2DByte cells = shown.cells;
  if (shown.keep) *shown.keep = shown.keepThen;
  return reCoup(cells);
}

namespace {

// The state the cells hold, raw periods left as they stand, counted as the take-back would leave it and
// kept as the shown best where that leaves fewer; the run's progress told of it. Only a run's states count
// (ShowTheBestFrom): a walk's or a preparation's cells are none the run keeps.
void ShowTheBest(int raw) {
  TShownBest& shown = State().shown;
  if (shown.runStart.empty()) return;
  if (shown.least >= 0 && raw >= shown.least) return;
  if (shown.least >= 0 && raw > 0 && shown.passedOver++ % 16 != 0) return;
  const int left = LeftAfterTakeBack(shown.runStart, shown.keep);
  if (shown.least < 0 || left < shown.least) {
    Repair::backUpPossibleAA(shown.cells);
    if (shown.keep) shown.keepThen = *shown.keep;
    shown.least = left;
    AllocationRun::Kept(left);
  }
}

}  // namespace

void ShowTheBest() { ShowTheBest(AllocationRun::PeriodsLeft(TheCells.PossibleAA)); }

void TryNewCoding(bool most, bool locked) { TryNewCoding(most, locked, nullptr); }

bool TryNewCoding(bool most, bool locked, const TRunStop* AStop) {
  if (RecodingState().holds > 0) AStop = nullptr;
  ++State().Statistics.recodings;
  const int G = NoGroupsTD(), M = NoMeetingsTD(), P = NoPeriodsTD();
  if (int(State().possibleAASymbol.size()) != G + M + 2)
    State().possibleAASymbol = Array2DIntegerSetLength({}, G + M, P);
  ReopenCells(!most);
  std::vector<char>& written = SymbolsWritten();
  written.assign(std::size_t(G + M + 2), 0);
  // Cleared below, but for the rows the judging writes over.
  if (!most) State().possibleAASymbol = Array2DIntegerSetLength(std::move(State().possibleAASymbol), G + M, P);
  TRecodingState& state = RecodingState();
  const int epochBefore = state.epoch;
  const bool judged = JudgeRollClasses(locked, P, AStop);
  state.reopened.fresh = false;
  if (!judged) return false;
  // Observed: the memo saw this recoding's allocated cells.
  const bool observed = state.epoch != epochBefore;
  if (!most)
    for (std::size_t g = 0; g < State().possibleAASymbol.size(); ++g) {
      Array1DInteger& row = State().possibleAASymbol[g];
      if (g < written.size() && written[g]) {
        row[0] = 0;
        std::fill(row.begin() + P + 1, row.end(), 0);
      } else {
        std::fill(row.begin(), row.end(), 0);
      }
    }
  static TAllocatedRows allocated;
  static TClashProfile profile;
  if (M > 0) allocated.Reset(G + M, P);
  // Held, the meetings' clashing rows and fixed periods found once are read straight from the memo.
  const bool held = state.holds > 0 && !CheckRecodingMemo && M > 0;
  if (held) state.SizeMeetingLists();
  for (int m = 1; m <= M; ++m) {
    if (AStop && m % 256 == 0 && AStop->Now()) return false;
    const std::size_t k = std::size_t(m);
    const std::vector<int>& clashing =
        held && state.meetingClashesFound[k] ? state.meetingClashes[k] : MeetingClashes(m);
    const int f = held && state.meetingFixed[k] != kUnknownFixed ? state.meetingFixed[k] : MeetingFixedPeriod(m);
    if (JudgeFixedMeeting(m, f, clashing)) continue;
    if (observed) {
      state.JudgeOpen(m, clashing, allocated);
    } else {
      FindClashProfile(clashing, P, allocated, profile);
      JudgeOpenMeeting(m, P, profile);
    }
  }
  if (TheCells.PossibleAA.size() < std::size_t(G + M) + 1 || TheCells.PossibleMA.size() < std::size_t(G + M) + 1)
    throw std::out_of_range("TryNewCoding");
  for (int g = 1; g <= G + M; ++g) {
    Array1DByte& aa = TheCells.PossibleAA[std::size_t(g)];
    Array1DByte& ma = TheCells.PossibleMA[std::size_t(g)];
    if (int(aa.size()) < P + 1 || int(ma.size()) < P + 1) throw std::out_of_range("TryNewCoding");
    // An open code whose cell the judging left closed or held is closed.
    RowCells::CloseUnjudged(aa.data() + 1, ma.data() + 1, std::size_t(P));
  }
  CalculateResourcePeriodsAndAllotments();
  AllocationRun::LetMessagesThroughNowAndThen();
  // Observed, the periods left are the memo's count: nothing since has allocated a cell or taken one back.
  int left = observed ? state.leftSeen : AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  if (observed && CheckRecodingMemo && left != AllocationRun::PeriodsLeft(TheCells.PossibleAA)) {
    ++state.statistics.mismatches;
    left = AllocationRun::PeriodsLeft(TheCells.PossibleAA);
  }
  ShowTheBest(left);
  AllocationRun::ShowNowAndThen();
  return true;
}

}  // namespace SecondGeneration
