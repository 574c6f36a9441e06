#pragma once
// Relief teachers of the daily file, kept beside the timetable teachers, with the sessions of the active
// day at which each is available or unavailable. The list owns its teachers.
#include <QHash>
#include <QList>

#include "core/base_name_list.h"
#include "core/teacher_tt.h"

class TPeriodYardDutySessionTD;

// A status cell of the replacement lists; the caller owns it.
struct TEmergencyTeacherStatus {
  QString fStatusValue;
  QString fActivityName;  // list name of the emergency-teacher activity at the session
};

class TEmergencyTeacherDO : public TTeacherTT {
public:
  TEmergencyTeacherDO(const QString& ALastName, const QString& AFirstName, const QString& AMiddleName,
                      const QString& ACode, const QString& ASalutation, const QString& AEmail, const QString& AGuid,
                      const QString& AAddress, const QString& ASuburb, const QString& AState, const QString& ANotes,
                      const QString& APhone, const QString& AMobile, const QString& AOtherPhone,
                      const QString& APostCode, int APriority, int AOrderNo);

  bool InAvailableList(const TPeriodYardDutySessionTD* APrdYD) const;
  bool InUnavailableList(const TPeriodYardDutySessionTD* APrdYD) const;
  // The available list, else an emergency-teacher activity of the active date at the session.
  bool IsAvailable(const TPeriodYardDutySessionTD* APrdYD) const;
  // The active day's sessions, in timeline order, at which the teacher is available; the caller owns the list.
  QList<TPeriodYardDutySessionTD*> GetAllPeriodYardDutySessionsAvailable() const;
  // Available as IsAvailable says (the unavailable list aside) and taking no replacement at this very entry.
  bool IsFree(const TPeriodYardDutySessionTD* APrdYD) const;
  void ClearReplacement(const TPeriodYardDutySessionTD* APrdYD);
  bool IfTakesReplacements() const;
  TEmergencyTeacherStatus TeacherStatus(bool AUseFullNames, const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  TEmergencyTeacherStatus NameListTeacherStatus(const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  QString TeacherStatusDOStr(bool AFullNames, const TPeriodYardDutySessionTD* aPeriodYardDutySession) const;

  QString fPhone, fMobilePhone, fOtherPhone, fAddress, fSuburb, fState, fNotes, fPostcode;
  int fPriority = 0;
  QList<TPeriodYardDutySessionTD*> _ListPeriodYardDutySessionAvailable;
  QList<TPeriodYardDutySessionTD*> _ListPeriodYardDutySessionUnavailable;
};

class TEmergencyTeacherDOList : public TBaseNameList {
public:
  ~TEmergencyTeacherDOList() override { FreeItems(); }
  TEmergencyTeacherDO* Item(int AIndex) const { return static_cast<TEmergencyTeacherDO*>(Items(AIndex)); }
  bool AddEmergencyTeacher(TEmergencyTeacherDO* AEmergencyTeacher);  // false for a code already listed
  void InsertEmergencyTeacher(int ARow, TEmergencyTeacherDO* AEmergencyTeacher);
  bool IsEmergencyTeacher(const QString& ACode) const { return fCodeList.contains(ACode); }
  void RemoveEmergencyTeacher(TEmergencyTeacherDO* AEmergencyTeacher);  // not freed
  // The teacher's new code, with the code index kept in step: another teacher listed under the old code
  // takes its place there.
  void ChangeCode(TEmergencyTeacherDO* AEmergencyTeacher, const QString& ACode);
  bool IfSpareField(int ANumber) const;
  bool IfReplacementsTaken() const;
  void ResetNames();

  QHash<QString, TEmergencyTeacherDO*> fCodeList;

private:
  // The code no longer indexes that teacher: another listed under it, or none, takes the entry.
  void ReindexCode(const QString& ACode, const TEmergencyTeacherDO* AGone);
};

extern TEmergencyTeacherDOList* EmergencyTeacherDOList;
extern TEmergencyTeacherDOList* EmergencyTeacherQVList;
extern TEmergencyTeacherDOList* EmergencyTeacherHideList;

TEmergencyTeacherDOList* EmergencyTeacherList();
// While a date is worked on, an emergency teacher whose code is a teacher's code of that date's
// timetable is listed only as that teacher: ProcessEmergencyTeachers sets such emergency teachers aside
// in the hide list (made on first use; it frees what it still holds when it goes), and
// ConsolidateEmergencyTeachers brings each back at the place its order number gives. One whose code was
// listed again meanwhile stays set aside.
void ConsolidateEmergencyTeachers();
void ProcessEmergencyTeachers();
TEmergencyTeacherDO* EmergencyTeacherDOObj(int n);  // 1-based in the daily module's list
TEmergencyTeacherDO* TheEmergencyTeacherDOObj();
