/*
 * Runs the allocation grid of the selected roll class, from listing and colouring to changes by
 * hand. Rows above WorkLine show roll classes with their block letters, WorkLine shows the
 * selected class, and row WorkLine + b shows the counts and period codes of its block b.
 * FormatDisplay must set up the analysis tables before the codes and the listing, which read them.
 * Clicks and keys are turned into a block and a period, and AllocateGroup or DeleteAllocationApply
 * changes the records and then refreshes the affected cells. Swaps exchange two whole periods and
 * keep notes for the undo. InstallRollClassAllocationsUnit binds the routines to the names by
 * which the frame calls them.
 */
#include "timetable/screens/tp_roll_class_allocations_unit.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextCursor>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/key_down_text.h"
#include "platform/modal_service.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/clash_report.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/frame/button_actions.h"
#include "ui/grid/supp_list_form.h"
#include "timetable/screens/tp_check_allocations_unit.h"
#include "ui/dialogs/period_picker.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TPRollClassAllocationsUnit {

// Block last picked, counted from 1. It outlives the click because ListTPHorizontalClashes reads
// it when the clash list is filled.
int TheBlockNo = 0;
// Periods of the last quick swap; 0 in either means there is nothing to undo.
int QuickSwapPrdNo1 = 0, QuickSwapPrdNo2 = 0;
// Selects the blocking variants of the clash tasks, and tells sgClick that a column is not a
// period. FormatDisplay sets it to false.
bool Blocking = false;
bool QuickSwapActive = false;
// Raised by OnKeyDown while a typed letter is being placed; a button action that finds it raised
// lowers it and returns.
bool IgnoreHotKey = false;

namespace {

// Columns 0 to 5 hold the spread, the remaining quadruples, triples, doubles and periods, and the
// block letter. Period p is therefore in column p + 5: column 6 is period 1.
constexpr int kFixedCols = 6;
constexpr int kKeyF10 = 121;
constexpr const char* kQuickSwapOn = "Quick Swap is active. Press Esc to end Quick Swap.";

// The tables are filled by the set-up calls and may be empty or short, so an index outside them
// reads as 0.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

int Entry2(const Array2DInteger& ATable, int AIndex, int AIndex2) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? Entry(ATable[std::size_t(AIndex)], AIndex2) : 0;
}

// A write outside the table is dropped; the table is not enlarged.
void Store(Array1DInteger& ATable, int AIndex, int AValue) {
  if (AIndex >= 0 && AIndex < int(ATable.size())) ATable[std::size_t(AIndex)] = AValue;
}

int CodeMA(int g, int p) {
  if (g < 0 || g >= int(TheCells.PossibleMA.size())) return 0;
  const Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
  return p >= 0 && p < int(row.size()) ? row[std::size_t(p)] : 0;
}

// Both 2 and 3 count as held; SwitchAllocation writes 2 for a moved allocation.
bool AllocatedMA(int g, int p) {
  const int code = CodeMA(g, p);
  return code == 2 || code == 3;
}

// True at p means that p can form a double with the period before it, so a pair p and p + 1 is
// tested at p + 1.
bool IsDouble(int p) { return p >= 0 && p < int(TheSchool.DoublePeriod.size()) && TheSchool.DoublePeriod[std::size_t(p)]; }

int RollClassNo() { return TBaseName::OrderNoOf(TheRollClassTDObj()); }
int NoBlocks(int ARollClass) { return ARollClass > 0 ? FindBlcksForRCRmOrTchr(rClassA, ARollClass) : 0; }
// A roll class or block of 0 gives group 0, which GroupObj turns into null.
int GroupOfBlock(int ARollClass, int ABlock) {
  return ARollClass > 0 && ABlock > 0 ? FindGrpfromRCRmOrTchr(rClassA, ARollClass, ABlock) : 0;
}
TGroupTD* GroupObj(int g) { return g > 0 && g <= NoGroupsTD() ? GroupTDObj(g) : nullptr; }

QString Letter(int ABlock) { return QString(LetterFromNumber(ABlock)); }
// The first character alone gives the block; an empty text gives 0, meaning no block.
int BlockOf(const QString& AText) { return AText.isEmpty() ? 0 : NumberFromLetter(AText.left(1)); }

// A sum of 7 over 2 gives 3.5. A zero sum or count gives a plain 0, which also avoids the division
// by zero.
QString OneDecimal(int ASum, int ACount) {
  return ASum == 0 || ACount == 0 ? QStringLiteral("0") : QString::number(double(ASum) / ACount, 'f', 1);
}

// The model's figure is used as a total here: dividing it by the number of allocations gives the
// average shown.
QString AverageSpread(TGroupTD* AGroup) {
  return OneDecimal(AGroup->PeriodAllocatedAverageSpread(), AGroup->_ListPeriodsAllocated.Count());
}

TColor GroupColour(TGroupTD* AGroup, bool ABrush, TColor ADefault) {
  const TClassGroupTD* cg = AGroup ? AGroup->ClassGroup() : nullptr;
  return cg ? QColorToColor(cg->Colour(ABrush)) : ADefault;
}

QString DayAndPeriod(const TPeriodTD* APeriod) { return TPeriodTD::DayAndPeriodNameListFormatOf(APeriod); }

// The header's labels may not have been made yet, so a missing one is created with the text. An
// index other than 1 means the second label.
void Label(int AIndex, const QString& AText) {
  THeaderF* header = GetHeader();
  if (!header) return;
  QLabel* label = AIndex == 1 ? header->lbl1 : header->lbl2;
  if (label)
    label->setText(AText);
  else if (AIndex == 1)
    header->lbl1Create(AText);
  else
    header->lbl2Create(AText);
}

// Fills the codes for blocks 1 to the last of the selected roll class, by the set-up that goes
// with NinePointOneTD. A class without blocks counts as success and leaves the tables alone.
bool SetUpCodes() {
  const int rc = RollClassNo();
  const int blocks = NoBlocks(rc);
  if (blocks < 1) return true;
  return NinePointOneTD ? SetUpAllocationDisplay(rClassA, 1, blocks, rc, false, false)
                        : SetUpAllocationDisplayOld(rClassA, 1, blocks, rc, false);
}

// 0 means no known problem; another value makes AllocateGroup ask first.
int AllocCode(int b, int p) { return Entry2(TheCells.AllocationCode, b, p); }

// The advice tables hold the result for one subject. The type is tested beside the number, since a
// teacher and a roll class can have the same order number.
bool LookaheadForThisRollClass() {
  return RollClassNo() == TheLANo && (TheLAType == rClassA || TheLAType == RClassDayA);
}

// Outside the table this gives 0, which is also a real advice value, so sgClick and BrushColor
// test the table for empty before they rely on it.
int LastChance(int b, int p) { return Entry2(TheCells.LastChanceIndex, b, p); }

// The allocation of the group at the period.
TPeriodAllocatedTD* AllocationAt(TGroupTD* AGroup, const TPeriodTD* APeriod) {
  if (!AGroup || !APeriod) return nullptr;
  for (TPeriodAllocatedTD* a : AGroup->_ListPeriodsAllocated)
    if (a->fPeriod == APeriod) return a;
  return nullptr;
}

// An allocation a swap moved, with the manual mark it had before the move made it manual.
struct TMovedAllocation {
  TGroupTD* group;
  TPeriodTD* from;
  bool manual;
};
QList<TMovedAllocation> SwapMoved;       // by the last swap
QList<TMovedAllocation> QuickSwapMoved;  // by the quick swap the header can undo

// Moves the record and brings the tables into step by hand, without a full set-up of the
// allocations.
void SwitchAllocation(TGroupTD* AGroup, TPeriodAllocatedTD* AAllocation, TPeriodTD* ATo) {
  const int g = AGroup->GetOrderNo();
  const int from = TBaseName::OrderNoOf(AAllocation->fPeriod), to = ATo->GetOrderNo();
  // The old period and the manual mark must be noted before the move changes them; QuickSwapUndo
  // restores from this note.
  SwapMoved.append({AGroup, AAllocation->fPeriod, AAllocation->fManual});
  AGroup->SwapPeriodsAllocated(AAllocation, ATo);
  if (g >= 0 && g < int(TheCells.PossibleMA.size())) {
    Array1DByte& row = TheCells.PossibleMA[std::size_t(g)];
    if (from >= 0 && from < int(row.size())) row[std::size_t(from)] = 0;
    if (to >= 0 && to < int(row.size())) row[std::size_t(to)] = 2;
  }
  // The group's use of each RUR moves with it: a group using 2 that goes from period 5 to 9 lowers
  // entry 5 by 2 and raises entry 9 by 2.
  const int rurs = RURTDList ? RURTDList->Count() : 0;
  for (int r = 1; r <= rurs && r < int(TheCells.RURPeriods.size()); ++r) {
    const int used = Entry2(TheSchool.RURGroups, r, g);
    if (used <= 0) continue;
    Array1DInteger& row = TheCells.RURPeriods[std::size_t(r)];
    if (from >= 0 && from < int(row.size())) row[std::size_t(from)] -= used;
    if (to >= 0 && to < int(row.size())) row[std::size_t(to)] += used;
  }
}

// The first conflict of a group moved into the period, as the question's opening; empty for none.
QString MoveConflict(TGroupTD* AGroup, const TPeriodTD* AInto) {
  // Looks at the group itself, then its teachers, then its rooms. SwapAllocationsUpdate adds the
  // rest of the question to the text.
  const QString at = DayAndPeriod(AInto);
  if (AGroup->PeriodUnavailableObjFromPeriod(AInto))
    return AGroup->RollClassCodeAndBlock() + " is unavailable on " + at;
  for (TTeacherTD* teacher : AGroup->GetListTeachers())
    if (teacher && teacher->PeriodUnavailableObjFromPeriod(AInto))
      return "The Teacher " + teacher->GetName() + " takes a class in " + AGroup->RollClassCodeAndBlock() +
             " and is unavailable on " + at;
  for (TRoomTD* room : AGroup->GetListRooms())
    if (room && room->PeriodUnavailableObjFromPeriod(AInto))
      return "The Room " + room->GetName() + " has a class from " + AGroup->RollClassCodeAndBlock() +
             " and is unavailable on " + at;
  return {};
}

// Writes the counts, the letter and the period codes of one block; columns 0 to 2 are left to
// other code.
void WriteBlockRow(TAdvStringGrid* asg, int ARollClass, int ABlock) {
  const int g = GroupOfBlock(ARollClass, ABlock);
  const int row = WorkLine + ABlock;
  if (row >= asg->RowCount()) return;
  asg->SetCells(3, row, QString::number(Entry(TheCells.DoublesRemForGrp, g)));
  asg->SetCells(4, row, QString::number(Entry(TheCells.PeriodsRemForGrp, g)));
  asg->SetCells(5, row, Letter(ABlock));
  const int periods = NoPeriodsTD();
  for (int p = 1; p <= periods; ++p) {
    const QChar code = ListPeriodStatusCode(rClassA, ARollClass, g, ABlock, p, false);
    // A free period is written as one space, not as an empty text: BrushColor recognises an
    // allocatable cell by exactly that space.
    asg->SetCells(p + 5, row, code.isNull() ? QStringLiteral(" ") : QString(code));
  }
}

// The colour-group spreads of the blocks of the roll class (column 0 of the block rows).
void ColourSpreads(TAdvStringGrid* asg, int ARollClass, int ABlocks) {
  // Counts how many groups of each colour group have allocations in this roll class. Where the
  // colour group is complete, its average position in the day is written beside its blocks.
  const int periods = NoPeriodsTD();
  const int mrcgs = MRCGTDList ? MRCGTDList->Count() : 0;
  std::vector<int> groupOf(std::size_t(ABlocks + 1), 0), written(std::size_t(ABlocks + 1), 0);
  std::vector<int> count(std::size_t(TheSchool.NoColorGroups + 2), 0);
  for (int b = 1; b <= ABlocks; ++b) {
    const int g = GroupOfBlock(ARollClass, b);
    groupOf[std::size_t(b)] = g;
    // A group with nothing allocated yet is left out of the counts, so its colour group cannot be
    // complete.
    if (Entry(TheCells.PeriodsRemForGrp, g) >= Entry(TheSchool.PeriodsForGrp, g)) continue;
    const int k = Entry(TheSchool.GroupColorNo, g);
    if (k <= 0) continue;
    // A group numbered above the MRCGs counts for its own colour group; an MRCG may belong to
    // several and is looked for in each.
    if (g > mrcgs) {
      if (k <= TheSchool.NoColorGroups) ++count[std::size_t(k)];
    } else {
      for (int c = 1; c <= TheSchool.NoColorGroups; ++c)
        if (findColorGroup(g, c)) ++count[std::size_t(c)];
    }
  }
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    // ColorGroup holds running totals: with 3 at c - 1 and 7 at c, colour group c has 4 members. A
    // count below 4 means that some are unallocated or outside this roll class, and no average is
    // written.
    const int members = Entry(TheSchool.ColorGroup, c) - Entry(TheSchool.ColorGroup, c - 1);
    if (members != count[std::size_t(c)] || members == 0) continue;
    int sum = 0, n = 0;
    for (int b = 1; b <= ABlocks; ++b) {
      const int g = groupOf[std::size_t(b)];
      if (!findColorGroup(g, c)) continue;
      for (int p = 1; p <= periods; ++p)
        if (AllocatedMA(g, p)) {
          // Taking off the periods up to the end of the day before gives the position within the
          // day: with six periods on day 1, period 8 counts as 2.
          sum += p - Entry(TheSchool.PeriodsOnDay, Entry(TheSchool.PeriodDay, p) - 1);
          ++n;
        }
    }
    if (sum <= 0 || n <= 0) continue;
    // A block in several colour groups shows the average of the largest complete one; of two equal
    // in size, the later is kept.
    for (int b = 1; b <= ABlocks; ++b)
      if (findColorGroup(groupOf[std::size_t(b)], c) && count[std::size_t(c)] >= written[std::size_t(b)]) {
        asg->SetCells(0, WorkLine + b, QString::number(double(sum) / n, 'f', 1));
        written[std::size_t(b)] = count[std::size_t(c)];
      }
  }
}

// The first adjacent-allocation rule that holds the group.
const TAdjacentAllocationTD* FirstRule(const TGroupTD* AGroup) {
  if (!AdjacentAllocationTDList) return nullptr;
  for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
    for (const TGroupTD* group : rule->_ListGroups)
      if (group == AGroup) return rule;
  return nullptr;
}

// Colours the group's row at the periods held by the other groups of its rule, purple where the
// other group has the same roll class and blue where it has not. sgClick reads the purple back to
// treat a blank cell as a clash.
void MarkRule(TAdvStringGrid* asg, TGroupTD* AGroup, TRollClassTD* ARollClass, int ARow) {
  const TAdjacentAllocationTD* rule = FirstRule(AGroup);
  if (!rule) return;
  asg->AddComment(4, ARow, "Adjacent Allocation constraint No " + QString::number(rule->GetOrderNo()));
  const int periods = NoPeriodsTD();
  for (TGroupTD* other : rule->_ListGroups) {
    if (other == AGroup) continue;
    const TColor colour = other->GetListRollClasses().contains(ARollClass) ? clPurple : clBlue;
    for (int p = 1; p <= periods; ++p)
      if (AllocatedMA(other->GetOrderNo(), p)) asg->SetColors(p + 5, ARow, colour);
  }
}

// Leaves the mode and restores the labels; swaps already made stay made.
void EndQuickSwap() {
  QuickSwapActive = false;
  Label(1, QString());
  Label(2, LastBlockingOrAllocation());
}

void OpenClashes(TTaskTD ATask) {
  // Chosen before the form opens, because the form runs under the clash task and the display's own
  // task must be current again afterwards.
  const TTaskTD back = Blocking ? TPBlockRollClassAllocations : TPRollClassAllocations;
  const auto restore = qScopeGuard([back] { Project->fTaskTD = back; });
  NameListUnit::OpenSecondFormOnTask(ATask);
}

// Gathers the reports for items 1 to ACount through the shared slNotes. It is cleared before each
// report so that one item's lines do not run into the next, and once more at the end.
void ListClashes(QPlainTextEdit* Mem, int ACount, const std::function<void(int)>& AReport,
                 const std::function<QString(int)>& AHeading) {
  if (!Mem) return;
  Mem->clear();
  for (int i = 1; i <= ACount; ++i) {
    slNotesClear();
    AReport(i);
    QStringList lines = slNotes ? *slNotes : QStringList();
    if (Mem->toPlainText().isEmpty()) {
      lines.prepend(AHeading(i));
      Mem->setPlainText(lines.join('\n'));
    } else {
      Mem->appendPlainText(" ");
      Mem->appendPlainText(AHeading(i));
      for (const QString& line : lines) Mem->appendPlainText(line);
    }
  }
  slNotesClear();
  // Back to the start, so that the list is shown from its first heading.
  QTextCursor cursor = Mem->textCursor();
  cursor.movePosition(QTextCursor::Start);
  Mem->setTextCursor(cursor);
  Mem->ensureCursorVisible();
}

// A free cell of a group that still needs doubles: sky blue where a double can still be formed.
TColor LookForDoubles(TAdvStringGrid* Asg, int g, int b, int p) {
  const int periods = NoPeriodsTD();
  const auto workLineEmpty = [&](int q) { return Asg->Cells(q + 5, WorkLine).isEmpty(); };
  // A neighbour held by this same group counts as well as a free one, since a period placed beside
  // it completes the double.
  const auto freeOrHeld = [&](int q) { return (AllocCode(b, q) == 0 && workLineEmpty(q)) || AllocatedMA(g, q); };
  // Cell p can pair forwards or backwards. For p = 3 either period 4 is marked as a double and is
  // free or held, or period 3 is marked and period 2 is free or held.
  if (Entry(TheCells.DoublesRemForGrp, g) > 0 && workLineEmpty(p) && AllocCode(b, p) == 0 &&
      ((p < periods && IsDouble(p + 1) && freeOrHeld(p + 1)) || (p > 1 && IsDouble(p) && freeOrHeld(p - 1))))
    return clSkyBlue;
  return clMoneyGreen;
}

// A neighbour makes a double if the lookahead requires it or the group already holds it.
bool RequirementOrHeld(int b, int g, int q) { return LastChance(b, q) == 2 || AllocatedMA(g, q); }

}  // namespace

// Empty until both dates are valid, so a file with only one of them shows no message.
QString LastBlockingOrAllocation() {
  if (!MiscTD) return {};
  const QDateTime& allocation = MiscTD->fLastAllocation;
  const QDateTime& blocking = MiscTD->fLastBlocking;
  if (!allocation.isValid() || !blocking.isValid()) return {};
  const qint64 a = allocation.toMSecsSinceEpoch(), k = blocking.toMSecsSinceEpoch();
  if (a <= 0 && k <= 0) return {};
  if (allocation == blocking) return "Latest changed : Same";
  const QLocale locale;
  if (allocation > blocking) return "Latest changed : Allocations " + locale.toString(allocation, QLocale::ShortFormat);
  return "Latest changed : Blocking " + locale.toString(blocking, QLocale::ShortFormat);
}

// Advice 0 and 3 are worded as periods to be made ineligible, the others as periods to allocate.
// With pre set, PrdNo is a blocking column and is named by its number.
void RequiredInformation(AllocateType TheType, int PrdNo, int BlckNo, bool pre, const QString& msg, int TheNo) {
  slNotesClear();
  const int index = LastChance(BlckNo, PrdNo);
  const QString verb = index == 0 || index == 3 ? QStringLiteral("be made ineligible") : QStringLiteral("allocate");
  TGroupTD* group = GroupObj(FindGrpfromRCRmOrTchr(TheType, TheNo, BlckNo));
  const QString where = pre ? "Column " + QString::number(PrdNo) : DayAndPeriod(PeriodTDObj(PrdNo));
  const QString caption =
      "Need to " + verb + ":- " + (group ? group->RollClassCodeAndBlock() : QString()) + " at " + where;
  slNotesAdd(msg);
  SuppListTitle(caption);
  SuppListShowMemo(slNotes);
  slNotesClear();
}

// Advice is kept when the user comes from one of the given tasks, and dropped otherwise or without
// a project.
void KeepLookaheadAdviceFrom(std::initializer_list<TTaskTD> ATasks) {
  bool keep = false;
  for (TTaskTD task : ATasks) keep = keep || (Project && Project->fTaskTDPrevious == task);
  if (!keep) {
    TheCells.LastChanceIndex.clear();
    TheCells.LastChanceMessage.clear();
  }
}

// The modes are reset before the set-up, so a return to the display ends a quick swap. The codes
// come after the allocations and the spread, and the listing comes last because it shows them all.
void FormatDisplay() {
  KeepLookaheadAdviceFrom({TPRollClassAllocations, TPTeacherAllocations, TPTeachersOnOff, TPRoomAllocations,
                           TPRoomsOnOff, TPMeetingAllocations, TPRURAllocations, TPRURNumbers});
  Blocking = false;
  if (GetHeader()) {
    lblSelected1(ltRollClassTD);
    if (QLabel* label = GetHeader()->lbl1Create(" "))  // where the Quick Swap messages appear
      label->setStyleSheet("color: " + ColorToQColor(clRedContrast).name());
    lbl2(LastBlockingOrAllocation());
    lblLegend();
  }
  QuickSwapActive = false;
  IgnoreHotKey = false;
  // Without the analysis tables the header is ready but the grid is not listed.
  if (!AnalysisTablesSetUp(false, false)) return;
  AllocationsSetup(false);
  SpreadControl();
  SetUpCodes();
  MainList();
}

// Refreshes what a change to one group at one period can touch, in place of a full listing. The
// codes are set up afresh first, as the change may alter the status of other blocks.
void ListTPRollClassAllocationsForPeriod(TAdvStringGrid* asg, TGroupTD* AGroup, TPeriodTD* APeriod) {
  if (!asg || !AGroup || !APeriod) return;
  TRollClassTD* rc = TheRollClassTDObj();
  if (!rc) return;
  const int rcNo = rc->GetOrderNo(), p = APeriod->GetOrderNo(), col = p + 5;
  // SetUpRollClasses may move the work line; the old value shows whether the grid's rows still
  // fit.
  const int oldWorkLine = WorkLine;
  SetUpRollClasses(false);
  SetUpCodes();
  int found = 0;
  for (int row = 1; row < asg->RowCount() && !found; ++row)
    if (asg->Cells(5, row) == rc->GetCode()) found = row;
  // A first match on the work line means that no row above it carries the roll class. In that
  // case, or when the work line has moved, single cells cannot be patched and the whole display is
  // listed.
  if (found == WorkLine || WorkLine != oldWorkLine) {
    const int row = asg->Row();
    MainListColRow();
    // The cursor moves with the work line: when that goes from row 5 to 6, a cursor on row 8 goes
    // to 9 and stays on its block.
    if (WorkLine != oldWorkLine) sgRow(asg, row + WorkLine - oldWorkLine);
    return;
  }
  // A group may join several roll classes, so the row of each one above the work line gets the
  // letter or is emptied.
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    int row = 0;
    for (int r = 1; r < asg->RowCount() && !row; ++r)
      if (asg->Cells(5, r) == TBaseName::CodeOf(cg->GetRollClass())) row = r;
    if (row <= 0 || row >= WorkLine) continue;
    asg->SetCells(col, row, QString());
    if (AllocationAt(AGroup, APeriod)) asg->SetCells(col, row, cg->Block());
  }
  for (TClassGroupTD* cg : AGroup->GetListClassGroups()) {
    if (cg->GetRollClass() != rc) continue;
    const int b = cg->GetBlockNo(), row = WorkLine + b;
    if (row >= asg->RowCount()) continue;
    asg->SetCells(0, row, QString());
    // Emptied first and filled again only if the allocation still exists, so the same code serves
    // an insertion and a deletion.
    asg->SetCells(col, WorkLine, QString());
    if (AGroup->IfAllocated()) {
      if (AllocationAt(AGroup, APeriod)) asg->SetCells(col, WorkLine, cg->Block());
      asg->SetCells(0, row, AverageSpread(AGroup));
    }
    // Old rule colours are wiped before MarkRule, or a mark would remain where the other group no
    // longer stands.
    for (int c = kFixedCols; c < asg->ColCount(); ++c) asg->SetColors(c, row, clDefault);
    MarkRule(asg, AGroup, rc, row);
    const int g = AGroup->GetOrderNo();
    if (cg->GetQuadruples() <= 0) {
      asg->SetCells(1, row, "0");
    } else {
      // The remaining count is taken from the model again and stored, since the table is also read
      // by the check before an automatic run.
      Store(TheCells.QuadsRemForGrp, g, AGroup->GetQuadruplesRemaining());
      asg->SetCells(1, row, QString::number(Entry(TheCells.QuadsRemForGrp, g)));
    }
    if (cg->GetTriples() <= 0) {
      asg->SetCells(2, row, "0");
    } else {
      // Held at 0, so a group with more triples than it needs does not show a negative number.
      Store(TheCells.TriplesRemForGrp, g, std::max(0, AGroup->GetTriplesRemaining()));
      asg->SetCells(2, row, QString::number(Entry(TheCells.TriplesRemForGrp, g)));
    }
  }
  const int blocks = NoBlocks(rcNo);
  // Every block row is rewritten, because one allocation can change the codes of the other blocks.
  for (int b = 1; b <= blocks; ++b) WriteBlockRow(asg, rcNo, b);
  if (RegT && RegT->fTPAverageColourSpread) ColourSpreads(asg, rcNo, blocks);
  const int current = asg->Col();
  const QString letter = asg->Cells(current, WorkLine);
  TGroupTD* shown = letter.isEmpty() ? nullptr : GroupObj(GroupOfBlock(rcNo, BlockOf(letter)));
  if (shown) {
    asg->SetColors(current, WorkLine, GroupColour(shown, true, clWindow));
    asg->SetFontColors(current, WorkLine, GroupColour(shown, false, clWindowText));
  } else if (letter.isEmpty()) {
    asg->SetColors(current, WorkLine, clAqua);
    asg->SetFontColors(current, WorkLine, clWindowText);
  }
  Label(2, LastBlockingOrAllocation());
}

QStringList PendingRollClassAllocationsActions() {
  QStringList pending;
  for (const char* action : {"AutoStaffFaculties"})
    if (!TaskRoutineBound(QString::fromLatin1(action))) pending << QString::fromLatin1(action);
  return pending;
}

// The first set works on the cursor's block row and needs the cursor below the work line. The
// engine buttons also need a bound routine, and Faculties a faculty in the list. A running quick
// swap disables them all.
void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  const bool belowWorkLine = asg && asg->Row() > WorkLine;
  const bool on = !QuickSwapActive;
  for (const char* name : {"Allocate", "Unavailable", "ClashesH", "ClashesV"}) sbButtonEnabled(name, belowWorkLine && on);
  for (const char* name : {"GetBlocking", "Sieve", "Swap"}) sbButtonEnabled(name, on);
  const auto bound = [](const char* AAction) { return TaskRoutineBound(QString::fromLatin1(AAction)); };
  sbButtonEnabled("AutoAllocate", on && bound("TPRollClassAllocationsUnit.AutoAllocate"));
  sbButtonEnabled("Lookahead", on && bound("TPRollClassAllocationsUnit.LookaheadTest"));
  sbButtonEnabled("AutoStaff", on && bound("TPRollClassAllocationsUnit.AutoStaff"));
  sbButtonEnabled("Faculties", on && FacultyList() && FacultyList()->Count() > 0 && bound("AutoStaffFaculties"));
}

// Sets the current period, block and group from the cell, then shows the notes that fit it. Clicks
// in the fixed columns, in the heading or during a quick swap select nothing.
void sgClick(int ACol, int ARow) {
  ButtonsEnabled();
  TAdvStringGrid* asg = GetAsg();
  if (!asg || QuickSwapActive || ARow < 1 || ACol < kFixedCols) return;
  const int rc = RollClassNo();
  if (!Blocking) {
    SetTheNumber(ACol - kFixedCols + 1, lnPeriodTD);
    if (const TPeriodTD* period = ThePeriodTDObj()) SetTheNumber(TBaseName::OrderNoOf(period->GetDay()), lnDayTD);
  }
  const QString text = asg->Cells(ACol, ARow);
  // Below the work line the row gives the block, elsewhere the cell's letter does. An empty cell
  // there leaves the earlier block standing.
  if (ARow > WorkLine)
    TheBlockNo = ARow - WorkLine;
  else if (!text.isEmpty())
    TheBlockNo = BlockOf(text);
  const auto setGroup = [&] {
    // A row above the work line may belong to another roll class, and its letter must be read as a
    // block of that class.
    const int owner = ARow < WorkLine ? Entry(ReverseRCAllocationsIndex, ARow) : rc;
    const int g = GroupOfBlock(owner, TheBlockNo);
    if (g > 0) SetTheNumber(g, lnGroupTD);
  };
  const bool groupCell = ARow <= WorkLine || text == "A";
  if (!RegCore || !RegCore->fSuppListShow) {
    if (groupCell) setGroup();
    return;
  }
  const bool blank = Str::Trim(text).isEmpty();
  const int p = ACol - kFixedCols + 1;
  // A blank cell has a note only where the lookahead gave advice other than 1. A purple one is let
  // through to the clash report, because a group of the same rule and roll class stands there.
  if (blank && !(ARow > WorkLine && asg->Colors(ACol, ARow) == clPurple)) {
    if (LookaheadForThisRollClass() && ARow > WorkLine && !TheCells.LastChanceIndex.empty() && LastChance(TheBlockNo, p) != 1) {
      const QString message = TheBlockNo < int(TheCells.LastChanceMessage.size()) &&
                                      p < int(TheCells.LastChanceMessage[std::size_t(TheBlockNo)].size())
                                  ? TheCells.LastChanceMessage[std::size_t(TheBlockNo)][std::size_t(p)]
                                  : QString();
      RequiredInformation(TheLAType, p, TheBlockNo, false, message, TheLANo);
    } else {
      SupplistVisibleFalse();
    }
    return;
  }
  if (groupCell) {
    setGroup();
    SuppList();
    return;
  }
  slNotesClear();
  ReportClash(rClassA, ThePeriodTDObj(), TheBlockNo, AllocCode(TheBlockNo, p), Blocking);
  SuppListShowMemo(slNotes);
}

void ClashesHorizontal() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() <= WorkLine) {
    ShowInfo(Blocking ? "Place cursor below WorkLine and select Clashes(H) again."
                      : "Place cursor below workLine and select Clashes(H) again.");
    return;
  }
  // The list is filled from TheBlockNo once the form is open, so the cursor's block must be stored
  // first.
  TheBlockNo = asg->Row() - WorkLine;
  OpenClashes(Blocking ? TPRollClassClashesHorizontalPre : TPRollClassClashesHorizontal);
}

void ClashesVertical() {
  TAdvStringGrid* asg = GetAsg();
  if (asg && asg->Row() > 0) OpenClashes(Blocking ? TPRollClassClashesVerticalPre : TPRollClassClashesVertical);
}

// Reports each block of the roll class at the current period; the horizontal list takes one block
// over the periods.
void ListTPVerticalClashes(QPlainTextEdit* Mem) {
  TPeriodTD* period = ThePeriodTDObj();
  const int p = TBaseName::OrderNoOf(period);
  ListClashes(
      Mem, NoBlocks(RollClassNo()),
      [&](int b) { ReportClash(rClassA, period, b, AllocCode(b, p), Blocking); },
      [](int b) { return "---- Group " + Letter(b) + " ----"; });
}

void ListTPHorizontalClashes(QPlainTextEdit* Mem) {
  ListClashes(
      Mem, NoPeriodsTD(),
      [](int p) { ReportClash(rClassA, PeriodTDObj(p), TheBlockNo, AllocCode(TheBlockNo, p), Blocking); },
      [](int p) { return "---- Period " + DayAndPeriod(PeriodTDObj(p)) + " ----"; });
}

// The order of the tests matters: heading, rows above the work line, the work line, then the block
// rows from left to right. The incoming colour is returned where no rule applies.
TColor BrushColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow) {
  if (!Asg) return Color;
  const bool fixed = Acol < kFixedCols;
  if (ARow == 0) return fixed ? clSilver : clBtnFace;
  const int rc = RollClassNo();
  if (ARow < WorkLine) {
    if (fixed) return clSilver;
    if (st.isEmpty() || st == " ") return clWhite;
    // The letter is a block of the row's own roll class, not of the selected one.
    TGroupTD* group = GroupObj(GroupOfBlock(Entry(ReverseRCAllocationsIndex, ARow), BlockOf(st)));
    return group ? GroupColour(group, true, Color) : Color;
  }
  if (ARow == WorkLine) {
    if (fixed) return clSilver;
    if (st.isEmpty()) return clAqua;
    TGroupTD* group = GroupObj(GroupOfBlock(rc, BlockOf(st)));
    return group ? GroupColour(group, true, Color) : Color;
  }
  const int b = ARow - WorkLine;
  const int g = GroupOfBlock(rc, b);
  if (Acol <= kFixedCols - 2) {
    bool number = false;
    // The averages in column 0 carry a decimal: 3.5 is not a whole number and counts as 0, so it
    // is not coloured as a remaining count.
    int value = st.trimmed().toInt(&number);
    if (!number) value = 0;
    if (value >= 1) return clGreen;
    if (value < 0) return clRed;
    // Blocks in even-numbered band sets are tinted, so set 2 stands out from sets 1 and 3.
    if (BandTDList && BandTDList->Count() > 0)
      if (const TBandSetTD* set = BandSetObjFromRollClassAndBlockNo(TheRollClassTDObj(), b);
          set && set->fSetNo > 0 && set->fSetNo % 2 == 0)
        return clSkyBlue;
    return clBtnFace;
  }
  if (Acol == kFixedCols - 1) return GroupColour(GroupObj(g), true, Color);
  const int p = Acol - 5;
  const int periods = NoPeriodsTD();
  // A cell open for allocation: the code is the single space, the roll class is free in that
  // period and the group still has periods to place.
  if (st == " " && Asg->Cells(Acol, WorkLine).isEmpty() && Entry(TheCells.PeriodsRemForGrp, g) > 0) {
    if (!LookaheadForThisRollClass()) return LookForDoubles(Asg, g, b, p);
    if (!TheCells.LastChanceIndex.empty()) {
      const int index = LastChance(b, p);
      if (index == 0) return clRed;
      // Index 2 is a required period. It is green when it makes a double with a neighbour that is
      // required or held, and lime otherwise. For p = 4 the pair 4 and 5 is tried first, then 3
      // and 4; period 1 has no earlier neighbour.
      if (index == 2) {
        if (Entry(TheCells.DoublesRemForGrp, g) < 1) return clLime;
        if (p < periods && RequirementOrHeld(b, g, p + 1) && IsDouble(p + 1)) return clGreen;
        if (p == 1) return clLime;
        if (RequirementOrHeld(b, g, p - 1) && IsDouble(p)) return clGreen;
        return clLime;
      }
      if (index == 3) return clFuchsia;
    }
    // Reached with advice 1 or with no advice tables, and coloured as without a lookahead.
    return LookForDoubles(Asg, g, b, p);
  }
  if (g > 0 && AllocatedMA(g, p)) return clYellow;
  if (!st.isEmpty()) {
    // The case of the code decides: C, at 67, lies below a and gives white, while c, at 99, gives
    // red.
    const ushort first = st.at(0).unicode();
    if (first < 'a') return clWhite;
    if (first < 129) return clRed;
  }
  return Color;
}

// Finds the group by the same rules as BrushColor, so that a letter's font colour belongs to its
// background.
TColor FontColor(TAdvStringGrid* Asg, const QString& st, int Acol, TColor Color, int ARow) {
  if (!Asg || ARow == 0) return Color;
  const int rc = RollClassNo();
  TGroupTD* group = nullptr;
  if (ARow < WorkLine && Acol >= kFixedCols && !Str::Trim(st).isEmpty())
    group = GroupObj(GroupOfBlock(Entry(ReverseRCAllocationsIndex, ARow), BlockOf(st)));
  else if (ARow == WorkLine && Acol >= kFixedCols && !st.isEmpty())
    group = GroupObj(GroupOfBlock(rc, BlockOf(st)));
  else if (ARow > WorkLine && Acol == kFixedCols - 1)
    group = GroupObj(GroupOfBlock(rc, ARow - WorkLine));
  return group ? GroupColour(group, false, Color) : Color;
}

// Places the block at the period by hand. The tests and the question come before the first
// deletion, so a refusal changes nothing.
void AllocateGroup(int BlckNo, int PrdNoAll) {
  TAdvStringGrid* asg = GetAsg();
  if (asg && asg->Row() == WorkLine && BlckNo == 0) {
    ShowInfo("Place cursor below workline on row of Group to be allocated or type letter of Group to be allocated "
             "on workline.");
    return;
  }
  TGroupTD* group = GroupObj(GroupOfBlock(RollClassNo(), BlckNo));
  TPeriodTD* period = PeriodTDObj(PrdNoAll);
  if (!group || !period) return;
  if (Entry(TheCells.PeriodsRemForGrp, group->GetOrderNo()) <= 0) {
    ShowInfo("All periods for " + group->RollClassCodeAndBlock() + " have been allocated.");
    return;
  }
  if (AllocCode(BlckNo, PrdNoAll) != 0 && !ShowQuestion("This allocation will cause a problem. Do you want to proceed?"))
    return;
  // The group occupies each of its roll classes at this period, so what they hold there is removed
  // first. For a group that joins two classes this can free a block in both. The search of a class
  // ends at its first held block.
  for (TClassGroupTD* cg : group->GetListClassGroups()) {
    const int owner = TBaseName::OrderNoOf(cg->GetRollClass());
    const int blocks = NoBlocks(owner);
    for (int b = 1; b <= blocks; ++b)
      if (AllocatedMA(GroupOfBlock(owner, b), PrdNoAll)) {
        DeleteAllocationApply(PrdNoAll, owner, b);
        break;
      }
  }
  // The true marks the allocation as manual, which spares it when only automatic ones are sieved.
  InsertAllocation(group, period, true);
  if (Project) Project->SetDataHasChanged();
  if (asg) ListTPRollClassAllocationsForPeriod(asg, group, period);
}

// Gives the block of the cursor's row below the work line, or of the cursor's cell on it. 0 means
// none, as in the rows above.
int FindBlockNo() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return 0;
  if (asg->Row() > WorkLine) return BlockOf(asg->Cells(kFixedCols - 1, asg->Row()));
  if (asg->Row() == WorkLine) return BlockOf(asg->Cells(asg->Col(), WorkLine));
  return 0;
}

void AllocateGroupOnOff() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || QuickSwapActive) return;
  const int b = FindBlockNo();
  if (b <= 0 || GroupOfBlock(RollClassNo(), b) <= 0) return;
  const int p = asg->Col() - 5;
  // The work line shows what the class has at this period. If that is the row's own letter the
  // group is already there and is taken out; if not, it is placed.
  if (asg->Cells(asg->Col(), WorkLine) != asg->Cells(kFixedCols - 1, asg->Row()))
    AllocateGroup(b, p);
  else
    DeleteAllocationApply(p, RollClassNo(), b);
}

// Ends a quick swap first, and then still acts on the cell that was double-clicked.
void sgDblClick() {
  TAdvStringGrid* asg = GetAsg();
  if (QuickSwapActive) EndQuickSwap();
  SupplistVisibleFalse();
  if (!asg || asg->Col() < kFixedCols) return;
  if (asg->Row() == WorkLine) {
    const int b = BlockOf(asg->Cells(asg->Col(), WorkLine));
    if (b > 0) {
      DeleteAllocationApply(asg->Col() - 5, RollClassNo(), b);
      // The refresh may have moved the work line, so the cursor is set on it again.
      sgRow(asg, WorkLine);
    }
  } else if (asg->Row() > WorkLine) {
    AllocateGroupOnOff();
  }
}

void DeleteKeyPressed() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || asg->Row() != WorkLine || asg->Col() < kFixedCols) return;
  const QString text = asg->Cells(asg->Col(), WorkLine);
  if (!text.isEmpty()) DeleteAllocationApply(asg->Col() - 5, RollClassNo(), BlockOf(text));
}

// Gives the block number of a letter key or of digits 1 to 9, and 0 for other keys. Up to 26
// blocks the case does not matter; beyond that it tells two blocks apart.
int BlockOfTypedKey(int key, TShiftState sShift, int blocks) {
  QChar typed;
  if (key >= vkA && key <= vkZ) {
    typed = QChar(key);
    if (blocks > 26) {
      // The letter as typed decides its case; without a text, Shift gives the upper case.
      const QString text = KeyDownText();
      if (!text.isEmpty() && text.at(0).isLetter())
        typed = text.at(0);
      else if (!(sShift & ssShift))
        typed = typed.toLower();
    }
  } else if (key >= vk0 + 1 && key <= vk9) {
    typed = QChar(key);
  } else {
    return 0;
  }
  return NumberFromLetter(QString(typed));
}

void OnKeyDown(int& key, TShiftState sShift) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (asg->Row() == WorkLine) {
    if (key == vkDelete) {
      DeleteKeyPressed();
      return;
    }
    if (asg->Col() < kFixedCols) return;
    const int blocks = NoBlocks(RollClassNo());
    const int b = BlockOfTypedKey(key, sShift, blocks);
    if (b <= 0) return;
    // A letter past the last block places nothing. Above 26 blocks the likely cause is the wrong
    // case, so a hint is shown.
    if (b > blocks) {
      IgnoreHotKey = false;
      if (blocks > 26) ShowInfo("Lower case letters are used. Check use of Caps lock and Shift keys.");
      return;
    }
    // Raised while the group is placed, so a button action set off by the same key does nothing.
    // The guard lowers it on every way out.
    IgnoreHotKey = true;
    const auto clear = qScopeGuard([] { IgnoreHotKey = false; });
    AllocateGroup(b, asg->Col() - 5);
    return;
  }
  // Control with F10 in the first period column switches NinePointOneTD. The cursor must be on row
  // 2, or on row 3 when row 2 is the work line, where keys are already handled above.
  const int row = WorkLine == 2 ? 3 : 2;
  if (key == kKeyF10 && (sShift & ssCtrl) && asg->Col() == asg->FixedCols() && asg->Row() == row)
    NinePointOneTD = !NinePointOneTD;
}

// Works from the record, not from the grid: without a matching allocation nothing is changed or
// listed.
bool DeleteAllocationApply(int PrdNo, int RCNo, int BlckNo) {
  const ModalService::TBusyCursor hourglass;
  TGroupTD* group = GroupObj(GroupOfBlock(RCNo, BlckNo));
  TPeriodTD* period = PeriodTDObj(PrdNo);
  if (TPeriodAllocatedTD* allocation = AllocationAt(group, period)) {
    DeleteAllocation(group, allocation);
    if (Project) Project->SetDataHasChanged();
    if (TAdvStringGrid* asg = GetAsg()) ListTPRollClassAllocationsForPeriod(asg, group, period);
  }
  return false;
}

void GroupUnavailable() {
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  GroupUnavailableApply(asg, asg->Col() - 5, RollClassNo(), BlockOf(asg->Cells(kFixedCols - 1, asg->Row())));
  MainListColRow();
}

// Switches the group's unavailability at one period and returns true when it did. An existing mark
// can be taken off even where the period is allocated, but a new one is refused there.
bool GroupUnavailableApply(TAdvStringGrid* Asg, int PrdNoAll, int RCNo, int BlckNo) {
  const ModalService::TBusyCursor hourglass;
  TGroupTD* group = GroupObj(GroupOfBlock(RCNo, BlckNo));
  TPeriodTD* period = PeriodTDObj(PrdNoAll);
  if (!group || !period) return false;
  bool unavailable = false;
  if (TPeriodUnavailableTD* record = group->PeriodUnavailableObjFromPeriod(period)) {
    group->_ListPeriodsUnavailable.Remove(record);
  } else if (CodeMA(group->GetOrderNo(), PrdNoAll) != 0) {
    ShowInfo("A Group already Allocated for a Period cannot be made Unavailable for that same Period. Remove the "
             "Allocated Group before using the Group Unavailable On/Off button.");
    return false;
  } else {
    group->ListPeriodsUnavailableAdd(period, "Unavailable");
    unavailable = true;
  }
  if (Project) Project->SetDataHasChanged();
  // Bit 32 of the code is set or cleared by itself, so other problems stay recorded: 5 becomes 37
  // and then 5 again.
  if (BlckNo >= 0 && BlckNo < int(TheCells.AllocationCode.size()) && PrdNoAll < int(TheCells.AllocationCode[std::size_t(BlckNo)].size())) {
    std::int32_t& code = TheCells.AllocationCode[std::size_t(BlckNo)][std::size_t(PrdNoAll)];
    code = unavailable ? (code | 32) : (code & ~32);
  }
  if (Asg) {
    const QChar status = ListPeriodStatusCode(rClassA, RCNo, group->GetOrderNo(), BlckNo, PrdNoAll, false);
    Asg->SetCells(PrdNoAll + 5, WorkLine + BlckNo, status.isNull() ? QStringLiteral(" ") : QString(status));
  }
  return true;
}

void SwapAllocationsChoosePeriods() {
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  QStringList chosen;
  if (!SelectPeriods(chosen, ptPeriodsTD)) return;
  if (SelectedItems.size() != 2) {
    ShowInfo("Select two periods only.");
    return;
  }
  // With exactly two entries the first and the last are the two periods.
  SwapAllocationsUpdate(PeriodTDObj(*SelectedItems.begin()), PeriodTDObj(*SelectedItems.rbegin()));
}

// Exchanges two periods for groups, sites and meetings. False means that the user declined the
// question, and nothing has changed then; missing or equal periods give true with nothing to do.
bool SwapAllocationsUpdate(TPeriodTD* Prd1, TPeriodTD* Prd2) {
  // Emptied even when nothing will move, so the notes never come from an earlier swap.
  SwapMoved.clear();
  if (!Prd1 || !Prd2 || Prd1 == Prd2) return true;
  if (!GroupTDList) return true;
  QList<TGroupTD*> groups;
  // Works from a copy of the list while the groups are being changed.
  for (TGroupTD* group : GroupTDList->Records()) groups << group;
  bool asked = false;
  for (TGroupTD* group : groups) {
    if (asked) break;
    const bool in1 = AllocationAt(group, Prd1), in2 = AllocationAt(group, Prd2);
    // A group in both periods or in neither takes up no new period, so it has no new conflict.
    if (in1 == in2) continue;
    const QString conflict = MoveConflict(group, in1 ? Prd2 : Prd1);
    if (conflict.isEmpty()) continue;
    if (!ShowQuestion(conflict + " when this group will be allocated. There could be more groups that will be placed "
                                 "at unavailable times. Do you still want to go ahead?"))
      return false;
    // One yes covers the later conflicts, so the remaining groups are not checked. This pass runs
    // to its end before the first move.
    asked = true;
  }
  for (TGroupTD* group : groups) {
    // Both allocations are looked up before a move. After moving the first, a second search would
    // find it in its new period.
    TPeriodAllocatedTD* a1 = AllocationAt(group, Prd1);
    TPeriodAllocatedTD* a2 = AllocationAt(group, Prd2);
    if (a1 && a2)
      group->SwapPeriodEdits(Prd1, Prd2);
    else if (a1)
      SwitchAllocation(group, a1, Prd2);
    else if (a2)
      SwitchAllocation(group, a2, Prd1);
  }
  // With more than one site, the site entries of the two periods change places as well.
  if (TMiscTD::NoSitesOf(MiscTD) > 1) {
    const std::size_t p1 = std::size_t(Prd1->GetOrderNo()), p2 = std::size_t(Prd2->GetOrderNo());
    for (Array1DSetOfByte& row : TheSchool.TheSite)
      if (p1 < row.size() && p2 < row.size()) std::swap(row[p1], row[p2]);
  }
  if (MeetingTDList) {
    const int G = NoGroupsTD();
    for (TMeetingTD* meeting : MeetingTDList->Records()) {
      TPeriodTD* from = meeting->GetPeriod();
      TPeriodTD* to = from == Prd1 ? Prd2 : from == Prd2 ? Prd1 : nullptr;
      if (!to) continue;
      // Each meeting is asked about separately, and a no leaves that one where it is while the
      // others go on.
      if (!ShowQuestion("Do you want Meeting " + meeting->GetName() + " to go on " + DayAndPeriod(to))) continue;
      // Meetings follow the groups in PossibleMA: with 40 groups, meeting 3 has row 43.
      const std::size_t row = std::size_t(G + meeting->GetOrderNo());
      if (row < TheCells.PossibleMA.size()) {
        TheCells.PossibleMA[row].at(std::size_t(to->GetOrderNo())) = 2;
        TheCells.PossibleMA[row].at(std::size_t(from->GetOrderNo())) = 0;
      }
      meeting->SetPeriod(to);
    }
  }
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
  return true;
}

// With Apply the mode is switched on or off; without it a running mode is ended and an idle one
// left alone.
void QuickSwap(bool Apply) {
  if (!Apply && !QuickSwapActive) return;
  if (IgnoreHotKey) {
    IgnoreHotKey = false;
    return;
  }
  QuickSwapActive = !QuickSwapActive;
  ButtonsEnabled();
  if (QuickSwapActive) {
    Label(1, kQuickSwapOn);
    Label(2, QString());
  } else {
    Label(1, QString());
    Label(2, LastBlockingOrAllocation());
  }
}

// Serves both ends of a drag: at the start it says whether the drag may begin, at the drop it
// carries out the swap. A drag must start from a period on the work line and end in another
// column, on that line or in the heading.
bool QuickSwapDrag(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag) {
  TAdvStringGrid* asg = GetAsg();
  const bool accepted = QuickSwapActive && AColStartDrag != AColEndDrag && ARowStartDrag == WorkLine &&
                        (ARowEndDrag == WorkLine || ARowEndDrag == 0) && AColStartDrag >= kFixedCols;
  // An accepted drag shows its letter in italics while it lasts; the other cases put back plain
  // bold.
  if (asg) asg->SetFontStyles(AColStartDrag, ARowStartDrag, AStart && accepted ? TFontStyles(fsBold | fsItalic) : TFontStyles(fsBold));
  if (accepted && !AStart && AColEndDrag >= kFixedCols) {
    // Columns become periods: from column 8 to column 11 swaps periods 3 and 6.
    QuickSwapPrdNo1 = AColStartDrag - kFixedCols + 1;
    QuickSwapPrdNo2 = AColEndDrag - kFixedCols + 1;
    TPeriodTD* first = PeriodTDObj(QuickSwapPrdNo1);
    TPeriodTD* second = PeriodTDObj(QuickSwapPrdNo2);
    QuickSwapMoved.clear();
    if (SwapAllocationsUpdate(first, second)) {
      // Kept apart from SwapMoved, which the next swap by either way empties.
      QuickSwapMoved = SwapMoved;
      Label(1, " Periods swapped: " + DayAndPeriod(first) + " and " + DayAndPeriod(second) + " (Click to undo) ");
      Label(2, QString());
      if (asg) asg->SetFontStyles(AColStartDrag, ARowStartDrag, TFontStyles(fsBold));
    } else {
      EndQuickSwap();
    }
    // In this mode the tables are worked out again from the records, in the order FormatDisplay
    // uses, before the grid is listed.
    if (NinePointOneTD) {
      AllocationsSetup(false);
      SpreadControl();
      SetUpCodes();
    }
    MainListColRow();
  }
  return accepted;
}

// Swaps the same two periods once more, which brings the groups back. Zeroing the numbers
// afterwards stops a second undo.
void QuickSwapUndo() {
  if (!QuickSwapActive || QuickSwapPrdNo1 == 0 || QuickSwapPrdNo2 == 0) return;
  if (SwapAllocationsUpdate(PeriodTDObj(QuickSwapPrdNo2), PeriodTDObj(QuickSwapPrdNo1))) {
    // Back where they were, the allocations get back their marks: an automatic one stays automatic.
    for (const TMovedAllocation& moved : QuickSwapMoved)
      if (TPeriodAllocatedTD* allocation = AllocationAt(moved.group, moved.from)) allocation->fManual = moved.manual;
  }
  QuickSwapMoved.clear();
  Label(1, kQuickSwapOn);
  QuickSwapPrdNo1 = 0;
  QuickSwapPrdNo2 = 0;
}

}  // namespace TPRollClassAllocationsUnit

// Binds the routines under the names and signatures by which the frame looks them up. A changed
// name must be changed on both sides, and ButtonsEnabled keeps the engine buttons off while theirs
// is unbound.
void InstallRollClassAllocationsUnit() {
  using namespace TPRollClassAllocationsUnit;
  const auto unit = [](const char* ARoutine, std::function<void(const TUnitCallTD&)> ACall) {
    BindTaskRoutine<TUnitRoutineTD>("TPRollClassAllocationsUnit." + QString::fromLatin1(ARoutine), std::move(ACall));
  };
  unit("FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  unit("ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  unit("sgClick", [](const TUnitCallTD& ACall) { sgClick(ACall.col, ACall.row); });
  unit("sgDblClick", [](const TUnitCallTD&) { sgDblClick(); });
  unit("ListTPVerticalClashes", [](const TUnitCallTD& ACall) { ListTPVerticalClashes(ACall.memo); });
  unit("ListTPHorizontalClashes", [](const TUnitCallTD& ACall) { ListTPHorizontalClashes(ACall.memo); });
  const auto edit = [](const char* ARoutine) { return "TPRollClassAllocationsUnit." + QString::fromLatin1(ARoutine); };
  BindTaskRoutine<void()>(edit("DeleteKeyPressed"), [] { DeleteKeyPressed(); });
  BindTaskRoutine<void(int&, TShiftState)>(edit("OnKeyDown"), [](int& AKey, TShiftState AShift) { TPRollClassAllocationsUnit::OnKeyDown(AKey, AShift); });
  BindTaskRoutine<void()>(edit("GroupUnavailable"), [] { GroupUnavailable(); });
  BindTaskRoutine<int()>(edit("WorkLine"), [] { return WorkLine; });
  BindTaskRoutine<void(bool)>(edit("QuickSwap"), [](bool AApply) { QuickSwap(AApply); });
  // The end column comes before the start column, in the order of QuickSwapDrag.
  BindTaskRoutine<bool(bool, int, int, int, int)>(edit("QuickSwapDrag"), [](bool s, int r1, int r2, int c2, int c1) {
    return QuickSwapDrag(s, r1, r2, c2, c1);
  });
  const auto action = BindButtonRoutine;
  action("TPRollClassAllocationsUnit.AllocateGroupOnOff", [] { AllocateGroupOnOff(); });
  action("GroupUnavailable", [] { GroupUnavailable(); });
  action("SwapAllocationsChoosePeriods", [] { SwapAllocationsChoosePeriods(); });
  action("QuickSwap(true)", [] { QuickSwap(true); });
  action("TPRollClassAllocationsUnit.Sieve", [] { Sieve(); });
  action("TPRollClassAllocationsUnit.ClashesVertical", [] { ClashesVertical(); });
  action("TPRollClassAllocationsUnit.ClashesHorizontal", [] { ClashesHorizontal(); });
  action("TPRollClassAllocationsUnit.BringOver", [] { BringOver(); });
  action("TPRollClassAllocationsUnit.LookaheadTest", [] { LookaheadTest(); });
  action("TPRollClassAllocationsUnit.AutoAllocate", [] { AutoAllocate(); });
  action("TPRollClassAllocationsUnit.AutoStaff", [] { AutoStaff(); });
  using TRule = TCellLookSlotsTD::TColourRule;
  // The colour slots pass column, row, text and colour, while BrushColor and FontColor take text,
  // column, colour and row; these wrappers reorder the arguments.
  BindTaskRoutine<TSignatureOfT<TRule>>("TPRollClassAllocationsUnit.BrushColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          return BrushColor(asg, text, col, colour, row);
                                        });
  BindTaskRoutine<TSignatureOfT<TRule>>("TPRollClassAllocationsUnit.FontColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          return FontColor(asg, text, col, colour, row);
                                        });
  // The header's undo click reaches this unit through the hook.
  HeaderUnitRoutines.QuickSwapUndo = [] { QuickSwapUndo(); };
}
