#pragma once
// The days of the cycle: their names, codes and periods per day, and the period records that follow
// the periods per day when the task is left.
#include <QString>

class TDayTD;

namespace TIDayNamesUnit {

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
void EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();  // true: the task may be left
void EditPeriodsPerDayAllDays();
void DeleteDay();

// Period records exist and some day's periods per day differs from its number of period records.
bool IfPeriodsChanged();
// False when the periods per day over all days fall short of what a roll class requires.
bool CheckNoPeriodsFromDayList();
// ANumber new default periods after the day's last one.
void AddPeriod(TDayTD* ADay, int ANumber);
// The day's last ANumber periods, with everything that refers to them.
void DeletePeriods(TDayTD* ADay, int ANumber);

}  // namespace TIDayNamesUnit

void InstallDayNamesUnit();
