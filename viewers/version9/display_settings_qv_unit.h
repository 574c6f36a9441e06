#pragma once
// What the viewer's display settings dialog shows and stores: the name format of thirteen kinds of
// item for the current task (or all tasks), the student details appended to names, the layout of
// student lists and timetables and two bulletin options. The dialog mirrors this state; OK stores it
// in RegG, in memory only.
#include <QString>
#include <array>

#include "core/list_kinds.h"
#include "core/task_names.h"

class TRegG;

inline constexpr int kNameFormatsQV = 13;
// The kinds of the name-format groups, in the order of the digit string.
extern const std::array<TListNameFormat, kNameFormatsQV> NameFormatKindsQV;

// The dialog's check boxes.
enum TDisplayBoxQV {
  dbHomeGroup, dbHouse, dbYearLevel, dbCode, dbRollClass, dbGender, dbSpareField1, dbSpareField2, dbSpareField3,
  dbBOSCode, dbWebChoices, dbNamesSeparateColumns, dbEmail, dbRCCodeinTT, dbTranspose, dbOneRow,
  dbReplacementTeachersFirstColumn, dbSortTeachers, dbBoxCount
};

struct TDisplaySettingsQV {
  std::array<int, kNameFormatsQV> fNameFormats{};  // 0 code, 1 name, 2 both; -1 none chosen
  std::array<bool, dbBoxCount> fBoxes{};
};

// The current settings of a task.
TDisplaySettingsQV DisplaySettingsOfTask(const TRegG& ARegG, TTaskQV ATask);
// The thirteen choices as decimal digits; a group without a choice counts as code.
QString GetSettingsStringValue(const TDisplaySettingsQV& ASettings);
// Every name-format group takes the choice of "Reset ALL - Current Task".
void ResetAllNameFormats(TDisplaySettingsQV& ASettings, int AItem);
// Teachers and rooms standing on name only while two of them share a name move to name and code;
// true when either moved.
bool IncludeCodesForDuplicateNames(TDisplaySettingsQV& ASettings, bool ATeacherNamesRepeat, bool ARoomNamesRepeat);
// The name formats for the task (or all tasks, every per-task string removed) and every box.
void StoreDisplaySettings(const TDisplaySettingsQV& ASettings, bool AAllTasks, TTaskQV ATask, TRegG& ARegG);
