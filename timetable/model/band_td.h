#pragma once
// Bands: roll classes whose single-class blocks are regrouped across them in sets. Only what the rest
// of the model uses is here yet.
#include <QList>

#include "core/base_name.h"
#include "timetable/model/name_list_of.h"
#include "timetable/model/owned_list.h"

class TBandTD;
class TClassGroupTD;

class TBandSetTD {
public:
  TBandSetTD(TBandTD* ABand, int ASetNo, int AOrderNo) : fBand(ABand), fSetNo(ASetNo), fOrderNo(AOrderNo) {}
  TBandTD* fBand = nullptr;
  int fSetNo = 0;
  int fOrderNo = 0;
  QList<TClassGroupTD*> _ListClassGroups;  // the last block of this set in each member roll class
};

class TBandTD : public TBaseName {
public:
  TBandTD(const QString& AName, const QString& AGuid, int AOrderNo) : TBaseName(AName, AName, AGuid, AOrderNo) {}
  TOwnedList<TBandSetTD> _ListBandSets;
};

class TBandTDList : public TNameListOf<TBandTD> {};

extern TBandTDList* BandTDList;
extern TBandTDList* BandDOList;
extern TBandTDList* BandQVList;

TBandTDList* BandList();
