#pragma once
// The absence, cancellation and room availability reason screens: edits of a reason's code, name and
// count, and the deletion of a reason with every record of the file that uses it.
#include <QString>

namespace DIReasonsUnit {
void FormatDisplay();
void ButtonsEnabled();
// The reason of the row: column 1 its code, 2 its name, 3 (absence reasons) whether it counts.
void EditApply(int ACol, int ARow, const QString& AValue);
// After the question: the reason of the current row with its absences of every stored date and of the
// active date, the teacher and student activities using it, their replacements and statistics.
void DeleteAbsenceReason();
// After the question: the reason of the current row with its lesson and yard-duty cancellations of the
// active date and the student activities using it.
void DeleteCancelReason();
// After the question: the reason of the current row; the active date's rooms made available or
// unavailable with it go back to their timetabled state, and the student and room activities using it
// go with their room statuses, replacements and statistics.
void DeleteAvailabilityReason();
}  // namespace DIReasonsUnit

class TBaseNameList;
// Colour legend 1 of the header goes once the list no longer holds duplicate codes.
void RemoveDuplicateCodesLegend(const TBaseNameList* AList);

void InstallReasonsUnit();

inline constexpr char kDODeleteAbsenceReason[] =
    "If you delete this Teacher Absence Reason all records associated with this reason will be deleted.  This "
    "includes Teacher Absences, Teacher Activities and Student Activities.  Do you wish to proceed?";
inline constexpr char kDODeleteAvailabilityReason[] =
    "If you delete this Room Availability Reason all records associated with this reason will be deleted.  This "
    "includes rooms made available and unavailable, Room Activities and Student Activities.  Do you wish to "
    "proceed?";
inline constexpr char kDODeleteCancelReason[] =
    "If you delete this Lesson Cancellation Reason all records associated with this reason will be deleted.  This "
    "includes Cancelled Lessons and Student Activities.  Do you wish to proceed?";
