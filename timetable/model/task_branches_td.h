#pragma once
// The branches of the timetable module's task tree in their fixed order, and the look-ups that name a
// task by its branch: its stage, its short branch name (the key of per-task settings), its numbered
// label ("[7A] Class Information") and the task that a short name stands for.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

struct TTreeBranch;
class TTaskBranchList;

// The 119 branches in tree order: the root, then each heading followed by its children. A heading with
// children carries the task of its first child.
const TTreeBranch* TaskBranchesTD();
int TaskBranchTDCount();
const TTaskBranchList& TaskBranchTDList();

int StageNoFromTaskTD(TTaskTD ATask);               // of the task's first branch; 0 when it has none
QString BranchShortNameFromTaskTD(TTaskTD ATask);   // first child's for a heading; fixed names; else ""
TTaskTD TaskTDFromBranchName(const QString& AName);  // exact match; fixed names; else NilT
QString BranchLabelFromTaskTD(TTaskTD ATask);       // "[" heading number, letter "] " name; "" for none
QStringList slChildbranchNamesTD(const QString& AName);
