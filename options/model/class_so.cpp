#include "options/model/class_so.h"

#include "core/base_name_list.h"
#include "core/module_lists.h"
#include "core/the_number.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "options/model/misc_so.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"

TBaseNameList* ClassLinkedSOList = nullptr;

TBaseNameList* ClassSO::ClassList() {
  switch (Project ? Project->GetModule() : HP) {
    case SO: return ClassSOList;
    case TD: return ClassLinkedSOList;
    default: return nullptr;
  }
}

namespace {

template <class T, class TList>
T* Resolved(T*& cache, const QString& code, const TList* list) {
  if (!cache && !code.isEmpty() && list && list->Count() > 1) cache = static_cast<T*>(list->ObjectFromCode(code));
  return cache;
}

}  // namespace

QString TClassSO::SubGridSuffix() const {
  const TTaskSO task = Project ? Project->GetTaskSO() : NilS;
  if (fFileSubGridCount > 1 && fOptionRowSubGridCount > 1 &&
      (task == SRStudentsAssignedClass || task == SRStudentsAssignedClasses))
    return " S" + QString::number(fSubGridNo);
  return QString();
}

TRollClassTD* TClassSO::GetRollClass() const { return Resolved(fRollClass, fRollClassCode, RollClassList()); }
TTeacherTD* TClassSO::GetTeacher() const { return Resolved(fTeacher, fTeacherCode, TeacherList()); }
TRoomTD* TClassSO::GetRoom() const { return Resolved(fRoom, fRoomCode, RoomList()); }

QString TClassSO::GetRollClassCode() const {
  const TRollClassTD* rollClass = GetRollClass();
  return rollClass ? TBaseName::CodeOf(rollClass) : fRollClassCode;
}
QString TClassSO::GetTeacherCode() const {
  const TTeacherTD* teacher = GetTeacher();
  return teacher ? TBaseName::CodeOf(teacher) : fTeacherCode;
}
QString TClassSO::GetRoomCode() const {
  const TRoomTD* room = GetRoom();
  return room ? TBaseName::CodeOf(room) : fRoomCode;
}

QString TClassSO::NameListFormat() const { return NameFormat(GetNameFormat(lfClassSO)); }

QString getClassNameListFormat(const QString& st) {
  QString code, name;
  SplitCodeAndName(st, code, name);
  const int format = GetNameFormat(lfClassSO);
  if (format == 0) return code;
  if (format != 1 && format != 2) return QString();
  const int suffixType = TMiscSO::IntegerValueOf(MiscSO, 4);
  QString text;
  if (suffixType >= 0 && suffixType <= 2)
    text = name + Str::RightStr(code, 1);
  else if (suffixType == 3)
    text = name + Str::RightStr(code, 2);
  else
    return QString();
  return format == 2 ? text + " / " + code : text;
}
