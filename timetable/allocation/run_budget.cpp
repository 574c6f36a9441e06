#include "timetable/allocation/run_budget.h"

#include <algorithm>

#include "timetable/allocation/second_generation_trial.h"

namespace AllocationRun {

TRunBudget::TRunBudget(const TRunStop& APress, TMode AMode, const TPatiences& APatiences)
    : fPress(APress), fThreePhases(AMode == TMode::ThreePhases), fPatiences(APatiences) {
  Share(0);
}

void TRunBudget::Share(double APrepared) {
  if (fThreePhases)
    fSteps = fPress.Earlier(std::max(fPress.Seconds() / 6, SecondGeneration::ForcingSeconds(fPress, APrepared)) +
                            fPress.Seconds() / 12);
}

TRunStop TRunBudget::OneRunSearch(int ASetAside) const {
  if (Walks(ASetAside) || ForcesOnAStall(ASetAside))
    return Searches().Stalling(fPatiences.search, fPatiences.searchInAll);
  return fPress.Earlier(fPress.Seconds() - std::min(fPress.Seconds() / 2, fSteps.Seconds() * 2 / 3));
}

TRunStop TRunBudget::OneRunFill(int ASetAside) const {
  if (Walks(ASetAside)) return Searches().Stalling(fPatiences.fillBeforeTheWalk);
  return ForcesOnAStall(ASetAside) ? fSteps.Stalling(fPatiences.fillBeforeTheForcing) : fSteps;
}

TRunStop TRunBudget::FirstGenerationFirst() const {
  return Searches().Stalling(fPatiences.search, fPatiences.fromTheStartInAll);
}

bool TRunBudget::RoomForFirstGenerationFirst(double APrepared) const {
  return fSteps.SecondsLeft() > fPress.Seconds() / 15 + 2 * APrepared;
}

double TRunBudget::LateFillSeconds() const { return std::min(1.0, fPress.SecondsLeft() / 2); }

TRunStop TRunBudget::Searches() const { return fSteps.Earlier(std::min(1.0, fSteps.Seconds() / 60)); }

TRunBudget::TSearchAgain TRunBudget::FirstGenerationSearchAgain(const TRunStop& ASearches) const {
  return {ASearches.Stalling(fPatiences.searchAgainBeforeTheFill), ASearches.Elapsed() + ASearches.SecondsLeft() / 2};
}

bool TRunBudget::FirstGenerationStartsOver(bool ASomeSetAside) const {
  return !ASomeSetAside && fSteps.Limited() && fPatiences.fillBeforeStartingOver > 0;
}

TRunStop TRunBudget::FirstGenerationFill(const TRunStop& ASearches, int ALeft, bool AStartsOver) const {
  if (!AStartsOver) return ASearches;
  // Counted from the state it starts from: a fill that leaves no fewer than that has not gained.
  const TRunStop fill = ASearches.Counting();
  fill.Reached(ALeft);
  return fill.Stalling(fPatiences.fillBeforeStartingOver);
}

TRunBudget::TSearchAgain TRunBudget::FirstGenerationStartOver(const TRunStop& ASearches) const {
  return {ASearches, ASearches.Elapsed() + std::max(3.0, fSteps.Seconds() / 8)};
}

TRunBudget::TSearchAgain TRunBudget::FromTheStartSearchAgain(const TRunStop& ASearches) {
  return {ASearches, ASearches.Elapsed() + ASearches.SecondsLeft() / 2};
}

TRunStop TRunBudget::FromTheStartFill(const TRunStop& ASearches) {
  return ASearches.Earlier(ASearches.SecondsLeft() * 2 / 3);
}

}  // namespace AllocationRun
