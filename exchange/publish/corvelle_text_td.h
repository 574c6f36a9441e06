#pragma once
#include <QStringList>

#include "exchange/export/export_writer.h"

// The version-8.1 text files of the older staff viewer, timetable side: school name, days, periods, classes,
// teachers, rooms, students, duties, unavailability and the lesson timetables, written into ExportFolder.
// Every line ends CR LF; fields are quoted and a comma inside a value becomes ";", since the viewer drops
// the quotes and splits at every comma. The Windows code page, except "NStudTT.txt" (UTF-8).

// ANameHeader only decides whether "NMeeting.txt" has its header. With ADirect the command asks for the
// folder and reports success; without, it writes into ExportFolder as the caller set it. A file that cannot
// be written raises TExportFileError.
void ExportCorvelleTDV81(bool ANameHeader, int AFormatType, bool ADirect);

// The row form of the set: fields quoted, "<Blank>" removed, a comma inside a value written as ";".
TExportLines CorvelleLines();
QString CorvelleHeader(const QStringList& AColumns);
