#pragma once
// Small services of the windowing system: letting pending events through, bringing a window to the
// front, keeping a window wide enough for its title and placing a window over the main window.
#include <chrono>

class QFileDialog;
class QWidget;

namespace Platform {

// Handles the events waiting in the queue, as a long operation does between its steps.
void ProcessMessages();
// ProcessMessages unless a round of it began less than AGap ago: work that steps thousands of times a
// second lets the messages through now and then, counting the rounds that its other calls let through.
void ProcessMessagesNowAndThen(std::chrono::milliseconds AGap);

// Shows the window un-minimised, raises it and gives it the focus.
void BringWindowToFront(QWidget* AWindow);

// The least width at which the window's frame shows its whole title: the title as the desktop shows it
// (the program's display name appended) in a bold font, and room for the frame's icon and buttons.
int TitleWidth(const QWidget& AWindow);

// Makes the window at least as wide as its title needs.
void KeepTitleWhole(QWidget& AWindow);

// The program's main window: the active window when it is a main window, else the first one shown; null
// when none is shown.
QWidget* MainWindow();

// Moves a window not yet shown to the middle of the main window (of the screen without one), its frame
// kept inside the screen's free area.
void CentreOverMainWindow(QWidget& AWindow);

// A file dialog of our own (not the desktop's) whose detail columns show their texts whole: size, type
// and date as wide as their contents, the name taking the rest.
void FitFileDialogColumns(QFileDialog& ADialog);

}  // namespace Platform
