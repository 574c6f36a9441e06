/*
 * Shared helpers for name-list units, covering row lookup, deletion, button states and the second
 * form. They work on the current grid from GetAsg and on the global Project. BindUnit registers a
 * unit's handlers under names built from the unit and the routine, and InstallNameListUnits runs
 * the units' installers.
 */
#include "timetable/screens/name_list_unit_common.h"

#include <QScopeGuard>

#include "core/base_name_list.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "core/project.h"
#include "core/the_number.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_tree.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/screens/ti_roll_class_names_unit.h"
#include "timetable/screens/ti_room_list_unit.h"
#include "timetable/screens/ti_room_names_unit.h"
#include "timetable/screens/ti_unscheduled_duties_unit.h"
#include "timetable/screens/ti_yard_duty_area_names_unit.h"
#include "timetable/screens/ti_year_level_codes_unit.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"

namespace NameListUnit {

// Repeated names count only when names is true; a null list passes false.
void DuplicateLegend(const TBaseNameList* list, bool names, const QString& caption) {
  UnitLegendTD(1, list && (list->IfDuplicateCodes() || (names && list->IfDuplicateNames())), caption, clRed, clWhite);
}

// A negative ARow means the selected row. The header row, a row out of range or a blank first cell
// gives null. The record is found by the number in column 0, so grid order need not match list
// order.
TBaseName* RecordOfGridRow(const TBaseNameList* AList, int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !AList) return nullptr;
  if (ARow < 0) ARow = asg->Row();
  if (ARow < 1 || ARow >= asg->RowCount() || asg->Cells(0, ARow).trimmed().isEmpty()) return nullptr;
  return AList->ObjectFromNumber(sgCol0Number(asg, ARow));
}

// Returns false only for a null list or a declined question; an accepted question on an empty list
// still marks the data changed.
bool DeleteAllAsked(const TBaseNameList* list, const QString& question, const std::function<void(TBaseName*)>& remove) {
  if (!list || !ShowQuestionNo(question)) return false;
  // Runs backwards because remove may shrink the list, and tests the bound again in case one call
  // takes out several. With 5 items, if removing item 4 also drops item 3, the count is 3 and i =
  // 3 is skipped.
  for (int i = list->Count() - 1; i >= 0; --i)
    if (i < list->Count()) remove(list->Items(i));
  if (Project) Project->SetDataHasChanged();
  return true;
}

void EnableButtons(std::initializer_list<std::pair<const char*, bool>> AButtons) {
  for (const auto& [name, enabled] : AButtons) sbButtonEnabled(QString::fromLatin1(name), enabled);
}

void ShowModesActive() {
  sbButtonActive(QStringLiteral("Add"), GetAsgAddMode());
  sbButtonActive(QStringLiteral("QuickEdit"), QuickEditOn());
}

void ChangedRebuild() {
  if (Project) Project->SetDataHasChanged();
  MainListColRow();
}

void OpenSecondFormOnTask(TTaskTD ATask) {
  // The form switches the grid, the header and the supplementary pane to its own and clears the pane
  // on the way in and out, and its task moves the current items as the user works in it. Afterwards
  // the task tree's node, the current items, the selected cell and a pane that was showing come back.
  TAdvStringGrid* asg = GetAsg();
  const int col = asg ? asg->Col() : 0, row = asg ? asg->Row() : 0;
  const TSuppListF* pane = GetSuppList();
  const bool paneShown = pane && !pane->isHidden();
  // Keeps each entry's pointer with its present value, so the entries must outlive the form.
  QList<std::pair<TTheNumber*, int>> numbers;
  if (TheNumberList)
    for (int kind = lnNil + 1; kind < kListNumberCount; ++kind)
      if (TTheNumber* entry = TheNumberList->Entry(TListNumber(kind))) numbers.append({entry, entry->fTheNumber});
  // Runs on every way out of the function, exceptions included. The task is copied here, before
  // fTaskTD is overwritten below; created after that assignment, the guard would restore ATask
  // instead.
  const auto restore = qScopeGuard([&, task = Project->fTaskTD] {
    Project->fTaskTD = task;
    FindTreeBranch();
    for (const auto& [entry, number] : numbers) entry->fTheNumber = number;
    // The cell is restored only if the same grid is current and both indexes still fit: column 4
    // is skipped once the grid has 4 columns.
    if (asg && asg == GetAsg() && col < asg->ColCount() && row < asg->RowCount()) {
      asg->SetCol(col);
      asg->SetRow(row);
    }
    if (paneShown) SuppList();
  });
  Project->fTaskTD = ATask;
  OpenSecondForm();
}

void BindUnit(const QString& AUnit, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              const std::function<bool(int ACol, int ARow, const QString& Value)>& AEditApply) {
  const auto bind = [&AUnit](const char* ARoutine, const std::function<void()>& ACall) {
    // An empty handler is left unbound. ACall is copied because the stored lambda outlives this
    // call, while AUnit is needed only during it.
    if (ACall) BindTaskRoutine<TUnitRoutineTD>(AUnit + '.' + ARoutine, [ACall](const TUnitCallTD&) { ACall(); });
  };
  bind("FormatDisplay", AFormatDisplay);
  bind("ButtonsEnabled", AButtonsEnabled);
  bind("SetColourLegends", ASetColourLegends);
  if (AEditApply) BindTaskRoutine<TEditApplyTD>(AUnit + ".EditApply", AEditApply);
}

// Adapts an edit handler without a result by reporting true after each call. The wrapper is never
// empty, so EditApply is bound whatever pointer comes in; pass a real function.
void BindUnit(const QString& AUnit, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              void (*AEditApply)(int ACol, int ARow, const QString& Value)) {
  BindUnit(AUnit, AFormatDisplay, AButtonsEnabled, ASetColourLegends,
           [AEditApply](int ACol, int ARow, const QString& Value) {
             AEditApply(ACol, ARow, Value);
             return true;
           });
}

}  // namespace NameListUnit

// A further unit's handlers need their installer called here too.
void InstallNameListUnits() {
  InstallRoomNamesUnit();
  InstallRoomListUnit();
  InstallYearLevelCodesUnit();
  InstallRollClassNamesUnit();
  InstallUnscheduledDutiesUnit();
  InstallYardDutyAreaNamesUnit();
}
