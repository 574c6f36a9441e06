#pragma once
// The edit-side routines of the timetable task units, one set per task. The units bind their routines
// here; a slot left empty is a unit not yet built, and the edit rules then answer as for a task
// without that routine.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/grid/grid_types.h"
#include "core/task_names.h"

struct TTaskUnitEditSlots {
  std::function<bool(int ACol, int ARow, const QString& Value)> EditApply;  // true: applied
  std::function<void(int ACol, int ARow, const QString& Value)> QuickEditApply;
  std::function<void()> QuickEdit;  // quick edit without arguments (the unit writes the grid)
  std::function<bool()> CheckOnClose;  // true: the task may be left
  std::function<void()> OnClose;       // tidies up on leaving; never refuses
  std::function<void()> PasteIt;
  std::function<void()> DeleteKey;     // DeleteLoad, DeleteKeyPressed
  std::function<void(int& Key, TShiftState Shift)> OnKeyDown;
  std::function<void(bool Value)> MakeUnAvailable;
  std::function<void()> GroupUnavailable;
  std::function<void(int ACol, int ARow, int ADigit)> putInMatch;
  std::function<void(bool Value)> TeacherUnavailable;
  std::function<void(bool Value)> QuickSwap;
  std::function<bool(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag)>
      QuickSwapDrag;
  std::function<bool(int ACol, int ARow, const QString& Value)> CellValidateClassinfo;
  std::function<int()> WorkLine;  // the grid row of the roll-class allocation grid's work line
};

// The slots of the unit of a task.
TTaskUnitEditSlots& TaskUnitEditSlots(TTaskTD ATask);
void ClearTaskUnitEditSlots();

// Every unit routine the edit rules call, as "TIDayNamesUnit.EditApply", whose slot is still empty.
QStringList PendingTaskUnitEditSlots();
