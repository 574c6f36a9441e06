#pragma once
// How the periods of every group and colour group are spread over the days, and the daily bounds of
// teachers who need periods off.
void SpreadControl();
// Group g's row of GroupMaxPeriodsPerDay for so many periods, doubles, triples and quadruples.
void GroupSpreadRow(int g, int APeriods, int ADoubles, int ATriples, int AQuadruples);
bool calcTeacherDailyMaxMin();
void upDateTeacherDailyMaxMin();
// The consecutive-period limit of the file is in force (fConsecutivePeriods at least 3, as the model
// stores it); the pass, the engines and the allocation codes all test it through this.
bool ConsecutivePeriodsRuleOn();
