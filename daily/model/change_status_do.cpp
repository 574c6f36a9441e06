/*
 * Gathers the day's changes by running the lookups in constructors: a TChangeStatus collects the
 * teacher's own classes or yard duty and the replacements the teacher takes, each as a smaller
 * status object. TChangeStatusList builds these on request and keeps them under the session key.
 * Clearing starts at that list, runs through the stored status and passes on to the lists of
 * teachers linked by a replacement. Since two linked statuses point at each other,
 * falreadyProcessed marks the one being cleared and ends the circle.
 */
#include "daily/model/change_status_do.h"

#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// The cast fails for a null teacher or one that is not a TTeacherDO, and then nothing is cleared.
void ClearTeacherStatusAt(TTeacherTT* ATeacher, const TPeriodYardDutySessionTD* ASession) {
  if (TTeacherDO* teacher = dynamic_cast<TTeacherDO*>(ATeacher)) teacher->ChangeStatusList()->ClearStatus(ASession);
}

}  // namespace

TClassChangeStatus::TClassChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession,
                                       TClassTD* AClass, TTeacherReplacementDO* AReplacement)
    : fTeacher(ATeacher), fPeriodYardDutySession(APeriodYardDutySession), fClass(AClass) {
  const TPeriodTD* period = APeriodYardDutySession ? APeriodYardDutySession->GetPeriod() : nullptr;
  fClassCancellation = ClassCancellationObjFromClassAndPeriod(AClass, period);
  fDayActivityID = DayActivityIDFromClassToday(AClass, APeriodYardDutySession);
  // A replacement handed in is kept as it is; the lookup by class and period runs only when none
  // was given.
  fReplacement = AReplacement ? AReplacement : TeacherReplacementObjFromClassAndPeriod(AClass, period);
}

// Reads the teacher out of fReplacement, so the replacement record must still exist when the
// status is cleared.
void TClassChangeStatus::ClearStatus() {
  TTeacherTT* other = TTeacherReplacementDO::GetReplacementTeacher(fReplacement);
  // Teachers are compared by code, not by pointer. If A's lesson is taken by B, clearing A also
  // clears B at this session; if the code is A's own, nothing is passed on.
  if (dynamic_cast<TTeacherDO*>(other) && (!fTeacher || other->GetCode() != fTeacher->GetCode()))
    ClearTeacherStatusAt(other, fPeriodYardDutySession);
}

TYardDutyChangeStatus::TYardDutyChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession,
                                             TYardDutyTD* AYardDuty)
    : fTeacher(ATeacher), fPeriodYardDutySession(APeriodYardDutySession), fYardDuty(AYardDuty) {
  if (!fYardDuty && APeriodYardDutySession)
    fYardDuty = YardDutyObjFromTeacherAndYardDutySession(ATeacher, APeriodYardDutySession->GetYardDutySession());
  // Without a duty the cancellation and replacement stay null, and TChangeStatus discards the
  // whole object.
  if (!fYardDuty) return;
  fYardDutyCancellation = YardDutyCancellationObjFromYardDuty(fYardDuty);
  fReplacement = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(ATeacher, APeriodYardDutySession);
}

TReplacementChangeStatus::TReplacementChangeStatus(TTeacherDO* ATeacher,
                                                   TPeriodYardDutySessionTD* APeriodYardDutySession,
                                                   TTeacherReplacementDO* AReplacement)
    : fTeacher(ATeacher), fPeriodYardDutySession(APeriodYardDutySession), fReplacement(AReplacement) {
  if (!AReplacement) return;
  if (AReplacement->fClass)
    fClassChangeStatus =
        std::make_unique<TClassChangeStatus>(ATeacher, APeriodYardDutySession, AReplacement->fClass, AReplacement);
  // Tested independently of the class above, so one replacement can fill several of these parts; a
  // null replacement fills none.
  if (AReplacement->fYardDuty)
    fYardDutyChangeStatus =
        std::make_unique<TYardDutyChangeStatus>(ATeacher, APeriodYardDutySession, AReplacement->fYardDuty);
  if (!AReplacement->fActivityCode.isEmpty())
    fDayActivityID = DayActivityListForToday()->DayActivityGuidByCalendarActivityID(AReplacement->fActivityCode);
}

TReplacementChangeStatus::~TReplacementChangeStatus() = default;

// Goes the opposite way to TClassChangeStatus::ClearStatus: from the teacher taking the
// replacement back to the absent one.
void TReplacementChangeStatus::ClearStatus() {
  if (fReplacement) ClearTeacherStatusAt(fReplacement->fAbsentTeacher, fPeriodYardDutySession);
}

void TClassStatusDictionary::Insert(const QString& AKey, TClassChangeStatus* AStatus) {
  // A repeated key keeps its first position but takes the newest status, so Count() counts
  // distinct rows, not lessons.
  if (!fValues.contains(AKey)) fKeys.append(AKey);
  fValues.insert(AKey, AStatus);
}

QList<TClassChangeStatus*> TClassStatusDictionary::Values() const {
  QList<TClassChangeStatus*> result;
  // Goes through fKeys because a QHash has no dependable order.
  for (const QString& key : fKeys) result.append(fValues.value(key));
  return result;
}

TChangeStatus::TChangeStatus(TTeacherDO* ATeacher, TPeriodYardDutySessionTD* APeriodYardDutySession)
    : fTeacher(ATeacher), fPeriodYardDutySession(APeriodYardDutySession) {
  if (!ATeacher || !APeriodYardDutySession) return;
  fAbsenceReason = TTeacherStatusDO::GetAbsenceReason(ATeacher->TeacherStatusDO(APeriodYardDutySession));
  if (const TDayActivityDO* day =
          DayActivityListForToday()->DayActivityByTeacherAndPeriodYardDutySession(ATeacher, APeriodYardDutySession)) {
    fDayActivityID = day->GetGuid();
    // The activity's reason overwrites the one from the teacher status, even when it is null;
    // IsAbsent() can still be true through fDayActivityID.
    if (const auto* activity = dynamic_cast<const TTeacherActivityDO*>(day->ParentActivity()))
      fAbsenceReason = activity->fAbsenceReason;
  }
  if (APeriodYardDutySession->GetYardDutySession()) {
    fYardDuty = std::make_unique<TYardDutyChangeStatus>(ATeacher, APeriodYardDutySession);
    // Dropped when no duty was found, so a non-null fYardDuty means that the teacher has a duty at
    // this session.
    if (!fYardDuty->fYardDuty) fYardDuty.reset();
  } else {
    const TPeriodTD* period = APeriodYardDutySession->GetPeriod();
    fUnavailable = ATeacher->PeriodUnavailableObjFromPeriod(period);
    fMeeting = MeetingObjFromTeacherAndPeriod(ATeacher, period);
    fMainClassList = std::make_unique<TClassStatusDictionary>();
    fCompositeClassList = std::make_unique<TClassStatusDictionary>();
    fActiveClassList = std::make_unique<TClassStatusDictionary>();
    fActiveCompositeClassList = std::make_unique<TClassStatusDictionary>();
    for (TClassTD* lesson : ClassListFromTeacherAndPeriod(ATeacher, period)) {
      // The dictionaries and fPrimaryClass hold plain pointers into fClasses. They stay valid as
      // the vector grows, because only the unique_ptrs move, not the statuses.
      fClasses.push_back(std::make_unique<TClassChangeStatus>(ATeacher, APeriodYardDutySession, lesson));
      TClassChangeStatus* status = fClasses.back().get();
      // The first lesson found is the primary one, even if it is cancelled or away on an activity.
      if (!fPrimaryClass) fPrimaryClass = status;
      const QString row = lesson->GroupRowID();
      const bool away = status->fClassCancellation || !status->fDayActivityID.isEmpty();
      if (lesson->TeacherShareAllForPeriod(period) && lesson->TeacherShareForPeriod(period)) {
        fCompositeClassList->Insert(row, status);
        // The first composite still taking place fills an empty active list and the later ones go
        // to the composite list. Two such lessons in different rows, with no main class, give
        // composite 2, active 1 and active composite 1.
        if (away) continue;
        (fActiveClassList->IsEmpty() ? fActiveClassList : fActiveCompositeClassList)->Insert(row, status);
      } else {
        fMainClassList->Insert(row, status);
        if (!away) fActiveClassList->Insert(row, status);
      }
    }
  }
  // Runs for periods and yard-duty sessions alike, with the teacher now as the one who replaces.
  for (TTeacherReplacementDO* replacement :
       TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(ATeacher, APeriodYardDutySession))
    fReplacementList.push_back(
        std::make_unique<TReplacementChangeStatus>(ATeacher, APeriodYardDutySession, replacement));
}

TChangeStatus::~TChangeStatus() = default;

void TChangeStatus::ClearStatus() {
  // Clearing A can clear B, whose own clear leads back to A; the flag stops that second entry.
  if (falreadyProcessed) return;
  falreadyProcessed = true;
  for (const auto* list : {fMainClassList.get(), fCompositeClassList.get()})
    if (list)
      for (TClassChangeStatus* status : list->Values()) status->ClearStatus();
  for (const auto& replacement : fReplacementList) replacement->ClearStatus();
  fYardDuty.reset();
  falreadyProcessed = false;
}

TReplacementChangeStatus* TChangeStatus::IsTakingAReplacement() const {
  return fReplacementList.empty() ? nullptr : fReplacementList.front().get();
}

// True only when nothing is left to teach. Two main lessons with one cancelled give main 2, active
// 1, so false; with both cancelled, active is 0, so true. The someAway test keeps a period without
// any lessons from counting. A lesson away on a day activity counts like a cancelled one.
bool TChangeStatus::HasACancellation() const {
  if (fMainClassList && fActiveClassList) {
    const int activeComposites = fActiveCompositeClassList ? fActiveCompositeClassList->Count() : 0;
    const bool someAway = fMainClassList->Count() > fActiveClassList->Count() ||
                          fCompositeClassList->Count() > activeComposites;
    if (someAway && fActiveClassList->IsEmpty() && activeComposites == 0) return true;
  }
  return fYardDuty && fYardDuty->fYardDutyCancellation;
}

// Gives the session's load only for a counted reason at a period where the teacher has no class,
// meeting or unavailability; otherwise 0.
int TChangeStatus::Counted() const {
  if (!TAbsenceReasonDO::GetCounted(fAbsenceReason) || !fPeriodYardDutySession ||
      fPeriodYardDutySession->GetYardDutySession() || fPrimaryClass || fMeeting || fUnavailable)
    return 0;
  return fPeriodYardDutySession->Load();
}

// Sessions with the same text share one status, and a null session gets the empty key.
QString TChangeStatusList::PeriodYardDutySessionKey(const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  return APeriodYardDutySession ? APeriodYardDutySession->NameFormat(2) : QString();
}

// The list keeps ownership, so the returned pointer must not be used after the status is cleared.
TChangeStatus* TChangeStatusList::Status(TPeriodYardDutySessionTD* APeriodYardDutySession, bool ACreateIfMissing) {
  const QString key = PeriodYardDutySessionKey(APeriodYardDutySession);
  if (auto found = fStatuses.find(key); found != fStatuses.end()) return found.value().get();
  if (!ACreateIfMissing) return nullptr;
  auto status = std::make_shared<TChangeStatus>(fTeacher, APeriodYardDutySession);
  // Building may have reached back here; the first status stored under the key stays.
  if (auto found = fStatuses.find(key); found != fStatuses.end()) return found.value().get();
  // fKeys and fStatuses must change together, here and in ClearStatusByKey, or Keys() would no
  // longer match the stored statuses.
  fKeys.append(key);
  fStatuses.insert(key, status);
  return status.get();
}

void TChangeStatusList::ClearStatus(const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  ClearStatusByKey(PeriodYardDutySessionKey(APeriodYardDutySession));
}

void TChangeStatusList::ClearStatusByKey(const QString& AKey) {
  const auto found = fStatuses.find(AKey);
  if (found == fStatuses.end()) return;
  // This copy keeps the status alive while its clear runs through other teachers' lists and back.
  const std::shared_ptr<TChangeStatus> status = found.value();
  if (status->falreadyProcessed) return;  // the clear that is under way removes it
  status->ClearStatus();
  // Removed by key instead of through the iterator, which need not be valid after the nested
  // clears.
  fStatuses.remove(AKey);
  fKeys.removeAll(AKey);
}

// Builds the statuses ahead of any request; those already stored are kept, not rebuilt.
void TeacherChangeStatusForToday() {
  const TTeacherTDList* teachers = TeacherList();
  if (!teachers || !PeriodYardDutySessionDODAYList) return;
  for (TTeacherTD* t : teachers->Records())
    if (TTeacherDO* teacher = AsTeacherDO(t))
      for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDODAYList) teacher->ChangeStatus(session, true);
}

// Needs only the teacher list, so it also works when there is no day timeline.
void ClearTeacherChangeStatusForToday() {
  if (const TTeacherTDList* teachers = TeacherList())
    for (TTeacherTD* t : teachers->Records())
      if (TTeacherDO* teacher = AsTeacherDO(t)) teacher->ClearAllChangeStatus(false);
}
