#pragma once
// The options module's routines over its student sets: the set type and list the sets task works on,
// and emptying or trimming the options file's set lists.
#include "core/student_set.h"

class TStudentTT;

// The type the sets task's settings choose; stNil in other tasks.
TSetType SetTypeFromTask();
// The list of the type chosen on the header strip in the sets task; null otherwise.
TStudentSetList* StudentSetListFromTask();
// The student's set of that type becomes ASet (none for null); nothing for stNil.
void PutIntoSet(TStudentTT* AStudent, TSetType AType, TStudentSet* ASet);
void ClearStudentSOSets();
void RemoveUnusedSOSets();  // those no student of the options file names; in the options module only
