/*
 * Maintains the same-teacher requirements, each a set of classes under one faculty. Adding and
 * editing both require a faculty that some class is tagged with, set the current faculty and
 * requirement numbers, and then open the class dialog through ChooseClasses. Those numbers are
 * shared state and have to be in place before the dialog opens. Refill then updates the teacher
 * list, marks the project as changed and redraws the grid and buttons.
 */
#include "timetable/screens/ti_same_teacher_unit.h"

#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/system_services.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TISameTeacherUnit {

namespace {

int Count() { return SameTeacherTDList ? SameTeacherTDList->Count() : 0; }

// One class with this faculty in any class group is enough; without one the user is told to tag
// classes first.
bool FacultyTagged(const TFacultyTD* AFaculty) {
  for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (const TClassTD* aClass : classGroup->ListClasses())
      if (aClass->GetFaculty() == AFaculty) return true;
  return false;
}

QString NotTagged(const TFacultyTD* AFaculty) {
  return "The faculty " + AFaculty->GetName() + " is not tagged by any class in " + BranchLabelFromTaskTD(TIClassInformation);
}

// The classes the dialog chose for the current requirement; false when cancelled or nothing was chosen.
// A chosen class brings its namesakes of the other class groups of its roll class.
bool ChooseClasses(TSameTeacherTD* ASet, bool AByNameFormat) {
  QStringList chosen;
  // Accepting the dialog with an empty choice is treated like Cancel.
  if (!SelectSLFromListType(chosen, ltSameTeacherFacultyClassesTD) || chosen.isEmpty()) return false;
  const int format = NameFormatIncExc();
  QList<TClassTD*> classes;
  for (const QString& text : chosen) {
    // An entry is a roll class code, a comma and a class: "7A, Maths" gives rollClassCode "7A" and
    // classText "Maths" after trimming.
    const QString rollClassCode = text.left(text.lastIndexOf(',')).trimmed();
    const QString classText = text.mid(text.indexOf(',') + 1).trimmed();
    const TRollClassTD* rollClass = static_cast<TRollClassTD*>(RollClassList()->ObjectFromCode(rollClassCode));
    QString code = classText;
    // When adding, the class part is read as a display name and turned into a code; if no class
    // name matches, or when editing, the text itself serves as the code.
    if (AByNameFormat)
      if (const TBaseName* name = ClassNameList()->ObjectFromNameFormat(classText, format)) code = name->GetCode();
    if (!rollClass) continue;
    // All class groups of the roll class are searched, so one chosen entry can bring in several
    // classes with the same code. The contains test keeps a class from entering twice when entries
    // overlap.
    for (const TClassGroupTD* classGroup : ClassGroupList()->Records())
      if (classGroup->GetRollClass() == rollClass)
        for (TClassTD* aClass : classGroup->ListClasses())
          if (TBaseName::CodeOf(aClass->GetClassName()) == code && !classes.contains(aClass)) classes << aClass;
  }
  if (classes.isEmpty()) return false;
  // The old classes are cleared only now that replacements are known, so every false return above
  // leaves the set as it was.
  ASet->_ListClasses.Clear();
  for (TClassTD* aClass : classes) ASet->_ListClasses.Add(aClass);
  return true;
}

void Refill() {
  SameTeacherTDList->TeacherListUpdate();
  if (Project) Project->SetDataHasChanged();
  MainList();
  if (TAdvStringGrid* asg = GetAsg()) asg->SetRow(asg->RowCount() - 1);
  // The buttons depend on the number of sets, so they are refreshed after the list has changed.
  ButtonsEnabled();
}

}  // namespace

void FormatDisplay() { MainList(); }

void ButtonsEnabled() {
  const int count = Count();
  NameListUnit::EnableButtons(
      {{"Sort", count >= 2}, {"Edit", count >= 1}, {"Delete", count >= 1}, {"DeleteAll", count >= 1}});
}

void AddSameTeacher() {
  if (!SameTeacherTDList || !FacultyList()) return;
  const QString text = GetNameFromListType(ltFacultyTD, QString());
  // The picked text is read back in the faculty name format; text that matches no faculty ends the
  // add without a message.
  auto* faculty = static_cast<TFacultyTD*>(FacultyList()->ObjectFromNameFormat(text, GetNameFormatFromListType(ltFacultyTD)));
  if (!faculty) return;
  if (!FacultyTagged(faculty)) {
    ShowInfo(NotTagged(faculty));
    return;
  }
  SetTheNumber(faculty->GetOrderNo(), lnFacultyTD);
  // The number, one above the present count, serves as name, code and order number: with two sets
  // the new one is "3".
  const int number = Count() + 1;
  auto* set = new TSameTeacherTD(QString::number(number), QString::number(number), GetGuid(QString()), number, faculty);
  // The set joins the list and becomes the current requirement before the dialog opens, because
  // the dialog works on the current one.
  SameTeacherTDList->Add(set);
  SetTheNumber(number, lnSameTeacherTD);
  if (!ChooseClasses(set, true)) {
    // An abandoned add takes the new set out again and steps the current number back, but not
    // below 1: a cancelled third set gives 2, a cancelled first one gives 1.
    SameTeacherTDList->DeleteAndFree(set);
    SetTheNumber(qMax(1, number - 1), lnSameTeacherTD);
    return;
  }
  Refill();
}

void EditSameTeacher() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg || !SameTeacherTDList) return;
  const int row = asg->Row();
  // The faculty comes from the text in column 2 of the cursor row, so that column has to show it
  // in the faculty name format.
  auto* faculty = static_cast<TFacultyTD*>(
      FacultyList()->ObjectFromNameFormat(asg->Cells(2, row).trimmed(), GetNameFormatFromListType(ltFacultyTD)));
  if (!faculty) {
    ShowInfo("A faculty tag is required by classes in " + BranchLabelFromTaskTD(TIClassInformation));
    return;
  }
  if (!FacultyTagged(faculty)) {
    ShowInfo(NotTagged(faculty));
    return;
  }
  // Grid row 1 shows the set at index 0, so the grid has to keep the list's order.
  TSameTeacherTD* set = SameTeacherTDList->Item(row - 1);
  if (!set) return;
  SetTheNumber(faculty->GetOrderNo(), lnFacultyTD);
  SetTheNumber(set->GetOrderNo(), lnSameTeacherTD);
  // False here means the set kept its classes, so there is nothing to refresh.
  if (!ChooseClasses(set, false)) return;
  Refill();
}

void DeleteSameTeacher() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !SameTeacherTDList) return;
  const int row = asg->Row();
  const QString number = asg->Cells(0, row).trimmed();
  TSameTeacherTD* set = nullptr;
  // The set is found by the name shown in column 0, not by its row position as in EditSameTeacher.
  for (TSameTeacherTD* record : SameTeacherTDList->Records())
    if (record->GetName() == number) set = record;
  if (!set || !ShowQuestion("Delete Same Teacher record " + number + "?")) return;
  SameTeacherTDList->DeleteAndFree(set);
  if (Project) Project->SetDataHasChanged();
  // Only the deleted row is taken out of the grid; the list is not rebuilt.
  sgDeleteRow(asg, row, false);
  ButtonsEnabled();
}

void DeleteAllSameTeacher() {
  // An empty or absent list ends here without asking the question.
  if (Count() == 0 ||
      !NameListUnit::DeleteAllAsked(SameTeacherTDList, QStringLiteral("Delete all Same Teacher ?"), [](TBaseName* r) {
        SameTeacherTDList->DeleteAndFree(static_cast<TSameTeacherTD*>(r));
      }))
    return;
  ButtonsEnabled();
  MainList();
}

}  // namespace TISameTeacherUnit

void InstallSameTeacherUnit() {
  using namespace TISameTeacherUnit;
  // This screen has no legends and no typed edits, hence the null and the empty function.
  NameListUnit::BindUnit("TISameTeacherUnit", FormatDisplay, ButtonsEnabled, nullptr,
                         std::function<bool(int, int, const QString&)>());
  BindTaskRoutine<TUnitRoutineTD>("TISameTeacherUnit.EditSameTeacher", [](const TUnitCallTD&) { EditSameTeacher(); });
  BindTaskRoutine<TButtonRoutine>("AddSameTeacher", [](int) { AddSameTeacher(); });
  BindTaskRoutine<TButtonRoutine>("EditSameTeacher", [](int) { EditSameTeacher(); });
  BindTaskRoutine<TButtonRoutine>("DeleteSameTeacher", [](int) { DeleteSameTeacher(); });
  BindTaskRoutine<TButtonRoutine>("DeleteAllSameTeacher", [](int) { DeleteAllSameTeacher(); });
}
