#pragma once
// The staff viewer's settings. Only what the shared code reads is here yet.
#include <QMap>
#include <QString>

#include "core/list_kinds.h"
#include "core/student_display_settings.h"
#include "shell/task_names.h"

class TRegG : public TStudentDisplaySettings {
public:
  // The digit of the kind in the current viewer task's name formats (or those of all tasks).
  int GetNameFormat(TListNameFormat AListFormat) const;

  QMap<TTaskQV, QString> DictionaryNameFormat;
  QString fNameFormatAllTasks = QString(14, '0');
  bool fTeacherFirstNameFull = false;
  bool fTeacherSalutation = false;
  bool fTeacherFirstNameFirst = false;
  int fTeacherFullMiddleName = 2;
  int fStudentFirstNameFirst = 1;
  int fStudentFullMiddleName = 2;
  bool ShowRollClassCodeOnTT = false;
};

extern TRegG* RegG;
