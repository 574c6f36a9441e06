#pragma once
// Loading, once at start, the published files of the data folder into the viewer's own lists, and
// freeing them. Only files of the published kinds are opened, by name.
#include <QString>
#include <functional>
#include <memory>

class TDateCollection;

// Reads the newest published daily file, the day list and the timetable of the active date; without a
// daily file the newest published timetable alone. False, with the designed messages shown and the
// viewer's data freed, when the folder holds no usable data.
bool OpenQVFile(const QString& ADataLocation);
// The newest file of the kind by last-write time; of files written at the same time the first by name.
// Empty when none.
QString FindDOFile(const QString& AFolder);
QString FindTDFile(const QString& AFolder);
// The daily file (the viewer's data file), its day list and the file-wide families, the active date and the
// published timetable in effect on it with that date's changes.
bool ReadDOandTDFiles(const QString& AFolder);
bool ReadTDFileOnly(const QString& APath);
// The active date: the file's stored date when the file holds it, else the latest later date with changes,
// else the latest date. Only the dates looked at are loaded; the chosen one sets the calendar. None when
// the file holds no date.
std::shared_ptr<TDateCollection> setCalDOActiveDate();
// The daily-side objects (the calendar, the daily parameters and lists, an empty day list) and the
// timetable-side ones; the second replaces the day list and the yard-duty cancellations.
void CreateObjectsQVDO();
void CreateObjectsQVTD();
// Today's day number for the active-date rule; the computer's date when empty.
std::function<int()>& ViewerClockQV();
// Frees the viewer's data objects; FreeObjectsQV also the settings, when the main window closes.
void FreeDataObjectsQV();
void FreeObjectsQV();
