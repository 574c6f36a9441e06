#pragma once
// Load and class-size statistics of the teachers, the roll classes and the whole school, as entered
// or as taught, and the per-class split of the current teacher's or roll class's figures.
class TAdvStringGrid;

void ListTRTotalLoadStatistics(TAdvStringGrid* asg);
void ListTRTeacherStatistics(TAdvStringGrid* asg);
void ListTRRollClassStatistics(TAdvStringGrid* asg);
void ListTRTeacherStatisticsIndividualClassesSplit(TAdvStringGrid* asg);
void ListTRRollClassStatisticsIndividualClassesSplit(TAdvStringGrid* asg);
