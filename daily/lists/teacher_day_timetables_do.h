#pragma once
// The selected teacher's day of the active date, one row per session, with what the day's changes do
// to it; the daily module and the staff viewer share the builder, each with its own lists and settings.
class TAdvStringGrid;

void ListDRTeacherTimetables(TAdvStringGrid* asg, bool AIncludeAbsenceReason, bool AIncludeCancellationReason,
                             bool AIncludeRollClasses, bool AIncludePeriodLoad, bool AIncludeYardDutySessions,
                             bool AShowCompositesAndClashes);
// The options from the current module's settings (the daily module's, else the staff viewer's).
void ListDRTeacherTimetables(TAdvStringGrid* asg);
