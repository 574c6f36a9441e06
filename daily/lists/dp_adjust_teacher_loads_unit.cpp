/*
 * Edits each teacher's adjustment for the calendar's active date through a grid whose rows are
 * matched to teachers by number. EditApply creates, changes or drops the adjustment and passes the
 * outcome on to the teacher statistics, so the teacher's list and the statistics have to change
 * together. It does not refill the grid, while DeleteAdjustment rebuilds the list and puts the
 * selection back. The install function at the end registers these routines by name.
 */
#include "daily/lists/dp_adjust_teacher_loads_unit.h"

#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "daily/lists/absence_lists_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/objects_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/guid.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/supp_list_form.h"

namespace DPAdjustTeacherLoadsUnit {

namespace {

constexpr int kCountedCol = 2;
constexpr int kNotesCol = 5;

// Without a calendar the date is 0, so callers need no null check of their own.
int ActiveDate() { return CalDO ? CalDO->GetActiveDate() : 0; }

// The row's teacher by its order number in column 0, never by the row's position.
TTeacherDO* TeacherOfRow(int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  const TTeacherTDList* teachers = TeacherList();
  if (!asg || !teachers || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  return AsTeacherDO(teachers->ItemFromNumber(asg->Cells(0, ARow).toInt()));
}

TTeacherDO* SelectedTeacher() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? TeacherOfRow(asg->Row()) : nullptr;
}

bool TeachersListed() {
  const TTeacherTDList* teachers = TeacherList();
  return teachers && teachers->Count() > 0;
}

// The teacher's first adjustment of the active date goes, from his list and from the statistics.
void Remove(TTeacherDO* ATeacher) {
  // Deleting shifts the later entries down, so the loop returns at once instead of going on with a
  // stale index. The statistics are told only when an entry was found.
  for (int k = 0; k < ATeacher->_ListAdjustmentsDO.Count(); ++k)
    if (ATeacher->_ListAdjustmentsDO.Items(k)->Date() == ActiveDate()) {
      ATeacher->_ListAdjustmentsDO.Delete(k);
      TeacherStatistics()->RemoveAdjustment(ATeacher->GetCode());
      return;
    }
}

}  // namespace

void FormatDisplay() {
  lblSelectedItemCaption(ltTeacherDO);
  MainList();
  ButtonsEnabled();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  const bool listed = TeachersListed();
  const bool quickEdit = GetAsgQuickEditCol() >= 0;
  sbButtonEnabled(QStringLiteral("QuickEdit"), listed && asg && asg->Col() == kCountedCol);
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
  sbButtonEnabled(QStringLiteral("Delete"), listed && !quickEdit);
}

void sgClick(int, int ARow) {
  if (TTeacherDO* teacher = TeacherOfRow(ARow)) SetTheNumber(teacher->GetOrderNo(), lnTeacherDO);
  SuppList();
  ButtonsEnabled();
}

void EditApply(int ACol, int ARow, const QString& AValue) {
  if (ACol != kCountedCol && ACol != kNotesCol) return;
  TTeacherDO* teacher = TeacherOfRow(ARow);
  if (!teacher) return;
  const int date = ActiveDate();
  const bool counted = ACol == kCountedCol;
  // Loads are whole hundredths: "1.5" becomes 150, and a blank cell is read as "0" so that
  // clearing it zeroes the count. A note is not parsed and leaves this at 0.
  const int value = counted ? DecimalRead(AValue.trimmed().isEmpty() ? QStringLiteral("0") : AValue) : 0;
  TAdjustmentsDO* adjustment = teacher->Adjustment(date);
  if (adjustment) {
    if (counted)
      adjustment->fCounted = value;
    else
      adjustment->fNote = AValue;
    // Tested only for an adjustment that already existed. A 0 typed where there was none therefore
    // makes one with count 0, and a later edit that leaves count 0 and an empty note takes it away
    // again.
    if (adjustment->fCounted == 0 && adjustment->fNote.isEmpty()) {
      Remove(teacher);
      return;
    }
  } else {
    adjustment = new TAdjustmentsDO(date, 0, counted ? value : 0, counted ? QString() : AValue, Platform::NewGuidText());
    teacher->_ListAdjustmentsDO.Add(adjustment);
  }
  TeacherStatistics()->AddAdjustment(teacher->GetCode(), adjustment->fNote,
                                     CalDO ? CalDO->DateAndDayDOObjFromDate(adjustment->fDate) : nullptr,
                                     adjustment->fCounted, adjustment->fUncounted);
  if (TAdvStringGrid* asg = GetAsg()) asg->AutoSizeCol(ACol);
}

void DeleteAdjustment() {
  TTeacherDO* teacher = SelectedTeacher();
  if (!teacher) return;
  Remove(teacher);
  TAdvStringGrid* asg = GetAsg();
  const int col = asg ? asg->Col() : 0, row = asg ? asg->Row() : 0;
  MainList();
  // The grid is fetched anew after the rebuild, then the cell saved before it is selected again.
  asg = GetAsg();
  if (asg) {
    asg->SetRow(row);
    asg->SetCol(col);
  }
  ButtonsEnabled();
}

}  // namespace DPAdjustTeacherLoadsUnit

void InstallAdjustTeacherLoadsUnit() {
  using namespace DPAdjustTeacherLoadsUnit;
  const QString unit = QStringLiteral("DPAdjustTeacherLoadsUnit.");
  for (const char* name : {"FormatDisplay", "ButtonsEnabled"}) DeclareTaskRoutine<void()>(unit + QString::fromLatin1(name));
  BindTaskRoutine<void()>(unit + "FormatDisplay", [] { FormatDisplay(); });
  BindTaskRoutine<void()>(unit + "ButtonsEnabled", [] { ButtonsEnabled(); });
  DeclareTaskRoutine<void(int, int)>(unit + "sgClick");
  BindTaskRoutine<void(int, int)>(unit + "sgClick", [](int c, int r) { sgClick(c, r); });
  DeclareTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply");
  // EditApply reports nothing back, so the wrapper supplies the bool that the routine's signature
  // asks for.
  BindTaskRoutine<bool(int, int, const QString&)>(unit + "EditApply", [](int c, int r, const QString& v) {
    EditApply(c, r, v);
    return true;
  });
  BindButtonAction(QStringLiteral("DeleteAdjustment"), [] { DeleteAdjustment(); });
}
