/*
 * Finds published files, loads them as lines and cuts lines into fields numbered from 1. A reader
 * passes one line after another to a TFields, which splits into an array it reuses and checks an
 * index against the line's own field count. A missing field, or text where StrictInteger needs a
 * number, ends in a TReadError, while StrToIntDef falls back to a given value.
 */
#include "viewers/version81/data/text_files.h"

#include <QDir>
#include <QFileInfo>
#include <climits>

#include "platform/file_services.h"
#include "platform/text_file.h"
#include "platform/windows1252.h"

namespace corvelle {

QString PublishedFilePath(const QString& folder, const QString& name) {
  return Platform::FileInFolderIgnoringCase(folder, name);
}

QString FileInsideFolder(const QString& folder, const QString& name) {
  const QString clean = Platform::FileNameWithoutSeparators(name);
  if (folder.isEmpty() || clean.isEmpty()) return QString();
  const QString found = PublishedFilePath(folder, clean);
  // A name with no file in the folder still gets a path, built from the cleaned name.
  const QString path = found.isEmpty() ? QDir(folder).filePath(clean) : found;
  const QFileInfo file(path);
  const QFileInfo root(folder);
  // A link may lead out of the folder; what exists is judged by where it really is.
  const bool inside = file.exists() ? file.canonicalPath() == root.canonicalFilePath()
                                    : QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(root.absoluteFilePath());
  return inside ? path : QString();
}

QStringList& LoadTextFile(QStringList& sl, const QString& path) {
  sl.clear();
  if (path.isEmpty()) return sl;
  const QString name = path.section(u'/', -1).section(u'\\', -1);
  const auto encoding = name.compare("NStudTT.txt", Qt::CaseInsensitive) == 0 ? Platform::TTextEncoding::Utf8
                                                                            : Platform::TTextEncoding::Windows1252;
  if (!Platform::ReadTextLines(path, encoding, sl)) return sl;
  // Code-page files carry the characters the code page lacks as numeric references.
  for (QString& line : sl) {
    // Quotes go before references are decoded, so only those written literally are dropped.
    line.remove(u'"');
    if (encoding == Platform::TTextEncoding::Windows1252) line = Platform::DecodeCharacterReferences(line);
  }
  return sl;
}

bool IsFieldSeparator(QChar c, int code) {
  switch (code) {
    case 0: return c == u',';
    case 1: return c == u'\t';
    case 2: return c == u'|';
    case 3: return c == u';';
    // An unknown code matches nothing, so the whole line becomes field 1.
    default: return false;
  }
}

int CountFieldSeparators(const QString& line, int code) {
  if (line.isEmpty()) return 0;
  int count = 0;
  for (const QChar c : line)
    if (IsFieldSeparator(c, code)) ++count;
  // This serves as a size for the array, not as a true count: "a" and "a,b" both give 1.
  return count == 0 ? 1 : count;
}

int CountCommaFields(const QString& line) { return line.isEmpty() ? 0 : int(line.count(u',')) + 1; }

Array1DString& SplitFields(Array1DString& fields, const QString& line, int code) {
  SetLengthArray1DString(fields, CountFieldSeparators(line, code));
  ClearArray1DString(fields);
  int k = 0;
  qsizetype start = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (!IsFieldSeparator(line.at(i), code)) continue;
    ++k;
    if (k >= fields.size()) fields.resize(k + 2);
    fields[k] = line.mid(start, i - start);
    start = i + 1;
  }
  // The text after the last separator is field k + 1. For "a,b" k is 1, so index 2 needs an array
  // of at least three entries.
  if (k + 1 >= fields.size()) fields.resize(k + 2);
  fields[k + 1] = line.mid(start);
  return fields;
}

bool TextToInteger(const QString& text, int& value) {
  qsizetype i = 0;
  while (i < text.size() && text.at(i) == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) negative = text.at(i++) == u'-';
  if (i >= text.size()) return false;
  long long number = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    // Trailing blanks fail here as well: "12 " is no number, and value keeps what it held.
    if (c < u'0' || c > u'9') return false;
    number = number * 10 + (c - u'0');
    // One more than INT_MAX is let through for -2147483648; the same digits without the minus are
    // refused below. Stopping here also keeps a long run of digits from overflowing number.
    if (number > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) number = -number;
  if (number < INT_MIN || number > INT_MAX) return false;
  value = int(number);
  return true;
}

int StrToIntDef(const QString& text, int fallback) {
  int value = 0;
  return TextToInteger(text, value) ? value : fallback;
}

TFields& TFields::Split(const QString& line, int code) {
  SplitFields(fFields, line, code);
  // Counted afresh, since CountFieldSeparators gives 1 for a line without separators: "R1" has one
  // field, not two.
  int separators = 0;
  for (const QChar c : line)
    if (IsFieldSeparator(c, code)) ++separators;
  fCount = separators + 1;
  return *this;
}

const QString& TFields::Field(int index) const {
  if (index < 1 || index > fCount || index >= fFields.size())
    throw TReadError("field " + std::to_string(index) + " asked of a line of " + std::to_string(fCount));
  // The reference is good until the next Split, which reuses the array.
  return fFields.at(index);
}

int TFields::StrictInteger(int index) const {
  int value = 0;
  if (!TextToInteger(Field(index), value)) throw TReadError("field " + std::to_string(index) + " is no whole number");
  return value;
}

}  // namespace corvelle
