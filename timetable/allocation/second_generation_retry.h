#pragma once

#include <QString>
#include <memory>
#include <random>

#include "timetable/allocation/run_stop.h"
#include "timetable/analysis/analysis_state.h"
// When the designed search of the second-generation engine stops with periods left, the run goes on
// from its best state for a while: what is in the way of what is left is freed (whole roll classes in
// the first attempts; then mostly rows: those of the resource with the fewest periods to spare on a day
// or two, a few rows left and the rows that hold their periods; every eighth time whole roll classes),
// the repair's records are cleared, and the search runs again. The best state is kept throughout; once it has not improved for a while, the search may go
// on from a state a little worse.

namespace SecondGeneration {


// Searches again from the best state until complete, AStop says the run must stop (never without a
// limit), or kStuckAttempts attempts in a row went round without a better state; each attempt's search
// gives way where it goes round (GivingWayWhenStuck), and its count is reported to AStop. The best state
// stays kept in State().best. With ABefore (the cells when the run began), a
// state that leaves nothing but breaks a rule has what breaks it taken back, and the search goes on.
// Answers how many attempts were made.
int SearchAgain(const TRunStop& AStop, const Array2DByte* ABefore = nullptr);

// AStop, that also comes once a search under it has asked it StuckAsks times in a row without fewer
// periods left than it had left before: a search going round without placing anything, as the same state
// would until the limit. Counted in the search's own steps, the same on any machine. AStuck, where given,
// is set once it comes so.
TRunStop GivingWayWhenStuck(const TRunStop& AStop, const std::shared_ptr<bool>& AStuck = {});
extern int StuckAsks;
// The search again ends after so many attempts in a row that went round without placing anything.
constexpr int kStuckAttempts = 3;

// Frees what keeps out the rows an infeasibility record names (a resource's rows or a group) where none of
// them is placed to take back: the rows allocated where a named row still needing periods is closed by a
// clash with them, at the record's period (on its day for a day kind), else on a day or two, drawn from
// ARandom, where the named rows have no open cell and no allocation.
void FreeWhatKeepsOut(std::mt19937& ARandom, const AllocRecord& ARecord);

// The offset of the search again's seed from kSearchSeed: fixed (0), so that a run that ends before its
// limit comes to the same cells each time; the bench sets others to see how far the run's length depends
// on the draws.
extern unsigned SearchAgainSeed;

}  // namespace SecondGeneration
