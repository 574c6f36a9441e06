#pragma once
// Cell codes and notes of the on/off grids: what a teacher or room has at a period (or at a block
// column): the period's code when busy, "X" a clash, "B" a lesson or meeting beside another commitment,
// "M" a meeting, "N"/"U" unavailable, "E" there only through a teacher edit, empty when free. The notes
// replace the lines of slNotes.
#include <QString>

class TPeriodTD;
class TRoomTD;
class TTeacherTD;

QString TeacherPeriodHasClashCode(const TTeacherTD* ATeacher, const TPeriodTD* APeriod, bool AIncludeEdits);
// At a block column: the last digit of the period's order number when busy, "X" a clash.
QString TeacherBlockedPeriodHasClassesClashCode(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
QString RoomBlockedPeriodHasClassesClashCode(const TRoomTD* ARoom, const TPeriodTD* APeriod);
// -1 free, 0 in use or unavailable without clash, 1 clash.
int RoomPeriodHasClash(const TRoomTD* ARoom, const TPeriodTD* APeriod);

void TeacherPeriodStringSLNotes(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
void TeacherBlockedPeriodStringSLNotes(const TTeacherTD* ATeacher, int APeriodCol);  // column from 1
void RoomPeriodStringSLNotes(const TRoomTD* ARoom, const TPeriodTD* APeriod);
void RoomBlockedPeriodStringSLNotes(const TRoomTD* ARoom, int APeriodCol);
