/*
 * Holds what one group of class groups shares: its members, the lists derived from them, its
 * allocated and unavailable periods, and the status of the periods for it. The derived lists are
 * caches, rebuilt from the class groups' fGroup links when a getter finds fUpdateListsAlert set.
 * Changes to the allocation lists run handlers that drop the remaining counts and move the status
 * generation on, so both are worked out anew when next asked for. Adding or deleting an allocation
 * through the public calls also stamps the time of the last allocation and has the teacher loads
 * reset.
 */
#include "timetable/model/group_td.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <utility>

#include "core/messages.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_lookup_index_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The number is right for a group that is added next: with four groups listed the new one gets 5.
int NextGroupOrderNo() {
  const TGroupTDList* groups = GroupList();
  return (groups ? groups->Count() : 0) + 1;
}

// The class group's GUID text, made first where it is empty.
const QString& ClassGroupGuid(TClassGroupTD* classGroup) {
  if (classGroup->fGuid.isEmpty()) classGroup->GetGuid();
  return classGroup->fGuid;
}

}  // namespace

// The class group must not be null, as it is read before the body starts.
TGroupTD::TGroupTD(TClassGroupTD* AClassGroup)
    // Class groups and MRCGs are plain records: their name and code are what their getters give.
    : TBaseName(AClassGroup->fName, AClassGroup->fMRCG ? AClassGroup->fMRCG->fCode : AClassGroup->fCode,
                ClassGroupGuid(AClassGroup), NextGroupOrderNo()) {
  // The MRCG's list may hold class groups that name another MRCG by now; those keep their group.
  // The members linked here enter _ListClassGroups at the first rebuild, which goes by that link.
  if (AClassGroup->fMRCG)
    for (TClassGroupTD* member : AClassGroup->fMRCG->_ListClassGroups.ItemList())
      if (member->fMRCG == AClassGroup->fMRCG) member->SetGroup(this);
  AClassGroup->SetGroup(this);
  // Room for two at the first, as a first append would make, without its growth path. The roll classes are
  // left to the first rebuild of the lists (asked for below), which shares one list among a roll class's groups.
  _ListClassGroups.reserve(2);
  _ListClassGroups.append(AClassGroup);
  _ListClasses = AClassGroup->_ListClasses.ItemList();
  fUpdateListsAlert = true;
  const bool td = ProjectModule() == TD;
  fTimetableNotices = td;
  if (td) {
    AClassGroup->SetUpdateTeacherShare(true);
    AClassGroup->SetUpdateRoomShare(true);
    fMRCG = AClassGroup->fMRCG;
    // -1 stands for not yet worked out; the getters calculate when they find it.
    fPeriodsRemaining = fDoublesRemaining = fTriplesRemaining = fQuadruplesRemaining = fColumnsRemaining = -1;
    // Made for the timetable module alone, so the code that uses the block list tests for null
    // first.
    _ListBlockPeriodsAllocated.Make();
  }
  // Statuses follow every change; the timetable module also keeps its change marks and caches in step.
  auto allocationsChanged = [this, td](TPeriodAllocatedTD*, TListNotification) {
    PeriodLookupAllocationsChanged();
    PeriodStatusesChanged();
    if (td) ListPeriodsAllocatedChanged();
  };
  // The handlers hold the address of this group, so the lists must not be handed to another group
  // together with them. UpdateAllocationListsFromLists makes new records instead.
  _ListPeriodsAllocated.OnChange = allocationsChanged;
  if (_ListBlockPeriodsAllocated) _ListBlockPeriodsAllocated->OnChange = allocationsChanged;
  _ListPeriodsUnavailable.OnChange = [this, td](TPeriodUnavailableTD*, TListNotification) {
    PeriodStatusesChanged();
    if (td) ListPeriodsUnavailableChanged();
  };
}

// Resets the counts that depend on the allocated periods. The next getter call works them out
// again, so a run of changes costs no calculation in between.
void TGroupTD::ListPeriodsAllocatedChanged() {
  if (GroupTDList) GroupTDList->SetChanged(true);
  fPeriodsRemaining = fDoublesRemaining = fTriplesRemaining = fQuadruplesRemaining = -1;
  ResetClassNamesTeachersAllocated();
  ResetClassNamesRoomsAllocated();
}

void TGroupTD::ListPeriodsUnavailableChanged() {
  if (GroupTDList) GroupTDList->SetChanged(true);
}

// Enters the class group and its roll class; classes, teachers, rooms and the rest wait for a
// rebuild. The class group's own link is not set here, and a rebuild keeps just those members
// whose link names this group.
void TGroupTD::AddClassGroup(TClassGroupTD* AClassGroup) {
  if (!AClassGroup) return;
  AddDistinct(_ListClassGroups, AClassGroup);
  AddDistinct(_ListRollClasses, AClassGroup->fRollClass);
}

// The first class group speaks for the whole group: periods, doubles, triples and quadruples are
// read from it. The call can rebuild the lists, which is why it is not const.
TClassGroupTD* TGroupTD::ClassGroup() {
  const QList<TClassGroupTD*>& classGroups = GetListClassGroups();
  return classGroups.isEmpty() ? nullptr : classGroups.first();
}

TClassGroupTD* TGroupTD::FirstClassGroup() { return ClassGroup(); }

int TGroupTD::Periods() {
  const TClassGroupTD* classGroup = ClassGroup();
  return classGroup ? classGroup->fPeriods : 0;
}

namespace {

// Emptied keeping its room, or let go where it is shared (clearing a shared list makes a new one).
template <class T>
void EmptyList(QList<T*>& list) {
  if (list.isDetached())
    list.clear();
  else
    list = QList<T*>();
}

// No null and none twice.
template <class T>
bool AllDistinct(const QList<T*>& list) {
  // For the item at i, the search among the earlier ones must end at i itself. In A, B, A the last
  // A is found at 0 instead of 2, so the answer is false. An empty list passes.
  for (qsizetype i = 0; i < list.size(); ++i)
    if (!list.at(i) || std::find(list.cbegin(), list.cbegin() + i, list.at(i)) != list.cbegin() + i) return false;
  return true;
}

}  // namespace

void TGroupTD::ClearGroupLists() {
  EmptyList(_ListClassGroups);
  EmptyList(_ListClasses);
  EmptyList(_ListClassNames);
  EmptyList(_ListRollClasses);
  EmptyList(_ListTeachers);
  EmptyList(_ListRooms);
  EmptyList(_ListFaculties);
}

void TGroupTD::AddToGroupLists(TClassGroupTD* AClassGroup, TGroupSingleLists* singles) {
  _ListClassGroups.append(AClassGroup);
  // Into no classes yet, a class group's classes, each there once, are its list itself (shared).
  const QList<TClassTD*>& classes = AClassGroup->_ListClasses.ItemList();
  // Taking over the whole list saves a copy, as QList shares its data until one side changes. When
  // a second class group adds classes, this group's list detaches and that of the first class
  // group stays as it was.
  const bool firstClasses = _ListClasses.isEmpty() && AllDistinct(classes);
  if (firstClasses) _ListClasses = classes;
  // Given singles, the first item of an empty list comes from a shared list of one, so groups with
  // the same single teacher or roll class need not hold a list each. A null item, or a later one,
  // goes through AddDistinct.
  const auto add = [singles](auto& list, auto* item) {
    if (singles && item && list.isEmpty())
      singles->Share(list, item);
    else
      AddDistinct(list, item);
  };
  add(_ListRollClasses, AClassGroup->fRollClass);
  for (TClassTD* c : AClassGroup->_ListClasses) {
    if (!firstClasses) AddDistinct(_ListClasses, c);
    add(_ListTeachers, c->fTeacher);
    add(_ListRooms, c->fRoom);
    add(_ListClassNames, c->fClassName);
    add(_ListFaculties, c->fFaculty);
  }
}

// Walks all class groups for this one group; where many groups are stale,
// TGroupTDList::UpdateGroupLists does them in one walk. The members come out in the order of the
// class group list.
void TGroupTD::UpdateGroupLists() {
  ClearGroupLists();
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->fGroup == this) AddToGroupLists(classGroup);
  fUpdateListsAlert = false;
}

// Like the other list getters, this returns a reference to the stored list. A later rebuild
// changes that same list, so a caller that sets off a rebuild while looping should hold a copy.
const QList<TClassTD*>& TGroupTD::GetListClasses() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListClasses;
}

const QList<TClassGroupTD*>& TGroupTD::GetListClassGroups() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListClassGroups;
}

const QList<TTeacherTD*>& TGroupTD::GetListTeachers() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListTeachers;
}

const QList<TRoomTD*>& TGroupTD::GetListRooms() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListRooms;
}

const QList<TClassNameTD*>& TGroupTD::GetListClassNames() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListClassNames;
}

const QList<TFacultyTD*>& TGroupTD::GetListFaculties() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListFaculties;
}

const QList<TRollClassTD*>& TGroupTD::GetListRollClasses() {
  if (fUpdateListsAlert) UpdateGroupLists();
  return _ListRollClasses;
}

void TGroupTD::SetMRCG(TMRCGTD* value) {
  if (value == fMRCG) return;
  fMRCG = value;
  fUpdateListsAlert = true;
}

// ---- what remains to be allocated -------------------------------------------------------------------

int TGroupTD::GetPeriodsRemaining() {
  // With 5 periods and 2 allocated the answer is 3. With one allocation too many it is -1, the
  // same as the mark for not worked out, so it is calculated at each call, with the same result.
  if (fPeriodsRemaining != -1) return fPeriodsRemaining;
  fPeriodsRemaining = Periods() - _ListPeriodsAllocated.Count();
  return fPeriodsRemaining;
}

int TGroupTD::GetDoublesRemaining() {
  const TClassGroupTD* classGroup = ClassGroup();
  // Where the class group asks for no doubles the answer is 0 without a calculation. The triples
  // and quadruples work the same way.
  if (!classGroup || classGroup->fDoubles == 0) return 0;
  if (fDoublesRemaining == -1) CalculatePeriodsRemainingToBeAllocated();
  return fDoublesRemaining;
}

int TGroupTD::GetTriplesRemaining() {
  const TClassGroupTD* classGroup = ClassGroup();
  if (!classGroup || classGroup->fTriples == 0) return 0;
  if (fTriplesRemaining == -1) CalculatePeriodsRemainingToBeAllocated();
  return fTriplesRemaining;
}

int TGroupTD::GetQuadruplesRemaining() {
  const TClassGroupTD* classGroup = ClassGroup();
  if (!classGroup || classGroup->fQuadruples == 0) return 0;
  if (fQuadruplesRemaining == -1) CalculatePeriodsRemainingToBeAllocated();
  return fQuadruplesRemaining;
}

int TGroupTD::GetColumnsRemaining() {
  if (!_ListBlockPeriodsAllocated) return 0;
  if (fColumnsRemaining == -1) fColumnsRemaining = Periods() - _ListBlockPeriodsAllocated->Count();
  return fColumnsRemaining;
}

// Starts from the runs the class group asks for and takes one off for each run found among the
// allocations. The three counts are set together, so one call serves all three getters. Without
// allocations the full numbers remain.
void TGroupTD::CalculatePeriodsRemainingToBeAllocated() {
  const TClassGroupTD* classGroup = ClassGroup();
  int quadruples = classGroup ? classGroup->fQuadruples : 0;
  int triples = classGroup ? classGroup->fTriples : 0;
  int doubles = classGroup ? classGroup->fDoubles : 0;
  if ((quadruples || triples || doubles) && !_ListPeriodsAllocated.IsEmpty()) {
    QList<const TPeriodTD*> a;
    for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
      if (allocation->fPeriod) a.append(allocation->fPeriod);
    std::sort(a.begin(), a.end(),
              [](const TPeriodTD* x, const TPeriodTD* y) { return x->GetOrderNo() < y->GetOrderNo(); });
    // A period counts towards one run. Say a triple and a double are wanted, periods 1 to 5 of a
    // day are allocated, a triple may end at 3 and a double at 3 or 5. The triple takes 1, 2, 3;
    // the double ending at 3 is refused because its periods are used, and 4, 5 is taken. Both
    // counts end at 0.
    QSet<const TPeriodTD*> used;
    // A run of L allocations at consecutive periods of one day whose last period lets such a run end.
    auto findRuns = [&](int length, int& remaining, bool TPeriodTD::*endFlag) {
      // i is the place of the last period of a run, so it starts where enough periods stand before
      // it. The search ends once nothing remains to be found, which keeps the count from going
      // below 0.
      for (int i = length - 1; remaining > 0 && i < a.size(); ++i) {
        const TPeriodTD* last = a.at(i);
        if (a.at(i - length + 1)->fDay != last->fDay || !(last->*endFlag)) continue;
        bool run = true;
        // Steps back from the last period: for a run ending at period 4, the entries before it
        // must be 3, then 2.
        for (int k = 1; k < length && run; ++k) run = a.at(i - k)->fPeriodNo + k == last->fPeriodNo;
        for (int k = 0; k < length && run; ++k) run = !used.contains(a.at(i - k));
        if (!run) continue;
        --remaining;
        for (int k = 0; k < length; ++k) used.insert(a.at(i - k));
      }
    };
    // Longest runs first. Were doubles looked for first, they could use up periods that a triple
    // or quadruple needs.
    findRuns(4, quadruples, &TPeriodTD::fQuadruples);
    findRuns(3, triples, &TPeriodTD::fTriples);
    findRuns(2, doubles, &TPeriodTD::fDoubles);
  }
  fQuadruplesRemaining = quadruples;
  fTriplesRemaining = triples;
  fDoublesRemaining = doubles;
}

// ---- allocations ------------------------------------------------------------------------------------

bool TGroupTD::IfPeriodAllocated(const TPeriodTD* APeriod) const {
  if (!APeriod) return false;
  // The period itself first: pointers are cheap, and an allocation at it is by far the commonest answer.
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
    if (allocation->fPeriod == APeriod) return true;
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
    if (allocation->fPeriod && allocation->fPeriod->EqualTo(APeriod)) return true;
  return false;
}

// Compares pointers alone, whereas IfPeriodAllocated also accepts a different period object that
// is equal.
bool TGroupTD::IfBlockPeriodAllocated(const TPeriodTD* APeriod) const {
  if (!_ListBlockPeriodsAllocated || !APeriod) return false;
  for (const TPeriodAllocatedTD* allocation : *_ListBlockPeriodsAllocated)
    if (allocation->fPeriod == APeriod) return true;
  return false;
}

bool TGroupTD::IfPeriodAllocatedAutomatically(const TPeriodTD* APeriod, bool AAuto) const {
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
    if (APeriod && allocation->fPeriod == APeriod && allocation->fManual != AAuto) return true;
  return false;
}

// A period not yet allocated: where no two periods are equal, not itself in the list.
bool TGroupTD::NewPeriodAllocated(const TPeriodTD* APeriod, bool ADistinct) const {
  if (!APeriod) return false;
  if (!ADistinct) return !IfPeriodAllocated(APeriod);
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
    if (allocation->fPeriod == APeriod) return false;
  return true;
}

void TGroupTD::ListPeriodsAllocatedAdd(TPeriodTD* APeriod, bool AManual, const QString& AGuid) {
  if (NewPeriodAllocated(APeriod, false)) _ListPeriodsAllocated.Add(new TPeriodAllocatedTD(APeriod, AGuid, AManual));
}

// The handler of the list does not run here, so the caller has to count the adds that returned
// true and pass them to NoticePeriodsAllocatedAdded. Until then statuses and remaining counts are
// out of date; the period lookup is told at once.
bool TGroupTD::ListPeriodsAllocatedAddUnnoticed(TPeriodTD* APeriod, bool AManual, const QString& AGuid,
                                                bool ADistinct) {
  if (!NewPeriodAllocated(APeriod, ADistinct)) return false;
  _ListPeriodsAllocated.AddUnnoticed(new TPeriodAllocatedTD(APeriod, AGuid, AManual));
  PeriodLookupAllocationsChanged();
  return true;
}

void TGroupTD::NoticePeriodsAllocatedAdded(const std::vector<std::pair<TGroupTD*, int>>& AAdds) {
  // What each add's notice does: the statuses follow every add; the timetable module's marks are the same
  // after one add of a group as after many.
  for (const auto& [group, adds] : AAdds) {
    if (adds <= 0) continue;
    // For a group with 3 adds the status generation is moved on three times, while its own marks
    // are reset once.
    for (int i = 0; i < adds; ++i) PeriodStatusesChanged();
    if (group->fTimetableNotices) group->ListPeriodsAllocatedChanged();
  }
}

void TGroupTD::ListBlockPeriodsAllocatedAdd(TPeriodTD* APeriod, bool AManual, const QString& AGuid) {
  if (!APeriod || !_ListBlockPeriodsAllocated || IfBlockPeriodAllocated(APeriod)) return;
  _ListBlockPeriodsAllocated->Add(new TPeriodAllocatedTD(APeriod, AGuid, AManual));
}

namespace {
// Plain counters without a lock, so allocations and these guards belong on one thread.
int gStampsHeld = 0;
bool gStampDue = false;
void StampLastAllocation() {
  if (MiscTD) MiscTD->SetLastAllocation(QDateTime::currentDateTime());
}
}  // namespace

TAllocationsStampOnce::TAllocationsStampOnce() { ++gStampsHeld; }

TAllocationsStampOnce::~TAllocationsStampOnce() {
  // Guards can be nested. With two alive, the inner one brings the count from 2 to 1 and leaves
  // the due mark alone; the outer one reaches 0, clears the mark and stamps once. If nothing
  // changed meanwhile, no stamp is made.
  if (--gStampsHeld == 0 && std::exchange(gStampDue, false)) StampLastAllocation();
}

void TGroupTD::AllocationsChanged() {
  if (gStampsHeld > 0) gStampDue = true;
  else StampLastAllocation();
  // Raised at once, even while the stamp is held back. TGroupTDList::GetResetTeacherLoadsFinal
  // uses the flag up.
  if (TGroupTDList* groups = GroupList()) groups->fResetTeacherLoadsFinal = true;
}

void TGroupTD::AllocatePeriod(TPeriodTD* APeriod, bool AManual) {
  ListPeriodsAllocatedAdd(APeriod, AManual, QString());
  AllocationsChanged();
}

void TGroupTD::DeletePeriodAllocation(TPeriodAllocatedTD* APeriodAlloc) {
  // An allocation that is not in this group's list is ignored, so no edits are deleted for it.
  if (!APeriodAlloc || !_ListPeriodsAllocated.Contains(APeriodAlloc)) return;
  for (const TClassTD* c : GetListClasses())
    if (c->fTeacher) c->fTeacher->SetResetDictPeriodCodesWithEdits(true);
  // The edits go first because the period is read from the allocation, which is not touched again
  // after its removal.
  DeletePeriodEdits(APeriodAlloc->fPeriod);
  _ListPeriodsAllocated.Remove(APeriodAlloc);
  AllocationsChanged();
}

void TGroupTD::DeletePeriodObjAllocated(const TPeriodTD* APeriod) {
  for (TPeriodAllocatedTD* allocation : _ListPeriodsAllocated.ItemList())
    if (allocation->fPeriod == APeriod) DeletePeriodAllocation(allocation);
}

void TGroupTD::DeleteBlockPeriodAllocation(TPeriodAllocatedTD* APeriodAlloc) {
  // Nothing is stamped when the allocation was not in the block list.
  if (!_ListBlockPeriodsAllocated || !_ListBlockPeriodsAllocated->Remove(APeriodAlloc)) return;
  AllocationsChanged();
}

void TGroupTD::DeleteBlockPeriodObjAllocated(const TPeriodTD* APeriod) {
  if (!_ListBlockPeriodsAllocated) return;
  for (TPeriodAllocatedTD* allocation : _ListBlockPeriodsAllocated->ItemList())
    if (allocation->fPeriod == APeriod) DeleteBlockPeriodAllocation(allocation);
}

void TGroupTD::SwapPeriodsAllocated(TPeriodAllocatedTD* APeriodAllocated, TPeriodTD* APeriod) {
  if (!APeriodAllocated || !_ListPeriodsAllocated.Contains(APeriodAllocated)) return;
  // The edits are exchanged while the allocation can still be read. The allocation is then removed
  // directly, because DeletePeriodAllocation would also delete the edits at its period. The new
  // allocation counts as made by hand, and is left out if the new period is already allocated.
  SwapPeriodEdits(APeriodAllocated->fPeriod, APeriod);
  _ListPeriodsAllocated.Remove(APeriodAllocated);
  AllocationsChanged();
  AllocatePeriod(APeriod, true);
}

// Room, teacher and class name edits belong to a class at one period and would otherwise outlive
// the allocation there. They are matched by the period object itself.
void TGroupTD::DeletePeriodEdits(const TPeriodTD* APeriod) {
  for (TClassGroupTD* classGroup : GetListClassGroups())
    for (TClassTD* c : classGroup->_ListClasses) {
      for (TClassRoomEditTD* edit : c->_ListClassRoomEdits.ItemList())
        if (edit->fPeriod == APeriod) c->_ListClassRoomEdits.Remove(edit);
      for (TClassTeacherEditTD* edit : c->_ListClassTeacherEdits.ItemList())
        if (edit->fPeriod == APeriod) c->_ListClassTeacherEdits.Remove(edit);
      for (TClassNameEditTD* edit : c->_ListClassNameEdits.ItemList())
        if (edit->fPeriod == APeriod) c->_ListClassNameEdits.Remove(edit);
    }
}

void TGroupTD::SwapPeriodEdits(TPeriodTD* APeriod1, TPeriodTD* APeriod2) {
  // One pass does the exchange both ways: for periods 2 and 5, an edit at 2 goes to 5 and an edit
  // at 5 goes to 2. The else keeps an edit just moved from being moved back.
  auto swap = [&](TPeriodTD*& period) {
    if (period == APeriod1)
      period = APeriod2;
    else if (period == APeriod2)
      period = APeriod1;
  };
  for (TClassGroupTD* classGroup : GetListClassGroups())
    for (TClassTD* c : classGroup->_ListClasses) {
      for (TClassRoomEditTD* edit : c->_ListClassRoomEdits) swap(edit->fPeriod);
      for (TClassTeacherEditTD* edit : c->_ListClassTeacherEdits) swap(edit->fPeriod);
      for (TClassNameEditTD* edit : c->_ListClassNameEdits) swap(edit->fPeriod);
      if (c->fTeacher) c->fTeacher->SetClassLoadFinal(-1);
    }
}

void TGroupTD::UpdateAllocationListsFromGroup(TGroupTD* AGroup) {
  if (!AGroup || AGroup == this) return;
  UpdateAllocationListsFromLists(&AGroup->_ListPeriodsAllocated, AGroup->_ListBlockPeriodsAllocated.get(),
                                 &AGroup->_ListPeriodsUnavailable);
}

// Replaces the contents of this group's lists. A null argument counts as an empty list, so the
// matching list ends up empty. The records are made new, keeping the period with its manual flag
// or reason, and the source keeps its own.
void TGroupTD::UpdateAllocationListsFromLists(const TPeriodAllocatedTDList* AListPeriodsAllocated,
                                              const TPeriodAllocatedTDList* AListBlockPeriodsAllocated,
                                              const TPeriodUnavailableTDList* AListPeriodsUnavailable) {
  // Taken first: the lists given may be this group's own.
  QList<QPair<TPeriodTD*, bool>> allocated;
  QList<QPair<TPeriodTD*, bool>> blocked;
  QList<QPair<TPeriodTD*, QString>> unavailable;
  if (AListPeriodsAllocated)
    for (const TPeriodAllocatedTD* a : *AListPeriodsAllocated) allocated.append({a->fPeriod, a->fManual});
  if (AListBlockPeriodsAllocated)
    for (const TPeriodAllocatedTD* a : *AListBlockPeriodsAllocated) blocked.append({a->fPeriod, a->fManual});
  if (AListPeriodsUnavailable)
    for (const TPeriodUnavailableTD* u : *AListPeriodsUnavailable) unavailable.append({u->fPeriod, u->fReason});
  _ListPeriodsAllocated.Clear();
  for (const auto& [period, manual] : allocated) _ListPeriodsAllocated.Add(new TPeriodAllocatedTD(period, QString(), manual));
  if (_ListBlockPeriodsAllocated) {
    _ListBlockPeriodsAllocated->Clear();
    for (const auto& [period, manual] : blocked)
      _ListBlockPeriodsAllocated->Add(new TPeriodAllocatedTD(period, QString(), manual));
  }
  _ListPeriodsUnavailable.Clear();
  for (const auto& [period, reason] : unavailable)
    _ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(period, false, reason));
}

void TGroupTD::ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason) {
  // One record for a period: when there is one already it stays, with its old reason.
  if (!APeriod || PeriodUnavailableObjFromPeriod(APeriod)) return;
  _ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(APeriod, false, AReason));
}

TPeriodUnavailableTD* TGroupTD::PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const {
  return PeriodUnavailableObjFromListAndPeriod(&_ListPeriodsUnavailable, APeriod);
}

// Returns the plain sum of the period numbers: allocations at periods 2 and 4 give 6.
int TGroupTD::PeriodAllocatedAverageSpread() const {
  int sum = 0;
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated)
    if (allocation->fPeriod) sum += allocation->fPeriod->fPeriodNo;
  return sum;
}

int TGroupTD::NoClassesinFaculty(const TFacultyTD* AFaculty) {
  if (!AFaculty) return 0;
  int count = 0;
  for (const TClassGroupTD* classGroup : GetListClassGroups())
    for (const TClassTD* c : classGroup->_ListClasses)
      if (c->fFaculty == AFaculty) ++count;
  return count;
}

// The faculty's teachers available at the period must cover the group's classes of the faculty.
bool TGroupTD::IfClashFromFaculty(const TFacultyTD* AFaculty, const TPeriodTD* APeriod) {
  const int classes = NoClassesinFaculty(AFaculty);
  // A null faculty also counts 0 classes, so it is not read below. For 3 classes and 5 teachers of
  // whom 3 are unavailable, 2 remain and the answer is true.
  if (classes == 0) return false;
  const QList<TTeacherTD*>& teachers = AFaculty->_ListTeachers.ItemList();
  const int available = int(teachers.size()) - NoTeachersUnavailableInList(APeriod, teachers);
  return available < classes;
}

bool TGroupTD::IfSiteMoveRequired(const TPeriodTD* APeriod) {
  // With a single site, or where the group is not allocated at the period, the classes are not
  // looked at. Below, a class without a teacher or with a site number under 1 cannot cause a move.
  if (TMiscTD::NoSitesOf(MiscTD) <= 1 || !IfPeriodAllocated(APeriod)) return false;
  for (const TClassGroupTD* classGroup : GetListClassGroups())
    for (const TClassTD* c : classGroup->_ListClasses) {
      const int site = c->GetSiteNo();
      if (site >= 1 && c->fTeacher && IfTeacherSiteClash(c->fTeacher, APeriod, site)) return true;
    }
  return false;
}

// ---- period statuses --------------------------------------------------------------------------------

void TGroupTD::PeriodStatusSetUpAllPeriods() {
  // The generation is common to all groups, so a change in one makes the statuses of the others
  // stale too. That is needed because the RUR status depends on where other groups are allocated.
  if (_ListPeriodsStatus && fStatusGeneration == PeriodStatusGeneration) return;
  // The new list must be in place before a status is added, since PeriodStatusAddStatus calls back
  // here when there is none. Without a period list it stays empty, and PeriodStatusCode then gives
  // a blank.
  _ListPeriodsStatus = std::make_unique<TPeriodStatusTDList>();
  fStatusGeneration = PeriodStatusGeneration;
  const TPeriodTDList* periodList = PeriodList();  // the timetable module's, or the current module's copy
  if (!periodList) return;
  const auto periods = periodList->Records();
  for (TPeriodTD* period : periods) _ListPeriodsStatus->Add(new TPeriodStatusTD(period));
  auto add = [&](const TPeriodTD* period, TStatus status) {
    if (period) PeriodStatusAddStatus(period->GetOrderNo(), status);
  };
  for (const TPeriodAllocatedTD* allocation : _ListPeriodsAllocated) add(allocation->fPeriod, stAllocated);
  for (const TPeriodUnavailableTD* record : _ListPeriodsUnavailable) add(record->fPeriod, stGroupUnavailable);
  const QList<TClassGroupTD*> classGroups = GetListClassGroups();
  for (const TClassGroupTD* classGroup : classGroups)
    for (const TClassTD* c : classGroup->_ListClasses) {
      // Unavailable periods of a teacher count here unless the class shares the teacher; rooms are
      // treated alike.
      if (c->fTeacher && !c->TeacherShare())
        for (const TPeriodUnavailableTD* record : c->fTeacher->_ListPeriodsUnavailable)
          add(record->fPeriod, stTeacherUnavailable);
      if (c->fRoom && !c->RoomShare())
        for (const TPeriodUnavailableTD* record : c->fRoom->_ListPeriodsUnavailable)
          add(record->fPeriod, stRoomUnavailable);
    }
  for (const TClassGroupTD* classGroup : classGroups)
    for (const TPeriodTD* period : periods)
      if (classGroup->fLoad != period->fLoad) add(period, stLoad);
  if (RURTDList && !RURTDList->IsEmpty())
    for (TRURTD* rur : RURTDList->Records()) {
      const QList<TGroupTD*> groups = rur->GetListGroups();
      if (!groups.contains(this)) continue;  // a record only limits its own groups
      for (const TPeriodTD* period : periods) {
        // This group's own allocation is counted too. With one room and one of the groups
        // allocated at the period, 1 >= 1 sets the status.
        const int allocated = int(std::count_if(groups.begin(), groups.end(),
                                                [&](const TGroupTD* g) { return g->IfPeriodAllocated(period); }));
        if (allocated >= rur->_ListRooms.Count()) add(period, stRUR);
      }
    }
  if (const TFacultyTDList* faculties = FacultyList(); faculties && !faculties->IsEmpty())
    for (const TPeriodTD* period : periods)
      for (const TFacultyTD* faculty : faculties->Records())
        if (IfClashFromFaculty(faculty, period)) add(period, stDoesClash);
  if (TMiscTD::NoSitesOf(MiscTD) > 1) {
    // Worked out for all periods first, because the loop below compares a period with others of
    // its day.
    QList<bool> required;
    for (const TPeriodTD* period : periods) required.append(IfSiteMoveRequired(period));
    for (int i = 0; i < periods.size(); ++i)
      if (required.at(i)) add(periods.at(i), stMoving);
    for (int i = 0; i < periods.size(); ++i) {
      const TPeriodTD* period = periods.at(i);
      if (!required.at(i)) continue;
      // The neighbours within the day are marked as well, unless the period itself allows a site
      // move. In a day of 6, a required move at period 3 marks 2 and 4, at period 1 just 2, and at
      // period 6 just 5.
      const int inDay = TDayTD::PeriodsOf(period->fDay);
      if (!period->fSiteMove && period->fPeriodNo > 1 && i > 0) add(periods.at(i - 1), stMoving);
      if (!period->fSiteMove && period->fPeriodNo < inDay && i + 1 < periods.size()) add(periods.at(i + 1), stMoving);
      if (!MiscTD->fSiteMove)
        for (int j = 0; j < periods.size(); ++j)
          if (j != i && periods.at(j)->fDay == period->fDay && required.at(j)) add(periods.at(j), stAnotherSite);
    }
  }
}

void TGroupTD::PeriodStatusAddStatus(int APeriodNo, TStatus AStatus) {
  if (!_ListPeriodsStatus) PeriodStatusSetUpAllPeriods();
  // Order numbers start at 1 and places at 0, so the entries must stand in the order of the period
  // list. A number without an entry is shown in a message and otherwise ignored.
  TPeriodStatusTD* status = _ListPeriodsStatus->Items(APeriodNo - 1);
  if (!status) {
    ShowInfo(QString::number(APeriodNo));
    return;
  }
  status->fStatusSet.Include(AStatus);
}

QString TGroupTD::PeriodStatusCode(const TPeriodTD* APeriod, bool) const {
  // The statuses are a cache, so a const call may bring them up to date.
  const_cast<TGroupTD*>(this)->PeriodStatusSetUpAllPeriods();
  const TPeriodStatusTD* entry = nullptr;
  for (const TPeriodStatusTD* status : *_ListPeriodsStatus)
    if (status->fPeriod == APeriod) entry = status;
  if (!entry) return QStringLiteral(" ");
  const TStatusSet& s = entry->fStatusSet;
  // The order of these tests is the order of importance, as one code has to stand for the whole
  // set. A period that is allocated and also has the wrong load shows L, and a clash at a period
  // that is unavailable as well shows B instead of X.
  if (s.Contains(stDoesClash))
    return s.Contains(stTeacherUnavailable) || s.Contains(stRoomUnavailable) || s.Contains(stGroupUnavailable) ? "B"
                                                                                                             : "X";
  if (s.Contains(stMoving)) return QStringLiteral("M");
  if (s.Contains(stTeacherUnavailable) || s.Contains(stRoomUnavailable)) return QStringLiteral("U");
  if (s.Contains(stGroupUnavailable)) return QStringLiteral("G");
  if (s.Contains(stRUR)) return QStringLiteral("R");
  if (s.Contains(stLoad)) return QStringLiteral("L");
  if (s.Contains(stMayClash)) return QStringLiteral("x");
  if (s.Contains(stAllocated)) return QStringLiteral("A");
  return QStringLiteral(" ");
}

// ---- texts ------------------------------------------------------------------------------------------

QString TGroupTD::CodeAndMRCGName() const {
  return fMRCG ? GetCode() + "  (" + fMRCG->GetNameLabel() + ")" : GetCode();
}

QString TGroupTD::RollClassCodeAndBlock() { return TClassGroupTD::RollClassCodeAndBlockOf(ClassGroup()); }

QString TGroupTD::RollClassCodeAndBlockAndMRCGorClass() {
  TClassGroupTD* classGroup = ClassGroup();
  if (!classGroup) return QString();
  QString text = classGroup->RollClassCodeAndBlock();
  // An MRCG is named in place of the class, by its label or, where that is empty, by its number,
  // as in (MRCG 3).
  if (const TMRCGTD* mrcg = classGroup->fMRCG) {
    const QString label = mrcg->GetNameLabel();
    return text + (label.isEmpty() ? " (MRCG " + QString::number(mrcg->GetOrderNo()) + ")" : " (" + label + ")");
  }
  const TClassTD* first = classGroup->_ListClasses.First();
  const QString className = TClassNameTD::NameListFormatOf(first ? first->fClassName : nullptr);
  // The band and set are added when a band set exists for this roll class and block, giving for
  // example (ENG, Band 2 Set 1) after the code.
  if (const TBandSetTD* set = BandSetObjFromRollClassAndBlockNo(classGroup->fRollClass, classGroup->fBlockNo))
    return text + " (" + className + ", Band " + QString::number(TBaseName::OrderNoOf(set->fBand)) + " Set " +
           QString::number(set->fSetNo) + ")";
  return text + " (" + className + ")";
}

// Looks in GroupTDList whatever the current module is, and gives null while that list does not
// exist.
TGroupTD* GroupTDObj(int AOrderNo) { return GroupTDList ? GroupTDList->ItemFromNumber(AOrderNo) : nullptr; }
