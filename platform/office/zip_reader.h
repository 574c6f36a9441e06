#pragma once
// Reads the entries of a zip archive (stored or deflated) into memory, or one entry piece by piece.
#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace Platform {

// What the entries of one archive may unpack to, all together (and one entry read piece by piece).
inline constexpr qint64 kZipMaxUnpacked = qint64(512) << 20;

// Entry name to contents; false when the file is missing or not a readable zip archive, and when its entries
// claim more than their packed bytes can hold or more than kZipMaxUnpacked together.
bool ReadZipEntries(const QString& path, QMap<QString, QByteArray>& entries);
bool ReadZipEntriesFromBytes(const QByteArray& zip, QMap<QString, QByteArray>& entries);

// The archive file's bytes; false when it is missing or larger than kZipMaxUnpacked.
bool ReadZipFile(const QString& path, QByteArray& zip);
// The entries the archive's directory names; false when the directory is damaged.
bool ZipEntryNames(const QByteArray& zip, QStringList& names);
// The named entry unpacked into sink a piece at a time, so that only a piece is held; false when the
// entry is missing or damaged, unpacks to other than its size header, or the sink answers false.
bool ReadZipEntryInPieces(const QByteArray& zip, const QString& name,
                          const std::function<bool(QByteArrayView)>& sink);

}  // namespace Platform
