/*
 * Holds what happens to each room on the active date. A day list keeps one list per session, that
 * list one status per room, and the status one entry per class timetabled there.
 * ReadInRoomTimetableData fills it from the timetable; cancellations, availability, edits,
 * replacements and activities are recorded on top, and CurrentRoom, GetAvailability and the
 * replacement walks read the result. Rooms and classes point at each other with plain pointers in
 * both directions, so both ends of a link must change together, and a room is unlinked before it
 * is removed.
 */
#include "daily/model/room_status_do.h"

#include "core/project.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"

// Null until first use and again after FreeRoomEditLists. ClearEdit reads it directly and so never
// makes a list.
TRoomEditDOList* fRoomEditDOList = nullptr;
TRoomEditDOList* fRoomEditQVList = nullptr;

namespace {

TRoomStatusList* fRoomStatusList = nullptr;

const TPeriodTD* PeriodOf(const TPeriodYardDutySessionTD* ASession) { return ASession ? ASession->fPeriod : nullptr; }

}  // namespace

// Sessions with the same formatted text share one list, whichever object is passed. Null gives an
// empty key.
QString SessionKey(const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  return APeriodYardDutySession ? APeriodYardDutySession->DayAndNameFormat(0) : QString();
}

QString RoomKey(const TRoomTD* ARoom) { return TRoomTD::StatusIdOf(ARoom); }

QString ClassKey(const TClassTD* AClass) { return TClassTD::GroupRowIDOf(AClass); }

// ---- module lists ------------------------------------------------------------------------------------------

TRoomStatusList* RoomStatusList() {
  if (!fRoomStatusList) fRoomStatusList = new TRoomStatusList;
  return fRoomStatusList;
}

void ClearRoomStatusList() {
  // Status pointers handed out earlier are dead after this, and the next RoomStatusList call
  // starts with an empty list that has to be read in again.
  delete fRoomStatusList;
  fRoomStatusList = nullptr;
}

TRoomEditDOList* RoomEditDOList() {
  if (!fRoomEditDOList) fRoomEditDOList = new TRoomEditDOList;
  return fRoomEditDOList;
}

TRoomEditDOList* RoomEditList() {
  if (!Project) return nullptr;
  switch (Project->GetModule()) {
    case DOM: return RoomEditDOList();
    case QV:
      // The viewer keeps the list it is handed, so edits recorded into it stay.
      if (!fRoomEditQVList) fRoomEditQVList = new TRoomEditDOList;
      return fRoomEditQVList;
    default: return nullptr;
  }
}

void FreeRoomEditLists(TModule AModule) {
  TRoomEditDOList*& list = AModule == QV ? fRoomEditQVList : fRoomEditDOList;
  delete list;
  list = nullptr;
}

TRoomDO* RoomDOObj(int AOrderNo) {
  if (!RoomDOList || AOrderNo < 1 || AOrderNo > RoomDOList->Count()) return nullptr;
  return dynamic_cast<TRoomDO*>(RoomDOList->Item(AOrderNo - 1));
}

// ---- rooms -------------------------------------------------------------------------------------------------

TRoomTD* RoomForTheDay(TClassTD* AClass, const TPeriodYardDutySessionTD* ASession, bool AIgnoreCancellation) {
  if (!AClass || !ASession) return nullptr;
  const TRoomStatusList* rooms = RoomStatusList();
  // Once the class has a status, its answer counts even when it is null, as for a blank edit. The
  // timetabled room serves only a class with no status at this session.
  if (TRoomStatusDO* status = rooms ? rooms->RoomStatusFromClassAndPeriod(AClass, ASession) : nullptr) {
    bool original = false;
    return TRoomStatusDO::CurrentRoom(status, AClass, AIgnoreCancellation, false, original);
  }
  return AClass->RoomFromPeriod(ASession->GetPeriod());
}

TRoomStatusDO* RoomStatusOf(const TRoomTD* ARoom, const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  return fRoomStatusList && APeriodYardDutySession
             ? fRoomStatusList->GetStatusFromKeys(SessionKey(APeriodYardDutySession), RoomKey(ARoom))
             : nullptr;
}

TRoomStatusDO* TRoomDO::RoomStatus(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return RoomStatusOf(this, APeriodYardDutySession);
}

bool TRoomDO::IsRoomFree(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  const TRoomStatusDO* status = RoomStatus(APeriodYardDutySession);
  if (!status) return true;
  return status->GetAvailability() && !status->fIsExtra && !status->MadeCanNotUse() &&
         !status->IsAReplacement(nullptr) && !status->IsAnEdit();
}

// ---- class statuses ----------------------------------------------------------------------------------------

TPeriodYardDutySessionTD* TClassStatusDO::Session() const { return fRoomStatus->Session(); }

void TClassStatusDO::DropRoomEditLink() {
  // The target room has one back link. If a second class was edited into the same room, the link
  // is the second one's by now, and the first must not clear it.
  if (fRoomEdit && fRoomEdit->fRoomEditClass == this) fRoomEdit->fRoomEditClass = nullptr;
  fRoomEdit = nullptr;
}

void TClassStatusDO::AddEdit(TRoomTD* ARoom) {
  // No room is a blank edit: the class is to have none. CurrentRoom tests it after the edit link,
  // so it wins over an edited room.
  if (!ARoom) {
    fBlankEdit = true;
    return;
  }
  DropRoomEditLink();
  fRoomEdit = fRoomStatus->ParentList()->ValidateExistingEntry(ARoom);
  fRoomEdit->fRoomEditClass = this;
}

// Takes the edit off the status and its record out of the list;
// TRoomStatusRoomList::RemoveRoomEdit does only the first.
void TClassStatusDO::ClearEdit() {
  // A blank edit has its record in the list too.
  if ((fRoomEdit || fBlankEdit) && fRoomEditDOList)
    if (TRoomEditDO* edit = fRoomEditDOList->ObjFromPeriodAndClass(Session(), fClass)) fRoomEditDOList->Remove(edit);
  DropRoomEditLink();
  fBlankEdit = false;
}

// True for a replacement that leads back to the class's own room, by code. A cancelled lesson does
// not count, so it adds no clash in HasClashes.
bool TClassStatusDO::GetTakingOwnReplacement() const {
  return fReplacement && !HasCancellation() &&
         TBaseName::CodeOf(fReplacement->Room()) == TBaseName::CodeOf(fRoomStatus->Room());
}

TRoomTD* TClassStatusDO::ReplacementRoom() const {
  if (GetTakingOwnReplacement()) return fRoomStatus->Room();
  return fReplacement ? fReplacement->Room() : nullptr;
}

bool TClassStatusDO::HasCancellation() const {
  return fLessonCancellationReason ||
         ClassCancelReasonObjFromClassAndPeriod(fClass, PeriodOf(Session()), true) != nullptr;
}

bool TClassStatusDO::RequiresAReplacement(const TClassStatusDO* AClassStatus) const {
  return fRoomStatus->RequiresAReplacement(AClassStatus ? AClassStatus : this);
}

// A moved class follows the activity of the room it moved to, not its own.
TDayActivityStatus* TClassStatusDO::GetDayActivityStatus() const {
  return fReplacement ? fReplacement->fDayActivityStatus : fDayActivityStatus;
}

int TClassStatusDO::StudentCount() const { return fClass ? fClass->GetNoStudentsTimetabledLesson() : 0; }

// The steps run from weakest to strongest, each overriding the ones before: own room, cancellation
// or loss of the room, room edit, blank edit, replacement. Example: R1 made unavailable gives
// null; an edit to R2 then gives R2; a replacement in R3 gives R3, unless AIgnoreReplacement is
// set, which gives R2 again. OriginalRoom ends true only if the class's own room is returned.
TRoomTD* TClassStatusDO::CurrentRoom(bool AIgnoreCancellation, bool AIgnoreReplacement, bool& OriginalRoom) const {
  OriginalRoom = true;
  const TRoomStatusDO* own = fRoomStatus;
  TRoomTD* room = own->Room();
  if (!AIgnoreCancellation && fLessonCancellationReason) room = nullptr;
  // Both availability decisions take the room away from its own lessons; an activity's extra room
  // is exempt.
  if (!own->fIsExtra && (own->MadeAvailable() || own->MadeCanNotUse())) room = nullptr;
  // A class moved in displaces the room's own lessons, unless TakeOwnReplacment marked them as
  // staying; the replacement step below then gives them the room back.
  if (!own->fReplacementClasses.IsEmpty()) room = nullptr;
  if (fRoomEdit) {
    room = fRoomEdit->Room();
    OriginalRoom = false;
  }
  if (fBlankEdit) room = nullptr;
  if (!AIgnoreReplacement && fReplacement) {
    if (GetTakingOwnReplacement()) {
      room = own->Room();
    } else {
      room = fReplacement->Room();
      OriginalRoom = false;
    }
  }
  if (!room) OriginalRoom = false;
  return room;
}

// Returns null for a teacher who is away and does not look for the replacement teacher.
// OriginalTeacher stays true then, which tells this case from a missing class, where it is false.
TTeacherTT* TClassStatusDO::CurrentTeacher(bool& OriginalTeacher) const {
  OriginalTeacher = false;
  if (!fClass) return nullptr;
  OriginalTeacher = true;
  TTeacherTD* teacher = fClass->TeacherFromPeriod(PeriodOf(Session()));
  if (auto* daily = dynamic_cast<TTeacherDO*>(teacher)) {
    std::unique_ptr<TAbsenceStatus> absence = daily->AbsenceStatus(Session());
    if (absence && (absence->fAbsenceReason || TTeacherStatusDO::GetAbsenceReason(absence->fCurrentStatus)))
      return nullptr;
  }
  return teacher;
}

// ---- room statuses -----------------------------------------------------------------------------------------

TRoomStatusDO::TRoomStatusDO(TRoomTD* ARoom, TRoomStatusRoomList* AParentList)
    : TRoomStatusDO(ARoom, RoomKey(ARoom), AParentList) {}

// The key must be the one the parent list files the room under; placeholder links are entered and
// taken out by it.
TRoomStatusDO::TRoomStatusDO(TRoomTD* ARoom, const QString& ARoomKey, TRoomStatusRoomList* AParentList)
    : fRoomRefCode(ARoomKey), fParentList(AParentList), fRoom(ARoom) {}

TRoomStatusDO::~TRoomStatusDO() = default;

TPeriodYardDutySessionTD* TRoomStatusDO::Session() const {
  return fParentList ? fParentList->PeriodYardDutySession() : nullptr;
}

void TRoomStatusDO::AddRoomClass(TClassTD* AClass) {
  if (AClass) AddRoomClass(AClass, ClassKey(AClass));
}

void TRoomStatusDO::AddRoomClass(TClassTD* AClass, const QString& AClassKey) {
  if (!AClass) return;
  bool added = false;
  // A class added twice keeps its first status, with whatever has been recorded on it.
  fClasses.ValueOrMake(AClassKey, [this, AClass] { return new TClassStatusDO(this, AClass); }, added);
}

TClassStatusDO* TRoomStatusDO::GetClassStatus(const QString& AClassKey) const {
  return AClassKey.isEmpty() ? fClasses.First() : fClasses.Value(AClassKey);
}

bool TRoomStatusDO::GetAvailability() const {
  // Another use of the room, be it a class edited or moved in or a placeholder it serves, settles
  // the matter before any reason is looked at.
  if (fRoomEditClass || !fReplacementClasses.IsEmpty() || !fActivityExtraReplacementOrigins.IsEmpty()) return false;
  bool available = !fPeriodUnavailable;
  // One lesson that is neither cancelled, edited away nor taken by an activity keeps the room
  // busy. A room without classes stays available.
  if (available)
    for (const TClassStatusDO* cs : fClasses.Values())
      if (!cs->fLessonCancellationReason && !cs->fRoomEdit && !cs->fDayActivityStatus) {
        available = false;
        break;
      }
  // A recorded reason overrules the timetable, and an activity's reason below overrules both.
  // Example: a room with a running lesson is not available; with a reason and fIsAvailable set it
  // is; once a student activity with a reason makes its rooms unavailable, it is not.
  if (fAvailabilityReason) available = fIsAvailable;
  if (fDayActivityStatus && fDayActivityStatus->fDayActivity) {
    TCalendarActivityDO* activity = fDayActivityStatus->fDayActivity->ParentActivity();
    if (auto* students = dynamic_cast<TStudentActivityDO*>(activity)) {
      if (students->fRoomAvailabilityReason) available = !students->fMakeRoomsUnavailable;
    } else if (auto* rooms = dynamic_cast<TRoomActivityDO*>(activity)) {
      if (rooms->fAvailabilityReason) available = rooms->fAvailable;
    }
  }
  return available;
}

TRoomAvailabilityReasonDO* TRoomStatusDO::GetAvailabilityReason(const TRoomStatusDO* AStatus) {
  if (!AStatus) return nullptr;
  if (AStatus->fDayActivityStatus && AStatus->fDayActivityStatus->fDayActivity) {
    TCalendarActivityDO* activity = AStatus->fDayActivityStatus->fDayActivity->ParentActivity();
    // The activity's answer is final even when null, so a reason of the room's own is hidden while
    // a student or room activity holds the room.
    if (auto* students = dynamic_cast<TStudentActivityDO*>(activity)) return students->fRoomAvailabilityReason;
    if (auto* rooms = dynamic_cast<TRoomActivityDO*>(activity)) return rooms->fAvailabilityReason;
  }
  return AStatus->fAvailabilityReason;
}

// fIsAvailable means something only with a reason, so without one this and MadeCanNotUse are both
// false.
bool TRoomStatusDO::MadeAvailable() const { return GetAvailabilityReason() && fIsAvailable; }

bool TRoomStatusDO::MadeCanNotUse() const { return GetAvailabilityReason() && !fIsAvailable; }

bool TRoomStatusDO::AvailableFromActivity() const { return GetAvailabilityReason() && fDayActivityStatus; }

bool TRoomStatusDO::CanSetAvailable() const {
  if (IsAReplacement(nullptr) || AvailableFromActivity() || fPeriodUnavailable || fRoomEditClass) return false;
  // A decision can be given a new reason but not turned round: a room marked unavailable has to
  // lose its reason before it can be made available.
  return !fAvailabilityReason || fIsAvailable;
}

bool TRoomStatusDO::CanSetUnAvailable() const {
  if (IsAReplacement(nullptr) || AvailableFromActivity() || fPeriodUnavailable || fRoomEditClass) return false;
  return !fAvailabilityReason || !fIsAvailable;
}

bool TRoomStatusDO::CanTakeReplacement() const {
  return !fPeriodUnavailable && !MadeCanNotUse() && !fActivityExtraReplacement;
}

// Null asks whether the room stands in for any class; a class given also matches if it was itself
// moved here. Each question starts with its own set of visited rooms.
bool TRoomStatusDO::IsAReplacement(const TClassStatusDO* AClassStatus) const {
  QSet<const TRoomStatusDO*> visited;
  return IsAReplacementWalk(AClassStatus, visited);
}

bool TRoomStatusDO::RequiresAReplacement(const TClassStatusDO* AClassStatus) const {
  QSet<const TRoomStatusDO*> visited;
  return RequiresAReplacementWalk(AClassStatus, visited);
}

// The two walks call each other: a moved class counts only while the room it came from still needs
// a replacement, and that room may need one because it stands in for a third. Example: R1 is
// unavailable, its class is in R2 and R2's class in R3. R3 asks R2, R2 asks R1, and R1 says yes.
// With R1's reason lifted both links remain, but neither R2 nor R3 counts as a replacement.
bool TRoomStatusDO::IsAReplacementWalk(const TClassStatusDO* AClassStatus, QSet<const TRoomStatusDO*>& AVisited) const {
  if (!fActivityExtraReplacementOrigins.IsEmpty()) return true;
  AVisited.insert(this);
  const QString asked = AClassStatus ? ClassKey(AClassStatus->fClass) : QString();
  for (const TClassStatusDO* replaced : fReplacementClasses.Values()) {
    // If the class asked about was moved here, that settles it, whatever the state of the room it
    // left.
    if (AClassStatus && ClassKey(replaced->fClass) == asked) return true;
    // A room met again on the walk is a ring of replacements: it does not need one.
    const TRoomStatusDO* own = replaced->fRoomStatus;
    if (!AVisited.contains(own) && own->RequiresAReplacementWalk(AClassStatus ? AClassStatus : replaced, AVisited))
      return true;
  }
  return false;
}

bool TRoomStatusDO::RequiresAReplacementWalk(const TClassStatusDO* AClassStatus,
                                             QSet<const TRoomStatusDO*>& AVisited) const {
  // Comes before the test for classes, since an activity's placeholder without any still needs a
  // real room.
  if (fIsExtra && fDayActivityStatus) return true;
  if (fClasses.IsEmpty()) return false;
  // Being made available counts as well: CurrentRoom takes the room from its own lessons in either
  // case.
  if (MadeAvailable() || MadeCanNotUse()) return true;
  AVisited.insert(this);
  return IsAReplacementWalk(AClassStatus, AVisited);
}

bool TRoomStatusDO::RequiresAnExtraReplacement() const {
  return fIsExtra && fDayActivityStatus && fClasses.IsEmpty();
}

bool TRoomStatusDO::HasAClassEditOrReplacement() const {
  if (fActivityExtraReplacement) return true;
  for (const TClassStatusDO* cs : fClasses.Values())
    if (cs->fRoomEdit || cs->fReplacement || cs->fBlankEdit) return true;
  return false;
}

bool TRoomStatusDO::IsTakingOwnReplacement() const {
  for (const TClassStatusDO* cs : fClasses.Values())
    if (cs->GetTakingOwnReplacement()) return true;
  return false;
}

bool TRoomStatusDO::StillTakingAClass() const {
  if (fClasses.IsEmpty() || MadeAvailable() || MadeCanNotUse()) return false;
  // Only a room edit takes a class out of this test; a cancelled or replaced one still counts.
  for (const TClassStatusDO* cs : fClasses.Values())
    if (!cs->fRoomEdit) return true;
  return false;
}

// Looks only at reasons recorded on the status, not at the wider look-up of HasCancellation. A
// room without classes gives false.
bool TRoomStatusDO::ClassesCancelled() const {
  if (fClasses.IsEmpty()) return false;
  for (const TClassStatusDO* cs : fClasses.Values())
    if (!cs->fLessonCancellationReason) return false;
  return true;
}

bool TRoomStatusDO::AllClassesBeenEdited() const {
  if (fClasses.IsEmpty()) return false;
  for (const TClassStatusDO* cs : fClasses.Values())
    if (!cs->HasBeenEdited()) return false;
  return true;
}

void TRoomStatusDO::AddEdit(TRoomTD* ARoom, const QString& AClassKey) {
  if (AClassKey.isEmpty()) return;
  if (TClassStatusDO* cs = fClasses.Value(AClassKey)) cs->AddEdit(ARoom);
}

void TRoomStatusDO::ClearEdits() {
  for (TClassStatusDO* cs : fClasses.Values()) cs->ClearEdit();
}

TRoomTD* TRoomStatusDO::CurrentRoom(const TRoomStatusDO* AStatus, const TClassTD* AClass, bool AIgnoreCancellation,
                                    bool AIgnoreReplacement, bool& OriginalRoom) {
  OriginalRoom = false;
  if (!AStatus) return nullptr;
  OriginalRoom = true;
  if (!AIgnoreReplacement && AStatus->fActivityExtraReplacement) {
    OriginalRoom = false;
    return AStatus->fActivityExtraReplacement->Room();
  }
  if (AStatus->fClasses.IsEmpty()) return AStatus->Room();
  // With one class in the room AClass is not checked. It selects only among several, where null
  // takes the first and a class that is not recorded there ends in a null room.
  const TClassStatusDO* cs = AStatus->fClasses.Count() == 1 || !AClass ? AStatus->fClasses.First()
                                                                       : AStatus->fClasses.Value(ClassKey(AClass));
  if (!cs) {
    OriginalRoom = false;
    return nullptr;
  }
  return cs->CurrentRoom(AIgnoreCancellation, AIgnoreReplacement, OriginalRoom);
}

TTeacherTT* TRoomStatusDO::CurrentActivityTeacher(bool& OriginalTeacher) const {
  OriginalTeacher = false;
  TDayActivityDO* day = fDayActivityStatus ? fDayActivityStatus->fDayActivity : nullptr;
  if (!day) return nullptr;
  // A link between teacher and room comes first, and that teacher's replacement for this activity
  // and session is returned if there is one. Without a link only an extra room has a teacher, the
  // activity's default one.
  if (TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromRoom(fRoom)) {
    OriginalTeacher = true;
    if (link->fTeacher && day->ParentActivity())
      if (TTeacherReplacementDO* r = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
              link->fTeacher->GetCode(), day->ParentActivity()->GetCode(), Session())) {
        OriginalTeacher = false;
        return r->fReplacementTeacher;
      }
    return link->fTeacher;
  }
  if (fIsExtra) return day->GetDefaultTeacher(fRoom, Session(), OriginalTeacher);
  return nullptr;
}

int TRoomStatusDO::ActivityStudentCount() const {
  TDayActivityDO* day = fDayActivityStatus ? fDayActivityStatus->fDayActivity : nullptr;
  if (!day) return 0;
  if (TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromRoom(fRoom)) return int(link->_ListStudents.size());
  return int(day->_ListStudents.size());
}

// Must run before the status is deleted, as ClearRoomStatus does, because other statuses hold
// plain pointers to it and to its classes. Back pointers are compared before they are cleared,
// since the other side may have been linked elsewhere in the meantime.
void TRoomStatusDO::Unlink() {
  if (fActivityExtraReplacement) fActivityExtraReplacement->fActivityExtraReplacementOrigins.Take(fRoomRefCode);
  fActivityExtraReplacement = nullptr;
  for (TRoomStatusDO* origin : fActivityExtraReplacementOrigins.Values())
    if (origin->fActivityExtraReplacement == this) origin->fActivityExtraReplacement = nullptr;
  if (fRoomEditClass && fRoomEditClass->fRoomEdit == this) fRoomEditClass->fRoomEdit = nullptr;
  fRoomEditClass = nullptr;
  for (TClassStatusDO* replaced : fReplacementClasses.Values())
    if (replaced->fReplacement == this) replaced->fReplacement = nullptr;
  // The class entries go with the room, so the edited room, the replacement room and the activity
  // must forget them too.
  for (TClassStatusDO* cs : fClasses.Values()) {
    cs->DropRoomEditLink();
    if (cs->fReplacement) cs->fReplacement->fReplacementClasses.Take(ClassKey(cs->fClass));
    cs->fReplacement = nullptr;
    if (cs->fDayActivityStatus) cs->fDayActivityStatus->fClassCancellationStatusList.removeAll(cs);
  }
  if (fDayActivityStatus) fDayActivityStatus->fRoomStatusList.removeAll(this);
  fDayActivityStatus = nullptr;
  // A placeholder that left its activity keeps pointing at the room that replaced it.
  if (fParentList)
    for (TRoomStatusDO* other : fParentList->Values())
      if (other->fActivityExtraReplacement == this) other->fActivityExtraReplacement = nullptr;
}

// ---- one session -------------------------------------------------------------------------------------------

TRoomStatusDO* TRoomStatusRoomList::ValidateExistingEntry(TRoomTD* ARoom) {
  return ValidateExistingEntry(ARoom, RoomKey(ARoom));
}

// An existing status is returned with all that is recorded on it; ARoom serves only to make a new
// one. The key must be RoomKey(ARoom), passed in by callers that already have it.
TRoomStatusDO* TRoomStatusRoomList::ValidateExistingEntry(TRoomTD* ARoom, const QString& ARoomKey) {
  bool added = false;
  return ValueOrMake(ARoomKey, [this, ARoom, &ARoomKey] { return new TRoomStatusDO(ARoom, ARoomKey, this); }, added);
}

// fClassList gives the key of the room the class was first recorded in, so a class is found in one
// room per session.
TRoomStatusDO* TRoomStatusRoomList::StatusFromClass(const TClassTD* AClass) const {
  const auto it = fClassList.constFind(ClassKey(AClass));
  return it == fClassList.cend() ? nullptr : Value(*it);
}

TClassStatusDO* TRoomStatusRoomList::ClassStatusFromClass(const TClassTD* AClass) const {
  const TRoomStatusDO* status = AClass ? StatusFromClass(AClass) : nullptr;
  return status ? status->fClasses.Value(ClassKey(AClass)) : nullptr;
}

void TRoomStatusRoomList::AddRoomClass(TClassTD* AClass, TRoomTD* ARoom) {
  if (AClass) AddRoomClass(AClass, ClassKey(AClass), ARoom);
}

void TRoomStatusRoomList::AddRoomClass(TClassTD* AClass, const QString& AClassKey, TRoomTD* ARoom) {
  if (!AClass) return;
  const QString roomKey = RoomKey(ARoom);
  // The first room recorded for the class stays: only a new key takes this one.
  const qsizetype count = fClassList.size();
  // The brackets insert an empty text for a new key, and the size shows it: going from 4 to 5
  // entries means new. Testing for an empty text instead would also overwrite a recorded key that
  // is empty.
  QString& recorded = fClassList[AClassKey];
  if (fClassList.size() != count) recorded = roomKey;
  ValidateExistingEntry(ARoom, roomKey)->AddRoomClass(AClass, AClassKey);
}

void TRoomStatusRoomList::AddRoomPeriodUnavailable(TRoomTD* ARoom, TPeriodUnavailableTD* APeriodUnavailable) {
  ValidateExistingEntry(ARoom)->fPeriodUnavailable = APeriodUnavailable;
}

void TRoomStatusRoomList::AddCancellation(const TClassTD* AClass, TCancelReasonDO* ACancelReason) {
  // A null reason lifts the cancellation, which is how RemoveCancellation works. A class not
  // recorded at this session is ignored.
  if (TClassStatusDO* cs = ClassStatusFromClass(AClass)) cs->fLessonCancellationReason = ACancelReason;
}

void TRoomStatusRoomList::AddRoomEdit(const TClassTD* AClass, TRoomTD* ARoom) {
  TClassStatusDO* cs = ClassStatusFromClass(AClass);
  if (!cs) return;
  // Needed for a blank edit, for which AddEdit returns before it would drop the old link.
  cs->DropRoomEditLink();
  cs->AddEdit(ARoom);
}

void TRoomStatusRoomList::RemoveRoomEdit(const TClassTD* AClass) {
  if (TClassStatusDO* cs = ClassStatusFromClass(AClass)) {
    cs->DropRoomEditLink();
    cs->fBlankEdit = false;
  }
}

void TRoomStatusRoomList::AddRoomAvailability(TRoomTD* ARoom, TRoomAvailabilityReasonDO* AReason, bool AAvailable) {
  TRoomStatusDO* status = ValidateExistingEntry(ARoom);
  // A refusal is silent. A null reason lifts a decision, provided AAvailable agrees with it: a
  // room marked unavailable is released with false and null, while true is refused.
  if (AAvailable ? !status->CanSetAvailable() : !status->CanSetUnAvailable()) return;
  status->fIsAvailable = AAvailable;
  status->fAvailabilityReason = AReason;
}

void TRoomStatusRoomList::ClearRoomStatus(const TRoomTD* ARoom) {
  const QString key = RoomKey(ARoom);
  if (TRoomStatusDO* status = Value(key)) {
    // Other statuses must let go of this one before it leaves the list. The class list keeps the
    // room's key, so StatusFromClass then gives null for its classes.
    status->Unlink();
    Remove(key);
  }
}

// ---- the day -----------------------------------------------------------------------------------------------

TRoomStatusList::TRoomStatusList() : fDayActivityStatusList(std::make_unique<TDayActivityStatusList>()) {}

TRoomStatusList::~TRoomStatusList() = default;

void TRoomStatusList::ReadInRoomTimetableData() {
  const TDayTD* today = CalDO ? CalDO->ActiveDay() : nullptr;
  if (TRoomTDList* rooms = RoomList())
    for (TRoomTD* room : rooms->Records())
      for (TPeriodUnavailableTD* unavailable : room->_ListPeriodsUnavailable) {
        const TPeriodTD* period = unavailable->fPeriod;
        if (!period || !today || TBaseName::CodeOf(period->GetDay()) != TBaseName::CodeOf(today)) continue;
        TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(period);
        if (!session) continue;
        ValidateExistingEntry(session);
        SessionList(session)->AddRoomPeriodUnavailable(room, unavailable);
      }
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  // Each period's session list is found once (none: the period is not today), and each class's key is
  // made once, however many of today's periods the class has.
  QHash<const TPeriodTD*, TRoomStatusRoomList*> sessionOfPeriod;
  QHash<const TClassTD*, QString> classKeys;
  for (TGroupTD* group : groups->Records())
    for (TPeriodAllocatedTD* allocated : group->_ListPeriodsAllocated) {
      const auto known = sessionOfPeriod.constFind(allocated->fPeriod);
      TRoomStatusRoomList* list = nullptr;
      if (known != sessionOfPeriod.cend()) {
        list = *known;
      } else {
        if (TPeriodYardDutySessionTD* session = PeriodYardDutyObjFromPeriodObjInDAYList(allocated->fPeriod))
          list = Value(ValidateExistingEntry(session));
        sessionOfPeriod.insert(allocated->fPeriod, list);
      }
      if (!list) continue;
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* c : *classGroup->GetListClasses()) {
          if (!c) continue;
          QString& key = classKeys[c];
          if (key.isNull()) key = ClassKey(c);
          list->AddRoomClass(c, key, c->RoomFromPeriod(allocated->fPeriod));
        }
    }
}

// Makes the session's list when missing and returns its key. Callers test for null first, since a
// null session would file a list under the empty key.
QString TRoomStatusList::ValidateExistingEntry(TPeriodYardDutySessionTD* APeriodYardDutySession) {
  const QString key = SessionKey(APeriodYardDutySession);
  if (!Contains(key)) Insert(key, new TRoomStatusRoomList(APeriodYardDutySession));
  return key;
}

// Makes no list, so null means that nothing is recorded for the session; setters that may be the
// first to record something call ValidateExistingEntry before this.
TRoomStatusRoomList* TRoomStatusList::SessionList(const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  return APeriodYardDutySession ? Value(SessionKey(APeriodYardDutySession)) : nullptr;
}

void TRoomStatusList::AddCancellation(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                      TCancelReasonDO* ACancelReason) {
  if (TRoomStatusRoomList* list = SessionList(APeriodYardDutySession)) list->AddCancellation(AClass, ACancelReason);
}

void TRoomStatusList::RemoveCancellation(const TClassTD* AClass,
                                         const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  AddCancellation(AClass, APeriodYardDutySession, nullptr);
}

void TRoomStatusList::AddRoomAvailability(TPeriodYardDutySessionTD* APeriodYardDutySession, TRoomTD* ARoom,
                                          TRoomAvailabilityReasonDO* AReason, bool AAvailable) {
  if (!APeriodYardDutySession) return;
  ValidateExistingEntry(APeriodYardDutySession);
  SessionList(APeriodYardDutySession)->AddRoomAvailability(ARoom, AReason, AAvailable);
}

void TRoomStatusList::AddRoomEdit(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                  TRoomTD* ARoom) {
  if (TRoomStatusRoomList* list = SessionList(APeriodYardDutySession)) list->AddRoomEdit(AClass, ARoom);
}

void TRoomStatusList::RemoveRoomEdit(const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession) {
  if (TRoomStatusRoomList* list = SessionList(APeriodYardDutySession)) list->RemoveRoomEdit(AClass);
}

void TRoomStatusList::ClearRoomStatus(const TRoomTD* ARoom) {
  for (TRoomStatusRoomList* list : Values()) list->ClearRoomStatus(ARoom);
}

TRoomStatusDO* TRoomStatusList::GetStatusFromKeys(const QString& ASessionKey, const QString& ARoomKey) const {
  const TRoomStatusRoomList* list = Value(ASessionKey);
  return list ? list->Value(ARoomKey) : nullptr;
}

TRoomStatusDO* TRoomStatusList::RoomStatusFromClassAndPeriod(
    const TClassTD* AClass, const TPeriodYardDutySessionTD* APeriodYardDutySession) const {
  const TRoomStatusRoomList* list = SessionList(APeriodYardDutySession);
  return list && AClass ? list->StatusFromClass(AClass) : nullptr;
}

QList<TRoomStatusDO*> TRoomStatusList::GetReplacments() const {
  QList<TRoomStatusDO*> result;
  for (const TRoomStatusRoomList* list : Values())
    for (TRoomStatusDO* status : list->Values())
      if (status->RequiresAReplacement(nullptr)) result.append(status);
  return result;
}

QList<TRoomStatusDO*> TRoomStatusList::GetReplacmentsAndEdits() const {
  QList<TRoomStatusDO*> result;
  for (const TRoomStatusRoomList* list : Values())
    for (TRoomStatusDO* status : list->Values())
      if (status->HasAClassEditOrReplacement()) result.append(status);
  return result;
}

void TRoomStatusList::PrepareSavingsCache() {
  // Each call starts a new cache and collects the availability decisions that do not come from an
  // activity. It holds pointers to the statuses of this list, so it must be prepared again after
  // any of them is removed.
  fSavingCache = std::make_unique<TRoomStatusSavingCache>();
  TRoomTDList* rooms = RoomList();
  TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  if (!rooms || !sessions) return;
  for (TRoomTD* room : rooms->Records())
    for (TPeriodYardDutySessionTD* session : *sessions) {
      TRoomStatusDO* status = GetStatusFromKeys(SessionKey(session), RoomKey(room));
      if (status && (status->MadeAvailable() || status->MadeCanNotUse()) && !status->AvailableFromActivity())
        fSavingCache->AvailabilityList().append(status);
    }
}

// ---- room edits --------------------------------------------------------------------------------------------

TRoomEditDO::TRoomEditDO(const QString& AClassCode, const QString& ARollClassCode, const QString& APeriodCode,
                         const QString& AAssignedRoomCode) {
  // The class code is looked up only within the roll class, so with an unknown roll class no class
  // is searched for. The period code is searched in the active day.
  auto* rollClass = RollClassList() ? static_cast<TRollClassTD*>(RollClassList()->ObjectFromCodeOrName(ARollClassCode))
                                    : nullptr;
  if (TPeriodYardDutySessionTDList* sessions = PeriodYardDutySessionList())
    fPeriodYardDutySession = sessions->PeriodOnlyObjectFromCode(CalDO ? CalDO->ActiveDay() : nullptr, APeriodCode);
  if (TRoomTDList* rooms = RoomList()) fAssignedRoom = static_cast<TRoomTD*>(rooms->ObjectFromCodeOrName(AAssignedRoomCode));
  if (rollClass) fClass = ClassObjFromRollClassAndClassCode(rollClass, AClassCode);
}

TRoomTD* TRoomEditDO::TimetabledRoom() const {
  // The timetable as it stands comes before the room stored on the edit, which serves only when
  // the timetable gives none.
  if (fClass && fPeriodYardDutySession && fPeriodYardDutySession->fPeriod)
    if (TRoomTD* room = fClass->RoomFromPeriod(fPeriodYardDutySession->fPeriod)) return room;
  return fTimetabledRoom;
}

TRoomEditDO* TRoomEditDOList::ObjFromPeriodAndClass(const TPeriodYardDutySessionTD* APeriodYardDutySession,
                                                    const TClassTD* AClass) const {
  // The class must be the same object, while sessions match by EqualTo. The first match is
  // returned.
  for (TRoomEditDO* edit : *this)
    if (edit->fClass == AClass && edit->fPeriodYardDutySession && edit->fPeriodYardDutySession->EqualTo(APeriodYardDutySession))
      return edit;
  return nullptr;
}
