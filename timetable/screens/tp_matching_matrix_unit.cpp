#include "timetable/screens/tp_matching_matrix_unit.h"

#include "timetable/screens/unit_legends_td.h"

namespace TPMatchingMatrixUnit {

void SetColourLegends(bool AMatched, bool AToMatch, bool AClash) {
  UnitLegendTD(1, AMatched, "Periods matched", clYellow, clBlack);
  UnitLegendTD(2, AToMatch, "Specify number of periods to match", clAqua, clBlack);
  UnitLegendTD(3, AClash, "Groups cannot be matched", clRed, clWhite);
}

}  // namespace TPMatchingMatrixUnit
