/*
 * Shows teacher loads by faculty and raises a legend when someone carries more than proposed.
 */
#include "timetable/screens/ti_teacher_faculty_loads_unit.h"

#include "core/list_kinds.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/grid/list_methods.h"

// Teachers who are not included are passed over, and a load equal to the proposed one does not
// count as exceeding it.
void ColourIfTeacherExceedsLoad() {
  bool exceeds = false;
  if (TTeacherTDList* teachers = TeacherList())
    for (const TTeacherTD* teacher : teachers->Records())
      if (teacher->GetIncluded() && teacher->LoadInfo() > teacher->GetLoadProposed()) exceeds = true;
  // Called with false as well, so that a legend shown earlier is taken away once no teacher
  // exceeds.
  UnitLegendTD(1, exceeds, QStringLiteral("Actual load (AL) exceeds proposed load (PL)"), TColor(11115489), clBlack);
}

namespace TITeacherFacultyLoadsUnit {

// The header is optional; the list is drawn without it.
void FormatDisplay() {
  if (GetHeader()) {
    lblSelected1(ltTeacherTD);
    lblSelected2(ltFacultyTD);
  }
  MainList();
}

}  // namespace TITeacherFacultyLoadsUnit

void InstallTeacherFacultyLoadsUnit() {
  NameListUnit::BindUnit("TITeacherFacultyLoadsUnit", TITeacherFacultyLoadsUnit::FormatDisplay, nullptr, nullptr,
                         std::function<bool(int, int, const QString&)>());
}
