/*
 * Builds lookup tables by scanning the timetable instead of tracking edits. CreateList on either
 * allocation list runs CollectAllocated, which hands each real class name with its teacher or room
 * to a lambda that extends a matching entry or adds a new one. The reset functions only empty
 * these lists, so CreateList has to run again before the next lookup. Students take a separate
 * path: ClassStudentsDictionary picks a dictionary by ProjectModule and fills it first when it is
 * missing, empty although there are students or, for TD, flagged as out of date.
 */
#include "timetable/model/class_name_allocations_td.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

TClassNamesTeachersAllocatedList* ClassNamesTeachersAllocatedList = nullptr;
TClassNamesRoomsAllocatedList* ClassNamesRoomsAllocatedList = nullptr;
TClassStudentsDictionary* ClassStudentsTDDictionary = nullptr;
TClassStudentsDictionary* ClassStudentsDODictionary = nullptr;
TClassStudentsDictionary* ClassStudentsQVDictionary = nullptr;
// Starts true so that the first TD request builds; ClassStudentsDictionary clears it, while a
// direct UpdateClassStudentTDDictionary call leaves it set.
bool ResetClassStudentsTD = true;

namespace {

// For every allocated period of every class (in roll-class and class-code order): the class's value at
// the period (teacher or room) and its class name there, when both are real.
template <class TValue, class TAt, class TEntry>
void CollectAllocated(TValue* blank, TAt valueAt, TEntry enter) {
  TClassListTD* classes = ClassList();
  const TPeriodTDList* periods = PeriodList();
  if (!classes || !periods) return;
  // Sorts the list in place, not a copy, and so also fixes the order in which entries are created.
  classes->SortOnRollClassOrderAndClassCode();
  // Copies only the pointers, so the walk keeps its sequence even if a call below reorders the
  // list.
  const QList<TClassTD*> snapshot = *classes;
  for (TClassTD* c : snapshot) {
    TGroupTD* group = c->fClassGroup ? c->fClassGroup->fGroup : nullptr;
    if (!group) continue;
    for (const TPeriodTD* period : periods->Records()) {
      if (!group->IfPeriodAllocated(period)) continue;
      TValue* value = valueAt(c, period);
      TClassNameTD* className = c->ClassNameFromPeriod(period);
      // The name is looked up per period, so one class can feed several entries. A period whose
      // name is ClssNmBlank is dropped even when a teacher or room is set.
      if (!value || value == blank || !className || className == ClssNmBlank) continue;
      enter(className, c->fClassGroup->fRollClass, value);
    }
  }
}

}  // namespace

TClassNameTeachersAllocated* TClassNamesTeachersAllocatedList::ClassTeachersAllocatedOBJFromClassCode(
    const TClassNameTD* AClassName, const TRollClassTD* ARollClass) const {
  // Both pointers must match, so a class name taught in two roll classes has two entries.
  for (TClassNameTeachersAllocated* entry : *this)
    if (entry->fClassName == AClassName && entry->fRollClass == ARollClass) return entry;
  return nullptr;
}

void TClassNamesTeachersAllocatedList::CreateList() {
  // A filled list is left as it is; timetable changes show only after a reset.
  if (!IsEmpty()) return;
  CollectAllocated<TTeacherTD>(
      TchrBlank, [](TClassTD* c, const TPeriodTD* p) { return c->TeacherFromPeriod(p); },
      [this](TClassNameTD* className, TRollClassTD* rollClass, TTeacherTD* teacher) {
        // The first period of a pair creates the entry with its teacher already listed; later
        // periods extend that same list.
        if (TClassNameTeachersAllocated* entry = ClassTeachersAllocatedOBJFromClassCode(className, rollClass))
          AddDistinct(entry->_ListTeachers, teacher);
        else
          Add(new TClassNameTeachersAllocated(className, rollClass, teacher));
      });
  SortTeachers();
}

void TClassNamesTeachersAllocatedList::SortTeachers() {
  for (TClassNameTeachersAllocated* entry : *this) SortTeacherListOnOrderNo(entry->_ListTeachers);
}

TClassNameRoomsAllocated* TClassNamesRoomsAllocatedList::ClassRoomsAllocatedOBJFromClassCode(
    const TClassNameTD* AClassName, const TRollClassTD* ARollClass) const {
  for (TClassNameRoomsAllocated* entry : *this)
    if (entry->fClassName == AClassName && entry->fRollClass == ARollClass) return entry;
  return nullptr;
}

void TClassNamesRoomsAllocatedList::CreateList() {
  if (!IsEmpty()) return;
  CollectAllocated<TRoomTD>(
      RmBlank, [](TClassTD* c, const TPeriodTD* p) { return c->RoomFromPeriod(p); },
      [this](TClassNameTD* className, TRollClassTD* rollClass, TRoomTD* room) {
        if (TClassNameRoomsAllocated* entry = ClassRoomsAllocatedOBJFromClassCode(className, rollClass))
          AddDistinct(entry->_ListRooms, room);
        else
          Add(new TClassNameRoomsAllocated(className, rollClass, room));
      });
}

// CreateList does not call this, unlike its teacher counterpart: rooms stay in the order met until
// a caller sorts them.
void TClassNamesRoomsAllocatedList::SortRooms() {
  for (TClassNameRoomsAllocated* entry : *this) SortRoomListOnOrderNo(entry->_ListRooms);
}

void ResetClassNamesTeachersAllocated() {
  if (ClassNamesTeachersAllocatedList) ClassNamesTeachersAllocatedList->Clear();
}

void ResetClassNamesRoomsAllocated() {
  if (ClassNamesRoomsAllocatedList) ClassNamesRoomsAllocatedList->Clear();
}

// ---- class students ---------------------------------------------------------------------------------

namespace {

// Taking the pointer by reference lets a new dictionary land in the global; later rebuilds refill
// the same object.
void UpdateDictionary(TClassStudentsDictionary*& dictionary, const TStudentTDList* students) {
  if (!dictionary) dictionary = new TClassStudentsDictionary;
  // Cleared before the early return, so missing groups or students leave an empty dictionary, not
  // old contents.
  dictionary->clear();
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!classGroups || !students) return;
  // A class without students gets no key, so lookups must allow for a missing one.
  for (const TClassGroupTD* classGroup : classGroups->Records())
    for (const TClassTD* c : classGroup->_ListClasses)
      for (TStudentTD* student : students->Records())
        if (student->GetListClasses().contains(c)) (*dictionary)[c].append(student);
}

// With 200 students of whom none takes a class, the dictionary stays empty and is built again on
// each request.
bool NeedsBuilding(const TClassStudentsDictionary* dictionary, const TStudentTDList* students) {
  return !dictionary || (dictionary->isEmpty() && students && !students->IsEmpty());
}

}  // namespace

void UpdateClassStudentTDDictionary() { UpdateDictionary(ClassStudentsTDDictionary, StudentTDList); }
void UpdateClassStudentDODictionary() { UpdateDictionary(ClassStudentsDODictionary, StudentDOList); }
void UpdateClassStudentQVDictionary() { UpdateDictionary(ClassStudentsQVDictionary, StudentQVList); }

TClassStudentsDictionary* ClassStudentsDictionary() {
  switch (ProjectModule()) {
    case TD:
      if (ResetClassStudentsTD || NeedsBuilding(ClassStudentsTDDictionary, StudentTDList)) {
        UpdateClassStudentTDDictionary();
        ResetClassStudentsTD = false;
      }
      return ClassStudentsTDDictionary;
    // DOM and QV have no flag: once filled, they change only through their Update functions.
    case DOM:
      if (NeedsBuilding(ClassStudentsDODictionary, StudentDOList)) UpdateClassStudentDODictionary();
      return ClassStudentsDODictionary;
    case QV:
      if (NeedsBuilding(ClassStudentsQVDictionary, StudentQVList)) UpdateClassStudentQVDictionary();
      return ClassStudentsQVDictionary;
    // Other modules have no dictionary, so callers must expect null.
    default: return nullptr;
  }
}
