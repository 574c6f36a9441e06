#pragma once
// The daily module's settings. Only what the base utilities read is here yet.
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "core/task_names.h"

class TRegD : public TStudentDisplaySettings {
public:
  // The digit of the kind in the current daily task's name formats (or those of all tasks): teachers,
  // rooms, classes, days, periods, yard-duty areas, yard-duty sessions, absence reasons, cancellation
  // reasons, room availability reasons, calendar activities, meetings; 0 for other kinds.
  int GetNameFormat(TListNameFormat AListFormat) const;

  QString fNameFormatAllTasks = QStringLiteral("000000000000");
  QMap<TTaskDO, QString> DictionaryNameFormat;
  int fDRShowTeacherTypeIndex = 0;
  bool IncludeRollClasses = false;
  int ClassOrSubject = 0;
  bool fDITimetableDaysShow = false;
  bool fDRTeacherTotalsReportsUncountedReplacements = false;
  bool fDRTeacherTotalsReportsSortReplacementTeacher = false;
};

// The one daily settings object, made on first use.
TRegD* RegD();
void FreeRegD();
