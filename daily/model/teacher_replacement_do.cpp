/*
 * Holds the replacements of absent teachers for daily sessions and keeps them in step with
 * absences, activities, classes and counts. The cleaning passes pick out entries that no longer
 * hold and send them to RemoveReplacementAndStats, which clears the change statuses, corrects the
 * statistics and cuts the links of a paired duplicate. One removal can take a second entry with
 * it, so the passes ask Contains before they touch a pointer picked earlier. Within a pair,
 * fDuplicateReplacement leads to the duplicate and fParentReplacement leads back; a GUID can stand
 * in for the first until it is looked up.
 */
#include "daily/model/teacher_replacement_do.h"

#include <QSet>

#include "core/project.h"
#include "core/teacher_tt.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/model/teacher_status_do_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

// TeacherReplacementList() chooses between these two by module, but a duplicate's GUID is looked
// up in TeacherReplacementDOList whichever is current.
TTeacherReplacementDOList* TeacherReplacementDOList = nullptr;
TTeacherReplacementDOList* TeacherReplacementQVList = nullptr;

namespace {

// No teacher gives an empty code, so two missing teachers compare as equal.
QString CodeOf(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->GetCode() : QString(); }

TChangeStatus* StatusOf(TTeacherTT* ATeacher, TPeriodYardDutySessionTD* ASession, bool ACreate) {
  // Null, or a teacher that is not a TTeacherDO, yields no status; callers then skip the checks
  // that depend on it.
  TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(ATeacher);
  return teacher ? teacher->ChangeStatus(ASession, ACreate) : nullptr;
}

void ClearAllOf(TTeacherTT* ATeacher, bool AIncludeReps) {
  if (TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(ATeacher)) teacher->ClearAllChangeStatus(AIncludeReps);
}

// The student activity whose code or name is the text, else the teacher activity so named.
TTeacherActivityDO* ActivityNamed(const QString& AText) {
  // The match is exact, letter case included. Student activities are searched first, so they win
  // when both lists hold the same text.
  const auto named = [&](const TBaseName* a) { return a->GetCode() == AText || a->GetName() == AText; };
  if (const TStudentActivityDOList* students = StudentActivityList())
    for (TBaseName* a : *students)
      if (named(a)) return static_cast<TStudentActivityDO*>(a);
  if (const TTeacherActivityDOList* teachers = TeacherActivityList())
    for (TBaseName* a : *teachers)
      if (named(a)) return static_cast<TTeacherActivityDO*>(a);
  return nullptr;
}

}  // namespace

// A load of 0 or less is replaced by the session's own load, or by 0 when there is no session.
// Creating a replacement marks the project's data as changed.
TTeacherReplacementDO::TTeacherReplacementDO(TClassTD* AClass, TYardDutyTD* AYardDuty,
                                             TPeriodYardDutySessionTD* APeriodYardDutySession,
                                             TTeacherTT* AAbsentTeacher, TTeacherTT* AReplacementTeacher,
                                             const QString& AActivityCode, const QString& AGuid, const QString& ANote,
                                             const QString& ATeacherCode, int ALoad, int ACount, int AInLieu,
                                             double AIndexValue, bool ANotRequired)
    : TBase(AGuid),
      fClass(AClass),
      fActivityCode(AActivityCode),
      fYardDuty(AYardDuty),
      fPeriodYardDutySession(APeriodYardDutySession),
      fAbsentTeacher(AAbsentTeacher),
      fReplacementTeacher(AReplacementTeacher),
      fLoad(ALoad > 0 ? ALoad : (APeriodYardDutySession ? APeriodYardDutySession->Load() : 0)),
      fCount(ACount),
      fInLieu(AInLieu),
      fNote(ANote),
      fTeacherCode(ATeacherCode),
      fIndexValue(AIndexValue),
      fNotRequired(ANotRequired) {
  if (Project) Project->SetDataHasChanged();
}

TTeacherReplacementDO::~TTeacherReplacementDO() = default;

// An explicit code wins, then the yard duty's teacher, then the class's. A yard duty without a
// teacher ends the search with an empty code; the class is not asked.
QString TTeacherReplacementDO::GetTeacherCode() const {
  if (!fTeacherCode.isEmpty()) return fTeacherCode;
  if (fYardDuty) return CodeOf(fYardDuty->GetTeacher());
  if (fClass) return CodeOf(fClass->GetTeacher());
  return QString();
}

// Finds the duplicate by its GUID on first use and keeps the pointer. If the GUID is not in the
// list yet, the result is null and the next call searches again.
TTeacherReplacementDO* TTeacherReplacementDO::GetDupReplacement() {
  if (!fDuplicateReplacement && !fDuplicateReplacementId.isEmpty() && TeacherReplacementDOList)
    fDuplicateReplacement = TeacherReplacementDOList->GetObjectFromGuid(fDuplicateReplacementId);
  return fDuplicateReplacement;
}

// The reverse of GetDupReplacement: the id is taken from the pointer when none is stored, and then
// kept.
QString TTeacherReplacementDO::GetDupReplacementId() {
  if (fDuplicateReplacementId.isEmpty() && fDuplicateReplacement)
    fDuplicateReplacementId = fDuplicateReplacement->GetGuid();
  return fDuplicateReplacementId;
}

void TTeacherReplacementDO::SetDupReplacement(TTeacherReplacementDO* AValue) {
  fDuplicateReplacement = AValue;
  // A kept id would still be returned by GetDupReplacementId, and after setting null it would let
  // GetDupReplacement find the old duplicate again.
  fDuplicateReplacementId.clear();
}

// True when the teacher who would be missed in the duplicate takes that session himself; the two
// are compared by code, not by pointer.
bool TTeacherReplacementDO::DuplicateTakenByAbsentTeacher() {
  const TTeacherReplacementDO* duplicate = GetDupReplacement();
  return duplicate && duplicate->fReplacementTeacher &&
         duplicate->fReplacementTeacher->GetCode() == CodeOf(duplicate->fAbsentTeacher);
}

// Works in three steps. An absent replacement teacher makes the entry invalid at once. Then the
// absent teacher must still have a ground for being replaced. Last, an activity that needs a
// replacement for the teacher can turn an invalid entry valid, but never the other way round.
bool TTeacherReplacementDO::ValidReplacement(bool ACreateStatus) {
  if (const TChangeStatus* status = StatusOf(fReplacementTeacher, fPeriodYardDutySession, ACreateStatus))
    if (status->IsAbsent()) return false;
  bool valid = true;
  // An absence reason, a day activity, a replacement duty of his own, or covering himself will
  // each do. Without a status to ask, the entry stays valid.
  if (const TChangeStatus* status = StatusOf(fAbsentTeacher, fPeriodYardDutySession, ACreateStatus))
    valid = status->fAbsenceReason || !status->fDayActivityID.isEmpty() || !status->fReplacementList.empty() ||
            CodeOf(fReplacementTeacher) == CodeOf(fAbsentTeacher);
  if (TCalendarActivityDO* activity = fActivityCode.isEmpty() ? nullptr : CalendarActivityFromCode(fActivityCode))
    if (activity->IsTeacherNeedingReplacementToday(GetTeacherCode(), fPeriodYardDutySession) ||
        activity->IsTeacherNeedingReplacementToday(CodeOf(fAbsentTeacher), fPeriodYardDutySession))
      valid = true;
  return valid;
}

// Tells whether the replacement teacher leaves a class or yard duty of his own uncovered by taking
// this session, so that a second replacement is needed.
bool TTeacherReplacementDO::NeedsDuplicate() {
  TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(fReplacementTeacher);
  if (!teacher) return false;
  // Kept in the member because AbsenceStatus hands over ownership, and the timetable status used
  // below is reached through this object.
  fCurrentAbsenceStatus = teacher->AbsenceStatus(fPeriodYardDutySession);
  TChangeStatus* status = teacher->ChangeStatus(fPeriodYardDutySession, true);
  TTeacherStatusDOTD* timetable = fCurrentAbsenceStatus->fCurrentTimetableStatus;
  // What the day's change status holds goes over the timetable: its first active class and its
  // yard duty are put in before the two requirement tests read them.
  if (timetable && status->fActiveClassList && !status->fActiveClassList->IsEmpty())
    timetable->fClassTD = status->fActiveClassList->Values().first()->fClass;
  if (timetable && status->fYardDuty) timetable->fYardDuty = status->fYardDuty->fYardDuty;
  if (status->fAbsenceReason) return false;
  return ClassRequiresReplacement(TTeacherStatusDOTD::ClassTD(timetable), fPeriodYardDutySession,
                                  TRegD::GetDOShowCompositeClasses(RegD())) ||
         YardDutyRequiresReplacement(TTeacherStatusDOTD::YardDuty(timetable), fPeriodYardDutySession);
}

// True when the same replacement teacher already covers another lesson of this teacher and period
// in a different group row. Lessons are walked in list order and the walk stops at this entry's
// own row, so only the later rows are composite. With rows A and B both covered by one teacher, A
// gives false and B gives true.
bool TTeacherReplacementDO::GetIsComposite() {
  TPeriodTD* period = fPeriodYardDutySession ? fPeriodYardDutySession->GetPeriod() : nullptr;
  if (!fClass || !fClass->TeacherShareAllForPeriod(period)) return false;
  TTeacherTD* teacher = fClass->TeacherFromPeriod(period);
  const QString row = fClass->GroupRowID();
  for (TClassTD* lesson : ClassListFromTeacherAndPeriod(teacher, period)) {
    if (lesson->GroupRowID() == row) return false;
    // A cancelled lesson needs no cover, so it cannot make this one composite.
    if (ClassCancellationObjFromClassAndPeriod(lesson, period)) continue;
    const TTeacherReplacementDO* other =
        TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(teacher, fPeriodYardDutySession, lesson);
    if (other && other->fReplacementTeacher && fReplacementTeacher &&
        other->fReplacementTeacher->GetCode() == fReplacementTeacher->GetCode())
      return true;
  }
  return false;
}

TTeacherReplacementDO* TTeacherReplacementDOList::GetObjectFromGuid(const QString& AGuid) const {
  for (TTeacherReplacementDO* r : *this)
    if (r->GetGuid() == AGuid) return r;
  return nullptr;
}

// Matches teacher and session by pointer, unlike the searches by code below, which accept any
// session that EqualTo finds equal.
TTeacherReplacementDO* TTeacherReplacementDOList::ObjFromAbsentTeacher(
    const TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  for (TTeacherReplacementDO* r : *this)
    if (r->fAbsentTeacher == ATeacher && r->fPeriodYardDutySession == APeriodYardDutySession) return r;
  return nullptr;
}

namespace {

// The first replacement whose teacher of that role has the code, at an equal session.
TTeacherReplacementDO* FirstByCode(const TTeacherReplacementDOList& AList, TTeacherTT* TTeacherReplacementDO::*ARole,
                                   const QString& ACode, const TPeriodYardDutySessionTD* ASession) {
  // The member pointer lets the absent and the replacement role share this loop. Entries without
  // that teacher or without a session never match.
  for (TTeacherReplacementDO* r : AList)
    if (r->*ARole && (r->*ARole)->GetCode() == ACode && r->fPeriodYardDutySession &&
        r->fPeriodYardDutySession->EqualTo(ASession))
      return r;
  return nullptr;
}

}  // namespace

TTeacherReplacementDO* TTeacherReplacementDOList::ObjFromAbsentTeacherCode(
    const QString& ACode, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return FirstByCode(*this, &TTeacherReplacementDO::fAbsentTeacher, ACode, APeriodYardDutySession);
}

TTeacherReplacementDO* TTeacherReplacementDOList::ObjFromRepTeacherCode(
    const QString& ACode, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return FirstByCode(*this, &TTeacherReplacementDO::fReplacementTeacher, ACode, APeriodYardDutySession);
}

// Ends a replacement. The entry leaves the list, or stays with no replacement teacher if it is a
// duplicate or carries a note while the absent teacher is still away. Callers that hold several
// entries must check Contains again after each call.
void TTeacherReplacementDOList::RemoveReplacementAndStats(TTeacherReplacementDO* AReplacement, bool) {
  if (!AReplacement || !Contains(AReplacement)) return;
  TPeriodYardDutySessionTD* session = AReplacement->fPeriodYardDutySession;
  bool stillNeeded = false;
  if (TChangeStatus* status = StatusOf(AReplacement->fAbsentTeacher, session, true)) {
    // Read before the statuses are cleared on the next line, because the decision at the end needs
    // the absence as it was.
    stillNeeded = status->IsAbsent();
    ClearAllOf(AReplacement->fAbsentTeacher, false);
  }
  // Has to be noted before RemoveDependentReplacement, which sets fParentReplacement to null.
  const bool isDuplicate = AReplacement->fParentReplacement != nullptr;
  if (AReplacement->fReplacementTeacher) {
    ClearAllOf(AReplacement->fReplacementTeacher, false);
    TeacherStatistics()->RemoveReplacement(AReplacement->fReplacementTeacher->GetCode(), session);
    RemoveDependentReplacement(AReplacement);
  }
  // An entry with a note for a teacher who is still absent stays as an open one, which keeps the
  // note; the same entry without a note is removed.
  if (isDuplicate || (!AReplacement->fNote.isEmpty() && stillNeeded))
    AReplacement->fReplacementTeacher = nullptr;
  else
    Remove(AReplacement);
}

// Cuts the pair from either end. Called for the parent, it also removes the duplicate from the
// list; called for the duplicate, it only makes the parent forget it, and the parent stays.
void TTeacherReplacementDOList::RemoveDependentReplacement(TTeacherReplacementDO* AReplacement) {
  if (!AReplacement) return;
  if (TTeacherReplacementDO* duplicate = AReplacement->GetDupReplacement()) {
    duplicate->fParentReplacement = nullptr;
    AReplacement->fDuplicateReplacement = nullptr;
    AReplacement->fDuplicateReplacementId.clear();
    // An entry linked to itself must not be removed here, as the caller goes on using it.
    if (duplicate != AReplacement) Remove(duplicate);
  }
  if (TTeacherReplacementDO* parent = AReplacement->fParentReplacement) {
    parent->fDuplicateReplacement = nullptr;
    parent->fDuplicateReplacementId.clear();
    AReplacement->fParentReplacement = nullptr;
  }
}

// Works out afresh the counts of one teacher's replacements, one entry at a time in list order, so
// each sees the results of those before it.
void TTeacherReplacementDOList::UpdateNewCount(TTeacherDO* ATeacher, int) {
  if (!ATeacher) return;
  TTeacherStatistics* statistics = TeacherStatistics();
  for (TTeacherReplacementDO* r : *this) {
    // Entries with a count of 0 keep it, among them the composite ones that
    // ValidateReplacementList set to 0.
    if (r->fReplacementTeacher != ATeacher || r->fCount <= 0) continue;
    // Taken out first, so that CalculateCount works on statistics without this entry; it is put
    // back below with the new count.
    statistics->RemoveReplacement(ATeacher->GetCode(), r->fPeriodYardDutySession);
    int inLieu = 0;
    r->fCount = statistics->CalculateCount(ATeacher->GetCode(), r->fLoad, inLieu);
    statistics->AddReplacement(ATeacher->GetCode(), r->fPeriodYardDutySession, r->fCount, r->fLoad, r->fInLieu);
  }
}

// Ties up duplicates by searching this list where GetDupReplacement found nothing. That matters
// for a list other than TeacherReplacementDOList, the one GetDupReplacement searches.
void TTeacherReplacementDOList::ValidateDuplicateReplacements() {
  for (TTeacherReplacementDO* r : *this)
    if (!r->fDuplicateReplacementId.isEmpty() && !r->GetDupReplacement())
      if (TTeacherReplacementDO* duplicate = GetObjectFromGuid(r->fDuplicateReplacementId))
        r->SetDupReplacement(duplicate);
}

// Drops replacements that are no longer needed. The first loop only collects, since a removal
// changes the list and the change statuses that the tests of later entries read; the second loop
// removes.
void TTeacherReplacementDOList::ValidateReplacementList() {
  QList<TTeacherReplacementDO*> collected;
  QSet<QString> protectedGuids;
  const auto collect = [&](TTeacherReplacementDO* r) {
    if (r && !collected.contains(r)) collected.append(r);
  };
  for (TTeacherReplacementDO* r : ItemList()) {
    TTeacherDO* absent = dynamic_cast<TTeacherDO*>(r->fAbsentTeacher);
    if (absent && !collected.contains(r)) {
      TPeriodYardDutySessionTD* session = r->fPeriodYardDutySession;
      const std::unique_ptr<TAbsenceStatus> absence = absent->AbsenceStatus(session);
      // The absent teacher has no absence reason and is not replacing anyone at this session
      // either, so nothing is left to cover and the duplicate goes too.
      if (!TAbsenceStatus::GetAbsenceReason(absence.get()) &&
          !TeacherReplacementObjFromReplacementTeacherAndPeriodYardDutySession(absent, session)) {
        collect(r);
        collect(r->GetDupReplacement());
      } else if (session) {
        // Otherwise the need depends on the lessons in the same group row as the entry's class;
        // other rows have entries of their own to answer for them.
        const QString row = TClassTD::GroupRowIDOf(r->fClass);
        for (TClassTD* lesson : ClassListFromTeacherAndPeriod(absent, session->GetPeriod())) {
          if (lesson->GroupRowID() != row) continue;
          if (ClassRequiresReplacement(lesson, session, true)) {
            // Protection is looked at only after the loop, so it outweighs a collection made for
            // the same duplicate, whichever came first.
            if (!r->GetDupReplacementId().isEmpty()) protectedGuids.insert(r->GetDupReplacementId());
          } else {
            collect(r);
            collect(r->GetDupReplacement());
          }
        }
      }
      // A replacement teacher who is now absent himself cannot cover the session, even where the
      // need remains.
      if (const TChangeStatus* status = StatusOf(r->fReplacementTeacher, session, true))
        if (status->IsAbsent()) collect(r);
    }
    // One teacher covering several rows at once is counted for the first row only; the later ones
    // get 0.
    if (r->GetIsComposite()) r->fCount = 0;
  }
  for (TTeacherReplacementDO* r : collected)
    if (Contains(r) && !protectedGuids.contains(r->GetGuid())) RemoveReplacementAndStats(r);
}

// Goes through the whole list whatever codes are given. Invalid entries are collected first
// because each removal changes the list.
void TTeacherReplacementDOList::CleanOutActivityReplacements(const QString&, const QString&) {
  QList<TTeacherReplacementDO*> invalid;
  for (TTeacherReplacementDO* r : ItemList())
    if (!r->ValidReplacement(true)) invalid.append(r);
  for (TTeacherReplacementDO* r : invalid)
    if (Contains(r)) RemoveReplacementAndStats(r);
}

void TTeacherReplacementDOList::CleanOutAllActivityReplacements() {
  QList<TCalendarActivityDO*> done;
  // A copy of the items, so the walk does not depend on what the cleaning does to the day's list.
  const QList<TDayActivityDO*> today = DayActivityListForToday()->Items();
  for (const TDayActivityDO* day : today) {
    TCalendarActivityDO* activity = day->ParentActivity();
    // Student activities pass this cast as well, being a kind of TTeacherActivityDO. An activity
    // with several entries today is handled once.
    if (!dynamic_cast<TTeacherActivityDO*>(activity) || done.contains(activity)) continue;
    done.append(activity);
    CleanOutActivityReplacements(activity->GetCode());
  }
}

// Removes replacements whose emergency teacher is not available at their session; other
// replacement teachers are left alone.
void TTeacherReplacementDOList::CleanOutEmergencyTeacherActivityReplacements(const QString&) {
  QList<TTeacherReplacementDO*> unavailable;
  for (TTeacherReplacementDO* r : ItemList())
    if (const auto* relief = dynamic_cast<const TEmergencyTeacherDO*>(r->fReplacementTeacher))
      if (!relief->IsAvailable(r->fPeriodYardDutySession)) unavailable.append(r);
  for (TTeacherReplacementDO* r : unavailable) {
    if (!Contains(r)) continue;
    // Passes true to include the replacements, where RemoveReplacementAndStats passes false, so it
    // has to be done separately and beforehand.
    ClearAllOf(r->fAbsentTeacher, true);
    RemoveReplacementAndStats(r);
  }
}

// Collects replacements that the activity has overtaken today, in one of two ways: the replacement
// teacher is among the activity's own teachers at that session, or a student activity cancels the
// class to be covered.
void TTeacherReplacementDOList::CleanOutReplacementsNowAtActivity(const QString& AActivityCode) {
  TTeacherActivityDO* activity = ActivityNamed(AActivityCode);
  if (!activity || !CalDO) return;
  const TDayActivityDO* today = nullptr;
  for (const TDayActivityDO* day : activity->_ListDayActivity)
    if (day->fDate == CalDO->GetActiveDate()) {
      today = day;
      break;
    }
  auto* studentActivity = dynamic_cast<TStudentActivityDO*>(activity);
  QList<TTeacherReplacementDO*> collected;
  for (TTeacherReplacementDO* r : ItemList()) {
    bool atActivity = false;
    if (today)
      for (const TPeriodYardDutySessionTD* session : today->_ListPeriodYardDutySessions)
        if (session && session->EqualTo(r->fPeriodYardDutySession)) {
          const QString code = CodeOf(r->fReplacementTeacher);
          for (const TTeacherDO* teacher : today->_ListTeachers)
            if (teacher && teacher->GetCode() == code) atActivity = true;
          // Once the session is found, the activity's other sessions have no bearing on this
          // entry.
          break;
        }
    // Does not need an entry for today, so a class cancelled by the student activity is caught
    // even when the search by date found none.
    if (!atActivity && studentActivity && r->fPeriodYardDutySession &&
        ClassCancelReasonObjFromPeriodAndStudentActivities(r->fClass, r->fPeriodYardDutySession->GetPeriod(),
                                                           studentActivity))
      atActivity = true;
    if (atActivity) collected.append(r);
  }
  for (TTeacherReplacementDO* r : collected)
    if (Contains(r)) RemoveReplacementAndStats(r);
}

// Removes the replacements made for teachers at this activity, walking a copy of the list from its
// end so that removals do not disturb the walk.
void TTeacherReplacementDOList::RemoveActivityByCode(const QString& AActivityCode) {
  TTeacherActivityDO* activity = ActivityNamed(AActivityCode);
  if (!activity) return;
  const QList<TTeacherReplacementDO*> snapshot = ItemList();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    TTeacherReplacementDO* r = *it;
    if (!Contains(r)) continue;  // a dependent duplicate that went with an earlier removal
    TPeriodYardDutySessionTD* session = r->fPeriodYardDutySession;
    bool remove = activity->IfTeacherAtActivityAtPeriodYardDutySession(r->fAbsentTeacher, session, false, false);
    const QString code = r->GetTeacherCode();
    // Second try, by code: the activity's additional teachers on the active day are compared with
    // the entry's teacher code, provided that the activity covers the session.
    if (!remove && !code.isEmpty() && CalDO) {
      const TDayActivityDO* day = activity->DayActivityObjFromDate(CalDO->GetActiveDate());
      if (day && day->HasPeriodYarddutySession(session))
        for (const TTeacherTT* placeholder : day->_ListAdditionalTeachers)
          if (placeholder->GetCode() == code) remove = true;
    }
    if (remove) RemoveReplacementAndStats(r);
  }
}

// Without a project, as in every module but DOM, the result is TeacherReplacementQVList; it is
// null until that list has been set.
TTeacherReplacementDOList* TeacherReplacementList() {
  return Project && Project->GetModule() == DOM ? TeacherReplacementDOList : TeacherReplacementQVList;
}
