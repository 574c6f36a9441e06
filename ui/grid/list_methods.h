#pragma once
// The list dispatcher: rebuilds the current task's display, its supplementary list pane and the cursor
// position through the current module's list routines; which timetable displays are transposed; and two
// generic list helpers.
#include <QList>
#include <QString>
#include <functional>

#include "core/task_names.h"
#include "platform/colors.h"

class QPlainTextEdit;
class TAdvStringGrid;
class TClientDataSet;

extern bool ListAddMode;            // cleared after each MainListColRow
extern bool sg2ClickActive;         // false while SuppList rebuilds the pane

// --- The module lists ---------------------------------------------------------------------------------
// What the dispatcher calls of a module's lists; each module's installer fills its entries. An empty
// entry leaves the grid or memo as the dispatcher cleared it.
using TGridListRoutine = void (*)(TAdvStringGrid*);
struct TModuleLists {
  std::function<void(TAdvStringGrid*)> TheListAsg;
  std::function<void(QPlainTextEdit*)> TheListMemo;
  std::function<void(TAdvStringGrid*)> TheSuppList;
  // The routine that fills the sort dialog's grid, by its list name; null for a name the module lacks.
  std::function<TGridListRoutine(const QString& AName)> SortGridRoutine;
};
// The lists of SO, TD, DOM or the staff viewer; null for the home page.
TModuleLists* ModuleLists(TModule AModule);

// --- Display building ---------------------------------------------------------------------------------
// Rebuilds the current task's grid or memo. A list routine that fails leaves the grid as one cell
// holding the failure, after saying so.
void MainList();
// Rebuilds the grid keeping the current cell, the scroll position and edit mode.
void MainListColRow();
// The current module's list routine into the grid, with the cursor, the active-row highlight and the
// sort hint; a failure of the routine goes on to the caller once the hint and cursor are done.
void TheListAsg(TAdvStringGrid* asg);
void TheListMemo(QPlainTextEdit* mem);
// Rebuilds the supplementary list pane when the pane is switched on.
void SuppList();
void DisplaySuppList();
void SupplistVisibleFalse();
void SetRowAndColFocus();
bool DisplayFromBottom(TAdvStringGrid* asg);
bool ActiveRowShowTask();
void ClearColourLabels();
// The staff viewer's builders, through its entry of ModuleLists; empty in the main program.
void TheListAsgQV(TAdvStringGrid* asg);
void TheSuppListQV(TAdvStringGrid* asg);

// --- Timetable layout ---------------------------------------------------------------------------------
// Which timetable displays are individual timetables and which are shown transposed (days as columns);
// the grid's alignment and the timetable lists follow them.
bool IndividualTimetableTask();
bool TransposeTimetableTask();
bool TimetableTranspose();

// --- Generic lists ------------------------------------------------------------------------------------
void ListCDS(TAdvStringGrid* asg, TClientDataSet* cds);
void ClearBalloonCellValues(TAdvStringGrid* asg);
