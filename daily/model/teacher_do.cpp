/*
 * Holds the daily teacher's own settings and lookups, and the list of previous teachers with its
 * index by code. Values that depend on other data, such as the final load and the change status
 * list, are made on first use and then kept. Limits are stored as given and corrected when read
 * through their getters. In the previous teachers list, AddTeacher fills the index and Notify
 * takes entries out, so the two must be kept in step. The functions at the end find a teacher or
 * list for the current module.
 */
#include "daily/model/teacher_do.h"

#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

TPreviousTeacherDOList* PreviousTeacherDOList = nullptr;
TPreviousTeacherDOList* PreviousTeacherQVList = nullptr;

TTeacherDO::TTeacherDO(const QString& ALastName, const QString& AFirstName, const QString& AMiddleName,
                       const QString& ACode, const QString& ASalutation, const QString& AEmail, const QString& AGuid,
                       const QString& ASpareField1, const QString& ASpareField2, const QString& ASpareField3,
                       int AProposedLoad, int /*ALoadActual*/, int AFinalLoad, int AMaxYardDutyLoad,
                       int ADaysUnavailable, int APeriodsUnavailable, int AOrderNo, bool APeriodsOff,
                       bool AConsecutivePeriods)
    : TTeacherTD(ALastName, AFirstName, AConsecutivePeriods, APeriodsOff, AOrderNo, APeriodsUnavailable,
                 ADaysUnavailable, AMaxYardDutyLoad, AProposedLoad, ASpareField1, ASpareField2, ASpareField3, AGuid,
                 AEmail, ASalutation, ACode, AMiddleName),
      fFinalLoad(AFinalLoad) {}

// Defined here and not in the header because destroying fChangeStatusList needs the complete
// TChangeStatusList, which the header only declares.
TTeacherDO::~TTeacherDO() = default;

TChangeStatusList* TTeacherDO::ChangeStatusList() {
  if (!fChangeStatusList) fChangeStatusList = std::make_unique<TChangeStatusList>(this);
  return fChangeStatusList.get();
}

TChangeStatus* TTeacherDO::ChangeStatus(TPeriodYardDutySessionTD* APeriodYardDutySession, bool CreateIfMissing) {
  return ChangeStatusList()->Status(APeriodYardDutySession, CreateIfMissing);
}

// With IncludeReps each status is first cleared by its key; otherwise the list is just replaced.
// Either way the old list is destroyed, so a pointer from ChangeStatusList() must not be kept
// across this call.
void TTeacherDO::ClearAllChangeStatus(bool IncludeReps) {
  if (IncludeReps && fChangeStatusList)
    for (const QString& key : fChangeStatusList->Keys()) fChangeStatusList->ClearStatusByKey(key);
  fChangeStatusList = std::make_unique<TChangeStatusList>(this);
}

void TTeacherDO::PermanentTeacherItems(const QString& APhone, const QString& AMobilePhone, const QString& AOtherPhone,
                                       int APriority, int /*AScaled*/, int AUnCounted, int ACycleLimit,
                                       int AOverallLimit, bool AEligible) {
  fPhone = APhone;
  fMobilePhone = AMobilePhone;
  fOtherPhone = AOtherPhone;
  fPriority = APriority;
  fUnCounted = AUnCounted;
  fCycleLimit = ACycleLimit;
  fOverallLimit = AOverallLimit;
  fEligible = AEligible;
}

int TTeacherDO::GetCycleLimit() {
  // Reading corrects the stored field too: -5 becomes -1 for good. Code that reads fCycleLimit
  // directly should call this first, as CycleLimitStr does.
  if (fCycleLimit < -1) fCycleLimit = -1;
  return fCycleLimit;
}

int TTeacherDO::GetOverallLimit() {
  if (fOverallLimit < -1) fOverallLimit = -1;
  return fOverallLimit;
}

QString TTeacherDO::CycleLimitStr() {
  return GetCycleLimit() == -1 ? QStringLiteral("NA") : DecimalWrite(fCycleLimit);
}

QString TTeacherDO::OverallLimitStr() {
  return GetOverallLimit() == -1 ? QStringLiteral("NA") : DecimalWrite(fOverallLimit);
}

int TTeacherDO::GetFinalLoad(TTeacherDO* ATeacher) {
  if (!ATeacher) return 0;
  // -1 marks a load not yet worked out. Once stored, the load does not follow later timetable
  // changes until SetFinalLoad(-1) is called.
  if (ATeacher->fFinalLoad == -1) ATeacher->fFinalLoad = ATeacher->LoadFinal();
  return ATeacher->fFinalLoad;
}

TAdjustmentsDO* TTeacherDO::Adjustment(int ADate) const {
  TAdjustmentsDO* found = nullptr;
  // The loop does not stop at a match, so with two adjustments on one date the later in the list
  // is returned.
  for (TAdjustmentsDO* adjustment : _ListAdjustmentsDO)
    if (adjustment->fDate == ADate) found = adjustment;
  return found;
}

int TTeacherDO::TotalUncountedThisCycle() const {
  int total = 0;
  // Without a calendar the total is 0. Uncounted loads of 50 and 100 inside the current cycle and
  // 200 outside it give 150.
  for (const TAdjustmentsDO* adjustment : _ListAdjustmentsDO)
    if (CalDO && CalDO->IfCurrentCycle(adjustment->fDate)) total += adjustment->fUncounted;
  return total;
}

bool TTeacherDO::UnavailableAtYardDutyArea(const TYardDutyAreaTD* AYardDutyArea) const {
  if (!AYardDutyArea) return false;
  // Areas are matched by code, so another object with the same code counts as the same area.
  for (const TYardDutyAreaTD* area : _ListUnavailableYardDutyAreas)
    if (area && area->GetCode() == AYardDutyArea->GetCode()) return true;
  return false;
}

TTeacherStatusDOTD* TTeacherDO::TeacherStatusDOTD(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  if (!APeriodYardDutySession) return nullptr;
  // Sessions are compared with EqualTo, not by address, so the caller may pass a different object
  // for the same session. The first match is returned.
  for (TTeacherStatusDOTD* status : _ListTeacherStatusDOTD)
    if (status->fPeriodYardDutySession && status->fPeriodYardDutySession->EqualTo(APeriodYardDutySession))
      return status;
  return nullptr;
}

// Called in this destructor because fSortedList still exists here and virtual calls still reach
// this class's Notify; in the base destructor neither would hold.
TPreviousTeacherDOList::~TPreviousTeacherDOList() { FreeItems(); }

void TPreviousTeacherDOList::AddTeacher(TTeacherDO* ATeacher) {
  if (!ATeacher) return;
  Add(ATeacher);
  // The index is filled here alone, as Notify ignores additions; a teacher put in with plain Add
  // would not be found by code. For a repeated code, the index keeps the later teacher.
  fSortedList.insert(ATeacher->GetCode(), ATeacher);
}

void TPreviousTeacherDOList::RemoveTeacher(TTeacherDO* ATeacher) { Remove(ATeacher); }

void TPreviousTeacherDOList::Notify(TBaseName* Item, TListNotification Action) {
  TBaseNameList::Notify(Item, Action);
  if (Action == TListNotification::Added || !Item) return;
  const auto it = fSortedList.find(Item->GetCode());
  // The entry goes only if it points to this very teacher, so taking out an earlier one with the
  // same code leaves the later one findable.
  if (it != fSortedList.end() && it.value() == Item) fSortedList.erase(it);
}

void TPreviousTeacherDOList::Clear() {
  // The pointers are copied before the base list is emptied, and the teachers are deleted last,
  // because Notify reads the code of an item taken out.
  const QList<TBaseName*> teachers = ItemList();
  TBaseNameList::Clear();
  fSortedList.clear();
  qDeleteAll(teachers);
}

TTeacherDO* AsTeacherDO(TTeacherTD* ATeacher) { return dynamic_cast<TTeacherDO*>(ATeacher); }

TTeacherDO* TeacherDOObj(int n) {
  const TTeacherTDList* list = TeacherList();
  // Position 1 is Item(0); 0, negative numbers and positions past the count give null.
  if (!list || n <= 0 || n > list->Count()) return nullptr;
  return AsTeacherDO(list->Item(n - 1));
}

TTeacherDO* TheTeacherDOObj() {
  if (!Project || !TheNumberList) return nullptr;
  switch (Project->GetModule()) {
    case DOM: return dynamic_cast<TTeacherDO*>(TheNumberList->GetTheObject(lnTeacherDO));
    case QV: return dynamic_cast<TTeacherDO*>(TheNumberList->GetTheObject(lnTeacherQV));
    default: return nullptr;
  }
}

TPreviousTeacherDOList* PreviousTeacherList() {
  // Without a project, or in any module but DOM, this gives the QV list, which can be null as both
  // lists start out null.
  return Project && Project->GetModule() == DOM ? PreviousTeacherDOList : PreviousTeacherQVList;
}
