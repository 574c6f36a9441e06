#pragma once
// The open timetable as the flat tables of the version-8 timetable database ("TFaculty", "TTeacher", ...
// "TTable"), built from the model in memory, one file per table named after it (".htm" for ftHTML).
#include <QString>
#include <QStringList>

#include "exchange/export/export_kinds.h"

// Writes the tables into the folder; the header flag and delimiter kind change nothing. False, with
// ExportFailure naming the tables, when a table failed: its older file is removed, the others are written.
bool ExportAllFileTypes(TFileType AFileType, const QString& AFolder, bool AHeader, int ADelimiter);
// The table names in the order written.
QStringList LayoutTableNamesV8();
