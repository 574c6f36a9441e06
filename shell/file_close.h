#pragma once
// The save question asked before a module's file is left, and the closing of each module's open file.
#include <QString>

// Asks to save the current module's changes ("Save changes to <name><tail>"). False when the user
// cancelled, the save failed, or the module is not ready to save (nothing may be left then).
bool SaveFileIfChanges(const QString& AFileName, const QString& ATail);

// Close the module's open file; false when the close was refused (the file then stays open).
bool FileCloseSO();
bool FileCloseTD();
bool FileCloseDO(bool ASkipSaving);
void ResetDODisplay();
