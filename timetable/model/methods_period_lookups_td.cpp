#include "timetable/model/methods_period_lookups_td.h"

#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/owned_list.h"
#include "timetable/model/yard_duty_session_td.h"

TClassTD* ClassObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const TGroupTDList* groups = GroupList();
  if (!groups) return nullptr;
  for (TGroupTD* group : groups->Records()) {
    if (!group->IfPeriodAllocated(APeriod)) continue;
    const QList<TClassTD*> classes = group->GetListClasses();
    for (TClassTD* c : classes)
      if (c->TeacherFromPeriod(APeriod) == ATeacher) return c;
  }
  return nullptr;
}

QList<TClassTD*> ClassListFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod) {
  QList<TClassTD*> result;
  const TGroupTDList* groups = GroupList();
  if (!groups) return result;
  for (TGroupTD* group : groups->Records()) {
    if (!group->IfPeriodAllocated(APeriod)) continue;
    const QList<TClassGroupTD*> classGroups = group->GetListClassGroups();
    for (const TClassGroupTD* classGroup : classGroups)
      for (TClassTD* c : classGroup->_ListClasses.ItemList()) {
        if (result.contains(c) || c->RoomFromPeriod(APeriod) != ARoom) continue;
        const TClassNameTD* className = c->ClassNameFromPeriod(APeriod);
        if (className && className != ClssNmBlank) result.append(c);
      }
  }
  result.squeeze();
  return result;
}

TYardDutySessionTD* YardDutySessionObjFromPeriodSessionNoPrecedes(const TPeriodTD* APeriod, int ASessionNo,
                                                                   bool APrecedes) {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return nullptr;
  for (TYardDutySessionTD* session : sessions->Records())
    if (session->fPeriod == APeriod && session->GetSessionNo() == ASessionNo && session->fPrecedes == APrecedes)
      return session;
  return nullptr;
}
