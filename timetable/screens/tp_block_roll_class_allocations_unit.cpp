/*
 * Runs the blocking-pattern display of one roll class: rows of other roll classes above WorkLine,
 * the roll class's own placed blocks on WorkLine, and one row per block below it. Clicks, keys and
 * buttons turn the cursor into a column and a block, find the block's group and add or remove its
 * allocation, after which ListTPBlockRollClassAllocationsForColumn redraws just that column if it
 * can. FormatDisplay must have set up the analysis tables, since the colours, clash reports and
 * edits all read them. Tasks opened from here put this task back when they end.
 */
#include "timetable/screens/tp_block_roll_class_allocations_unit.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextCursor>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/group_tables.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/lists/allocation_grids_td.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/lookahead/blocking_pattern.h"
#include "timetable/lookahead/lookahead_run.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "timetable/staffing/auto_staff_state.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace TPBlockRollClassAllocationsUnit {
namespace {

using TPRollClassAllocationsUnit::Blocking;
using TPRollClassAllocationsUnit::TheBlockNo;

// Grid columns 0 to 2 are headings, so pattern column c lies in grid column c + 2: column 1 is
// grid column 3.
constexpr int kFixedCols = 3;

// An index outside the table reads as 0, which lets the callers ask about a neighbouring period, a
// missing roll class or a table not yet filled without checking sizes first.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}
int Entry2(const Array2DInteger& ATable, int AIndex, int AIndex2) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? Entry(ATable[std::size_t(AIndex)], AIndex2) : 0;
}
int AllocCode(int b, int c) { return Entry2(TheCells.AllocationCode, b, c); }
// Both 2 and 3 in PossibleMA count as the group holding the column; a group or column outside the
// table holds nothing.
bool Held(int g, int c) {
  if (g < 0 || g >= int(TheCells.PossibleMA.size())) return false;
  const Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
  return c >= 0 && c < int(row.size()) && (row[std::size_t(c)] == 2 || row[std::size_t(c)] == 3);
}

int RollClassNo() { return TBaseName::OrderNoOf(TheRollClassTDObj()); }
int NoBlocks(int ARollClass) { return ARollClass > 0 ? FindBlcksForRCRmOrTchr(rClassA, ARollClass) : 0; }
// Gives 0 for no roll class or no block, and GroupObj turns 0 into null, so callers can chain the
// two and test only the final pointer.
int GroupNoOfBlock(int ARollClass, int ABlock) {
  return ARollClass > 0 && ABlock > 0 ? FindGrpfromRCRmOrTchr(rClassA, ARollClass, ABlock) : 0;
}
TGroupTD* GroupObj(int g) { return g > 0 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr; }
// Only the first letter after trimming counts, so "A" gives 1; blank text gives 0, which the
// callers take as no block.
int BlockOf(const QString& AText) { return AText.trimmed().isEmpty() ? 0 : NumberFromLetter(AText.trimmed().left(1)); }
int Column(const TAdvStringGrid* asg) { return asg->Col() - kFixedCols + 1; }

QString GroupText(const TGroupTD* AGroup) {
  const TClassGroupTD* cg = AGroup ? const_cast<TGroupTD*>(AGroup)->ClassGroup() : nullptr;
  return cg ? cg->RollClassCodeAndBlock() : QString();
}

// Rebuilds the whole list while keeping the cursor's column. The row is not restored, because
// WorkLine may have moved; callers that want it put the cursor back on WorkLine themselves.
void Relist() {
  TAdvStringGrid* asg = GetAsg();
  const int col = asg ? asg->Col() : 0;
  MainListColRow();
  if (asg) {
    asg->SetCol(col);
    if (GetHeader()) lbl3(TPRollClassAllocationsUnit::LastBlockingOrAllocation());
  }
}

// Every roll class of the group gives up the block it has placed at the column.
void ClearColumnForGroup(TGroupTD* AGroup, int c) {
  // A group can span several roll classes, and each of them may have a different block at this
  // column. The search stops at the first held block, so it relies on a roll class having at most
  // one block in a column.
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    const int rc = TBaseName::OrderNoOf(cg->GetRollClass());
    for (int b = 1, n = NoBlocks(rc); b <= n; ++b)
      if (Held(GroupNoOfBlock(rc, b), c)) {
        DeletePreAllocationApply(c, rc, b);
        break;
      }
  }
}

void Place(TGroupTD* AGroup, int c) {
  // Clearing comes first: inserting straight away would leave a roll class with both its old block
  // and the new one in the same column.
  ClearColumnForGroup(AGroup, c);
  InsertBlockAllocation(AGroup, PeriodTDObj(c), true);
  if (Project) Project->SetDataHasChanged();
  if (TAdvStringGrid* asg = GetAsg()) ListTPBlockRollClassAllocationsForColumn(asg, AGroup, c);
}

// Scaled turns a pattern column into the period it stands for and Unscaled goes back; a 0 or
// missing entry means the number stands for itself. If column 3 stands for period 7, Scaled(3) is
// 7 and Unscaled(7) is 3. Neighbouring periods must be looked for in period numbers, then turned
// back into columns to read the grid or the code tables.
int Scaled(int c) { return Entry(ScalePeriod, c) > 0 ? Entry(ScalePeriod, c) : c; }
int Unscaled(int p) { return Entry(ReverseScalePeriod, p) > 0 ? Entry(ReverseScalePeriod, p) : p; }
// The flag sits on the second period of a pair: set on 4, it says that periods 3 and 4 make a
// double. Hence the callers test p + 1 for the pair with the next period and p for the pair with
// the previous one.
bool IsDouble(int p) { return p >= 0 && p < int(TheSchool.DoublePeriod.size()) && TheSchool.DoublePeriod[std::size_t(p)]; }

// The pattern's columns stand for the periods of the cycle in another order.
bool PeriodsScaled() {
  for (int c = 1, n = NoPeriodsTD(); c <= n; ++c)
    if (Scaled(c) != c) return true;
  return false;
}

// The default comes back when there is no group or the group has no class group, so callers need
// not test for null.
TColor GroupColour(TGroupTD* AGroup, bool ABrush, TColor ADefault) {
  const TClassGroupTD* cg = AGroup ? AGroup->ClassGroup() : nullptr;
  return cg ? QColorToColor(cg->Colour(ABrush)) : ADefault;
}

// A free cell of a group still needing a double: sky blue next to a free or held partner period when
// the columns are scaled, else money green.
TColor DoubleTest(TAdvStringGrid* asg, int g, int b, int c, int p) {
  // Here p is the period and c its column. For p = 4 with the flag on 5, the cell turns sky blue
  // if the column standing for period 5 has code 0 and an empty work line, or is already held by
  // the group. PeriodsScaled walks the columns, so it is asked last, after the cheaper tests have
  // passed.
  const int periods = NoPeriodsTD();
  const auto workLineEmpty = [&](int q) { return asg->Cells(Unscaled(q) + kFixedCols - 1, WorkLine).isEmpty(); };
  const auto freeOrHeld = [&](int q) {
    return (AllocCode(b, Unscaled(q)) == 0 && workLineEmpty(q)) || Held(g, Unscaled(q));
  };
  if (Entry(TheCells.DoublesRemForGrp, g) > 0 && workLineEmpty(p) && AllocCode(b, c) == 0 &&
      ((p < periods && IsDouble(p + 1) && freeOrHeld(p + 1)) || (p > 1 && IsDouble(p) && freeOrHeld(p - 1))) &&
      PeriodsScaled())
    return clSkyBlue;
  return clMoneyGreen;
}

// Back on the display from another task, formatted again.
void BackToDisplay() {
  if (Project) Project->fTaskTD = TPBlockRollClassAllocations;
  FindTreeBranch();
  InitialiseFormatDisplay();
  CreateHeaderControls();
  ShowSelectItemForTask();
  TPBlockRollClassAllocationsUnit::FormatDisplay();
}

// The rows under the block rows that tell each column's period ("Prd", then its code rows) and day
// ("Day"); 0 where the grid has none.
struct THeadingRows {
  int period = 0, day = 0;
};
THeadingRows HeadingRows(TAdvStringGrid* asg) {
  THeadingRows rows;
  // The search starts below the last block row: with WorkLine at 5 and 4 blocks it begins at row
  // 10. The first match of each label is kept, and since that start is above 0, 0 can stand for a
  // missing row.
  const int first = WorkLine + NoBlocks(RollClassNo()) + 1;
  for (int r = first; r < asg->RowCount(); ++r) {
    const QString label = asg->Cells(kFixedCols - 1, r);
    if (label == "Prd" && !rows.period) rows.period = r;
    if (label == "Day" && !rows.day) rows.day = r;
  }
  return rows;
}

// The clicked column's day in aqua on the day row and, on the period rows, the clicked column and the
// columns it can form a double with in sky blue.
void MarkHeadingRows(TAdvStringGrid* asg, int c) {
  const THeadingRows rows = HeadingRows(asg);
  if (!rows.day) return;
  // The marks of the previous click are wiped from all period columns before new ones are painted;
  // otherwise they would pile up from click to click.
  const int periods = NoPeriodsTD(), first = rows.period ? rows.period : rows.day;
  for (int col = kFixedCols; col < kFixedCols + periods; ++col)
    for (int r = first; r <= rows.day; ++r) asg->SetColors(col, r, clDefault);
  const int p = Scaled(c), day = Entry(TheSchool.PeriodDay, p);
  for (int col = 1; col <= periods; ++col)
    if (Entry(TheSchool.PeriodDay, Scaled(col)) == day) asg->SetColors(col + kFixedCols - 1, rows.day, clAqua);
  if (!rows.period) return;
  const auto sky = [&](int col) {
    for (int r = rows.period; r < rows.day; ++r) asg->SetColors(col + kFixedCols - 1, r, clSkyBlue);
  };
  // Both tests can hold. For period 4 with flags on 4 and 5, the columns standing for periods 3, 4
  // and 5 are all marked, wherever the pattern has put them.
  if (p < periods && IsDouble(p + 1)) {
    sky(c);
    sky(Unscaled(p + 1));
  }
  if (p > 1 && IsDouble(p)) {
    sky(c);
    sky(Unscaled(p - 1));
  }
}

void OpenOn(TTaskTD ATask) {
  // The guard puts the task back on every way out, so later calls that read fTaskTD find this
  // display again.
  const auto back = qScopeGuard([] {
    if (Project) Project->fTaskTD = TPBlockRollClassAllocations;
  });
  NameListUnit::OpenSecondFormOnTask(ATask);
}

}  // namespace

void FormatDisplay() {
  if (Tsb* button = sbList().Find("AutoBlock")) button->setVisible(false);
  TPRollClassAllocationsUnit::KeepLookaheadAdviceFrom({TPBlockRollClassAllocations, TPBlockedRoomsOnOff,
                                                       TPBlockedTeacherAllocations, TPBlockedTeachersOnOff,
                                                       TPBlockedRoomAllocations, TPBlockedMeetingAllocations,
                                                       TPBlockedRURAllocations, TPBlockedRURNumbers});
  // Blocking belongs to the roll-class allocations unit, whose routines this display borrows, so
  // it is set before any of the work below.
  Blocking = true;
  if (GetHeader()) {
    lblSelected1(ltRollClassTD);
    lblLegend();
    lbl3(TPRollClassAllocationsUnit::LastBlockingOrAllocation());
  }
  // If the tables cannot be set up, the work stops here with the header already updated but the
  // list not redrawn. The later steps build on these tables, and MainList draws once they are
  // done.
  if (!AnalysisTablesSetUp(true, false)) return;
  AllocationsSetup(true);
  SpreadControl();
  SetThickLinesForBlocks();
  MainList();
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int row = asg->Row();
  const bool ok = row > WorkLine;
  // A filled work-line cell enables Allocate too, because there the button takes the allocation
  // away (see AllocateGroupOnOff).
  const bool onWorkLine = row == WorkLine && !asg->Cells(asg->Col(), row).trimmed().isEmpty();
  sbButtonEnabled("Allocate", ok || onWorkLine);
  // The last two rows of the grid are left out: with 12 rows, rows 10 and 11 do not enable it.
  sbButtonEnabled("ClashesH", ok && row < asg->RowCount() - 2);
  sbButtonEnabled("ClashesV", ok);
  sbButtonEnabled("TimetableView", asg->RowCount() > 2);
  sbButtonEnabled("AutoStaff", ok && FacultyList() && FacultyList()->Count() > 0 &&
                                   TaskRoutineBound("TPBlockRollClassAllocationsUnit.AutoStaff"));
}

// Makes the clicked column and its day current, marks the heading rows and then, if the
// supplementary list is switched on, picks what it shows: lookahead advice for a blank cell, the
// group for a placed block, or the clash report. The heading row and the fixed columns only
// refresh the buttons.
void sgClick(int ACol, int ARow) {
  ButtonsEnabled();
  TAdvStringGrid* asg = GetAsg();
  if (!asg || ARow < 1 || ACol < kFixedCols) return;
  const int c = ACol - kFixedCols + 1;
  SetTheNumber(c, lnPeriodTD);
  // The day is read from the current period, so the period number has to be set on the line
  // before.
  if (const TPeriodTD* period = ThePeriodTDObj()) SetTheNumber(TBaseName::OrderNoOf(period->GetDay()), lnDayTD);
  MarkHeadingRows(asg, c);
  const QString text = asg->Cells(ACol, ARow);
  // Below the work line the row gives the block, elsewhere the letter in the cell does. With
  // WorkLine at 4, row 6 is block 2, and so is a cell above showing "B". The clash lists use this
  // number after the click.
  TheBlockNo = ARow > WorkLine ? ARow - WorkLine : BlockOf(text);
  if (!RegCore || !RegCore->fSuppListShow) return;
  const int rc = RollClassNo(), blocks = NoBlocks(rc);
  const bool blank = text.trimmed().isEmpty();
  // A blank purple cell under the work line is not treated as blank: it goes on to the clash
  // report, which ClashInformation also gives for purple cells.
  if (blank && !(ARow > WorkLine && asg->Colors(ACol, ARow) == clPurple)) {
    // The lookahead tables describe one roll class, so their advice counts only while TheLANo and
    // TheLAType match the one displayed. Index 1 has nothing to tell and hides the list; a message
    // missing from the table is passed on as empty text.
    const bool advice = TheLANo == rc && (TheLAType == rClassA || TheLAType == RClassDayA);
    if (advice && ARow > WorkLine && !TheCells.LastChanceIndex.empty() && Entry2(TheCells.LastChanceIndex, TheBlockNo, c) != 1) {
      const QString message = TheBlockNo < int(TheCells.LastChanceMessage.size()) &&
                                      c < int(TheCells.LastChanceMessage[std::size_t(TheBlockNo)].size())
                                  ? TheCells.LastChanceMessage[std::size_t(TheBlockNo)][std::size_t(c)]
                                  : QString();
      TPRollClassAllocationsUnit::RequiredInformation(TheLAType, c, TheBlockNo, true, message, TheLANo);
    } else {
      SupplistVisibleFalse();
    }
    return;
  }
  const auto showGroup = [&](int ARollClass) {
    const int g = GroupNoOfBlock(ARollClass, TheBlockNo);
    if (g > 0) SetTheNumber(g, lnGroupTD);
    SuppList();
  };
  // Above the work line the row belongs to another roll class, found through
  // ReverseRCAllocationsIndex, and the block number is looked up in that one. A block-row cell
  // reading "A" shows its group like the work line does; other filled block cells lead to the
  // clash report, and rows below the blocks do nothing.
  if (ARow < WorkLine)
    showGroup(Entry(ReverseRCAllocationsIndex, ARow));
  else if (ARow == WorkLine || text.trimmed() == "A")
    showGroup(rc);
  else if (ARow - WorkLine <= blocks)
    ClashInformation();
}

// Colours follow the row: headings, other roll classes' rows, the work line, then the block rows.
// Period cells in block rows are split again into open cells, which take lookahead or double
// colours, and the rest, coloured by their text.
TColor BrushColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow) {
  if (!Asg) return Color;
  const bool period = Acol >= kFixedCols;
  const int c = Acol - kFixedCols + 1, rc = RollClassNo();
  if (ARow == 0) {
    if (!period) return Acol < kFixedCols - 1 ? clSilver : clBtnFace;
    // Every tenth column heading is silver, so columns 10, 20 and so on stand out for counting.
    return c % 10 == 0 ? clSilver : clBtnFace;
  }
  if (ARow < WorkLine) {
    if (!period) return Acol < kFixedCols - 1 ? clSilver : clBtnFace;
    if (st.trimmed().isEmpty()) return clWhite;
    return GroupColour(GroupObj(GroupNoOfBlock(Entry(ReverseRCAllocationsIndex, ARow), BlockOf(st))), true, Color);
  }
  if (ARow == WorkLine) {
    if (!period) return clSilver;
    if (st.trimmed().isEmpty()) return clAqua;
    return GroupColour(GroupObj(GroupNoOfBlock(rc, BlockOf(st))), true, Color);
  }
  const int b = ARow - WorkLine, g = GroupNoOfBlock(rc, b);
  if (b > NoBlocks(rc)) return Color;
  if (Acol < kFixedCols - 1) {
    bool number = false;
    // These columns hold counts: 1 or more is green, below 0 red, and 0 or text that is no number
    // keeps the heading colour.
    const int value = st.trimmed().toInt(&number);
    if (number && value >= 1) return clGreen;
    if (number && value < 0) return clRed;
    return clBtnFace;
  }
  if (Acol == kFixedCols - 1) return GroupColour(GroupObj(g), true, Color);
  if (st.isEmpty()) return Color;
  const int p = Scaled(c), periods = NoPeriodsTD();
  // A cell is open only when it holds exactly one space, the work line is empty in its column and
  // the group still has periods to place. Anything else is coloured here.
  if (st != " " || !Asg->Cells(Acol, WorkLine).isEmpty() || Entry(TheCells.PeriodsRemForGrp, g) <= 0) {
    if (Held(g, c)) return Color;
    const ushort first = st.at(0).unicode();
    // The first character decides: lower-case letters start at 97, so "a" gives red, while
    // capitals, digits and a space fall at or below 96 and give white. Above 128 the given colour
    // stays.
    if (first >= 97 && first <= 128) return clRed;
    if (first <= 96) return clWhite;
    return Color;
  }
  const bool advice = TheLANo == rc && (TheLAType == rClassA || TheLAType == RClassDayA);
  if (advice && !TheCells.LastChanceIndex.empty()) {
    const int index = Entry2(TheCells.LastChanceIndex, b, c);
    const auto partner = [&](int q) {
      return Entry2(TheCells.LastChanceIndex, b, Unscaled(q)) == 2 || Held(g, Unscaled(q));
    };
    // Index 0 is red and 3 is fuchsia. Index 2 is lime, or green when the group still needs a
    // double and the partner period also has index 2 or is already held. Index 1 falls through to
    // DoubleTest, as do cells without current advice.
    if (index == 0) return clRed;
    if (index == 3) return clFuchsia;
    if (index == 2) {
      if (Entry(TheCells.DoublesRemForGrp, g) < 1) return clLime;
      if ((p < periods && IsDouble(p + 1) && partner(p + 1)) || (p >= 2 && IsDouble(p) && partner(p - 1)))
        return clGreen;
      return clLime;
    }
  }
  return DoubleTest(Asg, g, b, c, p);
}

TColor FontColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow) {
  if (!Asg) return Color;
  const int rc = RollClassNo(), c = Acol - kFixedCols + 1;
  if (ARow == 0) {
    // Unless the columns are reordered, the headings keep their colour. When they are, red marks a
    // double whose two periods still stand side by side in order: with columns 5 and 6 standing
    // for periods 3 and 4 and the flag on 4, both headings turn red.
    if (Acol < kFixedCols || Asg->FixedCols() != kFixedCols || !PeriodsScaled()) return Color;
    const int p = Scaled(c), n = NoPeriodsTD();
    if (c < n && Scaled(c + 1) == p + 1 && IsDouble(p + 1)) return clRed;
    if (c > 1 && Scaled(c - 1) == p - 1 && IsDouble(p)) return clRed;
    return Color;
  }
  // The group is found the same way as in BrushColor, so a cell's text and background come from
  // the same class group; the two need changing together.
  TGroupTD* group = nullptr;
  if (ARow < WorkLine && Acol >= kFixedCols && !st.trimmed().isEmpty())
    group = GroupObj(GroupNoOfBlock(Entry(ReverseRCAllocationsIndex, ARow), BlockOf(st)));
  else if (ARow == WorkLine && Acol >= kFixedCols && !st.trimmed().isEmpty())
    group = GroupObj(GroupNoOfBlock(rc, BlockOf(st)));
  else if (ARow > WorkLine && ARow - WorkLine <= NoBlocks(rc) && Acol == kFixedCols - 1)
    group = GroupObj(GroupNoOfBlock(rc, ARow - WorkLine));
  return group ? GroupColour(group, false, Color) : Color;
}

// The supplementary list's label follows the current group and column.
void ClashInformation() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  const int row = asg->Row(), c = Column(asg), rc = RollClassNo();
  const int b = row - WorkLine;
  // On or above the work line the block number is 0 or less, no group is found and the current
  // group number stays as it was.
  if (const int g = GroupNoOfBlock(rc, b); g > 0) SetTheNumber(g, lnGroupTD);
  if (b >= 1 && b <= NoBlocks(rc) && (AllocCode(b, c) != 0 || asg->Colors(asg->Col(), row) == clPurple)) {
    // The notes are shared between reports, so they are emptied before ReportClash fills them;
    // what an earlier report left would otherwise be shown too.
    slNotesClear();
    ReportClash(rClassA, ThePeriodTDObj(), b, AllocCode(b, c), true);
    SuppListShowMemo(slNotes);
    return;
  }
  SuppList();
}

void ClashesVertical() { TPRollClassAllocationsUnit::ClashesVertical(); }
void ClashesHorizontal() { TPRollClassAllocationsUnit::ClashesHorizontal(); }

void ListTPVerticalClashes(QPlainTextEdit* Mem) { TPRollClassAllocationsUnit::ListTPVerticalClashes(Mem); }

void ListTPHorizontalClashes(QPlainTextEdit* Mem) {
  if (!Mem) return;
  Mem->clear();
  // The shared notes are emptied for each column, so the text is gathered in a list of its own.
  // The block is TheBlockNo, as left by the last click or typed letter, not the cursor's row.
  QStringList all;
  for (int c = 1, n = NoPeriodsTD(); c <= n; ++c) {
    slNotesClear();
    ReportClash(rClassA, PeriodTDObj(c), TheBlockNo, AllocCode(TheBlockNo, c), true);
    if (!all.isEmpty()) all << QString();
    all << "---- Column " + QString::number(c) + " ----";
    if (slNotes) all << *slNotes;
  }
  Mem->setPlainText(all.join('\n'));
  Mem->moveCursor(QTextCursor::Start);
}

void TimetableView() { OpenOn(TPBlockRollClassAllocationsTimetableView); }

// The roll class and block serve only to find the group. The allocation is removed from the group
// as a whole, so every roll class in it loses the column, not just RCNo.
bool DeletePreAllocationApply(int PrdNo, int RCNo, int BlckNo) {
  ModalService::SetBusyCursor(true);
  const auto restore = qScopeGuard([] { ModalService::SetBusyCursor(false); });
  TGroupTD* group = GroupObj(GroupNoOfBlock(RCNo, BlckNo));
  if (!group || !group->_ListBlockPeriodsAllocated) return false;
  const TPeriodTD* period = PeriodTDObj(PrdNo);
  // The loop walks a copy of the list, because DeleteBlockAllocation changes the list it would
  // otherwise be stepping through.
  for (TPeriodAllocatedTD* a : QList<TPeriodAllocatedTD*>(group->_ListBlockPeriodsAllocated->ItemList()))
    if (a->fPeriod == period) DeleteBlockAllocation(group, a);
  if (Project) Project->SetDataHasChanged();
  if (TAdvStringGrid* asg = GetAsg()) ListTPBlockRollClassAllocationsForColumn(asg, group, PrdNo);
  return false;
}

void AllocateGroupOnOff() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Col() < kFixedCols) return;
  const int c = Column(asg), rc = RollClassNo();
  // On the work line the routine only removes; there is no block row to say what should be placed
  // instead.
  if (asg->Row() == WorkLine) {
    if (const int b = BlockOf(asg->Cells(asg->Col(), WorkLine)); b > 0) DeletePreAllocationApply(c, rc, b);
    return;
  }
  const int b = BlockOf(asg->Cells(2, asg->Row()));
  TGroupTD* group = asg->Row() > WorkLine ? GroupObj(GroupNoOfBlock(rc, b)) : nullptr;
  if (!group) return;
  // The same letter already on the work line makes this the off half of the switch. It is tested
  // before the count of remaining periods, so a group with none left can still be taken off.
  if (BlockOf(asg->Cells(asg->Col(), WorkLine)) == b) {
    DeletePreAllocationApply(c, rc, b);
    return;
  }
  if (Entry(TheCells.PeriodsRemForGrp, group->GetOrderNo()) <= 0) {
    ShowInfo("All periods for " + GroupText(group) + " have been pre-allocated.");
    return;
  }
  // A code other than 0 means the cell clashes or is ruled out, so placing there needs the user's
  // consent.
  if (AllocCode(b, c) != 0 && !ShowQuestion("This allocation will cause a problem. Do you want to proceed?")) return;
  Place(group, c);
}

void sgDblClick() {
  TAdvStringGrid* asg = GetAsg();
  SupplistVisibleFalse();
  if (!asg || asg->Col() < kFixedCols) return;
  if (asg->Row() == WorkLine) {
    if (const int b = BlockOf(asg->Cells(asg->Col(), WorkLine)); b > 0) {
      DeletePreAllocationApply(Column(asg), RollClassNo(), b);
      // WorkLine is read again after the removal, because the redraw may have moved it.
      sgRow(asg, WorkLine);
    }
  } else if (asg->Row() > WorkLine && asg->Row() - WorkLine <= NoBlocks(RollClassNo())) {
    AllocateGroupOnOff();
  }
}

void DeleteKeyPressed() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() != WorkLine || asg->Col() < kFixedCols) return;
  if (const int b = BlockOf(asg->Cells(asg->Col(), WorkLine)); b > 0) {
    DeletePreAllocationApply(Column(asg), RollClassNo(), b);
    // Relist keeps the column only, so the cursor is then put back on the work line, wherever it
    // now lies.
    Relist();
    sgRow(asg, WorkLine);
  }
}

void OnKeyDown(int& key, TShiftState sShift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() != WorkLine || asg->Col() < kFixedCols) return;
  const int rc = RollClassNo(), blocks = NoBlocks(rc);
  const int b = TPRollClassAllocationsUnit::BlockOfTypedKey(key, sShift, blocks);
  if (b <= 0) return;
  // A letter beyond the last block places nothing. The hint appears only with more than 26 blocks,
  // where lower-case letters name the blocks after the capitals and a wrong case picks another
  // block.
  if (b > blocks) {
    if (blocks > 26) ShowInfo("Lower case letters are used. Check use of Caps lock and Shift keys");
    return;
  }
  const int c = Column(asg);
  // A typed letter never switches a block off, unlike AllocateGroupOnOff: Place clears the column
  // for the group's roll classes and puts the block there, even over another one.
  if (TGroupTD* group = GroupObj(GroupNoOfBlock(rc, b))) {
    if (Entry(TheCells.PeriodsRemForGrp, group->GetOrderNo()) > 0) {
      if (AllocCode(b, c) == 0 || ShowQuestion("This allocation will cause a problem. Do you want to proceed?")) {
        Place(group, c);
        Relist();
      }
    } else {
      ShowInfo("All periods for " + GroupText(group) + " have been allocated.");
    }
  }
  // The typed block becomes current even when nothing was placed, so the clash lists then speak of
  // it.
  TheBlockNo = b;
  sgRow(asg, WorkLine);
}

void AutoStaff() {
  // The matching tables are emptied and the display rebuilt whether the staffing form was opened,
  // was refused by AutoStaffingAllocations or ended early.
  const auto back = qScopeGuard([] {
    aMatch.clear();
    minMatch.clear();
    BackToDisplay();
  });
  if (Project) Project->fTaskTD = TPAutoStaff;
  if (AutoStaffingAllocations(TPBlockRollClassAllocations)) NameListUnit::OpenSecondFormOnTask(TPAutoStaff);
}

void LookaheadTest() {
  LookAhead(true, false);
  // A repaint is enough, since BrushColor reads the lookahead tables each time it is asked for a
  // colour.
  if (TAdvStringGrid* asg = GetAsg()) asg->Repaint();
}

void ListTPBlockRollClassAllocationsForColumn(TAdvStringGrid* asg, TGroupTD* AGroup, int APeriod) {
  TRollClassTD* rc = TheRollClassTDObj();
  if (!asg || !AGroup || !rc) return;
  const int rcNo = rc->GetOrderNo(), col = APeriod + kFixedCols - 1;
  // SetUpRollClasses can change which roll classes have a row above and so move WorkLine; the old
  // value is kept to notice that.
  const int oldWorkLine = WorkLine;
  SetUpRollClasses(true);
  AllocationGridsTD::SetUpCodes(rClassA, rcNo, NoBlocks(rcNo), true);
  // Once rows have moved, patching one column would write into the wrong rows, so the whole list
  // is drawn again. The cursor shifts by the same amount: from row 8, with WorkLine going from 5
  // to 6, it lands on row 9.
  if (WorkLine != oldWorkLine || Entry(RCAllocationsIndex, rcNo) <= 0) {
    const int row = asg->Row();
    MainListColRow();
    if (WorkLine != oldWorkLine) sgRow(asg, row + WorkLine - oldWorkLine);
    return;
  }
  const bool holds = AGroup->IfBlockPeriodAllocated(PeriodTDObj(APeriod));
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    const int row = Entry(RCAllocationsIndex, TBaseName::OrderNoOf(cg->GetRollClass()));
    // Roll classes without a row above the work line are skipped; the displayed one is handled in
    // the next loop.
    if (row <= 0 || row >= WorkLine) continue;
    asg->SetCells(col, row, holds ? cg->Block() : QString());
  }
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    if (cg->GetRollClass() != rc) continue;
    asg->SetCells(0, WorkLine + cg->GetBlockNo(), QString());
    asg->SetCells(col, WorkLine, holds ? cg->Block() : QString());
  }
  WriteBlockAllocationRows(asg, rc);
  asg->Repaint();
  if (GetHeader()) lbl3(TPRollClassAllocationsUnit::LastBlockingOrAllocation());
}

void Sieve() {
  // The sieve may reset the column order as well as remove allocations, so the display is
  // formatted afresh rather than patched by column.
  if (TPRollClassAllocationsUnit::AskAndSieve(SieveAllocations)) FormatDisplay();
}

void SieveAllocations(bool SingleClassGroups, bool Meetings, bool RollClassGroups, bool AllGroups,
                      bool AutomaticAllocations, const QStringList& ARollClasses, int ANameFormat) {
  bool changed = false;
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      if (!group->_ListBlockPeriodsAllocated) continue;
      bool chosen = false;
      // A roll class is matched by its text, so ANameFormat must be the format in which the names
      // in ARollClasses were written. One matching roll class is enough to choose the whole group.
      for (const TClassGroupTD* cg : group->GetListClassGroups())
        chosen = chosen || ARollClasses.contains(TPRollClassAllocationsUnit::RollClassText(cg->GetRollClass(), ANameFormat));
      if (!chosen) continue;
      // A group of a chosen kind loses all its allocations, those placed by hand included. With
      // only AutomaticAllocations set, those marked fManual stay. For instance, a one-class group
      // under SingleClassGroups is emptied, while a larger one keeps its manual periods.
      const bool all = AllGroups || (SingleClassGroups && group->GetListClasses().size() == 1) ||
                       (RollClassGroups && group->GetListClassGroups().size() == 1);
      if (!all && !AutomaticAllocations) continue;
      // The items are copied before the deletions start, since DeleteBlockAllocation alters the
      // group's own list.
      const QList<TPeriodAllocatedTD*> pattern = group->_ListBlockPeriodsAllocated->ItemList();
      for (auto a = pattern.crbegin(); a != pattern.crend(); ++a)
        if (all || !(*a)->fManual) {
          DeleteBlockAllocation(group, *a);
          changed = true;
        }
    }
  bool columns = false;
  if (MeetingTDList)
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      // Meetings are not limited to the chosen roll classes: the option takes each of them off its
      // column.
      if (Meetings && meeting->fColPeriod) {
        meeting->SetColPeriod(nullptr);
        changed = true;
      }
      columns = columns || meeting->fColPeriod;
    }
  // The column order may be reset only when no allocation and no meeting still stands on a column;
  // otherwise what remains would come to stand for other periods.
  if (PatternIsEmpty() && !columns) ResetPatternColumnOrder();
  if (changed && Project) Project->SetDataHasChanged();
}

void BringOver() {
  if (!MatchingCompleted()) {
    ShowInfo("Two Roll Classes have to be selected and completely matched before they can be added to the Block "
             "Allocation display.");
    return;
  }
  // The question is asked only when there is a pattern to lose, and before EmptyPattern, after
  // which it cannot be kept.
  if (!PatternIsEmpty() && !ShowQuestion("To proceed will replace the Blocking Plan, on this screen, according to your "
                                         "matching matrix. Do you want to proceed?"))
    return;
  EmptyPattern();
  if (Project) Project->SetDataHasChanged();
  bool placed = false;
  {
    const ModalService::TBusyCursor hourglass;
    placed = LayOutMatchedPairs() > 0;
    // The new pattern starts from the reset column order, so that comes before the display is
    // formatted. If no pair was laid out, the list is still redrawn below, because the old pattern
    // has gone.
    if (placed) {
      ResetPatternColumnOrder();
      FormatDisplay();
    }
  }
  if (!placed) MainListColRow();
}

void GetRollClassAllocations() {
  const bool isEmpty = PatternIsEmpty();
  // The top roll class is checked before the question, so the user is not asked to give up a
  // pattern that could not be replaced anyway.
  if (const QString top = TopRollClassNotFullyAllocated(); !top.isEmpty()) {
    ShowInfo("The top Roll Class " + top + " does not have all of its periods allocated.  Roll Class allocations "
             "cannot be brought over until all periods are allocated.");
    return;
  }
  if (!isEmpty && !ShowQuestion("Do you want to replace this Blocking Pattern with the Roll Class Allocations?")) return;
  {
    // The inner block ends the busy cursor before the display is formatted.
    const ModalService::TBusyCursor hourglass;
    CopyAllocationsIntoPattern();
    if (Project) Project->SetDataHasChanged();
  }
  FormatDisplay();
}

void AutoBlocking() {
  OnlyTopRC = false;
  if (!FirstGroupToAutoBlock()) {
    ShowInfo("Only Multi Class Groups that have not had all of their periods blocked can be considered. These groups "
             "need to contain at least two teachers. There are no such groups.");
    return;
  }
  // The form's state and its grid are of the pattern's columns while it is open; its press runs the
  // blocking mode (TPAutoAllocateUnit::AutoAllocations).
  AutoBlock = true;
  if (!TPRollClassAllocationsUnit::TriplesAndQuadruplesMade()) {
    // The guard that switches AutoBlock off is not in place yet, so this early way out must do it
    // itself.
    AutoBlock = false;
    return;
  }
  // The run's closing message is shown once its result is in the pattern and on the display.
  AllocationRun::THeldMessage message;
  {
    // The engine is cleared once only: normally before the result is taken, or by the guard if the
    // block is left before that.
    bool cleared = false;
    const auto clear = [&cleared] {
      if (!cleared) FirstGeneration::AutoClear();
      cleared = true;
    };
    // The order matters: AutoBlock goes off before BackToDisplay, so the display is not rebuilt in
    // the form's state. PossibleAA is emptied only here, after TakeAutoBlockResult has run.
    const auto finally = qScopeGuard([&clear] {
      clear();
      TheCells.PossibleAA.clear();
      AutoBlock = false;
      BackToDisplay();
    });
    // TPAutoAllocateUnit::AutoAllocations picks the blocking mode by this task, so it must be set
    // before the form opens and its Start can be pressed.
    if (Project) Project->fTaskTD = TPAutoBlock;
    FirstGeneration::AutoPrepare(false);
    NameListUnit::OpenSecondFormOnTask(TPAutoBlock);
    clear();
    TakeAutoBlockResult();
    if (Project) Project->SetDataHasChanged();
  }
  message.Show();
}

}  // namespace TPBlockRollClassAllocationsUnit

void InstallBlockRollClassAllocationsUnit() {
  using namespace TPBlockRollClassAllocationsUnit;
  // Adds the unit's prefix to the name, so the routines bound through it do not collide with those
  // of the same name in other units.
  const auto unit = [](const char* ARoutine, std::function<void(const TUnitCallTD&)> ACall) {
    BindTaskRoutine<TUnitRoutineTD>("TPBlockRollClassAllocationsUnit." + QString::fromLatin1(ARoutine),
                                    std::move(ACall));
  };
  unit("FormatDisplay", [](const TUnitCallTD&) { TPBlockRollClassAllocationsUnit::FormatDisplay(); });
  unit("ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  unit("sgClick", [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  unit("sgDblClick", [](const TUnitCallTD&) { sgDblClick(); });
  unit("ListTPVerticalClashes", [](const TUnitCallTD& ACall) { ListTPVerticalClashes(ACall.memo); });
  unit("ListTPHorizontalClashes", [](const TUnitCallTD& ACall) { ListTPHorizontalClashes(ACall.memo); });
  BindTaskRoutine<void()>("TPBlockRollClassAllocationsUnit.DeleteKeyPressed", [] { DeleteKeyPressed(); });
  BindTaskRoutine<void(int&, TShiftState)>("TPBlockRollClassAllocationsUnit.OnKeyDown",
                                           [](int& AKey, TShiftState AShift) {
                                             TPBlockRollClassAllocationsUnit::OnKeyDown(AKey, AShift);
                                           });
  const auto action = BindButtonRoutine;
  action("TPBlockRollClassAllocationsUnit.AllocateGroupOnOff", [] { AllocateGroupOnOff(); });
  action("TPBlockRollClassAllocationsUnit.LookaheadTest", [] { LookaheadTest(); });
  action("TPBlockRollClassAllocationsUnit.ClashesVertical", [] { ClashesVertical(); });
  action("TPBlockRollClassAllocationsUnit.ClashesHorizontal", [] { ClashesHorizontal(); });
  action("TimetableView", [] { TimetableView(); });
  // ButtonsEnabled asks for this exact name before enabling the AutoStaff button; a change here
  // alone would leave the button off.
  action("TPBlockRollClassAllocationsUnit.AutoStaff", [] { AutoStaff(); });
  action("TPBlockRollClassAllocationsUnit.Sieve", [] { TPBlockRollClassAllocationsUnit::Sieve(); });
  action("TPBlockRollClassAllocationsUnit.BringOver", [] { TPBlockRollClassAllocationsUnit::BringOver(); });
  action("GetRollClassAllocations", [] { GetRollClassAllocations(); });
  action("AutoBlocking", [] { AutoBlocking(); });
  using TRule = TCellLookSlotsTD::TColourRule;
  BindTaskRoutine<TSignatureOfT<TRule>>("TPBlockRollClassAllocationsUnit.BrushColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          // The grid passes row before text and colour, while
                                          // BrushColor and FontColor take the row last. Colours
                                          // are made from plain numbers, so a mix-up of the two
                                          // may well compile; keep the order in step with the
                                          // declarations.
                                          return BrushColor(asg, text, col, colour, row);
                                        });
  BindTaskRoutine<TSignatureOfT<TRule>>("TPBlockRollClassAllocationsUnit.FontColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          return FontColor(asg, text, col, colour, row);
                                        });
}
