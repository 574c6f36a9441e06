#pragma once
// Writing zip archives on libzip: entries from memory or from files on disk, deflated, names stored in
// UTF-8 with "/" between folders.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Platform {

struct TZipEntry {
  QString name;        // the entry's name inside the archive
  QByteArray bytes;    // the contents, unless sourceFile is set
  QString sourceFile;  // a file whose bytes are the contents, read when the archive is written
  QDateTime modified;  // the entry's time; invalid takes the source file's time, else 1 January 2000
};

enum class TZipLevel { Fastest = 1, Default = 6 };

// The whole archive in memory; empty with the reason when it cannot be made.
QByteArray ZipPackage(const QList<TZipEntry>& entries, TZipLevel level, QString* error = nullptr);
// Writes an archive made in memory under path; an existing file is replaced only once the new one is whole.
bool SaveZipPackage(const QString& path, const QByteArray& package, QString* error = nullptr);
// Makes and writes the archive.
bool WriteZipFile(const QString& path, const QList<TZipEntry>& entries, TZipLevel level, QString* error = nullptr);

}  // namespace Platform
