#pragma once
// Year levels and roll classes. A roll class keeps totals over its class groups (periods, doubles,
// triples, quadruples, blocks, class rows) as caches that hold -1 while they are to be computed.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TYearLevelTD : public TBaseName {
public:
  TYearLevelTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo) {}
  bool IfClassesSpecified() const;
  static QString ExportConfigureNameDetails(const TYearLevelTD* AYearLevel, const QString& ALabel);
};

class TRollClassTD : public TBaseName {
public:
  // The year level is looked up by code in the current module's list (not in the options module).
  TRollClassTD(const QString& AName, const QString& ACode, const QString& AYearLevelCode, const QString& AGuid,
               int AOrderNo);

  TYearLevelTD* GetYearLevel() const { return fYearLevel; }
  void SetYearLevel(TYearLevelTD* value) { fYearLevel = value; }
  int GetPeriods() const;
  int GetDoubles() const;
  int GetTriples() const;
  int GetQuadruples() const;
  int GetBlocks() const;
  int GetClassRows() const;
  void SetPeriods(int value) { fPeriods = value; }
  void SetDoubles(int value) { fDoubles = value; }
  void SetTriples(int value) { fTriples = value; }
  void SetQuadruples(int value) { fQuadruples = value; }
  void SetBlocks(int value) { fBlocks = value; }
  void SetClassRows(int value) { fClassRows = value; }
  void ResetTotals();  // periods, doubles, triples, quadruples and blocks to -1
  QString NameListFormat() const;
  static QString ExportConfigureNameDetails(const TRollClassTD* ARollClass, const QString& ALabel);

  TYearLevelTD* fYearLevel = nullptr;
  mutable int fPeriods = -1;
  mutable int fDoubles = -1;
  mutable int fTriples = -1;
  mutable int fQuadruples = -1;
  mutable int fBlocks = 0;
  mutable int fClassRows = 0;

private:
  void ComputeTotals() const;
};

class TYearLevelTDList : public TNameListOf<TYearLevelTD> {};

class TRollClassTDList : public TNameListOf<TRollClassTD> {
public:
  int NoRollClassesWithClasses() const;
};

extern TYearLevelTDList* YearLevelSOList;
extern TYearLevelTDList* YearLevelTDList;
extern TYearLevelTDList* YearLevelDOList;
extern TYearLevelTDList* YearLevelQVList;
extern TRollClassTDList* RollClassSOList;
extern TRollClassTDList* RollClassTDList;
extern TRollClassTDList* RollClassDOList;
extern TRollClassTDList* RollClassQVList;

TYearLevelTDList* YearLevelList();
TRollClassTDList* RollClassList();
TYearLevelTD* YearLevelTDObj(int AOrderNo);
TRollClassTD* RollClassTDObj(int AOrderNo);
TRollClassTD* TheRollClassTDObj();
QString StringFromListRollClasses(const QList<TRollClassTD*>& AList);
