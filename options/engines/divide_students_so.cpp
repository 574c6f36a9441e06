/*
 * Changes which classes students hold, one student at a time, and tells whether anything changed
 * by comparing the classes held before and after. Pasting and quick editing check the room in the
 * target class first and then share one move routine, which applies the restrictions of the single
 * student. The same-class copy works directly on the group's list and observes locks. The project
 * is marked as changed only when the comparison finds a difference.
 */
#include "options/engines/divide_students_so.h"

#include <QList>

#include "core/messages.h"
#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/student_so.h"

namespace {

// The classes the student holds, preference by preference.
QList<TClassSO*> HeldClasses(const TStudentSO* AStudent) {
  // There is one entry for each preference, in preference order, so two of these lists are equal
  // just when every preference has the same class in both.
  QList<TClassSO*> held;
  for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) held << p->GetClassSO();
  return held;
}

void MarkChanged() {
  if (Project) Project->SetDataHasChanged(true);
}

QString ExceedsMessage(const TClassSO* AClass, const QString& AName) {
  return "This change would exceed the maximum class size, " + QString::number(AClass->GetClassSizeMax()) +
         ",  specified for " + AName;
}

QString DoNotAssignMessage(const QString& AClassName, const TStudentSO* AStudent) {
  return "The class " + AClassName + " is designated Do Not Assign to " + AStudent->GetName() +
         ". The class will not be assigned to this student.";
}

QString TagLevelMessage(const TClassSO* AClass, const TClassSO* AHeld, const TStudentSO* AStudent) {
  return "The class " + AClass->NameListFormat() + " is at a different tag level to " + AHeld->NameListFormat() +
         " already assigned to " + AStudent->GetName() + ". The class will not be assigned to this student.";
}

// Takes the student from AFrom into ATo unless a restriction refuses it; true when it moved.
bool MoveStudent(TStudentSO* AStudent, TClassSO* AFrom, TClassSO* ATo, const QString& AToNameForDoNotAssign) {
  // Both refusals come before anything is taken out, so a refused student stays in AFrom. Room in
  // ATo is not tested here; the callers do that first.
  if (AStudent->IfClassSONotToBeAssigned(ATo)) {
    ShowInfo(DoNotAssignMessage(AToNameForDoNotAssign, AStudent));
    return false;
  }
  if (const TClassSO* held = AStudent->ClassAssignedAtDifferentTagLevelToClass(ATo)) {
    ShowInfo(TagLevelMessage(ATo, held, AStudent));
    return false;
  }
  const QList<TClassSO*> before = HeldClasses(AStudent);
  // AFrom may be null or a class the student does not hold; the student is then just added to ATo.
  if (AFrom && AStudent->IfClassSOAssigned(AFrom)) AStudent->DeleteClassSO(AFrom);
  if (!AStudent->IfClassSOAssigned(ATo)) AStudent->AssignClass(ATo);
  // The outcome is read from the student, not assumed from the calls. A student already in ATo and
  // not in AFrom gives equal lists, so the result is false and the project is not marked.
  if (HeldClasses(AStudent) == before) return false;
  MarkChanged();
  return true;
}

}  // namespace

bool SameClassStudents(TClassSO* AClass) {
  if (!AClass || !StudentSOList) return false;
  const TSameClassSO* group = AClass->GetSameClass();
  if (!group) return false;
  bool changed = false;
  for (int k = 0; k < StudentSOList->Count(); ++k) {
    TStudentSO* s = StudentSOList->Student(k);
    // With both the class and the student locked, the student is passed over completely, whatever
    // the locks on the other classes.
    if (AClass->GetLocked() && s->GetLock()) continue;
    // Membership is read once, before any class of the group is changed, so every class in the
    // group is handled on the same answer.
    const bool inClass = s->IfClassSOAssigned(AClass);
    const QList<TClassSO*> before = HeldClasses(s);
    for (TClassSO* other : group->_ListClasses) {
      if (other == AClass || (other->GetLocked() && s->GetLock())) continue;
      if (!inClass) {
        if (s->IfClassSOAssigned(other)) s->DeleteClassSO(other);
        continue;
      }
      // Held in the group's class already: nothing to take out and put back.
      const TPreferenceSO* onLine = s->PreferenceSOObjFromLine(other->GetLine());
      TClassSO* held = onLine ? onLine->GetClassSO() : nullptr;
      if (held == other && !s->IfClassSONotToBeAssigned(other)) continue;
      if (held) s->DeleteClassSO(held);
      if (!s->IfClassSONotToBeAssigned(other)) s->AssignClass(other);
    }
    if (HeldClasses(s) != before) changed = true;
  }
  if (changed) MarkChanged();
  return changed;
}

bool DividedClassCanTake(TClassSO* AClass, int ACount) {
  // With a maximum of 25 and 23 students present, 2 more fit (25 >= 25) and 3 do not (25 < 26). A
  // null class has no room.
  return AClass && AClass->GetClassSizeMax() >= ACount + AClass->GetClassSizeActual();
}

bool PasteStudentsIntoDividedClass(const QStringList& ANames, TClassSO* AFrom, TClassSO* ATo) {
  if (!ATo) return false;
  if (!DividedClassCanTake(ATo, int(ANames.size()))) {
    ShowInfo(ExceedsMessage(ATo, ATo->NameListFormat()));
    return false;
  }
  // The result of each move is ignored, so one refusal does not stop the others, and the paste
  // reports true even if every student was refused.
  for (TStudentSO* s : ListStudentsSOFromSL(ANames)) MoveStudent(s, AFrom, ATo, ATo->NameListFormat());
  return true;
}

bool QuickEditDividedClass(const QString& AName, TClassSO* AFrom, TClassSO* ATo) {
  if (!ATo || AName.trimmed().isEmpty() || !StudentSOList) return false;
  // Room is tested before the name is looked up, so a full class brings up the message even when
  // the name matches nobody.
  if (ATo->GetClassSizeActual() >= ATo->GetClassSizeMax()) {
    ShowInfo(ExceedsMessage(ATo, ATo->NameFormatFull()));
    return false;
  }
  TStudentSO* s = StudentSOList->ObjectFromNameFull(AName.trimmed());
  if (!s) return false;  // the grid shows only students' names; anything else is left alone
  return MoveStudent(s, AFrom, ATo, ATo->NameFormatFull());
}
