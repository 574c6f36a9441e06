/*
 * Builds a zip archive wholly in memory and, if asked, saves it to disk. ZipPackage loads the
 * entries' contents into byte arrays, adds them to a libzip archive that writes into a memory
 * buffer, closes it and reads the buffer back. WriteZipFile passes that result on to
 * SaveZipPackage. An empty byte array stands for failure between the steps.
 */
#include "platform/zip_writer.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <ctime>

namespace Platform {

namespace {

time_t EntryTime(const TZipEntry& entry) {
  QDateTime when = entry.modified;
  if (!when.isValid() && !entry.sourceFile.isEmpty()) when = QFileInfo(entry.sourceFile).lastModified();
  if (when.isValid()) return time_t(when.toSecsSinceEpoch());
  // Local time, as zip stores it.
  std::tm stamp{};
  // tm_year counts from 1900, so 100 is the year 2000; tm_mon stays 0, January, and -1 lets mktime
  // work out summer time.
  stamp.tm_year = 100;
  stamp.tm_mday = 1;
  stamp.tm_isdst = -1;
  return std::mktime(&stamp);
}

}  // namespace

QByteArray ZipPackage(const QList<TZipEntry>& entries, TZipLevel level, QString* error) {
  // The text is copied out before zip_error_fini, which frees it.
  const auto fail = [error](const QString& what, zip_error_t* ze) {
    if (error) *error = what + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(ze));
    zip_error_fini(ze);
    return QByteArray();
  };
  // Files are read first, so that a missing one names itself and the archive's bytes stay alive.
  QList<QByteArray> contents;
  contents.reserve(entries.size());
  for (const TZipEntry& entry : entries) {
    if (entry.sourceFile.isEmpty()) {
      contents.append(entry.bytes);
      continue;
    }
    QFile file(entry.sourceFile);
    if (!file.open(QIODevice::ReadOnly)) {
      if (error) *error = entry.sourceFile + QStringLiteral(": ") + file.errorString();
      return QByteArray();
    }
    contents.append(file.readAll());
  }
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!source) return fail(QStringLiteral("the archive could not be started"), &ze);
  zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &ze);
  if (!archive) {
    zip_source_free(source);
    return fail(QStringLiteral("the archive could not be started"), &ze);
  }
  // The archive owns the source once opened, and closing or discarding it drops that reference.
  // This second one keeps the buffer readable after zip_close; each path below gives it back.
  zip_source_keep(source);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QByteArray& bytes = contents[i];
    // The final 0 leaves ownership with contents: libzip does not copy the bytes and reads them in
    // zip_close, so contents must outlive that call.
    zip_source_t* entry = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    const zip_int64_t index =
        entry ? zip_file_add(archive, entries[i].name.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The archive takes over an entry's source only when zip_file_add succeeds.
      if (entry) zip_source_free(entry);
      zip_error_set(&ze, zip_error_code_zip(zip_get_error(archive)), 0);
      zip_discard(archive);
      zip_source_free(source);
      return fail(entries[i].name + QStringLiteral(" could not be added"), &ze);
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(level));
    zip_file_set_mtime(archive, zip_uint64_t(index), EntryTime(entries[i]), 0);
  }
  // Entries are compressed here; after a failure the archive is still open and must be discarded,
  // once its error has been copied.
  if (zip_close(archive) != 0) {
    zip_error_set(&ze, zip_error_code_zip(zip_get_error(archive)), 0);
    zip_discard(archive);
    zip_source_free(source);
    return fail(QStringLiteral("the archive could not be written"), &ze);
  }
  QByteArray package;
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0) {
    package.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_source_read(source, package.data(), stat.size);
    zip_source_close(source);
    if (read != zip_int64_t(stat.size)) package.clear();
  }
  zip_source_free(source);
  zip_error_fini(&ze);
  if (package.isEmpty() && error) *error = QStringLiteral("the archive could not be read back");
  return package;
}

bool WriteZipFile(const QString& path, const QList<TZipEntry>& entries, TZipLevel level, QString* error) {
  const QByteArray package = ZipPackage(entries, level, error);
  // When packing fails, path is not touched and error keeps the packing's reason.
  return !package.isEmpty() && SaveZipPackage(path, package, error);
}

bool SaveZipPackage(const QString& path, const QByteArray& package, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace Platform
