#pragma once
// The open options file's parameters. Only the integer values are here yet; value 4 is the grid
// suffix type.
#include <QList>

class TMiscSO {
public:
  int GetIntegerValues(int index) const { return fIntegerValues.value(index, 0); }
  static int IntegerValueOf(const TMiscSO* misc, int index) { return misc ? misc->GetIntegerValues(index) : 0; }

  QList<int> fIntegerValues;
};

extern TMiscSO* MiscSO;
