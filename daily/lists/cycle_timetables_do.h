#pragma once
// The master timetable and the teacher, room and student cycle timetables with the changes of the
// active date marked on that day only. The daily module and the staff viewer share them; the current
// module decides the settings, the day shown and how changes are marked. The timetable module's
// builders of the same names are its own (timetable/lists).
#include "platform/colors.h"

class TAdvStringGrid;

// The change and cancellation backgrounds of the current module.
extern TColor clGreenQV;
extern TColor clRedQV;

void ListTRMasterTimetableDO(TAdvStringGrid* asg);
void ListTRIndividualTeacherTimetablesDO(TAdvStringGrid* asg, bool AIncludeYardDuties, bool AIncludeTimetableChanges,
                                         bool AIncludeAbsenceReason, bool AIncludeCancellationReason,
                                         bool AShowCompositesAndClashes);
void ListTRIndividualRoomTimetablesDO(TAdvStringGrid* asg, bool AIncludeCancellationReason,
                                      bool AIncludeRoomAvailability, bool AIncludeTimetableChanges,
                                      bool AIncludeYardDutySessions, bool AIncludeSharedRoomsAndClashes);
void ListTRStudentTimetableDO(TAdvStringGrid* asg, bool AIncludeCancellationReason, bool AShowChanges,
                              bool AShowYardDuty, bool AShowClashes);
// With the options of the current module's settings.
void ListTRIndividualTeacherTimetablesDO(TAdvStringGrid* asg);
void ListTRIndividualRoomTimetablesDO(TAdvStringGrid* asg);
void ListTRStudentTimetableDO(TAdvStringGrid* asg);
