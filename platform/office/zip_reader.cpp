#include "platform/office/zip_reader.h"

#include <QFile>
#include <zlib.h>

namespace Platform {
namespace {

constexpr qint64 kDeflateMaxRatio = 1032;

quint32 U16(const QByteArray& b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}
quint32 U32(const QByteArray& b, qsizetype at) { return U16(b, at) | U16(b, at + 2) << 16; }

bool Inflate(const char* data, qsizetype size, qsizetype expected, QByteArray& out) {
  out.resize(expected);
  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = uInt(size);
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = uInt(expected);
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  return result == Z_STREAM_END && qsizetype(stream.total_out) == expected;
}

}  // namespace

bool ReadZipEntries(const QString& path, QMap<QString, QByteArray>& entries) {
  entries.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kZipMaxUnpacked) return false;
  return ReadZipEntriesFromBytes(file.readAll(), entries);
}

bool ReadZipEntriesFromBytes(const QByteArray& zip, QMap<QString, QByteArray>& entries) {
  entries.clear();
  qint64 unpacked = 0;
  // The end-of-central-directory record is in the last 64 KiB + 22 bytes.
  qsizetype end = -1;
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 65557; --i)
    if (U32(zip, i) == 0x06054b50) {
      end = i;
      break;
    }
  if (end < 0) return false;
  const quint32 count = U16(zip, end + 10);
  qsizetype at = U32(zip, end + 16);
  for (quint32 n = 0; n < count; ++n) {
    if (at + 46 > zip.size() || U32(zip, at) != 0x02014b50) return false;
    const quint32 method = U16(zip, at + 10);
    const qsizetype packed = U32(zip, at + 20);
    const qsizetype size = U32(zip, at + 24);
    const qsizetype nameLength = U16(zip, at + 28);
    const qsizetype extra = U16(zip, at + 30);
    const qsizetype comment = U16(zip, at + 32);
    const qsizetype local = U32(zip, at + 42);
    const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
    at += 46 + nameLength + extra + comment;
    if (local + 30 > zip.size() || U32(zip, local) != 0x04034b50) return false;
    const qsizetype data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
    if (data + packed > zip.size()) return false;
    // A size header is believed only as far as the packed bytes can hold it (deflate packs at most
    // about 1032 to 1) and within the cap on what an archive may unpack to.
    if (size > packed * kDeflateMaxRatio + 64 || size > kZipMaxUnpacked - unpacked) return false;
    unpacked += size;
    QByteArray contents;
    if (method == 0)
      contents = zip.mid(data, packed);
    else if (method != 8 || !Inflate(zip.constData() + data, packed, size, contents))
      return false;
    entries.insert(name, contents);
  }
  return true;
}

}  // namespace Platform
