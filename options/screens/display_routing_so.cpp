/*
 * Routes the options module's display, edit, mouse and key events to the unit that shows the
 * current task. An event asks CurrentTask, builds a name such as "SPDevelopGridUnit.AddClass" with
 * Slot, and calls whatever routine is bound to that name. InstallOptionsDisplay first declares the
 * names in kSlots with their signatures, then hooks the events into DisplaySO and the grid rules,
 * and last lets the units install themselves. A routine that is not bound is no error: the event
 * does nothing or takes a default answer. The per-task switches here decide which events a task
 * answers at all.
 */
#include "options/screens/display_routing_so.h"

#include <QPlainTextEdit>
#include <QSet>

#include "core/grid_utils.h"
#include "core/in_list.h"
#include "core/project.h"
#include "options/model/misc_so.h"
#include "options/screens/cell_edit_rules_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/list_so.h"
#include "options/screens/si_option_constraints_unit.h"
#include "options/screens/si_copy_nominations_form.h"
#include "options/screens/si_option_details_unit.h"
#include "options/screens/si_parameters_unit.h"
#include "options/screens/si_preference_summary_unit.h"
#include "options/screens/si_preferences_unit.h"
#include "options/screens/si_prerequisites_unit.h"
#include "options/screens/si_student_names_unit.h"
#include "options/screens/si_student_sets_unit.h"
#include "options/screens/si_students_compare_files_unit.h"
#include "options/screens/si_tallies_unit.h"
#include "options/screens/sp_assign_to_student_unit.h"
#include "options/screens/sp_develop_grid_unit.h"
#include "options/screens/sp_divide_students_unit.h"
#include "options/screens/sp_sr_reports_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/data_absent.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/memo_form.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

// Without a project the answer is NilS, which has no unit, so events fall through to their
// defaults.
TTaskSO CurrentTask() { return Project ? Project->GetTaskSO() : NilS; }

// Both ends are included. The result depends on the order of the values in TTaskSO, so inserting
// or moving a task there can change what a range covers.
bool InRange(TTaskSO ATask, TTaskSO AFirst, TTaskSO ALast) { return ATask >= AFirst && ATask <= ALast; }

// The option-constraint tasks that list groups of options.
bool OptionConstraintGroupTask(TTaskSO ATask) {
  return ATask == SIOCNotNominated || ATask == SIOCNominated || InRange(ATask, SIOCMoreThan, SIOCExclusiveJoins);
}

// The unit that shows a task; null for a task without one.
const char* UnitOf(TTaskSO ATask) {
  // Several tasks may share one unit, which then has to tell them apart itself. The results are
  // string literals, so nobody frees them.
  switch (ATask) {
    case SIViewFileData: return "SIViewFileDataUnit";
    case SIAssignStudentsToSets: return "SIAssignStudentsToSetsUnit";
    case SIGenderBalance: return "SIGenderBalanceUnit";
    case SIParameters: return "SIParametersUnit";
    case SIStudentNames: return "SIStudentNamesUnit";
    case SIStudentsCompareFiles: return "SIStudentsCompareFilesUnit";
    case SIOptionDetails: return "SIOptionDetailsUnit";
    case SIStudentPreferencesSummary:
    case SIStudentsNominatingOption:
    case SIStudentsNominatingOptions: return "SIPreferenceSummaryUnit";
    case SIPreferencesMouse1: return "SIPreferencesMouse1Unit";
    case SIPreferencesMouse3: return "SIPreferencesMouse3Unit";
    case SIPreferencesKeyboard: return "SIPreferencesKeyboardUnit";
    case SITallies:
    case SIConflictMatrix: return "SITalliesUnit";
    case SILinkPrerequisiteFiles:
    case SIViewPrerequisiteOptions:
    case SIAddPrerequisites:
    case SIStudentsPrerequisites: return "SIPrerequisitesUnit";
    case SPDevelopGrid: return "SPDevelopGridUnit";
    case SPAssignToStudent: return "SPAssignToStudentUnit";
    case SPDivideStudents:
    case SPSetsDividedClass: return "SPDivideStudentsUnit";
    case SPEditGridReport: return "SPEditGridReportUnit";
    case SPStudentsNotEnough:
    case SPMissedOptions:
    case SPReserveAssigned:
    case SPAssignedSummary:
    case SPNotAssignStudents:
    case SPSetsNotAssign:
    case SRGridReport:
    case SRGridStudentLists:
    case SRStudentsAssignedClass:
    case SRStudentsAssignedClasses:
    case SROptionsAssignedtoStudents:
    case SRStudentCourses:
    case SRStudentClassesbyLine:
    case SRStudentClassesbyPreference:
    case SRStudentsAssignedOption:
    case SRTeacherClassesbyLine:
    case SRRoomClassesbyLine:
    case SRTeacherDetails:
    case SRStudentTimetables:
    case SRTimetableFileClasses: return "SPSRReportsUnit";
    // The constraint tasks are matched by group and by range rather than one by one, so this has
    // to stay the last choice.
    default: return OptionConstraintGroupTask(ATask) || InRange(ATask, SIOCLineJoins, SIOCSubGridConstraints)
                        ? "SIOptionConstraintsUnit"
                        : nullptr;
  }
}

// A task without a unit gives an empty name, which the callers pass on like any other name that
// has no routine.
QString Slot(TTaskSO ATask, const char* ARoutine) {
  const char* unit = UnitOf(ATask);
  return unit ? QString::fromLatin1(unit) + '.' + QString::fromLatin1(ARoutine) : QString();
}

// The signatures of the unit routines.
using TVoid = void();
using TCheck = bool();
using TEdit = bool(int ACol, int ARow, const QString& Value);
using TQuick = void(int ACol, int ARow, const QString& Value);
using TCell = void(int ACol, int ARow);
using TDrop = bool(int ACol);
using TDialog = int();

// Every unit routine the events below call, with its signature; the events name them the same way.
struct TSlotUse {
  // One entry of the table: the full routine name and the kind that selects its signature. The
  // name has to equal, letter for letter, what Slot builds.
  const char* name;
  enum { Void, Check, Edit, Quick, Cell, Button, Drop, Dialog } kind;
};
// A new event routine needs its line here as well as in the event that calls it. The kind must
// agree with the signature used in the call: a Cell entry is called through RunCell, a Quick entry
// through RunQuick.
constexpr TSlotUse kSlots[] = {
    {"SIViewFileDataUnit.FormatDisplay", TSlotUse::Void},
    {"SIAssignStudentsToSetsUnit.FormatDisplay", TSlotUse::Void},
    {"SIAssignStudentsToSetsUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIAssignStudentsToSetsUnit.QuickEditApply", TSlotUse::Quick},
    {"SIAssignStudentsToSetsUnit.PasteFromClipboard", TSlotUse::Void},
    {"SIGenderBalanceUnit.FormatDisplay", TSlotUse::Void},
    {"SIParametersUnit.FormatDisplay", TSlotUse::Void},
    {"SIParametersUnit.SetColourLegends", TSlotUse::Void},
    {"SIParametersUnit.CheckOnClose", TSlotUse::Check},
    {"SIParametersUnit.EditApply", TSlotUse::Edit},
    {"SIStudentNamesUnit.FormatDisplay", TSlotUse::Void},
    {"SIStudentNamesUnit.SetColourLegends", TSlotUse::Void},
    {"SIStudentNamesUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIStudentNamesUnit.CheckOnClose", TSlotUse::Check},
    {"SIStudentNamesUnit.EditApply", TSlotUse::Edit},
    {"SIStudentsCompareFilesUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIStudentsCompareFilesUnit.sgClick", TSlotUse::Cell},
    {"SIStudentsCompareFilesUnit.sgDblClick", TSlotUse::Cell},
    {"SIOptionDetailsUnit.FormatDisplay", TSlotUse::Void},
    {"SIOptionDetailsUnit.SetColourLegends", TSlotUse::Void},
    {"SIOptionDetailsUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIOptionDetailsUnit.CheckOnClose", TSlotUse::Check},
    {"SIOptionDetailsUnit.EditApply", TSlotUse::Edit},
    {"SIPreferenceSummaryUnit.FormatDisplay", TSlotUse::Void},
    {"SIPreferenceSummaryUnit.SetColourLegends", TSlotUse::Void},
    {"SIPreferenceSummaryUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIPreferenceSummaryUnit.EditApply", TSlotUse::Edit},
    {"SIPreferencesMouse1Unit.FormatDisplay", TSlotUse::Void},
    {"SIPreferencesMouse1Unit.SetColourLegends", TSlotUse::Void},
    {"SIPreferencesMouse1Unit.ButtonsEnabled", TSlotUse::Void},
    {"SIPreferencesMouse1Unit.sgDblClick", TSlotUse::Cell},
    {"SIPreferencesMouse1Unit.DeletePreference", TSlotUse::Button},
    {"SIPreferencesMouse1Unit.InsertPreference(false)", TSlotUse::Button},
    {"SIPreferencesMouse3Unit.FormatDisplay", TSlotUse::Void},
    {"SIPreferencesMouse3Unit.ButtonsEnabled", TSlotUse::Void},
    {"SIPreferencesMouse3Unit.CheckOnClose", TSlotUse::Check},
    {"SIPreferencesMouse3Unit.sgDblClick", TSlotUse::Cell},
    {"SIPreferencesMouse3Unit.DeletePreference", TSlotUse::Button},
    {"SIPreferencesMouse3Unit.InsertPreference(false)", TSlotUse::Button},
    {"SIPreferencesKeyboardUnit.FormatDisplay", TSlotUse::Void},
    {"SIPreferencesKeyboardUnit.EditApply", TSlotUse::Edit},
    {"SIPreferencesKeyboardUnit.DeletePreference", TSlotUse::Button},
    {"SITalliesUnit.FormatDisplay", TSlotUse::Void},
    {"SITalliesUnit.SetColourLegends", TSlotUse::Void},
    {"SITalliesUnit.ButtonsEnabled", TSlotUse::Void},
    {"SITalliesUnit.CheckOnClose", TSlotUse::Check},
    {"SITalliesUnit.EditApply", TSlotUse::Edit},
    {"SITalliesUnit.QuickEditApply", TSlotUse::Quick},
    {"SIOptionConstraintsUnit.FormatDisplay", TSlotUse::Void},
    {"SIOptionConstraintsUnit.SetColourLegends", TSlotUse::Void},
    {"SIOptionConstraintsUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIOptionConstraintsUnit.CheckOnClose", TSlotUse::Check},
    {"SIOptionConstraintsUnit.EditApply", TSlotUse::Edit},              // the note of a group
    {"SIOptionConstraintsUnit.EditApplySubGrid", TSlotUse::Edit},       // a sub-grid constraint
    {"SIOptionConstraintsUnit.QuickEditApply", TSlotUse::Quick},
    {"SIOptionConstraintsUnit.sgClick", TSlotUse::Cell},
    {"SIOptionConstraintsUnit.EditGroup", TSlotUse::Button},
    {"SIOptionConstraintsUnit.EditLines", TSlotUse::Cell},              // the lines of the sub-grids
    {"SIPrerequisitesUnit.FormatDisplay", TSlotUse::Void},
    {"SIPrerequisitesUnit.ButtonsEnabled", TSlotUse::Void},
    {"SIPrerequisitesUnit.sgClick", TSlotUse::Cell},
    {"SIPrerequisitesUnit.AddPrerequisite", TSlotUse::Cell},
    {"SPDevelopGridUnit.FormatDisplay", TSlotUse::Void},
    {"SPDevelopGridUnit.ButtonsEnabled", TSlotUse::Void},
    {"SPDevelopGridUnit.OnClose", TSlotUse::Void},
    {"SPDevelopGridUnit.sgClick", TSlotUse::Cell},
    {"SPDevelopGridUnit.AddClass", TSlotUse::Button},
    {"SPDevelopGridUnit.DeleteClass", TSlotUse::Button},
    {"SPDevelopGridUnit.EndSame", TSlotUse::Void},
    {"SPAssignToStudentUnit.FormatDisplay", TSlotUse::Void},
    {"SPAssignToStudentUnit.SetColourLegends", TSlotUse::Void},
    {"SPAssignToStudentUnit.ButtonsEnabled", TSlotUse::Void},
    {"SPAssignToStudentUnit.CheckOnClose", TSlotUse::Check},
    {"SPAssignToStudentUnit.sgDblClick", TSlotUse::Cell},
    {"SPDivideStudentsUnit.FormatDisplay", TSlotUse::Void},
    {"SPDivideStudentsUnit.SetColourLegends", TSlotUse::Void},
    {"SPDivideStudentsUnit.ButtonsEnabled", TSlotUse::Void},
    {"SPDivideStudentsUnit.QuickEditApply", TSlotUse::Quick},
    {"SPDivideStudentsUnit.PasteFromClipboard", TSlotUse::Void},
    {"SPDivideStudentsUnit.AllowDrop", TSlotUse::Drop},
    {"SPEditGridReportUnit.FormatDisplay", TSlotUse::Void},
    {"SPEditGridReportUnit.ButtonsEnabled", TSlotUse::Void},
    {"SPEditGridReportUnit.QuickEditApply", TSlotUse::Quick},
    {"SPEditGridReportUnit.EditCell", TSlotUse::Button},
    {"SPSRReportsUnit.FormatDisplay", TSlotUse::Void},
    {"SPSRReportsUnit.SetColourLegends", TSlotUse::Void},
    {"SPSRReportsUnit.ButtonsEnabled", TSlotUse::Void},
    {"SPSRReportsUnit.QuickEditApply", TSlotUse::Quick},
    {"SPSRReportsUnit.PasteFromClipboard", TSlotUse::Void},
    {"TDisplaySettingsSOF.ShowModal", TSlotUse::Dialog},
};

// Returns whether a routine was called, which FormatDisplaySO uses to fall back to the plain list.
bool Run(const QString& ASlot) { return CallTaskRoutine<TVoid>(ASlot); }
bool RunButton(const QString& ASlot) { return CallTaskRoutine<TButtonRoutine>(ASlot, -1); }  // not from a button
bool RunCell(const QString& ASlot, int ACol, int ARow) { return CallTaskRoutine<TCell>(ASlot, ACol, ARow); }
bool RunQuick(const QString& ASlot, int ACol, int ARow, const QString& Value) {
  return CallTaskRoutine<TQuick>(ASlot, ACol, ARow, Value);
}

// The tasks whose unit sets their display up; the others show their list as it stands.
bool UnitFormats(TTaskSO ATask) {
  // These three tasks have a unit for other events, such as clicks or pasting, but are listed in
  // the ordinary way.
  return UnitOf(ATask) && ATask != SIStudentsCompareFiles && ATask != SPSetsNotAssign && ATask != SPSetsDividedClass;
}

// The legend a task shows: its unit's, or that of the task whose legend it shares.
QString LegendSlot(TTaskSO ATask) {
  // The three preference tasks share one legend, so they all lead to the first mouse unit's
  // routine. Sharing a unit is not enough to get a legend: SIConflictMatrix belongs to
  // SITalliesUnit, yet is not named here and gets an empty name.
  switch (ATask) {
    case SIParameters:
    case SIStudentNames:
    case SIOptionDetails:
    case SIStudentPreferencesSummary:
    case SIStudentsNominatingOption:
    case SIStudentsNominatingOptions:
    case SITallies:
    case SIOCSubGridConstraints:
    case SPAssignedSummary:
    case SPAssignToStudent:
    case SPDivideStudents: return Slot(ATask, "SetColourLegends");
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SIPreferencesKeyboard: return Slot(SIPreferencesMouse1, "SetColourLegends");
    default: return QString();
  }
}

// Narrower than UnitOf on purpose of the tasks named: SIAddPrerequisites has its buttons updated,
// while SIViewPrerequisiteOptions in the same unit does not.
QString ButtonsSlot(TTaskSO ATask) {
  switch (ATask) {
    case SIStudentNames:
    case SIStudentsCompareFiles:
    case SIAssignStudentsToSets:
    case SIOptionDetails:
    case SIStudentPreferencesSummary:
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SITallies:
    case SILinkPrerequisiteFiles:
    case SIAddPrerequisites:
    case SPDevelopGrid:
    case SPEditGridReport:
    case SPStudentsNotEnough:
    case SPMissedOptions:
    case SPNotAssignStudents:
    case SPSetsNotAssign:
    case SPAssignToStudent:
    case SPDivideStudents:
    case SPSetsDividedClass: return Slot(ATask, "ButtonsEnabled");
    default:
      return OptionConstraintGroupTask(ATask) || InRange(ATask, SIOCLineJoins, SIOCSubGridConstraints)
                 ? Slot(ATask, "ButtonsEnabled")
                 : QString();
  }
}

// Sub-grid constraints have a routine of their own because the general one of that unit takes the
// note of a group. A task not covered gives an empty name, and EditApplySO then refuses the edit.
QString EditApplySlot(TTaskSO ATask) {
  switch (ATask) {
    case SIParameters:
    case SIStudentNames:
    case SIOptionDetails:
    case SIStudentPreferencesSummary:
    case SIPreferencesKeyboard:
    case SITallies: return Slot(ATask, "EditApply");
    case SIOCSubGridConstraints: return Slot(ATask, "EditApplySubGrid");
    default: return OptionConstraintGroupTask(ATask) ? Slot(ATask, "EditApply") : QString();
  }
}

}  // namespace

// Sorted, so the result does not depend on the order of the table.
QStringList TaskUnitSlotNamesSO() {
  QStringList names;
  for (const TSlotUse& use : kSlots) names << QString::fromLatin1(use.name);
  names.sort();
  return names;
}

// The switch turns the kind, known only at run time, into the template argument that fixes the
// signature. A new kind needs a case here, or its names are never declared.
void DeclareDisplayRoutinesSO() {
  for (const TSlotUse& use : kSlots) {
    const QString name = QString::fromLatin1(use.name);
    switch (use.kind) {
      case TSlotUse::Void: DeclareTaskRoutine<TVoid>(name); break;
      case TSlotUse::Check: DeclareTaskRoutine<TCheck>(name); break;
      case TSlotUse::Edit: DeclareTaskRoutine<TEdit>(name); break;
      case TSlotUse::Quick: DeclareTaskRoutine<TQuick>(name); break;
      case TSlotUse::Cell: DeclareTaskRoutine<TCell>(name); break;
      case TSlotUse::Button: DeclareTaskRoutine<TButtonRoutine>(name); break;
      case TSlotUse::Drop: DeclareTaskRoutine<TDrop>(name); break;
      case TSlotUse::Dialog: DeclareTaskRoutine<TDialog>(name); break;
    }
  }
}

void FormatDisplaySO() {
  if (!MiscSO || !Project) return;
  TAdvStringGrid* asg = GetAsg();
  // Without data the unit is not called at all; the memo or the grid shows the absent-data display
  // instead.
  if (IfDataAbsentSO()) {
    if (Project->FindIfTaskUsesMemo()) {
      if (QPlainTextEdit* memo = GetMemo()) DefaultListMemo(memo);
    } else if (asg) {
      sgNilData(asg, DataAbsentMessageSO());
    }
    return;
  }
  const TTaskSO task = CurrentTask();
  if (Project->FindIfTaskUsesMemo()) {
    // A memo task is handled before the units are tried, so its unit's FormatDisplay does not run.
    TheListMemo(GetMemo());
  } else if (UnitFormats(task) && Run(Slot(task, "FormatDisplay"))) {
    // the unit set the display up
  } else if (!CurrentListRoutineSO().isEmpty()) {
    MainList();  // the list as it stands: the unit is not installed, or the task has none
  } else if (asg) {
    DefaultListAsg(asg);
  }
  // Fetched again, as the listing has run since the first call. Edit mode needs more than one row,
  // because a lone row would be just the heading.
  asg = GetAsg();
  if (CanEditTaskSO() && asg && asg->RowCount() > 1) SetAsgEditMode(true);
}

void SetColourLegendsSO() {
  if (MiscSO) Run(LegendSlot(CurrentTask()));
}

void sbButtonsEnabledSO() {
  if (!MiscSO || IfDataAbsentSO()) return;
  const TTaskSO task = CurrentTask();
  // SIParametersUnit has no button routine in the table; its one button simply follows the grid's
  // edit mode.
  if (task == SIParameters)
    sbButtonActive(QStringLiteral("EditDisplay"), GetAsgEditMode());
  else
    Run(ButtonsSlot(task));
}

// True lets the user leave the task. Only a bound check that returns false holds them back.
bool CheckOnCloseSO() {
  const TTaskSO task = CurrentTask();
  QString slot;
  switch (task) {
    case SIParameters:
    case SIStudentNames:
    case SIOptionDetails:
    case SITallies:
    case SIOCSubGridConstraints:
    case SPAssignToStudent: slot = Slot(task, "CheckOnClose"); break;
    // Both mouse tasks are checked by the third mouse unit, the only one of the two with such a
    // routine in kSlots.
    case SIPreferencesMouse1:
    case SIPreferencesMouse3: slot = Slot(SIPreferencesMouse3, "CheckOnClose"); break;
    // The develop grid is told that it closes but has no say in it, so the answer is true whatever
    // OnClose does.
    case SPDevelopGrid: Run(Slot(task, "OnClose")); return true;
    default: return true;
  }
  const std::function<TCheck> check = TaskRoutine<TCheck>(slot);
  return !check || check();
}

// A task that returns true here needs a name from EditApplySlot too; otherwise its cells open for
// editing and each value is turned down.
bool CanEditTaskSO() {
  switch (CurrentTask()) {
    case SIParameters:
    case SIStudentNames:
    case SIOptionDetails:
    case SIStudentPreferencesSummary:
    case SIPreferencesKeyboard:
    case SITallies:
    case SIOCNotNominated:
    case SIOCNominated:
    case SIOCMoreThan:
    case SIOCLessThan:
    case SIOCEqual:
    case SIOCResources:
    case SIOCJoins:
    case SIOCExclusiveJoins:
    case SIOCSubGridConstraints: return true;
    default: return false;
  }
}

bool EditApplySO(int ACol, int ARow, const QString& Value) {
  const std::function<TEdit> apply = TaskRoutine<TEdit>(EditApplySlot(CurrentTask()));
  // Either no routine or a refused value ends here, before the column is resized, and the caller
  // learns that the edit did not take.
  if (!apply || !apply(ACol, ARow, Value)) return false;
  if (TAdvStringGrid* asg = GetAsg()) asg->AutoSizeCol(ACol, 20);
  return true;
}

void QuickEditApplySO(int ACol, int ARow, const QString& Value) {
  const TTaskSO task = CurrentTask();
  switch (task) {
    case SIStudentNames:
    case SIOptionDetails: {
      // These two units have no quick routine and reuse the normal one. It gets the column from
      // GetAsgQuickEditCol, not ACol, while the cell written below is the one at ACol.
      const std::function<TEdit> apply = TaskRoutine<TEdit>(Slot(task, "EditApply"));
      if (apply) apply(GetAsgQuickEditCol(), ARow, Value);
      break;
    }
    case SIAssignStudentsToSets:
    case SITallies:
    case SIOCSubGridConstraints:
    case SPEditGridReport:
    case SPSetsNotAssign:
    case SPSetsDividedClass: RunQuick(Slot(task, "QuickEditApply"), ACol, ARow, Value); break;
    default: return;
  }
  // Runs after the unit's routine. The set tasks are left out, so for them nothing is written to
  // the cell here.
  if (In(task, {SIStudentNames, SIOptionDetails, SITallies, SIOCSubGridConstraints, SPEditGridReport}))
    if (TAdvStringGrid* asg = GetAsg()) asg->SetCells(ACol, ARow, Value);
}

void AsgClickDisplaySO(int ACol, int ARow) {
  if (!MiscSO) return;
  const TTaskSO task = CurrentTask();
  switch (task) {
    case SIStudentsCompareFiles:
    case SIAddPrerequisites:
    // Returning skips the SuppList call at the end; the develop grid breaks instead and therefore
    // gets both its own click routine and SuppList.
    case SIOCSubGridConstraints: RunCell(Slot(task, "sgClick"), ACol, ARow); return;
    case SPDevelopGrid: RunCell(Slot(task, "sgClick"), ACol, ARow); break;
    case SPAssignToStudent:
    case SPSetsDividedClass: AsgRefresh(); return;
    default:
      if (OptionConstraintGroupTask(task)) RunCell(Slot(task, "sgClick"), ACol, ARow);
      break;
  }
  SuppList();
}

// Each task has one meaning for a double click, and every case returns. Tasks not named do
// nothing, except the option-constraint groups.
void AsgDblClickDisplaySO(int ACol, int ARow) {
  if (!MiscSO) return;
  const TTaskSO task = CurrentTask();
  switch (task) {
    case SIStudentsCompareFiles:
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SPAssignToStudent: RunCell(Slot(task, "sgDblClick"), ACol, ARow); return;
    case SIAssignStudentsToSets:
    case SPSetsNotAssign:
    case SPSetsDividedClass: Run(Slot(task, "PasteFromClipboard")); return;
    case SIAddPrerequisites: RunCell(Slot(task, "AddPrerequisite"), ACol, ARow); return;
    case SIOCLineJoins:
    case SIOCLineRestrictions:
    case SIOCSubGridConstraints: RunCell(Slot(task, "EditLines"), ACol, ARow); return;
    // A double click acts like the Add Class button, with -1 passed in place of a button.
    case SPDevelopGrid: RunButton(Slot(task, "AddClass")); return;
    case SPEditGridReport: RunButton(Slot(task, "EditCell")); return;
    case SPAssignedSummary: TaskChangeSO(SPAssignToStudent); return;
    default:
      // Rows 0 and 1 do not open a group; the first row that does is row 2.
      if (OptionConstraintGroupTask(task) && ARow > 1) RunButton(Slot(task, "EditGroup"));
      return;
  }
}

// Ticking a check box changes nothing in this module, but the grid rules are still given a handler
// to call.
void AsgChkClickSO(int, int, bool) {}

// Also serves the grid's ellipsis button, as InstallOptionsDisplay binds both to it.
void DeleteKeySO() {
  const TTaskSO task = CurrentTask();
  switch (task) {
    case SIPreferencesMouse1:
    case SIPreferencesMouse3:
    case SIPreferencesKeyboard: RunButton(Slot(task, "DeletePreference")); return;
    case SPDevelopGrid: RunButton(Slot(task, "DeleteClass")); return;
    default: return;
  }
}

void InsertKeySO() {
  const TTaskSO task = CurrentTask();
  switch (task) {
    case SIPreferencesMouse1:
    // The "(false)" is part of the registered name and not an argument, so it must be spelled
    // exactly as in kSlots.
    case SIPreferencesMouse3: RunButton(Slot(task, "InsertPreference(false)")); return;
    case SPDevelopGrid: RunButton(Slot(task, "AddClass")); return;
    default: return;
  }
}

// On the keyboard preferences Esc lists the grid again; on the develop grid it ends a same
// selection.
void EscResponseSO() {
  switch (CurrentTask()) {
    case SIPreferencesKeyboard: MainListColRow(); return;
    case SPDevelopGrid: Run(Slot(SPDevelopGrid, "EndSame")); return;
    default: return;
  }
}

void ClipBoardPasteSO() {
  const TTaskSO task = CurrentTask();
  // The same three tasks paste on a double click, so a change to one list belongs in the other
  // too.
  if (task == SIAssignStudentsToSets || task == SPSetsNotAssign || task == SPSetsDividedClass)
    Run(Slot(task, "PasteFromClipboard"));
}

// Only the divided-class sets restrict where something may be dropped. Without a bound routine the
// drop is allowed there as well.
bool AllowDropSO(int ACol) {
  if (CurrentTask() != SPSetsDividedClass) return true;
  const std::function<TDrop> allow = TaskRoutine<TDrop>(Slot(SPSetsDividedClass, "AllowDrop"));
  return !allow || allow(ACol);
}

int DisplaySettingsSO() {
  // This name belongs to a dialog and not to a task's unit, so it is written out instead of built
  // by Slot. With nothing bound the result is 0.
  const std::function<TDialog> show = TaskRoutine<TDialog>(QStringLiteral("TDisplaySettingsSOF.ShowModal"));
  return show ? show() : 0;
}

// Binds the five routines that units have in common; empty members are passed over, so a unit
// fills in only what it offers. AUnit must be spelled as UnitOf returns it, since the events look
// the routine up under that name.
void BindUnitSO(const QString& AUnit, const TUnitRoutinesSO& ARoutines) {
  const auto name = [&AUnit](const char* ARoutine) { return AUnit + '.' + QLatin1String(ARoutine); };
  if (ARoutines.FormatDisplay) BindTaskRoutine<TVoid>(name("FormatDisplay"), ARoutines.FormatDisplay);
  if (ARoutines.ButtonsEnabled) BindTaskRoutine<TVoid>(name("ButtonsEnabled"), ARoutines.ButtonsEnabled);
  if (ARoutines.SetColourLegends) BindTaskRoutine<TVoid>(name("SetColourLegends"), ARoutines.SetColourLegends);
  if (ARoutines.CheckOnClose) BindTaskRoutine<TCheck>(name("CheckOnClose"), ARoutines.CheckOnClose);
  if (ARoutines.EditApply) BindTaskRoutine<TEdit>(name("EditApply"), ARoutines.EditApply);
}

void InstallOptionsDisplay() {
  // Comes first so that the names are declared before the unit installers at the end run.
  DeclareDisplayRoutinesSO();
  DisplaySO.FormatDisplay = FormatDisplaySO;
  DisplaySO.sbButtonsEnabled = sbButtonsEnabledSO;
  DisplaySO.SetColourLegends = SetColourLegendsSO;
  // The wrapper drops the dialog's result, which this event has no use for.
  DisplaySO.DisplaySettings = [] { DisplaySettingsSO(); };
  DisplaySO.AsgClickDisplay = AsgClickDisplaySO;
  DisplaySO.CheckOnClose = CheckOnCloseSO;
  TGridModuleRules& rules = GridRules(SO);
  rules.CheckOnClose = CheckOnCloseSO;
  rules.CanEditTask = CanEditTaskSO;
  rules.AsgChkClick = AsgChkClickSO;
  // The rule also receives a row, which plays no part in the decision.
  rules.AllowDrop = [](int ACol, int) { return AllowDropSO(ACol); };
  rules.DeleteKey = DeleteKeySO;
  rules.EllipsBtnClick = [](QString&) { DeleteKeySO(); };
  rules.InsertKey = InsertKeySO;
  // The rule hands over a changeable text, but EditApplySO takes it as const, so a unit cannot
  // alter what was typed by this route.
  rules.EditApply = [](int ACol, int ARow, QString& Value) { return EditApplySO(ACol, ARow, Value); };
  rules.QuickEditApply = QuickEditApplySO;
  rules.ClipBoardPaste = ClipBoardPasteSO;
  rules.EscResponse = EscResponseSO;
  rules.AsgDblClickDisplay = AsgDblClickDisplaySO;
  InstallOptionsCellEditRules();
  InstallOptionsCellLookRules();
  // From here the units install themselves. A new unit needs its call here, besides its entries in
  // UnitOf and kSlots.
  InstallDevelopGridUnit();
  InstallTalliesUnit();
  InstallOptionDetailsUnit();
  InstallPreferencesUnit();
  InstallPreferenceSummaryUnit();
  InstallOptionConstraintsUnit();
  InstallPrerequisitesUnit();
  InstallCopyNomination();
  InstallParametersUnit();
  InstallStudentNamesUnit();
  InstallStudentsCompareFilesUnit();
  InstallStudentSetsUnit();
  InstallDivideStudentsUnit();
  InstallAssignToStudentUnit();
  InstallReportsUnits();
}
