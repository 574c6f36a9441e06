/*
 * Implements the activity kinds, their lists and the functions that find an activity for the
 * current module. Copying runs up the class chain, each level calling its base copy before taking
 * over its own fields. Questions about today compare day dates with the calendar's active date and
 * answer no when there is no calendar. Lookups first choose between the DO and QV list by module,
 * and those by number also record the item as current in TheNumberList.
 */
#include "daily/model/activity_kinds_do.h"

#include <algorithm>

#include "core/project.h"
#include "core/student_set.h"
#include "core/teacher_tt.h"
#include "core/the_number.h"
#include "daily/model/calendar_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_do.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_td.h"

// The DO lists serve module DOM and the QV lists every other module. All start as null, so
// ByNumber, CalendarActivityList and CalendarActivityFromCode check a list before using it.
TTeacherActivityDOList* TeacherActivityDOList = nullptr;
TTeacherActivityDOList* TeacherActivityQVList = nullptr;
TStudentActivityDOList* StudentActivityDOList = nullptr;
TStudentActivityDOList* StudentActivityQVList = nullptr;
TRoomActivityDOList* RoomActivityDOList = nullptr;
TRoomActivityDOList* RoomActivityQVList = nullptr;
TEmergencyTeacherActivityDOList* EmergencyTeacherActivityDOList = nullptr;
TEmergencyTeacherActivityDOList* EmergencyTeacherActivityQVList = nullptr;

namespace {

// With no project loaded the answer is HP, so the list accessors below fall through to the QV
// lists, while TheStudentActivityDOObj finds and records nothing.
TModule Module() { return Project ? Project->GetModule() : HP; }

// Stops at the first day with the active date; a second day on the same date is not looked at.
// Null means either no calendar or no such day.
TDayActivityDO* FirstDayOnActiveDate(const TCalendarActivityDO* AActivity) {
  if (!CalDO) return nullptr;
  const int active = CalDO->GetActiveDate();
  for (TDayActivityDO* day : AActivity->_ListDayActivity)
    if (day->fDate == active) return day;
  return nullptr;
}

// Order numbers are 1-based: in a list of 3, number 3 gives Item(2), while 0 and 4 give null. The
// range check comes before SetTheNumber, so a failed lookup leaves the current item as it was.
template <class T, class TList>
T* ByNumber(TList* AList, int AOrderNo, TListNumber AKind) {
  if (!AList || AOrderNo <= 0 || AOrderNo > AList->Count()) return nullptr;
  if (TheNumberList) TheNumberList->SetTheNumber(AOrderNo, AKind);
  return AList->Item(AOrderNo - 1);
}

}  // namespace

TDayActivityDO* LinkTR_DayActivity = nullptr;

// A null student is treated as having an empty roll class name, so it matches only a roll class
// whose code is empty.
bool InRollClasses(const TStudentTD* AStudent, const QList<TRollClassTD*>& ARollClasses) {
  const QString name = AStudent ? TStudentSet::NameOf(AStudent->GetRollClassSet()) : QString();
  return std::any_of(ARollClasses.begin(), ARollClasses.end(),
                     [&](const TRollClassTD* r) { return r->GetCode() == name; });
}

// --- records -----------------------------------------------------------------------------------------

TTeacherActivityDO::TTeacherActivityDO(const QString& AName, const QString& ACode, TAbsenceReasonDO* AAbsenceReason,
                                       int AOrderNo, const QString& AGuid, TActivityTypeDO AActivityType)
    : TCalendarActivityDO(AName, ACode, AOrderNo, AGuid, AActivityType), fAbsenceReason(AAbsenceReason) {}

void TTeacherActivityDO::CopyFromTA(TTeacherActivityDO* Obj, bool OverwriteDayId) {
  if (!Obj) return;
  CopyFromCA(Obj, OverwriteDayId);
  fAbsenceReason = Obj->fAbsenceReason;
  // Reads the reason assigned just above, so the two lines must keep their order. With a counted
  // reason a count of 4 is copied as 4; with an uncounted one the result is 10, whatever the
  // source held.
  fCount = TAbsenceReasonDO::GetCounted(fAbsenceReason) ? Obj->fCount : 10;
}

// A teacher activity without an absence reason makes nobody absent, however many teachers its day
// lists.
bool TTeacherActivityDO::AbsentTeachersOnActiveDate() {
  if (!fAbsenceReason) return false;
  const TDayActivityDO* day = FirstDayOnActiveDate(this);
  return day && !day->_ListTeachers.isEmpty();
}

// Five bools stand side by side, so the compiler will not notice swapped arguments. The absence
// reason is passed on to the teacher activity, which holds it.
TStudentActivityDO::TStudentActivityDO(const QString& AName, const QString& ACode, TAbsenceReasonDO* AAbsenceReason,
                                       TCancelReasonDO* ACancelReason,
                                       TRoomAvailabilityReasonDO* ARoomAvailabilityReason, bool AMakeTeachersAbsent,
                                       bool AMakeRoomUnavailable, bool ACancelMRCG, bool ACancelLessons,
                                       bool ACancelComposites, int AOrderNo, const QString& AGuid,
                                       TActivityTypeDO AActivityType)
    : TTeacherActivityDO(AName, ACode, AAbsenceReason, AOrderNo, AGuid, AActivityType),
      fMakeTeachersAbsent(AMakeTeachersAbsent),
      fMakeRoomsUnavailable(AMakeRoomUnavailable),
      fCancelMRCG(ACancelMRCG),
      fCancelLessons(ACancelLessons),
      fCancelComposites(ACancelComposites),
      fCancelReason(ACancelReason),
      fRoomAvailabilityReason(ARoomAvailabilityReason) {}

// Reasons and roll classes are copied as pointers, so both activities refer to the same objects. A
// field added to this class must be copied here too, or an edit copied back onto the activity
// loses it. A null source changes nothing.
void TStudentActivityDO::CopyFromSA(TStudentActivityDO* obj, bool OverwriteDayId) {
  if (!obj) return;
  CopyFromTA(obj, OverwriteDayId);
  fMakeTeachersAbsent = obj->fMakeTeachersAbsent;
  fMakeRoomsUnavailable = obj->fMakeRoomsUnavailable;
  fCancelMRCG = obj->fCancelMRCG;
  fCancelLessons = obj->fCancelLessons;
  fCancelComposites = obj->fCancelComposites;
  fCancelReason = obj->fCancelReason;
  fRoomAvailabilityReason = obj->fRoomAvailabilityReason;
  _ListRollClasses = obj->_ListRollClasses;
}

bool TStudentActivityDO::HasRollClass(const TRollClassTD* ARollClass) const {
  return ARollClass && std::any_of(_ListRollClasses.begin(), _ListRollClasses.end(), [&](const TRollClassTD* r) {
           return r->GetCode() == ARollClass->GetCode();
         });
}

QString TStudentActivityDO::RollClasses() const { return StringFromListRollClasses(_ListRollClasses); }

// Replaces the roll classes and then drops students who no longer belong. Going from 7A and 7B to
// 7A removes the 7B students from every day; an empty list removes all students, while a null list
// changes nothing.
void TStudentActivityDO::SetRollClassList(const QList<TRollClassTD*>* AList) {
  if (!AList) return;
  _ListRollClasses = *AList;
  // Sorts the activity's own copy; the caller's list keeps its order.
  SortRollClassListOnOrderNo(_ListRollClasses);
  for (TDayActivityDO* day : _ListDayActivity)
    for (int i = day->_ListStudents.size() - 1; i >= 0; --i) {
      // The index runs downwards because removeAt shifts the later entries, and an upward loop
      // would skip the student after each removal.
      TStudentTD* student = day->_ListStudents.at(i);
      if (InRollClasses(student, _ListRollClasses)) continue;
      // The links are cleared along with the day, so no link keeps a student the day has lost.
      for (TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms) link->_ListStudents.removeAll(student);
      day->_ListStudents.removeAt(i);
    }
}

// The first link with a matching teacher decides, even if it has no room. Null can therefore mean
// no day on that date, no such teacher, or a link without a room.
TRoomTD* TStudentActivityDO::RoomFromLinkedTeacherCode(const QString& ATeacherCode, int ADate) {
  const TDayActivityDO* day = DayActivityObjFromDate(ADate);
  if (!day) return nullptr;
  for (const TLinkedTeacherRoomsDO* link : day->_ListLinkedTeacherRooms)
    if (link->fTeacher && link->fTeacher->NameListFormat() == ATeacherCode) return link->fRoom;
  return nullptr;
}

// Added teachers count even without an absence reason: no reason and fAddTeachers of 2 gives true,
// while listed teachers with no reason and fAddTeachers of 0 give false. A call through a
// TTeacherActivityDO pointer gets the other rule.
bool TStudentActivityDO::AbsentTeachersOnActiveDate() {
  const TDayActivityDO* day = FirstDayOnActiveDate(this);
  if (!day) return false;
  return (!day->_ListTeachers.isEmpty() && fAbsenceReason) || day->fAddTeachers > 0;
}

// The first day is the template and is not changed; the students of every later day are replaced,
// not merged. Duplicates are dropped on the way, so A, B, A on the first day becomes A, B on the
// others.
void TStudentActivityDO::ReplicateStudentsAllDays() {
  const TDayActivityDO* first = _ListDayActivity.First();
  if (!first) return;
  for (int i = 1; i < _ListDayActivity.Count(); ++i) {
    TDayActivityDO* day = _ListDayActivity.Items(i);
    day->_ListStudents.clear();
    for (TStudentTD* s : first->_ListStudents) AddDistinct(day->_ListStudents, s);
  }
}

// Replaces both links and students on every day after the first. Rooms and teachers of the days
// themselves are not copied, which is why each link has to be matched against the day that
// receives it.
void TStudentActivityDO::ReplicateLinksAndStudentsAllDays() {
  const TDayActivityDO* first = _ListDayActivity.First();
  if (!first) return;
  for (int i = 1; i < _ListDayActivity.Count(); ++i) {
    TDayActivityDO* day = _ListDayActivity.Items(i);
    day->_ListLinkedTeacherRooms.Clear();
    day->_ListStudents.clear();
    for (TStudentTD* s : first->_ListStudents) AddDistinct(day->_ListStudents, s);
    for (const TLinkedTeacherRoomsDO* link : first->_ListLinkedTeacherRooms) {
      TRoomTD* room = link->fRoom ? day->RoomobjFromRoomStr(link->fRoom->NameListFormat()) : nullptr;
      TTeacherTT* teacher = link->fTeacher ? day->TeacherobjFromTeacherStr(link->fTeacher->NameListFormat()) : nullptr;
      // A link that never had a room or teacher may be copied without it. If it names one that the
      // target day cannot supply, the whole link is left out rather than copied in part; its
      // students still reach the day through the list above.
      if ((link->fRoom && !room) || (link->fTeacher && !teacher)) continue;
      // Each day gets its own link object, so a later change to one day's link leaves the other
      // days alone.
      auto* copy = new TLinkedTeacherRoomsDO(QString(), day, teacher, room);
      copy->_ListStudents = link->_ListStudents;
      day->_ListLinkedTeacherRooms.Add(copy);
    }
  }
}

TRoomActivityDO::TRoomActivityDO(const QString& AName, const QString& ACode,
                                 TRoomAvailabilityReasonDO* AAvailabilityReason, bool AAvailable, int AOrderNo,
                                 const QString& AGuid, TActivityTypeDO AActivityType)
    : TCalendarActivityDO(AName, ACode, AOrderNo, AGuid, AActivityType),
      fAvailabilityReason(AAvailabilityReason),
      fAvailable(AAvailable) {}

void TRoomActivityDO::CopyFromRA(TRoomActivityDO* obj, bool OverwriteDAGuid) {
  if (!obj) return;
  CopyFromCA(obj, OverwriteDAGuid);
  fAvailable = obj->fAvailable;
  fAvailabilityReason = obj->fAvailabilityReason;
}

TEmergencyTeacherActivityDO::TEmergencyTeacherActivityDO(const QString& AName, const QString& ACode,
                                                         const QString& ANote, const QString& AGuid, bool AAvailable,
                                                         int AOrderNo, TActivityTypeDO AActivityType)
    : TCalendarActivityDO(AName, ACode, AOrderNo, AGuid, AActivityType), fAvailable(AAvailable), fNote(ANote) {}

// Offers no choice about day ids, unlike the other copies: it passes false to the base copy.
void TEmergencyTeacherActivityDO::CopyFromETA(TEmergencyTeacherActivityDO* obj) {
  if (!obj) return;
  CopyFromCA(obj, false);
  fAvailable = obj->fAvailable;
  fNote = obj->fNote;
}

// --- lists -------------------------------------------------------------------------------------------

template <class T>
void TActivityDOList<T>::SortOnDatesBy(bool ANameNoCase) {
  // The casts rely on the list holding nothing but calendar activities. For equal first dates,
  // "art" comes before "Zoo" when case is ignored, but after it in the ordinal order, where
  // capitals sort before small letters.
  Sort([ANameNoCase](const TBaseName* a, const TBaseName* b) {
    auto* x = static_cast<TCalendarActivityDO*>(const_cast<TBaseName*>(a));
    auto* y = static_cast<TCalendarActivityDO*>(const_cast<TBaseName*>(b));
    const int dx = FirstDateOf(x), dy = FirstDateOf(y);
    if (dx != dy) return dx < dy;
    if (ANameNoCase) return x->GetName().compare(y->GetName(), Qt::CaseInsensitive) < 0;
    return x->GetName() < y->GetName();
  });
}

// The template's sort is defined in this source file, so it has to be instantiated here for other
// files to link against it. A list of a new activity kind needs its own line.
template class TActivityDOList<TTeacherActivityDO>;
template class TActivityDOList<TStudentActivityDO>;
template class TActivityDOList<TRoomActivityDO>;
template class TActivityDOList<TEmergencyTeacherActivityDO>;

// The flag alone is not enough: the activity must also have a roll class and a day on the active
// date.
bool TStudentActivityDOList::LessonsCancelledToday() const {
  for (int i = 0; i < Count(); ++i) {
    const TStudentActivityDO* a = Item(i);
    if (a->fCancelLessons && !a->_ListRollClasses.isEmpty() && FirstDayOnActiveDate(a)) return true;
  }
  return false;
}

// Const applies only to the list itself: the student lists of the days on the active date are
// reordered in place. Other days keep their order.
void TStudentActivityDOList::SortStudentLists() const {
  if (!CalDO) return;
  for (int i = 0; i < Count(); ++i)
    for (TDayActivityDO* day : Item(i)->_ListDayActivity)
      if (day->fDate == CalDO->GetActiveDate()) SortStudentListOnOrderNo(day->_ListStudents);
}

// Looks at every day on the active date, not just the first. Students are compared by pointer, so
// the same student object must be passed in.
bool TStudentActivityDOList::IfStudentAtAnActivityToday(const TStudentTD* AStudent) const {
  if (!CalDO || !AStudent) return false;
  for (int i = 0; i < Count(); ++i)
    for (const TDayActivityDO* day : Item(i)->_ListDayActivity)
      if (day->fDate == CalDO->GetActiveDate() && day->_ListStudents.contains(const_cast<TStudentTD*>(AStudent)))
        return true;
  return false;
}

bool TStudentActivityDOList::IfOnActiveDate() const {
  for (int i = 0; i < Count(); ++i)
    if (TCalendarActivityDO::IfOnActiveDate(Item(i))) return true;
  return false;
}

// --- accessors ---------------------------------------------------------------------------------------

TTeacherActivityDOList* TeacherActivityList() { return Module() == DOM ? TeacherActivityDOList : TeacherActivityQVList; }
TStudentActivityDOList* StudentActivityList() { return Module() == DOM ? StudentActivityDOList : StudentActivityQVList; }
TRoomActivityDOList* RoomActivityList() { return Module() == DOM ? RoomActivityDOList : RoomActivityQVList; }
TEmergencyTeacherActivityDOList* EmergencyTeacherActivityList() {
  return Module() == DOM ? EmergencyTeacherActivityDOList : EmergencyTeacherActivityQVList;
}

TTeacherActivityDO* TeacherActivityDOObj(int AOrderNo) {
  return ByNumber<TTeacherActivityDO>(TeacherActivityList(), AOrderNo, lnTeacherActivityDO);
}
TStudentActivityDO* StudentActivityDOObj(int AOrderNo) {
  return ByNumber<TStudentActivityDO>(StudentActivityList(), AOrderNo, lnStudentActivityDO);
}
TEmergencyTeacherActivityDO* EmergencyTeacherActivityDOObj(int AOrderNo) {
  return ByNumber<TEmergencyTeacherActivityDO>(EmergencyTeacherActivityList(), AOrderNo,
                                               lnEmergencyTeacherActivityDO);
}
TRoomActivityDO* RoomActivityDOObj(int AOrderNo) {
  return ByNumber<TRoomActivityDO>(RoomActivityDOList, AOrderNo, lnRoomActivityDO);
}

// Reads back the current activity under the number kind of the running module, the same kind the
// setter below writes. Modules other than DOM and QV have no current student activity.
TStudentActivityDO* TheStudentActivityDOObj() {
  if (!TheNumberList) return nullptr;
  if (Module() == DOM) return static_cast<TStudentActivityDO*>(TheNumberList->GetTheObject(lnStudentActivityDO));
  if (Module() == QV) return static_cast<TStudentActivityDO*>(TheNumberList->GetTheObject(lnStudentActivityQV));
  return nullptr;
}

// Stores the activity's order number, not its pointer, so the number has to match its place in the
// list. Null leaves the previous choice standing.
void TheStudentActivityDOObj(TStudentActivityDO* AStudentActivity) {
  if (!TheNumberList || !AStudentActivity) return;
  if (Module() == DOM) TheNumberList->SetTheNumber(AStudentActivity->GetOrderNo(), lnStudentActivityDO);
  else if (Module() == QV) TheNumberList->SetTheNumber(AStudentActivity->GetOrderNo(), lnStudentActivityQV);
}

TCalendarActivityList* CalendarActivityList() {
  auto* result = new TCalendarActivityList;
  // Adds the existing pointers, so the result refers to the same activities as the module's lists.
  // A missing list adds nothing.
  const auto addAll = [result](const TBaseNameList* AList) {
    if (AList)
      for (TBaseName* item : *AList) result->Add(item);
  };
  addAll(TeacherActivityList());
  addAll(StudentActivityList());
  addAll(EmergencyTeacherActivityList());
  return result;
}

TCalendarActivityDO* CalendarActivityFromCode(const QString& ACode) {
  // The order decides when a code occurs twice: a student activity wins over a teacher activity
  // with the same code. The comparison is case-sensitive.
  const TBaseNameList* lists[] = {StudentActivityList(), TeacherActivityList(), RoomActivityList(),
                                  EmergencyTeacherActivityList()};
  for (const TBaseNameList* list : lists)
    if (list)
      for (TBaseName* item : *list)
        if (item->GetCode() == ACode) return static_cast<TCalendarActivityDO*>(item);
  return nullptr;
}

// Hands over the code of each activity in this list, one at a time; without a replacement list
// there is nothing to do.
void TEmergencyTeacherActivityDOList::ValidateActivityTeacherReplacements() const {
  if (!TeacherReplacementDOList) return;
  for (int i = 0; i < Count(); ++i) TeacherReplacementDOList->CleanOutEmergencyTeacherActivityReplacements(Item(i)->GetCode());
}
