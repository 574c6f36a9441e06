/*
 * Shows the room list: the header label is set first, if a room list exists, and then the main
 * list is rebuilt.
 */
#include "timetable/screens/ti_room_list_unit.h"

#include "core/list_kinds.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/room_td.h"
#include "ui/grid/list_methods.h"

void TIRoomListUnit::FormatDisplay() {
  if (RoomList()) lblSelected1(ltRoomTD);
  MainList();
}

void InstallRoomListUnit() {
  BindTaskRoutine<TUnitRoutineTD>("TIRoomListUnit.FormatDisplay",
                                  [](const TUnitCallTD&) { TIRoomListUnit::FormatDisplay(); });
}
