#pragma once
// The daily file's set-up lists: calendar parameters, the calendar grids of dates and timetable days,
// the reason lists, unsupervised classes, teachers, emergency and previous teachers, students and the
// reminder notes. Each fills the grid it is given.
#include <QList>

class TAdvStringGrid;
class TReminderNoteDO;
class TCalendarActivityDO;

void ListDIParameters(TAdvStringGrid* asg);
void ListDITimetableDays(TAdvStringGrid* asg);
void ListDITimetableDaysSummary(TAdvStringGrid* asg);
void ListDIUnSupervisedClasses(TAdvStringGrid* asg);
void ListDIAbsenceReasons(TAdvStringGrid* asg);
void ListDICancellationReasons(TAdvStringGrid* asg);
void ListDIRoomAvailabiltyReasons(TAdvStringGrid* asg);
void ListDITeacherDetails(TAdvStringGrid* asg);
void ListDIPreviousTeacherDetails(TAdvStringGrid* asg);
void ListDIEmergencyTeacherDetails(TAdvStringGrid* asg);
void ListDIStudentList(TAdvStringGrid* asg);
void ListDIReminderNotes(TAdvStringGrid* asg);
// The notes the reminder grid shows, in list order: all, those of the active date, or those from it on.
QList<TReminderNoteDO*> ShownReminderNotes();

// The calendar activity whose dates the activity editor shows on the activity-dates calendar; set by
// the editor, null while none is edited.
extern TCalendarActivityDO* ActivityDatesActivity;
// True while the new-file wizard shows the cycle start dates (no date is ticked then).
extern bool NewFileWizardShown;

// The row of a date in the calendar grids: its week (Sunday to Saturday) counted from the week of the
// file's start date, 1 for the first; with two rows per week, the first row of the date's week.
int CalendarRowOfDate(int ADate, int AStartDate, bool ATwoRowsPerWeek);
