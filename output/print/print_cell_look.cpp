/*
 * Works out how a printed cell looks: its borders, colours, text and merge state. The PrintLook
 * functions combine the print style, the current task and the display's own drawing rules, and
 * TPrintCellLook calls them cell by cell, adding the changes for mailed timetables and bulletins.
 * TStackedCellLook instead reads a look stored earlier for each cell of a stacked grid, because
 * the display no longer matches those rows. Border weights pass through variables shared by the
 * whole namespace, so they must be set and copied for one cell before the next is begun.
 */
#include "output/print/print_cell_look.h"

#include "core/global_values.h"
#include "core/project.h"
#include "options/model/reg_s.h"
#include "output/email/email_merge.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_all.h"
#include "output/print/print_entry.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "timetable/model/reg_t.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace PrintLook {

// Weights of the cell last worked out. SetLeftRight fills the first two and SetTopBottom the
// others, so a reader needs both calls first; 0 means no line.
int Left = 0, Right = 0, Top = 0, Bottom = 0;

namespace {

constexpr TColor kPrintFixed = 0xE1FFFF;    // RGB(255,255,225)
constexpr TColor kPrint3DLight = 0xE2EFF1;  // RGB(241,239,226)

// These four give the Nil task when no project is open, so callers can compare tasks without
// testing Project themselves.
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskDO TaskDO() { return Project ? Project->GetTaskDO() : NilD; }
TTaskQV TaskQV() { return Project ? Project->GetTaskQV() : NilG; }

bool GridSourceOfScreen() { return GridSource == gsMainAsg || GridSource == gsSecondAsg; }

// The colour kept in the display's own cell, for the tasks whose print copies it.
bool ScreenCellColour(int col, int row, const TAdvStringGrid* Asg, TColor& colour) {
  // Writes the colour only when it returns true, so the caller's earlier choice survives
  // otherwise. The fixed counts come from the printed grid but the colour from the display at the
  // same column and row, so the two must be laid out alike.
  TAdvStringGrid* screen = MainAsg();
  if (!screen || !Project) return false;
  const bool body = col >= Asg->FixedCols() && row >= Asg->FixedRows();
  bool copy = false;
  switch (Project->GetModule()) {
    case SO: copy = TaskSO() == SRTimetableFileClasses && col > 1; break;
    case TD:
      switch (TaskTD()) {
        case TPMatchingMatrix: case TPBlockedTeacherAllocations: case TPBlockedRoomAllocations:
        case TPBlockedMeetingAllocations: case TPTeacherAllocations: case TPRoomAllocations:
        case TPMeetingAllocations: copy = body; break;
        case TIClassesToStudents: case TRStudentClassesAllocations: copy = col > 1; break;
        default: break;
      }
      break;
    case DOM: copy = TaskDO() == DRMasterTimetables; break;
    case QV:
      copy = body && GridSource == gsMainAsg &&
             (TaskQV() == GRTeacherTimetable || TaskQV() == GRStudentTimetable || TaskQV() == GRRoomTimetables ||
              TaskQV() == GRMasterTimetable);
      break;
    default: break;
  }
  if (!copy) return false;
  colour = screen->Colors(col, row);
  // clDefault marks a cell without a colour of its own, which shows the grid's colour.
  if (colour == clDefault) colour = screen->Color();
  return true;
}

}  // namespace

// The order matters: the info background is tested first, so it prints white even in a grid whose
// fixed colour is clInfoBk too.
TColor Printable(TColor colour, TColor fixedColour) {
  if (colour == clInfoBk) return clWhite;
  if (colour == fixedColour) return kPrintFixed;
  if (colour == cl3DLight) return kPrint3DLight;
  return colour;
}

// Goes from the general to the particular: the grid's fixed or body colour, then the rule of the
// grid being printed, then a colour copied from the display's cell, and last the change to a
// printable shade. A source that is neither a screen grid nor the supplementary list starts from
// clInfoBk, which ends as white.
TColor BrushColor(int Acol, int arow, TAdvStringGrid* Asg) {
  if (!Asg) return clWhite;
  TColor colour = Asg->IsFixedCell(Acol, arow) ? Asg->FixedColor() : Asg->Color();
  if (GridSourceOfScreen()) colour = ::BrushColor(Asg, Acol, arow, colour);
  else if (GridSource == gsSuppAsg) colour = BrushColorSuppList(Asg, Acol, arow, clInfoBk);
  else colour = clInfoBk;
  ScreenCellColour(Acol, arow, Asg, colour);
  return Printable(colour, Asg->FixedColor());
}

// For five daily tasks a colour set on the supplementary list's cell wins; clDefault there means
// none was set, and the general rule decides from the cell's text and background.
TColor FontColor(int Acol, int arow, TAdvStringGrid* Asg, TColor background) {
  if (!Asg) return clBlack;
  const TTaskDO task = TaskDO();
  if (GridSource == gsSuppAsg && (task == DPTeachersAbsent || task == DPRoomAvailability ||
                                  task == DPAllocateTeacherReplacements || task == DPReassignRooms ||
                                  task == DRTeacherSummary))
    if (TAdvStringGrid* supp = GetSuppListAsg()) {
      const TColor own = supp->FontColors(Acol, arow);
      if (own != clDefault) return own;
    }
  return ::FontColor(Asg, Acol, arow, Asg->Cells(Acol, arow), background, Asg->Font().Color);
}

// Tells whether a column has a line on its right. Three styles rule every column; the others rule
// the fixed columns and the last one, then certain timetables with full names or several lines,
// and otherwise follow the display.
bool DrawCol(TAdvStringGrid* Asg, int Acol, int arow) {
  if (PrintStyle == psDefault || PrintStyle == psLines || PrintStyle == psDrawPlus) return true;
  if (!Asg) return true;
  if (Acol < Asg->FixedCols() || Acol == Asg->ColCount() - 1) return true;
  if (Project && Project->GetModule() == TD) {
    const TTaskTD task = TaskTD();
    const auto& hooks = PrintHooks();
    // A hook may be unset, so each is tested before it is called.
    if ((task == TRMasterTimetables || task == TRFacultyTimetables || task == TRRURTimetables) &&
        hooks.TimetableFullNames && hooks.TimetableFullNames())
      return true;
    if ((task == TRRoomTimetables || task == TRIndividualRoomTimetables) && hooks.TimetableMultiLine &&
        hooks.TimetableMultiLine(Asg))
      return true;
  }
  return GridSourceOfScreen() && ::DrawCol(Asg, Acol, arow);
}

// The outer edges get 8 whatever the style. With a single column, where first and last are the
// same, both sides get 8.
void SetLeftRight(TAdvStringGrid* Asg, int Acol, int arow, int nFirstCol, int nLastCol) {
  (void)arow;
  Left = Acol == nFirstCol ? 8 : 0;
  if (Acol == nLastCol) {
    Right = 8;
  } else if (PrintStyle == psDrawPlus) {
    // Outside the screen's grids a plain thin line.
    Right = GridSourceOfScreen() && Asg && ::DrawCol(Asg, Acol, 0) ? 8 : 1;
  } else {
    Right = PrintLook::DrawCol(Asg, Acol, arow) ? 1 : 0;
  }
}

// Later tests override earlier ones. Under psDrawOnly a middle body row starts with 0 and gets 1
// only where the display's row rule asks for a line; under psDrawPlus it starts with 1 and such a
// line becomes 8.
void SetTopBottom(TAdvStringGrid* Asg, int Acol, int arow, int NFirstRow, int NLastRow) {
  Bottom = PrintStyle == psDrawOnly ? 0 : 1;
  Top = arow == NFirstRow ? 8 : 0;
  if ((Asg && arow < Asg->FixedRows()) || arow == NLastRow) Bottom = 8;
  if ((PrintStyle == psDrawOnly || PrintStyle == psDrawPlus) && Asg && ::DrawRow(Asg, Acol, arow))
    Bottom = PrintStyle == psDrawPlus ? 8 : 1;
}

// Counts the cells of the merged block that follow this one, to the right or downwards, without
// the cell itself. For a block over columns 2 to 4, column 2 gives 2, column 3 gives 1 and column
// 4 gives 0.
int MergedCells(TAdvStringGrid* Asg, int Acol, int arow, bool PreviewAll, bool Horiz) {
  TAdvStringGrid* screen = MainAsg();
  const bool mergedOnScreen = screen && screen->IsMergedCell(Acol, arow);
  const bool mergedHere = PreviewAll && Asg && Asg->IsMergedCell(Acol, arow);
  if (!mergedOnScreen && !mergedHere) return 0;
  TAdvStringGrid* grid = PreviewAll ? Asg : screen;
  if (!grid) return 0;
  const TGridRect block = grid->MergedRect(Acol, arow);
  int count = 0;
  for (int k = 1;; ++k) {
    const int col = Horiz ? Acol + k : Acol, row = Horiz ? arow : arow + k;
    // Ends the otherwise endless loop. A base cell begins another block, so two merged blocks side
    // by side are not counted as one; the grid bounds are tested before the cell is asked about.
    if (!grid->IsInGrid(col, row) || !grid->IsMergedCell(col, row) || grid->IsBaseCell(col, row)) break;
    if (col > block.right || row > block.bottom) break;
    ++count;
  }
  return count;
}

// Gives either a height made from h or -1, which is no height, so a caller must tell it apart
// before using the result as a size.
int GetPrintAsgRowsHeights(int h, bool AMultiLine, int ATableFontSize) {
  if (!Project) return h;
  const TModule module = Project->GetModule();
  if (!AMultiLine) {
    switch (module) {
      case TD: {
        const TTaskTD task = TaskTD();
        return GlobalActiveEmail && (task == TRTeacherClassLists || task == TRRoomClassLists ||
                                     task == TRRollClassClassLists || task == TRAllClassLists)
                   ? -1
                   : h;
      }
      case DOM: {
        const TTaskDO task = TaskDO();
        return task == DPTeachersAbsent || task == DPRoomAvailability || task == DPAllocateTeacherReplacements ||
                       task == DPReassignRooms || task == DRTeacherSummary
                   ? -1
                   : h;
      }
      case QV: return TaskQV() == GRTeacherTimetable || TaskQV() == GREmergencyTeacherTimetable ? -1 : h;
      default: return h;
    }
  }
  switch (module) {
    case SO:
      // Without RegS the timetable keeps three lines' height, and the two class listings below
      // keep h.
      if (TaskSO() == SRStudentTimetables) return RegS && (RegS->fOneRowTT || RegS->fShowClassClashes) ? -1 : 3 * h;
      // Classes with their teachers or rooms take more than a line.
      if (TaskSO() == SRStudentClassesbyLine)
        return RegS && (RegS->fShowTeachersClassesByLine || RegS->fShowRoomsClassesByLine) ? -1 : h;
      if (TaskSO() == SRStudentClassesbyPreference)
        return RegS && (RegS->fShowTeachersClassesByPref || RegS->fShowRoomsClassesByPref) ? -1 : h;
      return h;
    case DOM:
      switch (TaskDO()) {
        case DRStudentsAtActivities: case DRActivityClassLists: case DRTeacherTimetables:
        case DREmergencyTeacherTimetables: case DRRoomTimetables: case DRStudentTimetables: case DRBulletinPreview:
          return -1;
        default: return h;
      }
    case QV: return -1;
    case TD: {
      const TTaskTD task = TaskTD();
      // Stands before the switch so that it wins: with fOneRowTT set, TRStudentTimetables gives -1
      // and not 3 * h. A print of the supplementary list skips it and takes the task's own height.
      if ((IndividualTimetableTask() || (RegT && RegT->fOneRowTT)) && GridSource != gsSuppAsg) return -1;
      switch (task) {
        case TITeacherLoads: case TPClashMatrix: case TRMasterTimetables: case TRFacultyTimetables:
        case TRRURTimetables: case TRMeetingsTimetable: case TRTeacherClassLists: case TRRoomClassLists:
        case TRRollClassClassLists: case TRAllClassLists:
          return -1;
        case TIClassInformationShowAll:
          // With h = 20, font size 6 gives 39 and size 8 gives 37; a size outside both tests, such
          // as 5 or 16, gives the full 40.
          if (ATableFontSize == 4 || ATableFontSize == 6 || ATableFontSize == 7) return 2 * h - 1;
          if (ATableFontSize >= 8 && ATableFontSize <= 15) return 2 * h - 3;
          return 2 * h;
        case TRIndividualRollClassTimetables: case TRIndividualClassTimetables: case TRStudentTimetables:
          return 3 * h;
        default: return h;
      }
    }
    default: return h;
  }
}

bool IfDrawRowsFullLine() {
  if (!Project || Project->GetModule() != TD) return true;
  const TTaskTD task = TaskTD();
  if (task == TRMasterTimetables || task == TRIndividualTeacherTimetables || task == TRIndividualRoomTimetables)
    return false;
  // Follows the vertical compression option; without RegT the answer is false.
  if (task == TRFacultyTimetables || task == TRRURTimetables) return RegT && RegT->CompressTTVertical();
  return true;
}

// Changes only sides that already carry weight 1 or 8, so a side without a line stays open. It has
// to run after the weights are final, which is why both Borders methods call it late.
void EmailTimetableFrame(TCellBorders& ABorders) {
  if (!GlobalActiveEmail || !IndividualTimetableTask()) return;
  for (TCellBorders::TSide side : {TCellBorders::bLeft, TCellBorders::bRight, TCellBorders::bTop, TCellBorders::bBottom})
    if (ABorders.Flag(side) == 1 || ABorders.Flag(side) == 8) ABorders.Show(side, 1.5, Qt::black);
}

}  // namespace PrintLook

using PrintLook::EmailTimetableFrame;

TCellBorders TPrintCellLook::Borders(const TAdvStringGrid& grid, int col, int row, int firstCol, int lastCol,
                                     int firstRow, int lastRow) const {
  auto* asg = const_cast<TAdvStringGrid*>(&grid);
  // Both calls must come before the copy below, since each fills only half of the shared weights.
  PrintLook::SetLeftRight(asg, col, row, firstCol, lastCol);
  PrintLook::SetTopBottom(asg, col, row, firstRow, lastRow);
  TCellBorders borders{PrintLook::Left, PrintLook::Right, PrintLook::Top, PrintLook::Bottom};
  // A mailed colour timetable: a line under every cell, none right of the spacer columns.
  if (!MemoSource(GridSource) && EmailColourTimetable()) {
    // The maximum adds a line where there was none but keeps a heavier one. On the right, column 1
    // is opened while column 2 gets at least 1; an odd last column keeps its edge.
    borders.Bottom = std::max(borders.Bottom, 1);
    borders.Right = col % 2 == 1 && col != lastCol ? 0 : std::max(borders.Right, 1);
  }
  EmailTimetableFrame(borders);
  return borders;
}

// Fixed cells of a mailed timetable still go through the ordinary rule. In a bulletin, row 3 is
// coloured as row 2 of the list, and row 0 is left alone so that the index never becomes negative.
QColor TPrintCellLook::Background(const TAdvStringGrid& grid, int col, int row) const {
  // A mailed colour timetable's body takes the mail's pair colours.
  if (EmailColourTimetable() && !grid.IsFixedCell(col, row))
    return ColorToQColor(MailMergeUnit::BrushColor(&grid, col, row, grid.Color()));
  // A bulletin section's rows sit one below their list's (its title row was put above).
  if (Bulletins && row >= 1) --row;
  return ColorToQColor(PrintLook::BrushColor(col, row, const_cast<TAdvStringGrid*>(&grid)));
}

QColor TPrintCellLook::TextColour(const TAdvStringGrid& grid, int col, int row, const QColor& background) const {
  if (EmailColourTimetable()) return Qt::black;
  return ColorToQColor(
      PrintLook::FontColor(col, row, const_cast<TAdvStringGrid*>(&grid), QColorToColor(background)), clBlack);
}

QString TPrintCellLook::Value(const TAdvStringGrid& grid, int col, int row) const {
  // HP stands in when no project is open, so the task tests below stop at the module and never
  // reach through a null Project.
  const TModule module = Project ? Project->GetModule() : HP;
  if (module == DOM && (Project->GetTaskDO() == DRCheckLessonReplacements || Project->GetTaskDO() == DRTeacherChanges)) {
    // These two tasks take the cell's text directly, past the base class's Value, and print the
    // "<Blank>" marker as nothing.
    const QString text = grid.CellRef(col, row);
    return text == QLatin1String("<Blank>") ? QString() : text;
  }
  const QString text = TReportCellLook::Value(grid, col, row);
  const TAdvStringGrid* screen = MainAsg();
  // The printed grid can be larger than the display; a cell beyond the display has no check box or
  // radio buttons to consult.
  if (!screen || col >= screen->ColCount() || row >= screen->RowCount()) return text;
  const bool parameters = (module == SO && Project->GetTaskSO() == SIParameters) ||
                          (module == DOM && Project->GetTaskDO() == DICalendarParameters);
  if (parameters) {
    // A ticked box prints the cell's text and an unticked one prints nothing.
    if (screen->HasCheckBox(col, row)) return screen->CheckBoxState(col, row) ? text : QString();
    // An index outside the list, such as -1 for no choice, gives an empty text.
    if (screen->HasRadio(col, row)) return screen->RadioItems(col, row).value(screen->RadioIndex(col, row));
    return text;
  }
  if (module == TD && Project->GetTaskTD() == TIPeriodDetails && screen->HasCheckBox(col, row)) {
    if (!screen->CheckBoxState(col, row)) return QString();
    const THeaderF* header = GetHeader();
    const int mode = header && header->rg1 ? header->rg1->ItemIndex() : -1;
    static const char* const kWords[] = {"Move", "Double", "Triple", "Quadruple"};
    // Mode 3 picks "Move" and mode 6 "Quadruple"; other modes, and -1 for a missing header, print
    // the cell's text.
    return mode >= 3 && mode <= 6 ? QString::fromLatin1(kWords[mode - 3]) : text;
  }
  return text;
}

// Asks about the display's heading row, so one answer serves the whole column. Unlike
// PrintLook::DrawCol, it answers false when there is no grid.
bool TPrintCellLook::DrawCol(int col) const {
  TAdvStringGrid* screen = MainAsg();
  return screen && ::DrawCol(screen, col, 0);
}

QString TPrintCellLook::DisplayHeading(int col) const {
  TAdvStringGrid* screen = MainAsg();
  return screen ? screen->Cells(col, 0) : QString();
}

// --- Stacked listings -----------------------------------------------------------------------------

QString TStackedCellLook::Property(int col, int row) const {
  // A row or column without a stored look gives an empty text, which ReadCellProperty reports as
  // false.
  if (row < 0 || row >= int(fProperties.size())) return QString();
  return fProperties[row].value(col);
}

// A mark above 2 counts as not merged.
int TStackedCellLook::MergeState(int col, int row) const {
  TPrintCellProperty p;
  return ReadCellProperty(Property(col, row), p) && p.Merge <= 2 ? p.Merge : 0;
}

TCellBorders TStackedCellLook::Borders(const TAdvStringGrid& grid, int col, int row, int, int, int, int) const {
  TCellBorders b;
  TPrintCellProperty p;
  // No stored look means no lines at all, in a mailed timetable too.
  if (!ReadCellProperty(Property(col, row), p)) return b;
  // Checks the range itself, so callers may ask about rows before the first or after the last.
  const auto separator = [&](int r) { return r >= 0 && r < grid.RowCount() && grid.CellRef(0, r) == QLatin1String("="); };
  if (EmailColourTimetable()) {
    // A line under every cell but between equal ones, the spacer columns open on the right, a line over
    // each listing's heading row.
    const int lastCol = grid.ColCount() - 1;
    b.Show(TCellBorders::bBottom, 1);
    // The last row is never compared: in a grid of 10 rows, row 7 is matched against row 8, but
    // row 8 keeps its line whatever row 9 holds.
    if (row + 1 < grid.RowCount() - 1 &&
        grid.CellRef(col, row + 1).compare(grid.CellRef(col, row), Qt::CaseInsensitive) == 0)
      b.Hide(TCellBorders::bBottom);
    if (col == 0) b.Left = 1;
    if (col % 2 == 0 || col == lastCol) b.Show(TCellBorders::bRight, 1, Qt::black);
    // With a separator in row 9, the top line falls on row 11; row 2 is named because no separator
    // precedes the first listing.
    if (row == 2 || separator(row - 2)) b.Top = 1;
    return b;
  }
  // Outside mailed colour timetables the stored weights are used as they are; the branch above
  // ignores them.
  b.Left = p.Left, b.Right = p.Right, b.Top = p.Top, b.Bottom = p.Bottom;
  // The allocation lists' heading columns: a fine line under each row but a listing's last.
  if (Project && Project->GetModule() == TD && col < grid.FixedCols() && !separator(row + 1) &&
      TaskIn(Project->GetTaskTD(), {TPBlockedTeacherAllocations, TPBlockedRoomAllocations, TPBlockedMeetingAllocations,
                                    TPTeacherAllocations, TPRoomAllocations, TPMeetingAllocations}) &&
      (b.Bottom == 1 || b.Bottom == 8))
    b.Widths[TCellBorders::bBottom] = 0.5;
  EmailTimetableFrame(b);
  return b;
}

// A cell without a stored look keeps the defaults of TPrintCellProperty, so it prints white.
QColor TStackedCellLook::Background(const TAdvStringGrid&, int col, int row) const {
  TPrintCellProperty p;
  ReadCellProperty(Property(col, row), p);
  return ColorToQColor(p.Background);
}

// The background passed in is not needed, because the text colour was stored together with the
// cell's own background.
QColor TStackedCellLook::TextColour(const TAdvStringGrid&, int col, int row, const QColor&) const {
  TPrintCellProperty p;
  ReadCellProperty(Property(col, row), p);
  return ColorToQColor(p.Text, clBlack);
}
