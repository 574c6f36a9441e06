#pragma once
// Per-period look-ups of the timetable methods library.
#include <QList>

class TClassTD;
class TPeriodTD;
class TRoomTD;
class TTeacherTD;
class TYardDutySessionTD;

// The first class of a group allocated at the period whose teacher there is the teacher.
TClassTD* ClassObjFromTeacherAndPeriod(const TTeacherTD* ATeacher, const TPeriodTD* APeriod);
// The classes allocated at the period that hold their lesson there in that room.
QList<TClassTD*> ClassListFromRoomAndPeriod(const TRoomTD* ARoom, const TPeriodTD* APeriod);
TYardDutySessionTD* YardDutySessionObjFromPeriodSessionNoPrecedes(const TPeriodTD* APeriod, int ASessionNo,
                                                                   bool APrecedes);
