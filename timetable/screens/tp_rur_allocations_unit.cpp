#include "timetable/screens/tp_rur_allocations_unit.h"

#include "timetable/screens/unit_legends_td.h"

namespace TPRURAllocationsUnit {

void ColourLegends(bool ARoomAvailable, bool AInsufficientSeats, bool ARoomAllocated, bool AClash,
                   bool AAllocatedWithSeatDeficit) {
  UnitLegendTD(1, ARoomAvailable, QStringLiteral("Room available (0)"), clMoneyGreen, clBlack);
  UnitLegendTD(2, AInsufficientSeats, QStringLiteral("Insufficient seats"), clGreen, clWhite);
  UnitLegendTD(3, ARoomAllocated, QStringLiteral("Room allocated (A)"), clYellow, clBlack);
  if (AAllocatedWithSeatDeficit)
    UnitLegendTD(4, true, QStringLiteral("Room allocated with seat deficit"), clYellow, clBlack);
  else
    UnitLegendTD(4, AClash, QStringLiteral("Room allocated clash"), clRed, clWhite);
  UnitLegendBoldTD(4, AAllocatedWithSeatDeficit);
}

}  // namespace TPRURAllocationsUnit
