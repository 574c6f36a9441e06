#pragma once
// The active date's data as fifteen flat tables with codes and GUIDs, after the timetable's thirteen:
// shown one at a time by name, or exported with them as text sheets.
#include <QStringList>

#include "timetable/lists/timetable_data_td.h"

class TAdvStringGrid;

const QStringList& TimetableDataTableNamesDO();  // in export order
// Builds the named daily table in the grid; false for a name that is none of them (exactly).
bool TimetableDataTableDO(const QString& ATableName, TAdvStringGrid* asg);
// The table chosen in the select-item pane, the timetable's tried first; the grid stays cleared for a
// name that is none of them.
void TimetableDataListDO(TAdvStringGrid* asg);
// The timetable's tables, then the daily ones: "<table>.csv" in the folder for each table that gives a
// line. False at the first failure, after its message; the database variant is the timetable's, whose
// answer it gives.
bool ExportTimetableDataDO(const QString& AExportFolder, bool NameHeader,
                           TTimetableDataExportTD AKind = ftCSVTimetableData);
// Ends a database export (its progress form closes).
void CloseTimetableDataDO();
