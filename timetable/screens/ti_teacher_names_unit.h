#pragma once
// The teacher-names task: its header labels, colour legends and button states, the edits typed into its
// columns and the deletion of a teacher.
#include <QString>

class TAdvStringGrid;

namespace TITeacherNamesUnit {

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
// A checked, trimmed value typed into (ACol, ARow) of the current grid; also the quick-edit apply.
void EditApply(int ACol, int ARow, const QString& Value);
void DeleteTeacher();
void TeacherLoads();  // the teacher loads on the second form
void CompareFiles();  // the teacher comparison files on the second form
// A double-click in the Room column of the teacher's supplementary list: picks the room (or the site)
// of the class of that row.
void ChangeRoomInSupplist(TAdvStringGrid* asg);

}  // namespace TITeacherNamesUnit

// Binds the unit's routines into the display routing, the edit rules and the task buttons.
void InstallTeacherNamesUnit();
