#pragma once
#include <QString>

namespace Platform {
// The file version (major, minor, release, build) from the version resource of a Windows executable;
// false when the file is no executable or has no version resource.
bool ExecutableFileVersion(const QString& fileName, int parts[4]);
}  // namespace Platform
