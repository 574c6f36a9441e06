#pragma once
// Warnings about classes that share a teacher or room without being marked so, and the listings and
// repairs of classes whose faculty tag disagrees with their teacher or class name.

bool CheckClassGroupsForSharedTeachersAndRooms();  // information boxes only; always true
bool CheckMRCGsForSharedTeachersAndRoom();         // also flags the class groups' share settings
bool CheckFacultyTagWrongTeacher();  // true when it found a class; listed in the notes
bool CheckFacultyTagWrongClass();
void UpdateTeachersInFacultiesFromClassFacultyTags();
void UpdateClassesInFacultiesFromClassFacultyTags();
