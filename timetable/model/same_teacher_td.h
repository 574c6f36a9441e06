#pragma once
// Same-teacher sets: classes of one faculty that must be taught by the same teacher. The set shows the
// teachers its classes have at present.
#include <QStringList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TClassTD;
class TFacultyTD;
class TTeacherTD;

class TSameTeacherTD : public TBaseName {
public:
  TSameTeacherTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo, TFacultyTD* AFaculty);

  // The distinct teachers of the classes by order number; classes without a teacher give one empty entry.
  void TeacherListUpdate();
  QStringList RollClassClassNameList() const;  // roll-class code, a blank and the class name's text

  TFacultyTD* fFaculty = nullptr;
  TRefList<TTeacherTD> _ListTeachers;
  TRefList<TClassTD> _ListClasses;
};

class TSameTeacherTDList : public TNameListOf<TSameTeacherTD> {
public:
  void AddClassByCodes(int ANumber, const QString& ARollClassCode, const QString& AClassCode,
                       const QString& AFacultyName, const QString& ATeacherCode);
  void AddClassByID(int ANumber, const QString& ClassKey);
  void TeacherListUpdate();
  void SortTeachers();
};

extern TSameTeacherTDList* SameTeacherTDList;

TSameTeacherTD* TheSameTeacherTDObj();
