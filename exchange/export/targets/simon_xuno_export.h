#pragma once
// SIMON (from a timetable, or the day's lessons from a daily file) and XUNO timetable files.
bool ExportSIMON(bool AHeader, int ADelimiter);
bool ExportXunoSuite(bool AHeader, int ADelimiter);
