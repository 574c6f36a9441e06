#pragma once
#include <QString>

namespace Platform {
enum class TSpecialFolder { Documents, AppData, LocalAppData, Desktop, Temp, ProgramFolder, Home };
// The folder without a trailing separator; tests redirect Documents and AppData to temporary folders.
QString SpecialFolder(TSpecialFolder folder);
void OverrideSpecialFolder(TSpecialFolder folder, const QString& path);  // empty removes the override
}  // namespace Platform
