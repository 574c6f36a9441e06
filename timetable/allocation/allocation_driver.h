#pragma once
// The first-generation engine's entry points. The caller has run the analysis set-up (and set AutoBlock);
// AutoPrepare builds the run's state, AutoStart runs it and shows the advice when it ends infeasible,
// AutoClear releases the working arrays. The result is PossibleAA: cells 2, 4 and 6 are allocated.
namespace FirstGeneration {

void AutoPrepare(bool Locked);
void AutoStart();
void AutoClear();
bool FinishAutoAllocations();

// What the last run did, for the benchmark and the tests.
struct TRunCounters {
  int Passes = 0;         // feasibility passes
  int ChoiceRounds = 0;   // rounds of free choices
  int StepBacks = 0;      // choices taken back to try the next one
};
const TRunCounters& RunCounters();

}  // namespace FirstGeneration
