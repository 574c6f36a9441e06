/*
 * Fills the grid that sets a room usage record's classes against periods and rooms, and lets a
 * selected room column give a class its own room or take it away. FormatDisplay builds the
 * analysis tables and allocation data before it draws the list, and stores the stage in Blocking,
 * which later clicks read. Columns 0 to 4 are fixed, the period columns follow and the room
 * columns come last, so the click and button handlers judge a cell by its column. They find the
 * class or room again from the texts in the grid's row and column headings.
 */
#include "timetable/screens/tp_rur_allocations_unit.h"

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TPRURAllocationsUnit {
namespace {

bool Blocking = false;
constexpr int kFixedCols = 5;
constexpr int kClassLimit = 85;

int Periods() { return NoPeriodsTD(); }
// The period columns start at kFixedCols: with 30 periods, columns 5 to 34 are periods and column
// 35 is the first room.
bool RoomColumn(int ACol) { return ACol >= kFixedCols + Periods(); }

// An index outside the table reads as 0, so a block or period without an entry needs no test by
// the caller.
int Entry2(const Array2DInteger& ATable, int AIndex, int AIndex2) {
  if (AIndex < 0 || AIndex >= int(ATable.size())) return 0;
  const Array1DInteger& row = ATable[std::size_t(AIndex)];
  return AIndex2 >= 0 && AIndex2 < int(row.size()) ? row[std::size_t(AIndex2)] : 0;
}

// The first row of the room rows: the rows whose column 0 names a room.
bool RoomRow(TAdvStringGrid* asg, int ARow) { return asg->Cells(1, ARow).startsWith(QLatin1String("Seats: ")); }

// With an MRCG the share values of all its class groups are reset. The class's own group is reset
// in either case, which covers a group without an MRCG. A class without a class group is left
// alone.
void ResetShares(TClassTD* AClass) {
  TClassGroupTD* cg = AClass->GetClassGroup();
  if (!cg) return;
  if (TMRCGTD* mrcg = cg->GetMRCG())
    for (TClassGroupTD* member : mrcg->ListClassGroups()) {
      member->ResetTeacherShareValues();
      member->ResetRoomShareValues();
    }
  cg->ResetTeacherShareValues();
  cg->ResetRoomShareValues();
}

}  // namespace

void FormatDisplay(bool ABlocked) {
  if (GetHeader()) lblSelected1(ltRURTD);
  // Set before the early return, so Blocking names the requested stage even when the tables could
  // not be set up.
  Blocking = ABlocked;
  if (!AnalysisTablesSetUp(Blocking, false)) return;
  AllocationsSetup(Blocking);
  if (Blocking) SetThickLinesForBlocks();
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // Allocate is enabled on a non-empty cell of a room column and nowhere else.
  NameListUnit::EnableButtons(
      {{"Allocate", !asg->Cells(asg->Col(), asg->Row()).isEmpty() && RoomColumn(asg->Col())}});
}

// Works as a toggle: the room the class already has is cleared, and another room is given to the
// class once the checks below have passed. The room comes from the column heading and the class
// from the row ID in column 0; if either is not found, nothing changes.
void AllocateRoomOnOff() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !RoomColumn(asg->Col()) || !RoomList()) return;
  const int col = asg->Col(), row = asg->Row();
  auto* room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(asg->Cells(col, 0), GetNameFormat(lfRoomTD)));
  TClassTD* c = ClassObjFromClassGroupRowID(asg->Cells(0, row).trimmed());
  if (!room || !c) return;
  if (room != c->GetRoom()) {
    // Too few seats is a question and not a bar. A deficit of 3 asks, 0 or less does not, and
    // declining leaves the class as it was.
    const int deficit = room->SeatDeficit(c->GetNoStudentsTimetabledLesson());
    if (deficit > 0 && !ShowQuestion("Room " + room->GetCode() + " has " + QString::number(deficit) +
                                     " insufficient seats for the class " + TBaseName::CodeOf(c->GetClassName()) +
                                     ". Do you want to proceed?"))
      return;
  }
  if (room == c->GetRoom()) {
    c->SetRoom(nullptr);
  } else {
    // For a room the class does not have, the cell's number is the count of clashes the allocation
    // would cause; 0 goes ahead without a question.
    const int clashes = asg->Ints(col, row);
    if (clashes > 0 && !ShowQuestion("This will cause " + QString::number(clashes) + " clashes. Do you want to continue?")) {
      MainListColRow();
      return;
    }
    // With 30 periods, a room that takes 29 passes and one that takes 30 is refused. The message
    // gives the present count, without the one added for the test.
    if (room->GetPeriods() + 1 > Periods()) {
      ShowInfo("Room " + room->GetCode() + " takes " + QString::number(room->GetPeriods()) + " periods. The limit is " +
               QString::number(Periods()));
      MainListColRow();
      return;
    }
    // A room with 84 classes passes; one with 85 is refused.
    if (room->GetClasses() + 1 > kClassLimit) {
      ShowInfo("Room " + room->GetCode() + " takes " + QString::number(room->GetClasses()) + " classes. The limit is " +
               QString::number(kClassLimit));
      MainListColRow();
      return;
    }
    c->SetRoom(room);
    ResetShares(c);
  }
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
}

void sgClick() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int col = asg->Col(), row = asg->Row();
  // Noted on entry because the display set-up below is run for the clicked class's own roll class;
  // back() sets this number again on the way out, if there was one.
  const int rollClass = TheRollClassTDObj() ? TheRollClassTDObj()->GetOrderNo() : 0;
  const auto back = [rollClass] {
    if (rollClass > 0) SetTheNumber(rollClass, lnRollClassTD);
  };
  const int p = col - kFixedCols + 1;
  // Column 5 is period 1. The period becomes current even when no details are shown, since this
  // comes before the test of fSuppListShow.
  if (p >= 1 && p <= Periods()) SetTheNumber(p, lnPeriodTD);
  if (row < asg->FixedRows() || col < kFixedCols || RoomColumn(col) || !RegCore || !RegCore->fSuppListShow) {
    back();
    return;
  }
  const QString cell = asg->Cells(col, row).trimmed();
  if (cell.isEmpty()) {
    SupplistVisibleFalse();
    back();
    return;
  }
  if (!RoomRow(asg, row)) {
    TClassTD* c = ClassObjFromClassGroupRowID(asg->Cells(0, row).trimmed());
    const TClassGroupTD* cg = c ? c->GetClassGroup() : nullptr;
    if (cg && cg->GetRollClass()) {
      const int block = cg->GetBlockNo(), rc = cg->GetRollClass()->GetOrderNo();
      if (NinePointOneTD)
        SetUpAllocationDisplay(rClassA, block, block, rc, Blocking, false);
      else
        SetUpAllocationDisplayOld(rClassA, block, block, rc, Blocking);
      // An A cell opens the plain supplementary list. Any other text goes to the clash report,
      // with the notes cleared first so that those of the last cell do not remain.
      if (cell != QLatin1String("A")) {
        slNotesClear();
        ReportClash(rClassA, PeriodTDObj(p), block, Entry2(TheCells.AllocationCode, block, p), Blocking);  // shows the notes
      } else {
        SuppList();
      }
    }
  } else if (RoomList()) {
    auto* room = static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(asg->Cells(0, row), GetNameFormat(lfRoomTD)));
    // In the blocking stage the column's number is translated through ScalePeriod before the
    // period is looked up; a number outside that table is used as it is.
    const int scaled = Blocking && p >= 0 && p < int(ScalePeriod.size()) ? ScalePeriod[std::size_t(p)] : p;
    QStringList lines;
    if (room) SLClashInfoRoom(&lines, room, PeriodTDObj(scaled), Blocking);
    if (lines.isEmpty())
      SupplistVisibleFalse();
    else
      SuppListShowMemo(&lines);
  }
  back();
}

void ColourLegends(bool ARoomAvailable, bool AInsufficientSeats, bool ARoomAllocated, bool AAllocatedWithSeatDeficit,
                   bool AAllocatedClash) {
  UnitLegendTD(1, ARoomAvailable, QStringLiteral("Room available (0)"), clMoneyGreen, clBlack);
  UnitLegendTD(2, AInsufficientSeats, QStringLiteral("Insufficient seats"), clGreen, clWhite);
  UnitLegendTD(3, ARoomAllocated, QStringLiteral("Room allocated (A)"), clYellow, clBlack);
  UnitLegendTD(4, AAllocatedWithSeatDeficit, QStringLiteral("Room allocated with seat deficit"), clYellow, clBlack);
  // Legends 3 and 4 have the same colours, so bold is what sets the seat deficit apart.
  UnitLegendBoldTD(4, true);
  UnitLegendTD(5, AAllocatedClash, QStringLiteral("Room allocated clash"), clRed, clWhite);
}

}  // namespace TPRURAllocationsUnit

void InstallRURAllocationsUnit() {
  using namespace TPRURAllocationsUnit;
  BindTaskRoutine<TUnitRoutineTD>("TPRURAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& ACall) { FormatDisplay(ACall.flag); });
  BindTaskRoutine<TUnitRoutineTD>("TPRURAllocationsUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<TUnitRoutineTD>("TPRURAllocationsUnit.sgClick", [](const TUnitCallTD&) { sgClick(); });
  BindTaskRoutine<TUnitRoutineTD>("TPRURAllocationsUnit.AllocateRoomOnOff", [](const TUnitCallTD&) { AllocateRoomOnOff(); });
  // The same action is bound twice: above by its qualified name as a unit routine, and here by its
  // plain name as a button routine.
  BindTaskRoutine<TButtonRoutine>("AllocateRoomOnOff", [](int) { AllocateRoomOnOff(); });
}
