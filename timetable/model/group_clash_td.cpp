#include "timetable/model/group_clash_td.h"

#include <algorithm>
#include <functional>

#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

TGroupClashTDList* GroupClashTDList = nullptr;

namespace {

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

bool Covers(TRURTD* rur, TGroupTD* g) {
  for (TClassTD* c : g->GetListClasses())
    if (rur->Counts(c)) return true;
  return false;
}

}  // namespace

void TGroupClashTD::UpdateLists() {
  fUpdateAlert = false;
  ListRollClasses.clear();
  ListTeachers.clear();
  ListRooms.clear();
  ListRURs.clear();
  fSameMRCG = false;
  fClashType = xdoesNotClash;
  if (!fGroup1 || !fGroup2) return;
  if (fGroup1 == fGroup2) {
    fClashType = xDoesClash;
    return;
  }
  fSameMRCG = fGroup1->GetMRCG() && fGroup1->GetMRCG() == fGroup2->GetMRCG();
  ListRollClasses = Common(fGroup1->GetListRollClasses(), fGroup2->GetListRollClasses());
  const QList<TTeacherTD*> teachers1 = OwnTeachers(fGroup1), teachers2 = OwnTeachers(fGroup2);
  const QList<TRoomTD*> rooms1 = OwnRooms(fGroup1), rooms2 = OwnRooms(fGroup2);
  ListTeachers = Common(teachers1, teachers2);
  ListRooms = Common(rooms1, rooms2);
  auto byName = [](auto* a, auto* b) { return a->GetName() < b->GetName(); };
  std::sort(ListTeachers.begin(), ListTeachers.end(), byName);
  std::sort(ListRooms.begin(), ListRooms.end(), byName);
  if (RURTDList)
    for (TRURTD* rur : RURTDList->Records())
      if (Covers(rur, fGroup1) && Covers(rur, fGroup2)) ListRURs.append(rur);
  const qsizetype shared = ListTeachers.size() + ListRooms.size();
  if (fSameMRCG || !ListRollClasses.isEmpty() || shared > 1)
    fClashType = xDoesClash;
  else if (ListTeachers.size() == 1)
    fClashType = xTeacherClash;
  else if (ListRooms.size() == 1)
    fClashType = xRoomClash;
}

namespace {
std::pair<TGroupTD*, TGroupTD*> OrderedPair(TGroupTD* a, TGroupTD* b) {
  return std::less<TGroupTD*>()(b, a) ? std::pair{b, a} : std::pair{a, b};
}
}  // namespace

void TGroupClashTDList::Add(TGroupClashTD* AClash) {
  if (!AClash) return;
  append(AClash);
  const auto key = OrderedPair(AClash->fGroup1, AClash->fGroup2);
  if (!fPairIndex.contains(key)) fPairIndex.insert(key, size() - 1);
}

void TGroupClashTDList::Clear() {
  qDeleteAll(*this);
  clear();
  fPairIndex.clear();
}

TGroupClashTD* TGroupClashTDList::ObjectFromGroups(TGroupTD* AGroup1, TGroupTD* AGroup2) {
  if (!AGroup1 || !AGroup2) return nullptr;
  if (const auto hit = fPairIndex.constFind(OrderedPair(AGroup1, AGroup2)); hit != fPairIndex.cend()) {
    TGroupClashTD* clash = at(*hit);
    if (clash->fUpdateAlert) clash->UpdateLists();
    return clash;
  }
  auto* clash = new TGroupClashTD(AGroup1, AGroup2);
  clash->UpdateLists();
  Add(clash);
  return clash;
}

void ClashMatrixReportForGroupClashTD(QStringList& sl, TGroupClashTD* AGrpClsh, bool FullReport) {
  if (!AGrpClsh) return;
  if (AGrpClsh->fUpdateAlert) AGrpClsh->UpdateLists();
  if (AGrpClsh->fClashType > xRoomClash) return;
  if (AGrpClsh->fSameMRCG) {
    sl << QStringLiteral("MRCG");
    return;
  }
  for (TRollClassTD* rc : AGrpClsh->ListRollClasses)
    sl << (FullReport ? QStringLiteral("Roll Class: ") : QStringLiteral("RC ")) + rc->GetCode();
  for (TTeacherTD* t : AGrpClsh->ListTeachers)
    sl << (FullReport ? QStringLiteral("Teacher: ") : QStringLiteral("T ")) + t->NameListFormat();
  for (TRoomTD* r : AGrpClsh->ListRooms)
    sl << (FullReport ? QStringLiteral("Room: ") : QStringLiteral("R ")) + r->NameListFormat();
  for (TRURTD* rur : AGrpClsh->ListRURs) sl << QStringLiteral("RUR ") + rur->GetName();
}
