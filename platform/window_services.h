#pragma once
// Small services of the windowing system: letting pending events through and bringing a window to the
// front.
class QWidget;

namespace Platform {

// Handles the events waiting in the queue, as a long operation does between its steps.
void ProcessMessages();

// Shows the window un-minimised, raises it and gives it the focus.
void BringWindowToFront(QWidget* AWindow);

}  // namespace Platform
