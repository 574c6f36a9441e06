#pragma once
// The matching bounds of the top roll class (roll class 1) with the groups of every other roll class:
// MinMatch and MaxMatch [block of the top roll class][group]. Once AStop (when given) says so, the
// matching stops where it is, and the roll classes not yet matched get no bounds, as those the matching
// cannot take.
#include "timetable/allocation/run_stop.h"

void PrepareForTopRCAllocations(const TRunStop* AStop = nullptr);

// While one is held, the bounds are worked out once for the groups' periods, the roll classes' blocks
// and periods they read, and given back after, with the matching state the working out leaves: the
// clash and room usage tables stay as they are meanwhile. Bounds a stop cut short are not kept.
class TTopRollClassBoundsOnce {
public:
  TTopRollClassBoundsOnce();
  ~TTopRollClassBoundsOnce();
  TTopRollClassBoundsOnce(const TTopRollClassBoundsOnce&) = delete;
  TTopRollClassBoundsOnce& operator=(const TTopRollClassBoundsOnce&) = delete;
};

// Tests: a bounds given back is worked out again and compared; the mismatches found.
extern bool CheckTopRollClassBoundsOnce;
int TopRollClassBoundsMismatches();
