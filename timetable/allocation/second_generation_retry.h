#pragma once

#include <QString>
// When the designed search of the second-generation engine stops with periods left, the run goes on
// from its best state for a while: what is in the way of what is left is freed (whole roll classes in
// the first attempts; then mostly rows: those of the resource with the fewest periods to spare on a day
// or two, a few rows left and the rows that hold their periods; every fourth time whole roll classes),
// the repair's records are cleared, and the search runs again. The best state is kept throughout; once it has not improved for a while, the search may go
// on from a state a little worse.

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
