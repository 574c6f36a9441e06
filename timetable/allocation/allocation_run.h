#pragma once
// One press of Auto Allocate: the engine of the mode prepared and run under one stop, made at the press
// (RunSeconds from then, and Cancel on the progress form), so that the preparation, the search, the fill
// and the take-back all fall within the one limit.
#include "timetable/allocation/run_stop.h"

namespace AllocationRun {

enum class TMode { FirstGeneration, OneRun, ThreePhases };

void Run(TMode AMode, bool ALocked);

}  // namespace AllocationRun
