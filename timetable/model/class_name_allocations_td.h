#pragma once
// Derived indexes: the teachers and rooms that actually teach each class name in each roll class in
// the allocated timetable, and the students of every class. Both are caches: an empty allocation list
// is built on next use, a flagged dictionary rebuilt.
#include <QHash>
#include <QList>

#include "timetable/model/owned_list.h"

class TClassNameTD;
class TClassTD;
class TRollClassTD;
class TRoomTD;
class TStudentTD;
class TTeacherTD;

class TClassNameTeachersAllocated {
public:
  TClassNameTeachersAllocated(TClassNameTD* AClassName, TRollClassTD* ARollClass, TTeacherTD* ATeacherTD)
      : fClassName(AClassName), fRollClass(ARollClass), _ListTeachers{ATeacherTD} {}
  TClassNameTD* fClassName = nullptr;
  TRollClassTD* fRollClass = nullptr;
  QList<TTeacherTD*> _ListTeachers;
};

class TClassNameRoomsAllocated {
public:
  TClassNameRoomsAllocated(TClassNameTD* AClassName, TRollClassTD* ARollClass, TRoomTD* ARoomTD)
      : fClassName(AClassName), fRollClass(ARollClass), _ListRooms{ARoomTD} {}
  TClassNameTD* fClassName = nullptr;
  TRollClassTD* fRollClass = nullptr;
  QList<TRoomTD*> _ListRooms;
};

class TClassNamesTeachersAllocatedList : public TOwnedList<TClassNameTeachersAllocated> {
public:
  TClassNameTeachersAllocated* ClassTeachersAllocatedOBJFromClassCode(const TClassNameTD* AClassName,
                                                                      const TRollClassTD* ARollClass) const;
  void CreateList();
  void SortTeachers();
};

class TClassNamesRoomsAllocatedList : public TOwnedList<TClassNameRoomsAllocated> {
public:
  TClassNameRoomsAllocated* ClassRoomsAllocatedOBJFromClassCode(const TClassNameTD* AClassName,
                                                                const TRollClassTD* ARollClass) const;
  void CreateList();
  void SortRooms();
};

extern TClassNamesTeachersAllocatedList* ClassNamesTeachersAllocatedList;
extern TClassNamesRoomsAllocatedList* ClassNamesRoomsAllocatedList;
// Empties the lists so that they are built again (null-safe).
void ResetClassNamesTeachersAllocated();
void ResetClassNamesRoomsAllocated();

using TClassStudentsDictionary = QHash<const TClassTD*, QList<TStudentTD*>>;
extern TClassStudentsDictionary* ClassStudentsTDDictionary;
extern TClassStudentsDictionary* ClassStudentsDODictionary;
extern TClassStudentsDictionary* ClassStudentsQVDictionary;
extern bool ResetClassStudentsTD;
TClassStudentsDictionary* ClassStudentsDictionary();  // the current module's, built first when needed
void UpdateClassStudentTDDictionary();
void UpdateClassStudentDODictionary();
void UpdateClassStudentQVDictionary();
