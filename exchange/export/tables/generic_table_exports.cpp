/*
 * Passes the kind in FileTypeExport and the chosen folder or workbook path on to
 * ExportDifferentFilesTypes. FileTypeExport and ExportFolder must be set before a call, as the
 * functions here read them and do not set them.
 */
#include "exchange/export/tables/generic_table_exports.h"

#include <QDir>

#include "core/text_utils.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/tables/flat_table_export.h"

bool ExportTextFiles(bool AHeader, int ADelimiter) {
  return ExportDifferentFilesTypes(FileTypeExport, ExportFolder, AHeader, ADelimiter);
}

// The delimiter argument is ignored and 0, the comma, is passed.
bool ExportCSVFiles(bool AHeader, int) { return ExportDifferentFilesTypes(FileTypeExport, ExportFolder, AHeader, 0); }

bool ExportCSVTimetableData(bool AHeader, int) {
  return ExportDifferentFilesTypes(FileTypeExport, ExportFolder, AHeader, 0);
}

bool ExportHTMLFiles(bool AHeader, int) { return ExportDifferentFilesTypes(FileTypeExport, ExportFolder, AHeader, 0); }

QString StrCheckExcelFileName(const QString& AText) {
  QString text = strTrim(AText);
  for (const QChar c : QStringLiteral("*:<>?[]")) text.remove(c);
  return text;
}

QString ExcelWorkbookPath(const QString& AOpenFile) {
  QString name = StrCheckExcelFileName(AOpenFile);
  // Keeps what follows the last separator of either kind; with none, lastIndexOf gives -1 and the
  // whole name stays.
  name = name.mid(std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')) + 1);
  // Only the last dot counts: "Timetable.copy.tdf9" becomes "Timetable.copy.xlsx".
  const int dot = name.lastIndexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return ExportPath(ExportFolder, name + QStringLiteral(".xlsx"));
}

// An older workbook of the name is replaced only once the new one is written whole.
bool ExportExcelFile(const QString& AOpenFile) {
  return ExportDifferentFilesTypes(FileTypeExport, ExcelWorkbookPath(AOpenFile), false, 0);
}
