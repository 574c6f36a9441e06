#pragma once
#include <functional>

class TGroupTD;

// How the periods of every group and colour group are spread over the days, and the daily bounds of
// teachers who need periods off.
void SpreadControl();
// Group g's row of GroupMaxPeriodsPerDay for so many periods, doubles, triples and quadruples.
void GroupSpreadRow(int g, int APeriods, int ADoubles, int ATriples, int AQuadruples);
// Colour group c's row of ColorMaxPeriodsPerDay, made again from its members' rows as they are now.
void ColourSpreadRow(int c);
bool calcTeacherDailyMaxMin();
// The same with each group's periods as AGroupPeriods gives them, in place of its class group's.
bool calcTeacherDailyMaxMin(const std::function<int(TGroupTD&)>& AGroupPeriods);
void upDateTeacherDailyMaxMin();
// The consecutive-period limit of the file is in force (fConsecutivePeriods at least 3, as the model
// stores it); the pass, the engines and the allocation codes all test it through this.
bool ConsecutivePeriodsRuleOn();
