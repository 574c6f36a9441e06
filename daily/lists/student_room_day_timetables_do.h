#pragma once
// The selected student's and the selected room's day of the active date, one row per session, with
// what the day's changes do to it, and each as timetabled. The daily module and the staff viewer share
// the builders; the parameterless forms take the current module's settings.
class TAdvStringGrid;

void ListDRStudentTimetables(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeCancellationReason,
                             bool AIncludePeriodLoad, bool AIncludeYardDutySessions, bool AIncludeClashes);
void ListDRStudentTimetables(TAdvStringGrid* asg);
void ListDRStudentTimetablesNoChanges(TAdvStringGrid* asg, bool IncludeRollClasses, bool AIncludePeriodLoad,
                                      bool AIncludeyardDutySessions, bool AShowClashes);
void ListDRStudentTimetablesNoChanges(TAdvStringGrid* asg);

void ListDRRoomTimetables(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeCancellationReasons,
                          bool AIncludePeriodLoads, bool AIncludeRoomAvailabilityReasons, bool AIncludeYardDutySessions,
                          bool AIncludeSharedRoomsAndClashes);
// In the supplementary list shared rooms and clashes and yard-duty sessions are always shown.
void ListDRRoomTimetables(TAdvStringGrid* asg);
void ListGRRoomTimetablesNoChanges(TAdvStringGrid* asg, bool AIncludeRollClasses, bool AIncludeYardDutySessions,
                                   bool AIncludeSharedRoomsAndClashes);
void ListGRRoomTimetablesNoChanges(TAdvStringGrid* asg);
