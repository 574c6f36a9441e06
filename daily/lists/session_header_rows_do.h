#pragma once
// Captions of the active day's sessions (name, and in the daily module the load when asked for) and the
// heading rows of the grids with one column per session.
#include <QList>
#include <QString>

class TAdvStringGrid;
class TPeriodTD;
class TPeriodYardDutySessionTD;

// The periods and yard-duty sessions of the active day in day order; none without the day's list.
QList<TPeriodYardDutySessionTD*> DaySessions();
QString PeriodYardDutyNameAndLoad(const TPeriodYardDutySessionTD* ASession);
QString PeriodNameAndLoad(const TPeriodTD* APeriod);
// The session's name, followed by " (load)" when AIncludeLoad, whatever the settings.
QString SessionCaption(const TPeriodYardDutySessionTD* ASession, bool AIncludeLoad);
// Every session of the active day from AFirstCol on; the column count becomes AFirstCol + sessions.
void sgPeriodYardDutySessionTopRow(TAdvStringGrid* asg, int AFirstCol);
// Periods only; the column count becomes the last written column + the fixed columns (+ 1 without).
void sgPeriodTopRow(TAdvStringGrid* asg, int AFirstCol, int ADayNo);
// Yard-duty sessions only, or every yard-duty area; the column count only grows.
void sgYardDutySessionTopRow(TAdvStringGrid* asg, int AFirstCol, int ADayNo);
void sgYardDutyAreaTopRow(TAdvStringGrid* asg, int AFirstCol);
