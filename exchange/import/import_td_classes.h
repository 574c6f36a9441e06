#pragma once
// The comparison and the imports of the timetable's class structure: class names with their teachers
// and rooms, class information (class groups and their classes) and students placed into classes.

void CompareTDClassNames();
bool ImportNewClassNamesTD();
bool ImportChangesClassNamesTD();
void CompareTDStudentClasses();
bool ImportNewStudentClassesTD();
void CompareTDCourses();
bool ImportNewClassInformationTD();
