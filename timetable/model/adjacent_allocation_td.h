#pragma once
// Adjacent-allocation rules: groups that must be allocated in adjacent periods, with how many adjacent
// sequences of which length are required; the rule list checks itself when the data-entry stage is left.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TClassGroupTD;
class TGroupTD;

class TAdjacentAllocationTD : public TBaseName {
public:
  // An order number of 0 becomes the count + 1; a more-than-four value of 4 or less is not stored.
  TAdjacentAllocationTD(const QString& AName, const QString& ACode, const QString& AGuid, int ADoubles, int ATriples,
                        int AQuads, int ATwoPeriods, int AThreePeriods, int AFourPeriods, int AMoreFourPeriods,
                        int AOrderNo, bool ACanExceed);

  void SetDoubles(int value) { fDoubles = value; }
  void SetTriples(int value) { fTriples = value; }
  void SetQuads(int value) { fQuads = value; }
  void SetTwoPeriods(int value) { fTwoPeriods = value; }
  void SetThreePeriods(int value) { fThreePeriods = value; }
  void SetFourPeriods(int value) { fFourPeriods = value; }
  void SetCanExceed(bool value) { fCanExceed = value; }
  void SetMoreFourPeriods(int value);  // a changed value below 5 becomes 5
  static int GetMoreFourPeriods(const TAdjacentAllocationTD* ARule) { return ARule ? ARule->fMoreFourPeriods : 0; }
  int AdjacentPeriods() const;  // the periods the required sequences take
  int NoPeriodsFromGroupList() const;

  TRefList<TGroupTD> _ListGroups;
  bool fCanExceed = false;
  int fDoubles = 0;
  int fTriples = 0;
  int fQuads = 0;
  int fTwoPeriods = 0;
  int fThreePeriods = 0;
  int fFourPeriods = 0;
  int fMoreFourPeriods = 0;
};

class TAdjacentAllocationTDList : public TNameListOf<TAdjacentAllocationTD> {
public:
  void AddAdjacentAllocation(int ANumber, const QString& ARollClassCode, const QString& ABlock, int ASizeAllocated,
                             int ATotalNo, bool ACanExceed);
  void SortGroupLists();
  // Notes what must change (false) and what may conflict (a warning, still true).
  bool CheckAdjacentAllocations() const;
  bool IfClassGroupInAdjacentAllocation(const QList<TClassGroupTD*>& AList) const;
};

extern TAdjacentAllocationTDList* AdjacentAllocationTDList;

TAdjacentAllocationTD* AdjacentAllocationTDObj(int n);  // 1-based
TAdjacentAllocationTD* TheAdjacentAllocationTDObj();
