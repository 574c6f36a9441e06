#pragma once
// Shortcuts that start a program: a shell link (".lnk") on Windows, a desktop entry (".desktop")
// elsewhere.
#include <QString>

namespace Platform {

// The file name of a shortcut called AName: "AName.lnk" on Windows, "AName.desktop" elsewhere.
QString ShortcutFileName(const QString& AName);
// Writes a shortcut at ALinkPath that starts ATarget in AWorkingFolder, replacing an existing one; false
// when it cannot be written.
bool CreateShortcut(const QString& ALinkPath, const QString& ATarget, const QString& AWorkingFolder,
                    const QString& AName);

}  // namespace Platform
