#pragma once
// The options module's display settings. Only what the base utilities read is here yet.
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegS : public TStudentDisplaySettings {
public:
  // The digit of the kind in the current options task's name formats (or those of all tasks):
  // options 1, lines 2, classes 3, teachers 4, rooms 5, days 6, periods 7; 0 for other kinds.
  int GetNameFormat(TListNameFormat AListFormat) const;

  QString fNameFormatAllTasks = QStringLiteral("00000000");
  QMap<TTaskSO, QString> _DictionaryNameFormat;
  int fSIAssignStudentsToSetsGindex = 0;  // 0 roll class .. 7 spare field 3
  int ClassOrOption = 0;
  bool fShowStudentCodeOnly = false;
  // Student timetable layout; not stored yet.
  bool fTransposeStudentTimetable = false;
  bool fMergeDoubles = false;
  bool fOneRowTT = false;
  // The compare-files task's list switches; not stored yet.
  bool fSIStudentsCompareNumberofClassesforeachOption = false;
  bool fSIStudentsCompareStudentNames = false;
  bool fSIStudentsCompareStudentNamesShowMissingStudents = false;
  bool fSIStudentsCompareOptions = false;
  bool fSIStudentsCompareOptionsShowMissingStudents = false;
  bool fSIStudentsCompareTallies = false;
  // Not stored yet.
  QString ShowDisplayFields = QStringLiteral("111111111111111000");  // characters 16..18: spare fields 1..3
  int GridDevelopDisplay = 0;                                          // 0..17
  int InteractiveGridDisplay = 0;                                      // 0..10
  bool AddRollClassPrefix = false;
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
  int InteractiveStudentSelect = 0;  // the assignment task's filter of students, 0..3
  bool fSPGridNominatedClassSize = false;  // line totals cap each class at its nominations
};

// Lives while an options file is open.
extern TRegS* RegS;
// The develop grid's switch of the reserve passes; cleared when an options file opens.
extern bool ninePointOneSO;
