#pragma once
// The second-generation engine's recoding after a step: the display codes rebuilt from the engine's
// cells, every roll class's blocks judged by the allocation-code analysis, every open cell it closes
// made ineligible, the counts recounted, pending messages let through and the progress moved.

#include <QString>

#include "core/array_utils.h"

class TRunStop;

namespace SecondGeneration {

struct TRecodingMemoStatistics {
  int judged = 0;      // roll classes whose codes were worked out
  int reused = 0;      // roll classes whose codes were taken from an earlier recoding
  int blocksReused = 0;  // blocks of roll classes worked out whose codes were taken from an earlier recoding
  int clashesKept = 0;   // blocks a clashing group's move left alone, their clash codes coming out the same
  int spreadsOnly = 0;   // blocks whose spread check alone was worked out again
  int meetingsJudged = 0;  // meetings whose clash profiles were found
  int meetingsReused = 0;  // meetings whose clash profiles were taken from an earlier recoding
  int mismatches = 0;  // checked recodings whose cells or codes came out otherwise through the memo
};

// Held for the length of a run (nested holds share the outer one's): a recoding takes a roll class's
// codes from the last recoding that worked them out while nothing they are made from has changed since,
// the cells and counts of the rows its blocks clash with, share room usage records with or belong to;
// of a roll class none of whose own rows changed, only the blocks whose rows did are worked out again. A
// group that moved changes the blocks it clashes with only where their clash codes come out otherwise.
// A meeting takes the periods its clashing rows are allocated in from the last recoding while none of
// those rows' allocated cells has changed since, and then, when its own cells and symbols are as that
// judging began with them, the cells and symbols it left.
// The tables a run leaves alone (groups, clashes, room usage records) are taken as fixed while held; with
// bands, colours, sites or the teachers' spread rules in use every roll class is worked out again.
class TRecodingMemo {
public:
  TRecodingMemo();
  ~TRecodingMemo();
  TRecodingMemo(const TRecodingMemo&) = delete;
  TRecodingMemo& operator=(const TRecodingMemo&) = delete;
};

// When set, every recoding through the memo also runs in full, keeps the full run's results and counts
// a difference (tests set it).
extern bool CheckRecodingMemo;
// Counts since the outer hold began.
const TRecodingMemoStatistics& RecodingMemoStatistics();

// most false: closed cells (3 and 5) are reopened and judged again; locked false: only roll classes
// that still need periods are judged.
void TryNewCoding(bool most, bool locked);
// The same, cut short once AStop says so (false), where no memo is held: the cells are then left half
// judged, for a preparation that is given up.
bool TryNewCoding(bool most, bool locked, const TRunStop* AStop);
void getPossibleMAFromPossibleAA(bool most);
// getPossibleMAFromPossibleAA(false), then, with AReopenClosed, the codes 3 and 5 made 1; while the memo is
// held, a row whose codes and cells are as at its last reopening takes the cells and codes it made.
void ReopenCells(bool AReopenClosed = false);
// The cells' state counted as the take-back would leave it, kept as the shown best where that leaves
// fewer than any since ShowTheBestFrom, and told to the run's progress (AllocationRun::Kept).
void ShowTheBest();
// The search keeps its best state by a count of its own (weighted by teachers): the close puts back the
// state of the fewest periods left the progress showed, when the cells would leave more once the run's
// allocations that break a rule are taken back (true then), so that the result never leaves more than
// the progress showed. A state is counted as the take-back would leave it: what was placed since the
// run's start ABefore (ShowTheBestFrom, which forgets the states shown before) that breaks a rule goes,
// but for the cells of AKeep (when given), which the close keeps; putting the state back puts back AKeep
// as it was then. Forgotten by the preparation.
void ShowTheBestFrom(const Array2DByte& ABefore, Array2DBoolean* AKeep = nullptr);
bool BackToTheShownBest();
void ForgetTheShownBest();

}  // namespace SecondGeneration
