#pragma once
// Taking and giving back one placement, undoing a placement with what it had closed, and the reasons
// that stop a group from taking a closed cell.
#include <bit>
#include <cstdint>
#include <vector>

namespace FirstGeneration {

// Diff 0 takes the placement at a cell holding 4, Diff 2 gives it back.
void PutBack(int Diff, int PrdNo, int GrpNo);
void checkPutBack(int GrpNo, int PrdNo);
// The sum of the reasons that forbid GrpNoNew at the closed cell PrdNoNew (0: none), -1 for a cell
// that is not closed; GrpNoOld would leave that period, the new group would leave PrdNoOld.
int canReplace(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld);
// While one is held, canReplace gives again the answer it gave to the same arguments, and leaves the
// spread working array as it did then: for a caller that changes no cell, counter or table meanwhile.
// The answers are forgotten when the outermost hold ends.
class TUnchangedState {
public:
  TUnchangedState();
  ~TUnchangedState();
  TUnchangedState(const TUnchangedState&) = delete;
  TUnchangedState& operator=(const TUnchangedState&) = delete;
};
// spread[p] for p = 1 to P by code[p]: 2, 4 and 6 held (2), 1 open (1), 0, 3, 5 and 7 closed (0); a code
// above 7 leaves its entry as it is.
void SpreadFromCodes(const std::uint8_t* code, int* spread, int P);
// canReplace for a caller that has found ClashesWithPlaced(GrpNoNew, PrdNoNew, GrpNoOld) false.
int canReplaceClashFree(int GrpNoNew, int PrdNoNew, int GrpNoOld, int PrdNoOld);
// Whether a row other than AExcept placed at PrdNo clashes with GrpNo: canReplace's first reason.
bool ClashesWithPlaced(int GrpNo, int PrdNo, int AExcept = 0);
// While one is held, for a caller that places and takes back nothing meanwhile (cells may close and
// reopen), ClashesWithPlaced reads the rows placed in a period as bits, found once a period.
class TPlacementsUnchanged {
public:
  TPlacementsUnchanged();
  ~TPlacementsUnchanged();
  TPlacementsUnchanged(const TPlacementsUnchanged&) = delete;
  TPlacementsUnchanged& operator=(const TPlacementsUnchanged&) = delete;
};
// The rows (groups and meetings) that clash with GrpNo, itself among them, as bits by row number: bit
// k of word k / 64; the bits of row 0 and of rows past the last are set too.
const std::uint64_t* ClashingRows(int GrpNo);
// Calls AVisit(k) for each row k other than GrpNo that clashes with it, in row order, reading the bits
// ClashingRows gives in place: AVisit must not ask for another row's.
template <class TVisit>
void EachClashingRow(int GrpNo, int ARows, TVisit AVisit) {
  const std::uint64_t* clashing = ClashingRows(GrpNo);
  for (int w = 0; w <= ARows / 64; ++w) {
    std::uint64_t bits = clashing[w];
    // The last word's bits past ARows are no rows.
    if (w == ARows / 64 && ARows % 64 != 63) bits &= (std::uint64_t(2) << (ARows % 64)) - 1;
    for (; bits != 0; bits &= bits - 1)
      if (const int k = w * 64 + std::countr_zero(bits); k >= 1 && k != GrpNo) AVisit(k);
  }
}
// The rows other than GrpNo that clash with it, in row order.
std::vector<int> ClashingRowList(int GrpNo);
bool DoesMeetingClashFromSiteNo(int MtngNo, int PrdNo, int dDay);
// DailyLimitReach(GrpNo, 0, GroupMaxPeriodsPerDay) on PeriodSpreadCheck as a placement's closings ask
// for it.
void DailyLimitsOnClosing(int GrpNo);

}  // namespace FirstGeneration
