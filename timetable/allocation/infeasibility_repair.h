#pragma once
// The repair of an infeasible partial timetable, called by the driver after a pass found it infeasible.
#include <QStringList>

namespace FirstGeneration {

// True when a note of nonAllocate was repaired and the batch confirmed; false sets FeasibilityValue to 3.
bool AdjustToFixInfeasibility();
QStringList PendingEngineRoutines();

}  // namespace FirstGeneration
