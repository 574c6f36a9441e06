/*
 * Binds the year-level list's routines to the frame by name. Both deletions pass through
 * RemoveYearLevel, which takes the level from its roll classes before freeing it, and the list is
 * then rebuilt. A code edit rebuilds nothing and only has the duplicate legend worked out again.
 */
#include "timetable/screens/ti_year_level_codes_unit.h"

#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

using namespace NameListUnit;

namespace TIYearLevelCodesUnit {
namespace {

// The roll classes of the year level lose it; then it goes.
void RemoveYearLevel(TYearLevelTD* ALevel) {
  if (!ALevel) return;
  // The roll classes hold plain pointers to their level, so these must be cleared before
  // DeleteAndFree; the other order would leave them pointing at a freed record.
  if (TRollClassTDList* rollClasses = RollClassList())
    for (TRollClassTD* rollClass : rollClasses->Records())
      if (rollClass->GetYearLevel() == ALevel) rollClass->SetYearLevel(nullptr);
  if (TYearLevelTDList* levels = YearLevelList()) levels->DeleteAndFree(ALevel);
}

}  // namespace

void SetColourLegends() { DuplicateLegend(YearLevelList(), false, QStringLiteral("Duplicate codes")); }

void ButtonsEnabled() {
  const int levels = YearLevelList() ? YearLevelList()->Count() : 0;
  const bool addMode = GetAsgAddMode();
  // With one level both deletions are enabled but Sort is not, as it needs two. Add mode blocks
  // the deletions only.
  EnableButtons({{"Delete", !addMode && levels >= 1}, {"DeleteAll", !addMode && levels >= 1}, {"Sort", levels >= 2}});
  ShowModesActive();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TYearLevelTD* level = RecordOfGridRowAs<TYearLevelTD>(YearLevelList(), ARow);
  // Only column 1 edits the code, and an unchanged value leaves early, without another search for
  // duplicates.
  if (!level || ACol != 1 || level->GetCode() == Value) return;
  level->SetCode(Value);
  SetColourLegends();
}

void DeleteYearLevel() {
  TAdvStringGrid* asg = GetAsg();
  TYearLevelTD* level = RecordOfGridRowAs<TYearLevelTD>(YearLevelList());
  if (!asg || !level) return;
  if (!ShowQuestion("Delete year level " + asg->Cells(1, asg->Row()) + "?")) return;
  RemoveYearLevel(level);
  ChangedRebuild();
}

void DeleteAllYearLevel() {
  if (DeleteAllAsked(YearLevelList(), QStringLiteral("Delete all year levels ?"),
                     [](TBaseName* level) { RemoveYearLevel(static_cast<TYearLevelTD*>(level)); }))
    MainList();
}

}  // namespace TIYearLevelCodesUnit

void InstallYearLevelCodesUnit() {
  using namespace TIYearLevelCodesUnit;
  BindUnit("TIYearLevelCodesUnit", MainList, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<TButtonRoutine>("DeleteYearLevel", [](int) { DeleteYearLevel(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllYearLevel", [](int) { DeleteAllYearLevel(); });
}
