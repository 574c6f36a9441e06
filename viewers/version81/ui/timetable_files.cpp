/*
 * Splits published comma-separated files into lines and fields and keeps them in memory by file
 * name. PublishedTable loads a file on first use, and the fields and line lists are then served
 * from that copy. Data lines count from 0 after the header, fields from 1.
 */
#include "viewers/version81/ui/timetable_files.h"

#include <map>

#include "viewers/version81/data/text_files.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

// The path is kept to notice when the same file name resolves to another place.
struct TCachedTable {
  QString path;
  std::unique_ptr<TPublishedTable> table;
};

// Built on first use and shared by all callers.
std::map<QString, TCachedTable>& Cache() {
  static std::map<QString, TCachedTable> cache;
  return cache;
}

}  // namespace

TPublishedTable::TPublishedTable(const QStringList& lines) : fHasLines(!lines.isEmpty()) {
  // fHasLines stays false here, which tells an empty file from one with just a header.
  if (lines.isEmpty()) return;
  fHeaderFieldCount = CountCommaFields(lines.first());
  fLines.reserve(size_t(lines.size() - 1));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    // ends holds the position just past each field. "ab,,c" gives 2, 3 and 5, so field 2 starts at
    // 2 + 1 = 3 and has length 0.
    TLine line{lines.at(i), {}};
    for (qsizetype k = 0; k < line.text.size(); ++k)
      if (line.text.at(k) == u',') line.ends.push_back(int(k));
    line.ends.push_back(int(line.text.size()));
    fLines.push_back(std::move(line));
  }
}

int TPublishedTable::FieldCount(int line) const {
  return line >= 0 && line < LineCount() ? int(fLines[size_t(line)].ends.size()) : 0;
}

// The view points into the table's own text and is valid only as long as the table. An index out
// of range gives an empty view.
QStringView TPublishedTable::Field(int line, int field) const {
  if (line < 0 || line >= LineCount() || field < 1) return {};
  const TLine& l = fLines[size_t(line)];
  if (field > int(l.ends.size())) return {};
  const int start = field == 1 ? 0 : l.ends[size_t(field - 2)] + 1;
  return QStringView(l.text).mid(start, l.ends[size_t(field - 1)] - start);
}

int TPublishedTable::IntegerField(int line, int field, int fallback) const {
  int value = 0;
  return TextToInteger(FieldText(line, field), value) ? value : fallback;
}

// The first call for a field indexes all lines by its value; later calls just look up. The line
// numbers come in ascending order.
const QList<int>& TPublishedTable::LinesWhere(int field, const QString& value) const {
  auto index = fIndexes.find(field);
  if (index == fIndexes.end()) {
    index = fIndexes.insert(field, {});
    for (int line = 0; line < LineCount(); ++line) (*index)[FieldText(line, field)].append(line);
  }
  static const QList<int> none;
  const auto found = index->constFind(value);
  return found == index->constEnd() ? none : *found;
}

// The reference ends when the tables are forgotten or the same name is asked for under a changed
// path. An empty table is cached too, so its file isn't read again before then.
const TPublishedTable& PublishedTable(const QString& fileName) {
  const QString path = PublishedFilePath(PrjctG ? PrjctG->FolderQVData() : QString(), fileName);
  TCachedTable& cached = Cache()[fileName.toLower()];
  if (!cached.table || cached.path != path) {
    QStringList lines;
    cached.table = std::make_unique<TPublishedTable>(LoadTextFile(lines, path));
    cached.path = path;
  }
  return *cached.table;
}

// Destroys the tables, so references and views taken from them must no longer be used.
void ForgetPublishedTables() { Cache().clear(); }

}  // namespace corvelle
