#pragma once
// Copies of files for opening without touching the original: each copy keeps the file's name in a
// folder of its own, and the folders are removed when the program ends.
#include <QString>

namespace Platform {

// The copy's path; empty when the file cannot be copied.
QString TemporaryCopy(const QString& path);

}  // namespace Platform

namespace Platform {

// A path for a new file of that name in a folder of its own, removed when the program ends.
QString TemporaryFilePath(const QString& fileName);
// Moves a file made at such a path to a folder of the system's temporary folder that outlives the
// program, keeping its name; answers where it is now (the old path when it cannot be moved).
QString KeepTemporaryFile(const QString& path);

}  // namespace Platform
