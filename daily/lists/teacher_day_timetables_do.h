#pragma once
// The selected teacher's day of the active date, one row per session, with what the day's changes do
// to it; the daily module and the staff viewer share the builder, each with its own lists and settings.
class TAdvStringGrid;

void ListDRTeacherTimetables(TAdvStringGrid* asg, bool AIncludeAbsenceReason, bool AIncludeCancellationReason,
                             bool AIncludeRollClasses, bool AIncludePeriodLoad, bool AIncludeYardDutySessions,
                             bool AShowCompositesAndClashes);
// The options from the current module's settings (the daily module's, else the staff viewer's).
void ListDRTeacherTimetables(TAdvStringGrid* asg);

// The selected timetable teacher's day as timetabled, without the day's changes.
void ListGRTeacherTimetablesNoChanges(TAdvStringGrid* asg, bool AIncludeYardDutySessions, bool AIncludeRollClasses,
                                      bool AShowCompositesAndClashes);
void ListGRTeacherTimetablesNoChanges(TAdvStringGrid* asg);
// The selected emergency teacher's day: the replacements taken and the emergency-teacher activities.
void ListDREmergencyTeacherTimetables(TAdvStringGrid* asg, bool AIncludeYardDuties, bool AIncludeRollClasses,
                                      bool AIncludePeriodLoad, bool AShowCompositesAndClashes);
void ListDREmergencyTeacherTimetables(TAdvStringGrid* asg);
