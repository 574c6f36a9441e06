#pragma once
// Load and class-size statistics of the teachers, the roll classes and the whole school, as entered
// or as taught.
class TAdvStringGrid;

void ListTRTotalLoadStatistics(TAdvStringGrid* asg);
void ListTRTeacherStatistics(TAdvStringGrid* asg);
void ListTRRollClassStatistics(TAdvStringGrid* asg);
