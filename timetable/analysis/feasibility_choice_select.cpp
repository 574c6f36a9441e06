// Ranking and recording a free choice of the feasibility pass.
#include "timetable/analysis/feasibility_choice.h"

#include "timetable/analysis/feasibility_pass.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/limit_tests.h"

using feasibility_cells::FirstOfDay;
using feasibility_cells::LastOfDay;

namespace {

// Ranks a free-choice candidate against the one in hand and writes the winner to
// TheCells.MoreThan1DegFreeAllocate, whose records start at index 1. CanMakeSelection is asked
// first; after a true answer the caller must record the candidate, with makeSelection or by
// itself, because CountedMin may already have risen on its behalf. Recording restarts the list,
// and AddChoiceRecord appends alternatives. The TChoice behind this sits in one static storage
// reused between choices, which TKept marks as taken while it lives.
struct TChoiceStorage {
  TFeasibilityPass::TChoice choice;
  bool inUse = false;
  std::vector<int> stateIn, stateOut, spreadOut;
};
TChoiceStorage& ChoiceStorage() {
  static TChoiceStorage storage;
  return storage;
}

}  // namespace

void TFeasibilityPass::TChoice::Reset() {
  TChoice fresh;
  auto keep = [](auto& from, auto& to) {
    // The buffers move over emptied: an empty spare, columns or spanCounts is what makes the
    // searches count again for the new matrix.
    from.clear();
    to.swap(from);
  };
  // Swapped uncleared, since clear() would free the inner rows; a user must expect old contents in
  // them.
  fresh.SetOfTwo.swap(SetOfTwo);
  keep(SetOfTwoNumber, fresh.SetOfTwoNumber);
  keep(SetOfTwoCount, fresh.SetOfTwoCount);
  SetOfTwoTotal.ZeroShape(0, 0);
  std::swap(SetOfTwoTotal, fresh.SetOfTwoTotal);
  keep(SetOfTwoScratch, fresh.SetOfTwoScratch);
  keep(spare, fresh.spare);
  keep(columns, fresh.columns);
  keep(columnsSorted, fresh.columnsSorted);
  keep(columnsFrom, fresh.columnsFrom);
  keep(verticalRows, fresh.verticalRows);
  keep(spreadCalls, fresh.spreadCalls);
  keep(spreadCallsBySpare, fresh.spreadCallsBySpare);
  keep(spanCounts, fresh.spanCounts);
  *this = std::move(fresh);
}

TFeasibilityPass::TChoice::TKept::TKept() {
  TChoiceStorage& storage = ChoiceStorage();
  if (storage.inUse) {
    fOwn = std::make_unique<TChoice>();
    fChoice = fOwn.get();
  } else {
    storage.inUse = true;
    storage.choice.Reset();
    fChoice = &storage.choice;
  }
}

TFeasibilityPass::TChoice::TKept::~TKept() {
  // A nested TKept leaves the flag alone, as the outer one still holds the storage.
  if (!fOwn) ChoiceStorage().inUse = false;
}

std::vector<int>& TFeasibilityPass::TChoice::TKept::StateIn() { return ChoiceStorage().stateIn; }
std::vector<int>& TFeasibilityPass::TChoice::TKept::StateOut() { return ChoiceStorage().stateOut; }
std::vector<int>& TFeasibilityPass::TChoice::TKept::SpreadOut() { return ChoiceStorage().spreadOut; }

// One more record of the choice in hand; the list grows whenever it is full.
void TFeasibilityPass::AddChoiceRecord(AllocateType AType, int APriorityNo, int PrdNo, int AGrpNo) {
  ++TheCells.MoreThan1DegFreeCount;
  // Room for index MoreThan1DegFreeCount and one beyond: a fifth record needs size 7.
  if (int(TheCells.MoreThan1DegFreeAllocate.size()) < TheCells.MoreThan1DegFreeCount + 2)
    TheCells.MoreThan1DegFreeAllocate.resize(std::size_t(TheCells.MoreThan1DegFreeCount + 2));
  getAllocation(AType, APriorityNo, PrdNo, AGrpNo);
}

// Tries the day's first open double as if placed and runs the daily and then the cycle limit test
// on it; a mark above 2 at its second period means a limit is reached. True also when the test
// does not apply or the day has no open double.
bool TFeasibilityPass::limitWithDoublesNotExceeded(int DyNo, int AGrpNo) {
  const int g = AGrpNo;
  if (D < 10 || At(TheCells.PeriodsRemForGrp, g) == 0 || !DoesOptimumSpreadApply(g)) return true;
  TheCells.PeriodSpreadCheck = Array1DIntegerSetLength(std::move(TheCells.PeriodSpreadCheck), P);
  ++fSpreadWrites;
  for (int p = 1; p <= P; ++p) {
    // With another code and nothing placed, the period keeps its value from an earlier check,
    // which fSpreadKeptPeriod notes.
    const int code = At(TheCells.PossibleAA, g, p);
    if (code == 0 || code == 3 || code == 5)
      At(TheCells.PeriodSpreadCheck, p) = 0;
    else if (code == 1)
      At(TheCells.PeriodSpreadCheck, p) = 1;
    else if (Placed(g, p))
      At(TheCells.PeriodSpreadCheck, p) = 2;
    else
      fSpreadKeptPeriod = true;
  }
  int at = 0;
  for (int p = FirstOfDay(DyNo) + 1; p <= LastOfDay(DyNo) && at == 0; ++p)
    if (At(TheSchool.DoublePeriod, p) && At(TheCells.PeriodSpreadCheck, p) == 1 && At(TheCells.PeriodSpreadCheck, p - 1) == 1) at = p;
  if (at == 0) return true;
  At(TheCells.PeriodSpreadCheck, at) = 2;
  At(TheCells.PeriodSpreadCheck, at - 1) = 2;
  DailyLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
  if (At(TheCells.PeriodSpreadCheck, at) > 2) return false;
  // Takes the daily test's marks off before the cycle test: 3 and 5 return to 1, 4 and 6 to 2.
  for (int p = 1; p <= P; ++p) {
    int& v = At(TheCells.PeriodSpreadCheck, p);
    if (v >= 5)
      v -= 4;
    else if (v >= 3)
      v -= 2;
  }
  CycleLimitReach(g, 0, TheSchool.GroupMaxPeriodsPerDay);
  return At(TheCells.PeriodSpreadCheck, at) < 3;
}

bool TFeasibilityPass::CanMakeSelection(TChoice& c, AllocateType TheType1, AllocateType TheType2, int sequenceNo,
                                        int DyNo, int BlckNo) {
  const int g = GroupOf(BlckNo);
  if (NinePointOneTD && TheType1 == DoubleA && TheType2 == DoubleA && !limitWithDoublesNotExceeded(DyNo, g))
    return false;
  // With 7 periods, 1 double and 5 days, b is 6 / 5 = 1 and a is 2; b is 0 when the lessons, a
  // double counting once, are fewer than the days.
  const int b = (At(TheSchool.PeriodsForGrp, g) - At(TheSchool.DoublesForGrp, g)) / D, a = At(TheSchool.PeriodsForGrp, g) % D;
  const int mn = c.periodCountMin(PeriodCountMin, BlckNo, DyNo), mx = c.periodCountMax(PeriodCountMax, BlckNo, DyNo);
  // CountedMin is the level reached so far. A candidate that raises it wins at once, whatever the
  // phase or group; one below it is refused.
  if (mn == mx && CountedMin < 3 && b == 0) {
    CountedMin = 3;
    return true;
  }
  if (CountedMin == 3 && (mn < mx || b > 0)) return false;
  if (mn > 0 && CountedMin < 2 && b == 0) {
    CountedMin = 2;
    return true;
  }
  if (CountedMin > 1 && (mn == 0 || b > 0)) return false;
  if (mn == mx && CountedMin == 0 && b > 0 && a > 0) {
    CountedMin = 1;
    return true;
  }
  if (CountedMin != 0 && mn == 0) return false;
  // No choice yet, or one from a later phase, gives way without further comparison.
  if (c.OldValNo < 1 || c.phaseValNo < c.OldValNo) return true;
  const int mine = At(TheSchool.NoClassesInGrpWithTchrOrRoom, g), old = At(TheSchool.NoClassesInGrpWithTchrOrRoom, c.OldGrpNo);
  if (old < mine) return true;
  if (old > mine) return false;
  if (TheType1 == DoubleA && c.OldType == autoA) return true;
  if (TheType1 != c.OldType) return false;
  // OldType2 starts as teacherA, so until a pair is recorded a second kind of autoA or DoubleA is
  // refused here.
  if (TheType2 == DoubleA && c.OldType2 == autoA) return true;
  if (TheType2 != c.OldType2) return false;
  if (c.OldValNo < c.phaseValNo) return true;
  return c.OldValNo == c.phaseValNo && c.OldSequenceNo < sequenceNo;
}

bool TFeasibilityPass::makeSelection(TChoice& c, AllocateType TheType1, AllocateType TheType2, int sequenceNo,
                                     int theCountNo, int GrpNo1, int AGrpNo2, int PrdNo1, int PrdNo2) {
  c.OldValNo = c.phaseValNo;
  c.OldGrpNo = GrpNo1;
  c.OldType = TheType1;
  c.OldSequenceNo = sequenceNo;
  c.OldCountNo = theCountNo;
  // Sequence 5, count 1 and phase 1 give 50101; the parts stay readable only while count and phase
  // are below 100.
  c.PriorityNo = sequenceNo * 10000 + theCountNo * 100 + c.phaseValNo;
  if (AGrpNo2 > 0) {
    c.OldGrpNo2 = AGrpNo2;
    c.OldType2 = TheType2;
  }
  if (TheCells.MoreThan1DegFreeAllocate.size() < 8) TheCells.MoreThan1DegFreeAllocate.resize(8);
  TheCells.MoreThan1DegFreeCount = 1;
  // The first group has no double left to place, so only the second is recorded, though the Old
  // fields still name the first.
  if (NinePointOneTD && TheType1 == DoubleA && At(TheCells.DoublesRemForGrp, GrpNo1) < 1 && At(TheSchool.PeriodsForGrp, GrpNo1) <= D) {
    getAllocation(TheType2, c.PriorityNo, PrdNo2, AGrpNo2);
  } else {
    getAllocation(TheType1, c.PriorityNo, PrdNo1, GrpNo1);
    if (AGrpNo2 >= 1) {
      TheCells.MoreThan1DegFreeCount = 2;
      getAllocation(TheType2, c.PriorityNo, PrdNo2, AGrpNo2);
    }
  }
  c.recorded = true;
  return true;
}
