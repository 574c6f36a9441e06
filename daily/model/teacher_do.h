#pragma once
// The daily module's teachers: the timetable teachers with their contact phones, the settings that steer
// the choice of replacement teachers, their load adjustments by date and their timetable status at each
// session of the active day. Loads, counts and limits are hundredths of a period.
#include <QHash>
#include <QString>
#include <memory>

#include "core/base_name_list.h"
#include "daily/model/teacher_availability_do.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/teacher_td.h"

class TAbsenceReasonDO;
class TAbsenceSetList;
class TAbsenceStatus;
class TChangeStatus;
class TChangeStatusList;
class TPeriodYardDutySessionTD;
class TTeacherStatusDO;
class TTeacherStatusDOTD;
class TYardDutyAreaTD;

// A load adjustment of one teacher on one date.
class TAdjustmentsDO {
public:
  TAdjustmentsDO(int ADate, int AUncounted, int ACounted, const QString& ANote, const QString& AGuid)
      : fDate(ADate), fUncounted(AUncounted), fCounted(ACounted), fNote(ANote), fGuid(AGuid) {}
  int Date() const { return fDate; }
  static int CountedOf(const TAdjustmentsDO* AAdjustment) { return AAdjustment ? AAdjustment->fCounted : 0; }

  int fDate;
  int fUncounted;
  int fCounted;
  QString fNote;
  QString fGuid;
};

class TTeacherDO : public TTeacherTD {
public:
  TTeacherDO(const QString& ALastName, const QString& AFirstName, const QString& AMiddleName, const QString& ACode,
             const QString& ASalutation, const QString& AEmail, const QString& AGuid, const QString& ASpareField1,
             const QString& ASpareField2, const QString& ASpareField3, int AProposedLoad, int ALoadActual,
             int AFinalLoad, int AMaxYardDutyLoad, int ADaysUnavailable, int APeriodsUnavailable, int AOrderNo,
             bool APeriodsOff, bool AConsecutivePeriods);
  ~TTeacherDO() override;

  void PermanentTeacherItems(const QString& APhone, const QString& AMobilePhone, const QString& AOtherPhone,
                             int APriority, int AScaled, int AUnCounted, int ACycleLimit, int AOverallLimit,
                             bool AEligible);
  // Never below -1 (no limit): a lower stored value reads as -1.
  int GetCycleLimit();
  int GetOverallLimit();
  QString CycleLimitStr();    // "NA" for no limit
  QString OverallLimitStr();
  // The timetable's final load, worked out on first use while it is -1.
  static int GetFinalLoad(TTeacherDO* ATeacher);
  int GetFinalLoad() { return GetFinalLoad(this); }
  void SetFinalLoad(int value) { fFinalLoad = value; }

  TAdjustmentsDO* Adjustment(int ADate) const;  // the last of that date
  int TotalUncountedThisCycle() const;
  bool UnavailableAtYardDutyArea(const TYardDutyAreaTD* AYardDutyArea) const;
  // The teacher's timetable status record at an equal session of the active day; null when none.
  TTeacherStatusDOTD* TeacherStatusDOTD(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  static TTeacherStatusDOTD* TeacherStatusDOTDOf(const TTeacherDO* ATeacher,
                                                const TPeriodYardDutySessionTD* APeriodYardDutySession) {
    return ATeacher ? ATeacher->TeacherStatusDOTD(APeriodYardDutySession) : nullptr;
  }

  // Recorded absences of the active day, at most one record per session.
  TTeacherStatusDO* TeacherStatusDO(const TPeriodYardDutySessionTD* aPeriodYardDutySession) const;
  TTeacherStatusDO* ListTeacherStatusDOAdd(TPeriodYardDutySessionTD* aPeriodYardDutySession);
  // Records the absence; a replacement the teacher takes at the session goes, with its statistics.
  TTeacherStatusDO* AddAbsenceStatus(TAbsenceReasonDO* AAbsenceReason, TPeriodYardDutySessionTD* APeriodYardDutySession,
                                     int Aload, int ACount);
  // Any reason when AAbsenceReason is null; the replacements of the absence go with their statistics.
  bool DeleteAbsenceStatus(const TAbsenceReasonDO* AAbsenceReason, const TPeriodYardDutySessionTD* APeriodYardDutySession);
  int ActiveAbsenceStatusTotal() const;
  std::unique_ptr<TAbsenceStatus> AbsenceStatus(TPeriodYardDutySessionTD* APeriodYardDutySession);
  TAbsenceReasonDO* AbsenceAllDay() const;
  std::unique_ptr<TAbsenceSetList> GetAbsenceTypes();

  // The day's change statuses; the dictionary is made on first use.
  TChangeStatusList* ChangeStatusList();
  TChangeStatus* ChangeStatus(TPeriodYardDutySessionTD* APeriodYardDutySession, bool CreateIfMissing);
  void ClearAllChangeStatus(bool IncludeReps);

  // Availability for a replacement at a session: the deciding state (timetable duties first, then
  // replacements taken, absence, activities, eligibility), every state that applies, and the reasons
  // joined by ", " (areaCode: a yard-duty area or empty).
  TTeacherStatusState IfFree(TPeriodYardDutySessionTD* aPeriodYardDutySession);
  TTeacherStatusStateSet StatusSetFromPeriodYardDutySession(TPeriodYardDutySessionTD* aPeriodYardDutySession);
  QString StatusSetStrFromPeriodYardDutySession(TPeriodYardDutySessionTD* aPeriodYardDutySession,
                                                const QString& areaCode);
  // Counted replacements of the cycle (of the file) at or past a limit above 0.
  bool IfCycleLimitReached();
  bool IfTotalLimitReached();

  // The cell texts of the daily lists: codes separated by blanks, or full lines separated by "\r". The
  // change status given (else the teacher's own, made when missing) supplies the day's changes.
  QString TeacherStatusDOTDStr(bool AFullName, TPeriodYardDutySessionTD* aPeriodYardDutySession);
  QString TeacherStatusDOStr(bool AFullNames, bool ShowCodes, bool IncludeActivity,
                             TPeriodYardDutySessionTD* aPeriodYardDutySession, TChangeStatus* changeStatus);

  QString fPhone, fMobilePhone, fOtherPhone;
  int fPriority = 100;
  int fUnCounted = 0;
  int fCycleLimit = -1;
  int fOverallLimit = -1;
  int fFinalLoad = -1;
  bool fEligible = true;
  double fIndex = 0;
  TOwnedList<TAdjustmentsDO> _ListAdjustmentsDO;
  TOwnedList<TTeacherStatusDOTD> _ListTeacherStatusDOTD;
  TOwnedList<TTeacherStatusDO> _ListTeacherStatusDO;
  std::unique_ptr<TChangeStatusList> fChangeStatusList;
};

// Teachers of the daily file's archive that are no longer in the applicable timetable; owns them.
class TPreviousTeacherDOList : public TBaseNameList {
public:
  ~TPreviousTeacherDOList() override;
  void AddTeacher(TTeacherDO* ATeacher);
  void RemoveTeacher(TTeacherDO* ATeacher);
  void Clear();
  TTeacherDO* TeacherFromCode(const QString& ACode) const { return fSortedList.value(ACode); }
  const QHash<QString, TTeacherDO*>& SortedList() const { return fSortedList; }

protected:
  // A teacher taken out by any of the list's operations leaves the code index too.
  void Notify(TBaseName* Item, TListNotification Action) override;

private:
  QHash<QString, TTeacherDO*> fSortedList;
};

extern TPreviousTeacherDOList* PreviousTeacherDOList;
extern TPreviousTeacherDOList* PreviousTeacherQVList;

TTeacherDO* TeacherDOObj(int n);  // 1-based position in TeacherList; null outside it
TTeacherDO* TheTeacherDOObj();    // the current teacher of the daily or viewer module
TPreviousTeacherDOList* PreviousTeacherList();
// The teacher as a daily teacher; null for a timetable teacher of another module and for the sentinel.
TTeacherDO* AsTeacherDO(TTeacherTD* ATeacher);
