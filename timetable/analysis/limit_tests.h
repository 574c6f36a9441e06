#pragma once
// The daily and half-cycle limit tests of one group (GrpNo >= 1) or colour group (GrpNo 0, ClrNo):
// they raise PeriodSpreadCheck (0 not available, 1 available, 2 allocated, filled by the caller) at
// the periods that would break, or already break, the distribution of MaxPeriodsPerDay's row.
#include "core/array_utils.h"

void DailyLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay);
void CycleLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay);
// The same with MaxNoPeriodInDay() given, for a caller that tests many groups while the days stay as they are.
void DailyLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay);
void CycleLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay);

// How the daily limit test reads group GrpNo's row of MaxPeriodsPerDay (row[n] days of n periods): Limit,
// the most periods it lets a day hold, 0 where it bounds nothing; MostDaysFull, where the days of Limit
// and Limit - 1 periods cover the cycle.
struct TDailyBound {
  int Limit = 0;
  bool MostDaysFull = false;
};
TDailyBound DailyLimitBound(int GrpNo, const Array2DInteger& MaxPeriodsPerDay, int MostPeriodsInDay);

// While one is held, the colour-neighbour rule of the daily test reads the engine's cells (PossibleAA,
// 2, 4 and 6 allocated) instead of the allocation displays' copy (PossibleMA, 2 and 3 allocated): an
// engine or feasibility pass holds one for its run.
class TEngineCellsForLimitTests {
public:
  TEngineCellsForLimitTests();
  ~TEngineCellsForLimitTests();
  TEngineCellsForLimitTests(const TEngineCellsForLimitTests&) = delete;
  TEngineCellsForLimitTests& operator=(const TEngineCellsForLimitTests&) = delete;
};
