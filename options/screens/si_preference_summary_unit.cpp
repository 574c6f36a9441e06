/*
 * Shows the preference summary and the nominating-student tasks, and makes bulk changes to the
 * students given by IncludedStudentsSO. The bulk routines ask for options or a confirmation first,
 * change the students, call Changed and then redraw. Legends and button states are worked out
 * afresh from the student data, so they have to be refreshed after the change and not before. The
 * current task decides between the two kinds of display.
 */
#include "options/screens/si_preference_summary_unit.h"

#include <QLabel>
#include <QStringList>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "options/model/indices_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/option_lists_so.h"
#include "options/screens/display_routing_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

namespace SIPreferenceSummaryUnit {

namespace {

constexpr TColor clAqua = RGBToColor(0, 255, 255);

TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }
bool Summary() { return Task() == SIStudentPreferencesSummary; }
bool IncludeReserves() { return RegS && RegS->GetIncludeReservePreferences(); }

// Every edit here ends with this call before anything is redrawn. It marks the student list and
// the project as changed and requests a reset of the lists of students by option.
void Changed() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (OptionSbStudentListSO) OptionSbStudentListSO->SetReset(true);
  if (Project) Project->SetDataHasChanged(true);
}

// Counts included students whose locked classes take more units than they are to be assigned. 12
// locked against 10 to assign counts; 10 against 10 does not.
int LockedUnitsAbove() {
  int count = 0;
  for (TStudentSO* s : IncludedStudentsSO()) count += s->NoUnitsFromLockedClasses() > s->GetNoUnits() ? 1 : 0;
  return count;
}

void NominatingLegends() {
  // The legend needs both the setting switched on and reserve preferences present.
  const bool reserves = IncludeReserves() && IfOptionsReservePreferences();
  UnitLegendTD(1, reserves, "Reserve preference", clAqua, clBlack);
}

}  // namespace

void FormatDisplay() {
  THeaderF* header = GetHeader();
  // Only the nominating tasks offer this choice and show a selected option; the summary has
  // neither.
  if (!Summary() && header && RegS)
    header->Chk1Create("Include reserve preferences", RegS->GetIncludeReservePreferences(),
                       "Include reserve preferences in analysis");
  if (!Summary()) lblSelected2(ltOptionSbSO);
  lblSelected1(ltStudentSO);
  MainList();
  SetColourLegends();
}

// The three buttons belong to the summary, so other tasks leave them alone. Copying needs at least
// two sub-grids, and the other two need a student they could apply to.
void ButtonsEnabled() {
  if (!Summary()) return;
  sbButtonEnabled("CopySubGrid", MiscSO && MiscSO->GetNoSubGrids() > 1);
  sbButtonEnabled("Adjust", NoStudentsWithMoreOptionsToBeAssignedThanOptionsNominated() > 0);
  sbButtonEnabled("Equal", LockedUnitsAbove() > 0);
}

void SetColourLegends() {
  // The nominating tasks use a single legend and none of the summary's counts or buttons.
  if (!Summary()) return NominatingLegends();
  // The header label is left alone while printing.
  if (THeaderF* header = GetHeader(); header && !GlobalActivePrint) {
    const int none = NoStudentsNoPreferenceNominations();
    header->lbl1Create(none > 0 ? QString::number(none) + " student(s) with no preference nominations "
                                : QStringLiteral("All students have preference nominations "));
  }
  UnitLegendTD(1, IfStudentReservePreferences(), "Reserve preference", clAqua, clBlack);
  const int more = NoStudentsWithMoreOptionsToBeAssignedThanOptionsNominated();
  // The button is set from the same count as the legend, so an edited unit number updates both
  // without a separate call to ButtonsEnabled.
  sbButtonEnabled("Adjust", more > 0);
  UnitLegendTD(2, more > 0, "Adjust - More options to assign than nominated (" + QString::number(more) + " students)",
               RGBToColor(255, 255, 0), clBlack);
  const int units = MiscSO ? MiscSO->StudentDefaultUnits() : 0;
  UnitLegendTD(3, IfUnitsBelowValue(units), "Assign below parameters default", RGBToColor(255, 0, 0), clWhite);
  UnitLegendTD(4, IfUnitsAboveValue(units), "Assign above parameters default", RGBToColor(0, 0, 255), clWhite);
  UnitLegendTD(5, IfExcessUnits(), "Assign inconsistent with nominated", RGBToColor(0, 255, 0), clBlack);
  const bool locked = LockedUnitsAbove() > 0;
  sbButtonEnabled("Equal", locked);
  UnitLegendTD(6, locked, "Equal \u2013 More options assigned to locked classes than units to assign",
               RGBToColor(255, 0, 255), clWhite);
}

void TheList() {
  MainListColRow();
  SuppList();
  SetColourLegends();
  // Row 0 is the heading, so edit mode is switched on only when at least one student row follows.
  if (TAdvStringGrid* asg = GetAsg(); asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

// The column is recognised by its heading, not its position, and the student by the number in
// column 0. Anything else returns false and changes nothing.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || ARow < 1 || ARow >= asg->RowCount() || asg->Cells(ACol, 0) != QLatin1String("Assign")) return false;
  TStudentSO* student = StudentSOObj(asg->Cells(0, ARow).trimmed().toInt());
  if (!student) return false;
  bool ok = false;
  const int units = Value.trimmed().toInt(&ok);
  // Text that is not a number writes the present units back, so a bad entry cannot turn into 0.
  student->SetNoUnits(ok ? units : student->GetNoUnits());
  Changed();
  SetColourLegends();
  return true;
}

// Adds the chosen options as preferences to each included student, numbered upwards from one
// entered number.
void GlobalEntry() {
  QList<TOptionSbSO*> options;
  int chosen = 0;
  if (!PickOptionsSbSO(options, &chosen) || chosen == 0) return;
  if (!InputInteger("Assign Preference", "Enter Preference Number", 1, MaxNoPreferencesAllStudents() + 1, 1)) return;
  // The entered number is returned through a global, so it is copied before other calls are made.
  const int first = GlobalInteger;
  for (TStudentSO* student : IncludedStudentsSO()) {
    // Numbering restarts for each student, and an option already nominated uses up no number.
    // Starting at 3 with options A, B and C, a student who has B gets A as 3 and C as 4.
    int prefNo = first;
    for (TOptionSbSO* option : options)
      if (!student->IfOptionSbNominated(option, true)) student->InsertPref(option, prefNo++);
  }
  Changed();
  TheList();
}

void CopySubGridNomination() {
  QList<TOptionSbSO*> options;
  int chosen = 0;
  if (!PickOptionsSbSO(options, &chosen)) return;
  for (TOptionSbSO* option : options) {
    // The target is the option with the next order number; where there is none, the option is
    // passed over.
    TOptionSbSO* next = OptionSbObj(option->GetOrderNo() + 1);
    if (!next) continue;
    for (TStudentSO* student : IncludedStudentsSO()) student->CopyPreferenceNominations(option, next);
  }
  Changed();
  MainListColRow();
}

void DeleteNominations() {
  QList<TOptionSbSO*> options;
  int chosen = 0;
  if (!PickOptionsSbSO(options, &chosen) || chosen == 0) return;
  // When the selection covers the whole option list, each student's preferences are cleared in one
  // call; otherwise the chosen options are deleted one by one. The question is worded to match.
  if (OptionSbSOList && chosen == OptionSbSOList->Count()) {
    if (!ShowQuestion("Delete all preference nominations for selected students?")) return;
    for (TStudentSO* student : IncludedStudentsSO()) student->DeleteAllPreferences();
  } else {
    if (!ShowQuestion("Delete the " + QString::number(chosen) +
                      " selected options as preference nominations for selected students?"))
      return;
    for (TStudentSO* student : IncludedStudentsSO())
      for (TOptionSbSO* option : options) student->DeleteOptionSb(option);
  }
  Changed();
  TheList();
}

void Adjust() {
  if (!ShowQuestion("Reduce units to be assigned to the number nominated (selected students)?")) return;
  // Units are only ever lowered here: 12 to assign with 10 nominated becomes 10, while 8 with 10
  // stays 8. Students without preferences are skipped and keep their units.
  for (TStudentSO* student : IncludedStudentsSO())
    if (student->ListPreferencesSO().Count() > 0 && student->GetNoUnitsNominated() < student->GetNoUnits())
      student->SetNoUnits(student->GetNoUnitsNominated());
  Changed();
  MainListColRow();
  SetColourLegends();
}

void Equal() {
  if (!ShowQuestion("Increase units to be assigned to equal number assigned in locked classes (selected students)?"))
    return;
  // The opposite direction to Adjust: 10 to assign with 12 in locked classes becomes 12, and a
  // higher number is not reduced. Students without preferences are skipped here too.
  for (TStudentSO* student : IncludedStudentsSO())
    if (student->ListPreferencesSO().Count() > 0 && student->GetNoUnits() < student->NoUnitsFromLockedClasses())
      student->SetNoUnits(student->NoUnitsFromLockedClasses());
  Changed();
  MainListColRow();
  sbButtonEnabled("Equal", false);
  SetColourLegends();
  if (TAdvStringGrid* asg = GetAsg(); asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

}  // namespace SIPreferenceSummaryUnit

// Connects the routines to the frame by name, so the strings must match the names looked up there.
// They are not the names used to enable buttons: the copy button is enabled as CopySubGrid but
// acts through CopySubGridNomination.
void InstallPreferenceSummaryUnit() {
  namespace u = SIPreferenceSummaryUnit;
  BindTaskRoutine<void()>("SIPreferenceSummaryUnit.FormatDisplay", u::FormatDisplay);
  BindTaskRoutine<void()>("SIPreferenceSummaryUnit.ButtonsEnabled", u::ButtonsEnabled);
  BindTaskRoutine<void()>("SIPreferenceSummaryUnit.SetColourLegends", u::SetColourLegends);
  BindTaskRoutine<bool(int, int, const QString&)>("SIPreferenceSummaryUnit.EditApply", u::EditApply);
  const auto button = [](const char* AName, void (*ARoutine)()) { BindButtonAction(QString::fromLatin1(AName), ARoutine); };
  button("GlobalEntry", u::GlobalEntry);
  button("CopySubGridNomination", u::CopySubGridNomination);
  button("DeleteNominations", u::DeleteNominations);
  button("SIPreferenceSummaryUnit.Adjust", u::Adjust);
  button("Equal", u::Equal);
}
