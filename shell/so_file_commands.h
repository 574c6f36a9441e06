#pragma once
// The options file and the application: opening a file into new options lists, the open and new commands,
// linking the timetable, saving with its backups, and making an exam file from the open file.
#include <QString>

// Closes the open options file and reads the named one; a file that does not read completely leaves no
// options file open. Reopening the open file asks first.
void OpenSOFile(const QString& FileName);
void ChangeSOFile();  // the open command
void NewSOFile();     // the new command
// Links a version-9 timetable to the open file, or removes the link.
void FileOpenSOTT();
// Saves the open file when it has changes, then writes its protective copy and automatic backup. True only
// when the file was written.
bool SaveSOFile();
// "Save As Exam...": the open file saved, copied to a chosen name and turned into an exam file there.
void SaveAsExam();

// The linked timetable changed on disk after it was last read for the open file; and reading it again.
bool LinkedTimetableModifiedSO();
void RereadLinkedTimetableSO();

// Fills in the options module's file operations for the shell.
void InstallOptionsFileSeams();
