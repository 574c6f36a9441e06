#pragma once
// The day and period displays of the information stage: the days with their periods per day, and the
// day-by-period grids of the period details (names, codes, loads, run-end check boxes, times).
#include <QString>

class TAdvStringGrid;

void ListTIDayNames(TAdvStringGrid* asg);
// Day names down column 0 (row = the day's order number) and period headings across, one column per
// period number up to the longest day.
void DayNamesPeriodNos(TAdvStringGrid* asg);
void ListTIPeriodDetails(TAdvStringGrid* asg);  // names, codes or loads by the header's view
void ListTISiteMove(TAdvStringGrid* asg);
void ListTIDoublePeriods(TAdvStringGrid* asg);
void ListTITriplePeriods(TAdvStringGrid* asg);
void ListTIQuadruplePeriods(TAdvStringGrid* asg);
void ListTIPeriodStartTimes(TAdvStringGrid* asg);
// The code of period ACol of day 1 when the first day has that many periods, else the number.
QString PrdColCodeFromACol(int ACol);
