/*
 * Runs the roll-class grid: it sets button states, writes typed cells into the model and deletes
 * roll classes. EditApply carries a changed code on to the lists that depend on it, because
 * lookups here also match a roll class by its code. Both deletion routes pass CheckOnDelete before
 * RemoveRollClass, which clears the dependents and frees the record last.
 * InstallRollClassNamesUnit binds the functions to the names by which the frame reaches them.
 */
#include "timetable/screens/ti_roll_class_names_unit.h"

#include "core/messages.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

using namespace NameListUnit;

namespace TIRollClassNamesUnit {
namespace {

int RollClassCount() { return RollClassList() ? RollClassList()->Count() : 0; }

// A set holds classes rather than roll classes, so the match goes from each class through its
// class group; a null class or one without a class group counts as no match.
bool SetHasRollClass(const TSameTeacherTD* ASet, const TRollClassTD* ARollClass) {
  for (const TClassTD* c : ASet->_ListClasses)
    if (c && c->GetClassGroup() && c->GetClassGroup()->GetRollClass() == ARollClass) return true;
  return false;
}

// Groups are matched by the roll class's code, not by pointer, so this relies on the groups
// carrying the current code.
bool RuleHasRollClass(const TAdjacentAllocationTD* ARule, const TRollClassTD* ARollClass) {
  for (TGroupTD* group : ARule->_ListGroups)
    if (IfRollClassCodeInGroup(ARollClass->GetCode(), group)) return true;
  return false;
}

// The roll class with its band, same-teacher sets, adjacent allocations and class groups.
void RemoveRollClass(TRollClassTD* ARollClass) {
  if (!ARollClass) return;
  // Dependents go first, while the roll class and its class groups still exist: the searches below
  // read its code or compare its pointer.
  if (TBandTDList* bands = BandList())
    if (TBandTD* band = bands->BandFromRollClass(ARollClass)) bands->DeleteBand(band);
  if (SameTeacherTDList)
    for (TSameTeacherTD* set : SameTeacherTDList->Records())
      if (SetHasRollClass(set, ARollClass)) SameTeacherTDList->DeleteAndFree(set);
  if (AdjacentAllocationTDList)
    for (TAdjacentAllocationTD* rule : AdjacentAllocationTDList->Records())
      if (RuleHasRollClass(rule, ARollClass)) AdjacentAllocationTDList->DeleteAndFree(rule);
  // Class groups follow the same-teacher sets because SetHasRollClass reaches the roll class
  // through them; the group list is updated once they are gone.
  for (TClassGroupTD* classGroup : ListClassGroupsFromRollClass(ARollClass)) DeleteClassGroupObjFromLists(classGroup);
  if (TGroupTDList* groups = GroupList()) groups->UpdateList();
  // The dictionary is dropped before the record is freed, and the free comes last because every
  // step above still needs ARollClass.
  DiscardRollClassAndClassNameCodeDictionary();
  if (TRollClassTDList* rollClasses = RollClassList()) rollClasses->DeleteAndFree(ARollClass);
}

}  // namespace

void SetColourLegends() { DuplicateLegend(RollClassList(), true, QStringLiteral("Duplicate names/codes")); }

void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const bool addMode = GetAsgAddMode();
  const bool idle = !addMode && !quickEdit;
  const int rollClasses = RollClassCount();
  const TAdvStringGrid* asg = GetAsg();
  // With three roll classes, neither mode on and the cursor in column 3, all six buttons are
  // enabled; with one roll class Sort goes off. QuickEdit is tied to column 3, the year level.
  EnableButtons({{"Add", !quickEdit},
                 {"Delete", idle && rollClasses >= 1},
                 {"DeleteAll", idle && rollClasses >= 1},
                 {"Sort", idle && rollClasses >= 2},
                 {"Import", idle},
                 {"QuickEdit", !addMode && rollClasses >= 1 && asg && asg->Col() == 3}});
  ShowModesActive();
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TRollClassTD* rollClass = RecordOfGridRowAs<TRollClassTD>(RollClassList(), ARow);
  if (!rollClass) return;
  switch (ACol) {
    case 1:
      // An unchanged code stops here, so retyping the same value refreshes no dependents and does
      // not raise the student check.
      if (rollClass->GetCode() == Value) return;
      rollClass->SetCode(Value);
      // The dependent lists refresh their codes only after SetCode, so that they pick up the new
      // value.
      if (TMRCGTDList* mrcgs = MRCGList()) mrcgs->CodeUpdate();
      if (TClassGroupTDList* classGroups = ClassGroupList()) classGroups->CodeUpdate();
      if (TGroupTDList* groups = GroupList()) groups->CodeUpdate();
      DiscardRollClassAndClassNameCodeDictionary();
      if (StudentFileTDList && StudentFileTDList->Count() > 0) UpdateStudentCheckTD = true;
      SetColourLegends();
      break;
    case 2:
      rollClass->SetName(Value);
      SetColourLegends();
      break;
    case 3:
      // Without a year level list the record's year level is set to null.
      rollClass->SetYearLevel(YearLevelList() ? YearLevelList()->ItemFromCode(Value) : nullptr);
      break;
    default: break;
  }
}

// The holders are tested in a fixed order and only the first one found is reported, so a roll
// class in both a band and a same-teacher set is refused twice before it can go. Null is refused
// silently.
bool CheckOnDelete(TRollClassTD* ARollClass) {
  if (!ARollClass) return false;
  const QString code = ARollClass->GetCode();
  const auto refuse = [&code](const QString& what) {
    ShowInfo("Remove the " + what + " that contain Roll Class " + code + " first.");
    return false;
  };
  if (IfRollClassInAnyMRCG(ARollClass)) return refuse(QStringLiteral("Multi Roll Class Group(s)"));
  if (IfRollClassInAnyBand(ARollClass)) return refuse(QStringLiteral("band(s)"));
  if (IfRollClassInAnySameTeacher(ARollClass)) return refuse(QStringLiteral("Same Teacher Set(s)"));
  if (IfRollClassInAnyAdjacentAllocation(ARollClass)) return refuse(QStringLiteral("Adjacent Allocation(s)"));
  if (ARollClass->GetBlocks() > 0)
    return ShowQuestion("Roll Class " + code + " contains classes that will be deleted. Do you want to proceed?");
  return true;
}

void DeleteRollClass() {
  TRollClassTD* rollClass = RecordOfGridRowAs<TRollClassTD>(RollClassList());
  if (!rollClass || !CheckOnDelete(rollClass)) return;
  RemoveRollClass(rollClass);
  ChangedRebuild();
}

void DeleteAllRollClass() {
  if (DeleteAllAsked(RollClassList(), QStringLiteral("Delete all roll class names?"), [](TBaseName* record) {
        // Each record goes through the same check as a single deletion, so a roll class that is
        // still held is reported and kept while the others go.
        auto* rollClass = static_cast<TRollClassTD*>(record);
        if (CheckOnDelete(rollClass)) RemoveRollClass(rollClass);
      }))
    MainList();
}

}  // namespace TIRollClassNamesUnit

void InstallRollClassNamesUnit() {
  using namespace TIRollClassNamesUnit;
  BindUnit("TIRollClassNamesUnit", MainList, ButtonsEnabled, SetColourLegends, EditApply);
  BindTaskRoutine<TButtonRoutine>("DeleteRollClass", [](int) { DeleteRollClass(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllRollClass", [](int) { DeleteAllRollClass(); });
}
