#pragma once
// The auto-allocate task (and the automatic blocking task's button): the engine chosen by NinePointOneTD
// is prepared again with the header's lock choice, run (one phase of it in the three-phase trial mode)
// and the second form closed, so that the roll-class display writes the result back. Its grid shows one
// row per roll class, the engine writing the block letters as it goes, in the groups' colours.
#include <QString>
#include <optional>

#include "platform/colors.h"
#include "timetable/allocation/allocation_run.h"

class TAdvStringGrid;

namespace TPAutoAllocateUnit {

// The run's result, under ASettings (the screen's limit unless given); none for a press while a run is
// under way, which does nothing. On the automatic blocking task the run is the blocking mode's.
std::optional<AllocationRun::TRunResult> AutoAllocations(const AllocationRun::TRunSettings& ASettings = {AllocationRun::RunSeconds});
TColor BrushColor(TAdvStringGrid* Asg, const QString& st, int Acol, int ARow, TColor Color);
TColor FontColor(TAdvStringGrid* sg, const QString& st, int Acol, int ARow, TColor Color);

}  // namespace TPAutoAllocateUnit

void InstallAutoAllocateUnit();
