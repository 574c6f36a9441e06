/*
 * Edits and deletes yard duty areas, one to a grid row. Code and name edits refresh the duplicate
 * legend, and a confirmed deletion goes through a shared removal helper before the list is
 * rebuilt.
 */
#include "timetable/screens/ti_yard_duty_area_names_unit.h"

#include "core/messages.h"
#include "ui/frame/button_sets.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/yard_duty_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

using namespace NameListUnit;

namespace TIYardDutyAreaNamesUnit {

void SetColourLegends() { DuplicateLegend(YardDutyAreaList(), true, QStringLiteral("Duplicate codes/names")); }

void ButtonsEnabled() {
  const int areas = YardDutyAreaList() ? YardDutyAreaList()->Count() : 0;
  EnableButtons({{"Delete", areas >= 1}, {"Sort", areas >= 2}});
  ShowModesActive();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TYardDutyAreaTD* area = RecordOfGridRowAs<TYardDutyAreaTD>(YardDutyAreaList(), ARow);
  if (!area) return;
  switch (ACol) {
    case 1: area->SetCode(Value); break;
    case 2: area->SetName(Value); break;
    // Text that is not a whole number, such as "2a" or an empty cell, gives site 1. The early
    // return skips the legend, which concerns codes and names only.
    case 3: {
      bool ok = false;
      const int site = Value.toInt(&ok);
      area->SetSiteNo(ok ? site : 1);
      return;
    }
    default: return;
  }
  SetColourLegends();
}

void DeleteYardDutyAreaName() {
  TYardDutyAreaTD* area = RecordOfGridRowAs<TYardDutyAreaTD>(YardDutyAreaList());
  if (!area || !ShowQuestion("Delete yard duty area " + area->GetName() + "?")) return;
  // The question above uses the area's name, so removal has to come after it.
  DeleteYardyDutyAreaObjFromLists(area);
  ChangedRebuild();
}

}  // namespace TIYardDutyAreaNamesUnit

void InstallYardDutyAreaNamesUnit() {
  using namespace TIYardDutyAreaNamesUnit;
  BindUnit("TIYardDutyAreaNamesUnit", MainList, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<TButtonRoutine>("DeleteYardDutyAreaName", [](int) { DeleteYardDutyAreaName(); });
}
