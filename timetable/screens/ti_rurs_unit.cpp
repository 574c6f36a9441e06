#include "timetable/screens/ti_rurs_unit.h"

#include <QStringList>

#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/the_number.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/teacher_td.h"

int FindRURNo(int ARow) { return ARow % 2 ? ARow / 2 + 1 : ARow / 2; }

void TestForExtraTeachersClassesAndRooms(TRURTD* ARUR, bool ATeacherType, bool ARoomTest) {
  if (!ARUR || !ClassGroupList()) return;
  const int roomFormat = GetNameFormatFromListType(ltRoomTD);
  const int teacherFormat = GetNameFormatFromListType(ltTeacherTD);
  const int classFormat = GetNameFormatFromListType(ltClassNameTD);
  QStringList names;
  auto collect = [&names](const QString& name) {
    if (!names.contains(name)) names << name;
  };
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (const TClassTD* cls : classGroup->ListClasses()) {
      TRoomTD* room = cls->GetRoom();
      TTeacherTD* teacher = cls->GetTeacher();
      TClassNameTD* className = cls->GetClassName();
      if (!room || (ATeacherType ? !teacher : !className)) continue;
      const bool memberIn = ATeacherType ? ARUR->_ListTeachers.Contains(teacher) : ARUR->_ListClassNames.Contains(className);
      const bool roomIn = ARUR->_ListRooms.Contains(room);
      if (ARoomTest && memberIn && !roomIn)
        collect(room->NameFormat(roomFormat));
      else if (!ARoomTest && roomIn && !memberIn)
        collect(ATeacherType ? teacher->NameFormat(teacherFormat) : className->NameFormat(classFormat));
    }
  if (names.isEmpty()) return;
  const char* what = ARoomTest ? (ATeacherType ? " room(s) are not included but they are used by the selected teacher(s)"
                                               : " room(s) are not included but they are used by the selected class(es)")
                               : (ATeacherType ? " teacher(s) are not included but they use the selected room(s)"
                                               : " class(es) are not included but they use the selected room(s)");
  if (!ShowQuestion(QString::number(names.size()) + what + "\n\n" + names.join(", ") + "\nDo you want to include them?"))
    return;
  for (const QString& name : names) {
    if (ARoomTest)
      ARUR->AddRoom(static_cast<TRoomTD*>(RoomList()->ObjectFromNameFormat(name, roomFormat)));
    else if (ATeacherType)
      ARUR->AddTeacher(static_cast<TTeacherTD*>(TeacherList()->ObjectFromNameFormat(name, teacherFormat)));
    else
      ARUR->AddClassName(static_cast<TClassNameTD*>(ClassNameList()->ObjectFromNameFormatCaseSensitive(name, classFormat)));
  }
}
