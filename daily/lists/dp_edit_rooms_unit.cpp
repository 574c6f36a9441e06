/*
 * Gives single lessons of the active day another room than the timetabled one, or takes such edits
 * back. An edit lives in two places, the day's edit list and the room statuses, and the commands
 * change both together. EditRoom works from the grid's current cell: it makes the lesson current,
 * asks for a room, runs the checks that can stop it, removes the old edit, records the new one and
 * rebuilds the grid. RoomShare stands apart and answers whether a class still shares its room once
 * edits are taken into account.
 */
#include "daily/lists/dp_edit_rooms_unit.h"

#include <QString>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "daily/lists/cell_look_rules_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/room_status_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/room_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree_do.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace DPEditRoomsUnit {

namespace {

bool QualifyingCell(const TAdvStringGrid* asg) {
  if (!asg) return false;
  const int col = asg->Col(), row = asg->Row();
  // Columns 2, 5, 8 and so on qualify, each just right of its class column: column 8 belongs to
  // the class in column 7. The bounds are tested before any cell is read.
  if (col < 2 || row < 1 || col >= asg->ColCount() || row >= asg->RowCount() || col % 3 != 2) return false;
  // There must be a class to the left. An empty room cell still qualifies, so a lesson without a
  // room can be given one; a text ending in a space does not.
  return !asg->Cells(col - 1, row).isEmpty() && !asg->Cells(col, row).endsWith(' ');
}

int EditCount() {
  const TRoomEditDOList* edits = RoomEditDOList();
  return edits ? edits->Count() : 0;
}

void Rebuild() {
  // The grid is rebuilt before the buttons, since their state is read from its current cell.
  MainListColRow();
  ButtonsEnabled();
}

void MakeCurrent(const TLessonCell& ALesson) {
  TheClassDOObj = ALesson.clss;
  SetTheNumber(ALesson.period->GetOrderNo(), lnPeriodDO);
  if (const TPeriodYardDutySessionDODAYList* day = PeriodYardDutySessionDAYList()) {
    // List positions start at 0 and the current number at 1, so the entry at position 4 becomes
    // number 5. An entry that is not in the day's list leaves the number as it was.
    const int index = int(day->ItemList().indexOf(ALesson.session));
    if (index >= 0) SetTheNumber(index + 1, lnPeriodYardDutySessionDayDO);
  }
}

// The lesson's own edit leaves the edit list and the room statuses.
void RemoveEdit(TRoomEditDO* AEdit) {
  if (!AEdit) return;
  // The status goes first because it is looked up by the class and session held in the edit, which
  // must still be there.
  RoomStatusList()->RemoveRoomEdit(AEdit->fClass, AEdit->fPeriodYardDutySession);
  RoomEditDOList()->Remove(AEdit);
}

// A lesson that is not the sharing one but shares its room takes the edits of its room's lessons with it.
bool CarriesSharedRoom(TClassTD* AClass, const TPeriodTD* APeriod) {
  return !AClass->RoomShareForPeriod(APeriod) && AClass->RoomShareAllForPeriod(APeriod);
}

// A new edit of the lesson to the room, none for a blank edit; its replacement and old edit go first.
void RecordEdit(TClassStatusDO* AClassStatus, TRoomTD* ARoom, bool ABlankAllowed) {
  AClassStatus->ClearReplacement();
  AClassStatus->ClearEdit();
  // Both clears have run by now, so a refused blank still leaves the lesson without an edit or
  // replacement. Where blanks are allowed, an edit without a room is recorded.
  if (!ARoom && !ABlankAllowed) return;
  auto* edit = new TRoomEditDO(AClassStatus->fClass, AClassStatus->Session(), ARoom);
  edit->fTimetabledRoom = AClassStatus->fRoomStatus->Room();
  RoomEditDOList()->Add(edit);
  // The status must be told as well as the list; otherwise room use would not show the lesson in
  // its new room.
  AClassStatus->AddEdit(ARoom);
}

// The checks on the room picked that can stop the command; true to go on.
bool RoomAccepted(TRoomTD* ARoom, const TRoomStatusDO* AOwnStatus, const TPeriodYardDutySessionTD* ASession,
                  bool& AOwnRoom) {
  // Rooms are compared by code, not by pointer. The result goes back to EditRoom, which records no
  // new edit for the lesson's own room.
  AOwnRoom = ARoom && AOwnStatus && TBaseName::CodeOf(ARoom) == TBaseName::CodeOf(AOwnStatus->Room());
  if (AOwnRoom) {
    if (AOwnStatus->GetAvailabilityReason()) {
      ShowInfo("This class has been removed from this room on " + BranchLabelFromTaskDO(DPRoomAvailability) +
               ". To reassign it to this room, go to [10A] and change the room availability.");
      return false;
    }
    // Still true: the command goes on so that an earlier edit is removed, which puts the lesson
    // back in this room.
    ShowInfo(QStringLiteral("This class is already assigned to the selected room. No change will be recorded"));
    return true;
  }
  // A blank choice has no room to look up, so it passes without a question.
  const TRoomStatusDO* picked = ARoom ? RoomStatusOf(ARoom, ASession) : nullptr;
  if (picked && picked->MadeCanNotUse()) {
    const TRoomAvailabilityReasonDO* reason = picked->GetAvailabilityReason();
    // The reason can be missing, in which case the question is asked without its name.
    return ShowQuestion(ARoom->NameListFormat() + " has been made Unavailable for " +
                        (reason ? reason->NameListFormat() : QString()) + ". Do you want to proceed?");
  }
  return true;
}

}  // namespace

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const bool cell = QualifyingCell(GetAsg());
  sbButtonEnabled(QStringLiteral("EditRoom"), cell);
  // Undo is offered on any qualifying cell while the day has an edit, even if this lesson has
  // none.
  sbButtonEnabled(QStringLiteral("UndoEdit"), cell && EditCount() > 0);
  sbButtonEnabled(QStringLiteral("UndoAllEdits"), EditCount() > 0);
}

void sgDblClick(int ACol, int) {
  // The clicked column is tested as well, because QualifyingCell looks at the grid's current cell
  // and not at the one clicked.
  if (ACol % 3 == 2 && QualifyingCell(GetAsg())) EditRoom(false);
}

void EditRoom(bool AUndo) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (asg->Col() < 1 || asg->Row() < 1) return;
  const TLessonCell lesson = LessonCell(asg->Col(), asg->Row());
  if (!lesson.session || !lesson.clss) return;
  MakeCurrent(lesson);
  // Looked up before the dialog, both to preset the room chosen earlier and to have the old edit
  // at hand for removal. It is null for a lesson without an edit.
  TRoomEditDO* edit = RoomEditDOList()->ObjFromPeriodAndClass(lesson.session, lesson.clss);

  QString text;
  TRoomTD* room = nullptr;
  if (!AUndo) {
    const QString preset = edit && edit->fAssignedRoom ? edit->fAssignedRoom->NameListFormat() : QString();
    const TNamePick pick = PickNameFromListType(ltRoomFreeSeatsDO, preset);
    // An emptied name is an answer too and goes on with no room; any other way out of the dialog
    // leaves everything unchanged.
    if (pick.Kind != TNamePick::TKind::Chosen && pick.Kind != TNamePick::TKind::Empty) return;
    text = pick.Text;
    // The text is matched in the name format the dialog used, as the same room reads differently
    // in another format.
    if (!text.isEmpty() && RoomList() && NamePickF)
      room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(text, NamePickF->NameFormat()));
    const TRoomStatusDO* picked = room ? RoomStatusOf(room, lesson.session) : nullptr;
    if (picked && !picked->GetAvailability() &&
        !ShowQuestion("The room " + room->NameListFormat() + " is currently in use. Do you still want to continue?"))
      return;
  }

  TRoomStatusDO* own = RoomStatusList()->RoomStatusFromClassAndPeriod(lesson.clss, lesson.session);
  TClassStatusDO* classStatus = own ? own->GetClassStatus(ClassKey(lesson.clss)) : nullptr;
  // Every check that can still stop a new edit comes before the old edit goes, so a stopped re-edit keeps it.
  bool ownRoom = false;
  if (!AUndo && !text.isEmpty() && !RoomAccepted(room, own, lesson.session, ownRoom)) return;

  RemoveEdit(edit);
  // With a shared room the edits of the other lessons in it are cleared too, so the group does not
  // end up split.
  if (own && CarriesSharedRoom(lesson.clss, lesson.period)) own->ClearEdits();
  // Undoing, going back to the own room, or a lesson without a room status needs no new edit;
  // removing the old one was the whole work.
  if (AUndo || ownRoom || !classStatus) {
    Rebuild();
    return;
  }

  // An unshared lesson may be given a blank edit, meaning no room for the day. In the shared
  // branches a blank only clears.
  if (!lesson.clss->RoomShareAllForPeriod(lesson.period)) {
    RecordEdit(classStatus, room, true);
  } else if (ShowQuestion("This is a shared room. Apply edit to all rooms?\r\rYes - edit all shared rooms\rNo - edit "
                          "this room only")) {
    // Each class held by the room's status gets its own edit to the same room.
    for (TClassStatusDO* cs : own->Classes().Values()) RecordEdit(cs, room, false);
  } else {
    RecordEdit(classStatus, room, false);
  }
  asg->SetCells(asg->Col(), asg->Row(), TRoomTD::NameListFormatOf(room));
  Rebuild();
}

void UndoAllEdits() {
  if (!ShowQuestion(QStringLiteral("Do you want to remove all room edits on this day?"))) return;
  TRoomEditDOList* edits = RoomEditDOList();
  // The statuses are cleared from the edits' own class and session, so this has to run before the
  // list is emptied.
  for (TRoomEditDO* edit : *edits) RoomStatusList()->RemoveRoomEdit(edit->fClass, edit->fPeriodYardDutySession);
  edits->Clear();
  Rebuild();
}

bool RoomShare(TClassTD* AClass, const TPeriodTD* APeriod) {
  TClassGroupTD* classGroup = AClass ? AClass->GetClassGroup() : nullptr;
  if (!classGroup) return false;
  TPeriodTD* period = const_cast<TPeriodTD*>(APeriod);
  // Without a period the class's general room is compared; with one, the room it has at that
  // period.
  TRoomTD* room = period ? AClass->RoomFromPeriod(period) : AClass->GetRoom();
  if (!room) return false;
  const TPeriodYardDutySessionTD* session = period ? PeriodYardDutyObjFromPeriodObjInDAYList(period) : nullptr;
  const TRoomEditDOList* edits = RoomEditDOList();
  // Without a period there is no session either, so no class counts as edited and the plain
  // timetable decides.
  auto edited = [&](const TClassTD* AOther) { return session && edits->ObjFromPeriodAndClass(session, AOther); };
  // An edited class has left its timetabled room, so it no longer shares it; sharesWith leaves out
  // edited partners for the same reason.
  if (edited(AClass)) return false;
  auto sharesWith = [&](TClassGroupTD* AGroup) {
    for (TClassTD* other : *AGroup->GetListClasses())
      if (other != AClass && (period ? other->RoomFromPeriod(period) : other->GetRoom()) == room && !edited(other))
        return true;
    return false;
  };
  bool shared = sharesWith(classGroup);
  // The other class groups of the MRCG are searched only when the own group has no partner, and
  // the search ends at the first match.
  if (!shared)
    if (const TMRCGTD* mrcg = classGroup->GetMRCG())
      for (TClassGroupTD* other : mrcg->ListClassGroups())
        if (other != classGroup && sharesWith(other)) {
          shared = true;
          break;
        }
  // A side effect of the query: the class group remembers the shared room, once per room. A later
  // answer of false does not take it off again.
  if (shared && !classGroup->_ListRoomsShared.contains(room)) classGroup->_ListRoomsShared.append(room);
  return shared;
}

}  // namespace DPEditRoomsUnit

void InstallEditRoomsUnit() {
  using namespace DPEditRoomsUnit;
  const QString unit = QStringLiteral("DPEditRoomsUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  DeclareTaskRoutine<void(int, int)>(unit + "sgDblClick");
  BindTaskRoutine<void(int, int)>(unit + "sgDblClick", [](int c, int r) { sgDblClick(c, r); });
  DeclareTaskRoutine<void(bool)>(unit + "EditRoom");
  BindTaskRoutine<void(bool)>(unit + "EditRoom", [](bool AUndo) { EditRoom(AUndo); });
  // The button names carry their argument as text, so editing and undoing are two separate
  // bindings to the same command.
  BindButtonAction(unit + "EditRoom(false)", [] { EditRoom(false); });
  BindButtonAction(unit + "EditRoom(true)", [] { EditRoom(true); });
  BindButtonAction(unit + "UndoAllEdits", [] { UndoAllEdits(); });
}
