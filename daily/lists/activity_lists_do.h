#pragma once
// The calendar activity lists: the four activity tasks, the organise list, the sort dialog's lists, the
// teacher-room links and the students of the organised day, and the student activity class lists.
// Each fills the grid it is given.

class TAdvStringGrid;
class TDayActivityDO;

void ListDPTeacherActivities(TAdvStringGrid* asg);
void ListDPEmergencyTeacherActivities(TAdvStringGrid* asg);
void ListDPStudentActivities(TAdvStringGrid* asg);
void ListDPRoomActivities(TAdvStringGrid* asg);
void ListDPStudentActivityOrganise(TAdvStringGrid* asg);
void ListDPTeacherActivitiesSort(TAdvStringGrid* asg);
void ListDPEmergencyTeacherActivitiesSort(TAdvStringGrid* asg);
void ListDPStudentActivitiesSort(TAdvStringGrid* asg);
void ListDPRoomActivitiesSort(TAdvStringGrid* asg);
void ListDPLinkTeacherRooms(TAdvStringGrid* asg);
void ListDPStudentsAtActivity(TAdvStringGrid* asg);
void ListGRStudentsAtActivities(TAdvStringGrid* asg);
void ListGRActivityClassLists(TAdvStringGrid* asg);

// Label 1 of the header: the bold seat-deficit note.
void AddSeatDeficitLabel();


inline constexpr char kDONoTeachersOrRoomsToLink[] = "This student activity has no teachers or rooms to link.";
inline constexpr char kDOSeatDeficitMark[] = "  *";
