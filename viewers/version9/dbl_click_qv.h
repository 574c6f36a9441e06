#pragma once
// The staff viewer's double clicks: a timetable period or a class-list column opens its class list in
// the second form, the bulletin and the files of the data folder open in their programs, and the other
// displays show the supplementary list. The context goes to the list builders through the shared
// globals, which are lowered again whatever way the handling ends.
#include <QString>
#include <functional>

#include "core/task_names.h"

class TAdvStringGrid;

void AsgDblClickDisplayQV(int ACol, int ARow);
void ClassListsDblClick();
// Finds the classes of the clicked timetable cell and prepares the title and the current period;
// true when a list can be shown.
bool SetTheNumberTimetable(TAdvStringGrid* asg, TTaskQV ATask, bool ATodaysTimetable);
void ShowBulletinInWord();
void ViewFilesDblClick(int ARow);
// Each opens a copy of the file, so the school's own file is never changed; false when it failed
// (after saying so).
bool WordFileShow(const QString& AFile);
bool ExcelFileShow(const QString& AFile);
bool PDFFileShow(const QString& AFile);

// Opens the second form for the current task; tests answer in its place. Empty: the shared one.
std::function<bool()>& OpenSecondFormQV();

// Binds the viewer's double click into the grid rules; once at start.
void InstallDblClickQV();
