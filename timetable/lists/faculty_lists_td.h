#pragma once
// The faculty and faculty-group displays of the information stage, with their member counts and the
// load of the classes tagged with each faculty.
#include <QList>

class TAdvStringGrid;
class TClassTD;

void ListTIFacultyNames(TAdvStringGrid* asg);
void ListTIFacultyGroupNames(TAdvStringGrid* asg);
void ListTIFacultyGroupList(TAdvStringGrid* asg);

// Hundredths: each class's class group periods x load per period, summed.
int TaggedClassesLoad(const QList<TClassTD*>& AClasses);
