#pragma once
// Students placed into classes by moving their names between the columns of a display: the classes of a
// multi-class group ("students to classes", type "S") or the classes of a band set in one roll class
// (banded, type "B"), by paste, quick edit and, for bands, by the classes students hold from an options file.
#include <QString>

namespace TIStudentsToClassesUnit {

extern bool FilesPresentUnit;  // every linked student file is present

void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
void PasteIt();
void QuickEdit();
// The class key of a heading: roll class, a blank and class-name code; "Unassigned" for that column.
QString ClassKey(const QString& AHeading);

}  // namespace TIStudentsToClassesUnit

namespace TIStudentsToBandsUnit {

extern bool FilesPresentUnit;

void FormatDisplay();
void ButtonsEnabled();
void PasteIt();
void QuickEdit();
void Assign();

}  // namespace TIStudentsToBandsUnit

void InstallStudentsToClassesUnits();
