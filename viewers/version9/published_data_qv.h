#pragma once
// Loading, once at start, the published files of the data folder into the viewer's own lists, and
// freeing them. Only files of the published kinds are opened, by name.
#include <QString>

// Reads the newest published daily file, the day list and the timetable of the active date; without a
// daily file the newest published timetable alone. False, with the designed messages shown and the
// viewer's data freed, when the folder holds no usable data.
bool OpenQVFile(const QString& ADataLocation);
// The newest file of the kind by last-write time; of files written at the same time the first by name.
// Empty when none.
QString FindDOFile(const QString& AFolder);
QString FindTDFile(const QString& AFolder);
bool ReadDOandTDFiles(const QString& AFolder);
bool ReadTDFileOnly(const QString& APath);
// Frees the viewer's data objects; FreeObjectsQV also the settings, when the main window closes.
void FreeDataObjectsQV();
void FreeObjectsQV();
