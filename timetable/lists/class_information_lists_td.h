#pragma once
// The class information of the timetable: the block grid of the selected roll class, the block grid of
// every included roll class, the class details of the selected roll class and the list of class names.
class TAdvStringGrid;
class TClassGroupTD;
class QString;

void ListTIClassInformation(TAdvStringGrid* asg);
void ListTIClassInformationShowAll(TAdvStringGrid* asg);
void ListTIClassDetails(TAdvStringGrid* asg);
void ListTIClassNames(TAdvStringGrid* asg);

// A class group's periods with its multiples: "6.2" ("6 " without any) for the block grid of all roll
// classes, "6.2.0.0" (plain "6" without any) for the class details.
QString GroupPeriodsShort(const TClassGroupTD* AGroup);
QString GroupPeriodsFull(const TClassGroupTD* AGroup);
