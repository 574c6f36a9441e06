/*
 * Finds the archive's central directory at its end, checks it, and unpacks entries from the bytes
 * held in memory. All the public readers go through ZipDirectory, which tests offsets and sizes
 * before Unpack uses them as they are. Unpack hands the contents to a sink in pieces, so
 * collecting an entry whole and streaming it share one path. A false result may come after some
 * pieces or entries were already delivered, so callers must discard what they received.
 */
#include "platform/office/zip_reader.h"

#include <QFile>
#include <QList>
#include <zlib.h>

namespace Platform {
namespace {

// With 100 packed bytes an entry may claim at most 100 * 1032 + 64 = 103264 bytes.
constexpr qint64 kDeflateMaxRatio = 1032;
constexpr qsizetype kPiece = 64 << 10;

// Zip numbers are little-endian: the bytes 34 12 (hex) give 0x1234. The caller makes sure that the
// bytes read lie inside the array.
quint32 U16(const QByteArray& b, qsizetype at) {
  return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
}
quint32 U32(const QByteArray& b, qsizetype at) { return U16(b, at) | U16(b, at + 2) << 16; }

struct TZipDirectoryEntry {
  QString name;
  quint32 method = 0;
  qsizetype packed = 0, size = 0, data = 0;
};

// The central directory, each entry checked against the archive's bytes; false for a damaged archive.
bool ZipDirectory(const QByteArray& zip, QList<TZipDirectoryEntry>& entries) {
  entries.clear();
  // The end-of-central-directory record is in the last 64 KiB + 22 bytes.
  qsizetype end = -1;
  // The search runs backwards because the record may be followed by a comment of up to 65535
  // bytes; 65535 + 22 = 65557. Data shorter than 22 bytes never enters the loop and is refused.
  for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 65557; --i)
    if (U32(zip, i) == 0x06054b50) {
      end = i;
      break;
    }
  if (end < 0) return false;
  const quint32 count = U16(zip, end + 10);
  qsizetype at = U32(zip, end + 16);
  for (quint32 n = 0; n < count; ++n) {
    // The fixed part of a directory entry is 46 bytes and must fit before its fields are read.
    if (at + 46 > zip.size() || U32(zip, at) != 0x02014b50) return false;
    TZipDirectoryEntry entry;
    entry.method = U16(zip, at + 10);
    entry.packed = U32(zip, at + 20);
    entry.size = U32(zip, at + 24);
    const qsizetype nameLength = U16(zip, at + 28);
    const qsizetype extra = U16(zip, at + 30);
    const qsizetype comment = U16(zip, at + 32);
    const qsizetype local = U32(zip, at + 42);
    entry.name = QString::fromUtf8(zip.mid(at + 46, nameLength));
    at += 46 + nameLength + extra + comment;
    if (local + 30 > zip.size() || U32(zip, local) != 0x04034b50) return false;
    // The local header has its own name and extra lengths, which may differ from those in the
    // directory, so the data offset is computed from the local ones. A header at 100 with a 5-byte
    // name and no extra field puts the data at 135.
    entry.data = local + 30 + U16(zip, local + 26) + U16(zip, local + 28);
    if (entry.data + entry.packed > zip.size()) return false;
    // A size header is believed only as far as the packed bytes can hold it (deflate packs at most
    // about 1032 to 1) and within the cap on what an archive may unpack to.
    if (entry.size > entry.packed * kDeflateMaxRatio + 64 || entry.size > kZipMaxUnpacked) return false;
    // 0 is stored and 8 is deflate, the two methods Unpack handles.
    if (entry.method != 0 && entry.method != 8) return false;
    entries.append(entry);
  }
  return true;
}

// The entry must come from ZipDirectory for the same bytes, since its offset and packed size are
// not checked again here.
bool Unpack(const QByteArray& zip, const TZipDirectoryEntry& entry, const std::function<bool(QByteArrayView)>& sink) {
  const char* data = zip.constData() + entry.data;
  if (entry.method == 0) {
    if (entry.packed != entry.size) return false;
    for (qsizetype at = 0; at < entry.packed; at += kPiece)
      if (!sink(QByteArrayView(data + at, qMin(kPiece, entry.packed - at)))) return false;
    return true;
  }
  z_stream stream{};
  // Negative window bits select raw deflate data, as zip entries carry no zlib header.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
  stream.avail_in = uInt(entry.packed);
  QByteArray piece(kPiece, Qt::Uninitialized);
  int result = Z_OK;
  bool ok = true;
  while (ok && result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = uInt(piece.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const qsizetype produced = piece.size() - qsizetype(stream.avail_out);
    // The total is compared before the sink is called, so a piece that runs past the declared size
    // is not delivered. A round that yields nothing without reaching the end means the input is
    // cut short; stopping there keeps the loop from running forever.
    if ((result != Z_OK && result != Z_STREAM_END) || qsizetype(stream.total_out) > entry.size ||
        (produced == 0 && result != Z_STREAM_END))
      ok = false;
    else if (produced > 0 && !sink(QByteArrayView(piece.constData(), produced)))
      ok = false;
  }
  // An entry that ends early fails as well, though its pieces have already gone to the sink.
  ok = ok && qsizetype(stream.total_out) == entry.size;
  inflateEnd(&stream);
  return ok;
}

}  // namespace

bool ReadZipFile(const QString& path, QByteArray& zip) {
  zip.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kZipMaxUnpacked) return false;
  zip = file.readAll();
  return true;
}

bool ReadZipEntries(const QString& path, QMap<QString, QByteArray>& entries) {
  entries.clear();
  QByteArray zip;
  return ReadZipFile(path, zip) && ReadZipEntriesFromBytes(zip, entries);
}

bool ReadZipEntriesFromBytes(const QByteArray& zip, QMap<QString, QByteArray>& entries) {
  entries.clear();
  QList<TZipDirectoryEntry> directory;
  if (!ZipDirectory(zip, directory)) return false;
  qint64 unpacked = 0;
  for (const TZipDirectoryEntry& entry : directory) {
    // Subtracting from the cap avoids an overflowing sum. With two entries of 300 MiB, the second
    // is compared with the remaining 212 MiB and refused before anything of it is unpacked.
    if (entry.size > kZipMaxUnpacked - unpacked) return false;
    unpacked += entry.size;
    QByteArray contents;
    contents.reserve(entry.size);
    if (!Unpack(zip, entry, [&contents](QByteArrayView piece) {
          contents.append(piece);
          return true;
        }))
      return false;
    // If a name occurs twice, the later entry replaces the earlier, whereas ReadZipEntryInPieces
    // takes the first.
    entries.insert(entry.name, contents);
  }
  return true;
}

bool ZipEntryNames(const QByteArray& zip, QStringList& names) {
  names.clear();
  QList<TZipDirectoryEntry> directory;
  if (!ZipDirectory(zip, directory)) return false;
  for (const TZipDirectoryEntry& entry : directory) names.append(entry.name);
  return true;
}

// The directory is parsed again on each call, and one damaged entry in it fails the call even if
// the wanted entry is sound.
bool ReadZipEntryInPieces(const QByteArray& zip, const QString& name,
                          const std::function<bool(QByteArrayView)>& sink) {
  QList<TZipDirectoryEntry> directory;
  if (!ZipDirectory(zip, directory)) return false;
  for (const TZipDirectoryEntry& entry : directory)
    if (entry.name == name) return Unpack(zip, entry, sink);
  return false;
}

}  // namespace Platform
