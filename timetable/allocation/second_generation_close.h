#pragma once
// How a run of the second-generation engine ends: what it placed is held to the rules it must keep (an
// allocation of the run that breaks a rule is taken back), an
// internal error leaves the cells as they were, and one message says what the run came to.
#include <QString>
#include <functional>
#include <vector>

#include "timetable/allocation/run_result.h"
#include "timetable/analysis/analysis_state.h"

namespace SecondGeneration {

// Set by a preparation that stopped on an internal error; a start after it does nothing.
extern bool PrepareFailed;

// The teachers, rooms and roll classes that row g would hold twice at p: those another allocated row
// already holds there.
int ResourcesHeldTwice(int g, int p);

// Allocations made since ABefore (and not marked in AKeep, when given) that break a rule are taken back
// (BrokenAllocations::TakeBack: a resource held twice, a day beyond the spread, a lone half of a
// double); how many.
int TakeBackBrokenRules(const Array2DByte& ABefore, const Array2DBoolean* AKeep);

// A cell the take-back would take, with the code bit of the rule it breaks.
struct TTaken {
  int g, p, bits;
};

// The cells of PossibleAA the take-back would take of those AMayTake allows (AForced: the cells whose
// days and groups it does not judge by the spread and the doubles), each with the rule it breaks; the
// cells stay.
std::vector<TTaken> WouldTakeBack(const std::function<bool(int, int)>& AMayTake,
                                  const std::function<bool(int, int)>& AForced);

// The periods PossibleAA would leave once TakeBackBrokenRules(ABefore, AKeep) had taken what it takes
// (ABefore empty: nothing may be taken); the cells stay.
int LeftAfterTakeBack(const Array2DByte& ABefore, const Array2DBoolean* AKeep);

// The cells as the preparation leaves them, a cell closed by nothing but clashes counted open (code 1):
// the walk over complete timetables, which holds the allocations itself, reads them. With AForGood, a
// clash with an allocation the run may not move closes the cell: what no timetable can place is judged on
// those.
Array2DByte OpenToTheRun(bool AForGood = false);

// The result of a run that began in ABefore, with AOpen the cells open to it (OpenToTheRun), and ends in
// PossibleAA with AForced cells placed against a rule (holding a resource twice AHeldTwice times): how it
// ended, the periods left, what no timetable can place and the engine's advice for the state it ends in
// (an infeasibility the analysis finds in it, and the row furthest from its periods).
AllocationRun::TRunResult RunResult(const Array2DByte& ABefore, const Array2DByte& AOpen, const TRunStop& AStop,
                                    int AForced = 0, int AHeldTwice = 0);

// AResult's advice made again on the cells PossibleAA holds, where the steps after the run's close changed
// them: the engine prepared again with those cells placed, so that the counts the advice reads are theirs.
// The cells and the display copy stay as they are; no advice where that stops on an internal error.
void AdviseOnTheCells(AllocationRun::TRunResult& AResult, bool ALocked);

// Runs ABody; on an internal error the engine's cells and the display copy are put back as they were
// before it, and AFailed is the run's end on it (Failed), for the driver to close. False when it stopped
// on one.
bool RunGuarded(const std::function<void()>& ABody, AllocationRun::TRunResult& AFailed);

// How many of the cells, each given by the code bits of the rules it breaks, break each kind of rule:
// "2 against unavailability, 1 against the spread".
QString CellsAgainst(const std::vector<int>& ACellBits);

}  // namespace SecondGeneration
