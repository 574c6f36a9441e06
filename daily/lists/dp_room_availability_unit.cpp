/*
 * Marks rooms as available or unavailable, with a reason, for one session or for the whole day,
 * working from the selected cell of the main grid. A row leads to a room by its order number and a
 * column to a session of the day; together they lead to a status record, which may not exist yet.
 * The period and day commands toggle: they undo a change or set one, and then Rebuild refreshes
 * the lists and buttons. Statuses held by an activity are refused or reported when a change is
 * set. InstallRoomAvailabilityUnit binds the entry points to the names used by the task routines
 * and buttons.
 */
#include "daily/lists/dp_room_availability_unit.h"

#include <QStringList>

#include "core/base_name.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace DPRoomAvailabilityUnit {

namespace {

const char* const kActivityHeld =
    "This room has been made unavailable by an activity. Edits for this period must be completed on the activity "
    "screen.";

using TSessions = QList<TPeriodYardDutySessionTD*>;

// Without a day list the result is empty, so the loops over the day do nothing and no column finds
// a session.
TSessions DaySessions() {
  const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList();
  return day ? day->ItemList() : TSessions();
}

// The room of a row by the order number in its column 0, never by the row's position.
TRoomTD* FindRoom(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  const TRoomTDList* rooms = RoomList();
  // Row 0 is the heading row, and a selection beyond the last row finds no room either.
  if (!asg || !rooms || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  // A cell that does not hold a number gives no room; without this check its text would convert to
  // 0 and could match an order number.
  bool ok = false;
  const int orderNo = asg->Cells(0, ARow).toInt(&ok);
  if (!ok) return nullptr;
  for (TRoomTD* room : rooms->Records())
    if (room->GetOrderNo() == orderNo) return room;
  return nullptr;
}

// Sessions start at column 2, so column 2 is index 0 and column 5 is index 3. Columns 0 and 1, and
// those past the last session, give null.
TPeriodYardDutySessionTD* FindPeriodYardDutySession(int ACol) {
  const TSessions sessions = DaySessions();
  const int index = ACol - 2;
  return index >= 0 && index < sessions.size() ? sessions[index] : nullptr;
}

TRoomTD* SelectedRoom() { return GetAsg() ? FindRoom(GetAsg()->Row()) : nullptr; }
TPeriodYardDutySessionTD* SelectedSession() { return GetAsg() ? FindPeriodYardDutySession(GetAsg()->Col()) : nullptr; }

// The room's status at the session; a missing room or session is the selected cell's.
TRoomStatusDO* GetRoomStatus(TRoomTD* ARoom = nullptr, TPeriodYardDutySessionTD* ASession = nullptr) {
  // Null can mean that nothing is selected or that the cell has no status yet. Callers that must
  // tell these apart test the room and the session themselves.
  TRoomTD* room = ARoom ? ARoom : SelectedRoom();
  TPeriodYardDutySessionTD* session = ASession ? ASession : SelectedSession();
  return room && session ? RoomStatusOf(room, session) : nullptr;
}

// Takes null as not held. Both a reason and the activity mark are needed, so a status whose reason
// was set by hand can still be changed.
bool ActivityHeld(const TRoomStatusDO* AStatus) {
  return AStatus && AStatus->GetAvailabilityReason() && AStatus->fDayActivityStatus;
}

// Needs an existing status, unlike ActivityHeld.
bool Changed(const TRoomStatusDO* AStatus) { return AStatus->MadeAvailable() || AStatus->MadeCanNotUse(); }

// Null means that no reason was chosen or found, and callers then leave the statuses as they are.
// The chosen text is looked up in the same name format the pick form used, since otherwise it
// might not match.
TRoomAvailabilityReasonDO* PickReason() {
  const TNamePick pick = PickNameFromListType(ltRoomAvailabilityReasonDO, QString());
  if (!pick.Chosen() || !NamePickF || !RoomAvailabilityReasonDOList) return nullptr;
  return static_cast<TRoomAvailabilityReasonDO*>(
      RoomAvailabilityReasonDOList->ObjectFromNameFormat(pick.Text, NamePickF->NameFormat()));
}

// The lessons of the status leave their replacement rooms (and notes) and their room edits.
void ClearLessonMoves(TRoomStatusDO* AStatus) {
  AStatus->ClearReplacements();
  AStatus->ClearEdits();
}

// The reason and the kind are set together, so a status changed from unavailable to available does
// not keep its old flag.
void SetReason(TRoomStatusDO* AStatus, TRoomAvailabilityReasonDO* AReason, bool AAvailable) {
  AStatus->fAvailabilityReason = AReason;
  AStatus->fIsAvailable = AAvailable;
}

// Yard duty is tested first; any other session is named by its period.
QString EntryCode(const TPeriodYardDutySessionTD* ASession) {
  if (const TYardDutySessionTD* yardDuty = ASession->GetYardDutySession()) return TBaseName::CodeOf(yardDuty);
  return TBaseName::CodeOf(ASession->fPeriod);
}

void ReportActivitySessions(const QStringList& ACodes) {
  if (ACodes.isEmpty()) return;
  ShowInfo("This room has been made unavailable for an activity for \r" + ACodes.join(", ") +
           "\rThese were not changed.");
}

// The buttons come last because they depend on the selected cell and its status after the change.
void Rebuild() {
  MainListColRow();
  SuppList();
  ButtonsEnabled();
}

// One period's toggle: a change of the kind undone, otherwise the room set to the kind with a reason.
void TogglePeriod(TRoomAvailabilityReasonDO* AReason, bool AAvailable) {
  TRoomTD* room = SelectedRoom();
  TPeriodYardDutySessionTD* session = SelectedSession();
  if (!room || !session) return;
  // An existing status is changed in place, while a cell without one gets a new record further
  // down.
  if (TRoomStatusDO* status = GetRoomStatus(room, session)) {
    if (ActivityHeld(status)) {
      ShowInfo(QString::fromLatin1(kActivityHeld));
      return;
    }
    // Making available undoes either change and frees the lessons; making unavailable undoes only its own.
    if (AAvailable ? Changed(status) : status->MadeCanNotUse()) {
      // Clearing the reason is what undoes a change. If the room was made unavailable, the
      // available command comes here first and asks for nothing; only a further call sets the room
      // available with a reason.
      status->fAvailabilityReason = nullptr;
      if (AAvailable) ClearLessonMoves(status);
    } else {
      // A reason passed in, as from a double click, is used without asking. If the pick is
      // cancelled, the function leaves before anything is changed or rebuilt.
      TRoomAvailabilityReasonDO* reason = AReason ? AReason : PickReason();
      if (!reason) return;
      SetReason(status, reason, AAvailable);
    }
  } else {
    TRoomAvailabilityReasonDO* reason = AReason ? AReason : PickReason();
    if (!reason) return;
    RoomStatusList()->AddRoomAvailability(session, room, reason, AAvailable);
  }
  Rebuild();
}

// The selected cell decides for the whole day: if it already has a change of the same kind, that
// change is removed from the day, otherwise the kind is set throughout. Unlike the period command,
// making available does not undo an unavailable cell here but overwrites it.
void ToggleDay(bool AAvailable) {
  TRoomStatusDO* status = GetRoomStatus();
  if (!SelectedRoom() || !SelectedSession()) return;
  if (ActivityHeld(status)) {
    ShowInfo(QString::fromLatin1(kActivityHeld));
    return;
  }
  if (status && (AAvailable ? status->MadeAvailable() : status->MadeCanNotUse()))
    RemoveSameAvailabilityFromDay(status, AAvailable);
  else
    AddSameAvailabilityToDay(status, AAvailable);
  Rebuild();
}

}  // namespace

// The buttons are set after the main list is filled, because their state is read from its selected
// cell.
void FormatDisplay() {
  lblSelected1(ltRoomDO);
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  // Heading rows and the columns before the sessions do not count as a cell, so all the buttons
  // below are disabled there.
  const bool cell = asg && asg->Row() >= 1 && asg->Col() >= 2 && SelectedRoom() && SelectedSession();
  const TRoomStatusDO* status = cell ? GetRoomStatus() : nullptr;
  for (const char* name : {"RemoveDay", "UnavailablePeriod", "UnavailableDay"})
    sbButtonEnabled(QString::fromLatin1(name), cell);
  // Enabled only when the status has classes to act on.
  sbButtonEnabled(QStringLiteral("RemovePeriod"), status && !status->Classes().IsEmpty());
  // A reason set by an activity cannot be edited here, and this condition is where that is
  // enforced, as EditReason does not test it.
  sbButtonEnabled(QStringLiteral("EditReason"), status && status->GetAvailabilityReason() && !status->fDayActivityStatus);
}

// Clicking a row without a room keeps the last stored room number, but the supplementary list and
// the buttons are still refreshed.
void sgClick(int ACol, int) {
  if (TRoomTD* room = SelectedRoom()) SetTheNumber(room->GetOrderNo(), lnRoomDO);
  SuppListAtSessionColumn(ACol);
  ButtonsEnabled();
}

// Chooses the kind and reason for a quick toggle. A cell with a change passes on its own kind, so
// the toggle can undo it. If session 4 is blank and session 2 is unavailable, session 4 becomes
// unavailable for the same reason. If the room has no change all day, it is made available and the
// reason is asked for.
void sgDoubleClick(int, int) {
  TRoomTD* room = SelectedRoom();
  TPeriodYardDutySessionTD* selected = SelectedSession();
  if (!room || !selected) return;
  bool available = true;
  TRoomAvailabilityReasonDO* reason = nullptr;
  const TRoomStatusDO* status = GetRoomStatus(room, selected);
  if (status && status->GetAvailabilityReason()) {
    available = status->fIsAvailable;
    reason = status->GetAvailabilityReason();
  } else {
    // The day's first change of the room elsewhere is repeated here without asking.
    for (TPeriodYardDutySessionTD* session : DaySessions()) {
      if (session == selected) continue;
      const TRoomStatusDO* other = RoomStatusOf(room, session);
      if (other && other->GetAvailabilityReason()) {
        available = other->GetAvailability();
        reason = other->GetAvailabilityReason();
        break;
      }
    }
  }
  if (available)
    AvailablePeriod(reason);
  else
    UnavailablePeriod(reason);
}

void AvailablePeriod(TRoomAvailabilityReasonDO* AReason) { TogglePeriod(AReason, true); }
void UnavailablePeriod(TRoomAvailabilityReasonDO* AReason) { TogglePeriod(AReason, false); }
void AvailableDay() { ToggleDay(true); }
void UnavailableDay() { ToggleDay(false); }

// Works from the status if there is one and otherwise from the selected cell. The reason is asked
// for once and used for the whole day; cancelling changes no session.
void AddSameAvailabilityToDay(TRoomStatusDO* AStatus, bool AAvailable) {
  TRoomTD* room = AStatus ? AStatus->Room() : SelectedRoom();
  TPeriodYardDutySessionTD* clicked = AStatus ? AStatus->Session() : SelectedSession();
  if (!room || !clicked) return;
  TRoomAvailabilityReasonDO* reason = PickReason();
  if (!reason) return;
  // The clicked session is set first, without the CanSetAvailable test, and the loop then passes
  // over it.
  if (AStatus)
    SetReason(AStatus, reason, AAvailable);
  else
    RoomStatusList()->AddRoomAvailability(clicked, room, reason, AAvailable);
  QStringList skipped;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    if (session == clicked) continue;
    TRoomStatusDO* status = RoomStatusOf(room, session);
    // Sessions held by an activity are left alone and listed for the user, and those without a
    // status get a new one. A status that fails CanSetAvailable is passed over without a message.
    if (ActivityHeld(status))
      skipped << EntryCode(session);
    else if (!status)
      RoomStatusList()->AddRoomAvailability(session, room, reason, AAvailable);
    else if (status->CanSetAvailable())
      SetReason(status, reason, AAvailable);
  }
  ReportActivitySessions(skipped);
}

void RemoveSameAvailabilityFromDay(TRoomStatusDO* AStatus, bool AAvailable) {
  if (!AStatus) return;
  // Kept before the next lines clear it, because the loop compares the other sessions with it.
  // Only changes with this same reason and kind lose their reason; one made for a different reason
  // keeps it.
  const TRoomAvailabilityReasonDO* reason = AStatus->fAvailabilityReason;
  TPeriodYardDutySessionTD* clicked = AStatus->Session();
  AStatus->fAvailabilityReason = nullptr;
  QStringList skipped;
  for (TPeriodYardDutySessionTD* session : DaySessions()) {
    if (session == clicked) continue;
    TRoomStatusDO* status = RoomStatusOf(AStatus->Room(), session);
    if (!status) continue;
    if (ActivityHeld(status))
      skipped << EntryCode(session);
    else if (status->fAvailabilityReason == reason && (AAvailable ? status->MadeAvailable() : status->MadeCanNotUse()))
      status->fAvailabilityReason = nullptr;
    ClearLessonMoves(status);
  }
  ReportActivitySessions(skipped);
}

// Replaces only the reason; whether the room is available stays as it was. Cancelling the pick
// leaves the status unchanged.
void EditReason() {
  TRoomStatusDO* status = GetRoomStatus();
  if (!status) return;
  TRoomAvailabilityReasonDO* reason = PickReason();
  if (!reason) return;
  status->fAvailabilityReason = reason;
  Rebuild();
}

}  // namespace DPRoomAvailabilityUnit

// Each routine name is declared with the same signature it is then bound with: no arguments for
// the display routines, column and row for the clicks.
void InstallRoomAvailabilityUnit() {
  using namespace DPRoomAvailabilityUnit;
  const QString unit = QStringLiteral("DPRoomAvailabilityUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  for (const char* name : {"sgClick", "sgDoubleClick"}) DeclareTaskRoutine<void(int, int)>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void(int, int)>(unit + "sgClick", [](int c, int r) { sgClick(c, r); });
  BindTaskRoutine<void(int, int)>(unit + "sgDoubleClick", [](int c, int r) { sgDoubleClick(c, r); });
  // The "(nil)" belongs to the action's name. These actions pass no reason, so the user is asked
  // for one whenever a change is set and not undone.
  BindButtonAction(QStringLiteral("AvailablePeriod(nil)"), [] { AvailablePeriod(nullptr); });
  BindButtonAction(QStringLiteral("AvailableDay"), [] { AvailableDay(); });
  BindButtonAction(QStringLiteral("UnavailablePeriod(nil)"), [] { UnavailablePeriod(nullptr); });
  BindButtonAction(QStringLiteral("UnavailableDay"), [] { UnavailableDay(); });
  BindButtonAction(unit + "EditReason", [] { EditReason(); });
}
