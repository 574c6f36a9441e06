/*
 * Gives a replacement room to lessons and activities that need one, or takes it away again. The
 * upper grid lists the rows needing a room, the lower one the rooms to choose from; key cells of a
 * row lead back to a TRoomStatusDO and, for a lesson, to its TClassStatusDO, where the change is
 * made. The grids are then rebuilt, the upper before the lower. A room comes either from the lower
 * grid's selected row, through sgDbClickTop, or from a dialog, through SelectReplacement, which
 * may ask for confirmation.
 */
#include "daily/lists/dp_reassign_rooms_unit.h"

#include <algorithm>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/the_number.h"
#include "daily/lists/replacement_grids_do.h"
#include "daily/lists/replacements_form_grids.h"
#include "daily/lists/room_reassign_grids_do.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace DPReassignRoomsUnit {

namespace {

namespace Col = ReassignRoomsTop;

TAdvStringGrid* TopGrid() { return ReplacementsTopGrid(); }
TAdvStringGrid* BtmGrid() { return ReplacementsBtmGrid(); }

// Tells whether the upper grid holds this screen's list: the column count must match before the
// Col positions can be relied on, and an empty session position in row 1 means there are no real
// rows.
bool TopHasRows(const TAdvStringGrid* top) {
  return top && top->RowCount() > 1 && top->ColCount() == Col::ColCount && !top->Cells(Col::SessionPos, 1).isEmpty();
}
bool BtmHasRows(const TAdvStringGrid* btm) {
  return btm && btm->RowCount() > 1 && btm->Cells(btm->ColCount() - 1, 0) == QLatin1String("RoomID");
}

// Gives -1 without a usable row; TopCell then returns an empty text, which its callers read as no
// key, no mark or, through toInt, 0.
int TopRow() {
  const TAdvStringGrid* top = TopGrid();
  return TopHasRows(top) && top->Row() >= 1 && top->Row() < top->RowCount() ? top->Row() : -1;
}
QString TopCell(int ACol) {
  const int row = TopRow();
  return row > 0 ? TopGrid()->Cells(ACol, row) : QString();
}

// The lesson of the row: only a lesson row names one.
TClassStatusDO* FindClassCode(const TRoomStatusDO* AStatus) {
  if (!AStatus || TopCell(Col::IsExtra) != QLatin1String("0")) return nullptr;
  return AStatus->fClasses.Value(TopCell(Col::ClassCode));
}

// Null for an extra row or an empty key. Callers store the result in TheClassDOObj even then, so
// the class of an earlier row does not linger there.
TClassTD* FindClassTop() {
  const QString key = TopCell(Col::ClassCode);
  return key.isEmpty() || TopCell(Col::IsExtra) != QLatin1String("0") ? nullptr : ClassObjFromClassGroupRowID(key);
}

TRoomTD* RoomFromListName(const QString& AText) {
  const TRoomTDList* rooms = RoomList();
  return rooms ? static_cast<TRoomTD*>(rooms->ObjectFromNameListFormat(AText)) : nullptr;
}

// The room of the lower grid's selected row, by the GUID in its last column.
TRoomTD* BtmRoom() {
  const TAdvStringGrid* btm = BtmGrid();
  const TRoomTDList* rooms = RoomList();
  if (!BtmHasRows(btm) || !rooms || btm->Row() < 1 || btm->Row() >= btm->RowCount()) return nullptr;
  const QString guid = btm->Cells(btm->ColCount() - 1, btm->Row());
  return guid.isEmpty() ? nullptr : static_cast<TRoomTD*>(rooms->ObjectFromGuid(guid));
}

// A lesson that does not count as the sharing one of its room but shares it at the period leads the
// others that do: they follow what it is given or loses.
bool LeadsSharedRoom(const TClassStatusDO* AClassStatus) {
  TClassTD* cls = AClassStatus->fClass;
  const TPeriodYardDutySessionTD* session = AClassStatus->Session();
  TPeriodTD* period = session ? session->GetPeriod() : nullptr;
  return cls && period && !cls->RoomShareForPeriod(period) && cls->RoomShareAllForPeriod(period);
}

// Empty unless the lesson leads. With A leading and B following in one room, a room given to A
// goes to B as well, while a room given to B leaves A as it is.
QList<TClassStatusDO*> SharingPartners(const TClassStatusDO* AClassStatus) {
  QList<TClassStatusDO*> partners;
  if (!LeadsSharedRoom(AClassStatus)) return partners;
  TPeriodTD* period = AClassStatus->Session()->GetPeriod();
  for (TClassStatusDO* other : AClassStatus->fRoomStatus->fClasses.Values())
    if (other != AClassStatus && other->fClass && other->fClass->RoomShareForPeriod(period)) partners << other;
  return partners;
}

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// A partner that already has a replacement keeps it. Taking away is less selective: sgDbClickTop
// clears a partner's replacement whatever room it is.
void GiveReplacement(TClassStatusDO* AClassStatus, TRoomTD* ARoom) {
  AClassStatus->AddReplacement(ARoom, false);
  for (TClassStatusDO* partner : SharingPartners(AClassStatus))
    if (!partner->fReplacement) partner->AddReplacement(ARoom, false);
  Changed();
}

void LinkExtraRoom(TRoomStatusDO* AStatus, TRoomTD* ARoom) {
  AStatus->AddExtraReplacment(ARoom);
  Changed();
}

// Rebuilds the upper grid, keeping the selected row where it was.
void RebuildTop() { RebuildKeepingRow(TopGrid(), ListDPReassignRoomsTop); }

// The last argument tells the list whether the upper grid has rows, so the upper grid has to be
// rebuilt first.
void RebuildBtm() { ListDPReassignRoomsBtm(BtmGrid(), DPReplacementsPeriodIndex, TopHasRows(TopGrid())); }

// The picked room at the row's session: refused, asked about or accepted.
bool ConfirmRoom(const TRoomStatusDO* ARowStatus, TRoomTD* ARoom) {
  if (TBaseName::CodeOf(ARoom) == TBaseName::CodeOf(ARowStatus->Room())) {
    ShowInfo("This class has been removed from this room on [10A] Change Room Availability. To reassign it to this "
             "room, go to [10A] and change the room availability.");
    return false;
  }
  const TRoomStatusDO* picked = RoomStatusOf(ARoom, ARowStatus->Session());
  if (!picked) return true;
  const QString name = ARoom->NameListFormat();
  // Being unusable is asked about first and settles the matter, so a room both unusable and in use
  // raises one question, not two.
  if (picked->MadeCanNotUse()) {
    const TRoomAvailabilityReasonDO* reason = picked->GetAvailabilityReason();
    return ShowQuestion(name + " has been made Unavailable for " + (reason ? reason->NameListFormat() : QString()) +
                        ". Do you want to proceed?");
  }
  // Lessons count only while they still use the room, not when it was made available or its
  // classes are cancelled. A room whose classes are cancelled is still in use if it already
  // replaces another lesson's room or serves an activity.
  const bool lessons = !picked->fClasses.IsEmpty() && !picked->MadeAvailable() && !picked->ClassesCancelled();
  if (lessons || !picked->fActivityExtraReplacementOrigins.IsEmpty() || !picked->fReplacementClasses.IsEmpty())
    return ShowQuestion(name + " is in use this period.  Do you want to proceed?");
  return true;
}

}  // namespace

bool UseEmergency() { return TopCell(Col::IsEmergency) == QLatin1String("1"); }

TPeriodYardDutySessionTD* FindPeriodTop() {
  // The position counts from 1, so 3 gives sessions[2]. With no row the text is empty, toInt gives
  // 0 and the result is null.
  const int pos = TopCell(Col::SessionPos).toInt();
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  return pos >= 1 && pos <= sessions.size() ? sessions[pos - 1] : nullptr;
}

TRoomStatusDO* GetRoomStatusTop() {
  const TRoomStatusList* list = RoomStatusList();
  if (!list || TopRow() < 1) return nullptr;
  return list->GetStatusFromKeys(TopCell(Col::SessionKey), TopCell(Col::RoomId));
}

void ButtonsEnabled() {
  const bool rows = TopHasRows(TopGrid()) && TopRow() > 0;
  // A composite row stays open for selection even with a room in it; otherwise an assigned room
  // switches from Select to Delete. With no row, free is true but rows keeps both buttons off.
  const bool free = TopCell(Col::AssignedRoom).isEmpty() || TopCell(Col::IsComposite) == QLatin1String("1");
  sbButtonEnabled(QStringLiteral("Select"), rows && free);
  sbButtonEnabled(QStringLiteral("Delete"), rows && !free);
}

void FindNextRep() {
  TAdvStringGrid* top = TopGrid();
  if (RegD()->fDPReassignRoomIncludeNoRoomClasses || !TopHasRows(top)) return;
  const int from = std::max(1, top->Row());
  // With row 2 just filled, row 3 filled and row 4 empty, the search stops at 4. It also stops at
  // the last row whatever that holds, hence the second look at the cell: if rows 3 to 5 are all
  // filled, the selection stays on 2. It does not wrap round to earlier rows.
  int row = from;
  while (row < top->RowCount() - 1 && !top->Cells(Col::AssignedRoom, row).isEmpty()) ++row;
  if (row != from && top->Cells(Col::AssignedRoom, row).isEmpty()) top->SetRow(row);
}

void sgClickTop() {
  TAdvStringGrid* top = TopGrid();
  if (!top) return;
  const int col = top->Col();
  int kind = 3;
  if (col == Col::Teacher) kind = 1;
  else if (col == Col::TimetabledRoom || col == Col::AssignedRoom) kind = 2;
  else if (col == Col::Students) kind = 0;
  // Stored even when there are no rows: 1 for the teacher column, 2 for either room column, 0 for
  // students and 3 for the rest.
  RegD()->fDPReplacementsSuppList = kind;
  if (!TopHasRows(top)) return;
  if (top->Row() < 1) top->SetRow(1);
  TAdvStringGrid* btm = BtmGrid();
  if (btm && btm->RowCount() > 1 && btm->Row() < 1) btm->SetRow(1);
  SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
  RebuildBtm();
  TheClassDOObj = FindClassTop();
  ButtonsEnabled();
  // The supplementary list is hidden first and shown again only if the cell leads to a teacher, a
  // room or a student count above 0.
  SupplistVisibleFalse();
  if (kind == 1 && col == Col::Teacher) {
    // An emergency teacher replacing the lesson's teacher is found among the emergency teachers.
    const QString name = TopCell(col);
    TBaseName* found = nullptr;
    if (UseEmergency()) {
      if (const TEmergencyTeacherDOList* list = EmergencyTeacherList()) found = list->ObjectFromNameListFormat(name);
    } else if (const TTeacherTDList* teachers = TeacherList()) {
      found = teachers->ObjectFromNameListFormat(name);
    }
    if (found) {
      SetTheNumber(found->GetOrderNo(), UseEmergency() ? lnEmergencyTeacherDO : lnTeacherDO);
      DisplaySuppList();
    }
  } else if (kind == 2) {
    if (TRoomTD* room = RoomFromListName(TopCell(col))) {
      SetTheNumber(room->GetOrderNo(), lnRoomDO);
      DisplaySuppList();
    }
  } else if (kind == 0 && TopCell(Col::Students).toInt() > 0) {
    DisplaySuppList();
  }
}

void sgClickBtm() {
  RegD()->fDPReplacementsSuppList = 2;
  const TAdvStringGrid* btm = BtmGrid();
  const int n = PeriodYardDutySessionDAYList() ? PeriodYardDutySessionDAYList()->Count() : 0;
  // The room's name is in column n + 1, so in column 9 on a day of 8 sessions; a text that matches
  // no room hides the supplementary list.
  TRoomTD* room = BtmHasRows(btm) && btm->Row() >= 1 ? RoomFromListName(btm->Cells(n + 1, btm->Row())) : nullptr;
  if (!room) {
    SupplistVisibleFalse();
    return;
  }
  SetTheNumber(room->GetOrderNo(), lnRoomDO);
  DisplaySuppList();
}

// One call either removes or gives, by what the row holds: a lesson's edit goes whatever
// AllowRemove says, a replacement goes only with AllowRemove, and a row with neither receives the
// lower grid's selected room. After a removal the row stays selected and sgClickTop refreshes what
// depends on it; after a room is given, FindNextRep moves on to the next open row.
void sgDbClickTop(bool AllowRemove) {
  if (!TopHasRows(TopGrid()) || !BtmHasRows(BtmGrid()) || TopRow() < 1) return;
  TRoomStatusDO* status = GetRoomStatusTop();
  if (!status) return;
  if (TClassStatusDO* cs = FindClassCode(status)) {
    if (cs->HasBeenEdited()) {
      cs->ClearEdit();
      for (TClassStatusDO* partner : SharingPartners(cs))
        if (partner->HasBeenEdited()) partner->ClearEdit();
      Changed();
      RebuildTop();
      sgClickTop();
    } else if (cs->fReplacement) {
      if (AllowRemove) {
        cs->ClearReplacement();
        for (TClassStatusDO* partner : SharingPartners(cs))
          if (partner->fReplacement) partner->ClearReplacement();
        Changed();
        RebuildTop();
        sgClickTop();
      }
    } else if (TRoomTD* room = BtmRoom()) {
      GiveReplacement(cs, room);
      RebuildTop();
      FindNextRep();
      ButtonsEnabled();
    }
  } else if (status->RequiresAnExtraReplacement()) {
    if (!status->fActivityExtraReplacement) {
      if (TRoomTD* room = BtmRoom()) {
        LinkExtraRoom(status, room);
        RebuildTop();
        FindNextRep();
        ButtonsEnabled();
      }
    } else if (AllowRemove) {
      status->ClearExtraReplacement();
      Changed();
      RebuildTop();
      sgClickTop();
    }
  }
  RebuildBtm();
}

void SelectReplacement() {
  if (TopRow() < 1) return;
  if (!TopCell(Col::AssignedRoom).isEmpty() && TopCell(Col::IsComposite) != QLatin1String("1")) {
    ShowInfo("The class, " + TopCell(Col::RollClass) + " (top grid), has a replacement room.");
    return;
  }
  TRoomStatusDO* status = GetRoomStatusTop();
  TClassStatusDO* cs = FindClassCode(status);
  if (!status || !status->RequiresAReplacement(cs)) return;
  SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
  TheClassDOObj = FindClassTop();
  const int timetabled = TheClassDOObj ? TheClassDOObj->GetNoStudentsTimetabledLesson() : 0;
  // The row's student count is passed on only if the class has no timetabled count: 24 timetabled
  // gives 0, while none timetabled and 18 in the cell gives 18. An extra row has no class and so
  // uses its cell. Both globals are set before the dialog opens.
  GlobalInteger = timetabled > 0 ? 0 : TopCell(Col::Students).toInt();
  const TNamePick pick = PickNameFromListType(ltRoomFreeSeatsDO, QString());
  if (!pick.Chosen() || !NamePickF) return;
  const TRoomTDList* rooms = RoomList();
  auto* room = rooms ? static_cast<TRoomTD*>(rooms->ObjectFromNameFormat(pick.Text, NamePickF->NameFormat())) : nullptr;
  if (!room || !ConfirmRoom(status, room)) return;
  if (cs)
    GiveReplacement(cs, room);
  else if (status->RequiresAnExtraReplacement())
    LinkExtraRoom(status, room);
  RebuildTop();
  FindNextRep();
  ButtonsEnabled();
  RebuildBtm();  // the room given is no longer free there
}

bool EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* top = TopGrid();
  if (ACol != Col::Notes || !TopHasRows(top) || ARow < 1 || ARow >= top->RowCount()) return false;
  // The row has to be selected before the lookups, which read the selected row and not ARow.
  top->SetRow(ARow);
  TRoomStatusDO* status = GetRoomStatusTop();
  if (!status) return false;
  // A lesson's note is kept in its class status, an activity's in the room status; false means
  // nothing was stored.
  if (TClassStatusDO* cs = FindClassCode(status))
    cs->fNote = AValue;
  else if (status->RequiresAnExtraReplacement())
    status->fActivityNote = AValue;
  else
    return false;
  Changed();
  return true;
}

// The order matters: the upper grid is filled and a row selected before the session, the class and
// the lower grid are derived from that row.
void FormatDisplay() {
  CallTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ShowForTask"));
  TAdvStringGrid* top = TopGrid();
  ListDPReassignRoomsTop(top);
  if (TopHasRows(top) && top->Row() < 1) top->SetRow(1);
  if (TopHasRows(top)) SetTheNumber(TopCell(Col::SessionPos).toInt(), lnPeriodYardDutySessionDayDO);
  TheClassDOObj = FindClassTop();
  RebuildBtm();
  SupplistVisibleFalse();
  CallTaskRoutine<void()>(QStringLiteral("TDPReplacementsF.ValidateNextPreviousButtons"));
  ButtonsEnabled();
}

}  // namespace DPReassignRoomsUnit

void InstallReassignRoomsUnit() {
  using namespace DPReassignRoomsUnit;
  const QString unit = QStringLiteral("DPReassignRoomsUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled", "sgClickTop", "sgClickBtm"})
    DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  BindTaskRoutine<void()>(unit + "sgClickTop", [] { sgClickTop(); });
  BindTaskRoutine<void()>(unit + "sgClickBtm", [] { sgClickBtm(); });
  DeclareTaskRoutine<void(bool)>(unit + "sgDbClickTop");
  BindTaskRoutine<void(bool)>(unit + "sgDbClickTop", [](bool AllowRemove) { sgDbClickTop(AllowRemove); });
  DeclareTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply");
  BindTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply",
                                                  [](int c, int r, const QString& v) { return EditApply(c, r, v); });
  BindTaskRoutine<bool()>(unit + "UseEmergency", [] { return UseEmergency(); });
  // The students of the row's class at its period, for the supplementary list.
  DeclareTaskRoutine<void(TAdvStringGrid*)>(unit + "SuppListStudents");
  BindTaskRoutine<void(TAdvStringGrid*)>(unit + "SuppListStudents",
                                         [](TAdvStringGrid* asg) { ListCurrentClassStudents(asg, FindPeriodTop()); });
  BindButtonAction(unit + "SelectReplacement", [] { SelectReplacement(); });
  // The argument is part of the action's name: this action may remove a replacement, while the
  // task routine above leaves that choice to its caller.
  BindButtonAction(unit + "sgDbClickTop(true)", [] { sgDbClickTop(true); });
}
