#pragma once
// Reads the entries of a zip archive (stored or deflated) into memory.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace Platform {

// Entry name to contents; false when the file is missing or not a readable zip archive.
bool ReadZipEntries(const QString& path, QMap<QString, QByteArray>& entries);

}  // namespace Platform
