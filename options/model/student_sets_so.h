#pragma once
// The options module's routines over its student sets: the set type and list the sets task works on,
// and emptying or trimming the options file's set lists.
#include "core/student_set.h"

// The type the sets task's settings choose; stNil in other tasks.
TSetType SetTypeFromTask();
// The list of the type chosen on the header strip in the sets task; null otherwise.
TStudentSetList* StudentSetListFromTask();
void ClearStudentSOSets();
void RemoveUnusedSOSets();  // those no student of the options file names; in the options module only
