#pragma once
// What the name-list task units share: the record of a grid row, the "Delete all" question and the
// repeated-entry legend of a list.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/colors.h"
#include "core/task_names.h"

class TBaseName;
class TBaseNameList;

namespace NameListUnit {

constexpr TColor kPink = 11115489;

// Legend 1 in red with white text while the list repeats a code (or, with names, a name).
void DuplicateLegend(const TBaseNameList* list, bool names, const QString& caption);

// The record whose number stands in column 0 of a row of the current grid; none off the data rows and
// on a row whose column 0 is empty (a totals row). The cursor's row when ARow is -1.
TBaseName* RecordOfGridRow(const TBaseNameList* AList, int ARow = -1);
template <class T>
T* RecordOfGridRowAs(const TBaseNameList* AList, int ARow = -1) {
  return static_cast<T*>(RecordOfGridRow(AList, ARow));
}

// Asks the question with No the default; on Yes calls remove for every record, last first, and marks
// the timetable changed. True when asked and answered Yes.
bool DeleteAllAsked(const TBaseNameList* list, const QString& question, const std::function<void(TBaseName*)>& remove);

// Enables each named task button by its flag.
void EnableButtons(std::initializer_list<std::pair<const char*, bool>> AButtons);
// "Add" shown active while add mode is on, "QuickEdit" while quick edit is on.
void ShowModesActive();

// The timetable is changed and the display rebuilt keeping the cursor cell.
void ChangedRebuild();

// Shows the second form on ATask, then puts back the current task and its task-tree node, the current
// items, the selected cell and the supplementary pane when it was showing, also when the form ends by an
// error.
void OpenSecondFormOnTask(TTaskTD ATask);

// Binds a unit's display routines under "AUnit.FormatDisplay", "AUnit.ButtonsEnabled" and
// "AUnit.SetColourLegends", and its EditApply (true: applied) under "AUnit.EditApply".
void BindUnit(const QString& AUnit, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              const std::function<bool(int ACol, int ARow, const QString& Value)>& AEditApply);
// The same for a unit whose EditApply applies every value it is given.
void BindUnit(const QString& AUnit, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              void (*AEditApply)(int ACol, int ARow, const QString& Value));

}  // namespace NameListUnit

// Binds the units of rooms, the room list, year levels, roll classes, unscheduled duties and yard-duty
// areas.
void InstallNameListUnits();
