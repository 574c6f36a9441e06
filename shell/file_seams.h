#pragma once
// The file commands of the three modules that the shell calls: opening a file named on the command
// line, saving from the header strip and closing at shut-down. The file subsystems fill them in; an
// empty entry does nothing, and an empty close succeeds (there is then no file it could have opened).
#include <QString>
#include <functional>

struct TFileSeams {
  std::function<void(const QString& AFileName)> OpenSOFile, OpenTDFile, OpenDOFile;
  std::function<bool(const QString& AFileName)> FileNotInUse;  // shows its own message when in use
  std::function<void()> SaveSOFile, SaveTDFile;
  std::function<void(bool AForce)> SaveDOFile;
  std::function<bool()> FileCloseSO, FileCloseTD;
  std::function<bool(bool ASkipSaving)> FileCloseDO;
  std::function<void()> PrintGridClick, PrintNotesShowModal;
};

extern TFileSeams FileSeams;
