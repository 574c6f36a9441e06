#pragma once
// The daily and half-cycle limit tests of one group (GrpNo >= 1) or colour group (GrpNo 0, ClrNo):
// they raise PeriodSpreadCheck (0 not available, 1 available, 2 allocated, filled by the caller) at
// the periods that would break, or already break, the distribution of MaxPeriodsPerDay's row.
#include "core/array_utils.h"

void DailyLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay);
void CycleLimitReach(int GrpNo, int ClrNo, const Array2DInteger& MaxPeriodsPerDay);
