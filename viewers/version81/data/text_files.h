#pragma once
// The published text files: loading one into lines with its quotes removed, and cutting a line into
// fields numbered from 1.
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "viewers/version81/data/numbered_arrays.h"

namespace corvelle {

// A published file that its reader cannot read: a line with too few fields, or a number where the
// file must hold one. The loader reports it with the message of the file's group.
class TReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The path of a published file in a folder, its name matched without regard to letter case; empty
// when the folder holds no such file.
QString PublishedFilePath(const QString& folder, const QString& name);

// The path of a file named by outside data inside a folder: path separators and ".." dropped from the
// name; empty when nothing is left or the file would lie outside the folder.
QString FileInsideFolder(const QString& folder, const QString& name);

// Empties the list and, when the file exists, fills it with the file's lines, every double quote
// removed. "NStudTT.txt" is read as UTF-8, every other file as Windows-1252, unless a byte-order mark
// says otherwise. A missing file leaves the list empty.
QStringList& LoadTextFile(QStringList& sl, const QString& path);

// Separator codes: 0 ",", 1 tab, 2 "|", 3 ";".
bool IsFieldSeparator(QChar c, int code);
int CountFieldSeparators(const QString& line, int code);
int CountCommaFields(const QString& line);
// Fields 1..k+1 of a line with k separators; nothing trimmed, no quoting honoured.
Array1DString& SplitFields(Array1DString& fields, const QString& line, int code);

// Whole-number texts as the readers convert them: optional blanks and sign, decimal digits.
bool TextToInteger(const QString& text, int& value);
int StrToIntDef(const QString& text, int fallback);

// The fields of the line being read. Asking for a field beyond the line's end throws TReadError.
class TFields {
public:
  TFields& Split(const QString& line, int code = 0);
  int Count() const { return fCount; }
  const QString& Field(int index) const;
  QString Text(int index, int capacity) const { return Field(index).left(capacity); }
  int Integer(int index, int fallback) const { return StrToIntDef(Field(index), fallback); }
  int StrictInteger(int index) const;  // throws TReadError when the field is not a whole number

private:
  Array1DString fFields;
  int fCount = 0;
};

// Fills recs with one record per data line (the header line skipped): parse(fields, rec) reads a
// line; with blankRows an empty line gives a blank record without being parsed.
template <class TRec, class TParse>
void ReadRecords(const QStringList& sl, QList<TRec>& recs, bool blankRows, TParse parse) {
  recs.clear();
  TFields fields;
  for (qsizetype i = 1; i < sl.size(); ++i) {
    TRec rec;
    if (!(blankRows && sl.at(i).isEmpty())) parse(fields.Split(sl.at(i)), rec);
    recs.append(rec);
  }
}

}  // namespace corvelle
