/*
 * Compares the students of two groups and lists, class by class, how many they share.
 * SelectGroupAndClass asks for the selection, keeps it in three pointers and calls MainList;
 * ListTIStudentsInCommon fills the grid from those pointers and the class-to-students dictionary.
 * The pointers do not own what they point to.
 */
#include "timetable/screens/ti_students_in_common_unit.h"

#include <QSet>

#include "core/grid_utils.h"
#include "core/the_number.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace TIStudentsInCommonUnit {

TGroupTD* Group1Unit = nullptr;
TClassNameTD* ClssNmUnit = nullptr;
TGroupTD* Group2Unit = nullptr;

namespace {

constexpr const char* kNoSelection =
    "No Group and Class has been selected. Click Select Class and Group to select a group and class and then a "
    "second group.";

// The dialog gives back a text, which is turned into a group with the name format of the same list
// type. Null stands for no choice, no group list or no match.
TGroupTD* PickGroup() {
  const TNamePick pick = PickNameFromListType(ltGroupTD, QString());
  if (!pick.Chosen() || !GroupList()) return nullptr;
  return static_cast<TGroupTD*>(GroupList()->ObjectFromNameFormat(pick.Text, GetNameFormatFromListType(ltGroupTD)));
}

// Without a dictionary, or for a class it does not hold, the list is empty and the class counts as
// having 0 students.
QList<TStudentTD*> StudentsOf(const TClassTD* AClass) {
  const TClassStudentsDictionary* dictionary = ClassStudentsDictionary();
  return dictionary ? dictionary->value(AClass) : QList<TStudentTD*>();
}

}  // namespace

void SelectGroupAndClass() {
  Group1Unit = PickGroup();
  if (!Group1Unit) {
    Group2Unit = nullptr;
    return;
  }
  // The next dialog is given a list type but no group, so the first group has to be made the
  // current one beforehand.
  SetTheNumber(Group1Unit->GetOrderNo(), lnGroupTD);
  const TNamePick pick = PickNameFromListType(ltGroupClassNamesTD, QString());
  if (!pick.Chosen() || !ClassNameList()) return;
  ClssNmUnit = static_cast<TClassNameTD*>(
      ClassNameList()->ObjectFromNameFormatCaseSensitive(pick.Text, GetNameFormatFromListType(ltClassNameTD)));
  if (!ClssNmUnit) return;
  Group2Unit = PickGroup();
  // The list is rebuilt once the last of the three choices has been made.
  if (Group2Unit) MainList();
}

void ListTIStudentsInCommon(TAdvStringGrid* asg) {
  if (!asg) return;
  sgClear(asg);
  if (!Group1Unit || !Group2Unit || !ClssNmUnit) {
    sgNilData(asg, QString::fromLatin1(kNoSelection));
    return;
  }
  sgGridHeadings({"Roll Class", "Group", "Class", "Students",
                  "Students Common To " + Group1Unit->RollClassCodeAndBlock() + ' ' + ClssNmUnit->NameListFormat()},
                 asg);
  int row = 0;
  // Several classes of the first group can match the class name; each gives its own run of rows
  // over the second group.
  for (const TClassTD* c : ClassListFromGroupAndClassCode(Group1Unit, ClssNmUnit->GetCode())) {
    const QList<TStudentTD*> firstStudents = StudentsOf(c);
    // The set makes each membership test quick. With A, B and C in the first class and B, C, D and
    // E in the second, the row shows 4 students and 2 in common.
    const QSet<TStudentTD*> inFirst(firstStudents.begin(), firstStudents.end());
    for (TClassGroupTD* cg : Group2Unit->GetListClassGroups())
      for (const TClassTD* c2 : cg->ListClasses()) {
        const QList<TStudentTD*> students = StudentsOf(c2);
        int common = 0;
        for (TStudentTD* student : students) common += inFirst.contains(student) ? 1 : 0;
        // Counted up before writing, because row 0 holds the headings.
        sgRowCountCheck(asg, ++row);
        asg->SetCells(0, row, cg->GetRollClass() ? cg->GetRollClass()->GetCode() : QString());
        asg->SetCells(1, row, cg->Block());
        asg->SetCells(2, row, TClassNameTD::NameListFormatOf(c2->GetClassName()));
        asg->SetCells(3, row, QString::number(students.size()));
        asg->SetCells(4, row, QString::number(common));
      }
  }
  // The headings are already in the grid, so it is cleared again before the message. Dropping the
  // two groups is enough to make the next display start with the message too.
  if (row == 0) {
    sgClear(asg);
    sgNilData(asg, QString::fromLatin1(kNoSelection));
    Group1Unit = Group2Unit = nullptr;
    return;
  }
  sgRowCount(asg, row);
  sgSizeColumns(false, asg, 0);
  sgFixedColsRowsColor(asg, 3, 1);
}

}  // namespace TIStudentsInCommonUnit

void InstallStudentsInCommonUnit() {
  using namespace TIStudentsInCommonUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIStudentsInCommonUnit.FormatDisplay", [](const TUnitCallTD&) { MainList(); });
  BindTaskRoutine<TUnitRoutineTD>("TIStudentsInCommonUnit.ListTIStudentsInCommon",
                                  [](const TUnitCallTD& ACall) { ListTIStudentsInCommon(ACall.asg); });
  // Closing does nothing, so the selection is still there when the screen is opened again.
  BindTaskRoutine<void()>("TIStudentsInCommonUnit.OnClose", [] {});
  BindTaskRoutine<TButtonRoutine>("SelectGroupAndClass", [](int) { SelectGroupAndClass(); });
}
