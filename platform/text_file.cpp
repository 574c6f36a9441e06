/*
 * Reads text files into lines and finds files by name without regard to letter case. ReadTextLines
 * takes the whole file as bytes, DecodeText turns them into a string and SplitLines cuts that at
 * its line breaks. The file search stands apart and keeps no state.
 */
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "platform/windows1252.h"

namespace Platform {

QString DecodeText(const QByteArray& bytes, TTextEncoding withoutMark) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // Both UTF-16 marks are two bytes long and are cut off before decoding, so the text doesn't
    // begin with U+FEFF.
    QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return decoder.decode(bytes.mid(2));
  }
  return withoutMark == TTextEncoding::Utf8 ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes);
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  const qsizetype n = text.size();
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < n) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      ++i;
      // The LF of a CR LF belongs to the same break. In "a\n\rb" the LF comes first, so there are
      // two breaks with an empty line between them.
      if (c == u'\r' && i < n && text.at(i) == u'\n') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  // After a final break start equals n and nothing is added, so "a\n" gives one line and an empty
  // text gives none.
  if (start < n) lines.append(text.mid(start));
  return lines;
}

bool ReadTextLines(const QString& fileName, TTextEncoding withoutMark, QStringList& lines) {
  lines.clear();
  QFile file(fileName);
  // Read whole, so without the device's buffer.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
  lines = SplitLines(DecodeText(file.readAll(), withoutMark));
  return true;
}

QString FileInFolderIgnoringCase(const QString& folder, const QString& name) {
  // A separator or a dot name could lead out of the folder, so such names are refused before a
  // path is built.
  if (folder.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == ".." ||
      name == ".")
    return QString();
  const QDir dir(folder);
  const QString exact = dir.filePath(name);
  if (QFileInfo(exact).isFile()) return exact;
  // The listing holds files without folders; when several names differ just in case, the first one
  // listed is taken.
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
  return QString();
}

}  // namespace Platform
