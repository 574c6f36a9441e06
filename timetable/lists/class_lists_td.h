#pragma once
// The classes of one teacher, room, roll class or class name side by side, each with its teachers,
// rooms and students.
#include <QList>

class TAdvStringGrid;
class TClassTD;

void ListTRClassList(TAdvStringGrid* asg);

// The classes the current class-list task shows, in the reports stage as taught in allocated periods.
QList<TClassTD*> ClassListSelectedClasses();
