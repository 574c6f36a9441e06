#pragma once
// Replacements of the active date: at one session the lesson of a class, a yard duty or a teacher's
// place at a calendar activity is taken over from an absent teacher by another teacher. The list owns
// its replacements; a replacement owns only its last computed absence status.
#include <QString>
#include <memory>

#include "core/base_name.h"
#include "timetable/model/owned_list.h"

class TAbsenceStatus;
class TClassTD;
class TPeriodYardDutySessionTD;
class TTeacherDO;
class TTeacherTT;
class TYardDutyTD;

class TTeacherReplacementDO : public TBase {
public:
  // A load of 0 or less takes the session's load. Marks the module's data as changed.
  TTeacherReplacementDO(TClassTD* AClass, TYardDutyTD* AYardDuty, TPeriodYardDutySessionTD* APeriodYardDutySession,
                        TTeacherTT* AAbsentTeacher, TTeacherTT* AReplacementTeacher, const QString& AActivityCode,
                        const QString& AGuid, const QString& ANote, const QString& ATeacherCode, int ALoad,
                        int ACount, int AInLieu, double AIndexValue, bool ANotRequired);
  ~TTeacherReplacementDO() override;

  static TClassTD* GetClass(const TTeacherReplacementDO* r) { return r ? r->fClass : nullptr; }
  static TTeacherTT* GetReplacementTeacher(const TTeacherReplacementDO* r) { return r ? r->fReplacementTeacher : nullptr; }
  static int GetLoad(const TTeacherReplacementDO* r) { return r ? r->fLoad : 0; }
  static int GetCount(const TTeacherReplacementDO* r) { return r ? r->fCount : 0; }
  static QString GetNote(const TTeacherReplacementDO* r) { return r ? r->fNote : QString(); }
  static bool GetNotRequired(const TTeacherReplacementDO* r) { return r && r->fNotRequired; }

  // The stored code, else the yard duty's teacher's, else the class's teacher's.
  QString GetTeacherCode() const;
  TTeacherReplacementDO* GetDupReplacement();  // resolved from the GUID in the daily module's list
  QString GetDupReplacementId();
  void SetDupReplacement(TTeacherReplacementDO* AValue);
  void SetDupReplacementId(const QString& AValue) { fDuplicateReplacementId = AValue; }
  bool DuplicateTakenByAbsentTeacher();
  bool ValidReplacement(bool ACreateStatus);
  // Whether the replacement teacher's own class or yard duty at the session needs covering as well.
  bool NeedsDuplicate();
  bool GetIsComposite();
  TAbsenceStatus* CurrentAbsenceStatus() const { return fCurrentAbsenceStatus.get(); }

  TClassTD* fClass;
  QString fActivityCode;
  TYardDutyTD* fYardDuty;
  TPeriodYardDutySessionTD* fPeriodYardDutySession;
  TTeacherTT* fAbsentTeacher;
  TTeacherTT* fReplacementTeacher;
  int fLoad;
  int fCount;
  int fInLieu;
  QString fNote;
  QString fTeacherCode;
  double fIndexValue;
  bool fNotRequired;
  QString fDuplicateReplacementId;
  TTeacherReplacementDO* fDuplicateReplacement = nullptr;
  TTeacherReplacementDO* fParentReplacement = nullptr;

private:
  std::unique_ptr<TAbsenceStatus> fCurrentAbsenceStatus;
};

class TTeacherReplacementDOList : public TOwnedList<TTeacherReplacementDO> {
public:
  TTeacherReplacementDO* GetObjectFromGuid(const QString& AGuid) const;
  // The very absent-teacher object and the very entry.
  TTeacherReplacementDO* ObjFromAbsentTeacher(const TTeacherTT* ATeacher,
                                              const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  TTeacherReplacementDO* ObjFromAbsentTeacherCode(const QString& ACode,
                                                  const TPeriodYardDutySessionTD* APeriodYardDutySession) const;
  TTeacherReplacementDO* ObjFromRepTeacherCode(const QString& ACode,
                                               const TPeriodYardDutySessionTD* APeriodYardDutySession) const;

  // Deletes the replacement with its statistics, or returns it to needed: a duplicate, or one with a
  // note whose absent teacher is still absent, only loses its replacement teacher.
  void RemoveReplacementAndStats(TTeacherReplacementDO* AReplacement, bool AChangeStatus = true);
  void RemoveDependentReplacement(TTeacherReplacementDO* AReplacement);
  void UpdateNewCount(TTeacherDO* ATeacher, int AInLieu = 0);
  void ValidateDuplicateReplacements();
  void ValidateReplacementList();
  void CleanOutActivityReplacements(const QString& AActivityCode = QString(), const QString& AOldCode = QString());
  void CleanOutAllActivityReplacements();
  void CleanOutEmergencyTeacherActivityReplacements(const QString& AActivityCode = QString());
  // After an activity gained teachers or sessions: the replacements its teachers take or whose class it cancels.
  void CleanOutReplacementsNowAtActivity(const QString& AActivityCode);
  void RemoveActivityByCode(const QString& AActivityCode);
};

extern TTeacherReplacementDOList* TeacherReplacementDOList;
extern TTeacherReplacementDOList* TeacherReplacementQVList;

// The daily module's list in that module, the viewer's in every other.
TTeacherReplacementDOList* TeacherReplacementList();
