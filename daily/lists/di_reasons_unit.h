#pragma once
// The absence and cancellation reason screens: edits of a reason's code, name and count, and the
// deletion of a reason with every record of the file that uses it.
#include <QString>

namespace DIReasonsUnit {
void ButtonsEnabled();
// The reason of the row: column 1 its code, 2 its name, 3 (absence reasons) whether it counts.
void EditApply(int ACol, int ARow, const QString& AValue);
// After the question: the reason of the current row with its absences of the active date, the teacher
// and student activities using it, their replacements and statistics.
void DeleteAbsenceReason();
// After the question: the reason of the current row with its lesson and yard-duty cancellations of the
// active date and the student activities using it.
void DeleteCancelReason();
}  // namespace DIReasonsUnit

void InstallReasonsUnit();

inline constexpr char kDODeleteAbsenceReason[] =
    "If you delete this Teacher Absence Reason all records associated with this reason will be deleted.  This "
    "includes Teacher Absences, Teacher Activities and Student Activities.  Do you wish to proceed?";
inline constexpr char kDODeleteCancelReason[] =
    "If you delete this Lesson Cancellation Reason all records associated with this reason will be deleted.  This "
    "includes Cancelled Lessons and Student Activities.  Do you wish to proceed?";
