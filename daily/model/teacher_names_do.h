#pragma once
// Orders and name texts of the daily teacher, emergency-teacher and room lists, and the tests of the
// teachers' names and replacement settings.
#include <QList>
#include <QString>

class TEmergencyTeacherDO;
class TRollClassTD;
class TRoomTD;
class TTeacherDO;

void SortTeacherDOListOnOrderNo(QList<TTeacherDO*>& AList);
void SortEmergencyTeacherDOListOnOrderNo(QList<TEmergencyTeacherDO*>& AList);
// The distinct list names in list order, joined by ","; a name repeated in another letter case is skipped.
QString TeacherNamesFromListOfTeachersDO(const QList<TTeacherDO*>* AList);
QString EmergencyTeacherNamesFromListOfEmergencyTeachersDO(const QList<TEmergencyTeacherDO*>* AList);
QString RoomNamesFromListOfRoomsDO(const QList<TRoomTD*>* AList);
QString RollClassNamesFromListOfRollClasses(const QList<TRollClassTD*>* AList);  // their codes

// Some teacher of the module's list has a replacement setting other than its default.
bool TeacherListEdited();
// An emergency teacher named as a teacher, or as an earlier emergency teacher (names without regard
// to case; two teachers of one name are not reported here).
bool IfDuplicateTeacherorEmergencyTeacherNames();
// Every repeat occurrence of a name over the teachers, then the emergency teachers, one a line ("\r").
QString DuplicateTeacherorEmergencyTeacherNames();
