#pragma once
// Running the second-generation engine once it is prepared: the progress shown (no Cancel), the main loop
// run, the best state put back when the run ended worse, the advice for an infeasibility that stopped it,
// and the display copy restored, so that the caller can compare it with the result in PossibleAA.
#include <QString>

#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

void AutoStartV91();
// Replaces the state by the allocations of APossible when AProceedAnyway or the best state is better.
bool reCoup(bool proceedAnyway, const Array2DByte& possible);
QString SuggestionsText(bool madeNoAllocations);
// The end of a run that began with AStart periods left and the cells ABefore: the best state put back
// when better, the run's allocations that hold a resource twice taken back (but those of AKeep), and the
// closing message shown, after ANotes. True when the best state was put back.
bool CloseRun(int AStart, const Array2DByte& ABefore, const Array2DBoolean* AKeep, const QString& ANotes);
void Suggestions(bool madeNoAllocations);
// The caption the progress opens with: "Automatic Allocate ... N group periods left to allocate ".
QString StartCaption();

}  // namespace SecondGeneration
