/*
 * Models emergency teachers: when each is available, what status to display for a session, and the
 * lists that hold them. Availability combines the teacher's own session lists with the
 * emergency-teacher activities of the active date, while replacements already taken come from the
 * replacement list and the teacher statistics. EmergencyTeacherList picks the list of the current
 * module, and each list keeps a hash from code to teacher beside its ordered items. When a date is
 * processed, teachers whose code is also a timetable teacher's move to the hide list, and the next
 * processing first tries to bring them back.
 */
#include "daily/model/emergency_teacher_do.h"

#include <algorithm>

#include "core/project.h"
#include "core/the_number.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"

TEmergencyTeacherDOList* EmergencyTeacherDOList = nullptr;
TEmergencyTeacherDOList* EmergencyTeacherQVList = nullptr;
TEmergencyTeacherDOList* EmergencyTeacherHideList = nullptr;

namespace {

// Uses EqualTo because the sessions asked about are often different objects from those stored. A
// null session is in no list.
bool Holds(const QList<TPeriodYardDutySessionTD*>& AList, const TPeriodYardDutySessionTD* APrdYD) {
  return APrdYD && std::any_of(AList.begin(), AList.end(),
                               [&](const TPeriodYardDutySessionTD* s) { return s && s->EqualTo(APrdYD); });
}

}  // namespace

// Takes the last name first, whereas the base class wants first, middle, last, so the names are
// reordered in the call below. All these parameters are strings up to the priority, so a swapped
// pair would still compile.
TEmergencyTeacherDO::TEmergencyTeacherDO(const QString& ALastName, const QString& AFirstName,
                                         const QString& AMiddleName, const QString& ACode,
                                         const QString& ASalutation, const QString& AEmail, const QString& AGuid,
                                         const QString& AAddress, const QString& ASuburb, const QString& AState,
                                         const QString& ANotes, const QString& APhone, const QString& AMobile,
                                         const QString& AOtherPhone, const QString& APostCode, int APriority,
                                         int AOrderNo)
    : TTeacherTT(AFirstName, AMiddleName, ALastName, ASalutation, ACode, AEmail, AGuid, QString(), QString(),
                 QString(), AOrderNo),
      fPhone(APhone),
      fMobilePhone(AMobile),
      fOtherPhone(AOtherPhone),
      fAddress(AAddress),
      fSuburb(ASuburb),
      fState(AState),
      fNotes(ANotes),
      fPostcode(APostCode),
      fPriority(APriority) {}

bool TEmergencyTeacherDO::InAvailableList(const TPeriodYardDutySessionTD* APrdYD) const {
  return Holds(_ListPeriodYardDutySessionAvailable, APrdYD);
}

bool TEmergencyTeacherDO::InUnavailableList(const TPeriodYardDutySessionTD* APrdYD) const {
  return Holds(_ListPeriodYardDutySessionUnavailable, APrdYD);
}

bool TEmergencyTeacherDO::IsAvailable(const TPeriodYardDutySessionTD* APrdYD) const {
  // Either source is enough: a session in the available list counts even if an activity there says
  // otherwise. The unavailable list is not consulted, so a session in both lists is available.
  if (InAvailableList(APrdYD)) return true;
  const TEmergencyTeacherActivityDO* activity =
      EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APrdYD);
  return activity && activity->fAvailable;
}

// Applies the IsAvailable rule to each session of the active day. The result points to the day's
// own session objects, and it is empty when there is no day list.
QList<TPeriodYardDutySessionTD*> TEmergencyTeacherDO::GetAllPeriodYardDutySessionsAvailable() const {
  QList<TPeriodYardDutySessionTD*> result;
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  if (!day) return result;
  for (TPeriodYardDutySessionTD* s : *day) {
    const TEmergencyTeacherActivityDO* activity =
        EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, s);
    if (InAvailableList(s) || (activity && activity->fAvailable)) result.append(s);
  }
  return result;
}

bool TEmergencyTeacherDO::IsFree(const TPeriodYardDutySessionTD* APrdYD) const {
  bool free = InAvailableList(APrdYD);
  // An activity at the session overrides the available list in both directions, whereas
  // IsAvailable accepts either source.
  if (const TEmergencyTeacherActivityDO* activity =
          EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APrdYD))
    free = activity->fAvailable;
  // The teacher is matched by code but the session by pointer, so a replacement at an equal but
  // separate session object does not make the teacher busy. Pass the session object that the
  // replacements refer to.
  if (free)
    if (const TTeacherReplacementDOList* replacements = TeacherReplacementList())
      for (const TTeacherReplacementDO* r : *replacements)
        if (r->fReplacementTeacher && r->fReplacementTeacher->GetCode() == GetCode() &&
            r->fPeriodYardDutySession == APrdYD)
          return false;
  return free;
}

void TEmergencyTeacherDO::ClearReplacement(const TPeriodYardDutySessionTD* APrdYD) {
  TTeacherReplacementDOList* replacements = TeacherReplacementList();
  if (!replacements) return;
  // Walks the query's matches and not the replacement list itself, which each removal changes.
  for (TTeacherReplacementDO* r : TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(this, APrdYD))
    replacements->RemoveReplacementAndStats(r, true);
}

bool TEmergencyTeacherDO::IfTakesReplacements() const {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  if (!day) return false;
  return std::any_of(day->begin(), day->end(), [&](const TPeriodYardDutySessionTD* s) {
    return TeacherStatistics()->GetTeacherReplacementStatus(GetCode(), s) >= 1;
  });
}

// The first rule that applies decides: unavailable list, replacement taken, activity, available
// list, and otherwise not available. A teacher listed as unavailable who also takes a replacement
// therefore shows X and not C. In the short form an available teacher has an empty text, X marks a
// stated unavailability and N the mere lack of any entry.
TEmergencyTeacherStatus TEmergencyTeacherDO::TeacherStatus(bool AUseFullNames,
                                                          const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  TEmergencyTeacherStatus status;
  const TEmergencyTeacherActivityDO* activity =
      EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APeriodYardDutySession);
  // Set before the status is chosen, so the name is filled even when a replacement or the
  // unavailable list decides the text.
  if (activity) status.fActivityName = activity->NameListFormat();
  const auto state = [&](const char* AShort, const char* AFull) {
    status.fStatusValue = QString::fromLatin1(AUseFullNames ? AFull : AShort);
  };
  if (InUnavailableList(APeriodYardDutySession))
    state("X", "Not Available");
  else if (!TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(this, APeriodYardDutySession).isEmpty())
    state("C", "Taking Replacement");
  else if (activity && activity->fAvailable)
    state("", "Available - Emergency teacher activity");
  else if (activity)
    state("X", "Not Available - Emergency teacher activity");
  else if (InAvailableList(APeriodYardDutySession))
    state("", "Available");
  else
    state("N", "Not Available");
  return status;
}

// Follows the same precedence as TeacherStatus, but takes the number of replacements from the
// statistics, so that one and two can be told apart. The activity name is filled only when the
// activity decides the status.
TEmergencyTeacherStatus TEmergencyTeacherDO::NameListTeacherStatus(
    const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  TEmergencyTeacherStatus status;
  const int taken = TeacherStatistics()->GetTeacherReplacementStatus(GetCode(), APeriodYardDutySession);
  const TEmergencyTeacherActivityDO* activity =
      EmergencyTeacherActivityObjFromTeacherAndPeriodYardDutySessionToday(this, APeriodYardDutySession);
  if (InUnavailableList(APeriodYardDutySession)) {
    status.fStatusValue = "Not Available";
  } else if (taken >= 2) {
    status.fStatusValue = "Taking Two Replacements";
  } else if (taken == 1) {
    status.fStatusValue = "Taking Replacement";
  } else if (activity) {
    status.fStatusValue = activity->fAvailable ? "Available" : "Not Available";
    status.fActivityName = activity->NameListFormat();
  } else {
    status.fStatusValue = InAvailableList(APeriodYardDutySession) ? "Available" : "Not Available";
  }
  return status;
}

QString TEmergencyTeacherDO::TeacherStatusDOStr(bool AFullNames,
                                                const TPeriodYardDutySessionTD* aPeriodYardDutySession) const {
  return TeacherStatus(AFullNames, aPeriodYardDutySession).fStatusValue;
}

bool TEmergencyTeacherDOList::IfReplacementsTaken() const {
  for (int i = 0; i < Count(); ++i)
    if (IfTeacherTakesAReplacement(Item(i))) return true;
  return false;
}

// On false the list has not taken the teacher, so the caller still owns it.
bool TEmergencyTeacherDOList::AddEmergencyTeacher(TEmergencyTeacherDO* AEmergencyTeacher) {
  if (!AEmergencyTeacher || fCodeList.contains(AEmergencyTeacher->GetCode())) return false;
  fCodeList.insert(AEmergencyTeacher->GetCode(), AEmergencyTeacher);
  Add(AEmergencyTeacher);
  return true;
}

// ARow counts from 0. Unlike AddEmergencyTeacher this accepts a code already listed; the index
// then keeps pointing to the teacher it had.
void TEmergencyTeacherDOList::InsertEmergencyTeacher(int ARow, TEmergencyTeacherDO* AEmergencyTeacher) {
  if (!AEmergencyTeacher) return;
  Insert(ARow, AEmergencyTeacher);
  if (!fCodeList.contains(AEmergencyTeacher->GetCode()))
    fCodeList.insert(AEmergencyTeacher->GetCode(), AEmergencyTeacher);
}

void TEmergencyTeacherDOList::RemoveEmergencyTeacher(TEmergencyTeacherDO* AEmergencyTeacher) {
  if (!AEmergencyTeacher) return;
  fCodeList.remove(AEmergencyTeacher->GetCode());
  const QString guid = AEmergencyTeacher->GetGuid();
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->GetGuid() == guid) {
      // The list has changed under the loop, so it ends here. Ownership passes to the caller, who
      // must free the teacher or list it elsewhere.
      DeleteObject(Items(i));
      return;
    }
}

void TEmergencyTeacherDOList::ChangeCode(TEmergencyTeacherDO* AEmergencyTeacher, const QString& ACode) {
  if (!AEmergencyTeacher || AEmergencyTeacher->GetCode() == ACode) return;
  // The old code has to be read before SetCode replaces it, as ReindexCode needs it to find the
  // old entry. Example: A and B both have KR and the index holds A. Changing A to KS leaves KR
  // pointing to B and KS to A.
  const QString old = AEmergencyTeacher->GetCode();
  AEmergencyTeacher->SetCode(ACode);
  ReindexCode(old, AEmergencyTeacher);
  // If another teacher already holds the new code in the index, that entry stays.
  if (!fCodeList.contains(ACode)) fCodeList.insert(ACode, AEmergencyTeacher);
}

void TEmergencyTeacherDOList::ReindexCode(const QString& ACode, const TEmergencyTeacherDO* AGone) {
  // Nothing to do when the code is absent or already points to another teacher. Otherwise the
  // first other teacher in list order with this code takes over.
  if (fCodeList.value(ACode) != AGone) return;
  fCodeList.remove(ACode);
  for (int i = 0; i < Count(); ++i)
    if (TEmergencyTeacherDO* other = Item(i); other != AGone && other->GetCode() == ACode) {
      fCodeList.insert(ACode, other);
      return;
    }
}

// True if at least one teacher has text in the given spare field. Fields are numbered 1 to 3;
// other numbers give false.
bool TEmergencyTeacherDOList::IfSpareField(int ANumber) const {
  if (ANumber < 1 || ANumber > 3) return false;
  for (int i = 0; i < Count(); ++i) {
    const TEmergencyTeacherDO* t = Item(i);
    const QString& field = ANumber == 1 ? t->fSpareField1 : ANumber == 2 ? t->fSpareField2 : t->fSpareField3;
    if (!field.isEmpty()) return true;
  }
  return false;
}

void TEmergencyTeacherDOList::ResetNames() {
  for (int i = 0; i < Count(); ++i) Item(i)->ResetName();
}

// Everything but the daily module, including no project at all, gets the QV list. The result can
// be null.
TEmergencyTeacherDOList* EmergencyTeacherList() {
  return Project && Project->GetModule() == DOM ? EmergencyTeacherDOList : EmergencyTeacherQVList;
}

// n runs from 1 to Count; anything outside gives null. It reads the daily module's list whichever
// module is current.
TEmergencyTeacherDO* EmergencyTeacherDOObj(int n) {
  return EmergencyTeacherDOList && n >= 1 && n <= EmergencyTeacherDOList->Count() ? EmergencyTeacherDOList->Item(n - 1)
                                                                                  : nullptr;
}

// The casts rely on the number list holding emergency teachers under these two keys. Other modules
// give null, where EmergencyTeacherList would fall back to the QV list.
TEmergencyTeacherDO* TheEmergencyTeacherDOObj() {
  if (!TheNumberList || !Project) return nullptr;
  if (Project->GetModule() == DOM)
    return static_cast<TEmergencyTeacherDO*>(TheNumberList->GetTheObject(lnEmergencyTeacherDO));
  if (Project->GetModule() == QV)
    return static_cast<TEmergencyTeacherDO*>(TheNumberList->GetTheObject(lnEmergencyTeacherQV));
  return nullptr;
}

void ConsolidateEmergencyTeachers() {
  if (!EmergencyTeacherHideList) EmergencyTeacherHideList = new TEmergencyTeacherDOList;
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  QList<TEmergencyTeacherDO*> hidden;
  // The pointers are copied out first because the hide list is emptied next and may get some of
  // them back in the loop below.
  for (int i = 0; i < EmergencyTeacherHideList->Count(); ++i) hidden.append(EmergencyTeacherHideList->Item(i));
  EmergencyTeacherHideList->Clear();
  // Setting aside renumbered the others, so each goes back, lowest first, at the index its order number
  // gave it; renumbering then restores every number as it was.
  std::stable_sort(hidden.begin(), hidden.end(), [](const TEmergencyTeacherDO* a, const TEmergencyTeacherDO* b) {
    return a->GetOrderNo() < b->GetOrderNo();
  });
  bool returned = false;
  // Example: from A B C D E, with B (2) and D (4) set aside, A C E remain. B goes in at index 1,
  // giving A B C E, then D at index 3, giving A B C D E. With D first, the result would be A B C E
  // D.
  for (TEmergencyTeacherDO* teacher : hidden) {
    // Without a list to return to, or with the code taken again, the teacher goes back to the hide
    // list so that it still has an owner.
    if (!list || list->IsEmergencyTeacher(teacher->GetCode())) {
      EmergencyTeacherHideList->Add(teacher);
      continue;
    }
    list->InsertEmergencyTeacher(teacher->GetOrderNo() - 1, teacher);
    returned = true;
  }
  if (!list) return;
  // Must come before the sort: a returned teacher still has its old number, which may equal the
  // one a neighbour received meanwhile, and the sort would then rest on duplicates.
  if (returned) list->OrderNoUpdate();
  list->SortOnOrderNo();
}

void ProcessEmergencyTeachers() {
  // Starts from the full list, so a teacher set aside for the previous date reappears if this
  // date's timetable lacks the code. It also creates the hide list, which the loop below uses
  // unchecked.
  ConsolidateEmergencyTeachers();
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  const TTeacherTDList* teachers = TeacherList();
  if (!list || !teachers) return;
  // Runs backwards because each removal shifts the items after it.
  for (int i = list->Count() - 1; i >= 0; --i) {
    TEmergencyTeacherDO* teacher = list->Item(i);
    if (!teachers->ObjectFromCode(teacher->GetCode())) continue;
    list->RemoveEmergencyTeacher(teacher);
    // Removal does not free the teacher, so the hide list takes it over here. Plain Add leaves
    // that list's code index empty; its teachers are reached by position.
    EmergencyTeacherHideList->Add(teacher);
  }
}
