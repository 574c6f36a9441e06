#pragma once
// The import preview of the current student file: one row per grid class with whether it can be
// imported as a timetable class and why not; fills the import records the Import action carries out.
class TAdvStringGrid;

void ListTIStudentFilesImport(TAdvStringGrid* asg);
