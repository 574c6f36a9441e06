/*
 * Moves the current grid between edit, add and quick edit mode and carries typed, pasted or
 * quick-edited text to the module's rules. Typed text enters at AsgCellValidate and passes through
 * CellValidateProcess to CellValidate, then to EditApply in edit mode or to the module's add rule
 * in add mode. Clicks, Esc and the clipboard functions read the same mode flags, so a step that
 * changes a flag must keep the grid's editing option and AsgEditRow in line with it. The module's
 * decisions come from GridRules. After a change the list is normally rebuilt with MainListColRow,
 * which is why cell text and positions are saved beforehand.
 */
#include "ui/grid/grid_edit_modes.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <exception>

#include "core/base_lists.h"
#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "options/model/line_so.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace {

const QString kAddModeLabel =
    QStringLiteral("Add Mode is active. Press Enter after typing each cell value. Press Esc to exit Add Mode.");

TModule Module() { return ProjectModule(); }
// Without a project the task reads as nil, so comparisons against a real task simply fail and
// callers need no null test of their own.
TTaskSO TaskSO() { return Project ? Project->GetTaskSO() : NilS; }
TTaskTD TaskTD() { return Project ? Project->GetTaskTD() : NilT; }
const TGridModuleRules& Rules() { return GridRules(Module()); }
bool UsesCutAndPaste() { return Project && Project->FindIfTaskUsesCutAndPaste(); }
// A missing grid counts as having one row. Callers use this to ignore clicks on a grid with
// nothing below its first row.
bool OneRow(const TAdvStringGrid* asg) { return !asg || asg->RowCount() <= 1; }
void DataHasChanged() {
  if (Project) Project->SetDataHasChanged();
}
// True just for the duration of the grid's own cut call, so code reached from inside that call can
// ask ClipBoardCutActive whether ClipBoardCut started it.
bool ClipBoardCutRunning = false;

void FreeAddModeLabel() {
  if (THeaderF* header = GetHeader()) {
    delete header->lbl3;
    // The pointer is cleared because ShowAddModeLabel takes a non-null lbl3 to mean the label is
    // already showing, and a second call here would delete it twice.
    header->lbl3 = nullptr;
  }
}

void ShowAddModeLabel() {
  THeaderF* header = GetHeader();
  if (!header || header->lbl3) return;
  QLabel* label = header->lbl3Create(kAddModeLabel);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ColorToQColor(clRedContrast));
  label->setPalette(palette);
}

// Edit mode back on after a step that switched it off; the flag alone may still claim it is on.
void EditModeOnAgain() {
  // SetAsgEditMode returns at once when the flag already has the wanted value, so the flag is
  // cleared first to make the grid settings be applied again.
  AsgEditMode = false;
  SetAsgEditMode(true);
}

// The edited column of an add that completes the new record.
bool AddCompletesRecord(TAdvStringGrid* asg, int acol) {
  // In the timetable module some records are complete before the last column is reached: with five
  // columns the default is column 4, while TIFacultyGroups completes at column 2 whatever the
  // width.
  const int last = asg->ColCount() - 1;
  if (Module() != TD) return acol == last;
  switch (TaskTD()) {
    case TIRollClassNames:
    case TIMeetings: return acol == 3;
    case TIFacultyGroups: return acol == 2;
    default: return acol == last;
  }
}

int RadioGroupItem() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

// The record a grid row shows: the row's object when the list holds it, else the order number in
// column 0, else the included record at that place (the list shows included records only).
TBaseName* RecordOfRow(TAdvStringGrid* asg, TBaseNameList* list, int arow) {
  auto* object = static_cast<TBaseName*>(asg->Objects(0, arow));
  // A row object that the list no longer holds is passed over, and the search goes on with the
  // number.
  if (object && list->IndexOf(object) >= 0) return object;
  if (const int number = sgCol0Number(asg, arow); number > 0) return list->ObjectFromNumber(number);
  // With one heading row, grid row 2 gives 2 - 1 + 1 = 2, the second included record, whatever its
  // order number in the full list.
  return list->ObjectFromNumberIncluded(arow - asg->FixedRows() + 1);
}

}  // namespace

// --- Modes ----------------------------------------------------------------------------------------

void CancelModes() {
  // The quick edit text is not cleared here. SetQuickEditCol treats leftover text as a quick edit
  // that still has to be ended.
  AsgEditMode = false;
  AsgAddMode = false;
  AsgQuickEditCol = -1;
  AsgQuickEditGrid = false;
}

void ASGEditSettings(bool value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  asg->SetAlwaysValidate(value);
  asg->SetDirectEdit(value);
  if (value) {
    asg->AddOption(goEditing);
    // AsgEditRow follows the cursor when editing starts. In add mode it is then moved to the new
    // row, which AsgCellClick compares with the clicked row.
    AsgEditRow = asg->Row();
  } else {
    asg->RemoveOption(goEditing);
    AsgEditRow = -1;
  }
}

bool GetAsgEditMode() {
  TAdvStringGrid* asg = GetAsg();
  return asg && asg->Visible() && AsgEditMode;
}

void SetAsgEditMode(bool value) {
  if (value == AsgEditMode) return;
  if (AsgQuickEditCol >= 0) {
    // Quick edit keeps the editing option off; the flag is what it restores when it ends.
    AsgEditMode = value;
    return;
  }
  // CancelModes has to run before the new value is stored, since it clears this flag together with
  // add mode and quick edit.
  CancelModes();
  AsgEditMode = value;
  ASGEditSettings(value);
  sbButtonsEnabled();
}

void SetAsgAddModeDirect(bool value) { AsgAddMode = value; }
bool GetAsgAddMode() { return AsgAddMode; }

void SetAsgAddMode(bool value) {
  // Both directions start from cleared modes. AsgAddMode is set before the list can be rebuilt, so
  // a list routine that reads the flag can leave an empty row for the new record.
  CancelModes();
  AsgAddMode = value;
  ASGEditSettings(value);
  TAdvStringGrid* asg = GetAsg();
  if (value && asg) {
    asg->SetActiveRowShow(false);
    const int rows = asg->RowCount();
    // Two rows may be the headings and one still empty record, and that record is then filled
    // instead of adding another. Headings plus "D1" append a row, giving 3; headings plus a blank
    // column 1 stay at 2.
    const bool append = rows > 2 || (rows == 2 && !strTrim(asg->Cells(1, asg->Row())).isEmpty());
    if (rows == 1) {
      MainListColRow();
      // An empty list shows only its headings: the first record goes in a row of its own under them.
      if (asg->RowCount() == 1 && asg->ColCount() > 1) {
        asg->SetRowCount(2);
        asg->SetFixedRows(1);
        asg->ClearRows(1, 1);
      }
    } else if (append) {
      asg->SetRowCount(rows + 1);
      asg->ClearRows(rows, 1);
    }
    // Whichever branch ran, the new record is the last row. The cursor and AsgEditRow both go
    // there, so a click on a different row can be recognised as leaving add mode.
    const int last = asg->RowCount() - 1;
    asg->FocusCell(asg->FixedCols(), last);
    AsgEditRow = last;
    PrepareAutoInsert(asg->Col(), last);
    if (asg == MainAsg() && asgF && asgF->View()) asgF->View()->setFocus();
    ShowAddModeLabel();
  } else if (!value) {
    // Leaving add mode lands in edit mode. AsgEditMode was cleared by CancelModes above, so this
    // call is not skipped, and the rebuild that follows runs with add mode off and drops the empty
    // row.
    SetAsgEditMode(true);
    FreeAddModeLabel();
    MainListColRow();
  }
  sbButtonsEnabled();
}

void SetQuickEditCol(int value, bool SameCol) {
  // Nothing is running and nothing is to be started, so the grid is not refreshed for no reason.
  if (value == -1 && AsgQuickEditCol == -1 && AsgQuickEditStr.isEmpty()) return;
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // A running quick edit is ended first, even when a new one is about to start. Its state is
  // cleared before the rebuild, and the cursor returns to the cell the text was taken from.
  if (AsgQuickEditCol >= 0 || !AsgQuickEditStr.isEmpty()) {
    AsgQuickEditCol = -1;
    AsgQuickEditStr.clear();
    AsgQuickEditGrid = false;
    asg->FocusCell(AsgQuickEditStartCol, AsgQuickEditStartRow);
    MainListColRow();
    // The scroll position is restored after the rebuild, which could otherwise move it.
    asg->SetTopRow(AsgQuickEditTopRow);
    if (AsgEditMode) EditModeOnAgain();
  }
  if (value >= 0) {
    // Turning edit mode off removes the editing option but also clears the flag. The flag is put
    // back by hand so that ending quick edit knows to return to edit mode.
    const bool edit = AsgEditMode;
    SetAsgEditMode(false);
    AsgEditMode = edit;
    sbButtonsEnabled();
    // Set only after SetAsgEditMode(false): with a quick edit column already in place, that call
    // would just store the flag and leave the editing option on.
    AsgQuickEditCol = value;
    AsgQuickEditGrid = !SameCol;
    AsgQuickEditStr = asg->Cells(asg->Col(), asg->Row());
    AsgQuickEditStartCol = asg->Col();
    AsgQuickEditStartRow = asg->Row();
    AsgQuickEditTopRow = asg->TopRow();
  }
  AsgRefresh();
  sbButtonsEnabled();
}

void SetQuickEditStr(const QString& value) { AsgQuickEditStr = value; }
int GetAsgQuickEditCol() { return AsgQuickEditCol; }
int GetAsgQuickEditStartCol() { return AsgQuickEditStartCol; }
int GetAsgQuickEditStartRow() { return AsgQuickEditStartRow; }
bool GetAsgQuickEditGrid() { return AsgQuickEditGrid; }
QString GetAsgQuickEditStr() { return AsgQuickEditStr; }
bool QuickEditOn() { return AsgQuickEditGrid || AsgQuickEditCol >= 0; }

bool ParametersTask() { return TaskSO() == SIParameters || TaskTD() == TIParametersGeneral; }

void EscKeyResponse() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (AsgAddMode || QuickEditOn()) {
    // Both flags are remembered because the steps below change them, and they decide whether edit
    // mode comes back at the end.
    const bool wasAdd = AsgAddMode;
    const bool wasEdit = AsgEditMode;
    ASGEditSettings(false);
    if (wasAdd) {
      FreeAddModeLabel();
      // The last row is the empty one for the new record, so the cursor goes to the row above it:
      // with 6 rows, to row 4, the last real record.
      asg->SetRow(asg->RowCount() - 2);
      AsgAddMode = false;  // the rebuilt list has no empty row for a new record
      MainListColRow();
    } else if (AsgQuickEditCol >= 0) {
      SetQuickEditCol(-1, false);
    } else {
      asg->Repaint();
    }
    // Ending quick edit may already have set the edit flag. Clearing it here makes the next call
    // apply the settings in full. Add mode ends in edit mode; quick edit does so only if edit mode
    // was on before.
    CancelModes();
    if (wasAdd || wasEdit) SetAsgEditMode(true);
    sbButtonsEnabled();
    AsgRefresh();
    return;
  }
  if (Module() != SO && Module() != TD) return;
  if (const auto& rule = Rules().EscResponse) rule();
}

// --- Clicks and current item numbers --------------------------------------------------------------

void SetTheNumberAsgClick(TAdvStringGrid* sg) {
  if (!sg || !Project || !Project->FindIfTaskUsesGrid()) return;
  const bool studentList = Project->FindIfTaskStudentList();
  const TListNumber rowKind = ListNumberTypeRowFromTask();
  const TListNumber colKind = ListNumberTypeColFromTask();
  // A task that names neither a row kind nor a column kind has no current number to move, unless
  // it is a student list, which finds the student by row.
  if (!studentList && rowKind == lnNil && colKind == lnNil) return;
  if (studentList) SetStudentNumberFromStudentList(sg->Row());
  else if (Module() == TD) {
    if (const auto& rule = Rules().SetTheNumber) rule();
  } else
    SetTheNumber(sgCol0Number(sg, sg->Row()), rowKind);
  if (colKind != lnLineSO) {
    // Numbers count from 1 at the first column that is not fixed: with one fixed column, column 4
    // gives 4 - 1 + 1 = 4.
    SetTheNumber(sg->Col() - sg->FixedCols() + 1, colKind);
    return;
  }
  // An options line is found by the name and tag its column is headed with.
  const TLineSO* line = LineSOList ? LineSOList->LineObjFromNameAndTaggedLine(sg->CellRef(sg->Col(), 0)) : nullptr;
  if (line) SetTheNumber(line->GetOrderNo(), lnLineSO);
}

void AsgCellClick(int Acol, int arow) {
  TAdvStringGrid* asg = GetAsg();
  if (OneRow(asg) || ParametersTask()) return;
  const bool fixedCol = Acol < asg->FixedCols();
  // Leaving the new row ends add mode without applying the unfinished record. This is tested
  // first, since the other branches would move the cursor or apply text.
  if (AsgAddMode && arow != AsgEditRow) {
    SetAsgAddMode(false);
  } else if (QuickEditOn() &&
             (fixedCol || (Acol != AsgQuickEditCol && !AsgQuickEditGrid && !UsesCutAndPaste()))) {
    SetQuickEditCol(-1, false);
  } else if (QuickEditOn()) {
    // Heading clicks do not end quick edit; they are ignored, because QuickEditApply writes to
    // record rows.
    if (arow > 0) QuickEditApply(Acol, arow);
  } else {
    if (!Project->FindIfTaskListsgCols()) {
      if (!fixedCol) asg->SetCol(Acol);
      if (arow >= asg->FixedRows() && arow < asg->RowCount()) asg->SetRow(arow);
      SetTheNumberAsgClick(asg);
    } else if (!fixedCol) {
      asg->SetCol(Acol);
    }
    AsgClickDisplay(Acol, arow);
  }
  sbButtonsEnabled();
}

void SelectedCellChanged() {
  TAdvStringGrid* asg = GetAsg();
  // Add mode and quick edit rely on their own remembered cell, so a moved cursor must not change
  // the current item under them.
  if (OneRow(asg) || !Project || AsgAddMode || QuickEditOn()) return;
  const int col = asg->Col(), row = asg->Row();
  if (row < asg->FixedRows()) return;
  if (!Project->FindIfTaskListsgCols()) SetTheNumberAsgClick(asg);
  AsgClickDisplay(col, row);
  sbButtonsEnabled();
}

void AsgDblClick(int Acol, int arow) {
  TAdvStringGrid* asg = GetAsg();
  if (OneRow(asg)) return;
  // Collected cells take priority over the task's own double click. Once ClipBoardPaste has
  // cleared them, the next double click opens the display again.
  if (UsesCutAndPaste() && !SLSelectedCells()->isEmpty()) {
    ClipBoardPaste();
    return;
  }
  bool editsInPlace = false;
  switch (Module()) {
    case SO: {
      const TTaskSO task = TaskSO();
      editsInPlace = task == SIParameters || task == SIStudentNames || task == SIOptionDetails;
      break;
    }
    case TD: {
      const TTaskTD task = TaskTD();
      editsInPlace = task == TIRollClassNames || task == TITeacherNames || task == TIUnscheduledDuties ||
                     task == TIRoomNames || task == TIClassInformation;
      break;
    }
    default: break;
  }
  if (editsInPlace) {
    if (!AsgEditMode) SetAsgEditMode(true);
  } else if (const auto& rule = Rules().AsgDblClickDisplay) {
    rule(Acol, arow);
  }
}

// --- Validation and apply -------------------------------------------------------------------------

bool CellValidate(int Acol, int arow, QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return false;
  // The old message is cleared first, so that a text found after a refusal comes from the rule
  // that refused.
  asg->SetInvalidEntryText(QString());
  Value = strTrim(Value);
  const TModule module = Module();
  const auto& rule = Rules().CellValidate;
  // The value is already trimmed here, and the rule receives it by reference and may rewrite it. A
  // module without a rule refuses everything.
  const bool valid = (module == SO || module == TD || module == DOM) && rule && rule(Acol, arow, Value);
  if (!valid) asg->HideInplaceEdit();
  return valid;
}

bool EditApply(int Acol, int arow, QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!AsgEditMode || !asg) return false;
  // Kept for the refusal path: the new text is written to the grid before the rule runs, so the
  // rule can read it there, and has to be taken back if the rule says no.
  const QString before = asg->Cells(Acol, arow);
  // Edit mode is off while the rule and the rebuild run, and is switched on again whether the
  // value was applied or not.
  SetAsgEditMode(false);
  Value = strTrim(Value);
  const bool changed = Value != before;
  if (changed) asg->SetCells(Acol, arow, Value);
  const auto& rule = Rules().EditApply;
  const bool applied = rule && rule(Acol, arow, Value);
  if (applied) {
    // Text equal to the old cell still reaches the rule and marks the data changed, but needs only
    // a refresh. An empty value typed over an empty cell takes this way.
    if (changed) MainListColRow();
    else AsgRefresh();
    DataHasChanged();
  } else {
    const TTaskTD task = TaskTD();
    // These two tasks keep the inplace editor open after a refusal; elsewhere it is closed before
    // the old text returns.
    if (task != TIUnscheduledDuties && task != TIClassInformation) asg->HideInplaceEdit();
    asg->SetCells(Acol, arow, before);
  }
  SetAsgEditMode(true);
  return applied;
}

bool CellValidateProcess(int Acol, int arow, QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return false;
  AsgOriginalCellValue = asg->Cells(Acol, arow);
  if (TaskTD() == TIFacultyNames && Acol == 7 && Value == QLatin1String("Nil")) Value = QStringLiteral("0.00");
  Value = strTrim(Value);
  // Unchanged text is accepted without asking the rules, so "  D2 " over "D2" passes at once.
  // Empty text is still judged, and so is text in add mode, where the last column must be able to
  // complete the record even if unchanged.
  if (!Value.isEmpty() && Value == AsgOriginalCellValue && !AsgAddMode) return true;
  bool valid = false;
  if (AsgEditMode || AsgAddMode) valid = CellValidate(Acol, arow, Value);
  if (TaskTD() == TIPeriodDetails && RadioGroupItem() == 7 && !AsgEditMode) Value = AsgOriginalCellValue;
  // Outside edit and add mode nothing was validated, so the value also ends here and the old text
  // is handed back.
  if (!valid) {
    Value = AsgOriginalCellValue;
    return false;
  }
  if (AsgEditMode) {
    valid = EditApply(Acol, arow, Value);
  } else if (AsgAddMode) {
    asg->SetCells(Acol, arow, Value);  // the add rule reads the whole row
    const int col = std::max(Acol, asg->FixedCols());
    const int row = std::max(arow, asg->FixedRows());
    const bool completes = AddCompletesRecord(asg, col);
    const auto& rule = Rules().AddApply;
    // The finished record keeps its row and the next empty row lies one below, so AsgEditRow moves
    // along: from 4 to 5 after a fourth record. If the rule refuses, it stays on the same row.
    if (completes && rule && rule(row)) ++AsgEditRow;
    sgNosFirstCol(asg);
  }
  return valid;
}

void AsgCellValidate(int acol, int arow, QString& value, bool& valid) {
  valid = CellValidateProcess(acol, arow, value);
  if (!valid) value = AsgOriginalCellValue;
  // The default is worked out last, from the final text and the verdict.
  value = SetDefaultValue(acol, arow, value, valid);
}

void QuickEditApply(int acol, int arow) {
  TAdvStringGrid* asg = GetAsg();
  // Column 0 and the heading row never take quick edit text.
  if (!asg || acol <= 0 || arow <= 0) return;
  if (acol != AsgQuickEditCol && !AsgQuickEditGrid && !ifsbButtonName(QStringLiteral("Paste"))) return;
  // A cell that already holds the text is left alone, so the data is not marked changed.
  if (asg->Cells(acol, arow) == AsgQuickEditStr) return;
  // Validation trims and may rewrite its argument; the copy keeps the quick edit text intact for
  // the next click.
  QString value = AsgQuickEditStr;
  if (!CellValidate(acol, arow, value)) {
    ShowInfo(asg->InvalidEntryText());
    return;
  }
  if (Module() != SO && Module() != TD && Module() != DOM) return;
  if (const auto& rule = Rules().QuickEditApply) {
    rule(acol, arow, value);
    DataHasChanged();
  }
}

// --- Clipboard ------------------------------------------------------------------------------------

void AsgSLSelectedCell() {
  QStringList* cells = SLSelectedCells();
  cells->clear();
  const QString text = GetAsgCellValue();
  // An empty cell leaves the list empty, and ClipBoardPaste then falls back to the system
  // clipboard.
  if (!text.isEmpty()) cells->append(text);
}

void AsgSLSelectedCells() {
  TAdvStringGrid* asg = GetAsg();
  // When one of these conditions fails, the cells collected earlier stay as they were.
  if (!asg || !UsesCutAndPaste() || asg->SelectedCellsCount() < 1 || !ifsbButtonEnabled(QStringLiteral("Cut")))
    return;
  QStringList* cells = SLSelectedCells();
  cells->clear();
  for (const TGridCoord& cell : asg->SelectedCells()) {
    const QString text = asg->Cells(cell.col, cell.row);
    // Blank cells are skipped, so the list can be shorter than the selection. The others keep
    // their text untrimmed.
    if (!strTrim(text).isEmpty()) cells->append(text);
  }
  sbButtonsEnabled();
  SLSelectedTopCell = asg->Cells(asg->Col(), 0);
  *SLGridTopRow() = asg->Rows(0);
}

bool ClipBoardCutActive() { return ClipBoardCutRunning; }

void ClipBoardCut(bool Cut) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  // The texts are collected before the grid's own cut, which empties the cells.
  if (UsesCutAndPaste()) AsgSLSelectedCells();
  else AsgSLSelectedCell();
  if (!Cut) {
    asg->CopySelectionToClipboard();
    return;
  }
  AsgCutCol = asg->Col();
  ClipBoardCutRunning = true;
  asg->CutSelectionToClipboard();
  ClipBoardCutRunning = false;
}

void ClipBoardPaste() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (UsesCutAndPaste()) {
    const auto& rule = Rules().ClipBoardPaste;
    if (!rule || (Module() != SO && Module() != TD && Module() != DOM)) return;
    // The rule and the rebuild may move the cursor, so its column is remembered and set again
    // before the rebuild.
    const int col = asg->Col();
    try {
      rule();
    } catch (...) {
      ShowInfo(QStringLiteral("Clipboard paste is not available."));
      // A rule that threw may have left the grid half changed, so the list is shown afresh. The
      // collected cells are kept and the data is not marked changed.
      MainListColRow();
      return;
    }
    DataHasChanged();
    SLSelectedCells()->clear();
    SLGridTopRow()->clear();
    SLSelectedTopCell.clear();
    asg->ClearSelection();
    asg->SetCol(col);
    MainListColRow();
    sbButtonsEnabled();
    return;
  }
  const int col = asg->Col();
  const int row = asg->Row();
  if (!CanEditTask() || !CanEdit(asg, col, row)) return;
  const QStringList* cells = SLSelectedCells();
  // In tasks without cut and paste, one value is pasted: the cell copied last in the program, else
  // the system clipboard's text.
  QString value = cells->isEmpty() ? QApplication::clipboard()->text() : cells->first();
  if (value.isEmpty()) return;
  // EditApply does nothing unless edit mode is on, so outside it the text is judged but never
  // stored.
  if (CellValidate(col, row, value)) EditApply(col, row, value);
}

void AsgClipboardAfterPasteCell(int acol, int arow, const QString& value) {
  (void)acol;
  (void)arow;
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !CanEditTask() || !CanEdit(asg, asg->Col(), asg->Row())) return;
  QString text = value;
  // The cell judged and changed is the one under the cursor, not the one passed in.
  if (CellValidate(asg->Col(), asg->Row(), text)) EditApply(asg->Col(), asg->Row(), text);
}

// --- Records --------------------------------------------------------------------------------------

void DeleteRecord(bool APrompt) {
  TAdvStringGrid* asg = GetAsg();
  TBaseNameList* list = BaseListTask();
  if (!asg || !list || asg->Row() < asg->FixedRows()) return;
  TBaseName* record = RecordOfRow(asg, list, asg->Row());
  if (!record) return;
  // The number is read while the record is still in the list; it serves the question shown to the
  // user.
  const int number = list->OrderNoObject(record);
  if (APrompt && !ShowQuestion("Delete " + ListTypeStrFromTask() + " No " + QString::number(number) + "?"))
    return;
  const bool edit = AsgEditMode;
  if (edit) SetAsgEditMode(false);
  list->DeleteObject(record);
  delete record;  // the task's list owns its records
  // The rebuild follows at once, since the rows may still carry a pointer to the freed record.
  MainListColRow();
  // After the last record is gone, edit mode stays off, as there is no record row left to edit.
  if (edit && !list->IsEmpty()) SetAsgEditMode(true);
}
