#pragma once
// The comparison and the imports of the timetable's plain named records.

void CompareTDTeachers();
bool ImportNewTeachersTD();
bool ImportChangesTeachersTD();
bool DeleteCurrentTeachersTDV9();
