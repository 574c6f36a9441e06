#pragma once
// The teacher faculties task: a teacher's faculties with the bounds of the teacher's load in each, the
// editing and resetting of those bounds and the legend of bounds that differ from the faculty's limit.
class TFacultyTD;
class TTeacherTD;

namespace TITeacherFacultiesUnit {

extern bool LimitExceptions;  // bounds may differ from the faculty limits

void FormatDisplay();
void ButtonsEnabled();
void SetColourlegend();
TFacultyTD* FindFacultyObj();
void QuickListLimit(TFacultyTD* AFaculty, TTeacherTD* ATeacher);
void SelectFaculties();
void EditLoadLimitMax();
void EditLoadLimitMin();
void RemoveLimitMinMax();
void SetLoadLimitMaxAllTeachers();
void ResetAllExceptions();
void ResetAllFacultyExceptions();

}  // namespace TITeacherFacultiesUnit

void InstallTeacherFacultiesUnit();
