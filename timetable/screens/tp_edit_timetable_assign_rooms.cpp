// Automatic room assignment of the edit-timetable task: room usage records first, double periods before
// single lessons, then the rooms of each lesson's site.
#include <QHash>
#include <QSet>
#include <QVBoxLayout>
#include <vector>

#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/screens/tp_edit_room_assign_form.h"
#include "timetable/screens/tp_edit_timetable_unit.h"
#include "core/project.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/grid/list_methods.h"

TPEditRoomAssignF::TPEditRoomAssignF(QWidget* parent) : QDialog(parent) {
  setObjectName("TPEditRoomAssignF");
  setWindowTitle("Assign Rooms");
  auto* layout = new QVBoxLayout(this);
  rgAssign = new TRadioGroup(this);
  rgAssign->setObjectName("rgAssign");
  rgAssign->setTitle("Which lessons need rooms assigned?");
  // The order of the items is the AWhich number that Run acts on, so an item moved or inserted
  // here changes which passes run.
  rgAssign->SetItems({"Double periods with classes or teachers in room usage records",
                      "Classes or teachers in room usage records", "Double periods", "All lessons"});
  rgAssign->SetItemIndex(3);
  layout->addWidget(rgAssign);
  AddOkCancelRow(this, layout, btnOK, btnCancel);
}

namespace TPEditTimetableUnit {
namespace {

// The state the passes test, read as the run goes: the lesson at each period and class row, and the
// rooms each period holds. Every room given goes through Give, which keeps the rooms held up to date.
class TRoomAssignment {
public:
  // Indexes the periods, then fills the lessons, the rooms held and the rooms by site from the
  // lists. The period index must come first, since the later loops use it to drop allocations
  // whose period isn't in the list.
  TRoomAssignment() {
    if (PeriodList())
      for (TPeriodTD* period : PeriodList()->Records()) fPeriods.push_back(period);
    for (std::size_t i = 0; i < fPeriods.size(); ++i) fIndex.insert(fPeriods[i], int(i));
    // Class rows count from 1, so a period takes fRows + 1 slots and slot 0 stays unused.
    fRows = NoClassRows();
    fLessons.assign(fPeriods.size() * std::size_t(fRows + 1), nullptr);
    fHeld.resize(fPeriods.size());
    // The first class group of the roll class in list order that is allocated there, as the look-up
    // of a class row finds it.
    if (ClassGroupList())
      for (TClassGroupTD* cg : ClassGroupList()->Records()) {
        TGroupTD* group = cg->GetGroup();
        if (!group) continue;
        for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
          const int p = fIndex.value(a->fPeriod, -1);
          if (p < 0) continue;
          for (TClassTD* c : cg->ListClasses()) {
            const int row = c->GetClassRow();
            if (row >= 1 && row <= fRows && !Lesson(p, row)) fLessons[Slot(p, row)] = c;
          }
        }
      }
    if (GroupList())
      for (TGroupTD* group : GroupList()->Records())
        for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated) {
          const int p = fIndex.value(a->fPeriod, -1);
          if (p < 0) continue;
          for (TClassTD* c : group->GetListClasses())
            if (TRoomTD* room = c->RoomFromPeriod(a->fPeriod); room && room != RmBlank) fHeld[std::size_t(p)].insert(room);
        }
    if (RoomList())
      for (TRoomTD* room : RoomList()->Records()) fSiteRooms[room->GetSiteNo()].push_back(room);
  }

  // The first pass runs for any choice. Choice 1 adds single lessons with a record, 2 adds doubles
  // by site, and 3 runs all four, so lessons tied to particular rooms are served before the
  // general passes use those rooms up.
  void Run(int AWhich) {
    Pass1();
    if (AWhich == 1 || AWhich == 3) Pass2();
    if (AWhich == 2 || AWhich == 3) Pass3();
    if (AWhich == 3) Pass4();
  }

private:
  // With 10 rows, period 2 and row 3 land at 2 * 11 + 3 = 25.
  std::size_t Slot(int p, int row) const { return std::size_t(p) * std::size_t(fRows + 1) + std::size_t(row); }
  TClassTD* Lesson(int p, int row) const { return fLessons[Slot(p, row)]; }
  int Periods() const { return int(fPeriods.size()); }
  // The period before a period on which a double may end; -1 when it is no such period.
  int DoubleStart(int p) const { return p >= 1 && fPeriods[std::size_t(p)]->GetDoubles() ? p - 1 : -1; }

  bool Free(const TRoomTD* ARoom, int p) const {
    return !ARoom->IfPeriodUnavailableFromPeriod(fPeriods[std::size_t(p)]) && !fHeld[std::size_t(p)].contains(ARoom);
  }
  int Students(const TClassTD* AClass) {
    auto found = fStudents.constFind(AClass);
    if (found == fStudents.cend()) found = fStudents.insert(AClass, NoStudentsInClass(AClass));
    return *found;
  }
  bool Seats(const TRoomTD* ARoom, const TClassTD* AClass) {
    // A seat count of 0 stands for no limit. Otherwise an exact fit passes: 25 students go into 25
    // seats but not into 24.
    return ARoom->GetSeats() == 0 || Students(AClass) <= ARoom->GetSeats();
  }
  // A blanked room counts as a room here because RmBlank isn't null, so the passes leave a lesson
  // alone whose room was blanked.
  bool HasRoom(TClassTD* AClass, int p) const { return AClass->RoomFromPeriod(fPeriods[std::size_t(p)]) != nullptr; }
  bool HasTeacher(TClassTD* AClass, int p) const {
    return AClass->TeacherFromPeriod(fPeriods[std::size_t(p)]) != nullptr;
  }
  void Give(int p, TClassTD* AClass, TRoomTD* ARoom) {
    // This writes a room edit for the one period and doesn't touch the class's own room.
    AssignRoom(fPeriods[std::size_t(p)], AClass, ARoom);
    fHeld[std::size_t(p)].insert(ARoom);
  }
  static bool Matches(const TRURTD* ARUR, const TClassTD* AClass) {
    // One list is enough for a match. An empty list matches nothing, so a record with both lists
    // empty serves no lesson.
    return (!ARUR->_ListTeachers.IsEmpty() && ARUR->_ListTeachers.Contains(AClass->GetTeacher())) ||
           (!ARUR->_ListClassNames.IsEmpty() && ARUR->_ListClassNames.Contains(AClass->GetClassName()));
  }
  // A of the pair may go on: class name, teacher in P and no room in P; B the same lesson's second half.
  bool PairReady(TClassTD* A, TClassTD* B, int p) const {
    // Whether B already has a room is left to the caller: Pass1 then rejects the pair, while Pass3
    // still rooms A alone.
    return A && B && A->GetClassName() && HasTeacher(A, p) && !HasRoom(A, p) &&
           B->GetClassName() == A->GetClassName() && B->GetTeacher() == A->GetTeacher();
  }
  std::vector<TRURTD*> Records() const {
    std::vector<TRURTD*> records;
    if (RURTDList)
      for (TRURTD* rur : RURTDList->Records()) records.push_back(rur);
    return records;
  }
  const std::vector<TRoomTD*>& SiteRooms(int s) const {
    static const std::vector<TRoomTD*> none;
    const auto found = fSiteRooms.constFind(s);
    return found == fSiteRooms.cend() ? none : *found;
  }
  // Sites run from 1 to the site count, so a room with a site number outside that range isn't
  // offered by the passes that go by site.
  QList<int> SitesUsed() const {
    QList<int> sites;
    for (int s = 1, n = TMiscTD::NoSitesOf(GetMiscTD()); s <= n; ++s)
      if (!SiteRooms(s).empty()) sites << s;
    return sites;
  }

  // Gives double periods a room from a usage record, all or nothing: the room must be free in both
  // periods, so a record without such a room gives nothing and a later record may still serve the
  // pair.
  void Pass1() {
    const std::vector<TRURTD*> records = Records();
    if (records.empty()) return;
    for (int p = 0; p < Periods(); ++p) {
      const int q = DoubleStart(p);
      if (q < 0) continue;
      for (TRURTD* rur : records)
        for (int k = 1; k <= fRows; ++k) {
          TClassTD* A = Lesson(p, k);
          TClassTD* B = Lesson(q, k);
          if (!PairReady(A, B, p) || HasRoom(B, q) || !Matches(rur, A)) continue;
          for (TRoomTD* room : rur->_ListRooms) {
            if (!room || !Free(room, p) || !Free(room, q) || !Seats(room, A)) continue;
            Give(p, A, room);
            Give(q, B, room);
            break;
          }
        }
    }
  }

  // Serves lessons one at a time, with the records tried inside the lesson loop: the first record
  // that applies and has a fitting room wins, and a record whose rooms are all taken passes the
  // lesson on to the next.
  void Pass2() {
    const std::vector<TRURTD*> records = Records();
    if (records.empty()) return;
    for (int p = 0; p < Periods(); ++p)
      for (int k = 1; k <= fRows; ++k) {
        TClassTD* A = Lesson(p, k);
        if (!A || HasRoom(A, p)) continue;
        bool given = false;
        for (TRURTD* rur : records) {
          const bool applies =
              (!rur->_ListTeachers.IsEmpty() && HasTeacher(A, p) && rur->_ListTeachers.Contains(A->GetTeacher())) ||
              (!rur->_ListClassNames.IsEmpty() && A->GetClassName() &&
               rur->_ListClassNames.Contains(A->GetClassName()));
          if (!applies) continue;
          for (TRoomTD* room : rur->_ListRooms)
            if (room && Free(room, p) && Seats(room, A)) {
              Give(p, A, room);
              given = true;
              break;
            }
          if (given) break;
        }
      }
  }

  // Rooms doubles from their site, working from the last class row up. The later half gets the
  // first room that suits it; the earlier half joins it when it is on the same site, has no room
  // yet and finds that room free. An earlier half left without a room is tried again by Pass4 in a
  // full run.
  void Pass3() {
    for (const int s : SitesUsed())
      for (int p = 0; p < Periods(); ++p) {
        const int q = DoubleStart(p);
        if (q < 0) continue;
        for (int k = fRows; k >= 1; --k) {
          TClassTD* A = Lesson(p, k);
          TClassTD* B = Lesson(q, k);
          if (!PairReady(A, B, p) || A->GetSiteNo() != s) continue;
          for (TRoomTD* room : SiteRooms(s)) {
            if (!Free(room, p) || !Seats(room, A)) continue;
            Give(p, A, room);
            if (B->GetSiteNo() == s && !HasRoom(B, q) && Free(room, q)) Give(q, B, room);
            break;
          }
        }
      }
  }

  // Takes the lessons still without a room, with no look at doubles, again from the last row up.
  void Pass4() {
    for (const int s : SitesUsed())
      for (int p = 0; p < Periods(); ++p)
        for (int k = fRows; k >= 1; --k) {
          TClassTD* A = Lesson(p, k);
          if (!A || A->GetSiteNo() != s || !A->GetClassName() || !HasTeacher(A, p) || HasRoom(A, p)) continue;
          for (TRoomTD* room : SiteRooms(s))
            if (Free(room, p) && Seats(room, A)) {
              Give(p, A, room);
              break;
            }
        }
  }

  // The position in this list is the period number p used by the other tables; it counts from 0
  // and is not an order number.
  std::vector<TPeriodTD*> fPeriods;
  QHash<const TPeriodTD*, int> fIndex;
  int fRows = 0;
  std::vector<TClassTD*> fLessons;
  std::vector<QSet<const TRoomTD*>> fHeld;
  QHash<int, std::vector<TRoomTD*>> fSiteRooms;
  QHash<const TClassTD*, int> fStudents;
};

}  // namespace

void AssignRoomsFor(int AWhich) {
  if (AWhich < 0 || AWhich > 3) return;
  TRoomAssignment().Run(AWhich);
}

void AssignRooms() {
  ModalService::TBusyCursor busy;
  TPEditRoomAssignF form;
  form.rgAssign->SetItemIndex(3);
  // Without a chosen item the index is negative and nothing is assigned. A confirmed run sets the
  // changed flag even when no lesson got a room.
  if (ModalService::ExecForm(form) == mrOk && form.rgAssign->ItemIndex() >= 0) {
    AssignRoomsFor(form.rgAssign->ItemIndex());
    if (Project) Project->SetDataHasChanged();
  }
  MainListColRow();
}

}  // namespace TPEditTimetableUnit
