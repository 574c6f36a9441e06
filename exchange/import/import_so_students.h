#pragma once
// The comparison and the imports of the options file's students.

void CompareSOStudents();
bool ImportNewStudentsSO();
bool ImportChangesStudentsSO();
bool DeleteCurrentStudentsSOV9();

void CompareSOPreferences();
bool ImportNewPreferencesSO();
bool ImportChangesPreferencesSO();
