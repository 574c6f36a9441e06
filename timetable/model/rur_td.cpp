#include "timetable/model/rur_td.h"

#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"

TRURTDList* RURTDList = nullptr;

const QList<TGroupTD*>& TRURTD::GetListGroups() {
  if (!_ListGroups.isEmpty()) return _ListGroups;
  if (const TGroupTDList* groups = GroupList())
    for (TGroupTD* group : groups->Records()) {
      bool covered = false;
      if (TeacherType()) {
        for (const TTeacherTD* teacher : group->GetListTeachers()) covered = covered || _ListTeachers.contains(teacher);
      } else {
        for (const TClassNameTD* name : group->GetListClassNames())
          covered = covered || _ListClassNames.contains(name);
      }
      if (covered) _ListGroups.append(group);
    }
  return _ListGroups;
}
