#pragma once
// Summaries of the active date's changes: absent teachers, emergency teachers on call, cancelled
// lessons, teacher and student activities and attendance changes. One code for the daily module's
// displays, the bulletin, the export and the staff viewer; each caller passes its own options, and the
// list accessors answer for the current module. The one-argument forms take the daily module's settings.
#include <QString>

class TAdvStringGrid;

void ListDRAbsentTeachers(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool AFullNameCol2);
void ListDRAbsentTeachers(TAdvStringGrid* asg);
void ListDREmergencyTeachersAvailable(TAdvStringGrid* asg, const QString& AEmergencyTeacherTitle);
void ListDREmergencyTeachersAvailable(TAdvStringGrid* asg);
void ListDRLessonCancellations(TAdvStringGrid* asg, bool AIncludeRollClass, bool AIncludeCancellationReasons,
                               bool AIncludePeriodLoad);
void ListDRLessonCancellations(TAdvStringGrid* asg);
void ListDRTeacherActivitiesReport(TAdvStringGrid* asg, bool AIncludeAbsenceReasons, bool AFullNameCol2);
void ListDRTeacherActivitiesReport(TAdvStringGrid* asg);
void ListDRStudentActivitiesReport(TAdvStringGrid* asg, bool IsBullitin, bool AIncludeAbsenceReasons,
                                   bool AIncludeCancellationReasons, bool AIncludeRoomAvailabilityReasons,
                                   bool AFullNameCol2);
void ListDRStudentActivitiesReport(TAdvStringGrid* asg);
// The bulletin's form of the student activities, whatever the settings.
void ListDRStudentActivitiesBulletin(TAdvStringGrid* asg);
void ListDPStudentAttendanceChanges(TAdvStringGrid* asg);
