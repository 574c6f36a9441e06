// Where accepted timetable entries go, what keys, drag, drop and paste do, which items a click makes
// current, and whether a task may be left.
#include <algorithm>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/task_buttons.h"
#include "timetable/lists/cell_edit_rules_td.h"
#include "timetable/lists/cell_edit_rules_td_internal.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/lists/teacher_lists_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

using namespace CellEditTD;

namespace {

// An entry in a task that is neither listed here nor the spread constraints is reported as not
// applied by EditApplyTD, so a new task with an EditApply slot has to be added. The order has no
// effect.
constexpr TTaskTD kTasksWithUnitEditApply[] = {
    TIParametersGeneral, TIDayNames, TIPeriodDetails, TIAllocationPeriodConstraints, TIYearLevelCodes,
    TIRollClassNames, TIFacultyNames, TIFacultyGroups, TITeacherNames, TIMeetings, TIUnscheduledDuties,
    TIRoomNames, TIClassInformation, TIClassNames, TIMRCGs, TIBands, TIRURs, TIAdjacentAllocations,
    TIYardDutyAreaNames, TIYardDutySessionsAndLoads, TIYardDutySessionNames, TIRequirements,
    TPGroupsUnavailable, TPTeachersUnavailable, TPRoomsUnavailable, TPMeetingsUnavailable, TRPublishHistory};

bool IsOneOf(TTaskTD task, std::initializer_list<TTaskTD> tasks) {
  return std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

// The unit's EditApply; a unit not yet bound applies nothing.
bool UnitEditApply(TTaskTD task, int ACol, int ARow, const QString& Value) {
  const auto apply = TaskUnitEditSlots(task).EditApply;
  return apply && apply(ACol, ARow, Value);
}

// Rows 1 to 4 each set one option. Other rows, or a timetable without the record, store nothing
// but still count as applied.
bool ApplySpreadConstraint(int ARow, const QString& Value) {
  TMiscTD* misc = GetMiscTD();
  if (!misc) return true;
  // The match is exact: text other than "Yes", an empty cell included, switches the option off.
  const bool yes = Value == "Yes";
  switch (ARow) {
    case 1: misc->SetOptimiseSpread(yes); break;
    case 2: misc->SetMaxDaySpread(yes); break;
    case 3: misc->SetSuccessive2Periods(yes); break;
    case 4: misc->SetSuccessive3Periods(yes); break;
    default: break;
  }
  return true;
}

// Fits the column to an accepted entry. The three tasks that only break keep their widths, and
// tasks not named get the plain automatic width.
void ResizeEditedColumn(TTaskTD task, TAdvStringGrid* asg, int ACol) {
  switch (task) {
    case TIParametersGeneral: asg->AutoSizeCol(ACol, 20); break;
    case TIPeriodDetails:
      // View 7 sizes all columns together; the other views widen only the edited one, with a
      // minimum.
      if (HeaderView() == 7)
        asg->AutoSizeColumns(true, 15);
      else
        sgSizeColumnMinimum(asg, ACol, 30);
      break;
    case TIAllocationPeriodConstraints:
    case TIClassInformation:
    case TIYardDutySessionsAndLoads: break;
    default: asg->AutoSizeCol(ACol); break;
  }
}

}  // namespace

// Passes an accepted entry to the place that stores it and returns whether it was taken. The
// spread constraints are stored here, the listed tasks by their unit.
bool EditApplyTD(int ACol, int ARow, const QString& Value) {
  const TTaskTD task = CurrentTask();
  bool applied = false;
  if (task == TIAllocationSpreadConstraints)
    applied = ApplySpreadConstraint(ARow, Value);
  else if (std::find(std::begin(kTasksWithUnitEditApply), std::end(kTasksWithUnitEditApply), task) !=
           std::end(kTasksWithUnitEditApply))
    applied = UnitEditApply(task, ACol, ARow, Value);
  // A refused entry leaves the column width alone.
  if (applied)
    if (TAdvStringGrid* asg = GetAsg()) ResizeEditedColumn(task, asg, ACol);
  return applied;
}

// --- Adding a teacher --------------------------------------------------------------------------------

namespace {

// Builds a teacher from the text of a grid row. Cells are found by field and not by fixed column
// number, so the row can be read whatever columns are on show; PrepareTeacherRow fills the
// defaults that are read back here.
bool AddTeacherFromRow(TAdvStringGrid* asg, int ARow) {
  const auto text = [asg, ARow](int field) {
    const int col = TeacherNamesColumnOfField(field);
    // A field without a column in the grid reads as empty text, which then becomes 0 or "not Yes"
    // below.
    return col >= 0 && col < asg->ColCount() ? strTrim(asg->Cells(col, ARow)) : QString();
  };
  // Text that is not a whole number counts as 0.
  const auto whole = [&text](int field) { return WholeNumber(text(field), 0); };
  const QString code = text(tnCode);
  if (!AddTeacherTD(ARow, text(tnFamilyName), text(tnFirstName), text(tnConscPds) == "Yes", text(tnPdsOff) == "Yes",
                    ARow, whole(tnPdsUnavail), whole(tnDaysUnavailable), DecimalRead(text(tnMaxYDLoad)),
                    DecimalRead(text(tnProposedLoad)), text(tnSpare1), text(tnSpare2), text(tnSpare3), QString(),
                    text(tnEmail), text(tnTitle), code, text(tnMiddleName)))
    return false;
  TTeacherTDList* teachers = TeacherList();
  // Row n shows item n - 1, and the row is capped at the list's end: row 7 with 5 teachers gives
  // item 4, the last one.
  const TTeacherTD* added = teachers->Item(std::min(ARow, teachers->Count()) - 1);
  if (added) asg->SetCells(1, ARow, added->GetFullName());
  // The new teacher becomes the current item, going by the number in column 0 of its row.
  SetTheNumber(sgCol0Number(asg, ARow), ListNumberTypeRowFromTask());
  return true;
}

}  // namespace

// Turns a finished new row into a record. Only teachers are added here; for other tasks, and when
// the teacher is not accepted, add mode is ended and false returned.
bool AddApplyTD(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  const TBaseNameList* list = BaseListTask();
  // Rows up to the list's count belong to existing records, so with 5 records only row 6 and
  // beyond can be new. Add mode is not touched in this case.
  if (!asg || !list || ARow <= list->Count()) return false;
  if (CurrentTask() == TITeacherNames && AddTeacherFromRow(asg, ARow)) return true;
  SetAsgAddMode(false);
  return false;
}

// --- Quick edit --------------------------------------------------------------------------------------

void QuickEditApplyTD(int ACol, int ARow, const QString& Value) {
  // Quick edit differs by task in the slot it calls and in the column it passes: either the ACol
  // given or the grid's quick edit column. A task named in none of the groups only gets its cell
  // text set at the end.
  const TTaskTD task = CurrentTask();
  const TTaskUnitEditSlots unit = TaskUnitEditSlots(task);
  if (IsOneOf(task, {TIPeriodDetails, TIFacultyNames, TIUnscheduledDuties, TIYardDutySessionsAndLoads}))
    UnitEditApply(task, ACol, ARow, Value);
  else if (IsOneOf(task, {TIRollClassNames, TITeacherNames, TIRoomNames, TIMRCGs, TIYardDutyAreaNames}))
    UnitEditApply(task, GetAsgQuickEditCol(), ARow, Value);
  else if (task == TIClassNames) {
    if (unit.QuickEditApply) unit.QuickEditApply(GetAsgQuickEditCol(), ARow, Value);
  } else if (IsOneOf(task, {TIClassesInFaculty, TIStudentsToClasses, TIStudentsToBands,
                            TPYardDutyAreasTeachersUnavailable})) {
    // This slot takes no arguments, so the unit gets neither cell nor value from here.
    if (unit.QuickEdit) unit.QuickEdit();
  } else if (IsOneOf(task, {TIRequirements, TPAllocateYardDuties})) {
    if (unit.QuickEditApply) unit.QuickEditApply(ACol, ARow, Value);
  }
  // For these four the cell text is not written here, even when the slot is unbound.
  if (IsOneOf(task, {TIClassesInFaculty, TIStudentsToClasses, TIStudentsToBands, TPAllocateYardDuties})) return;
  if (TAdvStringGrid* asg = GetAsg()) asg->SetCells(ACol, ARow, Value);
}

// --- Keys, drag, drop and paste ----------------------------------------------------------------------

namespace {

QString CurrentColumnRow1(TAdvStringGrid* asg) { return asg->Cells(asg->Col(), 1); }

void MakeUnAvailable(const TTaskUnitEditSlots& unit, bool value) {
  if (unit.MakeUnAvailable) unit.MakeUnAvailable(value);
}

// Gives 0 to 9 for a digit key of the main row or the number pad, and -1 for other keys. For
// example, vkNumpad0 + 7 gives 7.
int DigitOfKey(int key) {
  if (key >= vk0 && key <= vk9) return key - vk0;
  if (key >= vkNumpad0 && key <= vkNumpad9) return key - vkNumpad0;
  return -1;
}

// Letter keys are compared by the code of the capital letter.
constexpr int kKeyN = 'N';
constexpr int kKeyU = 'U';

}  // namespace

// For the teacher, room and meeting allocations, Delete does the same as a letter key in
// OnKeyDownTD: N for teachers, U for rooms and meetings. Unlike those keys, it needs text in row 1
// of the current column.
void DeleteKeyTD() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const TTaskTD task = CurrentTask();
  const TTaskUnitEditSlots unit = TaskUnitEditSlots(task);
  if (IsOneOf(task, {TIYardDutySessionsAndLoads, TPBlockRollClassAllocations, TPRollClassAllocations})) {
    if (unit.DeleteKey) unit.DeleteKey();
  } else if (task == TPTeacherAllocations || task == TPRoomAllocations) {
    if (!CurrentColumnRow1(asg).isEmpty()) MakeUnAvailable(unit, task == TPTeacherAllocations);
  } else if (task == TPMeetingAllocations) {
    const QString cell = CurrentColumnRow1(asg);
    // An "A" in row 1 blocks the change, as it does for the U key.
    if (!cell.isEmpty() && cell != "A") MakeUnAvailable(unit, false);
  }
}

// Sends a key to the current task's unit. Key is passed on by reference, so a unit's own handler
// can change it for the caller.
void OnKeyDownTD(int& Key, TShiftState Shift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const TTaskTD task = CurrentTask();
  const TTaskUnitEditSlots unit = TaskUnitEditSlots(task);
  const bool alt = Shift & ssAlt;
  switch (task) {
    case TPMatchingMatrix: {
      const int digit = DigitOfKey(Key);
      // The first two rows and columns are not part of the matrix: key 7 at column 3, row 5
      // becomes putInMatch(1, 3, 7).
      if (digit >= 0 && unit.putInMatch) unit.putInMatch(asg->Col() - 2, asg->Row() - 2, digit);
      break;
    }
    case TPBlockRollClassAllocations:
      if (unit.OnKeyDown) unit.OnKeyDown(Key, Shift);
      break;
    case TPRollClassAllocations:
      // U marks a group only below the work line. At or above it, with Alt held, or with no
      // WorkLine bound, the key goes to the unit's general handler like the rest.
      if (Key == kKeyU && !alt && unit.WorkLine && asg->Row() > unit.WorkLine()) {
        if (unit.GroupUnavailable) unit.GroupUnavailable();
      } else if (unit.OnKeyDown) {
        unit.OnKeyDown(Key, Shift);
      }
      break;
    case TPTeacherAllocations:
      // The argument is true for N and false for U.
      if (!alt && (Key == kKeyU || Key == kKeyN)) MakeUnAvailable(unit, Key == kKeyN);
      break;
    case TPRoomAllocations:
      if (!alt && Key == kKeyU) MakeUnAvailable(unit, false);
      break;
    case TPMeetingAllocations:
      if (!alt && CurrentColumnRow1(asg) != "A" && Key == kKeyU) MakeUnAvailable(unit, false);
      break;
    case TPAllocateYardDuties:
      // The keys follow the "Unavailable" button and do nothing while it is disabled. Here true
      // stands for U, the reverse of the argument MakeUnAvailable gets.
      if (!alt && ifsbButtonEnabled("Unavailable") && (Key == kKeyU || Key == kKeyN) && unit.TeacherUnavailable)
        unit.TeacherUnavailable(Key == kKeyU);
      break;
    default: break;
  }
}

// Paste reaches a unit only in these three tasks; elsewhere it is ignored.
void ClipBoardPasteTD() {
  const TTaskTD task = CurrentTask();
  if (!IsOneOf(task, {TIClassesInFaculty, TIStudentsToClasses, TIStudentsToBands})) return;
  if (const auto paste = TaskUnitEditSlots(task).PasteIt) paste();
}

void EscResponseTD() {
  const TTaskTD task = CurrentTask();
  if (task == TIClassInformation) {
    MainListColRow();
  } else if (task == TPRollClassAllocations) {
    if (const auto swap = TaskUnitEditSlots(task).QuickSwap) swap(false);
  }
}

// Only roll class allocations handle a drag, and an unbound slot reports false. Note the argument
// order: both rows first, then the end column before the start column.
bool OnDragTD(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag) {
  if (CurrentTask() != TPRollClassAllocations) return false;
  const auto drag = TaskUnitEditSlots(TPRollClassAllocations).QuickSwapDrag;
  return drag && drag(AStart, ARowStartDrag, ARowEndDrag, AColEndDrag, AColStartDrag);
}

// Tasks other than TIStudentsToClasses accept a drop on any column.
bool AllowDropTD(int ACol) {
  if (CurrentTask() != TIStudentsToClasses) return true;
  TAdvStringGrid* asg = GetAsg();
  // A heading that begins with a space refuses the drop. The cell is read directly because Heading
  // trims that space away.
  return asg && ACol >= 0 && !asg->Cells(ACol, 0).startsWith(' ');
}

QString EllipseBtnClickTD(const QString& Text, int ACol, int ARow) {
  (void)ACol;
  (void)ARow;
  return Text;
}

// --- Current items of the clicked row ----------------------------------------------------------------

namespace {

// Without a record the current number of that kind stays as it was.
void SetNumberOf(const TBaseName* record, TListNumber kind) {
  if (record) SetTheNumber(record->GetOrderNo(), kind);
}

// The period of the current column and its day.
void SetPeriodOfColumn(TAdvStringGrid* asg) {
  // The first column after the fixed ones is period 1, so with one fixed column, column 3 is
  // period 3.
  const int number = asg->Col() - asg->FixedCols() + 1;
  SetTheNumber(number, lnPeriodTD);
  if (const TPeriodTD* period = PeriodTDObj(number)) SetNumberOf(period->GetDay(), lnDayTD);
}

// Column 0 holds the row id from which the class is found. A row without a class clears
// TheClassTDObj but leaves the current roll class, class group and class name unchanged.
void SetClassOfRow(TAdvStringGrid* asg, bool withClassName) {
  TClassTD* cls = ClassObjFromClassGroupRowID(asg->Cells(0, asg->Row()));
  TheClassTDObj = cls;
  if (!cls) return;
  if (TClassGroupTD* group = cls->GetClassGroup()) {
    SetNumberOf(group->GetRollClass(), lnRollClassTD);
    SetNumberOf(group, lnClassGroupTD);
  }
  if (withClassName) SetNumberOf(cls->GetClassName(), lnClassNameTD);
}

// Columns past the last period leave the current period and day alone.
void SetRURAllocationItems(TAdvStringGrid* asg) {
  if (asg->Col() - asg->FixedCols() + 1 <= PeriodList()->Count()) SetPeriodOfColumn(asg);
  const TRURTD* rur = TheRURTDObj();
  const int roomRows = rur ? rur->_ListRooms.Count() : 0;
  // The rooms fill the last rows, one each: with 10 rows and 3 rooms, rows before 7 are classes
  // and 7 to 9 are rooms.
  if (asg->Row() < asg->RowCount() - roomRows)
    SetClassOfRow(asg, true);
  else
    SetNumberOf(RoomList()->ObjectFromNameFormat(asg->Cells(0, asg->Row()), GetNameFormat(lfRoomTD)), lnRoomTD);
}

}  // namespace

// Makes the items behind the clicked row and column current, so that other code can work on them.
// What can't be found keeps its earlier number, apart from the class object.
void SetTheNumberTD() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int row = asg->Row();
  switch (CurrentTask()) {
    case TIUnscheduledDuties:
      SetTheNumber(row, lnUnscheduledDutyTD);
      // The cell shows a formatted name, so the lookup must use the name format that is in force.
      SetNumberOf(TeacherList()->ObjectFromNameFormat(asg->Cells(4, row), GetNameFormat(lfTeacherTD)), lnTeacherTD);
      break;
    case TPBlockRollClassAllocations:
    case TPMeetingAllocations: SetPeriodOfColumn(asg); break;
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPTeacherAllocations:
    case TPRoomAllocations:
      SetPeriodOfColumn(asg);
      // Only rows whose label contains " (" are read as classes; on other rows just the period and
      // day are set.
      if (asg->Cells(0, row).contains(" (")) SetClassOfRow(asg, false);
      break;
    case TPBlockedRURAllocations:
    case TPRURAllocations: SetRURAllocationItems(asg); break;
    case TPRURNumbers:
      SetPeriodOfColumn(asg);
      SetNumberOf(RollClassList()->ObjectFromCode(strTrim(asg->Cells(0, row))), lnRollClassTD);
      break;
    case TPAllocateYardDuties:
      // With all days on show, a column stands for a duty slot and decides the day. Items counts
      // from zero, hence no + 1 as in SetPeriodOfColumn.
      if (RegT && RegT->fTPYardDutyShowAllDays)
        if (const TPeriodYardDutySessionTD* slot = PeriodYardDutySessionList()->Items(asg->Col() - asg->FixedCols()))
          SetNumberOf(slot->Day(), lnDayTD);
      SetTheNumber(sgCol0Number(asg, row), lnTeacherTD);
      break;
    default: SetTheNumber(sgCol0Number(asg, row), ListNumberTypeRowFromTask()); break;
  }
}

// --- Leaving a task ----------------------------------------------------------------------------------

namespace {

bool ListHasItems(const TBaseNameList* list) { return list && list->Count() > 0; }

// Returns true when the task may be left. A missing or empty list has nothing to refuse; otherwise
// the message is shown before false is returned.
bool CodesTest(const TBaseNameList* list) {
  if (!ListHasItems(list) || !list->IfDuplicateCodes()) return true;
  ShowInfo("There are duplicate codes (indicated in red). This must be changed.");
  return false;
}

bool NamesTest(const TBaseNameList* list) {
  if (!ListHasItems(list) || !list->IfDuplicateNames()) return true;
  ShowInfo("There are duplicate names (indicated in red). This must be changed.");
  return false;
}

// Duplicate names are shown with their codes from now on; leaving is not refused for them.
void NameFormatForDuplicates(const TBaseNameList* list, TListNameFormat format) {
  if (ListHasItems(list) && list->IfDuplicateNames() && RegT) RegT->ChangeNameFormatDuplicateNames(format);
}

bool DuplicateTests(TTaskTD task) {
  const TBaseNameList* list = BaseListTask();
  switch (task) {
    case TIDayNames:
    case TIRollClassNames:
    case TIFacultyGroups:
    // Names are tested only once the codes have passed, so at most one message appears.
    case TIYardDutyAreaNames: return CodesTest(list) && NamesTest(list);
    case TIYearLevelCodes:
    case TIMeetings:
    case TIUnscheduledDuties:
    case TIRURs: return CodesTest(list);
    case TIFacultyNames:
    case TITeacherNames:
    case TIRoomNames: {
      // Here only duplicate codes keep the user in the task. Duplicate names change the name
      // format, and that happens after the codes have passed.
      if (!CodesTest(list)) return false;
      const TListNameFormat format =
          task == TIFacultyNames ? lfFacultyTD : task == TITeacherNames ? lfTeacherTD : lfRoomTD;
      NameFormatForDuplicates(list, format);
      return true;
    }
    case TIAdjacentAllocations: return NamesTest(list);
    default: return true;
  }
}

}  // namespace

// The duplicate tests come first, so a unit's CheckOnClose or OnClose is not called when the task
// is being kept open by them.
bool CheckOnCloseTD() {
  const TTaskTD task = CurrentTask();
  if (!DuplicateTests(task)) return false;
  const TTaskUnitEditSlots unit = TaskUnitEditSlots(task);
  // These units have a say: their result decides whether the task closes, and an unbound slot lets
  // it close.
  if (IsOneOf(task, {TIParametersGeneral, TIDayNames, TIPeriodDetails, TIAllocationPeriodConstraints, TIFacultyNames,
                     TIMeetings, TIClassInformation, TIBands, TIRURs, TIAdjacentAllocations,
                     TIYardDutySessionNames}))
    return !unit.CheckOnClose || unit.CheckOnClose();
  // These units are only told of the closing and can't stop it.
  if (IsOneOf(task, {TIStudentFiles, TIMRCGs, TIStudentsToBands, TIStudentsInCommon, TIYardDutySessionsAndLoads,
                     TPEditTimetable, TRTeacherStatistics, TRRollClassStatistics, TIRequirements}))
    if (unit.OnClose) unit.OnClose();
  return true;
}

// --- Binding -----------------------------------------------------------------------------------------

void InstallTimetableCellEditRules() {
  TGridModuleRules& rules = GridRules(TD);
  rules.CanEdit = [](TAdvStringGrid* asg, int col, int row) { return CanEditTD(asg, col, row); };
  rules.CreateComboBox = [](int col, int row) { CreateComboBoxTD(col, row); };
  rules.PrepareAutoInsert = [](int col, int row) { PrepareAutoInsertTD(col, row); };
  // The normalised text goes back through result; valid is handed over by value and stays as it
  // was.
  rules.SetDefaultValue = [](int col, int row, const QString& value, QString& result, bool& valid) {
    result = SetDefaultValueTD(col, row, value, valid);
  };
  rules.CellValidate = [](int col, int row, QString& value) { return CellValidateTD(col, row, value); };
  // The grid passes value by reference, but EditApplyTD takes it as const, so storing an entry
  // does not alter its text.
  rules.EditApply = [](int col, int row, QString& value) { return EditApplyTD(col, row, value); };
  rules.AddApply = [](int row) { return AddApplyTD(row); };
  rules.QuickEditApply = [](int col, int row, const QString& value) { QuickEditApplyTD(col, row, value); };
  rules.DeleteKey = [] { DeleteKeyTD(); };
  rules.OnKeyDown = [](int& key, TShiftState shift) { OnKeyDownTD(key, shift); };
  rules.ClipBoardPaste = [] { ClipBoardPasteTD(); };
  rules.EscResponse = [] { EscResponseTD(); };
  rules.OnDrag = [](bool start, int rowStart, int rowEnd, int colEnd, int colStart) {
    return OnDragTD(start, rowStart, rowEnd, colEnd, colStart);
  };
  // Only the column decides about a drop; the row is ignored.
  rules.AllowDrop = [](int col, int) { return AllowDropTD(col); };
  rules.SetTheNumber = [] { SetTheNumberTD(); };
  rules.EllipsBtnClick = [](QString& text) {
    TAdvStringGrid* asg = GetAsg();
    text = EllipseBtnClickTD(text, asg ? asg->Col() : 0, asg ? asg->Row() : 0);
  };
  rules.CheckOnClose = [] { return CheckOnCloseTD(); };
}
