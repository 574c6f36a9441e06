#pragma once
// The comparison and the imports of the options file's grid lines, grid classes, students' classes and
// students' codes.

void CompareSOStudentCodes();
bool ImportChangesStudentCodeSO();

void CompareSOStudentClasses();
bool ImportChangesStudentClassesSO();

void CompareSOLines();
bool ImportNewLinesSO();
bool ImportChangesLinesSO();

void CompareSOGrids();
bool ImportChangesGridSO();
