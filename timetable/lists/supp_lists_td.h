#pragma once
// The timetable module's supplementary lists: the list of the selected cell of the current task.
#include <QString>

class QPlainTextEdit;
class TAdvStringGrid;

// Fills asg for the current task and cell; the pane itself is shown with its title, or hidden when the
// task's condition fails.
void TheSuppListAsgTD(TAdvStringGrid* asg);
// Whether the grid form applies to the current task and cell; with TaskCheck only whether the task has one.
bool ShowSupplistTD(bool TaskCheck);
// The pane's title for the current task and cell; with AExcelTab the short form of a worksheet tab.
QString TheSuppListTitleTD(bool AExcelTab);
// Whether the memo form applies to the current task and cell; the memo filled with the cell's notes,
// shown in the pane, or the pane hidden when there are none.
bool ShowSuppListMemoTD();
void TheSuppListMemoTD(QPlainTextEdit* Mem);
void InstallTimetableSuppLists();
