#pragma once
// The option class record. Only what the base records rely on is here yet: its kind and its sub-grid
// suffix. The sub-grid figures are held on the record until the options model provides them.
#include "core/base_name.h"

class TClassSO : public TBaseName {
public:
  TClassSO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo, TBaseNameKind::ClassSO) {}

  // " S" and the sub-grid number when the file and the class's option row have more than one sub-grid
  // and the current options task lists students assigned to classes; otherwise empty.
  QString SubGridSuffix() const;
  static QString SubGridSuffixOf(const TClassSO* AClass) { return AClass ? AClass->SubGridSuffix() : QString(); }

  QString fFileName;
  int fSubGridNo = 0;              // the sub-grid of the class's option sub
  int fOptionRowSubGridCount = 0;  // sub-grids of the class's option row
  int fFileSubGridCount = 0;       // sub-grids of the options file
};
