/*
 * Ties teachers or class names to a set of rooms and tests whether the matching classes need more
 * rooms or periods than those rooms offer. TeacherType() decides which of the two lists a TRURTD
 * goes by, both when classes are matched and when the groups concerned are gathered. GetListGroups
 * builds the group list on first need, and IfGroupLimitReached and the group sort rely on it. The
 * list class fills entries from codes, runs the checks over its records and sorts their lists.
 */
#include "timetable/model/rur_td.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "core/the_number.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TRURTDList* RURTDList = nullptr;

namespace {

QString DefaultText(const QString& value) {
  // An empty name or code is numbered one past the present count: with 2 entries in RURTDList it
  // becomes "RUR 3", and without a list "RUR 1".
  return value.isEmpty() ? "RUR " + QString::number((RURTDList ? RURTDList->Count() : 0) + 1) : value;
}

template <class T>
void AppendNew(TRefList<T>& list, T* item) {
  // Null and repeated items are ignored, so adding the same item again does not trigger a change
  // either.
  if (item && !list.Contains(item)) list.Add(item);
}

template <class T>
bool AnyIn(const QList<T*>& items, const TRefList<T>& list) {
  for (const T* item : items)
    if (list.Contains(item)) return true;
  return false;
}

}  // namespace

TRURTD::TRURTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
    : TBaseName(DefaultText(AName), DefaultText(ACode), AGuid, AOrderNo) {
  // Only objects made in the TD module report changes, so that work in other modules leaves
  // RURTDList's changed mark alone.
  if (ProjectModule() != TD) return;
  // The auto* parameter lets one lambda serve three lists with different item types. RURTDList is
  // looked up at the time of the call, since it can be null.
  auto mark = [](auto*, TListNotification) {
    if (RURTDList) RURTDList->SetChanged(true);
  };
  _ListClassNames.OnChange = mark;
  _ListTeachers.OnChange = mark;
  _ListRooms.OnChange = mark;
}

void TRURTD::AddClassName(TClassNameTD* AClassName) { AppendNew(_ListClassNames, AClassName); }
void TRURTD::AddRoom(TRoomTD* ARoom) { AppendNew(_ListRooms, ARoom); }
void TRURTD::AddTeacher(TTeacherTD* ATeacher) { AppendNew(_ListTeachers, ATeacher); }

bool TRURTD::Matches(const TClassTD* AClass) const {
  // Needs a class that is not null; Counts tests for that before it calls this.
  return TeacherType() ? _ListTeachers.Contains(AClass->fTeacher) : _ListClassNames.Contains(AClass->fClassName);
}

bool TRURTD::Counts(const TClassTD* AClass) const {
  // Classes that share a room or a teacher are left out, as they take up no further room.
  return AClass && !AClass->RoomShare() && !AClass->TeacherShare() && Matches(AClass);
}

const QList<TGroupTD*>& TRURTD::GetListGroups() {
  // An empty list stands for not yet built, so the search is repeated for as long as nothing
  // matches. A filled list is returned as it is, without regard to later changes in teachers,
  // class names or groups.
  if (!_ListGroups.isEmpty()) return _ListGroups;
  if (const TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records())
      if (TeacherType() ? AnyIn(group->GetListTeachers(), _ListTeachers)
                        : AnyIn(group->GetListClassNames(), _ListClassNames))
        _ListGroups.append(group);
  return _ListGroups;
}

int TRURTD::NoClasses(const QList<TClassGroupTD*>& AListClassGroup) const {
  // Counts classes, not class groups: three counted classes in one class group give 3, since they
  // need three rooms at once.
  int count = 0;
  for (const TClassGroupTD* classGroup : AListClassGroup)
    for (const TClassTD* c : classGroup->_ListClasses)
      if (Counts(c)) ++count;
  return count;
}

int TRURTD::NoPeriods() const {
  qint64 total = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->_ListClasses) {
        if (total > 0 && (c->TeacherShare() || c->RoomShare())) continue;
        // Periods are added per class, so two unshared matching classes in a class group of 4
        // periods add 8, where TRoomTD::GetPeriods would add 4.
        if (Matches(c)) total += classGroup->fPeriods;
      }
  // The sum is kept in 64 bits and capped at INT_MAX, so a huge total cannot turn negative in the
  // conversion.
  return int(qMin<qint64>(total, INT_MAX));
}

bool TRURTD::IfGroupLimitReached(TGroupTD* AGroup1, TGroupTD* AGroup2, TGroupTD* AGroup3) {
  const QList<TGroupTD*>& groups = GetListGroups();
  if (groups.isEmpty() || !AGroup1) return false;
  int n = groups.contains(AGroup1) ? NoClasses(AGroup1->GetListClassGroups()) : 0;
  // A group passed twice is counted once, and a group outside the list adds nothing.
  if (AGroup2 && AGroup2 != AGroup1 && groups.contains(AGroup2)) n += NoClasses(AGroup2->GetListClassGroups());
  if (AGroup3 && AGroup3 != AGroup1 && AGroup3 != AGroup2 && groups.contains(AGroup3))
    n += NoClasses(AGroup3->GetListClassGroups());
  // True only when there are more classes than rooms: with 3 rooms, 3 classes give false and 4
  // give true.
  return _ListRooms.Count() < n;
}

// ---- the list ------------------------------------------------------------------------------------------

void TRURTDList::AddRUR(const QString& ATypeOf, const QString& ARURCode, const QString& ATeacherClassCode,
                        const QString& ARoomCode) {
  // The entry must already be in the list, as an unknown code ends the call without effect. Each
  // call adds at most one teacher or class name and one room, so longer lists take repeated calls.
  TRURTD* rur = ItemFromCode(ARURCode);
  if (!rur) return;
  if (!ATeacherClassCode.isEmpty()) {
    // Any type other than "T" is taken as a class name, whose code must match in case as well.
    // Codes that are not found are skipped.
    if (ATypeOf == QLatin1String("T")) {
      if (auto* teacher = TeacherTDList ? TeacherTDList->ItemFromCode(ATeacherClassCode) : nullptr)
        rur->_ListTeachers.Add(teacher);
    } else if (auto* className = ClassNameTDList ? static_cast<TClassNameTD*>(
                                                       ClassNameTDList->ObjectFromCodeCaseSensitive(ATeacherClassCode))
                                                 : nullptr) {
      rur->_ListClassNames.Add(className);
    }
  }
  if (!ARoomCode.isEmpty())
    if (auto* room = RoomTDList ? RoomTDList->ItemFromCode(ARoomCode) : nullptr) rur->_ListRooms.Add(room);
}

bool TRURTDList::IfTeacherTypeRURs() const {
  for (const TRURTD* rur : Records())
    if (rur->TeacherType()) return true;
  return false;
}

bool TRURTDList::IfClassTypeRURs() const {
  for (const TRURTD* rur : Records())
    if (rur->ClassType()) return true;
  return false;
}

bool TRURTDList::IfRURSWithInsufficentPeriods() const {
  const qint64 periods = PeriodTDList ? PeriodTDList->Count() : 0;
  // Rooms times periods is the capacity: 2 rooms in a cycle of 40 periods offer 80, so 80 needed
  // periods fit and 81 do not. The 64-bit period count keeps the product from overflowing.
  for (const TRURTD* rur : Records())
    if (rur->_ListRooms.Count() * periods < rur->NoPeriods()) return true;
  return false;
}

void TRURTDList::SortTeachers() {
  for (TRURTD* rur : Records()) SortTeacherListOnOrderNo(rur->_ListTeachers.Raw());
}

void TRURTDList::SortGroupLists() {
  for (TRURTD* rur : Records()) {
    // Called only to have the list built; otherwise one not asked for yet would be empty and
    // nothing would be sorted. The sorted order lasts because later calls return the same list.
    rur->GetListGroups();
    SortGroupListOnMRCGRollClassClassGroupBlockNo(rur->_ListGroups);
  }
}

TRURTD* RURTDObj(int n) { return RURTDList ? RURTDList->ItemFromNumber(n) : nullptr; }

TRURTD* TheRURTDObj() { return static_cast<TRURTD*>(TheNumberList ? TheNumberList->GetTheObject(lnRURTD) : nullptr); }

void SortTeacherAndClassLists(TRURTD* ARUR) {
  if (!ARUR) return;
  // Sorts just the list that the type uses, whereas SortTeachers sorts the teacher lists whatever
  // the type.
  if (ARUR->TeacherType())
    SortTeacherListOnOrderNo(ARUR->_ListTeachers.Raw());
  else
    SortClassNameListOnOrderNo(ARUR->_ListClassNames.Raw());
}

void SortAllTeacherAndClassLists() {
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records()) SortTeacherAndClassLists(rur);
}
