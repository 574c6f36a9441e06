#pragma once
// The same-teacher task: classes of one faculty tag that automatic staffing gives one teacher. Adding,
// editing and deleting the requirements.
namespace TISameTeacherUnit {

void FormatDisplay();
void ButtonsEnabled();
void AddSameTeacher();
void EditSameTeacher();
void DeleteSameTeacher();
void DeleteAllSameTeacher();

}  // namespace TISameTeacherUnit

void InstallSameTeacherUnit();
