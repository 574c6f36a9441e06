// The heavy rules along the columns and rows of the timetable displays.
#include <optional>

#include "core/global_values.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/master_timetables_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

using namespace LookTD;

namespace {

// Without a project this is NilT, which no case below names, so the column rule has no answer and
// the row rule answers false.
TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }

bool AutoStaffTab() {
  const int tab = SecondFormTabIndex();
  return tab == 0 || tab == 2 || tab == 3;
}

// The slot is asked with a number that counts from 1: with 2 fixed columns, column 4 is number 3.
// With unique columns the position no longer gives that number, so it is read from the heading in
// row 0, and a heading that is no whole number is asked as 0. An unbound slot means no boundary
// anywhere.
bool BlockBoundary(TAdvStringGrid* asg, int col, bool uniqueColumns) {
  const auto& boundary = CellLookSlotsTD().BlockLineDraw;
  if (!boundary) return false;
  const int k = uniqueColumns ? Str::StrToIntDef(Str::Trim(asg->CellRef(col, 0)), 0) : col - asg->FixedCols() + 1;
  return boundary(k);
}

// The block displays: boundaries from the third non-fixed column, and a rule after the last period.
bool BlockColumns(TAdvStringGrid* asg, int col, bool uniqueColumns, bool allAfterPeriods) {
  const int fixed = asg->FixedCols();
  // With 2 fixed columns and 10 periods this is column 11, so boundaries are asked for columns 4
  // to 10 and column 11 has its line regardless of the slot. With no periods it is the last fixed
  // column.
  const int lastPeriodCol = fixed + PeriodsInCycle() - 1;
  if (col == lastPeriodCol || (allAfterPeriods && col > lastPeriodCol)) return true;
  return col >= fixed + 2 && col <= lastPeriodCol - 1 && BlockBoundary(asg, col, uniqueColumns);
}

// DayBoundary looks one period ahead: with 1 fixed column, column 5 asks for period 6 and has the
// line when that period is numbered 1 in its day. The last column is left out here, and afterFirst
// leaves out the first non-fixed column too.
bool InnerDayBoundary(TAdvStringGrid* asg, int col, bool afterFirst) {
  const int first = asg->FixedCols() + (afterFirst ? 1 : 0);
  return col >= first && col < asg->ColCount() - 1 && DayBoundary(asg, col);
}

bool YardDutyDayChange(TAdvStringGrid* asg, int col) {
  if (!RegT->fTPYardDutyShowAllDays || asg->FixedCols() <= 1) return false;
  // The last column is refused because the comparison below needs a session in the column to its
  // right.
  if (col < FirstYardDutySessionCol() || col >= asg->ColCount() - 1) return false;
  const TYardDutySessionTD* here = YardDutySessionOfCol(asg, col);
  const TYardDutySessionTD* next = YardDutySessionOfCol(asg, col + 1);
  return here && next && here->Day() != next->Day();
}

// The column rules of the tasks that have them; none for the others.
std::optional<bool> ColumnRule(TTaskTD task, TAdvStringGrid* asg, int col) {
  const int fixed = asg->FixedCols();
  switch (task) {
    case TITeacherLoads: return col >= fixed;
    case TIAutoStaff:
    case TPAutoStaff:
    case TPAutoStaffYD: return AutoStaffTab();
    case TIRURs: return col == 2;
    case TITeacherFacultyLoads: return col < fixed || col == 8 || col == 13;
    case TIYardDutySessionsAndLoads:
      // The headings are compared untrimmed on purpose: a single blank followed by an empty
      // heading marks the line, and trimming would make the two look alike.
      return col >= 4 && asg->CellRef(col, 0) == QLatin1String(" ") && asg->CellRef(col + 1, 0).isEmpty();
    case TPBlockRollClassAllocationsTimetableView:
      return BlockColumns(asg, col, RegT->fTPBlockRollClassAllocationsTimetableViewUniqueColumns, false);
    case TPBlockRollClassAllocations:
    case TPAutoBlock:
    case TPBlockedRoomsOnOff:
    case TPBlockedTeacherAllocations:
    case TPBlockedTeachersOnOff:
    case TPBlockedRoomAllocations:
    case TPBlockedMeetingAllocations:
    case TPBlockedRURNumbers: return BlockColumns(asg, col, false, false);
    case TPBlockedRURAllocations: return BlockColumns(asg, col, false, true);
    case TIClassInformation: return true;
    case TPRollClassAllocations:
    case TPAutoAllocate:
    case TPTeacherAllocations:
    case TPRoomAllocations:
    case TPMeetingAllocations:
    case TPRURNumbers:
    case TPEditTeacherOnOff:
    case TPEditRoomOnOff: return InnerDayBoundary(asg, col, true);
    // A compressed display answers false, not none, so ColumnLine can still add its outer lines
    // while printing.
    case TPTeachersOnOff: return !RegT->fCompressTeacherOnOffDisplay && InnerDayBoundary(asg, col, false);
    case TPRoomsOnOff: return !RegT->fCompressRoomOnOffDisplay && InnerDayBoundary(asg, col, false);
    case TPRURAllocations:
      if (col <= fixed || col >= asg->ColCount() - 1) return false;
      // With 2 fixed columns and 10 periods, the line falls at the day boundaries, on column 11
      // and on each column from 15 up to the one before the last.
      return DayBoundary(asg, col) || col == fixed + PeriodsInCycle() - 1 || col > PeriodsInCycle() + 4;
    case TPAllocateYardDuties: return YardDutyDayChange(asg, col);
    case TRMasterTimetables:
    case TRFacultyTimetables:
    case TRRURTimetables:
      if (RegT->fCompressTT) return true;
      // Each group is three columns wide. With all days on the page the lines are on columns 1, 4,
      // 7, otherwise on 0, 3, 6.
      return RegT->AllDaysOnPageTT() ? col % 3 == 1 : col % 3 == 0;
    case TPEditTimetable: return col % 3 == 0;
    case TRTeacherTimetables:
    case TRRoomTimetables:
    // The fixed columns keep their lines even when compressed; the others, 4, 7, 10 and so on, are
    // only for the uncompressed layout.
    case TRClassTimetables: return col < fixed || (!RegT->fCompressTT && col >= 4 && col % 3 == 1);
    case TRTeacherOnOffList:
    case TRRoomOnOffList: {
      const bool compressed =
          task == TRTeacherOnOffList ? RegT->fCompressTeacherOnOffDisplay : RegT->fCompressRoomOnOffDisplay;
      if (compressed || col < fixed || col >= asg->ColCount() - 1) return false;
      return DayBoundary(asg, col) || col == asg->ColCount() - 2;
    }
    case TRTeacherPeriods: return col < fixed || col % 3 == 2;
    case TRTeacherLoads: return col < fixed || col % 3 == 0;
    case TRTeacherStatistics:
    case TRRollClassStatistics: return col == 3 || col == 5 || col == 7 || col == 9 || col == 11;
    // No value differs from false here: ColumnLine adds its printing lines to a false but never to
    // a task without a rule.
    default: return std::nullopt;
  }
}

bool NewGroup(TAdvStringGrid* asg, int col, int row) { return IfRowNewGroup(asg, col, row); }

// The rows either side of the line under ARow hold groups of one multi roll class group in the cell's period, while
// every roll class is shown and no empty row was taken out.
bool SameMRCGAcross(TAdvStringGrid* asg, int ACol, int ARow) {
  // False keeps the line, as DrawRowTD leaves it out only where this function answers true. A
  // missing roll class list does not stop the comparison.
  if (RegT->CompressTTVertical() || (RollClassList() && !RollClassList()->IfAllIncluded())) return false;
  const TMRCGTD* above = MasterTimetableMRCGAt(asg, ACol, ARow);
  // The test for null comes first because two cells without a multi roll class group would
  // otherwise compare equal and lose the line between them.
  return above && above == MasterTimetableMRCGAt(asg, ACol, ARow + 1);
}

// An unbound slot gives -1, and the callers take a line below 1 as no work line.
int WorkLine() {
  const auto& workLine = CellLookSlotsTD().WorkLine;
  return workLine ? workLine() : -1;
}

bool BesideWorkLine(int row) {
  const int line = WorkLine();
  return line >= 1 && (row == line - 1 || row == line);
}

bool BlockRollClassRow(TAdvStringGrid* asg, int row) {
  if (BesideWorkLine(row)) return true;
  const int line = WorkLine();
  const TRollClassTD* rollClass = TheRollClassTDObj();
  if (line < 1 || !rollClass) return false;
  // With the work line at 5 and a roll class of 6 blocks this is row 11, and the grid must have at
  // least 13 rows before the lines below the blocks are considered. Past that, a row also has a
  // line when the next row reads Day or Week in column 2.
  const int afterBlocks = line + rollClass->GetBlocks();
  if (asg->RowCount() <= afterBlocks + 1) return false;
  if (row == afterBlocks) return true;
  const QString next = Str::Trim(asg->CellRef(2, row + 1));
  return row + 1 < asg->RowCount() && (next == QLatin1String("Day") || next == QLatin1String("Week"));
}

int RURRoomCount() {
  const TRURTD* rur = TheRURTDObj();
  return rur ? rur->_ListRooms.Count() : 0;
}

}  // namespace

// ColumnRule reads RegT without testing it, so it is tested here. A rule that throws draws no
// line, as painting must go on.
bool DrawColTD(TAdvStringGrid* asg, int ACol) {
  if (!asg || !RegT) return false;
  try {
    return ColumnLine(asg, ACol, ColumnRule(Task(), asg, ACol));
  } catch (...) {
    return false;
  }
}

// ACol matters only to the master, faculty and RUR timetables, where a line may be broken from
// column to column. The other rules answer alike for the whole row.
bool DrawRowTD(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || !RegT || ARow < 0 || ARow >= asg->RowCount()) return false;
  try {
    switch (Task()) {
      case TIPeriodDetails: return HeaderView() == 7 && ARow > 0 && ARow % 3 == 0;
      case TITeacherLoads:
      case TIRoomAllotments:
      case TIClassDetails:
      case TIBands:
      case TITeacherFacultyLoads:
      case TIRoomsByFaculty:
      case TPBlockRollClassAllocationsTimetableView:
      case TPGroupsUnavailable:
      case TPTeachersUnavailable:
      case TPRoomsUnavailable:
      case TPMeetingsUnavailable:
      case TPEditTimetable:
      case TRUnscheduledTeachersAllDays:
      case TRTeacherPeriods:
      case TRTeacherLoads:
      case TRUnscheduledRoomsAllDays: return NewGroup(asg, 0, ARow);
      case TITeachersCompareFiles: return SecondFormTabIndex() == 2 && ARow >= 2 && ARow % 2 == 0;
      case TIClassInformation:
        // Lines are under rows 1 to 6, then under every fourth row, 10, 14, 18, and under the last
        // row whatever its number.
        return (ARow >= 1 && ARow <= 6) || ARow == asg->RowCount() - 1 || (ARow > 6 && (ARow - 6) % 4 == 0);
      case TIAutoStaff:
      case TPAutoStaff:
      case TPAutoStaffYD: return AutoStaffTab() && ARow % 2 == 0;
      case TIRURs: return ARow % 2 == 0;
      case TPTighteningsByRooms: return ARow >= 3 && ARow % 3 == 0;
      case TPBlockRollClassAllocations: return BlockRollClassRow(asg, ARow);
      case TPBlockedTeacherAllocations:
      case TPBlockedRoomAllocations:
      case TPBlockedMeetingAllocations:
      case TPTeacherAllocations:
      case TPRoomAllocations:
      case TPMeetingAllocations: return ARow == 1;
      case TPBlockedRURAllocations:
      // With 20 rows and 3 rooms the line is under row 16, which leaves rows 17 to 19 for the
      // rooms. Without a current RUR the count is 0 and the line falls under the last row.
      case TPRURAllocations: return ARow + 1 == asg->RowCount() - RURRoomCount();
      case TPBlockedRURNumbers:
      case TPRURNumbers: return ARow == asg->RowCount() - 2;
      case TPRollClassAllocations: return BesideWorkLine(ARow);
      case TRMasterTimetables:
      case TRFacultyTimetables:
      case TRRURTimetables:
        if (ARow < 2) return false;
        // With all days on the page the groups are told by column 1 and column 0 has no lines;
        // otherwise column 0 tells the groups.
        if (RegT->AllDaysOnPageTT() ? ACol == 0 || !NewGroup(asg, 1, ARow) : !NewGroup(asg, 0, ARow)) return false;
        // Even between two groups the line is left out of a cell that shares its multi roll class
        // group with the cell below.
        return !SameMRCGAcross(asg, ACol, ARow);
      case TRIndividualRollClassTimetables:
        // With 5 days the grid needs at least 7 rows before any line is drawn.
        return DayList() && asg->RowCount() > DayList()->Count() + 1 && NewGroup(asg, 0, ARow);
      case TRTeacherStatistics:
      case TRRollClassStatistics:
        // In a grid of 10 rows this is row 8, and only while row 9 has a blank first cell.
        return ARow == asg->RowCount() - 2 && Str::Trim(asg->CellRef(0, asg->RowCount() - 1)).isEmpty();
      default: return false;
    }
  } catch (...) {
    return false;
  }
}
