#pragma once
// The timetable module's task tree on the frame: the current task's branch and its name as the header
// shows it. The branch table and its look-ups are the model's (task_branches_td.h).
#include <QString>

#include "timetable/model/task_branches_td.h"

int BranchNoFromTaskTD();  // the current task's branch index; 0 for none

// The full or short name of the current timetable task: its branch, else the names of tasks shown
// without a branch. Full names of the supplementary display get "Supplementary Task: " in front.
QString BranchNameFromTaskTD(bool AFullName);
QString BranchNameFromTaskTDSecondForm(bool AFullName, const QString& AName);
