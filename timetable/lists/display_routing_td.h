#pragma once
// The timetable module's task units as the display reaches them: each unit routine the display calls
// (formatting, buttons, legends, clicks, unit-owned lists and memos) is a task routine "Unit.Routine"
// (ui/frame/task_routines.h) that the unit binds when it is installed. An unbound routine does nothing.
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/frame/task_routines.h"

QStringList TaskUnitSlotNamesTD();  // every routine the display calls, sorted
// Declares them: as a TUnitRoutineTD, or, for a routine the edit rules or a button also call, with
// what those pass.
void DeclareDisplayRoutinesTD();
// Calls a display routine with what its declaration takes of the call; false when it is unbound.
bool CallTaskUnitTD(const QString& ASlot, const TUnitCallTD& ACall = {});

// What the requirement sheets tell the double-click rules of the requirements task; the rules do
// nothing while requirements checking has not bound them.
struct TRequirementSheetsTD {
  std::function<int()> theFileNo;                              // the sheet the display shows
  std::function<int(const QString& AName)> FindReqHeadingNumber;  // the number of a named sheet
};
extern TRequirementSheetsTD RequirementSheetsTD;
