#pragma once
// The file name of one of the suite's programs on this system: "CorvelleIX.exe" on Windows, "CorvelleIX"
// elsewhere.
#include <QString>

namespace Platform {
QString ExecutableFileName(const QString& ABaseName);
}
