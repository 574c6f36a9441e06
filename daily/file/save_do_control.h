#pragma once
// The daily file's writer: writes the daily model back into the loaded daily document and saves it through
// the mapper's safe save. The file-wide families it writes are emptied and written again from the model,
// the active date's entry is replaced by one written from the model (last in "Dates"); every other date
// stays as it was loaded.
#include <QList>
#include <QString>

class TDateCollection;

class TSaveDOControl {
 public:
  TSaveDOControl() = delete;

  // Writes the families into the loaded document and saves it to the path; true when the file was
  // written. A failed save leaves the file as it was and the change flags set. While it runs,
  // SaveDOActive() is true and a second call answers false at once.
  static bool SaveData(const QString& filePath, double date);
  // Starts a new daily document holding the calendar settings and the timetable days as they stand, and
  // writes it to the path; false only when something fails before the write (a failed write shows its
  // own message).
  static bool CreateFile(const QString& filePath);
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
  static bool SaveCycleDates();
  static bool SaveTeacherArchives();
  // The four activity lists with their days, entries, people, rooms, links and students.
  static bool SaveCalendarActivities();

  // The families of one date, written into its entry from the model of the active date; the records kept
  // aside when the date was read follow each family's own. Each answers true.
  static bool SaveTeacherAbsences(TDateCollection* ADate);
  static bool SaveRoomAvailable(TDateCollection* ADate);
  static bool SaveYardDutyCancellations(TDateCollection* ADate);
  static bool SavePeriodAndYardDutyReplacements(TDateCollection* ADate);
  static bool SaveRoomReplacements(TDateCollection* ADate);
  static bool SaveRoomEdits(TDateCollection* ADate);
  static bool SaveLessonCancellations(TDateCollection* ADate);
  static bool SaveEmergencyTeacherUnavailables(TDateCollection* ADate);
  static bool SaveLoadAdjustments(TDateCollection* ADate);
  static bool SaveAttendenceChanges(TDateCollection* ADate);
  static bool SaveClassCancellations(TDateCollection* ADate);
};

// True while a daily save runs: the save, a date change and closing the file wait for it.
bool SaveDOActive();
// Holds SaveDOActive for the save command from its start to its end, the refusal of the display to close
// included; a second command meanwhile finds Held() false.
class TSaveDOCommandScope {
 public:
  TSaveDOCommandScope();
  ~TSaveDOCommandScope();
  TSaveDOCommandScope(const TSaveDOCommandScope&) = delete;
  TSaveDOCommandScope& operator=(const TSaveDOCommandScope&) = delete;
  bool Held() const { return fHeld; }

 private:
  bool fHeld;
};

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
bool IfSaveCycleDates();
bool IfSaveTeacherArchives();
// The nine activity families, item for item in any order; the timetable order numbers and path aside.
bool IfSaveCalendarActivities();

// The active date's entry against what the writer would write into it; a missing entry differs. The
// timetable path a record was written against and the values derived from the timetable's order numbers
// are not compared.
bool IfSaveAttendenceChanges(TDateCollection* ADate);
bool IfSaveTeacherAbsences(TDateCollection* ADate);
bool IfSaveEmergencyTeacherUnavailables(TDateCollection* ADate);
bool IfSavePeriodAndYardDutyReplacements(TDateCollection* ADate);
bool IfSaveRoomReplacements(TDateCollection* ADate);
bool IfSaveRoomEdits(TDateCollection* ADate);
bool IfSaveRoomAvailable(TDateCollection* ADate);
bool IfSaveLessonCancellations(TDateCollection* ADate);
bool IfSaveYardDutyCancellations(TDateCollection* ADate);
bool IfSaveLoadAdjustments(TDateCollection* ADate);

// Registers the change test's answers for the developer's save test.
void InstallDailySavePredicates();
