#pragma once
// The daily file's reader: turns the loaded daily document into the daily model of one date. ReadData
// opens a file (its file-wide families, then the first active date); ReadDate loads one date against the
// published timetable in effect on it. Records that no longer match that timetable are kept aside in the
// archive manager, so the writer puts them back unchanged.
#include <QString>
#include <memory>

class TDateCollection;

// The result of loading a date or its timetable; the caller owns it.
class TDateDataStatus {
public:
  QString TimetablePath() const { return fTimetablePath; }
  int Date() const { return fDate; }
  bool Status() const { return fStatus; }
  // The timetable's own name: the file name of the path from its 21st character on; the whole path when
  // the name is shorter.
  QString ShortTimetablePath() const;

  QString fTimetablePath;
  int fDate = 0;
  bool fStatus = false;
};

class TReadDOControl {
public:
  TReadDOControl() = delete;

  // Opens the daily file and its first active date; the date argument is not used.
  static bool ReadData(const QString& filePath, double date);
  static std::unique_ptr<TDateDataStatus> ReadDate(int date, bool extendedRead);
  static std::unique_ptr<TDateDataStatus> ReadTimetableData();
  // The staff viewer's one read: the published timetable in effect on the calendar's active date, then that
  // date's families. The daily-side objects and the file-wide families are read already.
  static std::unique_ptr<TDateDataStatus> ReadDateQV(TDateCollection* dateData, const QString& timetablePath);
  // 0 no stored structure or the same, 1 only yard-duty session counts differ, 2 period counts differ.
  static int ValidateTimetableStructure();
  static bool ReadTimetableDays();

  // The file-wide families.
  static bool ReadCalendarSettings(bool OnlySpareFields);
  static bool ReadCycleDates();
  static bool ReadTeacherAbsenceReasons();
  static bool ReadLessonCancelReasons();
  static bool ReadRoomAvailabilityReasons();
  static bool ReadEmergencyTeachers();
  static bool ReadBulletins();
  static bool ReadNotices();
  static bool ReadStatisticsFiles();
  static bool ReadTeacherDetails();
  static bool ReadTeacherArchives();
  static bool ReadUnsupervisedClasses();

  // The calendar activities: file-wide, read again with every date against its timetable.
  static bool ReadCalendarActivities();

  // The families of one date, against the timetable of the active date.
  static bool ReadTeacherAbsences(TDateCollection* dateData);
  static bool ReadEmergencyTeacherUnavailables(TDateCollection* dateData);
  static bool ReadLessonCancellations(TDateCollection* dateData);
  static bool ReadYardDutyCancellations(TDateCollection* dateData);
  static bool ReadPeriodReplacements(TDateCollection* dateData);
  static bool ReadYardDutyReplacements(TDateCollection* dateData);
  static bool ReadLoadAdjustments(TDateCollection* dateData);
  static bool ReadRoomAvailables(TDateCollection* dateData);
  static bool ReadAttendenceChanges(TDateCollection* dateData);
  static bool ReadRoomEdits(TDateCollection* dateData);
  static bool ReadRoomReplacements(TDateCollection* dateData);

  static void ResetDataChanges();
  static void ResetDateChanges();
};

// The file's stored days against the published day list: true when the file stores none.
bool ValidateTimetableDays();

inline constexpr char kDONoPublishedFolderSet[] =
    "The Dazer Ovurududo file cannot be opened because the location for the Published Folder for Dazer Ovurududo "
    "has not been specified.\n\nPlease go to the Welcome Page - Configure File Locations - Published File Locations "
    "and specify a location";
inline constexpr char kDOPublishedFolderMissing[] =
    "The Published Timetable folder for Dazer Ovurududo can not be found. Set a valid folder path in Configure File "
    "Locations on the Home Page.\n\nCurrent folder: ";
inline constexpr char kDODaysDiffer[] =
    "The day names\\codes used in this Dazer Ovurududo file are not the same as the ones used in the Published "
    "Timetable folder. Make sure the correct published timetable file is in the Published Timetable folder.";
inline constexpr char kDOStructureDiffers[] =
    "The published timetable file for the selected day has a different day/period structure to the Dazer "
    "Ovurududo file. The file will not open to prevent data loss.\n\nThe Dazer Ovurududo file can be opened by "
    "selecting a date which connects to a timetable with the same day/period structure.\n\nIf you need to continue "
    "with the published timetable file with the different structure, a new Dazer Ovurududo file will need to be "
    "created.";
