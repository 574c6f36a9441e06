#pragma once
// Adjacent-allocation rules: groups that must be allocated in adjacent periods. Only what the rest of
// the model uses is here yet.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"

class TGroupTD;

class TAdjacentAllocationTD : public TBaseName {
public:
  TAdjacentAllocationTD(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo) {}
  QList<TGroupTD*> _ListGroups;
};

class TAdjacentAllocationTDList : public TNameListOf<TAdjacentAllocationTD> {};

extern TAdjacentAllocationTDList* AdjacentAllocationTDList;
