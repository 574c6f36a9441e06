#pragma once
// What changed for one daily teacher at one session of the active date, gathered once from the
// absences, activities, cancellations and replacements of the day: a cache per teacher keyed by the
// session's text. Whoever changes those records clears the statuses they affect; they are rebuilt on
// the next request. Statuses of other teachers that depend on a cleared one are cleared with it.
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class TAbsenceReasonDO;
class TClassCancellationDO;
class TClassTD;
class TMeetingTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTD;
class TTeacherDO;
class TTeacherReplacementDO;
class TYardDutyCancellationDO;
class TYardDutyTD;

class TClassChangeStatus {
public:
  TClassChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession, TClassTD* AClass,
                     TTeacherReplacementDO* AReplacement = nullptr);
  void ClearStatus();

  TTeacherDO* fTeacher;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TClassTD* fClass;
  TClassCancellationDO* fClassCancellation = nullptr;
  TTeacherReplacementDO* fReplacement = nullptr;
  QString fDayActivityID;
};

class TYardDutyChangeStatus {
public:
  TYardDutyChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession,
                        TYardDutyTD* AYardDuty = nullptr);

  TTeacherDO* fTeacher;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TYardDutyTD* fYardDuty = nullptr;
  TYardDutyCancellationDO* fYardDutyCancellation = nullptr;
  TTeacherReplacementDO* fReplacement = nullptr;
};

class TReplacementChangeStatus {
public:
  TReplacementChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession,
                           TTeacherReplacementDO* AReplacement);
  ~TReplacementChangeStatus();
  void ClearStatus();

  TTeacherDO* fTeacher;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TTeacherReplacementDO* fReplacement;
  std::unique_ptr<TClassChangeStatus> fClassChangeStatus;
  std::unique_ptr<TYardDutyChangeStatus> fYardDutyChangeStatus;
  QString fDayActivityID;
};

// Group-row id -> class status, in insertion order; refers to statuses the change status owns.
class TClassStatusDictionary {
public:
  void Insert(const QString& AKey, TClassChangeStatus* AStatus);
  int Count() const { return int(fKeys.size()); }
  bool IsEmpty() const { return fKeys.isEmpty(); }
  TClassChangeStatus* Value(const QString& AKey) const { return fValues.value(AKey); }
  QList<TClassChangeStatus*> Values() const;

private:
  QList<QString> fKeys;
  QHash<QString, TClassChangeStatus*> fValues;
};

class TChangeStatus {
public:
  TChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession);
  ~TChangeStatus();
  TChangeStatus(const TChangeStatus&) = delete;
  TChangeStatus& operator=(const TChangeStatus&) = delete;

  void ClearStatus();
  bool IsAbsent() const { return fAbsenceReason || !fDayActivityID.isEmpty(); }
  TReplacementChangeStatus* IsTakingAReplacement() const;
  bool HasACancellation() const;
  int Counted() const;  // hundredths an absence counts at the session

  bool falreadyProcessed = false;
  TTeacherDO* fTeacher;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  QString fDayActivityID;
  TAbsenceReasonDO* fAbsenceReason = nullptr;
  TClassChangeStatus* fPrimaryClass = nullptr;
  TPeriodUnavailableTD* fUnavailable = nullptr;
  TMeetingTD* fMeeting = nullptr;
  // Periods only; null at a yard-duty session.
  std::unique_ptr<TClassStatusDictionary> fMainClassList;
  std::unique_ptr<TClassStatusDictionary> fCompositeClassList;
  std::unique_ptr<TClassStatusDictionary> fActiveClassList;
  std::unique_ptr<TClassStatusDictionary> fActiveCompositeClassList;
  std::unique_ptr<TYardDutyChangeStatus> fYardDuty;
  std::vector<std::unique_ptr<TReplacementChangeStatus>> fReplacementList;

private:
  std::vector<std::unique_ptr<TClassChangeStatus>> fClasses;
};

class TChangeStatusList {
public:
  explicit TChangeStatusList(TTeacherDO* ATeacher) : fTeacher(ATeacher) {}
  static QString PeriodYardDutySessionKey(const TPeriodYardDutySessionTD* APeriodYardDutySession);
  TChangeStatus* Status(TPeriodYardDutySessionTD* APeriodYardDutySession, bool ACreateIfMissing);
  void ClearStatus(const TPeriodYardDutySessionTD* APeriodYardDutySession);
  QList<QString> Keys() const { return fKeys; }
  void ClearStatusByKey(const QString& AKey);

  TTeacherDO* fTeacher;

private:
  QList<QString> fKeys;
  QHash<QString, std::shared_ptr<TChangeStatus>> fStatuses;
};

// Every teacher of the module's list at every session of the daily module's day timeline.
void TeacherChangeStatusForToday();
void ClearTeacherChangeStatusForToday();
