/*
 * Supplies the row handling the targets share: distinct rows, raw rows sorted under a header, file
 * replacement and the class look-up by student and period. Raw rows are held as finished text, and
 * sorting and saving happen only when they are written.
 */
#include "exchange/export/targets/target_rows.h"

#include <algorithm>

#include "core/base_name.h"
#include "core/csv.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/student_td.h"

QString CodeText(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }

QString NameText(const TBaseName* ARecord) { return TBaseName::NameOf(ARecord); }

bool TRowSet::Take(const QString& ARow) {
  if (!fHasFirst) {
    fFirst = ARow;
    fHasFirst = true;
    return true;
  }
  const auto keyOf = [this](const QString& ARowText) { return fIgnoreCase ? ARowText.toCaseFolded() : ARowText; };
  // Has to come before the look-up below, or a second row equal to the first would pass as new.
  // With case ignored, "10MA" then "10ma" keeps only the first.
  if (fRows.isEmpty()) fRows.insert(keyOf(fFirst));  // the second row: key the first now
  const QString key = keyOf(ARow);
  if (fRows.contains(key)) return false;
  fRows.insert(key);
  return true;
}

void WriteExportFile(const TExportLines& ALines, const QString& AName, bool AUtf8) {
  const QString path = ExportPath(ExportFolder, AName);
  DeleteExportFile(path);
  ALines.Save(path, AUtf8 ? TExportEncoding::Utf8 : TExportEncoding::CodePage);
}

void TRawRows::Write(const QString& AHeader, const QString& AName) const {
  QList<std::pair<QString, QString>> rows;
  rows.reserve(fRows.size());
  // The key is cut from the finished text at its first comma, even inside quotes: a row starting
  // "Smith, J" sorts on "Smith with its opening quote.
  for (const QString& row : fRows) rows.append({row.section(QLatin1Char(','), 0, 0), row});
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return CompareExportKeys(a.first, b.first) < 0; });
  TExportLines lines;
  // Added after the sort, so the header stays on top whatever its text.
  lines.AddLiteral(AHeader);
  for (const auto& row : rows) lines.AddLiteral(row.second);
  WriteExportFile(lines, AName);
}

QString RawRow(const QStringList& AFields) {
  QStringList fields;
  fields.reserve(AFields.size());
  for (const QString& value : AFields) fields << CsvField(value, TCsvQuote::Needed);
  return fields.join(QLatin1Char(','));
}

QString TypedFileName(const QString& ATyped) {
  QString name = ATyped;
  // Repeated until no pair of dots is left, since one pass can leave a new pair: "..\..\a..b"
  // becomes "....a..b", "..a.b", ".a.b" and at last "a.b".
  name.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QLatin1Char(':'));
  while (name.contains(QStringLiteral(".."))) name.replace(QStringLiteral(".."), QStringLiteral("."));
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.trimmed();
}

QList<TClassTD*> TStudentPeriodClassLists::Of(TStudentTD* AStudent, const TPeriodTD* APeriod, bool AIncludeClashes) const {
  // Set up again only for a different student, so callers should finish one student before the
  // next.
  if (fClasses.Student() != AStudent) fClasses.SetStudent(AStudent);
  return fClasses.ClassesAt(APeriod, AIncludeClashes);
}
