#pragma once
// The edit-side routines of the timetable task units, one set per task. Each is a task routine
// "Unit.Routine" (ui/frame/task_routines.h) the unit binds; one left unbound is a unit not yet built,
// and the edit rules then answer as for a task without that routine.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/grid/grid_types.h"
#include "core/task_names.h"

using TEditApplyTD = bool(int ACol, int ARow, const QString& Value);  // true: applied

struct TTaskUnitEditSlots {
  std::function<TEditApplyTD> EditApply;
  std::function<void(int ACol, int ARow, const QString& Value)> QuickEditApply;
  std::function<void()> QuickEdit;  // quick edit without arguments (the unit writes the grid)
  std::function<bool()> CheckOnClose;  // true: the task may be left
  std::function<void()> OnClose;       // tidies up on leaving; never refuses
  std::function<void()> PasteIt;
  std::function<void()> DeleteKey;     // DeleteLoad, DeleteKeyPressed
  std::function<void(int& Key, TShiftState Shift)> OnKeyDown;
  std::function<void(bool Value)> MakeUnAvailable;  // the rooms' and meetings' take no value
  std::function<void()> GroupUnavailable;
  std::function<void(int ACol, int ARow, int ADigit)> putInMatch;
  std::function<void(bool Value)> TeacherUnavailable;
  std::function<void(bool Value)> QuickSwap;
  std::function<bool(bool AStart, int ARowStartDrag, int ARowEndDrag, int AColEndDrag, int AColStartDrag)>
      QuickSwapDrag;
  std::function<bool(int ACol, int ARow, const QString& Value)> CellValidateClassinfo;
  std::function<int()> WorkLine;  // the grid row of the roll-class allocation grid's work line
};

// The routines of the unit of a task, as bound now; empty where none is.
TTaskUnitEditSlots TaskUnitEditSlots(TTaskTD ATask);
// Declares every unit routine the edit rules call, as "TIDayNamesUnit.EditApply".
void DeclareTaskUnitEditRoutines();
