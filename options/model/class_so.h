#pragma once
// The classes of an option grid: an option group placed on a line, with its own suffix, maximum size,
// lock, tag level and periods, and the roll class, teacher and room of the linked timetable (kept as
// codes, linked by code). Same-class groups tie classes that must hold the same students.
#include <QList>
#include <QString>

#include "options/model/owning_name_list.h"

class TLineSO;
class TOptionGrSO;
class TOptionRwSO;
class TOptionSbSO;
class TRollClassTD;
class TRoomTD;
class TSameClassSO;
class TTeacherTD;

class TClassSO : public TBaseName {
public:
  TClassSO(const QString& AName, const QString& ACode, const QString& ARollClassCode, const QString& ATeacherCode,
           const QString& ARoomCode, const QString& AGuid, const QString& ASameClassGuid, const QString& ASuffix,
           TOptionGrSO* AOptnGr, TLineSO* ALine, TLineSO* ALineTag, int ANoPeriods, int ASubGridNo, int ALessonNo,
           int ATagLevel, int AClssSizeMax, bool ALock);

  TOptionGrSO* GetOptionGr() const { return fOptionGr; }
  TOptionSbSO* OptionSb() const;
  TOptionRwSO* OptionRw() const;
  TLineSO* GetLine() const { return fLine; }
  void SetLine(TLineSO* Value) { fLine = Value; }
  QString GetSuffix() const { return fSuffix; }
  void SetSuffix(const QString& Value) { fSuffix = Value; }
  bool GetLocked() const { return fLocked; }
  void SetLock(bool Value) { fLocked = Value; }
  int GetTagLevel() const { return fTagLevel; }
  void SetTagLevel(int Value) { fTagLevel = Value; }
  int GetNoPeriods() const { return fNoPeriods; }
  void SetNoPeriods(int Value) { fNoPeriods = Value; }
  TSameClassSO* GetSameClass() const { return fSameClassSO; }
  void SetSameClassSO(TSameClassSO* Value) { fSameClassSO = Value; }
  int GetClassSizeMax() const { return fClassSizeMax; }
  void SetClassSizeMax(int Value);
  int GetClassSizeActual();  // -1 counts the students again
  void SetClassSizeActual(int Value) { fClassSizeActual = Value; }
  int LessonNo() const;

  // Linked through the current module's lists by code, only when they hold more than one record.
  TRollClassTD* GetRollClass() const;
  TTeacherTD* GetTeacher() const;
  TRoomTD* GetRoom() const;
  QString GetRollClassCode() const;
  QString GetTeacherCode() const;
  QString GetRoomCode() const;
  void SetRollClass(TRollClassTD* obj);
  void SetTeacher(TTeacherTD* obj);
  void SetRoom(TRoomTD* obj);
  void SetRollClassCode(const QString& value);
  void SetTeacherCode(const QString& value);
  void SetRoomCode(const QString& value);
  QString GetTeacherNameFormat() const;
  QString GetRoomNameFormat() const;

  QString NameListFormat() const;
  QString SubGridSuffix() const;
  static QString SubGridSuffixOf(const TClassSO* AClass) { return AClass ? AClass->SubGridSuffix() : QString(); }
  QString ClassOrOptionName() const;
  bool IfDividedClass() const;
  QString SuffixRefresh();

  // The grid displays' texts: the same-class, tag and lock label; the develop-grid and assignment-grid
  // cells, chosen by the options settings; the hint with the class's details.
  QString SameTagLockLabel() const;
  QString GridDevelopValue();
  QString GridAssignValue();
  QString BalloonStr();

  static TLineSO* LineOf(const TClassSO* c) { return c ? c->fLine : nullptr; }
  static TOptionGrSO* OptionGrOf(const TClassSO* c) { return c ? c->fOptionGr : nullptr; }

  QString fSuffix;
  TOptionGrSO* fOptionGr = nullptr;
  mutable TRollClassTD* fRollClass = nullptr;
  mutable TRoomTD* fRoom = nullptr;
  mutable TTeacherTD* fTeacher = nullptr;
  QString fRollClassCode;
  QString fRoomCode;
  QString fTeacherCode;
  bool fLocked = false;
  int fTagLevel = 0;
  int fClassSizeActual = -1;
  int fClassSizeMax = 0;
  int fNoPeriods = 0;
  TSameClassSO* fSameClassSO = nullptr;
  TLineSO* fLine = nullptr;
  QString fFileName;

protected:
  QString NameFormatSuffix() const override { return SubGridSuffix(); }
};

class TClassSOList : public TOwningNameList {
public:
  TClassSO* Class(int AIndex) const { return ItemAs<TClassSO>(AIndex); }
  TClassSO* AddClass(TOptionGrSO* AOptnGr, TLineSO* ALine, int AMaxClassSize);
  void DeleteClass(TClassSO* bn);
  // A line left without classes: its caches and tags go, and the classes of later lines move up one
  // line (with GlobalBoolean set the emptied line moves to the end instead).
  void LineAdjust(TLineSO* ALine);
  TLineSO* LastLineWithClass() const;
  void SortUpdate();
  void SuffixRefresh();
  void SuffixRefreshOptionSb(const TOptionSbSO* AOptnSb, int ASubgridNo);
  void UpdateNames();
  void UpdateRollClassTeacherAndRoomObjects();
  // Before the timetable lists are read again: every class keeps its codes and lets go of the objects.
  void ForgetRollClassTeacherAndRoomObjects();
};

// Sets GlobalBoolean while deletions should move emptied lines to the end; clears it however the scope ends.
class TLineAdjustToEndScope {
public:
  TLineAdjustToEndScope();
  ~TLineAdjustToEndScope();
  TLineAdjustToEndScope(const TLineAdjustToEndScope&) = delete;
  TLineAdjustToEndScope& operator=(const TLineAdjustToEndScope&) = delete;
};

// Before an option's name or code changes: the classes whose code is still the default one.
void CreateListClassesDefaultCode();

class TSameClassSO {
public:
  TSameClassSO(TClassSO* AClass, const QString& AGuid);
  const QString& Guid() const { return FGuid; }
  void AddClass(TClassSO* AClass);
  int OrderNo() const;
  static int OrderNoOf(const TSameClassSO* g) { return g ? g->OrderNo() : 0; }
  QList<TClassSO*> _ListClasses;

private:
  QString FGuid;
};

class TSameClassSOList {
public:
  TSameClassSOList() = default;
  ~TSameClassSOList() { qDeleteAll(fItems); }
  TSameClassSOList(const TSameClassSOList&) = delete;
  TSameClassSOList& operator=(const TSameClassSOList&) = delete;

  int Count() const { return int(fItems.size()); }
  TSameClassSO* Items(int AIndex) const { return AIndex >= 0 && AIndex < Count() ? fItems.at(AIndex) : nullptr; }
  int IndexOf(const TSameClassSO* g) const { return int(fItems.indexOf(const_cast<TSameClassSO*>(g))); }
  void Add(TSameClassSO* g) { fItems.append(g); }
  const QList<TSameClassSO*>& ItemList() const { return fItems; }

  void AddClassList(const QList<TClassSO*>& AList);
  void RemoveClass(TClassSO* AClass);
  int IndexFromClassSO(const TClassSO* AClass) const;
  TSameClassSO* ObjFromGuid(const QString& AGuid) const;
  int SameClassOrderNoFromClass(const TClassSO* AClass) const;
  void SortClassLists();

private:
  QList<TSameClassSO*> fItems;
};

extern TClassSOList* ClassSOList;
extern TClassSOList* ClassTDList;
extern TClassSOList* ClassTempList;  // while the timetable imports student files
extern TSameClassSOList* SameClassSOList;

// The options classes of the current module: ClassSOList, or in the timetable module ClassTDList (and
// ClassTempList during the student-files import).
namespace ClassSO {
TClassSOList* ClassList();
}
TClassSO* ClassSOObj(int AOrderNo);
TClassSO* TheClassSOObj();

// "code,name" of a class in the options module's class name format, the name carrying the code's last one
// or two characters as the options file's class suffix setting asks; empty for a format or setting it
// does not know.
QString getClassNameListFormat(const QString& st);
