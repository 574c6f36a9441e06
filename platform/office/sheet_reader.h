#pragma once
// Reads the worksheets of a workbook as rows of cell texts: ".xlsx" through the zip reader, the XML layer
// (sheet names, styles) and the streaming reader of platform/xml/xml_stream.h (shared and inline strings,
// the stored value of each cell, a piece of the part at a time; no formula is worked out), ".xls" through libfreexl in the helper program (platform/reader_helper.h), so that a damaged
// workbook cannot bring the program down. Both read a number shown as a day or a time as "2026-02-03",
// "18:00:00" or "2026-02-03 18:00:00"; a damaged workbook is refused with the reason. Rows and columns missing between cells read as empty texts. Cells
// are gathered sparse; a sheet of more than kTableMaxValues rows times columns is refused with the reason.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace Platform {

// The worksheet names in workbook order; false, with the reason, when the file cannot be read.
bool ReadWorkbookSheetNames(const QString& path, QStringList& names, QString* error = nullptr);
// The cells of the named worksheet; rows end at their last cell with a value.
bool ReadWorkbookSheet(const QString& path, const QString& sheetName, QList<QStringList>& rows,
                       QString* error = nullptr);
// The ".xlsx" reading of both over the archive's entries: the names always, the rows of the named sheet
// when rows is given.
bool ReadXlsxEntries(const QMap<QString, QByteArray>& entries, const QString& sheetName, QStringList& names,
                     QList<QStringList>* rows, QString* error = nullptr);

// The helper program's side of an ".xls" read: the stream ReadWorkbookSheet(Names) takes; the rows only when
// a sheet is named. ok tells whether the read succeeded.
QByteArray ReadXlsForHelper(const QString& path, const QString* sheetName, bool* ok);

}  // namespace Platform
