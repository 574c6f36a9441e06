#pragma once
// Class names: the subject offerings classes teach (class code 10MAT1 = subject code 10MAT + suffix 1),
// with up to three board class codes, a faculty, and totals and teacher and room lists cached from the
// classes that refer to them.
#include <QList>
#include <QStringList>
#include <memory>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TAdvStringGrid;
class TFacultyTD;
class TRoomTD;
class TTeacherTD;

class TClassNameTD : public TBaseName {
public:
  TClassNameTD(const QString& AName, const QString& ACode, const QString& ASubjectName, const QString& ASubjectCode,
               const QString& ASuffix, const QString& ABOSClassCode, const QString& ABOSCode2,
               const QString& ABOSCode3, const QString& AGuid, TFacultyTD* AFaculty, int AOrderNo);

  void Reset();  // every cache to be recomputed
  void SetResetTeachers(bool value) { fResetTeachers = value; }
  void SetPeriods(int value) { fPeriods = value; }
  void SetDoubles(int value) { fDoubles = value; }
  void SetLoad(int value) { fLoad = value; }
  int GetPeriods() const;
  int GetLoad() const;
  int GetDoubles() const;
  const QList<TTeacherTD*>& GetListTeachers() const;
  const QList<TRoomTD*>& GetListRooms() const;
  qint64 LoadMinutes() const;
  QString GetSubjectName() const { return fSubjectName; }
  QString GetSubjectCode() const { return fSubjectCode; }
  QString GetSuffix() const { return fSuffix; }
  TFacultyTD* GetFaculty() const { return fFaculty; }
  void SetFaculty(TFacultyTD* value) { fFaculty = value; }
  void SetSubjectName(const QString& value);
  void SetSuffix(const QString& value);
  void SetSubjectCode(const QString& value);
  QString NameListFormat() const;  // "<Blank>" for ClssNmBlank
  QString ClassOrSubject() const;
  QString TeacherCodesStr() const;
  QString RoomCodesStr() const;
  bool IfUsed() const;
  bool NonMatchingSubjectCode() const;
  // Removes a teacher or room from the cached lists (the records are going).
  void TakeOutTeacher(const TTeacherTD* ATeacher) { _ListTeachers.removeAll(const_cast<TTeacherTD*>(ATeacher)); }
  void TakeOutRoom(const TRoomTD* ARoom) { _ListRooms.removeAll(const_cast<TRoomTD*>(ARoom)); }
  static void ResetOf(TClassNameTD* AClassName) {
    if (AClassName) AClassName->Reset();
  }
  static QString NameListFormatOf(const TClassNameTD* AClassName) {
    return AClassName ? AClassName->NameListFormat() : QString();
  }
  static QString ClassOrSubjectOf(const TClassNameTD* AClassName) {
    return AClassName ? AClassName->ClassOrSubject() : QString();
  }
  static QString ExportConfigureNameDetails(const TClassNameTD* AClassName, const QString& ALabel);

  QString fSubjectName;
  QString fSubjectCode;
  QString fSuffix;
  QString fBOSClassCode;
  QString fBOSCode2;
  QString fBOSCode3;
  TFacultyTD* fFaculty = nullptr;
  mutable int fPeriods = -1;
  mutable int fLoad = -1;
  mutable int fDoubles = -1;
  mutable QList<TTeacherTD*> _ListTeachers;
  mutable bool fResetTeachers = true;
  mutable QList<TRoomTD*> _ListRooms;
  mutable bool fResetRooms = true;

private:
  void ComputePeriodsAndLoad() const;
};

class TClassNameTDList : public TNameListOf<TClassNameTD> {
public:
  TClassNameTDList() : TNameListOf<TClassNameTD>(true, true) {}
  TClassNameTD* ClassNameObjFromSubjectCode(const QString& ASubjectCode) const;
  TClassNameTD* ClassNameObjFromSubjectName(const QString& ASubjectName) const;
  void SortTeachers();
};

extern TClassNameTDList* ClassNameSOList;
extern TClassNameTDList* ClassNameTDList;
extern TClassNameTDList* ClassNameDOList;
extern TClassNameTDList* ClassNameQVList;
extern TClassNameTD* ClssNmBlank;  // "<Blank>": a class-name edit to it means no lesson in that period
extern QStringList* BOSClassesSL;  // the board class-code file, absent until loaded

TClassNameTDList* ClassNameList();
TClassNameTD* ClassNameTDObj(int AOrderNo);
TClassNameTD* TheClassNameTDObj();
void ReadBOSClassCodes();
void FillGridBOSClasses(TAdvStringGrid* AGrid);
void FreeBOSClassCodes();  // at program end
