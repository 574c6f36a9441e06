#pragma once
// The option line record: numbered; a number given as name or code is not kept, the order number shows.
#include "core/base_name.h"

class TLineSO : public TBaseName {
public:
  TLineSO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo, TBaseNameKind::LineSO) {}
};
