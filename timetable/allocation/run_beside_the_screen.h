#pragma once
// A press of Auto Allocate as the screen makes it: the run on a thread of its own, with memory of its own,
// while the screen's thread waits (Platform::RunBesideTheScreen); the grid's paint, and what the progress
// form and the messages the run shows do to their windows, are handed to the screen's thread, the run
// waiting for each.
#include "timetable/allocation/allocation_run.h"

namespace AllocationRun {

// The run's result.
TRunResult RunBesideTheScreen(TMode AMode, bool ALocked, const TRunSettings& ASettings);

}  // namespace AllocationRun
