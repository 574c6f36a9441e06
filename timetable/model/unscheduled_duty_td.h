#pragma once
// Unscheduled duties: a teacher's work outside the timetable that counts in the teacher's load. Only
// what the rest of the model uses is here yet.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TTeacherTD;

class TUnscheduledDutyTD : public TBaseName {
public:
  TUnscheduledDutyTD(const QString& AName, const QString& ACode, const QString& AGuid, int ALoad, int AOrderNo,
                     TTeacherTD* ATeacher)
      : TBaseName(AName, ACode, AGuid, AOrderNo), fLoad(ALoad), fTeacher(ATeacher) {}

  int fLoad = 0;
  TTeacherTD* fTeacher = nullptr;
};

class TUnscheduledDutyTDList : public TNameListOf<TUnscheduledDutyTD> {};

extern TUnscheduledDutyTDList* UnscheduledDutyTDList;
extern TUnscheduledDutyTDList* UnscheduledDutyDOList;
extern TUnscheduledDutyTDList* UnscheduledDutyQVList;

TUnscheduledDutyTDList* UnscheduledDutyList();
