/*
 * Works out whether pairs of groups can run at the same time and keeps the answer in one cached
 * record per pair. ObjectFromGroups finds or makes the record and refills it when its alert flag
 * is set, comparing roll classes, own teachers, own rooms, room usage limits and faculty staffing.
 * On top of these verdicts, SetUpMatchingValues estimates how many periods the groups of two roll
 * classes must or can share, in two passes where the second reads what the first fixed. The report
 * functions turn a clashing record into lines of text. Records belong to the list, but the objects
 * named in them do not.
 */
#include "timetable/model/group_clash_td.h"

#include <algorithm>
#include <functional>

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/teacher_td.h"

// The matching helpers below use this pointer without testing it; the functions that call them
// return early when it is null.
TGroupClashTDList* GroupClashTDList = nullptr;

namespace {

// Keeps the order of the first list and drops nulls and repeats: {x, y, x} and {y, x} give {x, y}.
// The callers below may therefore pass lists with duplicates.
template <class T>
QList<T*> Common(const QList<T*>& a, const QList<T*>& b) {
  QList<T*> both;
  for (T* item : a)
    if (item && b.contains(item) && !both.contains(item)) both.append(item);
  return both;
}

// The own (not only shared) teachers and rooms of a group's classes.
QList<TTeacherTD*> OwnTeachers(TGroupTD* g) {
  QList<TTeacherTD*> list;
  for (TClassTD* c : g->GetListClasses())
    if (c->GetTeacher() && c->GetTeacher()->GetOrderNo() > 0 && !c->TeacherShare()) list.append(c->GetTeacher());
  return list;
}
QList<TRoomTD*> OwnRooms(TGroupTD* g) {
  QList<TRoomTD*> list;
  for (TClassTD* c : g->GetListClasses())
    if (c->GetRoom() && c->GetRoom()->GetOrderNo() > 0 && !c->RoomShare()) list.append(c->GetRoom());
  return list;
}

}  // namespace

bool TGroupClashTD::SameMRCG() const {
  // Two groups that both lack an MRCG do not count as having the same one.
  return fGroup1 && fGroup2 && fGroup1->GetMRCG() && fGroup1->GetMRCG() == fGroup2->GetMRCG();
}

void TGroupClashTD::UpdateLists() {
  fUpdateAlert = false;
  ListRollClasses.clear();
  if (!fGroup1 || !fGroup2) return;
  ListTeachers.clear();
  ListRooms.clear();
  ListFaculties.clear();
  ListRURs.clear();
  ListRollClasses = Common(fGroup1->GetListRollClasses(), fGroup2->GetListRollClasses());
  ListTeachers = Common(OwnTeachers(fGroup1), OwnTeachers(fGroup2));
  ListRooms = Common(OwnRooms(fGroup1), OwnRooms(fGroup2));
  ListFaculties = Common(fGroup1->GetListFaculties(), fGroup2->GetListFaculties());
  // These lists are filled from the model's current state, so a record made earlier must be
  // flagged through UpdateGroupClashListsAlertAll after the model changes.
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (rur->IfGroupLimitReached(fGroup1, fGroup2, nullptr)) ListRURs.append(rur);
  // ListFaculties is left out on purpose of the test: sharing a faculty is no clash in itself, and
  // IfTwoGroupsClashByFaculty decides that case. A group always clashes with itself.
  const bool shares = !ListRollClasses.isEmpty() || !ListTeachers.isEmpty() || !ListRooms.isEmpty() || !ListRURs.isEmpty();
  fClashType = shares || fGroup1 == fGroup2 || IfTwoGroupsClashByFaculty(fGroup1, fGroup2) ? xDoesClash : xdoesNotClash;
}

TClashType GetClashType(const TGroupClashTD* AClash) { return AClash ? AClash->fClashType : xdoesNotClash; }

namespace {

int PeriodsOf(TGroupTD* AGroup) { return AGroup ? AGroup->Periods() : 0; }

// The periods group AGroup could share with the class groups of AList it does not clash with.
int AvailableAgainst(TGroupTD* AGroup, const QList<TClassGroupTD*>& AList) {
  int sum = 0;
  for (TClassGroupTD* cg : AList)
    if (GetClashType(GroupClashTDList->ObjectFromGroups(AGroup, cg->GetGroup())) == xdoesNotClash)
      sum += std::min(cg->GetPeriods(), PeriodsOf(AGroup));
  return sum;
}

// A group with no more periods than its partners in AList can offer shares all of them with them.
void MarkAgainst(TGroupTD* AGroup, const QList<TClassGroupTD*>& AList) {
  for (TClassGroupTD* cg : AList) {
    TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(AGroup, cg->GetGroup());
    // A value already fixed is kept, so marking from the other group's side does not overwrite it.
    if (GetClashType(clash) == xdoesNotClash && clash->fMatched == 0)
      clash->fMatched = std::min(PeriodsOf(AGroup), cg->GetPeriods());
  }
}

int MatchedAgainst(TGroupTD* AGroup, const QList<TClassGroupTD*>& AList) {
  int sum = 0;
  for (TClassGroupTD* cg : AList) {
    const TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(AGroup, cg->GetGroup());
    // The pair being measured is part of this sum too when it does not clash.
    if (GetClashType(clash) == xdoesNotClash) sum += clash->fMatched;
  }
  return sum;
}

}  // namespace

void TGroupClashTD::SetMatchedValues(const QList<TClassGroupTD*>& AClassGroupList1,
                                     const QList<TClassGroupTD*>& AClassGroupList2) {
  // Values of an earlier run, perhaps for other roll classes, must go first, because MarkAgainst
  // fills only pairs that are still 0.
  fMatched = fMaxMatch = fMinMatch = fMatchedOtherGroup1 = fMatchedOtherGroup2 = 0;
  fAvailablePeriodsGroup1 = fAvailablePeriodsGroup2 = fAvailablePeriods = 0;
  // Groups in one MRCG run together, so all periods count as shared and no partners need to be
  // compared.
  if (SameMRCG()) {
    fMatched = PeriodsOf(fGroup1);
    return;
  }
  if (!GroupClashTDList) return;
  // The number in the name tells which side offers the periods: this is what the second list can
  // offer to group 1, and the next line is the reverse.
  fAvailablePeriodsGroup2 = AvailableAgainst(fGroup1, AClassGroupList2);
  fAvailablePeriodsGroup1 = AvailableAgainst(fGroup2, AClassGroupList1);
  fAvailablePeriods = std::min(fAvailablePeriodsGroup1, fAvailablePeriodsGroup2);
  // When the group has at least as many periods as all partners together offer, each partner is
  // used in full. A group of 6 against partners of 3 and 2 has 6 >= 5, so the pairs are fixed at 3
  // and 2.
  if (PeriodsOf(fGroup1) >= fAvailablePeriodsGroup2) MarkAgainst(fGroup1, AClassGroupList2);
  if (PeriodsOf(fGroup2) >= fAvailablePeriodsGroup1) MarkAgainst(fGroup2, AClassGroupList1);
}

void TGroupClashTD::SetMinMaxMatching(const QList<TClassGroupTD*>& AClassGroupList1,
                                      const QList<TClassGroupTD*>& AClassGroupList2) {
  if (!GroupClashTDList) return;
  fMatchedOtherGroup1 = MatchedAgainst(fGroup1, AClassGroupList2);
  fMatchedOtherGroup2 = MatchedAgainst(fGroup2, AClassGroupList1);
  // What remains of each group after its fixed periods. With 5 periods and 2 fixed, d1 is 3; with
  // 4 and 1 fixed, d2 is 3.
  const int d1 = PeriodsOf(fGroup1) - fMatchedOtherGroup1, d2 = PeriodsOf(fGroup2) - fMatchedOtherGroup2;
  fMaxMatch = std::min({d1, d2, fAvailablePeriods});
  // With those remainders and 3 periods available, the maximum is 3 and the minimum is 3 - min(2,
  // 1) = 2. With 6 available the maximum stays 3, and since 6 > 3 the minimum is 0.
  fMinMatch = fAvailablePeriods > fMaxMatch ? 0 : fAvailablePeriods - std::min(fMatchedOtherGroup1, fMatchedOtherGroup2);
}

void SetUpMatchingValues(const QList<TClassGroupTD*>& AClassGroupList1, const QList<TClassGroupTD*>& AClassGroupList2) {
  if (!GroupClashTDList) return;
  // A record made the other way round (its first group from the second list) is measured with the lists
  // the other way round, so that each group is always set against the other roll class.
  auto each = [&](void (TGroupClashTD::*AStep)(const QList<TClassGroupTD*>&, const QList<TClassGroupTD*>&)) {
    for (TClassGroupTD* cg1 : AClassGroupList1)
      for (TClassGroupTD* cg2 : AClassGroupList2)
        if (TGroupClashTD* clash = GroupClashTDList->ObjectFromGroups(cg1->GetGroup(), cg2->GetGroup())) {
          const bool reversed = clash->fGroup1 != cg1->GetGroup() && clash->fGroup1 == cg2->GetGroup();
          if (reversed)
            (clash->*AStep)(AClassGroupList2, AClassGroupList1);
          else
            (clash->*AStep)(AClassGroupList1, AClassGroupList2);
        }
  };
  // The first pass must finish for all pairs before the second starts, because SetMinMaxMatching
  // sums the fixed periods of neighbouring pairs.
  each(&TGroupClashTD::SetMatchedValues);
  each(&TGroupClashTD::SetMinMaxMatching);
}

namespace {
std::pair<TGroupTD*, TGroupTD*> OrderedPair(TGroupTD* a, TGroupTD* b) {
  // Gives both argument orders the same key. std::less is used because it orders unrelated
  // pointers consistently, which the plain < operator does not promise.
  return std::less<TGroupTD*>()(b, a) ? std::pair{b, a} : std::pair{a, b};
}
}  // namespace

void TGroupClashTDList::Add(TGroupClashTD* AClash) {
  if (!AClash) return;
  append(AClash);
  const auto key = OrderedPair(AClash->fGroup1, AClash->fGroup2);
  // The stored position stays valid because records are only appended and are removed only all
  // together. The first record ever added gets position 0.
  if (!fPairIndex.contains(key)) fPairIndex.insert(key, size() - 1);
}

void TGroupClashTDList::Clear() {
  qDeleteAll(*this);
  clear();
  // The index must be emptied with the list, or later look-ups would use positions that no longer
  // exist. Pointers to records handed out earlier are invalid after this.
  fPairIndex.clear();
}

TGroupClashTD* TGroupClashTDList::ObjectFromGroups(TGroupTD* AGroup1, TGroupTD* AGroup2) {
  if (!AGroup1 || !AGroup2) return nullptr;
  if (const auto hit = fPairIndex.constFind(OrderedPair(AGroup1, AGroup2)); hit != fPairIndex.cend()) {
    TGroupClashTD* clash = at(*hit);
    // The refill happens here, on demand, so flagging all records is cheap and only pairs that are
    // asked for again are recomputed.
    if (clash->fUpdateAlert) clash->UpdateLists();
    return clash;
  }
  auto* clash = new TGroupClashTD(AGroup1, AGroup2);
  // Filled before it is added, which also clears its alert flag, so the next look-up returns it
  // without a second refill.
  clash->UpdateLists();
  Add(clash);
  return clash;
}

qsizetype TGroupClashTDList::IndexFromClassGroups(TGroupTD* AGroup1, TGroupTD* AGroup2) const {
  if (!AGroup1 || !AGroup2) return -1;
  const auto hit = fPairIndex.constFind(OrderedPair(AGroup1, AGroup2));
  return hit == fPairIndex.cend() ? -1 : *hit;
}

TClashType TGroupClashTDList::ClashType(TGroupTD* AGroup1, TGroupTD* AGroup2) const {
  const qsizetype index = IndexFromClassGroups(AGroup1, AGroup2);
  // Reads the stored verdict without refreshing it, so it may predate the last alert. Use
  // ObjectFromGroups when an up-to-date verdict is needed.
  return index < 0 ? xdoesNotClash : at(index)->fClashType;
}

// This order lasts until the next UpdateLists, which refills the list in the order of the first
// group's classes.
void TGroupClashTDList::SortTeachers() {
  for (TGroupClashTD* clash : *this) SortTeacherListOnOrderNo(clash->ListTeachers);
}
void TGroupClashTDList::SortRooms() {
  for (TGroupClashTD* clash : *this) SortRoomListOnOrderNo(clash->ListRooms);
}
void TGroupClashTDList::SortFaculties() {
  for (TGroupClashTD* clash : *this) SortFacultyListOnOrderNo(clash->ListFaculties);
}
void TGroupClashTDList::SortRollClasses() {
  for (TGroupClashTD* clash : *this) SortRollClassListOnOrderNo(clash->ListRollClasses);
}
void TGroupClashTDList::SortRURs() {
  for (TGroupClashTD* clash : *this) SortRURListOnOrderNo(clash->ListRURs);
}

namespace {

// "<heading><name> (<class of group 1> & <class of group 2>)": the first class of each group that has it.
template <class T, class Has>
QString ReportClashLine(const TGroupClashTD* AGrpClsh, const QString& AHeading, const T* AItem, Has has) {
  // Yields an empty text when the group is missing or none of its classes match, so the brackets
  // and the ampersand are still printed.
  auto classOf = [&](TGroupTD* g) {
    if (g)
      for (TClassTD* c : g->GetListClasses())
        if (has(c, AItem)) return TClassNameTD::NameListFormatOf(c->GetClassName());
    return QString();
  };
  return AHeading + (AItem ? AItem->NameListFormat() : QString()) + " (" + classOf(AGrpClsh ? AGrpClsh->fGroup1 : nullptr) +
         " & " + classOf(AGrpClsh ? AGrpClsh->fGroup2 : nullptr) + ")";
}

}  // namespace

QString ReportClashTeacher(const TGroupClashTD* AGrpClsh, const TTeacherTD* ATeacher) {
  return ReportClashLine(AGrpClsh, QStringLiteral("Teacher: "), ATeacher,
                         [](TClassTD* c, const TTeacherTD* t) { return c->GetTeacher() == t; });
}

QString ReportClashRoom(const TGroupClashTD* AGrpClsh, const TRoomTD* ARoom) {
  return ReportClashLine(AGrpClsh, QStringLiteral("Room: "), ARoom, [](TClassTD* c, const TRoomTD* r) { return c->GetRoom() == r; });
}

void ClashMatrixReportForGroupClashTD(QStringList& sl, TGroupClashTD* AGrpClsh, bool FullReport) {
  if (!AGrpClsh) return;
  if (AGrpClsh->fUpdateAlert) AGrpClsh->UpdateLists();
  // Relies on the order of TClashType: the kinds of clash come before xwillNotClash, so a new kind
  // has to be inserted ahead of it.
  if (AGrpClsh->fClashType >= xwillNotClash) return;
  // One MRCG explains everything the groups share, so the individual roll classes, teachers and
  // rooms are not listed.
  if (AGrpClsh->SameMRCG()) {
    sl << QStringLiteral("MRCG");
    return;
  }
  for (TRollClassTD* rc : AGrpClsh->ListRollClasses)
    sl << (FullReport ? QStringLiteral("Roll Class: ") : QStringLiteral("RC ")) + rc->GetCode();
  auto byName = [](auto* a, auto* b) { return a->NameListFormat() < b->NameListFormat(); };
  // Sorts the record's own list, replacing an order made by SortTeachers; the rooms are treated
  // the same way below.
  std::sort(AGrpClsh->ListTeachers.begin(), AGrpClsh->ListTeachers.end(), byName);
  for (TTeacherTD* t : AGrpClsh->ListTeachers)
    sl << (FullReport ? ReportClashTeacher(AGrpClsh, t) : QStringLiteral("T ") + t->NameListFormat());
  std::sort(AGrpClsh->ListRooms.begin(), AGrpClsh->ListRooms.end(), byName);
  for (TRoomTD* r : AGrpClsh->ListRooms)
    sl << (FullReport ? ReportClashRoom(AGrpClsh, r) : QStringLiteral("R ") + r->NameListFormat());
  // The caller may collect several pairs in one sl, so a room usage record already reported is not
  // repeated. A clash that comes only from the faculty test adds no line.
  for (TRURTD* rur : AGrpClsh->ListRURs)
    if (const QString line = QStringLiteral("RUR ") + rur->GetName(); !sl.contains(line)) sl << line;
}
