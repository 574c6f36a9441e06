/*
 * Sets the six header legends. Each flag keeps a fixed position and is passed on even when false,
 * so the other positions don't shift.
 */
#include "timetable/screens/edit_timetable_legends_td.h"

#include "timetable/screens/unit_legends_td.h"

void ColourLabels(bool AEdit, bool ANotAssigned, bool AClash, bool ABlank, bool ASeatDeficit, bool AShared) {
  UnitLegendTD(1, AEdit, QStringLiteral("Edit"), TColor(65535), clBlack);
  UnitLegendTD(2, ANotAssigned, QStringLiteral("Not assigned"), TColor(12639424), clBlack);
  UnitLegendTD(3, AClash, QStringLiteral("Clash (unedited)"), TColor(255), clWhite);
  UnitLegendTD(4, ABlank, QStringLiteral("Blank"), TColor(16776960), clBlack);
  // The last two depart from the parameter order: AShared takes position 5, ASeatDeficit 6.
  UnitLegendTD(5, AShared, QStringLiteral("Composite class or shared room"), TColor(10530498), clBlack);
  UnitLegendTD(6, ASeatDeficit, QStringLiteral("*Seat deficit"), clWindow, clBlack);
  UnitLegendBoldTD(6, true);
}
