#pragma once
#include <QString>

namespace Platform {
// Windows: the operating system's own folder (the Windows folder; the root folder elsewhere).
enum class TSpecialFolder { Documents, AppData, LocalAppData, Desktop, Temp, ProgramFolder, Home, Windows };
// The folder without a trailing separator; tests redirect Documents and AppData to temporary folders.
QString SpecialFolder(TSpecialFolder folder);
void OverrideSpecialFolder(TSpecialFolder folder, const QString& path);  // empty removes the override
}  // namespace Platform
