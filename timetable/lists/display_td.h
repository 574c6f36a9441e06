#pragma once
// The timetable module's side of the display machinery: which routine fills the grid or the memo for
// each task, the task's title, and the routing of formatting, buttons, legends and clicks to the task's
// unit.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class QPlainTextEdit;
class TAdvStringGrid;

void TheListAsgTD(TAdvStringGrid* asg);
void TheListMemoTD(QPlainTextEdit* mem);
QString TheListTitleTD(bool AExcelTab);
void FormatDisplayTD();
void SetColourLegendsTD();
void sbButtonsEnabledTD();
void AsgClickDisplayTD(int ACol, int ARow);
void AsgDblClickDisplayTD(int ACol, int ARow);
void AsgChkBoxClickTD(int ACol, int ARow, bool AState);
bool ArrowKeyResponseTD();
void DisplaySettingsTD();
void ListTPClashMatrixRollClassPairs(TAdvStringGrid* asg);
bool CanEditTaskTD();

// Binds the timetable module's display routines into the shell and the grid framework.
void InstallTimetableDisplay();
// Registers the timetable lists with the list dispatcher.
void InstallTimetableLists();

// The pre-allocation twins of the paired allocation tasks: their lists and units get "blocked".
bool IsBlockedTaskTD(TTaskTD ATask);
// The list and memo routines a task may use (each choice of view, tab or setting), by name; unit
// routines are named "Unit.Routine". Empty for a task without a list.
QStringList TaskListRoutinesTD(TTaskTD ATask);
// The grid routine the current task uses now (by its view, tab or setting); empty for none.
QString CurrentListRoutineTD();
// True when the task is shown in a grid or memo by a routine of the dispatch table.
bool TaskHasListTD(TTaskTD ATask);
// The lists-unit routines the dispatch names that are not written yet, sorted. Their tasks show the
// grid as the dispatcher cleared it (or an empty memo).
QStringList PendingTimetableLists();
// The written grid routine of that name that takes only the grid; null for any other name.
using TGridListRoutineTD = void (*)(TAdvStringGrid*);
TGridListRoutineTD GridListRoutineTD(const QString& AName);
