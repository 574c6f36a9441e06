// A resource that is not busy every period: among its blocks a subset competing for the same periods,
// and a group from outside it moved to a period the subset does not need.
#include <QScopeGuard>

#include "timetable/allocation/allocation_step.h"
#include "timetable/allocation/engine_cells.h"
#include "timetable/allocation/put_back.h"
#include "timetable/allocation/repair_frame.h"

namespace FirstGeneration {

using namespace repair;

namespace {

// The sets hold blocks 0 to 255; the range is checked first because test throws beyond it.
bool Member(const std::bitset<256>& set, int b) { return b >= 0 && b <= 255 && set.test(std::size_t(b)); }
void Add(std::bitset<256>& set, int b) {
  if (b >= 0 && b <= 255) set.set(std::size_t(b));
}

}  // namespace

// The note's period is not used: the whole cycle is searched. The four loops disturb more and
// more: 1 wants a free target and no third group, 2 takes a clashing group out of the target, 3
// takes a third group out of the period itself, and 4 does both.
bool TInfeasibilityRepair::RCRmTchrNotFull(int TheNo, int, AllocateType TheType) {
  if (!IsResourceKind(TheType) || TheNo < 1) return false;
  const int P = NoPeriodsTD(), D = NoDaysTD();
  const Array1DInteger& perCycle =
      PlainKind(TheType) == teacherA ? TheSchool.TchrPeriods : PlainKind(TheType) == roomA ? TheSchool.RmPeriods : TheSchool.RCPeriods;
  if (At(perCycle, TheNo) >= P || LotAct(TheType, TheNo) <= 0) return false;
  TOverlap& o = fOverlap;
  o.TheType = TheType;
  o.TheNo = TheNo;
  GetSubSetOLap();
  std::optional<TUnchangedState> unchanged(std::in_place);
  o.unchanged = &unchanged;
  // The pointer refers to a local object, so it must be cleared on every way out; declared after
  // that object, the guard runs before it is destroyed.
  const auto ended = qScopeGuard([&o] { o.unchanged = nullptr; });
  const Array2DInteger& counts = Counts(TheType);
  const int blocks = Blocks(TheType, TheNo);
  for (o.LoopCount = 1; o.LoopCount <= 4; ++o.LoopCount)
    for (int d = 1; d <= D; ++d)
      for (int p : DayColumns(d)) {
        if (At(counts, TheNo, p) != 0) continue;
        o.BlckNo2 = 0;
        bool skip = false;
        for (int b = 1; b <= blocks && !skip; ++b) {
          const int g = GroupOfBlock(TheType, TheNo, b);
          if (g < 1 || !Placed(g, p)) continue;
          // A period already held by a member of the subset is passed over; otherwise the last
          // block found there is the one to be moved.
          if (Member(o.OLap, b)) skip = true;
          else o.BlckNo2 = b;
        }
        if (skip || o.BlckNo2 == 0) continue;
        for (int b = 1; b <= blocks; ++b) {
          if (!Member(o.OLap, b)) continue;
          const int g = GroupOfBlock(TheType, TheNo, b);
          if (g < 1 || At(TheCells.PeriodsRemForGrp, g) <= 0 || !In(Cell(g, p), {3, 5})) continue;
          if (clashInNonOLap(d, p, g)) return true;
        }
      }
  return false;
}

void TInfeasibilityRepair::GetSubSetOLap() {
  TOverlap& o = fOverlap;
  const int P = NoPeriodsTD(), blocks = Blocks(o.TheType, o.TheNo);
  o.PeriodCount = Array1DIntegerSetLength({}, P);
  o.OLap.reset();
  o.NonOLap.reset();
  Array2DInteger overlap = Array2DIntegerSetLength({}, blocks, blocks);
  std::vector<int> group(std::size_t(blocks + 1), 0);
  std::vector<bool> part(std::size_t(blocks + 1), false);
  for (int b = 1; b <= blocks; ++b) {
    group[std::size_t(b)] = GroupOfBlock(o.TheType, o.TheNo, b);
    part[std::size_t(b)] = group[std::size_t(b)] >= 1 && At(TheCells.PeriodsRemForGrp, group[std::size_t(b)]) > 0;
  }
  auto open = [&](int b, int p) { return Cell(group[std::size_t(b)], p) == 1; };
  // Column 0 of row b counts the open periods of b, column c those it shares with c. Row 0 later
  // keeps the largest share found so far for each block.
  for (int b = 1; b <= blocks; ++b) {
    if (!part[std::size_t(b)]) continue;
    for (int p = 1; p <= P; ++p) {
      if (!open(b, p)) continue;
      ++At(overlap, b, 0);
      for (int c = b + 1; c <= blocks; ++c)
        if (part[std::size_t(c)] && open(c, p)) {
          ++At(overlap, b, c);
          ++At(overlap, c, b);
        }
    }
  }
  // The pair whose overlap leaves the least outside it.
  int best = 2 * P + 1, first = 0, second = 0;
  for (int c = 1; c <= blocks; ++c) {
    if (!part[std::size_t(c)]) continue;
    for (int b = 1; b <= blocks; ++b) {
      if (b == c || !part[std::size_t(b)] || At(overlap, b, c) <= At(overlap, 0, c)) continue;
      At(overlap, 0, c) = At(overlap, b, c);
      const int score = At(overlap, 0, c) + At(overlap, 0, b) - 2 * At(overlap, b, c);
      if (first == 0 || score < best || (score == best && At(overlap, 0, c) > At(overlap, 0, second))) {
        first = b;
        second = c;
        best = score;
      }
    }
  }
  // No two blocks share an open period: both sets stay empty and the caller finds no group to
  // place.
  if (first == 0) return;
  auto spare = [&](int x) { return At(overlap, x, 0) - At(TheCells.PeriodsRemForGrp, group[std::size_t(x)]); };
  // U is what the pair's joint periods leave once both are placed. With 4 and 3 open, 3 and 2 to
  // place and 3 shared, the spares are 1 and 1 and U is -1, so the pair is kept. With spares 5 and
  // 1, U is 3, above 1, and no subset is built.
  const int U = spare(first) + spare(second) - At(overlap, first, second);
  if (U > spare(second) || U > spare(first)) return;
  Add(o.OLap, first);
  Add(o.OLap, second);
  for (int p = 1; p <= P; ++p)
    if (open(first, p) || open(second, p)) {
      At(o.PeriodCount, p) = second;
      ++At(o.PeriodCount, 0);
    }
  for (int x = 1; x <= blocks; ++x) {
    if (!part[std::size_t(x)] || x == first || x == second) continue;
    int count = 0;
    for (int p = 1; p <= P; ++p)
      if (open(x, p) && At(o.PeriodCount, p) == 0) {
        ++count;
        At(o.PeriodCount, p) = x;
      }
    // With 2 periods to place and only 1 open outside the subset, x has to compete and joins, its
    // marks kept; with 2 outside, it stays out and its marks are wiped. Blocks are judged once, in
    // number order, against the subset grown so far.
    if (count < At(TheCells.PeriodsRemForGrp, group[std::size_t(x)])) {
      Add(o.OLap, x);
      At(o.PeriodCount, 0) += count;
    } else {
      Add(o.NonOLap, x);
      for (int p = 1; p <= P; ++p)
        if (At(o.PeriodCount, p) == x) At(o.PeriodCount, p) = 0;
    }
  }
}

// Gives ThePrdNo to TheGrpNo by moving GrpNo to a period the subset has not marked. The tests come
// before the first put back, so no lesson has been taken out when it returns false.
bool TInfeasibilityRepair::clashInNonOLap(int TheDyNo, int ThePrdNo, int TheGrpNo) {
  TOverlap& o = fOverlap;
  const int k = o.LoopCount, P = NoPeriodsTD(), D = NoDaysTD();
  const int GrpNo = GroupOfBlock(o.TheType, o.TheNo, o.BlckNo2);
  const int g3 = OtherClashingGroup(TheGrpNo, GrpNo, ThePrdNo);
  if (g3 < 0) return false;
  if ((k <= 2 && g3 != 0) || (k >= 3 && g3 <= 0)) return false;
  if (g3 > 0 && !FindIfEnufPeriodsAvailable(g3, TheDyNo, ThePrdNo)) return false;
  if (canReplace(TheGrpNo, ThePrdNo, GrpNo, ThePrdNo) != (g3 == 0 ? 0 : 1)) return false;
  if (g3 > 0 && canReplace(TheGrpNo, ThePrdNo, g3, ThePrdNo) != 1) return false;
  if (!canCoverIt(GrpNo, ThePrdNo, TheGrpNo, false)) return false;
  if (g3 > 0 && !canCoverIt(g3, ThePrdNo, TheGrpNo, false)) return false;
  int fromDay = 1, toDay = D;
  // An even cycle of ten or more days whose halves meet between two days keeps the move within its
  // half: with 10 days of 6 periods, Halfway 30 falls on day 5, and a lesson of day 7 may go only
  // to days 6 to 10.
  if (D > 9 && D % 2 == 0 && Halfway * 2 == P && At(TheSchool.PeriodDay, Halfway) == D / 2) {
    if (TheDyNo > D / 2) fromDay = D / 2 + 1;
    else toDay = D / 2;
  }
  for (int d = fromDay; d <= toDay; ++d)
    for (int q : DayColumns(d)) {
      if (At(o.PeriodCount, q) != 0 || !In(Cell(GrpNo, q), {3, 5})) continue;
      const int v = canReplace(GrpNo, q, 0, ThePrdNo);
      if (v == 0 && (k == 1 || k == 3)) {
        if (o.unchanged) o.unchanged->reset();
        checkPutBack(GrpNo, ThePrdNo);
        if (k == 3) checkPutBack(g3, ThePrdNo);
      } else if (v == 1 && (k == 2 || k == 4)) {
        const int g2 = findClashingGroup(GrpNo, q);
        if (g2 <= 0 || !canCoverIt(g2, q, GrpNo, false)) continue;
        // g2 is not placed again here, so it needs enough periods elsewhere or must fit the period
        // GrpNo leaves.
        if (!FindIfEnufPeriodsAvailable(g2, d, q) && canReplace(g2, ThePrdNo, GrpNo, q) != 0) continue;
        if (o.unchanged) o.unchanged->reset();
        checkPutBack(GrpNo, ThePrdNo);
        if (k == 4) checkPutBack(g3, ThePrdNo);
        checkPutBack(g2, q);
      } else {
        continue;
      }
      autoAllocate(o.TheType, o.TheNo, q, GrpNo);
      autoAllocate(o.TheType, o.TheNo, ThePrdNo, TheGrpNo);
      return true;
    }
  return false;
}

// Answers -1 for more than one other clashing group, which the caller refuses because it can take
// out only one besides GrpNo.
int TInfeasibilityRepair::OtherClashingGroup(int TheGrpNo, int GrpNo, int PrdNo) {
  int found = 0;
  const int count = PlacedClashingRows(TheGrpNo, PrdNo, GrpNo, found);
  return count > 1 ? -1 : found;
}

}  // namespace FirstGeneration
