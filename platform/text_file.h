#pragma once
// Reading text files the way the designed programs' string lists do.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Platform {

enum class TTextEncoding { Windows1252, Utf8 };

// A byte-order mark (UTF-8, UTF-16 LE or BE) decides the encoding and is dropped; without one the
// given encoding is used.
QString DecodeText(const QByteArray& bytes, TTextEncoding withoutMark);

// Lines end at CR LF, LF or CR; a final line break gives no empty last line.
QStringList SplitLines(const QString& text);

// False, with no lines, when the file cannot be read.
bool ReadTextLines(const QString& fileName, TTextEncoding withoutMark, QStringList& lines);

// The path of the file of that name in the folder, the name compared without regard to letter case
// (an exact match wins); empty when there is none or the name holds a path separator.
QString FileInFolderIgnoringCase(const QString& folder, const QString& name);

}  // namespace Platform
