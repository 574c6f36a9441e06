#pragma once
// The comparison and the imports of the timetable's links: faculties to faculty groups, teachers to
// meetings and to faculties, faculties to class names. A link is only ever new.

void CompareTDFacultyGroupFaculties();
bool ImportNewFacultyGroupFacultiesTD();
void CompareTDMeetingTeachers();
bool ImportNewMeetingTeachersTD();
void CompareTDFacultyTeachers();
bool ImportNewFacultyTeachersTD();
void CompareTDFacultyClasses();
bool ImportNewFacultyClassesTD();
