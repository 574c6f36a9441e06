#pragma once
// Which list stands behind the current task, a list type, a list kind or a sort choice, and which list
// kinds and type the current task shows: fixed tables by module and task.
#include "core/list_kinds.h"

class TBaseNameList;

// The sort dialog's choices.
enum TSortType : quint8 {
  srNil, srStudentsSO, srOptionsRwSO, srDaysTD, srYearLevelsTD, srRollClassesTD, srFacultiesTD,
  srFacultyGroupsTD, srTeachersTD, srUnscheduledDutiesTD, srMeetingsTD, srRoomsTD, srMRCGsTD, srRURsTD,
  srAdjacentAllocationsTD, srSameTeachersTD, srStudentsTD, srYardDutyAreaTD, srBandsTD, srClassNamesTD,
  srAbsenceReasonDO, srCancelReasonDO, srRoomAvailablityReasonDO, srEmergencyTeachersDO, srTeachersDO,
  srStudentsDO, srTeacherActivitiesDO, srStudentActivitiesDO, srRoomActivitiesDO, srEmergencyTeacherActivitiesDO
};

TListNumber ListNumberTypeSelectFromTask();
TListNumber ListNumberTypeRowFromTask();
TListNumber ListNumberTypeColFromTask();
TListType ListTypeFromTask();
QString ListTypeStrFromTask();
TBaseNameList* BaseListTask();
TBaseNameList* BaseListListType(TListType AListType);
TBaseNameList* BaseList(TListNumber AListNumber);
// Null, with a message, for srNil and for a list that does not exist.
TBaseNameList* BaseListSort(TSortType ASortType);
bool ObjsEqual(const void* Obj1, const void* Obj2);
