#pragma once
// The classes of each student, coloured by how each was given, and classes added to a student by hand
// through the "Add Classes to Student" dialog; the same summary read-only.
#include <QString>

// One legend per source shown, in the sources' colours; a source not shown takes its legend away.
void ColourLegends(bool AAdded, bool AStudentsToClasses, bool ABanded, bool AStudentOptions, bool ACore);

namespace TIClassesToStudentsUnit {

extern bool FilesPresentUnit;  // every linked student file is present

void FormatDisplay();
void ButtonsEnabled();
// The dialog on the student of the current row.
void AddClass();
// Takes the hand-added classes of the current cell's key from the current student.
void DeleteClass();
// What the dialog's recording does: the like classes of the roll class and class code added to the
// current student as "E"; false after the message when the two name no classes.
bool AssignClass(const QString& ARollClass, const QString& AClassCode);

}  // namespace TIClassesToStudentsUnit

namespace TIStudentClassesSummaryUnit {
void FormatDisplay();
}  // namespace TIStudentClassesSummaryUnit

void InstallClassesToStudentsUnit();
