/*
 * Builds the archive in a libzip memory source, reads the finished bytes back, and for
 * WriteZipFile puts them on disk through a QSaveFile. Most of the care goes into ownership: libzip
 * takes over a source when a call succeeds and leaves it with the caller when it fails. An empty
 * array is the sign of failure that WriteZipFile tests.
 */
#include "platform/office/zip_writer.h"

#include <zip.h>

#include <QSaveFile>
#include <ctime>

namespace Platform {

namespace {

// Years count from 1900 and months from 0. Zip dates carry no time zone, so midnight is built in
// local time, and -1 lets mktime work out daylight saving.
time_t FixedStamp() {
  std::tm stamp{};
  stamp.tm_year = 100;
  stamp.tm_mday = 1;
  stamp.tm_isdst = -1;
  return std::mktime(&stamp);
}

}  // namespace

QByteArray ZipPackage(const QList<TZipEntry>& entries, QString* error) {
  // The text belongs to the error object, so it is copied before zip_error_fini; ze is not usable
  // afterwards.
  const auto fail = [error](const char* what, zip_error_t* ze) {
    if (error) *error = QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(ze));
    zip_error_fini(ze);
    return QByteArray();
  };
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &ze);
  if (!source) return fail("the archive could not be started", &ze);
  zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &ze);
  if (!archive) {
    zip_source_free(source);
    return fail("the archive could not be started", &ze);
  }
  // The archive now owns the source and would release it in zip_close. This second reference keeps
  // the written bytes readable and must be given back by zip_source_free on each path below.
  zip_source_keep(source);
  const time_t fixed = FixedStamp();
  for (const TZipEntry& item : entries) {
    zip_source_t* entry = zip_source_buffer(archive, item.bytes.constData(), zip_uint64_t(item.bytes.size()), 0);
    const zip_int64_t index =
        entry ? zip_file_add(archive, item.name.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8) : -1;
    // A name already in the archive also ends here, as overwriting is not requested. The error
    // code is fetched before zip_discard, which destroys the archive holding it.
    if (index < 0) {
      if (entry) zip_source_free(entry);
      zip_error_set(&ze, zip_error_code_zip(zip_get_error(archive)), 0);
      zip_discard(archive);
      zip_source_free(source);
      return fail("an entry could not be added", &ze);
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    const time_t when = item.modified.isValid() ? time_t(item.modified.toSecsSinceEpoch()) : fixed;
    zip_file_set_mtime(archive, zip_uint64_t(index), when, 0);
  }
  // The entries' bytes stay alive until the archive is written.
  if (zip_close(archive) != 0) {
    zip_error_set(&ze, zip_error_code_zip(zip_get_error(archive)), 0);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    zip_source_free(source);
    return fail("the archive could not be written", &ze);
  }
  QByteArray package;
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0) {
    package.resize(qsizetype(stat.size));
    const zip_int64_t read = zip_source_read(source, package.data(), stat.size);
    zip_source_close(source);
    // A short read would be a broken archive, so it is turned into the empty result.
    if (read != zip_int64_t(stat.size)) package.clear();
  }
  zip_source_free(source);
  if (package.isEmpty() && error) *error = QStringLiteral("the archive could not be read back");
  return package;
}

bool WriteZipFile(const QString& path, const QList<TZipEntry>& entries, QString* error) {
  const QByteArray package = ZipPackage(entries, error);
  if (package.isEmpty()) return false;
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and commit puts it in place; if any step fails, the
  // existing file stays as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace Platform
