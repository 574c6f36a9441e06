#pragma once
// The flat tables of an export as the sheets of one workbook: every table's rows become one sheet of text
// cells, each new sheet standing before the one written before it, so that the last table's sheet comes
// first. The workbook is written only when it is closed.
#include <QString>
#include <QStringList>

// Starts a new workbook; the path is where CloseExcelFile will write it.
void CreateExcelFile(const QString& APath);
// The rows (the first the header) as the next sheet under the cleaned name, each value one text cell as it
// stands, as many columns as the header has; false when no workbook is open.
bool CreateSheet(const QString& ASheetName, const QList<QStringList>& ARows);
// Writes the workbook beside the path under a temporary name and puts it in the path's place only when it
// is whole; an older file of the path stays when the write fails. False with the reason; the workbook is
// released either way.
bool CloseExcelFile(const QString& APath, QString* AError = nullptr);
// The number of sheets of the open workbook.
int ExcelSheetNumber();

// A sheet name the workbook accepts: the characters a sheet name cannot hold removed, cut to 31 characters.
QString ExcelTableSheetName(const QString& ATableName);
