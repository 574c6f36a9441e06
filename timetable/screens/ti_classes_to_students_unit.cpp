#include "timetable/screens/ti_classes_to_students_unit.h"

#include "timetable/screens/unit_legends_td.h"

void ColourLegends(bool AAdded, bool AStudentsToClasses, bool ABanded, bool AStudentOptions, bool ACore) {
  UnitLegendTD(1, AAdded, QStringLiteral("Added classes"), clYellow, clWindowText);
  UnitLegendTD(2, AStudentsToClasses, QStringLiteral("Students to classes"), TColor(11115489), clWindowText);
  UnitLegendTD(3, ABanded, QStringLiteral("Banded classes"), TColor(15780518), clWindowText);
  UnitLegendTD(4, ACore, QStringLiteral("Core classes"), TColor(32896), clWhite);
  UnitLegendTD(5, AStudentOptions, QStringLiteral("Zarered Iderovu classes"), clWindow, clWindowText);
}
