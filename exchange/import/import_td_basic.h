#pragma once
// The comparison and the imports of the timetable's plain named records.

void CompareTDTeachers();
bool ImportNewTeachersTD();
bool ImportChangesTeachersTD();
bool DeleteCurrentTeachersTDV9();
void CompareTDRooms();
bool ImportNewRoomsTD();
bool ImportChangesRoomsTD();
bool DeleteCurrentRoomsTDV9();
void CompareTDYearLevels();
bool ImportNewYearLevelsTD();
