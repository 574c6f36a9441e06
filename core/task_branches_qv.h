#pragma once
// The branches of the staff viewer's task tree in their fixed order: six group headings, each followed by
// its children, all of stage 3; a heading carries the task of its first child. The branch number is the
// index in the list. Built once at start and kept for the program's run.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

struct TTreeBranch;
class TTaskBranchList;

// A viewer branch: the shared branch, whose task is a TTaskQV.
using TTreeBranchQV = TTreeBranch;

// Null until TreeCreateQV builds it.
extern const TTaskBranchList* TaskBranchQVList;
void CreateTaskBranchQVList();  // a second call does nothing
TTaskQV TaskQVOfBranch(int ABranchNo);  // NilG beyond the list

bool IfBranchHasSubMenuQV(int ABranchNo);
int BranchNoFromTaskQV();                            // the current task's naming branch; 0 for none
QString BranchShortNameFromTaskQV(TTaskQV ATask);    // of the task's first branch; "" for none
TTaskQV TaskQVFromBranchName(const QString& AName);  // exact; NilG for none
void slChildbranchNamesQV(QStringList& AList, const QString& AName);
int BranchNoFromBranchNameQV(const QString& AName);  // 0 for none
// The current task's naming branch, full or short; for the second form's class lists the list's title.
QString BranchNameFromTaskQV(bool AFullName);
QString BranchNameFromTaskQVSecondForm(bool AFullName);
// The title of the list shown in the second form; set by the list that opens it.
extern QString TheListTitleQV;
// The task a drop-down entry of that branch opens; NilG for a heading.
TTaskQV MenuTaskOfBranchQV(int ABranchNo);
// The tree pictures of the branches: 1, 2, 3 ... for the headings, 26, 27 ... for each heading's children.
QList<int> TreeImagesQV();
