#pragma once
// Which list stands behind the current task, a list type, a list kind or a sort choice, and which list
// kinds and type the current task shows: fixed tables by module and task.
#include <initializer_list>
#include <utility>

#include "core/list_kinds.h"

class TBaseNameList;

// A fixed table by task: each row a value and the tasks (or kinds) it stands for.
template <class TTask, class TValue>
using TTaskTableRows = std::initializer_list<std::pair<TValue, std::initializer_list<TTask>>>;

// The value of the first row that names the task; AOther when none does.
template <class TTask, class TValue>
TValue TaskTableValue(TTask ATask, TTaskTableRows<TTask, TValue> rows, TValue AOther) {
  for (const auto& row : rows)
    for (TTask task : row.second)
      if (task == ATask) return row.first;
  return AOther;
}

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
// The list of the current task, of a list type, of a list kind and of a sort choice: one of the modules'
// lists, reached through FrameHooks().
TBaseNameList* BaseListTask();
TBaseNameList* BaseListListType(TListType AListType);
TBaseNameList* BaseList(TListNumber AListNumber);
// Null, with a message, for srNil and for a list that does not exist.
TBaseNameList* BaseListSort(TSortType ASortType);
bool ObjsEqual(const void* Obj1, const void* Obj2);
