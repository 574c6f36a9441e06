#pragma once
// The options module's display events. Each routes by the current task to a routine of the task's unit,
// reached by name ("SIStudentNamesUnit.FormatDisplay", ui/frame/task_routines.h) and bound when the unit
// is installed, or applies a rule kept here. An unbound routine does nothing; a task whose unit has not
// bound its FormatDisplay shows its list (or memo) as it stands.
#include <QString>
#include <QStringList>
#include <functional>

QStringList TaskUnitSlotNamesSO();  // every unit routine the display events call, sorted
void DeclareDisplayRoutinesSO();

void FormatDisplaySO();
void SetColourLegendsSO();
void sbButtonsEnabledSO();
bool CheckOnCloseSO();
bool CanEditTaskSO();
bool EditApplySO(int ACol, int ARow, const QString& Value);  // true: handled
void QuickEditApplySO(int ACol, int ARow, const QString& Value);
void AsgClickDisplaySO(int ACol, int ARow);
void AsgDblClickDisplaySO(int ACol, int ARow);
void AsgChkClickSO(int ACol, int ARow, bool AState);
void DeleteKeySO();
void InsertKeySO();
void EscResponseSO();
void ClipBoardPasteSO();
bool AllowDropSO(int ACol);
int DisplaySettingsSO();  // the dialog's modal result; 0 while the dialog is not installed

// The display routines of a unit ("AUnit.FormatDisplay", "AUnit.ButtonsEnabled", "AUnit.SetColourLegends",
// "AUnit.CheckOnClose", "AUnit.EditApply"); a null routine is left unbound.
struct TUnitRoutinesSO {
  void (*FormatDisplay)() = nullptr;
  void (*ButtonsEnabled)() = nullptr;
  void (*SetColourLegends)() = nullptr;
  bool (*CheckOnClose)() = nullptr;
  bool (*EditApply)(int ACol, int ARow, const QString& Value) = nullptr;
};
void BindUnitSO(const QString& AUnit, const TUnitRoutinesSO& ARoutines);

// Binds the events above into the display module and the grid framework's options rules.
void InstallOptionsDisplay();
