#pragma once
// The timetable's data as thirteen flat tables: shown one at a time by name, or exported as text sheets
// or as the tables of a database file.
#include <QStringList>

#include "exchange/export/export_kinds.h"

class TAdvStringGrid;

// The export kinds it writes: ftCSVTimetableData or ftAccessTimetabledata.
using TTimetableDataExportTD = TFileType;

const QStringList& TimetableDataTableNamesTD();  // in export order
// Builds the named table in the grid; false for a name that is none of them (exactly).
bool TimetableDataTableTD(const QString& ATableName, TAdvStringGrid* asg);
// The table chosen in the select-item pane; false, with the grid cleared, when it names none.
bool TimetableDataListTD(TAdvStringGrid* asg2);
// Builds every table in a grid of its own and writes it: "<table>.csv" in the folder (a table without
// rows writes no file), or a database file at that path. False, after a message naming the table and
// the reason, at the first failure.
bool ExportTimetableDataTD(const QString& AExportFolder, bool NameHeader,
                           TTimetableDataExportTD AKind = ftCSVTimetableData);
// One table as text: the grid's rows from the heading row (or the first data row) as comma-separated
// lines in "<table>.csv" of the folder, written only when a line is made, and with AHeadingsAlone false
// only when the table has rows. False after a message naming the table.
bool WriteTimetableDataSheet(TAdvStringGrid* asg, const QString& AFolder, const QString& ATable, bool NameHeader,
                             bool AHeadingsAlone);
// Ends a database export: its progress form closes (the export runs it on every way out).
void CloseTimetableDataTD();
