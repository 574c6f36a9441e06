#include "timetable/lists/display_td.h"

// Placeholder bodies until the dispatch lands.
void TheListAsgTD(TAdvStringGrid*) {}
void TheListMemoTD(QPlainTextEdit*) {}
QString TheListTitleTD(bool) { return {}; }
void FormatDisplayTD() {}
void SetColourLegendsTD() {}
void sbButtonsEnabledTD() {}
void AsgClickDisplayTD(int, int) {}
void AsgDblClickDisplayTD(int, int) {}
void AsgChkBoxClickTD(int, int, bool) {}
bool ArrowKeyResponseTD() { return false; }
void DisplaySettingsTD() {}
void ListTPClashMatrixRollClassPairs(TAdvStringGrid*) {}
bool CanEditTaskTD() { return false; }
void InstallTimetableDisplay() {}
