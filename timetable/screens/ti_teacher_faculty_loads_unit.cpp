#include "timetable/screens/ti_teacher_faculty_loads_unit.h"

#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"

void ColourIfTeacherExceedsLoad() {
  bool exceeds = false;
  if (TTeacherTDList* teachers = TeacherList())
    for (const TTeacherTD* teacher : teachers->Records())
      if (teacher->GetIncluded() && teacher->LoadInfo() > teacher->GetLoadProposed()) exceeds = true;
  UnitLegendTD(1, exceeds, QStringLiteral("Actual load (AL) exceeds proposed load (PL)"), TColor(11115489),
               clWindowText);
}
