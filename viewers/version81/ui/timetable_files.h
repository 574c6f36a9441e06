#pragma once
// The four big published files the displays read ("NTRTimeT.txt", "NETRTimeT.txt", "NStudTT.txt",
// "NStudClass.txt"). The data never changes during a run, so each is read and cut into fields once, on
// first use, and indexed by the fields the displays look lines up by. Lines keep their raw fields in
// file order; a field beyond a line's end reads as empty.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

namespace corvelle {

class TPublishedTable {
public:
  explicit TPublishedTable(const QStringList& lines);  // the file's lines, the header line first

  bool HasLines() const { return fHasLines; }             // false: a missing or empty file
  int HeaderFieldCount() const { return fHeaderFieldCount; }  // fields of the header line; 0 when none
  int LineCount() const { return int(fLines.size()); }    // the data lines
  int FieldCount(int line) const;                         // separators + 1
  QStringView Field(int line, int field) const;           // fields from 1
  QString FieldText(int line, int field) const { return Field(line, field).toString(); }
  int IntegerField(int line, int field, int fallback) const;
  // The data lines whose field equals the text exactly, in file order.
  const QList<int>& LinesWhere(int field, const QString& value) const;

private:
  struct TLine {
    QString text;
    std::vector<int> ends;  // where each field ends (its separator, or the line's end)
  };
  std::vector<TLine> fLines;
  bool fHasLines = false;
  int fHeaderFieldCount = 0;
  mutable QHash<int, QHash<QString, QList<int>>> fIndexes;
};

// The published file of that name in the data folder, read on first use.
const TPublishedTable& PublishedTable(const QString& fileName);
// Forgets every file read; the next use reads it again. Run when the viewer's data is freed.
void ForgetPublishedTables();

}  // namespace corvelle
