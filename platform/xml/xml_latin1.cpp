/*
 * Writes XML for receivers that read one byte per character. Both ways of saving serialise the
 * document as UTF-8 first and then pass through XmlUtf8ToLatin1, the one place where characters
 * become bytes or references.
 */
#include "platform/xml/xml_latin1.h"

#include <QString>

#include "platform/xml/xml_document.h"

namespace {

class TBytesWriter : public pugi::xml_writer {
public:
  void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
  QByteArray bytes;
};

}  // namespace

QByteArray XmlUtf8ToLatin1(const QByteArray& AUtf8) {
  const QString text = QString::fromUtf8(AUtf8);
  QByteArray bytes;
  bytes.reserve(text.size());
  for (auto it = text.cbegin(); it != text.cend(); ++it) {
    char32_t code = it->unicode();
    // A surrogate pair has to give one reference: D83D DE00 becomes "&#128512;", not two
    // references to halves.
    if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
      code = QChar::surrogateToUcs4(*it, *(it + 1));
      ++it;
    }
    if (code < 0x100)
      bytes.append(char(code));
    else
      bytes.append("&#" + QByteArray::number(uint(code)) + ';');
  }
  return bytes;
}

QByteArray SaveXmlLatin1(TXMLDocument& ADocument, bool AElementPerLine) {
  if (!AElementPerLine) return XmlUtf8ToLatin1(ADocument.SaveToBytes());
  TBytesWriter writer;
  ADocument.Raw().save(writer, "", pugi::format_indent | pugi::format_no_declaration | pugi::format_skip_control_chars,
                       pugi::encoding_utf8);
  QByteArray lines = XmlUtf8ToLatin1(writer.bytes);
  // Carriage returns are escaped first; in the other order, those added with the line ends would
  // become references too.
  lines.replace("\r", "&#13;").replace("\n", "\r\n");
  return lines;
}
