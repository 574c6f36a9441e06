#pragma once
// Remembered feasibility passes. An engine step often comes back to a position it has analysed before
// (a candidate tried again after every other failed, a step taken back): while a memo is held, a pass
// in mode 0 or 1 whose inputs equal those of an earlier pass gives that pass's answer and outputs again
// without running. The inputs are the cells, the counts and the switches a run changes; the tables a run
// leaves alone (groups, clashes, colours, days) are taken as fixed while the memo is held, so a memo
// belongs to one run and is let go before the tables are set up again.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/feasibility_rows.h"

struct TFeasibilityMemoStatistics {
  int hits = 0;
  int misses = 0;
  int mismatches = 0;  // checked hits whose pass or resource, run again, gave something else
  int resourceHits = 0;  // resources analysed in a pass that gave a remembered analysis
  int resourceMisses = 0;
  int choiceHits = 0;  // free choices after a remembered analysis that gave a remembered choice
  int choiceMisses = 0;
  TFeasibilityMemoStatistics& operator+=(const TFeasibilityMemoStatistics& AOther);
};

// Held for the length of a run; nested holds share the outer one's memo.
class TFeasibilityMemo {
public:
  TFeasibilityMemo();
  ~TFeasibilityMemo();
  TFeasibilityMemo(const TFeasibilityMemo&) = delete;
  TFeasibilityMemo& operator=(const TFeasibilityMemo&) = delete;

private:
  bool fOuter = false;
};

// A number for the outer hold now held, new with each hold (0 while none is held): a memo of its own
// that takes the tables as fixed keeps it and starts afresh when it changes.
std::uint64_t FeasibilityMemoHold();

// Rows of numbers kept in one block (a two-dimensional working array, a list by row): row r is
// cells[from[r]] to cells[from[r + 1]]; numbers past the last row's are not read.
struct TKeptRows {
  std::vector<std::uint32_t> from;
  std::vector<int> cells;
  TKeptRows() = default;
  TKeptRows(const Array2DInteger& AFrom) { Take(AFrom); }
  // Into the storage it has.
  void Take(const Array2DInteger& AFrom);
  void Take(const TRowBlock& AFrom);
  // As Take, trading blocks: AFrom keeps its shape and is left any values.
  void TakeBlock(TRowBlock& AFrom);
  std::size_t Rows() const { return from.empty() ? 0 : from.size() - 1; }
  const int* Row(std::size_t r) const { return cells.data() + from[r]; }
  std::size_t RowSize(std::size_t r) const { return from[r + 1] - from[r]; }
  // Row r, empty past the last row.
  std::span<const int> operator[](std::size_t r) const {
    return r < Rows() ? std::span<const int>(Row(r), RowSize(r)) : std::span<const int>();
  }
  // Built a row at a time, into the storage it has: Clear, then Add the row's numbers and EndRow.
  void Clear() {
    from.assign(1, 0);
    cells.clear();
  }
  void Add(int AValue) { cells.push_back(AValue); }
  void EndRow() { from.push_back(std::uint32_t(cells.size())); }
  void CopyRow(std::size_t r, Array1DInteger& ATo) const;
  // Into a row of its length.
  void CopyRow(std::size_t r, TRowBlock::Row ATo) const;
  // Rows AFrom to ATo (ATo not included) into the same rows of a block whose rows have their length.
  void CopyRows(std::size_t AFrom, std::size_t ATo, TRowBlock& ABlock) const;
  bool operator==(const TKeptRows& AOther) const;
};

// A working array as a reader sees it: its rows from `taken` on, while a remembered analysis
// still holds them, read in place in that analysis's block; the others live.
struct TChoiceRows {
  const TKeptRows* kept = nullptr;
  std::size_t taken = 0;
  const int* Row(const TRowBlock& ALive, int r) const {
    return kept && std::size_t(r) >= taken ? kept->Row(std::size_t(r)) : At(ALive, r).data();
  }
  int operator()(const TRowBlock& ALive, int r, int c) const { return Row(ALive, r)[c]; }
};

// One resource's analysis within a pass, kept while a memo is held: the inputs it read, in a fixed
// order, and what it left (the pass's own scalars and working arrays, the records it added, the shared
// results). The pass fills and reads it.
struct TRememberedResource {
  std::vector<int> inputs;  // compared whole, but for the carried state where it read none of it
  std::uint64_t carriedOut = 0;  // the carried state it left (TCarriedState)
  bool anyCarried = false;  // it read none of the carried state, and set up only those kinds of it:
  std::uint8_t carriedSetUp = 0;  // the others are left as found
  std::vector<int> scalars;
  std::vector<AllocRecord> added;  // LastAllocate entries after the count it found
  bool notesWritten = false;  // then nonAllocate, TheLANo and TheLAType as left
  std::vector<AllocRecord> notes;
  int noteNo = 0;
  AllocateType noteType = teacherA;
  TBlockSet blocks;
  std::vector<TKeptRows> twoD;
  std::vector<Array1DInteger> oneD;
  // The free choices made after it: the choice state each found and the one it left, the newest last.
  struct TChoiceMade {
    std::vector<int> in, out;
    std::vector<int> spread;  // periods 1 to P of PeriodSpreadCheck as the choice left them; empty if it wrote none
  };
  std::vector<TChoiceMade> choices;
};

// The analyses kept for the resource of that kind and number in that mode (0 or 1), the newest last;
// null while no memo is held.
std::vector<TRememberedResource>* RememberedResources(std::uint8_t AMode, AllocateType AKind, int ANo);
// The working arrays a resource's rules read as the analysis before left them, known by one number: a
// state left by a resource's analysis takes the number of an equal one among the last that resource left
// (or, for number 0, those found at other times), and a new number otherwise, so that one number is
// never given to two states that differ.
struct TCarriedState {
  std::uint64_t id = 0;
  std::vector<int> content;
};
// The states kept for the resource of that kind and number in that mode (0 or 1), the newest last;
// null while no memo is held.
std::vector<TCarriedState>* CarriedStates(std::uint8_t AMode, AllocateType AKind, int ANo);
std::uint64_t NewCarriedId();
// In the checked mode: notes the content a number was given for, and counts a state read under a number
// whose content is not the one noted.
void NoteCarriedContent(std::uint64_t AId, const std::vector<int>& AContent);
void CheckCarriedContent(std::uint64_t AId, const std::vector<int>& AContent);

// Counts a remembered resource analysis given, one run afresh, and (in the checked mode) a difference.
void CountResourceAnalysis(bool AHit, bool AMismatch);
// The same for a free choice after a remembered analysis.
void CountChoice(bool AHit, bool AMismatch);

// The periods each group loses to the full resources (AvoidClash), kept across the passes of a run.
// A resource is known by one number across the kinds, roll classes, rooms and teachers in turn, so
// that the numbers keep the pass's order of full resources. Each pass that finds the full resources
// logs those that became full, stopped being full, or whose open sets or periods taken changed; a
// group's summary, while its open periods and whether it has periods left are as kept, is brought up
// to date by working out again only the resources logged since, and those whose result read the room
// usage counts (which change from pass to pass).
// What a full resource's groups are to a group g, whatever the periods: g loses nothing to it (one of
// its groups), only where none of its groups is open (those all stand beside g with no room usage record
// in common), or else period by period: its groups in Words-bit sets by place in Groups, those that stand
// beside g whatever the rooms (plain) and those that do so where the records they share with g (shared,
// from and to in partners by place) have the rooms.
struct TLostShape {
  enum TKind : std::uint8_t { unknown, nothing, noneOpen, byPeriod };
  TKind kind = unknown;
  std::vector<std::uint64_t> plain, withRooms;
  std::vector<std::pair<int, int>> partners, shared;
  bool operator==(const TLostShape&) const = default;
};
struct TKeptFullResource {
  bool full = false;
  std::vector<std::uint64_t> openSets, taken;
  // What the pass's entry was built from (its groups and their open periods) and the rest of it, to be
  // taken as it is while those and the periods taken are unchanged.
  std::vector<int> groups, takenWithNoneOpen;
  std::vector<std::uint64_t> groupOpen, groupRows;
  std::vector<std::uint8_t> roomRecords;
  // [g]: 0 until found, the kind of its shape, or byPeriod plus the place in byPeriodShapes; found once
  // while the groups are as kept (the clash table and the room usage records are fixed for the hold).
  std::vector<std::uint32_t> lostShapes;
  std::vector<TLostShape> byPeriodShapes;
};
struct TKeptGroupLost {
  std::uint64_t upTo = 0;  // the pass it is up to date with; 0 until found
  bool hasRem = false;
  std::vector<int> summary;    // by resource, ascending: its number, the count and the periods
  std::vector<int> withRooms;  // the resources whose result read the room usage counts
  // The last summaries it had, the current one first, by number (for the resources' keys): the group's
  // equal summaries have one number, and no number is given to two summaries that differ.
  std::vector<std::pair<std::uint64_t, std::vector<int>>> earlier;
  std::uint64_t Number() const { return earlier.empty() ? 0 : earlier.front().first; }
};
struct TKeptLost {
  std::uint64_t pass = 0;  // passes that found the full resources
  std::uint64_t numbers = 0;  // summary numbers given
  std::vector<TKeptFullResource> resources;  // [number]
  std::vector<std::pair<std::uint64_t, int>> changes;  // (pass, number), ascending
  std::vector<std::size_t> passChanges;  // [p]: the changes logged before pass p
  // For each change in turn, a bit a period whose open set changed (every bit where more than that did).
  std::vector<std::uint64_t> changedPeriods;
  // And where its open set became empty or stopped being empty.
  std::vector<std::uint64_t> emptiedPeriods;
  std::vector<TKeptGroupLost> groups;  // [g]
  // The open periods each group's summary was found for, row g's openWords words from g * openWords.
  std::size_t openWords = 0;
  std::vector<std::uint64_t> open;
};
// Null while no memo is held.
TKeptLost* KeptLost();
// A row's cells as the rules and the resources' keys read them.
struct TGroupCellForms {
  const int* packed;  // open, allocated or neither, two bits a cell
  const std::uint64_t* open;  // a bit an open cell
  const std::uint64_t* allocated;  // a bit a cell allocated, tentatively or taken over
};
// The forms of every row (groups and meetings) with the cells they were made from, each in one block,
// row g's words at g times the row's width.
struct TKeptCellForms {
  std::size_t rows = 0, cellWidth = 0, packedWords = 0, periodWords = 0;
  std::vector<std::uint32_t> made;  // [g]: 0, or one more than the number of cells the forms were made from
  std::vector<std::uint8_t> cells;
  std::vector<int> packed;
  std::vector<std::uint64_t> open, allocated;
  // Laid out for rows of those widths, into the storage it has; the rows made are kept while the
  // widths are as they were.
  void Shape(std::size_t ARows, std::size_t ACellWidth, std::size_t APackedWords, std::size_t APeriodWords);
  void Clear() { rows = 0; }
  TGroupCellForms Row(std::size_t g) const {
    return {packed.data() + g * packedWords, open.data() + g * periodWords, allocated.data() + g * periodWords};
  }
};
// Kept across the passes of a run; null while no memo is held.
TKeptCellForms* KeptGroupCells();
// Each group's room usage records, ascending, with the rooms it takes in each, [g] once found: the pass's own,
// or kept across the passes of a run (the records' table is fixed while a memo is held).
struct TKeptRoomRecords {
  std::vector<std::vector<std::pair<int, int>>> of;
  std::vector<std::uint8_t> found;
};
// Null while no memo is held.
TKeptRoomRecords* KeptRoomRecords();
// A block's day counts of singles, doubles and half doubles as the pass last counted them (CountItUp), with
// what they were counted from, in the order the pass lays it out.
struct TKeptDayCounts {
  std::vector<std::uint64_t> from;
  std::vector<int> counts;
};
// [block] of the resource of that kind and number, kept across the passes of a run; null while no memo is
// held.
std::vector<TKeptDayCounts>* KeptDayCounts(AllocateType AKind, int ANo);
// Counts a kept result that, worked out again in the checked mode, differs.
void CountMemoMismatch();

// When set, a remembered pass or resource analysis runs again all the same, its outputs are the ones it
// gives, and each difference from the remembered outputs is counted (tests set it).
extern bool CheckFeasibilityMemo;
// Counts since the last reset; an outer hold resets them.
const TFeasibilityMemoStatistics& FeasibilityMemoStatistics();
// The counts of every hold since the last reset of the totals, the one held included (a run takes
// several holds in turn).
TFeasibilityMemoStatistics FeasibilityMemoTotals();
void ResetFeasibilityMemoTotals();

// The pass in the given mode, through the memo while one is held and the mode is 0 or 1.
DegreesOfFeasibility RememberedFeasibility(std::uint8_t AMode, int AHalfWay,
                                           DegreesOfFeasibility (*APass)(std::uint8_t, int));

// The rows (groups and meetings, 1 to G + M) whose clash with row g is none, as bits by row number in
// AWords words. While a memo is held it is found once a hold, the clash table being fixed; otherwise,
// and always in the checked mode (where a remembered row that differs counts), it is found into AScratch.
const std::uint64_t* ApartRows(int g, std::size_t AWords, std::vector<std::uint64_t>& AScratch);
// As ApartRows, the rows x whose clash [x][g] with row g is none.
const std::uint64_t* ApartColumn(int g, std::size_t AWords, std::vector<std::uint64_t>& AScratch);
