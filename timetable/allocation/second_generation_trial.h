#pragma once
// The three-phase trial mode of the second-generation engine: the top roll class, then the multi-class
// groups and meetings, then the rest. One call runs the phase the timetable is in; when the engine stops
// on an infeasibility one constraint is broken (the group and period with the least serious obstacle are
// allocated, the cell forced open when needed) and the phase goes on. The last phase first searches again
// from its best state. A phase that places nothing for six passes hands over to the next. Each forced
// cell then goes, where it can, to a period open to its row, or changes places with a row in its way.

#include "timetable/allocation/run_stop.h"

namespace SecondGeneration {

// The call stops when AStop says so; without one, RunSeconds from the call.
void AutoStartTrial(const TRunStop& AStop);
void AutoStartTrial();

// What the last call did: its phase (AutoTrial at the end) and the cells it forced open, for rows of
// more than one teacher and of at most one.
struct TTrialReport {
  int phase = 0;
  int MltNo = 0;
  int SnglNo = 0;
  int heldTwice = 0;  // teachers, rooms and roll classes held twice in a period with one of those cells
};
const TTrialReport& LastTrialReport();

}  // namespace SecondGeneration
