#pragma once
// The teachers of the timetable: the restrictions that apply to them, their unavailable periods and
// yard-duty sessions, and their loads (hundredths) from classes, meetings, unscheduled and yard duties,
// both as given by the class data (information loads) and as allocated (final loads). Loads are cached
// per teacher and recomputed when a cache holds -1.
#include <QHash>
#include <memory>

#include "core/teacher_tt.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/owned_list.h"

class QComboBox;
class TAdvStringGrid;
class TPeriodTD;
class TYardDutyAreaTD;

constexpr int kLoadLimit = 72000000;  // the bound of every load limit, in hundredths

// A load sum as the 32-bit value the records keep; a sum beyond that range is an arithmetic-overflow
// error (std::overflow_error), which the user interface reports.
int LoadFromSum(qint64 ASum);
// A load as shown: in minutes (times the file's load minutes) when the settings show loads in minutes.
qint64 LoadMinutesOf(int ALoad);

class TTeacherTD : public TTeacherTT {
public:
  TTeacherTD(const QString& AFamilyName, const QString& AFirstName, bool AConsecutivePeriods, bool APeriodsOff,
             int AOrderNo, int APeriodsUnavailable, int ADaysUnavailable, int ALoadMaxYD, int ALoadProposed,
             const QString& ASpareField1, const QString& ASpareField2, const QString& ASpareField3,
             const QString& AGuid, const QString& AEmail, const QString& ASalutation, const QString& ACode,
             const QString& AMiddleName);
  ~TTeacherTD() override;

  // Range-limited setters: out-of-range values become 0 (the proposed load: the file's default).
  void SetDaysUnavailable(int value);    // 0-20
  void SetPeriodsUnavailable(int value); // 0-720
  void SetLoadMaxYD(int value);          // 0-72000000
  void SetLoadProposed(int value);       // 0-72000000
  void SetPeriodsOff(bool value) { fPeriodsOff = value; }
  void SetConsecutivePeriods(bool value) { fConsecutivePeriods = value; }
  void SetNoPeriods(int value) { fNoPeriods = value; }
  void SetNoClasses(int value) { fNoClasses = value; }
  // Class load, final class load, periods and classes are counted again when next asked for.
  void ResetCounts();
  void SetUnscheduledDutyLoad(int value) { fUnscheduledDutyLoad = value; }
  void SetYardDutyLoadFinal(int value) { fYardDutyLoadFinal = value; }
  void SetNoYardDuties(int value) { fNoYardDuties = value; }
  void SetClassLoad(int value);     // also asks for the final class load
  void SetMeetingLoad(int value);   // also asks for the final meeting load
  void SetYardDutyLoad(int value);  // also asks for the final yard-duty load
  void SetClassLoadFinal(int value);    // -1 also asks for the final meeting load and the cell codes
  void SetMeetingLoadFinal(int value);  // -1 also asks for the final class load and the cell codes
  void SetResetDictPeriodCodesWithEdits(bool value) { fResetDictPeriodCodesWithEdits = value; }

  // Information loads, from the class data.
  int GetClassLoad() const;
  int GetMeetingLoad() const;
  int GetUnscheduledDutyLoad() const;
  int GetYardDutyLoad() const;
  int LoadInfo() const;
  // Final loads, from the allocations after per-period edits.
  int GetClassLoadFinal() const;
  int GetMeetingLoadFinal() const;
  int GetYardDutyLoadFinal() const;
  int LoadFinal() const;
  int ClassLoadFinalSelectedClasses(bool AAllClasses) const;
  int GetNoYardDuties() const;
  int GetNoPeriods() const;  // the allotment
  int GetNoClasses() const;
  int GetLoadProposed() const { return fLoadProposed; }
  int GetLoadMaxYD() const { return fLoadMaxYD; }
  bool UpdateLoads() const;  // some cached load value is to be computed

  TPeriodUnavailableTDList* GetListPeriodsUnavailable() { return &_ListPeriodsUnavailable; }
  TPeriodUnavailableTD* PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const;
  void ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason, bool ANotAtSchool);
  void ListYardDutySessionsUnavailableDeleteAll() { _ListYardDutySessionsUnavailable.Clear(); }
  TOwnedList<TPeriodSitesTD>* GetListPeriodSites();  // created empty on first request

  QString PeriodCodeWithEdits(const TPeriodTD* APeriod) const;
  bool IfPeriodsOffFeasible() const;
  static QString ExportConfigureNameDetails(const TTeacherTD* ATeacher, const QString& ALabel);

  bool fPeriodsOff = false;
  bool fConsecutivePeriods = false;
  int fDaysUnavailable = 0;
  int fPeriodsUnavailable = 0;
  int fLoadProposed = 0;
  int fLoadMaxYD = 0;
  mutable int fYardDutyLoad = -1;
  mutable int fClassLoad = -1;
  mutable int fMeetingLoad = -1;
  mutable int fUnscheduledDutyLoad = -1;
  mutable int fYardDutyLoadFinal = -1;
  mutable int fClassLoadFinal = -1;
  mutable int fMeetingLoadFinal = -1;
  mutable int fNoYardDuties = -1;
  mutable int fNoPeriods = -1;
  mutable int fNoClasses = -1;
  mutable bool fResetDictPeriodCodesWithEdits = false;
  TPeriodUnavailableTDList _ListPeriodsUnavailable;
  TOwnedList<TYardDutySessionUnavailableTD> _ListYardDutySessionsUnavailable;
  TRefList<TYardDutyAreaTD> _ListUnavailableYardDutyAreas;

private:
  void BuildPeriodCodes() const;

  std::unique_ptr<TOwnedList<TPeriodSitesTD>> _ListPeriodSites;
  mutable std::unique_ptr<QHash<const TPeriodTD*, QString>> _DictPeriodCodesWithEdits;
};

class TTeacherTDList : public TNameListOf<TTeacherTD> {
public:
  void AddTeacher(TTeacherTD* ATeacher);  // also into the code table unless it holds the code
  void InsertTeacher(int AIndex, TTeacherTD* ATeacher);  // AIndex clamped to the list; as AddTeacher
  bool ContainsTeacher(const QString& ACode) const;  // by the teachers' codes as they are now
  void ReKeyNameDictionary() const;  // after codes changed or teachers left the list
  void SortOnUnderAllotment();
  qint64 SumLoadProposed() const;
  void UpdateAllLoadValues();
  bool IfSpareField(int n) const;
  bool IfLimitsExceeded() const;
  qint64 SumMaxYardDutyLoad() const;
  void ResetNames();
  static void UpdateTeacherFullNames();
  void FillComboWithSalutations(QComboBox* cb) const;
  void FillGridComboWithSalutations(TAdvStringGrid* AGrid) const;
  bool IfDuplicateTeacherNames() const;

  // Code -> teacher (the first in list order), kept in step with the codes by every look-up.
  mutable QHash<QString, TTeacherTD*> fNameDictionary;
};

extern TTeacherTDList* TeacherSOList;
extern TTeacherTDList* TeacherTDList;
extern TTeacherTDList* TeacherDOList;
extern TTeacherTDList* TeacherQVList;
extern TTeacherTD* TchrBlank;  // "<Blank>": a teacher edit to it means no teacher in that period

TTeacherTDList* TeacherList();
TTeacherTD* TeacherTDObj(int AOrderNo);  // in TeacherTDList
TTeacherTD* TheTeacherTDObj();
// False, and nothing created, without family name, first name or code. APosition: 1-based place, 0 or
// beyond the end appends.
bool AddTeacherTD(int APosition, const QString& AFamilyName, const QString& AFirstName, bool AConsecutivePeriods,
                  bool APeriodsOff, int AOrderNo, int APeriodsUnavailable, int ADaysUnavailable, int ALoadMaxYD,
                  int ALoadProposed, const QString& ASpareField1, const QString& ASpareField2,
                  const QString& ASpareField3, const QString& AGuid, const QString& AEmail,
                  const QString& ASalutation, const QString& ACode, const QString& AMiddleName);
