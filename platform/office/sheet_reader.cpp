#include "platform/office/sheet_reader.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <freexl.h>

#include "platform/client_data_set.h"
#include "platform/file_services.h"
#include "platform/office/zip_reader.h"
#include "platform/reader_helper.h"
#include "platform/xml/xml_document.h"

namespace Platform {

namespace {

constexpr int kMaxColumns = 16384;
constexpr int kMaxRows = 1048576;

bool Fail(QString* error, const QString& reason) {
  if (error) *error = reason;
  return false;
}

bool IsXls(const QString& path) { return Platform::FileHasExtension(path, {".xls"}); }

// "C12" gives column 2 and row 11 (0-based); false for a malformed reference.
bool CellPosition(const QString& ref, int& row, int& col) {
  int i = 0;
  col = 0;
  while (i < ref.size() && ref[i].isLetter()) {
    col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    if (col > kMaxColumns) return false;
    ++i;
  }
  bool ok = false;
  row = ref.mid(i).toInt(&ok);
  if (i == 0 || !ok || row < 1 || row > kMaxRows) return false;
  --col;
  --row;
  return true;
}

// Text of <t> children, directly or inside rich-text runs; phonetic runs are left out.
QString StringItemText(const TXMLNode& item) {
  QString text;
  for (TXMLNode child = item.FirstChild(); child; child = child.NextSibling()) {
    const QString name = child.NodeName();
    if (name == QLatin1String("t"))
      text += child.Text();
    else if (name == QLatin1String("r"))
      text += child.ChildText("t");
  }
  return text;
}

QString ResolveTarget(const QString& target) {
  if (target.startsWith(QLatin1Char('/'))) return target.mid(1);
  return QStringLiteral("xl/") + target;
}

// The cells of a worksheet as they are read: only those with a value, so that a stray cell far down or far
// right costs nothing until the rows are made, and a sheet whose rows would not fit is refused first.
class TCells {
public:
  void Set(int row, int col, const QString& text) {
    fCells.append({row, col, text});
    fRows = qMax(fRows, qint64(row) + 1);
    fColumns = qMax(fColumns, qint64(col) + 1);
  }
  bool ToRows(QList<QStringList>& rows, QString* error) const {
    if (fRows * fColumns > kTableMaxValues)
      return Fail(error, QStringLiteral("the worksheet is too large to import (%L1 rows by %L2 columns, more than %L3 "
                                        "cells)").arg(fRows).arg(fColumns).arg(kTableMaxValues));
    rows.clear();
    rows.resize(fRows);
    for (const TCell& cell : fCells) {
      QStringList& cells = rows[cell.row];
      while (cells.size() <= cell.col) cells.append(QString());
      cells[cell.col] = cell.text;
    }
    return true;
  }

private:
  struct TCell {
    int row, col;
    QString text;
  };
  QList<TCell> fCells;
  qint64 fRows = 0, fColumns = 0;
};

QString FreeXLText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return QString::number(cell.value.double_value, 'g', 15);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return QString::fromUtf8(cell.value.text_value);
    default: return {};
  }
}

bool ReadXlsHere(const QString& path, const QString* sheetName, QStringList& names, QList<QStringList>* rows,
                 QString* error) {
  const void* handle = nullptr;
  const QByteArray file = QFile::encodeName(path);
  if (freexl_open(file.constData(), &handle) != FREEXL_OK) {
    if (handle) freexl_close(handle);
    return Fail(error, QStringLiteral("not a readable .xls workbook"));
  }
  bool ok = true;
  unsigned int count = 0;
  freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
  int wanted = -1;
  for (unsigned int i = 0; i < count; ++i) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) continue;
    names += QString::fromUtf8(name);
    if (sheetName && wanted < 0 && names.last() == *sheetName) wanted = int(i);
  }
  if (rows) {
    rows->clear();
    unsigned int nRows = 0;
    unsigned short nCols = 0;
    if (wanted < 0 || freexl_select_active_worksheet(handle, static_cast<unsigned short>(wanted)) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &nRows, &nCols) != FREEXL_OK) {
      ok = Fail(error, QStringLiteral("the worksheet cannot be read"));
    } else {
      TCells cells;
      for (unsigned int r = 0; r < nRows && r < unsigned(kMaxRows); ++r)
        for (unsigned short c = 0; c < nCols; ++c) {
          FreeXL_CellValue cell;
          if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) continue;
          const QString text = FreeXLText(cell);
          if (!text.isEmpty()) cells.Set(int(r), c, text);
        }
      ok = cells.ToRows(*rows, error);
    }
  }
  freexl_close(handle);
  return ok;
}

// A .xls workbook is read by the helper program: libfreexl reads damaged files past its buffers.
bool ReadXls(const QString& path, const QString* sheetName, QStringList& names, QList<QStringList>* rows,
             QString* error) {
  QStringList arguments = {QStringLiteral("xls"), QFileInfo(path).absoluteFilePath()};
  if (sheetName) arguments << *sheetName;
  const TReaderHelperOutcome outcome = RunReaderHelper(arguments);
  if (!outcome.ok) return Fail(error, outcome.failure);
  QDataStream in(outcome.output);
  bool ok = false;
  QString reason;
  QList<QStringList> read;
  in >> ok >> reason >> names >> read;
  if (in.status() != QDataStream::Ok) return Fail(error, QStringLiteral("the file could not be read"));
  if (rows) *rows = read;
  return ok || Fail(error, reason);
}

}  // namespace

QByteArray ReadXlsForHelper(const QString& path, const QString* sheetName, bool* ok) {
  QStringList names;
  QList<QStringList> rows;
  QString error;
  *ok = ReadXlsHere(path, sheetName, names, sheetName ? &rows : nullptr, &error);
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << *ok << error << names << rows;
  return bytes;
}

bool ReadXlsxEntries(const QMap<QString, QByteArray>& entries, const QString& sheetName, QStringList& names,
                     QList<QStringList>* rows, QString* error) {
  names.clear();
  TXMLDocument workbook;
  if (!workbook.LoadFromBytes(entries.value(QStringLiteral("xl/workbook.xml"))))
    return Fail(error, QStringLiteral("the workbook part is missing or not XML"));
  QMap<QString, QString> targets;
  TXMLDocument rels;
  if (rels.LoadFromBytes(entries.value(QStringLiteral("xl/_rels/workbook.xml.rels"))))
    for (TXMLNode rel : rels.DocumentElement().Items("Relationship"))
      targets.insert(rel.Attribute("Id"), ResolveTarget(rel.Attribute("Target")));
  QString sheetPart;
  int position = 0;
  for (TXMLNode sheet : workbook.DocumentElement().ChildNode("sheets").Items("sheet")) {
    ++position;
    const QString name = sheet.Attribute("name");
    names += name;
    if (sheetPart.isEmpty() && name == sheetName) {
      sheetPart = targets.value(sheet.Attribute("r:id"));
      if (sheetPart.isEmpty()) sheetPart = QStringLiteral("xl/worksheets/sheet%1.xml").arg(position);
    }
  }
  if (!rows) return true;
  rows->clear();
  if (sheetPart.isEmpty()) return Fail(error, QStringLiteral("the workbook has no sheet named ") + sheetName);
  QStringList shared;
  TXMLDocument strings;
  if (strings.LoadFromBytes(entries.value(QStringLiteral("xl/sharedStrings.xml"))))
    for (TXMLNode item : strings.DocumentElement().Items("si")) shared += StringItemText(item);
  TXMLDocument sheet;
  if (!sheet.LoadFromBytes(entries.value(sheetPart)))
    return Fail(error, QStringLiteral("the worksheet part is missing or not XML"));
  int nextRow = 0;
  TCells cells;
  for (TXMLNode row : sheet.DocumentElement().ChildNode("sheetData").Items("row")) {
    int rowNo = nextRow;
    bool ok = false;
    if (const int r = row.Attribute("r").toInt(&ok); ok && r >= 1 && r <= kMaxRows) rowNo = r - 1;
    int nextCol = 0;
    for (TXMLNode cell : row.Items("c")) {
      int cellRow = rowNo, col = nextCol;
      if (cell.HasAttribute("r") && !CellPosition(cell.Attribute("r"), cellRow, col)) continue;
      nextCol = col + 1;
      const QString type = cell.Attribute("t");
      QString text;
      if (type == QLatin1String("s")) {
        bool isIndex = false;
        const int index = cell.ChildText("v").toInt(&isIndex);
        if (isIndex && index >= 0 && index < shared.size()) text = shared[index];
      } else if (type == QLatin1String("inlineStr")) {
        text = StringItemText(cell.ChildNode("is"));
      } else if (type == QLatin1String("b")) {
        text = cell.ChildText("v") == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
      } else {
        text = cell.ChildText("v");
      }
      if (!text.isEmpty()) cells.Set(rowNo, col, text);
    }
    nextRow = rowNo + 1;
  }
  return cells.ToRows(*rows, error);
}

bool ReadWorkbookSheetNames(const QString& path, QStringList& names, QString* error) {
  names.clear();
  if (IsXls(path)) return ReadXls(path, nullptr, names, nullptr, error);
  QMap<QString, QByteArray> entries;
  if (!ReadZipEntries(path, entries)) return Fail(error, QStringLiteral("not a readable .xlsx workbook"));
  return ReadXlsxEntries(entries, QString(), names, nullptr, error);
}

bool ReadWorkbookSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows, QString* error) {
  rows.clear();
  QStringList names;
  if (IsXls(path)) return ReadXls(path, &sheetName, names, &rows, error);
  QMap<QString, QByteArray> entries;
  if (!ReadZipEntries(path, entries)) return Fail(error, QStringLiteral("not a readable .xlsx workbook"));
  return ReadXlsxEntries(entries, sheetName, names, &rows, error);
}

}  // namespace Platform
