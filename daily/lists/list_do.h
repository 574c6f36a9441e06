#pragma once
// The daily module's display builders: which routine fills the grid or the memo of each task, the
// task's title, and the supplementary list beside the grid.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class QPlainTextEdit;
class TAdvStringGrid;

void TheListAsgDO(TAdvStringGrid* asg);
void TheListMemoDO(QPlainTextEdit* memo);
// With AExcelTab the timetable tasks give only the bare name of the item shown.
QString TheListTitleDO(bool AExcelTab);
bool ShowSupplistDO(bool TaskCheck);
QString TheSuppListTitleDO(bool AExcelTab);
void TheSuppListDO(TAdvStringGrid* asg);
// Registers them with the list dispatcher and the supplementary list pane.
void InstallDailyLists();

// The list and memo routines a task may use (each choice of view, tab or setting), by name.
QStringList TaskListRoutinesDO(TTaskDO ATask);
bool TaskHasListDO(TTaskDO ATask);
// The grid routine the current task uses now; empty for none.
QString CurrentListRoutineDO();
// The routines the dispatch and the supplementary list name that are not written yet, sorted. Their
// tasks show the grid as the dispatcher cleared it (or an empty memo).
QStringList PendingDailyLists();
using TGridListRoutineDO = void (*)(TAdvStringGrid*);
// The written grid routine of that name; null for any other name.
TGridListRoutineDO GridListRoutineDO(const QString& AName);
// Whether a memo routine of that name is written.
bool MemoListRoutineDO(const QString& AName);
