#pragma once
// The published day list as the daily file reads it: "TimetableDays.xml" of the daily module's published
// folder refills the current module's day list. The publishing form that writes the list and its stamps
// comes later; until then this is the reading side alone.
#include <QStringList>

inline constexpr char kDOPublishedFilesMissing[] =
    "The required published timetable and/or xml files are not present in the Published Timetable Folder for "
    "Dazer Ovurududo. Please open the relevant Timetable File and publish the files before opening or creating a "
    "Dazer Ovurududo file.";

namespace TPublishTimetableForm {
// Refills the current module's day list from the published folder's day list in file order (order numbers
// 1..n, new GUIDs). A missing or unreadable list shows the message above and answers false.
bool LoadTempDays();
}  // namespace TPublishTimetableForm

// The publishing routines that still stand in for their final form.
QStringList PendingPublishRoutines();
