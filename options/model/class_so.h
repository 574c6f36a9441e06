#pragma once
// The option class record: a class of an options file, named by a class-name code, with the roll class,
// teacher and room it was given there (as codes, resolved against the current module's lists on first
// use) and its option line. In the timetable module the classes of the linked options files are kept in
// their own list; ClassSO::ClassList answers the current module's list.
#include "core/base_name.h"

class TBaseNameList;
class TLineSO;
class TRollClassTD;
class TRoomTD;
class TTeacherTD;

class TClassSO : public TBaseName {
public:
  TClassSO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo) {}

  // " S" and the sub-grid number when the file and the class's option row have more than one sub-grid
  // and the current options task lists students assigned to classes; otherwise empty.
  QString SubGridSuffix() const;
  static QString SubGridSuffixOf(const TClassSO* AClass) { return AClass ? AClass->SubGridSuffix() : QString(); }

  // Resolved by the stored code while unresolved, only when the current module's list holds more than
  // one record; null while unresolved.
  TRollClassTD* GetRollClass() const;
  TTeacherTD* GetTeacher() const;
  TRoomTD* GetRoom() const;
  // The resolved record's code, else the stored code.
  QString GetRollClassCode() const;
  QString GetTeacherCode() const;
  QString GetRoomCode() const;
  TLineSO* GetLine() const { return fLine; }
  QString NameListFormat() const;

  QString fFileName;
  int fSubGridNo = 0;              // the sub-grid of the class's option sub
  int fOptionRowSubGridCount = 0;  // sub-grids of the class's option row
  int fFileSubGridCount = 0;       // sub-grids of the options file
  QString fRollClassCode;
  QString fTeacherCode;
  QString fRoomCode;
  TLineSO* fLine = nullptr;
  mutable TRollClassTD* fRollClass = nullptr;
  mutable TTeacherTD* fTeacher = nullptr;
  mutable TRoomTD* fRoom = nullptr;

protected:
  QString NameFormatSuffix() const override { return SubGridSuffix(); }
};

// The options classes of the timetable module's linked files; null while none are read.
extern TBaseNameList* ClassLinkedSOList;

// "code,name" of a class in the options module's class name format, the name carrying the code's last one
// or two characters as the options file's class suffix setting asks; empty for a format or setting it
// does not know.
QString getClassNameListFormat(const QString& st);
namespace ClassSO {
// The options module's own classes, or in the timetable module those of the linked files.
TBaseNameList* ClassList();
}  // namespace ClassSO
