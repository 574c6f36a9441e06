#pragma once
// The flat tables of an export as the sheets of one workbook: every table's comma-separated lines become
// one sheet of text cells, each new sheet standing before the one written before it, so that the last
// table's sheet comes first. The workbook is written only when it is closed.
#include <QString>
#include <QStringList>

// Starts a new workbook; the path is where CloseExcelFile will write it.
void CreateExcelFile(const QString& APath);
// The lines (the first the header) as the next sheet under the cleaned name; false when no workbook is open.
bool CreateSheet(const QString& ASheetName, const QStringList& ALines);
// Writes the workbook beside the path under a temporary name and puts it in the path's place only when it
// is whole; an older file of the path stays when the write fails. False with the reason; the workbook is
// released either way.
bool CloseExcelFile(const QString& APath, QString* AError = nullptr);
// The number of sheets of the open workbook.
int ExcelSheetNumber();

// The items of a line as the sheet's cells: cut at every comma outside a double-quoted stretch (the quotes
// stay), blanks at an item's start dropped, a line break ending an item.
QStringList ExcelLineItems(const QString& ALine);
// A sheet name the workbook accepts: the characters a sheet name cannot hold removed, cut to 31 characters.
QString ExcelTableSheetName(const QString& ATableName);
