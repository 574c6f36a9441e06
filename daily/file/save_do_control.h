#pragma once
// The daily file's writer: writes the daily model back into the loaded daily document and saves it through
// the mapper's safe save. The families it writes are emptied and written again from the model; every
// other family and every stored date stay as they were loaded.
#include <QList>
#include <QString>

class TSaveDOControl {
 public:
  TSaveDOControl() = delete;

  // Writes the families into the loaded document and saves it to the path; true when the file was
  // written. A failed save leaves the file as it was and the change flags set. While it runs,
  // SaveDOActive() is true and a second call answers false at once.
  static bool SaveData(const QString& filePath, double date);
  // Removes the "Date" entries of every date of DateClearList from the loaded document and empties it.
  static void ClearObsoleteDates();
  // The dates whose stored entries name another timetable day than the calendar now gives them.
  static QList<int>& DateClearList();

  // The file-wide family writers; each empties its family first and answers true.
  static bool SaveCalendarSettings();
  static bool SaveTimetableDays();
  static bool SaveTeacherAbsenceReasons();
  static bool SaveRoomAvailabilityReasons();
  static bool SaveLessonCancelReasons();
  static bool SaveNotices();
  static bool SaveBulletins();
  static bool SaveStatisticsFiles();
  static bool SaveValidationPeriods();
  static bool SaveTeacherDetails();
  static bool SaveUnsupervisedClasses();
  static bool SaveEmergencyTeachers();
};

// True while a daily save runs: the save, a date change and closing the file wait for it.
bool SaveDOActive();

// Whether saving would change the file: the data-changed flag, obsolete dates, then family by family what
// the writer would write against what the loaded document holds. Prepares the room statuses' saving cache.
bool IfSave();
bool IfSaveCalendarSettings();
bool IfSaveTeacherAbsenceReasons();
bool IfSaveRoomAvailabilityReasons();
bool IfSaveLessonCancelReasons();
bool IfSaveUnsupervisedClasses();
bool IfSaveEmergencyTeachers();  // consolidates the emergency teachers first
bool IfSaveNotices();
bool IfSaveBulletins();
bool IfSaveStatisticsFiles();
bool IfSaveTeacherDetails();
bool IfSaveValidationPeriods();  // with a timetable read: the file holds no timeline

// Registers the change test's answers for the developer's save test.
void InstallDailySavePredicates();
