#pragma once
// Reads the entries of a zip archive (stored or deflated) into memory.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace Platform {

// What the entries of one archive may unpack to, all together.
inline constexpr qint64 kZipMaxUnpacked = qint64(512) << 20;

// Entry name to contents; false when the file is missing or not a readable zip archive, and when its entries
// claim more than their packed bytes can hold or more than kZipMaxUnpacked together.
bool ReadZipEntries(const QString& path, QMap<QString, QByteArray>& entries);
bool ReadZipEntriesFromBytes(const QByteArray& zip, QMap<QString, QByteArray>& entries);

}  // namespace Platform
