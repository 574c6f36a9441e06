/*
 * Enters and removes the preferences of the current student in three tasks that share one set of
 * routines, told apart by the current task. The mouse tasks work from the cursor: the column is
 * moved to a preference column, the option is found from the row, and the student is changed. In
 * the keyboard task the row is itself the preference number. Each change is marked through
 * Changed, after which the affected parts of the display are refreshed.
 */
#include "options/screens/si_preferences_unit.h"

#include <QLabel>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/indices_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SIPreferencesUnit {

namespace {

TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }
bool Mouse3() { return Task() == SIPreferencesMouse3; }

// Has to run after every change to the student's preferences and before the lists are redrawn,
// because it requests the reset of the lists of students by option.
void Changed() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (OptionSbStudentListSO) OptionSbStudentListSO->SetReset(true);
  if (Project) Project->SetDataHasChanged(true);
}

void StudentLabel() {
  THeaderF* header = GetHeader();
  TStudentSO* student = TheStudentSOObj();
  if (!header || !student || GlobalActivePrint) return;
  // Uses the existing label if there is one and creates it otherwise, so repeated refreshes do not
  // add labels.
  QLabel* label = header->lblSelectedItem ? header->lblSelectedItem : header->lblSelectedItemCreate();
  if (label) label->setText("Student: " + student->LabelStr());
}

// The preference column of the cursor (the mouse tasks).
int PrefCol(int ACol) { return Mouse3() ? 3 * (ACol / 3) + 2 : 1; }

// The option of the cursor row's block: mouse 1 by its position in the option list, mouse 3 by the order
// number two columns left of the preference column.
TOptionSbSO* CellOption(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  // In the three-block task the column is rounded to its block first: from column 4 the preference
  // column is 5 and the order number is in column 3.
  const int col = Mouse3() ? PrefCol(ACol) - 2 : 0;
  // A block can have rows without an option; an empty name cell marks them.
  if (Mouse3() && asg->Cells(col + 1, ARow).isEmpty()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(col, ARow).trimmed().toInt(&ok);
  return ok ? OptionSbObj(number) : nullptr;
}

// The list is redrawn before ButtonsEnabled, which reads the cell under the cursor. AList is false
// when the caller has already written the changed cell itself.
void Refresh(bool AList) {
  StudentLabel();
  if (AList) MainListColRow();
  SuppList();
  ButtonsEnabled();
  SetColourLegend();
}

void InsertAt(TStudentSO* AStudent, TOptionSbSO* AOption, int APrefNo) {
  AStudent->InsertPref(AOption, APrefNo);
  Changed();
}

}  // namespace

// Moves the cursor to where a preference number stands, for instance from column 6 to 8 in the
// three-block task. The keyboard task is not affected.
void SetCol() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (Task() == SIPreferencesMouse1 && asg->Col() > 1) asg->SetCol(1);
  if (Mouse3() && asg->Col() % 3 != 2) asg->SetCol(PrefCol(asg->Col()));
}

void FormatDisplay() {
  lblSelected1(ltStudentSO);
  if (Task() != SIPreferencesKeyboard) lblSelected2(ltOptionSbSO);
  if (Task() != SIPreferencesMouse1) StudentLabel();
  MainList();
  if (Task() == SIPreferencesMouse1) SuppList();
  SetColourLegend();
  TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (Mouse3()) asg->SetCol(2);
  // Starts on the last row, the empty one where the next preference is entered.
  if (Task() == SIPreferencesKeyboard) asg->SetRow(asg->RowCount() - 1);
}

void ButtonsEnabled() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || Task() == SIPreferencesKeyboard) return;
  // The cursor must be on the preference column before its cell is read.
  SetCol();
  const int col = asg->Col(), row = asg->Row();
  // With three blocks the cell to the left holds the option's name, and a row without one allows
  // neither button. Otherwise an empty cell allows Insert and a filled one Delete.
  const bool named = !Mouse3() || (col >= 1 && !asg->Cells(col - 1, row).isEmpty());
  const bool empty = asg->Cells(col, row).isEmpty();
  sbButtonEnabled("Insert", named && empty);
  sbButtonEnabled("Delete", named && !empty);
}

void SetColourLegend() {
  const TStudentSO* student = TheStudentSOObj();
  UnitLegendTD(1, student && student->IfReservesPreferences(), "Reserve preference", RGBToColor(0, 255, 255), clBlack);
}

// With AAsk the user gives the number; without it the student supplies the next one. Nothing
// happens when the cursor row has no option or the input is cancelled.
void InsertPreference(bool AAsk) {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = TheStudentSOObj();
  if (!asg || !student) return;
  SetCol();
  TOptionSbSO* option = CellOption(asg, asg->Col(), asg->Row());
  if (!option) return;
  int prefNo = student->PrefNoToInsert();
  if (AAsk) {
    const int count = student->ListPreferencesSO().Count();
    if (!InputInteger("Preference Number", option->GetName(), count + 1, count + 1, 1)) return;
    prefNo = GlobalInteger;
  }
  if (prefNo < 1) return;
  InsertAt(student, option, prefNo);
  if (!AAsk) {
    // Without a question only this cell is rewritten, which spares a rebuild of the list; Refresh
    // is told so through its argument.
    asg->SetCells(asg->Col(), asg->Row(), QString::number(prefNo));
    AsgRefresh();
  }
  Refresh(AAsk);
}

void DeletePreference() {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = TheStudentSOObj();
  if (!asg || !student) return;
  // The keyboard task deletes by preference number, which equals the row, and ignores the empty
  // entry row. The mouse tasks delete by the option found at the cursor.
  if (Task() == SIPreferencesKeyboard) {
    const int row = asg->Row();
    if (row < 1 || asg->Cells(1, row).isEmpty()) return;
    student->DeletePrefNo(row);
    Changed();
    Refresh(true);
    return;
  }
  SetCol();
  TOptionSbSO* option = CellOption(asg, asg->Col(), asg->Row());
  if (!option) return;
  student->DeleteOptionSb(option);
  Changed();
  Refresh(true);
}

void sgDblClick(int ACol, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = TheStudentSOObj();
  if (!asg || !student || ARow < 1 || ARow >= asg->RowCount()) return;
  const int col = PrefCol(ACol);
  bool ok = false;
  const int prefNo = asg->Cells(col, ARow).trimmed().toInt(&ok);
  if (ok && prefNo > 0) {
    // The number's option is set to nil rather than deleted; CheckOnClose deals with nil entries
    // later.
    student->NilOptionSbPrefNo(prefNo);
    Changed();
    Refresh(true);
  } else if (asg->Cells(col, ARow).trimmed().isEmpty()) {
    // InsertPreference works from the cursor, so the cursor is moved to the clicked cell first.
    asg->SetCol(col);
    asg->SetRow(ARow);
    InsertPreference(false);
  }
}

bool CheckOnClose() {
  TStudentSO* student = TheStudentSOObj();
  if (!StudentSOList || StudentSOList->IsEmpty() || !student) return true;
  // Nil entries at the top end are removed first, so that they are not reported as a gap.
  student->RemoveNilPreferencesHigh();
  const int next = student->PrefNoToInsert();
  // Without a gap the next free number is one more than the count: three filled preferences give
  // 4. If number 2 of four is unfilled, next is 2 and not 5, and the question follows.
  if (next == student->ListPreferencesSO().Count() + 1) return true;
  if (ShowQuestion("Preference Number " + QString::number(next) +
                   " is omitted. Do you want to specify this preference now? Click No to remove unused preference "
                   "numbers."))
    return false;
  // Reached only on No: the unused numbers are dropped and the task may close. Yes returns false
  // above, so the gap can be filled.
  student->RemoveNilPreferences();
  Changed();
  return true;
}

// Handles a typed option number, with the row as preference number. An empty text, 0, an unknown
// option or one already nominated is accepted without storing anything.
bool EditApply(int, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  TStudentSO* student = TheStudentSOObj();
  if (!asg || !student) return false;
  const QString text = Value.trimmed();
  if (text.isEmpty() || text == QLatin1String("0")) return true;
  TOptionSbSO* option = OptionSbObj(text.toInt());
  if (!option || student->IfOptionSbNominated(option, true)) return true;
  InsertAt(student, option, ARow);
  StudentLabel();
  // Taken before the list is redrawn, since the row count may then differ. An entry in the last
  // row moves the cursor one row down, limited to the rows present.
  const bool last = ARow == asg->RowCount() - 1;
  MainListColRow();
  if (last && GetAsg()) GetAsg()->SetRow(std::min(ARow + 1, GetAsg()->RowCount() - 1));
  SetColourLegend();
  return true;
}

}  // namespace SIPreferencesUnit

void InstallPreferencesUnit() {
  namespace u = SIPreferencesUnit;
  for (const char* unit : {"SIPreferencesMouse1Unit", "SIPreferencesMouse3Unit", "SIPreferencesKeyboardUnit"}) {
    const QString name = QString::fromLatin1(unit);
    BindTaskRoutine<void()>(name + ".FormatDisplay", u::FormatDisplay);
    BindTaskRoutine<TButtonRoutine>(name + ".DeletePreference", [](int) { u::DeletePreference(); });
    // The keyboard task gets only the two bindings above; the rest depend on a mouse cursor cell.
    if (name == QLatin1String("SIPreferencesKeyboardUnit")) continue;
    BindTaskRoutine<void()>(name + ".ButtonsEnabled", u::ButtonsEnabled);
    BindTaskRoutine<void(int, int)>(name + ".sgDblClick", u::sgDblClick);
    BindTaskRoutine<TButtonRoutine>(name + ".InsertPreference(false)", [](int) { u::InsertPreference(false); });
    const QString ask = name + ".InsertPreference(true)";
    // This name is declared before it is bound. The argument in brackets is part of the name,
    // which lets one routine serve two commands.
    DeclareTaskRoutine<TButtonRoutine>(ask);
    BindTaskRoutine<TButtonRoutine>(ask, [](int) { u::InsertPreference(true); });
  }
  BindTaskRoutine<void()>("SIPreferencesMouse1Unit.SetColourLegends", u::SetColourLegend);
  BindTaskRoutine<bool()>("SIPreferencesMouse3Unit.CheckOnClose", u::CheckOnClose);
  BindTaskRoutine<bool(int, int, const QString&)>("SIPreferencesKeyboardUnit.EditApply", u::EditApply);
}
