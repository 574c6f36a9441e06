#pragma once
// The faculty membership tasks: the teachers of each faculty, picked or taken from the classes they
// teach; the class names of each faculty, picked, quick-edited or cut and pasted between faculty
// columns; and the header labels of the read-only faculty displays.
class TFacultyTD;

namespace TITeachersInFacultiesUnit {

void FormatDisplay();
// The faculty of the cursor (transposed: named by the column heading; else the row's number), made
// current; none off the faculties.
TFacultyTD* GetFacultyObj();
void SelectTeachersByFaculty();
void UpdateTeachersInFaculties();

}  // namespace TITeachersInFacultiesUnit

namespace TIClassesInFacultyUnit {

void FormatDisplay();
void ButtonsEnabled();
TFacultyTD* GetFacultyObj();
void SelectClasses();
// The class name picked by the user: the cursor goes to the first cell that shows it.
void FindClass();
void QuickEdit();  // the quick-edit apply, on the cursor cell
void PasteIt();

}  // namespace TIClassesInFacultyUnit

void InstallFacultyMemberUnits();
