#pragma once
// What the lower layers reach of the frame, the home page, the module lists and the module settings at
// run time. Installed at start-up (InstallFrameHooks); until then each entry does what the code does
// when that part is absent: it answers null, false, 0 or an empty text, or does nothing.
#include <QString>
#include <functional>

#include "platform/colors.h"

struct TFrameHooks {
  // core

  // models and files

  // The current header strip: label 1 shows the text (made when missing) or takes the text colour;
  // label 3 takes the text only when it is shown.
  std::function<void(const QString& AText)> lbl1 = [](const QString&) {};
  std::function<void(TColor AColour)> lbl1FontColour = [](TColor) {};
  std::function<void(const QString& AText)> lbl3IfShown = [](const QString&) {};
  std::function<void()> CloseNotes = [] {};  // the notes form goes away
  std::function<void()> MainList = [] {};    // rebuilds the current task's display
  // The home page's caption of the timetable's linked student files.
  std::function<void()> LinkedStudentFilesCaption = [] {};
  // The timetable file command: saves the open file when it has changes; true when it was written.
  std::function<bool()> SaveTDFile = [] { return false; };
};

TFrameHooks& FrameHooks();
