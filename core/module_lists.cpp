#include "core/module_lists.h"

TBaseNameList* EmergencyTeacherDOList = nullptr;
TBaseNameList* PreviousTeacherDOList = nullptr;
TBaseNameList* AbsenceReasonDOList = nullptr;
TBaseNameList* CancelReasonDOList = nullptr;
TBaseNameList* RoomAvailabilityReasonDOList = nullptr;
TBaseNameList* ReminderNoteDOList = nullptr;
TBaseNameList* TeacherActivityDOList = nullptr;
TBaseNameList* EmergencyTeacherActivityDOList = nullptr;
TBaseNameList* StudentActivityDOList = nullptr;
TBaseNameList* RoomActivityDOList = nullptr;
TBaseNameList* EmergencyTeacherQVList = nullptr;
TBaseNameList* StudentActivityQVList = nullptr;
