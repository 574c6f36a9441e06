#pragma once
// Small summaries of the active date: emergency-teacher and room activities, who and what is free in
// each session, students leaving or joining lessons, a teacher's load-adjustment history and the
// teachers free in a chosen period.
#include <QList>

class TAdvStringGrid;
class TTeacherTD;

void ListDREmergencyTeacherActivitiesReport(TAdvStringGrid* asg);
void ListDRRoomActivitiesReport(TAdvStringGrid* asg);
void ListDRUnscheduledTeachers(TAdvStringGrid* asg);
void ListDRUnscheduledEmergencyTeachers(TAdvStringGrid* asg);
void ListDRUnscheduledRooms(TAdvStringGrid* asg);
void ListDRStudentLessonChanges(TAdvStringGrid* asg);
void ListDRAjustmentHistory(TAdvStringGrid* asg);
// The teachers free at the period of the active day numbered by the task grid's current row; the list
// does not own them.
QList<TTeacherTD*> CreateListRUnscheduledTeachersForPeriod();
// Those teachers in the supplementary grid.
void ListRUnscheduledTeachersForPeriod(TAdvStringGrid* asg);
