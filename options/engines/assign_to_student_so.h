#pragma once
// Assigning classes to one student by hand: switching a class on and off with the designed refusals,
// the list of classes not to be assigned, removing an unassigned nomination, the checks before the
// student may be left, and the searches for the next student to look at.
#include <functional>

class TClassSO;
class TOptionSbSO;
class TStudentSO;

enum class TAssignResult { None, Removed, Assigned, AssignedAndNominated };

// Switches AClass on or off for the student; AOption is the option of the grid row. A second class of an
// option held on another line is refused naming that line; a full class asks to raise its maximum by
// exactly 1. Marks the data changed on a change.
TAssignResult AssignClassOnOff(TStudentSO* AStudent, TClassSO* AClass, const TOptionSbSO* AOption);
// Puts AClass on the student's list of classes not to be assigned or takes it off; nothing for a class the
// student holds. True on a change.
bool NotAssignClassOnOff(TStudentSO* AStudent, TClassSO* AClass);
// Deletes preference APrefNo when it has no class; true when deleted.
bool RemovePreferenceNomination(TStudentSO* AStudent, int APrefNo);

// Whether the student may be left: two classes on one line, one option group twice and mixed tag levels
// refuse; option constraints, gender-exclusive options and partial same-class groups ask.
bool FinishInteractiveAssign(TStudentSO* AStudent);

using TStudentFilter = std::function<bool(TStudentSO*)>;
// The next student after (or before) AStudent, wrapping round the list and never AStudent itself, who
// holds AClass; null for none.
TStudentSO* StudentWithClass(TStudentSO* AStudent, const TClassSO* AClass, bool AForwards);
// The next student passing the filter with at least APrefNo preferences and no class for preference APrefNo.
TStudentSO* StudentMissingPreference(TStudentSO* AStudent, int APrefNo, const TStudentFilter& AQualifies);
// The next student passing the filter who nominated AOption (reserves counted) and holds no class of it.
TStudentSO* StudentMissingOption(TStudentSO* AStudent, const TOptionSbSO* AOption, const TStudentFilter& AQualifies);
// Whether the student itself misses preference APrefNo, or the option.
bool MissesPreference(const TStudentSO* AStudent, int APrefNo);
bool MissesOption(const TStudentSO* AStudent, const TOptionSbSO* AOption);
