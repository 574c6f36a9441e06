#pragma once
// Texts the day timetables share: a class's roll class, its class name at a period and the room it
// uses for the day.
#include <QList>
#include <QString>

#include "daily/model/room_status_do.h"  // RoomForTheDay

class TClassTD;
class TPeriodTD;
class TPeriodYardDutySessionTD;
class TRoomTD;
class TTeacherDO;

QString DayRollCode(const TClassTD* AClass);
QString DayRollName(const TClassTD* AClass);
QString DayClassNameAt(TClassTD* AClass, const TPeriodTD* APeriod);
// The active day's periods and yard-duty sessions in day order.
QList<TPeriodYardDutySessionTD*> DaySessionsToday();
// The daily teachers of the current module's teacher list, in list order.
QList<TTeacherDO*> DailyTeacherList();
