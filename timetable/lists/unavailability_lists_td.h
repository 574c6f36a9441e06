#pragma once
// The processing-stage lists of the periods in which groups, teachers, rooms and meetings are
// unavailable, and of the teachers and rooms free in every included period.
#include <QString>

class TAdvStringGrid;

void ListTPGroupsUnavailable(TAdvStringGrid* asg);
void ListTPTeachersUnavailable(TAdvStringGrid* asg);
void ListTPRoomsUnavailable(TAdvStringGrid* asg);
void ListTPMeetingsUnavailable(TAdvStringGrid* asg);
// The blocking-stage task lists every teacher while the block columns are not mapped to periods.
void ListTPUnscheduledTeachers(TAdvStringGrid* asg);
void ListTPUnscheduledRooms(TAdvStringGrid* asg);
// Header label 1's text of the included periods (day and period codes, or block columns); empty when
// every period is included.
QString IncludedPeriodsLabel(bool ABlocked);
