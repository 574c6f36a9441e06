/*
 * Sends a run's messages straight to the user, or into the innermost living THeldMessage when
 * there is one. gHeld heads a chain linked through fOuter, so holders must end in the reverse
 * order of their making.
 */
#include "timetable/allocation/run_messages.h"

#include <chrono>
#include <utility>

#include "core/messages.h"
#include "core/progress.h"
#include "platform/window_services.h"

namespace AllocationRun {

namespace {

THeldMessage* gHeld = nullptr;  // the innermost that lives

}  // namespace

void ShowClosingMessage(const QString& AText, bool AError) {
  if (gHeld) {
    gHeld->fText = AText;
    gHeld->fError = AError;
    return;
  }
  Progress().Close();
  if (AError) ShowError(AText);
  else ShowInfo(AText);
}

THeldMessage::THeldMessage() : fOuter(gHeld) { gHeld = this; }

THeldMessage::~THeldMessage() {
  // The outer holder is restored first, since CloseProgress leaves the progress open while gHeld
  // is set.
  gHeld = fOuter;
  CloseProgress();
}

void CloseProgress() {
  if (!gHeld) Progress().Close();
}

void THeldMessage::Show() {
  Progress().Close();
  // Emptied before a box opens, so a second Show finds nothing to repeat.
  const QString text = std::exchange(fText, QString()), after = std::exchange(fAfter, QString());
  // The screen has the result written back; it paints behind the box rather than before it.
  if (!text.isEmpty()) {
    if (fError) ShowError(text);
    else ShowInfoAtOnce(text);
  }
  if (!after.isEmpty()) ShowInfo(after);
}

void ShowAfterTheClosingMessage(const QString& AText) {
  if (gHeld) gHeld->fAfter = AText;
  else ShowInfo(AText);
}


void LetMessagesThroughNowAndThen() { Platform::ProcessMessagesNowAndThen(std::chrono::milliseconds(100)); }

}  // namespace AllocationRun
