#pragma once
// Room usage records: a pool of rooms shared by the classes of some class names (class-type) or of some
// teachers (teacher-type); no more of them may run at a period than the pool has rooms. Only what the
// rest of the model uses is here yet.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TClassNameTD;
class TGroupTD;
class TRoomTD;
class TTeacherTD;

class TRURTD : public TBaseName {
public:
  TRURTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo) {}
  bool TeacherType() const { return !_ListTeachers.isEmpty(); }
  bool ClassType() const { return !_ListClassNames.isEmpty(); }
  const QList<TGroupTD*>& GetListGroups();  // built from the current module's groups when empty

  QList<TClassNameTD*> _ListClassNames;
  QList<TTeacherTD*> _ListTeachers;
  QList<TRoomTD*> _ListRooms;
  QList<TGroupTD*> _ListGroups;
};

class TRURTDList : public TNameListOf<TRURTD> {};

extern TRURTDList* RURTDList;
