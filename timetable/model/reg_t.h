/*
 * Holds one user's settings in a single object whose fields callers read and change directly.
 * Construction fills it from the store, and changes stay in memory until a write. Name formats
 * have two levels: one text common to all tasks, and a map of texts for tasks that differ. A
 * lookup goes from the current task to its text and from there to the digit of the list kind.
 * Switches such as AllDaysOnPageTT also depend on the current task, so the same stored values can
 * give another answer after a task change.
 */
#pragma once
// The timetable module's per-user settings: display and report options, how students are shown and the
// name format of each kind of list per task, kept in the settings store as texts ("1"/"0", digits or
// the text itself) and read back with their defaults.
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegT : public TStudentDisplaySettings {
public:
  TRegT();  // reads the settings
  TRegT(const TRegT&) = delete;
  TRegT& operator=(const TRegT&) = delete;

  // A stored Boolean counts as true for any integer but 0, so "7" reads as true, while a text that
  // is no integer, such as "x", leaves the default.
  void ReadSettings();
  void WriteSettings();
  // Stored entries whose name matches no task are passed over and do not reach the map.
  void ReadNameFormats();
  // The whole name-format key is replaced, so a task dropped from the map also disappears from the
  // store.
  void WriteNameFormats();

  // Name formats: ten digits (0 code, 1 name, 2 name / code) for faculties, teachers, rooms, class
  // names, meetings, unscheduled duties, yard-duty areas, days, periods and yard-duty sessions.
  int GetNameFormat(TListNameFormat AListFormat) const;  // of the current timetable task
  // A value equal to the format of all tasks gets no entry of its own, which keeps the map down to
  // real exceptions.
  void SetNameFormat(TTaskTD ATask, const QString& value);
  // Also empties the map, so tasks that had their own format fall back to the new common one.
  void SetNameFormatAllTasks(const QString& value);
  QString CheckNameFormat(const QString& value) const;
  // Names that differ only in case count as duplicates here: "Lab" and "lab" turn the room digit
  // from 1 into 2.
  void CheckNameFormatAllTasks();
  // Positions count from 1, so periods give 9, the ninth digit, which sits at index 8 of the text.
  static int GetNameFormatNumberFromListFormat(TListNameFormat AListFormat);
  // Only a digit 1 of this kind is raised to 2: for periods "1121111111" becomes "1121111121".
  void ChangeNameFormatDuplicateNames(TListNameFormat AListFormat);
  QString NameFormatOfTask(TTaskTD ATask) const;  // the task's own format, else that of all tasks

  // Needs both the stored switch and load minutes other than 0 in the timetable file.
  bool GetLoadInMinutes() const;
  QString GetQuickExport() const { return fQuickExport; }
  int GetTPFontSizeAllocationDisplays() const;
  bool GetMergeDoubles() const { return false; }
  // Takes the switch that belongs to the current timetable report, so the faculty switch has no
  // effect on master timetables; a task such as TIRoomNames gives false.
  bool AllDaysOnPageTT() const;
  bool YearLevelTT() const;
  bool UnschedTeachersTT() const;
  bool UnschedRoomsTT() const;
  bool CompressTTVertical() const;
  // Keeps the first field of each line, split at a comma, bar or tab and without its quotes. A
  // file that is missing drops the list loaded before.
  void LoadClassCodesFile(const QString& filename);

  // Not stored.
  int fTIPeriodDetailItem = 0;
  bool fTIWarnIfClassUnstaffed = false;
  // This initial value does not last: after construction for a fresh user the field is true.
  bool fWarnStudentOTypeClass = false;
  bool fTIRemoveRequirementColumns = false;
  bool fTIRemoveRequirementAchieved = false;
  bool fTIRemoveRequirementApporAlt = false;
  bool fTIRemoveRequirementDataNotCompleted = false;
  bool fShowTeacherOnOffEdits = false;
  int fTIStudentClassesSummaryIndex = 0;
  QString fAdmin1;
  QString fAdmin2;
  QString fAdmin3;
  std::unique_ptr<QStringList> fSLSubjectCodesFile;  // absent while no class-code file is loaded
  // A task without an entry uses fNameFormatAllTasks. Look up with value() or contains(), since
  // operator[] on a missing task would insert an empty format.
  QMap<TTaskTD, QString> _DictionaryNameFormat;

  // Stored: Booleans (the student switches come from the base).
  bool fCompressTT = false;
  bool fTRPublishHistoryHideDeletedFiles = false;
  bool fCompressFacultyTTVertical = false;
  bool fCompressRURTTVertical = false;
  bool fShowClassClashes = true;
  bool fShowStudentYardDuties = true;
  bool fTPAutoAllocateTrials = true;
  bool fTIFillCoursesByGroup = false;
  bool fTIClassNamesShowTeacherCodes = true;
  bool fTITeacherFacultyLoadsClassesCol = false;
  bool fTIFullTeacherNameAssignFaculty = false;
  bool fShowRollClassCodeOnTT = false;
  bool fShowSelectedGroups = true;
  bool fTIStaffingFacultyTeachersTranspose = false;
  bool fTIStaffingFacultyClassesTranspose = true;
  bool fTIClassesInFacultyFreezeUnassignedCol = false;
  bool fYearLevelMasterTT = false;
  bool fYearLevelFacultyTT = false;
  bool fYearLevelRURTT = false;
  bool fAllDaysOnPageMasterTT = false;
  bool fAllDaysOnPageFacultyTT = false;
  bool fAllDaysOnPageRURTT = false;
  bool fAllDaysOnPageTTYD = false;
  bool fUnschedTeachersMasterTT = false;
  bool fUnschedTeachersFacultyTT = false;
  bool fUnschedTeachersRURTT = false;
  bool fUnschedRoomsMasterTT = false;
  bool fUnschedRoomsfacultyTT = false;
  bool fUnschedRoomsRURTT = false;
  bool fSortTeachersOnUnderAllotedLoadOrder = false;
  bool fLoadInMinutes = false;
  bool fTransposeTT = false;
  bool fTRIndivTeacherTTShowYardDuty = true;
  bool fTRIndivTeacherTTLoadDetails = false;
  bool fTRIndivTeacherTTClashes = true;
  bool fTRIndivRoomTTClashes = true;
  bool fTPCheckTimetableExclDuplicates = false;
  bool fTPCheckTimetableExclSharedTeachersAndRooms = false;
  bool fTRStatisticsInfoStage = false;
  bool fTRStatisticsClassInFaculties = false;
  bool fMergeDoubles = false;
  bool fPrintShowTeacherLoads = true;
  bool fTRMasterTTMRCGNames = false;
  bool fTPEditTimetableViewTimetableONOff = false;
  bool fShowFileLocation = false;
  bool fshowYardDutyTimetableTranspose = false;
  bool fTPClashInfoNameAndCode = false;
  bool fTPAverageColourSpread = false;
  bool fCompressTeacherOnOffDisplay = false;
  bool fCompressRoomOnOffDisplay = false;
  bool fTISameTeachersSortOnFaculty = false;
  bool fTITeacherCompareShortListDifferences = false;
  bool fTPBlockRollClassAllocationsTimetableViewUniqueColumns = false;
  bool fTIIncludeYardDutyChanges = true;
  bool fTPClashMatrixShowDetails = true;
  bool fTPYardDutyOnePerDay = false;
  bool fTPYardDutyShowHideYDLoadColumn = true;
  bool fTPYardDutyShowHideNoYDColumn = true;
  bool fTPYardDutyShowHideMaxYDLoadColumn = true;
  bool fTPYardDutyShowHideYDRemainingColumn = true;
  bool fTPGroupsUnavailableDaySameRow = false;
  bool fStudentAutoCodeNotify = true;
  bool fTPYardDutyExcludeBetweenLessons = false;
  bool fTPYardDutyShowAllDays = false;
  bool fTRClassFrequencyListbyGroup = false;
  // Read from the store but not written back, so a change made here ends with the object.
  bool fPreSetClassCodes = false;
  bool fDuplicateStudentCodes = false;
  bool fBOSClassCode = false;
  bool fIncludeClassesNotInFaculties = true;
  bool fOneRowTT = false;
  bool fStudentNamesSeparateColumns = false;
  bool fShowEmailAddress = false;
  bool fShowStudentCodeOnly = false;
  // Stored: integers.
  int fcbTIStudentsInCourse = 0;
  int fcbTIStudentsInBand = 0;
  int fTRTeacherAllotmentsClassColumns = 6;
  int fTPFontSizeAllocationDisplays = 0;
  int fTPRURAllocationsSort = 0;
  int fIncludeExcludeShowNameCode = 2;
  int fAddItemPosition = 1;
  int fClassOrSubject = 0;
  // Stored: texts.
  QString fQuickExport;
  // Kept as plain text without padding: "1010" is written and read back as "1010".
  QString fShowDisplayFields = QStringLiteral("1111111111111111000");
  // Ten zeros show the code alone for each kind of list.
  QString fNameFormatAllTasks = QStringLiteral("0000000000");
};

// The base utility GetNameFormat also asks this object in the timetable module, so it must exist
// before names are formatted.
extern TRegT* RegT;
