/*
 * Derives each step's stop from two others: fPress, which stays fixed, and fSteps, which
 * LeaveRoomForTheClose and ShareTheForcing can replace. Stops are worked out when asked for, so
 * those two calls belong before the first request; a stop handed out earlier does not follow the
 * change. The two FromTheStart methods use only the stop and patiences they are given.
 */
#include "timetable/allocation/run_budget.h"

#include <algorithm>

namespace AllocationRun {

// fSteps is computed from fPress and fThreePhases, so it must stay declared after them in the
// class.
TRunBudget::TRunBudget(const TRunStop& APress, TMode AMode, const TPatiences& APatiences)
    : fPress(APress),
      fThreePhases(AMode == TMode::ThreePhases),
      fPatiences(APatiences),
      fSteps(fThreePhases ? fPress.Earlier(ForcingQuarter(fPress.Seconds())) : fPress) {}

void TRunBudget::LeaveRoomForTheClose(double ASeconds) {
  if (!fSteps.Limited()) return;
  fClose = ASeconds;
  if (!fThreePhases) fSteps = fSteps.Earlier(ASeconds);
}

bool TRunBudget::RoomToForce() const { return fPress.SecondsLeft() > fClose; }

// Starting from fPress replaces the constructor's quarter instead of adding to it. With a limit of
// 60 seconds, a preparation of 0.5 gives a share of 5, one of 1 gives 8, and one of 3 is capped at
// 15.
void TRunBudget::ShareTheForcing(int ASetAside, double APrepared) {
  if (!fThreePhases || ASetAside > 0 || !fPress.Limited()) return;
  const double limit = fPress.Seconds();
  fSteps = fPress.Earlier(std::min(ForcingQuarter(limit), std::max(limit / 12, 8 * APrepared)));
}

TRunStop TRunBudget::OneRunSearch(int ASetAside) const {
  if (ForcesOnAStall(ASetAside)) return Searches().Stalling(fPatiences.search, fPatiences.searchBeforeTheForcing);
  if (Walks(ASetAside)) return Searches().Stalling(fPatiences.search, fPatiences.searchInAll);
  // With a limit of 60 seconds and steps of 45, both bounds are 30, so the search ends 30 seconds
  // before the press does.
  return fPress.Earlier(fPress.Seconds() - std::min(fPress.Seconds() / 2, fSteps.Seconds() * 2 / 3));
}

TRunStop TRunBudget::OneRunFill(int ASetAside) const {
  if (Walks(ASetAside)) return Searches().Stalling(fPatiences.fillBeforeTheWalk);
  return ForcesOnAStall(ASetAside) ? fSteps.Stalling(fPatiences.fillBeforeTheForcing) : fSteps;
}

TOneRunSearchAgain TRunBudget::OneRunSearchAgain(int ASetAside) const {
  if (!Walks(ASetAside)) return {};
  return {fPatiences.searchAgainBeforeTheSecondFill, fPatiences.searchAgainResourcesBeforeTheWalk};
}

TRunStop TRunBudget::FirstGenerationFirst() const {
  return Searches().Stalling(fPatiences.search, fPatiences.fromTheStartInAll);
}

bool TRunBudget::RoomForFirstGenerationFirst(double APrepared) const {
  return fSteps.SecondsLeft() > fPress.Seconds() / 15 + 2 * APrepared;
}

// With 1.2 seconds left and 0.4 kept for the close, the fill gets 0.4; with less left than the
// close needs, it gets 0.
double TRunBudget::LateFillSeconds() const { return std::min(1.0, std::max(0.0, fPress.SecondsLeft() - fClose) / 2); }

// Steps of 30 seconds keep back half a second, and from 60 seconds on it is one second.
TRunStop TRunBudget::Searches() const { return fSteps.Earlier(std::min(1.0, fSteps.Seconds() / 60)); }

TRunBudget::TSearchAgain TRunBudget::FirstGenerationSearchAgain(const TRunStop& ASearches) const {
  return {ASearches.Stalling(fPatiences.searchAgainBeforeTheFill), fPatiences.searchAgainGivesWay};
}

bool TRunBudget::FirstGenerationStartsOver(bool ASomeSetAside) const {
  return !ASomeSetAside && fSteps.Limited() && fPatiences.fillBeforeStartingOver > 0;
}

namespace {

// A fill within ASearches from a state that leaves ALeft periods, giving way once it has gone APatience
// fills without leaving fewer than that (0: on ASearches alone).
TRunStop StallingFill(const TRunStop& ASearches, int ALeft, int APatience) {
  if (APatience <= 0) return ASearches;
  const TRunStop fill = ASearches.Counting();
  // Recorded before the first fill, so that from 12 periods left, a fill that also leaves 12
  // counts as no gain.
  fill.Reached(ALeft);
  return fill.Stalling(APatience);
}

}  // namespace

TRunStop TRunBudget::FirstGenerationFill(const TRunStop& ASearches, int ALeft, bool AStartsOver) const {
  return AStartsOver ? StallingFill(ASearches, ALeft, fPatiences.fillBeforeStartingOver) : ASearches;
}

TRunBudget::TSearchAgain TRunBudget::FirstGenerationStartOver(const TRunStop& ASearches) const {
  return {ASearches, fPatiences.startOverGivesWay};
}

TRunBudget::TSearchAgain TRunBudget::FromTheStartSearchAgain(const TRunStop& ASearches, const TPatiences& APatiences) {
  return {ASearches, APatiences.fromTheStartGivesWay};
}

TRunStop TRunBudget::FromTheStartFill(const TRunStop& ASearches, const TPatiences& APatiences, int ALeft) {
  return StallingFill(ASearches, ALeft, APatiences.fillBeforeStartingOver);
}

}  // namespace AllocationRun
