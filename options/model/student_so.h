#pragma once
// The students of an options file: timetable students with the units they must take, their ordered
// preferences (nominations of sub-grid options, each holding the class assigned for it) and the classes
// they must not be placed in. Preferences up to NoOptionsToBeAssigned are ordinary, the rest reserves.
#include <memory>

#include "options/model/owning_name_list.h"
#include "core/student_set.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/student_td.h"

class QComboBox;
class QListWidget;
class TClassSO;
class TLineSO;
class TOptionGrSO;
class TOptionSbPrereq;
class TOptionSbSO;

class TPreferenceSO : public TBase {
public:
  TPreferenceSO(TOptionSbSO* AOptionSb, TClassSO* AClassSo, int AOrderNo, const QString& AGuid)
      : TBase(AGuid), fOptionSb(AOptionSb), fClassSO(AClassSo), fOrderNo(AOrderNo) {}
  TClassSO* GetClassSO() const { return fClassSO; }
  void SetClassSO(TClassSO* Value);  // marks the student list changed
  static TClassSO* ClassSOOf(const TPreferenceSO* p) { return p ? p->fClassSO : nullptr; }

  TOptionSbSO* fOptionSb = nullptr;
  TClassSO* fClassSO = nullptr;
  int fOrderNo = 0;
};

class TStudentSO : public TStudentTD {
public:
  TStudentSO(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
             const QString& AMiddleName, const QString& ACode, const QString& ABOSCode, const QString& AGender,
             const QString& ARollClass, const QString& AYearLevel, const QString& AHouse, const QString& AHomeGroup,
             const QString& AWebChoices, const QString& AEmail, const QString& AGuid, const QString& ASpareField1,
             const QString& ASpareField2, const QString& ASpareField3, int ANoPreferences, int ANoPreferencesNA,
             int ANoUnits, int AOrderNo, bool ALock);
  ~TStudentSO() override;

  bool GetLock() const { return fLock; }
  void SetLock(bool Value) { fLock = Value; }
  int GetNoUnits() const { return fNoUnits; }
  void SetNoUnits(int Value);
  void ResetUnits();

  // Cached counts, recounted after -1.
  int GetNoUnitsNominated();
  int GetNoUnitsNominatedExclRes();
  int GetNoUnitsAssigned();
  int GetNoPreferencesOptionGr();
  void SetNoUnitsNominated(int Value) { fNoUnitsNominated = Value; }
  void SetNoUnitsNominatedExclRes(int Value) { fNoUnitsNominatedExclRes = Value; }
  void SetNoUnitsAssigned(int Value) { fNoUnitsAssigned = Value; }
  int NoUnitsToBeAssigned() { return fNoUnits - GetNoUnitsAssigned(); }
  int NoUnitsFromLockedClasses() const;
  int NoClassesAssigned() const;
  int NoPeriodsAssigned() const;

  // Preferences (positions count from 1).
  void InsertPref(TOptionSbSO* AOptnSb, int APrefNo);
  void DeletePrefNo(int APrefNo);
  void NilOptionSbPrefNo(int APrefNo);
  void DeleteOptionSb(const TOptionSbSO* AOptionSb);
  void DeleteAllPreferences();
  void DeletePreferencesNotAssigned();
  void RemoveNilPreferences();
  void RemoveNilPreferencesHigh();
  void CopyPreferenceNominations(TOptionSbSO* OptnSbNoFrom, TOptionSbSO* OptnSbNoTo);
  void PreferencesSOOrderNoUpdate();

  // Classes.
  void AssignClass(TClassSO* AClass);
  void DeleteClassSO(TClassSO* AClass);

  // Look-ups.
  int PrefNoFromOptionSb(const TOptionSbSO* AOptnSb) const;
  int PrefNoToInsert() const;
  TPreferenceSO* PreferenceSOObjFromOptionSb(const TOptionSbSO* AOptnSb) const;
  TPreferenceSO* PreferenceSOObjFromClassSO(const TClassSO* AClass) const;
  TPreferenceSO* PreferenceSOObjFromLine(const TLineSO* ALine) const;
  TClassSO* ClassAssignedFromOptionSb(const TOptionSbSO* AOptnSb) const;
  // Adds a timetable class to list E, S, B (also for a whole number 0 or above) or C by type; every
  // call discards the merged class list.
  void AddClassTT(TClassTD* aClass, const QString& AType);
  // In the options module: list O becomes the timetable classes of the classes held on included lines.
  void SetListClassesO();
  // The full name, with the units in the preference tasks and the periods and units assigned in the
  // assignment task.
  QString LabelStr();
  TClassSO* ClassAssignedFromLine(const TLineSO* ALine) const;
  TClassSO* ClassInLine(const TLineSO* ALine) const { return ClassAssignedFromLine(ALine); }
  bool IfClassInLine(const TLineSO* ALine) const { return ClassAssignedFromLine(ALine) != nullptr; }
  TClassSO* ClassAssignedFromRollClassCodeAndClassCode(const QString& ARollClassCode,
                                                       const QString& AClassCode) const;
  bool IfOptionSbAssigned(const TOptionSbSO* AOptnSb) const;
  bool IfClassSOAssigned(const TClassSO* AClass) const;
  bool IfClassSONotToBeAssigned(const TClassSO* AClass) const;
  bool IfClassSOAssignedFromSLCodes(const QStringList& sl) const;
  TLineSO* LineAssignedFromOptionGr(const TOptionGrSO* AOptngr) const;
  TLineSO* LineAssignedFromOptionSb(const TOptionSbSO* AOptnSb) const;
  bool IfOptionSbNominated(const TOptionSbSO* AOptnSb, bool ReservePref) const;
  bool IfOptionSbNominatedAtPrefNo(const TOptionSbSO* AOptnSb, int APrefNo) const;
  int NoPreferences(bool AIncludeReserves) const;
  QList<TClassSO*> ListClassesAtDifferentTagLevels() const;
  TClassSO* ClassAssignedAtDifferentTagLevelToClass(const TClassSO* AClassSO) const;

  // Units and reserves: the preferences up to NoOptionsToBeAssigned are ordinary.
  int NoOptionsToBeAssigned() const;
  bool IfPrefNoAReservePref(int APrefNo) const;
  bool IfOptionSbAReservePref(const TOptionSbSO* AOptionSb) const;
  bool IfPrefNoExceedsUnits(int APrefNo) const;
  bool IfExcessUnits() const;
  bool IfReservesPreferences() const;
  bool IfReservesdNeeded() const;
  bool IncludedTypeOf(int aTypeOf);

  // Prerequisites.
  bool IfPrerequisiteOptnSbCodeAssigned(const QString& AOptnSbCode, bool ACurrentFile) const;
  bool IfOptionSbPrerequisites(const TOptionSbSO* AOptnSb) const;
  QString PrerequisitesForOptionSb(const TOptionSbSO* AOptnSb, bool AShowFilename) const;

  const TOwnedList<TPreferenceSO>& ListPreferencesSO() const { return *_ListPreferencesSO; }
  TRefList<TClassSO>& ListClassesNotToBeAssigned() { return *_ListClassesNotToBeAssigned; }
  const TRefList<TClassSO>& ListClassesNotToBeAssigned() const { return *_ListClassesNotToBeAssigned; }
  TRefList<TOptionSbPrereq>& ListPrerequisiteOptionsAssigned() { return *_ListPrerequisiteOptions; }
  TOwnedList<TPreferenceSO>& Preferences() { return *_ListPreferencesSO; }  // for the readers

  static int UnitsOf(const TPreferenceSO* p);

  bool fLock = false;
  int fNoPreferencesOptionGr = -1;
  int fNoUnitsNominated = -1;
  int fNoUnitsNominatedExclRes = -1;
  int fNoUnitsAssigned = -1;
  int fNoUnits = 0;

private:
  void LoseClass(TClassSO* AClass);  // its size is counted again and the student leaves its entry
  bool PrerequisiteMet(const TOptionSbPrereq* p) const;

  std::unique_ptr<TRefList<TClassSO>> _ListClassesNotToBeAssigned;
  std::unique_ptr<TOwnedList<TPreferenceSO>> _ListPreferencesSO;
  std::unique_ptr<TRefList<TOptionSbPrereq>> _ListPrerequisiteOptions;
};

class TStudentSOList : public TOwningNameList {
public:
  TStudentSO* Student(int AIndex) const { return ItemAs<TStudentSO>(AIndex); }

  // True when a student refers to a set of that type whose name equals ASetName exactly.
  bool IfSetNameUsed(TSetType ASetType, const QString& ASetName) const;
  void UpdateNames();  // recomposes every student's name
  void ResetNames() { UpdateNames(); }
  int MaxNoPreferences(bool AAllStudents) const;
  // Look-ups by name: the first match, null or 0 for none.
  int NumberFromListName(const QString& value, int ANameFormat) const;  // 1-based; locale caseless
  TStudentSO* ObjectFromNameFull(const QString& value) const;           // A-Z caseless
  TStudentSO* ObjectFromNames(const QString& AFirstName, const QString& AMiddleName,
                              const QString& AFamilyName) const;  // an empty middle name matches any
  // Each student included exactly when its full name, or code, is listed; nothing for an empty list.
  void SetIncludedFromNameFull(const QStringList& Strings);
  void SetIncludedFromCode(const QStringList& Strings);
  void DeleteOptnSb(const TOptionSbSO* AOptnSb);
  void DeleteClass(TClassSO* AClass);
  void DeleteClassAll(TClassSO* AClass);
  void DeleteClassesAssigned();
  void DeleteStudentInSet(TSetType ASetType, const QString& ASetName);
  bool IfSpareField(int ANumber) const;
  bool IfCodeAutoGenerated() const;  // some student's code was generated
  void ResetUnits();
  void ClearListPrerequisiteOptionsAssigned();
  void ClearTTClasses();  // empties the timetable class lists, then list O again from the preferences

  // The student-name boxes: included students only, or those the assignment task's filter passes.
  void FillComboboxWithStudentNames(QComboBox* cb, int ANameFormat) const;
  void FillComboboxWithStudentNamesAssign(QComboBox* cb, int ANameFormat) const;
  void FillListBoxesWithStudentNames(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const;
  void SetIncludedFromListBox(const QListWidget* lb, int ANameFormat);
  // Puts the students named (full names) into the set of that name of the sets task's kind.
  void ChangeSetSL(const QStringList& sl, const QString& ASetName);
  void ChangeSet(const QString& AStudentName, const QString& ASetName);

  bool fTimetableClassesRead = false;

protected:
  void Notify(TBaseName* Item, TListNotification Action) override;
};

// Null while no options file is open.
extern TStudentSOList* StudentSOList;

TStudentSO* StudentSOObj(int AOrderNo);
TStudentSO* TheStudentSOObj();
bool AddStudentSO(const QString& AFamilyName, const QString& AFirstName, const QString& APreferredName,
                  const QString& AMiddleName, const QString& AStudentCode, const QString& ABOSCode,
                  const QString& AGender, const QString& ARollClass, const QString& AYearLevel,
                  const QString& AHouse, const QString& AHomeGroup, const QString& AWebChoices,
                  const QString& AEmail, const QString& AMyGuid, const QString& ASpareField1,
                  const QString& ASpareField2, const QString& ASpareField3, int ANoPreferences,
                  int ANoPreferencesNA, int AUnitsToAssign, int AStudentNo, bool ALockLessons);
void AddPreference(const QString& AClassGuid, const QString& AStudentCode, const QString& AOptionRwCode,
                   const QString& AClassCode, const QString& AGuid, int ASubGridNo, int ALineNo, int AlessonNo,
                   int APreferenceNo);
