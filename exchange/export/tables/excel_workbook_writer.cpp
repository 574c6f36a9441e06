/*
 * Collects sheets in one in-memory workbook and puts it on disk when it is closed. The workbook
 * and its sheet count are shared by the whole file, so one workbook can be open at a time:
 * CreateExcelFile starts it, CreateSheet adds to it and CloseExcelFile empties the state again.
 */
#include "exchange/export/tables/excel_workbook_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/office/workbook.h"

namespace {

std::unique_ptr<Platform::TWorkbook> Workbook;
int SheetNumber = 0;

}  // namespace

// The path is not used here. A workbook still open is dropped unsaved and the count starts again
// at 0.
void CreateExcelFile(const QString&) {
  Workbook = std::make_unique<Platform::TWorkbook>();
  SheetNumber = 0;
}

int ExcelSheetNumber() { return SheetNumber; }

// A table's sheet name: what a sheet name cannot hold goes, then the cut to 31 characters.
QString ExcelTableSheetName(const QString& ATableName) {
  QString name = ATableName;
  for (const QChar c : QStringLiteral("[]:*?/\\")) name.remove(c);
  // The trim follows the cut, so a blank left at the cut goes too and the result may be shorter
  // than 31.
  name = name.left(31).trimmed();
  if (name.startsWith(u'\'')) name.remove(0, 1);
  if (name.endsWith(u'\'')) name.chop(1);
  return name;
}

bool CreateSheet(const QString& ASheetName, const QList<QStringList>& ARows) {
  if (!Workbook) return false;
  QString name = ExcelTableSheetName(ASheetName);
  if (name.isEmpty()) name = "Sheet" + QString::number(SheetNumber + 1);
  // A workbook holds a name once, letter case ignored.
  for (int n = 2; [&] {
         // On a clash at most 27 characters are kept before the suffix: a 31-character name
         // becomes 27 characters plus " (2)", which is 31 again.
         for (int i = 0; i < Workbook->SheetCount(); ++i)
           if (Workbook->Sheet(i).Name().compare(name, Qt::CaseInsensitive) == 0) return true;
         return false;
       }(); ++n)
    name = name.left(31 - 4) + QStringLiteral(" (%1)").arg(n);
  // Each new sheet goes before the active one, which is the sheet added last.
  Platform::TWorkbookSheet& sheet = Workbook->InsertSheet(0, name);
  Workbook->SetActiveSheet(0);
  ++SheetNumber;
  if (ARows.isEmpty()) return true;
  const int columns = int(ARows.first().size());
  for (int row = 0; row < ARows.size(); ++row) {
    const QStringList& items = ARows.at(row);
    // The header sets the width: a shorter row is filled with empty cells, and values beyond the
    // last header column are dropped.
    for (int col = 0; col < columns; ++col) sheet.SetValue(row, col, col < items.size() ? items.at(col) : QString());
  }
  const int lastRow = int(ARows.size()) - 1;
  sheet.ChangeStyle(0, 0, lastRow, columns - 1, [](Platform::TCellStyle& s) { s.Text = true; });
  sheet.AutoFitColumns(0, 0, lastRow, columns - 1);
  return true;
}

bool CloseExcelFile(const QString& APath, QString* AError) {
  // Moving the workbook out first leaves none open whichever return is taken.
  const std::unique_ptr<Platform::TWorkbook> book = std::move(Workbook);
  SheetNumber = 0;
  if (!book) {
    if (AError) *AError = QStringLiteral("No workbook was started.");
    return false;
  }
  const QFileInfo target(APath);
  const QString part = target.dir().filePath(QStringLiteral("~") + target.fileName() + QStringLiteral(".part"));
  QFile::remove(part);
  QString error;
  if (!book->Save(part, &error)) {
    QFile::remove(part);
    if (AError) *AError = error.isEmpty() ? "Could not write " + QDir::toNativeSeparators(APath) + "." : error;
    return false;
  }
  // QFile::rename does not overwrite, so the older file has to go before the finished one takes
  // its name.
  if ((target.exists() && !QFile::remove(APath)) || !QFile::rename(part, APath)) {
    QFile::remove(part);
    if (AError) *AError = "Could not write " + QDir::toNativeSeparators(APath) + ".";
    return false;
  }
  return true;
}
