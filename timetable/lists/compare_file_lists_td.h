#pragma once
// The teachers of the open timetable against other timetable files linked to it: the linked files,
// the classes in one file only, the allotments that differ, one teacher's allotments side by side and
// every teacher's load with a weighted average. The other files are only read.
class TAdvStringGrid;

void ListTITeachersCompareFiles(TAdvStringGrid* asg);
void ListTITeachersCompareClasses(TAdvStringGrid* asg);
void ListTITeachersCompareAllotments(TAdvStringGrid* asg);
void ListTITeachersCompareAllotmentsShortList(TAdvStringGrid* asg);
void ListTITeachersCompareAllotmentsDetails(TAdvStringGrid* asg);
void ListTITeachersCompareLoads(TAdvStringGrid* asg);
