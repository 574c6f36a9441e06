/*
 * Makes one pass over the student list, so the result keeps that list's order and holds pointers
 * to its students, not copies.
 */
#include "options/screens/conflict_matrix_so.h"

#include "core/project.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"

QList<TStudentSO*> GetStudentConflictsList() {
  QList<TStudentSO*> students;
  if (!StudentSOList) return students;
  // Empties the shared list itself, so options picked for the matrix cannot narrow counts made
  // under another task; a null Project counts as another task.
  if (ConflictsExtraOptionsList && (!Project || Project->GetTaskSO() != SIConflictMatrix))
    ConflictsExtraOptionsList->Clear();
  const bool reserves = RegS && RegS->GetIncludeReservePreferences();
  for (int k = 0; k < StudentSOList->Count(); ++k) {
    TStudentSO* student = StudentSOList->Student(k);
    if (!student->GetIncluded()) continue;
    // Stays true when the extra list is null or empty.
    bool all = true;
    if (ConflictsExtraOptionsList)
      for (const TOptionSbSO* option : *ConflictsExtraOptionsList)
        if (!student->IfOptionSbNominated(option, reserves)) {
          all = false;
          break;
        }
    if (all) students.append(student);
  }
  return students;
}
