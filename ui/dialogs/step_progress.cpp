#include "ui/dialogs/step_progress.h"

#include <QApplication>
#include <QWidget>

#include "platform/modal_service.h"
#include "platform/screen_hand_over.h"
#include "platform/window_services.h"

TStepProgress::TStepProgress(bool& AResponseCancel, bool& AShowCancelButton)
    : fResponseCancel(AResponseCancel), fShowCancelButton(AShowCancelButton) {}

TStepProgress::~TStepProgress() { HoldBusyCursor(false); }

void TStepProgress::LetMessagesThrough() {
  if (QCoreApplication::instance()) Platform::ProcessMessages();
}

void TStepProgress::RefreshOnTheScreen() {
  Platform::OnTheScreen([this] { Refresh(); });
}

bool TStepProgress::CanMakeForm() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void TStepProgress::SetUpSteps(const QString& AHeading, const QString& ASubHeading, bool ACanCancel, int ASteps) {
  HoldBusyCursor(true);
  if (ACanCancel) fResponseCancel = false;
  fCancelShown = ACanCancel;
  fCaption = AHeading;
  fSubHeading = ASubHeading;
  fMax = ASteps + 3;
  fPosition = 3;
  fDrawn = {};
  fDrawPending = false;
  fLetThrough = false;
  fShown = {};
}

void TStepProgress::Show() {
  fVisible = true;
  fShownBesideTheScreen = Platform::BesideTheScreen();
  Platform::OnTheScreen([this] {
    if (QWidget* form = FormWindow(true)) {
      // Filled before it is shown: a window given its caption after goes on the screen a moment with the
      // caption before, or with none (the window system shows the program's name). Placed once filled, as
      // it is then as wide as its caption; left where it is while it is up.
      Refresh();
      if (!form->isVisible()) Platform::CentreOverMainWindow(*form);
      form->show();
      form->raise();
    }
    Refresh();
  });
  LetMessagesThrough();
}

void TStepProgress::PBarPosition(int APosition) {
  if (APosition < 0 || APosition > fMax) return;
  fPosition = APosition;
  Redraw(true);
}

void TStepProgress::PBarCaption(const QString& ACaption) {
  fCaption = ACaption;
  Redraw(false);
}

void TStepProgress::Redraw(bool ALetMessagesThrough) {
  // Long work that polls Cancel steps hundreds of times a second, and a form drawn and sent to the window
  // system at each step costs more than the work; the first step that lets messages through after a
  // set-up always does, so that the form is painted before the work goes on.
  if (fCancelShown && fVisible && !(ALetMessagesThrough && !fLetThrough)) {
    const auto now = std::chrono::steady_clock::now();
    if (now - fDrawn < std::chrono::milliseconds(100)) {
      fDrawPending = true;
      return;
    }
    fDrawn = now;
  }
  fDrawPending = false;
  RefreshWhenChanged();
  if (!ALetMessagesThrough) return;
  fLetThrough = true;
  LetMessagesThrough();
}

void TStepProgress::RefreshWhenChanged() {
  // Only the throttled long work skips: elsewhere each step draws as it always has.
  const TShown now{fCaption, fSubHeading, fMax, fPosition, fCancelShown};
  if (fCancelShown && fVisible && now == fShown) return;
  fShown = fCancelShown && fVisible ? now : TShown{};
  RefreshOnTheScreen();
}

void TStepProgress::DrawPending() {
  if (!fDrawPending) return;
  fDrawPending = false;
  fDrawn = std::chrono::steady_clock::now();
  RefreshWhenChanged();
}

void TStepProgress::DrawNow() {
  if (!fVisible) return;
  fDrawPending = false;
  fDrawn = std::chrono::steady_clock::now();
  fShown = {};
  RefreshOnTheScreen();
  LetMessagesThrough();
}

void TStepProgress::PBarPosUp() {
  if (!fVisible || fPosition >= fMax) return;
  if (fRaiseOnStep)
    Platform::OnTheScreen([this] {
      if (QWidget* form = FormWindow(false)) form->raise();
    });
  PBarPosition(fPosition + 1);
}

void TStepProgress::PBarPosUpWithProgressDetails() {
  if (fPosition >= fMax) return;
  fSubHeading += QStringLiteral("  ( %1 of %2 )").arg(fPosition + 1 - 3).arg(fMax - 3);
  PBarPosition(fPosition + 1);
}

void TStepProgress::PBarPosUpSubHeading(const QString& ASubHeading) {
  fSubHeading = ASubHeading;
  RefreshOnTheScreen();
  PBarPosUp();
}

void TStepProgress::PBarSubHeadingPosition(const QString& ASubHeading, int APosition) {
  fSubHeading = ASubHeading;
  PBarPosition(APosition);
}

void TStepProgress::PBarResume() {
  if (fVisible) return;
  HoldBusyCursor(true);
  Show();
}

void TStepProgress::Hide() {
  Platform::OnTheScreen([this] {
    if (QWidget* form = FormWindow(false)) form->hide();
  });
  fVisible = false;
  fResponseCancel = false;
  fShowCancelButton = false;
}

void TStepProgress::Close() {
  if (fVisible) Hide();
  HoldBusyCursor(false);
}

// The busy cursor is held once however often the progress is set up, hidden and shown again, so that
// Close gives it back whole.
void TStepProgress::HoldBusyCursor(bool AHold) {
  if (fHoldsBusyCursor == AHold) return;
  fHoldsBusyCursor = AHold;
  Platform::OnTheScreen([AHold] { ModalService::SetBusyCursor(AHold); });
}
