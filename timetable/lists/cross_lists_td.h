#pragma once
// Students crossed with their classes: each student's classes by the way the student came to take them,
// in full and in a compact summary.
#include "platform/colors.h"

class TAdvStringGrid;
class TClassTD;
class TStudentTD;

void ListTIClassesToStudents(TAdvStringGrid* asg);
void ListTIStudentClassesSummary(TAdvStringGrid* asg);
void ListTIStudentsToClasses(TAdvStringGrid* asg);
void ListTIStudentsToBands(TAdvStringGrid* asg);

// The sources of a student's classes, in the order they decide a class's colour.
enum TClassSourceTD { csAdded, csStudentsToClasses, csBanded, csCore, csStudentOptions, csNone };
// The first source the combo index shows (0 all, 1 added, 2 students to classes, 3 banded, 4 core,
// 5 student options) that holds the class, from AFrom on; csNone when none does.
TClassSourceTD ClassSourceTD(const TStudentTD* AStudent, const TClassTD* AClass, int AComboIndex,
                             int AFrom = csAdded);
TColor ClassSourceColourTD(TClassSourceTD ASource);  // clNone for student options
