/*
 * Lists the groups in which an included student has been given none of the group's classes, and
 * can write that list to the student-data report. Both entry points rebuild the list from
 * GroupTDList and StudentTDList and answer true when it is empty; one of them also appends to
 * slStudentFileCheck. A null GroupTDList or StudentTDList yields no lines, so the check then
 * passes.
 */
#include "ui/grid/select_item_form.h"

#include <QStringList>

#include "core/student_set.h"
#include "shell/task_tree_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"

namespace {

const QString kIndent = QStringLiteral("      ");

// A group of an MRCG, or of a class group of two or more classes, with a multi-class-group class, in
// whose roll classes some included student takes none of its classes.
bool StudentsUnassigned(TGroupTD* group) {
  TClassGroupTD* first = group->ClassGroup();
  // An MRCG group passes even without a class group, so callers must still expect ClassGroup() to
  // be null here.
  if (!group->GetMRCG() && (!first || first->ListClasses().Count() < 2)) return false;
  const QList<TClassTD*>& classes = group->GetListClasses();
  bool multiClass = false;
  for (const TClassTD* aClass : classes) multiClass = multiClass || aClass->TypeOfClass() == QLatin1String("S");
  if (!multiClass || !StudentTDList) return false;
  QStringList rollClasses;
  for (const TRollClassTD* rollClass : group->GetListRollClasses()) rollClasses << TBaseName::CodeOf(rollClass);
  for (TStudentTD* student : StudentTDList->Records()) {
    // Students are tied to the group by text: the name of their roll class set must equal the code
    // of one of its roll classes.
    if (!student->GetIncluded() || !rollClasses.contains(TStudentSet::NameOf(student->GetRollClassSet()))) continue;
    bool assigned = false;
    for (const TClassTD* aClass : student->GetListClasses()) assigned = assigned || classes.contains(aClass);
    if (!assigned) return true;
  }
  return false;
}

QStringList GroupsStudentsUnassigned() {
  QStringList lines;
  if (!GroupTDList) return lines;
  for (TGroupTD* group : GroupTDList->Records()) {
    if (!StudentsUnassigned(group)) continue;
    const TClassGroupTD* first = group->ClassGroup();
    lines << kIndent + TBaseName::CodeOf(first ? first->GetRollClass() : nullptr) + " " + (first ? first->Block() : QString());
  }
  return lines;
}

}  // namespace

bool CheckGroupsHaveStudentsAssigned() {
  const QStringList groups = GroupsStudentsUnassigned();
  // The heading is written even when nothing is found, with "Nil" beneath it.
  if (slStudentFileCheck) {
    *slStudentFileCheck << QString()
                        << "MULTI CLASS GROUPS TO HAVE STUDENT ASSIGNED (" + BranchLabelFromTaskTD(TIStudentsToClasses) + ")";
    *slStudentFileCheck << (groups.isEmpty() ? QStringList{kIndent + "Nil"} : groups);
  }
  return groups.isEmpty();
}

bool CheckGroupsHaveStudentsAssignedAlertOnly() { return GroupsStudentsUnassigned().isEmpty(); }
