#pragma once
// The header's check boxes per task: the current task's boxes come from the table in
// header_check_boxes.cpp; a click stores the box into the setting its row names and rebuilds the display.
#include "core/task_names.h"

// Each reads its own box on the current strip; nothing while the program is setting the box.
void ChkOnClick(int ABox);
inline void Chk1OnClick() { ChkOnClick(1); }
inline void Chk2OnClick() { ChkOnClick(2); }
inline void Chk3OnClick() { ChkOnClick(3); }
inline void Chk4OnClick() { ChkOnClick(4); }
inline void Chk5OnClick() { ChkOnClick(5); }
inline void Chk6OnClick() { ChkOnClick(6); }
inline void Chk7OnClick() { ChkOnClick(7); }
inline void Chk8OnClick() { ChkOnClick(8); }
inline void Chk9OnClick() { ChkOnClick(9); }
inline void Chk10OnClick() { ChkOnClick(10); }

// Puts the current task's check boxes on the current strip, each in the state of its setting.
void CreateHeaderCheckBoxes();
// The master, faculty and RUR timetables: box 3 (master only) only while every roll class is included,
// boxes 4 and 5 only while all days are not shown.
void CheckBoxesEnabled();
// The current task shows all days at once by its "All days" box: it has no day to select.
bool AllDaysShown();

// How a box's click rebuilds the display when its row asks for nothing else.
enum class TBoxRebuild { None, MainList, MainListColRow, MainListColRowThenSuppList, SuppList,
                         MainListThenMainListColRow };
TBoxRebuild DefaultBoxRebuild(TModule AModule, int ATask, int ABox, bool AMemoTask);
