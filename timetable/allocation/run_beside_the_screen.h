#pragma once
// A press of Auto Allocate as the screen makes it: the run on a thread of its own, with memory of its own,
// while the screen's thread waits; the progress form, the grid's paint and the messages the run shows are
// handed to the screen's thread, the run waiting for each (Platform::RunBesideTheScreen).
#include "timetable/allocation/allocation_run.h"

namespace AllocationRun {

void RunBesideTheScreen(TMode AMode, bool ALocked);

}  // namespace AllocationRun
