#pragma once
// The faculty-group tasks: the groups with their names, codes and faculties, and the read-only list of
// groups with their counts.
#include <QString>

namespace TIFacultyGroupNamesUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);  // false: not applied
void DeleteFacultyGroup();
void EditFaculties();

}  // namespace TIFacultyGroupNamesUnit

namespace TIFacultyGroupListUnit {

void FormatDisplay();
void sgClick(int ACol, int ARow);

}  // namespace TIFacultyGroupListUnit

void InstallFacultyGroupUnits();
