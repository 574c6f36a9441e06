#pragma once
// The faculty-names task: the selection label, the duplicate legend and button states, the edits of
// name, code and default load limit, the deletion of faculties, the default faculties made from the
// subject codes, and the reset of the teachers' own limits on leaving.
#include <QString>

namespace TIFacultyNamesUnit {

extern bool UpdateLoadLimit;  // a load limit changed since the display was formatted

void FormatDisplay();
void SetColourLegends();
void ButtonsEnabled();
// A checked, trimmed value typed into (ACol, ARow); also the quick-edit apply. False: not applied.
bool EditApply(int ACol, int ARow, const QString& Value);
void sgClick(int ACol, int ARow);
bool CheckOnClose();
void DeleteFaculty();
void DeleteAllFaculties();
void DefaultFaculties();

}  // namespace TIFacultyNamesUnit

// Every class whose class name belongs to the faculty gives it its teacher, once, without a load
// record; the number of teachers added.
class TFacultyTD;
int AddTeachersOfFacultyClasses(TFacultyTD* AFaculty);

void InstallFacultyNamesUnit();
