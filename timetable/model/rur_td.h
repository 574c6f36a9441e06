#pragma once
// Room usage records: a pool of rooms shared by the classes of some class names (class-type) or of some
// teachers (teacher-type); no more of them may run at a period than the pool has rooms, nor need more
// periods over the cycle than rooms x periods. An RUR that lists teachers is teacher-type whatever
// class names it also lists.
#include <QList>
#include <memory>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TClassGroupTD;
class TClassNameTD;
class TClassTD;
class TGroupTD;
class TRoomTD;
class TTeacherTD;

class TRURTD : public TBaseName {
public:
  // An empty name or code becomes "RUR " + (the list's count + 1).
  TRURTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo);

  bool TeacherType() const { return !_ListTeachers.IsEmpty(); }
  bool ClassType() const { return !_ListClassNames.IsEmpty(); }
  static bool TeacherTypeOf(const TRURTD* ARUR) { return ARUR && ARUR->TeacherType(); }
  void AddClassName(TClassNameTD* AClassName);
  void AddRoom(TRoomTD* ARoom);
  void AddTeacher(TTeacherTD* ATeacher);
  // The groups the RUR covers: built from the current module's groups when empty, kept afterwards.
  const QList<TGroupTD*>& GetListGroups();
  int NoClasses(const QList<TClassGroupTD*>& AListClassGroup) const;
  int NoPeriods() const;
  bool IfGroupLimitReached(TGroupTD* AGroup1, TGroupTD* AGroup2, TGroupTD* AGroup3);
  bool Counts(const TClassTD* AClass) const;  // the class uses the pool (no sharing, matching teacher or name)

  TRefList<TClassNameTD> _ListClassNames;
  TRefList<TTeacherTD> _ListTeachers;
  TRefList<TRoomTD> _ListRooms;
  QList<TGroupTD*> _ListGroups;

private:
  bool Matches(const TClassTD* AClass) const;
};

class TRURTDList : public TNameListOf<TRURTD> {
public:
  // One stored version-8 row: a teacher ("T") or class-name code and a room code for the RUR with that
  // code; codes that name nothing are skipped.
  void AddRUR(const QString& ATypeOf, const QString& ARURCode, const QString& ATeacherClassCode,
              const QString& ARoomCode);
  bool IfTeacherTypeRURs() const;
  bool IfClassTypeRURs() const;
  bool IfRURSWithInsufficentPeriods() const;
  void SortTeachers();
  void SortGroupLists();
};

extern TRURTDList* RURTDList;

TRURTD* RURTDObj(int n);  // 1-based
TRURTD* TheRURTDObj();
void SortTeacherAndClassLists(TRURTD* ARUR);
void SortAllTeacherAndClassLists();
