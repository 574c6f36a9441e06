#pragma once
// Teacher absences of the active date: the recorded absence of a teacher at a session with its reason,
// the combined view with the calendar activities that make the teacher absent, and the spans of one
// reason over the day for publishing.
#include <QDateTime>
#include <QString>
#include <memory>

#include "timetable/model/owned_list.h"

class TAbsenceReasonDO;
class TPeriodYardDutySessionTD;
class TTeacherDO;
class TTeacherStatusDOTD;
class TTeacherReplacementDO;

// A deleted absence keeps its record with no reason.
class TTeacherStatusDO {
public:
  TTeacherStatusDO(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession)
      : fPeriodYardDutySession(APeriodYardDutySession), fTeacher(ATeacher) {}
  static TAbsenceReasonDO* GetAbsenceReason(const TTeacherStatusDO* s) { return s ? s->fAbsenceReason : nullptr; }
  static int GetCount(const TTeacherStatusDO* s) { return s ? s->fCount : 0; }
  static int GetLoad(const TTeacherStatusDO* s) { return s ? s->fLoad : 0; }

  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TTeacherDO* fTeacher;
  TAbsenceReasonDO* fAbsenceReason = nullptr;
  int fCount = 0;
  int fLoad = 0;
};

// A snapshot; the caller owns it.
class TAbsenceStatus {
public:
  TAbsenceStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession)
      : fTeacher(ATeacher), fPeriodYardDutySession(APeriodYardDutySession) {}
  // The activity's reason when set, else the recorded absence's.
  static TAbsenceReasonDO* GetAbsenceReason(const TAbsenceStatus* s);
  // The session's load for a counted reason where the teacher has no class, yard duty or meeting.
  int GetCount() const;
  TTeacherReplacementDO* IsTakingAReplacement() const;

  TTeacherDO* fTeacher;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TAbsenceReasonDO* fAbsenceReason = nullptr;
  QString fStudentCalendarCode;
  QString fTeacherCalendarCode;
  TTeacherStatusDO* fCurrentStatus = nullptr;
  TTeacherStatusDOTD* fCurrentTimetableStatus = nullptr;
};

class TTeacherAbsenceSet {
public:
  TTeacherAbsenceSet(TAbsenceReasonDO* AAbsenceReason, const QString& AFirstStartTime,
                     const QString& AFirstFinishTime);
  // Widens the span; an unreadable time leaves its end as it is.
  void AddAbsenceTime(const QString& AStartTimeStr, const QString& AFinishTimeStr);
  // The active date with the time of day of the text; invalid for a text that is no time of day.
  static QDateTime BuildTime(const QString& ATimeStr);

  QDateTime fStartTime;
  QDateTime fFinishTime;
  TAbsenceReasonDO* fAbsenceReason;
};

class TAbsenceSetList : public TOwnedList<TTeacherAbsenceSet> {
public:
  TTeacherAbsenceSet* GetSetByAbsence(const TAbsenceReasonDO* AAbsenceReason) const;
};
