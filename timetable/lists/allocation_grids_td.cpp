/*
 * Fills string grids with the allocations of groups, taken from the group records and the shared
 * analysis tables. The two roll class grids run SetUpRollClasses and SetUpCodes first, because
 * WorkLine, RCAllocationsIndex and the status codes are read as shared state afterwards; then come
 * the headings, the rows above the work line, the work line itself and a row per block. A flag for
 * periods or block columns picks both the headings and the allocation list, so the two must agree.
 * The helpers at the top bound their table access, which lets the drawing code pass on group
 * numbers unchecked.
 */
#include "timetable/lists/allocation_grids_td.h"

#include <QLabel>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/period_headings_td.h"
#include "timetable/lists/periods_estimate_td.h"
#include "timetable/lookahead/allocation_display_rows.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/task_branches_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"

namespace AllocationGridsTD {

// Slot 0 counts as inside the table, so an index of 0 gives what is stored there; the fixed 0 is
// for negative indexes and those at or past the end.
int Entry(const Array1DInteger& ATable, int AIndex) {
  return AIndex >= 0 && AIndex < int(ATable.size()) ? ATable[std::size_t(AIndex)] : 0;
}

// An index outside the table is dropped and the table does not grow, so a later Entry for the same
// index still gives 0.
void Store(Array1DInteger& ATable, int AIndex, int AValue) {
  if (AIndex >= 0 && AIndex < int(ATable.size())) ATable[std::size_t(AIndex)] = AValue;
}

// Group and column are checked separately, each row against its own length, so a block without a
// valid group simply counts as not allocated.
bool AllocatedAt(int AGroup, int AColumn) {
  if (AGroup < 0 || AGroup >= int(TheCells.PossibleMA.size())) return false;
  const Array1DByte& row = TheCells.PossibleMA[std::size_t(AGroup)];
  if (AColumn < 0 || AColumn >= int(row.size())) return false;
  return row[std::size_t(AColumn)] == 2 || row[std::size_t(AColumn)] == 3;
}

// With no blocks there is nothing to prepare and the answer is true without a call to the analysis
// library. Otherwise this has to run before StatusCode is asked for the same resource, with the
// same blocking flag.
bool SetUpCodes(AllocateType AType, int ANo, int ABlocks, bool ABlocking) {
  if (ABlocks < 1) return true;
  return NinePointOneTD ? SetUpAllocationDisplay(AType, 1, ABlocks, ANo, ABlocking, false)
                        : SetUpAllocationDisplayOld(AType, 1, ABlocks, ANo, ABlocking);
}

QString StatusCode(AllocateType AType, int ANo, int AGroup, int ABlock, int APeriod, bool ABlocking) {
  // One shared text per Latin-1 letter: a grid of codes holds no copy of each.
  static const std::array<QString, 256> kLetters = [] {
    // Built once, on the first call. QString shares its data between copies, so each cell that
    // shows the same letter refers to one text.
    std::array<QString, 256> letters;
    for (int c = 1; c < 256; ++c) letters[std::size_t(c)] = QString(QChar::fromLatin1(char(c)));
    // Code 0 becomes one space and not an empty text, so an open period can be told from a cell
    // that was not written.
    letters[0] = QStringLiteral(" ");
    return letters;
  }();
  const QChar code = ListPeriodStatusCode(AType, ANo, AGroup, ABlock, APeriod, ABlocking);
  // A code above 255 has no slot in the table and gets a text of its own.
  return code.unicode() < kLetters.size() ? kLetters[code.unicode()] : QString(code);
}

// Periods are compared by pointer, not by number or code, and the first matching record wins. The
// record still belongs to the list.
TPeriodUnavailableTD* UnavailableIn(const TPeriodUnavailableTDList& AList, const TPeriodTD* APeriod) {
  for (TPeriodUnavailableTD* u : AList)
    if (u->GetPeriod() == APeriod) return u;
  return nullptr;
}

void ShowLabel1(const QString& AText) {
  THeaderF* header = GetHeader();
  if (!header) return;
  if (AText.isEmpty()) {
    // The pointer is cleared with the delete because the next call tests it to choose between
    // setText and lbl1Create; left dangling, it would be written through.
    delete header->lbl1;
    header->lbl1 = nullptr;
  } else if (header->lbl1) {
    header->lbl1->setText(AText);
  } else {
    header->lbl1Create(AText);
  }
}

}  // namespace AllocationGridsTD

namespace {

using namespace AllocationGridsTD;

const char* const kRCComment = "Roll Classes are shown above the workline where groups have been allocated ";

// The block list sits behind a smart pointer and may be absent, so callers must test the result;
// the period list is a plain member and its address is not null. The group keeps ownership in both
// cases.
const TPeriodAllocatedTDList* Allocations(const TGroupTD* AGroup, bool ABlocking) {
  return ABlocking ? AGroup->_ListBlockPeriodsAllocated.get() : &AGroup->_ListPeriodsAllocated;
}

// Gives 0 when there is no class group, no roll class or no entry for it. Row 0 holds the
// headings, so callers can take 0 as "no row".
int RollClassRow(const TClassGroupTD* AClassGroup) {
  const TRollClassTD* rc = AClassGroup ? AClassGroup->GetRollClass() : nullptr;
  return rc ? Entry(RCAllocationsIndex, rc->GetOrderNo()) : 0;
}

// The roll classes' rows above the work line: each allocated group's class groups put their block
// letters into their roll class's row. ALead columns come before the period columns; the first
// ALead - 1 are blanked and the last holds the roll class code.
void WriteRowsAboveWorkLine(TAdvStringGrid* asg, int ALead, bool ABlocking) {
  // SetUpRollClasses must have run for the same blocking flag, as the rows come from
  // RCAllocationsIndex. A group with class groups in several roll classes writes into the row of
  // each of them.
  if (!GroupTDList) return;
  for (TGroupTD* group : GroupTDList->Records()) {
    const TPeriodAllocatedTDList* allocations = Allocations(group, ABlocking);
    if (!allocations || allocations->IsEmpty()) continue;
    for (TClassGroupTD* cg : group->GetListClassGroups()) {
      const int row = RollClassRow(cg);
      if (row <= 0) continue;
      for (int col = 0; col < ALead - 1; ++col) asg->SetCells(col, row, QString());
      // The code is written just once per row: later class groups of the same roll class find the
      // cell filled.
      if (asg->Cells(ALead - 1, row).isEmpty()) asg->SetCells(ALead - 1, row, TBaseName::CodeOf(cg->GetRollClass()));
      const QString letter = cg->Block();
      // Period numbers start at 1, hence the - 1: with six lead columns period 3 goes to column 8,
      // with three lead columns to column 5.
      for (const TPeriodAllocatedTD* a : *allocations)
        if (a->fPeriod) asg->SetCells(a->fPeriod->GetOrderNo() + ALead - 1, row, letter);
    }
  }
}

// The adjacent-allocation rules that hold each group, by group number, in rule order.
std::vector<std::vector<const TAdjacentAllocationTD*>> AdjacentRulesByGroup() {
  // Two slots more than there are groups: 35 groups give 37 slots, of which 1 to 36 can be filled.
  // Slot 0 stays empty, so group numbers index the table directly.
  std::vector<std::vector<const TAdjacentAllocationTD*>> rules(std::size_t(NoGroupsTD() + 2));
  if (AdjacentAllocationTDList)
    for (const TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
      for (const TGroupTD* group : rule->_ListGroups) {
        const int g = group->GetOrderNo();
        if (g >= 1 && g < int(rules.size())) rules[std::size_t(g)].push_back(rule);
      }
  return rules;
}

// The P cell's comment names the last rule of the group; the row's cells are coloured where another
// group of a rule is allocated: purple for a group of the current roll class, blue for any other.
void MarkAdjacentRules(TAdvStringGrid* asg, const std::vector<const TAdjacentAllocationTD*>& ARules, int AGroup,
                       const TRollClassTD* ARollClass, int ARow, int APCol, int ALead, int AColumns) {
  // The rules run in order and each writes over the one before, both in the comment and in a cell
  // that two rules colour.
  for (const TAdjacentAllocationTD* rule : ARules) {
    asg->AddComment(APCol, ARow, "Adjacent Allocation constraint No " + QString::number(rule->GetOrderNo()));
    for (TGroupTD* other : rule->_ListGroups) {
      const int o = other->GetOrderNo();
      // The group's own allocations are not a mark of the rule, so it is passed over and just its
      // partners colour the row.
      if (o == AGroup) continue;
      // The cast is there because the list holds non-const pointers; contains compares the pointer
      // and changes nothing.
      const TColor colour = other->GetListRollClasses().contains(const_cast<TRollClassTD*>(ARollClass)) ? clPurple : clBlue;
      for (int p = 1; p <= AColumns; ++p)
        if (AllocatedAt(o, p)) asg->SetColors(p + ALead - 1, ARow, colour);
    }
  }
}

// These headings stand in the work line's row and not in row 0, since the rows between belong to
// other roll classes. WorkLine must therefore be settled before the call.
void WorkLineHeading(TAdvStringGrid* asg, int ACol, const char* AText, const char* AComment) {
  asg->SetCells(ACol, WorkLine, QString::fromLatin1(AText));
  asg->SetColors(ACol, WorkLine, clWindow);
  asg->AddComment(ACol, WorkLine, QString::fromLatin1(AComment));
}

// Fixed notation keeps the decimal even for whole values: 4 / 3 gives "1.3" and 1 gives "1.0".
QString OneDecimal(double AValue) { return QString::number(AValue, 'f', 1); }

// Colour-group spreads over the blocks of the roll class: the average position within the day of the
// allocated periods of a colour group all of whose members are allocated blocks of the roll class.
void ColourGroupSpreads(TAdvStringGrid* asg, int ARollClass, int ABlocks) {
  // Works in two steps: first the group of each block and whether it is allocated at all, then,
  // colour by colour, the average for those colour groups that are complete within the roll class.
  const int periods = NoPeriodsTD();
  const int mrcgs = MRCGTDList ? MRCGTDList->Count() : 0;
  std::vector<int> groupOfBlock(std::size_t(ABlocks + 1), 0);
  std::vector<bool> allocated(std::size_t(ABlocks + 1), false);
  for (int b = 1; b <= ABlocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, ARollClass, b);
    groupOfBlock[std::size_t(b)] = g;
    for (int p = 1; p <= periods && !allocated[std::size_t(b)]; ++p) allocated[std::size_t(b)] = AllocatedAt(g, p);
  }
  // For each block, the member count of the colour group whose average it shows now; 0 while none
  // has been written.
  std::vector<int> size(std::size_t(ABlocks + 1), 0);
  for (int c = 1; c <= TheSchool.NoColorGroups; ++c) {
    int count = 0;
    for (int b = 1; b <= ABlocks; ++b) {
      const int g = groupOfBlock[std::size_t(b)];
      if (!allocated[std::size_t(b)] || Entry(TheSchool.GroupColorNo, g) <= 0) continue;
      // Groups numbered above the MRCG count have their one colour in GroupColorNo; for the lower
      // numbers findColorGroup is asked about this colour.
      if (g > mrcgs ? Entry(TheSchool.GroupColorNo, g) == c : findColorGroup(g, c)) ++count;
    }
    // ColorGroup holds running end positions in ColorGroupNum. If the entry for the colour before
    // is 7 and this one is 9, the members are at 8 and 9, two in all.
    const int first = Entry(TheSchool.ColorGroup, c - 1) + 1, last = Entry(TheSchool.ColorGroup, c);
    // A member that is unallocated or outside this roll class makes the counts differ, and the
    // colour group is skipped whole. The test for 0 drops colours without members.
    if (last - first + 1 != count || count == 0) continue;
    int sum = 0, n = 0;
    std::vector<int> members;
    for (int k = first; k <= last; ++k) {
      const int g = Entry(TheSchool.ColorGroupNum, k);
      members.push_back(g);
      for (int p = 1; p <= periods; ++p)
        if (AllocatedAt(g, p)) {
          // Turns a period number into its position in the day by taking off the running total of
          // the day before: if that total is 3, period 5 is position 2. Positions 1, 2 and 1 sum
          // to 4 over 3 periods, shown as 1.3.
          sum += p - Entry(TheSchool.PeriodsOnDay, Entry(TheSchool.PeriodDay, p) - 1);
          ++n;
        }
    }
    if (sum <= 0 || n <= 0) continue;
    for (int b = 1; b <= ABlocks; ++b) {
      bool member = false;
      for (int g : members) member = member || g == groupOfBlock[std::size_t(b)];
      // A block in several colour groups shows the average of the largest. With equal sizes the
      // later colour replaces the earlier one.
      if (!member || size[std::size_t(b)] > count) continue;
      asg->SetCells(0, WorkLine + b, OneDecimal(double(sum) / n));
      size[std::size_t(b)] = count;
    }
  }
}

// The period and day rows under the block grid that tell which period each block column is mapped to.
void MappedPeriodRows(TAdvStringGrid* asg, int ABlocks) {
  const int columns = NoPeriodsTD();
  // The longest period code sets how many rows the codes take; at 0 the day row follows the blocks
  // directly and no "Prd" label is written.
  int longest = 0;
  if (PeriodList())
    for (const TPeriodTD* period : PeriodList()->Records()) longest = std::max(longest, int(period->GetCode().size()));
  const int days = NoDaysTD();
  // Up to nine days need one digit row. Ten days add a week row, with day 10 shown as 0. More days
  // add a second digit row between them.
  const int dayRows = days <= 9 ? 1 : days == 10 ? 2 : 3;
  // With WorkLine 3 and three blocks the last block row is 6, so the codes start in row 7; codes
  // of two characters then put the day row at 9.
  const int firstPeriodRow = ABlocks + WorkLine + 1;
  const int firstDayRow = firstPeriodRow + longest;
  asg->SetRowCount(firstDayRow + dayRows);
  const QString label = BranchLabelFromTaskTD(TPRollClassAllocations);
  if (longest > 0) {
    asg->SetCells(2, firstPeriodRow, "Prd");
    asg->AddComment(2, firstPeriodRow, "Period the column is allocated to on the " + label + " screen");
  }
  asg->SetCells(2, firstDayRow, "Day");
  asg->AddComment(2, firstDayRow, "Day the column is allocated to on the " + label + " screen");
  if (days > 9) asg->SetCells(2, firstDayRow + dayRows - 1, "Week");
  for (int p = 1; p <= columns; ++p) {
    // ScalePeriod gives the period that a block column is mapped to; a column for which no period
    // is found stays blank in these rows.
    const TPeriodTD* period = PeriodList()->ItemFromNumber(Entry(ScalePeriod, p));
    if (!period) continue;
    const QString code = period->GetCode();
    const int col = p + 2;
    if (!code.isEmpty() && longest > 0) asg->SetCells(col, firstPeriodRow, code.left(1));
    // Two-character codes are spelled downwards, one character to a row, because the block columns
    // are narrow in content: one letter each.
    if (code.size() == 2) asg->SetCells(col, firstPeriodRow + 1, code.mid(1, 1));
    const int day = TBaseName::OrderNoOf(period->fDay);
    if (days <= 9) {
      asg->SetCells(col, firstDayRow, QString::number(day));
      continue;
    }
    if (day <= 10) {
      asg->SetCells(col, firstDayRow, QString::number(day % 10));
    } else {
      // From day 11 on the tens go above the units: day 12 shows 1, then 2, and in the last row
      // week (12 - 1) / 5 + 1 = 3.
      asg->SetCells(col, firstDayRow, QString::number((day / 10) % 10));
      if (dayRows == 3) asg->SetCells(col, firstDayRow + 1, QString::number(day % 10));
    }
    asg->SetCells(col, firstDayRow + dayRows - 1, QString::number((day - 1) / 5 + 1));
  }
}

}  // namespace

// Draws in layers, and the later ones rely on the earlier: averages and work line letters from the
// group records, then the counts and status codes per block, and last the colour group averages
// over column 0. Without a grid or a current roll class it returns before anything is cleared.
void ListTPRollClassAllocations(TAdvStringGrid* asg) {
  TRollClassTD* rc = TheRollClassTDObj();
  if (!asg || !rc) return;
  const int rcNo = rc->GetOrderNo();
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rcNo);
  const int periods = NoPeriodsTD();
  SetUpRollClasses(false);
  SetUpCodes(rClassA, rcNo, blocks, false);

  sgClear(asg);
  DayHeadingsMergedAsg(asg, 6);
  // Heading row, rows up to the work line, then the blocks: WorkLine 1 and three blocks make 5
  // rows. The block loop below checks its rows against this count.
  asg->SetRowCount(blocks + WorkLine + 1);
  asg->SetCells(5, 0, "RC");
  asg->AddComment(5, 0, QString::fromLatin1(kRCComment));
  WriteRowsAboveWorkLine(asg, 6, false);

  WorkLineHeading(asg, 0, "Av", "Average period spread for groups allocations");
  WorkLineHeading(asg, 1, "Q", "Number of quadruples remaining to be allocated");
  WorkLineHeading(asg, 2, "T", "Number of triples remaining to be allocated");
  WorkLineHeading(asg, 3, "D", "Number of doubles remaining to be allocated");
  WorkLineHeading(asg, 4, "P", "Number of periods remaining to be allocated");
  asg->SetCells(5, WorkLine, rc->GetCode());

  const auto rules = AdjacentRulesByGroup();
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      for (TClassGroupTD* cg : group->GetListClassGroups()) {
        if (cg->GetRollClass() != rc) continue;
        const int b = cg->GetBlockNo();
        const int row = WorkLine + b;
        if (b < 1 || row >= asg->RowCount()) continue;
        // Emptied first, so a block whose group has no allocations shows no average, which differs
        // from an average of "0".
        asg->SetCells(0, row, QString());
        const TPeriodAllocatedTDList& allocations = group->_ListPeriodsAllocated;
        if (!allocations.IsEmpty()) {
          int n = 0;
          for (const TPeriodAllocatedTD* a : allocations)
            if (a->fPeriod) {
              asg->SetCells(a->fPeriod->GetOrderNo() + 5, WorkLine, cg->Block());
              ++n;
            }
          // Despite its name the method's result is divided here by the number of allocated
          // periods: positions 1 and 2 give 3 / 2, shown as 1.5.
          const int spread = group->PeriodAllocatedAverageSpread();
          asg->SetCells(0, row, spread == 0 || n == 0 ? QStringLiteral("0") : OneDecimal(double(spread) / n));
        }
        if (g >= 1 && g < int(rules.size())) MarkAdjacentRules(asg, rules[std::size_t(g)], g, rc, row, 4, 6, periods);
        if (cg->GetQuadruples() <= 0) {
          asg->SetCells(1, row, "0");
        } else {
          Store(TheCells.QuadsRemForGrp, g, group->GetQuadruplesRemaining());
          asg->SetCells(1, row, QString::number(group->GetQuadruplesRemaining()));
        }
        if (cg->GetTriples() <= 0) {
          asg->SetCells(2, row, "0");
        } else {
          Store(TheCells.TriplesRemForGrp, g, group->GetTriplesRemaining());
          asg->SetCells(2, row, QString::number(group->GetTriplesRemaining()));
          // Refreshes the table entry that the block loop further down reads for column D, so it
          // has to happen before that loop. It is done just for class groups with triples whose
          // group also has doubles.
          if (Entry(TheSchool.DoublesForGrp, g) > 0) Store(TheCells.DoublesRemForGrp, g, group->GetDoublesRemaining());
        }
      }
    }

  // Goes by block number and not by group, so a block still gets its row, letter and counts when
  // the group loop found nothing for it.
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, rcNo, b);
    const int row = WorkLine + b;
    asg->SetCells(3, row, QString::number(Entry(TheCells.DoublesRemForGrp, g)));
    asg->SetCells(4, row, QString::number(Entry(TheCells.PeriodsRemForGrp, g)));
    asg->SetCells(5, row, QString(LetterFromNumber(b)));
    for (int p = 1; p <= periods; ++p) asg->SetCells(p + 5, row, StatusCode(rClassA, rcNo, g, b, p, false));
  }
  // Comes after the averages of the single groups, which it overwrites in column 0 for members of
  // a complete colour group.
  if (RegT && RegT->fTPAverageColourSpread) ColourGroupSpreads(asg, rcNo, blocks);

  asg->SetRowCount(blocks + WorkLine + 1);
  asg->SetFixedCols(6);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

// Same order of steps as the period grid, but with three lead columns, so block column p is grid
// column p + 2, and with the blocking pattern as the source of allocations.
void ListTPBlockRollClassAllocations(TAdvStringGrid* asg) {
  TRollClassTD* rc = TheRollClassTDObj();
  if (!asg || !rc) return;
  const int rcNo = rc->GetOrderNo();
  const int blocks = FindBlcksForRCRmOrTchr(rClassA, rcNo);
  SetUpRollClasses(true);
  SetUpCodes(rClassA, rcNo, blocks, true);

  sgClear(asg);
  ColumnHeadingsAsg(asg, 3);
  asg->SetRowCount(blocks + WorkLine + 1);
  SetThickLinesForBlocks();
  asg->SetCells(2, 0, "RC");
  asg->AddComment(2, 0, QString::fromLatin1(kRCComment));
  WriteRowsAboveWorkLine(asg, 3, true);

  WorkLineHeading(asg, 0, "D", "Number of doubles remaining to be allocated");
  WorkLineHeading(asg, 1, "P", "Number of periods remaining to be allocated");
  asg->SetCells(2, WorkLine, rc->GetCode());
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      // The list is dereferenced below, and a group without a blocking pattern has none.
      if (!group->_ListBlockPeriodsAllocated) continue;
      for (TClassGroupTD* cg : group->GetListClassGroups())
        if (cg->GetRollClass() == rc)
          for (const TPeriodAllocatedTD* a : *group->_ListBlockPeriodsAllocated)
            if (a->fPeriod) asg->SetCells(a->fPeriod->GetOrderNo() + 2, WorkLine, cg->Block());
    }

  WriteBlockAllocationRows(asg, rc);
  // These rows go under the last block and enlarge the grid, so they follow once the block rows
  // are in place.
  if (IfPeriodsIndexedForBlocks()) MappedPeriodRows(asg, blocks);

  asg->SetFixedCols(3);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
}

// Can redraw the block rows of a grid that was not cleared, which is why old colours and comments
// are removed first. It reads the status codes as they stand: setting them up is left to the
// caller.
void WriteBlockAllocationRows(TAdvStringGrid* asg, TRollClassTD* rc) {
  if (!asg || !rc) return;
  const int rcNo = rc->GetOrderNo(), blocks = FindBlcksForRCRmOrTchr(rClassA, rcNo), columns = NoPeriodsTD();
  const auto rules = AdjacentRulesByGroup();
  for (int b = 1; b <= blocks; ++b) {
    const int g = FindGrpfromRCRmOrTchr(rClassA, rcNo, b);
    const int row = WorkLine + b;
    // The grid may have fewer rows than WorkLine and the block count now ask for; the rows that do
    // not fit are left out.
    if (row >= asg->RowCount()) break;
    for (int p = 1; p <= columns; ++p) asg->SetColors(p + 2, row, clDefault);
    asg->RemoveComment(1, row);
    if (g >= 1 && g < int(rules.size())) MarkAdjacentRules(asg, rules[std::size_t(g)], g, rc, row, 1, 3, columns);
    asg->SetCells(0, row, QString::number(Entry(TheCells.DoublesRemForGrp, g)));
    asg->SetCells(1, row, QString::number(Entry(TheCells.PeriodsRemForGrp, g)));
    asg->SetCells(2, row, QString(LetterFromNumber(b)));
    for (int p = 1; p <= columns; ++p) {
      asg->SetCells(p + 2, row, StatusCode(rClassA, rcNo, g, b, p, true));
      // Set after the rule marks, so yellow wins over purple or blue in a column where the group
      // itself is allocated.
      if (AllocatedAt(g, p)) asg->SetColors(p + 2, row, clYellow);
    }
  }
}

// AutoBlock decides both the headings and the list read, so columns and letters speak of the same
// thing. Rows are roll class order numbers and columns are period numbers, with one lead column.
void ListTPAutoAllocate(TAdvStringGrid* asg) {
  if (!asg) return;
  const int rollClasses = RollClassList() ? RollClassList()->Count() : 0;
  sgClear(asg);
  asg->SetGridLineWidth(1);
  asg->SetRowCount(rollClasses + 1);
  asg->SetColCount(NoPeriodsTD() + 1);
  if (AutoBlock)
    ColumnHeadings(asg, 1);
  else
    DayHeadingsMerged(asg, 1);
  asg->SetCells(0, 0, "RC");
  if (RollClassList())
    for (const TRollClassTD* rc : RollClassList()->Records())
      if (rc->GetOrderNo() >= 1 && rc->GetOrderNo() <= rollClasses) asg->SetCells(0, rc->GetOrderNo(), rc->GetCode());
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const TPeriodAllocatedTDList* allocations = Allocations(group, AutoBlock);
      if (!allocations) continue;
      for (const TPeriodAllocatedTD* a : *allocations) {
        if (!a->fPeriod) continue;
        // A group shared by several roll classes puts a letter in each of their rows, each with
        // that class group's own block.
        for (TClassGroupTD* cg : group->GetListClassGroups()) {
          const int row = TBaseName::OrderNoOf(cg->GetRollClass());
          if (row >= 1 && row <= rollClasses) asg->SetCells(a->fPeriod->GetOrderNo(), row, cg->Block());
        }
      }
    }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  // The engine's run writes block letters into the period columns: each is wide enough for one.
  sgAutoSizeColumns(asg);
}

void ListTPRollClassAllocationsSupplistMemo() { slNotesClear(); }

void InstallAllocationGridsTD() {
  for (const char* name : {"WorkLine", "TPRollClassAllocationsUnit.WorkLine"}) {
    DeclareTaskRoutine<int()>(QString::fromLatin1(name));
    // The routine reads WorkLine when it is called, not when it is bound, so it follows each
    // redraw.
    BindTaskRoutine<int()>(QString::fromLatin1(name), [] { return WorkLine; });
  }
  InstallPeriodsEstimateTD();
}

void ListTPRURNumbers(TAdvStringGrid* asg, bool blocked) {
  TRURTD* rur = TheRURTDObj();
  if (!asg || !rur) return;
  const int periods = NoPeriodsTD();
  const int rollClasses = RollClassList() ? RollClassList()->Count() : 0;
  sgClear(asg);
  if (blocked)
    ColumnHeadingsAsg(asg, 1);
  else
    DayHeadingsMergedAsg(asg, 1);
  asg->SetColCount(periods + 1);
  asg->SetRowCount(rollClasses + 2);
  asg->SetCells(0, 0, rur->GetCode());
  // Item counts from 0 and rows from 1. Groups find their row by order number, so the list has to
  // be in that order for labels and numbers to match.
  for (int r = 1; r <= rollClasses; ++r) asg->SetCells(0, r, RollClassList()->Item(r - 1)->GetCode());
  const int last = rollClasses + 1;
  asg->SetCells(0, last, "Rooms Used (of " + QString::number(rur->_ListRooms.Count()) + ")");
  // The dash marks a period without an allocated group; it adds 0 to the total below.
  for (int p = 1; p <= periods; ++p)
    for (int r = 1; r <= rollClasses; ++r) asg->SetCells(p, r, "-");
  const int u = rur->GetOrderNo();
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const int g = group->GetOrderNo();
      // As many periods remaining as needed means nothing is allocated: 5 of 5 is skipped, 3 of 5
      // goes on.
      if (Entry(TheCells.PeriodsRemForGrp, g) >= Entry(TheSchool.PeriodsForGrp, g) || group->GetListRollClasses().isEmpty()) continue;
      // A group with several roll classes is entered under its first one alone, so its rooms are
      // counted once per period.
      const int row = group->GetListRollClasses().first()->GetOrderNo();
      if (row < 1 || row > rollClasses) continue;
      const int rooms = u >= 0 && u < int(TheSchool.RURGroups.size()) ? Entry(TheSchool.RURGroups[std::size_t(u)], g) : 0;
      // An allocated group that needs no room of this record shows 0 in place of the dash.
      for (int p = 1; p <= periods; ++p)
        if (AllocatedAt(g, p)) asg->SetCells(p, row, QString::number(std::max(rooms, 0)));
    }
  // Adds up the cells already written, so it must follow the group loop. Two roll classes with one
  // room each give 2, even if the record has one room: the total is not capped.
  for (int p = 1; p <= periods; ++p) {
    int sum = 0;
    for (int r = 1; r <= rollClasses; ++r) sum += asg->Ints(p, r);
    asg->SetCells(p, last, QString::number(sum));
  }
  asg->SetFixedCols(1);
  asg->SetFixedRows(1);
  asg->AutoSizeColumns();
  sgFooter(asg);
}
