#pragma once
// The branches of the options module's task tree and the look-ups that name its tasks.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class TTaskBranchList;

const TTaskBranchList& TaskBranchSOList();  // the 71 branches in tree order

int StageNoFromTaskSO(TTaskSO ATask);
QString BranchShortNameFromTaskSO(TTaskSO ATask);
// Exact branch names; "View Table of Options Assigned"; names beginning (in any case) with "Students in
// Divided Class:", "Students Not to be Assigned:" or "Compare Student Files"; else NilS.
TTaskSO TaskSOFromBranchName(const QString& AName);
QString BranchLabelFromTaskSO(TTaskSO ATask);
int BranchNoFromTaskSO();
QStringList slChildbranchNamesSO(const QString& AName);
QString BranchNameFromTaskSO(bool AFullName);
