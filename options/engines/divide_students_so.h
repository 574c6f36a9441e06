#pragma once
// Moving students between the divided classes of one option on one line, and making the students of a
// divided class the students of the other classes of its same-class group. Refusals are shown as
// information messages; a refused student is skipped and the rest still move.
#include <QStringList>

class TClassSO;

// Every student follows AClass into the other classes of its same-class group: held in AClass, the
// student is put into each of them on their lines; not held, taken out of them. Locked students keep
// locked classes. True when some student's classes changed.
bool SameClassStudents(TClassSO* AClass);

// Whether the class has room for that many more students.
bool DividedClassCanTake(TClassSO* AClass, int ACount);

// The students named (full names) move from AFrom to ATo. Refused as a whole, with the maximum class
// size message, when ATo has no room for all of them (false); otherwise true.
bool PasteStudentsIntoDividedClass(const QStringList& ANames, TClassSO* AFrom, TClassSO* ATo);

// The student named moves from AFrom to ATo, one student at a time. True when the student moved.
bool QuickEditDividedClass(const QString& AName, TClassSO* AFrom, TClassSO* ATo);
