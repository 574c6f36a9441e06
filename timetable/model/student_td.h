#pragma once
// The timetable's students with the classes they take. Only what the rest of the model uses is here yet.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TClassTD;

class TStudentTD : public TBaseName {
public:
  TStudentTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo) {}
  const QList<TClassTD*>& GetListClasses() const { return _ListClasses; }  // all the student's classes
  QList<TClassTD*> _ListClasses;
};

class TStudentTDList : public TNameListOf<TStudentTD> {};

extern TStudentTDList* StudentTDList;
extern TStudentTDList* StudentDOList;
extern TStudentTDList* StudentQVList;

TStudentTDList* StudentList();
