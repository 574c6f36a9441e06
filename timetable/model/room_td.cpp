/*
 * Works out how rooms are used by class groups, how many seats they lack and which periods they
 * are unavailable, and supplies room texts for combos and export. A room holds no list of its
 * classes: GetPeriods and GetClasses walk ClassGroupList() and keep the result in the room until
 * ResetCounts. RoomList chooses among four global lists by module, while some functions go
 * straight to RoomTDList. The number of sites set in MiscTD decides whether combos offer sites and
 * whether sorting by site does anything.
 */
#include "timetable/model/room_td.h"

#include <QComboBox>
#include <algorithm>

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"

TRoomTDList* RoomSOList = nullptr;
TRoomTDList* RoomTDList = nullptr;
TRoomTDList* RoomDOList = nullptr;
TRoomTDList* RoomQVList = nullptr;
TRoomTD* RmBlank = nullptr;

TRoomTD::TRoomTD(const QString& AName, int AOrderNo, int ASeats, int ASiteNo, const QString& AGuid,
                 const QString& ANote, const QString& ACode)
    : TBaseName(AName, ACode, AGuid, AOrderNo), fNote(ANote), fSeats(ASeats), fSiteNo(ASiteNo) {
  // The module is read once, at construction, and captured by value: a room made in another module
  // never marks RoomTDList as changed, even if the module is switched later. The list pointer is
  // tested at the time of the call because it can be null.
  const bool notices = ProjectModule() == TD;
  _ListPeriodsUnavailable.OnChange = [notices](TPeriodUnavailableTD*, TListNotification) {
    PeriodStatusesChanged();
    if (notices && RoomTDList) RoomTDList->SetChanged(true);
  };
}

int TRoomTD::GetPeriods() const {
  // -1 means not yet counted. Later changes to class groups or to their rooms show only after
  // ResetCounts.
  if (fNoPeriods != -1) return fNoPeriods;
  int sum = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fRoom == this && !c->RoomShare()) {
          // Stopping at the first match counts the class group once: two classes in this room in a
          // class group of 4 periods add 4, not 8.
          sum += classGroup->fPeriods;
          break;
        }
  fNoPeriods = sum;
  return sum;
}

int TRoomTD::GetClasses() const {
  if (fNoClasses != -1) return fNoClasses;
  int count = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fRoom == this && !c->RoomShare()) {
          // Counts class groups, not classes, with the same filter as GetPeriods but a cache of
          // its own.
          ++count;
          break;
        }
  fNoClasses = count;
  return count;
}

int TRoomTD::SeatDeficit(int ANoStudents) const {
  // A room with 0 seats has no seat limit, so it never shows a deficit. With 25 seats, 30 students
  // give 5 and 25 give 0.
  return fSeats > 0 && fSeats < ANoStudents ? ANoStudents - fSeats : 0;
}

QString TRoomTD::NameListFormat() const {
  // Compares the pointer, so another room that merely has the same name is listed in the normal
  // format.
  if (this == RmBlank) return QStringLiteral("<Blank>");
  return ListFormatOfModule(this, lfRoomSO, lfRoomTD, lfRoomDO, lfRoomQV);
}

void TRoomTD::ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason) {
  // A period already recorded keeps its first reason; the new one is dropped.
  if (!APeriod || PeriodUnavailableObjFromPeriod(APeriod)) return;
  _ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(APeriod, false, AReason));
}

TPeriodUnavailableTD* TRoomTD::PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const {
  return PeriodUnavailableObjFromListAndPeriod(&_ListPeriodsUnavailable, APeriod);
}

QString TRoomTD::ExportConfigureNameDetails(const TRoomTD* ARoom, const QString& ALabel) {
  const bool code = ALabel == QLatin1String("Room Code");
  const bool name = ALabel == QLatin1String("Room Name");
  const bool site = ALabel == QLatin1String("Site Number");
  // Tested before the null room, so an unknown label gives an empty text with or without a room,
  // and a null room gets its blank column only for the three known labels.
  if (!code && !name && !site) return QString();
  if (!ARoom) return QStringLiteral(" ,");
  return (code ? ARoom->GetCode() : name ? ARoom->GetName() : QString::number(ARoom->fSiteNo)) + ",";
}

// ---- the list ---------------------------------------------------------------------------------------

int TRoomTDList::NoSites() const {
  int highest = 1;
  for (const TRoomTD* room : Records()) highest = std::max(highest, room->fSiteNo);
  return highest;
}

bool TRoomTDList::IfPeriodLimitExceeded() const {
  // Without a period list the limit is 0, so a room used for a single period exceeds it.
  const int periods = PeriodTDList ? PeriodTDList->Count() : 0;
  for (const TRoomTD* room : Records())
    if (room->GetPeriods() > periods) return true;
  return false;
}

TRoomTD* TRoomTDList::ObjectFromStatusId(const QString& AIdentifier) const {
  TRoomTD* found = nullptr;
  // The loop runs to the end so that the last match wins. A room without a status id is matched by
  // its code.
  for (TRoomTD* room : Records())
    if (room->GetStatusId() == AIdentifier) found = room;
  return found;
}

namespace {
// Gives no entries for a single site. The count comes from MiscTD, not from the site numbers of
// the rooms.
QStringList SiteEntries(const QString& prefix) {
  QStringList entries;
  const int sites = TMiscTD::NoSitesOf(MiscTD);
  if (sites > 1)
    for (int n = 1; n <= sites; ++n) entries.append(prefix + QString::number(n));
  return entries;
}
}  // namespace

void TRoomTDList::FillGridComboRooms(TAdvStringGrid* AGrid, int ANameFormat, int ANoStudents) const {
  if (!AGrid) return;
  QStringList items;
  if (ANoStudents != 0) {
    for (const TRoomTD* room : Records()) {
      QString text = room->NameFormat(ANameFormat);
      const int deficit = room->SeatDeficit(ANoStudents);
      if (deficit > 0) text += "  (seat deficit: " + QString::number(deficit) + ")";
      // Duplicates are tested after the deficit is appended, so two rooms with the same name but
      // different deficits both stay.
      if (!items.contains(text)) items.append(text);
    }
  } else if (RoomTDList) {
    RoomTDList->FillSLWithNames(items, ANameFormat);
  }
  // Sorting is turned off before the items are set, so that the sites stay ahead of the rooms.
  AGrid->SetComboSorted(false);
  AGrid->SetComboItems(SiteEntries(QStringLiteral("Site #")) + items);
}

void TRoomTDList::FillComboWithRoomsAndSiteNo(QComboBox* cb, int ANameFormat) const {
  if (!cb) return;
  // The rooms go in first; the sites are then inserted at positions 0, 1 and so on, which puts
  // them in front in ascending order.
  FillCombobox(cb, ANameFormat);
  const QStringList sites = SiteEntries(QStringLiteral(" Site #"));
  for (int i = 0; i < sites.size(); ++i) cb->insertItem(i, sites.at(i));
}

void TRoomTDList::SortOnSiteNo() {
  if (TMiscTD::NoSitesOf(MiscTD) <= 1) return;
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* ra = static_cast<const TRoomTD*>(a);
    const auto* rb = static_cast<const TRoomTD*>(b);
    // Rooms on the same site keep to their order numbers.
    return ra->fSiteNo != rb->fSiteNo ? ra->fSiteNo < rb->fSiteNo : ra->GetOrderNo() < rb->GetOrderNo();
  });
}

TRoomTDList* RoomList() { return ModuleCopy(RoomSOList, RoomTDList, RoomDOList, RoomQVList); }

TRoomTD* RoomTDObj(int AOrderNo) { return RoomTDList ? RoomTDList->ItemFromNumber(AOrderNo) : nullptr; }

TRoomTD* TheRoomTDObj() { return TheObjectOf<TRoomTD>(lnNil, lnRoomTD, lnRoomDO, lnRoomQV); }

int SiteNoFromRoomCode(const QString& ACode) {
  // The match is exact and the site is read from the last character, "Site #3" giving 3. This
  // works only for one-digit sites: an entry "#10" would give 0.
  static const char* const kSites[] = {"#1", "#2", "#3", "#4", "Site #1", "Site #2", "Site #3", "Site #4"};
  for (const char* site : kSites)
    if (ACode == QLatin1String(site)) return ACode.back().unicode() - '0';
  return 1;
}
