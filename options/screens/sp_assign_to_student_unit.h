#pragma once
// The assign-to-student task: one student's options against the grid, with classes switched on and off
// by hand, classes marked not to be assigned, nominations removed, and jumps to other students; leaving
// the student passes through the assignment checks.
namespace SPAssignToStudentUnit {

void FormatDisplay();
void ColourLegends();
void ButtonsEnabled();
bool FinishInteractiveAssign();
void sgDblClick(int ACol, int ARow);
void AssignClassOnOff();
void NotAssignClassOnOff();
void RemovePreferenceNomination();
void GetClass(bool AForwards);
void MissedPreferenceNomination();
void MissedOption();
void WriteGridValue();

}  // namespace SPAssignToStudentUnit

void InstallAssignToStudentUnit();
