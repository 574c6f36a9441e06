#pragma once
// The develop grid's "Auto Assign Students": refuses grids the assignment cannot use, warns about
// contradictions and lock inconsistencies, aligns the unlocked classes of partly locked "same" sets
// with their locked partners, and runs the assignment.
#include <QList>

class TClassSO;
class TStudentSO;

namespace AutoAssignLauncherSO {

void AutoAssign();
// True when no line with classes follows a line without classes; otherwise says which line.
bool noBlankLines();

// One student given or relieved of a class by the alignment, so that it can be undone.
struct TAlignChange {
  TStudentSO* student;
  TClassSO* aClass;
  bool given;
};
// True when the locked classes of every same set hold the same students; then every unlocked class of a
// set with a locked one is made to hold exactly that class's students. The changes made are appended.
bool populateSamesThatAreLocked(QList<TAlignChange>* AChanges = nullptr);
void UndoAlignment(const QList<TAlignChange>& AChanges);
// Marks, per student order number, the students assigned to the class.
void studTag(const TClassSO* AClass, QList<bool>& AMarks);

}  // namespace AutoAssignLauncherSO
