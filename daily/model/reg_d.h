#pragma once
// The daily module's settings: its display and behaviour options, kept as named values of the Settings
// key, and its per-task name formats, kept under the NameFormatDO key. Read when first used, written
// when the daily file closes.
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegD : public TStudentDisplaySettings {
public:
  TRegD();

  // Every option from the Settings key; nothing is read when the key is missing, so the defaults stay.
  void ReadSettings();
  // The name formats, then every option; the ClassCover access key goes to the secret store.
  void WriteSettings();
  // The per-task formats that differ from the all-tasks one, with repeated names shown with their codes.
  void ReadNameFormats();
  void WriteNameFormats();

  // The digit of the kind in the current daily task's name formats (or those of all tasks): teachers,
  // rooms, classes, days, periods, yard-duty areas, yard-duty sessions, absence reasons, cancellation
  // reasons, room availability reasons, calendar activities, meetings; 0 for other kinds and for
  // positions beyond the string.
  int GetNameFormat(TListNameFormat AListFormat) const;
  QString GetNameFormatTask(TTaskDO ATask) const;
  void SetNameFormat(TTaskDO ATask, const QString& value);
  void SetNameFormatAllTasks(const QString& value);
  // "1" (name) becomes "2" (name / code) in the all-tasks format for teachers and rooms whose names repeat.
  void ChangeNameFormatDuplicateTeacherAndRoomNames();
  static bool GetDOShowCompositeClasses(const TRegD* reg) { return !reg || reg->fDOShowCompositeClasses; }
  static bool GetDRShowComposites(const TRegD* reg) { return !reg || reg->fDRShowComposites; }
  void SetDisplayIndexTeacherActivities(int value) { fDisplayIndexTeacherActivities = value; }
  void SetDisplayIndexEmergencyTeacherActivities(int value) { fDisplayIndexEmergencyTeacherActivities = value; }
  void SetDisplayIndexStudentActivities(int value) { fDisplayIndexStudentActivities = value; }
  void SetDisplayIndexRoomActivities(int value) { fDisplayIndexRoomActivities = value; }

  QString fNameFormatAllTasks = QStringLiteral("0000000000000");
  QMap<TTaskDO, QString> DictionaryNameFormat;  // only formats that differ from the all-tasks one

  QString fDefaultTimetableFolder;
  QString fDPReplacementsSortTeacherTop = QStringLiteral("1. Sort by Period");
  QString fDPReplacementsSortTeacherBtm = QStringLiteral("1. Teachers");
  QString fDPReplacementsSortRoomTop = QStringLiteral("1. Sort by Period");
  QString fDPReplacementsSortRoomBtm = QStringLiteral("1. Rooms");
  int fCurrentDate = 0;  // day number since 30 December 1899; today when not stored
  QString fDefaultBackupFolder;
  QString fClassCoverUsername;
  QString fClassCoverAccessKey;  // kept in the secret store only
  QString fShowDisplayFields = QStringLiteral("111111111111111000");
  bool fDPActivityStudentsSort = false;
  bool fDPReplacementsNoReplacementsOnly = false;
  bool fDPReplacementsTeacherFirstCol = false;
  bool fDPCancelYardDutiesTranpose = false;
  bool fDPReplacementsSortByTeacher = false;
  bool fDOShowCompositeClasses = false;
  bool fDOShowSharedRooms = false;
  bool fDRShowComposites = false;
  bool fShowCompositeClassesAndClashes = false;
  bool fShowSharedRoomsAndClashes = false;
  bool fShowStudentTimetableClashes = false;
  bool fDPCalendarActivitiesShowIfOnToday = false;
  bool fDIShowMultipleReminders = false;
  bool fDITimetableDaysShow = false;
  bool fDPReassignRoomIncludeNoRoomClasses = false;
  bool fDRShowTeacherLessonsOnly = false;
  bool fDPShowActivitiyDetail = false;
  bool fDRTeacherChangesStudentLists = false;
  bool fDRTeacherChangesStudentLoad = false;
  bool fDRTeacherChangesEmergTeachersOnly = false;
  bool fDRTeacherChangesLessonCancellations = false;
  bool fDRTeacherTotalsReportsUncountedReplacements = false;
  bool fDRTeacherTotalsReportsSortReplacementTeacher = false;
  bool fIncludeAbsenceReason = false;
  bool fIncludeCancellationReason = false;
  bool fIncludePeriodLoad = false;
  bool fIncludeReplacementNotes = false;
  bool fIncludeTeacherCount = false;
  bool fIncludeTeacherLoad = false;
  bool fIncludeRoomAvailaibility = false;
  bool fIncludeRollClasses = false;
  bool fShowLast10Uncounted = false;
  bool fShowOptionSpareField = false;
  bool fDisplayTeacherTodaysTimetable = false;
  bool fDisplayRoomTodaysTimetable = false;
  bool fDisplayStudentTodaysTimetable = false;
  bool fShowStudentCodeOnly = false;
  bool fStudentNamesSeparateColumns = false;
  bool fShowEmailaddress = false;
  bool fDPTeacherAbsencesShowBalloon = false;
  bool fDPRoomAvailabilityShowBalloon = false;
  bool fDPAllocateTeacherReplacementsShowBalloon = false;
  bool fDPReassignRoomsShowBalloon = false;
  bool fDisplayTeacherTimetableWithoutChanges = false;
  bool fDisplayRoomTimetableWithoutChanges = false;
  bool fDisplayStudentTimetableWithoutChanges = false;
  bool fDisplayMasterTimetableWithoutChanges = false;
  bool fTransposeTT = false;
  bool fOneRowTT = false;
  bool fDPCancelLessonMRCGWarn = true;
  bool fDPCancelLessonCompositeWarn = true;
  bool fDPRoomAvailabilityShowCodes = true;
  bool fDPTeacherAbsencesShowCodes = true;
  bool fDPEmergencyTeacherAvailShowLoad = true;
  bool fDPReassignRoomIncludeActivities = true;
  bool fDPShowInFaculty = true;
  bool fDRUnscheduledShowPeriods = true;
  bool fDRBulletinTeacherActivities = true;
  bool fDRBulletinStudentActivities = true;
  bool fDRBulletinlessonCancellations = true;
  bool fDRBulletinMessages = true;
  bool fDRBulletinRoomChanges = true;
  bool fDRBulletinStudentAttendanceChanges = true;
  bool fDRBulletinTeacherReplacements = true;
  bool fDRBulletinTeachersAbsences = true;
  bool fDRBulletinEmergTeachers = true;
  bool fBulletinInclude = true;
  bool fBulletinNewPage = true;
  bool fShowTotal = true;
  bool fShowInLieu = true;
  bool fShowIndex = true;
  bool fShowUC = true;
  bool fShowUCT = true;
  bool fShowCount = true;
  bool fShowCUC = true;
  bool fShowCycle = true;
  bool fShowLast10 = true;
  bool fShowITC = true;
  bool fShowTC = true;
  bool fShowCL = true;
  bool fShowOL = true;
  int fDateFormat = 0;
  int fDPLinkTeachersAndRooms = 0;
  int fDPShowActivityAllDays = 0;
  int fDPLinkActivityStudents = 0;
  int fDPAssignStudents = 0;
  int fDRShowTeacherTypeIndex = 0;
  int fDRTeacherChangesNewPage = 0;
  int fClassOrSubject = 0;
  int fDisplayIndexReminderNotes = 0;
  int fDisplayIndexTeacherActivities = 0;
  int fDisplayIndexStudentActivities = 0;
  int fDisplayIndexEmergencyTeacherActivities = 0;
  int fDisplayIndexRoomActivities = 0;
  int fClassCoverBookingRef = 0;
  int fIncludeExcludeShowNameCode = 2;
  bool fShowEmergencyTeacherCompositesAndClashes = true;
  bool fShowTeacherTimetableYardDuties = true;
  bool fShowRoomTimetableYardDuties = true;
  bool fShowStudentTimetableYardDuties = true;
  bool fShowEmergencyTeacherTimetableYardDuties = true;
  bool fTeacherFirstNameFirst = false;  // read from the timetable module's settings
  bool fTeacherFirstNameFull = true;
  // Not stored: they start afresh each run.
  bool fShowTeacherCompositesAndClashes = false;
  int fDPReplacementsSuppList = 0;

private:
  // The two folders are the file-location settings of every module: written back only when changed here,
  // so that what File > Configure File Locations stored since they were read stays.
  QString fTimetableFolderAsRead, fBackupFolderAsRead;
};

// The one daily settings object, made and read on first use.
TRegD* RegD();
void FreeRegD();
