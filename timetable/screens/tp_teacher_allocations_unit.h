#pragma once
// The teacher allocation displays (processing and blocking stage): the current teacher's groups by
// periods. Unavailable and not-at-school periods are switched here cell by cell, the related lists are
// opened in the second form, and a click explains a clash or the last lookahead's requirement.
namespace TPTeacherAllocationsUnit {

extern bool Blocking;  // the blocking-stage task is shown
extern int FirstRow;   // meeting rows are numbered from it

void FormatDisplay(bool blocked);
// On the selected period column: adds an unavailable (or not-at-school) period where row 1 is empty,
// otherwise removes the one there, whatever its kind.
void MakeUnAvailable(bool NotAtSchool);
void TeachersUnavailable();
void UnscheduledTeachers();
void TeachersOnOffList();
void sgClick(int ACol, int ARow);

}  // namespace TPTeacherAllocationsUnit

void InstallTeacherAllocationsUnit();
