#pragma once
// Meetings: teachers who meet at one period, with the load each of them counts. Only what the rest of
// the model uses is here yet.
#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/owned_list.h"

class TPeriodTD;
class TTeacherTD;

class TMeetingTD : public TBaseName {
public:
  TMeetingTD(const QString& AName, const QString& ACode, const QString& AGuid, int ALoad, int AOrderNo);

  TPeriodTD* GetPeriod() const { return fPeriod; }
  // Stores a new period and asks for the final meeting loads of its teachers.
  void SetPeriod(TPeriodTD* value);
  void AddTeacher(TTeacherTD* ATeacher);
  bool HasTeacher(const TTeacherTD* ATeacher) const { return _ListTeachers.Contains(ATeacher); }

  int fLoad = 0;
  TPeriodTD* fPeriod = nullptr;
  TPeriodTD* fColPeriod = nullptr;
  TRefList<TTeacherTD> _ListTeachers;
  TPeriodUnavailableTDList _ListPeriodsUnavailable;
  bool fManualAllocation = false;
};

class TMeetingTDList : public TNameListOf<TMeetingTD> {
public:
  // When a meeting's period changed: every teacher's final meeting load is to be computed again.
  bool GetResetTeacherLoadsFinal();
  bool fResetTeacherLoadsFinal = false;
};

extern TMeetingTDList* MeetingTDList;
extern TMeetingTDList* MeetingDOList;
extern TMeetingTDList* MeetingQVList;

TMeetingTDList* MeetingList();
