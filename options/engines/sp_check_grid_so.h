#pragma once
// The silent checks of the check-grid display, run after grid creation and automatic assignment.
#include <QStringList>

// True when a check of the check-grid display finds a problem (AutoCreate: the checks after grid creation;
// otherwise those after assignment).
bool TestSPGridCheckUnit(bool AutoCreate);

// The routines of this area still standing in for their final form, each with the issue that replaces it.
QStringList PendingEngineRoutinesSO();
