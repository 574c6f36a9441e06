#pragma once
// The daily module's display events: formatting a task's display, which tasks and cells may be
// edited, defaults and normalising of entered values, validation, drop-down contents, clicks, check
// boxes and radio buttons, and leaving a display. Most go on to the unit of the task.
#include <QString>

class TAdvStringGrid;

void FormatDisplayDO();
bool CanEditTaskDO();
bool CanEditDO(TAdvStringGrid* asg, int ACol, int ARow);
void PrepareAutoInsertDO(int ACol, int ARow);
void SetDefaultValueDO(int ACol, int ARow, const QString& AValue, QString& AResult, bool AFlag);
bool CellValidateDO(int ACol, int ARow, const QString& AValue);
bool AddApplyDO(int ARow);
bool EditApplyDO(int ACol, int ARow, const QString& AValue);
void QuickEditApplyDO(int ACol, int ARow, const QString& AValue);
void AsgChkBoxClickDO(int ACol, int ARow, bool AState);
void AsgRadioClickDO(int ACol, int ARow, int AIndex);
void AsgClickDisplayDO(int ACol, int ARow);
void AsgDblClickDisplayDO(int ACol, int ARow);
void ClipBoardPasteDO();
void DeleteKeyDO();
bool CanClickCellDO(int ACol, int ARow);
bool AllowDropDO(int ACol, int ARow);
void CreateComboBoxDO(int ACol, int ARow);
void sbButtonsEnabledDO();
bool CheckOnCloseDO();
void SetColourLegendsDO();
int DisplaySettingsDO();

// Binds them into the shell and the grid framework.
void InstallDailyDisplay();

inline constexpr char kDODuplicateCodes[] = "There are duplicate codes indicated in red.  This must be changed.";
inline constexpr char kDOSameDayMultiple[] =
    "For a timetable to start on the same day of the cycle, the number of days in the timetable cycle must be a "
    "multiple of the number of days used.";
inline constexpr char kDOEndBeforeStart[] = "The end date cannot be before the start date or the same as the start date.";
inline constexpr char kDOEndTooLate[] = "Select an end date that is no more than 365 days greater than the start date.";
inline constexpr char kDOStartAfterEnd[] = "The start date cannot be after the end date or the same as the end date.";
inline constexpr char kDOStartBeforePublished[] =
    "The selected date cannot be earlier than the start date of the published timetable file ";
