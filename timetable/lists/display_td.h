#pragma once
// The timetable module's side of the display machinery: which routine fills the grid or the memo for
// each task, the task's title, and the routing of formatting, buttons, legends and clicks to the task's
// unit.
#include <QString>

class QPlainTextEdit;
class TAdvStringGrid;

void TheListAsgTD(TAdvStringGrid* asg);
void TheListMemoTD(QPlainTextEdit* mem);
QString TheListTitleTD(bool AExcelTab);
void FormatDisplayTD();
void SetColourLegendsTD();
void sbButtonsEnabledTD();
void AsgClickDisplayTD(int ACol, int ARow);
void AsgDblClickDisplayTD(int ACol, int ARow);
void AsgChkBoxClickTD(int ACol, int ARow, bool AState);
bool ArrowKeyResponseTD();
void DisplaySettingsTD();
void ListTPClashMatrixRollClassPairs(TAdvStringGrid* asg);
bool CanEditTaskTD();

// Binds the timetable module's display routines into the shell and the grid framework.
void InstallTimetableDisplay();
