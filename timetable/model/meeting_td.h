#pragma once
// Meetings: teachers who must all be free in one period, with the load each of them counts. A meeting
// is allocated to a period by hand or by the engines, may stand in a column of the block display and
// may be barred from some periods.
#include <QStringList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/period_records_td.h"

class TPeriodTD;
class TTeacherTD;

class TMeetingTD : public TBaseName {
public:
  // Default name "Meeting" + (count + 1), default code the name without vowels or "Mtng" + (count + 1);
  // the order number is always the count + 1.
  TMeetingTD(const QString& AName, const QString& ACode, const QString& AGuid, int ALoad, int AOrderNo);

  TPeriodTD* GetPeriod() const { return fPeriod; }
  // Stores a new period and asks for the final meeting loads of its teachers; none clears the manual flag.
  void SetPeriod(TPeriodTD* value);
  void SetColPeriod(TPeriodTD* value);
  void SetLoad(int value);
  void ResetTeacherLoads();
  void AddTeacher(TTeacherTD* ATeacher);
  void AddTeachers(const QStringList& ALines, int ANameFormat);
  bool HasTeacher(const TTeacherTD* ATeacher) const { return _ListTeachers.Contains(ATeacher); }
  static const TRefList<TTeacherTD>* GetListTeachers(const TMeetingTD* AMeeting) {
    return AMeeting ? &AMeeting->_ListTeachers : nullptr;
  }
  void ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason);
  static qint64 LoadMinutes(const TMeetingTD* AMeeting);
  QString NameListFormat() const;

  int fLoad = 0;
  TPeriodTD* fPeriod = nullptr;
  TPeriodTD* fColPeriod = nullptr;
  TRefList<TTeacherTD> _ListTeachers;
  TPeriodUnavailableTDList _ListPeriodsUnavailable;
  bool fManualAllocation = false;
};

class TMeetingTDList : public TNameListOf<TMeetingTD> {
public:
  void AddTeachers(const QString& AMeetingCode, const QString& ATeacherCode);
  void SortTeachers();
  bool IfMeetingsAllocated() const;
  qint64 SumTeacherLoad() const;
  qint64 SumTeacherLoadAllocated() const;
  int NoTeachersAtMeetings() const;
  // When a meeting's period changed: every teacher's final meeting load is to be computed again.
  bool GetResetTeacherLoadsFinal();
  bool fResetTeacherLoadsFinal = false;
};

extern TMeetingTDList* MeetingTDList;
extern TMeetingTDList* MeetingDOList;
extern TMeetingTDList* MeetingQVList;

TMeetingTDList* MeetingList();
TMeetingTD* MeetingTDObj(int n);  // 1-based in MeetingList
TMeetingTD* TheMeetingTDObj();
