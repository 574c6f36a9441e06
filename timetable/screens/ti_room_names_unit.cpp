/*
 * Runs the room-names grid: it draws the label and list, flags duplicates and exceeded period
 * limits, and applies typed cells to the room of the edited row. Deletions go through
 * DeleteRoomObjFromLists and then refresh both the grid and the header label. The allotments view
 * opens a second form and rebuilds this screen when it returns. InstallRoomNamesUnit binds all of
 * this to the names the frame calls.
 */
#include "timetable/screens/ti_room_names_unit.h"

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/room_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

using namespace NameListUnit;

namespace TIRoomNamesUnit {
namespace {

int RoomCount() { return RoomList() ? RoomList()->Count() : 0; }

void NameCodeLegend() { DuplicateLegend(RoomList(), true, QStringLiteral("Duplicate names/codes")); }

void PeriodsLegend() {
  UnitLegendTD(2, RoomList() && RoomList()->IfPeriodLimitExceeded(), QStringLiteral("Exceeds number of periods"), kPink,
               clBlack);
}

// Returns false for text that is not a whole number, such as an empty cell or "12a"; number is
// then 0, and the callers choose their own fallback.
bool WholeNumber(const QString& Value, int& number) {
  bool ok = false;
  number = Value.toInt(&ok);
  return ok;
}

}  // namespace

void FormatDisplay() {
  if (RoomList()) lblSelected1(ltRoomTD);
  MainList();
}

void SetColourLegends() {
  NameCodeLegend();
  PeriodsLegend();
}

void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const bool addMode = GetAsgAddMode();
  const int rooms = RoomCount();
  const bool idle = !addMode && !quickEdit;
  const TAdvStringGrid* asg = GetAsg();
  // Without a grid the column is -1, which matches no editable column.
  const int col = asg ? asg->Col() : -1;
  // Site numbers can be quick-edited only when at least two sites exist.
  const bool sites = TMiscTD::NoSitesOf(GetMiscTD()) >= 2;
  EnableButtons({{"Add", !quickEdit},
                 {"Delete", idle && rooms >= 1},
                 {"DeleteAll", idle && rooms >= 1},
                 {"Sort", idle && rooms >= 2},
                 {"Allotments", idle && rooms >= 2},
                 {"Import", idle},
                 {"QuickEdit", (!addMode && col == 3) || (col == 6 && sites && rooms >= 1)}});
  ShowModesActive();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TRoomTD* room = RecordOfGridRowAs<TRoomTD>(RoomList(), ARow);
  if (!room) return;
  int number = 0;
  switch (ACol) {
    case 1:
      // Only names and codes feed the duplicate legend, so the other columns leave it alone.
      room->SetName(Value);
      NameCodeLegend();
      break;
    case 2:
      room->SetCode(Value);
      NameCodeLegend();
      break;
    // Unreadable seats become 0, while an unreadable site in column 6 becomes 1: "30" gives 30
    // seats and an empty cell gives 0.
    case 3: room->SetSeats(WholeNumber(Value, number) ? number : 0); break;
    case 5: room->SetNote(Value); break;
    case 6: room->SetSiteNo(WholeNumber(Value, number) ? number : 1); break;
    default: break;
  }
}

void DeleteRoom() {
  TRoomTD* room = RecordOfGridRowAs<TRoomTD>(RoomList());
  if (!room) return;
  // The allotment notice is only a warning in the question; a room in use can still be deleted
  // after Yes.
  const QString allotments = room->GetClasses() > 0 ? QStringLiteral(" This room has allotments.") : QString();
  if (!ShowQuestion("Delete room " + room->GetName() + "?" + allotments)) return;
  // The room's name is read for the question above, before this call removes the room; the grid
  // and label are refreshed afterwards.
  DeleteRoomObjFromLists(room);
  ChangedRebuild();
  lblSelectedCaption(ltRoomTD);
}

void DeleteAllRoom() {
  if (!DeleteAllAsked(RoomList(), QStringLiteral("Delete all rooms?"),
                      [](TBaseName* room) { DeleteRoomObjFromLists(static_cast<TRoomTD*>(room)); }))
    return;
  // Reached only when the deletion went ahead; a declined question leaves the label and list as
  // they were.
  lblSelectedCaption(ltRoomTD);
  MainList();
}

void RoomAllotments() {
  OpenSecondFormOnTask(TIRoomAllotments);
  // These steps run after the second form call returns, and edit mode is set last, once both lists
  // have been rebuilt.
  lblSelectedCaption(ltRoomTD);
  MainList();
  SuppList();
  SetAsgEditMode(true);
}

}  // namespace TIRoomNamesUnit

void InstallRoomNamesUnit() {
  using namespace TIRoomNamesUnit;
  BindUnit("TIRoomNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<TButtonRoutine>("TIRoomNamesUnit.DeleteRoom", [](int) { DeleteRoom(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllRoom", [](int) { DeleteAllRoom(); });
  BindTaskRoutine<TButtonRoutine>("RoomAllotments", [](int) { RoomAllotments(); });
}
