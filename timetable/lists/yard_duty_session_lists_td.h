#pragma once
// The yard-duty sessions of the current day: the loads of each area per session, laid out around the
// day's periods, and the sessions' names and codes.
class TAdvStringGrid;

void ListTIYardDutySessionsAndLoads(TAdvStringGrid* asg);
void ListTIYardDutySessionNames(TAdvStringGrid* asg);
