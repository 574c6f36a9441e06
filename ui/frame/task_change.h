#pragma once
// Moving a module from task to task: the leave check of the current display, the stage rule of the
// timetable module, the previous task, and rebuilding the panes, header strip, buttons and display.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/task_names.h"

class QPlainTextEdit;
class TAdvStringGrid;

bool DisplayCanClose();
bool TaskChangeSO(TTaskSO ATask);
bool TaskChangeTD(TTaskTD ATask);
bool TaskChangeDO(TTaskDO ATask);
bool TaskChangeQV(TTaskQV ATask);
void SelectTask();   // shows the requested task of the current module
void DisplayTask();  // SelectTask when the requested task differs and the display may be left
void TaskPrevious();
bool HomePageSelect();
void ShowPanels();
void PrintEnabled();
void InitialiseFormatDisplay();
void MenuItemsEnabledHomePage();
void DisplaySettings();
void FocusDisplay();  // the grid when the task uses one, else the memo when it uses one

// The home page's menu items that follow the task: caption, enabled, visible.
struct TMenuItemState {
  QString caption;
  bool enabled = true;
  bool visible = true;
};
QList<TMenuItemState> MenuItemStatesForTask();

// What each module does for its displays; filled by the modules' list units. An empty FormatDisplay
// shows the data-absent message, or the task's full name in one cell.
struct TDisplayModule {
  std::function<void()> FormatDisplay, sbButtonsEnabled, SetColourLegends, DisplaySettings;
  std::function<void(int ACol, int ARow)> AsgClickDisplay;
  std::function<bool()> CheckOnClose;
};
extern TDisplayModule DisplaySO, DisplayTD, DisplayDO, DisplayQV;
void FormatDisplay();
void sbButtonsEnabled();
void SetColourLegends();
void AsgClickDisplay(int ACol, int ARow);
// The data-absent message of the current task, or its full name; and that text alone in a grid's one
// cell or in a memo.
QString DefaultDisplayText();
void DefaultListAsg(TAdvStringGrid* asg);
void DefaultListMemo(QPlainTextEdit* memo);

// The three student spare-field names of the current module's file settings; empty when the first is.
QStringList ShowStudentSpareFields();
