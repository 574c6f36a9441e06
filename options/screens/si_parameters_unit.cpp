/*
 * Applies edits of the parameters grid to MiscSO at once, but leaves their effect on students and
 * lines until the task closes. FormatDisplay clears two flags and remembers the default units;
 * EditApply sets the flags; CheckOnClose validates the spare titles and then carries out what the
 * flags ask for. The sub-grid boundaries are kept in the shared list SubGridLinesNOS, which has to
 * fit the current number of sub-grids before it is indexed.
 */
#include "options/screens/si_parameters_unit.h"

#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/student_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SIParametersUnit {

// Set when an edit really changes the default units, and cleared on entry and after a successful
// close check.
bool UpdateStudentDefaultUnits = false;
bool UpdateSubGridLinesOnGrid = false;
// The default units before the edits: CheckOnClose looks for students who still have this number.
int AStudentDefaultUnits = 0;

namespace {

// The row with the number of sub-grids. Last-line rows follow it for each sub-grid but the final
// one, so three sub-grids use rows 17 and 18.
constexpr int kNoSubGridsRow = 16;

int NoSubGrids() { return MiscSO ? MiscSO->GetNoSubGrids() : 1; }
int LinesProposed() { return TMiscSO::IntegerValuesOf(MiscSO, 2); }

// The number in a cell, or ACurrent when it holds none.
int Number(const QString& AText, int ACurrent) {
  bool ok = false;
  const int value = AText.trimmed().toInt(&ok);
  return ok ? value : ACurrent;
}

// Keeps the layout the rest relies on: entry 0 is 0, entry k is the last line of sub-grid k, and
// the final entry is the number of proposed lines. A list that already has the right length is
// left alone, so edited boundaries survive.
void EnsureBoundaries() {
  if (!SubGridLinesNOS) SubGridLinesNOS = new QList<int>;
  const int wanted = NoSubGrids() + 1;
  if (SubGridLinesNOS->size() == wanted) return;
  while (SubGridLinesNOS->size() < wanted) SubGridLinesNOS->append(LinesProposed());
  SubGridLinesNOS->resize(wanted);
  (*SubGridLinesNOS)[0] = 0;
  // After shortening, the final entry was an inner boundary, so it is set again to the proposed
  // lines.
  SubGridLinesNOS->last() = LinesProposed();
}

// Writes the boundary rows with edit mode off and switches it on afterwards. The final sub-grid
// gets no row because it ends at the proposed lines.
void RewriteLastLineRows() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !SubGridLinesNOS) return;
  SetAsgEditMode(false);
  for (int k = 1; k < NoSubGrids() && k < SubGridLinesNOS->size(); ++k) {
    if (kNoSubGridsRow + k >= asg->RowCount()) asg->SetRowCount(kNoSubGridsRow + k + 1);
    asg->SetCells(0, kNoSubGridsRow + k, "Last Line: Sub-Grid " + QString::number(k));
    asg->SetCells(1, kNoSubGridsRow + k, QString::number(SubGridLinesNOS->at(k)));
  }
  SetAsgEditMode(true);
}

// Gives -1 for a text not in the list; callers store an index only when it is 0 or more.
int ItemIndex(const QString& AText, const QStringList& AItems) { return int(AItems.indexOf(AText.trimmed())); }

// The three student spare field titles, in order.
QStringList SpareTitles() {
  QStringList titles;
  for (int k = 1; k <= 3; ++k) titles << TMiscSO::StudentSpareFieldOf(MiscSO, k).trimmed();
  return titles;
}

// True when no title follows an empty one. Titles 1 and 3 without 2 fail, as does title 2 alone;
// all three empty is accepted.
bool SpareFieldsInOrder() {
  const QStringList t = SpareTitles();
  const bool a = !t[0].isEmpty(), b = !t[1].isEmpty(), c = !t[2].isEmpty();
  return (!a && !b && !c) || (a && !c) || (a && b);
}

// Lines follow the proposed number (never dropping one that holds a class) and the sub-grid boundaries.
void UpdateLines() {
  if (!LineSOList) return;
  const int proposed = LinesProposed();
  if (LineSOList->Count() < proposed) {
    for (int n = LineSOList->Count() + 1; n <= proposed; ++n)
      LineSOList->Add(new TLineSO(QString::number(n), QString::number(n), n, 0, FindSubGridNoFromLine(n), QString()));
  } else {
    // Lines are removed from the end only. With 12 lines, 8 proposed and 10 returned for lines
    // with classes, 10 stay.
    const int keep = std::max(proposed, NoLinesWithClassesOnGrid());
    while (LineSOList->Count() > keep) LineSOList->DeleteIndex(LineSOList->Count() - 1);
  }
  LineSOList->CheckDuplicateCodes();
  const int subGrids = NoSubGrids();
  for (int i = 0; i < LineSOList->Count(); ++i) {
    TLineSO* line = LineSOList->Line(i);
    if (subGrids <= 1 || !SubGridLinesNOS) {
      line->SetSubGridNo(1);
      continue;
    }
    const int n = line->GetOrderNo();
    int subGrid = subGrids;
    for (int k = 1; k <= subGrids && k < SubGridLinesNOS->size(); ++k)
      if (SubGridLinesNOS->at(k - 1) < n && n <= SubGridLinesNOS->at(k)) {
        subGrid = k;
        break;
      }
    line->SetSubGridNo(subGrid);
  }
  LineSOList->SetChanged(true);
}

}  // namespace

void FormatDisplay() {
  MainList();
  UpdateStudentDefaultUnits = false;
  UpdateSubGridLinesOnGrid = false;
  AStudentDefaultUnits = MiscSO ? MiscSO->StudentDefaultUnits() : 0;
}

void SetColourLegends() {
  UnitLegendTD(1, MiscSO && MiscSO->IfDuplicateSpareFields(), "Duplicate spare field names", RGBToColor(255, 0, 0),
               clWhite);
}

void SetListLineNOSOnGridSO(int ANoSubGrids) {
  if (ANoSubGrids <= 1) return;
  if (!SubGridLinesNOS) SubGridLinesNOS = new QList<int>;
  const int proposed = LinesProposed();
  SubGridLinesNOS->fill(0, ANoSubGrids + 1);
  // Integer division rounds down, and the remainder goes to later sub-grids: 10 lines over 3 give
  // 0, 3, 6, 10.
  for (int k = 1; k < ANoSubGrids; ++k) (*SubGridLinesNOS)[k] = k * proposed / ANoSubGrids;
  (*SubGridLinesNOS)[ANoSubGrids] = proposed;
}

// Returns false for a column or row it does not handle, before the project is marked as changed.
// Text that is not a number keeps the current value.
bool EditApply(int ACol, int ARow, const QString& Value) {
  if (ACol != 1 || !MiscSO) return false;
  TMiscSO& misc = *MiscSO;
  switch (ARow) {
    case 2:
    case 3:
    case 4:
      misc.SetStringValues(ARow + 2, Value);  // the display-field flag follows the title
      SetColourLegends();
      break;
    case 5: misc.SetStringValues(3, Value.trimmed()); break;
    case 7:
      misc.SetBooleanValues(1, Value == QLatin1String("Yes"));
      MainListColRow();
      break;
    case 8:
      // The position in the list is the stored value, so the order of these texts must not change.
      if (const int k = ItemIndex(Value, {"No classes", "Classes on sub-grid more than once", "All classes"}); k >= 0)
        misc.SetIntegerValues(3, k);
      break;
    case 9:
      if (const int k = ItemIndex(Value, {"Upper case (alphabetical)", "Lower case (alphabetical)",
                                          "Numbers 1,2,3 etc", "Numbers 01,02,03 etc"});
          k >= 0)
        misc.SetIntegerValues(4, k);
      break;
    case 10: misc.SetBooleanValues(9, Value == QLatin1String("Yes")); break;
    case 15: misc.SetBooleanValues(2, Value == QLatin1String("Yes")); break;
    case 12: {
      const int units = Number(Value, misc.StudentDefaultUnits());
      if (units != misc.StudentDefaultUnits()) {
        misc.SetIntegerValues(6, units);
        UpdateStudentDefaultUnits = true;
      }
      break;
    }
    case 13: {
      const int lines = Number(Value, misc.GridNoLinesProposed());
      misc.SetIntegerValues(2, lines);
      // Keeps the final boundary in step with the proposed lines. A list of another length is left
      // for EnsureBoundaries to rebuild.
      if (SubGridLinesNOS && SubGridLinesNOS->size() == NoSubGrids() + 1) SubGridLinesNOS->last() = lines;
      UpdateSubGridLinesOnGrid = true;
      break;
    }
    case kNoSubGridsRow: {
      const int subGrids = Number(Value, NoSubGrids());
      if (subGrids != NoSubGrids()) {
        UpdateSubGridLinesOnGrid = true;
        misc.SetNoSubgrids(subGrids);
        // The even split does nothing for a single sub-grid, so EnsureBoundaries must follow to
        // cut the list down to two entries.
        SetListLineNOSOnGridSO(NoSubGrids());
        EnsureBoundaries();
        RewriteLastLineRows();
      }
      MainListColRow();
      break;
    }
    default: {
      // Accepts only the last-line rows that exist for the current number of sub-grids.
      if (ARow <= kNoSubGridsRow || ARow >= kNoSubGridsRow + NoSubGrids()) return false;
      EnsureBoundaries();
      QList<int>& ends = *SubGridLinesNOS;
      const int k = ARow - kNoSubGridsRow;
      ends[k] = Number(Value, ends[k]);
      // Boundaries must rise, so later ones are pushed up where needed: changing the first of 0,
      // 4, 8, 12 to 9 gives 0, 9, 10, 12.
      for (int j = k; j < ends.size(); ++j)
        if (j > 0 && ends[j] <= ends[j - 1]) ends[j] = ends[j - 1] + 1;
      RewriteLastLineRows();
      UpdateSubGridLinesOnGrid = true;
      break;
    }
  }
  if (Project) Project->SetDataHasChanged(true);
  return true;
}

// The title checks come first, so a refused close changes neither students nor lines.
bool CheckOnClose() {
  if (!MiscSO) return true;
  if (!SpareFieldsInOrder()) {
    ShowInfo("Indicate a Student Spare Field 1 first, then Student Spare Field 2 then Student Spare Field 3 if "
             "required.");
    return false;
  }
  if (MiscSO->IfDuplicateSpareFields()) {
    ShowInfo("At least two Student Spare Fields have the same name indicated in red. This must be changed.");
    return false;
  }
  const int units = MiscSO->StudentDefaultUnits();
  // The flag alone is not enough: units changed from 10 to 12 and back set it, yet leave nothing
  // to ask.
  if (UpdateStudentDefaultUnits && units != AStudentDefaultUnits) {
    if (StudentSOList && StudentSOList->Count() > 0 &&
        ShowQuestion("Do you want students with " + QString::number(AStudentDefaultUnits) +
                     " units to be assigned to have that number changed to " + QString::number(units) + "?")) {
      // Only students who have exactly the old default are changed; individually set numbers stay.
      for (int s = 0; s < StudentSOList->Count(); ++s)
        if (TStudentSO* student = StudentSOList->Student(s); student->GetNoUnits() == AStudentDefaultUnits)
          student->SetNoUnits(units);
      StudentSOList->SetChanged(true);
    }
    // Moves on even when the answer is No, so the same change is not asked about twice.
    AStudentDefaultUnits = units;
  }
  UpdateStudentDefaultUnits = false;
  if (UpdateSubGridLinesOnGrid) {
    // UpdateLines reads the boundaries, so they have to be brought to the right length first.
    EnsureBoundaries();
    UpdateLines();
    UpdateSubGridLinesOnGrid = false;
  }
  return true;
}

}  // namespace SIParametersUnit

void InstallParametersUnit() {
  namespace u = SIParametersUnit;
  BindUnitSO("SIParametersUnit", {u::FormatDisplay, nullptr, u::SetColourLegends, u::CheckOnClose, u::EditApply});
}
