#pragma once
// The timetable file and the application: opening a file into a new timetable model, the open and new
// commands, and saving the open file with its backups.
#include <QString>

#include "files/xml/timetable/save_td_control.h"  // SaveTDActive, set while SaveTDFile runs

// Closes the open timetable file and reads the named one into a new model; a new file's settings are not
// read. A failed read closes the file again.
void OpenTDFile(const QString& FileName, bool newFile);
void ChangeTDFile();  // the open command
void NewTDFile();     // the new command
// Saves the open file when it has changes, then writes its corruption copy and automatic backup. True
// only when the file was written.
bool SaveTDFile();
// The copies made after the timetable file was written: the corruption copy and the automatic backups.
void BackupSavedTDFile(const QString& APath);

// Fills in the timetable module's file operations for the shell.
void InstallTimetableFileSeams();
