#pragma once

#include <QString>
// When the designed search of the second-generation engine stops with periods left, the run goes on
// from its best state for a while: the rows in the way of what is left are freed (the roll classes of
// the groups left and of the groups that hold their periods, and some taken at random), the repair's
// records are cleared, and the search runs again; the best state is kept throughout.

namespace SecondGeneration {

// How long a run (or a call of the three-phase mode) may take in all, in seconds, from its preparation:
// the preparation's matching, the designed search and the search again stop that long after the run
// began (0: no limit).
extern double RunSeconds;

// The run begins (AutoPrepareV91 calls it): the time RunSeconds counts from.
void RunBegins();
// The run must stop, keeping its best state: RunSeconds have passed since it began (never while RunSeconds
// is 0), or Cancel was pressed on the progress form.
bool RunMustStop();
// Cancel was pressed on the progress form since the run began.
bool RunCancelled();
// Why a run stopped short: "... cancelled ..." or "... stopped at its time limit of N seconds".
QString StoppedText();

// Searches again from the best state until complete or out of time; the best state stays saved in
// possibleAABkupBest and sumPeriodsLow. Answers how many attempts were made.
int SearchAgain();

}  // namespace SecondGeneration
