#pragma once
// The list dispatcher: rebuilds the current task's display and its supplementary list pane. The modules'
// list routines are reached through ListRoutines; each is empty until its module sets it.
#include <functional>

class TAdvStringGrid;

struct TListRoutines {
  std::function<void(TAdvStringGrid*)> TheListAsg;      // fills a grid with the current task's list
  std::function<void(TAdvStringGrid*)> TheSuppListAsg;  // fills the pane's grid; empty: the task has none
  std::function<bool()> TimetableTranspose;             // the current timetable display has days as columns
};

extern TListRoutines ListRoutines;

// Redraws the current task's display from the model.
void MainList();
// Rebuilds the current display keeping the current cell, the scroll position and edit mode.
void MainListColRow();
// Rebuilds the supplementary list pane of the current task, or hides it when the task has none.
void SuppList();
bool TimetableTranspose();
