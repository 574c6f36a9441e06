#pragma once
// The screens of the daily files linked for the teacher and student totals: the list of links of one type,
// linking, re-pointing and removing a file, editing its date window, and the command that loads the
// totals and opens their reports.
#include <QString>
#include <functional>

#include "core/task_names.h"

class TAdvStringGrid;

namespace LinkedDailyFiles {

// "No", "File", "Start Date", "End Date", "File Status" (and a hidden "FileKey" with the link's GUID when
// AKeyColumn); one row per link of the type in list order; "No files have been linked" without any.
void ListLinkedFiles(TAdvStringGrid* asg, const QString& ATypeOf, bool AKeyColumn);

// The chosen daily file, once the shell's file-name check passed; empty otherwise. Edit mode goes back on.
QString RetrieveLinkFile();
// A new link of the type to the file: numbered after every link of any type, the open calendar's dates as
// its window, a new GUID. False for an empty path.
bool LinkPath(const QString& APath, const QString& ATypeOf);
void LinkFile(const QString& ATypeOf);
// The link numbered in column 0 of the current row.
void RemoveFile();
void EditFile();
bool EditPath(int ALinkNo, const QString& APath);
// Column 2 the start date, column 3 the end date, as short date text; the link numbered in the row.
void EditApply(int ACol, int ARow, const QString& AValue);
void ButtonsEnabled(int ALinkCount);

// Loads the totals and shows the reports task in the second form; afterwards, also after a failure, the
// files task is current again and edit mode is on. A linked file that cannot be read is named in a message
// and marked not available, and the reports do not open. True when the reports were shown.
bool ViewReports(TTaskDO AReportsTask, TTaskDO AFilesTask, const std::function<void()>& ALoad);

}  // namespace LinkedDailyFiles
