#pragma once
// Unscheduled duties: a teacher's work outside the timetable that counts in the teacher's load.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TTeacherTD;

class TUnscheduledDutyTD : public TBaseName {
public:
  // An empty code becomes the name without vowels. The teacher is looked up in the current module's
  // teachers: by code, name or "name / code" in the timetable module, by code in the daily and viewer ones.
  TUnscheduledDutyTD(const QString& AName, const QString& ACode, const QString& ATeacherCode, const QString& AGuid,
                     int ALoad, int AOrderNo);

  void SetLoad(int value);
  void SetTeacher(TTeacherTD* value);
  static TTeacherTD* GetTeacher(const TUnscheduledDutyTD* ADuty) { return ADuty ? ADuty->fTeacher : nullptr; }
  static qint64 LoadMinutes(const TUnscheduledDutyTD* ADuty);
  QString NameListFormat() const;

  int fLoad = 0;
  TTeacherTD* fTeacher = nullptr;
};

class TUnscheduledDutyTDList : public TNameListOf<TUnscheduledDutyTD> {
public:
  qint64 SumLoad(bool ACovered) const;
};

extern TUnscheduledDutyTDList* UnscheduledDutyTDList;
extern TUnscheduledDutyTDList* UnscheduledDutyDOList;
extern TUnscheduledDutyTDList* UnscheduledDutyQVList;

TUnscheduledDutyTDList* UnscheduledDutyList();
TUnscheduledDutyTD* TheUnscheduledDutyTDObj();
