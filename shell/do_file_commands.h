#pragma once
// The daily module's file commands: opening a daily file, choosing one to open, and the module's entries
// of the shell's file seam.
#include <QString>

// Opens the daily file and its first date; the file open before is closed with the save question first.
void OpenDOFile(const QString& FileName, const QString& FileNameTD = QString());
// Asks for a daily file and opens it; a version-8 file is refused with its message.
void ChangeDOFile();
// Saves the open daily file when forced or when the change test finds a change, then makes the corruption
// copy and the automatic backup; true when the file was written. A file opened under another extension is
// saved beside it as a ".dof9".
bool SaveDOFile(bool AForce = false);
// Fills the daily module's entries of the file seam that its file subsystem answers.
void InstallDailyFileSeams();

inline constexpr char kDOVersion8Refused[] =
    "You selected a Version 8 file. You must create a new Version 9 file and then import the data you require from "
    "the Version 8 file. A Version 9 Timetable file applicable to this data must be published from the Duzivaruz "
    "Aduvirerada module first.";
