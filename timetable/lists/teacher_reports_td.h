#pragma once
// Reports of the teachers' use across the cycle: the on/off lists, periods and loads per entry, and one
// teacher's loads.
class QString;
class TAdvStringGrid;

void ListTRTeacherOnOffList2(TAdvStringGrid* asg);
void ListTRTeacherOnOffListCompress2(TAdvStringGrid* asg);
void ListTRTeacherPeriods(TAdvStringGrid* asg);
void ListTRTeacherLoads(TAdvStringGrid* asg);
void ListTRIndividualTeacherLoad(TAdvStringGrid* asg);

// The total of on periods followed by the counts of the parts of the cycle, as the "Pds" column shows it.
QString OnPeriodsText(const int ACounts[4], int ADays);
// The part (0-3) of the cycle a period of the given order number falls in.
int CyclePart(int AOrderNo, int APeriods, int ADays);
