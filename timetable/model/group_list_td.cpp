/*
 * Keeps the groups of a timetable in step with its class groups: CreateList makes the list anew,
 * UpdateList repairs it after edits, and the sorts order the groups and the lists inside them.
 * Membership rests on the fGroup link of a class group; the lists inside a group are caches that
 * UpdateGroupLists refills from those links. A group taken out is parked in fOrphans, so old links
 * to it can still be followed until the list is destroyed. The class list is another cache, filled
 * when empty and emptied by UpdateList.
 */
#include "timetable/model/group_list_td.h"

#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QListWidget>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/str_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

TGroupTDList* GroupSOList = nullptr;
TGroupTDList* GroupTDList = nullptr;
TGroupTDList* GroupDOList = nullptr;
TGroupTDList* GroupQVList = nullptr;
TClassListTD* ClassListTD = nullptr;
TClassListTD* ClassListDO = nullptr;

// The parked groups go with the list. The member is emptied first, so code that runs during the
// deletions finds no pointer to a dead group in it.
TGroupTDList::~TGroupTDList() {
  const QList<TGroupTD*> orphans = fOrphans;
  fOrphans.clear();
  qDeleteAll(orphans);
}

// Any action but an addition parks the group, and adding it again takes it back out of fOrphans.
// The contains test keeps a group from being parked twice, which would make the destructor delete
// it twice.
void TGroupTDList::Notify(TBaseName* Item, TListNotification Action) {
  auto* group = static_cast<TGroupTD*>(Item);
  if (Action == TListNotification::Added) {
    if (!fOrphans.isEmpty()) fOrphans.removeAll(group);
  }
  else if (!fOrphans.contains(group))
    fOrphans.append(group);
  TNameListOf<TGroupTD>::Notify(Item, Action);
}

namespace {
// The list in the order the sorter gives a copy of it. A group listed twice keeps its copies together at its
// first place in that order. AListedOnce: the caller knows each group is listed once.
template <class TSorter>
void SortItems(TGroupTDList& list, TSorter sorter, bool AListedOnce = false) {
  const QList<TBaseName*>& now = list.ItemList();
  QList<TGroupTD*> groups(now.size());
  std::transform(now.cbegin(), now.cend(), groups.begin(), [](TBaseName* group) { return static_cast<TGroupTD*>(group); });
  sorter(groups);
  if (std::equal(groups.cbegin(), groups.cend(), now.cbegin(), now.cend())) {
    // In that order already: nothing moves where each group is listed once.
    if (AListedOnce) return;
    // Groups made one after the other mostly stand in the order of their addresses already.
    std::vector<const TBaseName*> members(now.cbegin(), now.cend());
    // With the addresses in order, equal pointers are neighbours, and one pass shows whether a
    // group is listed twice. std::less is used because plain < gives no dependable order for
    // pointers to unrelated objects.
    if (!std::is_sorted(members.cbegin(), members.cend(), std::less<>()))
      std::sort(members.begin(), members.end(), std::less<>());
    if (std::adjacent_find(members.cbegin(), members.cend()) == members.cend()) return;
  }
  if (ReorderDistinct(list, QList<TBaseName*>(groups.cbegin(), groups.cend()))) return;
  // Reached when ReorderDistinct declines. For the sorted copy A, B, A the loop runs from the end:
  // it stores A as 2, B as 1, then overwrites A with 0, and the list becomes A, A, B.
  QHash<const TBaseName*, int> places;
  places.reserve(groups.size());
  for (int i = int(groups.size()) - 1; i >= 0; --i) places.insert(groups[i], i);  // the first place counts
  list.Sort([&](const TBaseName* a, const TBaseName* b) { return places.value(a) < places.value(b); });
}
}  // namespace

void TGroupTDList::CreateList() {
  Clear();
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records()) {
      // A group found for the class group is used again, with the allocations it holds. A new one
      // links its class group and the members of its MRCG to itself, so a later member is already
      // linked when its turn comes.
      TGroupTD* group = GroupObjFromClassGroup(classGroup);
      if (group) {
        classGroup->SetGroup(group);
        group->AddClassGroup(classGroup);
        if (IndexOf(group) < 0) Add(group);  // a group taken out before comes back
      } else {
        Add(new TGroupTD(classGroup));
      }
    }
  // Done before the sort, because a getter called on a group with stale lists would walk all the
  // class groups for that one group.
  UpdateGroupLists();
  // Made afresh, the list holds each group once.
  SortItems(*this, [](QList<TGroupTD*>& groups) { ::SortGroupListOnMRCGRollClassClassGroupBlockNo(groups); }, true);
  OrderNoUpdate();
}

// Does for the whole list what TGroupTD::UpdateGroupLists does for one group: with 100 stale
// groups and 120 class groups, one walk of 120 instead of 100 such walks.
void TGroupTDList::UpdateGroupLists() {
  // The groups to rebuild are marked with this list while it runs (a group can be listed twice).
  std::vector<TGroupTD*> stale;
  stale.reserve(size_t(Count()));
  for (TGroupTD* group : Records())
    if (group->fUpdateListsAlert && group->fRebuildingIn != this) {
      group->ClearGroupLists();
      group->fRebuildingIn = this;
      stale.push_back(group);
    }
  if (stale.empty()) return;
  TGroupSingleLists singles;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->fGroup && classGroup->fGroup->fRebuildingIn == this)
        classGroup->fGroup->AddToGroupLists(classGroup, &singles);
  // The mark has to come off again: a group still marked with this list would be skipped by the
  // first loop next time and keep its old lists.
  for (TGroupTD* group : stale) {
    group->fUpdateListsAlert = false;
    group->fRebuildingIn = nullptr;
  }
}

// Compares the stored members of the groups with the links the class groups have now and moves
// what no longer fits. The steps after the first pass deal with emptied groups, with class groups
// whose group is not listed, and then with order, codes and names.
void TGroupTDList::UpdateList() {
  // Looks the group up anew and does nothing once it is gone, since several class groups of one
  // group can each ask for its removal.
  auto takeOut = [this](TGroupTD* group) {
    const int index = IndexOf(group);
    if (index >= 0) DeleteIndex(index);
  };
  // Backwards, so that taking out the group at i does not shift the places still to be visited.
  for (int i = Count() - 1; i >= 0; --i) {
    TGroupTD* g = Item(i);
    if (!g) continue;
    QList<TClassGroupTD*>& classGroups = g->RawListClassGroups();
    if (classGroups.isEmpty()) {
      takeOut(g);
      continue;
    }
    for (int j = int(classGroups.size()) - 1; j >= 0; --j) {
      // The body hands class groups to other groups, so the index is checked again against the
      // present size of the list.
      if (j >= classGroups.size()) continue;
      TClassGroupTD* c = classGroups.at(j);
      if (!c->fMRCG && !g->fMRCG) {
        if (c->fGroup != g) classGroups.removeAt(j);
      } else if (c->fMRCG && c->fMRCG == g->fMRCG) {
        continue;
      } else if (c->fMRCG && g->fMRCG) {
        classGroups.removeAt(j);
        if (TGroupTD* other = GroupObjFromMRCG(c->fMRCG)) other->AddClassGroup(c);
        g->SetUpdateListsAlert(true);
      } else if (c->fMRCG) {
        // The class group has joined an MRCG and this group has none: the group is taken out and
        // the class group goes over to the group of the MRCG. Being parked, g can still be used
        // below.
        takeOut(g);
        if (TGroupTD* other = GroupObjFromMRCG(c->fMRCG)) {
          other->AddClassGroup(c);
          c->SetGroup(other);
        }
        g->SetUpdateListsAlert(true);
      } else {
        // The opposite case: the class group has no MRCG any more but its group has. It gets a
        // group of its own with copies of the old group's allocations and unavailable periods.
        takeOut(g);
        auto* group = new TGroupTD(c);
        Add(group);
        group->fPeriodsRemaining = g->fPeriodsRemaining;
        group->fDoublesRemaining = g->fDoublesRemaining;
        group->fTriplesRemaining = g->fTriplesRemaining;
        group->fQuadruplesRemaining = g->fQuadruplesRemaining;
        group->UpdateAllocationListsFromGroup(g);
        g->SetUpdateListsAlert(true);
      }
    }
  }
  // The first pass can move the last class group out of a group, so empty groups are looked for
  // once more.
  for (int i = Count() - 1; i >= 0; --i)
    if (Item(i)->RawListClassGroups().isEmpty()) DeleteIndex(i);
  // Class groups still naming a group that has left the list get back into it with its allocations:
  // into the group of their MRCG when it is listed, else into a new group of their own.
  TClassGroupTDList* classGroupList = ClassGroupList();
  if (classGroupList)
    for (TClassGroupTD* classGroup : classGroupList->Records()) {
      TGroupTD* former = classGroup->fGroup;
      if (!former || IndexOf(former) >= 0) continue;
      TGroupTD* mrcgGroup = classGroup->fMRCG ? GroupObjFromMRCG(classGroup->fMRCG) : nullptr;
      if (mrcgGroup && IndexOf(mrcgGroup) >= 0) {
        mrcgGroup->AddClassGroup(classGroup);
        classGroup->SetGroup(mrcgGroup);
        mrcgGroup->SetUpdateListsAlert(true);
        continue;
      }
      // The constructor links the class group, and the members of its MRCG, to the new group.
      // Members that come later in this walk then find their group listed and are passed over.
      auto* group = new TGroupTD(classGroup);
      Add(group);
      group->UpdateAllocationListsFromGroup(former);
      group->SetUpdateListsAlert(true);
    }
  if (classGroupList) classGroupList->AddGroupToGroupList();
  // Emptying is enough: the next ClassList() call finds the list empty and builds it from the
  // class groups as they are then.
  if (TClassListTD* classes = ModuleCopy<TClassListTD>(nullptr, ClassListTD, ClassListDO, nullptr)) classes->clear();
  SortList();
  // A group takes its code, name and GUID from its first class group, so this waits until SortList
  // has settled which one is first.
  for (TGroupTD* group : Records())
    if (TClassGroupTD* first = group->ClassGroup()) {
      group->SetCode(first->GetCode());
      group->SetName(first->GetName());
      group->SetGuid(first->GetGuid());
    }
  if (TMRCGTDList* mrcgs = MRCGList()) mrcgs->CodeUpdate();
}

TGroupTD* TGroupTDList::AddGroup(TClassGroupTD* AClassGroup) {
  if (!AClassGroup) return nullptr;
  auto* group = new TGroupTD(AClassGroup);
  Add(group);
  // The new group need not stay last, and indexes taken before the call may now mean other groups.
  SortList();
  return group;
}

// The group is found by the trimmed code of the class group. With one member the whole group goes;
// otherwise the member is dropped and the GUID follows the new first one. The rebuild asked for at
// the end goes by the fGroup links, not by this list.
void TGroupTDList::DeleteGroup(TClassGroupTD* AClassGroup) {
  if (!AClassGroup) return;
  TGroupTD* group = ObjectFromCode(Str::Trim(AClassGroup->GetCode()));
  if (!group) return;
  QList<TClassGroupTD*>& classGroups = group->RawListClassGroups();
  if (classGroups.size() == 1) {
    Remove(group);
    return;
  }
  classGroups.removeAll(AClassGroup);
  if (!classGroups.isEmpty()) group->SetGuid(classGroups.first()->GetGuid());
  group->SetUpdateListsAlert(true);
}

void TGroupTDList::CodeUpdate() {
  for (TGroupTD* group : Records()) {
    const QString code = group->RollClassCodeAndBlock();
    group->SetCode(code);
    group->SetName(code);
  }
}

TGroupTD* TGroupTDList::ObjectFromCode(const QString& ACode) const {
  if (ACode.isEmpty()) return nullptr;
  // A group's code is its stored code (groups are never option lines), compared without a copy.
  for (TGroupTD* group : Records())
    if (group->fCode == ACode) return group;
  return nullptr;
}

void TGroupTDList::SetIncludedFromListBox(const QListWidget* lb, int) {
  // Marks are cleared before the arguments are tested, so a null list box leaves no group
  // included. A line of the box is matched with the first class group of that code, and the search
  // stops there even if that one has no group.
  SetIncluded(false);
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!lb || !classGroups) return;
  for (int i = 0; i < lb->count(); ++i) {
    const QString code = Str::Trim(lb->item(i)->text());
    for (const TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->GetCode() == code) {
        if (classGroup->fGroup) classGroup->fGroup->fIncluded = true;
        break;
      }
  }
}

void TGroupTDList::FillComboboxWithMultiClassGroups(QComboBox* cb) const {
  if (!cb) return;
  cb->clear();
  for (TGroupTD* group : Records()) {
    const TClassGroupTD* first = group->ClassGroup();
    // A group with an MRCG is offered even without a class group, which is why the text comes from
    // the static function taking a pointer that may be null.
    if (group->fMRCG || (first && first->_ListClasses.Count() >= 2))
      cb->addItem(TClassGroupTD::RollClassCodeAndBlockOf(first));
  }
}

void TGroupTDList::FillListBoxes(QListWidget* lbSrc, QListWidget* lbDst, int ANameFormat) const {
  if (!lbSrc || !lbDst) return;
  // A copy is sorted, so the order of the list itself stays. With a format other than 0, 1 or 2
  // the boxes show the groups in list order.
  QList<TGroupTD*> sorted;
  for (TGroupTD* group : Records()) sorted.append(group);
  if (ANameFormat == 0)
    SortGroupListOnRollClass(sorted);
  else if (ANameFormat == 1)
    SortGroupListByClassGroupBlockNo(sorted);
  else if (ANameFormat == 2)
    ::SortGroupListOnMRCGRollClassClassGroupBlockNo(sorted);
  lbSrc->clear();
  lbDst->clear();
  for (const TGroupTD* group : sorted) (group->GetIncluded() ? lbDst : lbSrc)->addItem(group->CodeAndMRCGName());
}

// ---- sorts ------------------------------------------------------------------------------------------

void TGroupTDList::SortGroupListOnMRCGRollClassClassGroupBlockNo() {
  SortItems(*this, [](QList<TGroupTD*>& groups) { ::SortGroupListOnMRCGRollClassClassGroupBlockNo(groups); });
}

void TGroupTDList::SortList() {
  SortGroupListOnMRCGRollClassClassGroupBlockNo();
  OrderNoUpdate();
  SortClassGroups();
  SortTeachers();
  SortFaculties();
  SortRooms();
  SortRollClasses();
}

void TGroupTDList::SortByClassGroup() {
  SortItems(*this, [](QList<TGroupTD*>& groups) { SortGroupListOnRollClass(groups); });
  OrderNoUpdate();
}

void TGroupTDList::SortByClassGroupBlockNo() {
  SortItems(*this, [](QList<TGroupTD*>& groups) { SortGroupListByClassGroupBlockNo(groups); });
  OrderNoUpdate();
}

void TGroupTDList::SortByRollClass() {
  // The same sorter as in SortByClassGroup, but without OrderNoUpdate afterwards.
  SortItems(*this, [](QList<TGroupTD*>& groups) { SortGroupListOnRollClass(groups); });
}

void TGroupTDList::SortClassGroups() {
  for (TGroupTD* group : Records()) {
    QList<TClassGroupTD*>& classGroups = group->RawListClassGroups();
    SortClassGroupListOnRollClass(classGroups);
    // The sort may have changed which class group is first, and the code of the group follows it.
    if (!classGroups.isEmpty()) group->SetCode(classGroups.first()->RollClassCodeAndBlock());
  }
}

void TGroupTDList::SortTeachers() {
  for (TGroupTD* group : Records()) SortTeacherListOnOrderNo(group->_ListTeachers);
}

void TGroupTDList::SortRooms() {
  for (TGroupTD* group : Records()) SortRoomListOnOrderNo(group->_ListRooms);
}

void TGroupTDList::SortFaculties() {
  for (TGroupTD* group : Records()) SortFacultyListOnOrderNo(group->_ListFaculties);
}

void TGroupTDList::SortRollClasses() {
  for (TGroupTD* group : Records()) SortRollClassListOnOrderNo(group->_ListRollClasses);
}

void TGroupTDList::SortListPeriodsAllocated() {
  for (TGroupTD* group : Records()) SortPeriodAllocatedTDList(group->_ListPeriodsAllocated);
}

void TGroupTDList::SortListPeriodsUnavailable() {
  for (TGroupTD* group : Records()) SortPeriodUnavailableTDList(group->_ListPeriodsUnavailable);
}

// Reading the flag uses it up. After TGroupTD::AllocationsChanged has raised it, the first call
// sets the stored loads of the teachers in the listed groups to -1 and returns true; the next call
// returns false until another change.
bool TGroupTDList::GetResetTeacherLoadsFinal() {
  if (!fResetTeacherLoadsFinal) return false;
  for (TGroupTD* group : Records())
    for (const TClassGroupTD* classGroup : group->RawListClassGroups())
      for (const TClassTD* c : classGroup->_ListClasses)
        if (c->fTeacher) {
          c->fTeacher->fClassLoadFinal = -1;
          c->fTeacher->fNoPeriods = -1;
        }
  fResetTeacherLoadsFinal = false;
  return true;
}

// ---- class lists ------------------------------------------------------------------------------------

void TClassListTD::CreateList() {
  if (!isEmpty()) return;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* c : classGroup->_ListClasses) append(c);
}

namespace {

int RollClassOrder(const TClassTD* c) { return TBaseName::OrderNoOf(c->fClassGroup ? c->fClassGroup->fRollClass : nullptr); }
int BlockOf(const TClassTD* c) { return c->fClassGroup ? c->fClassGroup->fBlockNo : 0; }
int CompareCode(const TClassTD* a, const TClassTD* b) {
  return Str::CompareTextAscii(TBaseName::CodeOf(a->fClassName), TBaseName::CodeOf(b->fClassName));
}

// Sorts by the keys in order, each a difference (negative: first before second).
template <class... TKeys>
void SortClasses(TClassListTD& list, TKeys... keys) {
  list.CreateList();
  // The first key that differs decides: differences of 0, -1 and 4 put a first, whatever the third
  // says. Where all are 0 neither comes first, and std::sort may leave such classes in either
  // order.
  std::sort(list.begin(), list.end(), [&](const TClassTD* a, const TClassTD* b) {
    for (int difference : {keys(a, b)...})
      if (difference != 0) return difference < 0;
    return false;
  });
}

int ByRollClass(const TClassTD* a, const TClassTD* b) { return RollClassOrder(a) - RollClassOrder(b); }
int ByBlock(const TClassTD* a, const TClassTD* b) { return BlockOf(a) - BlockOf(b); }
int ByRow(const TClassTD* a, const TClassTD* b) { return a->GetRow() - b->GetRow(); }

}  // namespace

void TClassListTD::SortOnClassCode() { SortClasses(*this, CompareCode); }
void TClassListTD::SortOnRollClassOrderAndClassCode() { SortClasses(*this, ByRollClass, CompareCode); }
void TClassListTD::SortOnRollClassOrderNoBlockNoAndClassCode() { SortClasses(*this, ByRollClass, ByBlock, CompareCode); }
// The order of the keys matters. Within one roll class, take P in block 2, row 1 and Q in block 1,
// row 5: here Q comes first, while with rows before blocks P does.
void TClassListTD::SortOnRollClassOrderNoBlockNoAndRowNo() { SortClasses(*this, ByRollClass, ByBlock, ByRow); }
void TClassListTD::SortOnRollClassOrderAndRowNo() { SortClasses(*this, ByRollClass, ByRow); }
void TClassListTD::SortOnRollClassOrderNoRowNoAndBlockNo() { SortClasses(*this, ByRollClass, ByRow, ByBlock); }
void TClassListTD::SortOnRollClassOrderNoRowNoAndClassCode() { SortClasses(*this, ByRollClass, ByRow, CompareCode); }

TGroupTDList* GroupList() { return ModuleCopy(GroupSOList, GroupTDList, GroupDOList, GroupQVList); }

TClassListTD* ClassList() {
  TClassListTD* list = ModuleCopy<TClassListTD>(nullptr, ClassListTD, ClassListDO, nullptr);
  if (list) list->CreateList();
  return list;
}
