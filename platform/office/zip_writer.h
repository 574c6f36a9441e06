#pragma once
// Writes zip archives (deflated entries) on libzip: in memory, or to a file that is replaced whole.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Platform {

struct TZipEntry {
  QString name;  // the path inside the archive, "/" between folders
  QByteArray bytes;
  QDateTime modified;  // invalid: 1 January 2000, so that the bytes depend on the content only
};

// The archive of the entries in their order; empty, with the reason, when it cannot be made.
QByteArray ZipPackage(const QList<TZipEntry>& entries, QString* error = nullptr);
// The archive written to the path, replacing a file of that name only once it is complete.
bool WriteZipFile(const QString& path, const QList<TZipEntry>& entries, QString* error = nullptr);

}  // namespace Platform
