#pragma once
// The one path by which every exporter writes its files: rows of fields, formed into lines by a quoting
// and comma rule, ordered by a stable key sort and written with CR LF in the Windows code page or UTF-8.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stdexcept>

// How a comma inside a quoted value is written. Outside systems read RFC 4180, so the comma stays inside
// the quotes; the version-8.1 viewer drops every quote and splits at every comma, so there it becomes ";".
enum class TCommaRule { Rfc4180, Corvelle };

// The file's encoding: the Windows code page, with each character outside it written as its numeric
// character reference ("&#1575;"), so that no two names come out the same; or UTF-8 without a BOM.
enum class TExportEncoding { CodePage, Utf8 };

// One value as a field of a line: "<Blank>" removed; quoted, inner quotes doubled (and a comma turned
// into ";" under the Corvelle rule). Unquoted under RFC 4180, a value holding a quote, the delimiter or a
// line break is still quoted, as RFC 4180 readers expect; under the Corvelle rule a delimiter or comma
// inside it becomes ";" (a blank for tab and pipe). Line breaks become blanks except inside an RFC 4180
// quoted field. ADelimiter is 0 comma, 1 tab, 2 pipe.
QString ExportField(const QString& AValue, bool AQuoted, int ADelimiter, TCommaRule ARule);
QString ExportLine(const QStringList& AFields, bool AQuoted, int ADelimiter, TCommaRule ARule);

// A file write that failed, naming the file; the dispatch reports it.
class TExportFileError : public std::runtime_error {
public:
  explicit TExportFileError(const QString& APath);
  QString Path() const { return fPath; }

private:
  QString fPath;
};

// The lines of one export file, each with the key it sorts by.
class TExportLines {
public:
  TExportLines() = default;
  TExportLines(bool AQuoted, int ADelimiter, TCommaRule ARule) : fQuoted(AQuoted), fDelimiter(ADelimiter), fRule(ARule) {}

  void SetFormat(bool AQuoted, int ADelimiter, TCommaRule ARule);
  // A row of fields formed by the list's rule; its sort key is AKey, or the formed line when AKey is empty.
  void Add(const QStringList& AFields, const QString& AKey = QString());
  // The row only when no equal line is held, compared ignoring letter case (distinct in the file).
  bool AddDistinct(const QStringList& AFields, const QString& AKey = QString());
  // The row only when no line of exactly that text is held.
  bool AddExactDistinct(const QStringList& AFields, const QString& AKey = QString());
  // A line written as it stands (a literal header).
  void AddLiteral(const QString& ALine);
  // A line formed by the caller (fields quoted one by one), with its sort key and formed first field.
  void AddFormed(const QString& ALine, const QString& AKey, const QString& AFirstField);
  void InsertLiteral(int AIndex, const QString& ALine);
  void Clear();
  int Count() const { return int(fLines.size()); }
  bool IsEmpty() const { return fLines.isEmpty(); }
  QString Line(int AIndex) const { return fLines.at(AIndex).line; }
  QStringList Lines() const;
  bool Contains(const QString& ALine, Qt::CaseSensitivity ACase) const;
  // Whether a line of that text is held, exactly or ignoring letter case, through the hash sets.
  bool Holds(const QString& ALine, bool AExact) { return Seen(ALine, AExact); }

  // Stable sorts: by the key (the formed line when none was given), or by the line's first field. Keys are
  // compared with the letters A to Z folded to upper case and every other character by its code.
  void SortByKey();
  void SortByFirstField();

  // The lines, each ended by CR LF, written over any file of that name.
  void Save(const QString& APath, TExportEncoding AEncoding) const;

private:
  struct TLine {
    QString line;
    QString key;
    QString first;
  };
  void SortBy(QString TLine::*AKey);
  // Hash sets of the lines held, folded or exact, for the distinct adds; filled on first use and kept up
  // by every add, so that a distinct add never scans the list.
  bool Seen(const QString& ALine, bool AExact);
  void Remember(const QString& ALine);
  void Forget();

  bool fQuoted = true;
  int fDelimiter = 0;
  TCommaRule fRule = TCommaRule::Rfc4180;
  QList<TLine> fLines;
  QSet<QString> fSeenFolded, fSeenExact;
  bool fFoldedKept = false, fExactKept = false;
};

// The key ordering of the sorts: less than, equal or above 0.
int CompareExportKeys(const QString& A, const QString& B);
// "0000" formatting of the numeric parts of sort keys.
QString KeyNumber(int AValue);
// The key that orders rows by day, then period: "dddd,pppp;".
QString DayPeriodKey(int ARawDayNo, int APeriodNo);

// The file's path in the folder; a name starting with a separator still names a file in that folder.
QString ExportPath(const QString& AFolder, const QString& AFileName);
// Deletes the file when it exists; a failed deletion is left to the write that follows.
void DeleteExportFile(const QString& APath);

// The booleans of the export files: "1" and "0", or the locale's words "True" and "False".
QString ExportBoolToStr(bool AValue, bool AUseLocaleTexts);
