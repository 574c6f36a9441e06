#pragma once
// The grids of the active date as a whole: who is absent when, the day's teacher summary, room
// availability, the lesson and yard-duty grids of cancellations and room edits, emergency-teacher
// availability, the gauge of replacements still needed and the day's load adjustments.
class TAdvStringGrid;

void ListDPTeachersAbsent(TAdvStringGrid* asg);
void ListDRTeacherSummary(TAdvStringGrid* asg);
void ListDPRoomAvailability(TAdvStringGrid* asg);
// Also the edit-rooms grid, with the day's current rooms and teachers.
void ListDPCancelLessons(TAdvStringGrid* asg);
void ListDPCancelYardDuties(TAdvStringGrid* asg);
void ListDPEmergencyTeacherAvailability(TAdvStringGrid* asg);
void ListDPGaugeTeacherRequirements(TAdvStringGrid* asg);
void ListDPAdjustTeacherLoads(TAdvStringGrid* asg);
// The supplementary list rebuilt with the row of a session grid's column current (column - 1, its column 2).
void SuppListAtSessionColumn(int ACol);
// The header's selected-item label for teachers or emergency teachers, by the teacher-kind setting.
void SetSelectionType();
