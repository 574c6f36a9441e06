#include "options/engines/sp_check_grid_so.h"

// Until the check-grid checks are built, no check reports a problem.
bool TestSPGridCheckUnit(bool /*AutoCreate*/) { return false; }

QStringList PendingEngineRoutinesSO() { return {QStringLiteral("TestSPGridCheckUnit [W2-43]")}; }
