#pragma once
// The oldest export layout: "SCourse.txt", a row per student and class, and "TTable.txt", a row per lesson
// (and yard duty), for the EDSAS, "SCourse.txt and TTable.txt", PC School and Principal targets; the TASS
// variant with its rows, rows numbers and loads; and the EDSAS second stage.
bool ExportSCourseTTable(bool AHeader, int ADelimiter);
bool ExportTASS(bool AHeader, int ADelimiter);
// The EDSAS table files and the version-5 text files into the export folder.
bool ExportEDSAS();
