#pragma once
// The Windows-1252 code page, which Qt has no codec for. It is not Latin-1: bytes 0x80-0x9F hold
// typographic characters such as ’, – and €. The five bytes the code page leaves undefined map to the
// control characters of the same value, as Windows does.
#include <QByteArray>
#include <QString>

namespace Platform {

QString DecodeWindows1252(const QByteArray& bytes);
// Characters outside the code page become "?" (one per code point).
QByteArray EncodeWindows1252(const QString& text);
// Characters outside the code page become numeric character references ("&#1575;", their Unicode
// numbers), and an "&" that starts "&#" becomes "&#38;", so that two different texts never give the same
// bytes.
QByteArray EncodeWindows1252Referenced(const QString& text);
// The text with each numeric character reference ("&#1575;") turned back into its character; a reference
// that names no character is left as it stands.
QString DecodeCharacterReferences(const QString& text);
// Whether every character of the text is in the code page.
bool IsWindows1252Text(const QString& text);
bool IsWindows1252Char(char32_t codePoint);
// The text as it survives a trip through the code page.
QString Windows1252Substituted(const QString& text);

}  // namespace Platform
