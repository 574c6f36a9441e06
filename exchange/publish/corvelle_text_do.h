#pragma once
// The version-8.1 text files of the older staff viewer, daily side: the changes of the active day (absences
// and replacements, cancellations, room changes, activities, attendance changes, emergency teachers) and a
// text copy of the day's bulletin, in the form of the timetable side, written into ExportFolder.
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class TAdvStringGrid;

// ANameHeader quotes the data rows; AFormatType separates them by 0 commas, 1 tabs, 2 vertical bars.
// A file that cannot be written raises TExportFileError.
void ExportCorvelleDOText(bool ANameHeader, int AFormatType);

// The day-change reports of the bulletin, by their list names ("ListDRAbsentTeachers", ...), each filling
// the grid it is given; the daily screens install them.
QHash<QString, std::function<void(TAdvStringGrid*)>>& CorvelleBulletinReports();
// The bulletin sections whose report is not installed: they are written with their title alone.
QStringList PendingCorvelleBulletinReports();
