#pragma once
// What the name-list task units share: the header's colour legends, the record of a grid row, the
// "Delete all" question and the repeated-entry legend of a list.
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/colors.h"
#include "shell/task_names.h"

class TAdvStringGrid;
class TBaseName;
class TBaseNameList;

namespace NameListUnit {

constexpr TColor kPink = 11115489;

// Shows header legend n with the caption and colours while show holds, else removes it.
void Legend(int n, bool show, const QString& caption, TColor brush, TColor font);
// Legend 1 in red with white text while the list repeats a code (or, with names, a name).
void DuplicateLegend(const TBaseNameList* list, bool names, const QString& caption);

// The record whose order number is in column 0 of the row; null for none.
TBaseName* RecordOfRow(const TBaseNameList* list, TAdvStringGrid* asg, int ARow);
// The record of the current grid's cursor row.
TBaseName* RecordOfCursorRow(const TBaseNameList* list);

// Asks the question with No the default; on Yes calls remove for every record, last first, and marks
// the timetable changed. True when asked and answered Yes.
bool DeleteAllAsked(const TBaseNameList* list, const QString& question, const std::function<void(TBaseName*)>& remove);

// Enables each named task button by its flag.
void EnableButtons(std::initializer_list<std::pair<const char*, bool>> AButtons);
// "Add" shown active while add mode is on, "QuickEdit" while quick edit is on.
void ShowModesActive();

// The timetable is changed and the display rebuilt keeping the cursor cell.
void ChangedRebuild();

// Binds a unit's display routines under "AUnit.FormatDisplay", "AUnit.ButtonsEnabled" and
// "AUnit.SetColourLegends", and its EditApply (true: applied) into the task's edit slots.
void BindUnit(const QString& AUnit, TTaskTD ATask, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              const std::function<bool(int ACol, int ARow, const QString& Value)>& AEditApply);
// The same for a unit whose EditApply applies every value it is given.
void BindUnit(const QString& AUnit, TTaskTD ATask, const std::function<void()>& AFormatDisplay,
              const std::function<void()>& AButtonsEnabled, const std::function<void()>& ASetColourLegends,
              void (*AEditApply)(int ACol, int ARow, const QString& Value));

}  // namespace NameListUnit

// Binds the units of rooms, the room list, year levels, roll classes, unscheduled duties and yard-duty
// areas.
void InstallNameListUnits();
