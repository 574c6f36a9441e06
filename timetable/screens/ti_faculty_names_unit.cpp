/*
 * Maintains the list of faculties: edits in the grid, deletions, and a starting set built from the
 * subject codes of the class names. Edits reach the model through EditApply, which notes a changed
 * load limit in UpdateLoadLimit; CheckOnClose reads that flag on leaving and offers to copy the
 * limits to the teachers. Both deletions spare a faculty that a faculty group uses.
 * AddTeachersOfFacultyClasses stands outside the namespace because the teachers-in-faculties task
 * uses it too.
 */
#include "timetable/screens/ti_faculty_names_unit.h"

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "core/project.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"
#include "ui/grid/list_methods.h"

// Walks every class of every class group and compares the faculty of its class name by pointer. A
// class without a teacher or a class name is skipped, and a teacher with two classes in the
// faculty is counted once. Calling it again adds nobody new and returns 0. The teachers are
// appended as found, so callers sort afterwards.
int AddTeachersOfFacultyClasses(TFacultyTD* AFaculty) {
  TClassGroupTDList* groups = ClassGroupList();
  if (!AFaculty || !groups) return 0;
  int added = 0;
  for (TClassGroupTD* group : groups->Records())
    for (TClassTD* aClass : group->_ListClasses) {
      TTeacherTD* teacher = aClass->GetTeacher();
      if (teacher && aClass->GetClassName() && aClass->GetClassName()->GetFaculty() == AFaculty &&
          !AFaculty->ContainsTeacher(teacher)) {
        // Added straight to the list, not through AddTeacher, so no load record is made; a caller
        // that wants one has to call ResetTeacherLoads.
        AFaculty->_ListTeachers.Add(teacher);
        ++added;
      }
    }
  return added;
}

namespace TIFacultyNamesUnit {

// Set by EditApply, and cleared by FormatDisplay or by a Yes in CheckOnClose. After a No it stays
// set.
bool UpdateLoadLimit = false;

namespace {

int FacultyCount() { return FacultyList() ? FacultyList()->Count() : 0; }

// A row of -1 stands for the cursor row, as DeleteFaculty uses it. Rows without a faculty, such as
// the totals row, give null.
TFacultyTD* FacultyOfRow(int ARow) { return NameListUnit::RecordOfGridRowAs<TFacultyTD>(FacultyList(), ARow); }

bool InFacultyGroup(const TFacultyTD* AFaculty) {
  const TFacultyGroupTDList* groups = FacultyGroupList();
  // Either sign is enough: the faculty's own link to a group, or a group that lists it.
  return AFaculty->GetFacultyGroup() || (groups && groups->ObjectFromFaculty(AFaculty));
}

bool InSameTeacherSet(const TFacultyTD* AFaculty) {
  if (!SameTeacherTDList) return false;
  for (const TSameTeacherTD* set : SameTeacherTDList->Records())
    if (set->fFaculty == AFaculty) return true;
  return false;
}

void Changed() {
  if (Project) Project->SetDataHasChanged();
}

}  // namespace

void FormatDisplay() {
  if (GetHeader() && FacultyList()) lblSelected1(ltFacultyTD);
  MainList();
  UpdateLoadLimit = false;
}

void SetColourLegends() {
  const TFacultyTDList* faculties = FacultyList();
  NameListUnit::DuplicateLegend(faculties, true, QStringLiteral("Duplicate names/codes"));
}

void ButtonsEnabled() {
  const bool quickEdit = QuickEditOn();
  const bool addMode = GetAsgAddMode();
  const int faculties = FacultyCount();
  const TAdvStringGrid* asg = GetAsg();
  sbButtonEnabled(QStringLiteral("Add"), !quickEdit);
  // Column 7 holds the load limit, the one column open to quick edit.
  sbButtonEnabled(QStringLiteral("QuickEdit"), faculties >= 1 && asg && asg->Col() == 7);
  sbButtonEnabled(QStringLiteral("Delete"), !addMode && !quickEdit && faculties >= 1);
  sbButtonEnabled(QStringLiteral("DeleteAll"), !addMode && !quickEdit && faculties >= 1);
  sbButtonEnabled(QStringLiteral("Sort"), !addMode && !quickEdit && faculties >= 2);
  // Offered only while there are no faculties, so the defaults start from an empty list.
  sbButtonEnabled(QStringLiteral("Default"), faculties == 0);
  sbButtonEnabled(QStringLiteral("Import"), !addMode && !quickEdit);
  sbButtonActive(QStringLiteral("Add"), addMode);
  sbButtonActive(QStringLiteral("QuickEdit"), quickEdit);
}

// Name and code must not be empty, but a duplicate is accepted and shown through the legend, which
// is why the legend is refreshed after either edit. Column 7 returns early because a limit has no
// part in it.
bool EditApply(int ACol, int ARow, const QString& Value) {
  TFacultyTD* faculty = FacultyOfRow(ARow);
  if (!faculty) return false;
  switch (ACol) {
    case 1:
      if (Value.isEmpty()) return false;
      faculty->SetName(Value);
      break;
    case 2:
      if (Value.isEmpty()) return false;
      faculty->SetCode(Value);
      break;
    case 7: {
      // "Nil" means no limit and is stored as 0. Other text is read in hundredths, so "12.5"
      // becomes 1250.
      const int limit = Value == QLatin1String("Nil") ? 0 : DecimalRead(Value);
      // Entering the same limit again succeeds without setting the flag, so no question follows on
      // leaving.
      if (limit != faculty->GetLoadLimit()) {
        faculty->SetLoadLimit(limit);
        UpdateLoadLimit = true;
      }
      return true;
    }
    default: return false;
  }
  SetColourLegends();
  return true;
}

void sgClick(int ACol, int) {
  if (ACol == 7 || (ACol >= 3 && ACol <= 5))
    SuppList();
  else
    SupplistVisibleFalse();
}

bool CheckOnClose() {
  // The flag is tested first, so without a changed limit no question appears. Neither answer keeps
  // the user on the display, since the result is true in every case.
  if (UpdateLoadLimit && ShowQuestion(QStringLiteral("Reset all individual teacher faculty limits to values on this display?"))) {
    if (TFacultyTDList* faculties = FacultyList()) faculties->UpdateTeacherLoadLimit();
    Changed();
    UpdateLoadLimit = false;
  }
  return true;
}

void DeleteFaculty() {
  TFacultyTD* faculty = FacultyOfRow(-1);
  if (!faculty) return;
  // Both obstacles are checked before the confirmation, so the user is not asked to confirm a
  // deletion that would then be refused.
  if (InFacultyGroup(faculty)) {
    ShowInfo(QStringLiteral("Remove the Faculty Group that contains this Faculty first."));
    return;
  }
  if (InSameTeacherSet(faculty)) {
    ShowInfo(QStringLiteral("Remove the Same Teacher Set(s) that contain this Faculty first."));
    return;
  }
  if (!ShowQuestion("Delete faculty " + faculty->GetName() + "?")) return;
  DeleteFacultyObjFromLists(faculty);
  Changed();
  MainListColRow();
  lblSelectedCaption(ltFacultyTD);
}

void DeleteAllFaculties() {
  TFacultyTDList* faculties = FacultyList();
  if (!faculties || faculties->IsEmpty()) return;
  if (!ShowQuestionNo(QStringLiteral("Delete all faculties?"))) return;
  // Runs from the end because each deletion shortens the list and would shift the items still to
  // be visited. Unlike the single deletion, this one does not stop at same-teacher sets.
  for (int i = faculties->Count() - 1; i >= 0; --i) {
    TFacultyTD* faculty = faculties->Item(i);
    if (!InFacultyGroup(faculty)) DeleteFacultyObjFromLists(faculty);
  }
  Changed();
  if (faculties->Count() > 0)
    ShowInfo(QString::number(faculties->Count()) +
             " faculties were not deleted. The Faculty Groups that contain these faculties must be deleted first.");
  lblSelectedCaption(ltFacultyTD);
  MainList();
}

// A class name without a subject code gets no faculty; one without a subject name gives its subject
// code as the new faculty's name.
void DefaultFaculties() {
  TFacultyTDList* faculties = FacultyList();
  TClassNameTDList* classNames = ClassNameList();
  if (!faculties || !classNames) return;
  if (!ShowQuestion(QStringLiteral("Default faculties will be created based on existing subject names and codes and "
                                   "populated with existing classes and teachers assigned to these classes. Do you "
                                   "wish to continue?")))
    return;
  // Faculties are found by code, so class names that share one share a faculty: with "Mathematics"
  // and then "Maths again", both under MA, one faculty is made and takes the first name.
  for (TClassNameTD* className : classNames->Records()) {
    const QString code = strTrim(className->GetSubjectCode());
    if (code.isEmpty()) continue;
    TFacultyTD* faculty = faculties->ItemFromCode(code);
    if (!faculty) {
      const QString name = strTrim(className->GetSubjectName());
      // The new faculty gets the next order number and a load limit of 0. If it cannot be added,
      // the class name is left without a change.
      if (!AddFacultyTD(name.isEmpty() ? code : name, code, QString(), faculties->Count() + 1, 0)) continue;
      faculty = faculties->LastItem();
    }
    // Has to come before the teachers are added, as they are found through the faculty of the
    // class name. The second class name of a faculty runs the search again, and teachers already
    // present are skipped.
    className->SetFaculty(faculty);
    AddTeachersOfFacultyClasses(faculty);
  }
  // The teachers were added in the order of the classes, so each faculty's list is sorted once at
  // the end.
  faculties->SortTeachers();
  faculties->ResetOrderNo();
  Changed();
  lblSelectedCaption(ltFacultyTD);
  MainList();
}

}  // namespace TIFacultyNamesUnit

void InstallFacultyNamesUnit() {
  using namespace TIFacultyNamesUnit;
  NameListUnit::BindUnit("TIFacultyNamesUnit", FormatDisplay, ButtonsEnabled, SetColourLegends,
                         TIFacultyNamesUnit::EditApply);
  BindTaskRoutine<TUnitRoutineTD>("TIFacultyNamesUnit.sgClick",
                                  [](const TUnitCallTD& call) { sgClick(call.col, call.row); });
  BindTaskRoutine<bool()>("TIFacultyNamesUnit.CheckOnClose", [] { return TIFacultyNamesUnit::CheckOnClose(); });
  BindTaskRoutine<TButtonRoutine>("DeleteFaculty", [](int) { DeleteFaculty(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllFaculties", [](int) { DeleteAllFaculties(); });
  BindTaskRoutine<TButtonRoutine>("DefaultFaculties", [](int) { DefaultFaculties(); });
}
