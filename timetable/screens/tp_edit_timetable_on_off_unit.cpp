/*
 * Serves grids with a teacher or room per row and a period per column, where the user assigns the
 * row's item to the current class in the cursor's period. An assignment looks up the class that
 * meets in that period, compares the item there now with the chosen one, adds or removes an edit
 * and then patches the affected rows instead of relisting. TheClassTDObj must be set beforehand,
 * as the assigning routines start from it. The commands that set or clear a room for all periods
 * relist the whole grid.
 */
#include "timetable/screens/tp_edit_timetable_on_off_unit.h"

#include "core/global_values.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

namespace TPEditTimetableOnOffUnit {
namespace {

bool SortOn = false;

TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }
bool RoomTask() {
  const TTaskTD task = Task();
  return task == TPEditRoomOnOff || task == TPRoomsOnOff || task == TPBlockedRoomsOnOff;
}

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

// The class of the current class's roll class and class name allocated in the period.
TClassTD* ClassIn(const TPeriodTD* APeriod) {
  const TClassTD* current = TheClassTDObj;
  if (!current || !current->GetClassGroup() || !APeriod) return nullptr;
  return ClassObjFromRollClassCodeClassNameCodeAndPeriod(TBaseName::CodeOf(current->GetClassGroup()->GetRollClass()),
                                                         TBaseName::CodeOf(current->GetClassName()), APeriod);
}

// The grid row whose column 0 holds the order number; -1 when none.
int RowOf(TAdvStringGrid* asg, const TBaseName* AItem) {
  if (!asg || !AItem) return -1;
  const QString number = QString::number(AItem->GetOrderNo());
  for (int row = asg->FixedRows(); row < asg->RowCount(); ++row)
    if (asg->Cells(0, row) == number) return row;
  return -1;
}

// The classes of the current class's roll class that share its class name.
QList<TClassTD*> LikeClasses() {
  QList<TClassTD*> classes;
  if (!TheClassTDObj) return classes;
  for (TClassTD* c : ClassListFromClassObjARollClassAndClassNameCodes(TheClassTDObj)) classes << c;
  if (classes.isEmpty()) classes << TheClassTDObj;
  return classes;
}

// Row 1 of the cursor's column carries the allocation mark. The trim matters because QuickList
// writes it as "A " once the class has an item in the period.
bool RowOneAllocated(TAdvStringGrid* asg) { return asg && asg->Cells(asg->Col(), 1).trimmed() == QLatin1String("A"); }

// Patches the rows of the old and new item after an assignment. It must run after the edit is
// written, because cell texts and loads are read from the model as it is now, whereas AOld has to
// be fetched before the edit. Either item may be null, and an item that is not included gets no
// row patched.
template <class Item>
void QuickList(TAdvStringGrid* asg, Item* AOld, Item* ANew, TPeriodTD* APeriod, TClassTD* AClass, int APdsCol,
               bool ALoads, bool (*AStillTaken)(Item*, TPeriodTD*), bool (*AHasItem)(TClassTD*, TPeriodTD*)) {
  if (!asg || !APeriod) return;
  const int col = asg->Col();
  const auto loads = [&](TTeacherTD* ATeacher, int ARow) {
    // Column 5 is what is left of the proposed load: 20 proposed and 18 final gives 2.
    asg->SetCells(4, ARow, DecimalWrite(ATeacher->LoadFinal()));
    asg->SetCells(5, ARow, DecimalWrite(ATeacher->GetLoadProposed() - ATeacher->LoadFinal()));
  };
  if (const int row = AOld && AOld->GetIncluded() ? RowOf(asg, AOld) : -1; row >= 0) {
    asg->SetCells(APdsCol, row, QString::number(asg->Ints(APdsCol, row) - 1));
    if constexpr (std::is_same_v<Item, TTeacherTD>)
      if (ALoads) loads(AOld, row);
    // The old item may still be taken by another class in the period, and then the cell shows the
    // period code instead of going empty.
    asg->SetCells(col, row, AStillTaken(AOld, APeriod) ? APeriod->GetCode() : QString());
  }
  if (const int row = ANew && ANew->GetIncluded() ? RowOf(asg, ANew) : -1; row >= 0) {
    asg->SetCells(APdsCol, row, QString::number(asg->Ints(APdsCol, row) + 1));
    if constexpr (std::is_same_v<Item, TTeacherTD>)
      if (ALoads) loads(ANew, row);
    // The position of the blank records what the cell held before: "A " for an empty cell, " A"
    // for one that already had text.
    asg->SetCells(col, row, asg->Cells(col, row).isEmpty() ? QStringLiteral("A ") : QStringLiteral(" A"));
  }
  asg->SetCells(col, 1, AHasItem(AClass, APeriod) ? QStringLiteral("A ") : QStringLiteral("A"));
  asg->AutoSizeCol(col);
  asg->Repaint();
}

}  // namespace

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  NameListUnit::EnableButtons({{"Assign", RowOneAllocated(asg)},
                               {"AssignAll", asg->Cells(4, asg->Row()).trimmed() == QLatin1String("0")}});
}

TPeriodTD* GetPeriod() {
  TAdvStringGrid* asg = GetAsg();
  // The first period column stands for number 1: with 4 fixed columns, column 4 gives 1 and column
  // 6 gives 3.
  return asg ? PeriodTDObj(asg->Col() - asg->FixedCols() + 1) : nullptr;
}

// Choosing a teacher works as a switch: one who is there already through an edit is taken off
// again, any other is put in by an edit for this period.
void AssignTeacher() {
  TAdvStringGrid* asg = GetAsg();
  if (!RowOneAllocated(asg)) return;
  TPeriodTD* period = GetPeriod();
  TClassTD* c = ClassIn(period);
  if (!c) return;
  TTeacherTD* old = c->TeacherFromPeriod(period);
  TTeacherTD* teacher = TeacherTDObj(asg->Ints(0, asg->Row()));
  if (!teacher) return;
  // The class's own teacher already in place has no edit to remove and needs none, so nothing
  // changes.
  if (teacher == c->GetTeacher() && old == teacher) return;
  if (old == teacher)
    c->ListClassTeacherEditsRemove(period);
  else
    c->ListClassTeacherEditsAdd(period, teacher, QString());
  Changed();
  // After a removal the teacher in the period may be the class's own one again, so it is read
  // afresh rather than taken from the chosen row.
  QuickListTeacher(old, c->TeacherFromPeriod(period), period, c);
}

void AssignRoom() {
  TAdvStringGrid* asg = GetAsg();
  if (!RowOneAllocated(asg)) return;
  TPeriodTD* period = GetPeriod();
  TClassTD* c = ClassIn(period);
  if (!c) return;
  TRoomTD* old = c->RoomFromPeriod(period);
  TRoomTD* room = RoomTDObj(asg->Ints(0, asg->Row()));
  if (!room) return;
  if (room == c->GetRoom() && old == room) return;
  // Choosing the room that an edit put there takes the edit away; the seat check is for the other
  // case alone.
  if (old == room) {
    c->ListClassRoomEditsRemove(period);
  } else {
    // A positive deficit is the number of missing seats, and declining returns before anything is
    // written.
    const int deficit = room->SeatDeficit(c->GetNoStudentsTimetabledLesson());
    if (deficit > 0 && !ShowQuestion("Room " + room->GetName() + " has insufficient seats (" +
                                     QString::number(deficit) + ") for the class " +
                                     TBaseName::NameOf(c->GetClassName()) + ". Do you want to proceed?"))
      return;
    c->ListClassRoomEditsAdd(period, room, false, QString(), QString());
    NameListUnit::EnableButtons({{"RemoveAll", true}});
  }
  Changed();
  QuickListRoom(old, c->RoomFromPeriod(period), period, c);
}

void QuickListTeacher(TTeacherTD* AOld, TTeacherTD* ANew, TPeriodTD* APeriod, TClassTD* AClass) {
  // The blank teacher stands for nobody, so it is passed as null and no row is sought for it.
  // Column 2 holds the teacher's period count; rooms keep theirs in column 3.
  QuickList<TTeacherTD>(
      GetAsg(), AOld == TchrBlank ? nullptr : AOld, ANew == TchrBlank ? nullptr : ANew, APeriod, AClass, 2, true,
      [](TTeacherTD* t, TPeriodTD* P) { return ClassObjFromTeacherAndPeriod(t, P) != nullptr; },
      [](TClassTD* c, TPeriodTD* P) { return c && c->TeacherFromPeriod(P) && c->TeacherFromPeriod(P) != TchrBlank; });
}

void QuickListRoom(TRoomTD* AOld, TRoomTD* ANew, TPeriodTD* APeriod, TClassTD* AClass) {
  QuickList<TRoomTD>(
      GetAsg(), AOld == RmBlank ? nullptr : AOld, ANew == RmBlank ? nullptr : ANew, APeriod, AClass, 3, false,
      [](TRoomTD* r, TPeriodTD* P) { return ClassObjFromRoomAndPeriod(r, P) != nullptr; },
      [](TClassTD* c, TPeriodTD* P) { return c && c->RoomFromPeriod(P) && c->RoomFromPeriod(P) != RmBlank; });
}

void AssignRoomAllPeriods() {
  TAdvStringGrid* asg = GetAsg();
  TRoomTD* room = asg ? RoomTDObj(asg->Ints(0, asg->Row())) : nullptr;
  if (!room) return;
  for (TClassTD* c : LikeClasses()) {
    // Period edits would hide the class's own room, so they are removed for the allocated periods
    // before that room is set.
    if (TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr)
      for (const TPeriodAllocatedTD* a : group->_ListPeriodsAllocated)
        if (a->fPeriod && c->RoomFromPeriod(a->fPeriod)) c->ListClassRoomEditsRemove(a->fPeriod);
    c->SetRoom(room);
  }
  NameListUnit::EnableButtons({{"RemoveAll", true}});
  Changed();
  MainListColRow();
}

// Takes away both sources of a room, the class's own and its period edits, for the classes that
// share the roll class and class name.
void RemoveAllRoomsAssigned() {
  for (TClassTD* c : LikeClasses()) {
    c->SetRoom(nullptr);
    c->_ListClassRoomEdits.Clear();
  }
  NameListUnit::EnableButtons({{"RemoveAll", false}});
  Changed();
  MainListColRow();
}

void SortOnLoadDifference() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  SortOn = !SortOn;
  // The second press gets the normal order back by relisting.
  if (!SortOn) {
    MainList();
    return;
  }
  switch (Task()) {
    case TPEditTeacherOnOff: asg->SortByColumn(5, sdDescending); break;
    case TPEditRoomOnOff: asg->SortByColumn(4, sdAscending); break;
    default: asg->SortByColumn(1, sdAscending); break;
  }
  asg->Repaint();
}

void ShowTimetable() {
  TAdvStringGrid* asg = GetAsg();
  const int number = asg ? asg->Ints(0, asg->Row()) : 0;
  if (number <= 0) return;
  SetTheNumber(number, Task() == TPEditRoomOnOff ? lnRoomTD : lnTeacherTD);
  // This global is raised for the length of the one call and lowered straight after, so that later
  // calls don't find it still set.
  GlobalBoolean = true;
  SuppList();
  GlobalBoolean = false;
}

void ONOFFSuppList() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int number = asg->Ints(0, asg->Row());
  if (number > 0) SetTheNumber(number, RoomTask() ? lnRoomTD : lnTeacherTD);
  if (TPeriodTD* period = GetPeriod()) {
    SetTheNumber(period->GetOrderNo(), lnPeriodTD);
    if (period->GetDay()) SetTheNumber(period->GetDay()->GetOrderNo(), lnDayTD);
  }
  // SuppList takes no arguments, so the item, period and day are handed over through the current
  // numbers set above.
  SuppList();
}

void ColourLabelsTeacherEdit() {
  UnitLegendTD(1, true, QStringLiteral("Teacher takes class"), clYellow, clBlack);
  UnitLegendTD(2, true, QStringLiteral("Teacher available to take class"), clMoneyGreen, clBlack);
}

void ColourLabelsRoomEdit() {
  UnitLegendTD(1, true, QStringLiteral("Class roomed"), clYellow, clBlack);
  UnitLegendTD(2, true, QStringLiteral("Room available to take class"), clMoneyGreen, clBlack);
  // Without students there is no class size to compare with the seats, so this legend is left out.
  UnitLegendTD(3, StudentTDList && StudentTDList->Count() > 0, QStringLiteral("Room available but insufficient seats"),
               clGreen, clWhite);
  UnitLegendTD(4, true, QStringLiteral("Teacher takes another class (T)"), clSkyBlue, clBlack);
}

}  // namespace TPEditTimetableOnOffUnit

void InstallEditTimetableOnOffUnit() {
  using namespace TPEditTimetableOnOffUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPEditTimetableOnOffUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TUnitRoutineTD>("TPEditTimetableOnOffUnit.ONOFFSuppList", [](const TUnitCallTD&) { ONOFFSuppList(); });
  const auto button = BindButtonRoutine;
  button("TPEditTimetableOnOffUnit.AssignTeacher", AssignTeacher);
  button("TPEditTimetableOnOffUnit.AssignRoom", AssignRoom);
  button("TPEditTimetableOnOffUnit.ShowTimetable", ShowTimetable);
  button("SortOnLoadDifference", SortOnLoadDifference);
  button("AssignRoomAllPeriods", AssignRoomAllPeriods);
  button("RemoveAllRoomsAssigned", RemoveAllRoomsAssigned);
  SecondFormSlots().ColourLabelsTeacherEdit = ColourLabelsTeacherEdit;
  SecondFormSlots().ColourLabelsRoomEdit = ColourLabelsRoomEdit;
}
