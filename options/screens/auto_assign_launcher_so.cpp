/*
 * Prepares and starts the automatic assignment of students to classes. AutoAssign runs its checks
 * from cheap refusals to questions, and nothing is changed until they have passed. It then aligns
 * partly locked same sets, recording each change in a list, and hands over to the assignment
 * engine. If the engine reports failure, the list is replayed backwards to restore the students.
 * All of it works on the global line, class, same-set and student lists.
 */
#include "options/screens/auto_assign_launcher_so.h"

#include "core/messages.h"
#include "options/engines/auto_assign_so.h"
#include "options/engines/check_grid_so.h"
#include "options/engines/check_information_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/student_so.h"
#include "platform/modal_service.h"
#include "ui/frame/task_change.h"
#include "ui/frame/task_tree_so.h"
#include "ui/grid/list_methods.h"

namespace AutoAssignLauncherSO {

namespace {

int NoStudents() { return StudentSOList ? StudentSOList->Count() : 0; }

QList<TClassSO*> Locked(const TSameClassSO* ASame, bool ALocked) {
  QList<TClassSO*> classes;
  // Empty entries in the set's class list are skipped, so callers can use the result without null
  // checks.
  for (TClassSO* c : ASame->_ListClasses)
    if (c && c->GetLocked() == ALocked) classes.append(c);
  return classes;
}

bool AnyClassLocked() {
  if (!ClassSOList) return false;
  for (int k = 0; k < ClassSOList->Count(); ++k)
    if (ClassSOList->Class(k)->GetLocked()) return true;
  return false;
}

// A go-to question: false when the user goes to the display (which then becomes the task).
bool GoOnOrGoTo(const QString& AText, TTaskSO ATask) {
  if (ShowQuestionGoToDisplay(AText, BranchLabelFromTaskSO(ATask))) return true;
  // The task changes before false is returned, so a caller only has to stop.
  TaskChangeSO(ATask);
  return false;
}

}  // namespace

void studTag(const TClassSO* AClass, QList<bool>& AMarks) {
  // Two entries more than there are students: with 3 students the list has 5, students use 1 to 3,
  // and entries 0 and 4 stay false.
  AMarks = QList<bool>(NoStudents() + 2, false);
  for (int k = 0; k < NoStudents(); ++k)
    if (StudentSOList->Student(k)->IfClassSOAssigned(AClass)) AMarks[k + 1] = true;
}

bool noBlankLines() {
  if (!LineSOList) return true;
  int blank = 0;
  for (int k = 1; k <= LineSOList->Count(); ++k) {
    TLineSO* line = LineSOObj(k);
    const int classes = NoClassesInLine(line);
    // Blank lines at the end are accepted, since the refusal needs a line with classes after a
    // blank one. Counts of 2, 1, 0 pass, while 2, 0, 1 stops at the third line.
    if (classes == 0) {
      ++blank;
    } else if (blank > 0) {
      ShowInfo(" Line " + line->GetCode() + " has " + QString::number(classes) +
               " classes on it. The previous line has no classes. There should be no such blank lines without "
               "classes. Auto Assign cannot be used.");
      return false;
    }
  }
  return true;
}

bool populateSamesThatAreLocked(QList<TAlignChange>* AChanges) {
  if (!SameClassSOList || !StudentSOList) return true;
  // The locked classes of a set must agree before anything is changed.
  for (const TSameClassSO* same : SameClassSOList->ItemList()) {
    const QList<TClassSO*> locked = Locked(same, true);
    // Comparing every other locked class with the first is enough: if each matches it, they all
    // match one another.
    for (int i = 1; i < locked.size(); ++i) {
      const TClassSO* first = locked.first();
      const TClassSO* other = locked.at(i);
      for (int k = 0; k < NoStudents(); ++k) {
        const TStudentSO* student = StudentSOList->Student(k);
        if (student->IfClassSOAssigned(first) == student->IfClassSOAssigned(other)) continue;
        ShowInfo(student->GetName() + " is in only one of " + other->NameListFormat() + " and " +
                 first->NameListFormat() + ". Both of these classes have to be assigned to the same students and "
                 "are locked.");
        return false;
      }
    }
  }
  for (const TSameClassSO* same : SameClassSOList->ItemList()) {
    const QList<TClassSO*> locked = Locked(same, true);
    const QList<TClassSO*> unlocked = Locked(same, false);
    // A set that is wholly locked or wholly unlocked has no pattern to copy or nothing to align,
    // so it is left as it is.
    if (locked.isEmpty() || unlocked.isEmpty()) continue;
    for (TClassSO* f : locked)
      for (TClassSO* u : unlocked)
        for (int k = 0; k < NoStudents(); ++k) {
          TStudentSO* student = StudentSOList->Student(k);
          const bool hasF = student->IfClassSOAssigned(f), hasU = student->IfClassSOAssigned(u);
          // The locked class decides: a student only in the unlocked class loses it, and one only
          // in the locked class gains the unlocked one. Each change is recorded so that it can be
          // reversed.
          if (hasU && !hasF) {
            student->DeleteClassSO(u);
            if (AChanges) AChanges->append({student, u, false});
          } else if (hasF && !hasU) {
            student->AssignClass(u);
            if (AChanges) AChanges->append({student, u, true});
          }
        }
  }
  return true;
}

void UndoAlignment(const QList<TAlignChange>& AChanges) {
  // Newest change first, so that a student and class changed twice, through two sets, end in their
  // earliest state.
  for (auto change = AChanges.crbegin(); change != AChanges.crend(); ++change) {
    if (change->given)
      change->student->DeleteClassSO(change->aClass);
    else
      change->student->AssignClass(change->aClass);
  }
}

void AutoAssign() {
  if (!LineSOList || LineSOList->Count() == 0 || !ClassSOList || ClassSOList->Count() == 0) {
    ShowInfo("You cannot assign options to students until one line has a class inserted.");
    return;
  }
  if (!noBlankLines()) return;
  // The second check runs only when the first finds nothing; either one leads to the same
  // question.
  if (CheckReserveRestrictions(3, nullptr) || CheckReserveRestrictions(5, nullptr)) {
    if (!GoOnOrGoTo("On the " + BranchLabelFromTaskSO(SPCheckInformation) +
                        " display there is at least one item under \"CONTRADICTIONS WITH RESERVE PREFERENCES AND "
                        "CONSTRAINTS\" (More or Equal) that could cause inconsistencies if not addressed. Do you "
                        "want to continue with Auto Assign students?",
                    SPCheckInformation))
      return;
  }
  bool canLock = false, keepLock = false;
  // True here means that an inconsistency was found. The answer to the question is ignored because
  // the run ends either way; it decides only whether the display changes.
  if (CheckSamesAndLocksConsistent(nullptr)) {
    GoOnOrGoTo("Look at " + BranchLabelFromTaskSO(SPCheckGrid) +
                   "  under the heading of \"THERE IS SOME INCONSISTENCY WITH SAMES AND LOCKS. (Auto Assigning "
                   "cannot go ahead)\"  to see the list of items that need to be fixed.",
               SPCheckGrid);
    return;
  }
  if (CheckIfOnlySomeSamesHaveLocks(nullptr)) {
    canLock = true;
    // keepLock can become true only together with canLock.
    keepLock = ShowQuestion("Only some of the \"samed\" classes are locked. Do you want to lock the unlocked samed "
                            "classes after the options have been assigned to students?");
  }
  const int free = NoStudentsWithLockedLessonsFalse();
  if (free > 0 && AnyClassLocked() &&
      !ShowQuestion("There are " + QString::number(free) +
                    " students who can be assigned to locked classes.  Do you want to proceed?"))
    return;
  // Declared after the questions, so a refusal above does not rebuild the list. Being declared
  // before the busy cursor, it is destroyed after it, and the rebuild comes last.
  struct TRebuild {
    ~TRebuild() { MainListColRow(); }
  } rebuild;  // the list is rebuilt however the run ends
  ModalService::TBusyCursor busy;
  QList<TAlignChange> aligned;
  // A false result comes from the comparison pass, before any student was changed, so there is
  // nothing to undo here.
  if (canLock && !populateSamesThatAreLocked(&aligned)) return;
  // A run that stops writes nothing back; the alignment made for it is undone too, so nothing is changed.
  if (!autoAssignToStudents(canLock, keepLock)) UndoAlignment(aligned);
}

}  // namespace AutoAssignLauncherSO
