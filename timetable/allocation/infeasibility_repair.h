#pragma once
// The repair of an infeasible partial timetable, called by the driver after a pass found it infeasible.
#include <QStringList>
#include <functional>

#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"

namespace FirstGeneration {

// True when a note of nonAllocate was repaired and the batch confirmed; false sets FeasibilityValue to 3.
// AStop is asked between two notes: once the run must stop the call ends as a failed repair.
bool AdjustToFixInfeasibility(const TRunStop* AStop = nullptr);
// Off, every repair fails at once, as when no repair is found (the benchmark compares runs with and without).
extern bool RepairsOn;
QStringList PendingEngineRoutines();

// The note at which the last call stopped (all zero before the first call of a run).
extern AllocRecord CannotAllocate;

// What the calls of one run did, for the benchmark and the tests; the driver's preparation resets it.
struct TRepairCounters {
  int Calls = 0;
  int Repaired = 0;
  int LoopGuardStops = 0;  // calls refused because the same situation came back 20 times
};
extern TRepairCounters RepairCounters;

}  // namespace FirstGeneration
