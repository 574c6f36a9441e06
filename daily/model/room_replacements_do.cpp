// Replacement rooms, placeholder rooms replaced by real ones, and the rooms and lessons that calendar
// activities take on the active date.
#include <algorithm>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"

namespace {

QString RoomCode(const TRoomStatusDO* AStatus) { return AStatus ? TBaseName::CodeOf(AStatus->Room()) : QString(); }

TRoomAvailabilityReasonDO* ActivityRoomReason(const TDayActivityStatus* AStatus) {
  TCalendarActivityDO* activity =
      AStatus && AStatus->fDayActivity ? AStatus->fDayActivity->ParentActivity() : nullptr;
  if (auto* rooms = dynamic_cast<TRoomActivityDO*>(activity)) return rooms->fAvailabilityReason;
  if (auto* students = dynamic_cast<TStudentActivityDO*>(activity)) return students->fRoomAvailabilityReason;
  return nullptr;
}

TDayActivityDO* DayActivityToday(TCalendarActivityDO* AActivity) {
  return AActivity && CalDO ? AActivity->DayActivityObjFromDate(CalDO->GetActiveDate()) : nullptr;
}

}  // namespace

// ---- replacement rooms -------------------------------------------------------------------------------------

void TClassStatusDO::AddReplacement(TRoomTD* ARoom, bool AIgnoreDuplicates) {
  // A move to another room is not overwritten: the caller has to clear it first. A class of R1
  // already moved to R2 ignores a call with R3, while one marked as staying in R1 accepts it.
  if (fReplacement && RoomCode(fReplacement) != RoomCode(fRoomStatus)) return;
  // Choosing the class's own room points the link back at its own status. Nothing goes into
  // fReplacementClasses, because CurrentRoom blanks the room for its own lessons once that list
  // has entries, and ClearReplacement expects nothing to take out.
  if (TBaseName::CodeOf(ARoom) == RoomCode(fRoomStatus)) {
    fReplacement = fRoomStatus;
    return;
  }
  TRoomStatusDO* chosen = fRoomStatus->ParentList()->ValidateExistingEntry(ARoom);
  fReplacement = chosen;
  chosen->fReplacementClasses.Insert(ClassKey(fClass), this);
  // The room now holds a moved class, so CurrentRoom would give its own lessons no room; those
  // without a replacement are marked as staying. A cancelled lesson does not use the room and
  // leaves them unmarked.
  if (!AIgnoreDuplicates && !HasCancellation() && chosen->StillTakingAClass()) chosen->TakeOwnReplacment();
}

void TClassStatusDO::ClearReplacement() {
  if (!fReplacement) return;
  TRoomStatusDO* chosen = fReplacement;
  // Dropped before the walk goes on. With R1's class in R2 and R2's in R1, clearing the first
  // clears the second, which comes back to the first and stops at the null test.
  fReplacement = nullptr;
  if (chosen == fRoomStatus) return;
  // Unlinked before the chosen room's own classes are cleared, so a ring of replacements ends.
  chosen->fReplacementClasses.Take(ClassKey(fClass));
  // A room with an availability reason needs its own classes moved in any case, so their
  // replacements stay; otherwise they are cleared in turn, down the chain.
  if (!chosen->GetAvailabilityReason()) chosen->ClearReplacements();
}

// A class that shares its room at the period is composite with a class timetabled in the same room
// that shares all but does not itself share. A class that does not share gives false, as does a
// session without a period.
bool TClassStatusDO::GetIsComposite() const {
  const TPeriodTD* period = Session() ? Session()->fPeriod : nullptr;
  if (!fClass || !period || !fClass->RoomShareForPeriod(period)) return false;
  bool composite = false;
  for (const TClassStatusDO* other : fRoomStatus->fClasses.Values()) {
    if (!other->fClass || other->fClass->RoomShareForPeriod(period) || !other->fClass->RoomShareAllForPeriod(period))
      continue;
    // Two replaced classes belong together when moved to the same room code. If either has no
    // replacement their notes are compared instead, and two empty notes match.
    composite = fReplacement && other->fReplacement ? RoomCode(fReplacement) == RoomCode(other->fReplacement)
                                                    : fNote == other->fNote;
  }
  return composite;
}

int TRoomStatusDO::NoNonCompositeReplacementClasses() const {
  int count = 0;
  for (const TClassStatusDO* cs : fReplacementClasses.Values()) count += cs->GetIsComposite() ? 0 : 1;
  return count;
}

// The room's own lessons, when marked as staying, count as one more use. One class moved in gives
// 1, no clash; with the room's own lessons staying it gives 2, a clash.
bool TRoomStatusDO::HasClashes() const {
  const int n = NoNonCompositeReplacementClasses() + fActivityExtraReplacementOrigins.Count();
  return IsTakingOwnReplacement() ? n + 1 > 1 : n > 1;
}

// Only an activity's placeholder gets the link, and its earlier choice is undone first so that the
// former room no longer lists it. The chosen room's own lessons are marked as staying even when no
// link was made.
void TRoomStatusDO::AddExtraReplacment(TRoomTD* ARoom) {
  if (RequiresAnExtraReplacement()) {
    ClearExtraReplacement();
    fActivityExtraReplacement = fParentList->ValidateExistingEntry(ARoom);
    fActivityExtraReplacement->fActivityExtraReplacementOrigins.Insert(fRoomRefCode, this);
  }
  TRoomStatusDO* chosen = fParentList->Value(RoomKey(ARoom));
  if (chosen && chosen->StillTakingAClass()) chosen->TakeOwnReplacment();
}

void TRoomStatusDO::ClearExtraReplacement() {
  if (!fActivityExtraReplacement) return;
  // The real room's own classes lose their replacements too, including the marks
  // AddExtraReplacment set to keep them in place.
  fActivityExtraReplacement->ClearReplacements();
  fActivityExtraReplacement->fActivityExtraReplacementOrigins.Take(fRoomRefCode);
  fActivityExtraReplacement = nullptr;
}

void TRoomStatusDO::ClearReplacements() {
  for (TClassStatusDO* cs : fClasses.Values()) {
    cs->ClearReplacement();
    cs->fNote.clear();
  }
}

void TRoomStatusDO::ClearActivityStatus() {
  if (!fDayActivityStatus || !fDayActivityStatus->fDayActivity) return;
  fDayActivityStatus->fRoomStatusList.removeAll(this);
  fDayActivityStatus = nullptr;
  ClearReplacements();
  ClearEdits();
}

// Marks the classes as staying here despite another use of the room. Classes already moved
// elsewhere keep their replacement, and fReplacementClasses gets no entry, as in the own-room case
// of AddReplacement.
void TRoomStatusDO::TakeOwnReplacment() {
  for (TClassStatusDO* cs : fClasses.Values())
    if (!cs->fReplacement) cs->fReplacement = this;
}

void TRoomStatusDO::AddReplacement(TRoomTD* ARoom, const QString& AClassKey, bool AIgnoreDuplicates) {
  if (AClassKey.isEmpty()) return;
  if (TClassStatusDO* cs = fClasses.Value(AClassKey)) cs->AddReplacement(ARoom, AIgnoreDuplicates);
}

// ---- rooms used by activities ------------------------------------------------------------------------------

void TDayActivityStatusList::AddDayActivity(TDayActivityStatus* AStatus) {
  const QString guid = AStatus->fDayActivity->GetGuid();
  TDayActivityPeriodSList* sessions = Value(guid);
  if (!sessions) {
    sessions = new TDayActivityPeriodSList;
    Insert(guid, sessions);
  }
  // A status that Insert does not take is deleted here, so the caller's pointer must not be used
  // after that. AddDayActivityStatus looks for an existing status before it makes one.
  if (!sessions->Insert(SessionKey(AStatus->fPeriodYardDutySession), AStatus)) delete AStatus;
}

TDayActivityStatus* TDayActivityStatusList::GetDayActivityStatus(
    const QString& AGuid, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  // Sessions are matched with EqualTo, so a different object for the same session still finds the
  // status.
  if (const TDayActivityPeriodSList* sessions = Value(AGuid))
    for (TDayActivityStatus* status : sessions->Values())
      if (status->fPeriodYardDutySession && status->fPeriodYardDutySession->EqualTo(APeriodYardDutySession))
        return status;
  return nullptr;
}

QList<TPeriodYardDutySessionTD*> TDayActivityStatusList::PeriodYardDutyListFromActivity(const QString& AGuid) const {
  QList<TPeriodYardDutySessionTD*> result;
  if (const TDayActivityPeriodSList* sessions = Value(AGuid))
    for (const TDayActivityStatus* status : sessions->Values())
      if (!result.contains(status->fPeriodYardDutySession)) result.append(status->fPeriodYardDutySession);
  return result;
}

void TRoomStatusRoomList::AddRoomActivity(TRoomTD* ARoom, TDayActivityDO* ADayActivity, bool AExtra) {
  TRoomStatusDO* status = ValidateExistingEntry(ARoom);
  // The activity link changes first: RemoveDayActivityRoom compares the room's present reason with
  // the activity's to decide whether replacements go, so the reason must not be cleared before it.
  if (ADayActivity)
    RoomStatusList()->AddDayActivityRoom(ADayActivity, status);
  else
    RoomStatusList()->RemoveDayActivityRoom(status);
  status->fIsExtra = AExtra;
  if (!ADayActivity) {
    // RemoveDayActivityRoom returns early for a room without an activity; the reason goes in that
    // case too.
    status->fAvailabilityReason = nullptr;
    return;
  }
  TCalendarActivityDO* activity = ADayActivity->ParentActivity();
  // A room activity passes on its reason and availability unconditionally, a student activity only
  // if it makes rooms unavailable; otherwise the values already on the status stay.
  if (auto* rooms = dynamic_cast<TRoomActivityDO*>(activity)) {
    status->fAvailabilityReason = rooms->fAvailabilityReason;
    status->fIsAvailable = rooms->fAvailable;
  } else if (auto* students = dynamic_cast<TStudentActivityDO*>(activity); students && students->fMakeRoomsUnavailable) {
    status->fAvailabilityReason = students->fRoomAvailabilityReason;
    status->fIsAvailable = false;
  }
}

void TRoomStatusRoomList::AddActivityCancellation(const TClassTD* AClass, TStudentActivityDO* AActivity) {
  TClassStatusDO* cs = AActivity ? ClassStatusFromClass(AClass) : nullptr;
  if (!cs) return;
  cs->fLessonCancellationReason = AActivity->fCancelReason;
  // The link tells ValidateActivity that the reason came from an activity; a reason without a link
  // is kept there as the user's own.
  if (TDayActivityDO* day = DayActivityToday(AActivity)) RoomStatusList()->AddDayActivityClass(day, cs);
}

void TRoomStatusList::AddRoomActivity(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom,
                                      TDayActivityDO* ADayActivity, bool AExtra) {
  if (!APeriodYardDutySession) return;
  ValidateExistingEntry(APeriodYardDutySession);
  SessionList(APeriodYardDutySession)->AddRoomActivity(ARoom, ADayActivity, AExtra);
}

void TRoomStatusList::RemoveRoomActivity(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom) {
  AddRoomActivity(APeriodYardDutySession, ARoom, nullptr, false);
}

void TRoomStatusList::AddActivityCancellation(const TClassTD* AClass,
                                              const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                              TStudentActivityDO* AActivity) {
  if (TRoomStatusRoomList* list = SessionList(APeriodYardDutySession)) list->AddActivityCancellation(AClass, AActivity);
}

TDayActivityStatus* TRoomStatusList::AddDayActivityStatus(TDayActivityDO* ADayActivity,
                                                          TPeriodYardDutySessionTD* APeriodYardDutySession) {
  // Null can also mean that the status already exists; StatusAt looks for it first and so returns
  // it.
  if (!ADayActivity || DayActivityStatus(ADayActivity->GetGuid(), APeriodYardDutySession)) return nullptr;
  auto* status = new TDayActivityStatus(ADayActivity, APeriodYardDutySession);
  fDayActivityStatusList->AddDayActivity(status);
  return status;
}

namespace {

// The activity's status at the session, made when missing.
TDayActivityStatus* StatusAt(TRoomStatusList* AList, TDayActivityDO* ADayActivity, TPeriodYardDutySessionTD* ASession) {
  if (TDayActivityStatus* status = AList->DayActivityStatus(ADayActivity->GetGuid(), ASession)) return status;
  return AList->AddDayActivityStatus(ADayActivity, ASession);
}

}  // namespace

void TRoomStatusList::AddDayActivityRoom(TDayActivityDO* ADayActivity, TRoomStatusDO* ARoomStatus) {
  if (!ADayActivity || !ARoomStatus) return;
  TDayActivityStatus* status = StatusAt(this, ADayActivity, ARoomStatus->Session());
  if (!status) return;
  // One entry per room: a room moving between activities leaves the one it was in.
  if (ARoomStatus->fDayActivityStatus == status) return;
  if (ARoomStatus->fDayActivityStatus) ARoomStatus->fDayActivityStatus->fRoomStatusList.removeAll(ARoomStatus);
  status->fRoomStatusList.append(ARoomStatus);
  ARoomStatus->fDayActivityStatus = status;
}

void TRoomStatusList::AddDayActivityClass(TDayActivityDO* ADayActivity, TClassStatusDO* AClassStatus) {
  if (!ADayActivity || !AClassStatus) return;
  TDayActivityStatus* status = StatusAt(this, ADayActivity, AClassStatus->Session());
  if (!status || AClassStatus->fDayActivityStatus == status) return;
  if (AClassStatus->fDayActivityStatus)
    AClassStatus->fDayActivityStatus->fClassCancellationStatusList.removeAll(AClassStatus);
  status->fClassCancellationStatusList.append(AClassStatus);
  AClassStatus->fDayActivityStatus = status;
}

void TRoomStatusList::RemoveDayActivityRoom(TRoomStatusDO* ARoomStatus) {
  if (!ARoomStatus || !ARoomStatus->fDayActivityStatus) return;
  if (TRoomStatusDO* real = ARoomStatus->fActivityExtraReplacement)
    real->fActivityExtraReplacementOrigins.Take(ARoomStatus->fRoomRefCode);
  // Read while the status is still linked, because the reason is reached through the activity.
  const TRoomAvailabilityReasonDO* reason = ActivityRoomReason(ARoomStatus->fDayActivityStatus);
  // The replacements go only if the room carries the activity's own reason, compared by code; with
  // another reason they stay.
  if (ARoomStatus->fAvailabilityReason && reason &&
      TBaseName::CodeOf(reason) == TBaseName::CodeOf(ARoomStatus->fAvailabilityReason))
    ARoomStatus->ClearReplacements();
  ARoomStatus->fDayActivityStatus->fRoomStatusList.removeAll(ARoomStatus);
  ARoomStatus->fDayActivityStatus = nullptr;
  ARoomStatus->fAvailabilityReason = nullptr;
}

void TRoomStatusList::RemoveDayActivityClass(TClassStatusDO* AClassStatus) {
  if (!AClassStatus || !AClassStatus->fDayActivityStatus) return;
  AClassStatus->fDayActivityStatus->fClassCancellationStatusList.removeAll(AClassStatus);
  AClassStatus->fDayActivityStatus = nullptr;
  // The reason goes with the link; left behind, ValidateActivity would take it for the user's own
  // cancellation.
  AClassStatus->fLessonCancellationReason = nullptr;
}

void TRoomStatusList::RemoveDayActivity(TDayActivityDO* ADayActivity, TPeriodYardDutySessionTD* APeriodYardDutySession) {
  TDayActivityStatus* status = ADayActivity ? DayActivityStatus(ADayActivity->GetGuid(), APeriodYardDutySession) : nullptr;
  if (!status) return;
  // A copy is walked, since each removal takes the room out of the status's own list.
  const QList<TRoomStatusDO*> rooms = status->fRoomStatusList;
  for (auto it = rooms.crbegin(); it != rooms.crend(); ++it) RemoveRoomActivity(APeriodYardDutySession, (*it)->Room());
}

void TRoomStatusList::RemoveDayActivityStatuses(const TDayActivityDO* ADayActivity) {
  if (!ADayActivity) return;
  const QString guid = ADayActivity->GetGuid();
  const TDayActivityPeriodSList* sessions = fDayActivityStatusList->Value(guid);
  if (!sessions) return;
  for (TDayActivityStatus* status : sessions->Values()) {
    for (TRoomStatusDO* room : QList<TRoomStatusDO*>(status->fRoomStatusList)) {
      RemoveDayActivityRoom(room);
      room->fIsExtra = false;
    }
    for (TClassStatusDO* lesson : QList<TClassStatusDO*>(status->fClassCancellationStatusList))
      RemoveDayActivityClass(lesson);
  }
  // Comes last, once no listed room or lesson points at the statuses filed under the guid.
  fDayActivityStatusList->Remove(guid);
}

TDayActivityStatus* TRoomStatusList::DayActivityStatus(const QString& AGuid,
                                                       const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return fDayActivityStatusList->GetDayActivityStatus(AGuid, APeriodYardDutySession);
}

void TRoomStatusList::UpdateActivityCancellation() {
  for (TRoomStatusRoomList* list : Values())
    for (TRoomStatusDO* status : list->Values())
      for (TClassStatusDO* cs : status->fClasses.Values()) cs->ValidateActivity();
}

void TRoomStatusList::UpdateDayActivity(TDayActivityDO* ADayActivity) {
  if (!ADayActivity) return;
  // Starts as the sessions the activity holds; those it still lists are struck out below and the
  // rest are given up at the end. Held P1, P2 and P3, now listed P1 and P3: P2 is released.
  QList<TPeriodYardDutySessionTD*> taken = fDayActivityStatusList->PeriodYardDutyListFromActivity(ADayActivity->GetGuid());
  for (TPeriodYardDutySessionTD* session : ADayActivity->_ListPeriodYardDutySessions) {
    if (TDayActivityStatus* status = DayActivityStatus(ADayActivity->GetGuid(), session)) {
      const int wanted = ADayActivity->AddRooms();
      // Surplus rooms go from the end, which keeps the remaining positions valid: with five rooms
      // and three wanted, positions 4 and 3 are taken out.
      for (int i = int(status->fRoomStatusList.size()) - 1; i >= wanted && i >= 0; --i) {
        TRoomStatusDO* room = status->fRoomStatusList.takeAt(i);
        if (TRoomStatusDO* real = room->fActivityExtraReplacement) {
          real->fActivityExtraReplacementOrigins.Take(room->fRoomRefCode);
          room->fActivityExtraReplacement = nullptr;
        }
      }
      // Positions here are taken to match those in _ListAdditionalRooms: with one room and three
      // wanted, entries 1 and 2, counted from 0, are added. An empty entry is passed over.
      for (int i = int(status->fRoomStatusList.size()); i < wanted; ++i)
        if (TRoomTD* extra = ADayActivity->_ListAdditionalRooms.Items(i)) AddRoomActivity(session, extra, ADayActivity, true);
    }
    taken.erase(std::remove_if(taken.begin(), taken.end(),
                               [&](const TPeriodYardDutySessionTD* t) { return t && t->EqualTo(session); }),
                taken.end());
  }
  for (TPeriodYardDutySessionTD* session : taken) RemoveDayActivity(ADayActivity, session);
}

// ---- lessons cancelled by student activities ---------------------------------------------------------------

void TClassStatusDO::ValidateActivity() {
  if (fLessonCancellationReason && !fDayActivityStatus) return;  // the user's own cancellation
  fLessonCancellationReason = nullptr;
  TStudentActivityDOList* activities = StudentActivityList();
  if (!activities || !fClass) return;
  for (int i = 0; i < activities->Count(); ++i) {
    auto* activity = static_cast<TStudentActivityDO*>(activities->Items(i));
    TDayActivityDO* day = DayActivityToday(activity);
    if (!day || !day->HasPeriodYarddutySession(Session())) continue;
    const TClassGroupTD* classGroup = fClass->GetClassGroup();
    const QString rollClass = classGroup ? TBaseName::CodeOf(classGroup->GetRollClass()) : QString();
    for (const TRollClassTD* listed : activity->_ListRollClasses) {
      if (TBaseName::CodeOf(listed) != rollClass) continue;
      // Given fCancelLessons, a class whose group answers true to GetMRCG keeps its lesson if
      // fCancelMRCG is set; without that flag it is cancelled like the others.
      if (activity->fCancelLessons && (!activity->fCancelMRCG || !classGroup->GetMRCG())) {
        RoomStatusList()->AddDayActivityClass(day, this);
        fLessonCancellationReason = activity->fCancelReason;
      } else {
        RoomStatusList()->RemoveDayActivityClass(this);
      }
      return;
    }
    return;
  }
}

bool TClassStatusDO::ReloadActivityCancellation() {
  if (!fDayActivityStatus) return false;
  // Looks for this class in the linked status by key and session, not by pointer. When found, the
  // reason is taken afresh from the activity; an activity of another kind gives a null reason.
  for (const TClassStatusDO* entry : fDayActivityStatus->fClassCancellationStatusList)
    if (ClassKey(entry->fClass) == ClassKey(fClass) && entry->Session() && entry->Session()->EqualTo(Session())) {
      auto* activity = dynamic_cast<TStudentActivityDO*>(fDayActivityStatus->fDayActivity->ParentActivity());
      fLessonCancellationReason = activity ? activity->fCancelReason : nullptr;
      return true;
    }
  return false;
}
