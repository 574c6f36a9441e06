#pragma once
#include <QString>

// Opens a data file in its module, chosen by its extension (".sof9", ".tdf9", ".dof9"), after the
// existence and in-use checks; the module's current file is given up first.
void FileChange(const QString& path);
