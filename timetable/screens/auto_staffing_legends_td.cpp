/*
 * Holds three flags at file scope until SetColoursAutoStaffing passes them to UnitLegendTD, so the
 * last prepared set counts, and before the first call all are false.
 */
#include "timetable/screens/auto_staffing_legends_td.h"

#include "timetable/screens/unit_legends_td.h"

namespace {
bool gAssigned = false, gProposed = false, gNone = false;
}  // namespace

void PrepareColoursAutoStaffing(bool AAssigned, bool AProposed, bool ANone) {
  gAssigned = AAssigned;
  gProposed = AProposed;
  gNone = ANone;
}

void SetColoursAutoStaffing() {
  // 12632256 is hex C0C0C0, a light grey.
  UnitLegendTD(1, gNone, QStringLiteral("No teacher assigned"), TColor(12632256), clBlack);
  UnitLegendTD(2, gAssigned, QStringLiteral("No teacher changes"), clWindow, clBlack);
  UnitLegendTD(3, gProposed, QStringLiteral("Teachers assigned by Auto Staffing (Faculty)"), clYellow, clBlack);
}
