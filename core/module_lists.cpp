#include "core/module_lists.h"

TBaseNameList* EmergencyTeacherDOList = nullptr;
TBaseNameList* TeacherActivityDOList = nullptr;
TBaseNameList* EmergencyTeacherActivityDOList = nullptr;
TBaseNameList* StudentActivityDOList = nullptr;
TBaseNameList* RoomActivityDOList = nullptr;
TBaseNameList* EmergencyTeacherQVList = nullptr;
TBaseNameList* StudentActivityQVList = nullptr;
