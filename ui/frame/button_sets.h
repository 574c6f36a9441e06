#pragma once
// The task button sets as data. A set is a row per button in tag order; each row names the action slot
// its click runs. A slot is named by its routine with the routine's fixed arguments:
// "Sort(srTeachersTD)", "SetQuickEditCol(true)", "TITeacherNamesUnit.DeleteTeacher". What the click
// decides (the cursor cell, the button's tag) the routine reads itself; the tag is passed to it.
// Each action is a task routine (task_routines.h) taking the tag; the subsystem that owns it binds it,
// and an action nothing has bound yet does nothing.
#include <QString>
#include <QtGlobal>
#include <functional>

#include "ui/frame/task_routines.h"

struct TButtonRow {
  const char* Caption;
  const char* Name;   // the component name the screens enable it by; may be empty
  const char* Glyph;  // the picture's resource name; may be empty
  const char* Hint;
  const char* Action;  // the slot; empty for a button that does nothing
};

// The supplementary display's tabs a set is shown on: a bit per tab, or any tab (also without the form).
constexpr quint32 kAnyTab = ~0u;
constexpr quint32 TabBit(int ATab) { return 1u << ATab; }

// One task's set. A task may have several, one per tab; the first that fits the tab is shown.
struct TTaskButtons {
  int Task;
  quint32 Tabs;
  const char* SetName;  // the set's own name, "BtnTIDayNames"
  const TButtonRow* Rows;
  int Count;
};

template <int N>
constexpr TTaskButtons Set(int ATask, const char* ASetName, const TButtonRow (&ARows)[N], quint32 ATabs = kAnyTab) {
  return {ATask, ATabs, ASetName, ARows, N};
}
constexpr TTaskButtons EmptySet(int ATask, const char* ASetName) { return {ATask, kAnyTab, ASetName, nullptr, 0}; }

struct TButtonTable {
  const TTaskButtons* Sets;
  int Count;
};

// The set of the task with the supplementary display on ATab (-1 without it); null when it has none.
const TTaskButtons* FindTaskButtons(const TButtonTable& ATable, int ATask, int ATab);
// Builds the task's set for the supplementary display's current tab into the current header; false
// when the task has none.
bool MakeTaskButtons(const TButtonTable& ATable, int ATask);
// Runs the action of the button with that tag in the task's current set; nothing without one.
void ClickTaskButton(const TButtonTable& ATable, int ATask, int ATag);

// What an action is given: the tag of the button clicked.
using TButtonRoutine = void(int ATag);
using TButtonAction = std::function<TButtonRoutine>;
// Declares every action the table's sets name.
void DeclareButtonActions(const TButtonTable& ATable);
// Binds the grid's own actions: clipboard, quick edit on the cursor column, deleting the cursor row's
// record.
void BindGridButtonActions();
