#pragma once
// The daily and staff-viewer modules' own name lists that the base utilities name; null while
// no such file is open. Their modules create and free them with their files.
class TBaseNameList;

extern TBaseNameList* EmergencyTeacherDOList;
extern TBaseNameList* TeacherActivityDOList;
extern TBaseNameList* EmergencyTeacherActivityDOList;
extern TBaseNameList* StudentActivityDOList;
extern TBaseNameList* RoomActivityDOList;
extern TBaseNameList* EmergencyTeacherQVList;
extern TBaseNameList* StudentActivityQVList;
