#pragma once
// The faculty-names task: the selection label, the duplicate legend and button states, the edits of
// name, code and default load limit, the deletion of faculties, the default faculties made from the
// subject codes, and the reset of the teachers' own limits on leaving.
#include <QString>

#include "platform/colors.h"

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

// Header legend n shown with the caption while AShow holds, else freed. The faculty, faculty-group
// and meeting units share it.
void FacultyUnitLegend(int n, bool AShow, const QString& ACaption, TColor ABrush, TColor AFont);

// The record whose number stands in column 0 of a row of the current grid; none off the data rows and
// on a row whose column 0 is empty (a totals row). The cursor's row when ARow is -1.
class TBaseName;
class TBaseNameList;
TBaseName* RecordOfGridRow(const TBaseNameList* AList, int ARow = -1);
template <class T>
T* RecordOfGridRowAs(const TBaseNameList* AList, int ARow = -1) {
  return static_cast<T*>(RecordOfGridRow(AList, ARow));
}

// Every class whose class name belongs to the faculty gives it its teacher, once, without a load
// record; the number of teachers added.
class TFacultyTD;
int AddTeachersOfFacultyClasses(TFacultyTD* AFaculty);

void InstallFacultyNamesUnit();
