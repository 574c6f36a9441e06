#pragma once
// The save question asked before a module's file is left, and the closing of each module's open file.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

// Asks to save the current module's changes ("Save changes to <name><tail>"). False when the user
// cancelled, the save failed, or the module is not ready to save (nothing may be left then).
bool SaveFileIfChanges(const QString& AFileName, const QString& ATail);

// Close the module's open file; false when the close was refused (the file then stays open).
bool FileCloseSO();
bool FileCloseTD();
bool FileCloseDO(bool ASkipSaving);
// The module's close, saving not skipped; true for the home page and the staff viewer.
bool FileClose(TModule AModule);
void ResetDODisplay();
// The program is being ended from outside (a logout, a kill): nothing is asked and no data file is
// written. Each open file's unsaved changes go into its automatic backup and the files are closed without
// a question; the answer is the files whose lock files are to go once the program's work has ended.
QStringList FilesCloseOnTermination();
// The same for the program's own answer to the request: every event loop is told to end first (a
// message box up at the time, and one the backup shows, return at once), so that nothing waits for an
// answer.
QStringList EndOnTermination();
