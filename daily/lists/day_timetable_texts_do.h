#pragma once
// Texts the day timetables share: a class's roll class, its class name at a period and the room it
// uses for the day.
#include <QList>
#include <QString>

class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TRoomTD;
class TTeacherDO;

QString DayRollCode(const TClassTD* AClass);
QString DayRollName(const TClassTD* AClass);
QString DayClassNameAt(TClassTD* AClass, const TPeriodTD* APeriod);
// The room the class uses at the session for the day: its room status's current room, else the timetabled
// room. With AIgnoreCancellation a cancelled lesson still gives the room it would have used.
TRoomTD* RoomForTheDay(TClassTD* AClass, const TPeriodYardDutySessionTD* ASession, bool AIgnoreCancellation = false);
// The active day's periods and yard-duty sessions in day order.
QList<TPeriodYardDutySessionTD*> DaySessionsToday();
// The daily teachers of the current module's teacher list, in list order.
QList<TTeacherDO*> DailyTeacherList();
