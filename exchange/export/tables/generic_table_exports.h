#pragma once
// The generic table targets: text, CSV, CSV timetable data, HTML and the Excel workbook, each handed to
// the flat table export with the chosen folder (or the workbook beside it) and the page's options.
#include <QString>

bool ExportTextFiles(bool AHeader, int ADelimiter);
bool ExportCSVFiles(bool AHeader, int ADelimiter);
bool ExportCSVTimetableData(bool AHeader, int ADelimiter);
bool ExportHTMLFiles(bool AHeader, int ADelimiter);
// The workbook in the export folder, named like the open file with ".xlsx".
bool ExportExcelFile(const QString& AOpenFile);
// The text trimmed, without "*", ":", "<", ">", "?", "[" and "]".
QString StrCheckExcelFileName(const QString& AText);
// The workbook path ExportExcelFile writes for the open file.
QString ExcelWorkbookPath(const QString& AOpenFile);
