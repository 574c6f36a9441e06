#pragma once
// The flat table export: the module's tables read afresh from its saved file, each written as one sheet of
// a workbook or one text or CSV file; the module's timetable data; or the version-8 layout tables built
// from the open timetable.
#include <QString>
#include <QStringList>

#include "exchange/export/export_kinds.h"

class TClientDataSet;

// The route state of the last call.
extern TFileType ExportFileType;
extern int ExportFormatType;  // 0 comma, 1 tab, 2 pipe
extern bool ExportNameHeader;

// The folder routes take the export folder; Excel the workbook's path. False, with ExportFailure saying
// why, when a table or the whole route failed.
bool ExportDifferentFilesTypes(TFileType AFileType, const QString& APath, bool AHeader, int ADelimiter);
// The module-table route for ftExcel, ftTxt and ftCSV. The open file is offered for saving first, since the
// tables come from the saved file. A table that fails or has no rows leaves no older file of its name; the
// tables that failed are named in ExportFailure.
bool CreateDifferentFilesTypes(const QString& APath, bool AHeader, int ADelimiter);
// The table names of the module's route, in the order written.
QStringList ModuleTableNames(TModule AModule);

// One dataset as the rows of a table: the field names, then one row per record, every value trimmed. A
// workbook takes them as its cells.
QList<QStringList> FlatTableRows(TClientDataSet& ADataSet);
// The rows as the lines of a text or CSV table: a comma in a value a blank, each field quoted and separated by
// the delimiter kind.
QStringList FlatTableLines(const QList<QStringList>& ARows, int ADelimiter);
