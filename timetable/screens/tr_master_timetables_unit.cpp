/*
 * Finds the group behind a timetable cell and colours the cell when that group belongs to a multi
 * roll class group. Both colour rules go through one lookup, which turns the grid column into a
 * period and the grid row into a roll class, then asks the model for the group of the two. The
 * column layout depends on the display settings, so the lookup has to match the way the grid was
 * filled.
 */
#include "timetable/screens/tr_master_timetables_unit.h"

#include "core/grid_utils.h"
#include "core/project.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace TRMasterTimetablesUnit {
namespace {

struct TMasterSettings {
  bool compress = false, allDays = false, yearLevel = false;
};

// Outside the timetable module these settings count as off, so the lookup then assumes three
// columns per period and rows by roll class.
TMasterSettings Settings() {
  if (ProjectModule() != TD || !RegT) return {};
  return {RegT->fCompressTT, RegT->AllDaysOnPageTT(), RegT->YearLevelTT()};
}

// The displays whose class cells are coloured.
bool ColouredDisplay() {
  if (!Project) return false;
  if (ProjectModule() == QV) return Project->fTaskQV == GRMasterTimetable;
  if (ProjectModule() != TD || !RegT) return false;
  switch (Project->fTaskTD) {
    case TRMasterTimetables: return true;
    case TRFacultyTimetables: return !RegT->fCompressFacultyTTVertical;
    case TRRURTimetables: return !RegT->fCompressRURTTVertical;
    default: return false;
  }
}

// The roll class a grid row belongs to.
TRollClassTD* RollClassOfRow(TAdvStringGrid* asg, int ARow, bool AYearLevel) {
  const QString code = sgCellValueAboveCol0(asg, ARow);
  if (code.isEmpty()) return nullptr;
  if (!AYearLevel) return RollClassList() ? RollClassList()->ItemFromCode(code) : nullptr;
  const TYearLevelTD* yearLevel = YearLevelList() ? YearLevelList()->ItemFromCode(code) : nullptr;
  if (!yearLevel) return nullptr;
  int first = ARow;
  while (first > 0 && asg->Cells(0, first) != code) --first;
  return GetRC(yearLevel, ARow - first + 1);
}

// The first class group of the group in the cell when the group is part of a multi roll class group.
const TClassGroupTD* MRCGClassGroupOfCell(TAdvStringGrid* asg, int ACol, int ARow) {
  const TMasterSettings s = Settings();
  if (!asg || ACol <= 0 || ARow <= 0 || s.allDays || !ColouredDisplay()) return nullptr;
  // Uncompressed, a period takes three columns: columns 1 to 3 give period 1 and column 4 gives (4
  // - 1) / 3 + 1 = 2. Compressed, the column is the period number.
  const int periodNo = s.compress ? ACol : (ACol - 1) / 3 + 1;
  const TRollClassTD* rollClass = RollClassOfRow(asg, ARow, s.yearLevel);
  // The period is looked up in the selected day, which is why the lookup gives up earlier when all
  // days are shown.
  const TPeriodTD* period = PeriodObjFromDayAndPeriodNo(TheDayTDObj(), periodNo);
  if (!rollClass || !period) return nullptr;
  TGroupTD* group = GroupObjFromPeriodAndRollClass(period, rollClass);
  const TClassGroupTD* first = group ? group->ClassGroup() : nullptr;
  return first && first->GetMRCG() ? first : nullptr;
}

}  // namespace

void FormatDisplay() {
  const TTaskTD task = Project ? Project->fTaskTD : NilT;
  if (GetHeader()) {
    lblSelected2(ltRollClassTD);
    if (task == TRFacultyTimetables) lblSelected3(ltFacultyTD);
    if (task == TRRURTimetables) lblSelected3(ltRURTD);
  }
  MainList();
}

TColor BrushColorMasterTimetables(TAdvStringGrid* asg, int ACol, int ARow, const QString&, TColor ADefault) {
  const TClassGroupTD* classGroup = MRCGClassGroupOfCell(asg, ACol, ARow);
  return classGroup ? QColorToColor(classGroup->Colour(true)) : ADefault;
}

TColor FontColorMasterTimetable(TAdvStringGrid* asg, int ACol, int ARow, const QString&, TColor) {
  // The starting colour is chosen from the cell's present background, so it stays readable where
  // no group colour applies. Outside the timetable module it is also the final answer, even for
  // cells whose background comes from a group.
  const TColor start = asg && ColourDark(asg->Colors(ACol, ARow)) ? clWhite : clWindowText;
  if (ProjectModule() != TD) return start;
  const TClassGroupTD* classGroup = MRCGClassGroupOfCell(asg, ACol, ARow);
  return classGroup ? QColorToColor(classGroup->Colour(false)) : start;
}

TRollClassTD* GetRC(const TYearLevelTD* AYearLevel, int AOffset) {
  if (!AYearLevel || !RollClassList()) return nullptr;
  int rows = 0;
  for (TRollClassTD* rollClass : RollClassList()->Records()) {
    // Excluded roll classes have no rows on the display.
    if (rollClass->GetYearLevel() != AYearLevel || !rollClass->GetIncluded()) continue;
    // Adds up class rows until they cover the offset: with classes of 2 and 3 rows, offset 2 gives
    // the first class (2 >= 2) and offset 3 the second (5 >= 3).
    rows += rollClass->GetClassRows();
    if (rows >= AOffset) return rollClass;
  }
  return nullptr;
}

}  // namespace TRMasterTimetablesUnit

void InstallMasterTimetablesUnit() {
  using namespace TRMasterTimetablesUnit;
  using TRule = TCellLookSlotsTD::TColourRule;
  BindTaskRoutine<TUnitRoutineTD>("TRMasterTimetablesUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  // The signature is taken from the colour rule type of the cell look slots, so a changed rule
  // type shows up here when compiling.
  BindTaskRoutine<TSignatureOfT<TRule>>("TRMasterTimetablesUnit.BrushColorMasterTimetables",
                                        BrushColorMasterTimetables);
  BindTaskRoutine<TSignatureOfT<TRule>>("TRMasterTimetablesUnit.FontColorMasterTimetable", FontColorMasterTimetable);
}
