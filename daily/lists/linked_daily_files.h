#pragma once
// The screens of the daily files linked for the totals: the list of links of one type, linking, editing
// and removing a link, its dates, and opening the reports over the linked files.
#include <QString>
#include <functional>

#include "core/task_names.h"

class TAdvStringGrid;

namespace LinkedDailyFiles {
// Headings "No", "File", "Start Date", "End Date", "File Status" (and the hidden "FileKey" with AKeyColumn);
// one row per link of the type, "File present" on yellow or "File not available" on red.
void ListLinkedFiles(TAdvStringGrid* asg, const QString& ATypeOf, bool AKeyColumn);
// The open-file dialog for a daily file; empty when nothing, or nothing valid, was chosen.
QString RetrieveLinkFile();
void LinkFile(const QString& ATypeOf);
bool LinkPath(const QString& APath, const QString& ATypeOf);
// These act on the link whose order number stands in column 0 of the current row.
void RemoveFile();
void EditFile();
void EditApply(int ACol, int ARow, const QString& AValue);  // column 2 start date, 3 end date
void ButtonsEnabled(int ALinkCount);
// The task becomes AReportsTask, ALoad runs and the second form shows the reports; afterwards, or when a
// linked file cannot be read (it is named and marked not available), the task is AFilesTask again.
// True when the reports were shown.
bool ViewReports(TTaskDO AReportsTask, TTaskDO AFilesTask, const std::function<void()>& ALoad);
}  // namespace LinkedDailyFiles
