#pragma once
// The day list of a published folder, "TimetableDays.xml": written by the first publication into the
// folder, compared by every later one, and read back into the day list when a daily file is created or read.
#include <QString>
#include <functional>

inline constexpr char kDOPublishedFilesMissing[] =
    "The required published timetable and/or xml files are not present in the Published Timetable Folder for "
    "Dazer Ovurududo. Please open the relevant Timetable File and publish the files before opening or creating a "
    "Dazer Ovurududo file.";
inline constexpr char kTimetableDaysFile[] = "TimetableDays.xml";

class TPublishTimetableDays {
public:
  // Refills the current module's day list from the published folder's day list in file order (order numbers
  // 1..n, seven periods, new GUIDs). A missing or unreadable list shows the message above and answers false.
  static bool LoadTempDays();
  // Whether the folder's day list holds the open timetable's days, code and name, in order (exact case).
  // A folder without one gets it, written from the timetable's days; a list that cannot be written or read
  // answers false.
  static bool ValidateDays(const QString& ABaseFolder);
};

// The staff viewer's data location, which LoadTempDays reads in the viewer module; the viewer installs it.
std::function<QString()>& ViewerDataLocation();
