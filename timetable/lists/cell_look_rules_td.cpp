/*
 * Chooses the background colour, text colour and boldness of timetable grid cells by the current
 * task, and registers these rules and the line rules with the grid for module TD. The colour
 * functions pack the cell and a fallback colour into a TCell; the main two run their rules inside
 * Guarded, so a rule that throws leaves the fallback. Backgrounds try the process, report and
 * information stages in turn, while text colours go through FontRule and, for tasks without a case
 * there, FontGroup. Rules that depend on another unit's state are reached through CellLookSlotsTD,
 * and an unbound slot leaves the default look.
 */
#include "timetable/lists/cell_look_rules_td.h"

#include <algorithm>
#include <initializer_list>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/analysis/colour_groups.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

using namespace LookTD;

namespace {

TTaskTD Task() { return Project ? Project->GetTaskTD() : NilT; }
// The text colour and bold rules use the settings and the class groups without further tests, so
// both must exist first.
bool ModelLoaded() { return RegT && ClassGroupList(); }
// A null grid also answers false, so callers may use the grid once this is true. The column is not
// checked.
bool InsideRows(const TAdvStringGrid* asg, int row) { return asg && row >= 0 && row < asg->RowCount(); }

TColor SlotColour(const TCellLookSlotsTD::TColourRule& slot, const TCell& c) {
  return slot ? slot(c.asg, c.col, c.row, c.text, c.colour) : c.colour;
}

bool RequirementSheetWithGroups(int sheet) { return sheet == 10 || sheet == 11 || (sheet >= 13 && sheet <= 15); }
// An unbound slot gives -1, which matches no sheet in the tests that use it.
int RequirementSheet() {
  const auto& sheet = CellLookSlotsTD().theFileNo;
  return sheet ? sheet() : -1;
}

// The group whose text colour a cell takes; none when the task's rule does not colour it.
const TClassGroupTD* FontGroup(TTaskTD task, const TCell& c) {
  const bool filled = c.Data() && !c.Empty();
  switch (task) {
    case TIClassInformation: {
      // The column number serves as the block number, and the last column is no block: with 8
      // columns, only columns 1 to 6 are asked.
      if (c.row != 0 || c.col < 1 || c.col > c.ColCount() - 2) return nullptr;
      const TRollClassTD* rollClass = TheRollClassTDObj();
      return rollClass ? ClassGroupObjFromRollClassAndBlockNo(rollClass, c.col) : nullptr;
    }
    case TIClassInformationShowAll:
      // The colour comes from the first group of the cell's multi group, not from the cell's own
      // group; a group outside any multi group keeps the starting colour.
      return filled && c.col <= c.ColCount() - 2 ? FirstOfMultiGroup(ShowAllGroup(c)) : nullptr;
    case TIMRCGs: return filled && c.col > 2 ? GroupOfText(c.text) : nullptr;
    case TIAdjacentAllocations: return filled && c.col > 11 ? GroupOfText(c.text) : nullptr;
    case TPGroupsUnavailable: return filled && c.col > 4 ? GroupOfText(c.text) : nullptr;
    case TIGroupsSameColour:
      // Column 1 is coloured by the code in column 2, cut before the first " (", so "7A (2)" looks
      // up "7A". The cell's own text plays no part and may be blank.
      return c.Data() && c.col == 1 ? GroupOfCode(c.At(2, c.row).section(QStringLiteral(" ("), 0, 0)) : nullptr;
    case TIRequirements:
      return filled && RequirementSheetWithGroups(RequirementSheet()) && c.Under("Group") ? GroupOfText(c.text) : nullptr;
    case TPTeachersOnOff:
    case TPRoomsOnOff:
    case TPBlockedRoomsOnOff:
    case TPBlockedTeachersOnOff:
      if (task == TPTeachersOnOff && RegT->fCompressTeacherOnOffDisplay) return nullptr;
      if (task == TPRoomsOnOff && RegT->fCompressRoomOnOffDisplay) return nullptr;
      // Heading rows from row 1 down are let through as well, since OnOffGroup answers for them
      // from the "A" marks. Row 0 is not.
      return c.FixedRows() >= 2 && c.row >= 1 && c.col >= c.FixedCols() ? OnOffGroup(c) : nullptr;
    default:
      return nullptr;
  }
}

TColor FontRule(TTaskTD task, const TCell& c) {
  const auto& unit = CellLookSlotsTD();
  switch (task) {
    case TPBlockRollClassAllocations: return SlotColour(unit.FontColorBlockRollClassAllocations, c);
    case TPAutoBlock:
    case TPAutoAllocate: return SlotColour(unit.FontColorAutoAllocate, c);
    case TPRollClassAllocations: return SlotColour(unit.FontColorRollClassAllocations, c);
    case TPEditTimetable:
      if (!c.Data()) return c.colour;
      // This comes before the column test so that a blank marker is aqua in whichever of the three
      // columns it stands; after it, columns 1, 4, 7 and so on keep the starting colour.
      if (c.Trimmed() == QLatin1String("<Blank>")) return cAqua;
      return c.col % 3 != 1 ? SlotColour(unit.FontColorEditTimetable, c) : c.colour;
    // Number gives 0 for text that is no whole number, so only a positive count in row 1, from
    // column 5 on, turns red.
    case TPAllocateYardDuties: return c.row == 1 && c.col > 4 && c.Number() > 0 ? cRed : c.colour;
    case TRMasterTimetables:
    case TRFacultyTimetables:
    case TRRURTimetables:
      return c.Data() && !RegT->AllDaysOnPageTT() ? SlotColour(unit.FontColorMasterTimetable, c) : c.colour;
    default:
      if (const TClassGroupTD* group = FontGroup(task, c)) return GroupColour(group, false);
      return c.colour;
  }
}

bool RequirementHeadingBold(int col) {
  const int sheet = RequirementSheet();
  if (sheet < 0 || sheet >= 19) return false;
  const bool wideSheet = sheet == 1 || sheet == 10 || sheet == 11 || (sheet >= 13 && sheet <= 17);
  // Once columns are removed, the position no longer tells what a column holds, so scaleRequire is
  // asked for its kind. Without that slot the kind is 0 and no heading is bold.
  if (RegT->fTIRemoveRequirementColumns) {
    const auto& scale = CellLookSlotsTD().scaleRequire;
    const int kind = scale ? scale(col) : 0;
    return kind == 3 || (kind == 4 && wideSheet);
  }
  return col == 3 || (col == 4 && (wideSheet || sheet == 8));
}

}  // namespace

TColor BrushColorTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!RegT || !InsideRows(asg, ARow)) return AColour;
  const TTaskTD task = Task();
  const TCell c{asg, ACol, ARow, AText, AColour};
  return Guarded(AColour, [&] {
    // The information stage must stay last: it always returns a colour, so nothing after it would
    // be reached, whereas the first two return no value for a task that is not theirs.
    if (auto colour = BrushProcessTD(task, c)) return *colour;
    if (auto colour = BrushReportTD(task, c)) return *colour;
    return BrushInfoTD(task, c);
  });
}

TColor FontColorTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush) {
  // Text starts white on a dark background and in the window's text colour otherwise. This is also
  // the fallback in the TCell below, so here its colour field holds a text colour, not the brush.
  const TColor start = ColourDark(ABrush) ? cWhite : clWindowText;
  if (!ModelLoaded() || !InsideRows(asg, ARow)) return start;
  const TTaskTD task = Task();
  const TCell c{asg, ACol, ARow, AText, start};
  return Guarded(start, [&] {
    const TColor colour = FontRule(task, c);
    // While data is absent, a colour chosen by a rule is dropped for the starting one. The check
    // is made only when a rule changed the colour.
    return colour != start && IfDataAbsentTD() ? start : colour;
  });
}

bool FontBoldTD(TAdvStringGrid* asg, int ACol, int ARow) {
  bool bold = false;
  FontBoldRunTD(asg, ACol, ARow, bold);
  return bold;
}

// Answers boldness for ARow and returns the last row down to which that answer holds in this
// column, so one call can cover a run of rows. Too long a run would give wrong boldness to rows
// that were never asked about; a short one only costs more calls.
int FontBoldRunTD(TAdvStringGrid* asg, int ACol, int ARow, bool& bold) {
  bold = false;
  if (!InsideRows(asg, ARow)) return ARow;
  const int last = asg->RowCount() - 1;
  if (!ModelLoaded()) return last;
  // The rows of a rule that marks some rows: the answer holds to the row above the next marked one.
  const auto upTo = [&](std::initializer_list<int> marked) {
    // The marked rows must be in ascending order, as the first one below ARow ends the run. With
    // 1, 5 and 9 marked, row 6 answers up to row 8, or to the last row of a shorter grid, and row
    // 10 answers to the last row.
    for (int row : marked)
      if (row > ARow) return std::min(last, row - 1);
    return last;
  };
  switch (Task()) {
    case TIParametersGeneral:
      bold = ARow == 1 || ARow == 5 || ARow == 9;
      return bold ? ARow : upTo({1, 5, 9});
    case TIClassInformation: {
      const auto& rule = CellLookSlotsTD().FontBoldClassInformationTD;
      bold = rule && rule(asg, ACol, ARow);
      // The slot's rule may differ from row to row, so the answer covers this row alone.
      return ARow;
    }
    case TPRollClassAllocations: {
      const auto& workLine = CellLookSlotsTD().WorkLine;
      const int line = workLine ? workLine() : -1;
      bold = ARow == line;
      // Without a work line the value is -1: no row is bold and the run reaches the last row.
      return bold ? ARow : upTo({line});
    }
    case TPEditTimetable:
      // Only columns 2, 5, 8 and so on can be bold, so any other column is settled in one answer.
      // In these the text decides, row by row.
      if (ACol % 3 != 2) return last;
      bold = Str::Trim(asg->CellRef(ACol, ARow)).startsWith(QLatin1Char('*'));
      return ARow;
    case TIRequirements:
      bold = ARow == 0 && RequirementHeadingBold(ACol);
      return ARow == 0 ? 0 : last;
    default: return last;
  }
}

// A task not named here answers true, so a new task whose rules also fill a legend or have another
// effect needs its own case.
bool LookColoursOnlyTD() {
  switch (Task()) {
    // The process and report stages: other units' rules and legends.
    case TPBlockRollClassAllocations:
    case TPAutoBlock:
    case TPAutoAllocate:
    case TPTeachersOnOff:
    case TPRoomsOnOff:
    case TPBlockedRoomsOnOff:
    case TPBlockedTeachersOnOff:
    case TPBlockedTeacherAllocations:
    case TPBlockedRoomAllocations:
    case TPBlockedMeetingAllocations:
    case TPBlockedRURAllocations:
    case TPRURAllocations:
    case TPBlockedRURNumbers:
    case TPRURNumbers:
    case TPRollClassAllocations:
    case TPEditTimetable:
    case TPEditTeacherOnOff:
    case TPEditRoomOnOff:
    case TPAllocateYardDuties:
    case TRMasterTimetables:
    case TRFacultyTimetables:
    case TRRURTimetables:
    case TRTeacherLoads:
    // The information stage's rules that do the same.
    case TIYardDutySessionsAndLoads:
    case TIClassInformation:
    case TIParametersGeneral:
    case TIPeriodDetails:
    case TITeachersCompareFiles:
    case TIClassDetails:
    case TIRURs:
    case TIYardDutySessionNames:
      return false;
    default:
      return true;
  }
}

TColor BrushColorSuppListTD(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!asg || !RegT || !InsideRows(asg, ARow) || ProjectModule() != TD) return AColour;
  const TCell c{asg, ACol, ARow, AText, AColour};
  const bool dataRow = ARow >= 1;
  switch (Task()) {
    case TITeacherNames:
      return dataRow && asg->CellRef(ACol, 0) == QLatin1String("Room") && c.At(1, ARow).endsWith(QLatin1Char(')'))
                 ? clInfoBk
                 : AColour;
    case TITeacherFaculties:
      // The load in column 3 is rose when it is greater than the one in column 2, unless column 2
      // reads "Nil". Equal loads keep their colour.
      if (dataRow && ACol == 3 && c.At(2, ARow) != QLatin1String("Nil") && DecimalRead(c.At(2, ARow)) < c.Hundredths())
        return cRose;
      return AColour;
    case TIClassInformation:
    case TIMRCGs:
      if (!dataRow || (ACol != 2 && ACol != 4) || !c.DupInColumn()) return AColour;
      // Legend leaves a caption that is already there alone, so asking again for each duplicate
      // cell does not rewrite it.
      if (Task() == TIMRCGs) Legend(1, "Composite classes/shared rooms (Supplementary List)", cShared, clBlack);
      return cShared;
    case TRIndividualTeacherTimetables: {
      const auto& source = CellLookSlotsTD().GridSource;
      // The heading row takes the fixed colour only while the grid source is 1; an unbound slot
      // leaves it as it was.
      return ARow == 0 && source && source() == 1 ? asg->FixedColor() : AColour;
    }
    default:
      return AColour;
  }
}

void InstallTimetableCellLookRules() {
  TGridModuleRules& rules = GridRules(TD);
  rules.BrushColor = BrushColorTD;
  // The last colour the grid passes is dropped, because FontColorTD works out its own starting
  // colour from the brush.
  rules.FontColor = [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor) {
    return FontColorTD(asg, col, row, text, brush);
  };
  rules.FontBold = FontBoldTD;
  rules.FontBoldRun = FontBoldRunTD;
  rules.ColoursOnly = LookColoursOnlyTD;
  rules.DrawCol = DrawColTD;
  rules.DrawRow = DrawRowTD;
  rules.BrushColorSuppList = BrushColorSuppListTD;
  BindTaskRoutine<bool(int)>(QStringLiteral("BlockLineDraw"), BlockLineDrawAt);
}
