#pragma once
// The options module's display builders: which list routine fills the grid (or the memo) of each task,
// the title printing gives that list, and the supplementary list.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class QPlainTextEdit;
class TAdvStringGrid;

// The current task's list into the grid the caller cleared (the main grid or the print grid).
void TheListAsgSO(TAdvStringGrid* asg);
// The two check tasks' reports; every other task leaves the memo empty.
void TheListMemoSO(QPlainTextEdit* memo);
// The supplementary list of the current task and selected cell into the grid (supp_lists_so.cpp).
void TheSuppListSO(TAdvStringGrid* asg);
// The title of the current task's list: the full one, or the short one worksheet tabs and file names take.
QString TheListTitleSO(bool AExcelTab);

// The list routines a task may use (each choice of tab or setting), by name; empty for a task without one.
QStringList TaskListRoutinesSO(TTaskSO ATask);
// The routine the current task uses now; empty for none.
QString CurrentListRoutineSO();
// The routines the dispatch names that are not written yet, sorted. Their tasks show the empty display
// (the data-absent text or the task's name).
QStringList PendingOptionsLists();

// Registers them with the list dispatcher.
void InstallOptionsLists();
