/*
 * Joins class groups of several roll classes in one shared group and splits them again, with their
 * period allocations kept on the way. AddClassGroupsFromList does the largest job: it copies the
 * allocations, releases members that are not in the new list, adds the rest through AddClassGroup
 * and spreads the first member's settings over the others. The member list, the members' MRCG
 * pointers and the shared group describe one grouping and must agree. The list class sorts,
 * searches and prunes the MRCGs.
 */
#include "timetable/model/mrcg_td.h"

#include <memory>

#include "core/str_helpers.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/model_references_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/sort_td.h"

TMRCGTDList* MRCGTDList = nullptr;
TMRCGTDList* MRCGDOList = nullptr;
TMRCGTDList* MRCGQVList = nullptr;

namespace {

// The mark goes on the TD list whichever module is current; without that list nothing happens.
void MarkMRCGsChanged() {
  if (MRCGTDList) MRCGTDList->SetChanged(true);
}

TGroupTD* NewGroupFor(TClassGroupTD* classGroup) {
  auto* group = new TGroupTD(classGroup);
  if (TGroupTDList* groups = GroupList()) groups->Add(group);
  return group;
}

// The allocations of a group as they stand, to be handed to other groups later.
struct TAllocations {
  TPeriodAllocatedTDList allocated;
  TPeriodAllocatedTDList blocked;
  TPeriodUnavailableTDList unavailable;
  // Makes new entries instead of keeping the group's pointers, because the group may change or
  // leave the list before CopyInto runs. A null group leaves all three lists empty.
  explicit TAllocations(const TGroupTD* group) {
    if (!group) return;
    for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
      allocated.Add(new TPeriodAllocatedTD(a->fPeriod, QString(), a->fManual));
    // Unlike the other two lists, this one is held by pointer and may be null.
    if (group->_ListBlockPeriodsAllocated)
      for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
        blocked.Add(new TPeriodAllocatedTD(a->fPeriod, QString(), a->fManual));
    for (const TPeriodUnavailableTD* u : group->_ListPeriodsUnavailable)
      unavailable.Add(new TPeriodUnavailableTD(u->fPeriod, false, u->fReason));
  }
  void CopyInto(TGroupTD* group) const {
    if (group) group->UpdateAllocationListsFromLists(&allocated, &blocked, &unavailable);
  }
};

}  // namespace

TMRCGTD::TMRCGTD(const QString& ACode, int AOrderNo, const QString& AGuid, const QString& ACodeLabel,
                 const QString& ANameLabel)
    : TBaseName(ACode, ACode, AGuid, AOrderNo), fCodeLabel(ACodeLabel), fNameLabel(ANameLabel) {
  // The module is read once, at construction: an MRCG made while another module is current gets no
  // handler here.
  if (ProjectModule() == TD) _ListClassGroups.OnChange = [](TClassGroupTD*, TListNotification) { MarkMRCGsChanged(); };
}

TMRCGTD* TMRCGTD::CreateXML(const QString& ACode, int AOrderNo, const QString& AGuid, const QString& AName) {
  // The code serves as the code label too.
  auto* mrcg = new TMRCGTD(ACode, AOrderNo, AGuid, ACode, AName);
  // Without the handler, filling in the members does not mark the list as changed.
  mrcg->_ListClassGroups.OnChange = nullptr;
  return mrcg;
}

void TMRCGTD::SetCodeLabel(const QString& value) {
  if (value == fCodeLabel) return;
  fCodeLabel = value;
  MarkMRCGsChanged();
}

void TMRCGTD::SetNameLabel(const QString& value) {
  if (value == fNameLabel) return;
  fNameLabel = value;
  MarkMRCGsChanged();
}

// A null class group or one that is already a member changes nothing and still answers true.
bool TMRCGTD::AddClassGroup(TClassGroupTD* AClassGroup, bool AResetShares) {
  if (!AClassGroup || _ListClassGroups.Contains(AClassGroup)) return true;
  _ListClassGroups.Add(AClassGroup);
  AClassGroup->SetMRCG(this, AResetShares);
  TGroupTD* group = GroupObjFromMRCG(this);
  // If the MRCG has no group yet, one is made for this class group. Otherwise the class group is
  // taken out of its former group first and then joins the shared one.
  if (!group) {
    group = NewGroupFor(AClassGroup);
  } else if (!group->RawListClassGroups().contains(AClassGroup)) {
    if (TGroupTDList* groups = GroupList()) groups->DeleteGroup(AClassGroup);
    group->AddClassGroup(AClassGroup);
    group->SetUpdateListsAlert(true);
  }
  group->SetMRCG(this);
  AClassGroup->SetGroup(group);
  if (AResetShares) {
    AClassGroup->SetUpdateTeacherShare(true);
    AClassGroup->SetUpdateRoomShare(true);
  }
  return true;
}

// What adding each member reset, done once: every member's classes, and its marks to work the shares out again.
void TMRCGTD::ResetMembersShareValues() {
  for (TClassGroupTD* member : _ListClassGroups) {
    member->fUpdateListsAlert = true;
    for (TClassTD* c : member->_ListClasses) {
      c->ResetTeacherShareValues();
      c->ResetRoomShareValues();
    }
    member->fUpdateTeacherShare = true;
    member->fUpdateRoomShare = true;
  }
}

// Gives the leaving class group a new group but copies no allocations into it;
// AddClassGroupsFromList does that afterwards for the members it releases. The MRCG stays even
// when its last member goes, until DeleteCheck or the caller removes it.
bool TMRCGTD::DeleteClassGroup(TClassGroupTD* AClassGroup) {
  if (!AClassGroup) return false;
  if (TGroupTD* group = GroupObjFromMRCG(this)) {
    group->RawListClassGroups().removeAll(AClassGroup);
    group->SetUpdateListsAlert(true);
  }
  AClassGroup->SetMRCG(nullptr);
  auto* group = new TGroupTD(AClassGroup);
  _ListClassGroups.Remove(AClassGroup);
  if (TGroupTDList* groups = GroupList()) {
    groups->Add(group);
    groups->SortList();
  }
  return true;
}

bool TMRCGTD::DeleteClassGroups() {
  if (_ListClassGroups.IsEmpty()) return false;
  // Read before the loop, while the first member still points to the shared group. Each new group
  // copies its allocations from it, so it may leave the group list only after the last copy.
  TGroupTD* shared = _ListClassGroups.First()->fGroup;
  for (TClassGroupTD* member : _ListClassGroups.ItemList()) {
    member->SetMRCG(nullptr);
    TGroupTD* group = NewGroupFor(member);
    if (shared) {
      group->UpdateAllocationListsFromGroup(shared);
      group->SetUpdateListsAlert(true);
    }
  }
  if (TGroupTDList* groups = GroupList()) {
    if (shared) groups->Remove(shared);
    groups->SortList();
  }
  return true;
}

void TMRCGTD::SortMembers() { SortClassGroupListOnRollClass(_ListClassGroups.Raw()); }

// The list comes by value because it is sorted here. Without AGroup the allocations come from the
// first class group after sorting, not the first one passed: given 8B's block 2 and then 8A's
// block 2, with 8A ahead in order, 8A's periods are kept.
void TMRCGTD::AddClassGroupsFromList(QList<TClassGroupTD*> AList, TGroupTD* AGroup) {
  if (AList.isEmpty()) return;
  SortClassGroupListOnRollClass(AList);
  if (!AGroup) AGroup = AList.first()->fGroup;
  // Must be copied before any member moves, since the moves below change the groups.
  const TAllocations carried(AGroup);
  QList<TClassGroupTD*> left;
  // Runs backwards because DeleteClassGroup takes the entry out of this list.
  for (int i = _ListClassGroups.Count() - 1; i >= 0; --i) {
    TClassGroupTD* member = _ListClassGroups.Items(i);
    if (AList.contains(member)) continue;
    DeleteClassGroup(member);
    left.append(member);
  }
  for (TClassGroupTD* classGroup : AList) AddClassGroup(classGroup);
  // The sort decides which member is first, and that member supplies the code, the name and the
  // settings below.
  SortMembers();
  TClassGroupTD* first = _ListClassGroups.First();
  SetCode(first->RollClassCodeAndBlock());
  SetName(first->RollClassCodeAndBlock());
  TGroupTD* group = GroupObjFromMRCG(this);
  if (group) {
    group->SetCode(GetCode());
    group->SetName(GetName());
    // If the source already is the MRCG's group, its allocations are in place.
    if (AGroup != group) carried.CopyInto(group);
  }
  // The first member's runs, load and colour replace those of the others: with loads of 150 and
  // 90, both end at 150.
  for (int i = 1; i < _ListClassGroups.Count(); ++i) {
    TClassGroupTD* member = _ListClassGroups.Items(i);
    member->SetDoubles(first->fDoubles);
    member->SetTriples(first->fTriples);
    member->SetQuadruples(first->fQuadruples);
    member->SetLoad(first->fLoad);
    member->SetColourNo(first->fColourNo);
  }
  if (TGroupTDList* groups = GroupList()) groups->UpdateList();
  // Comes after UpdateList, so the released members receive the allocations in the groups they
  // have once the list is reconciled.
  for (TClassGroupTD* classGroup : left) carried.CopyInto(classGroup->fGroup);
  // Looked up again because UpdateList can replace groups.
  group = GroupObjFromMRCG(this);
  if (group) {
    group->SetUpdateListsAlert(true);
    RemoveSameRollClassAllocations(group);
  }
}

// A roll class cannot be in the MRCG and in another of its blocks at once, so its other class
// groups lose the periods the MRCG holds. With the MRCG of 8A and 8B in periods 1, 2 and 3,
// another block of 8A placed in 2 loses it, while one of 8B in 5 keeps it.
void TMRCGTD::RemoveSameRollClassAllocations(TGroupTD* AGroup) {
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!AGroup || !classGroups) return;
  const bool blocked = AGroup->_ListBlockPeriodsAllocated && !AGroup->_ListBlockPeriodsAllocated->IsEmpty();
  if (AGroup->_ListPeriodsAllocated.IsEmpty() && !blocked) return;
  QList<TPeriodTD*> periods;
  for (const TPeriodAllocatedTD* a : AGroup->_ListPeriodsAllocated) periods.append(a->fPeriod);
  QList<TPeriodTD*> columns;
  if (AGroup->_ListBlockPeriodsAllocated)
    for (const TPeriodAllocatedTD* a : *AGroup->_ListBlockPeriodsAllocated) columns.append(a->fPeriod);
  QList<const TRollClassTD*> rollClasses;
  for (const TClassGroupTD* member : _ListClassGroups) rollClasses.append(member->fRollClass);
  for (TClassGroupTD* classGroup : classGroups->Records()) {
    // Members are skipped, and so are class groups whose roll class has no part in the MRCG.
    if (_ListClassGroups.Contains(classGroup) || !rollClasses.contains(classGroup->fRollClass)) continue;
    TGroupTD* group = classGroup->fGroup;
    if (!group || group == AGroup) continue;
    for (TPeriodTD* period : periods) group->DeletePeriodObjAllocated(period);
    for (TPeriodTD* period : columns) group->DeleteBlockPeriodObjAllocated(period);
  }
}

// Only unlinks the members: no new groups are made and no allocations copied, unlike in
// DeleteClassGroups.
void TMRCGTD::ClearListClassGroups() {
  for (int i = _ListClassGroups.Count() - 1; i >= 0; --i) {
    TClassGroupTD* member = _ListClassGroups.Items(i);
    member->SetMRCG(nullptr);
    _ListClassGroups.Delete(i);
  }
}

bool TMRCGTD::IfCompositeClasses() const {
  for (const TClassGroupTD* member : _ListClassGroups)
    for (const TClassTD* c : member->_ListClasses)
      if (c->TeacherShare()) return true;
  return false;
}

bool TMRCGTD::IfSharedRooms() const {
  for (const TClassGroupTD* member : _ListClassGroups)
    for (const TClassTD* c : member->_ListClasses)
      if (c->RoomShare()) return true;
  return false;
}

// ---- the list ---------------------------------------------------------------------------------------

void TMRCGTDList::CodeUpdate() {
  for (TMRCGTD* mrcg : Records())
    if (const TClassGroupTD* first = mrcg->_ListClassGroups.First()) {
      mrcg->SetCode(first->GetCode());
      mrcg->SetName(first->GetCode());
    }
}

// Works on the current module's list, which need not be the object it is called on.
void TMRCGTDList::DeleteCheck() {
  TMRCGTDList* list = MRCGList();
  if (!list) return;
  for (int i = list->Count() - 1; i >= 0; --i) {
    TMRCGTD* mrcg = list->Item(i);
    if (!mrcg->_ListClassGroups.IsEmpty()) continue;
    // Must come before the MRCG is freed, while the pointer is still valid.
    ForgetMRCG(mrcg);
    list->DeleteAndFree(mrcg);
  }
}

void TMRCGTDList::SortList() {
  // The key is the first member's roll class order and block, so (1, 3) comes before (2, 1). An
  // MRCG without members gets (0, 0).
  auto keyOf = [](const TMRCGTD* mrcg) {
    const TClassGroupTD* first = mrcg->_ListClassGroups.First();
    return first ? qMakePair(TBaseName::OrderNoOf(first->fRollClass), first->fBlockNo) : qMakePair(0, 0);
  };
  // The members are sorted first because the key reads the first of them.
  for (TMRCGTD* mrcg : Records()) SortClassGroupListOnRollClass(mrcg->_ListClassGroups.Raw());
  Sort([&](const TBaseName* a, const TBaseName* b) {
    return keyOf(static_cast<const TMRCGTD*>(a)) < keyOf(static_cast<const TMRCGTD*>(b));
  });
  ResetOrderNo();
  // The sort may have put another member first, so name and code are taken again.
  for (TMRCGTD* mrcg : Records())
    if (const TClassGroupTD* first = mrcg->_ListClassGroups.First()) {
      mrcg->SetName(first->GetName());
      mrcg->SetCode(first->GetCode());
    }
}

bool TMRCGTDList::IfRollClassInMRCG(const TRollClassTD* ARollClass, const TMRCGTD* AMRCG) const {
  // An MRCG that is not in this list answers false before its members are read.
  if (!ARollClass || !AMRCG || IndexOf(AMRCG) < 0) return false;
  for (const TClassGroupTD* member : AMRCG->_ListClassGroups)
    if (member->fRollClass == ARollClass) return true;
  return false;
}

TMRCGTD* TMRCGTDList::ObjFromClassGroup(const TClassGroupTD* AClassGroup) const {
  for (TMRCGTD* mrcg : Records())
    if (mrcg->_ListClassGroups.Contains(AClassGroup)) return mrcg;
  return nullptr;
}

// Upper and lower case count as the same; if two labels match, the first in list order is
// returned.
TMRCGTD* TMRCGTDList::ObjFromNameLabel(const QString& value) const {
  for (TMRCGTD* mrcg : Records())
    if (Str::SameTextLocale(mrcg->fNameLabel, value)) return mrcg;
  return nullptr;
}

TMRCGTDList* MRCGList() { return ModuleCopy(MRCGTDList, MRCGTDList, MRCGDOList, MRCGQVList, MRCGTDList); }

TMRCGTD* MRCGTDObj(int AOrderNo) {
  const TMRCGTDList* list = MRCGList();
  return list ? list->ItemFromNumber(AOrderNo) : nullptr;
}

TMRCGTD* TheMRCGTDObj() { return TheObjectOf<TMRCGTD>(lnNil, lnMRCGTD, lnMRCGTD, lnMRCGQV); }

// Answers null for an empty code or when the module has no list. The new MRCG goes last, with the
// next number. The name label comes before the code label here, while the constructor takes them
// the other way round.
TMRCGTD* AddMRCGTD(const QString& ACode, const QString& ANameLabel, const QString& ACodeLabel, const QString& AGuid) {
  TMRCGTDList* list = MRCGList();
  if (ACode.isEmpty() || !list) return nullptr;
  auto* mrcg = new TMRCGTD(ACode, list->Count() + 1, AGuid, ACodeLabel, ANameLabel);
  list->Add(mrcg);
  return mrcg;
}
