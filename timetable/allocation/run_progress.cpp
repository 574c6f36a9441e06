/*
 * Carries the best state a run would keep from the engines to one display. Engines report through
 * the free functions, which reach the run under way by gCurrent and do nothing while it is null.
 * Offer takes a state only when its count falls, ShowIfDue spaces the showings out, and End sends
 * what still waits before the result.
 */
#include "timetable/allocation/run_progress.h"

#include <algorithm>
#include <utility>

#include "core/progress.h"
#include "timetable/allocation/periods_left.h"

namespace AllocationRun {

QString LeftCaption(int ALeft, int AMulti) {
  QString st = "Automatic Allocate ... " + QString::number(ALeft) + " group periods ";
  if (AMulti >= 0) st += "(" + QString::number(AMulti) + " are multi class group periods) ";
  return st + "left to allocate ";
}

void TProgressCaption::Begin(const QString& ASubHeading, const TShownState& AState) {
  Progress().PBarSetUpCancel(LeftCaption(AState.left, AState.multi), ASubHeading, std::max(1, AState.periods), true);
  // The bar stands at the periods placed: 40 in all with 12 left gives 28.
  Progress().PBarPosition(std::max(0, AState.periods - AState.left));
}

void TProgressCaption::Show(const TShownState& AState) {
  Progress().PBarCaption(LeftCaption(AState.left, AState.multi));
  Progress().PBarPosition(std::max(0, AState.periods - AState.left));
}

void TProgressCaption::End(const TShownState& AState) {
  Show(AState);
  Progress().PBarDrawNow();
}

namespace {
IRunProgress* gInstalled = nullptr;
TRunProgress* gCurrent = nullptr;
QString gNamed;  // of the innermost TStepNamed that lives
// A state kept is shown at most this often: a paint of the form's grid costs more than many steps.
constexpr std::chrono::milliseconds kShowGap{500};

IRunProgress& CaptionAlone() {
  static TProgressCaption caption;
  return caption;
}
}  // namespace

void InstallRunProgress(IRunProgress* AProgress) { gInstalled = AProgress; }

TRunProgress::TRunProgress() : fDisplay(gInstalled ? gInstalled : &CaptionAlone()), fOuter(gCurrent) {
  // An empty array has nothing placed, so the count left on it is the bar's whole.
  fPeriods = PeriodsLeft(Array2DByte());
  gCurrent = this;
}

TRunProgress::~TRunProgress() { gCurrent = fOuter; }

TRunProgress* TRunProgress::Current() { return gCurrent; }

TShownState TRunProgress::Shown() const {
  // A display that draws no cells is pointed at the live ones, which the search may have changed
  // since.
  return {fLeast, fMulti, fPeriods, fDisplay->DrawsTheCells() ? &fCells : &TheCells.PossibleAA};
}

void TRunProgress::Offer(int ALeft) {
  const int left = ShownLeft(ALeft);
  // A negative fLeast means nothing is kept yet. An equal count is refused too: after 40, neither
  // 45 nor 40 passes, but 38 does.
  if (fLeast >= 0 && left >= fLeast) return;
  fLeast = left;
  fMulti = AutoTrial == 2 ? MultiClassPeriodsLeft(TheCells.PossibleAA) : -1;
  if (fDisplay->DrawsTheCells()) fCells = TheCells.PossibleAA;
  fPending = true;
  // The first state is shown at once, later ones once kShowGap has passed.
  ShowIfDue(!fShownOnce);
}

void TRunProgress::ShowIfDue(bool ANow) {
  if (!fPending) return;
  const auto now = std::chrono::steady_clock::now();
  // fPending stays set here, so a later call shows the state.
  if (!ANow && now - fShown < kShowGap) return;
  fShown = now;
  fPending = false;
  fShownOnce = true;
  fDisplay->Show(Shown());
}

void TRunProgress::End(int ALeft) {
  // A state kept and not yet shown is shown first: the close repeats the count the run went down to.
  if (fPending) {
    fPending = false;
    fDisplay->Show(Shown());
  }
  // The result replaces the least count even where it is higher.
  fLeast = ShownLeft(ALeft);
  fMulti = -1;
  // The live cells are handed over, so PossibleAA must already hold the result.
  fDisplay->End({fLeast, -1, fPeriods, &TheCells.PossibleAA});
}

void Kept(int ALeft) {
  if (gCurrent && gCurrent->fNotKept == 0) gCurrent->Offer(ALeft);
}

TNotKept::TNotKept() {
  // A counter rather than a flag, so that guards can nest. The same run must be current when the
  // guard dies.
  if (gCurrent) ++gCurrent->fNotKept;
}

TNotKept::~TNotKept() {
  if (gCurrent) --gCurrent->fNotKept;
}

int KeptLeast() { return gCurrent ? gCurrent->fLeast : -1; }

void Step(const QString& ASubHeading) {
  if (!gCurrent) return;
  if (gCurrent->fLeast < 0) gCurrent->Offer(PeriodsLeft(TheCells.PossibleAA));
  // Begin below shows the newest state itself, so nothing waits any more and the gap starts
  // afresh.
  gCurrent->fPending = false;
  gCurrent->fShownOnce = true;
  gCurrent->fShown = std::chrono::steady_clock::now();
  gCurrent->fDisplay->Begin(gNamed.isEmpty() ? ASubHeading : gNamed, gCurrent->Shown());
}

// The exchange sets gNamed before Step reads it and keeps the outer name for the destructor to
// restore.
TStepNamed::TStepNamed(const QString& ASubHeading) : fOuter(std::exchange(gNamed, ASubHeading)) { Step(ASubHeading); }

TStepNamed::~TStepNamed() { gNamed = fOuter; }

void ShowNowAndThen() {
  if (gCurrent) gCurrent->ShowIfDue(false);
}

void ShowGroupInGrid(TGroupTD* AGroup, int AColumn, bool AShow) {
  if (!gCurrent) return;
  gCurrent->fDisplay->ShowGroup(AGroup, AColumn, AShow);
  gCurrent->ShowIfDue(false);
}

}  // namespace AllocationRun
