#pragma once
// The lines of an option grid: blocks of classes that run at the same time, numbered from 1 by their
// order number and falling into sub-grids. Tagged lines form a ring through LineTag. An empty name or
// code reads as the line number.
#include <memory>

#include "options/model/owning_name_list.h"

class TClassSO;
template <class T, bool Owns> class TNotifyingList;

class TLineSO : public TBaseName {
public:
  // ALineNo 0: the next number of LineList; -1 the same, with that number stored as the code. AClassNo
  // is not used.
  TLineSO(const QString& ACode, const QString& AName, int ALineNo, int AClassNo, int ASubgridNo,
          const QString& AGuid);
  ~TLineSO() override;

  TLineSO* GetLineTag() const { return fLineTag; }
  void SetLineTag(TLineSO* Value) { fLineTag = Value; }
  int GetSubGridNo() const { return fSubGridNo; }
  void SetSubGridNo(int Value) { fSubGridNo = Value; }

  QString NameListFormat() const;
  QString NameAndTaggedLine() const;
  // The line's figures joined by "/": classes, their maximum, actual and shortfall totals, by format.
  QString TotalsStr(int AFormat);
  // The lines met by following the tags from this line's tag; the caller owns the list, not the lines.
  QList<TLineSO*> ListTaggedLines() const;

  // The classes on the line, sorted by order number; built from ClassList on first read.
  const QList<TClassSO*>& GetListClasses();
  void DiscardListClasses() { _ListClasses.reset(); }
  bool HasListClasses() const { return bool(_ListClasses); }
  void AddToListClasses(TClassSO* AClass);
  void ExtractFromListClasses(const TClassSO* AClass);

  static int SubGridNoOf(const TLineSO* line) { return line ? line->fSubGridNo : 0; }
  static TLineSO* LineTagOf(const TLineSO* line) { return line ? line->fLineTag : nullptr; }

  TLineSO* fLineTag = nullptr;
  int fSubGridNo = 0;

private:
  std::unique_ptr<QList<TClassSO*>> _ListClasses;
};

class TLineSOList : public TOwningNameList {
public:
  TLineSO* Line(int AIndex) const { return ItemAs<TLineSO>(AIndex); }
  static int NoLines();     // the highest line number holding a class of ClassSOList
  static int NoSubgrids();  // the sub-grid of the last line in use
  int NoTagLines() const;
  bool IfLinesTagged() const { return NoTagLines() > 0; }
  TLineSO* LineObjFromNameAndTaggedLine(const QString& value) const;
  void CheckNamesAndCodes();
  void CheckDuplicateCodes() const;
};

extern TLineSOList* LineSOList;
extern TLineSOList* LineTDList;

// LineSOList in the options module, LineTDList in the timetable module, else null.
TLineSOList* LineList();
TLineSO* LineSOObj(int AOrderNo);  // 1-based position in LineList
TLineSO* TheLineSOObj();
