#pragma once
// The branches of the daily module's task tree and the look-ups that name its tasks.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class TTaskBranchList;

const TTaskBranchList& TaskBranchDOList();  // the 71 branches in tree order

int StageNoFromTaskDO(TTaskDO ATask);
QString BranchShortNameFromTaskDO(TTaskDO ATask);  // '' for every task without a branch
// Exact branch names only; NilD also while the daily tree has not been built.
TTaskDO TaskDOFromBranchName(const QString& AName);
QString BranchLabelFromTaskDO(TTaskDO ATask);
int BranchNoFromTaskDO();
QStringList slChildbranchNamesDO(const QString& AName);
QString BranchNameFromTaskDO(bool AFullName);
QString BranchNameFromTaskDOSecondForm(const QString& AName);

// Set when the tree is built at start-up (TreeCreateDO).
extern bool TaskTreeDOBuilt;
