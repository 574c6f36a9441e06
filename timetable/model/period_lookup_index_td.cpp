#include "timetable/model/period_lookup_index_td.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

#include "core/base_name.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

namespace {

struct TAtPeriod {
  QList<TGroupTD*> groups;
  QList<TGroupTD*> blockGroups;  // the groups with a block-column allocation at the period, in list order
  QHash<const TTeacherTD*, TClassTD*> firstOfTeacher;
  QHash<const TTeacherTD*, QList<TClassTD*>> classesOfTeacher;
  QHash<const TRoomTD*, QList<TClassTD*>> classesOfRoom;
  QHash<const TRollClassTD*, QList<TClassTD*>> classesOfRollClass;
  // The meetings of each teacher at the period, in list order: by their own period, and by their column.
  QHash<const TTeacherTD*, QList<TMeetingTD*>> meetingsOfTeacher[2];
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
  // What depends on more than the snapshot holds (codes, class names), made on first use after each check.
  // Whether a room (roll class) is told by its code as by its identity: every room of the list and the
  // blank room (every roll class) has a code of its own, and no class is at a room (roll class) beyond them.
  bool identitiesMade = false;
  bool roomsByIdentity = false;
  bool rollClassesByIdentity = false;
  // The classes of the groups in walk order (groups in list order, each group's classes), each once; and by
  // roll class and class name, where each class is of its roll class, the positions of the classes held
  // under that class name at one of their allocated periods.
  bool heldAsBuilt = false;
  std::vector<TClassTD*> classes;
  QHash<std::pair<const TRollClassTD*, const TClassNameTD*>, QList<int>> heldAs;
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
  // The meetings with their periods and teachers.
  if (const TMeetingTDList* meetings = MeetingList())
    for (const TMeetingTD* meeting : meetings->Records()) {
      row.push_back(P(meeting));
      row.push_back(P(meeting->fPeriod));
      row.push_back(P(meeting->fColPeriod));
      for (const TTeacherTD* teacher : meeting->_ListTeachers) row.push_back(P(teacher));
      row.push_back(kEnd);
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
    if (group->_ListBlockPeriodsAllocated)
      for (const TPeriodAllocatedTD* allocation : *group->_ListBlockPeriodsAllocated)
        row.push_back(P(allocation->fPeriod));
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

// TClassTD::ClassNameFromPeriod at one of the class's allocated periods, leaving the edits as they are.
const TClassNameTD* ClassNameAt(const TClassTD* AClass, const TPeriodTD* APeriod) {
  const TClassNameEditTD* edit = AClass->ClassNameEditForPeriod(APeriod);
  return edit && edit->fClassName != AClass->fClassName ? edit->fClassName : AClass->fClassName;
}

// The classes in walk order, and by roll class and class name the classes held under it (TIndex::heldAs).
// The periods of a class's own allocations are its own, so this holds however periods are told apart.
void BuildHeldAs(TIndex& index) {
  index.heldAsBuilt = true;
  TGroupTDList* groups = GroupList();
  if (!groups) return;
  QSet<const TClassTD*> walked;
  QList<const TClassNameTD*> names;
  for (TGroupTD* group : groups->Records())
    for (TClassTD* c : group->GetListClasses()) {
      if (walked.contains(c)) continue;
      walked.insert(c);
      const int position = int(index.classes.size());
      index.classes.push_back(c);
      const TGroupTD* own = c->fClassGroup ? c->fClassGroup->fGroup : nullptr;
      if (!own) continue;
      names.clear();
      for (const TPeriodAllocatedTD* allocation : own->_ListPeriodsAllocated) {
        if (!allocation->fPeriod) continue;
        const TClassNameTD* name = ClassNameAt(c, allocation->fPeriod);
        if (!name || name == ClssNmBlank || names.contains(name)) continue;
        names.append(name);
        index.heldAs[{c->fClassGroup->fRollClass, name}].append(position);
      }
    }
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

// The records of a list, with the blank one where given, when each has a code of its own.
template <class L, class T>
bool CodesOfTheirOwn(const L* list, const T* blank, QSet<const T*>* records) {
  QSet<QString> codes;
  const auto add = [&](const T* record) {
    const QString code = TBaseName::CodeOf(record);
    if (code.isEmpty() || codes.contains(code)) return false;
    codes.insert(code);
    records->insert(record);
    return true;
  };
  if (blank && !add(blank)) return false;
  if (list)
    for (const T* record : list->Records())
      if (!add(record)) return false;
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
          if (const TRollClassTD* rollClass = c->fClassGroup ? c->fClassGroup->fRollClass : nullptr)
            AddDistinct(at.classesOfRollClass, rollClass, c);
        }
    }
    // Block columns are told apart by identity alone (TGroupTD::IfBlockPeriodAllocated).
    if (group->_ListBlockPeriodsAllocated) {
      seen.clear();
      for (const TPeriodAllocatedTD* allocation : *group->_ListBlockPeriodsAllocated) {
        const auto number = index.numbers.constFind(allocation->fPeriod);
        if (!allocation->fPeriod || number == index.numbers.cend() || seen.contains(allocation->fPeriod)) continue;
        seen.append(allocation->fPeriod);
        index.at[size_t(*number)].blockGroups.append(group);
      }
    }
  }
  if (const TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      const TPeriodTD* periodsOf[2] = {meeting->fPeriod, meeting->fColPeriod};
      for (int column = 0; column < 2; ++column) {
        const auto number = index.numbers.constFind(periodsOf[column]);
        if (!periodsOf[column] || number == index.numbers.cend()) continue;
        QHash<const TTeacherTD*, QList<TMeetingTD*>>& ofTeacher = index.at[size_t(*number)].meetingsOfTeacher[column];
        for (const TTeacherTD* teacher : meeting->_ListTeachers) {
          QList<TMeetingTD*>& list = ofTeacher[teacher];
          if (list.isEmpty() || list.last() != meeting) list.append(meeting);
        }
      }
    }
  index.usable = true;
}

// Whether every key of the periods' maps is one of the records.
template <class T>
bool KeysAmong(const std::vector<TAtPeriod>& at, QHash<const T*, QList<TClassTD*>> TAtPeriod::*AMap,
               const QSet<const T*>& records) {
  for (const TAtPeriod& period : at)
    for (auto it = (period.*AMap).cbegin(); it != (period.*AMap).cend(); ++it)
      if (it.key() && !records.contains(it.key())) return false;
  return true;
}

void MakeIdentities(TIndex& index) {
  index.identitiesMade = true;
  QSet<const TRoomTD*> rooms;
  QSet<const TRollClassTD*> rollClasses;
  index.roomsByIdentity = CodesOfTheirOwn(RoomList(), static_cast<const TRoomTD*>(RmBlank), &rooms) &&
                          KeysAmong(index.at, &TAtPeriod::classesOfRoom, rooms);
  index.rollClassesByIdentity =
      CodesOfTheirOwn(RollClassList(), static_cast<const TRollClassTD*>(nullptr), &rollClasses) &&
      KeysAmong(index.at, &TAtPeriod::classesOfRollClass, rollClasses);
}

// The index, checked against the model where that is due and built again where it differs.
TIndex& Current() {
  TIndex& index = Index();
  if (gCheck) {
    gCheck = false;
    index.identitiesMade = false;
    index.heldAsBuilt = false;
    index.classes.clear();
    index.heldAs.clear();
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

const QList<TGroupTD*>& BlockGroupsAt(const TPeriodTD* APeriod) { return At(APeriod).blockGroups; }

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

bool RoomsByIdentity() {
  TIndex& index = Current();
  if (!index.identitiesMade) MakeIdentities(index);
  return index.roomsByIdentity;
}

bool RollClassesByIdentity() {
  TIndex& index = Current();
  if (!index.identitiesMade) MakeIdentities(index);
  return index.rollClassesByIdentity;
}

const QList<TClassTD*>& ClassesOfRollClass(const TRollClassTD* ARollClass, const TPeriodTD* APeriod) {
  const TAtPeriod& at = At(APeriod);
  const auto found = at.classesOfRollClass.constFind(ARollClass);
  return found == at.classesOfRollClass.cend() ? NoClasses() : *found;
}

const QList<TMeetingTD*>& MeetingsOfTeacher(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool AColumn) {
  static const QList<TMeetingTD*> none;
  const auto& ofTeacher = At(APeriod).meetingsOfTeacher[AColumn ? 1 : 0];
  const auto found = ofTeacher.constFind(ATeacher);
  return found == ofTeacher.cend() ? none : *found;
}

bool ServesStudents() { return gDepth > 0; }

QList<TClassTD*> ClassesOfStudent(TStudentTD* AStudent) {
  TIndex& index = Current();
  if (!index.heldAsBuilt) BuildHeldAs(index);
  QList<TClassTD*> result = AStudent->GetListClasses();
  QList<int> positions;
  for (const TClassTD* c : result) {
    const TClassNameTD* name = c->fClassName;
    if (!name || name == ClssNmBlank) continue;
    positions += index.heldAs.value({c->fClassGroup ? c->fClassGroup->fRollClass : nullptr, name});
  }
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  for (const int position : positions) {
    TClassTD* c = index.classes[size_t(position)];
    if (!result.contains(c)) result.append(c);
  }
  result.squeeze();
  return result;
}

int Builds() { return Index().builds; }

}  // namespace PeriodLookupIndex
