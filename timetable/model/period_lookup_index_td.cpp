#include "timetable/model/period_lookup_index_td.h"

#include <QHash>
#include <QSet>
#include <vector>

#include "core/base_name.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

struct TAtPeriod {
  QList<TGroupTD*> groups;
  QHash<const TTeacherTD*, TClassTD*> firstOfTeacher;
  QHash<const TTeacherTD*, QList<TClassTD*>> classesOfTeacher;
  QHash<const TRoomTD*, QList<TClassTD*>> classesOfRoom;
};

// What the index was built from, as a row of pointers and text signs in walk order: the same row means
// the same answers.
using TSnapshot = std::vector<quintptr>;

struct TIndex {
  bool built = false;
  bool usable = false;
  TSnapshot snapshot;
  QHash<const TPeriodTD*, int> numbers;  // each period of the list by its place in at
  std::vector<TAtPeriod> at;
  int builds = 0;
};

TIndex& Index() {
  static TIndex index;
  return index;
}

int gDepth = 0;
bool gCheck = true;  // the index is to be checked against the model before its next use

constexpr quintptr kEnd = ~quintptr(0);

quintptr Sign(const QString& text) { return quintptr(qHash(text)); }

template <class T>
quintptr P(const T* pointer) {
  return reinterpret_cast<quintptr>(pointer);
}

TSnapshot Snapshot() {
  TSnapshot row;
  const TPeriodTDList* periods = PeriodList();
  TGroupTDList* groups = GroupList();
  row.push_back(P(periods));
  row.push_back(P(groups));
  if (!periods || !groups) return row;
  row.reserve(size_t(groups->Count()) * 16);
  for (const TPeriodTD* period : periods->Records()) {
    row.push_back(P(period));
    row.push_back(P(period->fDay));
    row.push_back(Sign(period->fGuid));
    row.push_back(Sign(period->fCode));
    row.push_back(Sign(period->fName));
  }
  row.push_back(kEnd);
  const auto edits = [&](const TClassTD* c) {
    for (const TClassTeacherEditTD* edit : c->_ListClassTeacherEdits) {
      row.push_back(P(edit->fPeriod));
      row.push_back(P(edit->fTeacher));
      row.push_back(Sign(TBaseName::CodeOf(edit->fTeacher)));
    }
    row.push_back(kEnd);
    for (const TClassRoomEditTD* edit : c->_ListClassRoomEdits) {
      row.push_back(P(edit->fPeriod));
      row.push_back(P(edit->fRoom));
      row.push_back(Sign(TBaseName::CodeOf(edit->fRoom)));
    }
    row.push_back(kEnd);
  };
  for (TGroupTD* group : groups->Records()) {
    row.push_back(P(group));
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) row.push_back(P(allocation->fPeriod));
    row.push_back(kEnd);
    for (const TClassGroupTD* classGroup : group->GetListClassGroups()) {
      row.push_back(P(classGroup));
      for (const TClassTD* c : classGroup->_ListClasses) row.push_back(P(c));
      row.push_back(kEnd);
    }
    row.push_back(kEnd);
    for (const TClassTD* c : group->GetListClasses()) {
      row.push_back(P(c));
      row.push_back(P(c->fTeacher));
      row.push_back(P(c->fRoom));
      const TGroupTD* own = c->fClassGroup ? c->fClassGroup->fGroup : nullptr;
      row.push_back(P(c->fClassGroup));
      row.push_back(P(own));
      if (own != group && own) {
        for (const TPeriodAllocatedTD* allocation : own->_ListPeriodsAllocated) row.push_back(P(allocation->fPeriod));
        row.push_back(kEnd);
      }
      if (!c->_ListClassTeacherEdits.IsEmpty() || !c->_ListClassRoomEdits.IsEmpty()) {
        row.push_back(Sign(TBaseName::CodeOf(c->fTeacher)));
        row.push_back(Sign(TBaseName::CodeOf(c->fRoom)));
        edits(c);
      }
    }
    row.push_back(kEnd);
  }
  return row;
}

// The group of the class itself allocated at the period, by identity.
bool OwnGroupAt(const TClassTD* AClass, const TPeriodTD* APeriod) {
  const TGroupTD* group = AClass->fClassGroup ? AClass->fClassGroup->fGroup : nullptr;
  if (!group) return false;
  for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
    if (allocation->fPeriod == APeriod) return true;
  return false;
}

// TClassTD::TeacherFromPeriod and RoomFromPeriod with periods told apart by identity, leaving the edits
// as they are.
TTeacherTD* TeacherAt(const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (AClass->_ListClassTeacherEdits.IsEmpty() || !OwnGroupAt(AClass, APeriod)) return AClass->fTeacher;
  for (const TClassTeacherEditTD* edit : AClass->_ListClassTeacherEdits) {
    if (edit->fPeriod != APeriod) continue;
    return TBaseName::CodeOf(edit->fTeacher) != TBaseName::CodeOf(AClass->fTeacher) ? edit->fTeacher
                                                                                     : AClass->fTeacher;
  }
  return AClass->fTeacher;
}

TRoomTD* RoomAt(const TClassTD* AClass, const TPeriodTD* APeriod) {
  if (!OwnGroupAt(AClass, APeriod)) return nullptr;
  for (const TClassRoomEditTD* edit : AClass->_ListClassRoomEdits) {
    if (edit->fPeriod != APeriod) continue;
    return TBaseName::CodeOf(edit->fRoom) != TBaseName::CodeOf(AClass->fRoom) ? edit->fRoom : AClass->fRoom;
  }
  return AClass->fRoom;
}

template <class K>
void AddDistinct(QHash<const K*, QList<TClassTD*>>& map, const K* key, TClassTD* c) {
  QList<TClassTD*>& list = map[key];
  if (!list.contains(c)) list.append(c);
}

// Whether telling periods apart by identity answers as telling them apart by EqualTo: no two periods of
// the list are equal, and every allocation and edit is at a period of the list.
bool IdentityHolds(const TPeriodTDList* periods, TGroupTDList* groups, const QHash<const TPeriodTD*, int>& numbers) {
  if (!periods->NoTwoEqual()) return false;
  const auto known = [&](const TPeriodTD* period) { return !period || numbers.contains(period); };
  for (TGroupTD* group : groups->Records()) {
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
      if (!known(allocation->fPeriod)) return false;
    for (const TClassTD* c : group->GetListClasses()) {
      for (const TClassTeacherEditTD* edit : c->_ListClassTeacherEdits)
        if (!known(edit->fPeriod)) return false;
      for (const TClassRoomEditTD* edit : c->_ListClassRoomEdits)
        if (!known(edit->fPeriod)) return false;
    }
  }
  return true;
}

void Build(TIndex& index, TSnapshot snapshot) {
  index.numbers.clear();
  index.at.clear();
  index.built = true;
  index.usable = false;
  index.snapshot = std::move(snapshot);
  ++index.builds;
  const TPeriodTDList* periods = PeriodList();
  TGroupTDList* groups = GroupList();
  if (!periods || !groups) return;
  index.numbers.reserve(periods->Count());
  for (const TPeriodTD* period : periods->Records())
    if (!index.numbers.contains(period)) index.numbers.insert(period, int(index.numbers.size()));
  if (!IdentityHolds(periods, groups, index.numbers)) {
    index.numbers.clear();
    return;
  }
  index.at.resize(size_t(index.numbers.size()));
  QList<const TPeriodTD*> seen;
  for (TGroupTD* group : groups->Records()) {
    seen.clear();
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated) {
      const TPeriodTD* period = allocation->fPeriod;
      if (!period || seen.contains(period)) continue;
      seen.append(period);
      TAtPeriod& at = index.at[size_t(index.numbers.value(period))];
      at.groups.append(group);
      for (TClassTD* c : group->GetListClasses()) {
        const TTeacherTD* teacher = TeacherAt(c, period);
        if (!at.firstOfTeacher.contains(teacher)) at.firstOfTeacher.insert(teacher, c);
      }
      for (const TClassGroupTD* classGroup : group->GetListClassGroups())
        for (TClassTD* c : classGroup->_ListClasses) {
          AddDistinct(at.classesOfTeacher, static_cast<const TTeacherTD*>(TeacherAt(c, period)), c);
          AddDistinct(at.classesOfRoom, static_cast<const TRoomTD*>(RoomAt(c, period)), c);
        }
    }
  }
  index.usable = true;
}

// The index, checked against the model where that is due and built again where it differs.
const TIndex& Current() {
  TIndex& index = Index();
  if (gCheck) {
    gCheck = false;
    TSnapshot now = Snapshot();
    if (!index.built || now != index.snapshot) Build(index, std::move(now));
  }
  return index;
}

const TAtPeriod& At(const TPeriodTD* APeriod) {
  const TIndex& index = Current();
  return index.at[size_t(index.numbers.value(APeriod))];
}

const QList<TClassTD*>& NoClasses() {
  static const QList<TClassTD*> none;
  return none;
}

}  // namespace

TPeriodLookupScope::TPeriodLookupScope() {
  if (gDepth++ == 0) gCheck = true;
}

TPeriodLookupScope::~TPeriodLookupScope() { --gDepth; }

void PeriodLookupAllocationsChanged() { gCheck = true; }

namespace PeriodLookupIndex {

bool Serves(const TPeriodTD* APeriod) {
  if (gDepth == 0 || !APeriod) return false;
  const TIndex& index = Current();
  return index.usable && index.numbers.contains(APeriod);
}

const QList<TGroupTD*>& GroupsAt(const TPeriodTD* APeriod) { return At(APeriod).groups; }

TClassTD* FirstClassOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  return At(APeriod).firstOfTeacher.value(ATeacher);
}

const QList<TClassTD*>& ClassesOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const TAtPeriod& at = At(APeriod);
  const auto found = at.classesOfTeacher.constFind(ATeacher);
  return found == at.classesOfTeacher.cend() ? NoClasses() : *found;
}

const QList<TClassTD*>& ClassesOfRoom(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  const TAtPeriod& at = At(APeriod);
  const auto found = at.classesOfRoom.constFind(ARoom);
  return found == at.classesOfRoom.cend() ? NoClasses() : *found;
}

int Builds() { return Index().builds; }

}  // namespace PeriodLookupIndex
