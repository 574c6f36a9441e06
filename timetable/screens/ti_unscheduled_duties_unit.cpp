/*
 * Handles editing and deleting unscheduled duties, which the grid shows one to a row. EditApply
 * writes a changed cell to the duty of its row, by column, and the two deletion routines reset the
 * load held by each affected teacher before the duty is freed. Button states follow the number of
 * duties and the current edit mode.
 */
#include "timetable/screens/ti_unscheduled_duties_unit.h"

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

using namespace NameListUnit;

namespace TIUnscheduledDutiesUnit {
namespace {

int DutyCount() { return UnscheduledDutyList() ? UnscheduledDutyList()->Count() : 0; }

TUnscheduledDutyTD* DutyOfRow(int ARow) {
  return UnscheduledDutyList() ? UnscheduledDutyList()->ItemFromNumber(ARow) : nullptr;
}

// Writes -1 over the teacher's unscheduled load. It has to be called while the duty still exists,
// because the teacher is reached through the duty.
void ResetLoad(TTeacherTD* ATeacher) {
  if (ATeacher) ATeacher->SetUnscheduledDutyLoad(-1);
}

}  // namespace

void SetColourLegends() { DuplicateLegend(UnscheduledDutyList(), false, QStringLiteral("Duplicate codes")); }

void ButtonsEnabled() {
  const bool addMode = GetAsgAddMode();
  const int duties = DutyCount();
  // Sorting needs at least two duties, whereas deleting needs one and is barred in add mode.
  EnableButtons({{"Add", !QuickEditOn()},
                 {"Delete", !addMode && duties >= 1},
                 {"DeleteAll", !addMode && duties >= 1},
                 {"Sort", duties >= 2},
                 {"Import", !addMode}});
  ShowModesActive();
}

// Returns false only when the typed teacher is not found. A row without a duty and a column
// without a case both count as accepted.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TUnscheduledDutyTD* duty = DutyOfRow(ARow);
  if (!duty) return true;
  switch (ACol) {
    case 1: duty->SetName(Value); break;
    case 2:
      duty->SetCode(Value);
      // A new code can create or end a duplicate, so the legend is worked out again.
      SetColourLegends();
      break;
    case 3: duty->SetLoad(DecimalRead(Value)); break;
    case 4: {
      if (Value.isEmpty()) {
        duty->SetTeacher(nullptr);
        break;
      }
      TTeacherTDList* teachers = TeacherList();
      // The typed text is matched in the name format set for teachers, so it must be written in
      // that form.
      auto* teacher = teachers ? static_cast<TTeacherTD*>(teachers->ObjectFromNameFormat(Value, GetNameFormat(lfTeacherTD)))
                               : nullptr;
      if (teacher) {
        duty->SetTeacher(teacher);
        break;
      }
      // The cell is put back to the duty's present teacher, or to blank, and the editor is hidden
      // before the message appears.
      if (TAdvStringGrid* asg = GetAsg()) {
        asg->SetCells(ACol, ARow, duty->fTeacher ? duty->fTeacher->NameListFormat() : QString());
        asg->HideInplaceEdit();
      }
      ShowInfo("Teacher " + Value + " is not a recorded teacher. The teacher for this duty will not be changed.");
      return false;
    }
    default: break;
  }
  return true;
}

void DeleteUnscheduledDuty() {
  TAdvStringGrid* asg = GetAsg();
  TUnscheduledDutyTDList* duties = UnscheduledDutyList();
  TUnscheduledDutyTD* duty = asg ? DutyOfRow(asg->Row()) : nullptr;
  if (!duty) return;
  ResetLoad(duty->fTeacher);
  duties->DeleteAndFree(duty);
  ChangedRebuild();
  if (duties->IsEmpty()) return;
  TTeacherTDList* teachers = TeacherList();
  // After the rebuild the cursor row shows another duty. The teacher in its column 4 becomes the
  // current one, and the supplementary list is refreshed to suit.
  const QString shown = asg->Cells(4, asg->Row());
  if (const TBaseName* teacher = teachers ? teachers->ObjectFromNameFormat(shown, GetNameFormat(lfTeacherTD)) : nullptr)
    SetTheNumber(teachers->IndexOf(teacher) + 1, lnTeacherTD);
  SuppList();
}

void DeleteAllUnscheduledDuties() {
  TUnscheduledDutyTDList* duties = UnscheduledDutyList();
  if (!duties || !ShowQuestionNo(QStringLiteral("Delete all unscheduled duties?"))) return;
  // Loads are reset in a pass of their own, while every duty can still name its teacher.
  for (TUnscheduledDutyTD* duty : duties->Records()) ResetLoad(duty->fTeacher);
  // Working from the end keeps the indexes of the remaining duties unchanged.
  for (int i = duties->Count() - 1; i >= 0; --i) duties->DeleteAndFree(duties->Item(i));
  ChangedRebuild();
}

}  // namespace TIUnscheduledDutiesUnit

void InstallUnscheduledDutiesUnit() {
  using namespace TIUnscheduledDutiesUnit;
  BindUnit("TIUnscheduledDutiesUnit", MainList, ButtonsEnabled, SetColourLegends,
           TIUnscheduledDutiesUnit::EditApply);
  BindTaskRoutine<TButtonRoutine>("DeleteUnscheduledDuty", [](int) { DeleteUnscheduledDuty(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllUnscheduledDuties", [](int) { DeleteAllUnscheduledDuties(); });
}
