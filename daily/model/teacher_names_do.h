#pragma once
// Orders and name texts of the daily teacher, emergency-teacher and room lists.
#include <QList>
#include <QString>

class TEmergencyTeacherDO;
class TRoomTD;
class TTeacherDO;

void SortTeacherDOListOnOrderNo(QList<TTeacherDO*>& AList);
void SortEmergencyTeacherDOListOnOrderNo(QList<TEmergencyTeacherDO*>& AList);
// The distinct list names in list order, joined by ",".
QString TeacherNamesFromListOfTeachersDO(const QList<TTeacherDO*>* AList);
QString EmergencyTeacherNamesFromListOfEmergencyTeachersDO(const QList<TEmergencyTeacherDO*>* AList);
QString RoomNamesFromListOfRoomsDO(const QList<TRoomTD*>* AList);
