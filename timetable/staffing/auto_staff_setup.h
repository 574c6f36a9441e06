#pragma once
// The set-up the staffing entries share before the pre-test.

// Numbers the classes by roll class, block and row and records per column the teacher, the faculty
// and the load (teachStore, FacultyClass, ClassAndYDLoad).
void SetUpTeachStore();
// minMatch sized teachers x (classes + yard duties + 1) and cleared; scaleRow and scaleCol the identity.
void setUpData();
// Groups and meetings placed at one period are marked as unable to clash.
void GetWillNotClash();
