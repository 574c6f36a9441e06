#pragma once
// The teachers at each meeting, the meetings in a days-by-periods timetable, and the yard-duty roster
// of sessions by areas.
class TAdvStringGrid;

void ListTRTeachersAtMeetings(TAdvStringGrid* asg);
void ListTRMeetingsTimetable(TAdvStringGrid* asg);
void ListTRYardDutyTimetable(TAdvStringGrid* asg);
