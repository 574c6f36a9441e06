#pragma once
// The EDSAS table files: 26 tables of the open timetable, each written twice into the folder, as
// "<table>.csv" with its header row and as "<table>.txt" without, both even when the table has no rows.
#include <QString>

void CreateExportEDSASFiles(const QString& AExportFolder);
