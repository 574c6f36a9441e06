#pragma once
// The options module's student-file record: its name is a file name.
#include "core/base_name.h"

class TStudentFileSO : public TBaseName {
public:
  TStudentFileSO(const QString& AName, const QString& ACode, const QString& AGuid, int AOrderNo)
      : TBaseName(AName, ACode, AGuid, AOrderNo, TBaseNameKind::StudentFileSO) {}
};
