#pragma once
// The teachers' timetables of the report stage: every teacher for the current day, one teacher's whole
// cycle with its meetings and duties, and the teachers free in each period.
#include <QList>

class TAdvStringGrid;
class TMeetingTD;
class TTeacherTD;

void ListTRTeacherTimetables(TAdvStringGrid* asg);
void ListTRIndividualTeacherTimetables(TAdvStringGrid* asg);
void ListTRIndividualTeacherTimetablesSuppList(TAdvStringGrid* asg);
void ListTRUnscheduledTeachers(TAdvStringGrid* asg);
void ListTRUnscheduledTeachersAllDays(TAdvStringGrid* asg);

// The teacher's meetings in meeting-list order. While a TTeacherMeetingsScope stands they are read from an
// index of the meeting list made with the outermost scope: for a walk of lists during which no meeting or
// its teachers change. An index of another list, or of a list of another size, is not used.
QList<TMeetingTD*> MeetingsOfTeacher(const TTeacherTD* ATeacher);
class TTeacherMeetingsScope {
public:
  TTeacherMeetingsScope();
  ~TTeacherMeetingsScope();
  TTeacherMeetingsScope(const TTeacherMeetingsScope&) = delete;
  TTeacherMeetingsScope& operator=(const TTeacherMeetingsScope&) = delete;

private:
  bool fOwn = false;
};
