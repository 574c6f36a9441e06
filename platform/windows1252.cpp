/*
 * Converts between QString and Windows-1252 bytes, with ByteOf as the one place that decides
 * whether a character has a byte. The plain encoder loses characters outside the code page, while
 * the referenced one writes them as numbers that DecodeCharacterReferences turns back. To restore
 * such text, decode the bytes first and the references after.
 */
#include "platform/windows1252.h"

#include <QList>

namespace Platform {
namespace {

// Bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Gives the byte of a code point, or -1 when it has none. U+20AC stands at index 0 of the table
// and gives 0x80; U+0080 is neither in the direct ranges nor in the table and gives -1.
int ByteOf(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == codePoint) return 0x80 + i;
  return -1;
}

}  // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    // char may be signed, and a negative value would miss the range test and the table index.
    const auto b = static_cast<unsigned char>(c);
    *out++ = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
  }
  return text;
}

QByteArray EncodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // Going through UCS-4 joins surrogate pairs, so such a character gives one "?" and not two.
  for (const char32_t codePoint : text.toUcs4()) {
    const int b = ByteOf(codePoint);
    bytes.append(b < 0 ? '?' : char(b));
  }
  return bytes;
}

QByteArray EncodeWindows1252Referenced(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  const QList<uint> codePoints = text.toUcs4();
  for (qsizetype i = 0; i < codePoints.size(); ++i) {
    const char32_t codePoint = codePoints.at(i);
    const int b = ByteOf(codePoint);
    // Just an "&" before "#" needs escaping; any other stays a plain byte, so "A & B" is
    // unchanged.
    const bool startsReference = codePoint == U'&' && i + 1 < codePoints.size() && codePoints.at(i + 1) == U'#';
    if (b < 0 || startsReference)
      bytes += "&#" + QByteArray::number(uint(codePoint)) + ';';
    else
      bytes.append(char(b));
  }
  return bytes;
}

QString DecodeCharacterReferences(const QString& text) {
  if (!text.contains(u"&#")) return text;
  QString out;
  out.reserve(text.size());
  qsizetype i = 0;
  while (i < text.size()) {
    if (text.at(i) == u'&' && i + 1 < text.size() && text.at(i + 1) == u'#') {
      qsizetype end = i + 2;
      uint number = 0;
      // Takes at most eight digits, so number stays below 100000000 and cannot overflow. With more
      // digits the next character is not ";" and the text is left as it stands.
      while (end < text.size() && end - i < 10 && text.at(end).isDigit() && text.at(end).unicode() < 128)
        number = number * 10 + uint(text.at(end++).unicode() - u'0');
      const bool character = number <= 0x10FFFF && (number < 0xD800 || number > 0xDFFF);
      if (end > i + 2 && end < text.size() && text.at(end) == u';' && character) {
        const char32_t codePoint = number;
        out += QString::fromUcs4(&codePoint, 1);
        // Goes on behind the reference without looking at the result again: "&#38;#1575;" becomes
        // "&#1575;" and stays so.
        i = end + 1;
        continue;
      }
    }
    // Copies one character, so a reference right after a broken one is still found: "&#&#65;"
    // gives "&#A".
    out += text.at(i++);
  }
  return out;
}

bool IsWindows1252Text(const QString& text) {
  for (const QChar c : text)
    if (c.isSurrogate() || !IsWindows1252Char(c.unicode())) return false;
  return true;
}

bool IsWindows1252Char(char32_t codePoint) { return ByteOf(codePoint) >= 0; }

QString Windows1252Substituted(const QString& text) {
  return IsWindows1252Text(text) ? text : DecodeWindows1252(EncodeWindows1252(text));
}

}  // namespace Platform
