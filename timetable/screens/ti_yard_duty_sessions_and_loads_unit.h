#pragma once
// The yard-duty sessions and loads screen (the load of each area in each session before or after the
// periods of the displayed day) and the session names screen.
#include <QString>

#include "platform/colors.h"

class TAdvStringGrid;
class TDayTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TYardDutyAreaTD;
class TYardDutySessionTD;

namespace TIYardDutySessionsAndLoadsUnit {

extern bool UpdateList;   // a load was assigned since the display was formatted
extern int PeriodNoUnit;  // the number of the period last located from the cursor

void FormatDisplay();
void ButtonsEnabled();
TColor BrushColor(TAdvStringGrid* asg, int ACol, int ARow, const QString& st, TColor Color);
void EditApply(int ACol, int ARow, const QString& Value);
void OnClose();

// The cursor's session: before the period (empty heading), its number on that side, the number of the
// last column of its run, its period on ADay (the displayed day when null) and its timeline entry.
bool GetPrecedes();
int GetSessionNo();
int GetLastSessionNo();
TPeriodTD* GetPeriod(const TDayTD* ADay);
TPeriodYardDutySessionTD* GetPeriodYardDutySession(const TDayTD* ADay);

void CreateYardDutySession(TPeriodTD* APeriod, TYardDutyAreaTD* AArea, int ALoad, int ASessionNo, bool APrecedes);
void AssignLoadValue(const TDayTD* ADay, TYardDutySessionTD* AYardDutySession, TYardDutyAreaTD* AArea,
                     bool APrecedes, int ASessionNo, int ALoad);

void EditSessionLoad();
void DeleteLoad();
void DeleteSessionLoad();
void FindAndReplace();
void ReplicateFirstDay(bool AllSessions);
void InsertSession();
void DeleteUnusedSessions();

}  // namespace TIYardDutySessionsAndLoadsUnit

namespace TIYardDutySessionNamesUnit {
void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
void EditApply(int ACol, int ARow, const QString& Value);
bool CheckonClose();
void ReplicateFirstDay();
}  // namespace TIYardDutySessionNamesUnit

void InstallYardDutySessionsAndLoadsUnits();
