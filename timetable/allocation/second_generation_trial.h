#pragma once
// The three-phase trial mode of the second-generation engine: the top roll class, then the multi-class
// groups and meetings, then the rest, one after the other in one call. When the engine stops on an
// infeasibility one constraint is broken (the group and period with the least serious obstacle are
// allocated, the cell forced open when needed) and the phase goes on; a phase that places nothing for
// six passes hands over to the next; what the breaks leave is forced a cell a period. Each forced cell
// then goes, where it can, to a period open to its row, or changes places with a row in its way. The cells placed against a rule are judged from the
// cells at the end: how many, against which rules, and how often they hold a resource twice.

#include <optional>

#include "timetable/allocation/run_result.h"
#include "timetable/allocation/run_stop.h"

namespace SecondGeneration {

// The three-phase run after what the one run placed, AResult (its cells in PossibleAA): the engine is
// prepared again, those cells placed again, and each period they leave placed where it breaks the least
// (after the rows in its way, where they can, move to open periods); then, while the time allows, the
// phases from those cells (and from the start where no walk can follow), kept when they leave fewer
// periods or force fewer cells; and where more cells are still forced than AAtLeast, a walk over complete
// timetables (complete_walk.h) from the best state with the time that is left, kept when it comes to a
// timetable the take-back keeps whole, or when the state it reaches, each cell against a rule forced
// where it stands, forces fewer and holds no more resources twice.
// AResult becomes what the whole run came to. Nothing when nothing is left or AStop says stop. An
// internal error ends it on the best state found before it (the one run's, or a forcing's that ended),
// AResult Failed with the error. AAtLeast: the periods no timetable can place within the rules (those the
// run set aside); no forcing places them in fewer cells, and a forcing that reaches that count ends the
// forcing (once it holds nothing twice). AWalkRound: where more than 0, the walk goes in rounds of so
// many moves, each from the best state the one before it reached, and gives up after a round that
// reached no better one, so that it ends on its work rather than at AStop; it is not begun from a forced
// state that breaks many more of its rules than the cells forced. False when a preparation
// stopped on an internal error, which it has reported.
bool ForceWhatIsLeft(bool ALocked, const TRunStop& AStop, AllocationRun::TRunResult& AResult, int AAtLeast = 0,
                     int AWalkRound = 0);

// Where AResult leaves periods: each forced where it breaks the least, as ForceWhatIsLeft does first, and
// the walk over complete timetables from there until AStop. Timetable, with AResult what that came to,
// when it comes to a timetable the take-back keeps whole; else the cells as they were, and ToItsStop
// where the walk went on until AStop came (AResult's end then the limit or Cancel), Short where it ended
// before that (nothing left, a row the walk cannot hold, periods the forcing could not place, a state
// it cannot better, an internal error).
enum class TWalked { Timetable, ToItsStop, Short };
TWalked WalkWhatIsLeft(bool ALocked, const TRunStop& AStop, AllocationRun::TRunResult& AResult);

// What the last call did: its phase (AutoTrial at the end) and the cells it forced open, for rows of
// more than one teacher and of at most one.
struct TTrialReport {
  int phase = 0;
  int MltNo = 0;
  int SnglNo = 0;
  int heldTwice = 0;  // teachers, rooms and roll classes held twice in a period with one of those cells
  int phaseRuns = 0;  // runs of the phases ForceWhatIsLeft made after forcing a cell a period
};
const TTrialReport& LastTrialReport();

}  // namespace SecondGeneration
