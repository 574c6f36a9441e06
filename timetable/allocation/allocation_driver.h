#pragma once
// The first-generation engine's entry points. The caller has run the analysis set-up (and set AutoBlock);
// AutoPrepare builds the run's state (the analysis set-up first when the tables are not the model's),
// AutoStart runs it and ends with a message that says what it did, with the advice when it stopped short,
// AutoClear releases the working arrays. The result is PossibleAA: cells 2, 4 and 6 are allocated.
namespace FirstGeneration {

void AutoPrepare(bool Locked);
void AutoStart();
void AutoClear();
bool FinishAutoAllocations();

// When the designed search stops with periods left, the run searches again from its best state (some
// allocations in the way lifted) until RunSeconds have passed since it started, or RetryPatience searches
// in a row left no fewer periods; the best state is the result. 0 in either: no search again.
extern double RunSeconds;
extern int RetryPatience;

// What the last run did, for the benchmark and the tests.
struct TRunCounters {
  int Passes = 0;         // feasibility passes
  int ChoiceRounds = 0;   // rounds of free choices
  int StepBacks = 0;      // choices taken back to try the next one
  int Retries = 0;        // searches again from the best state
  int RetriesBetter = 0;  // of them, those that left fewer periods
};
const TRunCounters& RunCounters();

}  // namespace FirstGeneration
