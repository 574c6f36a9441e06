#pragma once
// The options module's display settings: which optional columns and details the lists show, the
// header choices of several screens, the reserve-preference switches of the analyses, and the name
// format of each list kind per task. Read from the Settings key when an options file opens, written
// when it closes; the per-task formats live under the NameFormatSO key.
#include <QMap>
#include <QString>
#include <functional>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegS : public TStudentDisplaySettings {
public:
  // Reads every setting.
  TRegS();

  // Absent values give their defaults; an unreadable key leaves the fields as they are.
  void ReadSettings();
  // The per-task formats, then every stored field; an unwritable key loses the changes silently.
  void WriteSettings();
  void ReadNameFormats();
  void WriteNameFormats();

  // The reserve switches answer for the current task: the four option-constraint tasks keep their own.
  bool GetIncludeReservePreferences() const;
  void SetIncludeReservePreferences(bool AValue);
  bool GetRequiresReservePreferences() const;
  void SetRequiresReservePreferences(bool AValue);
  bool GetOCShowStudentNames() const;
  void SetOCShowStudentNames(bool AValue);
  // Only while a prerequisite file is linked.
  bool GetSIPrerequisiteShowFilename() const;
  // The display-field flags, with those of spare fields that have no title switched off (in the
  // stored flags too).
  QString GetShowDisplayFields();

  // The digit of the kind in the current options task's name formats (or those of all tasks):
  // options 1, lines 2, classes 3, teachers 4, rooms 5, days 6, periods 7; 0 for other kinds.
  int GetNameFormat(TListNameFormat AListFormat) const;
  QString GetNameFormatTask(TTaskSO ATask) const;
  // A format equal to the all-tasks one drops the task's own entry.
  void SetNameFormat(TTaskSO ATask, const QString& AFormat);
  // Corrected first; every task's own entry goes.
  void SetNameFormatAllTasks(const QString& AFormat);
  // Names alone would be ambiguous where two options, lines, teachers or rooms share a name: the format
  // shows "name / code" there instead (a "1" at that position becomes "2").
  QString CheckNameFormat(const QString& AFormat) const;
  // The all-tasks format and those of the root, information and processing tasks.
  void CheckNameFormatAllTasks();
  // Option names that repeat: position 1, in the all-tasks format and the tasks of stages 0 to 2.
  void ChangeNameFormatDuplicateOptionNames();
  // Teacher (room) names of the linked timetable that repeat: position 4 (5), in the all-tasks format and
  // the processing and reports tasks.
  void ChangeNameFormatDuplicateTeacherAndRoomNames();

  bool fShowRedTriangleDetails = true;
  int fGridDevelopDisplay = 0;  // 0..17
  bool fIncludeReservePreferences = true;
  bool fIncludeReservePreferencesSIOCNotNominated = true;
  bool fIncludeReservePreferencesSIOCNominated = true;
  bool fRequiresReservePreferences = true;
  bool fRequiresReservePreferencesSIOCMoreThan = true;
  bool fRequiresReservePreferencesSIOCEqual = true;
  bool fSelectOptionsWithNominations = false;
  int fInteractiveGridDisplay = 0;  // 0..10
  bool fInteractiveLong = true;
  bool fStudentAutoCodeNotify = true;
  bool fAddRollClassPrefix = false;
  bool fSIStudentsCompareNumberofClassesforeachOption = false;
  bool fSIStudentsCompareStudentNames = false;
  bool fSIStudentsCompareStudentNamesShowMissingStudents = false;
  bool fSIStudentsCompareOptions = false;
  bool fSIStudentsCompareOptionsShowMissingStudents = false;
  bool fSIStudentsCompareTallies = false;
  bool fSIPrerequisiteShowFilename = false;
  int fInteractiveStudentSelect = 0;  // the assignment task's filter of students, 0..3
  int fSRCoursesRGindex = 0;
  int fSIAssignStudentsToSetsGindex = 0;  // 0 roll class .. 7 spare field 3
  bool fShowClassClashes = true;
  bool fShowStudentPreferences = false;  // for the run only
  bool fShowAllPrefNominations = true;
  bool fShowClassCodeOptionName = false;
  bool fSPAssignSummaryShowClassesAssigned = false;
  bool fShowRollClassInCourseLists = false;
  bool fShowRoomsInCourseLists = false;
  bool fShowTeachersInCourseLists = false;
  bool fShowTeachersClassesByLine = false;
  bool fShowRoomsClassesByLine = false;
  bool fShowTeachersClassesByPref = false;
  bool fShowRoomsClassesByPref = false;
  bool fTransposeStudentTimetable = false;
  int fClassOrOption = 0;
  bool fRollClassPrefixStudentTimetable = false;
  bool fShowPeriodsInCourseLists = false;
  bool fOCShowStudentNames = true;
  bool fOCShowStudentNamesSIOCNotNominated = true;
  bool fOCShowStudentNamesSIOCNominated = true;
  bool fOCShowStudentNamesSIOCMoreThan = true;
  bool fOCShowStudentNamesSIOCEqual = true;
  bool fSRGridReportOptionCode = true;
  bool fSRGridReportClassCode = true;
  bool fSRGridReportMaxClassSize = true;
  bool fSRGridReportActualClassSize = true;
  bool fSRGridReportRollClass = true;
  bool fShowBOSCode = false;
  bool fSPGridNominatedClassSize = false;  // line totals cap each class at its nominations
  bool fOneRowTT = false;
  bool fMergeDoubles = false;
  bool fSRStudentsInOptionsShowClass = false;
  // Warnings with "Don't ask again this session."; set again each time the settings are read.
  bool fWarnStudentRollClass = true;
  bool fWarnDeleteStudent = true;
  bool fWarnDeleteOption = true;
  int fSRShowOptionClassOrBOSCode = 0;
  int fDisplayIndexTimetableFileClasses = 0;  // for the run only
  int fCompareFileSelected = -1;
  int fAddItemPosition = 1;
  int fIncludeExcludeShowNameCode = 2;
  // One flag per optional column of the student names list; characters 16..18: spare fields 1..3.
  QString fShowDisplayFields = QStringLiteral("111111111111111000");
  QString fNameFormatAllTasks = QStringLiteral("00000000");
  bool fShowStudentCodeOnly = false;
  bool fStudentNamesSeparateColumns = false;
  bool fShowEmailAddress = false;
  QMap<TTaskSO, QString> _DictionaryNameFormat;  // only formats that differ from the all-tasks one
};

// How the NameFormatSO key names a task: by its short branch name in the task tree. The shell binds them;
// unbound no task has a name, so no per-task format is read or written.
struct TRegSTaskNames {
  std::function<QString(TTaskSO)> ShortName = [](TTaskSO) { return QString(); };
  std::function<TTaskSO(const QString&)> TaskFromName = [](const QString&) { return NilS; };
};
TRegSTaskNames& RegSTaskNames();

// Lives while an options file is open.
extern TRegS* RegS;
// The develop grid's switch of the reserve passes; cleared when an options file opens.
extern bool ninePointOneSO;
