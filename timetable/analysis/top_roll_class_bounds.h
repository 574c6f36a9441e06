#pragma once
// The matching bounds of the top roll class (roll class 1) with the groups of every other roll class:
// MinMatch and MaxMatch [block of the top roll class][group]. Once AStop (when given) says so, the
// matching stops where it is, and the roll classes not yet matched get no bounds, as those the matching
// cannot take.
#include "timetable/allocation/run_stop.h"

void PrepareForTopRCAllocations(const TRunStop* AStop = nullptr);
