/*
 * Forms rows of fields into delimited lines, holds them with a sort key and their first field, and
 * writes them out as one file. AppendField applies the quoting rules and FormLine joins its
 * results, so ExportLine and TExportLines::Add give the same text for the same format. Lines are
 * stored as finished text, so SetFormat affects only rows added after it. Each method that adds a
 * line passes it to Remember, which keeps the lookup sets in step once a distinct add has built
 * them. Save encodes the whole list and throws when the file cannot be written.
 */
#include "exchange/export/export_writer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/csv.h"
#include "platform/windows1252.h"

namespace {

QChar DelimiterChar(int ADelimiter) {
  return ADelimiter == 1 ? QChar('\t') : ADelimiter == 2 ? QChar('|') : QChar(',');
}

QString LineBreaksToBlanks(QString AValue) {
  // The pair goes first so that a Windows line break becomes one blank; replacing the single
  // characters first would leave two.
  AValue.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  AValue.replace('\r', ' ');
  AValue.replace('\n', ' ');
  return AValue;
}

QChar FoldAtoZ(QChar c) {
  const char16_t u = c.unicode();
  // Only a to z change (97 becomes 65); accented letters stay as they are, unlike in the case
  // folding that Seen uses.
  return u >= u'a' && u <= u'z' ? QChar(char16_t(u - 32)) : c;
}

// Whether a value holds anything the field rules change: a "<Blank>", a line break, a comma, a quote or the
// delimiter. Most values hold none of these and are written as they stand.
bool NeedsForming(const QString& AValue, QChar ADelimiter) {
  // A lone "<" is enough to answer true. A value such as "x<5" then takes the longer path in
  // AppendField and keeps its text.
  for (const QChar c : AValue)
    if (c == u'<' || c == u'\r' || c == u'\n' || c == u',' || c == u'"' || c == ADelimiter) return true;
  return false;
}

// With a comma delimiter, the value Ngo, Jr becomes "Ngo; Jr" when quoted under Corvelle, "Ngo,
// Jr" with its quotes under Rfc4180, and Ngo; Jr without quotes when unquoted under Corvelle.
void AppendField(QString& ALine, const QString& AValue, bool AQuoted, int ADelimiter, TCommaRule ARule) {
  const QChar delimiter = DelimiterChar(ADelimiter);
  if (!NeedsForming(AValue, delimiter)) {
    if (AQuoted) ALine += QLatin1Char('"');
    ALine += AValue;
    if (AQuoted) ALine += QLatin1Char('"');
    return;
  }
  QString value = AValue;
  value.remove(QStringLiteral("<Blank>"));
  if (AQuoted) {
    if (ARule == TCommaRule::Corvelle) {
      value = LineBreaksToBlanks(value);
      value.replace(',', ';');
    }
    ALine += CsvField(value, TCsvQuote::Always, delimiter);
    return;
  }
  if (ARule == TCommaRule::Rfc4180) {
    // Quoted only where it must be: a quote, the delimiter or a line break inside.
    ALine += CsvField(value, TCsvQuote::Needed, delimiter);
    return;
  }
  // The version-8.1 viewer reads no quotes: what would split its fields becomes a blank or ";".
  value = LineBreaksToBlanks(value);
  // The delimiter goes before the remaining commas: with the pipe, a|b,c becomes a b;c. With the
  // comma this line already turns each one into ";" and the next finds none.
  value.replace(delimiter, ADelimiter == 0 ? QChar(';') : QChar(' '));
  value.replace(',', ';');
  ALine += value;
}

// The formed line; AFirst, when given, takes the first field as formed.
QString FormLine(const QStringList& AFields, bool AQuoted, int ADelimiter, TCommaRule ARule, QString* AFirst) {
  QString line;
  const QChar delimiter = DelimiterChar(ADelimiter);
  for (int i = 0; i < AFields.size(); ++i) {
    if (i > 0) line += delimiter;
    AppendField(line, AFields.at(i), AQuoted, ADelimiter, ARule);
    // At this point the line holds the first field alone, before any delimiter. An empty row
    // leaves AFirst untouched.
    if (i == 0 && AFirst) *AFirst = line;
  }
  return line;
}

}  // namespace

QString ExportField(const QString& AValue, bool AQuoted, int ADelimiter, TCommaRule ARule) {
  QString field;
  AppendField(field, AValue, AQuoted, ADelimiter, ARule);
  return field;
}

QString ExportLine(const QStringList& AFields, bool AQuoted, int ADelimiter, TCommaRule ARule) {
  return FormLine(AFields, AQuoted, ADelimiter, ARule, nullptr);
}

TExportFileError::TExportFileError(const QString& APath)
    : std::runtime_error(("Could not write " + APath).toStdString()), fPath(APath) {}

void TExportLines::SetFormat(bool AQuoted, int ADelimiter, TCommaRule ARule) {
  fQuoted = AQuoted;
  fDelimiter = ADelimiter;
  fRule = ARule;
}

void TExportLines::Clear() {
  fLines.clear();
  Forget();
}

// The sets are only a cache of fLines; after this the next Seen builds the one it needs again.
void TExportLines::Forget() {
  fSeenFolded.clear();
  fSeenExact.clear();
  fFoldedKept = fExactKept = false;
}

// Builds the set for the asked comparison on first use, so a list that never asks pays nothing.
// "Ngo,Bo" and "NGO,BO" are the same line in the folded set and two lines in the exact one.
bool TExportLines::Seen(const QString& ALine, bool AExact) {
  QSet<QString>& seen = AExact ? fSeenExact : fSeenFolded;
  bool& kept = AExact ? fExactKept : fFoldedKept;
  if (!kept) {
    seen.reserve(fLines.size());
    for (const TLine& line : fLines) seen.insert(AExact ? line.line : line.line.toCaseFolded());
    kept = true;
  }
  return seen.contains(AExact ? ALine : ALine.toCaseFolded());
}

void TExportLines::Add(const QStringList& AFields, const QString& AKey) {
  TLine line;
  line.line = FormLine(AFields, fQuoted, fDelimiter, fRule, &line.first);
  line.key = AKey.isEmpty() ? line.line : AKey;
  // Must come before the append, which moves the text out of line.
  Remember(line.line);
  fLines.append(std::move(line));
}

// Compares the formed line, not the fields or AKey: a row whose text is already held is dropped
// even when its key differs.
bool TExportLines::AddDistinct(const QStringList& AFields, const QString& AKey) {
  if (Seen(ExportLine(AFields, fQuoted, fDelimiter, fRule), false)) return false;
  Add(AFields, AKey);
  return true;
}

bool TExportLines::AddExactDistinct(const QStringList& AFields, const QString& AKey) {
  if (Seen(ExportLine(AFields, fQuoted, fDelimiter, fRule), true)) return false;
  Add(AFields, AKey);
  return true;
}

void TExportLines::Remember(const QString& ALine) {
  if (fFoldedKept) fSeenFolded.insert(ALine.toCaseFolded());
  if (fExactKept) fSeenExact.insert(ALine);
}

void TExportLines::AddLiteral(const QString& ALine) {
  Remember(ALine);
  fLines.append(TLine{ALine, ALine, ALine});
}

void TExportLines::AddFormed(const QString& ALine, const QString& AKey, const QString& AFirstField) {
  Remember(ALine);
  fLines.append(TLine{ALine, AKey.isEmpty() ? ALine : AKey, AFirstField});
}

// A literal's key and first field are its whole text, so a later sort moves it like any other
// line; a heading that must stay on top goes in after sorting.
void TExportLines::InsertLiteral(int AIndex, const QString& ALine) {
  Remember(ALine);
  fLines.insert(AIndex, TLine{ALine, ALine, ALine});
}

QStringList TExportLines::Lines() const {
  QStringList lines;
  lines.reserve(fLines.size());
  for (const TLine& line : fLines) lines << line.line;
  return lines;
}

bool TExportLines::Contains(const QString& ALine, Qt::CaseSensitivity ACase) const {
  return std::any_of(fLines.cbegin(), fLines.cend(),
                     [&](const TLine& line) { return line.line.compare(ALine, ACase) == 0; });
}

namespace {

// The key with A to Z folded once, so that the sort compares plain code units.
QString FoldedKey(const QString& AKey) {
  QString folded = AKey;
  for (QChar& c : folded) c = FoldAtoZ(c);
  return folded;
}

}  // namespace

// Sorts folded keys paired with their old positions, then moves each line once into its new place.
// Equal keys keep the order in which they were added. The lookup sets stay valid because the texts
// do not change.
void TExportLines::SortBy(QString TLine::*AKey) {
  std::vector<std::pair<QString, qsizetype>> keys;
  keys.reserve(std::size_t(fLines.size()));
  for (qsizetype i = 0; i < fLines.size(); ++i) keys.emplace_back(FoldedKey(fLines.at(i).*AKey), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QList<TLine> sorted;
  sorted.reserve(fLines.size());
  for (const auto& key : keys) sorted.append(std::move(fLines[key.second]));
  fLines = std::move(sorted);
}

void TExportLines::SortByKey() { SortBy(&TLine::key); }

void TExportLines::SortByFirstField() { SortBy(&TLine::first); }

void TExportLines::Save(const QString& APath, TExportEncoding AEncoding) const {
  QString text;
  qsizetype size = 0;
  // The 2 is for the CR and LF that follow each line, the last one included.
  for (const TLine& line : fLines) size += line.line.size() + 2;
  text.reserve(size);
  for (const TLine& line : fLines) {
    text += line.line;
    text += QLatin1String("\r\n");
  }
  const QByteArray bytes =
      AEncoding == TExportEncoding::Utf8 ? text.toUtf8() : Platform::EncodeWindows1252Referenced(text);
  QSaveFile file(APath);
  // QSaveFile normally writes a temporary file and replaces the target at commit, so a failed
  // write leaves the old file in place. The fallback, set before open, writes straight to the
  // target where no temporary file can be created, without that protection.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw TExportFileError(APath);
}

// Gives the same order as SortBy: A to Z folded, then plain code units, with a shorter key before
// a longer one that starts with it. Folding to capitals puts "_" (95) after "Z" (90).
int CompareExportKeys(const QString& A, const QString& B) {
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = FoldAtoZ(A.at(i)).unicode(), b = FoldAtoZ(B.at(i)).unicode();
    if (a != b) return a < b ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : A.size() < B.size() ? -1 : 1;
}

// Padding makes text order follow number order from 0 to 9999: 7 and 12 become 0007 and 0012,
// where unpadded "12" would sort before "7". -3 becomes -0003, and "-" sorts before the digits.
QString KeyNumber(int AValue) {
  return AValue < 0 ? QStringLiteral("-") + QStringLiteral("%1").arg(-AValue, 4, 10, QChar('0'))
                    : QStringLiteral("%1").arg(AValue, 4, 10, QChar('0'));
}

// Day 2, period 11 gives "0002,0011;", so the day decides first and the period within it.
QString DayPeriodKey(int ARawDayNo, int APeriodNo) { return KeyNumber(ARawDayNo) + ',' + KeyNumber(APeriodNo) + ';'; }

QString ExportPath(const QString& AFolder, const QString& AFileName) {
  QString name = AFileName;
  while (name.startsWith('\\') || name.startsWith('/')) name.remove(0, 1);
  // QDir::filePath returns an absolute name without the folder, which is why leading slashes are
  // stripped first.
  return QDir(AFolder).filePath(name);
}

void DeleteExportFile(const QString& APath) {
  if (QFile::exists(APath)) QFile::remove(APath);
}

QString ExportBoolToStr(bool AValue, bool AUseLocaleTexts) {
  // The texts are fixed English words; no locale is consulted despite the parameter's name.
  if (AUseLocaleTexts) return AValue ? QStringLiteral("True") : QStringLiteral("False");
  return AValue ? QStringLiteral("1") : QStringLiteral("0");
}
